#include "containers/myntpinfo.h"

#include <QTimeZone>

#include "containers/mycontainerstream.h"
#include "ovclock.h"

namespace {
constexpr qint32 kNtpInfoStreamVersion = 2;
}

const char *const MyNtpInfo::kDefaultServer = "pool.ntp.org";
const char *const MyNtpInfo::kDefaultTimeZone = "Europe/Brussels";

MyNtpInfo::MyNtpInfo()
    : m_timeZone(kDefaultTimeZone)
    , m_dateTime(OvClock::now())
    , m_servers(QStringList() << QString::fromLatin1(kDefaultServer))
{
    registerMetaTypes();
}

MyNtpInfo &MyNtpInfo::operator=(const MyNtpInfo &other)
{
    if (this != &other) {
        m_enabled = other.m_enabled;
        m_timeZone = other.m_timeZone;
        m_synchronised = other.m_synchronised;
        m_dateTime = other.m_dateTime;
        m_servers = other.m_servers;
    }
    return *this;
}

void MyNtpInfo::registerMetaTypes()
{
    if (QMetaType::type("MyNtpInfo") != QMetaType::UnknownType)
        return;
    qRegisterMetaType<MyNtpInfo>("MyNtpInfo");
    qRegisterMetaType<MyNtpInfo *>("MyNtpInfo*");
    qRegisterMetaType<const MyNtpInfo *>("const MyNtpInfo*");
    qRegisterMetaType<QSharedPointer<MyNtpInfo>>("QSharedPointer<MyNtpInfo>");
    qRegisterMetaType<QList<MyNtpInfo>>("QList<MyNtpInfo>");
    qRegisterMetaType<QList<MyNtpInfo *>>("QList<MyNtpInfo*>");
    qRegisterMetaType<QList<QSharedPointer<MyNtpInfo>>>("QList<QSharedPointer<MyNtpInfo>>");
    MyContainerStream::registerStreamOperators<MyNtpInfo>("MyNtpInfo");
    MyContainerStream::registerListStreamOperators<MyNtpInfo>("QList<MyNtpInfo>");
}

void MyNtpInfo::setTimeZone(const QByteArray &ianaId)
{
    setTimeZone(ianaId, MyContainerStream::knownTimeZone(ianaId));
}

void MyNtpInfo::setTimeZone(const QByteArray &ianaId, const QTimeZone &zone)
{
    m_timeZone = ianaId;
    // An unknown zone would turn the date-time invalid and lose it.
    if (zone.isValid())
        m_dateTime.setTimeZone(zone);
}

void MyNtpInfo::setDateTime(const QDateTime &dateTime)
{
    if (dateTime.isValid())
        m_dateTime = dateTime;
}

bool MyNtpInfo::operator==(const MyNtpInfo &other) const
{
    return m_enabled == other.m_enabled && m_timeZone == other.m_timeZone
        && m_synchronised == other.m_synchronised && m_servers == other.m_servers
        && m_dateTime == other.m_dateTime;
}

QDataStream &operator<<(QDataStream &s, const MyNtpInfo &info)
{
    s << kNtpInfoStreamVersion << info.m_enabled << info.m_timeZone << info.m_synchronised
      << info.m_servers << info.m_dateTime;
    return s;
}

QDataStream &operator>>(QDataStream &s, MyNtpInfo &info)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (!MyNtpInfo::isKnownStreamVersion(version)) {
        qDebug() << "!! version of MyNtpInfo not handled" << quint32(version);
        // The fields of an unknown version stay unread: what follows on the
        // stream cannot be read reliably.
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    bool enabled = true;
    QByteArray timeZone;
    bool synchronised = false;
    QStringList servers;
    QDateTime dateTime;
    s >> enabled >> timeZone >> synchronised;
    if (!MyContainerStream::readStringList(s, servers))
        return s;
    if (version == 2 && !MyContainerStream::readDateTime(s, dateTime))
        return s;
    if (s.status() != QDataStream::Ok)
        return s;
    info.m_enabled = enabled;
    info.setTimeZone(timeZone);
    info.m_synchronised = synchronised;
    info.m_servers = servers;
    if (version == 2)
        info.setDateTime(dateTime);
    return s;
}

QDebug operator<<(QDebug debug, const MyNtpInfo &info)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote();
    debug << "(" << "Enabled:" << info.m_enabled << ", time zone:" << info.m_timeZone
          << ", sync'ed:" << info.m_synchronised << ", servers:" << "("
          << info.m_servers.join(QStringLiteral(", ")) << ")" << ", datetime:" << info.m_dateTime
          << ")";
    return debug;
}
