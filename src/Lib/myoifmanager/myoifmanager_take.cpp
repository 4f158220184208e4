// Objects taken out of the installation's lists one by one, for deletions
// made from the trees, and clocks and periodic events put in another order.
#include "myoifmanager.h"

#include "IoObj/qvarobj.h"

namespace {

template <typename T>
bool takeFrom(QList<T *> &list, T *object)
{
    if (!object)
        return false;
    return list.removeOne(object);
}

template <typename T>
bool moveIn(QList<T *> &list, T *object, T *target)
{
    const int from = list.indexOf(object);
    const int to = target ? list.indexOf(target) : 0;
    if (from < 0 || to < 0)
        return false;
    list.move(from, to);
    return true;
}

} // namespace

bool MyOifManager::takeMemo(QMemoObj *memo)
{
    const bool taken = takeFrom(m_memos, memo);
    if (taken)
        invalidateObjectIndexes();
    return taken;
}

QBaseIo *MyOifManager::letGo(QBaseIo *io)
{
    if (io)
        io->m_listedByTheInstallation = false;
    return io;
}

bool MyOifManager::takeVariable(QVarObj *variable)
{
    const bool taken = takeFrom(m_variables, variable);
    if (taken) {
        letGo(variable);
        invalidateObjectIndexes();
    }
    return taken;
}

bool MyOifManager::takeZone(QZoneObj *zone)
{
    const bool taken = takeFrom(m_zones, zone);
    if (taken) {
        invalidateObjectIndexes();
        m_zoneIndex.clear();
    }
    return taken;
}

bool MyOifManager::takeAmbGroup(QAmbGroupObj *group)
{
    const bool taken = takeFrom(m_ambGroups, group);
    if (taken)
        invalidateObjectIndexes();
    return taken;
}

bool MyOifManager::moveClock(QHorlObj *clock, QHorlObj *target)
{
    const bool moved = moveIn(m_clocks, clock, target);
    if (moved)
        invalidateObjectIndexes();
    return moved;
}

bool MyOifManager::movePeriodic(QPeriodicObj *periodic, QPeriodicObj *target)
{
    return moveIn(m_periodics, periodic, target);
}
