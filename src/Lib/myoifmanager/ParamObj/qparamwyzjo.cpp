/*
 * Converts shutter settings to and from the byte record meant for the module. fillOv2Table writes
 * the settings plus three copies of CalcIntensity's result; fillParamFromStruct reads the settings
 * back and skips those copies, since the value can be computed again. Both use the byte offsets
 * below, so a changed offset affects them together.
 */
#include "ParamObj/qparamwyzjo.h"

#include <QDebug>

#include "ovbytes.h"

namespace {
constexpr int kOptions = 4;
constexpr int kThresholds = 5; // three copies, bytes 5-7
constexpr int kRiseTime = 8;
constexpr int kDownTime = 10;
constexpr int kSensitivity = 12;
constexpr int kVoltage = 13;
constexpr int kPower = 14;
constexpr quint8 kBackUp = 0x10;
constexpr quint8 kBackDown = 0x20;
constexpr quint8 kConsumption = 0x40;
// the module counts travel times in 50 ms units
constexpr int kTimeUnitsPerSecond = 20;
} // namespace

QParamWyzjo::QParamWyzjo()
{
    setParamType(PcParamWyzjo);
    setParamTypeOv2(TableParam16);
}

// Integer arithmetic throughout: the base is power * 1400 / voltage / 100, and 4 % of it is added
// per step of sensitivity away from 5. With power 60, voltage 24 and sensitivity 8, the base is
// 3500 / 100 = 35 and the addition 3 * 35 * 4 / 100 = 4, which gives 39.
quint8 QParamWyzjo::CalcIntensity() const
{
    // Guards the division below; setVoltage keeps at least 24, so a zero can only come from
    // setRawVoltage.
    if (m_voltage == 0) {
        qDebug() << "unable to calc intensity voltage at 0";
        return 0;
    }
    if (m_power == 0)
        return 0;
    const int base = (int(m_power) * 1400 / int(m_voltage)) / 100;
    const int deviation = qAbs(int(m_sensitivity) - 5);
    return quint8(base + (deviation * base * 4) / 100);
}

bool QParamWyzjo::fillOv2Table(SParamWYZJO *rec, const QTextCodec *) const
{
    if (!rec)
        return false;
    rec->startRecord(4);
    QByteArray &b = rec->bytes();
    quint8 options = 0x0F;
    if (m_backUp)
        options |= kBackUp;
    if (m_backDown)
        options |= kBackDown;
    if (m_consumptionCheck)
        options |= kConsumption;
    OvBytes::putU8(b, kOptions, options);
    const quint8 threshold = CalcIntensity();
    for (int i = 0; i < 3; ++i)
        OvBytes::putU8(b, kThresholds + i, threshold);
    // At the setter's limit of 600 s this is 12000, well within 16 bits.
    OvBytes::putBe16(b, kRiseTime, quint16(m_riseTime * kTimeUnitsPerSecond));
    OvBytes::putBe16(b, kDownTime, quint16(m_downTime * kTimeUnitsPerSecond));
    OvBytes::putU8(b, kSensitivity, m_sensitivity);
    OvBytes::putU8(b, kVoltage, m_voltage);
    OvBytes::putU8(b, kPower, m_power);
    return true;
}

bool QParamWyzjo::fillParamFromStruct(const SParamWYZJO *rec, const QTextCodec *)
{
    if (!rec) {
        qDebug() << "Error param SParamWYZJO = NULL";
        return false;
    }
    const QByteArray &b = rec->bytes();
    // Whole seconds only: a stored 50 gives 2 and the remainder is dropped.
    m_riseTime = OvBytes::getBe16(b, kRiseTime) / kTimeUnitsPerSecond;
    m_downTime = OvBytes::getBe16(b, kDownTime) / kTimeUnitsPerSecond;
    // The setters bound what the record holds: a voltage of 12 becomes 24, a sensitivity of 15
    // becomes 10.
    setVoltage(OvBytes::getU8(b, kVoltage));
    setSensitivity(OvBytes::getU8(b, kSensitivity));
    setPower(OvBytes::getU8(b, kPower));
    const quint8 options = OvBytes::getU8(b, kOptions);
    m_backUp = options & kBackUp;
    m_backDown = options & kBackDown;
    m_consumptionCheck = options & kConsumption;
    return true;
}
