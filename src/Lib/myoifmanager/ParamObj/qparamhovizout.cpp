#include "ParamObj/qparamhovizout.h"

#include <QDebug>

#include "ovbytes.h"

namespace {
constexpr quint8 kTileRecordType = 2;
constexpr int kNameDisplayed = 4;
constexpr int kValueDisplayed = 5;
constexpr int kOpaque = 8;
constexpr int kTextSize = 10;
constexpr int kAlignment = 11;
constexpr int kPictureList = 18;
constexpr int kQParamHoVizOutTextColor = 20;
constexpr int kQParamHoVizOutBgColor = 24;

void putHovizOutRgb(QByteArray &b, int offset, const QColor &c)
{
    const bool ok = c.isValid();
    OvBytes::putU8(b, offset, quint8(ok ? c.red() : 0));
    OvBytes::putU8(b, offset + 1, quint8(ok ? c.green() : 0));
    OvBytes::putU8(b, offset + 2, quint8(ok ? c.blue() : 0));
}

QColor getRgb(const QByteArray &b, int offset)
{
    return QColor(OvBytes::getU8(b, offset), OvBytes::getU8(b, offset + 1), OvBytes::getU8(b, offset + 2));
}
} // namespace

QParamHoVizOut::QParamHoVizOut()
{
    setParamType(PcParamBacklight);
    setParamTypeOv2(TableParam48);
}

QParamHoVizOut::QParamHoVizOut(const QParamHoVizOut &other) : QParamHoVizOut()
{
    *this = other;
}

QParamHoVizOut &QParamHoVizOut::operator=(const QParamHoVizOut &other)
{
    QBaseParam::operator=(other);
    m_textAlignment = other.m_textAlignment;
    m_textSize = other.m_textSize;
    m_transparent = other.m_transparent;
    m_nameDisplayed = other.m_nameDisplayed;
    m_valueDisplayed = other.m_valueDisplayed;
    m_pictureListOffset = other.m_pictureListOffset;
    m_bgColor = other.m_bgColor;
    m_textColor = other.m_textColor;
    return *this;
}

QParamHoVizOut::~QParamHoVizOut() = default;

bool QParamHoVizOut::isValidAlignment(int code)
{
    const int v = code >> 4;
    const int h = code & 0x0F;
    return (code & ~0xFF) == 0 && (v == 1 || v == 2 || v == 4) && (h == 1 || h == 2 || h == 4);
}

bool QParamHoVizOut::fillOv2Table(SParamHOVIZOUT *rec, const QTextCodec *) const
{
    if (!rec)
        return false;
    rec->startRecord(kTileRecordType);
    QByteArray &b = rec->bytes();
    OvBytes::putU8(b, kNameDisplayed, m_nameDisplayed ? 1 : 0);
    OvBytes::putU8(b, kValueDisplayed, m_valueDisplayed ? 1 : 0);
    OvBytes::putU8(b, kOpaque, m_transparent ? 0 : 1);
    OvBytes::putU8(b, kTextSize, quint8(m_textSize));
    OvBytes::putU8(b, kAlignment, quint8(m_textAlignment));
    putHovizOutRgb(b, kQParamHoVizOutTextColor, m_textColor);
    putHovizOutRgb(b, kQParamHoVizOutBgColor, m_bgColor);
    return true;
}

bool QParamHoVizOut::fillParamFromStruct(const SParamHOVIZOUT *rec, const QTextCodec *)
{
    if (!rec) {
        qDebug() << "Error param SParamHOVIZOUT = NULL";
        return false;
    }
    const QByteArray &b = rec->bytes();
    m_valueDisplayed = OvBytes::getU8(b, kValueDisplayed) != 0;
    m_nameDisplayed = OvBytes::getU8(b, kNameDisplayed) != 0;
    m_transparent = OvBytes::getU8(b, kOpaque) == 0;
    const int alignment = OvBytes::getU8(b, kAlignment);
    if (isValidAlignment(alignment))
        m_textAlignment = alignment;
    const int size = OvBytes::getU8(b, kTextSize);
    if (size <= 3)
        m_textSize = size;
    m_textColor = getRgb(b, kQParamHoVizOutTextColor);
    m_bgColor = getRgb(b, kQParamHoVizOutBgColor);
    m_pictureListOffset = OvBytes::getLe16(b, kPictureList);
    return true;
}
