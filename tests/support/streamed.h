#ifndef STREAMED_H
#define STREAMED_H

#include <QByteArray>
#include <QDataStream>

// The bytes a value writes to a QDataStream with the stream's defaults.
template <typename T>
QByteArray streamed(const T &value)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s << value;
    return bytes;
}

// Reads `value` from `bytes` with the stream's defaults; true when the whole
// read went well.
template <typename T>
bool readStreamed(const QByteArray &bytes, T &value)
{
    QDataStream s(bytes);
    s >> value;
    return s.status() == QDataStream::Ok;
}

#endif // STREAMED_H
