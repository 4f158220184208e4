#include <QtTest>

#include "ParamObj/qparamhoz.h"
#include "ParamObj/qparamrsbus.h"
#include "logcapture.h"
#include "ovbytes.h"

class TestQParamRsBus : public QObject {
    Q_OBJECT
private slots:
    void baudRateBytes_data();
    void baudRateBytes();
    void unknownModeAndParityForced();
    void extendedModeOnlySetByRecord();
    void nullRecords();
    void videoRecordRoundTrip();
    void videoDhcpClearsAddress();
};

void TestQParamRsBus::baudRateBytes_data()
{
    QTest::addColumn<quint32>("baud");
    QTest::addColumn<QByteArray>("bytes");   // record bytes 5 to 8
    QTest::newRow("115200") << 115200u << QByteArray("\x00\xC2\x00\x01", 4);
    QTest::newRow("9600") << 9600u << QByteArray("\x80\x25\x00\x00", 4);
    QTest::newRow("all four bytes") << 0x11223344u << QByteArray("\x44\x33\x11\x22", 4);
}

void TestQParamRsBus::baudRateBytes()
{
    QFETCH(quint32, baud);
    QFETCH(QByteArray, bytes);
    QParamRsBus p;
    QCOMPARE(p.getParamTypeOv2(), 13);
    QCOMPARE(p.getParamType(), 12);
    p.setBaudRate(baud);
    p.setParity(QParamRsBus::ParityEven);
    SRS_Param rec;
    QVERIFY(p.fillOv2Table(&rec, nullptr));
    QCOMPARE(rec.bytes().mid(5, 4), bytes);
    QCOMPARE(rec.bytes().left(5), QByteArray("\x01\x02\x00\x00\x01", 5));
    QCOMPARE(rec.bytes().mid(9, 4), QByteArray("\x08\x02\x01\x00", 4));
    QParamRsBus back;
    QVERIFY(back.fillParamFromStruct(&rec));
    QCOMPARE(back.getBaudRate(), baud);
    QCOMPARE(back.getParity(), QParamRsBus::ParityEven);
}

void TestQParamRsBus::unknownModeAndParityForced()
{
    SRS_Param rec;
    rec.bytes()[4] = 7;
    rec.bytes()[10] = 3;
    QParamRsBus p;
    LogCapture cap;
    QVERIFY(p.fillParamFromStruct(&rec));
    QVERIFY(cap.containsPart(QStringLiteral("Unknown Mode (")));
    QVERIFY(cap.containsPart(QStringLiteral("Unknown parity (")));
    QCOMPARE(p.getMode(), QParamRsBus::Mode1);
    QCOMPARE(p.getParity(), QParamRsBus::ParityNone);
}

void TestQParamRsBus::extendedModeOnlySetByRecord()
{
    QParamRsBus p;
    p.setExtendedMode(true);
    SRS_Param rec;
    QVERIFY(p.fillParamFromStruct(&rec));
    QVERIFY(p.isExtendedMode());   // a 0 byte leaves it as it was
    QCOMPARE(int(p.getDataBits()), 0);
}

void TestQParamRsBus::nullRecords()
{
    QParamRsBus p;
    QParamHoz v;
    LogCapture cap;
    QVERIFY(!p.fillParamFromStruct(nullptr));
    QVERIFY(!p.fillOv2Table(static_cast<SRS_Param *>(nullptr), nullptr));
    QVERIFY(!v.fillParamFromStruct(nullptr));
    QCOMPARE(cap.messages(), (QStringList{"Error param SRS_Param = NULL", "Error param SOHOZ_Param = NULL"}));
}

void TestQParamRsBus::videoRecordRoundTrip()
{
    QParamHoz p;
    QCOMPARE(p.getParamTypeOv2(), 28);
    QCOMPARE(p.getParamType(), 10);
    QCOMPARE(int(p.getReversedMicrophone()), 2);
    p.setDhcp(false);
    p.setAddress(QHostAddress(QStringLiteral("192.168.1.20")));
    p.setSpeakerVolume(55);
    p.setReversedMicrophone(1);
    SOHOZ_Param rec;
    QVERIFY(p.fillOv2Table(&rec, nullptr));
    QCOMPARE(rec.bytes().left(14), QByteArray("\x01\x08\x00\x00\x00\x00\x15\x00\x14\x01\xA8\xC0\x37\x0A", 14));
    QCOMPARE(rec.bytes().mid(14), QByteArray(SOHOZ_Param::kSize - 14, '\0'));
    QParamHoz back;
    QVERIFY(back.fillParamFromStruct(&rec));
    QVERIFY(!back.getDhcp());
    QCOMPARE(back.getAddress(), QHostAddress(QStringLiteral("192.168.1.20")));
    QCOMPARE(int(back.getSpeakerVolume()), 55);
    // no record holds it
    QCOMPARE(int(back.getReversedMicrophone()), 2);
}

void TestQParamRsBus::videoDhcpClearsAddress()
{
    SOHOZ_Param rec;
    rec.bytes()[4] = 1;
    OvBytes::putLe32(rec.bytes(), 8, 0x0A000001);
    QParamHoz p;
    p.setAddress(QHostAddress(QStringLiteral("10.0.0.9")));
    QVERIFY(p.fillParamFromStruct(&rec));
    QVERIFY(p.getDhcp());
    QVERIFY(p.getAddress().isNull());
    QCOMPARE(p.getIpv4Address(), 0u);
}

QTEST_GUILESS_MAIN(TestQParamRsBus)
#include "tst_qparamrsbus.moc"
