#include "myiolinksearch.h"

#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "LinkObj/mycondition.h"
#include "LinkObj/qbaselink.h"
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
        QList<QBaseLink *> links;
        for (int i = 0; i < module->getIoCount(); ++i)
            if (const QBaseIo *io = module->getIo(i))
                links += io->getLinkList();
        addOwner(links, true);
    }
    for (const QHorlObj *clock : oif.getHorlObjList())
        addOwner(clock->getLinkList(), false);
    for (const QPeriodicObj *event : oif.getPeriodicList())
        addOwner(event->getLinkList(), false);
    for (const QVarObj *variable : oif.getVariableList())
        addOwner(variable->getLinkList(), true);
    for (const QVarSysObj *varSys : oif.getVarSysList())
        addOwner(varSys->getLinkList(), true);
}

void MyIoLinkSearch::addOwner(const QList<QBaseLink *> &links, bool oncePerOwner)
{
    QHash<const QBaseIo *, QList<QBaseLink *>> tested;
    QList<const QBaseIo *> testedOrder;
    for (QBaseLink *link : links) {
        if (!link)
            continue;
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
            if (!oncePerOwner || !found.contains(link))
                found.append(link);
        }
    }
    for (const QBaseIo *io : testedOrder)
        m_conditions[io] += tested.value(io);
}
