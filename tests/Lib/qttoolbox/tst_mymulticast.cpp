#include "logcapture.h"
#include "mymulticastgroup.h"
#include "simdiscoveryresponder.h"
#include "simnetns.h"

#include <QtTest>

class TestMyMulticast : public QObject {
    Q_OBJECT

private:
    static QByteArray wire(const MyMulticastFrame &f)
    {
        QByteArray b;
        QDataStream s(&b, QIODevice::WriteOnly);
        s << f;
        return b;
    }

private slots:
    void workedExample()
    {
        MyMulticastFrame f;
        f.setType(MyMulticastFrame::FrameUpdateStatus);
        f.setSender(0x48000102);
        f.setData("ok");
        f.setValid(true);
        const QByteArray bytes = wire(f);
        QCOMPARE(bytes, QByteArray("4f563031303134383030303130326f6b"));
        QCOMPARE(f.toString(), QStringLiteral("(Valid:1, Sender:0x48000102, type:0x1, Data:ok)"));
        const MyMulticastFrame back(bytes);
        QVERIFY(back.isValid());
        QCOMPARE(back.getSender(), 0x48000102u);
        QCOMPARE(back.getData(), QByteArray("ok"));
        QCOMPARE(int(back.getType()), 1);
        QCOMPARE(MyMulticastFrame(bytes.toUpper()).getData(), QByteArray("ok"));
        // The simulator's own encoder writes the same bytes.
        QCOMPARE(SimDiscoveryResponder::multicastDatagram(1, 0x48000102, "ok"), bytes);
    }

    void wireForms()
    {
        MyMulticastFrame empty;
        QCOMPARE(wire(empty).size(), 28);
        QVERIFY(MyMulticastFrame(wire(empty)).isValid());
        QVERIFY(MyMulticastFrame(wire(empty)).getData().isEmpty());

        MyMulticastFrame odd;
        odd.setType(MyMulticastFrame::FrameType(200));
        odd.setData(QByteArray("a\0b\r\n", 5));
        // Not marked valid, still written in full.
        const MyMulticastFrame back(wire(odd));
        QVERIFY(back.isValid());
        QCOMPARE(int(back.getType()), 200);
        QCOMPARE(back.getData(), QByteArray("a\0b\r\n", 5));
        QCOMPARE(back.toString(), QStringLiteral("(Valid:1, Sender:0x00000000, type:0xc8, Data:a)"));
        QString text;
        QDebug(&text) << back;
        QVERIFY(text.startsWith(QStringLiteral("(Valid:true, Sender:0x00000000, type: (0xc8), Data:a")));

        QVERIFY(!MyMulticastFrame(QByteArray("not hex at all")).isValid());
        QVERIFY(!MyMulticastFrame(QByteArray()).isValid());
    }

    void otherVersionLeavesFields()
    {
        MyMulticastFrame f;
        f.setSender(7);
        f.setData("keep");
        const QByteArray v2 = (QByteArray("OV") + QByteArray::fromHex("020148000102").toHex() + "x").toHex();
        LogCapture log;
        QDataStream s(v2);
        s >> f;
        QVERIFY(!f.isValid());
        QCOMPARE(f.getSender(), 7u);
        QCOMPARE(f.getData(), QByteArray("keep"));
        QVERIFY(log.contains("!! version of MyMulticastFrame not handled 2"));
    }

    void updateStatusText()
    {
        MyMulticastFrame f;
        f.setValid(true);
        f.setData(QByteArray("Updating\x07 45%\0trailing", 22));
        QString text;
        QVERIFY(f.updateStatusText(&text));
        QCOMPARE(text, QStringLiteral("Updating 45%"));
        f.setData(QByteArray(5000, 'x'));
        QVERIFY(f.updateStatusText(&text));
        QCOMPARE(text.size(), MyMulticastFrame::kMaxUpdateStatusLength);
        f.setType(MyMulticastFrame::FrameInfo);
        QVERIFY(!f.updateStatusText(&text));

        const QHostAddress module(QStringLiteral("10.0.0.7"));
        QVERIFY(MyMulticastFrame::senderMatches(QHostAddress(QStringLiteral("::ffff:10.0.0.7")), {module}));
        QVERIFY(!MyMulticastFrame::senderMatches(QHostAddress(QStringLiteral("10.0.0.8")), {module}));
        QVERIFY(!MyMulticastFrame::senderMatches(QHostAddress(), {QHostAddress()}));
    }

    void addressAndPortLockedWhileJoined()
    {
        MyMulticastGroup v6(nullptr, QHostAddress(QStringLiteral("ff12::4f:5256:414e:5441")), 17490);
        QCOMPARE(v6.getBindAddress(), QHostAddress::AnyIPv6);
        MyMulticastGroup g(nullptr, QHostAddress(QStringLiteral("239.255.44.49")), 17490);
        QCOMPARE(g.getBindAddress(), QHostAddress::AnyIPv4);
        // Joining on an interface list that matches nothing still starts the
        // membership (and its re-join timer), without touching any interface.
        g.setInterfaceNames({QStringLiteral("no-such-interface")});
        g.joinGroup(true, true);
        QVERIFY(g.isJoined());
        QCOMPARE(g.socketCount(), 0);
        QVERIFY(!g.setIp(QHostAddress(QStringLiteral("239.1.1.1"))));
        QVERIFY(!g.setPort(1));
        QCOMPARE(g.getPort(), quint16(17490));
        g.joinGroup(false, false);
        QVERIFY(g.setPort(1));
        QVERIFY(g.setIp(QHostAddress(QStringLiteral("239.1.1.1"))));

        LogCapture log;
        g.joinGroup(true, QStringLiteral("no-such-interface"), false);
        QVERIFY(log.containsPart("MCG: Unable to find a interface with name"));
        QVERIFY(!g.isJoined());
        // Sending while not joined sends nothing and logs nothing.
        log.clear();
        g.send(QByteArray("x"));
        QCOMPARE(log.count(), 0);
    }

    void statusGroupInsideNamespace()
    {
        QString why;
        if (!SimNetns::available(&why))
            QSKIP(qPrintable(why));
        SimNetns ns;
        QVERIFY(ns.create());
        QVERIFY(SimNetns::enter(ns.programNs()));
        {
            MyMulticastGroup group(nullptr, QHostAddress(QStringLiteral("239.255.44.49")), 17490);
            QSignalSpy frames(&group, &MyMulticastGroup::newFrame);
            QSignalSpy datagrams(&group, &MyMulticastGroup::newDatagram);
            group.joinGroup(true, false);
            group.joinGroup(true, false); // rewires, never doubles
            QCOMPARE(group.socketCount(), 1);

            SimStatusSender *sender = nullptr;
            SimNsThread master(ns.masterNs(), [&] { sender = new SimStatusSender(ns.masterIf()); },
                               [&] { delete sender; });
            master.start();
            QVERIFY(master.waitReady());
            QMetaObject::invokeMethod(sender, [sender] { sender->sendUpdateStatus(0x48000102, "Updating 10%"); });
            QTRY_COMPARE_WITH_TIMEOUT(frames.count(), 1, 5000);
            const MyMulticastFrame f = frames.first().at(0).value<MyMulticastFrame>();
            QCOMPARE(f.getSender(), 0x48000102u);
            QCOMPARE(f.getData(), QByteArray("Updating 10%"));
            QCOMPARE(frames.first().at(1).value<QHostAddress>(), QHostAddress(ns.masterAddress()));
            QTest::qWait(200);
            QCOMPARE(frames.count(), 1);

            // Manual reading: no signal, the datagram waits for the owner.
            group.joinGroup(true, true);
            QMetaObject::invokeMethod(sender, [sender] { sender->sendUpdateStatus(1, "two"); });
            QTRY_VERIFY_WITH_TIMEOUT(group.hasPendingDatagrams(), 5000);
            QCOMPARE(MyMulticastFrame(group.receiveDatagram().data()).getData(), QByteArray("two"));
            QCOMPARE(frames.count(), 1);
            QCOMPARE(datagrams.count(), 0);

            LogCapture log;
            group.joinGroup(false, false);
            QCOMPARE(log.messages().filter("leave mcg").size(), 1);
            log.clear();
            group.joinGroup(false, false);
            QCOMPARE(log.messages().filter("leave mcg").size(), 0);
            master.quit();
            master.wait();
        }
        QVERIFY(SimNetns::leave());
    }
};

QTEST_GUILESS_MAIN(TestMyMulticast)
#include "tst_mymulticast.moc"
