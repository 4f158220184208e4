#ifndef QTEMPIOSTATUSTYPES_H
#define QTEMPIOSTATUSTYPES_H

#include <QDataStream>
#include <QMetaType>

#include "Tools/myovenum.h"

// The status values the bus sends for a temperature IO. Each is a class of
// its own, so that a QVariant carries its registered name and the IO can tell
// the values apart by it. Their stream forms are the wire forms inside a
// status record.
#define QTEMPIO_DECLARE_VALUE_TYPE(Name, Type, WireType)                                  \
    class Name                                                                           \
    {                                                                                    \
    public:                                                                              \
        Name() = default;                                                                \
        Name(Type v) : value(v) {}                                                       \
        operator Type() const { return value; }                                          \
        bool operator==(const Name &other) const { return value == other.value; }        \
        bool operator!=(const Name &other) const { return !(*this == other); }           \
        friend QDataStream &operator<<(QDataStream &s, const Name &v)                    \
        {                                                                                \
            return s << WireType(v.value);                                               \
        }                                                                                \
        friend QDataStream &operator>>(QDataStream &s, Name &v)                          \
        {                                                                                \
            WireType raw = WireType();                                                   \
            s >> raw;                                                                    \
            if (s.status() == QDataStream::Ok)                                           \
                v.value = Type(raw);                                                     \
            return s;                                                                    \
        }                                                                                \
        Type value = Type();                                                             \
    };

QTEMPIO_DECLARE_VALUE_TYPE(MytemperatureUpdateType, double, double)
QTEMPIO_DECLARE_VALUE_TYPE(MyTemperatureUpdateRawType, double, double)
QTEMPIO_DECLARE_VALUE_TYPE(MyHeatingSetPointType, double, double)
QTEMPIO_DECLARE_VALUE_TYPE(MyCoolingSetPointType, double, double)
QTEMPIO_DECLARE_VALUE_TYPE(MyModeTemperatureType, MyOvEnum::ModeTemperature, qint32)
QTEMPIO_DECLARE_VALUE_TYPE(MyModeRegulType, MyOvEnum::ModeRegulation, qint32)

#undef QTEMPIO_DECLARE_VALUE_TYPE

// Everything a sensor module reports for one temperature IO at once.
class MytemperatureFullUpdateType
{
public:
    double temperature = 0.0;
    double heatSetPoint = 0.0;
    double coolSetPoint = 0.0;
    double scheduledHeatSetPoint = 0.0;
    double scheduledCoolSetPoint = 0.0;
    qint32 modeTemperature = MyOvEnum::ModeAuto;
    qint32 modeRegulation = MyOvEnum::ModeHeat;

    bool operator==(const MytemperatureFullUpdateType &o) const
    {
        return temperature == o.temperature && heatSetPoint == o.heatSetPoint && coolSetPoint == o.coolSetPoint
               && scheduledHeatSetPoint == o.scheduledHeatSetPoint
               && scheduledCoolSetPoint == o.scheduledCoolSetPoint && modeTemperature == o.modeTemperature
               && modeRegulation == o.modeRegulation;
    }
    bool operator!=(const MytemperatureFullUpdateType &o) const { return !(*this == o); }

    // The wire order differs from the declaration order.
    friend QDataStream &operator<<(QDataStream &s, const MytemperatureFullUpdateType &v)
    {
        return s << v.coolSetPoint << v.heatSetPoint << v.temperature << v.modeRegulation << v.modeTemperature
                 << v.scheduledCoolSetPoint << v.scheduledHeatSetPoint;
    }
    friend QDataStream &operator>>(QDataStream &s, MytemperatureFullUpdateType &v)
    {
        MytemperatureFullUpdateType r;
        s >> r.coolSetPoint >> r.heatSetPoint >> r.temperature >> r.modeRegulation >> r.modeTemperature
            >> r.scheduledCoolSetPoint >> r.scheduledHeatSetPoint;
        if (s.status() == QDataStream::Ok)
            v = r;
        return s;
    }
};

Q_DECLARE_METATYPE(MytemperatureUpdateType)
Q_DECLARE_METATYPE(MyTemperatureUpdateRawType)
Q_DECLARE_METATYPE(MyHeatingSetPointType)
Q_DECLARE_METATYPE(MyCoolingSetPointType)
Q_DECLARE_METATYPE(MyModeTemperatureType)
Q_DECLARE_METATYPE(MyModeRegulType)
Q_DECLARE_METATYPE(MytemperatureFullUpdateType)

#endif // QTEMPIOSTATUSTYPES_H
