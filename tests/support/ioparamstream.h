#ifndef IOPARAMSTREAM_H
#define IOPARAMSTREAM_H

#include <QByteArray>
#include <QDataStream>

#include "IoObj/qbaseio.h"
#include "ovstream.h"

// An IO's parameter stream, as the installation file keeps it.
inline QByteArray ioParamStream(QBaseIo &io)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    io.serializeParam(s);
    return bytes;
}

#endif // IOPARAMSTREAM_H
