#include <QtTest>

#include "logcapture.h"
#include "ParamObj/qparamanaloginput.h"
#include "ParamObj/qparamsound.h"
#include "ParamObj/qparamwyzjo.h"

namespace {
// A block whose supply voltage is set past the setter's floor, as a record
// of an older file can leave it.
class RawWyzjo : public QParamWyzjo
{
public:
    using QParamWyzjo::setRawVoltage;
};
} // namespace

// Shutter, 0-10 V input and amplifier parameter blocks.
class TestQParamWyzjo : public QObject
{
    Q_OBJECT
private slots:
    void intensity_data();
    void intensity();
    void intensityWithoutVoltage();
    void mainsMotorRecord();
    void shutterRecord();
    void analogRoundsToNearest_data();
    void analogRoundsToNearest();
    void analogReaderLimits();
    void soundRecordAndSources();
};

void TestQParamWyzjo::intensity_data()
{
    QTest::addColumn<int>("sensitivity");
    QTest::addColumn<int>("result");
    QTest::newRow("5") << 5 << 35;
    QTest::newRow("8") << 8 << 39;
    QTest::newRow("0") << 0 << 42;
}

void TestQParamWyzjo::intensity()
{
    QFETCH(int, sensitivity);
    QFETCH(int, result);
    QParamWyzjo p;
    p.setPower(60);
    p.setVoltage(24);
    p.setSensitivity(quint8(sensitivity));
    QCOMPARE(int(p.CalcIntensity()), result);
}

void TestQParamWyzjo::intensityWithoutVoltage()
{
    RawWyzjo p;
    // a motor is fed at 24 V at least: a mains motor keeps its 230 V, and
    // what is below 24 is raised to 24
    p.setVoltage(230);
    QCOMPARE(int(p.getVoltage()), 230);
    p.setVoltage(12);
    QCOMPARE(int(p.getVoltage()), 24);
    p.setRawVoltage(0);
    QTest::ignoreMessage(QtDebugMsg, "unable to calc intensity voltage at 0");
    QCOMPARE(int(p.CalcIntensity()), 0);
}

// A 230 V motor read from its record keeps its voltage, and the threshold
// the module receives follows it (9, not the 87 of 24 V).
void TestQParamWyzjo::mainsMotorRecord()
{
    QParamWyzjo p;
    p.setPower(150);
    p.setVoltage(230);
    SParamWYZJO rec;
    QVERIFY(p.fillOv2Table(&rec));
    QParamWyzjo back;
    QVERIFY(back.fillParamFromStruct(&rec));
    QCOMPARE(int(back.getVoltage()), 230);
    QCOMPARE(int(back.CalcIntensity()), int(p.CalcIntensity()));
    QParamWyzjo at24;
    at24.setPower(150);
    QVERIFY(back.CalcIntensity() < at24.CalcIntensity());
}

void TestQParamWyzjo::shutterRecord()
{
    QParamWyzjo p;
    p.setRiseTime(700); // limited to 600
    p.setBackDown(true);
    SParamWYZJO rec;
    QVERIFY(p.fillOv2Table(&rec));
    QCOMPARE(rec.bytes().toHex(), QByteArray("010400002f232323" "2ee01770" "05183c00" "00000000"));

    QByteArray raw = rec.bytes();
    raw[8] = 0x00;
    raw[9] = 0x1F; // 31 units of 50 ms
    raw[12] = 11;
    raw[14] = char(250);
    SParamWYZJO in;
    in.setBytes(raw);
    QParamWyzjo back;
    QVERIFY(back.fillParamFromStruct(&in));
    QCOMPARE(int(back.getRiseTime()), 1);
    QCOMPARE(int(back.getDownTime()), 300);
    QCOMPARE(int(back.getSensitivity()), 10);
    QCOMPARE(int(back.getPower()), 200);
    QVERIFY(back.getBackDown());
    QVERIFY(!back.getBackUp());
    QTest::ignoreMessage(QtDebugMsg, "Error param SParamWYZJO = NULL");
    QVERIFY(!back.fillParamFromStruct(nullptr));
}

void TestQParamWyzjo::analogRoundsToNearest_data()
{
    QTest::addColumn<double>("volts");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("voltBytes");
    QTest::addColumn<int>("valueBytes");
    QTest::newRow("2.3 V, -12.3") << 2.3 << -12.3 << 230 << -123;
    QTest::newRow("7.29 V, 3250") << 7.29 << 3250.0 << 729 << 32500;
}

void TestQParamWyzjo::analogRoundsToNearest()
{
    QFETCH(double, volts);
    QFETCH(double, value);
    QFETCH(int, voltBytes);
    QFETCH(int, valueBytes);
    QParamAnalogInput p;
    p.setMinVoltage(volts);
    p.setMinValue(value);
    SParamAnalogInput rec;
    QVERIFY(p.fillOv2Table(&rec));
    const QByteArray &b = rec.bytes();
    QCOMPARE(int(quint8(b[16])) | int(quint8(b[17])) << 8, voltBytes);
    QCOMPARE(int(qint16(quint8(b[20]) | quint8(b[21]) << 8)), valueBytes);
    // saved again after reading, the record is unchanged
    QParamAnalogInput back;
    QVERIFY(back.fillParamFromStruct(&rec));
    SParamAnalogInput again;
    QVERIFY(back.fillOv2Table(&again));
    QCOMPARE(again.bytes(), rec.bytes());
}

void TestQParamWyzjo::analogReaderLimits()
{
    QParamAnalogInput p;
    p.setUnit("Pascals!");
    QCOMPARE(p.getUnit(), QString("Pascals"));
    p.setInputKind(QParamAnalogInput::TemperatureInput);
    SParamAnalogInput rec;
    QVERIFY(p.fillOv2Table(&rec));
    QCOMPARE(int(rec.bytes()[4]), 6);
    QCOMPARE(int(rec.bytes()[12]), 0);
    QByteArray raw = rec.bytes();
    raw[10] = char(200); // offset above 100
    raw[18] = 0x64;      // 1.00 V maximum, below 2
    raw[19] = 0;
    raw.replace(24, 8, "ABCDEFGH");
    rec.setBytes(raw);
    QParamAnalogInput back;
    QVERIFY(back.fillParamFromStruct(&rec));
    QCOMPARE(int(back.getThirdWord()), 3);
    QCOMPARE(int(back.getRefreshOffset()), 100);
    QCOMPARE(back.getMaxVoltage(), 2.0);
    QCOMPARE(back.getUnit(), QString("ABCDEFG"));
    QCOMPARE(back.getInputKind(), int(QParamAnalogInput::TemperatureInput));

    raw[0] = 0;
    rec.setBytes(raw);
    QParamAnalogInput unused;
    QTest::ignoreMessage(QtDebugMsg, "used = 0 in param ");
    QVERIFY(!unused.fillParamFromStruct(&rec));
    QCOMPARE(unused.getUnit(), QString("%"));
}

void TestQParamWyzjo::soundRecordAndSources()
{
    QParamSound p;
    QCOMPARE(p.getSourceName(0), QString("Aux 1"));
    QCOMPARE(p.getSourceName(4), QString("Tuner"));
    QCOMPARE(p.getSourceIndex("nothing"), 4);
    p.setSourceName(1, "A twenty char name!!");
    p.setSourceEnabled(1, true);
    p.setSourceEnabled(3, true);
    p.setSourceEnabled(7, true); // ignored
    QCOMPARE(p.getEnabledSourceNames(), QStringList({"A twenty char name!!", "Aux 4"}));
    SOptSound rec;
    QVERIFY(p.fillOv2Table(&rec));
    QCOMPARE(rec.bytes().mid(0, 8).toHex(), QByteArray("0106000000010001"));
    QCOMPARE(rec.bytes().mid(36, 16), QByteArray("A twenty char n") + QByteArray(1, '\0'));
    QParamSound back;
    QVERIFY(back.fillParamFromStruct(&rec));
    QCOMPARE(back.getSourceName(1), QString("A twenty char n"));
    QVERIFY(back.isSourceEnabled(3));
    QVERIFY(!back.isSourceEnabled(0));

    LogCapture cap;
    QCOMPARE(back.getEmitter(5), static_cast<QIrEmitIo *>(nullptr));
    QVERIFY(cap.contains("Offset out of range for iremit auxiliary"));
    // a negative index is no source: no name, never the tuner
    QCOMPARE(back.getSourceName(-1), QString());
    QVERIFY(!back.isSourceEnabled(-1));
}

QTEST_GUILESS_MAIN(TestQParamWyzjo)
#include "tst_qparamwyzjo.moc"
