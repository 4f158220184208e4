/*
 * Copies, compares and serializes a mail server setting. Both byte forms write the five fields in
 * the same order; only the stream operators put a version number in front, so the output of
 * toByteArray cannot be read back with operator>>.
 */
#include "containers/mysmtpcfg.h"

#include <QDebug>
#include <QIODevice>

#include "ovstream.h"

namespace {
// Written as four bytes because it is a qint32; operator>> must read it with the same type.
constexpr qint32 kSmtpCfgStreamVersion = 1;
}

MySmtpCfg::MySmtpCfg() = default;

MySmtpCfg &MySmtpCfg::operator=(const MySmtpCfg &other)
{
    if (this != &other) {
        m_server = other.m_server;
        m_port = other.m_port;
        m_sender = other.m_sender;
        m_recipient = other.m_recipient;
        m_encrypted = other.m_encrypted;
    }
    return *this;
}

bool MySmtpCfg::operator==(const MySmtpCfg &other) const
{
    return m_server == other.m_server && m_port == other.m_port && m_sender == other.m_sender
        && m_recipient == other.m_recipient && m_encrypted == other.m_encrypted;
}

QByteArray MySmtpCfg::toByteArray() const
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << m_server << m_port << m_sender << m_recipient << m_encrypted;
    return bytes;
}

QDataStream &operator<<(QDataStream &s, const MySmtpCfg &cfg)
{
    s << kSmtpCfgStreamVersion << cfg.m_server << cfg.m_port << cfg.m_sender << cfg.m_recipient
      << cfg.m_encrypted;
    return s;
}

QDataStream &operator>>(QDataStream &s, MySmtpCfg &cfg)
{
    qint32 version = 0;
    // Reading goes into locals first, so a stream that ends early leaves cfg unchanged.
    QByteArray server, sender, recipient;
    qint16 port = 0;
    bool encrypted = false;
    // The version-1 fields are always consumed, whatever the version says.
    s >> version >> server >> port >> sender >> recipient >> encrypted;
    if (s.status() != QDataStream::Ok)
        return s;
    // Another version also leaves cfg unchanged, but the stream status stays Ok and only the log
    // tells.
    if (version != kSmtpCfgStreamVersion) {
        qDebug() << "!! version of MySmtpCfg not handled" << quint32(version);
        return s;
    }
    cfg.m_server = server;
    cfg.m_port = port;
    cfg.m_sender = sender;
    cfg.m_recipient = recipient;
    cfg.m_encrypted = encrypted;
    return s;
}
