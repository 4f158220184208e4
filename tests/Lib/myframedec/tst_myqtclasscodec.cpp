/*
 * Checks the codec that packs a class name and a payload into hex text and back. The content is a
 * QDataStream sequence, the name as a QString and then the payload as a QByteArray; the framed
 * form puts byte 0x08 before the hex digits and 0x09 after them, the plain form has the digits
 * alone. Validity depends on the framing, not on whether the content is complete.
 */
#include "logcapture.h"
#include "myqtclasscodec.h"

#include <QtTest>

class TestMyQtClassCodec : public QObject {
    Q_OBJECT

private slots:
    void workedExample()
    {
        const MyQtClassCodec codec(QStringLiteral("AB"), QByteArray::fromHex("0102"));
        const QByteArray framed = codec.getFrame(MyQtClassCodec::FRAMED_HEX);
        // The name is 4 bytes long, 0041 0042 in UTF-16, and the payload 2 bytes, 01 02. The
        // literal is split after \x08 because a hex escape takes in all the hex digits that follow
        // it.
        QCOMPARE(framed, QByteArray("\x08" "0000000400410042000000020102" "\x09"));
        QCOMPARE(codec.getFrame(MyQtClassCodec::PLAIN_HEX), QByteArray("0000000400410042000000020102"));

        const MyQtClassCodec back(framed, MyQtClassCodec::FRAMED_HEX);
        QVERIFY(back.isValid());
        QCOMPARE(back.getClassName(), QStringLiteral("AB"));
        QCOMPARE(back.getPayload(), QByteArray::fromHex("0102"));
        QCOMPARE(back, codec);

        const MyQtClassCodec upper(QByteArray("\x08" "0000000400410042000000020102" "\x09").toUpper(),
                                   MyQtClassCodec::FRAMED_HEX);
        QCOMPARE(upper, codec);
        QCOMPARE(upper.getFrame(MyQtClassCodec::FRAMED_HEX), framed);
    }

    void framingIsChecked_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("warning");
        QTest::newRow("no start") << QByteArray("00\x09") << "Frame is not a MyStatusDataFrame don't start with 0x108";
        QTest::newRow("no end") << QByteArray("\x08" "00") << "Frame is not a MyStatusDataFrame don't ends with 0x109";
        // Empty input lacks both marks; the missing start is the one reported.
        QTest::newRow("empty") << QByteArray() << "Frame is not a MyStatusDataFrame don't start with 0x108";
    }
    void framingIsChecked()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, warning);
        LogCapture log;
        const MyQtClassCodec c(input, MyQtClassCodec::FRAMED_HEX);
        QVERIFY(!c.isValid());
        QVERIFY(c.getClassName().isEmpty());
        QVERIFY(log.contains(warning));
    }

    void emptyAndTruncatedContent()
    {
        // The two marks with nothing between them are a valid frame whose name and payload read as
        // empty.
        const MyQtClassCodec empty(QByteArray("\x08\x09"), MyQtClassCodec::FRAMED_HEX);
        QVERIFY(empty.isValid());
        QVERIFY(empty.getClassName().isEmpty());
        QVERIFY(empty.getPayload().isEmpty());
        QCOMPARE(empty.getMd5(), QCryptographicHash::hash(QByteArray(), QCryptographicHash::Md5));
        // A length far beyond the bytes present reads as nothing, not as an
        // allocation of that size.
        const MyQtClassCodec hostile(QByteArray("7ffffff0" "0041"), MyQtClassCodec::PLAIN_HEX);
        QVERIFY(hostile.isValid());
        QVERIFY(hostile.getClassName().isEmpty());
    }

    void invalidCodecGivesNothing()
    {
        LogCapture log;
        // A default-constructed codec is not valid, so it gives an empty frame and a warning
        // instead of two bare marks.
        QVERIFY(MyQtClassCodec().getFrame(MyQtClassCodec::FRAMED_HEX).isEmpty());
        QVERIFY(log.contains("Frame is not valid"));
    }

    void setObjectReplacesTheStream()
    {
        // The first object is much longer than the second, so bytes left from the old stream would
        // show up behind the new content.
        MyQtClassCodec c(QStringLiteral("MyStatusData"), QByteArray(40, 'x'));
        c.setObject(QStringLiteral("A"), QByteArray());
        // A null payload is the length 0xFFFFFFFF alone.
        QCOMPARE(c.getFrame(MyQtClassCodec::PLAIN_HEX), QByteArray("000000020041" "ffffffff"));
        QCOMPARE(c, MyQtClassCodec(QStringLiteral("A"), QByteArray()));
    }

    void textStream()
    {
        QString text;
        QTextStream out(&text);
        out << MyQtClassCodec(QStringLiteral("AB"), QByteArray::fromHex("0102"));
        out.flush();
        QCOMPARE(text, QStringLiteral("0000000400410042000000020102"));
        // The text stream carries the plain form in both directions, so what was written above can
        // be read back without the marks.
        QTextStream in(&text);
        MyQtClassCodec c;
        in >> c;
        QCOMPARE(c.getClassName(), QStringLiteral("AB"));
    }
};

QTEST_GUILESS_MAIN(TestMyQtClassCodec)
#include "tst_myqtclasscodec.moc"
