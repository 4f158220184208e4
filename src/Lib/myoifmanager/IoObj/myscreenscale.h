#ifndef MYSCREENSCALE_H
#define MYSCREENSCALE_H

#include <QByteArray>
#include <QDataStream>
#include <QVariant>
#include <cmath>

#include "LinkObj/mycondition.h"
#include "Tools/myovenum.h"

// The three-band display scale of an analog or percentage input (low, middle
// and high band, each none, normal, warning or critical), and the value
// conditions both inputs offer.
template <typename T>
struct MyScreenScale {
    T low = 0;
    T high = 0;
    MyOvEnum::ScreenScaleRangeType lowType = MyOvEnum::ScaleRangeNone;
    MyOvEnum::ScreenScaleRangeType middleType = MyOvEnum::ScaleRangeNone;
    MyOvEnum::ScreenScaleRangeType highType = MyOvEnum::ScaleRangeNone;

    void set(const T &l, const T &h, MyOvEnum::ScreenScaleRangeType lt, MyOvEnum::ScreenScaleRangeType mt,
             MyOvEnum::ScreenScaleRangeType ht)
    {
        if (l < h) {
            *this = {l, h, lt, mt, ht};
        } else if (l == h) {
            *this = {l, h, lt, MyOvEnum::ScaleRangeNone, ht};   // no middle band
        } else {
            *this = MyScreenScale();   // reversed or not a number
        }
    }

    // Reads the three band kinds; an unknown kind is stored as none, marks
    // the stream corrupt and ends the reading. False then.
    bool readTypes(QDataStream &s)
    {
        MyOvEnum::ScreenScaleRangeType *types[] = {&lowType, &middleType, &highType};
        for (MyOvEnum::ScreenScaleRangeType *t : types) {
            qint8 raw = 0;
            s >> raw;
            if (s.status() != QDataStream::Ok)
                return false;
            bool ok = false;
            *t = MyOvEnum::validateScreenScaleRangeType(quint8(raw), &ok);
            if (!ok) {
                *t = MyOvEnum::ScaleRangeNone;
                s.setStatus(QDataStream::ReadCorruptData);
                return false;
            }
        }
        return true;
    }
    void writeTypes(QDataStream &s) const { s << qint8(lowType) << qint8(middleType) << qint8(highType); }
};

namespace MyValueCondition {
inline bool isValueAction(MyCondition::EnumConditionAction action)
{
    return action >= MyCondition::CondValueBetween && action <= MyCondition::CondValueEqual;
}

// One of the four value conditions on `value`; thresholds are bytes 1 and 2
// of the condition's parameter bytes. A too-short array answers unknown
// rather than reading past its end.
template <typename V>
MyCondition::ConditionResult match(MyCondition::EnumConditionAction action, const QVariant &operand, V value)
{
    if (operand.userType() != QMetaType::QByteArray || !isValueAction(action))
        return MyCondition::CondUnknown;
    const QByteArray bytes = operand.toByteArray();
    const bool between = action == MyCondition::CondValueBetween;
    if (bytes.size() < (between ? 3 : 2))
        return MyCondition::CondUnknown;
    const double v = double(value);
    if (std::isnan(v))
        return MyCondition::CondNotMet;
    const double first = quint8(bytes.at(1));
    const double second = between ? double(quint8(bytes.at(2))) : 0.0;
    bool met = false;
    switch (action) {
    case MyCondition::CondValueBetween: met = first <= v && v <= second; break;
    case MyCondition::CondValueHigher: met = v > first; break;
    case MyCondition::CondValueLower: met = v < first; break;
    default: met = v == first; break;
    }
    return met ? MyCondition::CondMet : MyCondition::CondNotMet;
}
} // namespace MyValueCondition

#endif // MYSCREENSCALE_H
