/*
 * Checks MyOkvo05Module, a screen module with twelve IOs at fixed places: inputs at 0 to 3, the
 * outputs paired with them at 4 to 7, then temperature at 8, gesture at 9, humidity at 10 and
 * video at 11. The status tests send values through status() and compare the keys of the answer,
 * which holds what was accepted and needs reporting. Other tests pass the parameters through a
 * stream, follow the firmware version and ask where update files go.
 */
#include <QtTest>

#include "IoObj/mygestureio.h"
#include "IoObj/myhumidityio.h"
#include "IoObj/myledindicatorio.h"
#include "IoObj/qinputio.h"
#include "IoObj/qtempio.h"
#include "IoObj/qtempiostatustypes.h"
#include "IoObj/qvideoio.h"
#include "ModuleObj/myokvo05module.h"
#include "ModuleObj/tmodule.h"
#include "ParamObj/qparamsensor.h"
#include "Tools/myovenum.h"
#include "logcapture.h"
#include "ovbytes.h"
#include "oiftestaccess.h"

// Qt Test runs the private slots in the order of declaration, with initTestCase() first. A slot
// ending in _data fills the table for the test of the same name, which then runs once per row.
class TestMyOkvo05Module : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void construction();
    void serialVersion_data();
    void serialVersion();
    void ioLookups();
    void ioCountOfKind_data();
    void ioCountOfKind();
    void statusUpdate();
    void rawTemperatureComesBackResolved();
    void statusData();
    void streamRoundTrip();
    void streamFailures();
    void fileList();
};

namespace {
// The top byte, 85, is the module type; the lower 24 bits, 291, are the number that turns up in
// the host name in fileList().
constexpr quint32 kScreen = (85u << 24) | 291;

MyStatusData status(int kind, const MyStatusData::ValueList &values)
{
    MyStatusData s;
    s.setAddress(kScreen);
    s.setStatusType(kind);
    s.setValueList(values);
    return s;
}

// Keeps the order and any repeated key, so a test can check both the sequence of the answer and
// that a value was reported once.
QList<int> keys(const MyStatusData &s)
{
    QList<int> k;
    for (const MyStatusData::Entry &e : s.getValueList())
        k << e.first;
    return k;
}
} // namespace

void TestMyOkvo05Module::initTestCase() { MyOvEnum::registerMetaTypes(); }

void TestMyOkvo05Module::construction()
{
    LocalObjects local;
    MyOkvo05Module &fromSerial = local.make<MyOkvo05Module>(kScreen, QVersionNumber(1), QVersionNumber(2, 4));
    QCOMPARE(int(fromSerial.getModuleType()), 85);
    QCOMPARE(fromSerial.getIoCount(), 12);
    QCOMPARE(fromSerial.getParam().getTouchVolume(), quint8(20));
    QCOMPARE(fromSerial.getParam().getDoorbellVolume(), quint8(20));
    QVERIFY(fromSerial.isUseDefaultLayout());
    QCOMPARE(fromSerial.getDisplayedSensor(), fromSerial.getSensorIo(0));
    QCOMPARE(fromSerial.getIo(0)->getName(), QStringLiteral("Input OKVO05 1"));
    QVERIFY(!fromSerial.getIo(0)->isDisplayable());
    QCOMPARE(fromSerial.getIo(7)->getName(), QStringLiteral("Output OKVO05 4"));
    QCOMPARE(fromSerial.getIo(9)->getName(), QStringLiteral("Gesture OKVO05"));
    QCOMPARE(fromSerial.getIo(11)->getName(), QStringLiteral("Video OKVO05"));

    // The record constructor takes the serial, and with it the type, and version 7 from the
    // record. The touch volume is 10 here, not the 20 of a module built from a serial.
    TModule rec;
    OvBytes::putLe32(rec.bytes(), TModule::kSerialOffset, kScreen);
    OvBytes::putLe16(rec.bytes(), TModule::kVersionOffset, 7);
    MyOkvo05Module &fromRecord = local.make<MyOkvo05Module>(&rec, nullptr);
    QCOMPARE(int(fromRecord.getModuleType()), 85);
    QCOMPARE(fromRecord.getParam().getTouchVolume(), quint8(10));
    QCOMPARE(fromRecord.getDefaultVersion(), QVersionNumber(7));

    LogCapture log;
    // The top byte 0xEE matches no known type. This is logged, but the module is still built as
    // type 85 with its twelve IOs, so the caller gets a complete object.
    MyOkvo05Module &unknown = local.make<MyOkvo05Module>(0xEE000001, QVersionNumber(1), QVersionNumber(1));
    QVERIFY(log.containsPart(QStringLiteral("Error, Can not find a modtype matching the given serial")));
    QCOMPARE(int(unknown.getModuleType()), 85);
    QCOMPARE(unknown.getIoCount(), 12);
}

void TestMyOkvo05Module::serialVersion_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<QVersionNumber>("subVersion");
    QTest::addColumn<QVersionNumber>("firmware");
    QTest::addColumn<bool>("isVirtual");
    // the menu adds a screen with the virtual version and sub-version 0.0.0
    QTest::newRow("added by hand") << QVersionNumber(255) << QVersionNumber(0, 0, 0) << QVersionNumber(255) << true;
    // QVersionNumber() has no segments and is null, so the main version stands. The 0.0.0 of the
    // row above is not null for Qt, yet it must not replace 255 either.
    QTest::newRow("no sub-version") << QVersionNumber(3, 1) << QVersionNumber() << QVersionNumber(3, 1) << false;
    QTest::newRow("scanned") << QVersionNumber(1) << QVersionNumber(2, 4) << QVersionNumber(2, 4) << false;
}

void TestMyOkvo05Module::serialVersion()
{
    QFETCH(QVersionNumber, version);
    QFETCH(QVersionNumber, subVersion);
    QFETCH(QVersionNumber, firmware);
    QFETCH(bool, isVirtual);
    LocalModule<MyOkvo05Module> mHeld(kScreen, version, subVersion);
    MyOkvo05Module &m = *mHeld;
    QCOMPARE(m.getVersion(), firmware);
    QCOMPARE(m.getDefaultVersion(), firmware);
    QCOMPARE(m.isVirtualModule(), isVirtual);
    QCOMPARE(m.isUpdatable(), !isVirtual);
    QCOMPARE(m.isFtpUpdatable(), !isVirtual);
    // A null sub-version is ignored: the second call leaves 5.0.2 in place.
    m.setSubVersion(QVersionNumber(5, 0, 2));
    m.setSubVersion(QVersionNumber());
    QCOMPARE(m.getVersion(), QVersionNumber(5, 0, 2));
}

void TestMyOkvo05Module::ioLookups()
{
    LocalObjects local;
    MyOkvo05Module &m = local.make<MyOkvo05Module>(kScreen, QVersionNumber(1), QVersionNumber(1));
    MyOkvo05Module &other = local.make<MyOkvo05Module>(kScreen + 1, QVersionNumber(1), QVersionNumber(1));
    QCOMPARE(int(m.getIo(8)->getTypeIo()), 8);
    QCOMPARE(int(m.getIo(11)->getTypeIo()), 31);
    QVERIFY(!m.getIo(12));
    QVERIFY(!m.getIo(-1));
    QVERIFY(!m.getInputIo(4));
    QVERIFY(!m.getInputIo(-1));
    // The index counts within the kind: output 3 is IO 7, as the outputs start at 4, and index 4
    // is one past the end. Kind 50 has no IO here.
    QCOMPARE(m.getIoOfKind(10, 3), m.getIo(7));
    QVERIFY(!m.getIoOfKind(10, 4));
    QVERIFY(!m.getIoOfKind(50, 0));
    // Input and output are paired four places apart, 2 with 6. The way back also checks that the
    // output belongs to this module, and gives null for the same place on the other screen.
    QCOMPARE(m.getLedIOInput(m.getIo(2)), m.getIo(6));
    QCOMPARE(m.getInputOfLedFollow(m.getIo(6)), m.getIo(2));
    QVERIFY(!m.getInputOfLedFollow(other.getIo(6)));
    QCOMPARE(m.getIoTypeIndex(m.getIo(6)), 2);
    QCOMPARE(m.getIoTypeIndex(m.getIo(9)), 0);
    QCOMPARE(m.getIoTypeIndex(other.getIo(9)), -1);
}

void TestMyOkvo05Module::ioCountOfKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    // Kind 0 counts all IOs, 4 + 4 + 1 + 1 + 1 + 1 = 12. Kind 97 counts none although
    // getStatusData(97) yields the humidity, because it works as a status request and not as an IO
    // type.
    for (const auto &row : QList<QPair<int, int>>{
             {0, 12}, {2, 4}, {10, 4}, {8, 1}, {31, 1}, {37, 1}, {49, 1}, {1, 0}, {50, 0}, {97, 0}})
        QTest::newRow(qPrintable(QString::number(row.first))) << row.first << row.second;
}

void TestMyOkvo05Module::ioCountOfKind()
{
    QFETCH(int, kind);
    QFETCH(int, count);
    LocalModule<MyOkvo05Module> mHeld(kScreen, QVersionNumber(1), QVersionNumber(1));
    MyOkvo05Module &m = *mHeld;
    QCOMPARE(m.getIoCountOfKind(quint32(kind)), count);
}

void TestMyOkvo05Module::statusUpdate()
{
    LocalModule<MyOkvo05Module> mHeld(kScreen, QVersionNumber(1), QVersionNumber(1));
    MyOkvo05Module &m = *mHeld;
    MyStatusData answer = m.updateStatus(status(0, {{4, QVariant(true)}}));
    QCOMPARE(keys(answer), (QList<int>{4}));
    QCOMPARE(answer.getAddress(), kScreen);
    QVERIFY(m.updateStatus(status(0, {{4, QVariant(true)}})).getValueList().isEmpty());
    {
        LogCapture log;
        // An int is refused even though 1 would convert to true; the output stays off and the
        // answer empty.
        QVERIFY(m.updateStatus(status(0, {{5, QVariant(1)}})).getValueList().isEmpty());
        QVERIFY(log.contains(QStringLiteral("status must be a boolean int")));
        QVERIFY(!m.getIo(5)->isStatusOn());
    }
    // a gesture is an event: the same one again is reported again
    const QVariant gesture = QVariant::fromValue(MyOvEnum::Gesture4);
    QCOMPARE(keys(m.updateStatus(status(0, {{9, gesture}}))), (QList<int>{9}));
    QCOMPARE(keys(m.updateStatus(status(0, {{9, gesture}}))), (QList<int>{9}));
    QCOMPARE(static_cast<MyGestureIo *>(m.getIo(9))->getGesture(), MyOvEnum::Gesture4);
    // the video popup state and the humidity
    answer = m.updateStatus(status(0, {{11, QVariant::fromValue(MyOvEnum::DoorStationStatuses(0x13))},
                                       {10, QVariant(55.5)}, {10, QVariant(55.5)}, {12, QVariant(true)}}));
    QCOMPARE(keys(answer), (QList<int>{11, 10}));
    QCOMPARE(static_cast<QVideoIo *>(m.getIo(11))->getPopupState(), 0x13u);
    QCOMPARE(static_cast<MyHumidityIo *>(m.getIo(10))->getHumidity(), 55.5);
}

void TestMyOkvo05Module::rawTemperatureComesBackResolved()
{
    LocalModule<MyOkvo05Module> mHeld(kScreen, QVersionNumber(1), QVersionNumber(1));
    MyOkvo05Module &m = *mHeld;
    QTempIo *sensor = static_cast<QTempIo *>(m.getSensorIo(0));
    // The adjustment is added to the raw reading, 20.0 + 0.5 = 20.5, and the answer carries the
    // result in the resolved type. The type name is compared too, so that a raw value passed on
    // unchanged would be noticed.
    sensor->getParamSensor()->setAdjustment(0.5);
    const MyStatusData answer =
        m.updateStatus(status(0, {{8, QVariant::fromValue(MyTemperatureUpdateRawType(20.0))}}));
    QCOMPARE(answer.getValueList().size(), 1);
    const QVariant value = answer.getValueList().first().second;
    QCOMPARE(QByteArray(value.typeName()), QByteArray("MytemperatureUpdateType"));
    QCOMPARE(double(value.value<MytemperatureUpdateType>()), 20.5);
}

void TestMyOkvo05Module::statusData()
{
    LocalModule<MyOkvo05Module> mHeld(kScreen, QVersionNumber(1), QVersionNumber(1));
    MyOkvo05Module &m = *mHeld;
    QCOMPARE(keys(m.getStatusData(16)), (QList<int>{11}));
    QCOMPARE(m.getStatusData(3).getAddress(), 0u);
    QVERIFY(m.getStatusData(3).getValueList().isEmpty());
    const MyStatusData all = m.getStatusData(0);
    QCOMPARE(all.getStatusType(), 0);
    // Outputs come first, then inputs, then the rest. The gesture at 9 is left out, being an event
    // and not a state.
    QCOMPARE(keys(all), (QList<int>{4, 5, 6, 7, 0, 1, 2, 3, 8, 10, 11}));
    QCOMPARE(keys(m.getStatusData(97)), (QList<int>{10}));
}

void TestMyOkvo05Module::streamRoundTrip()
{
    LocalObjects local;
    MyOkvo05Module &m = local.make<MyOkvo05Module>(kScreen, QVersionNumber(1), QVersionNumber(2, 4));
    MyParamOkvoNg p = m.getParam();
    p.setTouchVolume(70);
    p.setUseDefaultLayout(false);
    p.setLayoutValue1(0x5);
    m.setParam(p);
    m.setName(QStringLiteral("Hall screen"));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    m.serializeParam(out);

    // It has the same serial as the source, so the stored sensor reference leads to this module's
    // own sensor. It starts at version 1, so the 2.4 checked below has to come from the stream.
    MyOkvo05Module &back = local.make<MyOkvo05Module>(kScreen, QVersionNumber(1), QVersionNumber(1));
    QDataStream in(bytes);
    back.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    // the screen's own sensor is found again from its reference
    QCOMPARE(back.getDisplayedSensor(), back.getSensorIo(0));
    MyParamOkvoNg read = back.getParam();
    // The two parameters point to different sensor objects, one per screen, so the pointer is made
    // equal before the rest is compared.
    read.setDisplayedSensor(m.getDisplayedSensor());
    QVERIFY(read == m.getParam());
    QCOMPARE(back.getMenusToHide(), 5);
    QVERIFY(!back.isUseDefaultLayout());
    // the firmware version the module record cannot hold comes with the stream
    QCOMPARE(back.getVersion(), QVersionNumber(2, 4));
}

void TestMyOkvo05Module::streamFailures()
{
    LocalModule<MyOkvo05Module> mHeld(kScreen, QVersionNumber(1), QVersionNumber(1));
    MyOkvo05Module &m = *mHeld;
    QByteArray good;
    {
        LocalModule<MyOkvo05Module> sourceHeld(kScreen, QVersionNumber(1), QVersionNumber(1));
        MyOkvo05Module &source = *sourceHeld;
        MyParamOkvoNg p = source.getParam();
        p.setDoorbellVolume(90);
        source.setParam(p);
        QDataStream out(&good, QIODevice::WriteOnly);
        source.serializeParam(out);
    }
    QByteArray wrongVersion;
    QDataStream(&wrongVersion, QIODevice::WriteOnly) << qint32(2);
    {
        LogCapture log;
        QDataStream in(wrongVersion);
        m.deSerializeParam(in);
        QVERIFY(log.contains(QStringLiteral("Unexpected class version unable to read param ! Got class version :  2")));
    }
    {
        LogCapture log;
        // Thirty bytes end inside the parameters, so the doorbell volume must stay 20 and not
        // become 90. The log text ends with the stream status; 0 is QDataStream::Ok and would hide
        // the failure.
        QDataStream in(good.left(30));
        m.deSerializeParam(in);
        QVERIFY(log.containsPart(QStringLiteral("Error while extracting OKVO05 param")));
        QVERIFY(!log.contains(QStringLiteral("Error while extracting OKVO05 param 0")));
        QCOMPARE(m.getParam().getDoorbellVolume(), quint8(20));
    }
}

void TestMyOkvo05Module::fileList()
{
    LocalModule<MyOkvo05Module> mHeld(kScreen, QVersionNumber(1), QVersionNumber(1));
    MyOkvo05Module &m = *mHeld;
    using Kind = MyBaseIpModule::FileTransfertFileType;
    auto files = m.getDestFileList(true, {Kind::FileOsUpdate, Kind::FileOsUpdateMd5});
    QCOMPARE(files.value(Kind::FileOsUpdate),
             qMakePair(QStringLiteral("ftp://anonymous@okvo05-291.local/public"), QStringLiteral("okvo05.tar.gpg")));
    QCOMPARE(files.value(Kind::FileOsUpdateMd5).second, QStringLiteral("okvo05.tar.md5"));

    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QStringLiteral("192.168.1.20")));
    m.setAddressEntry(entry);
    // With an address entry set, true selects the IP address and false, further down, the host
    // name. Before the entry was set, true fell back to the host name. The file kind also decides
    // the protocol.
    files = m.getDestFileList(true, {Kind::FileOsUpdate, Kind::FileDudEva, Kind::FileWallpaper});
    QCOMPARE(files.value(Kind::FileOsUpdate).first, QStringLiteral("ftp://anonymous@192.168.1.20/public"));
    QCOMPARE(files.value(Kind::FileDudEva),
             qMakePair(QStringLiteral("ws://192.168.1.20:17484"), QStringLiteral("/tmp/dudeva-update.oif")));
    QCOMPARE(files.value(Kind::FileWallpaper).second, QStringLiteral("/usr/local/data/wallpaper/wallpaper.png"));
    QCOMPARE(m.getDestFileList(false, {Kind::FileDudEva}).value(Kind::FileDudEva).first,
             QStringLiteral("ws://okvo05-291.local:17484"));
    // A kind with no destination is left out of the map instead of getting an empty entry.
    QVERIFY(m.getDestFileList(false, {Kind::FileDudevaMd5}).isEmpty());

    MyParamOkvoNg p = m.getParam();
    MyEthCfg eth;
    eth.setDhcp(false);
    p.setEthCfg(eth);
    m.setParam(p);
    QVERIFY(m.getEthCfg() == eth);
}

QTEST_GUILESS_MAIN(TestMyOkvo05Module)
#include "tst_myokvo05module.moc"
