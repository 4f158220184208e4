/*
 * Checks how MyParamOwej turns three offsets and its heating and cooling flags into a 20-byte
 * SParamModuleFAN record and back. Offsets are kept as tenths in the object and as a whole byte
 * followed by a tenths byte in the record. The write side is compared with literal bytes, the read
 * side with hand-filled records, and a round trip then joins the two. A null record has to be
 * refused in both directions.
 */
#include <QtTest>

#include "ParamObj/myparamowej.h"
#include "logcapture.h"

class TestMyParamOwej : public QObject
{
    Q_OBJECT

private slots:
    void defaultRecord();
    void readOffsets_data();
    void readOffsets();
    void roundTrip();
    void nullRecord();
};

void TestMyParamOwej::defaultRecord()
{
    MyParamOwej p;
    QCOMPARE(p.getParamType(), int(PcParamFan));
    QCOMPARE(p.getParamTypeOv2(), 13);
    SParamModuleFAN rec;
    // The filler makes a byte that fillOv2Table forgets to write show up as 77 in the comparison.
    rec.bytes().fill('\x77');
    QVERIFY(p.fillOv2Table(&rec));
    QCOMPARE(rec.bytes(), QByteArray::fromHex("01030000" "000501050205" "0101" "00" "00" "000000000000"));
}

void TestMyParamOwej::readOffsets_data()
{
    QTest::addColumn<int>("whole");
    QTest::addColumn<int>("tenths");
    QTest::addColumn<int>("offset");
    QTest::newRow("30.0 capped") << 30 << 0 << 200;
    QTest::newRow("2.5") << 2 << 5 << 25;
    QTest::newRow("20.0") << 20 << 0 << 200;
}

void TestMyParamOwej::readOffsets()
{
    QFETCH(int, whole);
    QFETCH(int, tenths);
    QFETCH(int, offset);
    SParamModuleFAN rec;
    for (int i = 0; i < 3; ++i) {
        // The three pairs start at byte 4, so offset i lies at 4+2i and 5+2i. The pair 2, 5 reads
        // as 25, while 30, 0 would be 300 and is capped at 200.
        rec.bytes()[4 + 2 * i] = char(whole);
        rec.bytes()[5 + 2 * i] = char(tenths);
    }
    MyParamOwej p;
    QVERIFY(p.fillParamFromStruct(&rec));
    QCOMPARE(int(p.getOffset1()), offset);
    QCOMPARE(int(p.getOffset2()), offset);
    QCOMPARE(int(p.getOffset3()), offset);
}

void TestMyParamOwej::roundTrip()
{
    MyParamOwej p;
    p.setOffset1(0);
    p.setOffset2(250); // stored as 200
    QCOMPARE(int(p.getOffset2()), 200);
    p.setOffset3(123);
    p.setHeatingOffInAbsence(true);
    p.setHeatingOffInFrost(true);
    p.setHeatingOffInComfort(true);
    p.setCoolingOffInAbsence(false);
    p.setCoolingOffInFrost(true);
    p.setCoolingOffInComfort(true);
    SParamModuleFAN rec;
    QVERIFY(p.fillOv2Table(&rec));
    // Bytes 10 to 13 hold the mode flags. Setting the high four bits of byte 10 below turns 02
    // into F2, which must still read as the same flags.
    QCOMPARE(rec.bytes().mid(10, 4), QByteArray::fromHex("02030003"));
    // other bits of the mode bytes are ignored
    rec.bytes()[10] = char(rec.bytes()[10] | 0xF0);
    MyParamOwej q;
    QVERIFY(q.fillParamFromStruct(&rec));
    QCOMPARE(int(q.getOffset1()), 0);
    QCOMPARE(int(q.getOffset2()), 200);
    QCOMPARE(int(q.getOffset3()), 123);
    QVERIFY(q.isHeatingOffInAbsence() && q.isHeatingOffInFrost() && q.isHeatingOffInComfort());
    QVERIFY(!q.isCoolingOffInAbsence() && q.isCoolingOffInFrost() && q.isCoolingOffInComfort());
    MyParamOwej copy(q);
    QCOMPARE(copy.getParamType(), int(PcParamFan));
    QCOMPARE(int(copy.getOffset3()), 123);
    QVERIFY(!copy.isCoolingOffInAbsence());
}

void TestMyParamOwej::nullRecord()
{
    MyParamOwej p;
    LogCapture cap;
    // The cast picks the overload, as a bare nullptr carries no record type. Writing refuses
    // silently, whereas reading also logs an error.
    QVERIFY(!p.fillOv2Table(static_cast<SParamModuleFAN *>(nullptr)));
    QCOMPARE(cap.count(), 0);
    QVERIFY(!p.fillParamFromStruct(nullptr));
    QVERIFY(cap.contains(QStringLiteral("Error param SParamModuleFAN = NULL")));
}

QTEST_GUILESS_MAIN(TestMyParamOwej)
#include "tst_myparamowej.moc"
