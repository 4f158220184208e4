/*
 * Sums bytes in 32 bits and folds to 16 only on reading, so adding can go on afterwards.
 */
#include "mysum16.h"

MySum16::MySum16(quint16 init)
    : m_init(init), m_sum(init)
{
}

void MySum16::reset()
{
    m_sum = m_init;
}

void MySum16::addByte(quint8 byte)
{
    m_sum += byte;
}

void MySum16::addData(const QByteArray &data)
{
    // Without the cast, a signed char 0xFF would subtract 1 instead of adding 255.
    for (const char c : data)
        m_sum += quint8(c);
}

quint16 MySum16::getSum() const
{
    // The second fold absorbs the carry of the first.
    const quint32 t = (m_sum & 0xFFFF) + (m_sum >> 16);
    // For 0x1FFFF, t is 0x10000 and the result 1.
    return quint16((t & 0xFFFF) + (t >> 16));
}

QByteArray MySum16::getSumBytes(bool msbFirst) const
{
    const quint16 sum = getSum();
    const char high = char(sum >> 8);
    const char low = char(sum & 0xFF);
    QByteArray bytes;
    bytes.append(msbFirst ? high : low);
    bytes.append(msbFirst ? low : high);
    return bytes;
}
