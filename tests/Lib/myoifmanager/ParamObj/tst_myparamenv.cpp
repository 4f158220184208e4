/*
 * Checks how the environment thresholds and the motion-detector settings are laid out in their
 * 20-byte records. Values go through setters into a record that is compared byte by byte, then
 * from a record back into a second object. Records are filled with a non-zero pattern before
 * writing, so a byte the writer forgets shows up as a mismatch. Numbers of more than one byte are
 * stored high byte first.
 */
#include <QtTest>

#include "ParamObj/myparamcapt.h"
#include "ParamObj/myparamenv.h"
#include "logcapture.h"
#include "ovbytes.h"

// The threshold block of environment links and the motion-detector block,
// both in table-13 records.
class TestMyParamEnv : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void threeByteForm_data();
    void threeByteForm();
    void recordRoundTrip();
    void windFlagNormalised();
    void copyKeepsValues();
    void nullRecords();
    void captRecord();
};

void TestMyParamEnv::defaults()
{
    MyParamEnv env;
    // Both blocks report table type 13, so the PC-side type is what tells them apart.
    QCOMPARE(env.getParamTypeOv2(), 13);
    QCOMPARE(env.getParamType(), int(PcParamEnvLink));
    QCOMPARE(env.getLowValue(), 0.0);
    QCOMPARE(env.getHighLux(), quint16(0));
    QVERIFY(!env.isWindDirection());

    MyParamCapt capt;
    QCOMPARE(capt.getParamTypeOv2(), 13);
    QCOMPARE(capt.getParamType(), int(PcParamMotion));
    QCOMPARE(capt.getLevel(), quint8(50));
}

void TestMyParamEnv::threeByteForm_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<double>("decoded");
    QTest::newRow("21.5") << 21.5 << QByteArray::fromHex("001505") << 21.5;
    // The form is a 16-bit whole part and one byte of tenths. 300.25 becomes 0x012c = 300 and 2;
    // the hundredths are dropped, not rounded up.
    QTest::newRow("300.25 keeps the truncated tenth") << 300.25 << QByteArray::fromHex("012c02") << 300.2;
    // As a double 45.3 lies just below 45.3, so (45.3 - 45) * 10 is 2.99... and plain truncation
    // would store 2. The encoder has to allow for that and still cut 300.25 down.
    QTest::newRow("45.3 typed in keeps its tenth") << 45.3 << QByteArray::fromHex("002d03") << 45.3;
    QTest::newRow("largest") << 65535.9 << QByteArray::fromHex("ffff09") << 65535.9;
    // out of range values are clamped instead of wrapping round
    QTest::newRow("negative clamps to 0") << -1.0 << QByteArray::fromHex("000000") << 0.0;
    QTest::newRow("above the range clamps") << 70000.0 << QByteArray::fromHex("ffff09") << 65535.9;
}

void TestMyParamEnv::threeByteForm()
{
    QFETCH(double, value);
    QFETCH(QByteArray, bytes);
    QFETCH(double, decoded);
    // The 0xAA filling shows that the encoder sets all three bytes, also where the result is zero.
    quint8 three[3] = {0xAA, 0xAA, 0xAA};
    QVERIFY(MyParamEnv::encodeValue(value, three));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(three), 3), bytes);
    // Tenths such as 45.3 have no exact binary form, so the decoded value is compared with a small
    // tolerance.
    QVERIFY(qAbs(MyParamEnv::decodeValue(three) - decoded) < 1e-9);
}

void TestMyParamEnv::recordRoundTrip()
{
    MyParamEnv env;
    env.setLowValue(21.5);
    env.setHighValue(300.25);
    env.setLowLux(1000);
    env.setHighLux(65535);
    env.setWindDirection(true);
    SData16 rec;
    rec.bytes().fill('\x77');
    QVERIFY(env.fillOv2Table(&rec));
    // The header takes 4 bytes, the two thresholds 3 each and the two lux values 2 each, which
    // puts the wind flag at 4 + 6 + 4 = 14. The five bytes behind it must be cleared.
    QCOMPARE(rec.bytes(), QByteArray::fromHex("01160000" "001505" "012c02" "03e8" "ffff" "01" "0000000000"));

    MyParamEnv back;
    QVERIFY(back.fillParamFromStruct(&rec));
    QCOMPARE(back.getLowValue(), 21.5);
    QVERIFY(qAbs(back.getHighValue() - 300.2) < 1e-9);
    QCOMPARE(back.getLowLux(), quint16(1000));
    QCOMPARE(back.getHighLux(), quint16(65535));
    QVERIFY(back.isWindDirection());
}

void TestMyParamEnv::windFlagNormalised()
{
    SData16 rec;
    rec.startRecord(22);
    // Any non-zero byte is tested here through 7: it reads as true and is written back as 1, so
    // the raw number does not survive.
    OvBytes::putU8(rec.bytes(), 14, 7);
    MyParamEnv env;
    QVERIFY(env.fillParamFromStruct(&rec));
    QVERIFY(env.isWindDirection());
    SData16 out;
    QVERIFY(env.fillOv2Table(&out));
    QCOMPARE(OvBytes::getU8(out.bytes(), 14), quint8(1));
}

void TestMyParamEnv::copyKeepsValues()
{
    MyParamEnv env;
    env.setLowValue(12.3);
    env.setHighLux(400);
    env.setOv2Offset(9);
    env.setUserValue(4);
    MyParamEnv copy(env);
    QVERIFY(copy == env);
    QCOMPARE(copy.getUserValue(), 4);
    // The user value is copied and the offset is not; the equality above holds although the
    // offsets are 9 and 0.
    QCOMPARE(copy.getOv2Offset(), 0);   // its place in the file is its own
    QCOMPARE(copy.getParamType(), int(PcParamEnvLink));
}

void TestMyParamEnv::nullRecords()
{
    LogCapture log;
    MyParamEnv env;
    QVERIFY(!env.fillOv2Table(static_cast<SData16 *>(nullptr)));
    // Writing to a null environment record is refused silently, while reading from one is refused
    // with a message. The motion block below logs in both cases.
    QCOMPARE(log.count(), 0);
    QVERIFY(!env.fillParamFromStruct(nullptr));
    QVERIFY(log.contains("Error Param are null"));

    // Cleared so that the exact list below holds the motion block's two messages and not the one
    // from above.
    log.clear();
    MyParamCapt capt;
    QVERIFY(!capt.fillParamFromStruct(nullptr));
    QVERIFY(!capt.fillOv2Table(static_cast<SData16 *>(nullptr)));
    QCOMPARE(log.messages(QtWarningMsg), QStringList({"Error param struct is null", "Error param struct is null"}));
}

void TestMyParamEnv::captRecord()
{
    MyParamCapt capt;
    SData16 rec;
    rec.bytes().fill('\x55');
    QVERIFY(capt.fillOv2Table(&rec));
    // A new object writes its default level 50 as 0x32 and zeros elsewhere, over the 0x55 filling.
    QCOMPARE(rec.bytes(), QByteArray::fromHex("01000000" "32" "00" "0000000000000000" "000000000000"));

    SData16 in;
    in.startRecord(0);
    QByteArray &b = in.bytes();
    OvBytes::putU8(b, 4, 70);
    // The flag is set with 3 instead of 1, so the reader has to accept a non-zero value other than
    // 1.
    OvBytes::putU8(b, 5, 3);
    OvBytes::putBe16(b, 6, 500);
    OvBytes::putBe16(b, 8, 20);
    // The two bytes at 10 and 11 form one number, high byte first: 1 * 256 + 44 = 300, the smart
    // timer expected below.
    OvBytes::putU8(b, 10, 1);
    OvBytes::putU8(b, 11, 44);
    OvBytes::putBe16(b, 12, 15);
    QVERIFY(capt.fillParamFromStruct(&in));
    QCOMPARE(capt.getLevel(), quint8(70));
    QVERIFY(capt.isLightLimitOn());
    QCOMPARE(capt.getLightLimit(), quint16(500));
    QCOMPARE(capt.getLightHysteresis(), quint16(20));
    QCOMPARE(capt.getSmartTimer(), quint16(300));
    QCOMPARE(capt.getPreWarningTime(), quint16(15));
}

QTEST_GUILESS_MAIN(TestMyParamEnv)
#include "tst_myparamenv.moc"
