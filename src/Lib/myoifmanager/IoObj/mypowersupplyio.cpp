#include "IoObj/mypowersupplyio.h"

#include <QDebug>

MyPowerSupplyIo::MyPowerSupplyIo(QBaseModule *parent, quint8 ioIndex) : QBaseIo(parent, ioIndex)
{
    MyPowerSupplyIoStatus::registerMetaTypes();
    m_typeIo = QBaseIoDefs::TypePowerSupplyIo;
    m_ov2Type = 1;
    m_memoAllowed = false;
    m_simulationAllowed = false;
    m_restoreAllowed = false;
    m_sceneAllowed = false;
    m_hiddenInHouseLayout = true;
}

bool MyPowerSupplyIo::isStatusOn() const
{
    return m_alarmCode != MyPowerSupplyIoStatus::AlarmNone;
}

QString MyPowerSupplyIo::getStatusText() const
{
    if (!m_statusReceived)
        return tr("Load: - % | Voltage: - V | Temperature: - °C");
    return tr("Load: %1 % | Voltage: %2 V | Temperature: %3 °C")
        .arg(m_load)
        .arg(double(m_voltage) / 10.0, 0, 'f', 1)
        .arg(m_temperature);
}

MyCondition::ConditionResult MyPowerSupplyIo::isStatusMatches(MyCondition::EnumConditionAction, const QVariant &)
{
    return MyCondition::CondUnknown;
}

QDataStream &MyPowerSupplyIo::serializeParam(QDataStream &s)
{
    s << qint32(1);
    return QBaseIo::serializeParam(s);
}

QDataStream &MyPowerSupplyIo::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "Unable to extract version of MyPowerSupplyIo" << getNameAndStatus(false) << "parameters !!";
        return s;
    }
    if (version != 1) {
        qWarning() << "Version" << version << "of MyPowerSupplyIo" << getNameAndStatus(false)
                   << "parameters not handled !!";
        // what follows belongs to this record and cannot be skipped
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    return QBaseIo::deSerializeParam(s);
}

void MyPowerSupplyIo::resetStatus()
{
    m_statusReceived = false;
    m_measureValue = 0;
    m_voltage = 0;
    m_load = 0;
}

template <typename T> bool MyPowerSupplyIo::storeMeasure(T &member, T value)
{
    const bool changed = !m_statusReceived || member != value;
    member = value;
    m_statusReceived = true;
    return changed;
}

bool MyPowerSupplyIo::setPowerSupplyStatus(const MyPowerSupplyIoStatus &status)
{
    switch (status.updateType) {
    case MyPowerSupplyIoStatus::UpdateInfo:
        m_infoValue = quint16(status.value);
        m_infoByte1 = status.voltage;
        m_infoByte2 = status.load;
        return false;
    case MyPowerSupplyIoStatus::UpdateAll: {
        const bool changed = !m_statusReceived || m_measureValue != quint16(status.value)
                             || m_voltage != status.voltage || m_load != status.load
                             || m_temperature != status.temperature;
        m_measureValue = quint16(status.value);
        m_voltage = status.voltage;
        m_load = status.load;
        m_temperature = status.temperature;
        m_statusReceived = true;
        return changed;
    }
    case MyPowerSupplyIoStatus::UpdateValue:
        return storeMeasure(m_measureValue, quint16(status.value));
    case MyPowerSupplyIoStatus::UpdateTemperature:
        return storeMeasure(m_temperature, status.temperature);
    case MyPowerSupplyIoStatus::UpdateVoltage:
        return storeMeasure(m_voltage, status.voltage);
    case MyPowerSupplyIoStatus::UpdateLoad:
        return storeMeasure(m_load, status.load);
    case MyPowerSupplyIoStatus::UpdateAlarm:
        m_alarmCode = status.alarmCode;
        return false;
    default:
        return false;
    }
}
