#ifndef MYLEVELCONDITION_H
#define MYLEVELCONDITION_H

#include "LinkObj/mycondition.h"

// The four conditions every dimmed output offers on its level: on, off,
// higher than and lower than `n`. False for any other action, which the
// output then reports in its own words.
inline bool matchLevelCondition(MyCondition::EnumConditionAction action, int level, int n, bool &met)
{
    switch (action) {
    case MyCondition::CondOn: met = level != 0; return true;
    case MyCondition::CondOff: met = level == 0; return true;
    case MyCondition::CondLevelHigher: met = level > n; return true;
    case MyCondition::CondLevelLower: met = level < n; return true;
    default: return false;
    }
}

#endif // MYLEVELCONDITION_H
