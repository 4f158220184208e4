/*
 * Stores a heating and a cooling set point plus a flags byte in a link record, each temperature as
 * a byte of whole degrees and a byte of tenths. Writing clamps and rounds only the stored bytes,
 * so the members keep what the setters gave them until a record is read back.
 */
#include "ParamObj/qparamlinksetorder.h"

#include <QDebug>
#include <cmath>

#include "Tools/qoiftools.h"
#include "ovbytes.h"

namespace {
constexpr quint8 kQParamLinkSetOrderRecordType = 1;
constexpr int kQParamLinkSetOrderFlags = 4;
constexpr int kHeat = 5;
constexpr int kCold = 7;

// The bus temperature form: the same bytes as whole degrees and tenths for
// 0 to 127.9, and a sign bit below 0, so a negative set point reopens as itself.
void putSetOrderSetPoint(QByteArray &b, int offset, double value)
{
    double v = value;
    if (v > QParamLinkSetOrder::kLimit || v < -QParamLinkSetOrder::kLimit) {
        // 200 is cut to 127.9 and stored as 0x7F and 9; unclamped, it would lose its top bit in
        // the 7-bit mask and come out as 72.
        v = qBound(-QParamLinkSetOrder::kLimit, v, QParamLinkSetOrder::kLimit);
        qWarning() << "Set point" << value << "out of range, written as" << v;
    }
    // the whole degrees take 7 bits, so 127.9 still fits once the tenths are apart
    const double a = std::fabs(v);
    int whole = int(a);
    // Rounded, because 21.7 - 21 is slightly below 0.7 in a double and truncation would give 6
    // tenths.
    int tenths = int(std::round((a - whole) * 10.0));
    // 20.96 rounds to 10 tenths, so it carries and is stored as 21 and 0.
    if (tenths >= 10) {
        whole += 1;
        tenths = 0;
    }
    OvBytes::putU8(b, offset, quint8((whole & 0x7F) | (v < 0 ? 0x80 : 0)));
    OvBytes::putU8(b, offset + 1, quint8(tenths));
}

double getSetOrderSetPoint(const QByteArray &b, int offset)
{
    return QOifTools::ovTempToDouble(OvBytes::getU8(b, offset), OvBytes::getU8(b, offset + 1));
}
} // namespace

QParamLinkSetOrder::QParamLinkSetOrder()
{
    setParamType(PcParamLinkSetOrder);
    setParamTypeOv2(TableParam8);
}

QParamLinkSetOrder::QParamLinkSetOrder(const QParamLinkSetOrder &other)
    : QBaseParam(other), m_heat(other.m_heat), m_cold(other.m_cold), m_flags(other.m_flags)
{
}

QParamLinkSetOrder &QParamLinkSetOrder::operator=(const QParamLinkSetOrder &other)
{
    QBaseParam::operator=(other);
    m_heat = other.m_heat;
    m_cold = other.m_cold;
    m_flags = other.m_flags;
    return *this;
}

QParamLinkSetOrder::~QParamLinkSetOrder() = default;

bool QParamLinkSetOrder::fillOv2Table(SDataLinkSetOrder *rec, const QTextCodec *) const
{
    if (!rec)
        return false;
    rec->startRecord(kQParamLinkSetOrderRecordType);
    QByteArray &b = rec->bytes();
    OvBytes::putU8(b, kQParamLinkSetOrderFlags, quint8(m_flags & 0xFF));
    // Both set points are written whatever the flags say, so an unselected one keeps its value in
    // the record.
    putSetOrderSetPoint(b, kHeat, m_heat);
    putSetOrderSetPoint(b, kCold, m_cold);
    return true;
}

bool QParamLinkSetOrder::fillParamFromStruct(const SDataLinkSetOrder *rec, const QTextCodec *)
{
    if (!rec)
        return false;
    const QByteArray &b = rec->bytes();
    m_flags = OvBytes::getU8(b, kQParamLinkSetOrderFlags);
    m_heat = getSetOrderSetPoint(b, kHeat);
    m_cold = getSetOrderSetPoint(b, kCold);
    return true;
}
