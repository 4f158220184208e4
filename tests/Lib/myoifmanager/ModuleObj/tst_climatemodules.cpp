#include <QtTest>

#include "IoObj/myfanio.h"
#include "IoObj/myowejcomboio.h"
#include "IoObj/qdummyio.h"
#include "IoObj/qtempio.h"
#include "IoObj/qtorio.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/qfanmodule.h"
#include "ModuleObj/qkafo01module.h"
#include "ModuleObj/qkafo02module.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "ModuleObj/qozqmodule.h"
#include "oiftestaccess.h"
#include "ParamObj/myparamowej.h"
#include "logcapture.h"
#include "status/mystatusdata.h"

namespace {
MyStatusData statusOf(int kind, const QList<QPair<int, QVariant>> &entries)
{
    MyStatusData s;
    s.setStatusType(kind);
    for (const auto &e : entries)
        s.appendValue(e.first, e.second);
    return s;
}

MyOwejComboIoStatus combo(MyOwejComboIoStatus::SpeedStatus speed, MyOwejComboIoStatus::RegulationStatus regulation)
{
    MyOwejComboIoStatus s;
    s.setSpeed(speed);
    s.setRegulation(regulation);
    return s;
}
} // namespace

// The temperature, thermostat, ventilation and fan-coil modules.
class TestClimateModules : public QObject
{
    Q_OBJECT
private slots:
    void classTable();
    void sensorModuleIos();
    void sensorModuleStatus();
    void ventilationIos();
    void ventilationStatus();
    void ventilationRefusedSpeedAfterReport();
    void fanCoilIos();
    void fanCoilStatus();
    void fanCoilParameters();
    void fanCoilSensorClearedWithLink();
};

void TestClimateModules::classTable()
{
    const quint32 serial = 0x000012;
    struct Row {
        int code;
        const char *icon;
    };
    for (const Row &row : {Row{10, ":/Icons/T1Ico"}, Row{11, ":/Icons/T2Ico"}, Row{23, ":/Icons/FanOff"},
                           Row{39, ":/Icons/OWejOff"}}) {
        QVERIFY(QModuleClassTable::hasModuleClass(QBaseModuleDefs::ModuleType(row.code)));
        std::unique_ptr<QBaseModule, QBaseModule::Discard> m(QModuleClassTable::createModule(
            QBaseModuleDefs::ModuleType(row.code), (quint32(row.code) << 24) | serial, QVersionNumber(1)));
        QVERIFY(m);
        QCOMPARE(int(m->getModuleType()), row.code);
        QCOMPARE(m->getNodeIcon(), QString::fromLatin1(row.icon));
        QVERIFY(!m->isIpModule());
    }
    TModule record;
    std::unique_ptr<QBaseModule, QBaseModule::Discard> fromRecord(
        QModuleClassTable::createModuleFromRecord(QBaseModuleDefs::ModuleType(39), &record, nullptr));
    QVERIFY(dynamic_cast<QFanModule *>(fromRecord.get()));
}

void TestClimateModules::sensorModuleIos()
{
    LocalObjects local;
    QKafo02Module &module = local.make<QKafo02Module>(0x0B000012, QVersionNumber(1));
    QTempIo *sensor = dynamic_cast<QTempIo *>(module.getIo(0));
    QVERIFY(sensor);
    QCOMPARE(sensor->getNodeIconOff(), QStringLiteral(":/Icons/T2Ico"));
    QCOMPARE(sensor->getName(), QStringLiteral("Sensor %1").arg(module.getReferenceName()));
    QCOMPARE(int(sensor->getImage(1)), 165);
    QCOMPARE(module.getIoCount(), 1);
    QCOMPARE(module.getIoCountOfKind(0), 1);
    QCOMPARE(module.getIoCountOfKind(8), 1);
    QCOMPARE(module.getIoCountOfKind(3), 0);
    QVERIFY(!module.getIo(1));
    QVERIFY(!module.getIo(-1));
    QVERIFY(!module.getIoOfKind(3, 0));
    QCOMPARE(module.getIoOfKind(8, 0), static_cast<QBaseIo *>(sensor));
    LogCapture cap;
    QVERIFY(!module.getSensorIo(1));
    QVERIFY(cap.contains(QStringLiteral("QTempio not found, offset out of range")));
    QCOMPARE(module.getIoTypeIndex(sensor), 0);
    QTempIo &stranger = local.make<QTempIo>(nullptr, 0);
    QCOMPARE(module.getIoTypeIndex(&stranger), -1);
    QCOMPARE(module.getIoTypeIndex(nullptr), -1);
    QKafo01Module &plain = local.make<QKafo01Module>(0x0A000001, QVersionNumber(1));
    QCOMPARE(plain.getIo(0)->getNodeIconOn(), QStringLiteral(":/Icons/T1Ico"));
}

void TestClimateModules::sensorModuleStatus()
{
    LocalModule<QKafo01Module> moduleHeld(0x0A000012, QVersionNumber(1));
    QKafo01Module &module = *moduleHeld;
    module.setAway(true);
    const MyStatusData none = module.updateStatus(statusOf(0, {{3, QVariant::fromValue(MytemperatureUpdateType(20))}}));
    QVERIFY(none.getValueList().isEmpty());
    QVERIFY(!module.isAway());
    const MyStatusData applied =
        module.updateStatus(statusOf(8, {{0, QVariant::fromValue(MytemperatureUpdateType(21.5))}}));
    QCOMPARE(applied.getValueList().size(), 1);
    QCOMPARE(applied.getAddress(), 0x0A000012u);
    QCOMPARE(applied.getStatusType(), 8);
    auto *sensor = static_cast<QTempIo *>(module.getIo(0));
    QCOMPARE(sensor->getTemperature(), 21.5);

    QVERIFY(module.getStatusData(1).getValueList().isEmpty());
    for (quint32 kind : {0u, 4u}) {
        const MyStatusData snapshot = module.getStatusData(kind);
        QCOMPARE(snapshot.getValueList().size(), 1);
        QCOMPARE(snapshot.getValueList().first().first, 0);
        QCOMPARE(snapshot.getStatusType(), 0);
        const auto full = snapshot.getValueList().first().second.value<MytemperatureFullUpdateType>();
        QCOMPARE(full.temperature, 21.5);
        QCOMPARE(full.modeTemperature, 2);
    }
}

void TestClimateModules::ventilationIos()
{
    LocalModule<QOzqModule> moduleHeld(0x17000001, QVersionNumber(1));
    QOzqModule &module = *moduleHeld;
    QCOMPARE(module.getIoCount(), 5);
    QVERIFY(dynamic_cast<MyFanIo *>(module.getIo(0)));
    QVERIFY(dynamic_cast<QDummyIo *>(module.getIo(1)));
    QVERIFY(dynamic_cast<QTorIo *>(module.getIo(3)));
    QCOMPARE(int(module.getIo(4)->getIoIndex()), 4);
    QCOMPARE(module.getIo(3)->getName(), QStringLiteral("Auxiliary %1 1").arg(module.getReferenceName()));
    QCOMPARE(module.getIo(0)->getName(), QStringLiteral("Output %1").arg(module.getReferenceName()));
    QCOMPARE(int(module.getIo(0)->getImage(3)), 107);
    LogCapture cap;
    QVERIFY(!module.getIo(5));
    QVERIFY(cap.contains(QStringLiteral("Io Not found")));
    QCOMPARE(int(module.getIoOfKind(11, 1)->getIoIndex()), 2);
    QVERIFY(!module.getIoOfKind(13, 1));
    QCOMPARE(module.getIoCountOfKind(1), 2);
    QCOMPARE(module.getIoTypeIndex(module.getIo(4)), 1);
    QCOMPARE(module.getIoTypeIndex(module.getIo(2)), 1);
    QCOMPARE(module.getOutputIo(0), module.getIo(0));
}

void TestClimateModules::ventilationStatus()
{
    LocalModule<QOzqModule> moduleHeld(0x17000001, QVersionNumber(1));
    QOzqModule &module = *moduleHeld;
    MyStatusData answer = module.updateStatus(statusOf(0, {{0, QVariant(2)}, {3, QVariant(true)}}));
    QCOMPARE(answer.getValueList().size(), 2);
    QCOMPARE(answer.getAddress(), 0x17000001u);
    auto *fan = static_cast<MyFanIo *>(module.getIo(0));
    QCOMPARE(int(fan->getSpeed()), 2);
    QCOMPARE(fan->getNodeIconOn(), QStringLiteral(":/Icons/OzqSpeed2"));
    QCOMPARE(int(static_cast<QTorIo *>(module.getIo(3))->getOnState()), 1);

    LogCapture cap;
    answer = module.updateStatus(statusOf(0, {{1, QVariant(true)}}));
    QVERIFY(cap.contains(QStringLiteral("status of ozqIo not handled in Ozq Status")));
    QVERIFY(answer.getValueList().isEmpty());
    QCOMPARE(answer.getAddress(), 0u);
    answer = module.updateStatus(statusOf(0, {{0, QVariant(true)}}));
    QVERIFY(cap.containsPart(QStringLiteral("status must be a integer")));
    answer = module.updateStatus(statusOf(0, {{3, QVariant(1)}}));
    QVERIFY(cap.containsPart(QStringLiteral("status must be a boolean")));

    // the same speed twice in one update: both reported after a change
    answer = module.updateStatus(statusOf(0, {{0, QVariant(3)}, {0, QVariant(3)}}));
    QCOMPARE(answer.getValueList().size(), 2);

    const MyStatusData snapshot = module.getStatusData(2);
    QCOMPARE(snapshot.getValueList().size(), 3);
    QCOMPARE(snapshot.getValueList().at(0).second, QVariant(3));
    QCOMPARE(snapshot.getValueList().at(1).first, 3);
    QCOMPARE(snapshot.getValueList().at(1).second, QVariant(true));
    QVERIFY(module.getStatusData(1).getValueList().isEmpty());
}

void TestClimateModules::ventilationRefusedSpeedAfterReport()
{
    LocalModule<QOzqModule> moduleHeld(0x17000001, QVersionNumber(1));
    QOzqModule &module = *moduleHeld;
    // a speed the fan refuses is not reported, even after a reported one
    const MyStatusData answer =
        module.updateStatus(statusOf(0, {{0, QVariant(2)}, {0, QVariant(0xFF)}, {0, QVariant(9)}}));
    QCOMPARE(answer.getValueList().size(), 1);
    QCOMPARE(answer.getValueList().first().second, QVariant(2));
    QCOMPARE(int(static_cast<MyFanIo *>(module.getIo(0))->getSpeed()), 2);
}

void TestClimateModules::fanCoilIos()
{
    LocalModule<QFanModule> moduleHeld(0x27000005, QVersionNumber(1));
    QFanModule &module = *moduleHeld;
    QCOMPARE(module.getIoCount(), 6);
    QCOMPARE(module.getIoCountOfKind(0), 1);
    QCOMPARE(module.getIoCountOfKind(12), 1);
    QCOMPARE(module.getIoCountOfKind(11), 0);
    QVERIFY(dynamic_cast<MyOwejComboIo *>(module.getIo(0)));
    QCOMPARE(module.getIo(0)->getNodeIconOff(), QStringLiteral(":/Icons/OWejOff"));
    QCOMPARE(int(module.getIo(0)->getImage(3)), 222);
    const QString ref = module.getReferenceName();
    QCOMPARE(module.getIo(4)->getName(), QStringLiteral("output (dummy) %1 4").arg(ref));
    QCOMPARE(module.getIo(5)->getName(), QStringLiteral("mode (dummy) %1 5").arg(ref));
    QVERIFY(!module.getIo(6));
    QVERIFY(!module.getIoOfKind(0, 1));
    QVERIFY(!module.getIoOfKind(11, 0));
    QCOMPARE(module.getIoTypeIndex(module.getIo(0)), 0);
    QCOMPARE(module.getIoTypeIndex(module.getIo(1)), -1);
    QMap<QString, int> speeds = QFanModule::getSpeedMap();
    QCOMPARE(speeds.value(QStringLiteral("Speed 3")), 3);
    QCOMPARE(speeds.value(QStringLiteral("Off")), 0);
}

void TestClimateModules::fanCoilStatus()
{
    LocalModule<QFanModule> moduleHeld(0x27000005, QVersionNumber(1));
    QFanModule &module = *moduleHeld;
    const QVariant value = QVariant::fromValue(combo(MyOwejComboIoStatus::Speed2, MyOwejComboIoStatus::RegulationHeating));
    MyStatusData answer = module.updateStatus(statusOf(0, {{0, value}}));
    QCOMPARE(answer.getValueList().size(), 1);
    answer = module.updateStatus(statusOf(12, {{0, value}}));
    QVERIFY(answer.getValueList().isEmpty());
    QCOMPARE(answer.getAddress(), 0x27000005u);
    QCOMPARE(answer.getStatusType(), 12);
    LogCapture cap;
    answer = module.updateStatus(statusOf(0, {{1, QVariant(5)}}));
    QCOMPARE(cap.count(), 0);
    answer = module.updateStatus(statusOf(0, {{0, QVariant(2)}}));
    QVERIFY(cap.containsPart(QStringLiteral("bad QVariant format")));
    const MyStatusData snapshot = module.getStatusData(0);
    QCOMPARE(snapshot.getValueList().size(), 1);
    QCOMPARE(snapshot.getValueList().first().second.value<MyOwejComboIoStatus>().getSpeed(),
             MyOwejComboIoStatus::Speed2);
    QVERIFY(module.getStatusData(5).getValueList().isEmpty());
}

void TestClimateModules::fanCoilParameters()
{
    LocalModule<QFanModule> moduleHeld(0x27000005, QVersionNumber(1));
    QFanModule &module = *moduleHeld;
    QCOMPARE(module.getParamTypeOv2(), 13);
    SData16 written;
    QVERIFY(module.fillOv2Table(&written, nullptr));
    QCOMPARE(written.bytes().mid(4, 6), QByteArray::fromHex("000501050205"));
    SData16 record;
    record.bytes() = QByteArray::fromHex("01030000" "010203040506" "00000000" "000000000000");
    LogCapture cap;
    QVERIFY(!module.setParamFromStruct(13, qintptr(&record), 0, nullptr));
    QVERIFY(cap.contains(QStringLiteral("WARNING Can't test version of param table")));
    QCOMPARE(int(module.getParamOwej()->getOffset1()), 5);
    QVERIFY(!module.setParamFromStruct(6, qintptr(&record), 1, nullptr));
    QVERIFY(module.setParamFromStruct(13, qintptr(&record), 1, nullptr));
    QCOMPARE(int(module.getParamOwej()->getOffset1()), 12);
    QCOMPARE(int(module.getParamOwej()->getOffset3()), 56);
    QVERIFY(!module.getParamOwej()->isCoolingOffInAbsence());
}

void TestClimateModules::fanCoilSensorClearedWithLink()
{
    LocalObjects local;
    QFanModule &fanCoil = local.make<QFanModule>(0x27000005, QVersionNumber(1));
    QBaseIo *output = fanCoil.getIo(0);
    {
        auto *sensorModule = QBaseModule::make<QKafo02Module>(0x0B000001, QVersionNumber(1));
        auto *sensor = static_cast<QTempIo *>(sensorModule->getIo(0));
        auto *other = new QRegulationLink(nullptr, sensor, sensor); // another output
        sensor->addRegulationLink(other);
        auto *link = new QRegulationLink(nullptr, sensor, output);
        QCOMPARE(link->getAction(), 52);
        sensor->addRegulationLink(link);
        fanCoil.setRegulationSensor(sensor);
        QVERIFY(sensor->deleteRegulationLink(other));
        QCOMPARE(fanCoil.getRegulationSensor(), sensor); // a link to another output
        // deleting the sensor's module deletes the link, and the fan coil forgets it
        QBaseModule::discard(sensorModule);
        QVERIFY(!fanCoil.getRegulationSensor());
    }
    QKafo01Module &sensorModule = local.make<QKafo01Module>(0x0A000001, QVersionNumber(1));
    auto *sensor = static_cast<QTempIo *>(sensorModule.getIo(0));
    auto *link = new QRegulationLink(nullptr, sensor, output);
    auto *second = new QRegulationLink(nullptr, sensor, output);
    sensor->addRegulationLink(link);
    sensor->addRegulationLink(second);
    fanCoil.setRegulationSensor(sensor);
    // a copy that an editor throws away says nothing about the sensor
    delete link->duplicateLink(nullptr);
    QCOMPARE(fanCoil.getRegulationSensor(), sensor);
    QVERIFY(sensor->deleteRegulationLink(link));
    QCOMPARE(fanCoil.getRegulationSensor(), sensor); // still regulated by the second link
    QVERIFY(sensor->removeRegulationList(second));
    QVERIFY(!fanCoil.getRegulationSensor());
}

QTEST_GUILESS_MAIN(TestClimateModules)
#include "tst_climatemodules.moc"
