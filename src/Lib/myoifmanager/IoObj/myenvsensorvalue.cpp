/*
 * Decodes the bounds in a condition's data bytes and compares a measured value with them. A caller
 * first gets low and high from tenthBounds or luxBounds, which answer false without touching the
 * outputs when the data does not fit, then passes them to compare. isNewValue is a separate test
 * for whether a measurement should replace the stored one.
 */
#include "IoObj/myenvsensorvalue.h"

#include <QtMath>

namespace MyEnvSensorValue {

namespace {

bool isValueAction(MyCondition::EnumConditionAction action)
{
    return action == MyCondition::CondValueBetween || action == MyCondition::CondValueHigher
        || action == MyCondition::CondValueLower || action == MyCondition::CondValueEqual;
}

quint8 byteAt(const QByteArray &d, int i)
{
    return quint8(d.at(i));
}

double tenthAt(const QByteArray &d, int offset)
{
    // Bytes 1, 44, 5 give 256 + 44 + 0.5 = 300.5. The cast in byteAt matters: a plain char above
    // 127 could be negative and spoil the sum.
    return (byteAt(d, offset) << 8 | byteAt(d, offset + 1)) + byteAt(d, offset + 2) / 10.0;
}

} // namespace

QHash<QString, int> valueConditionActions(QBaseIoDefs::TypeIo type)
{
    return MyCondition::getConditionActionTable({MyCondition::CondValueBetween, MyCondition::CondValueLower,
                                                 MyCondition::CondValueEqual, MyCondition::CondValueHigher},
                                                type);
}

bool tenthBounds(const QVariant &data, MyCondition::EnumConditionAction action, double *low, double *high)
{
    if (data.userType() != QMetaType::QByteArray)
        return false;
    const QByteArray d = data.toByteArray();
    const bool between = action == MyCondition::CondValueBetween;
    // Byte 0 is skipped and each bound takes three bytes, so one bound ends at byte 3 and a second
    // one at byte 6.
    if (d.size() < (between ? 7 : 4))
        return false;
    *low = tenthAt(d, 1);
    *high = between ? tenthAt(d, 4) : 0;
    return true;
}

bool luxBounds(const QVariant &data, MyCondition::EnumConditionAction action, double *low, double *high)
{
    if (data.userType() != QMetaType::QByteArray)
        return false;
    const QByteArray d = data.toByteArray();
    const bool between = action == MyCondition::CondValueBetween;
    if (d.size() < (between ? 5 : 3))
        return false;
    *low = byteAt(d, 1) << 8 | byteAt(d, 2);
    *high = between ? (byteAt(d, 3) << 8 | byteAt(d, 4)) : 0;
    return true;
}

MyCondition::ConditionResult compare(MyCondition::EnumConditionAction action, double value, double low, double high,
                                     double tolerance)
{
    // Without this early exit an unsupported action would fall to the default case and be reported
    // as not met instead of unknown.
    if (!isValueAction(action))
        return MyCondition::CondUnknown;
    bool met = false;
    switch (action) {
    // Between includes both ends, while higher and lower are strict. If low is above high, between
    // is never met.
    case MyCondition::CondValueBetween: met = low <= value && value <= high; break;
    case MyCondition::CondValueHigher: met = value > low; break;
    case MyCondition::CondValueLower: met = value < low; break;
    case MyCondition::CondValueEqual: met = qAbs(value - low) <= tolerance; break;
    default: break;
    }
    return met ? MyCondition::CondMet : MyCondition::CondNotMet;
}

bool isNewValue(double stored, double value, bool received)
{
    // With 20.0 stored, 20.05 is no change and 20.2 is. The distance is measured from the stored
    // value, so a slow drift counts once its total passes 0.1.
    return !received || qAbs(stored - value) > 0.1;
}

} // namespace MyEnvSensorValue
