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

#endif // STREAMED_H
