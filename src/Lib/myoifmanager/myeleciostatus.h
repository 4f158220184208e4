/*
 * Holds a full set of meter measures together with a bit set saying which of them an update
 * brings. The setters store values without touching the flags, so whoever fills a record also sets
 * the flags through setUpdateFlags. Values per phase and per tariff sit in small arrays behind
 * separately named accessors. The record is a plain value that can be copied, compared and
 * streamed as a whole.
 */
#ifndef MYELECIOSTATUS_H
#define MYELECIOSTATUS_H

#include <QDataStream>
#include <QFlags>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>

// Measures of one energy-meter IO. The flag set of an update names the
// measures it brings; only those are applied and shown.
class MyElecIoStatus
{
    // Gives the class a static meta-object without deriving from QObject; Q_FLAG below needs it.
    Q_GADGET
public:
    // Bit 0 belongs to no measure: the n-th measure, counted from 0, has bit n + 1. The values are
    // written to the stream as an integer, so moving a bit changes the meaning of records already
    // written.
    enum UpdateElecType : qint32 {
        UpdateElecNone = 0,
        UpdateElecFrequency = 1 << 1,
        UpdateElecPowerFactorL1 = 1 << 2,
        UpdateElecPowerFactorL2 = 1 << 3,
        UpdateElecPowerFactorL3 = 1 << 4,
        UpdateElecVoltageL1 = 1 << 5,
        UpdateElecVoltageL2 = 1 << 6,
        UpdateElecVoltageL3 = 1 << 7,
        UpdateElecCurrentL1 = 1 << 8,
        UpdateElecCurrentL2 = 1 << 9,
        UpdateElecCurrentL3 = 1 << 10,
        UpdateElecPowerL1 = 1 << 11,
        UpdateElecPowerL2 = 1 << 12,
        UpdateElecPowerL3 = 1 << 13,
        UpdateElecConsumedPower = 1 << 14,
        UpdateElecProducedPower = 1 << 15,
        UpdateElecTotalPower = 1 << 16,
        UpdateElecEnergyL1 = 1 << 17,
        UpdateElecEnergyL2 = 1 << 18,
        UpdateElecEnergyL3 = 1 << 19,
        UpdateElecForwardEnergy = 1 << 20,
        UpdateElecReverseEnergy = 1 << 21,
        UpdateElecTotalEnergy = 1 << 22,
        UpdateElecTotalEnergyT1 = 1 << 23,
        UpdateElecTotalEnergyT2 = 1 << 24,
        UpdateElecTotalEnergyT3 = 1 << 25,
        UpdateElecTotalEnergyT4 = 1 << 26,
        UpdateElecTariffIndicator = 1 << 27,
        // Sets all 32 bits, including bit 0 and bits 28 to 31 that name no measure. It is
        // therefore not equal to the named flags or-ed together; test for single flags instead of
        // comparing with it.
        UpdateElecAll = -1
    };
    Q_DECLARE_FLAGS(UpdateElecTypes, UpdateElecType)
    Q_FLAG(UpdateElecTypes)

    // The flag of the n-th measure (0: frequency ... 26: tariff indicator),
    // the order of the energy register kinds of Modbus devices.
    static UpdateElecType flagOfMeasure(int index) { return UpdateElecType(1 << (index + 1)); }
    // Valid indexes for flagOfMeasure are 0 to 26. Index 7, for example, gives 1 << 8, which is
    // UpdateElecCurrentL1. A new measure needs a new flag at the end and a higher count here.
    static constexpr int kMeasureCount = 27;

    MyElecIoStatus() = default;
    MyElecIoStatus(const MyElecIoStatus &other) = default;
    MyElecIoStatus &operator=(const MyElecIoStatus &other) = default;

    UpdateElecTypes getUpdateFlags() const { return m_updateFlags; }
    // Replaces the whole set; to add one measure to it, or the new flag with getUpdateFlags()
    // first.
    void setUpdateFlags(UpdateElecTypes flags) { m_updateFlags = flags; }

    float getFrequency() const { return m_frequency; }
    void setFrequency(float v) { m_frequency = v; }
    float getPowerFactorL1() const { return m_powerFactor[0]; }
    float getPowerFactorL2() const { return m_powerFactor[1]; }
    float getPowerFactorL3() const { return m_powerFactor[2]; }
    void setPowerFactorL1(float v) { m_powerFactor[0] = v; }
    void setPowerFactorL2(float v) { m_powerFactor[1] = v; }
    void setPowerFactorL3(float v) { m_powerFactor[2] = v; }
    // Voltages are 16 bits wide, in memory and in the stream, so they range from -32768 to 32767.
    qint16 getVoltageL1() const { return m_voltage[0]; }
    qint16 getVoltageL2() const { return m_voltage[1]; }
    qint16 getVoltageL3() const { return m_voltage[2]; }
    void setVoltageL1(qint16 v) { m_voltage[0] = v; }
    void setVoltageL2(qint16 v) { m_voltage[1] = v; }
    void setVoltageL3(qint16 v) { m_voltage[2] = v; }
    qint32 getCurrentL1() const { return m_current[0]; }
    qint32 getCurrentL2() const { return m_current[1]; }
    qint32 getCurrentL3() const { return m_current[2]; }
    void setCurrentL1(qint32 v) { m_current[0] = v; }
    void setCurrentL2(qint32 v) { m_current[1] = v; }
    void setCurrentL3(qint32 v) { m_current[2] = v; }
    qint32 getPowerL1() const { return m_power[0]; }
    qint32 getPowerL2() const { return m_power[1]; }
    qint32 getPowerL3() const { return m_power[2]; }
    void setPowerL1(qint32 v) { m_power[0] = v; }
    void setPowerL2(qint32 v) { m_power[1] = v; }
    void setPowerL3(qint32 v) { m_power[2] = v; }
    // Consumed and produced power are unsigned, while the total power below is signed and can go
    // negative.
    quint32 getConsumedPower() const { return m_consumedPower; }
    void setConsumedPower(quint32 v) { m_consumedPower = v; }
    quint32 getProducedPower() const { return m_producedPower; }
    void setProducedPower(quint32 v) { m_producedPower = v; }
    qint32 getTotalPower() const { return m_totalPower; }
    void setTotalPower(qint32 v) { m_totalPower = v; }
    qint32 getEnergyL1() const { return m_energy[0]; }
    qint32 getEnergyL2() const { return m_energy[1]; }
    qint32 getEnergyL3() const { return m_energy[2]; }
    void setEnergyL1(qint32 v) { m_energy[0] = v; }
    void setEnergyL2(qint32 v) { m_energy[1] = v; }
    void setEnergyL3(qint32 v) { m_energy[2] = v; }
    // Forward and reverse energy are unsigned like the two one-way powers; the total is signed.
    quint32 getForwardEnergy() const { return m_forwardEnergy; }
    void setForwardEnergy(quint32 v) { m_forwardEnergy = v; }
    quint32 getReverseEnergy() const { return m_reverseEnergy; }
    void setReverseEnergy(quint32 v) { m_reverseEnergy = v; }
    qint32 getTotalEnergy() const { return m_totalEnergy; }
    void setTotalEnergy(qint32 v) { m_totalEnergy = v; }
    qint32 getTotalEnergyT1() const { return m_totalEnergyT[0]; }
    qint32 getTotalEnergyT2() const { return m_totalEnergyT[1]; }
    qint32 getTotalEnergyT3() const { return m_totalEnergyT[2]; }
    qint32 getTotalEnergyT4() const { return m_totalEnergyT[3]; }
    void setTotalEnergyT1(qint32 v) { m_totalEnergyT[0] = v; }
    void setTotalEnergyT2(qint32 v) { m_totalEnergyT[1] = v; }
    void setTotalEnergyT3(qint32 v) { m_totalEnergyT[2] = v; }
    void setTotalEnergyT4(qint32 v) { m_totalEnergyT[3] = v; }
    quint8 getTariffIndicator() const { return m_tariffIndicator; }
    void setTariffIndicator(quint8 v) { m_tariffIndicator = v; }

    // Compares the flags as well as all the measures.
    bool operator==(const MyElecIoStatus &other) const;
    bool operator!=(const MyElecIoStatus &other) const { return !(*this == other); }

    static void registerMetaTypes();

    friend QDataStream &operator<<(QDataStream &s, const MyElecIoStatus &v);
    friend QDataStream &operator>>(QDataStream &s, MyElecIoStatus &v);

private:
    // Empty by default, so a new record announces no measure although its members have values.
    UpdateElecTypes m_updateFlags;
    // The defaults are not all zero: the frequency starts at 50, the power factors at 1 and the
    // tariff indicator at 1. A reader that ignores the flags would take these for measured values.
    float m_frequency = 50.0f;
    float m_powerFactor[3] = {1.0f, 1.0f, 1.0f};
    qint16 m_voltage[3] = {0, 0, 0};
    // The members from here to the tariff totals make up the 19 integers of the stream, in this
    // order.
    qint32 m_current[3] = {0, 0, 0};
    qint32 m_power[3] = {0, 0, 0};
    quint32 m_consumedPower = 0;
    quint32 m_producedPower = 0;
    qint32 m_totalPower = 0;
    qint32 m_energy[3] = {0, 0, 0};
    quint32 m_forwardEnergy = 0;
    quint32 m_reverseEnergy = 0;
    qint32 m_totalEnergy = 0;
    qint32 m_totalEnergyT[4] = {0, 0, 0, 0};
    quint8 m_tariffIndicator = 1;
};

// Lets two UpdateElecType values be or-ed into an UpdateElecTypes; without it the result would be
// a plain integer.
Q_DECLARE_OPERATORS_FOR_FLAGS(MyElecIoStatus::UpdateElecTypes)
Q_DECLARE_METATYPE(MyElecIoStatus)
Q_DECLARE_METATYPE(MyElecIoStatus *)
Q_DECLARE_METATYPE(const MyElecIoStatus *)
Q_DECLARE_METATYPE(QSharedPointer<MyElecIoStatus>)
Q_DECLARE_METATYPE(MyElecIoStatus::UpdateElecType)

#endif // MYELECIOSTATUS_H
