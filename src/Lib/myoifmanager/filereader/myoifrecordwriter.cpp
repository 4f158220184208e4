/*
 * Appends big-endian fields to a buffer whose room outlives each record, with the stream writing
 * through the nested device.
 */
#include "filereader/myoifrecordwriter.h"

#include <QtEndian>

#include <cstring>
#include <limits>

MyOifRecordWriter::Device::Device()
{
    // room for the usual record, so that the first ones do not grow it
    m_bytes.resize(1024);
    m_data = m_bytes.data();
    m_room = m_bytes.size();
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

void MyOifRecordWriter::Device::truncate(int size)
{
    if (size >= 0 && size < m_size)
        m_size = size;
}

bool MyOifRecordWriter::Device::grow(qint64 length)
{
    // append() calls this only when the need exceeds the room, so this limit also keeps the
    // doubling below from overflowing.
    if (length < 0 || length > std::numeric_limits<int>::max() / 2 - m_size)
        return false;
    m_bytes.resize(qMax(m_size + int(length), 2 * m_bytes.size()));
    // The resize may move the bytes, so the cached pointer is taken again before append() copies.
    m_data = m_bytes.data();
    m_room = m_bytes.size();
    return true;
}

MyOifRecordWriter::MyOifRecordWriter() : m_stream(&m_device)
{
    m_stream.setByteOrder(QDataStream::BigEndian);
}

void MyOifRecordWriter::clear()
{
    m_device.truncate(0);
    // A failed QDataStream refuses further writes until reset.
    m_stream.resetStatus();
}

void MyOifRecordWriter::truncate(int size)
{
    m_device.truncate(size);
}

void MyOifRecordWriter::putBe32(int offset, quint32 value)
{
    if (offset >= 0 && offset <= size() - 4)
        qToBigEndian<quint32>(value, m_device.data() + offset);
}
