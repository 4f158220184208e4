#include "myrxframe.h"

#include "ovstream.h"

#include <QDebug>

quint8 MyRxFrame::validateRxFrameType(quint8 value, bool *ok)
{
    const bool good = value >= RxBusFrame && value <= RxObject;
    if (ok)
        *ok = good;
    return good ? value : 0;
}

QDataStream &operator<<(QDataStream &s, const MyRxFrame &f)
{
    s << qint32(2) << qint8(f.m_type) << qint8(f.m_valid ? 1 : 0) << qint32(f.m_serial) << qint32(f.m_data.size());
    s.writeRawData(f.m_data.constData(), f.m_data.size());
    return s;
}

QDataStream &operator>>(QDataStream &s, MyRxFrame &f)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 1 && version != 2) {
        qWarning() << "!! version of MyRxFrame not handled" << version;
        return s;
    }
    qint8 type = 0, valid = 0;
    qint32 serial = 0, length = 0;
    s >> type >> valid;
    if (version == 2)
        s >> serial;
    s >> length;
    if (s.status() != QDataStream::Ok)
        return s;
    bool ok = false;
    MyRxFrame::validateRxFrameType(quint8(type), &ok);
    // The length is checked against what the stream holds before allocating.
    if (!ok || length < 0 || length > OvStream::bytesLeft(s)) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    QByteArray data(length, Qt::Uninitialized);
    if (s.readRawData(data.data(), length) != length) {
        s.setStatus(QDataStream::ReadPastEnd);
        return s;
    }
    f.m_type = quint8(type);
    f.m_valid = valid != 0;
    if (version == 2)
        f.m_serial = quint32(serial);
    f.m_data = data;
    return s;
}
