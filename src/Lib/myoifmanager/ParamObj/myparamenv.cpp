#include "ParamObj/myparamenv.h"

#include <QDebug>
#include <cmath>

#include "ovbytes.h"

namespace {

constexpr int kLowValue = 4;
constexpr int kHighValue = 7;
constexpr int kLowLux = 10;
constexpr int kHighLux = 12;
constexpr int kWindDirection = 14;

// A value typed as 45.3 is stored in binary just below it; the margin keeps
// its tenth at 3 while any real fraction of a tenth is still cut off.
constexpr double kTenthMargin = 1e-7;

void putValue(QByteArray &b, int offset, double value)
{
    quint8 three[3];
    MyParamEnv::encodeValue(value, three);
    for (int i = 0; i < 3; ++i)
        OvBytes::putU8(b, offset + i, three[i]);
}

double getValue(const QByteArray &b, int offset)
{
    const quint8 three[3] = {OvBytes::getU8(b, offset), OvBytes::getU8(b, offset + 1), OvBytes::getU8(b, offset + 2)};
    return MyParamEnv::decodeValue(three);
}

} // namespace

MyParamEnv::MyParamEnv()
{
    setParamTypeOv2(TableParam16);
    setParamType(PcParamEnvLink);
}

MyParamEnv::MyParamEnv(const MyParamEnv &other)
    : QBaseParam(other),
      m_lowValue(other.m_lowValue),
      m_highValue(other.m_highValue),
      m_lowLux(other.m_lowLux),
      m_highLux(other.m_highLux),
      m_windDirection(other.m_windDirection)
{
    setParamTypeOv2(TableParam16);
    setParamType(PcParamEnvLink);
    setUserValue(other.getUserValue());
}

MyParamEnv &MyParamEnv::operator=(const MyParamEnv &other)
{
    if (this == &other)
        return *this;
    QBaseParam::operator=(other);
    m_lowValue = other.m_lowValue;
    m_highValue = other.m_highValue;
    m_lowLux = other.m_lowLux;
    m_highLux = other.m_highLux;
    m_windDirection = other.m_windDirection;
    return *this;
}

MyParamEnv::~MyParamEnv() = default;

bool MyParamEnv::encodeValue(double value, quint8 *bytes)
{
    if (!bytes)
        return false;
    if (!(value > 0)) // NaN too
        value = 0;
    if (value > kMaxValue)
        value = kMaxValue;
    const quint32 tenths = quint32(std::floor(value * 10.0 + kTenthMargin));
    const quint32 whole = qMin<quint32>(tenths / 10, 0xFFFF);
    bytes[0] = quint8(whole >> 8);
    bytes[1] = quint8(whole & 0xFF);
    bytes[2] = quint8(tenths % 10);
    return true;
}

double MyParamEnv::decodeValue(const quint8 *bytes)
{
    if (!bytes)
        return 0;
    return bytes[0] * 256 + bytes[1] + bytes[2] / 10.0;
}

bool MyParamEnv::fillOv2Table(SData16 *rec, const QTextCodec *) const
{
    if (!rec)
        return false;
    rec->startRecord(quint8(PcParamEnvLink));
    QByteArray &b = rec->bytes();
    putValue(b, kLowValue, m_lowValue);
    putValue(b, kHighValue, m_highValue);
    OvBytes::putBe16(b, kLowLux, m_lowLux);
    OvBytes::putBe16(b, kHighLux, m_highLux);
    OvBytes::putU8(b, kWindDirection, m_windDirection ? 1 : 0);
    return true;
}

bool MyParamEnv::fillParamFromStruct(const SData16 *rec, const QTextCodec *)
{
    if (!rec) {
        qWarning() << "Error Param are null";
        return false;
    }
    const QByteArray &b = rec->bytes();
    m_lowValue = getValue(b, kLowValue);
    m_highValue = getValue(b, kHighValue);
    m_lowLux = OvBytes::getBe16(b, kLowLux);
    m_highLux = OvBytes::getBe16(b, kHighLux);
    m_windDirection = OvBytes::getU8(b, kWindDirection) != 0;
    return true;
}

bool MyParamEnv::operator==(const MyParamEnv &other) const
{
    return qAbs(m_lowValue - other.m_lowValue) < 1e-9 && qAbs(m_highValue - other.m_highValue) < 1e-9
        && m_lowLux == other.m_lowLux && m_highLux == other.m_highLux && m_windDirection == other.m_windDirection;
}
