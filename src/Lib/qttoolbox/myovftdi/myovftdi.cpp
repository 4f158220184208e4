/*
 * Runs a session with a master over UDP or a WebSocket, from the URL through login and traffic to
 * the logout. connectPort stores the device and its login, ends the previous link and hands a URL
 * to connectPortEth, which opens a socket or first has a service name resolved. The socket slots
 * move m_sessionState on, pass text lines to treatSessionLine and append records to m_rxFrames,
 * where takeRxFrame collects them. Progress is announced through emitState, while the end of a
 * link emits connectStateChanged directly, often some time after disconnectPort has returned.
 */
#include "myovftdi.h"
#include "myovftdisession.h"
#include "mywebsocketdelay.h"

#include "lib/bonjourservice/bonjourserviceresolver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMetaEnum>
#include <QNetworkDatagram>
#include <QSslConfiguration>
#include <QUdpSocket>
#include <QUrlQuery>
#include <QWebSocket>

#if __has_include("brisalto_githash.h")
#include "brisalto_githash.h"
#endif
#ifndef BRISALTO_GIT_HASH
// Stands in when no generated header defines the hash, so getGitHash compiles and returns text in
// such a build too.
#define BRISALTO_GIT_HASH "00000000"
#endif

// The CA certificate is a resource of this static library, which the
// executable does not pull in by itself.
static void initCertificateResource()
{
    // Q_INIT_RESOURCE has to be used outside any namespace, which is why this function stands
    // before the unnamed one.
    Q_INIT_RESOURCE(certs);
}

namespace {

// Fills in for a URL without a port, in the stored device as well as in the URL that is opened.
constexpr quint16 kDefaultPort = 17481;
// Counted from the moment the UDP socket is connected; cb_loginTimeOut_expired then gives up a
// session that has not opened.
constexpr int kLoginTimeoutMs = 3000;
// How long a UDP socket stays after the logout, for the master to take it.
constexpr int kLogoutWaitMs = 1500;

// A URL as the session's messages show it: the password removed, the user
// name kept.
QString shownUrl(QUrl url)
{
    // The URL is a copy, so the caller's keeps its password. Without a user name the whole user
    // part is cleared, leaving no empty remainder in front of the host.
    url.setPassword(QString());
    if (url.userName().isEmpty())
        url.setUserInfo(QString());
    return url.toString();
}

const char *stateName(MyOvFtdi::SessionState state)
{
    return QMetaEnum::fromType<MyOvFtdi::SessionState>().valueToKey(state);
}

QList<QSslCertificate> builtInCa()
{
    // The resource has to be registered before the path can be opened. A missing file is logged
    // and gives an empty list.
    initCertificateResource();
    QFile f(QStringLiteral(":/certs/ca.crt"));
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning() << "CA certificate of the master link missing";
        return QList<QSslCertificate>();
    }
    return QSslCertificate::fromData(f.readAll(), QSsl::Pem);
}

// One list for the whole process, loaded from the resource on first use and replaced by
// setCaCertificates. openWebSocket copies it into each new socket, so a change counts from the
// next connection and leaves an open one alone.
QList<QSslCertificate> &caStore()
{
    static QList<QSslCertificate> certs = builtInCa();
    return certs;
}

// A build given no CA of its masters holds a placeholder that signs none:
// the first master refused for it says so, and how to build with the CA.
void noteMissingMasterCa()
{
    static bool said = false;
    if (said || !MyOvFtdi::masterCaIsPlaceholder())
        return;
    said = true;
    qWarning().noquote()
        << "The masters' CA was not given at build time: this program trusts only a placeholder certificate,"
           " which signs no master. Build it with the certificate of the CA that signs your masters:"
           " BRISALTO_MASTER_CA=/path/to/ca.pem bash scripts/run.sh (or scripts/package.sh),"
           " or cmake -DBRISALTO_MASTER_CA=/path/to/ca.pem";
}

} // namespace

MyOvFtdi::MyOvFtdi(QObject *parent)
    : QObject(parent)
{
    // Registered so that states and devices can also be carried by queued signals.
    qRegisterMetaType<MyOvFtdi::SessionState>("MyOvFtdi::SessionState");
    MyOvComDevice::registerMetaTypes();
}

MyOvFtdi::~MyOvFtdi()
{
    // The sockets and timers are children: one released with deleteLater()
    // (a socket may be dropped from inside its own signal) goes with the
    // port at the latest, even after the last event loop.
    disconnectPort(QString());
    // If a UDP session was open, the call above has sent LOGOUT and left the socket waiting for
    // m_logoutTimer. Nothing waits for that timer here: the socket is released right away.
    dropWebSocket();
    if (m_udpSocket) {
        m_udpSocket->disconnect(this);
        m_udpSocket->deleteLater();
        m_udpSocket = nullptr;
    }
    m_resolver.reset();
}

quint8 MyOvFtdi::validateSessionState(quint8 value, bool *ok)
{
    // SessionDenied is taken as the highest state, so one added behind it in the enum is refused
    // until this line changes. A refused value comes back as 0, which is itself accepted as input;
    // `ok` tells the two apart.
    const bool good = value <= SessionDenied;
    if (ok)
        *ok = good;
    return good ? value : 0;
}

QString MyOvFtdi::getGitHash()
{
    return QStringLiteral(BRISALTO_GIT_HASH);
}

void MyOvFtdi::setCaCertificates(const QList<QSslCertificate> &certificates)
{
    caStore() = certificates;
}

QList<QSslCertificate> MyOvFtdi::caCertificates()
{
    return caStore();
}

bool MyOvFtdi::masterCaIsPlaceholder()
{
    initCertificateResource();
    // A marker file in the resources decides, not the certificate itself.
    return QFile::exists(QStringLiteral(":/certs/placeholder"));
}

QStringList MyOvFtdi::masterCaDescriptions()
{
    // The remark is tied to the certificate and not to the build: a CA installed with
    // setCaCertificates gets none, even where the placeholder is built in.
    const QList<QSslCertificate> placeholder = masterCaIsPlaceholder() ? builtInCa() : QList<QSslCertificate>();
    QStringList out;
    for (const QSslCertificate &ca : caStore()) {
        QString text = describeCertificate(ca);
        if (placeholder.contains(ca))
            text += QCoreApplication::translate("MyOvFtdi", " (the placeholder built in without a CA, which signs no master)");
        out.append(text);
    }
    return out;
}

QString MyOvFtdi::describeCertificate(const QSslCertificate &certificate)
{
    // All three values go into one arg() call, so a "%2" inside a certificate's name is not taken
    // for a place to fill. The dates are in UTC and therefore read the same in every time zone.
    return QCoreApplication::translate("MyOvFtdi", "\"%1\", valid from %2 to %3")
        .arg(certificate.subjectDisplayName(), certificate.effectiveDate().toUTC().date().toString(Qt::ISODate),
             certificate.expiryDate().toUTC().date().toString(Qt::ISODate));
}

QString MyOvFtdi::masterCertificateDescription() const
{
    // The chain is filled when cb_webSock_sslErrors refuses a master and emptied by connectPort,
    // so the text belongs to the latest attempt. The first entry of the chain is the peer's own
    // certificate.
    return m_refusedChain.isEmpty() ? QString() : describeCertificate(m_refusedChain.first());
}

QString MyOvFtdi::masterIssuerDescription() const
{
    if (m_refusedChain.isEmpty())
        return QString();
    const QSslCertificate &master = m_refusedChain.first();
    if (master.isSelfSigned())
        return QCoreApplication::translate("MyOvFtdi", "itself (a self-signed certificate)");
    const QString issuer = master.issuerDisplayName();
    // The issuer is looked up among the refused certificates by its display name. If it is there,
    // its validity can be shown too; otherwise the name alone is returned in quotes.
    for (const QSslCertificate &other : m_refusedChain) {
        if (other != master && other.subjectDisplayName() == issuer)
            return describeCertificate(other);
    }
    return QStringLiteral("\"%1\"").arg(issuer);
}

void MyOvFtdi::emitState()
{
    // A session opens once: the lines that follow its opening (the module's
    // version among them) leave it open without announcing it again, which
    // would restart the identification and the keep-alive set-up.
    if (m_sessionState == SessionOpened && m_openingReported)
        return;
    // Any other state clears the flag: Opening, Opened, Opened, Connecting, Opened gives four
    // signals, the third call being dropped. The end of a link bypasses this method and leaves the
    // flag set; the Connecting state of the next link clears it.
    m_openingReported = m_sessionState == SessionOpened;
    emit connectStateChanged(m_connected, m_sessionState, m_message);
}

void MyOvFtdi::queue(const MyRxFrame &record, bool notify)
{
    m_rxFrames.append(record);
    if (notify)
        emit newFrame(this);
}

// Hands out the oldest record, or a default one when the queue is empty. Over UDP one newFrame may
// stand for several records, so taking one per signal can leave some behind.
MyRxFrame MyOvFtdi::takeRxFrame()
{
    return m_rxFrames.isEmpty() ? MyRxFrame() : m_rxFrames.takeFirst();
}

QString MyOvFtdi::userName() const
{
    return m_sessionUser;
}

QString MyOvFtdi::password() const
{
    return m_sessionPassword;
}

bool MyOvFtdi::setComDevice(const MyOvComDevice &device)
{
    // Refused while connected, because the open link still reads its serial, its port and its
    // description from m_device.
    if (m_connected)
        return false;
    m_device = device;
    return true;
}

QUrl MyOvFtdi::getDeviceUrl(bool withQuery) const
{
    return m_device.getUrl(withQuery);
}

bool MyOvFtdi::connectPortUrl(const QString &url)
{
    MyOvComDevice device;
    device.setUrl(QUrl::fromUserInput(url), false);
    return connectPort(device);
}

bool MyOvFtdi::reconnectPort()
{
    m_rxFrames.clear();
    // A copy is passed because connectPort overwrites m_device while it still holds its parameter
    // by reference.
    return connectPort(MyOvComDevice(m_device));
}

bool MyOvFtdi::connectPort(const MyOvComDevice &device)
{
    m_rxFrames.clear();
    const QUrl given = device.getUrl(false);
    // A reconnection reuses the login of the session it repeats: the stored
    // URL lost its user information when that session opened.
    const bool sameTarget = MyOvComDevice::withoutUserInfo(given) == MyOvComDevice::withoutUserInfo(m_device.getUrl(false));
    // A login in the URL replaces the remembered one, and a new target without a login clears it.
    // After a connection to one master with a login, the same URL without it keeps user and
    // password, while another master's URL starts with both empty.
    if (!given.userInfo().isEmpty() || !sameTarget) {
        m_sessionUser = given.userName(QUrl::FullyDecoded);
        m_sessionPassword = given.password(QUrl::FullyDecoded);
    }
    m_device = device;
    m_sessionError = SessionUndefined;
    m_certificateErrors.clear();
    m_refusedChain.clear();
    // m_device already names the new target here, yet the LOGOUT of an open UDP link still reaches
    // the old master, since writeRaw uses the peer the socket is connected to.
    disconnectPort(QString());
    // The logout just sent does not wait here: its wait would end the link
    // made next.
    if (m_logoutTimer && m_logoutTimer->isActive())
        endUdpLink(QString());

    const QString scheme = m_device.getUrl(true).scheme();
    // These two schemes return false without a message or a state signal of their own; an unknown
    // scheme below is announced through emitState.
    if (scheme == QLatin1String("usb") || scheme == QLatin1String("serial"))
        return false;
    if (scheme != QLatin1String("udp") && scheme != QLatin1String("ws") && scheme != QLatin1String("wss")) {
        qDebug() << "unhandled scheme : " << scheme;
        m_message = QStringLiteral("ERROR:Malformed URL:ERROR\r\n");
        emitState();
        return false;
    }
    // The port goes into the device and not just into the URL passed on, because writeRaw and the
    // UDP state handler read it from m_device.
    if (m_device.getUrl(false).port() == -1)
        m_device.setPort(kDefaultPort, m_device.getCurrentTarget());
    return connectPortEth(m_device.getUrl(true).toString(QUrl::FullyEncoded));
}

bool MyOvFtdi::connectPortEth(QString urlText)
{
    QUrl url(urlText, QUrl::StrictMode);
    const QUrlQuery query(url);
    bool ok = false;
    const uint mtu = query.queryItemValue(QStringLiteral("mtu")).toUInt(&ok);
    // The mtu parameter can lower the buffer length but not raise it: mtu=1800 gives 900 for wss
    // and leaves udp at 700, mtu=1000 gives 500 for both. A missing or malformed value counts as 0
    // and keeps the default.
    const quint16 half = ok ? quint16(mtu / 2) : 0;
    m_rxFrames.clear();
    m_bufLen = url.scheme() == QLatin1String("wss") ? 1024 : 700;
    if (half != 0 && half < m_bufLen)
        m_bufLen = half;
    qDebug() << "Buflen" << m_bufLen;
    if (url.port() == -1)
        url.setPort(kDefaultPort);
    m_password = url.password(QUrl::FullyDecoded);

    if (url.scheme() == QLatin1String("udp")) {
        m_udpSocket = new QUdpSocket(this);
        // The slots have to be connected before bind() below: binding changes the socket to
        // BoundState, and cb_udpSock_stateChanged starts the connection to the master from that
        // signal.
        connect(m_udpSocket, &QUdpSocket::readyRead, this, &MyOvFtdi::cb_udpSock_readResponse);
        connect(m_udpSocket, &QAbstractSocket::errorOccurred, this,
                &MyOvFtdi::cb_udpSock_error);
        connect(m_udpSocket, &QAbstractSocket::stateChanged, this, &MyOvFtdi::cb_udpSock_stateChanged);
        const QString host = m_device.getUrl(false).host();
        m_peerAddress = QHostAddress(host);
        if (m_peerAddress.isNull()) {
            // This lookup blocks the caller until it ends; a host given as a literal address skips
            // it. The first address found also decides between the IPv4 and IPv6 wildcard for the
            // bind.
            const QHostInfo info = QHostInfo::fromName(host);
            if (info.addresses().isEmpty()) {
                m_message = QStringLiteral("ERROR:Malformed URL:ERROR\r\n");
                emitState();
                return false;
            }
            m_peerAddress = info.addresses().first();
        }
        m_sessionState = SessionConnecting;
        m_message = QStringLiteral("Connecting to %1\r\n").arg(shownUrl(url));
        emitState();
        // Set ahead of bind(), whose state signals may already lead to disconnectPort; that method
        // ends a link not yet connected in this mode only.
        m_linkMode = LinkEth;
        // any local port, on the wildcard address of the master's protocol
        const QHostAddress local = m_peerAddress.protocol() == QAbstractSocket::IPv6Protocol
                                       ? QHostAddress(QHostAddress::AnyIPv6)
                                       : QHostAddress(QHostAddress::AnyIPv4);
        const bool bound = m_udpSocket->bind(local, 0, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
        qDebug() << "Binding" << url.port() << (bound ? "true" : "false");
        return true;
    }

    // Such a URL names a service rather than a host. The attempt goes on in one of the two
    // resolver slots, so true means that resolving has begun, not that a link exists.
    if (query.hasQueryItem(QStringLiteral("registeredType"))) {
        const BonjourRecord record(query.queryItemValue(QStringLiteral("serviceName"), QUrl::FullyDecoded),
                                   query.queryItemValue(QStringLiteral("registeredType"), QUrl::FullyDecoded),
                                   query.queryItemValue(QStringLiteral("replyDomain"), QUrl::FullyDecoded));
        // Created on first need and kept for later connections, so its signals are connected once.
        if (!m_resolver) {
            m_resolver = QSharedPointer<BonjourServiceResolver>(new BonjourServiceResolver(this),
                                                                &QObject::deleteLater);
            connect(m_resolver.data(), &BonjourServiceResolver::bonjourRecordResolved, this,
                    &MyOvFtdi::cb_bonjourResolver_bonjourRecordResolved);
            connect(m_resolver.data(), &BonjourServiceResolver::error, this, &MyOvFtdi::cb_bonjourResolver_error);
        }
        m_sessionState = SessionResolving;
        m_message = QStringLiteral("Resolving ZeroConf URL : %1.%2.%3\r\n")
                        .arg(record.serviceName, record.replyDomain, record.registeredType);
        emitState();
        m_linkMode = LinkEth;
        m_resolver->resolveBonjourRecord(record);
        return true;
    }

    m_linkMode = LinkEth;
    openWebSocket(m_device.getUrl(true), QString());
    return true;
}

void MyOvFtdi::dropWebSocket()
{
    if (!m_webSocket)
        return;
    // Cut off first, so that nothing the socket still emits before its delayed deletion reaches
    // this object.
    m_webSocket->disconnect(this);
    m_webSocket->deleteLater();
    m_webSocket = nullptr;
}

void MyOvFtdi::openWebSocket(const QUrl &url, const QString &message)
{
    // An earlier socket may still be open at this point, since disconnectPortEth sends LOGOUT and
    // then leaves it waiting for its disconnected signal.
    dropWebSocket();
    m_webSocket = new QWebSocket(QString(), QWebSocketProtocol::Version13, this);
    QSslConfiguration conf;
    // Has to be in place before open(), as the handshake works with it. With VerifyPeer a
    // certificate that these CAs do not vouch for is reported to cb_webSock_sslErrors.
    conf.setCaCertificates(caCertificates());
    conf.setProtocol(QSsl::SecureProtocols);
    conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
    m_webSocket->setSslConfiguration(conf);
    connect(m_webSocket, &QWebSocket::connected, this, &MyOvFtdi::cb_webSock_connected);
    connect(m_webSocket, &QWebSocket::disconnected, this, &MyOvFtdi::cb_webSock_disconnected);
    connect(m_webSocket, &QWebSocket::binaryMessageReceived, this, &MyOvFtdi::cb_webSock_binaryMessageReceived);
    connect(m_webSocket, &QWebSocket::textMessageReceived, this, &MyOvFtdi::cb_webSock_textMessageReceived);
    connect(m_webSocket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            &MyOvFtdi::cb_webSock_error);
    connect(m_webSocket, &QWebSocket::sslErrors, this, &MyOvFtdi::cb_webSock_sslErrors);
    m_sessionState = SessionConnecting;
    m_message = message.isEmpty() ? QStringLiteral("Connecting to %1\r\n").arg(shownUrl(url))
                                  : message;
    emitState();
    // The login travels inside the session, never in the handshake request.
    m_webSocket->open(MyOvComDevice::withoutUserInfo(url));
}

// A connected link is shut down according to its mode. For a session already closed the closed
// signal is merely repeated with the new message, and an attempt still under way is ended if it
// was a network link. In the remaining case nothing is emitted.
void MyOvFtdi::disconnectPort(const QString &message)
{
    qInfo() << "### Disconnect";
    m_rxFrames.clear();
    if (m_connected) {
        if (m_linkMode == LinkNone) {
            m_connected = false;
            m_sessionState = SessionClosed;
            m_message = message;
            emit connectStateChanged(false, SessionClosed, message);
        } else {
            disconnectPortEth(message);
        }
        return;
    }
    if (m_sessionState == SessionClosed) {
        m_message = message;
        emit connectStateChanged(false, SessionClosed, message);
    } else if (m_linkMode == LinkEth) {
        disconnectPortEth(message);
    }
}

// The link is not always gone on return. An open UDP session lingers for its logout, and a
// connected WebSocket reports its end from cb_webSock_disconnected; an unfinished UDP login and a
// pending name resolution end at once.
void MyOvFtdi::disconnectPortEth(const QString &message)
{
    qDebug().noquote() << "disconnect" << (m_connected ? "true" : "false") << stateName(m_sessionState)
                       << stateName(m_sessionError) << message;
    m_rxFrames.clear();
    stopHelloTimer();
    if (m_loginTimer)
        m_loginTimer->stop();
    // A name still being resolved is given up: its answer is for no link.
    if (m_resolver)
        m_resolver->cleanupResolve();
    // Remembered because the next step may turn Opened into Closing, while the UDP branch has to
    // know whether a LOGOUT is due.
    const SessionState previous = m_sessionState;
    if (m_sessionState == SessionOpened)
        m_sessionState = SessionClosing;

    if (m_udpSocket) {
        // An end asked for while the logout waits (a new connection, the
        // window closing) ends the link now, without a second logout.
        if (m_logoutTimer && m_logoutTimer->isActive()) {
            endUdpLink(message);
            return;
        }
        if (previous == SessionOpened || previous == SessionClosing) {
            writeRaw(QByteArrayLiteral("LOGOUT"));
            // The socket stays while the master takes the logout; the timer
            // ends the link, so the window goes on meanwhile.
            m_sessionState = SessionClosing;
            if (!m_logoutTimer) {
                m_logoutTimer = new QTimer(this);
                m_logoutTimer->setSingleShot(true);
            }
            // The timer is reused, and its slot carries the message of one particular logout.
            // Without this disconnect the slots of earlier logouts would run as well, with their
            // old messages.
            m_logoutTimer->disconnect(this);
            connect(m_logoutTimer, &QTimer::timeout, this, [this, message] { endUdpLink(message); });
            m_logoutTimer->start(kLogoutWaitMs);
            return;
        }
        endUdpLink(message);
        return;
    }
    if (m_webSocket && m_webSocket->isValid()) {
        if (!m_connected)
            return;
        // An open session is logged out by a text line and its socket stays open for the moment; a
        // login still in progress is cut off with a close frame. Either way the closed state is
        // signalled later, when the socket disconnects.
        if (m_sessionState == SessionClosing)
            m_webSocket->sendTextMessage(QStringLiteral("LOGOUT"));
        else
            m_webSocket->close(QWebSocketProtocol::CloseCode(1011), m_message);
        return;
    }
    // Reached without a usable socket, for instance when name resolution was given up or the
    // WebSocket had not finished opening. No disconnect signal can be counted on then, so the end
    // is reported here.
    m_connected = false;
    m_sessionState = SessionClosed;
    dropWebSocket();
    emit connectStateChanged(false, SessionClosed, message);
}

void MyOvFtdi::endUdpLink(const QString &message)
{
    if (m_logoutTimer)
        m_logoutTimer->stop();
    if (m_udpSocket) {
        // Has to come before disconnectFromHost(): the change to UnconnectedState would otherwise
        // enter cb_udpSock_stateChanged, which may call disconnectPort again in the middle of this
        // one.
        m_udpSocket->disconnect(this);
        m_udpSocket->disconnectFromHost();
        m_udpSocket->deleteLater();
        m_udpSocket = nullptr;
    } else {
        qDebug() << "udpSocket closed in the meantime";
    }
    m_connected = false;
    m_sessionState = SessionClosed;
    emit connectStateChanged(false, SessionClosed, message);
}

int MyOvFtdi::sendData(QByteArray data)
{
    // Restarting the timer puts the next HELLO a full interval after the last data sent, so a busy
    // link sends none.
    if (m_helloTimer)
        m_helloTimer->start();
    if (m_linkMode == LinkEth)
        return writeRaw(data);
    return 0;
}

int MyOvFtdi::writeRaw(const QByteArray &data)
{
    if (m_udpSocket) {
        // write() needs a connected socket; before that the datagram is addressed explicitly. A
        // failure, which Qt reports as -1, is returned as 0, the same as having no link.
        const qint64 n = m_udpSocket->state() == QAbstractSocket::ConnectedState
                             ? m_udpSocket->write(data)
                             : m_udpSocket->writeDatagram(data, m_peerAddress, quint16(m_device.getUrl(false).port()));
        return int(qMax<qint64>(0, n));
    }
    if (m_webSocket)
        return int(m_webSocket->sendBinaryMessage(data));
    return 0;
}

void MyOvFtdi::sendSessionTimeout(int seconds)
{
    // Has no effect over UDP or before the session is open. For 60 seconds the line sent is
    // "TIMEOUT=60".
    if (m_webSocket && m_sessionState == SessionOpened)
        m_webSocket->sendTextMessage(QStringLiteral("TIMEOUT=") + QString::number(seconds));
}

// Lasts until the next startHelloTimer, which goes back to 50 seconds, so another interval has to
// be set after the timer was started.
void MyOvFtdi::setHelloInterval(const int &seconds)
{
    m_helloInterval = seconds;
    if (m_helloTimer)
        m_helloTimer->setInterval(seconds * 1000);
}

void MyOvFtdi::startHelloTimer()
{
    stopHelloTimer();
    // Released through deleteLater because stopHelloTimer can be reached from this timer's own
    // timeout slot.
    m_helloTimer = QSharedPointer<QTimer>(new QTimer(this), &QObject::deleteLater);
    m_helloInterval = 50;
    m_helloTimer->setInterval(50000);
    connect(m_helloTimer.data(), &QTimer::timeout, this, &MyOvFtdi::cb_helloTimer_timeout);
    m_helloTimer->start();
}

void MyOvFtdi::stopHelloTimer()
{
    if (!m_helloTimer)
        return;
    m_helloTimer->stop();
    m_helloTimer->disconnect(this);
    m_helloTimer.reset();
}

void MyOvFtdi::cb_helloTimer_timeout()
{
    if (m_connected && m_sessionState == SessionOpened && (m_udpSocket || m_webSocket)) {
        if (m_udpSocket)
            writeRaw(QByteArrayLiteral("HELLO"));
        else
            m_webSocket->sendTextMessage(QStringLiteral("HELLO"));
        // This record is made locally at the moment HELLO goes out; it shows that the keep-alive
        // was sent, not that the master answered.
        queue(MyRxFrame(MyRxFrame::RxInfoLine, true, m_device.getSerial(), QByteArrayLiteral("INFO:HELLO:INFO\r\n")),
              true);
        return;
    }
    // Without an open session there is nothing to keep alive. The timer to stop is taken from
    // sender(), so a call that no timer made changes nothing.
    auto *timer = qobject_cast<QTimer *>(sender());
    if (!timer) {
        qDebug() << "Error Unable to get handle of timer, ignore it";
        return;
    }
    if (m_helloTimer && timer != m_helloTimer.data()) {
        qDebug() << "Error sender timer handle differs from handle of helloTimer";
        stopHelloTimer();
        return;
    }
    timer->stop();
    qDebug() << "helloTimer stop due to session or link error";
}

// ---- UDP session ----------------------------------------------------------

void MyOvFtdi::cb_udpSock_stateChanged(QAbstractSocket::SocketState state)
{
    auto *socket = qobject_cast<QUdpSocket *>(sender());
    if (!socket || socket != m_udpSocket)
        return;
    const QUrl url = m_device.getUrl(false);
    const quint16 port = quint16(url.port(kDefaultPort));
    // The order is Bound, then Connected, then the login. Connecting a UDP socket just fixes its
    // peer and exchanges nothing with the master.
    switch (state) {
    case QAbstractSocket::BoundState: {
        qWarning() << "Bound, connecting to" << url.host();
        const QHostAddress address(url.host());
        // For a name the socket does its own lookup, passing through HostLookupState; a literal
        // address is used directly.
        if (address.isNull())
            socket->connectToHost(url.host(), port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
        else
            socket->connectToHost(address, port, QIODevice::ReadWrite);
        qWarning() << (address.isNull() ? "true" : "false") << address;
        break;
    }
    case QAbstractSocket::ConnectedState: {
        m_connected = true;
        m_sessionState = SessionWaitLogin;
        qDebug() << "Connecting (Send LOGIN) to" << socket->peerAddress() << "Send login";
        if (!m_loginTimer) {
            m_loginTimer = new QTimer(this);
            m_loginTimer->setSingleShot(true);
            connect(m_loginTimer, &QTimer::timeout, this, &MyOvFtdi::cb_loginTimeOut_expired);
        }
        // A connected UDP socket says nothing about the master being there, so this timer is what
        // notices a missing answer.
        m_loginTimer->start(kLoginTimeoutMs);
        QByteArray login;
        // If no login command could be built, a bare LOGIN is sent, so the master is addressed in
        // either case.
        if (!buildLoginCommand(login, m_password))
            login = QByteArrayLiteral("LOGIN");
        writeRaw(login);
        m_sessionState = SessionOpening;
        break;
    }
    case QAbstractSocket::UnconnectedState:
        // In these two states the end is already under way or reported, and another disconnect
        // would report it a second time.
        if (m_sessionState != SessionClosing && m_sessionState != SessionClosed)
            disconnectPort(QString());
        break;
    case QAbstractSocket::HostLookupState:
    case QAbstractSocket::ConnectingState:
    case QAbstractSocket::ClosingState:
        break;
    default:
        qDebug() << "Unhandled state" << state;
        break;
    }
}

void MyOvFtdi::cb_loginTimeOut_expired()
{
    // The timer may still fire after a successful login, hence the test. During a login the
    // disconnect sends no LOGOUT and reports this text at once.
    if (m_sessionState != SessionOpened)
        disconnectPort(QStringLiteral("ERROR:No reply to LOGIN command, abort:ERROR\r\n"));
}

void MyOvFtdi::cb_udpSock_error(QAbstractSocket::SocketError error)
{
    auto *socket = qobject_cast<QUdpSocket *>(sender());
    qDebug() << (socket ? socket->peerAddress() : QHostAddress()) << "Error occured on UDP :" << error;
}

void MyOvFtdi::cb_udpSock_readResponse()
{
    auto *socket = qobject_cast<QUdpSocket *>(sender());
    if (!socket)
        return;
    // Everything pending is gathered before the split, so records are cut from the joined bytes
    // and not from single datagrams.
    while (socket->hasPendingDatagrams())
        m_udpBuffer.append(socket->receiveDatagram().data());
    const int before = m_rxFrames.size();
    splitUdpData();
    // What the split left over stays for the next datagram. The limit keeps input that never
    // completes a record from growing the buffer without end; the whole remainder is then thrown
    // away.
    if (m_udpBuffer.size() > kMaxUdpBuffer) {
        qWarning() << "UDP receive buffer holds" << m_udpBuffer.size()
                   << "bytes without a line or frame end, dropped";
        m_udpBuffer.clear();
    }
    // Sent once per read, not once per record, and also when this read added nothing but older
    // records still wait.
    if (m_rxFrames.size() > before || !m_rxFrames.isEmpty())
        emit newFrame(this);
}

void MyOvFtdi::splitUdpData()
{
    for (MyRxFrame &record : MyRxFrame::takeRecords(m_udpBuffer, m_device.getSerial())) {
        // Session lines change the session here exactly as over a WebSocket,
        // and the window is told so it does not stay "connecting" once the
        // master has opened the session.
        // (The master's answer to a logout is told with the link's end.)
        if (record.getType() == MyRxFrame::RxInfoLine && treatSessionLine(record, false)
            && !(m_logoutTimer && m_logoutTimer->isActive()))
            emitState();
        // Session lines are queued as well, after their effect on the state was announced, so a
        // reader that fetches the line already sees the new state.
        m_rxFrames.append(record);
    }
}

// ---- WebSocket session ----------------------------------------------------

void MyOvFtdi::cb_webSock_connected()
{
    // A replaced socket lives on until its delayed deletion, so the WebSocket slots ignore signals
    // of any but the current one.
    if (sender() != m_webSocket)
        return;
    m_connected = true;
    MyWebSocketDelay::sendAtOnce(m_webSocket);
    // Unlike over UDP, nothing is sent here: the session waits for the text lines of the master,
    // which cb_webSock_textMessageReceived passes to treatSessionLine.
    m_sessionState = SessionWaitLogin;
    const auto type = m_device.getModType();
    if (type == MyOvComDevice::MODKITOVUNO || type == MyOvComDevice::MODKITOVUNOLJ) {
        // the kits' session opens with the connection
        MyOvFtdiSession::forgetUrlLogin(m_device);
        m_sessionState = SessionOpened;
    }
    m_message.clear();
    emitState();
    qInfo().noquote() << "Connection established to" << m_webSocket->peerAddress().toString()
                      << m_device.getDescription();
}

void MyOvFtdi::cb_webSock_disconnected()
{
    if (sender() != m_webSocket)
        return;
    m_connected = false;
    MyRxFrame record(MyRxFrame::RxInfoLine, true, m_device.getSerial(), QByteArray());
    const QString reason = m_webSocket->closeReason();
    // What is said at the closing is treated as a session line: the close
    // reason, after the unreachable host's text. The last line of a login is
    // not: it was treated when it came, and treating it again would answer
    // it on the closed socket and take the session back into the login.
    QByteArray said;
    // The state stays Connecting here, so the last branch below runs too and adds the close reason
    // behind this text.
    if (m_sessionState == SessionConnecting) {
        m_message = QStringLiteral("ERROR:Host is not reachable or wrong IP used:ERROR");
        record.getData().append(m_message.toUtf8());
    }
    if (m_sessionState == SessionWaitLogin || m_sessionState == SessionOpening || m_sessionState == SessionWaitSalt) {
        m_sessionState = SessionClosed;
        if (!reason.isEmpty())
            m_message = reason;
        record.getData().append(m_message.toUtf8());
        said = reason.toUtf8();
    } else {
        m_sessionState = SessionClosed;
        // After an end without a recorded error an old message must not be shown as its cause. A
        // TLS or resolving error has set m_sessionError, and its message is kept.
        if (m_sessionError == SessionUndefined && record.getData().isEmpty())
            m_message.clear();
        record.getData().append(reason.toUtf8());
        said = record.getData();
    }
    qInfo().noquote() << "Disconnected from" << m_webSocket->peerAddress().toString() << m_device.getDescription()
                      << m_webSocket->closeCode() << reason;
    MyRxFrame closing(MyRxFrame::RxInfoLine, true, m_device.getSerial(), said);
    const bool treated = treatSessionLine(closing, true);
    // Set again because treatSessionLine may have changed the state; whatever the closing line
    // said, the link is gone.
    m_sessionState = SessionClosed;
    emit connectStateChanged(false, SessionClosed, treated ? m_message : reason);
    stopHelloTimer();
    // Stored without newFrame: the state signal has already announced the end, and takeRxFrame
    // still finds the text.
    queue(record, false);
    dropWebSocket();
}

void MyOvFtdi::cb_webSock_textMessageReceived(const QString &message)
{
    if (sender() != m_webSocket)
        return;
    // A WebSocket keeps message boundaries, so each text message is one record and needs no buffer
    // like the one for UDP.
    MyRxFrame record(MyRxFrame::RxInfoLine, true, m_device.getSerial(), message.toUtf8());
    if (treatSessionLine(record, false))
        emitState();
    queue(record, true);
}

void MyOvFtdi::cb_webSock_binaryMessageReceived(const QByteArray &message)
{
    if (sender() != m_webSocket)
        return;
    MyRxFrame record(MyRxFrame::RxUnrecognized, false, m_device.getSerial(), message);
    // The first byte selects the type and, except for 01, the last byte has to fit it: 02 41 03 is
    // a bus frame, while 02 41 stays unrecognized. Such a message is still queued and signalled,
    // but marked invalid.
    if (message.startsWith('\x02') && message.endsWith('\x03'))
        record.setType(MyRxFrame::RxBusFrame);
    else if (message.startsWith('\x04') && message.endsWith('\x05'))
        record.setType(MyRxFrame::RxEotBlock);
    else if (message.startsWith('\x01'))
        record.setType(MyRxFrame::RxSohBlock);
    else if (message.startsWith('\x08') && message.endsWith('\x09'))
        record.setType(MyRxFrame::RxObject);
    record.setValid(record.getType() != MyRxFrame::RxUnrecognized);
    queue(record, true);
}

void MyOvFtdi::cb_webSock_error(QAbstractSocket::SocketError error)
{
    if (sender() != m_webSocket)
        return;
    qWarning().noquote() << "WebSocket Error with peer" << m_webSocket->peerAddress().toString()
                         << m_device.getDescription() << error << m_webSocket->closeCode()
                         << m_webSocket->closeReason() << m_webSocket->state();
    m_sessionState = SessionClosing;
}

void MyOvFtdi::cb_webSock_sslErrors(const QList<QSslError> &errors)
{
    if (sender() != m_webSocket)
        return;
    QList<QSslError> tolerated;
    bool refused = false;
    m_certificateErrors.clear();
    for (const QSslError &e : errors) {
        // Masters are reached by the address discovery found, never by the
        // name in their certificate; every other fault ends the handshake.
        if (e.error() == QSslError::HostNameMismatch) {
            qWarning().noquote() << "Ignored SSL error :" << e.errorString() << int(e.error());
            tolerated.append(e);
        } else {
            qWarning().noquote() << "SSL error :" << e.errorString() << int(e.error());
            m_certificateErrors.append(e.errorString());
            refused = true;
        }
    }
    if (refused) {
        // the chain as the library built it, else the certificates it named
        QList<QSslCertificate> chain = m_webSocket->sslConfiguration().peerCertificateChain();
        // Each certificate is added once, behind the chain, so the peer's own stays first when the
        // library supplied one.
        for (const QSslError &e : errors) {
            if (!e.certificate().isNull() && !chain.contains(e.certificate()))
                chain.append(e.certificate());
        }
        m_refusedChain = chain;
        m_sessionState = SessionTlsError;
        // Unlike m_sessionState, this survives the closing that follows and makes
        // cb_webSock_disconnected keep the message.
        m_sessionError = SessionTlsError;
        // The text is the same for each refused error; the exact reasons are in
        // m_certificateErrors.
        m_message = QStringLiteral("ERROR:Server's certificate issued by unknown authority:ERROR\r\n");
        // No close frame can travel before the handshake is done, and closing
        // here would push the handshake on and report these errors again:
        // leaving them unignored makes the socket fail the handshake and
        // disconnect, which ends the session below.
        qWarning().noquote() << "Closing:" << int(QWebSocketProtocol::CloseCodeTlsHandshakeFailed)
                             << "Server's certificate issued by unknown authority";
        noteMissingMasterCa();
        return;
    }
    // Reached when a host name mismatch was the sole kind of error. Passing the list limits the
    // exemption to exactly these errors.
    m_webSocket->ignoreSslErrors(tolerated);
}

// ---- DNS-SD resolution ----------------------------------------------------

QHostAddress MyOvFtdi::pickResolvedAddress(const QList<QHostAddress> &addresses)
{
    // Loopback and link-local IPv6 addresses are of no use to reach the
    // master from another host's point of view; the first other one wins.
    for (const QHostAddress &a : addresses) {
        if (a.isLoopback())
            continue;
        // The link-local test below is made just for addresses that carry a scope id; one without
        // it is taken at once. If none qualifies, the caller gets a null address.
        if (a.scopeId().isEmpty())
            return a;
        const QString text = a.toString();
        if (!text.startsWith(QLatin1String("fe80:")) && !text.startsWith(QLatin1String("[fe80:")))
            return a;
    }
    return QHostAddress();
}

void MyOvFtdi::cb_bonjourResolver_bonjourRecordResolved(const QHostInfo &hostInfo, int port)
{
    QUrl url = m_device.getUrl(true);
    if (url.scheme() != QLatin1String("wss")) {
        m_sessionState = SessionResolveError;
        m_sessionError = SessionResolveError;
        m_message = QStringLiteral("Only wss:\\ scheme is handled with ZeroConf/Bonjour URL (%1)")
                        .arg(shownUrl(url));
        // Two signals follow: the resolving error with its text, then the closed state from
        // disconnectPort with an empty message.
        emitState();
        disconnectPort(QString());
        return;
    }
    const QHostAddress chosen = pickResolvedAddress(hostInfo.addresses());
    const QUrl before = url;
    // Without a usable address the URL is opened as it stands. Only this local copy is changed, so
    // m_device keeps the service URL and a reconnection resolves the name anew.
    if (!chosen.isNull()) {
        qWarning() << "resolved address" << chosen << chosen.toString();
        // The scope id, from the '%' on, is cut off so that the host is a plain address.
        url.setHost(chosen.toString().section(QLatin1Char('%'), 0, 0));
        url.setPort(port);
    }
    qWarning().noquote() << "m_url" << MyOvComDevice::safeUrlText(before) << "resolved to"
                         << MyOvComDevice::safeUrlText(url);
    openWebSocket(url, QString());
}

void MyOvFtdi::cb_bonjourResolver_error(DNSServiceErrorType error)
{
    const QUrl url = m_device.getUrl(true);
    qWarning().noquote() << "Unable to resolve" << MyOvComDevice::safeUrlText(url)
                         << ". Error DNSServiceErrorType:" << error;
    // A failed resolution does not end the attempt: the stored URL is tried directly, and its own
    // message tells the user that this is the fallback.
    openWebSocket(url, QStringLiteral("Connecting to %1 (fallback)\r\n").arg(shownUrl(url)));
}
