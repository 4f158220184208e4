#ifndef MASTERSIMULATOR_H
#define MASTERSIMULATOR_H

#include "myframedec.h"
#include "containers/myntpinfo.h"
#include "simcannedanswers.h"
#include "simaccount.h"
#include "simmodule.h"

#include <functional>

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QStringList>
#include <QVersionNumber>

#include <atomic>
#include <thread>
#include <vector>

class QUdpSocket;
class QWebSocket;
class QWebSocketServer;

// A bus master on 127.0.0.1 that speaks the session protocol: a WebSocket
// server (secure or plain) with the older and the salted login, and a UDP
// peer with the folded-password login; both keep sessions alive with HELLO,
// take bus frames in text form 0 and let the modules behind them answer.
// Switches make it drop, delay, garble or refuse.
class MasterSimulator : public QObject {
    Q_OBJECT

public:
    enum LoginMode {
        LoginNone,   // the session opens as soon as the socket connects
        LoginPlain,  // "INFO:Waiting for LOGINPSW" alone: the password itself
        LoginSalted, // the newer login with salt and nonce
    };

    struct Switches {
        bool dropFrames = false;     // bus frames get no answer
        bool dropLogin = false;      // UDP logins get no answer
        int delayMs = 0;             // answers wait this long
        bool garbleAnswers = false;  // answers carry a wrong checksum
        QString refuseWith;          // a non-empty line refuses every session
        bool dropAfterOpen = false;  // the socket is cut once the session opens
        QString saltUserOverride;    // the user name the salt line names
        QString saltOverride;        // the salt the salt line carries
        bool omitNonce = false;      // the salt line carries no nonce
        bool answerBusy = false;     // every bus frame is refused with CONACK ERRBUSY, left undone
        int taskOutOfTime = 0;       // the task of this code (2: the scan) ends with CONACK ERRTASKTIMEOUT
        // A bad bus, for the master and the modules behind it alike; all off
        // by default. Counts run over the bus frames the master takes.
        int dropEveryNth = 0;        // every Nth bus frame gets no answer
        bool answerTwice = false;    // the answers of every frame go out twice
        bool outOfOrder = false;     // odd frames' answers go out after those of the next frame (or 300 ms late)
        bool shortAnswers = false;   // answers lose their last data byte, checksum made good
        int closeAtFrame = 0;        // the link is cut when the Nth bus frame arrives, unanswered
        // A frame is a retry when it repeats the frame before it, byte for byte.
        bool staleAnswers = false;   // a first try's answers wait for its retry and go out just before the retry's
        bool refuseFirstTry = false; // a first try is refused with CONACK ERRBUSY and left undone; its retry is taken
        bool newerRecords = false;   // records streamed in answers carry a version above the program's, and more
        // Every third frame's first try is lost, left undone; its retry's
        // answers go out, and again, held until the next frame comes, just
        // before that frame's first try is refused and left undone.
        bool repeatLateAnswers = false;
        // As `repeatLateAnswers`, but the next frame's first try is lost
        // (left undone) instead of refused, so only its retry is acknowledged.
        bool repeatBeforeALoss = false;
        // The answers of every try wait for the frame after it and go out
        // just after that frame came (later than the retry interval), or
        // after a while when none comes.
        bool answersAfterTheNextFrame = false;
        // Every third frame's first try is refused, the refusal held until
        // the next frame comes and sent just after it (or a while after,
        // when none comes); its retry is taken.
        bool lateRefusals = false;
        // When set, the first try of each frame it picks (one the program
        // sends once) is lost before the module, and the answers of the
        // frame before, which the bus doubled as they went out, go out
        // again just after it.
        std::function<bool(const MyFrameDec &)> repeatAfterAFrameThatGoesOnce;
        // When set, every try of each frame it picks is carried out and its
        // answers are lost.
        std::function<bool(const MyFrameDec &)> answersLost;
        quint32 faultySerial = 0;    // when set, the faults above touch only frames to this serial
        // Answers of the Nth frame wait from `variedMinMs` to `variedMaxMs`,
        // one frame slow, the next quick, in a fixed order; 0: no wait.
        int variedMinMs = 0;
        int variedMaxMs = 0;
        // The faults touch only the first N frames they count; the link is
        // clean after them (0: always faulty).
        int faultsForFrames = 0;
        // The Nth request (the program's acknowledgements aside) is never
        // answered: every try of it is lost on its way, as to a master
        // whose firmware does not know it; the link is clean after it
        // (0: every request answered).
        int unansweredRequest = 0;
        // The first keep-alive finds the master busy this long: the socket's
        // ping that goes with it is answered that much later, the bus
        // frames' answers as quick as ever (0: never busy).
        int busyOnFirstKeepAliveMs = 0;
    };
    // Threads that keep the machine's cores busy while the simulator lives
    // (0 stops them), so that the link's own answers come late.
    void loadCpu(int threads);
    // Where the clean phase after `faultsForFrames` began in receivedFrames();
    // -1 while the faults last.
    int cleanPhaseStart() const { return m_cleanPhaseStart; }
    // The counts of the bad-bus switches start again at the next frame.
    void restartFaultCount()
    {
        m_faultFrames = 0;
        m_cleanPhaseStart = -1;
        m_requests = 0;
        m_unanswered.clear();
    }
    int faultFrames() const { return m_faultFrames; }

    explicit MasterSimulator(QObject *parent = nullptr);
    ~MasterSimulator() override;

    // Listening sockets on 127.0.0.1, ports chosen by the system.
    bool startWebSocket(bool secure, const QSslCertificate &certificate = QSslCertificate(),
                        const QSslKey &key = QSslKey(), const QHostAddress &address = QHostAddress::LocalHost);
    bool startUdp(const QHostAddress &address = QHostAddress::LocalHost);
    quint16 webSocketPort() const;
    quint16 udpPort() const;

    void setLoginMode(LoginMode mode) { m_loginMode = mode; }
    void addAccount(const QString &user, const QString &password, const QString &salt);
    void setUdpPassword(const QString &password) { m_udpPassword = password; }
    void setMasterSerial(quint32 serial) { m_masterSerial = serial; }
    void setVersionLine(const QString &line) { m_versionLine = line; }
    // What the master itself says of its identity: the id of COANSMASTERID
    // (type byte and 24-bit number; the serial when 0) and its version.
    void setMasterId(quint32 id) { m_masterId = id; }
    void setMasterVersion(const QVersionNumber &version) { m_masterVersion = version; }
    // The mode byte the master answers to COASKMODEMASTER; empty answers
    // without data.
    void setMasterMode(const QByteArray &mode) { m_masterMode = mode; }
    // The answer to COASKDATA [type, 2], the application of older masters:
    // a command (CODATA, or CONACK to refuse) and its data; none by default.
    void setApplicationAnswer(int command, const QByteArray &data)
    {
        m_applicationCommand = command;
        m_applicationData = data;
    }
    // The master's clock record: COASKDATA [type, 5] reads it (CODATA
    // [type, 6, record]); COSETDATA [type, 5, guard word, record] replaces it
    // when the guard word holds and is refused with CONACK otherwise.
    MyNtpInfo &clock() { return m_clock; }
    int clockWrites() const { return m_clockWrites; }
    // The data of each PC-active command (a toggle, a push run) the master
    // carried out, in order. The master carries out each one it reads: a
    // repeated command id is no sign of a repeat to it.
    const QList<QByteArray> &pcActiveCommands() const { return m_pcActiveCommands; }
    Switches &switches() { return m_switches; }
    // Answers a test fixes in advance, before the simulator's own.
    SimCannedAnswers &cannedAnswers() { return m_canned; }

    // Takes ownership. Frames to the module's serial go to it.
    SimModule *addModule(SimModule *module);
    SimModule *module(quint32 serial) const;
    const QList<SimModule *> &modules() const { return m_modules; }

    // Sends to every open session.
    void sendText(const QString &text);
    void sendBinary(const QByteArray &bytes);
    void sendFrame(const MyFrameDec &frame);
    void sendObject(const QString &className, const QByteArray &payload);
    void sendUdpRaw(const QByteArray &bytes);
    void dropConnections();

    // What the master saw.
    const QStringList &receivedTexts() const { return m_texts; }
    const QList<QByteArray> &receivedUdp() const { return m_udpDatagrams; }
    const QList<MyFrameDec> &receivedFrames() const { return m_frames; }
    // The frames the master or a module behind it took and acknowledged,
    // whatever the bus did to the acknowledgement.
    const QList<MyFrameDec> &acknowledgedFrames() const { return m_acknowledged; }
    int helloCount() const { return m_hellos; }
    int sessionTimeout() const { return m_sessionTimeout; }
    int openSessions() const;
    int logouts() const { return m_logouts; }
    // Logins refused, as a master counts them against a client.
    int refusedLogins() const { return m_refusedLogins; }

signals:
    void sessionOpened();
    void sessionClosed();
    void frameReceived(const MyFrameDec &frame);
    void textReceived(const QString &text);

private:
    struct WsSession {
        QPointer<QWebSocket> socket;
        bool open = false;
        bool awaitingAnswer = false;
        QString user;
        QString nonce;
    };
    struct UdpPeer {
        QHostAddress address;
        quint16 port = 0;
        bool open = false;
    };

    void onNewConnection();
    void onText(QWebSocket *socket, const QString &text);
    void onBinary(QWebSocket *socket, const QByteArray &bytes);
    void onUdpReadyRead();
    void openSession(WsSession &session);
    void refuseLogin(QWebSocket *socket);
    void handleFrameText(const QByteArray &text, const std::function<void(const QByteArray &)> &reply);
    QList<MyFrameDec> answersFor(const MyFrameDec &request);
    MyFrameDec masterAnswer(const MyFrameDec &request, int command, const QByteArray &data) const;
    QByteArray wireForm(const MyFrameDec &frame) const;
    // The bad-bus switches applied to the answers of the nth faulty frame.
    void applyFaults(int n, QList<QByteArray> &out, const std::function<void(const QByteArray &)> &reply);
    static constexpr int kOutOfOrderHoldMs = 300;
    // A stale first try's answers go out this late when no retry follows
    // (frames a module appends are never sent twice).
    static constexpr int kStaleHoldMs = 2500;
    static constexpr int kMaxAcknowledged = 100000;
    void releaseStaleAnswers();
    int answerDelayMs(int frame) const;
    bool clockAnswer(const MyFrameDec &request, QList<MyFrameDec> &answers);
    WsSession *sessionOf(QWebSocket *socket);
    const SimAccount *account(const QString &user) const;

    QWebSocketServer *m_server = nullptr;
    QUdpSocket *m_udp = nullptr;
    QList<WsSession> m_sessions;
    QHash<QString, UdpPeer> m_udpPeers;
    QList<SimAccount> m_accounts;
    QList<SimModule *> m_modules;
    LoginMode m_loginMode = LoginSalted;
    QString m_udpPassword;
    quint32 m_masterSerial = 0x53000001;
    QString m_versionLine;
    quint32 m_masterId = 0;
    QVersionNumber m_masterVersion{4, 2, 0};
    QByteArray m_masterMode = QByteArray(1, '\0');
    int m_applicationCommand = 0;
    QByteArray m_applicationData;
    SimCannedAnswers m_canned;
    MyNtpInfo m_clock;
    int m_clockWrites = 0;
    QList<QByteArray> m_pcActiveCommands;
    Switches m_switches;
    int m_faultFrames = 0;
    int m_cleanPhaseStart = -1;
    int m_requests = 0;       // requests taken, for `unansweredRequest`
    QByteArray m_unanswered;  // the request left unanswered, while its tries come
    bool m_keepAliveCame = false;
    void keepAlive();
    bool leftUnanswered(const QByteArray &text, const MyFrameDec &request);
    std::vector<std::thread> m_load;
    std::atomic<bool> m_loadOn{false};
    QList<QByteArray> m_heldAnswers; // out of order: answers waiting for the next frame's
    QList<QByteArray> m_repeats;     // repeated late answers waiting for the next frame
    QList<QByteArray> m_afterNext;   // answers waiting for the frame after theirs
    QList<QByteArray> m_lastAnswers; // the answers of the last faulty frame answered, as they went out
    int m_afterNextHold = 0;
    QList<MyFrameDec> m_acknowledged;
    void noteAcknowledged(const MyFrameDec &request, const MyFrameDec &answer);
    bool m_firstTryLost = false;     // the last frame's first try was lost: its retry's answers are repeated
    QByteArray m_lastTry;            // the last faulty frame taken, to tell a retry from a first try
    QList<QByteArray> m_staleAnswers; // stale: the first try's answers, waiting for its retry
    std::function<void(const QByteArray &)> m_staleReply;
    int m_staleHold = 0;             // which hold the fallback timer belongs to
    QStringList m_texts;
    int m_refusedLogins = 0;
    QList<QByteArray> m_udpDatagrams;
    QList<MyFrameDec> m_frames;
    int m_hellos = 0;
    int m_sessionTimeout = 0;
    int m_logouts = 0;
};

#endif // MASTERSIMULATOR_H
