#include "logcapture.h"
#include "myovethmodulesearcherudp.h"
#include "simdiscoveryresponder.h"
#include "simnetns.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtTest>

namespace {

// A module that answers each discovery text to the port it came on (17481
// or 17483), whatever port the request was sent from.
void answerOnTheFixedPort(QObject *owner, quint16 port, const QByteArray &answer)
{
    auto *socket = new QUdpSocket(owner);
    if (!socket->bind(QHostAddress(QHostAddress::AnyIPv4), port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return;
    QObject::connect(socket, &QUdpSocket::readyRead, socket, [socket, port, answer] {
        while (socket->hasPendingDatagrams()) {
            const QNetworkDatagram d = socket->receiveDatagram();
            if (d.data().startsWith("DISCOVER"))
                socket->writeDatagram(answer, d.senderAddress(), port);
        }
    });
}

} // namespace

class TestMyOvEthModuleSearcherUdp : public QObject {
    Q_OBJECT

private slots:
    void parseReply_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<int>("senderPort");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("url");
        QTest::addColumn<quint32>("serial");
        QTest::addColumn<QString>("version");

        const int blocking = MyOvEthModuleSearcherUdp::BlockingReply;
        const int background = MyOvEthModuleSearcherUdp::BackgroundReply;
        QTest::newRow("ohuv04, host text never used")
            << QByteArray("INFO:I AM A OHUV04-evil.example-x-17483-54000012:INFO") << "192.168.1.20" << 40000
            << blocking << true << 84 << "wss://192.168.1.20:17483" << 0x54000012u << "";
        QTest::newRow("model in lower case")
            << QByteArray("INFO:I AM A ohuv04-h-x-17483-54000012:INFO") << "192.168.1.20" << 40000 << blocking
            << true << 84 << "wss://192.168.1.20:17483" << 0x54000012u << "";
        QTest::newRow("framing in lower case") << QByteArray("info:I AM A OHUV04-h-x-17483:info") << "192.168.1.20"
                                               << 40000 << blocking << false << 0 << "" << 0u << "";
        QTest::newRow("oqol03 takes the source port")
            << QByteArray("INFO:I AM A OQOL03-h-x-9999:INFO") << "192.168.1.30" << 17481 << blocking << true << 44
            << "udp://192.168.1.30:17481" << 0u << "";
        QTest::newRow("oqol03 in lower case") << QByteArray("INFO:I AM A oqol03-h-x-9999:INFO") << "192.168.1.30"
                                              << 17481 << blocking << false << 0 << "" << 0u << "";
        QTest::newRow("serial not hexadecimal")
            << QByteArray("INFO:I AM A OHUV03-h-x-17481-zz:INFO") << "10.0.0.2" << 1 << blocking << true << 83
            << "wss://10.0.0.2:17481" << 0u << "";
        QTest::newRow("protocol udp in capitals")
            << QByteArray("INFO:I AM A OHUV02-h-x-17481-1-UDP:INFO") << "10.0.0.2" << 1 << blocking << true << 82
            << "udp://10.0.0.2:17481" << 1u << "";
        QTest::newRow("unknown protocol keeps wss")
            << QByteArray("INFO:I AM A OHUV02-h-x-17481-1-tcp:INFO") << "10.0.0.2" << 1 << blocking << true << 82
            << "wss://10.0.0.2:17481" << 1u << "";
        QTest::newRow("background takes a version")
            << QByteArray("INFO:I AM A OJYW02-h-x-17483-5D000001-24.17.3:INFO") << "10.0.0.3" << 1 << background
            << true << 93 << "wss://10.0.0.3:17483" << 0x5D000001u << "24.17.3";
        QTest::newRow("no closing mark, nul ends the text")
            << QByteArray("INFO:I AM A OKVO05-h-x-17483\0-99", 32) << "10.0.0.4" << 1 << blocking << true << 85
            << "wss://10.0.0.4:17483" << 0u << "";
        QTest::newRow("mapped ipv6 sender") << QByteArray("INFO:I AM A OZOBU01-h-x-17483:INFO") << "::ffff:10.0.0.5"
                                            << 1 << blocking << true << 104 << "wss://10.0.0.5:17483" << 0u << "";
        QTest::newRow("unknown model") << QByteArray("INFO:I AM A TOASTER-h-x-1:INFO") << "10.0.0.2" << 1 << blocking
                                       << false << 0 << "" << 0u << "";
        QTest::newRow("own request") << QByteArray("DISCOVER OHUV\r\n") << "10.0.0.2" << 1 << blocking << false << 0
                                     << "" << 0u << "";
        // Only the first 128 bytes are read: the serial past them is lost.
        QTest::newRow("long datagram cut")
            << QByteArray("INFO:I AM A OHUV03-" + QByteArray(100, 'h') + "-x-17481-" + QByteArray(20, '0') + "1234")
            << "10.0.0.2" << 1 << blocking << true << 83 << "wss://10.0.0.2:17481" << 0u << "";
    }

    void parseReply()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(QString, sender);
        QFETCH(int, senderPort);
        QFETCH(int, mode);
        QFETCH(bool, ok);
        LogCapture log;
        MyOvComDevice device;
        device.setSerial(0x123);
        QCOMPARE(MyOvEthModuleSearcherUdp::parseReply(datagram, QHostAddress(sender), quint16(senderPort),
                                                      MyOvEthModuleSearcherUdp::ReplyMode(mode), device),
                 ok);
        if (!ok) { // a refused reply leaves the device as it was
            QCOMPARE(device.getSerial(), 0x123u);
            QVERIFY(device.getUrl(false).isEmpty());
            return;
        }
        QFETCH(int, type);
        QFETCH(QString, url);
        QFETCH(quint32, serial);
        QFETCH(QString, version);
        QCOMPARE(int(device.getModType()), type);
        QCOMPARE(device.getUrl(false).toString(), url);
        QCOMPARE(device.getSerial(), serial);
        QCOMPARE(device.getVersion(), QVersionNumber::fromString(version));
        if (datagram.contains("-tcp"))
            QVERIFY(log.containsPart("Protocol received from broadcast reply not handled"));
    }

    void shortReplyIsLogged()
    {
        LogCapture log;
        MyOvComDevice device;
        QVERIFY(!MyOvEthModuleSearcherUdp::parseReply("INFO:I AM A OHUV04-h-x:INFO", QHostAddress::LocalHost, 1,
                                                      MyOvEthModuleSearcherUdp::BlockingReply, device));
        QVERIFY(log.containsPart("Reply too short, abort"));
    }

    // Two modules in one burst: a short answer after a long one carries no
    // serial or version of the first.
    void recordsDoNotLeak()
    {
        MyOvComDevice device;
        QVERIFY(MyOvEthModuleSearcherUdp::parseReply("INFO:I AM A OHUV04-h-x-17483-54000012-24.1:INFO",
                                                     QHostAddress("10.0.0.2"), 1,
                                                     MyOvEthModuleSearcherUdp::BackgroundReply, device));
        QVERIFY(MyOvEthModuleSearcherUdp::parseReply("INFO:I AM A OHUV03-h-x-17481:INFO", QHostAddress("10.0.0.3"),
                                                     1, MyOvEthModuleSearcherUdp::BackgroundReply, device));
        QCOMPARE(device.getSerial(), 0u);
        QVERIFY(device.getVersion().isNull());
    }

    // The broadcast leaves only through the interface the test names,
    // inside a namespace of its own; an answer on both ports is listed once.
    void blockingSearchInNamespace()
    {
        QString why;
        if (!SimNetns::available(&why))
            QSKIP(qPrintable(why));
        SimNetns ns;
        QVERIFY(ns.create());
        SimDiscoveryResponder *responder = nullptr;
        bool started = false;
        SimNsThread master(ns.masterNs(), [&] {
            SimDiscoveryResponder::Identity id;
            id.model = QStringLiteral("OHUV04");
            id.serial = 0x54000012;
            id.webSocketPort = 17483;
            responder = new SimDiscoveryResponder(ns.masterIf(), id);
            started = responder->start(17490, 1900, {17481, 17483});
        }, [&] { delete responder; });
        master.start();
        QVERIFY(master.waitReady());
        QVERIFY(started);
        QVERIFY(SimNetns::enter(ns.programNs()));
        const QList<MyOvComDevice> found = MyOvEthModuleSearcherUdp::searchBlocking(
            {}, {QStringLiteral("DISCOVER OHUV\r\n")}, {ns.programIf()}, 800);
        QVERIFY(SimNetns::leave());
        master.quit();
        master.wait();
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.at(0).getModType(), MyOvComDevice::MODOHUV04);
        QCOMPARE(found.at(0).getUrl(false).toString(), QStringLiteral("wss://%1:17483").arg(ns.masterAddress()));
        QCOMPARE(found.at(0).getSerial(), 0x54000012u);
    }

    void answersToTheFixedPortAreHeard_data()
    {
        QTest::addColumn<bool>("background");
        QTest::newRow("blocking search") << false;
        QTest::newRow("background search") << true;
    }
    // The requests leave from the port they ask on, so a module answering
    // to 17481 or 17483 rather than to the sender's port is heard.
    void answersToTheFixedPortAreHeard()
    {
        QFETCH(bool, background);
        QString why;
        if (!SimNetns::available(&why))
            QSKIP(qPrintable(why));
        qRegisterMetaType<QList<MyOvComDevice>>("QList<MyOvComDevice>");
        SimNetns ns;
        QVERIFY(ns.create());
        QObject *module = nullptr;
        SimNsThread master(ns.masterNs(), [&] {
            module = new QObject;
            answerOnTheFixedPort(module, 17481, "INFO:I AM A OHUV02-h-x-17483-52000007:INFO");
            answerOnTheFixedPort(module, 17483, "INFO:I AM A OJYW01-h-x-17483-48000009:INFO");
        }, [&] { delete module; });
        master.start();
        QVERIFY(master.waitReady());
        QVERIFY(SimNetns::enter(ns.programNs()));
        QList<MyOvComDevice> found;
        if (background) {
            MyOvEthModuleSearcherUdp searcher;
            searcher.setInterfaceNames({ns.programIf()});
            searcher.startSearch(60);
            // What was heard is compared below, once out of the namespace.
            (void)QTest::qWaitFor([&] { return searcher.getFoundDevices().size() >= 2; }, 3000);
            found = searcher.getFoundDevices();
        } else {
            found = MyOvEthModuleSearcherUdp::searchBlocking({}, {}, {ns.programIf()}, 800);
        }
        QVERIFY(SimNetns::leave());
        master.quit();
        master.wait();
        QStringList seen;
        for (const MyOvComDevice &d : found)
            seen << QStringLiteral("%1 %2").arg(d.getSerial(), 0, 16).arg(d.getUrl(false).toString());
        seen.sort();
        QCOMPARE(seen, (QStringList{QStringLiteral("48000009 wss://%1:17483").arg(ns.masterAddress()),
                                    QStringLiteral("52000007 wss://%1:17483").arg(ns.masterAddress())}));
    }

    // The background search keeps its sockets and reports the whole list
    // after every batch; a new start begins with an empty list.
    void backgroundSearchInNamespace()
    {
        QString why;
        if (!SimNetns::available(&why))
            QSKIP(qPrintable(why));
        qRegisterMetaType<QList<MyOvComDevice>>("QList<MyOvComDevice>");
        SimNetns ns;
        QVERIFY(ns.create());
        SimDiscoveryResponder *responder = nullptr;
        bool started = false;
        SimNsThread master(ns.masterNs(), [&] {
            SimDiscoveryResponder::Identity id;
            id.model = QStringLiteral("OJYW02");
            id.serial = 0x5D000001;
            id.webSocketPort = 17483;
            responder = new SimDiscoveryResponder(ns.masterIf(), id);
            started = responder->start(17490, 1900, {17481, 17483});
        }, [&] { delete responder; });
        master.start();
        QVERIFY(master.waitReady());
        QVERIFY(started);
        QVERIFY(SimNetns::enter(ns.programNs()));
        {
            MyOvEthModuleSearcherUdp searcher;
            searcher.setInterfaceNames({ns.programIf()});
            QSignalSpy found(&searcher, &MyOvEthModuleSearcherUdp::foundDevices);
            searcher.startSearch(1);
            QVERIFY(found.wait(3000));
            // Both ports answer with the same module: listed once, each
            // batch carries the whole list (the searcher's own requests,
            // heard back on its ports, make batches too)
            const auto lastList = [&] { return found.last().first().value<QList<MyOvComDevice>>(); };
            QTRY_VERIFY_WITH_TIMEOUT(!lastList().isEmpty() && searcher.getFoundDevices().size() == 1
                                         && found.size() >= 3, 3000);
            const auto list = lastList();
            QCOMPARE(list.size(), 1);
            QCOMPARE(list.first().getModType(), MyOvComDevice::MODOJYW02);
            QCOMPARE(list.first().getSerial(), 0x5D000001u);
            searcher.startSearch(60);
            QVERIFY(searcher.getFoundDevices().isEmpty());
        }
        QVERIFY(SimNetns::leave());
        master.quit();
        master.wait();
    }
};

QTEST_GUILESS_MAIN(TestMyOvEthModuleSearcherUdp)
#include "tst_myovethmodulesearcherudp.moc"
