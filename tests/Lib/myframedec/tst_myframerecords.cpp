/*
 * Checks how two record types pass through QDataStream, both whole and damaged. The bytes come
 * from streamed(), or are written by hand where a test needs a version or content of its own, and
 * are read into a second record that is compared with what went in. Trouble while reading shows up
 * as a logged warning, so the tests that expect one create a LogCapture before they read.
 * Functions ending in _data fill the table whose rows Qt Test hands to the function of the same
 * name.
 */
#include "logcapture.h"
#include "streamed.h"
#include "myframedebug.h"
#include "myframefiledata.h"

#include <QtTest>


class TestMyFrameRecords : public QObject {
    Q_OBJECT

private slots:
    void debugRecordRoundTrip()
    {
        MyFrameDebug d;
        d.setValue64(-5);
        d.setValueA(7);
        d.setValueB(8);
        // The explicit sizes carry the NUL bytes into the arrays; given the literal alone,
        // QByteArray would stop at the first NUL and textB would be empty.
        d.setTextA(QByteArray("a\0b", 3));
        d.setTextB(QByteArray("\0", 1));
        const MyFrameDebug back(streamed(d));
        QCOMPARE(back, d);
        QCOMPARE(back.getTextA().size(), 3);
    }

    void debugRecordFromBadStreams_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("warning");
        QTest::newRow("empty") << QByteArray() << "Unable to extract version of MyFrameDebug!!";
        QTest::newRow("version 2") << QByteArray::fromHex("00000002") << "!! version of MyFrameDebug not handled 2";
        QTest::newRow("short numbers") << QByteArray::fromHex("0000000100") << "Unable to extract MyFrameDebug!!";
        // The fixed part takes 4 bytes of version, 8 of value64 and 4 each for valueA and valueB,
        // 20 in all, and the length of textA follows. Here that length promises 0x7fffffff bytes
        // and one is present.
        QTest::newRow("huge length") << QByteArray::fromHex("00000001" "0000000000000001" "00000002" "00000003"
                                                            "7fffffff" "41")
                                     << "Unable to extract MyFrameDebug!!";
        // QDataStream reads the length 0xffffffff as a null array, which is legal, so this row
        // fails one step later: the bytes end before the length of textB.
        QTest::newRow("negative length") << QByteArray::fromHex("00000001" "0000000000000001" "00000002"
                                                                "00000003" "ffffffff")
                                         << "Unable to extract MyFrameDebug!!";
    }
    void debugRecordFromBadStreams()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, warning);
        LogCapture log;
        const MyFrameDebug d(bytes);
        QVERIFY2(log.contains(warning), qPrintable(log.messages().join('|')));
        QVERIFY(d.getTextA().isEmpty());
        // Rows under 24 bytes end before the length of textA is complete and must leave a default
        // record. The two longer rows hold complete numbers, so only their text is checked.
        if (bytes.size() < 24) {
            QCOMPARE(d, MyFrameDebug());
        }
    }

    void debugTextFromCString()
    {
        MyFrameDebug d;
        d.setTextA("abc");
        // A null pointer must leave the earlier text in place rather than clear it.
        d.setTextA(static_cast<const char *>(nullptr));
        QCOMPARE(d.getTextA(), QByteArray("abc"));
    }

    // Every record goes out in the version-1 form, which has no operation:
    // read back, the target keeps its own.
    void fileDataKeepsItsOperation_data()
    {
        QTest::addColumn<int>("ops");
        QTest::newRow("no operation") << 0;
        QTest::newRow("operation 1") << 1;
        QTest::newRow("operation 3") << 3;
    }

    void fileDataKeepsItsOperation()
    {
        QFETCH(int, ops);
        MyFrameFileData f;
        f.setSource(QUrl("file:///a.oif"));
        f.setDest(QUrl("wss://127.0.0.1:17481/x"));
        f.setData(QByteArray(5000, 'z'));
        f.setOps(ops);
        const QByteArray bytes = streamed(f);
        QCOMPARE(qFromBigEndian<qint32>(bytes.constData()), 1);
        MyFrameFileData fresh;
        QVERIFY(readStreamed(bytes, fresh));
        QCOMPARE(fresh.getOps(), 0);
        MyFrameFileData back;
        // A value other than the default 0 shows that the reader leaves the operation alone
        // instead of resetting it.
        back.setOps(2);
        QDataStream s(bytes);
        s >> back;
        QCOMPARE(s.status(), QDataStream::Ok);
        // Nothing may be left over: a record that is read short would shift whatever follows it in
        // the same stream.
        QVERIFY(s.atEnd());
        QCOMPARE(back.getOps(), 2);
        QCOMPARE(back.getData(), f.getData());
        QCOMPARE(back.getSource(), f.getSource());
        QCOMPARE(back.getDest(), f.getDest());
    }

    void fileDataVersion2()
    {
        for (int ops : {2, 7}) {
            QByteArray bytes;
            QDataStream w(&bytes, QIODevice::WriteOnly);
            // Version 2 has the operation after the compressed data. Operation 2 is taken as it
            // is; 7 is out of range and reads as 0, while the data before it is still kept.
            w << qint32(2) << QUrl("a:b") << QUrl("c:d") << qCompress(QByteArray("hi")) << qint32(ops);
            MyFrameFileData f;
            QDataStream r(bytes);
            r >> f;
            QCOMPARE(f.getOps(), ops == 2 ? 2 : 0);
            QCOMPARE(f.getData(), QByteArray("hi"));
        }
    }

    void fileDataEmptyAndBadData()
    {
        MyFrameFileData empty;
        const QByteArray bytes = streamed(empty);
        // version, two empty URLs, then a QByteArray of four zero bytes.
        QVERIFY(bytes.endsWith(QByteArray::fromHex("00000004" "00000000")));
        MyFrameFileData back;
        // The old content makes it visible that reading an empty record clears the data.
        back.setData("old");
        QDataStream s(bytes);
        s >> back;
        QVERIFY(back.getData().isEmpty());

        // A header claiming 2 GB behind a few bytes is refused before any allocation.
        QByteArray hostile;
        QDataStream w(&hostile, QIODevice::WriteOnly);
        w << qint32(1) << QUrl() << QUrl() << QByteArray::fromHex("7fffffff789c0300");
        LogCapture log;
        MyFrameFileData h;
        QDataStream r(hostile);
        r >> h;
        QVERIFY(h.getData().isEmpty());
        QVERIFY(log.containsPart("it is not uncompressed"));
    }

    // A peer's destination spelled in a way Qt rewrites on parse (a soft
    // hyphen in the host) is kept as its own written form gives it back, so
    // the record reads back equal.
    void fileDataOddUrlReadsBackEqual()
    {
        QByteArray bytes;
        QDataStream w(&bytes, QIODevice::WriteOnly);
        w << qint32(1) << QByteArray("file:///a.oif") << QByteArray("ftp://192.\xad.2.1/dudeva.oif")
          << qCompress(QByteArray("abc"));
        MyFrameFileData f, back;
        QVERIFY(readStreamed(bytes, f));
        QCOMPARE(f.getDest(), QUrl("ftp:///dudeva.oif"));
        QVERIFY(readStreamed(streamed(f), back));
        QVERIFY(back == f);
    }

    void fileDataOtherVersion()
    {
        LogCapture log;
        MyFrameFileData f;
        f.setOps(1);
        QByteArray bytes = QByteArray::fromHex("00000009");
        QDataStream s(bytes);
        s >> f;
        QCOMPARE(f.getOps(), 1);
        QVERIFY(log.contains("!! version of MyFrameFileData not handled 9"));
    }

    void fileDataValidateAndDebug()
    {
        bool ok = true;
        QCOMPARE(MyFrameFileData::validateOps(3, &ok), 3);
        QVERIFY(ok);
        // The accepted range ends at 3: 4 and -1 both become 0, and the flag may be left out by
        // passing null.
        QCOMPARE(MyFrameFileData::validateOps(4, &ok), 0);
        QVERIFY(!ok);
        QCOMPARE(MyFrameFileData::validateOps(-1, nullptr), 0);
        MyFrameFileData f;
        f.setSource(QUrl("a:b"));
        f.setData("xyz");
        QString text;
        QDebug(&text) << f;
        QCOMPARE(text, QStringLiteral("Source:a:b, Dest:, Ops:0, Data Length:3 "));
    }
};

QTEST_GUILESS_MAIN(TestMyFrameRecords)
#include "tst_myframerecords.moc"
