#include "logcapture.h"
#include "streamed.h"
#include "myovcomdevice.h"
#include "myrxframe.h"

#include <QtTest>


class TestMyOvComDevice : public QObject {
    Q_OBJECT

private slots:
    void queryItems_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("type");
        QTest::addColumn<quint32>("serial");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("stored");
        QTest::newRow("hex serial") << "wss://h:1?type=ohuv03&serial=0x53000102&x=1" << int(MyOvComDevice::MODOHUV03)
                                    << 0x53000102u << "old" << "wss://h:1?x=1";
        QTest::newRow("decimal serial") << "wss://h:1?serial=1392509186" << int(MyOvComDevice::MODCUSTOM)
                                        << 0x53000102u << "old" << "wss://h:1";
        QTest::newRow("empty serial") << "wss://h:1?serial=" << int(MyOvComDevice::MODCUSTOM) << 0u << "old"
                                      << "wss://h:1";
        QTest::newRow("no serial item") << "wss://h:1" << int(MyOvComDevice::MODCUSTOM) << 0u << "old"
                                        << "wss://h:1";
        QTest::newRow("printed name that parses to nothing") << "wss://h:1?type=ojyw02"
                                                             << int(MyOvComDevice::MODCUSTOM) << 0u << "old"
                                                             << "wss://h:1";
        QTest::newRow("usb bus text") << "serial://com3?type=OHOJ&alias=Desk" << int(MyOvComDevice::MODUSBBUS) << 0u
                                      << "Desk" << "serial://com3";
    }
    void queryItems()
    {
        QFETCH(QString, url);
        QFETCH(int, type);
        QFETCH(quint32, serial);
        QFETCH(QString, alias);
        QFETCH(QString, stored);
        MyOvComDevice d;
        d.setAlias(QStringLiteral("old"));
        d.setSerial(99);
        d.setUrl(QUrl(url), false);
        QCOMPARE(int(d.getModType()), type);
        QCOMPARE(d.getSerial(), serial);
        QCOMPARE(d.getAlias(), alias);
        QCOMPARE(d.getUrl(false).toString(), stored);
    }

    void urlRoundTrip()
    {
        MyOvComDevice d;
        d.setUrl(QUrl("wss://10.0.0.1:17483?serviceName=a"), false);
        d.setModType(MyOvComDevice::MODOHUV04);
        d.setAlias(QStringLiteral("Hall"));
        d.setSerial(0x54000001);
        const QUrl full = d.getUrl(true);
        QCOMPARE(full.toString(), QStringLiteral("wss://10.0.0.1:17483?serviceName=a&type=ohuv04&alias=Hall&serial=0x54000001"));
        MyOvComDevice back;
        back.setUrl(full, false);
        QCOMPARE(back, d);
        QCOMPARE(back.getAlias(), QStringLiteral("Hall"));
        // A custom type without alias or serial adds nothing.
        MyOvComDevice plain;
        plain.setUrl(QUrl("udp://h"), false);
        QCOMPARE(plain.getUrl(true), plain.getUrl(false));
        QCOMPARE(plain.getUrl(MyOvComDevice::TargetUrl(5), true), QUrl());
    }

    // An alias comes back as it was typed through the URL with its items,
    // and so through the settings.
    void aliasThroughTheUrl_data()
    {
        QTest::addColumn<QString>("alias");
        QTest::newRow("ampersand") << "Hall & stairs";
        QTest::newRow("percent") << "50% hall";
        QTest::newRow("text of an escape") << "a%26b";
        QTest::newRow("escape of a letter") << "%41";
        QTest::newRow("accents") << QString::fromUtf8("Entrée=1");
    }
    void aliasThroughTheUrl()
    {
        QFETCH(QString, alias);
        MyOvComDevice d;
        d.setUrl(QUrl("wss://10.0.0.1:17483"), false);
        d.setAlias(alias);
        d.setSerial(0x54000001);
        MyOvComDevice back;
        back.setUrl(d.getUrl(true), false);
        QCOMPARE(back.getAlias(), alias);
        QCOMPARE(back.getSerial(), 0x54000001u);
        QCOMPARE(back.getUrl(false), d.getUrl(false));
        MyOvComDevice read;
        QVERIFY(readStreamed(streamed(d), read));
        QCOMPARE(read.getAlias(), alias);
    }

    void keepQueryReplacesTheRest()
    {
        MyOvComDevice d;
        d.setUrl(QUrl("wss://a:1/p?keep=1"), false);
        d.setUrl(QUrl("ws://b:2/q?drop=1"), true);
        QCOMPARE(d.getUrl(false).toString(), QStringLiteral("ws://b:2/q?keep=1"));
        LogCapture log;
        d.setUrl(QUrl("http://[::1"), false);
        QVERIFY(log.containsPart("Invalid URL"));
        QCOMPARE(d.getUrl(false).toString(), QStringLiteral("ws://b:2/q?keep=1"));
    }

    void descriptions_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<quint32>("serial");
        QTest::addColumn<QString>("text");
        QTest::newRow("udp default port") << "udp://10.0.0.1:17481" << "" << 0u << "Module (UDP 10.0.0.1)";
        QTest::newRow("udp no port") << "udp://10.0.0.1" << "" << 0u << "Module (UDP 10.0.0.1)";
        QTest::newRow("udp other port") << "udp://10.0.0.1:99" << "" << 0u << "Module (UDP 10.0.0.1:99)";
        QTest::newRow("wss with serial") << "wss://h" << "Cellar" << 0x53000102u << "Cellar Module s/n 258 (WSS h)";
        QTest::newRow("no serial") << "ws://h" << "" << 0xFFFFFFFFu << "Module (WS h)";
        QTest::newRow("usb") << "usb://x" << "" << 0u << "Module (USB port)";
        QTest::newRow("serial") << "serial://com3" << "" << 0u << "Module (Serial port com3)";
        QTest::newRow("other") << "tcp://h" << "" << 0u << "Module (h)";
    }
    void descriptions()
    {
        QFETCH(QString, url);
        QFETCH(QString, alias);
        QFETCH(quint32, serial);
        QFETCH(QString, text);
        MyOvComDevice d;
        d.setUrl(QUrl(url), false);
        d.setAlias(alias);
        d.setSerial(serial);
        QCOMPARE(d.getDescription(), text);
    }

    void namesAndSchemes()
    {
        QCOMPARE(MyOvComDevice::getModName(MyOvComDevice::MODUSBBUS), QStringLiteral("OKYW01"));
        QCOMPARE(MyOvComDevice::getModName(MyOvComDevice::ftModType(7)), QStringLiteral("Module"));
        QCOMPARE(MyOvComDevice::getDefaultScheme(MyOvComDevice::MODQOL03), QStringLiteral("udp"));
        QCOMPARE(MyOvComDevice::getDefaultScheme(MyOvComDevice::MODOHUV01), QStringLiteral("serial"));
        QCOMPARE(MyOvComDevice::getDefaultScheme(MyOvComDevice::ftModType(7)), QStringLiteral("wss"));
    }

    void equalityIgnoresAlias()
    {
        MyOvComDevice a, b;
        a.setUrl(QUrl("wss://h:1"), false);
        b.setUrl(QUrl("wss://h:1"), false);
        a.setAlias(QStringLiteral("x"));
        QVERIFY(a == b);
        b.setVersion(QVersionNumber(1, 2));
        QVERIFY(a != b);
        a.setVersion(QVersionNumber(1, 2));
        QVERIFY(a == b);
        b.setBookmarked(true);
        QVERIFY(a != b);
        QVERIFY(QMetaType::hasRegisteredComparators<MyOvComDevice>());
    }

    void streamRoundTripWithoutLogin()
    {
        MyOvComDevice d;
        d.setUrl(QUrl("wss://user:secret@10.0.0.1:17481"), false);
        d.setUrl(QUrl("wss://wan.example:443"), MyOvComDevice::TargetWan, false);
        d.setCurrentTarget(MyOvComDevice::TargetWan);
        d.setModType(MyOvComDevice::MODCUSTOM);
        d.setSerial(0xFFFFFFF0);
        d.setAlias(QStringLiteral("a"));
        d.setBookmarked(true);
        d.setVersion(QVersionNumber(2, 1));
        const QByteArray bytes = streamed(d);
        // The stored form never holds the login.
        QVERIFY(!bytes.contains("secret"));
        MyOvComDevice back;
        QDataStream s(bytes);
        s >> back;
        QCOMPARE(back.getSerial(), 0xFFFFFFF0u);
        QCOMPARE(back.getCurrentTarget(), MyOvComDevice::TargetWan);
        QCOMPARE(back.getUrl(MyOvComDevice::TargetLan, false).toString(), QStringLiteral("wss://10.0.0.1:17481"));
        QCOMPARE(back.getUrl(MyOvComDevice::TargetWan, false).toString(), QStringLiteral("wss://wan.example:443"));
        QCOMPARE(back.getAlias(), QStringLiteral("a"));
        QVERIFY(back.isBookmarked());
        QCOMPARE(back.getModType(), MyOvComDevice::MODCUSTOM);

        QString text;
        QDebug(&text) << d;
        QVERIFY(!text.contains("secret"));
        QVERIFY(text.contains("modtype:MODCUSTOM"));
    }

    void streamFaults()
    {
        MyOvComDevice d;
        d.setAlias(QStringLiteral("keep"));
        LogCapture log;
        QByteArray v3;
        QDataStream w(&v3, QIODevice::WriteOnly);
        w << qint32(3);
        QDataStream r(v3);
        r >> d;
        QCOMPARE(d.getAlias(), QStringLiteral("keep"));
        QVERIFY(log.containsPart("!! version of MyOvComDevice not handled 3"));
        QByteArray none;
        QDataStream e(none);
        e >> d;
        QVERIFY(log.contains("Can't extract class version for MyOvComDevice"));
        QByteArray truncated = QByteArray::fromHex("00000002");
        QDataStream t(truncated);
        t >> d;
        QVERIFY(log.contains("Can't extract data for MyOvComDevice"));
        QCOMPARE(d.getAlias(), QStringLiteral("keep"));
    }

    // A version announcing more segments than the record has bytes is
    // refused before anything is reserved for it, in both stream versions.
    void hugeVersionCountIsRefused_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<quint32>("count");
        QTest::newRow("version 1, all counts") << 1 << 0xFFFFFFFFu;
        QTest::newRow("version 2, 2^31 - 1") << 2 << 0x7FFFFFFFu;
        QTest::newRow("version 2, one past the bytes") << 2 << 3u;
    }

    void hugeVersionCountIsRefused()
    {
        QFETCH(int, version);
        QFETCH(quint32, count);
        QByteArray bytes;
        QDataStream w(&bytes, QIODevice::WriteOnly);
        w << qint32(version) << QUrl("wss://10.0.0.1");
        if (version == 2)
            w << QUrl() << qint32(0);
        w << qint32(5) << qint8(-1) << QStringLiteral("al") << true << count << qint32(1) << qint32(2);
        MyOvComDevice d;
        d.setAlias(QStringLiteral("keep"));
        LogCapture log;
        QDataStream r(bytes);
        r >> d;
        QVERIFY(r.status() != QDataStream::Ok);
        QCOMPARE(d.getAlias(), QStringLiteral("keep"));
        QVERIFY(log.contains("Can't extract data for MyOvComDevice"));
    }

    void version1Stream()
    {
        QByteArray v1;
        QDataStream w(&v1, QIODevice::WriteOnly);
        w << qint32(1) << QUrl("udp://h?serial=5") << qint32(7) << qint8(-1) << QStringLiteral("al") << true
          << QVersionNumber(3);
        MyOvComDevice d;
        QDataStream r(v1);
        r >> d;
        // The values read override what the URL's items gave.
        QCOMPARE(d.getSerial(), 7u);
        QCOMPARE(d.getModType(), MyOvComDevice::MODCUSTOM);
        QCOMPARE(d.getUrl(false).toString(), QStringLiteral("udp://h"));
    }

    // Addresses spelled in a way Qt rewrites on parse (a soft hyphen in the
    // host) are kept as their written forms give them, so the device reads
    // back equal.
    void oddUrlsReadBackEqual()
    {
        QByteArray bytes;
        QDataStream w(&bytes, QIODevice::WriteOnly);
        w << qint32(2) << QByteArray("wss://192.\xad.2.1:17481") << QByteArray("wss://wan.\xad.example:443")
          << qint32(1) << qint32(7) << qint8(-1) << QStringLiteral("al") << true << QVersionNumber(3);
        MyOvComDevice d, back;
        QVERIFY(readStreamed(bytes, d));
        QVERIFY(readStreamed(streamed(d), back));
        QVERIFY(back == d);
    }

    // What the link cuts off its receive buffer, and what it keeps waiting
    // for the rest of a record.
    void takeRecordsLeavesOpenRecords_data()
    {
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QByteArray>("kept");
        QTest::newRow("half a line end") << QByteArray("OK\r") << QList<int>{} << QByteArray("OK\r");
        QTest::newRow("open frame") << QByteArray("INFO\r\n\x02" "A5\r\n01")
                                    << QList<int>{MyRxFrame::RxInfoLine} << QByteArray("\x02" "A5\r\n01");
        QTest::newRow("frame then text") << QByteArray("\x02" "A5\x03" "xy")
                                         << QList<int>{MyRxFrame::RxBusFrame} << QByteArray("xy");
        QTest::newRow("stray end") << QByteArray("\x03\x02" "A5\x03")
                                   << QList<int>{MyRxFrame::RxUnrecognized, MyRxFrame::RxBusFrame} << QByteArray();
    }
    void takeRecordsLeavesOpenRecords()
    {
        QFETCH(QByteArray, buffer);
        QFETCH(QList<int>, types);
        QFETCH(QByteArray, kept);
        const QByteArray input = buffer;
        const QList<MyRxFrame> records = MyRxFrame::takeRecords(buffer, 0x42);
        QByteArray all;
        QList<int> got;
        for (const MyRxFrame &r : records) {
            got.append(r.getType());
            all += r.getData();
            QCOMPARE(r.getSerial(), 0x42u);
        }
        QCOMPARE(got, types);
        QCOMPARE(buffer, kept);
        QCOMPARE(all + buffer, input);
    }

    void rxFrameStream()
    {
        const MyRxFrame f(MyRxFrame::RxObject, true, 0x1234, QByteArray("\x08" "ab\x09"));
        MyRxFrame back;
        QDataStream s(streamed(f));
        s >> back;
        QCOMPARE(back, f);

        // Version 1 carries no serial: the record keeps its own.
        QByteArray v1;
        QDataStream w(&v1, QIODevice::WriteOnly);
        w << qint32(1) << qint8(2) << qint8(5) << qint32(2);
        w.writeRawData("hi", 2);
        MyRxFrame keep(MyRxFrame::RxBusFrame, false, 77, QByteArray());
        QDataStream r1(v1);
        r1 >> keep;
        QCOMPARE(keep.getSerial(), 77u);
        QCOMPARE(int(keep.getType()), 2);
        QVERIFY(keep.isValid());
        QCOMPARE(keep.getData(), QByteArray("hi"));

        LogCapture log;
        QByteArray v3 = QByteArray::fromHex("00000003");
        QDataStream r3(v3);
        MyRxFrame unchanged = f;
        r3 >> unchanged;
        QCOMPARE(unchanged, f);
        QVERIFY(log.contains("!! version of MyRxFrame not handled 3"));
        QCOMPARE(r3.status(), QDataStream::ReadCorruptData);

        QByteArray badType;
        QDataStream wb(&badType, QIODevice::WriteOnly);
        wb << qint32(2) << qint8(9) << qint8(1) << qint32(1) << qint32(0);
        QDataStream rb(badType);
        rb >> unchanged;
        QCOMPARE(rb.status(), QDataStream::ReadCorruptData);
        QCOMPARE(unchanged, f);

        // A length beyond the bytes present is refused before allocating.
        QByteArray huge;
        QDataStream wh(&huge, QIODevice::WriteOnly);
        wh << qint32(2) << qint8(1) << qint8(1) << qint32(1) << qint32(0x7FFFFFFF);
        QDataStream rh(huge);
        rh >> unchanged;
        QVERIFY(rh.status() != QDataStream::Ok);
        QCOMPARE(unchanged, f);

        bool ok = true;
        QCOMPARE(int(MyRxFrame::validateRxFrameType(0, &ok)), 0);
        QVERIFY(!ok);
        QCOMPARE(int(MyRxFrame::validateRxFrameType(6, &ok)), 6);
        QVERIFY(ok);
    }
};

QTEST_GUILESS_MAIN(TestMyOvComDevice)
#include "tst_myovcomdevice.moc"
