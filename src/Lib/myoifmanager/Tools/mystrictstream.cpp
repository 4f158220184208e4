/*
 * Reads and writes small fields of a stream, handling their bytes directly in the stream's byte
 * order. The text reader only looks at the count and leaves the consuming to the shared reader.
 * The pair readers fetch raw bytes in one call and split them, while Packed collects fields in a
 * buffer until it is written out.
 */
#include "Tools/mystrictstream.h"

#include <QIODevice>
#include <QtEndian>

#include "ovstream.h"

bool MyStrictStream::readUtf8(QDataStream &s, QString &text)
{
    // Peeking leaves the count in place, so the shared reader still starts at it; with no device
    // or fewer than four bytes the sign check is skipped.
    const QByteArray head = s.device() ? s.device()->peek(4) : QByteArray();
    if (head.size() == 4) {
        const qint32 length = s.byteOrder() == QDataStream::BigEndian ? qFromBigEndian<qint32>(head.constData())
                                                                      : qFromLittleEndian<qint32>(head.constData());
        if (length < 0) {
            s.setStatus(QDataStream::ReadCorruptData);
            return false;
        }
    }
    return OvStream::readUtf8(s, text);
}

int MyStrictStream::readInt8Pair(QDataStream &s, qint8 &first, quint8 &second)
{
    char bytes[2];
    const int got = qMax(0, s.readRawData(bytes, 2));
    first = got >= 1 ? qint8(bytes[0]) : 0;
    second = got >= 2 ? quint8(bytes[1]) : 0;
    return got;
}

int MyStrictStream::readInt8Pair(QDataStream &s, qint8 &first, qint32 &second)
{
    char bytes[5];
    const int got = qMax(0, s.readRawData(bytes, 5));
    first = got >= 1 ? qint8(bytes[0]) : 0;
    // With 3 of the 5 bytes there, first is set and second reads 0, though all 3 are consumed.
    second = got < 5 ? 0
                     : s.byteOrder() == QDataStream::BigEndian ? qFromBigEndian<qint32>(bytes + 1)
                                                               : qFromLittleEndian<qint32>(bytes + 1);
    return got;
}

MyStrictStream::Packed &MyStrictStream::Packed::operator<<(qint8 value)
{
    Q_ASSERT(m_size + 1 <= int(sizeof m_bytes));
    m_bytes[m_size++] = char(value);
    return *this;
}

MyStrictStream::Packed &MyStrictStream::Packed::operator<<(qint32 value)
{
    // Callers must keep the total within the buffer: six qint8 and qint32 pairs take 30 bytes, a
    // seventh does not fit.
    Q_ASSERT(m_size + 4 <= int(sizeof m_bytes));
    if (m_bigEndian)
        qToBigEndian(value, m_bytes + m_size);
    else
        qToLittleEndian(value, m_bytes + m_size);
    m_size += 4;
    return *this;
}
