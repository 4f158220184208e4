#ifndef MYFANIO_H
#define MYFANIO_H

#include "IoObj/qbaseio.h"

// A fan with numbered speeds 1..maxSpeed, optionally an off step (0) and an
// automatic speed (254); 255 is an unknown speed.
class MyFanIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(MyFanIo)
public:
    static constexpr quint8 kSpeedOff = 0;
    static constexpr quint8 kSpeedAuto = 254;
    static constexpr quint8 kSpeedUnknown = 255;

    MyFanIo(QBaseModule *parent, quint8 ioIndex);

    bool isStatusOn() const override;
    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

    // --- own virtual operations
    // Stores a speed the module reported; true when the IO changed.
    virtual bool setSpeed(const quint8 &speed);
    virtual quint8 getNextSpeed(bool wrap) const;
    virtual quint8 getPreviousSpeed(bool wrap) const;

    quint8 getSpeed() const { return m_speed; }
    quint8 getLastSpeed() const { return m_lastSpeed; }
    quint8 getMaxSpeed() const { return m_maxSpeed; }
    void setMaxSpeed(const quint8 &max) { m_maxSpeed = max; }
    bool isOffAvailable() const { return m_offAvailable; }
    void setOffAvailable(bool on) { m_offAvailable = on; }
    bool isAutoAvailable() const { return m_autoAvailable; }
    void setAutoAvailable(bool on) { m_autoAvailable = on; }

    // The speed when this fan takes it, else 255.
    quint8 validateSpeed(quint8 speed, bool *ok) const;
    quint8 checkSpeed(quint8 speed, bool *ok) const { return validateSpeed(speed, ok); }
    static QString getSpeedText(quint8 speed);
    // Speed number of a three-speed ventilation module's raw status bits.
    static quint8 getSpeedFromRaw(const quint8 &raw);
    static bool isSpecialSpeed(quint8 speed);

protected:
    // Stores the speed and its icon; no checks.
    bool storeSpeed(quint8 speed);
    // The first step of the cycle after a wrap: off, else speed 1, else `current`.
    quint8 wrapStart(quint8 current) const;

    quint8 m_lastSpeed = 0;
    quint8 m_speed = 0;
    quint8 m_maxSpeed = 3;
    bool m_offAvailable = true;
    bool m_autoAvailable = false;

    ~MyFanIo() override = default;
};

#endif // MYFANIO_H
