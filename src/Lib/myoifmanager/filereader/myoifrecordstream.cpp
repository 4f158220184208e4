#include "filereader/myoifrecordstream.h"

MyOifRecordStream::MyOifRecordStream() : m_device(&m_bytes)
{
    m_device.open(QIODevice::ReadWrite);
}

QDataStream &MyOifRecordStream::restart()
{
    m_device.seek(0);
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

QDataStream &MyOifRecordStream::readBuffer()
{
    return restart();
}
