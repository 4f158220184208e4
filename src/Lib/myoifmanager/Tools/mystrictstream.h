#ifndef MYSTRICTSTREAM_H
#define MYSTRICTSTREAM_H

#include <QDataStream>
#include <QString>

namespace MyStrictStream {
// A text as an int32 byte count and UTF-8 bytes, for records whose writer
// never writes a negative count: a negative one marks the stream corrupt
// instead of reading as an empty text; an oversized one is refused by the
// shared reader before anything is allocated.
bool readUtf8(QDataStream &s, QString &text);

// A qint8 and the field after it (a quint8, or a qint32 in the stream's byte
// order) taken from the device in one read, as the two `>>` would take them:
// what is there is consumed, a short stream is marked ReadPastEnd, and a
// field not wholly there reads 0. The number of bytes read.
int readInt8Pair(QDataStream &s, qint8 &first, quint8 &second);
int readInt8Pair(QDataStream &s, qint8 &first, qint32 &second);

// Fixed-width fields gathered in the stream's byte order and written in one
// write: the bytes the `<<` of each field would write.
class Packed
{
public:
    explicit Packed(const QDataStream &s) : m_bigEndian(s.byteOrder() == QDataStream::BigEndian) {}
    Packed &operator<<(qint8 value);
    Packed &operator<<(qint32 value);
    void writeTo(QDataStream &s) const { s.writeRawData(m_bytes, m_size); }

private:
    char m_bytes[32];
    int m_size = 0;
    bool m_bigEndian;
};
} // namespace MyStrictStream

#endif // MYSTRICTSTREAM_H
