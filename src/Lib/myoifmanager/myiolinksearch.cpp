/*
 * Walks the installation's modules, clocks, periodic events, variables and system variables once,
 * in the constructor, and files the links, regulation links and followers that name one of the
 * given IOs. The IO set is filled first, since the helpers drop whatever is not in it. The results
 * sit in hashes keyed by IO, in the order the owners were walked, so the order of the loops is
 * part of the answer.
 */
#include "myiolinksearch.h"

#include <QDebug>

#include "IoObj/myabstractobject.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qtempio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "LinkObj/mycondition.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/qbasemodule.h"
#include "myoifmanager.h"

MyIoLinkSearch::MyIoLinkSearch(const MyOifManager &oif, const QList<QBaseIo *> &ios)
{
    for (const QBaseIo *io : ios)
        if (io)
            m_ios.insert(io, true);
    // The owners in the searches' order: module IOs module by module, the
    // clocks, the periodic events, the variables and system variables.
    for (const QBaseModule *module : oif.getModuleList()) {
        // One list per module, filled across its IOs: a link met under two IOs of the same module
        // then counts once among the condition results.
        QList<QBaseLink *> links;
        for (int i = 0; i < module->getIoCount(); ++i) {
            if (QBaseIo *io = module->getIo(i)) {
                links += io->getLinkList();
                addFollower(io);
                addRegulationLinks(io);
            }
        }
        addOwner(links, true);
    }
    // Clocks and periodic events pass false: a link of theirs with two conditions on the same IO
    // is listed twice. They are not registered as followers either.
    for (const QHorlObj *clock : oif.getHorlObjList())
        addOwner(clock->getLinkList(), false);
    for (const QPeriodicObj *event : oif.getPeriodicList())
        addOwner(event->getLinkList(), false);
    for (QVarObj *variable : oif.getVariableList()) {
        addOwner(variable->getLinkList(), true);
        addFollower(variable);
    }
    for (QVarSysObj *varSys : oif.getVarSysList()) {
        addOwner(varSys->getLinkList(), true);
        addFollower(varSys);
    }
}

void MyIoLinkSearch::addFollower(QBaseIo *owner)
{
    const MyAbstractObject followed = owner->getFollowedObject();
    if (followed.getType() != MyAbstractObject::KindIo || !m_ios.contains(followed.getIo()))
        return;
    // the first owner that follows it, as the owners come
    if (!m_followers.contains(followed.getIo()))
        m_followers.insert(followed.getIo(), owner);
}

void MyIoLinkSearch::addRegulationLinks(const QBaseIo *io)
{
    if (io->getTypeIo() != QBaseIoDefs::TypeTempIo)
        return;
    const auto *sensor = dynamic_cast<const QTempIo *>(io);
    if (!sensor) {
        qWarning() << "Unable to cast QBaseIo to QTempIo";
        return;
    }
    for (QRegulationLink *link : sensor->getRegulationLinkList()) {
        const QBaseIo *output = link ? link->getOutputIo() : nullptr;
        if (output && m_ios.contains(output))
            m_regulations[output].append(link);
    }
}

void MyIoLinkSearch::addOwner(const QList<QBaseLink *> &links, bool oncePerOwner)
{
    QHash<const QBaseIo *, QList<QBaseLink *>> tested;
    QList<const QBaseIo *> testedOrder;
    for (QBaseLink *link : links) {
        if (!link)
            continue;
        // Output matches are appended without a duplicate check, so a link that occurs twice in
        // `links` is returned twice; `oncePerOwner` concerns conditions only.
        const QBaseIo *output = link->getOutputIo();
        if (output && m_ios.contains(output))
            m_outputs[output].append(link);
        const int count = link->getNumberOfCondition();
        for (int i = 0; i < count; ++i) {
            const MyCondition condition = link->getConditionAt(i);
            const QBaseIo *io = condition.getObjectType() == MyCondition::ObjectIo ? condition.getIo() : nullptr;
            if (!io || !m_ios.contains(io))
                continue;
            QList<QBaseLink *> &found = tested[io];
            if (found.isEmpty())
                testedOrder.append(io);
            // `found` holds this owner's matches only. Two conditions of link L on the same IO
            // give {L} with the flag and {L, L} without; another owner listing L adds it again at
            // the merge below.
            if (!oncePerOwner || !found.contains(link))
                found.append(link);
        }
    }
    for (const QBaseIo *io : testedOrder)
        m_conditions[io] += tested.value(io);
}
