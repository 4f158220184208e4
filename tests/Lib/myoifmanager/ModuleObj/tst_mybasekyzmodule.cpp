#include <QtTest>

#include "IoObj/myco2io.h"
#include "IoObj/myhumidityio.h"
#include "IoObj/myluxio.h"
#include "IoObj/mypressureio.h"
#include "IoObj/qtempio.h"
#include "ModuleObj/mykyz01module.h"
#include "ModuleObj/mykyz02module.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "logcapture.h"
#include "oiftestaccess.h"

// The environment sensor modules OKYZ01 and OKYZ02.
class TestMyBaseKyzModule : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QTempIo::registerMetaTypes(); }
    void identityAndNumbering();
    void lookupsByKind_data();
    void lookupsByKind();
    void sensorIo();
    void statusEntries_data();
    void statusEntries();
    void statusKinds();
    void statusData();
};

namespace {
constexpr quint32 kKyz01 = 0x56000007;
constexpr quint32 kKyz02 = 0x57000008;

MyStatusData status(quint32 address, int kind, const MyStatusData::ValueList &values)
{
    MyStatusData s;
    s.setAddress(address);
    s.setStatusType(kind);
    s.setValueList(values);
    return s;
}
} // namespace

void TestMyBaseKyzModule::identityAndNumbering()
{
    QScopedPointer<QBaseModule, QBaseModule::Discard> one(QModuleClassTable::createModule(QBaseModuleDefs::TypeOkyz01, kKyz01,
                                                                    QVersionNumber(1, 2)));
    QScopedPointer<QBaseModule, QBaseModule::Discard> two(QModuleClassTable::createModule(QBaseModuleDefs::TypeOkyz02, kKyz02,
                                                                    QVersionNumber(1, 2)));
    QVERIFY(one && two);
    QCOMPARE(one->getNodeIcon(), QString(":/Icons/Okyz01"));
    QCOMPARE(two->getNodeIcon(), QString(":/Icons/Okyz02"));
    QCOMPARE(one->getIoCount(), 4);
    QCOMPARE(two->getIoCount(), 3);
    const QList<int> oneTypes = {8, 37, 38, 36};
    const QList<int> twoTypes = {39, 8, 37};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(int(one->getIo(i)->getTypeIo()), oneTypes.at(i));
        QCOMPARE(int(one->getIo(i)->getIoIndex()), i);
    }
    for (int i = 0; i < 3; ++i)
        QCOMPARE(int(two->getIo(i)->getTypeIo()), twoTypes.at(i));
    QVERIFY(!one->getIo(4));
    QVERIFY(!one->getIo(-1));
    QCOMPARE(one->getIo(0)->getName(), QString("Sensor OKYZ01"));
    QCOMPARE(one->getIo(3)->getName(), QString("Luminosity OKYZ01"));
    QCOMPARE(one->getIo(2)->getNodeIconOn(), QString(":/Icons/OkyzPre"));
    QCOMPARE(two->getIo(0)->getName(), QString("Air Quality OKYZ02"));
    QCOMPARE(two->getIo(1)->getImage(2), quint16(164));
    QCOMPARE(two->getIo(1)->getNodeIconOff(), QString(":/Icons/OyokTemp"));
    QVERIFY(one->isUpdatable());
    QVERIFY(!LocalModule<MyKyz02Module>(kKyz02, QVersionNumber(250))->isUpdatable());
}

void TestMyBaseKyzModule::lookupsByKind_data()
{
    QTest::addColumn<bool>("first");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::newRow("kyz01 lux") << true << 36 << 1;
    QTest::newRow("kyz02 lux") << false << 36 << -1;
    QTest::newRow("kyz01 kind 1") << true << 1 << -1;
    QTest::newRow("kyz02 kind 1") << false << 1 << -1;
    QTest::newRow("kyz01 CO2") << true << 39 << -1;
    QTest::newRow("kyz02 CO2") << false << 39 << 1;
    QTest::newRow("kyz01 all") << true << 0 << 4;
}

void TestMyBaseKyzModule::lookupsByKind()
{
    QFETCH(bool, first);
    QFETCH(int, kind);
    QFETCH(int, count);
    QScopedPointer<QBaseModule, QBaseModule::Discard> m(first ? static_cast<QBaseModule *>(QBaseModule::make<MyKyz01Module>(kKyz01, QVersionNumber(1, 0)))
                                        : QBaseModule::make<MyKyz02Module>(kKyz02, QVersionNumber(1, 0)));
    // a kind without a list counts -1
    QCOMPARE(m->getIoCountOfKind(quint32(kind)), count);
    QCOMPARE(m->getIoOfKind(quint32(kind), 0) != nullptr, count > 0);
    QVERIFY(!m->getIoOfKind(quint32(kind), qMax(count, 0)));
    QVERIFY(!m->getIoOfKind(quint32(kind), -1));
    if (count > 0 && kind != 0)
        QCOMPARE(m->getIoTypeIndex(m->getIoOfKind(quint32(kind), 0)), 0);
}

void TestMyBaseKyzModule::sensorIo()
{
    LocalObjects local;
    MyKyz02Module &m = local.make<MyKyz02Module>(kKyz02, QVersionNumber(1, 0));
    QCOMPARE(int(m.getIo(0)->getTypeIo()), 39);
    QCOMPARE(m.getSensorIo(0), m.getIo(1));
    LogCapture log;
    QVERIFY(!m.getSensorIo(1));
    QVERIFY(!m.getSensorIo(-1));
    QCOMPARE(log.messages(), QStringList({"QTempio not found, offset out of range",
                                          "QTempio not found, offset out of range"}));
    MyLuxIo &stranger = local.make<MyLuxIo>(nullptr, 0);
    QCOMPARE(m.getIoTypeIndex(&stranger), -1);
    QVERIFY(log.contains("Type of Io not handled in MyKyz02Module 36"));
    MyKyz01Module &one = local.make<MyKyz01Module>(kKyz01, QVersionNumber(1, 0));
    MyCo2Io &co2 = local.make<MyCo2Io>(nullptr, 0);
    QCOMPARE(one.getIoTypeIndex(&co2), -1);
    QVERIFY(log.contains("Type of Io not handled in myKyz01 module 39"));
    QCOMPARE(one.getIoTypeIndex(nullptr), -1);
    MyLuxIo &foreignLux = local.make<MyLuxIo>(nullptr, 0);
    QCOMPARE(one.getIoTypeIndex(&foreignLux), -1);
}

void TestMyBaseKyzModule::statusEntries_data()
{
    QTest::addColumn<int>("key");          // on MyKyz01Module: 1 humidity, 2 pressure, 3 lux
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("reported");
    QTest::newRow("humidity moves 0.05") << 1 << QVariant(50.05) << false;
    QTest::newRow("humidity moves 0.2") << 1 << QVariant(50.2) << true;
    QTest::newRow("humidity as text number") << 1 << QVariant(QStringLiteral("61.5")) << true;
    // a text that is no number is no humidity of 0
    QTest::newRow("humidity text") << 1 << QVariant(QStringLiteral("wet")) << false;
    QTest::newRow("humidity empty variant") << 1 << QVariant() << false;
    QTest::newRow("pressure empty variant") << 2 << QVariant() << false;
    QTest::newRow("pressure") << 2 << QVariant(1013.2) << true;
    QTest::newRow("lux 65535") << 3 << QVariant(65535) << true;
    QTest::newRow("lux 65536 does not wrap") << 3 << QVariant(65536) << false;
}

void TestMyBaseKyzModule::statusEntries()
{
    QFETCH(int, key);
    QFETCH(QVariant, value);
    QFETCH(bool, reported);
    LocalModule<MyKyz01Module> mHeld(kKyz01, QVersionNumber(1, 0));
    MyKyz01Module &m = *mHeld;
    // known values first: 50 %rH, 1000 hPa, 0 lux
    m.updateStatus(status(kKyz01, 0, {{1, QVariant(50.0)}, {2, QVariant(1000.0)}, {3, QVariant(0)}}));
    const double before[4] = {0, 50.0, 1000.0, 0};
    const MyStatusData out = m.updateStatus(status(kKyz01, 0, {{key, value}}));
    QCOMPARE(out.getValueList().size(), reported ? 1 : 0);
    if (!reported) {
        double now = 0;
        switch (key) {
        case 1: now = static_cast<MyHumidityIo *>(m.getIo(1))->getHumidity(); break;
        case 2: now = static_cast<MyPressureIo *>(m.getIo(2))->getPressure(); break;
        default: now = static_cast<MyLuxIo *>(m.getIo(3))->getLux(); break;
        }
        QCOMPARE(now, before[key]);
    }
}

void TestMyBaseKyzModule::statusKinds()
{
    LocalObjects local;
    MyKyz01Module &m = local.make<MyKyz01Module>(kKyz01, QVersionNumber(1, 0));
    LogCapture log;
    // kind 37 with key 0 is the humidity IO
    MyStatusData out = m.updateStatus(status(kKyz01, 37, {{0, QVariant(44.0)}}));
    QCOMPARE(out.getValueList().size(), 1);
    QCOMPARE(static_cast<MyHumidityIo *>(m.getIo(1))->getHumidity(), 44.0);
    // kind 8 with key 1: no such IO, silently skipped
    out = m.updateStatus(status(kKyz01, 8, {{1, QVariant(20.0)}}));
    QVERIFY(out.getValueList().isEmpty());
    QCOMPARE(log.count(), 0);

    out = m.updateStatus(status(kKyz01, 0, {{0, QVariant::fromValue(MytemperatureUpdateType(21.5))}}));
    QCOMPARE(out.getValueList().size(), 1);
    QCOMPARE(static_cast<QTempIo *>(m.getIo(0))->getTemperature(), 21.5);

    out = m.updateStatus(status(kKyz01 + 1, 0, {{1, QVariant(80.0)}}));
    QVERIFY(log.contains("Wrong absolute address, abort"));
    QVERIFY(out.getValueList().isEmpty());
    QCOMPARE(out.getAddress(), kKyz01 + 1);

    MyKyz02Module &two = local.make<MyKyz02Module>(kKyz02, QVersionNumber(1, 0));
    out = two.updateStatus(status(kKyz02, 0, {{0, QVariant(850.0)}, {2, QVariant(40.0)}}));
    QCOMPARE(out.getValueList().size(), 2);
    QCOMPARE(static_cast<MyCo2Io *>(two.getIo(0))->getCo2(), 850.0);
    out = two.updateStatus(status(kKyz02, 0, {{0, QVariant(QStringLiteral("fresh"))}}));
    QVERIFY(out.getValueList().isEmpty());
    QCOMPARE(static_cast<MyCo2Io *>(two.getIo(0))->getCo2(), 850.0);
}

void TestMyBaseKyzModule::statusData()
{
    LocalObjects local;
    MyKyz01Module &m = local.make<MyKyz01Module>(kKyz01, QVersionNumber(1, 0));
    m.updateStatus(status(kKyz01, 0, {{1, QVariant(50.0)}, {2, QVariant(1000.0)}, {3, QVariant(300)}}));
    const MyStatusData temperature = m.getStatusData(4);
    QCOMPARE(temperature.getValueList().size(), 1);
    QCOMPARE(temperature.getValueList().first().first, 0);
    QCOMPARE(temperature.getValueList().first().second.userType(), qMetaTypeId<MytemperatureFullUpdateType>());
    const MyStatusData others = m.getStatusData(1);
    QCOMPARE(others.getAddress(), kKyz01);
    QCOMPARE(others.getStatusType(), 0);
    QCOMPARE(others.getValueList().size(), 3);
    QCOMPARE(others.getValueList().at(0), MyStatusData::Entry(1, QVariant(50.0)));
    QCOMPARE(others.getValueList().at(1), MyStatusData::Entry(2, QVariant(1000.0)));
    QCOMPARE(others.getValueList().at(2), MyStatusData::Entry(3, QVariant(300)));
    QCOMPARE(m.getStatusData(0).getValueList().size(), 4);
    QVERIFY(m.getStatusData(2).getValueList().isEmpty());
    QCOMPARE(m.getStatusData(2).getAddress(), quint32(0));

    MyKyz02Module &two = local.make<MyKyz02Module>(kKyz02, QVersionNumber(1, 0));
    const MyStatusData twoOthers = two.getStatusData(1);
    QCOMPARE(twoOthers.getValueList().size(), 2);
    QCOMPARE(twoOthers.getValueList().at(0).first, 0);
    QCOMPARE(twoOthers.getValueList().at(1).first, 2);
}

QTEST_GUILESS_MAIN(TestMyBaseKyzModule)
#include "tst_mybasekyzmodule.moc"
