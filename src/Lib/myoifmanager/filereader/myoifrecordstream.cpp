/*
 * Gives out big-endian streams over one kept byte array: write() goes through a QBuffer, read()
 * and readBuffer() through the read-only device. All three pass through restart(), which replaces
 * the single stream held.
 */
#include "filereader/myoifrecordstream.h"

#include <cstring>

bool MyOifKeptBytesDevice::seek(qint64 pos)
{
    if (!QIODevice::seek(pos))
        return false;
    m_at = pos;
    return true;
}

qint64 MyOifKeptBytesDevice::readData(char *data, qint64 maxSize)
{
    const qint64 count = qMin(maxSize, qint64(m_bytes.size()) - m_at);
    if (count <= 0)
        return 0;
    memcpy(data, m_bytes.constData() + m_at, size_t(count));
    m_at += count;
    return count;
}

MyOifRecordStream::MyOifRecordStream() : m_device(&m_bytes), m_reader(m_bytes)
{
    m_device.open(QIODevice::ReadWrite);
    m_reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

QDataStream &MyOifRecordStream::restart(QIODevice &device, int from)
{
    device.seek(from);
    m_stream.emplace(&device);
    m_stream->setByteOrder(QDataStream::BigEndian);
    return *m_stream;
}

QDataStream &MyOifRecordStream::write()
{
    // The array is not cut, so bytes of a longer record may remain past the position; size()
    // therefore goes by the position.
    return restart(m_device, 0);
}

QDataStream &MyOifRecordStream::read(const QByteArray &bytes)
{
    m_bytes = bytes;
    return restart(m_reader, 0);
}

QDataStream &MyOifRecordStream::readBuffer(int from)
{
    return restart(m_reader, from);
}
