#include "mycrc32.h"

#include <QDebug>
#include <QtEndian>

namespace {

constexpr quint32 kModulePoly = 0x04C11DB7u;

// T[k][b] is the CRC register after byte b was fed at the top and 8 * (k + 1)
// zero bits followed: slicing by eight bytes per step.
struct SliceTables {
    quint32 t[8][256];
    SliceTables()
    {
        for (quint32 b = 0; b < 256; ++b) {
            quint32 c = b << 24;
            for (int i = 0; i < 8; ++i)
                c = (c & 0x80000000u) ? (c << 1) ^ kModulePoly : (c << 1);
            t[0][b] = c;
        }
        for (int k = 1; k < 8; ++k)
            for (int b = 0; b < 256; ++b)
                t[k][b] = (t[k - 1][b] << 8) ^ t[0][t[k - 1][b] >> 24];
    }
};

const SliceTables &moduleTables()
{
    static const SliceTables tables;
    return tables;
}

} // namespace

MyCrc32::MyCrc32(quint32 init, quint32 poly)
    : m_poly(poly), m_init(init), m_crc(init)
{
    if (poly == kModulePoly)
        m_tables = moduleTables().t;
}

void MyCrc32::reset()
{
    m_crc = m_init;
}

void MyCrc32::addByte(quint8 byte)
{
    if (m_tables) {
        m_crc = (m_crc << 8) ^ m_tables[0][(m_crc >> 24) ^ byte];
        return;
    }
    quint32 crc = m_crc ^ (quint32(byte) << 24);
    for (int i = 0; i < 8; ++i)
        crc = ((crc & m_topBit) ? (crc << 1) ^ m_poly : (crc << 1)) & m_widthMask;
    m_crc = crc;
}

void MyCrc32::shiftWord(quint32 word)
{
    if (m_tables) {
        const quint32 x = m_crc ^ word;
        m_crc = m_tables[3][x >> 24] ^ m_tables[2][(x >> 16) & 0xFF]
              ^ m_tables[1][(x >> 8) & 0xFF] ^ m_tables[0][x & 0xFF];
        return;
    }
    quint32 crc = m_crc;
    for (int byte = 0; byte < 4; ++byte) {
        crc ^= word & 0xFF000000u;
        for (int i = 0; i < 8; ++i)
            crc = ((crc & m_topBit) ? (crc << 1) ^ m_poly : (crc << 1)) & m_widthMask;
        word <<= 8;
    }
    m_crc = crc;
}

void MyCrc32::addWord(quint32 word)
{
    shiftWord(word);
}

void MyCrc32::addData(const QByteArray &data)
{
    const int size = data.size();
    if (size == 0)
        return;
    const uchar *p = reinterpret_cast<const uchar *>(data.constData());
    const int whole = size & ~3;
    int i = 0;
    if (m_tables) {
        const quint32 (*t)[256] = m_tables;
        quint32 crc = m_crc;
        for (; i + 8 <= whole; i += 8) {
            const quint32 x = crc ^ qFromLittleEndian<quint32>(p + i);
            const quint32 y = qFromLittleEndian<quint32>(p + i + 4);
            crc = t[7][x >> 24] ^ t[6][(x >> 16) & 0xFF] ^ t[5][(x >> 8) & 0xFF] ^ t[4][x & 0xFF]
                ^ t[3][y >> 24] ^ t[2][(y >> 16) & 0xFF] ^ t[1][(y >> 8) & 0xFF] ^ t[0][y & 0xFF];
        }
        m_crc = crc;
    }
    for (; i < whole; i += 4)
        shiftWord(qFromLittleEndian<quint32>(p + i));
    if (whole != size) {
        qDebug("Warning image size not a multiple of 4");
        quint32 word = 0;
        for (int k = 0; whole + k < size; ++k)
            word |= quint32(p[whole + k]) << (8 * k);
        shiftWord(word);
    }
}

quint32 MyCrc32::getCrc() const
{
    return m_crc;
}

QByteArray MyCrc32::getCrcBytes(bool msbFirst) const
{
    QByteArray bytes(4, Qt::Uninitialized);
    if (msbFirst)
        qToBigEndian<quint32>(m_crc, bytes.data());
    else
        qToLittleEndian<quint32>(m_crc, bytes.data());
    return bytes;
}
