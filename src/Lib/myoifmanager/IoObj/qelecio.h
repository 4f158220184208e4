#ifndef QELECIO_H
#define QELECIO_H

#include "IoObj/qbaseio.h"
#include "Tools/myovenum.h"
#include "myeleciostatus.h"

// The measuring point of an energy meter: the last value of every measure,
// per phase where it is per phase, and the set of measures the meter
// delivers. Offers no condition and has no status text.
class QElecIo : public QBaseIo
{
public:
    QElecIo(QBaseModule *module, quint8 index);

    void setPowerFactor(const MyOvEnum::ElecPhaseNumber &phase, float value);
    void setVoltage(const MyOvEnum::ElecPhaseNumber &phase, const quint16 &value);
    void setCurrent(const MyOvEnum::ElecPhaseNumber &phase, const quint32 &value);
    void setPower(const MyOvEnum::ElecPhaseNumber &phase, const qint32 &value);
    void setEnergy(const MyOvEnum::ElecPhaseNumber &phase, const qint32 &value);
    float getPowerFactor(const MyOvEnum::ElecPhaseNumber &phase) const;
    quint16 getVoltage(const MyOvEnum::ElecPhaseNumber &phase) const;
    quint32 getCurrent(const MyOvEnum::ElecPhaseNumber &phase) const;
    qint32 getPower(const MyOvEnum::ElecPhaseNumber &phase) const;
    qint32 getEnergy(const MyOvEnum::ElecPhaseNumber &phase) const;

    void setFrequency(float value) { m_frequency = value; }
    float getFrequency() const { return m_frequency; }
    void setConsumedPower(quint32 value) { m_consumedPower = value; }
    quint32 getConsumedPower() const { return m_consumedPower; }
    void setProducedPower(quint32 value) { m_producedPower = value; }
    quint32 getProducedPower() const { return m_producedPower; }
    void setTotalPower(qint32 value) { m_totalPower = value; }
    // The meter's own total when it delivers one, else the sum of the phases,
    // saturated to the 32-bit range.
    qint32 getTotalPower() const;
    void setForwardEnergy(quint32 value) { m_forwardEnergy = value; }
    quint32 getForwardEnergy() const { return m_forwardEnergy; }
    void setReverseEnergy(quint32 value) { m_reverseEnergy = value; }
    quint32 getReverseEnergy() const { return m_reverseEnergy; }
    void setTotalEnergy(qint32 value) { m_totalEnergy = value; }
    qint32 getTotalEnergy() const { return m_totalEnergy; }

    // periods 1..4; others are ignored, the getter answers 0
    void setTariffEnergy(const quint8 &period, const qint32 &value);
    qint32 getTariffEnergy(quint8 period) const;
    void setTariffIndicator(quint8 period);
    quint8 getTariffIndicator() const { return m_tariffIndicator; }

    void setUpdateElecType(MyElecIoStatus::UpdateElecTypes flags) { m_updateFlags = flags; }
    const MyElecIoStatus::UpdateElecTypes &getUpdateElecType() const { return m_updateFlags; }
    static int getPhaseCount(MyElecIoStatus::UpdateElecTypes flags);

    MyElecIoStatus getElecIoStatus() const;
    // Applies the measures the status names; true on the first status and
    // whenever a value changed.
    bool setElecIoStatus(const MyElecIoStatus &status);

    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

private:
    static int phaseSlot(const MyOvEnum::ElecPhaseNumber &phase);

    MyElecIoStatus::UpdateElecTypes m_updateFlags = MyElecIoStatus::UpdateElecAll;
    float m_frequency = 50.0f;
    float m_powerFactor[3] = {1.0f, 1.0f, 1.0f};
    quint16 m_voltage[3] = {0, 0, 0};
    quint32 m_current[3] = {0, 0, 0};
    qint32 m_power[3] = {0, 0, 0};
    quint32 m_consumedPower = 0;
    quint32 m_producedPower = 0;
    qint32 m_totalPower = 0;
    qint32 m_energy[3] = {0, 0, 0};
    quint32 m_forwardEnergy = 0;
    quint32 m_reverseEnergy = 0;
    qint32 m_totalEnergy = 0;
    qint32 m_tariffEnergy[4] = {0, 0, 0, 0};
    quint8 m_tariffIndicator = 1;

protected:
    ~QElecIo() override;
};

#endif // QELECIO_H
