#include "myqtclasscodec.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDebug>

#if __has_include("brisalto_githash.h")
#include "brisalto_githash.h"
#endif
#ifndef BRISALTO_GIT_HASH
#define BRISALTO_GIT_HASH "00000000"
#endif

void MyQtClassCodec::registerMetaTypes()
{
    static const bool done = [] {
        qRegisterMetaType<MyQtClassCodec>("MyQtClassCodec");
        qRegisterMetaType<MyQtClassCodec *>("MyQtClassCodec*");
        qRegisterMetaType<QSharedPointer<MyQtClassCodec>>("QSharedPointer<MyQtClassCodec>");
        qRegisterMetaType<QList<MyQtClassCodec>>("QList<MyQtClassCodec>");
        return true;
    }();
    Q_UNUSED(done)
}

MyQtClassCodec::MyQtClassCodec(const QString &className, const QByteArray &payload)
{
    registerMetaTypes();
    setObject(className, payload);
}

MyQtClassCodec::MyQtClassCodec(QByteArray text, FrameFormat format)
{
    registerMetaTypes();
    if (format == FRAMED_HEX) {
        if (!text.startsWith('\x08')) {
            qWarning() << "Frame is not a MyStatusDataFrame don't start with 0x108";
            return;
        }
        if (!text.endsWith('\x09')) {
            qWarning() << "Frame is not a MyStatusDataFrame don't ends with 0x109";
            return;
        }
        m_raw = QByteArray::fromHex(text.mid(1, text.size() - 2));
    } else if (format == PLAIN_HEX) {
        m_raw = QByteArray::fromHex(text);
    }
    m_md5 = QCryptographicHash::hash(m_raw, QCryptographicHash::Md5);
    // QDataStream checks every length against the bytes it holds, so a
    // truncated or hostile length yields an empty name or payload, never a
    // large allocation.
    QDataStream s(m_raw);
    s >> m_className >> m_payload;
    m_valid = true;
}

void MyQtClassCodec::setObject(const QString &className, const QByteArray &payload)
{
    m_className = className;
    m_payload = payload;
    encode();
}

void MyQtClassCodec::encode()
{
    m_raw.clear();
    QDataStream s(&m_raw, QIODevice::WriteOnly);
    s << m_className << m_payload;
    m_md5 = QCryptographicHash::hash(m_raw, QCryptographicHash::Md5);
    m_valid = true;
}

QByteArray MyQtClassCodec::getFrame(FrameFormat format) const
{
    if (!m_valid) {
        qWarning() << "Frame is not valid";
        return QByteArray();
    }
    switch (format) {
    case FRAMED_HEX:
        return '\x08' + m_raw.toHex() + '\x09';
    case PLAIN_HEX:
        return m_raw.toHex();
    }
    return QByteArray();
}

QString MyQtClassCodec::getGitHash()
{
    return QStringLiteral(BRISALTO_GIT_HASH);
}

QTextStream &operator<<(QTextStream &s, const MyQtClassCodec &c)
{
    s << QString::fromLatin1(c.getFrame(MyQtClassCodec::PLAIN_HEX));
    return s;
}

QTextStream &operator>>(QTextStream &s, MyQtClassCodec &c)
{
    c = MyQtClassCodec(s.readAll().toLatin1(), MyQtClassCodec::PLAIN_HEX);
    return s;
}
