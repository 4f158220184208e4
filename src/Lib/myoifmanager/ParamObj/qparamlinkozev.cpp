/*
 * Turns a link colour into three bytes, red, green and blue, and back. Alpha has no byte in the
 * record, so a colour read back is opaque.
 */
#include "ParamObj/qparamlinkozev.h"

#include "ovbytes.h"

namespace {
constexpr quint8 kQParamLinkOzevRecordType = 3;
constexpr int kRedOffset = 4;
constexpr int kGreenOffset = 5;
constexpr int kBlueOffset = 6;
} // namespace

QParamLinkOzev::QParamLinkOzev()
{
    setParamType(PcParamLinkOzev);
    setParamTypeOv2(TableParam8);
}

QParamLinkOzev::QParamLinkOzev(const QParamLinkOzev &other) : QBaseParam(other), m_color(other.m_color)
{
    setParamType(PcParamLinkOzev);
    setParamTypeOv2(TableParam8);
}

QParamLinkOzev &QParamLinkOzev::operator=(const QParamLinkOzev &other)
{
    QBaseParam::operator=(other);
    m_color = other.m_color;
    return *this;
}

bool QParamLinkOzev::fillOv2Table(SDataLinkOZEV_COLOR *rec, const QTextCodec *) const
{
    if (!rec)
        return false;
    rec->startRecord(kQParamLinkOzevRecordType);
    // An unset colour is written as black.
    const bool valid = m_color.isValid();
    // QColor returns its components as 0 to 255, so the cast to a byte loses nothing.
    OvBytes::putU8(rec->bytes(), kRedOffset, valid ? quint8(m_color.red()) : 0);
    OvBytes::putU8(rec->bytes(), kGreenOffset, valid ? quint8(m_color.green()) : 0);
    OvBytes::putU8(rec->bytes(), kBlueOffset, valid ? quint8(m_color.blue()) : 0);
    return true;
}

bool QParamLinkOzev::fillParamFromStruct(const SDataLinkOZEV_COLOR *rec)
{
    if (!rec)
        return false;
    // Three components make a valid colour, so a block saved unset reopens as black and no longer
    // compares equal to the unset one.
    m_color = QColor(OvBytes::getU8(rec->bytes(), kRedOffset), OvBytes::getU8(rec->bytes(), kGreenOffset),
                     OvBytes::getU8(rec->bytes(), kBlueOffset));
    return true;
}
