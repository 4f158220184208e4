#include <QtTest>

#include "IoObj/qout10vio.h"
#include "mydimiostatus.h"

#include "IoObj/myaccessctrlio.h"
#include "IoObj/myledindicatorio.h"
#include "IoObj/qinputio.h"
#include "IoObj/qtorio.h"
#include "IoObj/qwyzio.h"
#include "ModuleObj/myhuv02module.h"
#include "ParamObj/qbaseparam.h"
#include "Tools/myovenum.h"
#include "logcapture.h"
#include "ovbytes.h"
#include "ovclock.h"
#include "ovstream.h"
#include "oiftestaccess.h"

namespace {

constexpr quint32 kSerial = (82u << 24) | 1234;
typedef MyBaseIpModule::FileTransfertFileType Kind;

MyStatusData status(quint32 address, int kind, const MyStatusData::ValueList &values)
{
    MyStatusData s;
    s.setStatusType(kind);
    s.setAddress(address);
    s.setValueList(values);
    return s;
}

QByteArray streamOf(const QBaseModule &m)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    m.serializeParam(s);
    return bytes;
}

// The master base's stream with a chosen periodic reset record.
QByteArray masterStream(qint32 resetVersion, qint8 granularity, qint32 parent)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << qint32(1) << resetVersion;
    if (resetVersion == 1)
        s << qint8(1) << qint8(4) << granularity << qint8(2) << qint8(30);
    s << qint32(1) << qint32(1) << parent << qint32(0) << qint8(0);
    return bytes;
}

QDataStream::Status readInto(MyHuv02Module &m, const QByteArray &bytes)
{
    QDataStream s(bytes);
    OvStream::prepare(s);
    m.deSerializeParam(s);
    return s.status();
}

} // namespace

class TestMyHuv02Module : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { OvClock::reset(); }
    void identity();
    void ios();
    void ioQueries();
    void macTypeBytes_data();
    void macTypeBytes();
    void destFilesAroundFirmware14_data();
    void destFilesAroundFirmware14();
    void hostOfTheModule();
    void updateStatusSignal();
    void networkRecord();
    void networkRecordRefused();
    void subVersion();
    void streamRoundTrip();
    void streamOldVersionRollsBack();
    void streamRefusals_data();
    void streamRefusals();
    void statusApplied();
    void statusForAnotherAddress();
    void snapshot();
    void ledStatus();
    void cardAccessStatus();
};

void TestMyHuv02Module::identity()
{
    LocalModule<MyHuv02Module> mHeld(kSerial, QVersionNumber(14, 0, 1));
    MyHuv02Module &m = *mHeld;
    QCOMPARE(m.getModuleType(), QBaseModuleDefs::TypeOhuv02);
    QCOMPARE(m.getSerial(), kSerial);
    QCOMPARE(m.getName(), QStringLiteral("Module OHUV02"));
    QVERIFY(m.isIpModule());
    QVERIFY(m.isUpdatable());
    QVERIFY(m.isFtpUpdatable());
    QVERIFY(!m.isStm32Updatable());
    QVERIFY(!m.isTcpUpdatable());
    QVERIFY(m.hasVersionedParam());
    QVERIFY(m.isCloudSupported());
    QCOMPARE(m.getModuleCategory(), 3);
    QCOMPARE(m.getServiceOptions(), 0x14 | 0x10);
    QCOMPARE(m.getParamTypeOv2(), 28);
    QCOMPARE(m.getDefaultVersion(), QVersionNumber(14, 0, 1));
    QCOMPARE(m.getNodeIcon(), QStringLiteral(":/Icons/Ohuv02"));
    QCOMPARE(MyHuv02Module::getStaticIcon(), m.getNodeIcon());
    QVERIFY(m.getAddressEntry().ip().isNull());
    QVERIFY(m.getGateway().isNull());
    QVERIFY(!m.isLanConnected());
    QVERIFY(m.getEthCfg().getDhcp());
}

void TestMyHuv02Module::ios()
{
    LocalModule<MyHuv02Module> mHeld(kSerial, QVersionNumber(14));
    MyHuv02Module &m = *mHeld;
    struct Row {
        int index;
        int type;
        const char *name;
        const char *iconOff;
    };
    const Row rows[] = {
        {0, 2, "Input 1", ":/Icons/Ohuv02KewOff"},         {11, 2, "Input 12", ":/Icons/Ohuv02KewOff"},
        {12, 6, "Shutter output 1", ":/Icons/Ohuv02WyzDown"}, {13, 1, "Relay output 1", ":/Icons/Ohuv02OxjOff"},
        {18, 1, "Relay output 6", ":/Icons/Ohuv02OxjOff"},  {19, 1, "Relay output 7", ":/Icons/Ohuv02KujOff"},
        {20, 1, "Relay output 8", ":/Icons/Ohuv02KujOff"},  {21, 23, "0-10V output 1", ":/Icons/Ohuv02Out10v000"},
        {22, 23, "0-10V output 2", ":/Icons/Ohuv02Out10v000"},
    };
    for (const Row &row : rows) {
        QBaseIo *io = m.getIo(row.index);
        QVERIFY2(io, row.name);
        QCOMPARE(int(io->getIoIndex()), row.index);
        QCOMPARE(int(io->getTypeIo()), row.type);
        QCOMPARE(io->getName(), QString::fromLatin1(row.name));
        QCOMPARE(io->getNodeIconOff(), QString::fromLatin1(row.iconOff));
    }
    QCOMPARE(m.getIo(12)->getNodeIconOn(), QStringLiteral(":/Icons/Ohuv02WyzUp"));
    QCOMPARE(m.getIoCount(), 26);
    QBaseIo *access = m.getIo(23);
    QVERIFY(dynamic_cast<MyAccessCtrlIo *>(access));
    QCOMPARE(access->getName(), QStringLiteral("Access control 1"));
    QCOMPARE(int(access->getIoIndex()), 23);
    QCOMPARE(access->getNodeIconOff(), QStringLiteral(":/Icons/Ohuv02AccessOff"));
    QCOMPARE(access->getNodeIconOn(), QStringLiteral(":/Icons/Ohuv02AccessOn"));
    for (int i = 24; i <= 25; ++i) {
        QBaseIo *led = m.getIo(i);
        QVERIFY(dynamic_cast<MyLedIndicatorIo *>(led));
        QCOMPARE(led->getName(), QStringLiteral("Access control O%1").arg(i - 23));
        QCOMPARE(int(led->getIoIndex()), i);
        QCOMPARE(led->getNodeIconOff(), QStringLiteral(":/Icons/Ohuv02LedOff"));
        QCOMPARE(led->getNodeIconOn(), QStringLiteral(":/Icons/Ohuv02LedOn"));
    }
    QCOMPARE(m.getIoCountOfKind(QBaseIoDefs::TypeLedIndicatorIo), 2);
    QCOMPARE(m.getIoCountOfKind(QBaseIoDefs::TypeAccessControlIo), 1);
    QCOMPARE(m.getIoOfKind(QBaseIoDefs::TypeLedIndicatorIo, 1), m.getIo(25));
    QCOMPARE(m.getIoOfKind(QBaseIoDefs::TypeAccessControlIo, 0), access);
    QCOMPARE(m.getIoTypeIndex(m.getIo(25)), 1);
    QCOMPARE(m.getIoTypeIndex(access), 0);
}

void TestMyHuv02Module::ioQueries()
{
    LocalModule<MyHuv02Module> mHeld(kSerial, QVersionNumber(14));
    MyHuv02Module &m = *mHeld;
    QVERIFY(!m.getIo(-1));
    QVERIFY(!m.getIo(26));
    QCOMPARE(m.getIoCountOfKind(1), 8);
    QCOMPARE(m.getIoCountOfKind(2), 12);
    QCOMPARE(m.getIoCountOfKind(6), 1);
    QCOMPARE(m.getIoCountOfKind(23), 2);
    QCOMPARE(m.getIoCountOfKind(5), 0);
    QBaseIo *firstBistable = m.getIoOfKind(1, 6);
    QCOMPARE(int(firstBistable->getIoIndex()), 19);
    QCOMPARE(firstBistable->getName(), QStringLiteral("Relay output 7"));
    QVERIFY(!m.getIoOfKind(1, 8));
    QVERIFY(!m.getIoOfKind(2, -1));
    QCOMPARE(m.getIoOfKind(0, 12), m.getIo(12));
    QCOMPARE(m.getIoTypeIndex(m.getIo(20)), 7);
    QCOMPARE(m.getIoTypeIndex(m.getIo(12)), 0);
    QCOMPARE(m.getIoTypeIndex(m.getIo(22)), 1);
    QCOMPARE(m.getIoTypeIndex(nullptr), -1);
    QCOMPARE(m.getInputIo(13), m.getIo(13));
    QCOMPARE(m.getOutputCount(), m.getIoCount());

    // a dynamic IO extends its kind beyond the fixed list
    QBaseIo *extra = MyOifManagerTestAccess::createDynamicIo(m, QBaseIoDefs::TypeDimIo, 40);
    QVERIFY(extra);
    QCOMPARE(m.getIoCountOfKind(3), 1);
    QCOMPARE(m.getIoOfKind(3, 0), extra);
    QCOMPARE(m.getIoTypeIndex(extra), 0);
}

void TestMyHuv02Module::macTypeBytes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mac");
    QTest::newRow("82") << 82 << 1;
    QTest::newRow("104") << 104 << 19;
    QTest::newRow("84") << 84 << 15;
    QTest::newRow("98") << 98 << 17;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("46") << 46 << 0;
    QTest::newRow("105") << 105 << 0;
    QTest::newRow("255") << 255 << 0;
}

void TestMyHuv02Module::macTypeBytes()
{
    QFETCH(int, type);
    QFETCH(int, mac);
    QCOMPARE(int(MyBaseIpModule::getMacTypeByte(QBaseModuleDefs::ModuleType(type))), mac);
}

void TestMyHuv02Module::destFilesAroundFirmware14_data()
{
    QTest::addColumn<QVersionNumber>("firmware");
    QTest::addColumn<QList<Kind>>("asked");
    QTest::addColumn<QStringList>("expected");   // kind=location|name, in kind order
    const QString ftp = QStringLiteral("ftp://anonymous@ohuv02-1234.local/public");
    const QString ws = QStringLiteral("ws://ohuv02-1234.local:17484");
    QTest::newRow("14.0.1, installation file") << QVersionNumber(14, 0, 1)
        << QList<Kind>{MyBaseIpModule::FileDudEva, MyBaseIpModule::FileDudevaMd5}
        << QStringList{"0=" + ws + "|/usr/local/data/ftp/update/dudeva.oif"};
    QTest::newRow("14.0.0, installation file") << QVersionNumber(14, 0, 0)
        << QList<Kind>{MyBaseIpModule::FileDudEva, MyBaseIpModule::FileDudevaMd5}
        << QStringList{"0=" + ftp + "|dudeva.oif", "1=" + ftp + "|dudeva.oif.md5"};
    QTest::newRow("15, O.S. update") << QVersionNumber(15)
        << QList<Kind>{MyBaseIpModule::FileOsUpdateMd5, MyBaseIpModule::FileOsUpdate, MyBaseIpModule::FileOsUpdate}
        << QStringList{"2=" + ftp + "|ohuv02.tar.gpg", "3=" + ftp + "|ohuv02.tar.md5"};
    QTest::newRow("wallpaper") << QVersionNumber(15) << QList<Kind>{MyBaseIpModule::FileWallpaper} << QStringList();
    QTest::newRow("nothing asked") << QVersionNumber(15) << QList<Kind>() << QStringList();
}

void TestMyHuv02Module::destFilesAroundFirmware14()
{
    QFETCH(QVersionNumber, firmware);
    QFETCH(QList<Kind>, asked);
    QFETCH(QStringList, expected);
    LocalModule<MyHuv02Module> mHeld(kSerial, firmware);
    MyHuv02Module &m = *mHeld;
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QStringLiteral("192.168.0.16")));
    m.setAddressEntry(entry);
    const MyBaseIpModule::DestFileList files = m.getDestFileList(false, asked);
    QStringList got;
    for (int kind = 0; kind <= 4; ++kind) {
        const auto it = files.constFind(Kind(kind));
        if (it != files.cend())
            got << QStringLiteral("%1=%2|%3").arg(kind).arg(it.value().first, it.value().second);
    }
    QCOMPARE(got, expected);
}

void TestMyHuv02Module::hostOfTheModule()
{
    LocalModule<MyHuv02Module> mHeld(kSerial, QVersionNumber(15));
    MyHuv02Module &m = *mHeld;
    const QList<Kind> os{MyBaseIpModule::FileOsUpdate};
    QCOMPARE(m.getDestFileList(true, os).value(MyBaseIpModule::FileOsUpdate).first,
             QStringLiteral("ftp://anonymous@ohuv02-1234.local/public"));
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QHostAddress::AnyIPv4));
    m.setAddressEntry(entry);
    QCOMPARE(m.getDestFileList(true, os).value(MyBaseIpModule::FileOsUpdate).first,
             QStringLiteral("ftp://anonymous@ohuv02-1234.local/public"));
    entry.setIp(QHostAddress(QStringLiteral("10.0.0.7")));
    m.setAddressEntry(entry);
    QCOMPARE(m.getDestFileList(true, os).value(MyBaseIpModule::FileOsUpdate).first,
             QStringLiteral("ftp://anonymous@10.0.0.7/public"));
    QVERIFY(m.getDestFileList(true, {}).isEmpty());
}

void TestMyHuv02Module::updateStatusSignal()
{
    LocalModule<MyHuv02Module> mHeld(kSerial, QVersionNumber(15));
    MyHuv02Module &m = *mHeld;
    QSignalSpy spy(&m, &MyBaseIpModule::newUpdateStatus);
    OvClock::setFixed(QDateTime(QDate(2026, 1, 1), QTime(10, 0)));
    m.setUpdateStatus(QStringLiteral("Downloading"));
    OvClock::setFixed(QDateTime(QDate(2026, 1, 1), QTime(10, 5)));
    m.setUpdateStatus(QStringLiteral("Downloading"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("Downloading"));
    QCOMPARE(m.getUpdateStatus(), QStringLiteral("Downloading"));
    QCOMPARE(m.getUpdateStatusTime(), QDateTime(QDate(2026, 1, 1), QTime(10, 5)));
}

void TestMyHuv02Module::networkRecord()
{
    SData127 rec;
    QByteArray &b = rec.bytes();
    b[0] = 1;
    b[1] = 12;
    b[2] = 0;
    OvBytes::putLe32(b, 3, 0x00000107);
    const char ip[] = {'\x10', '\x00', '\xA8', '\xC0'};
    for (int i = 0; i < 4; ++i)
        b[7 + i] = ip[i];
    OvBytes::putLe32(b, 11, QHostAddress(QStringLiteral("255.255.255.0")).toIPv4Address());
    OvBytes::putLe32(b, 15, QHostAddress(QStringLiteral("192.168.0.1")).toIPv4Address());
    OvBytes::putLe32(b, 19, QHostAddress(QStringLiteral("8.8.4.4")).toIPv4Address());
    LocalObjects local;
    MyHuv02Module &m = local.make<MyHuv02Module>(kSerial, QVersionNumber(15));
    QVERIFY(m.setParamFromStruct(28, qintptr(&rec), 0, nullptr));
    QVERIFY(!m.getEthCfg().getDhcp());
    QCOMPARE(m.getEthCfg().getAddressEntry().ip(), QHostAddress(QStringLiteral("192.168.0.16")));
    QCOMPARE(m.getEthCfg().getGateway(), QHostAddress(QStringLiteral("192.168.0.1")));
    QCOMPARE(m.getServiceOptions(), 0x107);

    SData127 written;
    written.bytes().fill('\x55');
    QVERIFY(m.fillOv2Table(&written, nullptr));
    QCOMPARE(written.bytes().left(23), b.left(23));
    QCOMPARE(written.bytes().mid(23), QByteArray(109, '\0'));
    MyHuv02Module &back = local.make<MyHuv02Module>(kSerial, QVersionNumber(15));
    QVERIFY(back.setParamFromStruct(28, qintptr(&written), 1, nullptr));
    QCOMPARE(back.getEthCfg(), m.getEthCfg());
    QCOMPARE(back.getServiceOptions(), m.getServiceOptions());
}

void TestMyHuv02Module::networkRecordRefused()
{
    LocalModule<MyHuv02Module> mHeld(kSerial, QVersionNumber(15));
    MyHuv02Module &m = *mHeld;
    LogCapture cap;
    SData127 rec;
    QVERIFY(!m.setParamFromStruct(13, qintptr(&rec), 1, nullptr));
    QCOMPARE(cap.count(), 0);
    QVERIFY(!m.setParamFromStruct(28, 0, 1, nullptr));
    rec.bytes()[1] = 3;
    QVERIFY(!m.setParamFromStruct(28, qintptr(&rec), 1, nullptr));
    QCOMPARE(cap.messages(), (QStringList{"Unable to get OJYW01 param",
                                          "Unable to get OJYW01 param : ParamType != PARAM_MOD_NET"}));
    QVERIFY(m.getEthCfg().getDhcp());
    QCOMPARE(m.getServiceOptions(), 0x14);
    QVERIFY(!m.fillOv2Table(static_cast<SData127 *>(nullptr), nullptr));
}

void TestMyHuv02Module::subVersion()
{
    LocalModule<MyHuv02Module> mHeld(kSerial, QVersionNumber(14, 2));
    MyHuv02Module &m = *mHeld;
    m.setSubVersion(QVersionNumber());
    QCOMPARE(m.getVersion(), QVersionNumber(14, 2));
    m.setSubVersion(QVersionNumber(15, 1));
    QCOMPARE(m.getVersion(), QVersionNumber(15, 1));
}

void TestMyHuv02Module::streamRoundTrip()
{
    LocalObjects local;
    MyHuv02Module &m = local.make<MyHuv02Module>(kSerial, QVersionNumber(15));
    MyParamPeriodicReset reset;
    reset.setEnabled(true);
    reset.setPeriod(7, MyParamPeriodicReset::Months);
    reset.setTime(QTime(4, 15));
    m.setPeriodicReset(reset);
    m.setBuiltIn(true);
    const QByteArray bytes = streamOf(m);
    QCOMPARE(bytes.left(8), QByteArray("\0\0\0\x02\0\0\0\x01", 8));
    MyHuv02Module &back = local.make<MyHuv02Module>(kSerial, QVersionNumber(15));
    QCOMPARE(readInto(back, bytes), QDataStream::Ok);
    QVERIFY(back.getPeriodicReset() == reset);
    QVERIFY(back.isBuiltIn());
}

void TestMyHuv02Module::streamOldVersionRollsBack()
{
    LocalModule<MyHuv02Module> mHeld(kSerial, QVersionNumber(15));
    MyHuv02Module &m = *mHeld;
    LogCapture cap;
    QCOMPARE(readInto(m, masterStream(1, 2, 0x0A000001)), QDataStream::Ok);
    QVERIFY(cap.contains(QStringLiteral("MyHuv02Module::deSerializeParam : unhandled old version. Rollback.")));
    MyParamPeriodicReset::Granularity granularity = MyParamPeriodicReset::Undefined;
    m.getPeriodicReset().getPeriod(&granularity);
    QCOMPARE(granularity, MyParamPeriodicReset::Days);
    QCOMPARE(m.getPeriodicReset().getTime(), QTime(2, 30));
    QCOMPARE(m.getParent().first, 0x0A000001u);
}

void TestMyHuv02Module::streamRefusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QByteArray v3;
    {
        QDataStream s(&v3, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << qint32(3) << qint32(1);
    }
    QTest::newRow("model version 3") << v3 << int(QDataStream::Ok)
                                     << "MyHuv02Module: Unexpected version, unable to read param";
    QByteArray v2;
    {
        QDataStream s(&v2, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << qint32(2);
    }
    QTest::newRow("granularity 12") << v2 + masterStream(1, 12, 5) << int(QDataStream::ReadCorruptData)
                                    << "MyBaseHuvNgModule : Unable to deSerializeParam data";
    QTest::newRow("periodic reset version 2") << v2 + masterStream(2, 0, 5) << int(QDataStream::ReadCorruptData)
                                              << "!! version of MyParamPeriodicReset not handled 2";
    QByteArray ipV2 = masterStream(1, 1, 5);
    ipV2[4 + 4 + 5 + 3] = 2;   // the IP base's version
    QTest::newRow("IP base version 2") << v2 + ipV2 << int(QDataStream::Ok)
                                       << "Unexpected version, unable to read param";
    QTest::newRow("empty") << QByteArray() << int(QDataStream::ReadCorruptData)
                           << "MyHuv02Module : Unable to deSerializeParam version";
}

void TestMyHuv02Module::streamRefusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, message);
    LocalModule<MyHuv02Module> mHeld(kSerial, QVersionNumber(15));
    MyHuv02Module &m = *mHeld;
    LogCapture cap;
    QCOMPARE(int(readInto(m, bytes)), status);
    QVERIFY2(cap.contains(message), qPrintable(cap.messages().join('|')));
    QCOMPARE(m.getParent().first, 0u);
    if (!message.startsWith(QLatin1String("Unexpected")))
        QVERIFY(m.getPeriodicReset() == MyParamPeriodicReset());
}

void TestMyHuv02Module::statusApplied()
{
    LocalModule<MyHuv02Module> mHeld(kSerial, QVersionNumber(15));
    MyHuv02Module &m = *mHeld;
    m.setAway(true);
    const MyStatusData relay = status(kSerial, 1, {{0, true}});
    MyStatusData out = m.updateStatus(relay);
    QVERIFY(!m.isAway());
    QCOMPARE(out.getValueList(), relay.getValueList());
    QCOMPARE(out.getStatusType(), 1);
    QCOMPARE(out.getAddress(), kSerial);
    QVERIFY(m.getIo(13)->isStatusOn());
    QVERIFY(m.updateStatus(relay).getValueList().isEmpty());

    MyOvEnum::InputPushStatusEvent push;
    push.status = MyOvEnum::InputPushStatus(1);
    push.flag = true;
    out = m.updateStatus(status(kSerial, 0, {{3, QVariant::fromValue(push)}, {12, 3}, {21, true}}));
    QCOMPARE(out.getValueList().size(), 2);
    QCOMPARE(static_cast<QInputIo *>(m.getIo(3))->getPushStatus(), 1);
    QCOMPARE(static_cast<QWyzIo *>(m.getIo(12))->getWyzOutputStatus(), 3);

    // a 0-10 V output takes only a dimmer status record
    QVERIFY(m.updateStatus(status(kSerial, 23, {{0, true}})).getValueList().isEmpty());
    MyDimIoStatus level;
    level.setLevel(40);
    QCOMPARE(m.updateStatus(status(kSerial, 23, {{1, QVariant::fromValue(level)}})).getValueList().size(), 1);
    QCOMPARE(static_cast<QOut10VIo *>(m.getIo(22))->getDimStatus(), level);
    QVERIFY(m.updateStatus(status(kSerial, 23, {{1, QVariant::fromValue(level)}})).getValueList().isEmpty());
}

void TestMyHuv02Module::statusForAnotherAddress()
{
    LocalModule<MyHuv02Module> mHeld(kSerial, QVersionNumber(15));
    MyHuv02Module &m = *mHeld;
    m.setAway(true);
    LogCapture cap;
    const MyStatusData out = m.updateStatus(status(kSerial + 1, 1, {{0, true}}));
    QVERIFY(cap.contains(QStringLiteral("Wrong absolute address, abort")));
    QVERIFY(out.getValueList().isEmpty());
    QCOMPARE(out.getAddress(), kSerial + 1);
    QVERIFY(!m.isAway());
    QVERIFY(!m.getIo(13)->isStatusOn());
}

void TestMyHuv02Module::snapshot()
{
    LocalModule<MyHuv02Module> mHeld(kSerial, QVersionNumber(15));
    MyHuv02Module &m = *mHeld;
    QCOMPARE(m.getStatusData(3), MyStatusData());
    const MyStatusData outputs = m.getStatusData(2);
    QCOMPARE(outputs.getStatusType(), 0);
    QCOMPARE(outputs.getAddress(), kSerial);
    QList<int> keys;
    for (const MyStatusData::Entry &e : outputs.getValueList())
        keys << e.first;
    const QList<int> expected{13, 14, 15, 16, 17, 18, 19, 20, 12, 21, 22, 24, 25};
    QCOMPARE(keys, expected);
    // the 0-10 V outputs report their dimmer status record
    QCOMPARE(outputs.getValueList().at(9).second.userType(), QMetaType::type("MyDimIoStatus"));
    const MyStatusData inputs = m.getStatusData(1);
    QCOMPARE(inputs.getValueList().first().first, 0);
    QVERIFY(inputs.getValueList().size() >= 12);
    QCOMPARE(m.getStatusData(0).getValueList().size(), outputs.getValueList().size() + inputs.getValueList().size());
}

void TestMyHuv02Module::ledStatus()
{
    LocalObjects local;
    MyHuv02Module &m = local.make<MyHuv02Module>(kSerial, QVersionNumber(15));
    MyStatusData out = m.updateStatus(status(kSerial, 10, {{0, false}, {1, true}}));
    QCOMPARE(out.getValueList().size(), 2);
    QVERIFY(!m.getIo(24)->isStatusOn());
    QVERIFY(m.getIo(25)->isStatusOn());
    QVERIFY(m.updateStatus(status(kSerial, 10, {{1, true}})).getValueList().isEmpty());
    QVERIFY(!m.updateStatus(status(kSerial, 0, {{24, true}})).getValueList().isEmpty());

    // the snapshot's LED entries read back into another master under kind 0
    MyHuv02Module &copy = local.make<MyHuv02Module>(kSerial, QVersionNumber(15));
    copy.updateStatus(m.getStatusData(2));
    QVERIFY(copy.getIo(24)->isStatusOn());
    QVERIFY(copy.getIo(25)->isStatusOn());
    QVERIFY(!copy.getIo(13)->isStatusOn());
}

void TestMyHuv02Module::cardAccessStatus()
{
    const QDateTime start(QDate(2026, 5, 2), QTime(8, 0, 0));
    OvClock::setFixed(start);
    LocalModule<MyHuv02Module> mHeld(kSerial, QVersionNumber(15));
    MyHuv02Module &m = *mHeld;
    MyCardAccessItem card;
    card.setUuid(QByteArray::fromHex("04a1b2c3"));
    card.setName(QStringLiteral("Front door"));

    // a value that is no card counts as an empty card and is refused
    QVERIFY(m.updateStatus(status(kSerial, 40, {{0, 12}})).getValueList().isEmpty());
    const MyStatusData out = m.updateStatus(status(kSerial, 40, {{0, QVariant::fromValue(card)}}));
    QCOMPARE(out.getValueList().size(), 1);
    QCOMPARE(out.getValueList().first().first, 0);
    const MyAccessCtrlIo *access = static_cast<const MyAccessCtrlIo *>(m.getIo(23));
    QCOMPARE(access->getAccessList().size(), 1);
    QVERIFY(access->isStatusOn());

    auto snapshotCard = [&m]() {
        const MyStatusData inputs = m.getStatusData(1);
        for (const MyStatusData::Entry &e : inputs.getValueList())
            if (e.first == 23)
                return e.second.value<MyCardAccessItem>();
        MyCardAccessItem missing;
        missing.setUuid("no entry 23");
        return missing;
    };
    QCOMPARE(snapshotCard(), card);
    OvClock::setFixed(start.addSecs(3));
    QCOMPARE(snapshotCard(), MyCardAccessItem());
    QVERIFY(!access->isStatusOn());
}

QTEST_GUILESS_MAIN(TestMyHuv02Module)
#include "tst_myhuv02module.moc"
