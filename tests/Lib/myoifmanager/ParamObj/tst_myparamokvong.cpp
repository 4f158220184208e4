#include <QtTest>

#include "IoObj/qtempio.h"
#include "ModuleObj/myokvo05module.h"
#include "oiftestaccess.h"
#include "ParamObj/myparamokvong.h"
#include "logcapture.h"

class TestMyParamOkvoNg : public QObject {
    Q_OBJECT
private slots:
    void defaultsRoundTrip();
    void richRecordRoundTrip();
    void sensorTypeFilter_data();
    void sensorTypeFilter();
    void olderVersionKeepsLaterFields();
    void unhandledVersionConsumesNetworkOnly_data();
    void unhandledVersionConsumesNetworkOnly();
    void cutStreamChangesNothing();
    void backlightVersionOneMatchesTwo();
    void displayedSensor();
    void registeredForVariants();
};

namespace {

QByteArray streamed(const MyParamOkvoNg &p)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s << p;
    return bytes;
}

// The record's version-10 form with the given version and sensor type.
QByteArray withHeader(qint32 version, const MyEthCfg &eth)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s << version << eth;
    return bytes;
}

MyParamOkvoNg rich()
{
    MyParamOkvoNg p;
    MyEthCfg eth;
    eth.setDhcp(false);
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QStringLiteral("192.168.1.30")));
    eth.setAddressEntry(entry);
    p.setEthCfg(eth);
    p.setUseDefaultLayout(false);
    p.setScreenListIndex(40000);   // beyond 16-bit signed
    p.setSensorLayoutIndex(7);
    p.setClockLayoutIndex(9);
    MyParamBacklightOkvoNg b;
    b.setNightBeginTime(QTime(21, 30, 15));
    b.setScreensaverDelay(QTime(0, 0, 0));
    b.setProximityEnabled(true);
    b.setBrightnessMode(2);
    b.setScreensaverType(0);
    b.setDayIntensity(77);
    p.setBacklight(b);
    p.setDisplayedSensorRef((85u << 24) | 3, 8, 0);
    p.setTouchVolume(30);
    p.setDoorbellVolume(60);
    p.setLayoutValue1(-5);
    p.setLayoutValue2(0x40);
    p.setRepeatDoorbell(false);
    p.setDoorbellScheduleEnabled(true);
    p.setDoorbellSchedule(QTime(7, 15), QTime(22, 45));
    return p;
}

} // namespace

void TestMyParamOkvoNg::defaultsRoundTrip()
{
    const MyParamOkvoNg p;
    QVERIFY(p.isUseDefaultLayout());
    QCOMPARE(p.getDisplayedSensorIndex(), -1);
    QCOMPARE(p.getBacklight().getNightBeginTime(), QTime(22, 0));
    QByteArray bytes = streamed(p);
    QDataStream in(bytes);
    MyParamOkvoNg read = rich();
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(read == p);
}

void TestMyParamOkvoNg::richRecordRoundTrip()
{
    const MyParamOkvoNg p = rich();
    QByteArray bytes = streamed(p);
    QDataStream in(bytes);
    MyParamOkvoNg read;
    in >> read;
    QVERIFY(in.atEnd());
    QVERIFY(read == p);
    QCOMPARE(read.getScreenListIndex(), 40000);
    QCOMPARE(read.getDisplayedSensorSerial(), (85u << 24) | 3);
    QCOMPARE(read.getDisplayedSensorType(), 8);
    QCOMPARE(read.getDisplayedSensorIndex(), 0);
    // midnight is a time, not "no time"
    QCOMPARE(read.getBacklight().getScreensaverDelay(), QTime(0, 0, 0));
    QVERIFY(read.getBacklight().getScreensaverDelay().isValid());
    QCOMPARE(read.getBacklight().getNightBeginTime(), QTime(21, 30, 15));
    QCOMPARE(read.getDoorbellSchedule(), qMakePair(QTime(7, 15), QTime(22, 45)));

    // the sensor reference alone does not make two records differ
    MyParamOkvoNg other = p;
    other.setDisplayedSensorRef(1, 8, 0);
    QVERIFY(other == p);
    other.setLayoutValue2(0);
    QVERIFY(other != p);
}

void TestMyParamOkvoNg::sensorTypeFilter_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("kept");
    QTest::newRow("46 kept") << 46 << true;
    QTest::newRow("47 cleared") << 47 << false;
    QTest::newRow("43 cleared") << 43 << false;
    QTest::newRow("57 kept") << 57 << true;
    QTest::newRow("58 cleared") << 58 << false;
}

void TestMyParamOkvoNg::sensorTypeFilter()
{
    QFETCH(int, type);
    QFETCH(bool, kept);
    MyParamOkvoNg p;
    p.setDisplayedSensorRef(0x55000001, type, 2);
    QByteArray bytes = streamed(p);
    QDataStream in(bytes);
    MyParamOkvoNg read;
    read.setDisplayedSensorRef(9, 9, 9);
    in >> read;
    QCOMPARE(read.getDisplayedSensorIndex(), kept ? 2 : -1);
    QCOMPARE(read.getDisplayedSensorType(), kept ? type : 0);
    QCOMPARE(read.getDisplayedSensorSerial(), kept ? 0x55000001u : 0u);
}

void TestMyParamOkvoNg::olderVersionKeepsLaterFields()
{
    MyParamBacklightOkvoNg backlight;
    backlight.setDayIntensity(12);
    QByteArray bytes = withHeader(3, MyEthCfg());
    {
        QDataStream s(&bytes, QIODevice::Append);
        s << false << quint16(5) << quint16(6) << quint16(7) << backlight;
    }
    MyParamOkvoNg target = rich();
    QDataStream in(bytes);
    in >> target;
    QVERIFY(in.atEnd());
    QCOMPARE(target.getBacklight().getDayIntensity(), quint8(12));
    QCOMPARE(target.getScreenListIndex(), 5);
    QVERIFY(!target.isUseDefaultLayout());
    // what version 3 does not carry stays as it was
    QCOMPARE(target.getTouchVolume(), quint8(30));
    QCOMPARE(target.getDisplayedSensorType(), 8);
    QVERIFY(target.isDoorbellScheduleEnabled());
}

void TestMyParamOkvoNg::unhandledVersionConsumesNetworkOnly_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("0") << 0;
    QTest::newRow("11") << 11;
}

void TestMyParamOkvoNg::unhandledVersionConsumesNetworkOnly()
{
    QFETCH(int, version);
    QByteArray bytes = withHeader(version, rich().getEthCfg());
    bytes.append(char(0x7F));   // a byte that must not be read
    MyParamOkvoNg target;
    QDataStream in(bytes);
    LogCapture log;
    in >> target;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(in.device()->bytesAvailable(), qint64(1));
    QVERIFY(target == MyParamOkvoNg());
    QVERIFY(log.containsPart(QStringLiteral("!! version of MyParamOkvoNg not handled")));
}

void TestMyParamOkvoNg::cutStreamChangesNothing()
{
    const QByteArray whole = streamed(rich());
    MyParamOkvoNg target;
    QDataStream in(whole.left(whole.size() - 1));
    in >> target;
    QVERIFY(target == MyParamOkvoNg());
}

void TestMyParamOkvoNg::backlightVersionOneMatchesTwo()
{
    MyParamBacklightOkvoNg b;
    b.setNightEndTime(QTime(5, 45, 10));
    b.setNightIntensity(33);
    b.setProximityEnabled(true);
    b.setNightAndDayMode(2);
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        s << qint32(1) << b.getNightEndTime() << b.getNightBeginTime() << b.getScreensaverDelay()
          << b.getDayIntensity() << b.getNightIntensity() << b.isProximityEnabled() << qint32(2) << qint32(0)
          << qint32(1);
    }
    MyParamBacklightOkvoNg fromOne;
    QDataStream in(bytes);
    in >> fromOne;
    QVERIFY(in.atEnd());
    QVERIFY(fromOne == b);

    QByteArray two;
    QDataStream out(&two, QIODevice::WriteOnly);
    out << b;
    MyParamBacklightOkvoNg fromTwo;
    QDataStream in2(two);
    in2 >> fromTwo;
    QVERIFY(fromTwo == b);
}

void TestMyParamOkvoNg::displayedSensor()
{
    LocalObjects local;
    MyOkvo05Module &screen = local.make<MyOkvo05Module>((85u << 24) | 4, QVersionNumber(1), QVersionNumber(2));
    QTempIo *own = static_cast<QTempIo *>(screen.getSensorIo(0));
    MyParamOkvoNg p;
    p.setDisplayedSensor(own);
    QCOMPARE(p.getDisplayedSensor(), own);
    QCOMPARE(p.getDisplayedSensorSerial(), screen.getSerial());
    QCOMPARE(p.getDisplayedSensorType(), 8);
    QCOMPARE(p.getDisplayedSensorIndex(), 0);

    QTempIo &orphan = local.make<QTempIo>(nullptr, 0);
    LogCapture log;
    p.setDisplayedSensor(&orphan);
    QVERIFY(log.containsPart(QStringLiteral("Given temperature sensor has no parent module")));
    QVERIFY(!p.getDisplayedSensor());
    QCOMPARE(p.getDisplayedSensorIndex(), -1);

    // a sensor its module does not list cannot be placed
    QTempIo &stray = local.make<QTempIo>(&screen, 30);
    p.setDisplayedSensor(&stray);
    QVERIFY(log.containsPart(QStringLiteral("Unable to get IO Offset of given temperature sensor")));
    QVERIFY(!p.getDisplayedSensor());
    QCOMPARE(p.getDisplayedSensorSerial(), 0u);
}

void TestMyParamOkvoNg::registeredForVariants()
{
    MyParamOkvoNg p = rich();
    QVERIFY(QMetaType::type("MyParamOkvoNg") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("MyParamBacklightOkvoNg") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QList<QPair<MyParamOkvoNg,QDateTime>>") != QMetaType::UnknownType);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << QVariant::fromValue(p);
    QDataStream in(bytes);
    QVariant v;
    in >> v;
    QVERIFY(v.canConvert<MyParamOkvoNg>());
    QVERIFY(v.value<MyParamOkvoNg>() == p);
}

QTEST_GUILESS_MAIN(TestMyParamOkvoNg)
#include "tst_myparamokvong.moc"
