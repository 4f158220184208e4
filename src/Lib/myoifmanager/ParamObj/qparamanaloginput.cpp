/*
 * Converts the settings of an analog or temperature input to and from a 36-byte little-endian
 * record. Both directions share the byte offsets below, so a moved field must change in one place
 * only. Writing scales voltages by 100 and physical values by 10; reading divides by the same
 * factors and then clamps, since file bytes bypass the setters.
 */
#include "ParamObj/qparamanaloginput.h"

#include <cmath>
#include <limits>

#include <QDebug>
#include <QTextCodec>
#include <QtMath>

#include "Tools/qoiftools.h"
#include "ovbytes.h"

namespace {
constexpr int kKind = 4;
constexpr int kRefreshOffset = 10;
constexpr int kThirdWord = 12;
constexpr int kRefreshPeriod = 14;
constexpr int kMinVoltage = 16;
constexpr int kMaxVoltage = 18;
constexpr int kMinValue = 20;
constexpr int kMaxValue = 22;
constexpr int kUnit = 24;
constexpr int kUnitWidth = 7;
constexpr quint8 kKindAnalog = 1;
constexpr quint8 kKindTemperature = 6;

// Scaled to the record's fixed point, rounded to the nearest: truncating
// made 2.3 V (229.99998 in single precision) come back as 2.29 V, a little
// lower on every save.
qint32 toFixed(double value, int scale)
{
    // a value from a damaged file is held to what the record's word can say
    const double scaled = double(float(value)) * scale;
    // Tested before the conversion because NaN or infinity has no integer equivalent; either one
    // is stored as 0.
    if (!std::isfinite(scaled))
        return 0;
    return qint32(qRound(qBound(double(std::numeric_limits<qint32>::min() + 1), scaled,
                                double(std::numeric_limits<qint32>::max() - 1))));
}
} // namespace

QParamAnalogInput::QParamAnalogInput()
{
    setParamType(PcParamNone);
    setParamTypeOv2(TableNone);
}

quint16 QParamAnalogInput::getThirdWord()
{
    // Raises the member itself, which is why this getter is not const.
    if (m_thirdWord < 3)
        m_thirdWord = 3;
    return m_thirdWord;
}

bool QParamAnalogInput::fillOv2Table(SParamAnalogInput *rec, const QTextCodec *codec) const
{
    if (!rec)
        return false;
    rec->clear();
    QByteArray &b = rec->bytes();
    OvBytes::putU8(b, 0, 1);
    // The stored codes differ from the InputKind values: 6 means temperature and 1 analog. On
    // reading, every code other than 6 gives AnalogInput.
    OvBytes::putU8(b, kKind, m_inputKind == TemperatureInput ? kKindTemperature : kKindAnalog);
    OvBytes::putLe16(b, kRefreshOffset, m_refreshOffset);
    OvBytes::putLe16(b, kRefreshPeriod, m_refreshPeriod);
    OvBytes::putLe16(b, kMinVoltage, quint16(toFixed(m_minVoltage, 100)));
    OvBytes::putLe16(b, kMaxVoltage, quint16(toFixed(m_maxVoltage, 100)));
    // Physical values are signed: -12.34 scales to -123, is stored as 0xFF85 and reads back as
    // -12.3. The setters' limit of 3250 becomes 32500, which still fits in 16 bits.
    OvBytes::putLe16(b, kMinValue, quint16(qint16(toFixed(m_minValue, 10))));
    OvBytes::putLe16(b, kMaxValue, quint16(qint16(toFixed(m_maxValue, 10))));
    QOifTools::stringToOvChar(m_unit, b, kUnit, kUnitWidth, codec);
    return true;
}

bool QParamAnalogInput::fillParamFromStruct(const SParamAnalogInput *rec, const QTextCodec *codec)
{
    if (!rec) {
        qDebug() << "Error param SParamAnalogInput = NULL";
        return false;
    }
    const QByteArray &b = rec->bytes();
    if (OvBytes::getU8(b, 0) == 0) {
        qDebug() << "used = 0 in param ";
        return false;
    }
    m_minVoltage = qMin(OvBytes::getLe16(b, kMinVoltage) / 100.0, 8.0);
    // A raw 65535 would be 655.35 V and is held to 10 V.
    m_maxVoltage = qBound(2.0, OvBytes::getLe16(b, kMaxVoltage) / 100.0, 10.0);
    m_maxValue = qBound(-3250.0, qint16(OvBytes::getLe16(b, kMaxValue)) / 10.0, 3250.0);
    m_minValue = qBound(-3250.0, qint16(OvBytes::getLe16(b, kMinValue)) / 10.0, 3250.0);
    m_refreshPeriod = OvBytes::getLe16(b, kRefreshPeriod);
    m_thirdWord = qMax<quint16>(OvBytes::getLe16(b, kThirdWord), 3);
    m_refreshOffset = qMin<quint16>(OvBytes::getLe16(b, kRefreshOffset), 100);
    // getText takes a null codec as Windows-1252, so Latin-1 has to be passed explicitly here.
    m_unit = rec->getText(kUnit, kUnitWidth, codec ? codec : QTextCodec::codecForName("ISO-8859-1")).left(7);
    m_inputKind = OvBytes::getU8(b, kKind) == kKindTemperature ? TemperatureInput : AnalogInput;
    return true;
}
