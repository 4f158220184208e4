/*
 * Answers whether an IO or a module is in use without walking the whole installation for each
 * question. The constructor sorts IOs into sets: those surely used by a link or follower, those
 * merely named by one, those held by groups or memos, and those kept or shown by modules. A query
 * tries the sure set first, hands a named IO to MyOifManager and remembers the answer, and settles
 * the rest from the IO's own state and the remaining sets. The sets are filled only in the
 * constructor, so later changes to the installation are not seen.
 */
#include "myiousageindex.h"

#include <algorithm>

#include "IoObj/myabstractobject.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "LinkObj/mycondition.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qregulationlink.h"
#include "AmbianceObj/qambgroupobj.h"
#include "IoObj/qmemoobj.h"
#include "ModuleObj/myokvo05module.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qfanmodule.h"
#include "globalclass/myhouselayout.h"
#include "myoifmanager.h"

// Keeps a reference to `oif`, which must outlive the index because queries still call it.
MyIoUsageIndex::MyIoUsageIndex(const MyOifManager &oif) : m_oif(oif)
{
    // `exact`: the owner's links are searched the way QBaseLink::isUsingIo
    // answers, so what they use is used.
    auto addLinks = [this](const QList<QBaseLink *> &links, bool exact) {
        for (const QBaseLink *link : links) {
            if (!link)
                continue;
            QBaseIo *input = link->getInputIo();
            QBaseIo *output = link->getOutputIo();
            // Null pointers may enter here; they are taken out once, after the loops. Being named
            // does not prove use, it only sends the IO to the full search in `walked`.
            m_named << input << output;
            const int in = link->ov2_getInputType();
            if (exact && (in == QBaseLink::OvTableIo || in == QBaseLink::OvTableGsm) && input)
                m_usedByLinks << input;
            // A pointer counts as use only when the table type agrees. Outputs accept OvTableText,
            // which inputs do not: an IO behind a text output is used, one behind a text input is
            // only named.
            const int out = link->ov2_getOutputType();
            if (exact && (out == QBaseLink::OvTableIo || out == QBaseLink::OvTableText || out == QBaseLink::OvTableGsm)
                && output)
                m_usedByLinks << output;
            for (int i = 0; i < link->getNumberOfCondition(); ++i) {
                const MyCondition condition = link->getConditionAt(i);
                m_named << condition.getIo();
                if (exact && condition.getObjectType() == MyCondition::ObjectIo && condition.getIo())
                    m_usedByLinks << condition.getIo();
            }
        }
    };
    auto addRegulations = [this](const QBaseIo *io) {
        const auto *sensor = io && io->getTypeIo() == QBaseIoDefs::TypeTempIo ? dynamic_cast<const QTempIo *>(io)
                                                                                : nullptr;
        if (!sensor)
            return;
        for (const QRegulationLink *link : sensor->getRegulationLinkList()) {
            if (!link)
                continue;
            // Regulation links feed m_named and not m_usedByLinks, so an IO found just here gets
            // its answer from MyOifManager.
            m_named << link->getInputIo() << link->getOutputIo();
            for (int i = 0; i < link->getNumberOfCondition(); ++i)
                if (const MyCondition *condition = link->getConditionAt(i))
                    m_named << condition->getIo();
        }
    };
    for (const QBaseModule *module : oif.getModuleList()) {
        for (int i = 0; i < module->getIoCount(); ++i) {
            const QBaseIo *io = module->getIoAt(i);
            if (!io)
                continue;
            addLinks(io->getLinkList(), true);
            addRegulations(io);
            const MyAbstractObject followed = io->getFollowedObject();
            if (followed.getType() == MyAbstractObject::KindIo && followed.getIo())
                m_usedByLinks << followed.getIo();
            m_named << followed.getIo();
        }
        // the sensors of the kind list, should it hold others than the main list
        const int sensors = module->getIoCountOfKind(QBaseIoDefs::TypeTempIo);
        for (int i = 0; i < sensors; ++i)
            addRegulations(module->getIoOfKind(QBaseIoDefs::TypeTempIo, i));
    }
    // `exact` is false for clocks and periodic events: their links name IOs but prove nothing, so
    // an IO that only a clock link drives goes through `walked`.
    for (const QHorlObj *clock : oif.getHorlObjList())
        addLinks(clock->getLinkList(), false);
    for (const QPeriodicObj *event : oif.getPeriodicList())
        addLinks(event->getLinkList(), false);
    for (const QVarObj *variable : oif.getVariableList())
        addLinks(variable->getLinkList(), true);
    for (const QVarSysObj *varSys : oif.getVarSysList())
        addLinks(varSys->getLinkList(), true);
    // Makes m_named a superset of m_usedByLinks, so an IO missing from m_named is in neither. Null
    // is removed after the last insertion.
    m_named += m_usedByLinks;
    m_named.remove(nullptr);

    for (const QAmbGroupObj *group : oif.getAmbGroupList())
        for (const QBaseIo *io : group->getIoList())
            m_grouped.insert(io);
    for (const QMemoObj *memo : oif.getMemoList())
        for (const QBaseIo *io : memo->getIoList())
            m_grouped.insert(io);

    for (QBaseModule *module : oif.getModuleList()) {
        if (!module->listUsedIos(m_usedByModules))
            m_asked.append(module);
        auto keepIn = [module](QHash<const QBaseIo *, QVector<const QBaseModule *>> &keptBy, const QBaseIo *io) {
            if (!io)
                return;
            QVector<const QBaseModule *> &keepers = keptBy[io];
            if (!keepers.contains(module))
                keepers.append(module);
        };
        auto keep = [this, &keepIn](const QBaseIo *io) { keepIn(m_shownBy, io); };
        // These two casts come before the layout test, whose `continue` would otherwise skip the
        // sensor of a module without layouts. They fill m_keptBy, which counts whatever
        // `screenLayoutsToo` says; the layouts fill m_shownBy, which counts only when it is true.
        if (const auto *screen = dynamic_cast<const MyOkvo05Module *>(module))
            keepIn(m_keptBy, screen->getDisplayedSensor());
        if (const auto *fan = dynamic_cast<const QFanModule *>(module))
            keepIn(m_keptBy, fan->getRegulationSensor());
        MyOifManager::ScreenLayouts layouts;
        if (!MyOifManager::findScreenLayouts(module, layouts))
            continue;
        if (const MyHouseLayout *house = layouts.houseLayout) {
            for (int i = 0; i < house->getNumberOfObjects(); ++i) {
                const MyAbstractObject *object = house->getObject(i);
                if (object && object->getType() == MyAbstractObject::KindIo)
                    keep(object->getIo());
            }
        }
        for (const MyAbstractObject *entry : qAsConst(layouts.sensorLayout))
            if (entry && entry->getType() == MyAbstractObject::KindIo)
                keep(entry->getIo());
    }
}

bool MyIoUsageIndex::isKeptByOtherModule(const QHash<const QBaseIo *, QVector<const QBaseModule *>> &keptBy,
                                         const QBaseIo *io)
{
    // A module that keeps its own IO does not make it used. For an IO of module A, keepers {A}
    // give false, while {A, B} give true because B differs from the parent.
    const auto keepers = keptBy.constFind(io);
    if (keepers == keptBy.cend())
        return false;
    const QBaseModule *own = io->getParentModule();
    return std::any_of(keepers->cbegin(), keepers->cend(), [own](const QBaseModule *m) { return m != own; });
}

// MyOifManager::isIoUsedByModule: a module of any class may keep other
// modules' IOs; one that cannot list them is asked its own answer. What the
// installation reads from the screens and fan coils comes from the index.
bool MyIoUsageIndex::isUsedByModule(QBaseIo *io, bool screenLayoutsToo) const
{
    if (m_usedByModules.contains(io))
        return true;
    for (QBaseModule *m : m_asked)
        if (m->isUsingIo(io) || m->getModuleUsingIo(io))
            return true;
    return isKeptByOtherModule(m_keptBy, io) || (screenLayoutsToo && isKeptByOtherModule(m_shownBy, io));
}

bool MyIoUsageIndex::isIoUsed(const QBaseIo *constIo, bool screenLayoutsToo) const
{
    if (!constIo)
        return false;
    QBaseIo *io = const_cast<QBaseIo *>(constIo);
    auto *sensor = io->getTypeIo() == QBaseIoDefs::TypeTempIo ? dynamic_cast<QTempIo *>(io) : nullptr;
    if (io->getTypeIo() == QBaseIoDefs::TypeTempIo && !sensor)
        return m_oif.ioUsed(io, screenLayoutsToo);  // the installation's warning and answer
    // An IO in m_usedByLinks is also in m_named, so testing m_named first would send it through
    // the full search needlessly.
    if (m_usedByLinks.contains(io))
        return true;
    if (m_named.contains(io))
        return walked(io, screenLayoutsToo);
    // No link, condition, regulation or follower names the IO: what is left of
    // the installation's answer is the IO's own state and the lists that hold it.
    if (sensor) {
        // Sensors are judged by regulation links, zone and slave role; their plain link count is
        // not tested here, unlike that of the other types.
        if (sensor->getNumberOfRegulationLink() > 0 || m_oif.isIoInZone(io) || m_oif.isSlaveSensor(sensor))
            return true;
    } else if (io->getNumberOfLink() > 0) {
        return true;
    }
    if (io->isFollower())
        return true;
    return m_grouped.contains(io) || isUsedByModule(io, screenLayoutsToo);
}

// An IO the installation's links name is one of its own: its walked answer
// holds as long as the index.
bool MyIoUsageIndex::walked(QBaseIo *io, bool screenLayoutsToo) const
{
    // Two caches, since the answers may differ: slot 0 includes the screen layouts, slot 1 leaves
    // them out. A question asked with true fills slot 0 only, so the same IO asked with false is
    // searched once more.
    QHash<const QBaseIo *, bool> &answers = m_walked[screenLayoutsToo ? 0 : 1];
    const auto known = answers.constFind(io);
    if (known != answers.cend())
        return *known;
    const bool used = m_oif.ioUsed(io, screenLayoutsToo);
    answers.insert(io, used);
    return used;
}

bool MyIoUsageIndex::isIoUsedInLinks(const QBaseIo *io) const
{
    if (!io)
        return false;
    if (m_usedByLinks.contains(io))
        return true;
    // An IO that nothing names gets false without a search; a named one outside the sure set is
    // asked of MyOifManager each time, as this answer is not cached.
    return m_named.contains(io) && m_oif.isIoUsedInLinks(const_cast<QBaseIo *>(io));
}

bool MyIoUsageIndex::isModuleUsed(QBaseModule *module, bool screenLayoutsToo) const
{
    return isModuleUsedWhen(module, [this, screenLayoutsToo](QBaseIo *io) { return isIoUsed(io, screenLayoutsToo); })
           || m_oif.isInterfaceOfModbusDevices(module);
}

bool MyIoUsageIndex::isModuleUsedWhen(QBaseModule *module, const std::function<bool(QBaseIo *)> &ioUsed)
{
    if (!module)
        return false;
    const int count = module->getIoCount();
    // `ioUsed` receives what getIoAt returns without a null check, so it must accept null;
    // isIoUsed answers false for it.
    for (int i = 0; i < count; ++i)
        if (ioUsed(module->getIoAt(i)))
            return true;
    // With no used IO, a child module still makes the module used; no IOs and no children give
    // false.
    return !module->getChildList().isEmpty();
}
