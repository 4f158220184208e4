#include "myframedebug.h"

#include "ovstream.h"

#include <QDebug>

MyFrameDebug::MyFrameDebug(const QByteArray &streamForm)
{
    QDataStream s(streamForm);
    s >> *this;
}

void MyFrameDebug::setTextA(const char *t)
{
    if (t)
        m_textA = QByteArray(t);
}

bool MyFrameDebug::operator==(const MyFrameDebug &o) const
{
    return m_value64 == o.m_value64 && m_valueA == o.m_valueA && m_valueB == o.m_valueB && m_textA == o.m_textA
           && m_textB == o.m_textB;
}

namespace {

void writeBytes(QDataStream &s, const QByteArray &b)
{
    s << qint32(b.size());
    s.writeRawData(b.constData(), b.size());
}

// The length is checked against what the stream still holds before any
// allocation: a damaged length must not reserve gigabytes.
bool readBytes(QDataStream &s, QByteArray &out)
{
    qint32 len = 0;
    s >> len;
    if (s.status() != QDataStream::Ok || len < 0 || len > OvStream::bytesLeft(s))
        return false;
    QByteArray b(len, Qt::Uninitialized);
    if (s.readRawData(b.data(), len) != len)
        return false;
    out = b;
    return true;
}

} // namespace

QDataStream &operator<<(QDataStream &s, const MyFrameDebug &v)
{
    s << qint32(1) << v.m_value64 << v.m_valueA << v.m_valueB;
    writeBytes(s, v.m_textA);
    writeBytes(s, v.m_textB);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyFrameDebug &v)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "Unable to extract version of MyFrameDebug!!";
        return s;
    }
    if (version != 1) {
        qWarning() << "!! version of MyFrameDebug not handled" << quint32(version);
        return s;
    }
    qint64 value64 = 0;
    qint32 a = 0, b = 0;
    s >> value64 >> a >> b;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "Unable to extract MyFrameDebug!!";
        return s;
    }
    v.m_value64 = value64;
    v.m_valueA = a;
    v.m_valueB = b;
    QByteArray text;
    if (!readBytes(s, text)) {
        qWarning() << "Unable to extract MyFrameDebug!!";
        return s;
    }
    v.m_textA = text;
    if (!readBytes(s, text)) {
        qWarning() << "Unable to extract MyFrameDebug!!";
        return s;
    }
    v.m_textB = text;
    return s;
}
