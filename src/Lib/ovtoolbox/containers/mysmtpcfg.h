/*
 * Holds one mail setting as a plain value: the setters store what they get without checking it,
 * and equality covers all five fields. The stream operators are friends because they read and fill
 * the private fields directly.
 */
#ifndef MYSMTPCFG_H
#define MYSMTPCFG_H

#include <QByteArray>
#include <QDataStream>

// A mail server setting: server, port, sender and recipient addresses and
// whether the connection is encrypted.
class MySmtpCfg {
public:
    MySmtpCfg();
    MySmtpCfg(const MySmtpCfg &other) = default;
    MySmtpCfg &operator=(const MySmtpCfg &other);

    const QByteArray &getServer() const { return m_server; }
    void setServer(const QByteArray &server) { m_server = server; }
    qint16 getPort() const { return m_port; }
    void setPort(qint16 port) { m_port = port; }
    const QByteArray &getSender() const { return m_sender; }
    void setSender(const QByteArray &sender) { m_sender = sender; }
    const QByteArray &getRecipient() const { return m_recipient; }
    void setRecipient(const QByteArray &recipient) { m_recipient = recipient; }
    bool isEncrypted() const { return m_encrypted; }
    void setEncrypted(bool encrypted) { m_encrypted = encrypted; }

    bool operator==(const MySmtpCfg &other) const;
    bool operator!=(const MySmtpCfg &other) const { return !(*this == other); }

    // Unversioned form: server, port, sender, recipient, encryption flag.
    QByteArray toByteArray() const;

    friend QDataStream &operator<<(QDataStream &s, const MySmtpCfg &cfg);
    friend QDataStream &operator>>(QDataStream &s, MySmtpCfg &cfg);

private:
    QByteArray m_server;
    // The type fixes two bytes in both serialized forms and matches the local that operator>>
    // reads into. The initializers here and at the flag give a new object port 0 and no
    // encryption.
    qint16 m_port = 0;
    QByteArray m_sender;
    QByteArray m_recipient;
    bool m_encrypted = false;
};

#endif // MYSMTPCFG_H
