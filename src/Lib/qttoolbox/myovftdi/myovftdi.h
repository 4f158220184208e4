#ifndef MYOVFTDI_H
#define MYOVFTDI_H

#include "myovcomdevice.h"
#include "myrxframe.h"

#include <QAbstractSocket>
#include <QFlags>
#include <QHostAddress>
#include <QHostInfo>
#include <QList>
#include <QNetworkInterface>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QSharedPointer>
#include <QSslCertificate>
#include <QSslError>
#include <QTimer>
#include <QUrl>

class QUdpSocket;
class QWebSocket;
class BonjourServiceResolver;
typedef qint32 DNSServiceErrorType;

// The program's one connection to a master: a UDP session with short text
// commands or a WebSocket session (plain or over TLS) with a login and a
// keep-alive. Received data is cut into MyRxFrame records on a queue.
class MyOvFtdi : public QObject {
    Q_OBJECT

public:
    enum SessionState : quint8 {
        SessionUndefined = 0,
        SessionClosed = 1,
        SessionResolving = 2,
        SessionConnecting = 3,
        SessionWaitLogin = 4,
        SessionOpening = 5,
        SessionOpened = 6,
        SessionBadPsw = 7,
        SessionClosing = 8,
        SessionResolveError = 9,
        SessionTlsError = 10,
        SessionCreatePsw = 11,
        SessionPswAlgoError = 12,
        SessionWaitSalt = 13,
        SessionDenied = 14,
    };
    Q_ENUM(SessionState)

    enum LinkMode {
        LinkNone = 0,
        LinkEth = 1,
    };
    Q_ENUM(LinkMode)

    enum SearchFlag {
        SearchNone = 0,
        SearchEthernet = 4,
    };
    Q_DECLARE_FLAGS(SearchFlags, SearchFlag)
    Q_FLAG(SearchFlags)

    // Where discovery looks and how long it listens. The defaults are those
    // of the protocol; tests narrow the interfaces and move the ports so that
    // nothing leaves a namespace they own.
    struct DiscoveryParams {
        QStringList interfaceNames;          // empty: every usable interface
        QList<quint16> broadcastPorts{17481, 17483};
        quint16 multicastPort = 17490;
        quint16 ssdpPort = 1900;
        QByteArray ssdpNamespace;            // empty: the built-in namespace
        int broadcastWindowMs = 2500;
        int windowMs = 2500;
        bool useDnsSd = true;
    };

    explicit MyOvFtdi(QObject *parent = nullptr);
    ~MyOvFtdi() override;

    static quint8 validateSessionState(quint8 value, bool *ok);

    bool connectPort(const MyOvComDevice &device);
    bool connectPortUrl(const QString &url);
    bool reconnectPort();
    void disconnectPort(const QString &message);
    Q_INVOKABLE void disconnectPortEth(const QString &message = QString());

    int sendData(QByteArray data);
    int writeRaw(const QByteArray &data);

    int getRxFrameCount() const { return m_rxFrames.size(); }
    MyRxFrame takeRxFrame();

    void sendSessionTimeout(int seconds);
    void setHelloInterval(const int &seconds);
    const int &getHelloInterval() const { return m_helloInterval; }
    const bool &isConnected() const { return m_connected; }
    const LinkMode &getLinkMode() const { return m_linkMode; }
    const SessionState &getSessionState() const { return m_sessionState; }
    const SessionState &getSessionError() const { return m_sessionError; }
    const QString &getLastMessage() const { return m_message; }
    // Why the master's certificate was refused, in the TLS library's words
    // (empty until a refusal; cleared by the next connection).
    const QStringList &getCertificateErrors() const { return m_certificateErrors; }
    // The master's refused certificate and who signed it, as an installer
    // reads them: its subject and validity, then its issuer's subject, with
    // the issuer's validity when the master sent that certificate too. Empty
    // until a refusal; cleared by the next connection.
    QString masterCertificateDescription() const;
    QString masterIssuerDescription() const;
    quint16 getBufLen() const { return m_bufLen; }
    void setBufLen(quint16 len) { m_bufLen = len; }
    quint8 getStackVersion() const { return m_stackVersion; }

    MyOvComDevice &getComDevice() { return m_device; }
    bool setComDevice(const MyOvComDevice &device);
    QUrl getDeviceUrl(bool withQuery) const;
    const QVersionNumber &getDeviceVersion() const { return m_device.getVersion(); }
    void setDeviceVersion(const QVersionNumber &v) { m_device.setVersion(v); }
    void setDeviceSerial(const quint32 &serial) { m_device.setSerial(serial); }

    static QString getGitHash();

    // The UDP login datagram for a password at the clock's current minute.
    static bool buildLoginCommand(QByteArray &out, const QString &password);
    // The answer to the master's salt and nonce (128 lower-case hex digits).
    static QByteArray saltedLoginAnswer(const QString &password, const QString &salt, const QString &nonce);

    // CA certificates the master's chain must verify against. By default the
    // one compiled into the program; tests put their own CA here.
    static void setCaCertificates(const QList<QSslCertificate> &certificates);
    static QList<QSslCertificate> caCertificates();
    // True when the program was built without the CA of its masters and holds
    // the placeholder, which signs no master.
    static bool masterCaIsPlaceholder();
    // The CA certificates the link trusts, as an installer reads them: each
    // one's subject and validity, marked when it is the placeholder; empty
    // when the link holds none.
    static QStringList masterCaDescriptions();
    // One certificate as those descriptions give it.
    static QString describeCertificate(const QSslCertificate &certificate);

    // Received bytes that never close a line or a frame are dropped beyond
    // this many bytes, so a peer cannot grow the buffer without bound.
    static constexpr int kMaxUdpBuffer = 8 * 1024;

    // Discovery (blocking: run it on a worker thread).
    static QList<MyOvComDevice> searchPort(SearchFlags flags);
    static QList<MyOvComDevice> searchPort(SearchFlags flags, const DiscoveryParams &params);
    static void searchPortEthernet(QList<MyOvComDevice> &list);
    static void searchPortEthernet(QList<MyOvComDevice> &list, const DiscoveryParams &params);
    static bool processMcgIamReply(MyOvComDevice &device, const QHostAddress &sender, const QString &reply);
    static bool processSsdpReply(MyOvComDevice &device, const QHostAddress &sender, const QStringList &lines);
    static QByteArray ssdpSearchRequest(bool ipv6, quint16 port, const QByteArray &ssdpNamespace);

    bool treatSessionLine(MyRxFrame &record, bool fromDisconnection);

    // The address a resolved DNS-SD host is reached by (null: none usable).
    static QHostAddress pickResolvedAddress(const QList<QHostAddress> &addresses);

signals:
    void newFrame(MyOvFtdi *link);
    void connectStateChanged(bool connected, MyOvFtdi::SessionState state, QString message);

private slots:
    void cb_udpSock_readResponse();
    void cb_udpSock_error(QAbstractSocket::SocketError error);
    void cb_udpSock_stateChanged(QAbstractSocket::SocketState state);
    void cb_loginTimeOut_expired();
    void cb_webSock_connected();
    void cb_webSock_disconnected();
    void cb_webSock_textMessageReceived(const QString &message);
    void cb_webSock_binaryMessageReceived(const QByteArray &message);
    void cb_webSock_error(QAbstractSocket::SocketError error);
    void cb_webSock_sslErrors(const QList<QSslError> &errors);
    void cb_helloTimer_timeout();
    void cb_bonjourResolver_bonjourRecordResolved(const QHostInfo &hostInfo, int port);
    void cb_bonjourResolver_error(DNSServiceErrorType error);

private:
    bool connectPortEth(QString url);
    void openWebSocket(const QUrl &url, const QString &message);
    void dropWebSocket();
    void endUdpLink(const QString &message);
    void emitState();
    void queue(const MyRxFrame &record, bool notify);
    void splitUdpData();
    void stopHelloTimer();
    void startHelloTimer();
    QString userName() const;
    QString password() const;

    QWebSocket *m_webSocket = nullptr;
    QUdpSocket *m_udpSocket = nullptr;
    QSharedPointer<QTimer> m_helloTimer;
    int m_helloInterval = 50;
    QByteArray m_udpBuffer;
    QList<MyRxFrame> m_rxFrames;
    bool m_connected = false;
    // the opening of the current session was announced
    bool m_openingReported = false;
    SessionState m_sessionState = SessionClosed;
    LinkMode m_linkMode = LinkNone;
    QString m_message;
    QStringList m_certificateErrors;
    // the certificates the TLS library named in its refusal, the master's first
    QList<QSslCertificate> m_refusedChain;
    quint8 m_stackVersion = 0;
    quint16 m_bufLen = 700;
    QString m_password;
    QString m_nonce;
    QString m_salt;
    QHostAddress m_peerAddress;
    MyOvComDevice m_device;
    // The login as given by the caller, kept in memory for this session only:
    // the device's stored URL loses its user information once the session
    // opens, and no text the link shows or logs carries it.
    QString m_sessionUser;
    QString m_sessionPassword;
    QSharedPointer<BonjourServiceResolver> m_resolver;
    SessionState m_sessionError = SessionUndefined;
    QPointer<QTimer> m_loginTimer;
    // Runs from a UDP logout to the end of its link.
    QPointer<QTimer> m_logoutTimer;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MyOvFtdi::SearchFlags)
Q_DECLARE_METATYPE(MyOvFtdi::SessionState)

#endif // MYOVFTDI_H
