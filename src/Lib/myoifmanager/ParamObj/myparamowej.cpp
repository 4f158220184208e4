/*
 * Converts the fan-coil settings to and from their binary record. fillOv2Table and
 * fillParamFromStruct mirror each other through the shared positions and bit masks below, so a
 * change to one side needs the same change on the other. Bytes 4 to 9 hold the three speed
 * offsets, two bytes apiece, and bytes 10, 11 and 13 hold the off flags of one temperature mode
 * each.
 */
#include "ParamObj/myparamowej.h"

#include <QDebug>

#include "ovbytes.h"

namespace {
constexpr quint8 kMyParamOwejRecordType = 3;
constexpr int kOffsets = 4;
constexpr int kAbsence = 10;
constexpr int kFrost = 11;
constexpr int kComfort = 13;
constexpr quint8 kHeatingBit = 0x02;
constexpr quint8 kCoolingBit = 0x01;

// Heating and cooling share one byte: both off gives 0x03, heating alone 0x02, neither 0.
quint8 modeByte(bool heatingOff, bool coolingOff)
{
    return quint8((heatingOff ? kHeatingBit : 0) | (coolingOff ? kCoolingBit : 0));
}
} // namespace

MyParamOwej::MyParamOwej()
{
    setParamType(PcParamFan);
    setParamTypeOv2(TableParam16);
}

MyParamOwej::MyParamOwej(const MyParamOwej &other) : QBaseParam(other)
{
    *this = other;
}

MyParamOwej &MyParamOwej::operator=(const MyParamOwej &other)
{
    if (this == &other)
        return *this;
    // The base assignment copies nothing, so the target keeps its own kind, table and owner; the
    // settings have to be copied here field by field.
    QBaseParam::operator=(other);
    for (int i = 0; i < 3; ++i)
        m_offset[i] = other.m_offset[i];
    m_heatingOffInAbsence = other.m_heatingOffInAbsence;
    m_heatingOffInFrost = other.m_heatingOffInFrost;
    m_heatingOffInComfort = other.m_heatingOffInComfort;
    m_coolingOffInAbsence = other.m_coolingOffInAbsence;
    m_coolingOffInFrost = other.m_coolingOffInFrost;
    m_coolingOffInComfort = other.m_coolingOffInComfort;
    return *this;
}

bool MyParamOwej::fillOv2Table(SParamModuleFAN *rec, const QTextCodec *) const
{
    if (!rec)
        return false;
    // Must come before the writes below, because starting a record clears it; byte 12, which is
    // not written here, stays zero.
    rec->startRecord(kMyParamOwejRecordType);
    QByteArray &b = rec->bytes();
    for (int i = 0; i < 3; ++i) {
        // Whole degrees and tenths go into separate bytes: 25 (2.5 °C) becomes 2 and 5, and 200
        // becomes 20 and 0.
        OvBytes::putU8(b, kOffsets + 2 * i, quint8(m_offset[i] / 10));
        OvBytes::putU8(b, kOffsets + 2 * i + 1, quint8(m_offset[i] % 10));
    }
    OvBytes::putU8(b, kAbsence, modeByte(m_heatingOffInAbsence, m_coolingOffInAbsence));
    OvBytes::putU8(b, kFrost, modeByte(m_heatingOffInFrost, m_coolingOffInFrost));
    OvBytes::putU8(b, kComfort, modeByte(m_heatingOffInComfort, m_coolingOffInComfort));
    return true;
}

bool MyParamOwej::fillParamFromStruct(const SParamModuleFAN *rec, const QTextCodec *)
{
    if (!rec) {
        qDebug() << "Error param SParamModuleFAN = NULL";
        return false;
    }
    const QByteArray &b = rec->bytes();
    for (int i = 0; i < 3; ++i) {
        // Computed as int because two file bytes can give up to 2805; clamping before the
        // narrowing turns 25 and 0 (250) into 200 instead of letting larger values wrap.
        const int v = OvBytes::getU8(b, kOffsets + 2 * i) * 10 + OvBytes::getU8(b, kOffsets + 2 * i + 1);
        m_offset[i] = quint8(qMin(v, int(kMaxOffset)));
    }
    const quint8 absence = OvBytes::getU8(b, kAbsence);
    const quint8 frost = OvBytes::getU8(b, kFrost);
    const quint8 comfort = OvBytes::getU8(b, kComfort);
    m_heatingOffInAbsence = absence & kHeatingBit;
    m_coolingOffInAbsence = absence & kCoolingBit;
    m_heatingOffInFrost = frost & kHeatingBit;
    m_coolingOffInFrost = frost & kCoolingBit;
    m_heatingOffInComfort = comfort & kHeatingBit;
    m_coolingOffInComfort = comfort & kCoolingBit;
    return true;
}
