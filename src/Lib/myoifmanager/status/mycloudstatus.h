#ifndef MYCLOUDSTATUS_H
#define MYCLOUDSTATUS_H

#include <QByteArray>
#include <QDataStream>
#include <QDebug>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>

// The cloud state of an IP module as the module reports it: whether the
// cloud is allowed, registration and connection, the server, the identities
// of the installation there and the last error.
class MyCloudStatus
{
public:
    static constexpr qint32 kStreamVersion = 1;
    static constexpr quint8 kNotConfigured = 255;
    // The cloud hosts the modules report; the settings dialogs label them.
    static const char *const kProductionHost;
    static const char *const kTestHostLabel;

    MyCloudStatus();

    quint8 getAllowed() const { return m_allowed; }
    void setAllowed(quint8 allowed) { m_allowed = allowed; }
    bool isRegistered() const { return m_registered; }
    void setRegistered(bool on) { m_registered = on; }
    bool isConnected() const { return m_connected; }
    void setConnected(bool on) { m_connected = on; }
    const QByteArray &getServer() const { return m_server; }
    void setServer(const QByteArray &server) { m_server = server; }
    const QByteArray &getOifUid() const { return m_oifUid; }
    void setOifUid(const QByteArray &uid) { m_oifUid = uid; }
    const QByteArray &getInstallId() const { return m_installId; }
    void setInstallId(const QByteArray &id) { m_installId = id; }
    const QByteArray &getError(int &code) const
    {
        code = m_errorCode;
        return m_errorText;
    }
    void setError(int code, const QByteArray &text)
    {
        m_errorCode = code;
        m_errorText = text;
    }

    static QByteArray getServerType(const QByteArray &host);
    // The state as a module's answer carries it (a big-endian stream); false
    // when it does not read.
    static bool readAnswer(const QByteArray &data, MyCloudStatus &status);

    bool operator==(const MyCloudStatus &other) const;
    bool operator!=(const MyCloudStatus &other) const { return !(*this == other); }

    static void registerMetaTypes();

    friend QDataStream &operator<<(QDataStream &s, const MyCloudStatus &v);
    friend QDataStream &operator>>(QDataStream &s, MyCloudStatus &v);
    friend QDebug operator<<(QDebug d, const MyCloudStatus &v);

private:
    bool m_registered = false;
    bool m_connected = false;
    quint8 m_allowed = kNotConfigured;
    int m_errorCode = 0;
    QByteArray m_server;
    QByteArray m_oifUid;
    QByteArray m_installId;
    QByteArray m_errorText;
};

QDataStream &operator<<(QDataStream &s, const QList<MyCloudStatus> &list);
QDataStream &operator>>(QDataStream &s, QList<MyCloudStatus> &list);

Q_DECLARE_METATYPE(MyCloudStatus)
Q_DECLARE_METATYPE(MyCloudStatus *)
Q_DECLARE_METATYPE(const MyCloudStatus *)
Q_DECLARE_METATYPE(QSharedPointer<MyCloudStatus>)

#endif // MYCLOUDSTATUS_H
