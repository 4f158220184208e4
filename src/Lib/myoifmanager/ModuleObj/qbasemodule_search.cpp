#include "ModuleObj/qbasemodule.h"

#include <QDebug>

#include "IoObj/qbaseio.h"
#include "IoObj/qtempio.h"
#include "LinkObj/mycondition.h"
#include "LinkObj/mylinklist.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qregulationlink.h"

// The installation asks every module these questions before it deletes or
// replaces an object; they walk the IOs through the virtual IO operations so
// that every module class answers them the same way.

namespace {

// The links of an IO without its null entries, each of which is logged.
QList<QBaseLink *> linksOf(const QBaseIo *io)
{
    QList<QBaseLink *> links = io->getLinkList();
    if (links.contains(nullptr)) {
        for (int n = links.removeAll(nullptr); n > 0; --n)
            qDebug() << "Error link is NULL";
    }
    return links;
}

// Concatenates, in IO order, what `search` finds in the links of each IO of
// the main list.
template <typename Search>
QList<QBaseLink *> collectOverIos(const QBaseModule &module, Search search)
{
    QList<QBaseLink *> result;
    const int count = module.getIoCount();
    for (int i = 0; i < count; ++i) {
        const QBaseIo *io = module.getIo(i);
        if (io)
            result.append(search(linksOf(io)));
    }
    return result;
}

template <typename Test>
bool anyOverIos(const QBaseModule &module, Test test)
{
    const int count = module.getIoCount();
    for (int i = 0; i < count; ++i) {
        const QBaseIo *io = module.getIo(i);
        if (io && test(linksOf(io)))
            return true;
    }
    return false;
}

template <typename T>
QList<QBaseLink *> outputSearch(const QBaseModule &module, const T *object)
{
    if (!object)
        return {};
    return collectOverIos(module, [object](const QList<QBaseLink *> &links) {
        return MyLinkList::linksWithOutput(links, object);
    });
}

template <typename T>
bool conditionTest(const QBaseModule &module, const T *object)
{
    if (!object)
        return false;
    return anyOverIos(module, [object](const QList<QBaseLink *> &links) {
        return MyLinkList::isInCondition(links, object);
    });
}

template <typename T>
QList<QBaseLink *> conditionSearch(const QBaseModule &module, const T *object)
{
    if (!object)
        return {};
    return collectOverIos(module, [object](const QList<QBaseLink *> &links) {
        return MyLinkList::searchCondition(links, object);
    });
}

bool testsIo(const MyCondition *condition, const QBaseIo *io)
{
    return condition && condition->getObjectType() == MyCondition::ObjectIo && condition->getIo() == io;
}

bool hasConditionOn(const QRegulationLink *link, const QBaseIo *io)
{
    const int count = link->getNumberOfCondition();
    for (int i = 0; i < count; ++i)
        if (testsIo(link->getConditionAt(i), io))
            return true;
    return false;
}

// Walks the regulation links of the temperature IOs of the main list; `visit`
// answers true to end the walk. An IO of the temperature kind that is not a
// temperature IO is logged with `castWarning` and passed over.
template <typename Visit>
bool walkRegulationLinks(const QBaseModule &module, const char *castWarning, bool logNullLinks, Visit visit)
{
    const int count = module.getIoCount();
    for (int i = 0; i < count; ++i) {
        QBaseIo *io = module.getIo(i);
        if (!io || io->getTypeIo() != QBaseIoDefs::TypeTempIo)
            continue;
        const QTempIo *sensor = dynamic_cast<const QTempIo *>(io);
        if (!sensor) {
            qWarning() << castWarning;
            continue;
        }
        for (QRegulationLink *link : sensor->getRegulationLinkList()) {
            if (!link) {
                if (logNullLinks)
                    qDebug() << "Error link is NULL";
                continue;
            }
            if (visit(link))
                return true;
        }
    }
    return false;
}

template <typename Match>
QList<QRegulationLink *> regulationSearch(const QBaseModule &module, bool logNullLinks, Match match)
{
    QList<QRegulationLink *> result;
    walkRegulationLinks(module, "Unable to cast QBaseIo to QTempIo", logNullLinks, [&](QRegulationLink *link) {
        if (match(link))
            result.append(link);
        return false;
    });
    return result;
}

// The other temperature IOs of the kind list; `visit` answers true to end.
template <typename Visit>
void walkOtherSensors(const QBaseModule &module, const QTempIo *sensor, bool logMissing, Visit visit)
{
    const int count = module.getIoCountOfKind(QBaseIoDefs::TypeTempIo);
    for (int i = 0; i < count; ++i) {
        QTempIo *other = dynamic_cast<QTempIo *>(module.getIoOfKind(QBaseIoDefs::TypeTempIo, i));
        if (!other) {
            if (logMissing)
                qDebug() << "Qtempio = nullptr";
            continue;
        }
        if (other == sensor)
            continue;
        for (const MyTempSlaveItem &slave : other->getSlaveList()) {
            if (slave.sensor == sensor && visit(other))
                return;
        }
    }
}

} // namespace

QList<QBaseLink *> QBaseModule::searchLinksWithIo(const QBaseIo *io) const { return outputSearch(*this, io); }
QList<QBaseLink *> QBaseModule::searchLinksWithMemo(const QMemoObj *memo) const { return outputSearch(*this, memo); }
QList<QBaseLink *> QBaseModule::searchLinksWithAmbScene(const QAmbScene *scene) const
{
    return outputSearch(*this, scene);
}
QList<QBaseLink *> QBaseModule::searchLinksWithVariable(const QVarObj *variable) const
{
    return outputSearch(*this, variable);
}
QList<QBaseLink *> QBaseModule::searchLinksWithVarSys(const QVarSysObj *varSys) const
{
    return outputSearch(*this, varSys);
}
QList<QBaseLink *> QBaseModule::searchLinksWithZone(const QZoneObj *zone) const { return outputSearch(*this, zone); }
QList<QBaseLink *> QBaseModule::searchLinksWithCloudNotif(const MyCloudNotificationObj *notif) const
{
    return outputSearch(*this, notif);
}

bool QBaseModule::isInCondition(const QBaseIo *io) const { return conditionTest(*this, io); }
bool QBaseModule::isInCondition(const QMemoObj *memo) const { return conditionTest(*this, memo); }
bool QBaseModule::isInCondition(const QVarObj *variable) const { return conditionTest(*this, variable); }
bool QBaseModule::isInCondition(const QVarSysObj *varSys) const { return conditionTest(*this, varSys); }
bool QBaseModule::isInCondition(const QAmbScene *scene) const { return conditionTest(*this, scene); }

QList<QBaseLink *> QBaseModule::searchCondition(const QBaseIo *io) const
{
    // The caller repoints or deletes these links: one entry per link.
    QList<QBaseLink *> result;
    for (QBaseLink *link : conditionSearch(*this, io))
        if (!result.contains(link))
            result.append(link);
    return result;
}
QList<QBaseLink *> QBaseModule::searchCondition(const QMemoObj *memo) const { return conditionSearch(*this, memo); }
QList<QBaseLink *> QBaseModule::searchCondition(const QVarObj *variable) const
{
    return conditionSearch(*this, variable);
}
QList<QBaseLink *> QBaseModule::searchCondition(const QVarSysObj *varSys) const
{
    return conditionSearch(*this, varSys);
}
QList<QBaseLink *> QBaseModule::searchCondition(const QAmbScene *scene) const
{
    return conditionSearch(*this, scene);
}

bool QBaseModule::isIoInRegulLinks(const QBaseIo *io) const
{
    if (!io)
        return false;
    const int count = getIoCountOfKind(QBaseIoDefs::TypeTempIo);
    for (int i = 0; i < count; ++i) {
        QBaseIo *candidate = getIoOfKind(QBaseIoDefs::TypeTempIo, i);
        if (!candidate)
            continue;
        const QTempIo *sensor = dynamic_cast<const QTempIo *>(candidate);
        if (!sensor) {
            qWarning() << "Unable to cast QBaseIo to QTempIo";
            continue;
        }
        for (const QRegulationLink *link : sensor->getRegulationLinkList())
            if (link && link->getOutputIo() == io)
                return true;
    }
    return false;
}

bool QBaseModule::isInRegulCondition(const QBaseIo *io) const
{
    if (!io)
        return false;
    return walkRegulationLinks(*this, "Unable to typecast Io to QTempIo", true,
                               [io](QRegulationLink *link) { return hasConditionOn(link, io); });
}

QList<QRegulationLink *> QBaseModule::searchRegulLinksWithIo(const QBaseIo *io) const
{
    if (!io)
        return {};
    return regulationSearch(*this, false, [io](const QRegulationLink *link) { return link->getOutputIo() == io; });
}

QList<QRegulationLink *> QBaseModule::searchRegulLinksWithMemo(const QMemoObj *memo) const
{
    if (!memo)
        return {};
    return regulationSearch(*this, false,
                            [memo](const QRegulationLink *link) { return link->getOutputMemo() == memo; });
}

QList<QRegulationLink *> QBaseModule::searchRegulLinksWithVar(const QVarObj *variable) const
{
    if (!variable)
        return {};
    return regulationSearch(*this, false, [variable](const QRegulationLink *link) {
        return link->getOutputVariable() == variable;
    });
}

QList<QRegulationLink *> QBaseModule::searchRegulCondition(const QBaseIo *io) const
{
    if (!io)
        return {};
    // A regulation link is listed once however many of its conditions test the IO.
    return regulationSearch(*this, true, [io](const QRegulationLink *link) { return hasConditionOn(link, io); });
}

bool QBaseModule::isSlaveSensor(const QTempIo *sensor) const
{
    if (!sensor)
        return false;
    bool found = false;
    walkOtherSensors(*this, sensor, false, [&found](QTempIo *) { return found = true; });
    return found;
}

QList<QTempIo *> QBaseModule::searchSlaveSensor(const QTempIo *sensor) const
{
    QList<QTempIo *> result;
    if (!sensor)
        return result;
    walkOtherSensors(*this, sensor, true, [&result](QTempIo *master) {
        result.append(master);
        return false;
    });
    return result;
}
