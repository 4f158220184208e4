#ifndef MYNTPINFO_H
#define MYNTPINFO_H

#include <QByteArray>
#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QStringList>
#include <QTimeZone>

// Time synchronisation settings of an installation.
class MyNtpInfo {
public:
    static const char *const kDefaultServer;
    static const char *const kDefaultTimeZone;

    MyNtpInfo();
    MyNtpInfo(const MyNtpInfo &other) = default;
    MyNtpInfo &operator=(const MyNtpInfo &other);

    // Registers the value and its pointer, shared-pointer and list forms with
    // their stream operators; does nothing once the type is known.
    static void registerMetaTypes();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    QByteArray getTimeZone() const { return m_timeZone; }
    // Also moves the date-time into that zone.
    void setTimeZone(const QByteArray &ianaId);
    // The same with the zone already built for that id (knownTimeZone).
    void setTimeZone(const QByteArray &ianaId, const QTimeZone &zone);
    bool isSynchronised() const { return m_synchronised; }
    void setSynchronised(bool synchronised) { m_synchronised = synchronised; }
    QDateTime getDateTime() const { return m_dateTime; }
    // An invalid date-time is ignored.
    void setDateTime(const QDateTime &dateTime);
    QStringList getServers() const { return m_servers; }
    void setServers(const QStringList &servers) { m_servers = servers; }

    // Whether the stream reader knows records of that stream version; one
    // it does not know is left unread and the stream marked corrupt.
    static bool isKnownStreamVersion(qint32 version) { return version == 1 || version == 2; }

    bool operator==(const MyNtpInfo &other) const;
    bool operator!=(const MyNtpInfo &other) const { return !(*this == other); }

    friend QDataStream &operator<<(QDataStream &s, const MyNtpInfo &info);
    friend QDataStream &operator>>(QDataStream &s, MyNtpInfo &info);
    friend QDebug operator<<(QDebug debug, const MyNtpInfo &info);

private:
    bool m_enabled = true;
    QByteArray m_timeZone;
    bool m_synchronised = false;
    QDateTime m_dateTime;
    QStringList m_servers;
};

Q_DECLARE_METATYPE(MyNtpInfo)
Q_DECLARE_METATYPE(MyNtpInfo *)
Q_DECLARE_METATYPE(const MyNtpInfo *)
Q_DECLARE_METATYPE(QSharedPointer<MyNtpInfo>)
Q_DECLARE_METATYPE(QList<MyNtpInfo>)
Q_DECLARE_METATYPE(QList<MyNtpInfo *>)
Q_DECLARE_METATYPE(QList<QSharedPointer<MyNtpInfo>>)

#endif // MYNTPINFO_H
