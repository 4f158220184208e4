#ifndef MYENVSENSORVALUE_H
#define MYENVSENSORVALUE_H

#include <QHash>
#include <QString>
#include <QVariant>

#include "IoObj/qbaseiodefs.h"
#include "LinkObj/mycondition.h"

// What the IOs of measured values (light level, humidity, pressure, CO2,
// wind) share: the four value conditions they offer, the bounds a condition
// hands them and the comparison, and the rule that a double value counts as
// changed only when it moves by more than a tenth.
namespace MyEnvSensorValue {

// Between, Lower than, Equal to, Higher than, under their texts for the type.
QHash<QString, int> valueConditionActions(QBaseIoDefs::TypeIo type);

// Bounds of a condition's data bytes. The tenth form: a big-endian 16-bit
// integer part at `offset` and a tenth after it. False when `data` is not a
// byte array or is too short for the bounds the action needs.
bool tenthBounds(const QVariant &data, MyCondition::EnumConditionAction action, double *low, double *high);
// The lux form: two big-endian 16-bit numbers at bytes 1 and 3.
bool luxBounds(const QVariant &data, MyCondition::EnumConditionAction action, double *low, double *high);

// The comparison of the four value actions; `tolerance` is how far "equal"
// reaches. Any other action: CondUnknown.
MyCondition::ConditionResult compare(MyCondition::EnumConditionAction action, double value, double low, double high,
                                     double tolerance);

// True when `value` replaces `stored`: nothing stored yet, or a move above 0.1.
bool isNewValue(double stored, double value, bool received);

} // namespace MyEnvSensorValue

#endif // MYENVSENSORVALUE_H
