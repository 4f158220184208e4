#include "IoObj/qcameraobj.h"
#include "filereader/ovtable.h"

#include <QDebug>
#include <QRegularExpression>

#include "IoObj/qbaseio.h"
#include "Tools/myrecordtext.h"
#include "ovbytes.h"

QCameraObj::QCameraObj() = default;

QCameraObj::QCameraObj(const SCamera *record, const QTextCodec *codec)
{
    if (record)
        fillParamFromStruct(record, codec);
}

QCameraObj::~QCameraObj() = default;

QCameraObj::VideoType QCameraObj::validateVideoType(int value)
{
    if (value >= VideoDoorStation && value <= VideoDoorBird)
        return VideoType(value);
    qDebug() << "Variable type not handled, set to default" << int(VideoIpCamera);
    return VideoIpCamera;
}

bool QCameraObj::fillParamFromStruct(const SCamera *record, const QTextCodec *codec)
{
    if (!record)
        return false;
    const QByteArray &r = record->bytes();
    m_recordFlag = OvBytes::getU8(r, SCamera::RecordFlag) != 0;
    m_videoType = validateVideoType(OvBytes::getU8(r, SCamera::VideoType));
    const QString password = MyRecordText::readLatin1(r, SCamera::Password, SCamera::kPasswordWidth);

    if (m_videoType == VideoDoorStation || m_videoType == VideoDoorBird) {
        m_url = QUrl();
        m_url.setPassword(password, QUrl::DecodedMode);
        m_jpegStream = false;
    } else {
        // Each part goes into its own place of the URL, so that '@', ':', '/',
        // '#' or '?' in a user name or password never reopen as a host or path.
        QUrl url;
        QString scheme = MyRecordText::readLatin1(r, SCamera::Scheme, SCamera::kSchemeWidth);
        scheme.remove(QRegularExpression(QStringLiteral(":\\/\\/.*")));
        url.setScheme(scheme);
        // an empty field is no login: the URL then has no ":@" before its host
        const QString user = MyRecordText::readLatin1(r, SCamera::UserName, SCamera::kUserWidth);
        if (!user.isEmpty() || !password.isEmpty())
            url.setUserName(user, QUrl::DecodedMode);
        if (!password.isEmpty())
            url.setPassword(password, QUrl::DecodedMode);
        // a record without host still names one, 0.0.0.0: a URL without
        // host would lose its port on the next save
        url.setHost(QHostAddress(OvBytes::getLe32(r, SCamera::Host)).toString());
        const quint16 port = OvBytes::getLe16(r, SCamera::Port);
        if (port != SCamera::kNoPort)
            url.setPort(port);
        QString path = MyRecordText::readLatin1(r, SCamera::Path, SCamera::kPathWidth);
        QString query;
        const int mark = path.indexOf(QLatin1Char('?'));
        if (mark >= 0) {
            query = path.mid(mark + 1);
            path.truncate(mark);
        }
        if (!path.startsWith(QLatin1Char('/')))
            path.prepend(QLatin1Char('/'));
        url.setPath(path, QUrl::DecodedMode);
        if (mark >= 0)
            url.setQuery(query, QUrl::TolerantMode);
        if (!url.isValid())
            qWarning() << "Invalid stream URL" << url.toString(QUrl::RemovePassword);
        m_url = url;
        m_jpegStream = OvBytes::getU8(r, SCamera::JpegStream) != 0;
    }
    m_name = MyRecordText::read(r, OvTextFields::ofTable(OvTableCameraList), codec);
    return true;
}

namespace {
constexpr qint32 kCameraStreamVersion = 1;

// The record's port field holds the URL's port only for a URL with a scheme
// and a host; any other URL is written with port 80.
bool recordKeepsPort(const QUrl &url)
{
    return url.isValid() && !url.scheme().isEmpty() && !url.host().isEmpty();
}
} // namespace

bool QCameraObj::hasVersionedParam() const
{
    // the cameras of door stations take their address from the station
    const bool ownUrl = m_videoType == VideoStream || m_videoType == VideoIpCamera;
    return ownUrl && recordKeepsPort(m_url) && m_url.port() == SCamera::kNoPort;
}

QDataStream &QCameraObj::serializeParam(QDataStream &s) const
{
    s << kCameraStreamVersion << qint32(m_url.port());
    return s;
}

QDataStream &QCameraObj::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "deSerializeParam" << "Unable to extract version of QCameraObj" << m_name;
        return s;
    }
    if (version != kCameraStreamVersion) {
        qWarning().noquote() << "Version" << version << "of QCameraObj" << m_name << "parameters not handled !!";
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    qint32 port = -1;
    s >> port;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "deSerializeParam" << "Unable to extract the port of QCameraObj" << m_name;
        return s;
    }
    // only a port the record could not give; a record that gave one wins
    if (port >= 0 && port <= 0xFFFF && recordKeepsPort(m_url) && m_url.port() < 0)
        m_url.setPort(port);
    return s;
}

bool QCameraObj::fillOv2Table(SCamera *record, const QTextCodec *codec) const
{
    if (!record)
        return false;
    record->clear();
    QByteArray &r = record->bytes();
    OvBytes::putU8(r, SCamera::InUse, 1);
    OvBytes::putU8(r, SCamera::RecordFlag, m_recordFlag ? 1 : 0);
    OvBytes::putU8(r, SCamera::VideoType, quint8(m_videoType));
    OvBytes::putU8(r, SCamera::JpegStream, m_jpegStream ? 1 : 0);

    quint16 port = 80;
    if (recordKeepsPort(m_url))
        port = m_url.port() < 0 ? SCamera::kNoPort : quint16(m_url.port());
    OvBytes::putLe16(r, SCamera::Port, port);

    quint32 ipv4 = 0;
    const QString host = m_url.host();
    if (!host.isEmpty()) {
        bool ok = false;
        const QHostAddress address(host);
        ipv4 = address.toIPv4Address(&ok);
        if (!ok || address.protocol() != QAbstractSocket::IPv4Protocol) {
            qWarning().noquote() << "Camera" << m_name << ": the host" << host
                                 << "is not an IPv4 address, the record carries no host";
            ipv4 = 0;
        }
    }
    OvBytes::putLe32(r, SCamera::Host, ipv4);

    QString path = m_url.path(QUrl::FullyDecoded);
    const QString query = m_url.query(QUrl::FullyDecoded);
    if (!query.isEmpty())
        path += QLatin1Char('?') + query;
    QTextCodec *latin1 = QTextCodec::codecForName("ISO-8859-1");
    MyRecordText::write(r, SCamera::Path, SCamera::kPathWidth, path, latin1);
    MyRecordText::write(r, SCamera::UserName, SCamera::kUserWidth, m_url.userName(QUrl::FullyDecoded), latin1);
    MyRecordText::write(r, SCamera::Password, SCamera::kPasswordWidth, m_url.password(QUrl::FullyDecoded),
                        latin1);
    MyRecordText::write(r, SCamera::Scheme, SCamera::kSchemeWidth, m_url.scheme(), latin1);
    MyRecordText::write(r, OvTextFields::ofTable(OvTableCameraList), m_name, codec);
    return true;
}

void QCameraObj::setName(const QString &name)
{
    m_name = name;
    if (m_camIo && m_camIo->getName() != name)
        m_camIo->setName(name);
}

void QCameraObj::setHost(const QHostAddress &address)
{
    m_url.setHost(address.toString());
}

void QCameraObj::setUserName(const QString &user)
{
    m_url.setUserName(user, QUrl::DecodedMode);
}

void QCameraObj::setPassword(const QString &password)
{
    m_url.setPassword(password, QUrl::DecodedMode);
}

void QCameraObj::setScheme(QString scheme)
{
    scheme.remove(QRegularExpression(QStringLiteral(":\\/\\/.*")));
    m_url.setScheme(scheme);
}
