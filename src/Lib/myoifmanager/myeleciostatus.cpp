/*
 * Compares, registers and streams the measures of an energy meter. The two stream operators must
 * agree on one fixed field order: version, flags, four floats, three voltages, 19 32-bit integers
 * and the tariff byte. Extraction collects these in local variables, checks the stream once at the
 * end and only then builds a record and assigns it, so the target is either replaced whole or left
 * as it was.
 */
#include "myeleciostatus.h"

#include <QDebug>
#include <cstring>

#include "containers/mymodbusitems/mymodbusmetatype.h"
#include "status/mystatusdata.h"

namespace {
// Has to change with the field order or the field sizes, since extraction accepts this number
// alone.
constexpr qint32 kMyElecIoStatusStreamVersion = 1;
// version, flags, four single-precision floats, three int16, 19 int32, a byte
constexpr int kMyElecIoStatusMinStreamBytes = 4 + 4 + 4 * 4 + 3 * 2 + 19 * 4 + 1;

// pf and voltage must have room for 3 elements and ints for 19. The stream status is not looked at
// here; the caller checks it once after the last field.
void readMeasures(QDataStream &s, float &frequency, float *pf, qint16 *voltage, qint32 *ints)
{
    s >> frequency >> pf[0] >> pf[1] >> pf[2] >> voltage[0] >> voltage[1] >> voltage[2];
    for (int i = 0; i < 19; ++i)
        s >> ints[i];
}
} // namespace

// The update flags count too: two records with equal measures but different flags are unequal. The
// float array is compared by its bytes, so 0.0 and -0.0 differ there.
bool MyElecIoStatus::operator==(const MyElecIoStatus &other) const
{
    return m_updateFlags == other.m_updateFlags && m_frequency == other.m_frequency
        && std::memcmp(m_powerFactor, other.m_powerFactor, sizeof m_powerFactor) == 0
        && std::memcmp(m_voltage, other.m_voltage, sizeof m_voltage) == 0
        && std::memcmp(m_current, other.m_current, sizeof m_current) == 0
        && std::memcmp(m_power, other.m_power, sizeof m_power) == 0 && m_consumedPower == other.m_consumedPower
        && m_producedPower == other.m_producedPower && m_totalPower == other.m_totalPower
        && std::memcmp(m_energy, other.m_energy, sizeof m_energy) == 0
        && m_forwardEnergy == other.m_forwardEnergy && m_reverseEnergy == other.m_reverseEnergy
        && m_totalEnergy == other.m_totalEnergy
        && std::memcmp(m_totalEnergyT, other.m_totalEnergyT, sizeof m_totalEnergyT) == 0
        && m_tariffIndicator == other.m_tariffIndicator;
}

// The constructors do not call this, so it has to run before the type is needed by name. Repeated
// calls cost nothing, because the static is initialised once.
void MyElecIoStatus::registerMetaTypes()
{
    static const bool registered = [] {
        MyModbusMetaType::registerValueType<MyElecIoStatus, kMyElecIoStatusMinStreamBytes>("MyElecIoStatus");
        qRegisterMetaType<MyElecIoStatus::UpdateElecType>("MyElecIoStatus::UpdateElecType");
        MyStatusData::acceptValueType(QByteArrayLiteral("MyElecIoStatus"));
        return true;
    }();
    Q_UNUSED(registered)
}

// Unsigned values are cast to qint32 so that all 19 integers share one type: 3000000000 goes out
// as -1294967296 and is cast back on extraction.
QDataStream &operator<<(QDataStream &s, const MyElecIoStatus &v)
{
    s << kMyElecIoStatusStreamVersion << qint32(v.m_updateFlags) << v.m_frequency << v.m_powerFactor[0]
      << v.m_powerFactor[1] << v.m_powerFactor[2] << v.m_voltage[0] << v.m_voltage[1] << v.m_voltage[2];
    s << v.m_current[0] << v.m_current[1] << v.m_current[2] << v.m_power[0] << v.m_power[1] << v.m_power[2]
      << qint32(v.m_consumedPower) << qint32(v.m_producedPower) << v.m_totalPower << v.m_energy[0]
      << v.m_energy[1] << v.m_energy[2] << qint32(v.m_forwardEnergy) << qint32(v.m_reverseEnergy)
      << v.m_totalEnergy << v.m_totalEnergyT[0] << v.m_totalEnergyT[1] << v.m_totalEnergyT[2]
      << v.m_totalEnergyT[3] << quint8(v.m_tariffIndicator);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyElecIoStatus &v)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "Unable to extract version of MyElecIoStatus !!";
        return s;
    }
    if (version != kMyElecIoStatusStreamVersion) {
        qDebug() << "!! version of MyElecIoStatus not handled" << version;
        return s;
    }
    // Everything goes into a temporary first: a cut stream would otherwise
    // zero the later measures while the record kept flags announcing them.
    qint32 flags = 0;
    float frequency = 0;
    float pf[3] = {0, 0, 0};
    qint16 voltage[3] = {0, 0, 0};
    qint32 ints[19] = {};
    quint8 tariff = 0;
    s >> flags;
    readMeasures(s, frequency, pf, voltage, ints);
    s >> tariff;
    // One test is enough for all fields, because a QDataStream keeps its first error until it is
    // reset.
    if (s.status() != QDataStream::Ok) {
        qWarning() << "Unable to extract data of MyElecIoStatus parameters !!";
        return s;
    }
    MyElecIoStatus r;
    r.m_updateFlags = MyElecIoStatus::UpdateElecTypes(flags);
    r.m_frequency = frequency;
    std::memcpy(r.m_powerFactor, pf, sizeof pf);
    std::memcpy(r.m_voltage, voltage, sizeof voltage);
    // The index runs through ints in the order of writing: currents 0-2, powers 3-5, consumed,
    // produced and total power 6-8, energies 9-11, forward, reverse and total energy 12-14, tariff
    // totals 15-18. Moving one of these blocks shifts every value after it.
    int i = 0;
    for (qint32 &c : r.m_current)
        c = ints[i++];
    for (qint32 &p : r.m_power)
        p = ints[i++];
    r.m_consumedPower = quint32(ints[i++]);
    r.m_producedPower = quint32(ints[i++]);
    r.m_totalPower = ints[i++];
    for (qint32 &e : r.m_energy)
        e = ints[i++];
    r.m_forwardEnergy = quint32(ints[i++]);
    r.m_reverseEnergy = quint32(ints[i++]);
    r.m_totalEnergy = ints[i++];
    for (qint32 &t : r.m_totalEnergyT)
        t = ints[i++];
    r.m_tariffIndicator = tariff;
    v = r;
    return s;
}
