/*
 * Cuts a master's byte stream into typed records and carries single records through a QDataStream.
 * takeRecords works on a buffer that the caller keeps between calls: it removes what it can
 * classify and leaves an unfinished tail to be completed by later bytes. The stream operators
 * write layout version 2 and read versions 1 and 2, checking the type with validateRxFrameType
 * before the target changes.
 */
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

QList<MyRxFrame> MyRxFrame::takeRecords(QByteArray &b, quint32 serial)
{
    static const QByteArray crlf("\r\n");
    const char stx = 0x02;
    const char etx = 0x03;
    QList<MyRxFrame> records;
    while (!b.isEmpty()) {
        const int l = b.indexOf(crlf);
        const int s = b.indexOf(stx);
        if (l == -1 && s == -1)
            break;
        // A CR LF ahead of the first STX closes a session line, and the record keeps both
        // characters: with "OK" and CR LF, l is 2 and 4 bytes leave the buffer.
        if (l != -1 && (s == -1 || l < s)) {
            records.append(MyRxFrame(RxInfoLine, true, serial, b.left(l + 2)));
            b.remove(0, l + 2);
            continue;
        }
        if (s > 0) {
            records.append(MyRxFrame(RxUnrecognized, false, serial, b.left(s)));
            b.remove(0, s);
            continue;
        }
        // STX is at index 0 from here on, so the search for a second one starts at 1.
        const int e = b.indexOf(etx);
        const int s2 = b.indexOf(stx, 1);
        if (e == -1) {
            if (s2 == -1)
                break;
            records.append(MyRxFrame(RxUnrecognized, false, serial, b.left(s2)));
            b.remove(0, s2);
            continue;
        }
        // A new STX before the ETX means the first frame was cut short; its bytes go out as
        // unrecognized and the new frame is tried next.
        if (s2 != -1 && s2 < e) {
            records.append(MyRxFrame(RxUnrecognized, false, serial, b.left(s2)));
            b.remove(0, s2);
            continue;
        }
        const bool lineInside = l != -1 && l < e;
        records.append(MyRxFrame(lineInside ? RxUnrecognized : RxBusFrame, !lineInside, serial, b.left(e + 1)));
        b.remove(0, e + 1);
    }
    return records;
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
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    qint8 type = 0, valid = 0;
    qint32 serial = 0, length = 0;
    s >> type >> valid;
    // Version 1 carries no serial, so the target keeps the one it had.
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
    // The target is assigned only after the whole record was read, so a failed read leaves it
    // unchanged.
    f.m_type = quint8(type);
    f.m_valid = valid != 0;
    if (version == 2)
        f.m_serial = quint32(serial);
    f.m_data = data;
    return s;
}
