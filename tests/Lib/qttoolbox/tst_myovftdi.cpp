#include "logcapture.h"
#include "mastersimulator.h"
#include "myframedec.h"
#include "myoifmanager.h"
#include "myovftdi.h"
#include "myqtclasscodec.h"
#include "ovclock.h"
#include "ModuleObj/qdimmodule.h"
#include "simcertificates.h"
#include "simudplogin.h"
#include "status/mystatusdata.h"
#include "ovstream.h"

#include <QTcpServer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QtTest>

Q_DECLARE_METATYPE(QList<QByteArray>)

namespace {

const QString kUdpPassword = QStringLiteral("UdpPw-7391xq");
const QString kWsUser = QStringLiteral("installer");
const QString kWsPassword = QStringLiteral("Ws:Pa55@wq-4410");
const QString kSalt = QStringLiteral("a1b2c3");

// Every state change the link reports, in order.
struct StateLog {
    explicit StateLog(MyOvFtdi &link)
    {
        QObject::connect(&link, &MyOvFtdi::connectStateChanged, &context,
                         [this](bool c, MyOvFtdi::SessionState s, const QString &m) {
                             connected << c;
                             states << s;
                             messages << m;
                         });
    }
    // Ends the connection when the log goes, before the link emits its last.
    QObject context;
    QList<bool> connected;
    QList<MyOvFtdi::SessionState> states;
    QStringList messages;
};

QString wssUrl(quint16 port, const QString &scheme = QStringLiteral("wss"))
{
    QUrl url;
    url.setScheme(scheme);
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port);
    url.setUserName(kWsUser);
    url.setPassword(kWsPassword);
    return url.toString(QUrl::FullyEncoded);
}

QString udpUrl(quint16 port, const QString &password = kUdpPassword)
{
    QUrl url;
    url.setScheme(QStringLiteral("udp"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port);
    if (!password.isEmpty())
        url.setPassword(password);
    return url.toString(QUrl::FullyEncoded);
}

MyFrameDec askVersionToMaster()
{
    MyFrameDec f;
    f.buildFrame(1, 4, 0x00, 0x20, 1, 0, 0, 0, MyFrameDecEnum::COASKVERSION, QByteArray());
    return f;
}

QList<MyRxFrame> drain(MyOvFtdi &link)
{
    QList<MyRxFrame> out;
    while (link.getRxFrameCount() > 0)
        out << link.takeRxFrame();
    return out;
}

// A master that asks for the newer login and closes its socket, without a
// reason, on the first text that begins with `closeOn`; before that it
// answers the salt request with a salt line.
class ClosingLoginPeer : public QObject {
public:
    explicit ClosingLoginPeer(const QString &closeOn)
        : m_server(QStringLiteral("peer"), QWebSocketServer::NonSecureMode), m_closeOn(closeOn)
    {
        QObject::connect(&m_server, &QWebSocketServer::newConnection, this, [this] {
            QWebSocket *socket = m_server.nextPendingConnection();
            socket->setParent(this);
            QObject::connect(socket, &QWebSocket::textMessageReceived, this, [this, socket](const QString &text) {
                received << text;
                if (text.startsWith(m_closeOn))
                    socket->close();
                else if (text.startsWith(QLatin1String("REQUESTSALT@")))
                    socket->sendTextMessage(QStringLiteral("INFO:REQUESTSALT:USERNAME=%1:SALT=%2:NONCE=77:INFO")
                                                .arg(kWsUser, kSalt));
            });
            socket->sendTextMessage(QStringLiteral("INFO:Waiting for LOGINPSW:NEWGEN:INFO"));
        });
    }
    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    quint16 port() const { return m_server.serverPort(); }
    QStringList received;

private:
    QWebSocketServer m_server;
    QString m_closeOn;
};

} // namespace

class TestMyOvFtdi : public QObject {
    Q_OBJECT

private:
    SimCertificates m_certs;
    SimCertificates m_rogue;

    MasterSimulator *newWssMaster(MasterSimulator::LoginMode mode, bool secure = true,
                                  const SimCertificates *certs = nullptr)
    {
        auto *sim = new MasterSimulator(this);
        sim->setLoginMode(mode);
        sim->addAccount(kWsUser, kWsPassword, kSalt);
        const SimCertificates &c = certs ? *certs : m_certs;
        if (!sim->startWebSocket(secure, c.serverCertificate(), c.serverKey()))
            qFatal("simulator does not listen");
        return sim;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_certs.generate(), qPrintable(m_certs.errorString()));
        QVERIFY2(m_rogue.generate(QStringLiteral("Unknown CA")), qPrintable(m_rogue.errorString()));
        MyOvFtdi::setCaCertificates({m_certs.caCertificate()});
    }

    void refusedSchemes()
    {
        MyOvFtdi link;
        StateLog log(link);
        QVERIFY(!link.connectPortUrl(QStringLiteral("usb://x")));
        QVERIFY(!link.connectPortUrl(QStringLiteral("serial://com3")));
        // The only emissions are those of the initial disconnect of each call.
        QCOMPARE(log.messages, QStringList({QString(), QString()}));
        QCOMPARE(link.getSessionState(), MyOvFtdi::SessionClosed);

        QVERIFY(!link.connectPortUrl(QStringLiteral("ftp://127.0.0.1")));
        QCOMPARE(log.messages.last(), QStringLiteral("ERROR:Malformed URL:ERROR\r\n"));
        QCOMPARE(log.states.last(), MyOvFtdi::SessionClosed);
        QCOMPARE(log.connected.last(), false);
    }

    void disconnectOnNewLink()
    {
        MyOvFtdi link;
        StateLog log(link);
        link.disconnectPort(QStringLiteral("bye"));
        QCOMPARE(log.messages, QStringList{QStringLiteral("bye")});
        QCOMPARE(log.states, QList<MyOvFtdi::SessionState>{MyOvFtdi::SessionClosed});
        QCOMPARE(link.getLastMessage(), QStringLiteral("bye"));
        QCOMPARE(link.sendData("x"), 0);
        QCOMPARE(link.takeRxFrame(), MyRxFrame());
        QVERIFY(link.setComDevice(MyOvComDevice()));
    }

    void bufferLength_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("bufLen");
        QTest::newRow("wss mtu 1500") << "wss://127.0.0.1:1/?mtu=1500" << 750;
        QTest::newRow("ws mtu 2400") << "ws://127.0.0.1:1/?mtu=2400" << 700;
        QTest::newRow("wss without mtu") << "wss://127.0.0.1:1/" << 1024;
        QTest::newRow("wss mtu 1") << "wss://127.0.0.1:1/?mtu=1" << 1024;
        QTest::newRow("udp mtu 600") << "udp://127.0.0.1:1?mtu=600" << 300;
    }
    void bufferLength()
    {
        QFETCH(QString, url);
        QFETCH(int, bufLen);
        MyOvFtdi link;
        QVERIFY(link.connectPortUrl(url));
        QCOMPARE(int(link.getBufLen()), bufLen);
        QCOMPARE(link.getLinkMode(), MyOvFtdi::LinkEth);
        link.disconnectPort(QString());
    }

    void udpPortDefaults()
    {
        MyOvFtdi link;
        QVERIFY(link.connectPortUrl(QStringLiteral("udp://127.0.0.1")));
        QCOMPARE(link.getDeviceUrl(false).port(), 17481);
        link.disconnectPort(QString());
    }

    void udpLoginDatagram()
    {
        OvClock::setFixed(QDateTime(QDate(2026, 3, 5), QTime(9, 7, 30)));
        QByteArray login;
        QVERIFY(!MyOvFtdi::buildLoginCommand(login, QString()));
        QVERIFY(login.isEmpty());
        QVERIFY(MyOvFtdi::buildLoginCommand(login, QStringLiteral("abcdefghijKLMN")));
        QCOMPARE(login.size(), 22);
        QVERIFY(login.startsWith("LOGIN"));
        const QByteArray text = "20\xFF" "26\xFF" " 3\xFF" " 5\xFF" " 9\xFF" " 7";
        for (int i : {5, 6, 8, 9, 11, 12, 14, 15, 17, 18, 20, 21})
            QCOMPARE(quint8(login.at(i)), quint8(~quint8(text.at(i - 5))));
        // Only the first ten characters count.
        QByteArray other;
        MyOvFtdi::buildLoginCommand(other, QStringLiteral("abcdefghijXYZ"));
        QCOMPARE(other, login);
        // The master's own check accepts it, and refuses another password or minute.
        QVERIFY(SimUdpLogin::check(login, QStringLiteral("abcdefghij"), OvClock::now()));
        QVERIFY(!SimUdpLogin::check(login, QStringLiteral("abcdefghiX"), OvClock::now()));
        QVERIFY(!SimUdpLogin::check(login, QStringLiteral("abcdefghij"), OvClock::now().addSecs(3600)));
        OvClock::reset();
    }

    void udpSessionOpensKeepsAliveAndCloses()
    {
        MasterSimulator sim;
        sim.setUdpPassword(kUdpPassword);
        sim.setVersionLine(QStringLiteral("MOD_VERSION=ETH_V21-STK_V02"));
        QVERIFY(sim.startUdp());
        MyOvFtdi link;
        StateLog log(link);
        QVERIFY(link.connectPortUrl(udpUrl(sim.udpPort())));
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionOpened, 5000);
        // The window learns once that the session opened; the version line
        // after it is no second opening.
        QTRY_COMPARE(link.getDeviceVersion(), QVersionNumber(0x21));
        QCOMPARE(log.states.count(MyOvFtdi::SessionOpened), 1);
        QCOMPARE(log.messages.at(log.states.indexOf(MyOvFtdi::SessionConnecting)),
                 QStringLiteral("Connecting to udp://127.0.0.1:%1\r\n").arg(sim.udpPort()));
        QVERIFY(link.isConnected());
        QVERIFY(link.getDeviceUrl(false).password().isEmpty());

        link.setHelloInterval(1);
        QTRY_VERIFY_WITH_TIMEOUT(sim.helloCount() >= 1, 5000);
        drain(link);

        QVERIFY(link.sendData(askVersionToMaster().getFrame(MyFrameDecEnum::FORMAT_ASCII)) > 0);
        QTRY_VERIFY_WITH_TIMEOUT(link.getRxFrameCount() >= 2, 5000);
        const QList<MyRxFrame> records = drain(link);
        QCOMPARE(int(records.at(0).getType()), int(MyRxFrame::RxBusFrame));
        const MyFrameDec ack(records.at(0).getData(), MyFrameDecEnum::FORMAT_ASCII);
        QVERIFY(ack.isValid());
        QCOMPARE(ack.getCommand(), int(MyFrameDecEnum::COACKN));
        QCOMPARE(MyFrameDec(records.at(1).getData(), MyFrameDecEnum::FORMAT_ASCII).getCommand(),
                 int(MyFrameDecEnum::COVERSION));

        // The logout runs no event loop of its own: nothing queued before it
        // runs inside it. The socket stays for the master to take the
        // logout while the window goes on; then the link ends, once.
        QStringList order;
        QObject context; // goes before `order`
        QTimer::singleShot(0, &context, [&] { order << QStringLiteral("window"); });
        QObject::connect(&link, &MyOvFtdi::connectStateChanged, &context, [&](bool connected) {
            order << (connected ? QStringLiteral("connected") : QStringLiteral("ended"));
        });
        link.disconnectPort(QString());
        QVERIFY(order.isEmpty());
        QCOMPARE(link.getSessionState(), MyOvFtdi::SessionClosing);
        QTRY_COMPARE(sim.logouts(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!link.isConnected(), 5000);
        QCOMPARE(order, (QStringList{"window", "ended"}));
        QCOMPARE(link.getSessionState(), MyOvFtdi::SessionClosed);
        QCOMPARE(sim.logouts(), 1);
    }

    // An end asked for while the logout waits, or a new connection, ends the
    // link at once and sends no second logout; a connection made while the
    // session is open logs it out once and keeps the new session.
    void udpEndDuringTheLogoutWait_data()
    {
        QTest::addColumn<bool>("disconnectFirst");
        QTest::addColumn<bool>("reconnect");
        QTest::newRow("disconnected again") << true << false;
        QTest::newRow("connected again") << true << true;
        QTest::newRow("connected while open") << false << true;
    }
    void udpEndDuringTheLogoutWait()
    {
        QFETCH(bool, disconnectFirst);
        QFETCH(bool, reconnect);
        MasterSimulator sim;
        sim.setUdpPassword(kUdpPassword);
        QVERIFY(sim.startUdp());
        MyOvFtdi link;
        QVERIFY(link.connectPortUrl(udpUrl(sim.udpPort())));
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionOpened, 5000);
        if (disconnectFirst) {
            link.disconnectPort(QString());
            QCOMPARE(link.getSessionState(), MyOvFtdi::SessionClosing);
        }
        StateLog log(link);
        if (reconnect) {
            QVERIFY(link.connectPortUrl(udpUrl(sim.udpPort())));
            QCOMPARE(log.states.first(), MyOvFtdi::SessionClosed);
            QCOMPARE(log.messages.first(), QString());
            QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionOpened, 5000);
            QCOMPARE(sim.openSessions(), 1);
        } else {
            link.disconnectPort(QString());
            QCOMPARE(log.states, QList<MyOvFtdi::SessionState>{MyOvFtdi::SessionClosed});
            QVERIFY(!link.isConnected());
        }
        QTRY_COMPARE(sim.logouts(), 1);
        // the first logout's wait is over: nothing more is reported for it,
        // and the new session stays open
        const int reported = log.states.size();
        QTest::qWait(2000);
        QCOMPARE(log.states.size(), reported);
        QCOMPARE(sim.logouts(), 1);
        if (reconnect) {
            QCOMPARE(link.getSessionState(), MyOvFtdi::SessionOpened);
            QVERIFY(link.isConnected());
            QCOMPARE(sim.openSessions(), 1);
        }
    }

    // A UDP master on the IPv6 loopback is reached from any local port.
    void udpMasterOnIpv6()
    {
        MasterSimulator sim;
        sim.setUdpPassword(kUdpPassword);
        if (!sim.startUdp(QHostAddress::LocalHostIPv6))
            QSKIP("no ::1 in this namespace");
        MyOvFtdi link;
        QVERIFY(link.connectPortUrl(QStringLiteral("udp://:%1@[::1]:%2").arg(kUdpPassword).arg(sim.udpPort())));
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionOpened, 5000);
        QCOMPARE(sim.openSessions(), 1);
        QVERIFY(link.sendData(askVersionToMaster().getFrame(MyFrameDecEnum::FORMAT_ASCII)) > 0);
        QTRY_VERIFY_WITH_TIMEOUT(link.getRxFrameCount() >= 2, 5000);
        link.disconnectPort(QString());
        QTRY_COMPARE(sim.logouts(), 1);
    }

    void udpLoginFailures_data()
    {
        QTest::addColumn<QString>("masterPassword");
        QTest::addColumn<bool>("dropLogin");
        QTest::addColumn<int>("error");
        QTest::newRow("bad password") << "other" << false << int(MyOvFtdi::SessionBadPsw);
        QTest::newRow("no reply") << kUdpPassword << true << int(MyOvFtdi::SessionUndefined);
    }
    void udpLoginFailures()
    {
        QFETCH(QString, masterPassword);
        QFETCH(bool, dropLogin);
        QFETCH(int, error);
        MasterSimulator sim;
        sim.setUdpPassword(masterPassword);
        sim.switches().dropLogin = dropLogin;
        QVERIFY(sim.startUdp());
        MyOvFtdi link;
        StateLog log(link);
        QVERIFY(link.connectPortUrl(udpUrl(sim.udpPort())));
        QTRY_COMPARE_WITH_TIMEOUT(log.messages.isEmpty() ? QString() : log.messages.last(),
                                  QStringLiteral("ERROR:No reply to LOGIN command, abort:ERROR\r\n"), 6000);
        QCOMPARE(int(link.getSessionError()), error);
        QCOMPARE(link.getSessionState(), MyOvFtdi::SessionClosed);
        QCOMPARE(sim.openSessions(), 0);
    }

    void udpWithoutPasswordSendsBareLogin()
    {
        MasterSimulator sim;
        QVERIFY(sim.startUdp());
        MyOvFtdi link;
        QVERIFY(link.connectPortUrl(udpUrl(sim.udpPort(), QString())));
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionOpened, 5000);
        QCOMPARE(sim.receivedUdp().first(), QByteArray("LOGIN"));
        link.disconnectPort(QString());
    }

    void udpSplitting_data()
    {
        QTest::addColumn<QList<QByteArray>>("datagrams");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QList<QByteArray>>("data");
        const QByteArray frame = "\x02" "A50122C8\x03";
        QTest::newRow("line") << QList<QByteArray>{"INFO:X:INFO\r\n"} << QList<int>{2}
                              << QList<QByteArray>{"INFO:X:INFO\r\n"};
        QTest::newRow("frame then line end") << QList<QByteArray>{frame + "\r\n"} << QList<int>{1, 2}
                                             << QList<QByteArray>{frame, "\r\n"};
        QTest::newRow("leading bytes") << QList<QByteArray>{"AB" + frame} << QList<int>{5, 1}
                                       << QList<QByteArray>{"AB", frame};
        QTest::newRow("split frame") << QList<QByteArray>{"\x02" "A501", "22C8\x03"} << QList<int>{1}
                                     << QList<QByteArray>{frame};
        QTest::newRow("second start") << QList<QByteArray>{"\x02" "12" + frame} << QList<int>{5, 1}
                                      << QList<QByteArray>{"\x02" "12", frame};
        QTest::newRow("line inside frame") << QList<QByteArray>{"\x02" "A5\r\n01\x03"} << QList<int>{5}
                                           << QList<QByteArray>{"\x02" "A5\r\n01\x03"};
        // Bytes that never end a line or frame are dropped past the cap.
        QTest::newRow("endless start") << QList<QByteArray>{"\x02" + QByteArray(MyOvFtdi::kMaxUdpBuffer + 10, 'A'),
                                                            frame}
                                       << QList<int>{1} << QList<QByteArray>{frame};
    }
    void udpSplitting()
    {
        QFETCH(QList<QByteArray>, datagrams);
        QFETCH(QList<int>, types);
        QFETCH(QList<QByteArray>, data);
        MasterSimulator sim;
        QVERIFY(sim.startUdp());
        MyOvFtdi link;
        QVERIFY(link.connectPortUrl(udpUrl(sim.udpPort(), QString())));
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionOpened, 5000);
        drain(link);
        QSignalSpy spy(&link, &MyOvFtdi::newFrame);
        LogCapture capture;
        for (const QByteArray &d : datagrams) {
            const int before = spy.count();
            sim.sendUdpRaw(d);
            QTRY_VERIFY_WITH_TIMEOUT(spy.count() > before || link.getRxFrameCount() > 0 || before >= 0, 2000);
            QTest::qWait(50);
        }
        QTRY_COMPARE_WITH_TIMEOUT(link.getRxFrameCount(), types.size(), 2000);
        const QList<MyRxFrame> records = drain(link);
        for (int i = 0; i < types.size(); ++i) {
            QCOMPARE(int(records.at(i).getType()), types.at(i));
            QCOMPARE(records.at(i).getData(), data.at(i));
            QCOMPARE(records.at(i).isValid(), types.at(i) != MyRxFrame::RxUnrecognized);
        }
        if (QTest::currentDataTag() == QLatin1String("endless start"))
            QVERIFY(capture.containsPart("without a line or frame end, dropped"));
        link.disconnectPort(QString());
    }

    void wssSaltedSession()
    {
        MasterSimulator *sim = newWssMaster(MasterSimulator::LoginSalted);
        MyOvFtdi link;
        StateLog log(link);
        LogCapture capture;
        QVERIFY(link.connectPortUrl(wssUrl(sim->webSocketPort())));
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionOpened, 10000);
        // The certificate names another host: that one fault is tolerated.
        QVERIFY(capture.containsPart("Ignored SSL error :"));
        QVERIFY(log.states.contains(MyOvFtdi::SessionWaitSalt));
        // the URL it goes to, with the user but without the password
        QCOMPARE(log.messages.at(log.states.indexOf(MyOvFtdi::SessionConnecting)),
                 QStringLiteral("Connecting to wss://%1@127.0.0.1:%2\r\n").arg(kWsUser).arg(sim->webSocketPort()));
        QCOMPARE(sim->receivedTexts().at(0), QStringLiteral("REQUESTSALT@") + kWsUser);
        QVERIFY(sim->receivedTexts().at(1).startsWith(QStringLiteral("LOGINPSW@") + kWsUser + ':'));
        QCOMPARE(sim->receivedTexts().at(1).size(), 9 + kWsUser.size() + 1 + 128);
        QVERIFY(link.getDeviceUrl(false).userInfo().isEmpty());
        QCOMPARE(int(link.getBufLen()), 1024);

        link.sendSessionTimeout(180);
        QTRY_COMPARE(sim->sessionTimeout(), 180);
        drain(link);
        link.setHelloInterval(1);
        QTRY_VERIFY_WITH_TIMEOUT(sim->helloCount() >= 1, 5000);
        QTRY_VERIFY(link.getRxFrameCount() >= 1);
        QCOMPARE(link.takeRxFrame().getData(), QByteArray("INFO:HELLO:INFO\r\n"));

        link.sendData(askVersionToMaster().getFrame(MyFrameDecEnum::FORMAT_ASCII));
        QTRY_VERIFY_WITH_TIMEOUT(link.getRxFrameCount() >= 2, 5000);
        const QList<MyRxFrame> records = drain(link);
        QCOMPARE(int(records.at(1).getType()), int(MyRxFrame::RxBusFrame));
        QCOMPARE(MyFrameDec(records.at(1).getData(), MyFrameDecEnum::FORMAT_ASCII).getCommand(),
                 int(MyFrameDecEnum::COVERSION));

        link.disconnectPort(QString());
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionClosed, 5000);
        QCOMPARE(sim->logouts(), 1);
        QVERIFY(!link.isConnected());
    }

    void plainLogin_data()
    {
        QTest::addColumn<bool>("secure");
        QTest::newRow("wss") << true;
        QTest::newRow("ws") << false;
    }
    void plainLogin()
    {
        QFETCH(bool, secure);
        MasterSimulator *sim = newWssMaster(MasterSimulator::LoginPlain, secure);
        MyOvFtdi link;
        QVERIFY(link.connectPortUrl(wssUrl(sim->webSocketPort(), secure ? "wss" : "ws")));
        // A master of the older login takes the password itself, over a
        // plain socket too.
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionOpened, 10000);
        QCOMPARE(sim->receivedTexts().first(), QStringLiteral("LOGINPSW@") + kWsUser + ':' + kWsPassword);
        QCOMPARE(link.getSessionError(), MyOvFtdi::SessionUndefined);
        link.disconnectPort(QString());
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionClosed, 5000);
    }

    // A request written while the frame before it (an acknowledgement, a
    // session line) is unacknowledged must not wait for that
    // acknowledgement: the link's TCP connection sends at once.
    void webSocketSendsSmallMessagesAtOnce_data() { plainLogin_data(); }
    void webSocketSendsSmallMessagesAtOnce()
    {
        QFETCH(bool, secure);
        MasterSimulator *sim = newWssMaster(MasterSimulator::LoginNone, secure);
        MyOvFtdi link;
        QVERIFY(link.connectPortUrl(wssUrl(sim->webSocketPort(), secure ? "wss" : "ws")));
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionOpened, 10000);
        int connected = 0;
        for (QAbstractSocket *tcp : link.findChildren<QAbstractSocket *>()) {
            if (tcp->state() != QAbstractSocket::ConnectedState)
                continue;
            ++connected;
            QCOMPARE(tcp->socketOption(QAbstractSocket::LowDelayOption).toInt(), 1);
        }
        QVERIFY(connected > 0);
        link.disconnectPort(QString());
    }

    void saltedLoginOverPlainWebSocket()
    {
        MasterSimulator *sim = newWssMaster(MasterSimulator::LoginSalted, false);
        MyOvFtdi link;
        QVERIFY(link.connectPortUrl(wssUrl(sim->webSocketPort(), "ws")));
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionOpened, 10000);
        QCOMPARE(int(link.getBufLen()), 700);
        link.disconnectPort(QString());
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionClosed, 5000);
    }

    void badPassword()
    {
        MasterSimulator *sim = newWssMaster(MasterSimulator::LoginSalted);
        sim->addAccount(QStringLiteral("guest"), QStringLiteral("right"), QStringLiteral("s"));
        MyOvFtdi link;
        StateLog log(link);
        QVERIFY(link.connectPortUrl(
            QStringLiteral("wss://guest:wrong@127.0.0.1:%1").arg(sim->webSocketPort())));
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionClosed, 10000);
        QTRY_VERIFY(!link.isConnected());
        QCOMPARE(link.getSessionError(), MyOvFtdi::SessionBadPsw);
        QCOMPARE(log.messages.last(), QStringLiteral("ERROR:Invalid credentials:ERROR"));
    }

    void saltLineFaults_data()
    {
        QTest::addColumn<QString>("userOverride");
        QTest::addColumn<QString>("saltOverride");
        QTest::addColumn<bool>("omitNonce");
        QTest::newRow("user in other case") << kWsUser.toUpper() << QString() << false;
        QTest::newRow("salt 0") << QString() << "0" << false;
        QTest::newRow("no nonce") << QString() << QString() << true;
    }
    void saltLineFaults()
    {
        QFETCH(QString, userOverride);
        QFETCH(QString, saltOverride);
        QFETCH(bool, omitNonce);
        MasterSimulator *sim = newWssMaster(MasterSimulator::LoginSalted);
        sim->switches().saltUserOverride = userOverride;
        sim->switches().saltOverride = saltOverride;
        sim->switches().omitNonce = omitNonce;
        MyOvFtdi link;
        QVERIFY(link.connectPortUrl(wssUrl(sim->webSocketPort())));
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionPswAlgoError, 10000);
        QCOMPARE(link.getSessionError(), MyOvFtdi::SessionPswAlgoError);
        QTest::qWait(100);
        // The link sends nothing after the salt line it refused.
        QCOMPARE(sim->receivedTexts(), QStringList{QStringLiteral("REQUESTSALT@") + kWsUser});
        link.disconnectPort(QString());
    }

    // A master of another CA is refused, every time; a build without its
    // masters' CA says so, once, at the first refusal.
    void untrustedCertificate()
    {
        MasterSimulator *sim = newWssMaster(MasterSimulator::LoginSalted, true, &m_rogue);
        LogCapture programLog;
        for (int attempt = 0; attempt < 2; ++attempt) {
            MyOvFtdi link;
            StateLog log(link);
            QVERIFY(link.connectPortUrl(wssUrl(sim->webSocketPort())));
            QTRY_COMPARE_WITH_TIMEOUT(link.getSessionError(), MyOvFtdi::SessionTlsError, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionClosed, 5000);
            QVERIFY(!link.isConnected());
            QVERIFY(log.messages.last().contains("Server's certificate issued by unknown authority"));
            // the TLS library's reasons, for the installer's box
            QVERIFY(!link.getCertificateErrors().isEmpty());
            QCOMPARE(sim->receivedTexts(), QStringList());
        }
        const QStringList notes = programLog.messages(QtWarningMsg).filter("CA was not given at build time");
        QCOMPARE(notes.size(), MyOvFtdi::masterCaIsPlaceholder() ? 1 : 0);
        if (!notes.isEmpty())
            QVERIFY2(notes.first().contains("BRISALTO_MASTER_CA="), qPrintable(notes.first()));
    }

    void refusedSession()
    {
        MasterSimulator *sim = newWssMaster(MasterSimulator::LoginSalted);
        sim->switches().refuseWith = QStringLiteral("Max connected clients");
        MyOvFtdi link;
        QVERIFY(link.connectPortUrl(wssUrl(sim->webSocketPort())));
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionError(), MyOvFtdi::SessionDenied, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionClosed, 5000);
        QCOMPARE(link.getLastMessage(), QStringLiteral("ERROR:Max connected clients:ERROR"));
    }

    void accessDeniedLine()
    {
        MasterSimulator *sim = newWssMaster(MasterSimulator::LoginSalted);
        sim->switches().refuseWith = QStringLiteral("INFO:Access denied:INFO");
        MyOvFtdi link;
        QVERIFY(link.connectPortUrl(wssUrl(sim->webSocketPort())));
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionClosed, 10000);
        QTRY_COMPARE(link.getSessionError(), MyOvFtdi::SessionDenied);
        QCOMPARE(link.getLastMessage(), QStringLiteral("ERROR:Access denied:ERROR"));
    }

    // A close without reason in the middle of the login ends the session:
    // the master's last line is not answered again, and the state stays
    // closed.
    void closeWithoutReasonDuringLogin_data()
    {
        QTest::addColumn<QString>("closeOn");
        QTest::addColumn<int>("texts");
        QTest::newRow("after the salt request") << "REQUESTSALT@" << 1;
        QTest::newRow("after the salted login") << "LOGINPSW@" << 2;
    }
    void closeWithoutReasonDuringLogin()
    {
        QFETCH(QString, closeOn);
        QFETCH(int, texts);
        ClosingLoginPeer peer(closeOn);
        QVERIFY(peer.listen());
        MyOvFtdi link;
        StateLog log(link);
        QVERIFY(link.connectPortUrl(wssUrl(peer.port(), QStringLiteral("ws"))));
        QTRY_VERIFY_WITH_TIMEOUT(!link.isConnected() && log.states.last() == MyOvFtdi::SessionClosed, 10000);
        QCOMPARE(link.getSessionState(), MyOvFtdi::SessionClosed);
        QCOMPARE(peer.received.size(), texts);
        QVERIFY(peer.received.last().startsWith(closeOn));
        // from the first close on, nothing but closed is reported
        const int closed = log.states.indexOf(MyOvFtdi::SessionClosed, log.states.indexOf(MyOvFtdi::SessionConnecting));
        QVERIFY(closed > 0);
        for (int i = closed; i < log.states.size(); ++i)
            QCOMPARE(log.states.at(i), MyOvFtdi::SessionClosed);
        QTest::qWait(200);
        QCOMPARE(link.getSessionState(), MyOvFtdi::SessionClosed);
        QCOMPARE(peer.received.size(), texts);
    }

    // Given with a disconnection, a login line neither opens nor steps a
    // session: nothing changes.
    void loginLinesOfADisconnectionChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("session opened") << QByteArray("INFO:Session opened:INFO");
        QTest::newRow("older login asked") << QByteArray("INFO:Waiting for LOGINPSW:INFO");
        QTest::newRow("newer login asked") << QByteArray("INFO:Waiting for LOGINPSW:NEWGEN:INFO");
        QTest::newRow("salt line") << QByteArray("INFO:REQUESTSALT:USERNAME=:SALT=5a:NONCE=77:INFO");
    }
    void loginLinesOfADisconnectionChangeNothing()
    {
        QFETCH(QByteArray, line);
        MyOvFtdi link;
        MyRxFrame record(MyRxFrame::RxInfoLine, true, 0, line);
        QVERIFY(!link.treatSessionLine(record, true));
        QCOMPARE(link.getSessionState(), MyOvFtdi::SessionClosed);
        QCOMPARE(link.getSessionError(), MyOvFtdi::SessionUndefined);
        QVERIFY(link.getLastMessage().isEmpty());
    }

    void droppedConnection()
    {
        MasterSimulator *sim = newWssMaster(MasterSimulator::LoginSalted);
        sim->switches().dropAfterOpen = true;
        MyOvFtdi link;
        StateLog log(link);
        QVERIFY(link.connectPortUrl(wssUrl(sim->webSocketPort())));
        QTRY_VERIFY_WITH_TIMEOUT(log.states.contains(MyOvFtdi::SessionOpened), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionClosed, 5000);
        QVERIFY(!link.isConnected());
        QCOMPARE(link.sendData("x"), 0);
    }

    void unreachableHost()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        MyOvFtdi link;
        StateLog log(link);
        QVERIFY(link.connectPortUrl(wssUrl(port)));
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionClosed, 10000);
        QTRY_VERIFY(log.messages.last().startsWith("ERROR:Host is not reachable or wrong IP used:ERROR"));
        QCOMPARE(link.getSessionError(), MyOvFtdi::SessionDenied);
    }

    void garbledAndUnrecognisedData()
    {
        MasterSimulator *sim = newWssMaster(MasterSimulator::LoginSalted);
        sim->switches().garbleAnswers = true;
        MyOvFtdi link;
        QVERIFY(link.connectPortUrl(wssUrl(sim->webSocketPort())));
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionOpened, 10000);
        drain(link);
        link.sendData(askVersionToMaster().getFrame(MyFrameDecEnum::FORMAT_ASCII));
        QTRY_VERIFY_WITH_TIMEOUT(link.getRxFrameCount() >= 2, 5000);
        LogCapture capture;
        const MyRxFrame first = link.takeRxFrame();
        QCOMPARE(int(first.getType()), int(MyRxFrame::RxBusFrame));
        QVERIFY(!MyFrameDec(first.getData(), MyFrameDecEnum::FORMAT_ASCII).isValid());
        QVERIFY(capture.containsPart("checksums mismatch"));
        drain(link);

        // Binary messages are classified by their framing bytes.
        const QList<QPair<QByteArray, int>> cases = {
            {QByteArray(), MyRxFrame::RxUnrecognized},
            {QByteArray("\x04xx\x05"), MyRxFrame::RxEotBlock},
            {QByteArray("\x01xx"), MyRxFrame::RxSohBlock},
            {QByteArray("\x08" "00\x09"), MyRxFrame::RxObject},
            {QByteArray("\x08" "00"), MyRxFrame::RxUnrecognized},
            {QByteArray("\x07garbage"), MyRxFrame::RxUnrecognized},
        };
        for (const auto &c : cases)
            sim->sendBinary(c.first);
        QTRY_COMPARE_WITH_TIMEOUT(link.getRxFrameCount(), cases.size(), 5000);
        for (const auto &c : cases) {
            const MyRxFrame r = link.takeRxFrame();
            QCOMPARE(int(r.getType()), c.second);
            QCOMPARE(r.getData(), c.first);
            QCOMPARE(r.isValid(), c.second != MyRxFrame::RxUnrecognized);
        }
        link.disconnectPort(QString());
    }

    void delayedAndDroppedAnswers()
    {
        MasterSimulator *sim = newWssMaster(MasterSimulator::LoginSalted);
        sim->switches().delayMs = 400;
        MyOvFtdi link;
        QVERIFY(link.connectPortUrl(wssUrl(sim->webSocketPort())));
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionOpened, 10000);
        drain(link);
        QElapsedTimer t;
        t.start();
        link.sendData(askVersionToMaster().getFrame(MyFrameDecEnum::FORMAT_ASCII));
        QTRY_VERIFY_WITH_TIMEOUT(link.getRxFrameCount() >= 2, 5000);
        QVERIFY(t.elapsed() >= 350);
        drain(link);
        sim->switches().delayMs = 0;
        sim->switches().dropFrames = true;
        link.sendData(askVersionToMaster().getFrame(MyFrameDecEnum::FORMAT_ASCII));
        QTRY_COMPARE(sim->receivedFrames().size(), 2);
        QTest::qWait(200);
        QCOMPARE(link.getRxFrameCount(), 0);
        QCOMPARE(sim->receivedFrames().last(), askVersionToMaster());
        link.disconnectPort(QString());
    }

    void statusReachesTheInstallation()
    {
        MyOifManager oif;
        auto *dimmer = QBaseModule::make<QDimModule>(0x09000102, QVersionNumber(1, 0, 0));
        oif.addModule(dimmer);
        QSignalSpy changed(&oif, SIGNAL(moduleStatusChanged(QSharedPointer<MyStatusData>, bool)));

        MasterSimulator *sim = newWssMaster(MasterSimulator::LoginSalted);
        MyOvFtdi link;
        // What the engine does with each object record, inlined.
        connect(&link, &MyOvFtdi::newFrame, &oif, [&oif](MyOvFtdi *l) {
            while (l->getRxFrameCount() > 0) {
                const MyRxFrame r = l->takeRxFrame();
                if (r.getType() != MyRxFrame::RxObject)
                    continue;
                const MyQtClassCodec codec(r.getData(), MyQtClassCodec::FRAMED_HEX);
                if (codec.getClassName() == QLatin1String("MyStatusData"))
                    oif.cb_moduleStatusUpDate(MyStatusData(codec.getPayload()), false);
            }
        });
        QVERIFY(link.connectPortUrl(wssUrl(sim->webSocketPort())));
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionOpened, 10000);

        MyStatusData status;
        status.setStatusType(0);
        status.setAddress(0x09000102);
        status.appendValue(0, QVariant(int(40)));
        QByteArray payload;
        QDataStream s(&payload, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << status;
        sim->sendObject(QStringLiteral("MyStatusData"), payload);
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 5000);
        const auto applied = changed.first().first().value<QSharedPointer<MyStatusData>>();
        QCOMPARE(applied->getAddress(), 0x09000102u);
        link.disconnectPort(QString());
    }

    void reconnectKeepsTheSessionLogin()
    {
        // The stored URL loses its login when the session opens; a
        // reconnection still logs in with it.
        MasterSimulator *sim = newWssMaster(MasterSimulator::LoginSalted);
        MyOvFtdi link;
        QVERIFY(link.connectPortUrl(wssUrl(sim->webSocketPort())));
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionOpened, 10000);
        QVERIFY(link.getDeviceUrl(false).userInfo().isEmpty());
        link.disconnectPort(QString());
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionClosed, 5000);
        QVERIFY(link.reconnectPort());
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionOpened, 10000);
        QCOMPARE(sim->receivedTexts().filter(QStringLiteral("REQUESTSALT@") + kWsUser).size(), 2);
        link.disconnectPort(QString());
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionClosed, 5000);
    }

    // The kits' session opens with the connection: the login leaves the
    // stored URL there too, before anyone hears of the open session.
    void kitOpensWithoutLogin_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("kit") << int(MyOvComDevice::MODKITOVUNO);
        QTest::newRow("kit LJ") << int(MyOvComDevice::MODKITOVUNOLJ);
    }

    void kitOpensWithoutLogin()
    {
        QFETCH(int, kind);
        MasterSimulator *sim = newWssMaster(MasterSimulator::LoginNone);
        MyOvComDevice device;
        device.setUrl(QUrl(wssUrl(sim->webSocketPort())), false);
        device.setModType(MyOvComDevice::ftModType(kind));
        MyOvFtdi link;
        StateLog log(link);
        QStringList urlsWhenOpened;
        connect(&link, &MyOvFtdi::connectStateChanged, &log.context,
                [&link, &urlsWhenOpened](bool, MyOvFtdi::SessionState state, const QString &) {
                    if (state == MyOvFtdi::SessionOpened)
                        urlsWhenOpened << link.getDeviceUrl(true).toString();
                });
        LogCapture capture(true);
        QVERIFY(link.connectPort(device));
        QTRY_VERIFY_WITH_TIMEOUT(log.states.contains(MyOvFtdi::SessionOpened), 10000);
        const int at = log.states.indexOf(MyOvFtdi::SessionOpened);
        QCOMPARE(log.messages.at(at), QString());
        QVERIFY(!urlsWhenOpened.isEmpty());
        for (const QString &url : urlsWhenOpened + capture.messages())
            QVERIFY2(!url.contains(QUrl::toPercentEncoding(kWsPassword)) && !url.contains(kWsPassword), qPrintable(url));
        QVERIFY(link.getComDevice().getUrl(MyOvComDevice::TargetLan, true).userInfo().isEmpty());
        QVERIFY(!link.setComDevice(MyOvComDevice()));
        link.disconnectPort(QString());
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionClosed, 5000);
    }

    // The version line that follows the opening is read, and the session is
    // announced as opened once.
    void versionLine()
    {
        MasterSimulator *sim = newWssMaster(MasterSimulator::LoginSalted);
        sim->setVersionLine(QStringLiteral("MOD_VERSION=ETH_V1A-STK_V03"));
        MyOvFtdi link;
        StateLog log(link);
        QVERIFY(link.connectPortUrl(wssUrl(sim->webSocketPort())));
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionOpened, 10000);
        QTRY_COMPARE(link.getDeviceVersion(), QVersionNumber(0x1A));
        QCOMPARE(int(link.getStackVersion()), 3);
        QCOMPARE(log.states.count(MyOvFtdi::SessionOpened), 1);
        link.disconnectPort(QString());
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionClosed, 5000);
        // the next session is announced again
        QVERIFY(link.reconnectPort());
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionOpened, 10000);
        QTRY_COMPARE(log.states.count(MyOvFtdi::SessionOpened), 2);
        link.disconnectPort(QString());
        QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionClosed, 5000);
    }

    // Last: runs the sessions again with every log line captured.
    void noPasswordInAnyLogLine()
    {
        LogCapture capture(true);
        QStringList emitted;
        {
            MasterSimulator udp;
            udp.setUdpPassword(kUdpPassword);
            QVERIFY(udp.startUdp());
            MyOvFtdi link;
            connect(&link, &MyOvFtdi::connectStateChanged, this,
                    [&emitted](bool, MyOvFtdi::SessionState, const QString &m) { emitted << m; });
            QVERIFY(link.connectPortUrl(udpUrl(udp.udpPort())));
            QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionOpened, 5000);
            qDebug() << link.getComDevice();
            link.disconnectPort(QString());
        }
        for (auto mode : {MasterSimulator::LoginSalted, MasterSimulator::LoginPlain}) {
            MasterSimulator *sim = newWssMaster(mode);
            MyOvFtdi link;
            connect(&link, &MyOvFtdi::connectStateChanged, this,
                    [&emitted](bool, MyOvFtdi::SessionState, const QString &m) { emitted << m; });
            QVERIFY(link.connectPortUrl(wssUrl(sim->webSocketPort())));
            QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionOpened, 10000);
            qDebug() << link.getComDevice();
            link.disconnectPort(QString());
            QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionClosed, 5000);
        }
        QVERIFY(capture.count() > 10);
        for (const QString &line : capture.messages() + emitted) {
            QVERIFY2(!line.contains(kUdpPassword), qPrintable(line));
            QVERIFY2(!line.contains(kWsPassword), qPrintable(line));
            QVERIFY2(!line.contains(QUrl::toPercentEncoding(kWsPassword)), qPrintable(line));
        }
    }
};

QTEST_GUILESS_MAIN(TestMyOvFtdi)
#include "tst_myovftdi.moc"
