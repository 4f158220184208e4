/*
 * Plays both ends of a gateway on loopback and checks what it emits and relays. The tests call
 * startGateway and spy on its signals; where the start succeeds, they feed the target's answer by
 * hand through cb_treatFrame, and the transfer goes on from there. In the relay test a plain
 * WebSocket client sends and TargetPeer receives, with the gateway between them. That test keeps a
 * strict order: request frame, acceptance, reply, then the client's connection to the port the
 * gateway reports.
 */
#include "logcapture.h"
#include "myfilemanagergateway.h"

#include <QWebSocket>
#include <QWebSocketServer>
#include <QtTest>

using E = MyFrameDecEnum;

namespace {

constexpr quint32 kTarget = 0x5D000007;

// With its defaults this is the answer the gateway should accept. Overriding one argument gives a
// near miss, such as sender 0x5D000008 or address size 0x10.
MyFrameDec fromTarget(int command, quint32 from = kTarget, int addressSize = 0x18)
{
    MyFrameDec f;
    f.buildFrame(1, 0, addressSize, 0x40, E::TXRX_ADDRESSED, E::TXRX_NOADDR_MASTER, from, 0, command, QByteArray());
    return f;
}

MyFrameDecEnum::ovHeader replyHeader()
{
    MyFrameDecEnum::ovHeader h;
    h.hdrBits01 = 1;
    h.addressSize = 0x18;
    h.txType = E::TXRX_ADDRESSED;
    h.txAddress = h.txAbsAddress = 0x54000070;
    h.rxType = E::TXRX_NOADDR_SECURE;
    return h;
}

// The target module's file manager: collects the relayed messages.
struct TargetPeer {
    TargetPeer() : server(QStringLiteral("FileManager"), QWebSocketServer::NonSecureMode)
    {
        // Port 0 lets the system pick a free port, so url() is usable once this call has
        // succeeded.
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
            while (QWebSocket *s = server.nextPendingConnection()) {
                s->setParent(&server);   // handed over without one: dies with the peer
                // One list entry per message, so comparing got checks message boundaries as well
                // as order.
                QObject::connect(s, &QWebSocket::binaryMessageReceived, [this](const QByteArray &m) { got << m; });
            }
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.serverPort())); }
    QWebSocketServer server;
    QList<QByteArray> got;
};

} // namespace

class TestMyFileManagerGateway : public QObject {
    Q_OBJECT

private slots:
    void refusedStarts()
    {
        MyFileManagerGateway gw;
        QSignalSpy frames(&gw, &MyFileManagerGateway::newFrame);
        LogCapture log;
        // The three calls spoil one argument each: the URL, the file name, then the type, which is
        // not the E::TXRX_NOADDR_MASTER used by the successful starts. The third is judged by its
        // return value alone.
        QVERIFY(!gw.startGateway(kTarget, E::TXRX_NOADDR_MASTER, 3, QByteArray(16, 'm'), QUrl(), "f", replyHeader()));
        QVERIFY(log.containsPart("Invalid URL provided !"));
        QVERIFY(!gw.startGateway(kTarget, E::TXRX_NOADDR_MASTER, 3, QByteArray(16, 'm'), QUrl("ws://h"), "",
                                 replyHeader()));
        QVERIFY(log.containsPart("No remote file provided !"));
        QVERIFY(!gw.startGateway(kTarget, E::TXRX_NOADDR_SECURE, 3, QByteArray(16, 'm'), QUrl("ws://h"), "f",
                                 replyHeader()));
        QVERIFY(frames.isEmpty());
    }

    void relaysOnePeerInOrder()
    {
        TargetPeer target;
        MyFileManagerGateway gw;
        gw.setServerPort(0);
        QSignalSpy frames(&gw, &MyFileManagerGateway::newFrame);
        QSignalSpy replies(&gw, &MyFileManagerGateway::replyFrame);
        QSignalSpy done(&gw, &MyFileManagerGateway::transfert_done);
        QVERIFY(gw.startGateway(kTarget, E::TXRX_NOADDR_MASTER, 9, QByteArray(16, 'm'), target.url(), "/x/f.png",
                                replyHeader(), QHostAddress::LocalHost));
        // No event loop has run since startGateway, so the request must have been emitted inside
        // that call.
        QCOMPARE(frames.size(), 1);
        const auto request = frames.first().first().value<QSharedPointer<MyFrameDec>>();
        QCOMPARE(request->getCommand(), int(E::COSETDATA));
        QCOMPARE(request->getRxAbsAddress(), kTarget);
        QCOMPARE(request->getData().left(2), QByteArray("\x5D\x06", 2));

        // Not the acceptance: another module, short addresses, a refusal.
        gw.cb_treatFrame(fromTarget(E::COACKN, kTarget + 1));
        gw.cb_treatFrame(fromTarget(E::COACKN, kTarget, 0x10));
        gw.cb_treatFrame(fromTarget(E::CONACK));
        // Absence has no signal to wait for, so the event loop runs for a while to let a late
        // reply show up.
        QTest::qWait(50);
        QVERIFY(replies.isEmpty());

        gw.cb_treatFrame(fromTarget(E::COACKN));
        // wait() counts emissions made while it runs, so a reply emitted directly inside
        // cb_treatFrame would make this time out.
        QVERIFY(replies.wait(5000));
        QCOMPARE(replies.first().first().value<QSharedPointer<MyFrameDec>>()->getCommand(), int(E::COACKN));

        const QUrl gwUrl(QStringLiteral("ws://127.0.0.1:%1").arg(gw.getListeningPort()));
        QWebSocket peer, second;
        QSignalSpy up(&peer, &QWebSocket::connected);
        peer.open(gwUrl);
        QVERIFY(up.wait(5000));
        // The client can report its connection before the gateway has picked it up. The pause lets
        // the first peer be adopted before the second one dials in.
        QTest::qWait(50);
        QSignalSpy secondClosed(&second, &QWebSocket::disconnected);
        second.open(gwUrl);
        QVERIFY(secondClosed.wait(5000));
        QCOMPARE(second.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
        QCOMPARE(second.closeReason(), QStringLiteral("Too much client connected"));

        peer.sendBinaryMessage("abc");
        peer.sendBinaryMessage("defg");
        peer.sendBinaryMessage("hi");
        QTRY_COMPARE(target.got, QList<QByteArray>({"abc", "defg", "hi"}));
        peer.close();
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(replies.size(), 2);
        const auto last = replies.last().first().value<QSharedPointer<MyFrameDec>>();
        QCOMPARE(last->getCommand(), int(E::COACKN));
        QVERIFY(last->getData().isEmpty());
        // Leaves time for a repeated transfert_done, which the count below would catch.
        QTest::qWait(50);
        QCOMPARE(done.size(), 1);
    }

    void targetFailureGivesTwoRefusals()
    {
        MyFileManagerGateway gw;
        gw.setServerPort(0);
        QSignalSpy replies(&gw, &MyFileManagerGateway::replyFrame);
        QSignalSpy done(&gw, &MyFileManagerGateway::transfert_done);
        LogCapture log;
        // Relies on nothing listening on loopback port 1, so that the connection to the target
        // fails.
        QVERIFY(gw.startGateway(kTarget, E::TXRX_NOADDR_MASTER, 9, QByteArray(16, 'm'), QUrl("ws://127.0.0.1:1"),
                                "/x/f.png", replyHeader()));
        gw.cb_treatFrame(fromTarget(E::COACKN));
        QVERIFY(done.wait(5000));
        // The second refusal may follow transfert_done, hence the retrying comparison.
        QTRY_COMPARE(replies.size(), 2);
        const auto first = replies.at(0).first().value<QSharedPointer<MyFrameDec>>();
        QCOMPARE(first->getCommand(), int(E::CONACK));
        // The literal is split because E is a hex digit and would be read as part of the \x1B
        // escape. The length is 1 + 19 + 1 = 21, counting the final zero byte.
        QCOMPARE(first->getData(), QByteArray("\x1B" "Error:Gateway abort\0", 21));
        const auto second = replies.at(1).first().value<QSharedPointer<MyFrameDec>>();
        QCOMPARE(second->getCommand(), int(E::CONACK));
        QCOMPARE(second->getData().at(0), char(27));
        QVERIFY(log.containsPart("Error occured on gateway (MASTER --> DEVICE) "));
        QCOMPARE(done.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestMyFileManagerGateway)
#include "tst_myfilemanagergateway.moc"
