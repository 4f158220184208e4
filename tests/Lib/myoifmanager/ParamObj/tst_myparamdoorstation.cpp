/*
 * Checks the door station parameter's copying and its five-byte stream form, a 32-bit version
 * followed by one flag byte. Each data row is read into a new record, whose flag starts as false,
 * so false in a row means that nothing was taken from the stream.
 */
#include <QtTest>

#include "ParamObj/myparamdoorstation.h"
#include "logcapture.h"
#include "ovstream.h"

class TestMyParamDoorStation : public QObject
{
    Q_OBJECT
private slots:
    void copyKeepsPlace();
    void stream_data();
    void stream();
};

void TestMyParamDoorStation::copyKeepsPlace()
{
    MyParamDoorStation source;
    source.setAllowAbortCall(true);
    source.setOv2Offset(3);
    MyParamDoorStation target;
    QVERIFY(!target.isAllowAbortCall());
    QVERIFY(target != source);
    target = source;
    QVERIFY(target == source);
    // Assignment carries the flag but not the offset: the source has 3 and the target stays at 0.
    // The two still compare equal, so the offset is no part of the comparison either.
    QCOMPARE(target.getOv2Offset(), 0);
    // it has no record of its own
    SData16 rec;
    QVERIFY(!target.fillOv2Table(&rec, nullptr));
}

void TestMyParamDoorStation::stream_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("allow");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("warning");
    // The length is given because the literal contains zero bytes; without it QByteArray would
    // stop at the first one and be empty.
    QTest::newRow("version 1") << QByteArray("\0\0\0\1\1", 5) << true << int(QDataStream::Ok) << QString();
    // The flag byte is 1 here as well, but an unhandled version must not apply it. The stream
    // status stays Ok, so the log is the sign of it.
    QTest::newRow("version 2") << QByteArray("\0\0\0\2\1", 5) << false << int(QDataStream::Ok)
                               << "!! version of MyParamDoorStation not handled 2";
    QTest::newRow("cut") << QByteArray("\0\0\0\1", 4) << false << int(QDataStream::ReadPastEnd) << QString();
}

void TestMyParamDoorStation::stream()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, warning);
    MyParamDoorStation p;
    LogCapture cap;
    QDataStream r(bytes);
    OvStream::prepare(r);
    r >> p;
    QTEST(int(r.status()), "status");
    QTEST(p.isAllowAbortCall(), "allow");
    // An empty warning means that none is looked for, not that the log must be empty.
    if (!warning.isEmpty())
        QVERIFY(cap.contains(warning));

    // Writing does not depend on the row: a set flag gives version 1 and the byte 1 again.
    MyParamDoorStation on;
    on.setAllowAbortCall(true);
    QByteArray out;
    {
        QDataStream w(&out, QIODevice::WriteOnly);
        OvStream::prepare(w);
        w << on;
    }
    QCOMPARE(out, QByteArray("\0\0\0\1\1", 5));
}

QTEST_GUILESS_MAIN(TestMyParamDoorStation)
#include "tst_myparamdoorstation.moc"
