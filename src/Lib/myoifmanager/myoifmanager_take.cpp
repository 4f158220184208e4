// Objects taken out of the installation's lists one by one, for deletions
// made from the trees.
#include "myoifmanager.h"

namespace {

template <typename T>
bool takeFrom(QList<T *> &list, T *object)
{
    if (!object)
        return false;
    return list.removeOne(object);
}

} // namespace

bool MyOifManager::takeMemo(QMemoObj *memo)
{
    const bool taken = takeFrom(m_memos, memo);
    if (taken)
        invalidateObjectIndexes();
    return taken;
}

bool MyOifManager::takeVariable(QVarObj *variable)
{
    const bool taken = takeFrom(m_variables, variable);
    if (taken)
        invalidateObjectIndexes();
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
