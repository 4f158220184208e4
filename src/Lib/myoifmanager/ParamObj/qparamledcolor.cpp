#include "ParamObj/qparamledcolor.h"

#include "ovbytes.h"

namespace {
constexpr quint8 kQParamLedColorRecordType = 2;
constexpr int kOnOffset = 4;
constexpr int kOffOffset = 8;
// the byte after each colour is its intensity, always full
constexpr quint8 kFullIntensity = 100;

void putColor(QByteArray &b, int offset, const QColor &color)
{
    const bool valid = color.isValid();
    OvBytes::putU8(b, offset, valid ? quint8(color.red()) : 0);
    OvBytes::putU8(b, offset + 1, valid ? quint8(color.green()) : 0);
    OvBytes::putU8(b, offset + 2, valid ? quint8(color.blue()) : 0);
    OvBytes::putU8(b, offset + 3, kFullIntensity);
}

QColor getColor(const QByteArray &b, int offset)
{
    return QColor(OvBytes::getU8(b, offset), OvBytes::getU8(b, offset + 1), OvBytes::getU8(b, offset + 2));
}
} // namespace

QParamLedColor::QParamLedColor()
{
    setParamType(PcParamLedColor);
    setParamTypeOv2(TableParam8);
}

QParamLedColor::QParamLedColor(const QParamLedColor &other)
    : QBaseParam(other), m_onColor(other.m_onColor), m_offColor(other.m_offColor)
{
}

QParamLedColor &QParamLedColor::operator=(const QParamLedColor &other)
{
    QBaseParam::operator=(other);
    m_onColor = other.m_onColor;
    m_offColor = other.m_offColor;
    return *this;
}

bool QParamLedColor::fillOv2Table(SParamLedColor *rec, const QTextCodec *) const
{
    if (!rec)
        return false;
    rec->startRecord(kQParamLedColorRecordType);
    putColor(rec->bytes(), kOnOffset, m_onColor);
    putColor(rec->bytes(), kOffOffset, m_offColor);
    return true;
}

bool QParamLedColor::fillParamFromStruct(const SParamLedColor *rec, const QTextCodec *)
{
    if (!rec)
        return false;
    m_onColor = getColor(rec->bytes(), kOnOffset);
    m_offColor = getColor(rec->bytes(), kOffOffset);
    return true;
}
