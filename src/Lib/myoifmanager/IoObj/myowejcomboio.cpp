#include "IoObj/myowejcomboio.h"

#include <QDebug>

namespace {
constexpr qint32 kMyOwejComboIoStreamVersion = 1;
using S = MyOwejComboIoStatus;
} // namespace

MyOwejComboIo::MyOwejComboIo(QBaseModule *parent, quint8 ioIndex) : QBaseIo(parent, ioIndex)
{
    m_typeIo = QBaseIoDefs::TypeOwejComboIo;
    m_ov2Type = 2;
    m_restoreAllowed = false;
    m_canFollow = true;
    addConditionActions({MyCondition::CondSpeedIs, MyCondition::CondValveIs}, QBaseIoDefs::TypeOwejComboIo);
}

bool MyOwejComboIo::isStatusOn() const
{
    return m_status.getSpeed() != S::SpeedOff;
}

QString MyOwejComboIo::getStatusText() const
{
    return QStringLiteral("%1 %2").arg(getRegulationText(m_status.getRegulation()), getSpeedText(m_status.getSpeed()));
}

MyCondition::ConditionResult MyOwejComboIo::isStatusMatches(MyCondition::EnumConditionAction action,
                                                            const QVariant &value)
{
    if (value.type() != QVariant::Int)
        return MyCondition::CondUnknown;
    const int n = value.toInt();
    switch (action) {
    case MyCondition::CondSpeedIs: return n == int(m_status.getSpeed()) ? MyCondition::CondMet : MyCondition::CondNotMet;
    case MyCondition::CondValveIs:
        return n == int(m_status.getRegulation()) ? MyCondition::CondMet : MyCondition::CondNotMet;
    default:
        qWarning() << "Action" << int(action) << "not handled for MyOwejComboIo";
        return MyCondition::CondNotMet;
    }
}

bool MyOwejComboIo::setStatus(const MyOwejComboIoStatus &status)
{
    if (status == m_status && m_statusReceived)
        return false;
    m_status = status;
    // the speed codes are bits: code 4 is the third speed
    int speed = 0;
    switch (status.getSpeed()) {
    case S::Speed1: speed = 1; break;
    case S::Speed2: speed = 2; break;
    case S::Speed3: speed = 3; break;
    default: break;
    }
    const bool known = speed != 0;
    if (known && status.getRegulation() == S::RegulationHeating)
        m_iconOn = QStringLiteral(":/Icons/FanHeatSpeed%1").arg(speed);
    else if (known && status.getRegulation() == S::RegulationCooling)
        m_iconOn = QStringLiteral(":/Icons/FanCoolSpeed%1").arg(speed);
    m_statusReceived = true;
    return true;
}

MyOwejComboIoStatus::SpeedStatus MyOwejComboIo::getNextSpeed(bool wrap) const
{
    switch (m_status.getSpeed()) {
    case S::SpeedOff: return S::Speed1;
    case S::Speed1: return S::Speed2;
    case S::Speed2: return S::Speed3;
    case S::Speed3: return wrap ? S::SpeedOff : S::Speed3;
    default: return S::SpeedOff;
    }
}

MyOwejComboIoStatus::SpeedStatus MyOwejComboIo::getPreviousSpeed(bool wrap) const
{
    switch (m_status.getSpeed()) {
    case S::SpeedOff: return wrap ? S::Speed3 : S::SpeedOff;
    case S::Speed1: return S::SpeedOff;
    case S::Speed2: return S::Speed1;
    case S::Speed3: return S::Speed2;
    default: return S::SpeedOff;
    }
}

QString MyOwejComboIo::getSpeedText(int speed)
{
    switch (speed) {
    case S::SpeedOff: return tr("Off");
    case S::Speed1: return tr("Speed %1").arg(1);
    case S::Speed2: return tr("Speed %1").arg(2);
    case S::Speed3: return tr("Speed %1").arg(3);
    default: return QString();
    }
}

QString MyOwejComboIo::getRegulationText(int regulation)
{
    switch (regulation) {
    case S::RegulationNone: return tr("Off");
    case S::RegulationHeating: return tr("Heating");
    case S::RegulationCooling: return tr("Cooling");
    default: return QString();
    }
}

QDataStream &MyOwejComboIo::serializeParam(QDataStream &s)
{
    s << kMyOwejComboIoStreamVersion;
    return QBaseIo::serializeParam(s);
}

QDataStream &MyOwejComboIo::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    if (!readStreamVersion(s, "MyOwejComboIo", version))
        return s;
    if (version != kMyOwejComboIoStreamVersion) {
        refuseStreamVersion(s, "MyOwejComboIo", version);
        return s;
    }
    return QBaseIo::deSerializeParam(s);
}

void MyOwejComboIo::resetStatus()
{
    m_statusReceived = false;
    m_status = MyOwejComboIoStatus();
}
