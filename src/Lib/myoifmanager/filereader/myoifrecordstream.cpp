#include "filereader/myoifrecordstream.h"

MyOifRecordStream::MyOifRecordStream() : m_device(&m_bytes)
{
    m_device.open(QIODevice::ReadWrite);
}

QDataStream &MyOifRecordStream::restart(int from)
{
    m_device.seek(from);
    m_stream.emplace(&m_device);
    m_stream->setByteOrder(QDataStream::BigEndian);
    return *m_stream;
}

QDataStream &MyOifRecordStream::write()
{
    return restart();
}

QDataStream &MyOifRecordStream::read(const QByteArray &bytes)
{
    m_bytes = bytes;
    return restart();
}

QDataStream &MyOifRecordStream::readBuffer(int from)
{
    return restart(from);
}
