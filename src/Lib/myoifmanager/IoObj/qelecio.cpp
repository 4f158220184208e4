/*
 * Keeps the latest readings of an energy meter and merges partial status updates into them.
 * Readings arrive in two ways: through single setters, where phaseSlot turns a phase into an array
 * index, and through setElecIoStatus, which copies just the measures whose flags the status
 * carries. m_updateFlags ties the parts together: it gains a bit for a measure received, decides
 * which total getTotalPower returns, and is the one field this class adds to the parameter stream.
 * getElecIoStatus goes the other way and packs the stored fields into a status object.
 */
#include "IoObj/qelecio.h"

#include <QDebug>
#include <limits>

#include "IoObj/myioparamstream.h"

namespace {
constexpr quint16 kImage = 233;

// Both ends are allowed, and NaN is refused because comparisons with it are false.
bool isValidPowerFactor(float value)
{
    return value >= 0.0f && value <= 1.0f;
}

// Stores `value` in `member` when it differs; notes the change.
template <typename T, typename U>
void apply(T &member, U value, bool &changed)
{
    // The test is made after conversion to the member's type. With a quint16 member holding 65535
    // and an incoming -1, T(value) is 65535 and nothing has changed; comparing the raw -1 would
    // report a change on every update. The changed flag is not cleared here, so one variable can
    // gather the result of many calls.
    if (member != T(value)) {
        member = T(value);
        changed = true;
    }
}
} // namespace

QElecIo::QElecIo(QBaseModule *module, quint8 index) : QBaseIo(module, index)
{
    m_typeIo = QBaseIoDefs::TypeElecIo;
    m_ov2Type = 1;
    m_restoreAllowed = false;
    m_simulationAllowed = false;
    setImage(kImage, 0);
    setImage(kImage, 1);
    m_iconOff = QStringLiteral(":/Icons/RazaDazoIco");
    m_iconOn = QStringLiteral(":/Icons/RazaDazoIco");
}

QElecIo::~QElecIo() = default;

// Gives index 0 to 2 for Phase1 to Phase3, or -1 with a warning for another value, so callers must
// test for a negative result before indexing. The subtraction relies on Phase1 having the value 1.
int QElecIo::phaseSlot(const MyOvEnum::ElecPhaseNumber &phase)
{
    if (phase < MyOvEnum::Phase1 || phase > MyOvEnum::Phase3) {
        qWarning() << "ElecPhaseNumber is unknown";
        return -1;
    }
    return int(phase) - 1;
}

void QElecIo::setPowerFactor(const MyOvEnum::ElecPhaseNumber &phase, float value)
{
    const int i = phaseSlot(phase);
    if (i < 0)
        return;
    // A refused value leaves the old factor in place. Status updates do not pass through this
    // check, so a factor such as -0.8 can still be stored by setElecIoStatus.
    if (!isValidPowerFactor(value)) {
        qWarning() << "powerFactor is out of range";
        return;
    }
    m_powerFactor[i] = value;
}

void QElecIo::setVoltage(const MyOvEnum::ElecPhaseNumber &phase, const quint16 &value)
{
    const int i = phaseSlot(phase);
    if (i >= 0)
        m_voltage[i] = value;
}

void QElecIo::setCurrent(const MyOvEnum::ElecPhaseNumber &phase, const quint32 &value)
{
    const int i = phaseSlot(phase);
    if (i >= 0)
        m_current[i] = value;
}

void QElecIo::setPower(const MyOvEnum::ElecPhaseNumber &phase, const qint32 &value)
{
    const int i = phaseSlot(phase);
    if (i >= 0)
        m_power[i] = value;
}

void QElecIo::setEnergy(const MyOvEnum::ElecPhaseNumber &phase, const qint32 &value)
{
    const int i = phaseSlot(phase);
    if (i >= 0)
        m_energy[i] = value;
}

// An unknown phase reads as 0, here and in the getters below, which a caller cannot tell from a
// real reading of zero.
float QElecIo::getPowerFactor(const MyOvEnum::ElecPhaseNumber &phase) const
{
    const int i = phaseSlot(phase);
    return i < 0 ? 0.0f : m_powerFactor[i];
}

quint16 QElecIo::getVoltage(const MyOvEnum::ElecPhaseNumber &phase) const
{
    const int i = phaseSlot(phase);
    return i < 0 ? 0 : m_voltage[i];
}

quint32 QElecIo::getCurrent(const MyOvEnum::ElecPhaseNumber &phase) const
{
    const int i = phaseSlot(phase);
    return i < 0 ? 0 : m_current[i];
}

qint32 QElecIo::getPower(const MyOvEnum::ElecPhaseNumber &phase) const
{
    const int i = phaseSlot(phase);
    return i < 0 ? 0 : m_power[i];
}

qint32 QElecIo::getEnergy(const MyOvEnum::ElecPhaseNumber &phase) const
{
    const int i = phaseSlot(phase);
    return i < 0 ? 0 : m_energy[i];
}

qint32 QElecIo::getTotalPower() const
{
    // The flag decides, not the value: a delivered total of 0 is returned as 0 and does not fall
    // back to the sum.
    if (m_updateFlags.testFlag(MyElecIoStatus::UpdateElecTotalPower))
        return m_totalPower;
    // three 32-bit powers may not fit in 32 bits
    const qint64 sum = qint64(m_power[0]) + qint64(m_power[1]) + qint64(m_power[2]);
    // For example, phases of 1500000000, 1000000000 and 0 add up to 2500000000, which is clamped
    // to 2147483647 instead of wrapping to a negative number.
    return qint32(qBound<qint64>(std::numeric_limits<qint32>::min(), sum, std::numeric_limits<qint32>::max()));
}

void QElecIo::setTariffEnergy(const quint8 &period, const qint32 &value)
{
    if (period >= 1 && period <= 4)
        m_tariffEnergy[period - 1] = value;
}

qint32 QElecIo::getTariffEnergy(quint8 period) const
{
    return (period >= 1 && period <= 4) ? m_tariffEnergy[period - 1] : 0;
}

void QElecIo::setTariffIndicator(quint8 period)
{
    // An out-of-range period leaves the last indicator in place.
    if (period >= 1 && period <= 4)
        m_tariffIndicator = period;
}

// Returns the number of the highest phase that has a measure, not how many phases have one:
// UpdateElecVoltageL3 alone gives 3. That is why L3 is tested before L2 and L1. Flags without a
// per-phase measure give 0.
int QElecIo::getPhaseCount(MyElecIoStatus::UpdateElecTypes flags)
{
    using S = MyElecIoStatus;
    const int l3 = S::UpdateElecPowerFactorL3 | S::UpdateElecVoltageL3 | S::UpdateElecCurrentL3
        | S::UpdateElecPowerL3 | S::UpdateElecEnergyL3;
    const int l2 = S::UpdateElecPowerFactorL2 | S::UpdateElecVoltageL2 | S::UpdateElecCurrentL2
        | S::UpdateElecPowerL2 | S::UpdateElecEnergyL2;
    const int l1 = S::UpdateElecPowerFactorL1 | S::UpdateElecVoltageL1 | S::UpdateElecCurrentL1
        | S::UpdateElecPowerL1 | S::UpdateElecEnergyL1;
    const int f = int(flags);
    if (f & l3)
        return 3;
    if (f & l2)
        return 2;
    if (f & l1)
        return 1;
    return 0;
}

MyElecIoStatus QElecIo::getElecIoStatus() const
{
    MyElecIoStatus s;
    s.setUpdateFlags(m_updateFlags);
    s.setFrequency(m_frequency);
    s.setPowerFactorL1(m_powerFactor[0]);
    s.setPowerFactorL2(m_powerFactor[1]);
    s.setPowerFactorL3(m_powerFactor[2]);
    // The status takes signed voltages and currents, so large values wrap: 40000 becomes -25536
    // here. The conversion back to quint16 in setElecIoStatus turns -25536 into 40000 again.
    s.setVoltageL1(qint16(m_voltage[0]));
    s.setVoltageL2(qint16(m_voltage[1]));
    s.setVoltageL3(qint16(m_voltage[2]));
    s.setCurrentL1(qint32(m_current[0]));
    s.setCurrentL2(qint32(m_current[1]));
    s.setCurrentL3(qint32(m_current[2]));
    s.setPowerL1(m_power[0]);
    s.setPowerL2(m_power[1]);
    s.setPowerL3(m_power[2]);
    s.setConsumedPower(m_consumedPower);
    s.setProducedPower(m_producedPower);
    // Passes on the stored field; the phase sum that getTotalPower can fall back on does not
    // appear in the status.
    s.setTotalPower(m_totalPower);
    s.setEnergyL1(m_energy[0]);
    s.setEnergyL2(m_energy[1]);
    s.setEnergyL3(m_energy[2]);
    s.setForwardEnergy(m_forwardEnergy);
    s.setReverseEnergy(m_reverseEnergy);
    s.setTotalEnergy(m_totalEnergy);
    s.setTotalEnergyT1(m_tariffEnergy[0]);
    s.setTotalEnergyT2(m_tariffEnergy[1]);
    s.setTotalEnergyT3(m_tariffEnergy[2]);
    s.setTotalEnergyT4(m_tariffEnergy[3]);
    s.setTariffIndicator(m_tariffIndicator);
    return s;
}

// Measures without a flag keep their old value, and m_updateFlags only gains bits here. A newly
// gained bit does not by itself make the result true.
bool QElecIo::setElecIoStatus(const MyElecIoStatus &status)
{
    const int flags = int(status.getUpdateFlags());
    // An empty update returns before m_statusReceived is set, so the next one with content still
    // counts as the first.
    if (flags == MyElecIoStatus::UpdateElecNone)
        return false;
    const float pf[3] = {status.getPowerFactorL1(), status.getPowerFactorL2(), status.getPowerFactorL3()};
    const qint32 voltage[3] = {status.getVoltageL1(), status.getVoltageL2(), status.getVoltageL3()};
    const qint32 current[3] = {status.getCurrentL1(), status.getCurrentL2(), status.getCurrentL3()};
    const qint32 power[3] = {status.getPowerL1(), status.getPowerL2(), status.getPowerL3()};
    const qint32 energy[3] = {status.getEnergyL1(), status.getEnergyL2(), status.getEnergyL3()};
    const qint32 tariff[4] = {status.getTotalEnergyT1(), status.getTotalEnergyT2(), status.getTotalEnergyT3(),
                              status.getTotalEnergyT4()};
    bool changed = false;
    // m is the measure's position in the order of flagOfMeasure, and the branches below split that
    // range into fields. For example, m = 8 lies in 7 to 9 and updates m_current[1], the L2
    // current, while m = 23 updates m_tariffEnergy[1]. If that order changes, these bounds and
    // offsets must change with it.
    for (int m = 0; m < MyElecIoStatus::kMeasureCount; ++m) {
        const MyElecIoStatus::UpdateElecType flag = MyElecIoStatus::flagOfMeasure(m);
        if (!(flags & flag))
            continue;
        // a status carries what the meter measured: the setters' checks are
        // for the dialogs
        m_updateFlags |= flag;
        if (m == 0)
            apply(m_frequency, status.getFrequency(), changed);
        else if (m <= 3)
            apply(m_powerFactor[m - 1], pf[m - 1], changed);
        else if (m <= 6)
            apply(m_voltage[m - 4], voltage[m - 4], changed);
        else if (m <= 9)
            apply(m_current[m - 7], current[m - 7], changed);
        else if (m <= 12)
            apply(m_power[m - 10], power[m - 10], changed);
        else if (m == 13)
            apply(m_consumedPower, status.getConsumedPower(), changed);
        else if (m == 14)
            apply(m_producedPower, status.getProducedPower(), changed);
        else if (m == 15)
            apply(m_totalPower, status.getTotalPower(), changed);
        else if (m <= 18)
            apply(m_energy[m - 16], energy[m - 16], changed);
        else if (m == 19)
            apply(m_forwardEnergy, status.getForwardEnergy(), changed);
        else if (m == 20)
            apply(m_reverseEnergy, status.getReverseEnergy(), changed);
        else if (m == 21)
            apply(m_totalEnergy, status.getTotalEnergy(), changed);
        else if (m <= 25)
            apply(m_tariffEnergy[m - 22], tariff[m - 22], changed);
        else
            apply(m_tariffIndicator, status.getTariffIndicator(), changed);
    }
    if (!m_statusReceived) {
        m_statusReceived = true;
        return true;
    }
    return changed;
}

MyCondition::ConditionResult QElecIo::isStatusMatches(MyCondition::EnumConditionAction action, const QVariant &)
{
    Q_UNUSED(action)
    return MyCondition::CondUnknown;
}

QDataStream &QElecIo::serializeParam(QDataStream &s)
{
    // deSerializeParam must read in this same order: version, flags, base class data. The readings
    // themselves are not written here.
    MyIoParamStream::writeVersion(s);
    s << qint32(m_updateFlags);
    return QBaseIo::serializeParam(s);
}

QDataStream &QElecIo::deSerializeParam(QDataStream &s)
{
    if (!MyIoParamStream::readVersion(s, "QElecIo", getNameAndStatus(false)))
        return s;
    // Read into a local, so a failed extraction leaves m_updateFlags as it was.
    qint32 flags = 0;
    s >> flags;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "Unable to extract data of QElecIo" << getNameAndStatus(false) << "parameters !!";
        return s;
    }
    m_updateFlags = MyElecIoStatus::UpdateElecTypes(flags);
    return QBaseIo::deSerializeParam(s);
}

void QElecIo::resetStatus()
{
    // Readings and flags stay; dropping this mark makes the next non-empty status report a change
    // even if its values are the same.
    m_statusReceived = false;
}
