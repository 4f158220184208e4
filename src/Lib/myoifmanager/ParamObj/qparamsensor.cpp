/*
 * Converts a sensor's temperatures, limits and mode settings to and from a fixed record. Each
 * temperature takes a three-byte slot handled by putTemp and getTemp, and the regulation modes go
 * through one bit table, so both directions agree. A set bit means hidden in the two masks but
 * offered in the mode byte. Writing leaves the members alone; reading replaces them, and a null
 * record changes nothing.
 */
#include "ParamObj/qparamsensor.h"

#include "Tools/qoiftools.h"
#include "ovbytes.h"

namespace {
constexpr quint8 kQParamSensorRecordType = 4;
// Offsets 52 to 67 are six slots three bytes apart, so none can grow without moving the next ones.
constexpr int kAdjustment = 52;
constexpr int kHysteresis = 55;
constexpr int kMinHeat = 58;
constexpr int kMinCool = 61;
constexpr int kMaxHeat = 64;
constexpr int kMaxCool = 67;
constexpr int kQParamSensorMarker = 79;
constexpr int kRegulationMask = 80;
constexpr int kTemperatureMask = 81;
constexpr int kIncrement = 85;
constexpr int kNoMidnight = 88;
constexpr int kQParamSensorModes = 92;

// Regulation modes 0..7 in bit order of the record; 4 has no bit.
constexpr int kRegulationBits[8] = {0x01, 0x02, 0x04, 0x08, 0, 0x10, 0x20, 0x40};

// A three-byte slot: a zero, then the two bytes of the bus temperature.
void putTemp(QByteArray &b, int offset, double value)
{
    const QPair<quint8, quint8> t = QOifTools::doubleToOvTemp(value, nullptr);
    OvBytes::putU8(b, offset, 0);
    OvBytes::putU8(b, offset + 1, t.first);
    OvBytes::putU8(b, offset + 2, t.second);
}

double getTemp(const QByteArray &b, int offset)
{
    return QOifTools::ovTempToDouble(OvBytes::getU8(b, offset + 1), OvBytes::getU8(b, offset + 2));
}
} // namespace

QParamSensor::QParamSensor()
{
    setParamType(PcParamNone);
    setParamTypeOv2(TableNone);
}

// Hands the members to the assignment operator, so a new member needs copying only there.
QParamSensor::QParamSensor(const QParamSensor &other) : QBaseParam(other)
{
    *this = other;
}

QParamSensor &QParamSensor::operator=(const QParamSensor &other)
{
    if (this == &other)
        return *this;
    QBaseParam::operator=(other);
    m_adjustment = other.m_adjustment;
    m_hysteresis = other.m_hysteresis;
    m_setPointIncrement = other.m_setPointIncrement;
    m_maxHeatSetPoint = other.m_maxHeatSetPoint;
    m_minHeatSetPoint = other.m_minHeatSetPoint;
    m_maxCoolSetPoint = other.m_maxCoolSetPoint;
    m_minCoolSetPoint = other.m_minCoolSetPoint;
    m_regulationModeMask = other.m_regulationModeMask;
    m_temperatureModeMask = other.m_temperatureModeMask;
    m_profileSetPointAtMidnight = other.m_profileSetPointAtMidnight;
    m_regulationModes = other.m_regulationModes;
    return *this;
}

int QParamSensor::getRegulationModeBit(int mode)
{
    // Mode 5 gives 0x10, since mode 4 takes no bit; anything outside 0 to 7 gives 0 instead of
    // reading past the table.
    return (mode >= 0 && mode <= 7) ? kRegulationBits[mode] : 0;
}

int QParamSensor::getTemperatureModeBit(int mode)
{
    // The results are record bits, not enum values, and must stay as they are for stored masks to
    // keep their meaning.
    switch (mode) {
    case MyOvEnum::ModeAbsence: return 0x04;
    case MyOvEnum::ModeAuto: return 0x01;
    case MyOvEnum::ModeComfort: return 0x02;
    case MyOvEnum::ModeFrost: return 0x08;
    default: return 0;
    }
}

bool QParamSensor::isRegulationModeDisplayed(int mode) const
{
    // A mode the sensor doesn't offer is refused before the mask is looked at, whatever its bit
    // says.
    if (!m_regulationModes.contains(MyOvEnum::ModeRegulation(mode)))
        return false;
    const int bit = getRegulationModeBit(mode);
    // a mode without a bit is shown as soon as anything is hidden
    return bit != 0 ? (m_regulationModeMask & bit) == 0 : m_regulationModeMask != 0;
}

bool QParamSensor::isTemperatureModeDisplayed(int mode) const
{
    const int bit = getTemperatureModeBit(mode);
    return bit != 0 ? (m_temperatureModeMask & bit) == 0 : m_temperatureModeMask != 0;
}

bool QParamSensor::fillOv2Table(SParamTempSensor *rec, const QTextCodec *) const
{
    if (!rec)
        return false;
    rec->startRecord(kQParamSensorRecordType);
    QByteArray &b = rec->bytes();
    putTemp(b, kAdjustment, m_adjustment);
    putTemp(b, kHysteresis, m_hysteresis);
    putTemp(b, kMinHeat, m_minHeatSetPoint);
    putTemp(b, kMinCool, m_minCoolSetPoint);
    putTemp(b, kMaxHeat, m_maxHeatSetPoint);
    putTemp(b, kMaxCool, m_maxCoolSetPoint);
    OvBytes::putU8(b, kQParamSensorMarker, 1);
    // Only the low eight bits of the mask fit in the record.
    OvBytes::putU8(b, kRegulationMask, quint8(m_regulationModeMask & 0xFF));
    OvBytes::putU8(b, kTemperatureMask, quint8(m_temperatureModeMask & 0xFF));
    putTemp(b, kIncrement, m_setPointIncrement);
    // Stored inverted: true is written as 0, and on reading any byte but 1 counts as true.
    OvBytes::putU8(b, kNoMidnight, m_profileSetPointAtMidnight ? 0 : 1);
    int modes = 0;
    // Modes 1 and 5 give 0x02 | 0x10 = 0x12; the set's order doesn't matter, because the bits are
    // ORed.
    for (MyOvEnum::ModeRegulation mode : m_regulationModes)
        modes |= getRegulationModeBit(mode);
    OvBytes::putU8(b, kQParamSensorModes, quint8(modes));
    return true;
}

bool QParamSensor::fillParamFromStruct(const SParamTempSensor *rec, const QTextCodec *)
{
    if (!rec)
        return false;
    const QByteArray &b = rec->bytes();
    m_adjustment = getTemp(b, kAdjustment);
    m_hysteresis = getTemp(b, kHysteresis);
    m_minHeatSetPoint = getTemp(b, kMinHeat);
    m_minCoolSetPoint = getTemp(b, kMinCool);
    m_maxHeatSetPoint = getTemp(b, kMaxHeat);
    m_maxCoolSetPoint = getTemp(b, kMaxCool);
    m_setPointIncrement = getTemp(b, kIncrement);
    m_regulationModeMask = OvBytes::getU8(b, kRegulationMask);
    m_temperatureModeMask = OvBytes::getU8(b, kTemperatureMask);
    m_profileSetPointAtMidnight = OvBytes::getU8(b, kNoMidnight) != 1;
    int modes = OvBytes::getU8(b, kQParamSensorModes);
    // An empty set is written as 0, so it reopens as modes 0 to 3 rather than empty.
    if (modes == 0)
        modes = 0x0F; // off, heat, cool, mixed
    // Cleared first, or the modes held before would stay next to the ones read.
    m_regulationModes.clear();
    for (int mode = 0; mode <= 7; ++mode) {
        const int bit = getRegulationModeBit(mode);
        if (bit && (modes & bit))
            m_regulationModes.insert(MyOvEnum::ModeRegulation(mode));
    }
    return true;
}
