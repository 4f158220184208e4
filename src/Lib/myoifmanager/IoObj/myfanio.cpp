/*
 * Keeps the current speed of a fan and works out the steps up and down from it. Reported speeds
 * enter through setSpeed, which checks them against the fan's settings, and reach storeSpeed,
 * which also updates the icon and the last running speed. getNextSpeed and getPreviousSpeed only
 * compute a neighbour and store nothing. The maximum, off and automatic settings steer all of this
 * and are saved in a versioned record ahead of the base fields.
 */
#include "IoObj/myfanio.h"

#include <QDebug>

namespace {
constexpr qint32 kMyFanIoStreamVersion = 2;
} // namespace

MyFanIo::MyFanIo(QBaseModule *parent, quint8 ioIndex) : QBaseIo(parent, ioIndex)
{
    m_typeIo = QBaseIoDefs::TypeFanIo;
    m_ov2Type = 2;
    m_restoreAllowed = false;
    m_canFollow = true;
    addConditionActions({MyCondition::CondSpeedIs}, QBaseIoDefs::TypeFanIo);
    m_images[0] = 107;
    m_images[1] = 106;
    m_iconOff = QStringLiteral(":/Icons/FanOff");
    m_iconOn = QStringLiteral(":/Icons/OzqSpeed3");
}

bool MyFanIo::isStatusOn() const
{
    return m_speed != kSpeedOff;
}

QString MyFanIo::getStatusText() const
{
    switch (m_speed) {
    case kSpeedOff: return tr("Off");
    case kSpeedAuto: return tr("Automatic speed");
    //: Speed of fan in an unknown/undefined state
    case kSpeedUnknown: return tr("Unknown");
    default: return tr("Speed %1").arg(m_speed);
    }
}

QString MyFanIo::getSpeedText(quint8 speed)
{
    switch (speed) {
    case kSpeedOff:
        //: Keep it as short as possible (String can not exceed 7 characters. Sometime 8 characters are possible) !
        return tr("Off");
    case kSpeedAuto:
        //: Means 'Automatic speed'. Keep it as short as possible (String can not exceed 7 characters. Sometime 8 characters are possible) !
        return tr("Auto");
    case kSpeedUnknown:
        //: Speed of fan is in an unknown/undefined state. Keep it as short as possible (String can not exceed 7 characters. Sometime 8 characters are possible) !
        return tr("Unknown");
    default:
        //: %1 will be the speed value : 1, 2 or 3. Keep it as short as possible (String can not exceed 7 characters. Sometime 8 characters are possible) !
        return tr("Speed %1").arg(speed);
    }
}

MyCondition::ConditionResult MyFanIo::isStatusMatches(MyCondition::EnumConditionAction action, const QVariant &value)
{
    // The variant must hold exactly an int; a string or an unsigned number is not converted and
    // gives unknown.
    if (value.type() != QVariant::Int)
        return MyCondition::CondUnknown;
    if (action == MyCondition::CondSpeedIs)
        return value.toInt() == m_speed ? MyCondition::CondMet : MyCondition::CondNotMet;
    qWarning() << "Action" << int(action) << "not handled for MyFanIo";
    return MyCondition::CondNotMet;
}

bool MyFanIo::storeSpeed(quint8 speed)
{
    // Until a first status has arrived, m_speed is only a starting value, so a report equal to it
    // still counts as a change.
    if (speed == m_speed && m_statusReceived)
        return false;
    m_speed = speed;
    // Off, automatic and higher speeds have no icon of their own here and leave the previous one
    // in place.
    if (speed >= 1 && speed <= 3)
        m_iconOn = QStringLiteral(":/Icons/OzqSpeed%1").arg(speed);
    // Speed 2 followed by off leaves 2 as the last speed, so the running speed can be found again.
    if (speed != kSpeedOff)
        m_lastSpeed = speed;
    m_statusReceived = true;
    return true;
}

// With a maximum of 3, speeds 4 to 253 are refused and 254 goes on to storeSpeed. A refused speed
// leaves the IO as it was and answers false, the same answer as for an unchanged speed.
bool MyFanIo::setSpeed(const quint8 &speed)
{
    if (speed == kSpeedUnknown)
        return false;
    if (speed == kSpeedOff) {
        if (!m_offAvailable)
            return false;
        // Off while already off falls through to storeSpeed, which answers true only if no status
        // had been received yet.
        if (m_speed != kSpeedOff) {
            m_speed = kSpeedOff;
            m_statusReceived = true;
            return true;
        }
    } else if (speed > m_maxSpeed && speed < kSpeedAuto) {
        return false;
    }
    return storeSpeed(speed);
}

quint8 MyFanIo::wrapStart(quint8 current) const
{
    if (m_offAvailable)
        return kSpeedOff;
    return m_maxSpeed > 0 ? 1 : current;
}

// With maximum 3, off and automatic available, the steps are 0, 1, 2, 3, 254, and then 0 again
// with wrap. Without wrap the last step repeats.
quint8 MyFanIo::getNextSpeed(bool wrap) const
{
    const auto fromOff = [this]() -> quint8 {
        if (m_maxSpeed > 0)
            return 1;
        return m_autoAvailable ? kSpeedAuto : quint8(kSpeedOff);
    };
    switch (m_speed) {
    case kSpeedOff: return fromOff();
    case kSpeedAuto: return wrap ? wrapStart(kSpeedAuto) : kSpeedAuto;
    // From an unknown speed the cycle enters at its lowest available step, whether or not wrap is
    // set.
    case kSpeedUnknown: {
        if (m_offAvailable)
            return kSpeedOff;
        if (m_maxSpeed > 0)
            return 1;
        return m_autoAvailable ? kSpeedAuto : kSpeedUnknown;
    }
    default:
        if (m_speed < m_maxSpeed)
            return m_speed + 1;
        // A speed at or above the maximum has no numbered step left, so automatic comes next if
        // the fan has it.
        if (m_autoAvailable)
            return kSpeedAuto;
        return wrap ? wrapStart(m_speed) : m_speed;
    }
}

// Walks the cycle downwards: 254, 3, 2, 1, 0 for a maximum of 3. From off, wrap leads to the top
// step, which is automatic or else the maximum.
quint8 MyFanIo::getPreviousSpeed(bool wrap) const
{
    // Gives the highest available step. With neither automatic nor numbered speeds the caller's
    // own value comes back, so the fan stays where it is.
    const auto fromUnknown = [this](quint8 current) -> quint8 {
        if (m_autoAvailable)
            return kSpeedAuto;
        return m_maxSpeed != 0 ? m_maxSpeed : current;
    };
    switch (m_speed) {
    case kSpeedOff: return wrap ? fromUnknown(kSpeedOff) : kSpeedOff;
    case 1:
        // Without an off step, speed 1 is the bottom of the cycle and only wrap leads away from
        // it.
        if (m_offAvailable)
            return kSpeedOff;
        return wrap ? fromUnknown(1) : 1;
    case kSpeedAuto:
        if (m_maxSpeed != 0)
            return m_maxSpeed;
        return m_offAvailable ? kSpeedOff : kSpeedAuto;
    case kSpeedUnknown: return fromUnknown(kSpeedUnknown);
    // Only 2 to 253 get here, so the result is at least 1.
    default: return m_speed - 1;
    }
}

quint8 MyFanIo::validateSpeed(quint8 speed, bool *ok) const
{
    // The last test keeps 254 and 255 from passing as numbered speeds when the maximum is set that
    // high.
    const bool accepted = (speed == kSpeedAuto && m_autoAvailable) || (speed == kSpeedOff && m_offAvailable)
                          || (speed >= 1 && speed <= m_maxSpeed && speed < kSpeedAuto);
    if (ok)
        *ok = accepted;
    return accepted ? speed : kSpeedUnknown;
}

quint8 MyFanIo::getSpeedFromRaw(const quint8 &raw)
{
    // Each speed has its own bit, so 1, 2 and 4 stand for speeds 1, 2 and 3. Any other value, such
    // as 3 with two bits set, is logged and read as off.
    switch (raw) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 2;
    case 4: return 3;
    default:
        qWarning() << "bad raw data for three speed ozq";
        return 0;
    }
}

bool MyFanIo::isSpecialSpeed(quint8 speed)
{
    return speed == kSpeedOff || speed == kSpeedAuto || speed == kSpeedUnknown;
}

QDataStream &MyFanIo::serializeParam(QDataStream &s)
{
    // The reader takes these fields in the same order. The maximum travels as a signed byte and is
    // cast back on loading, so 200 is written as -56 and returns as 200.
    s << kMyFanIoStreamVersion << qint8(m_maxSpeed) << m_offAvailable << m_autoAvailable;
    return QBaseIo::serializeParam(s);
}

QDataStream &MyFanIo::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    if (!readStreamVersion(s, "MyFanIo", version))
        return s;
    if (version != 1 && version != 2) {
        refuseStreamVersion(s, "MyFanIo", version);
        return s;
    }
    qint8 maxSpeed = 0;
    bool offAvailable = false;
    // A version 1 record has no automatic field, so the fan's present setting is the value to
    // keep.
    bool autoAvailable = m_autoAvailable;
    s >> maxSpeed >> offAvailable;
    if (version == 2)
        s >> autoAvailable;
    // The fields were read into locals, so a record that is cut short here leaves the fan's
    // settings unchanged.
    if (s.status() != QDataStream::Ok) {
        qWarning().noquote() << "Unable to extract MyFanIo" << quotedName() << "parameters in version"
                             << quint32(version) << "!!";
        return s;
    }
    m_maxSpeed = quint8(maxSpeed);
    m_offAvailable = offAvailable;
    m_autoAvailable = autoAvailable;
    // a version-1 record ends after its own fields
    if (version == 1)
        return s;
    return QBaseIo::deSerializeParam(s);
}

void MyFanIo::resetStatus()
{
    // Clearing the flag makes the next report count as a change even if it is off. m_lastSpeed
    // survives the reset.
    m_statusReceived = false;
    m_speed = kSpeedOff;
}
