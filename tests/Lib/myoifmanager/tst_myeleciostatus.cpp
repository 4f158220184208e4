/*
 * Writes MyElecIoStatus records to a byte array with QDataStream, reads them back and compares
 * values, byte count and stream status. sample() supplies the filled record for the stream tests,
 * so a change to its values reaches them all. Two tests damage the record's bytes before reading,
 * by cutting them short or patching the leading version number. The last carries a record inside
 * MyStatusData next to a plain byte array.
 */
#include <QtTest>

#include "myeleciostatus.h"
#include "myoifmanager.h"
#include "status/mystatusdata.h"
#include "logcapture.h"

// Measures of an energy-meter IO and their stream form.
class TestMyElecIoStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MyOifManager::registerMetaTypes(); }
    void defaults();
    void roundTrip_data();
    void roundTrip();
    void cutStreamKeepsRecord();
    void unknownVersion();
    void travelsInStatusData();
};

namespace {
// 49.5 and 0.5 are exact in both float sizes, so the single precision row can still compare equal.
// 0xFFFFFFF0 and 4000000000 lie above the signed 32-bit maximum of 2147483647, and the negative
// values show a lost sign.
MyElecIoStatus sample()
{
    MyElecIoStatus r;
    r.setUpdateFlags(MyElecIoStatus::UpdateElecVoltageL1 | MyElecIoStatus::UpdateElecTotalPower);
    r.setFrequency(49.5f);
    r.setPowerFactorL2(0.5f);
    r.setVoltageL1(231);
    r.setVoltageL3(-2);
    r.setCurrentL2(12400);
    r.setPowerL3(-500);
    r.setConsumedPower(0xFFFFFFF0u);
    r.setProducedPower(7);
    r.setTotalPower(-1234);
    r.setEnergyL1(9);
    r.setForwardEnergy(4000000000u);
    r.setReverseEnergy(3);
    r.setTotalEnergy(-3);
    r.setTotalEnergyT4(44);
    r.setTariffIndicator(3);
    return r;
}
} // namespace

void TestMyElecIoStatus::defaults()
{
    const MyElecIoStatus r;
    QCOMPARE(r.getFrequency(), 50.0f);
    QCOMPARE(r.getPowerFactorL1(), 1.0f);
    QCOMPARE(r.getPowerFactorL3(), 1.0f);
    QCOMPARE(r.getTariffIndicator(), quint8(1));
    QCOMPARE(int(r.getUpdateFlags()), 0);
    QCOMPARE(r.getTotalEnergyT4(), 0);
    QCOMPARE(int(MyElecIoStatus::flagOfMeasure(0)), int(MyElecIoStatus::UpdateElecFrequency));
    QCOMPARE(int(MyElecIoStatus::flagOfMeasure(26)), int(MyElecIoStatus::UpdateElecTariffIndicator));
}

void TestMyElecIoStatus::roundTrip_data()
{
    QTest::addColumn<int>("precision");
    // Apart from the floats the size is fixed: 4 bytes of version, 4 more, 6 of voltages, 76 and
    // 1, which gives 123 bytes for double and 107 for single.
    QTest::addColumn<int>("size");
    // 4 floats of 8 or 4 bytes
    QTest::newRow("double") << int(QDataStream::DoublePrecision) << 4 + 4 + 32 + 6 + 76 + 1;
    QTest::newRow("single") << int(QDataStream::SinglePrecision) << 4 + 4 + 16 + 6 + 76 + 1;
}

void TestMyElecIoStatus::roundTrip()
{
    QFETCH(int, precision);
    QFETCH(int, size);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The precision is a setting of the stream and is not written into the bytes, so the
        // reader below must be given the same one.
        out.setFloatingPointPrecision(QDataStream::FloatingPointPrecision(precision));
        out << sample();
    }
    QCOMPARE(bytes.size(), size);
    MyElecIoStatus back;
    QDataStream in(bytes);
    in.setFloatingPointPrecision(QDataStream::FloatingPointPrecision(precision));
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(back == sample());
    QCOMPARE(back.getConsumedPower(), 0xFFFFFFF0u);
}

// A stream cut after the voltages must not leave the old flags announcing
// measures that now read zero: the record stays as it was.
void TestMyElecIoStatus::cutStreamKeepsRecord()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << sample();
    }
    MyElecIoStatus record;
    record.setUpdateFlags(MyElecIoStatus::UpdateElecCurrentL2);
    record.setCurrentL2(777);
    // The record differs from both a new one and the sample, so a reset and a partial read would
    // each show.
    const MyElecIoStatus before = record;
    LogCapture log;
    QDataStream in(bytes.left(4 + 4 + 32 + 6));
    in >> record;
    QVERIFY(in.status() != QDataStream::Ok);
    QVERIFY(record == before);
    QVERIFY(log.contains(QStringLiteral("Unable to extract data of MyElecIoStatus parameters !!")));
}

void TestMyElecIoStatus::unknownVersion()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << sample();
    }
    // QDataStream writes the highest byte first, so byte 3 is the lowest of the version. The
    // stream stays Ok for an unknown version: the status alone does not tell the caller that
    // nothing was taken.
    bytes[3] = 2;
    MyElecIoStatus record;
    LogCapture log;
    QDataStream in(bytes);
    in >> record;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(record == MyElecIoStatus());
}

void TestMyElecIoStatus::travelsInStatusData()
{
    MyStatusData status;
    status.setStatusType(24);
    status.appendValue(1, QVariant::fromValue(sample()));
    status.appendValue(2, QVariant(QByteArray("pump defect")));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << status;
    }
    MyStatusData back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.getValueList().size(), 2);
    QVERIFY(back.getValueList().at(0).second.value<MyElecIoStatus>() == sample());
    QCOMPARE(back.getValueList().at(1).second.toByteArray(), QByteArray("pump defect"));

    // a byte array claiming more than the stream holds is refused up front
    const int at = bytes.indexOf("pump defect") - 4;
    QVERIFY(at > 0);
    // The 4 bytes before the text are its length, 0x0000000B for 11 characters. With the top byte
    // changed it claims 0x7F00000B, about 2.1 billion bytes.
    bytes[at] = char(0x7F);
    MyStatusData refused;
    QDataStream bad(bytes);
    bad >> refused;
    QVERIFY(bad.status() != QDataStream::Ok);
}

QTEST_GUILESS_MAIN(TestMyElecIoStatus)
#include "tst_myeleciostatus.moc"
