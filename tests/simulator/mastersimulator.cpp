/*
 * Answers a client the way a bus master does, over WebSocket and UDP, and spoils those answers on
 * demand. Both transports run their own login, then hand frames with a reply function to
 * handleFrameText, which gets the proper answers from answersFor and lets m_switches drop, delay,
 * double or reorder them. Fault counters and held answers belong to the simulator and not to a
 * session, so clients connected together share one fault sequence. Timers that release held
 * answers after a wait compare a counter and do nothing if it has moved on. Frames and logins are
 * recorded as they come, for a test to look at afterwards.
 */
#include "mastersimulator.h"

#include "myframeconstants.h"
#include "myqtclasscodec.h"
#include "mywebsocketdelay.h"
#include "ovclock.h"
#include "simnewerrecord.h"
#include "simudplogin.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QTimer>
#include <QUdpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>

MasterSimulator::MasterSimulator(QObject *parent)
    : QObject(parent)
{
}

MasterSimulator::~MasterSimulator()
{
    // Joins the load threads first: they read m_loadOn through this, and destroying a std::thread
    // that is still joinable ends the program.
    loadCpu(0);
    for (WsSession &s : m_sessions)
        if (s.socket)
            s.socket->abort();
    // addModule handed these over, so they are deleted here and nowhere else.
    qDeleteAll(m_modules);
}

// Returns false when the server cannot listen. Port 0 lets the system pick a free one, so parallel
// runs do not collide; webSocketPort() tells which it was.
bool MasterSimulator::startWebSocket(bool secure, const QSslCertificate &certificate, const QSslKey &key,
                                     const QHostAddress &address)
{
    m_server = new QWebSocketServer(QStringLiteral("master simulator"),
                                    secure ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode, this);
    if (secure) {
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setLocalCertificate(certificate);
        conf.setPrivateKey(key);
        // The client is not asked to prove itself with a certificate; the login lines do that.
        conf.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server->setSslConfiguration(conf);
    }
    connect(m_server, &QWebSocketServer::newConnection, this, &MasterSimulator::onNewConnection);
    return m_server->listen(address, 0);
}

bool MasterSimulator::startUdp(const QHostAddress &address)
{
    m_udp = new QUdpSocket(this);
    connect(m_udp, &QUdpSocket::readyRead, this, &MasterSimulator::onUdpReadyRead);
    return m_udp->bind(address, 0);
}

// Gives 0 until startWebSocket has been called, as udpPort does until startUdp.
quint16 MasterSimulator::webSocketPort() const
{
    return m_server ? m_server->serverPort() : 0;
}

quint16 MasterSimulator::udpPort() const
{
    return m_udp ? m_udp->localPort() : 0;
}

void MasterSimulator::addAccount(const QString &user, const QString &password, const QString &salt)
{
    m_accounts.append(SimAccount(user, password, salt));
}

// Takes ownership, so the module must be on the heap and must not be deleted by the caller. With
// two modules of the same serial, module() finds the one added first.
SimModule *MasterSimulator::addModule(SimModule *module)
{
    m_modules.append(module);
    return module;
}

SimModule *MasterSimulator::module(quint32 serial) const
{
    for (SimModule *m : m_modules)
        if (m->serial() == serial)
            return m;
    return nullptr;
}

// The pointer leads into m_accounts and holds only until that list changes. An unknown user gives
// nullptr.
const SimAccount *MasterSimulator::account(const QString &user) const
{
    for (const SimAccount &a : m_accounts)
        if (a.user() == user)
            return &a;
    return nullptr;
}

// The pointer leads into m_sessions, so it must not be kept across anything that adds or removes a
// session.
MasterSimulator::WsSession *MasterSimulator::sessionOf(QWebSocket *socket)
{
    for (WsSession &s : m_sessions)
        if (s.socket == socket)
            return &s;
    return nullptr;
}

// Counts logged-in clients of both transports; a socket that is connected but still in its login
// does not count.
int MasterSimulator::openSessions() const
{
    int n = 0;
    for (const WsSession &s : m_sessions)
        n += (s.socket && s.open) ? 1 : 0;
    for (const UdpPeer &p : m_udpPeers)
        n += p.open ? 1 : 0;
    return n;
}

void MasterSimulator::onNewConnection()
{
    while (m_server->hasPendingConnections()) {
        QWebSocket *socket = m_server->nextPendingConnection();
        // The socket comes as a child of the server. As a child of the simulator it goes when its
        // disconnected handler deletes it, or with the simulator at the latest.
        socket->setParent(this);
        // The master's reports and answers leave as it writes them.
        MyWebSocketDelay::sendAtOnce(m_server);
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString &t) { onText(socket, t); });
        connect(socket, &QWebSocket::binaryMessageReceived, this,
                [this, socket](const QByteArray &b) { onBinary(socket, b); });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            for (int i = 0; i < m_sessions.size(); ++i)
                if (m_sessions.at(i).socket == socket) {
                    // LOGOUT has already cleared open and emitted sessionClosed, so the signal is
                    // emitted here only for a session that was cut off while open.
                    const bool wasOpen = m_sessions.at(i).open;
                    m_sessions.removeAt(i);
                    if (wasOpen)
                        emit sessionClosed();
                    break;
                }
            socket->deleteLater();
        });
        WsSession session;
        session.socket = socket;
        // Listed before any refusal or login, because onText, onBinary and the disconnected
        // handler find the session through this list.
        m_sessions.append(session);
        if (!m_switches.refuseWith.isEmpty()) {
            socket->sendTextMessage(m_switches.refuseWith);
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, m_switches.refuseWith);
            continue;
        }
        // Without a login the session opens at once. Otherwise the greeting tells the client which
        // form is wanted, and onText opens the session later.
        switch (m_loginMode) {
        case LoginNone:
            openSession(m_sessions.last());
            break;
        case LoginPlain:
            socket->sendTextMessage(QStringLiteral("INFO:Waiting for LOGINPSW:INFO"));
            break;
        case LoginSalted:
            socket->sendTextMessage(QStringLiteral("INFO:Waiting for LOGINPSW:SHA512:INFO"));
            break;
        }
    }
}

// Ends a login of any mode. Clearing awaitingAnswer uses up the nonce, so a second salted LOGINPSW
// needs a new REQUESTSALT first.
void MasterSimulator::openSession(WsSession &session)
{
    session.open = true;
    session.awaitingAnswer = false;
    session.socket->sendTextMessage(QStringLiteral("INFO:Session opened:INFO"));
    // the module's version line follows the opening
    if (!m_versionLine.isEmpty())
        session.socket->sendTextMessage(m_versionLine);
    emit sessionOpened();
    if (m_switches.dropAfterOpen) {
        // The socket may be deleted within the 50 ms; the QPointer is null then and the timer does
        // nothing.
        QPointer<QWebSocket> socket = session.socket;
        QTimer::singleShot(50, this, [socket] {
            if (socket)
                socket->abort();
        });
    }
}

// Sends the refusal as a text before the close, which carries a reason of its own. The session
// stays listed until the socket reports that it is disconnected.
void MasterSimulator::refuseLogin(QWebSocket *socket)
{
    ++m_refusedLogins;
    socket->sendTextMessage(QStringLiteral("INFO:Auth failed:INFO"));
    socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("ERROR:Invalid credentials:ERROR"));
}

// Handles the login lines first, which are taken in any state, then the commands of an open
// session. Each text is recorded before it is judged, so refused and ignored ones show up in
// m_texts too.
void MasterSimulator::onText(QWebSocket *socket, const QString &text)
{
    m_texts.append(text);
    emit textReceived(text);
    WsSession *session = sessionOf(socket);
    if (!session)
        return;
    if (text.startsWith(QLatin1String("REQUESTSALT@"))) {
        const QString user = text.mid(12);
        const SimAccount *a = account(user);
        // An unknown user is refused here already, before a salt is given; so is a salt request in
        // any mode but LoginSalted.
        if (!a || m_loginMode != LoginSalted) {
            refuseLogin(socket);
            return;
        }
        session->user = user;
        // A fresh 64-bit number in hexadecimal without leading zeros, so its length varies. It is
        // kept in the session even when omitNonce leaves it out of the line, and the answer is
        // still checked against it.
        session->nonce = QString::number(QRandomGenerator::global()->generate64(), 16);
        session->awaitingAnswer = true;
        // The overrides change only what the client is told. The session keeps the user who asked,
        // and checkAnswer works with the account itself.
        const QString name = m_switches.saltUserOverride.isEmpty() ? user : m_switches.saltUserOverride;
        const QString salt = m_switches.saltOverride.isEmpty() ? a->salt() : m_switches.saltOverride;
        QString line = QStringLiteral("INFO:REQUESTSALT:USERNAME=%1:SALT=%2").arg(name, salt);
        if (!m_switches.omitNonce)
            line += QStringLiteral(":NONCE=") + session->nonce;
        socket->sendTextMessage(line + QStringLiteral(":INFO"));
        return;
    }
    if (text.startsWith(QLatin1String("LOGINPSW@"))) {
        const QString rest = text.mid(9);
        // Only the first colon separates, so a secret may contain more: "LOGINPSW@bob:a:b" gives
        // user "bob" and secret "a:b". With no colon the whole rest is the user and the secret is
        // empty.
        const int colon = rest.indexOf(QLatin1Char(':'));
        const QString user = rest.left(colon);
        const QString secret = colon < 0 ? QString() : rest.mid(colon + 1);
        const SimAccount *a = account(user);
        bool ok = false;
        // A salted answer counts only after a REQUESTSALT on the same socket for the same user. In
        // LoginNone mode neither branch applies, so a LOGINPSW is refused there.
        if (a && m_loginMode == LoginSalted && session->awaitingAnswer && session->user == user)
            ok = a->checkAnswer(session->nonce, secret);
        else if (a && m_loginMode == LoginPlain)
            ok = a->checkPassword(secret);
        if (ok)
            openSession(*session);
        else
            refuseLogin(socket);
        return;
    }
    if (!session->open)
        return;
    if (text == QLatin1String("HELLO")) {
        ++m_hellos;
        keepAlive();
    } else if (text.startsWith(QLatin1String("TIMEOUT="))) {
        // Text that is no number gives 0.
        m_sessionTimeout = text.mid(8).toInt();
    } else if (text == QLatin1String("LOGOUT")) {
        ++m_logouts;
        // Cleared before the close, so that the disconnected handler does not emit sessionClosed a
        // second time.
        session->open = false;
        socket->sendTextMessage(QStringLiteral("INFO:Session closed:INFO"));
        socket->close(QWebSocketProtocol::CloseCodeNormal, QString());
        emit sessionClosed();
    }
}

// Turns a frame into the bytes to send. Answers and the frames of sendFrame both pass through
// here, so garbleAnswers spoils them alike.
QByteArray MasterSimulator::wireForm(const MyFrameDec &frame) const
{
    QByteArray text = frame.getFrame(MyFrameDecEnum::FORMAT_ASCII);
    if (m_switches.garbleAnswers && text.size() > 4) {
        // Flip the last checksum digit: still hexadecimal, but wrong.
        const int at = text.size() - 2;
        // The last byte is the end mark, so the digit sits one before it. A '0' becomes '1' and
        // anything else becomes '0', so the digit is different in every case.
        text[at] = text.at(at) == '0' ? '1' : '0';
    }
    return text;
}

// Builds an answer from the master's serial back to whoever sent the request. validateFrame comes
// last, when header, command and data are all in place.
MyFrameDec MasterSimulator::masterAnswer(const MyFrameDec &request, int command, const QByteArray &data) const
{
    MyFrameDec answer;
    answer.setAnswerHeader(request.getHeader(), m_masterSerial);
    answer.setCommandAndData(command, data);
    answer.validateFrame(true);
    return answer;
}

// Returns true when the frame was a clock request and is fully dealt with, so that answersFor
// stops there. Byte 0 of the data is echoed in the answer to a read, byte 1 must be the clock
// kind. Frames addressed to a module are left alone.
bool MasterSimulator::clockAnswer(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    static const char kClockKind = 5;
    static const char kClockAnswer = 6;
    const QByteArray &d = request.getData();
    if (request.getRxType() == MyFrameDecEnum::TXRX_ADDRESSED || d.size() < 2 || d.at(1) != kClockKind)
        return false;
    if (request.getCommand() == MyFrameDecEnum::COASKDATA) {
        QByteArray record;
        QDataStream out(&record, QIODevice::WriteOnly);
        out << m_clock;
        if (m_switches.newerRecords)
            record = SimNewerRecord::of(record);
        // The answer to a read is the echoed first byte, the answer kind 6 and then the record,
        // e.g. 01 05 is answered with 01 06 and the record.
        answers.append(masterAnswer(request, MyFrameDecEnum::CODATA,
                                    QByteArray(1, d.at(0)) + QByteArray(1, kClockAnswer) + record));
        return true;
    }
    if (request.getCommand() != MyFrameDecEnum::COSETDATA)
        return false;
    const QByteArray guard = MyFrameConstants::guardWord();
    // Read into a copy first, so a write that is cut short leaves m_clock as it was.
    MyNtpInfo taken;
    QDataStream in(d.mid(2 + guard.size()));
    in.setByteOrder(QDataStream::BigEndian);
    if (d.mid(2, guard.size()) == guard)
        in >> taken;
    const auto isAck = [](const MyFrameDec &f) { return f.getCommand() == MyFrameDecEnum::COACKN; };
    // A write carries two bytes, the guard word and the record. A wrong guard word is refused, and
    // so is a record with too few bytes, which the stream reports in its status.
    if (d.mid(2, guard.size()) != guard || in.status() != QDataStream::Ok) {
        // a refused write is not acknowledged
        answers.erase(std::remove_if(answers.begin(), answers.end(), isAck), answers.end());
        answers.append(masterAnswer(request, MyFrameDecEnum::CONACK, QByteArray(1, char(MyFrameDecEnum::ERRPARAM))));
        return true;
    }
    m_clock = taken;
    ++m_clockWrites;
    // answersFor has already put in an acknowledgement if the request asked for one. Only a write
    // that did not ask gets it here, so there is exactly one either way.
    if (std::none_of(answers.cbegin(), answers.cend(), isAck))
        answers.append(masterAnswer(request, MyFrameDecEnum::COACKN, QByteArray()));
    return true;
}

// Works out the answers without transmission faults, in the order they are to be sent. A frame may
// change state here (clock, counters, modules), so calling this twice for one frame carries it out
// twice. An empty list means that nothing answers.
QList<MyFrameDec> MasterSimulator::answersFor(const MyFrameDec &request)
{
    QList<MyFrameDec> answers;
    if (m_switches.answerBusy)
        return {masterAnswer(request, MyFrameDecEnum::CONACK, QByteArray(1, char(MyFrameDecEnum::ERRBUSY)))};
    SimModule *addressed =
        request.getRxType() == MyFrameDecEnum::TXRX_ADDRESSED ? module(request.getRxAbsAddress()) : nullptr;
    // The master acknowledges on behalf of the module, unless that module does so itself, which
    // would give two. A serial that no module has is still acknowledged, but gets no further
    // answer.
    if (request.getAckRequest() && !(addressed && addressed->acknowledgesItself())) {
        MyFrameDec ack;
        ack.setAnswerHeader(request.getHeader(), m_masterSerial);
        ack.setHdrBits56(0x60);
        ack.setCommandAndData(MyFrameDecEnum::COACKN, QByteArray());
        ack.validateFrame(true);
        answers.append(ack);
    }
    // Canned answers come before the built-in ones and can replace them; the acknowledgement is
    // already in the list at this point.
    if (m_canned.answer(request, m_masterSerial, answers))
        return answers;
    if (clockAnswer(request, answers))
        return answers;
    if (request.getRxType() != MyFrameDecEnum::TXRX_ADDRESSED) {
        // To the master itself.
        switch (request.getCommand()) {
        case MyFrameDecEnum::COTOGGLEOUTPUTNG:
        case MyFrameDecEnum::COLINKLOOPNG:
            // Only recorded for the test; the acknowledgement, if asked for, is the whole answer.
            m_pcActiveCommands.append(request.getData());
            break;
        case MyFrameDecEnum::COASKMASTERID: {
            // An id of 0 means that none was set, and the serial stands in for it. The loop writes
            // the highest byte first: 0x01020304 goes out as 01 02 03 04.
            const quint32 id = m_masterId ? m_masterId : m_masterSerial;
            QByteArray data;
            for (int shift = 24; shift >= 0; shift -= 8)
                data.append(char((id >> shift) & 0xFF));
            answers.append(masterAnswer(request, MyFrameDecEnum::COANSMASTERID, data));
            break;
        }
        case MyFrameDecEnum::COASKVERSION:
            // a master running its program answers with its "PROG C" text
            answers.append(masterAnswer(request, MyFrameDecEnum::COVERSION,
                                        "PROG C " + m_masterVersion.toString().toLatin1()));
            break;
        case MyFrameDecEnum::COASKDATA:
            // While m_applicationCommand is 0 this request gets no data back. The size is checked
            // first, because at(1) needs two bytes.
            if (m_applicationCommand != 0 && request.getData().size() >= 2 && request.getData().at(1) == 2)
                answers.append(masterAnswer(request, m_applicationCommand, m_applicationData));
            break;
        case MyFrameDecEnum::COSCAN:
            // The master's own module scans the bus and reports what answered.
            if (SimModule *self = module(m_masterSerial))
                self->handleFrame(request, answers);
            break;
        case MyFrameDecEnum::COASKMODEMASTER:
            answers.append(masterAnswer(request, MyFrameDecEnum::COMODEMASTER, m_masterMode));
            break;
        case MyFrameDecEnum::COREADABSOLADR: {
            // The master introduces itself with its absolute address.
            MyFrameDec hello;
            MyFrameDecEnum::ovHeader h;
            h.hdrBits01 = 1;
            h.hdrBits56 = 0x40;
            h.addressSize = 0x18;
            h.txType = MyFrameDecEnum::TXRX_ADDRESSED;
            h.txAddress = h.txAbsAddress = m_masterSerial;
            h.rxType = MyFrameDecEnum::TXRX_NOADDR_SECURE;
            hello.setHeader(h);
            hello.setCommandAndData(MyFrameDecEnum::COHELLO, QByteArray());
            hello.validateFrame(true);
            answers.append(hello);
            break;
        }
        case MyFrameDecEnum::COHELLO: {
            // A temporary module speaks for the master, so a hello is answered even when no module
            // was added under its serial.
            SimModule self(m_masterSerial, 1, m_masterVersion);
            self.handleFrame(request, answers);
            break;
        }
        default:
            break;
        }
        return answers;
    }
    if (SimModule *m = module(request.getRxAbsAddress()))
        m->handleFrame(request, answers);
    return answers;
}

// Takes one frame from either transport and sends what the switches leave of its answers. The
// steps run in a fixed order: record, count, lose or refuse, carry out, spoil, then hold or delay.
// A branch that returns before answersFor leaves the request undone; one that acts after it loses
// or shifts only the answers. reply may be called later from a timer, so it must stay callable
// after this returns.
void MasterSimulator::handleFrameText(const QByteArray &text, const std::function<void(const QByteArray &)> &reply)
{
    const MyFrameDec request(text, MyFrameDecEnum::FORMAT_ASCII);
    // Recorded before any check, so m_frames also holds invalid and dropped frames.
    m_frames.append(request);
    emit frameReceived(request);
    if (m_switches.dropFrames || !request.isValid())
        return;
    // With faultySerial 0 every valid frame counts, otherwise only those addressed to that serial.
    // n numbers them from 1 and is 0 for the rest. With faultsForFrames 5, frames 1 to 5 are
    // faulty, and the sixth sets m_cleanPhaseStart to its own index in m_frames.
    const bool addressed = m_switches.faultySerial == 0
                        || (request.getRxType() == MyFrameDecEnum::TXRX_ADDRESSED
                            && request.getRxAbsAddress() == m_switches.faultySerial);
    const int n = addressed ? ++m_faultFrames : 0;
    const bool faulty = addressed && (m_switches.faultsForFrames == 0 || n <= m_switches.faultsForFrames);
    if (addressed && !faulty && m_cleanPhaseStart < 0)
        m_cleanPhaseStart = m_frames.size() - 1;
    if (faulty && m_switches.closeAtFrame > 0 && n >= m_switches.closeAtFrame) {
        // the master goes away before it takes the frame
        QTimer::singleShot(0, this, &MasterSimulator::dropConnections);
        return;
    }
    if (addressed && leftUnanswered(text, request))
        return;
    // A retry is known by its bytes: the same text as the faulty frame before it. The comparison
    // must come before m_lastTry is overwritten.
    const bool retry = faulty && text == m_lastTry;
    if (faulty)
        m_lastTry = text;
    if (faulty && m_switches.answersAfterTheNextFrame && !m_afterNext.isEmpty()) {
        // the answers of the frame before go out now, after this one came
        const QList<QByteArray> held = m_afterNext;
        m_afterNext.clear();
        // Raising the number makes the timer that was to send these answers do nothing when it
        // fires.
        ++m_afterNextHold;
        for (const QByteArray &b : held)
            reply(b);
    }
    // New frames with n = 3, 6, 9 and so on that want an acknowledgement are not carried out and
    // get nothing at first. Their busy refusal goes out only after the next new frame, where it
    // can be mistaken for that frame's answer. A retry skips both blocks and is answered as usual.
    if (faulty && m_switches.lateRefusals && request.getCommand() != MyFrameDecEnum::COACKN) {
        if (!retry && !m_repeats.isEmpty()) {
            const QList<QByteArray> late = m_repeats;
            m_repeats.clear();
            ++m_afterNextHold;
            // The zero timer puts the old refusal behind answers sent directly for the present
            // frame.
            QTimer::singleShot(0, this, [late, reply] {
                for (const QByteArray &b : late)
                    reply(b);
            });
        }
        if (!retry && n % 3 == 0 && request.getAckRequest() != 0) {
            m_repeats.append(wireForm(masterAnswer(request, MyFrameDecEnum::CONACK,
                                                   QByteArray(1, char(MyFrameDecEnum::ERRBUSY)))));
            // or a while after, when no frame follows
            const int hold = ++m_afterNextHold;
            QTimer::singleShot(kStaleHoldMs, this, [this, hold, reply] {
                if (hold != m_afterNextHold)
                    return;
                const QList<QByteArray> late = m_repeats;
                m_repeats.clear();
                for (const QByteArray &b : late)
                    reply(b);
            });
            return;
        }
    }
    if (faulty && !retry && m_switches.refuseFirstTry && request.getAckRequest() != 0) {
        // the first try is refused before anything is done with it
        reply(wireForm(masterAnswer(request, MyFrameDecEnum::CONACK, QByteArray(1, char(MyFrameDecEnum::ERRBUSY)))));
        return;
    }
    // The predicate picks frames that the client sends only once. Such a frame is not carried out
    // and gets the previous answers instead; they are cleared, so this happens once per stored
    // set.
    if (faulty && !retry && m_switches.repeatAfterAFrameThatGoesOnce
        && m_switches.repeatAfterAFrameThatGoesOnce(request) && !m_lastAnswers.isEmpty()) {
        // lost before the module; the frame before's answers come again
        const QList<QByteArray> again = m_lastAnswers;
        m_lastAnswers.clear();
        for (const QByteArray &b : again)
            reply(b);
        return;
    }
    // the program's own acknowledgements are no requests
    const bool repeats = m_switches.repeatLateAnswers || m_switches.repeatBeforeALoss;
    // An example with frames A and B: A comes as n = 3 and is lost, its retry as n = 4 is answered
    // and the answers are kept. B as n = 5 gets A's answers again and is itself refused or lost.
    // B's retry as n = 6 finds nothing kept and is answered normally.
    if (faulty && repeats && request.getCommand() != MyFrameDecEnum::COACKN) {
        if (!retry && !m_repeats.isEmpty()) {
            const QList<QByteArray> held = m_repeats;
            m_repeats.clear();
            // the next frame's first try is left undone: refused, or lost
            // just after the repeats went out; its retry is answered
            m_firstTryLost = false;
            for (const QByteArray &b : held)
                reply(b);
            if (m_switches.repeatLateAnswers)
                reply(wireForm(masterAnswer(request, MyFrameDecEnum::CONACK, QByteArray(1, char(MyFrameDecEnum::ERRBUSY)))));
            return;
        }
        if (!retry) {
            m_firstTryLost = n % 3 == 0;
            if (m_firstTryLost)
                return;
        } else if (m_firstTryLost) {
            m_firstTryLost = false;
            // The lost first try never reached answersFor, so the request is carried out once,
            // here.
            for (const MyFrameDec &answer : answersFor(request)) {
                noteAcknowledged(request, answer);
                m_repeats.append(wireForm(answer));
            }
            for (const QByteArray &b : qAsConst(m_repeats))
                reply(b);
            return;
        }
    }
    if (faulty && !retry && m_switches.staleAnswers)
        releaseStaleAnswers(); // an earlier frame was given up: its answers come now
    QList<QByteArray> out;
    for (const MyFrameDec &answer : answersFor(request)) {
        noteAcknowledged(request, answer);
        out.append(wireForm(answer));
    }
    if (faulty && m_switches.repeatAfterAFrameThatGoesOnce && request.getCommand() != MyFrameDecEnum::COACKN) {
        // the bus doubles them, and repeats them again later
        m_lastAnswers = out;
        out += m_lastAnswers;
    }
    // Comes before the checks below, so answersLost also removes what applyFaults doubled or took
    // from an earlier frame. The request itself has been carried out by now.
    if (faulty)
        applyFaults(n, out, reply);
    if (faulty && m_switches.answersLost && m_switches.answersLost(request))
        out.clear();
    if (faulty && m_switches.answersAfterTheNextFrame) {
        // held until the next frame comes, or a while
        m_afterNext = out;
        // The timer sends the answers only if its number is still current; a next frame that has
        // released them, or stored its own, has raised it.
        const int hold = ++m_afterNextHold;
        QTimer::singleShot(kStaleHoldMs, this, [this, hold, reply] {
            if (hold != m_afterNextHold)
                return;
            const QList<QByteArray> held = m_afterNext;
            m_afterNext.clear();
            for (const QByteArray &b : held)
                reply(b);
        });
        return;
    }
    // Both tries are carried out here. The first one's answers wait, and the retry sends them
    // ahead of its own, so the client sees an old set and a new one. If the timer was quicker, the
    // retry sends only its own.
    if (faulty && m_switches.staleAnswers) {
        if (!retry) {
            // taken now, answered once the retry has gone out
            m_staleAnswers = out;
            m_staleReply = reply;
            const int hold = ++m_staleHold;
            QTimer::singleShot(kStaleHoldMs, this, [this, hold] {
                if (hold == m_staleHold)
                    releaseStaleAnswers();
            });
            return;
        }
        out = m_staleAnswers + out;
        m_staleAnswers.clear();
        ++m_staleHold;
    }
    // This delay applies to faulty and clean frames alike. Each frame has its own timer, so with
    // varied delays a later frame's answers can overtake an earlier one's.
    const int delay = answerDelayMs(n);
    if (delay > 0) {
        QTimer::singleShot(delay, this, [out, reply] {
            for (const QByteArray &b : out)
                reply(b);
        });
    } else {
        for (const QByteArray &b : out)
            reply(b);
    }
}

// Loses one request together with its retries, then lets the rest through. With unansweredRequest
// 3 the first two pass, the third is remembered and lost, and so is each repeat with the same
// bytes. The first different request ends it for good, as m_requests stays at 3. Acknowledgements
// are neither counted nor lost.
bool MasterSimulator::leftUnanswered(const QByteArray &text, const MyFrameDec &request)
{
    if (m_switches.unansweredRequest <= 0 || request.getCommand() == MyFrameDecEnum::COACKN)
        return false;
    if (!m_unanswered.isEmpty() && text == m_unanswered)
        return true; // a try of it again: lost as well
    if (!m_unanswered.isEmpty() || m_requests >= m_switches.unansweredRequest) {
        // the first request after it: the link is clean from here on
        m_unanswered.clear();
        if (m_cleanPhaseStart < 0)
            m_cleanPhaseStart = m_frames.size() - 1;
        return false;
    }
    if (++m_requests < m_switches.unansweredRequest)
        return false;
    m_unanswered = text;
    return true;
}

// Acts on the first HELLO only, whichever client and transport it comes from.
void MasterSimulator::keepAlive()
{
    if (m_switches.busyOnFirstKeepAliveMs <= 0 || m_keepAliveCame)
        return;
    m_keepAliveCame = true;
    // busy: nothing the socket brings meanwhile is answered
    QElapsedTimer busy;
    busy.start();
    // Spins on purpose: a timer would let the event loop go on serving the sockets.
    while (busy.elapsed() < m_switches.busyOnFirstKeepAliveMs) {
    }
}

// Replaces the running load by the given number of spinning threads; 0 just stops it. The flag
// must be off before the joins, or they would wait forever, and on before the new threads start,
// or these could end at once.
void MasterSimulator::loadCpu(int threads)
{
    m_loadOn = false;
    for (std::thread &t : m_load)
        t.join();
    m_load.clear();
    if (threads <= 0)
        return;
    m_loadOn = true;
    for (int i = 0; i < threads; ++i)
        m_load.emplace_back(std::thread([this] {
            // volatile keeps the compiler from dropping the counting. Relaxed order is enough, as
            // the flag guards no other data.
            volatile quint64 spin = 0;
            while (m_loadOn.load(std::memory_order_relaxed))
                spin = spin + 1;
        }));
}

// Stores the request and not the acknowledgement, once per COACKN answer, until kMaxAcknowledged
// is reached.
void MasterSimulator::noteAcknowledged(const MyFrameDec &request, const MyFrameDec &answer)
{
    if (answer.getCommand() == MyFrameDecEnum::COACKN && m_acknowledged.size() < kMaxAcknowledged)
        m_acknowledged.append(request);
}

// A variedMaxMs above 0 replaces the fixed delayMs.
int MasterSimulator::answerDelayMs(int frame) const
{
    const Switches &sw = m_switches;
    if (sw.variedMaxMs <= 0)
        return sw.delayMs;
    // ten steps from the quickest to the slowest, taken 7, 4, 1, 8, 5, 2, 9,
    // 6, 3, 0: slow and quick answers follow each other
    const int step = (qMax(0, frame) * 37) % 10;
    // Multiplied before the division, to keep the integer result fine. From 10 to 100 ms, frame 1
    // has step 7 and waits 10 + 90 * 7 / 9 = 80 ms, frame 2 waits 50 and frame 3 waits 20.
    return sw.variedMinMs + (sw.variedMaxMs - sw.variedMinMs) * step / 9;
}

// Sends the held answers through the reply function stored with them, so they go to the client
// that asked. Raising m_staleHold first disarms the timer; with nothing held, nothing is sent.
void MasterSimulator::releaseStaleAnswers()
{
    ++m_staleHold;
    const QList<QByteArray> held = m_staleAnswers;
    m_staleAnswers.clear();
    if (m_staleReply)
        for (const QByteArray &b : held)
            m_staleReply(b);
}

// Changes the answers of the n-th counted frame in place. The order matters: dropped answers are
// neither shortened nor doubled, and doubled ones are held back together.
void MasterSimulator::applyFaults(int n, QList<QByteArray> &out, const std::function<void(const QByteArray &)> &reply)
{
    const Switches &sw = m_switches;
    if (sw.dropEveryNth > 0 && n % sw.dropEveryNth == 0)
        out.clear();
    if (sw.shortAnswers) {
        for (QByteArray &bytes : out) {
            MyFrameDec answer(bytes, MyFrameDecEnum::FORMAT_ASCII);
            // Answers that are invalid or carry no data stay as they are; there is no byte to take
            // away.
            if (!answer.isValid() || answer.getData().isEmpty())
                continue;
            answer.setCommandAndData(answer.getCommand(), answer.getData().chopped(1));
            // Validated anew after the cut, so the frame is well formed and only its data is one
            // byte short.
            answer.validateFrame(true);
            bytes = wireForm(answer);
        }
    }
    // The copy keeps the list from being appended to itself while it grows; a, b becomes a, b, a,
    // b.
    if (sw.answerTwice)
        out += QList<QByteArray>(out);
    // Frame 1 sends nothing, and frame 2 sends its own answers followed by those of frame 1. If
    // m_faultFrames is still 1 when the timer fires, no counted frame has followed, and the held
    // answers go out alone.
    if (sw.outOfOrder) {
        // every other frame's answers wait for those of the frame after it,
        // or a while when no frame follows
        if (n % 2 == 1) {
            m_heldAnswers = out;
            out.clear();
            QTimer::singleShot(kOutOfOrderHoldMs, this, [this, n, reply] {
                if (m_faultFrames != n)
                    return; // gone out after the next frame's
                for (const QByteArray &b : qAsConst(m_heldAnswers))
                    reply(b);
                m_heldAnswers.clear();
            });
        } else {
            out += m_heldAnswers;
            m_heldAnswers.clear();
        }
    }
}

// Takes a message only from an open session, and only if it is one whole frame between the bytes
// 0x02 and 0x03; anything else is ignored without an answer.
void MasterSimulator::onBinary(QWebSocket *socket, const QByteArray &bytes)
{
    WsSession *session = sessionOf(socket);
    if (!session || !session->open)
        return;
    // Answers may leave from a timer after the socket is gone; the guard is null then and they are
    // discarded.
    QPointer<QWebSocket> guard = socket;
    if (bytes.startsWith('\x02') && bytes.endsWith('\x03'))
        handleFrameText(bytes, [guard](const QByteArray &b) {
            if (guard)
                guard->sendBinaryMessage(b);
        });
}

// Reads until no datagram is left, since readyRead is not emitted again for one that stays
// pending. UDP has no connection, so a client is known by its address and port, and its entry is
// made with the first datagram.
void MasterSimulator::onUdpReadyRead()
{
    while (m_udp->hasPendingDatagrams()) {
        const QNetworkDatagram d = m_udp->receiveDatagram();
        const QByteArray data = d.data();
        m_udpDatagrams.append(data);
        const QString key = d.senderAddress().toString() + QLatin1Char(':') + QString::number(d.senderPort());
        UdpPeer &peer = m_udpPeers[key];
        peer.address = d.senderAddress();
        peer.port = quint16(d.senderPort());
        // Captures a copy of the peer, made after address and port are set. A delayed answer thus
        // finds its way even if dropConnections has emptied m_udpPeers meanwhile.
        auto reply = [this, peer](const QByteArray &b) { m_udp->writeDatagram(b, peer.address, peer.port); };
        if (data.startsWith("LOGIN")) {
            // The login is lost without a word, and the client has to notice by itself.
            if (m_switches.dropLogin)
                continue;
            if (!m_switches.refuseWith.isEmpty()) {
                reply(m_switches.refuseWith.toLatin1() + "\r\n");
                continue;
            }
            if (SimUdpLogin::check(data, m_udpPassword, OvClock::now())) {
                peer.open = true;
                reply("INFO:Session opened:INFO\r\n");
                if (!m_versionLine.isEmpty())
                    reply(m_versionLine.toLatin1() + "\r\n");
                emit sessionOpened();
            } else {
                ++m_refusedLogins;
                reply("INFO:Auth failed:INFO\r\n");
            }
            continue;
        }
        // Before a login neither commands nor frames are answered; the datagram has been recorded
        // all the same.
        if (!peer.open)
            continue;
        if (data == "HELLO") {
            ++m_hellos;
            keepAlive();
        } else if (data == "LOGOUT") {
            ++m_logouts;
            peer.open = false;
            reply("INFO:Session closed:INFO\r\n");
            emit sessionClosed();
        } else if (data.startsWith('\x02') && data.endsWith('\x03')) {
            handleFrameText(data, reply);
        }
    }
}

// Reaches open WebSocket sessions only, as does sendBinary; UDP peers get nothing from either.
void MasterSimulator::sendText(const QString &text)
{
    for (WsSession &s : m_sessions)
        if (s.socket && s.open)
            s.socket->sendTextMessage(text);
}

void MasterSimulator::sendBinary(const QByteArray &bytes)
{
    for (WsSession &s : m_sessions)
        if (s.socket && s.open)
            s.socket->sendBinaryMessage(bytes);
}

// An unasked frame to all open clients of both transports. It skips handleFrameText, so of the
// switches only garbleAnswers touches it.
void MasterSimulator::sendFrame(const MyFrameDec &frame)
{
    sendBinary(wireForm(frame));
    sendUdpRaw(wireForm(frame));
}

void MasterSimulator::sendObject(const QString &className, const QByteArray &payload)
{
    sendBinary(MyQtClassCodec(className, payload).getFrame(MyQtClassCodec::FRAMED_HEX));
}

// Sends the bytes unchanged to the open UDP peers; without startUdp it does nothing.
void MasterSimulator::sendUdpRaw(const QByteArray &bytes)
{
    if (!m_udp)
        return;
    for (const UdpPeer &p : qAsConst(m_udpPeers))
        if (p.open)
            m_udp->writeDatagram(bytes, p.address, p.port);
}

// Cuts the sockets off without a closing handshake. UDP peers are not told: they are forgotten,
// and what they send is ignored until they log in again.
void MasterSimulator::dropConnections()
{
    for (WsSession &s : m_sessions)
        if (s.socket)
            s.socket->abort();
    m_udpPeers.clear();
}
