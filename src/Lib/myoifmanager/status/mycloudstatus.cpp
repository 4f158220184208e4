#include "containers/mycontainerstream.h"
#include "status/mycloudstatus.h"

#include "Tools/mystreamlist.h"
#include "ovstream.h"

const char *const MyCloudStatus::kProductionHost = "cloud.orvanta2.net";
const char *const MyCloudStatus::kTestHostLabel = "cloudtest";

namespace {

const char *const kCorrupted = "OHUV_CLOUDINFO seems to be corrupted, abort";

void writeBytes(QDataStream &s, const QByteArray &bytes)
{
    s << qint32(bytes.size());
    s.writeRawData(bytes.constData(), bytes.size());
}

// A length and its raw bytes. A length that is negative or beyond what the
// stream still holds marks it corrupt before anything is allocated.
bool readBytes(QDataStream &s, QByteArray &bytes, bool warn)
{
    qint32 length = 0;
    s >> length;
    if (s.status() != QDataStream::Ok || !OvStream::checkCount(s, length, 1)) {
        if (warn)
            qWarning() << kCorrupted;
        return false;
    }
    QByteArray buffer(length, '\0');
    if (s.readRawData(buffer.data(), length) != length) {
        s.setStatus(QDataStream::ReadPastEnd);
        if (warn)
            qWarning() << kCorrupted;
        return false;
    }
    bytes = buffer;
    return true;
}

} // namespace

MyCloudStatus::MyCloudStatus()
{
    registerMetaTypes();
}

void MyCloudStatus::registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<MyCloudStatus>("MyCloudStatus");
        qRegisterMetaType<MyCloudStatus *>("MyCloudStatus *");
        qRegisterMetaType<QSharedPointer<MyCloudStatus>>("QSharedPointer<MyCloudStatus>");
        qRegisterMetaType<const MyCloudStatus *>("const MyCloudStatus *");
        qRegisterMetaType<QList<MyCloudStatus>>("QList<MyCloudStatus>");
        qRegisterMetaType<QList<MyCloudStatus *>>("QList<MyCloudStatus *>");
        qRegisterMetaType<QList<QSharedPointer<MyCloudStatus>>>("QList<QSharedPointer<MyCloudStatus>>");
        MyContainerStream::registerStreamOperators<MyCloudStatus>("MyCloudStatus");
        MyContainerStream::registerListStreamOperators<MyCloudStatus>("QList<MyCloudStatus>");
        return true;
    }();
    Q_UNUSED(registered)
}

QByteArray MyCloudStatus::getServerType(const QByteArray &host)
{
    if (host.isEmpty())
        return QByteArrayLiteral("n/a");
    if (host.startsWith(kTestHostLabel))
        return QByteArrayLiteral("Test");
    if (host == kProductionHost)
        return QByteArrayLiteral("Production");
    return QByteArrayLiteral("Unknown");
}

bool MyCloudStatus::operator==(const MyCloudStatus &other) const
{
    return m_allowed == other.m_allowed && m_registered == other.m_registered &&
           m_connected == other.m_connected && m_server == other.m_server && m_oifUid == other.m_oifUid &&
           m_installId == other.m_installId && m_errorText == other.m_errorText &&
           m_errorCode == other.m_errorCode;
}

QDataStream &operator<<(QDataStream &s, const MyCloudStatus &v)
{
    s << MyCloudStatus::kStreamVersion << qint8(v.m_allowed) << qint8(v.m_registered ? 1 : 0)
      << qint8(v.m_connected ? 1 : 0);
    writeBytes(s, v.m_server);
    writeBytes(s, v.m_oifUid);
    writeBytes(s, v.m_installId);
    s << qint32(v.m_errorCode);
    writeBytes(s, v.m_errorText);
    return s;
}

bool MyCloudStatus::readAnswer(const QByteArray &data, MyCloudStatus &status)
{
    QDataStream in(data);
    in.setByteOrder(QDataStream::BigEndian);
    in >> status;
    return in.status() == QDataStream::Ok;
}

QDataStream &operator>>(QDataStream &s, MyCloudStatus &v)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != MyCloudStatus::kStreamVersion) {
        qDebug() << "!! version of MyCloudStatus not handled" << quint32(version);
        return s;
    }
    qint8 byte = 0;
    s >> byte;
    if (s.status() != QDataStream::Ok)
        return s;
    v.m_allowed = quint8(byte);
    s >> byte;
    if (s.status() != QDataStream::Ok)
        return s;
    v.m_registered = byte != 0;
    s >> byte;
    if (s.status() != QDataStream::Ok)
        return s;
    v.m_connected = byte != 0;
    if (!readBytes(s, v.m_server, false) || !readBytes(s, v.m_oifUid, false) ||
        !readBytes(s, v.m_installId, true))
        return s;
    qint32 code = 0;
    s >> code;
    if (s.status() != QDataStream::Ok) {
        qWarning() << kCorrupted;
        return s;
    }
    QByteArray text;
    if (!readBytes(s, text, true))
        return s;
    v.m_errorCode = code;
    v.m_errorText = text;
    return s;
}

QDebug operator<<(QDebug d, const MyCloudStatus &v)
{
    QDebugStateSaver saver(d);
    d.nospace() << "Allowed:" << int(qint8(v.m_allowed)) << ", registered:" << (v.m_registered ? "true" : "false")
                << ", connected:" << (v.m_connected ? "true" : "false") << ", server:" << v.m_server
                << ", OifUID:" << v.m_oifUid << ", InstallID:" << v.m_installId << ", Error:" << v.m_errorText
                << " (" << quint32(v.m_errorCode) << ")";
    return d;
}

QDataStream &operator<<(QDataStream &s, const QList<MyCloudStatus> &list)
{
    return MyStreamList::write(s, list);
}

QDataStream &operator>>(QDataStream &s, QList<MyCloudStatus> &list)
{
    return MyStreamList::read(s, list, 27);
}
