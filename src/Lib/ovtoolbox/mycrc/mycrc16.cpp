/*
 * Keeps a CRC register that each byte advances by eight shifts, highest bit first. Reflection of
 * the result happens only on reading, so more data can be added after a getter; reset starts the
 * next message.
 */
#include "mycrc16.h"

namespace {
const quint8 kReversedNibbles[16] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};
}

MyCrc16::MyCrc16(quint16 init, quint16 poly, bool reflectIn)
    : m_poly(poly), m_init(init), m_crc(init), m_reflectIn(reflectIn)
{
}

void MyCrc16::reset()
{
    m_crc = m_init;
}

void MyCrc16::addByte(quint8 byte)
{
    if (m_reflectIn)
        byte = reflect8(byte);
    // The byte is lined up with the register's top eight bits, where the shifts take bits out.
    quint16 crc = m_crc ^ quint16(byte << 8);
    for (int i = 0; i < 8; ++i)
        crc = quint16(((crc & m_topBit) ? (crc << 1) ^ m_poly : (crc << 1)) & m_widthMask);
    m_crc = crc;
}

void MyCrc16::addData(const QByteArray &data)
{
    for (const char c : data)
        addByte(quint8(c));
}

quint16 MyCrc16::getCrc(bool reflectOut) const
{
    return reflectOut ? getReflectedCrc() : m_crc;
}

quint16 MyCrc16::getReflectedCrc() const
{
    return reflect16(m_crc);
}

QByteArray MyCrc16::getCrcBytes(bool msbFirst, bool reflectOut) const
{
    const quint16 crc = getCrc(reflectOut);
    const char high = char(crc >> 8);
    const char low = char(crc & 0xFF);
    QByteArray bytes;
    bytes.append(msbFirst ? high : low);
    bytes.append(msbFirst ? low : high);
    return bytes;
}

quint8 MyCrc16::reflect8(quint8 value)
{
    // The nibbles swap places and each is mirrored: 0x13 gives 0xC8.
    return quint8((kReversedNibbles[value & 0xF] << 4) | kReversedNibbles[value >> 4]);
}

quint16 MyCrc16::reflect16(quint16 value)
{
    // Mirrors and swaps the bytes: 0x1234 gives 0x2C48.
    return quint16((reflect8(quint8(value & 0xFF)) << 8) | reflect8(quint8(value >> 8)));
}
