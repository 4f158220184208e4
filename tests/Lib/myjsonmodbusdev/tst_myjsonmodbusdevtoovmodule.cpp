#include <QtTest>

#include "IoObj/myanaloginmodbusio.h"
#include "IoObj/myfanmodbusio.h"
#include "IoObj/myswingmodbusio.h"
#include "IoObj/mytempmodbusio.h"
#include "IoObj/mytormodbusio.h"
#include "ModuleObj/myaircomodbusmodule.h"
#include "ModuleObj/mygenmodbusmodule.h"
#include "ParamObj/qparamsensor.h"
#include "logcapture.h"
#include "orvanta/myjsonmodbusdevtoovmodule.h"
#include "parser/myjsonmodbusdevaircoparser.h"
#include "parser/myjsonmodbusdevgenparser.h"
#include "tst_myjsonmodbusdevtypes_fixture.h"
#include "oiftestaccess.h"

using namespace Descriptions;
typedef MyJsonModbusDev D;
typedef MyOvEnumBase::EnumThirdPartySensorRegisterType Kind;

namespace {

MyJsonModbusDevAirco readAirco(const QJsonObject &doc)
{
    MyJsonModbusDevAirco dev;
    QString error;
    if (!MyJsonModbusDevAircoParser::extractFromJson(QJsonDocument(doc), dev, error))
        qFatal("fixture not read: %s", qPrintable(error));
    return dev;
}

MyJsonModbusDevGen readGeneric(const QJsonObject &doc)
{
    MyJsonModbusDevGen dev;
    QString error;
    if (!MyJsonModbusDevGenParser::extractFromJson(QJsonDocument(doc), dev, error))
        qFatal("fixture not read: %s", qPrintable(error));
    return dev;
}

QList<Kind> kindsOf(const QList<MyLuaModbusItem> &items)
{
    QList<Kind> kinds;
    for (const MyLuaModbusItem &item : items)
        kinds << item.getOvRegister();
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

MyLuaModbusItem itemOf(QBaseIo *io, Kind kind)
{
    return dynamic_cast<MyBaseModbusIo *>(io)->getLuaModbusItem(kind);
}

// A description of relays of one IO kind only, added in the order given.
MyJsonModbusDevGen countsOnly(const QList<D::IoType> &kinds)
{
    MyJsonModbusDevGen dev;
    dev.setName(QStringLiteral("Pump"));
    for (D::IoType kind : kinds)
        dev.addIo(kind);
    return dev;
}

QStringList ioNames(MyGenModbusModule *module)
{
    QStringList names;
    for (int index = 0; index < module->getIoCount(); ++index)
        names << (module->getIo(index) ? module->getIo(index)->getName() : QStringLiteral("(none)"));
    return names;
}

} // namespace

class TestMyJsonModbusDevToOvModule : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_log.reset(new LogCapture); }
    void cleanup() { m_log.reset(); }

    void comConfig_data();
    void comConfig();
    void registerItems();
    void genericIosFollowTheDescriptionOrder_data();
    void genericIosFollowTheDescriptionOrder();
    void genericLuaItems();
    void genericRefusesKindsItCannotHold();
    void airco();
    void aircoUsesTheFirstIoOfEachKind();
    void nullModuleArgument();

private:
    QScopedPointer<LogCapture> m_log;
};

void TestMyJsonModbusDevToOvModule::comConfig_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("databits");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("stopbits");
    QTest::addColumn<bool>("ok");
    // configuration type, data-bits code, parity code, stop-bits code
    QTest::addColumn<QList<int>>("codes");

    QTest::newRow("7 bits, odd") << 0 << 7 << 3 << 1 << true << QList<int>{1, 1, 1, 1};
    QTest::newRow("8 bits, even, 2 stop bits") << 0 << 8 << 2 << 2 << true << QList<int>{1, 2, 2, 2};
    QTest::newRow("9 bits, none") << 0 << 9 << 0 << 1 << true << QList<int>{1, 3, 0, 1};
    QTest::newRow("5 data bits") << 0 << 5 << 2 << 1 << false << QList<int>{0};
    QTest::newRow("parity 1") << 0 << 8 << 1 << 1 << false << QList<int>{0};
    QTest::newRow("3 stop bits") << 0 << 8 << 2 << 3 << false << QList<int>{0};
    QTest::newRow("unknown link") << 4 << 8 << 2 << 1 << false << QList<int>{0};
}

void TestMyJsonModbusDevToOvModule::comConfig()
{
    QFETCH(int, type);
    QFETCH(int, databits);
    QFETCH(int, parity);
    QFETCH(int, stopbits);
    QFETCH(bool, ok);
    QFETCH(QList<int>, codes);
    MyJsonModbusComCfg cfg;
    cfg.type = type;
    cfg.baudrate = 38400;
    cfg.databits = databits;
    cfg.parity = parity;
    cfg.stopbits = stopbits;
    bool converted = !ok;
    const MyModbusComConfigItem item = MyJsonModbusDevToOvModule::toComConfigItem(cfg, converted);
    QCOMPARE(converted, ok);
    QCOMPARE(int(item.getConfigType()), codes.at(0));
    if (!ok)
        return;
    const MyModbusSlaveSerialConfigItem &serial = item.getSerialConfig();
    QCOMPARE((QList<int>{item.getConfigType(), serial.getDataBits(), serial.getParity(), serial.getStopBits()}), codes);
    QCOMPARE(serial.getBaudrate(), 38400);
}

void TestMyJsonModbusDevToOvModule::registerItems()
{
    MyJsonModbusReg reg;
    reg.type = MyJsonModbusReg::RegExtension;
    reg.address = 40010;
    reg.name = QStringLiteral("mb_x");
    reg.description = QStringLiteral("next word");
    MyModbusRegItem item = MyJsonModbusDevToOvModule::toRegItem(reg);
    QCOMPARE(item.getRegisterType(), MyModbusRegItem::RegTypeExtension);
    QCOMPARE(item.getAddress(), quint16(40010));
    QCOMPARE(item.getRegisterName(), QStringLiteral("mb_x"));
    QCOMPARE(item.getUserDescription(), QStringLiteral("next word"));
    QVERIFY(item.isValueValid());
    QCOMPARE(item.getValue(), quint16(0));

    // the item's own limits see the final type and format
    reg.type = MyJsonModbusReg::RegInput;
    reg.access = MyJsonModbusReg::AccessReadWrite;
    reg.format = MyJsonModbusReg::FormatS32_2143;
    reg.nbrItem = 7;
    item = MyJsonModbusDevToOvModule::toRegItem(reg);
    QCOMPARE(item.getRegisterType(), MyModbusRegItem::RegTypeInput);
    QCOMPARE(item.getRegisterAccess(), MyModbusRegItem::RegAccessReadWrite);
    QCOMPARE(item.getDataFormat(), MyModbusRegItem::Format32Bits2143);
    QCOMPARE(item.getNbrItem(), quint16(2));

    reg.type = 9;
    reg.access = 7;
    reg.format = 9;
    item = MyJsonModbusDevToOvModule::toRegItem(reg);
    QCOMPARE(item.getRegisterType(), MyModbusRegItem::RegTypeNone);
    QCOMPARE(item.getRegisterAccess(), MyModbusRegItem::RegAccessReadWrite);
    QCOMPARE(item.getDataFormat(), MyModbusRegItem::Format16Bits);
}

void TestMyJsonModbusDevToOvModule::genericIosFollowTheDescriptionOrder_data()
{
    QTest::addColumn<QList<int>>("addOrder");
    QTest::addColumn<QStringList>("names");
    const QStringList pump{"Relay Pump 1", "Relay Pump 2", "Analog Pump 1"};
    QTest::newRow("relays first") << QList<int>{D::IoRelay, D::IoRelay, D::IoAnalogIn} << pump;
    QTest::newRow("analog input first") << QList<int>{D::IoAnalogIn, D::IoRelay, D::IoRelay} << pump;
    QTest::newRow("every generic kind")
        << QList<int>{D::IoStatus, D::IoElec, D::IoAnalogIn, D::IoPercentIn, D::IoRelay, D::IoEvCharger}
        << QStringList{"Relay Pump 1", "Percent Pump 1", "Analog Pump 1", "Energy Pump 1", "Status Pump 1"};
}

void TestMyJsonModbusDevToOvModule::genericIosFollowTheDescriptionOrder()
{
    QFETCH(QList<int>, addOrder);
    QFETCH(QStringList, names);
    QList<D::IoType> kinds;
    for (int kind : addOrder)
        kinds << D::IoType(kind);
    // the same description converts to the same IO numbers on every run
    for (int run = 0; run < 5; ++run) {
        const MyJsonModbusDevGen dev = countsOnly(kinds);
        MyGenModbusModule *module = nullptr;
        QVERIFY(MyJsonModbusDevToOvModule::jsonDevGenToGenModbusModule(dev, &module));
        QVERIFY(module);
        QCOMPARE(ioNames(module), names);
        for (int index = 0; index < names.size(); ++index)
            QCOMPARE(int(module->getIo(index)->getIoIndex()), index);
        QBaseModule::discard(module);
    }
}

void TestMyJsonModbusDevToOvModule::genericLuaItems()
{
    QJsonObject doc = generic();
    // the second relay gives no registers: it is still created, without items
    doc = edited(doc, "relay/1/lua/relayState/modbusRegs", QJsonArray());
    const MyJsonModbusDevGen dev = readGeneric(doc);
    LocalModule<MyGenModbusModule> moduleHeld(0xF1000005, QVersionNumber(1, 0, 0));
    MyGenModbusModule &module = *moduleHeld;
    MyGenModbusModule *target = &module;
    QVERIFY(MyJsonModbusDevToOvModule::jsonDevGenToGenModbusModule(dev, &target));
    QCOMPARE(target, &module);
    QCOMPARE(module.getName(), QStringLiteral("Pump"));
    QCOMPARE(module.getSlaveId(), quint16(12));
    const MyModbusComConfigItem &config = module.getModbusParam()->getComConfig();
    QCOMPARE(config.getConfigType(), MyModbusComConfigItem::ConfigSerial);
    QCOMPARE(config.getSerialConfig().getParity(), quint8(MyModbusSlaveSerialConfigItem::ParityOdd));

    QBaseIo *relay = module.getIo(0);
    QVERIFY(dynamic_cast<MyTorModbusIo *>(relay));
    const MyLuaModbusItem item = itemOf(relay, Kind(34));
    QCOMPARE(kindsOf(dynamic_cast<MyBaseModbusIo *>(relay)->getLuaModbusItemList()), QList<Kind>{Kind(34)});
    QCOMPARE(item.getScriptIn(), QStringLiteral("--ovdev\nlocal mb_r1 = ...\nreturn mb_r1"));
    QCOMPARE(item.getScriptOut(), QStringLiteral("--ovdev\nlocal v = ...\nreturn v"));
    // the help text of the read script is the built-in one, the return
    // information of the write script is kept
    QCOMPARE(item.getModbusOvItem().getDescription(), MyLuaModbusItem::getRegisterDescription(34));
    QCOMPARE(item.getModbusOvItem().getOutDescription(), QStringLiteral("written to mb_r1"));
    QCOMPARE(item.getOvLuaConstants(), MyLuaModbusItem::getDefaultOvLuaConstants(34));
    QCOMPARE(item.getModbusOvItem().isSendOnChange(), MyLuaModbusItem::isSendOnChangeByDefault(34));
    QVERIFY(item.isLuaInMandat());
    QVERIFY(item.isLuaOutMandat());
    QCOMPARE(item.getModbusOvItem().getModbusRegs().size(), 1);
    QCOMPARE(item.getModbusOvItem().getModbusRegs().at(0).getRegisterType(), MyModbusRegItem::RegTypeCoil);
    QCOMPARE(item.getModbusOvItem().getModbusRegs().at(0).getAddress(), quint16(10));

    QBaseIo *second = module.getIo(1);
    QVERIFY(dynamic_cast<MyTorModbusIo *>(second));
    QVERIFY(dynamic_cast<MyBaseModbusIo *>(second)->getLuaModbusItemList().isEmpty());

    const MyLuaModbusItem analog = itemOf(module.getIo(2), Kind(37));
    QVERIFY(analog.isLuaInMandat());
    QVERIFY(!analog.isLuaOutMandat());
    QCOMPARE(analog.getModbusOvItem().getModbusRegs().at(0).getRegisterType(), MyModbusRegItem::RegTypeInput);
}

void TestMyJsonModbusDevToOvModule::genericRefusesKindsItCannotHold()
{
    // a module made by the conversion goes again
    MyGenModbusModule *made = nullptr;
    QVERIFY(!MyJsonModbusDevToOvModule::jsonDevGenToGenModbusModule(countsOnly({D::IoRelay, D::IoTemp}), &made));
    QVERIFY(!made);
    QVERIFY(m_log->contains(QStringLiteral("IoType not handled for generic module: 1")));

    // a given one stays with the caller, as far as it was filled
    LocalObjects local;
    MyGenModbusModule &module = local.make<MyGenModbusModule>(0xF1000001, QVersionNumber(1, 0, 0));
    MyGenModbusModule *given = &module;
    QVERIFY(!MyJsonModbusDevToOvModule::jsonDevGenToGenModbusModule(countsOnly({D::IoFan, D::IoRelay}), &given));
    QCOMPARE(given, &module);
    QCOMPARE(module.getName(), QStringLiteral("Pump"));
    QCOMPARE(ioNames(&module), QStringList{"Relay Pump 1"});

    // link settings a device cannot have fail as well, and stay "none"
    MyJsonModbusDevGen dev = countsOnly({D::IoRelay});
    MyJsonModbusComCfg cfg;
    cfg.databits = 5;
    dev.setComCfg(cfg);
    MyGenModbusModule &other = local.make<MyGenModbusModule>(0xF1000002, QVersionNumber(1, 0, 0));
    MyGenModbusModule *target = &other;
    QVERIFY(!MyJsonModbusDevToOvModule::jsonDevGenToGenModbusModule(dev, &target));
    QCOMPARE(other.getModbusParam()->getComConfig().getConfigType(), MyModbusComConfigItem::ConfigNone);
    QCOMPARE(other.getIoCount(), 0);

    // charger and battery IOs have no counterpart and are left out
    MyGenModbusModule *withCharger = nullptr;
    QVERIFY(MyJsonModbusDevToOvModule::jsonDevGenToGenModbusModule(
        countsOnly({D::IoEvCharger, D::IoBattery, D::IoRelay}), &withCharger));
    QCOMPARE(ioNames(withCharger), QStringList{"Relay Pump 1"});
    QBaseModule::discard(withCharger);
}

void TestMyJsonModbusDevToOvModule::airco()
{
    QJsonObject doc = Descriptions::airco();
    doc = edited(doc, "temp/0/lua/tempMode/modbusRegs", QJsonArray());
    doc = edited(doc, "temp/0/param/hasFanMode", false);
    doc = edited(doc, "temp/0/param/hasDryMode", false);
    const MyJsonModbusDevAirco dev = readAirco(doc);
    MyAircoModbusModule *module = nullptr;
    QVERIFY(MyJsonModbusDevToOvModule::jsonDevAircoToAircoModbusModule(dev, &module));
    QScopedPointer<MyAircoModbusModule, QBaseModule::Discard> owner(module);
    QCOMPARE(module->getName(), QStringLiteral("Split"));
    QCOMPARE(module->getSlaveId(), quint16(12));

    auto *temp = dynamic_cast<MyTempModbusIo *>(module->getIoOfKind(QBaseIoDefs::TypeTempIo, 0));
    auto *fan = dynamic_cast<MyFanModbusIo *>(module->getIoOfKind(QBaseIoDefs::TypeFanIo, 0));
    auto *vanes = dynamic_cast<MySwingModbusIo *>(module->getIoOfKind(QBaseIoDefs::TypeSwingIo, 0));
    QBaseIo *status = module->getIoOfKind(QBaseIoDefs::TypeDeviceStatusIo, 0);
    QVERIFY(temp && fan && vanes && status);
    QCOMPARE((QStringList{temp->getName(), fan->getName(), vanes->getName(), status->getName()}),
             (QStringList{"Sensor Split 1", "Fan Split 1", "Vanes Split 1", "Status Split 1"}));

    QVERIFY(temp->isHighAccuracy());
    QCOMPARE(temp->getParamSensor()->getRegulationModes(),
             (QSet<MyOvEnum::ModeRegulation>{MyOvEnum::ModeOff, MyOvEnum::ModeHeat, MyOvEnum::ModeCool,
                                             MyOvEnum::ModeAutoHvac}));
    QCOMPARE(temp->getDeviceIncrement(), 0.5);
    QCOMPARE(temp->getDeviceMinCoolSetPoint(), 17.5);
    QCOMPARE(temp->getDeviceMaxCoolSetPoint(), 32.0);
    QCOMPARE(temp->getDeviceMinHeatSetPoint(), 10.0);
    QCOMPARE(temp->getDeviceMaxHeatSetPoint(), 30.0);
    QCOMPARE(int(fan->getMaxSpeed()), 3);
    QVERIFY(fan->isOffAvailable());
    QVERIFY(!fan->isAutoAvailable());
    QCOMPARE(int(vanes->getPositionCount()), 5);
    QVERIFY(vanes->isFrozenAvailable());
    QVERIFY(vanes->isAutoAvailable());
    QVERIFY(!vanes->isSwingAvailable());

    // the mode gives no registers, so the sensor has two items; the help
    // text of each read script is the built-in one
    QCOMPARE(kindsOf(temp->getLuaModbusItemList()), (QList<Kind>{Kind(1), Kind(2)}));
    for (const MyLuaModbusItem &item : temp->getLuaModbusItemList())
        QCOMPARE(item.getModbusOvItem().getDescription(), MyLuaModbusItem::getRegisterDescription(item.getOvRegister()));
    QVERIFY(!itemOf(temp, Kind(1)).isLuaOutMandat());
    QVERIFY(itemOf(temp, Kind(2)).isLuaOutMandat());
    QVERIFY(itemOf(fan, Kind(5)).isLuaOutMandat());
    QCOMPARE(kindsOf(dynamic_cast<MyBaseModbusIo *>(status)->getLuaModbusItemList()), QList<Kind>{Kind(4)});
    QVERIFY(itemOf(status, Kind(4)).isLuaInMandat());
    QVERIFY(!itemOf(status, Kind(4)).isLuaOutMandat());
    QCOMPARE(itemOf(vanes, Kind(6)).getModbusOvItem().getModbusRegs().at(0).getRegisterName(),
             QStringLiteral("mb_vanes"));
}

void TestMyJsonModbusDevToOvModule::aircoUsesTheFirstIoOfEachKind()
{
    MyJsonModbusDevAirco dev = readAirco(Descriptions::airco());
    dev.addIo(D::IoFan);
    MyJsonModbusReg other;
    other.name = QStringLiteral("mb_second_fan");
    dev.setLuaMbRegs(D::IoFan, 1, D::LuaFanSpeed, {other});
    LocalModule<MyAircoModbusModule> moduleHeld(0xF3000001, QVersionNumber(1, 0, 0));
    MyAircoModbusModule &module = *moduleHeld;
    MyAircoModbusModule *given = &module;
    QVERIFY(MyJsonModbusDevToOvModule::jsonDevAircoToAircoModbusModule(dev, &given));
    QCOMPARE(itemOf(module.getIoOfKind(QBaseIoDefs::TypeFanIo, 0), Kind(5)).getModbusOvItem().getModbusRegs().at(0)
                 .getRegisterName(),
             QStringLiteral("mb_fan"));
    QCOMPARE(module.getIoCount(), 4);

    // a failure leaves a given module with the caller
    MyJsonModbusComCfg cfg;
    cfg.stopbits = 3;
    dev.setComCfg(cfg);
    QVERIFY(!MyJsonModbusDevToOvModule::jsonDevAircoToAircoModbusModule(dev, &given));
    QCOMPARE(given, &module);
    QCOMPARE(module.getModbusParam()->getComConfig().getConfigType(), MyModbusComConfigItem::ConfigNone);
    MyAircoModbusModule *made = nullptr;
    QVERIFY(!MyJsonModbusDevToOvModule::jsonDevAircoToAircoModbusModule(dev, &made));
    QVERIFY(!made);
}

void TestMyJsonModbusDevToOvModule::nullModuleArgument()
{
    QVERIFY(!MyJsonModbusDevToOvModule::jsonDevGenToGenModbusModule(MyJsonModbusDevGen(), nullptr));
    QVERIFY(!MyJsonModbusDevToOvModule::jsonDevAircoToAircoModbusModule(MyJsonModbusDevAirco(), nullptr));
}

QTEST_GUILESS_MAIN(TestMyJsonModbusDevToOvModule)
#include "tst_myjsonmodbusdevtoovmodule.moc"
