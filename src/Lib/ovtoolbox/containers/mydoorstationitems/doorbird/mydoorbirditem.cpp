#include "containers/mydoorstationitems/doorbird/mydoorbirditem.h"
#include "containers/mycontainerstream.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrlQuery>

#include <sys/socket.h>

#include <curl/curl.h>
#include "ovjson.h"

namespace {

const QString kApiPath = QStringLiteral("/bha-api/");
constexpr int kRtspPort = 8557;

// Where one transfer puts what it receives, with a cap on its size.
struct Sink {
    QByteArray *buffer;
    qint64 limit;
};

size_t appendBlock(char *data, size_t size, size_t count, void *target)
{
    Sink *sink = static_cast<Sink *>(target);
    const size_t bytes = size * count;
    if (qint64(sink->buffer->size()) + qint64(bytes) > sink->limit)
        return 0; // anything but the full block aborts the transfer
    sink->buffer->append(data, int(bytes));
    return bytes;
}

// Set up once per process, before the first handle; thread-safe through the
// static initialisation.
bool curlReady()
{
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

// Percent-encodes one part of a user-info so that no character in a user name
// or password can end it early or change the host.
QString userInfoPart(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

MyDoorBirdItem::MyDoorBirdItem()
{
    registerMetaTypes();
    setDoorStationType(DOORBIRD);
}

MyDoorBirdItem::~MyDoorBirdItem() = default;

void MyDoorBirdItem::registerMetaTypes()
{
    if (QMetaType::type("MyDoorBirdItem") != QMetaType::UnknownType)
        return;
    qRegisterMetaType<MyDoorBirdItem>("MyDoorBirdItem");
    qRegisterMetaType<MyDoorBirdItem *>("MyDoorBirdItem*");
    qRegisterMetaType<const MyDoorBirdItem *>("const MyDoorBirdItem*");
    qRegisterMetaType<QSharedPointer<MyDoorBirdItem>>("QSharedPointer<MyDoorBirdItem>");
    qRegisterMetaType<QList<MyDoorBirdItem>>("QList<MyDoorBirdItem>");
    qRegisterMetaType<QList<MyDoorBirdItem *>>("QList<MyDoorBirdItem*>");
    qRegisterMetaType<QList<QSharedPointer<MyDoorBirdItem>>>("QList<QSharedPointer<MyDoorBirdItem>>");
    qRegisterMetaType<QList<QPair<MyDoorBirdItem, QDateTime>>>("QList<QPair<MyDoorBirdItem,QDateTime>>");
    MyContainerStream::registerStreamOperators<MyDoorBirdItem>("MyDoorBirdItem");
}

QString MyDoorBirdItem::typeName()
{
    return QStringLiteral("MyDoorBirdItem");
}

QString MyDoorBirdItem::stationAddress() const
{
    const QString ip = getIp().toString();
    return ip.isEmpty() ? getHost() : ip;
}

QUrl MyDoorBirdItem::stationUrl(const QString &address, const QString &scheme, const QString &path)
{
    QString host = address;
    int port = -1;
    if (QHostAddress(address).isNull()) {
        // "name:port" or "[v6]:port"; anything else must be a plain host name.
        static const QRegularExpression withPort(
            QRegularExpression::anchoredPattern(QStringLiteral("(\\[[^\\]]*\\]|[^:]*):(\\d{1,5})")));
        const QRegularExpressionMatch match = withPort.match(address);
        if (match.hasMatch()) {
            host = match.captured(1);
            if (host.startsWith(QLatin1Char('[')))
                host = host.mid(1, host.size() - 2);
            port = match.captured(2).toInt();
            if (port > 65535)
                return QUrl();
        }
    }
    QUrl url;
    url.setScheme(scheme);
    url.setHost(host, QUrl::StrictMode);
    if (url.host().isEmpty())
        return QUrl();
    if (port >= 0)
        url.setPort(port);
    url.setPath(path);
    return url;
}

QString MyDoorBirdItem::mediaUrl(const QString &scheme, int port, const QString &path) const
{
    QUrl url = stationUrl(stationAddress(), scheme, path);
    if (!url.isValid())
        return QString();
    if (port >= 0)
        url.setPort(port);
    // Media players take the account from the address itself; it is written
    // with ":" and "@" even when empty, as the station's clients expect.
    const QString authority = url.authority(QUrl::FullyEncoded);
    return scheme + QStringLiteral("://") + userInfoPart(getUser(0)) + QLatin1Char(':')
        + userInfoPart(getPassword(0)) + QLatin1Char('@') + authority
        + url.path(QUrl::FullyEncoded);
}

QString MyDoorBirdItem::getVideoUrl() const
{
    return mediaUrl(QStringLiteral("rtsp"), kRtspPort, QStringLiteral("/mpeg/media.amp"));
}

QString MyDoorBirdItem::getAudioReceiveUrl() const
{
    return mediaUrl(QStringLiteral("http"), -1, kApiPath + QStringLiteral("audio-receive.cgi"));
}

QString MyDoorBirdItem::getAudioTransmitUrl() const
{
    return mediaUrl(QStringLiteral("http"), -1, kApiPath + QStringLiteral("audio-transmit.cgi"));
}

int MyDoorBirdItem::request(const QUrl &url, QByteArray *body) const
{
    QByteArray header, localBody;
    return request(url, getUser(0), getPassword(0), header, body ? *body : localBody);
}

int MyDoorBirdItem::requestFunction(const QString &url, const QString &credentials,
                                    QByteArray &header, QByteArray &body)
{
    const int colon = credentials.indexOf(QLatin1Char(':'));
    const QString user = colon < 0 ? credentials : credentials.left(colon);
    const QString password = colon < 0 ? QString() : credentials.mid(colon + 1);
    return request(QUrl(url, QUrl::StrictMode), user, password, header, body);
}

int MyDoorBirdItem::request(const QUrl &url, const QString &user, const QString &password,
                            QByteArray &header, QByteArray &body)
{
    header.clear();
    body.clear();
    CURL *curl = curlReady() ? curl_easy_init() : nullptr;
    if (!curl) {
        qCritical() << "Error during initialization of curl";
        return RequestNoHandle;
    }
    Sink headerSink{&header, kMaxHeaderBytes};
    Sink bodySink{&body, kMaxBodyBytes};
    // An address that does not make a valid URL goes to the library empty, so
    // that it fails like any other malformed address.
    const QByteArray urlBytes = url.isValid() ? url.toEncoded() : QByteArray();
    const QByteArray userBytes = user.toUtf8();
    const QByteArray passwordBytes = password.toUtf8();

    curl_easy_setopt(curl, CURLOPT_URL, urlBytes.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, kTimeoutMs);
    if (!user.isEmpty() || !password.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
        curl_easy_setopt(curl, CURLOPT_USERNAME, userBytes.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, passwordBytes.constData());
    }
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &appendBlock);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &bodySink);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &appendBlock);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &headerSink);

    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK) {
        qWarning().noquote() << QStringLiteral("request failed: %1")
                                    .arg(QString::fromUtf8(curl_easy_strerror(result)));
        curl_easy_cleanup(curl);
        return RequestFailed;
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (status == 200)
        return RequestOk;
    qWarning().noquote() << QStringLiteral("HTTP status code = %1").arg(status);
    return RequestHttpError;
}

bool MyDoorBirdItem::isReachable() const
{
    // Only a station that answered, whatever it answered, is reachable.
    const int result = request(stationUrl(stationAddress(), QStringLiteral("http"), QString()));
    return result != RequestFailed && result != RequestNoHandle;
}

int MyDoorBirdItem::getInfo()
{
    QByteArray body;
    const int result =
        request(stationUrl(stationAddress(), QStringLiteral("http"), kApiPath + QStringLiteral("info.cgi")), &body);
    if (result != RequestOk)
        return result;
    applyInfo(body);
    return RequestOk;
}

void MyDoorBirdItem::applyInfo(const QByteArray &body)
{
    const QJsonObject root = OvJson::parse(body).object();
    const QJsonArray versions = root.value(QStringLiteral("BHA")).toObject()
                                    .value(QStringLiteral("VERSION")).toArray();
    for (const QJsonValue &value : versions) {
        const QJsonObject element = value.toObject();
        QStringList relays;
        const QJsonArray relayArray = element.value(QStringLiteral("RELAYS")).toArray();
        for (const QJsonValue &relay : relayArray)
            relays.append(relay.toVariant().toString());

        QString model = element.value(QStringLiteral("DEVICE-TYPE")).toString().toUpper();
        model.remove(QStringLiteral("DOORBIRD"));
        model.remove(QLatin1Char(' '));
        setModel(model);
        setMac(element.value(QStringLiteral("WIFI_MAC_ADDR")).toVariant().toString());
        setFirmwareVersion(element.value(QStringLiteral("FIRMWARE")).toVariant().toString()
                           + QStringLiteral(" - ")
                           + element.value(QStringLiteral("BUILD_NUMBER")).toVariant().toString());
        setRelays(relays);

        // The call buttons follow from the model: the digits after "D11" or
        // "D21" count them; a suffix after a dash names a variant only.
        const int dash = model.indexOf(QLatin1Char('-'));
        const QString base = dash > 0 ? model.left(dash) : model;
        int count = -1;
        if (base.contains(QStringLiteral("D101"), Qt::CaseInsensitive)
            || base.contains(QStringLiteral("D1100"), Qt::CaseInsensitive)
            || base.contains(QStringLiteral("D2100"), Qt::CaseInsensitive)) {
            count = 1;
        } else {
            static const QRegularExpression d11(QStringLiteral("D11\\d\\d"));
            static const QRegularExpression d21(QStringLiteral("D21\\d\\d"));
            if (d11.match(base).hasMatch() || d21.match(base).hasMatch()) {
                bool ok = false;
                count = int(base.mid(3, 2).toUInt(&ok));
                if (!ok)
                    count = 0;
            }
        }
        setMaxButtonCount(qint16(count));
        if (count == 0) {
            setMaxButtonCount(100);
        } else if (count == 1) {
            ButtonHash buttons;
            buttons.insert(model.contains(QStringLiteral("D2101")) ? QStringLiteral("101")
                                                                    : QStringLiteral("1"),
                           0);
            setButtons(buttons);
        } else if (count > 1) {
            ButtonHash buttons;
            for (int i = 0; i < count; ++i)
                buttons.insert(QString::number(101 + i), qint16(i));
            setButtons(buttons);
        } else {
            qWarning().noquote() << QStringLiteral("WARNING: unknown doorbird modelType %1").arg(model);
        }
    }
}

int MyDoorBirdItem::openDoor(quint16 relayIndex) const
{
    QUrl url = stationUrl(stationAddress(), QStringLiteral("http"), kApiPath + QStringLiteral("open-door.cgi"));
    const QStringList relays = getRelays();
    if (url.isValid() && relays.size() > 1 && relayIndex < relays.size()) {
        // Encoded by hand so that '%' in a relay name stays a character too.
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("r"),
                           QString::fromLatin1(QUrl::toPercentEncoding(relays.at(relayIndex))));
        url.setQuery(query);
    }
    return request(url);
}

int MyDoorBirdItem::lightOn() const
{
    return request(stationUrl(stationAddress(), QStringLiteral("http"), kApiPath + QStringLiteral("light-on.cgi")));
}

int MyDoorBirdItem::restart() const
{
    return request(stationUrl(stationAddress(), QStringLiteral("http"), kApiPath + QStringLiteral("restart.cgi")));
}

bool MyDoorBirdItem::isDoorBird(const QHostAddress &ip)
{
    return isDoorBird(ip.toString());
}

bool MyDoorBirdItem::isDoorBird(const QString &address)
{
    QByteArray header, body;
    if (request(stationUrl(address, QStringLiteral("http"), QString()), QString(), QString(), header, body) < 0)
        return false;
    const bool found = QString::fromUtf8(body).contains(QStringLiteral("DoorBird"));
    qDebug().noquote() << QStringLiteral("Target device with Ip: %1 %2")
                              .arg(address, found ? QStringLiteral("is a DoorBird")
                                                  : QStringLiteral("is Not a DoorBird"));
    return found;
}
