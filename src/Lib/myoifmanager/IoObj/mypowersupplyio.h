#ifndef MYPOWERSUPPLYIO_H
#define MYPOWERSUPPLYIO_H

#include "IoObj/qbaseio.h"
#include "status/mystatusdata.h"

// The bus power supply of a DALI module: load, voltage, temperature, a
// further measure, information values and an alarm code, all live status.
// It has no settings and takes no part in conditions.
class MyPowerSupplyIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(MyPowerSupplyIo)
public:
    MyPowerSupplyIo(QBaseModule *parent, quint8 ioIndex);

    bool isStatusOn() const override;
    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

    // True when a measure the status text shows changed.
    bool setPowerSupplyStatus(const MyPowerSupplyIoStatus &status);

    quint16 getMeasureValue() const { return m_measureValue; }
    quint8 getVoltage() const { return m_voltage; }
    quint8 getLoad() const { return m_load; }
    quint8 getTemperature() const { return m_temperature; }
    quint16 getInfoValue() const { return m_infoValue; }
    quint8 getInfoByte1() const { return m_infoByte1; }
    quint8 getInfoByte2() const { return m_infoByte2; }
    MyPowerSupplyIoStatus::PowerSupplyAlarmCode getAlarmCode() const { return m_alarmCode; }

private:
    template <typename T> bool storeMeasure(T &member, T value);

    quint16 m_measureValue = 0;
    quint8 m_voltage = 0;
    quint8 m_load = 0;
    quint8 m_temperature = 0;
    quint16 m_infoValue = 0;
    quint8 m_infoByte1 = 0;
    quint8 m_infoByte2 = 0;
    MyPowerSupplyIoStatus::PowerSupplyAlarmCode m_alarmCode = MyPowerSupplyIoStatus::AlarmNone;

protected:
    ~MyPowerSupplyIo() override = default;
};

#endif // MYPOWERSUPPLYIO_H
