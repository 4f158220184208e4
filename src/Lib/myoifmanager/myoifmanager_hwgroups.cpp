#include "myoifmanager.h"

void MyOifManager::assignHardwareGroups()
{
    // a DALI interface has 16 groups only: the memos marked to come first
    // are served before the others
    for (QMemoObj *memo : m_memos)
        if (memo->getOptionFlags().testFlag(QMemoObj::PriorAsHwGroup))
            memo->assignToNextFreeHwGroup();
    for (QMemoObj *memo : m_memos)
        if (!memo->getOptionFlags().testFlag(QMemoObj::AvoidAsHwGroup))
            memo->assignToNextFreeHwGroup();
}

void MyOifManager::dropHardwareGroups()
{
    for (QMemoObj *memo : qAsConst(m_memos))
        memo->dropHardwareGroup();
}
