/*
 * Holds a fan-coil's speed and regulation as two enums whose values are the raw status bits. A raw
 * status is meant to be masked and passed through the validators before the setters, which store
 * whatever they get. Equality covers both fields, and the streaming and debug operators are
 * friends because they use the fields directly.
 */
#ifndef MYOWEJCOMBOIOSTATUS_H
#define MYOWEJCOMBOIOSTATUS_H

#include <QDataStream>
#include <QDebug>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>

// Live status of a fan-coil IO: the fan speed (bits 0-2) and whether it heats
// (bit 3) or cools (bit 4).
class MyOwejComboIoStatus
{
public:
    // fixed type: a stream or status may carry any value, which the validators refuse
    enum SpeedStatus : int { SpeedOff = 0, Speed1 = 1, Speed2 = 2, Speed3 = 4 };
    // Heating and cooling exclude each other here: 24, both bits set, is no enumerator and is
    // refused by the validator.
    enum RegulationStatus : int { RegulationNone = 0, RegulationHeating = 8, RegulationCooling = 16 };

    MyOwejComboIoStatus();
    MyOwejComboIoStatus(const MyOwejComboIoStatus &other) = default;
    MyOwejComboIoStatus &operator=(const MyOwejComboIoStatus &other) = default;

    SpeedStatus getSpeed() const { return m_speed; }
    void setSpeed(SpeedStatus speed) { m_speed = speed; }
    RegulationStatus getRegulation() const { return m_regulation; }
    void setRegulation(RegulationStatus regulation) { m_regulation = regulation; }

    // Both validators return the zero enumerator on refusal; pass ok to tell that from a raw 0.
    static SpeedStatus validateSpeedStatus(int raw, bool *ok);
    static RegulationStatus validateRegulationStatus(int raw, bool *ok);

    bool operator==(const MyOwejComboIoStatus &other) const;
    bool operator!=(const MyOwejComboIoStatus &other) const { return !(*this == other); }

    // Called by the default constructor; code that needs the types before any status exists can
    // call it directly, and repeated calls do nothing.
    static void registerMetaTypes();

    friend QDataStream &operator<<(QDataStream &s, const MyOwejComboIoStatus &v);
    friend QDataStream &operator>>(QDataStream &s, MyOwejComboIoStatus &v);
    friend QDebug operator<<(QDebug d, const MyOwejComboIoStatus &v);

private:
    SpeedStatus m_speed = SpeedOff;
    RegulationStatus m_regulation = RegulationNone;
};

Q_DECLARE_METATYPE(MyOwejComboIoStatus)
Q_DECLARE_METATYPE(MyOwejComboIoStatus *)
Q_DECLARE_METATYPE(const MyOwejComboIoStatus *)
Q_DECLARE_METATYPE(QSharedPointer<MyOwejComboIoStatus>)
Q_DECLARE_METATYPE(QList<MyOwejComboIoStatus *>)
Q_DECLARE_METATYPE(QList<QSharedPointer<MyOwejComboIoStatus>>)
Q_DECLARE_METATYPE(MyOwejComboIoStatus::SpeedStatus)
Q_DECLARE_METATYPE(MyOwejComboIoStatus::RegulationStatus)

#endif // MYOWEJCOMBOIOSTATUS_H
