/*
 * Packs a channel mask and eight levels into a link record and unpacks them from the same offsets.
 * The level setter and getter share one range check, so a bad index is logged and never reaches
 * the array. Both record methods refuse a null record and leave the object as it was.
 */
#include "ParamObj/qparamlinkdmx.h"

#include <QDebug>

#include "ovbytes.h"

namespace {
constexpr int kMaskOffset = 2;
constexpr int kValuesOffset = 4;

bool channelInRange(int index)
{
    if (index >= 0 && index < QParamLinkDmx::kChannelCount)
        return true;
    qDebug() << "offset out of range (max 8 channel)";
    return false;
}
} // namespace

QParamLinkDmx::QParamLinkDmx()
{
    setParamType(PcParamLinkDmx);
    setParamTypeOv2(TableParamLinkDmx);
}

QParamLinkDmx::QParamLinkDmx(const QParamLinkDmx &other)
    : QBaseParam(other), m_channelMask(other.m_channelMask), m_values(other.m_values)
{
    setParamType(PcParamLinkDmx);
    setParamTypeOv2(TableParamLinkDmx);
}

QParamLinkDmx &QParamLinkDmx::operator=(const QParamLinkDmx &other)
{
    QBaseParam::operator=(other);
    m_channelMask = other.m_channelMask;
    m_values = other.m_values;
    return *this;
}

void QParamLinkDmx::setChannelValue(int index, quint8 value)
{
    if (channelInRange(index))
        m_values[size_t(index)] = value;
}

quint8 QParamLinkDmx::getChannelValue(int index) const
{
    // An index such as 8 yields 0, which a caller can't tell from a channel whose level is 0.
    return channelInRange(index) ? m_values[size_t(index)] : 0;
}

bool QParamLinkDmx::fillOv2Table(SDataLinkDmx *rec, const QTextCodec *) const
{
    if (!rec)
        return false;
    rec->startRecord(0);
    OvBytes::putU8(rec->bytes(), kMaskOffset, m_channelMask);
    // Levels go out whatever the mask says: channel 3 lands in byte 7 and the last one in byte 11.
    for (int i = 0; i < kChannelCount; ++i)
        OvBytes::putU8(rec->bytes(), kValuesOffset + i, m_values[size_t(i)]);
    return true;
}

bool QParamLinkDmx::fillParamFromStruct(const SDataLinkDmx *rec)
{
    if (!rec)
        return false;
    m_channelMask = OvBytes::getU8(rec->bytes(), kMaskOffset);
    for (int i = 0; i < kChannelCount; ++i)
        m_values[size_t(i)] = OvBytes::getU8(rec->bytes(), kValuesOffset + i);
    return true;
}

bool QParamLinkDmx::operator==(const QParamLinkDmx &other) const
{
    return m_channelMask == other.m_channelMask && m_values == other.m_values;
}
