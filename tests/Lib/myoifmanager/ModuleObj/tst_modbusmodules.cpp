/*
 * Checks how Modbus device modules create and find their IOs, apply and report status, and save
 * their parameters, and how an interface module passes its serial settings to the devices attached
 * to it. The air conditioner comes with a fixed set of IOs, while the generic device starts empty
 * and is filled through MyOifManagerTestAccess. That difference runs through the lookups: the
 * first finds IOs by position, the second by the index they were created with. Status goes in as
 * key and value pairs and the answer lists the entries that were applied. Stream tests alter saved
 * bytes to show that unreadable data leaves a module as it was.
 */
#include <QtTest>
#include <QPoint>

#include "IoObj/myanaloginputio.h"
#include "IoObj/mydevicestatusio.h"
#include "IoObj/myfanio.h"
#include "IoObj/myswingmodbusio.h"
#include "IoObj/mytempmodbusio.h"
#include "IoObj/qtorio.h"
#include "ModuleObj/myaircomodbusmodule.h"
#include "ModuleObj/mygenmodbusmodule.h"
#include "ModuleObj/myvoxal02module.h"
#include "ModuleObj/qmodbusmodule.h"
#include "ModuleObj/qzevovemodule.h"
#include "IoObj/qtempio.h"
#include "ParamObj/qparamsensor.h"
#include "myoifmanager.h"
#include "logcapture.h"
#include "oiftestaccess.h"

// The Modbus interface module and the Modbus device modules under it.
class TestModbusModules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MyOifManager::registerMetaTypes(); }
    void aircoIos();
    void aircoStatusData_data();
    void aircoStatusData();
    void aircoBadEntrySkipsOnlyItself();
    void createDynamicIoRefusesClashingIndex_data();
    void createDynamicIoRefusesClashingIndex();
    void genLookupsByIndex();
    void ioWalksFollowDynamicIoChanges();
    void genStatus();
    void genStatusData();
    void deviceStream();
    void interfaceHandsDownSerialSettings();
    void interfaceStream();
    void firstGenerationInterface();
    void rtdNetRecord();
    void rtdNetLookups();
};

namespace {
// kGen has to stay below kAirco: interfaceHandsDownSerialSettings gives both devices the same
// slave id and expects the lower serial to be found.
constexpr quint32 kAirco = 0xF3000001;
constexpr quint32 kGen = 0xF1000002;
constexpr quint32 kVox = 0x61000003;

// The kind decides how the keys are read: with 0 a key addresses an IO among all of the module's
// IOs, with an IO type such as 13 it counts within that type.
MyStatusData statusOf(int kind, quint32 address, const MyStatusData::ValueList &values)
{
    MyStatusData s;
    s.setStatusType(kind);
    s.setAddress(address);
    s.setValueList(values);
    return s;
}
} // namespace

// A module made from a serial has its four IOs at once, with index equal to position. The test
// pins their order, types and names, since the status tests below address them by these numbers.
void TestModbusModules::aircoIos()
{
    LocalModule<MyAircoModbusModule> mHeld(kAirco, QVersionNumber(1));
    MyAircoModbusModule &m = *mHeld;
    QCOMPARE(m.getIoCount(), 4);
    const QStringList names{"Sensor MODBUS HVAC", "Fan MODBUS HVAC", "Vanes MODBUS HVAC", "Status MODBUS HVAC"};
    const QList<int> types{8, 13, 54, 55};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(int(m.getIo(i)->getIoIndex()), i);
        QCOMPARE(int(m.getIo(i)->getTypeIo()), types.at(i));
        QCOMPARE(m.getIo(i)->getName(), names.at(i));
    }
    auto *sensor = static_cast<MyTempModbusIo *>(m.getIo(0));
    QVERIFY(sensor->getFlag());
    QCOMPARE(sensor->getRegisterTypes().size(), 3);
    QCOMPARE(sensor->getParamSensor()->getRegulationModes().size(), 6);
    QVERIFY(!m.getIo(-1));
    QVERIFY(!m.getIoOfKind(8, -1));
    // Kind 0 is no IO type, so it counts nothing, yet getIoOfKind takes it as "whatever the type"
    // and finds by index.
    QCOMPARE(m.getIoCountOfKind(0), 0);
    QCOMPARE(m.getIoOfKind(0, 2), m.getIo(2));
    // The status IO is at position 3 of the module but is the first of its type, so its type index
    // is 0.
    QCOMPARE(m.getIoTypeIndex(m.getIo(3)), 0);
    QVERIFY(!m.isUpdatable());
    QCOMPARE(static_cast<MyBaseModbusIo *>(static_cast<MySwingModbusIo *>(m.getIo(2)))->getSlaveId(), quint16(0));
    // The sum follows the IOs in order: three registers for the sensor, one for the fan, one for
    // the vanes and two for the status, 7 in total.
    QCOMPARE(m.getLuaModbusItemList().size(), 3 + 1 + 1 + 2);
    QCOMPARE(m.getLuaModbusItemsOfType(MyOvEnumBase::RegisterError).size(), 1);
    QVERIFY(m.getLuaModbusItemRef(13, 0, MyOvEnumBase::RegisterFanSpeed));
    QVERIFY(!m.getLuaModbusItemRef(13, 1, MyOvEnumBase::RegisterFanSpeed));

    // A module made from a record starts without IOs, unlike one made from a serial. It also
    // refuses an IO of type 1, which the generic device accepts.
    TModule rec;
    QScopedPointer<MyAircoModbusModule, QBaseModule::Discard> read(QBaseModule::make<MyAircoModbusModule>(&rec, nullptr));
    QCOMPARE(read->getIoCount(), 0);
    QVERIFY(!MyOifManagerTestAccess::createDynamicIo(*read, 1, 0));
}

// Kind 4 selects the sensor, kind 2 the fan and the vanes, and 0 the whole device. The expected
// keys are IO indexes, not a count within the kind, so kind 2 gives 1 and 2. Kind 97 matches
// nothing here.
void TestModbusModules::aircoStatusData_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("keys");
    QTest::newRow("4") << 4 << QList<int>{0};
    QTest::newRow("2") << 2 << QList<int>{1, 2};
    QTest::newRow("0") << 0 << QList<int>{0, 1, 2, 3};
    QTest::newRow("97") << 97 << QList<int>{};
}

void TestModbusModules::aircoStatusData()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, keys);
    LocalModule<MyAircoModbusModule> mHeld(kAirco, QVersionNumber(1));
    MyAircoModbusModule &m = *mHeld;
    const MyStatusData data = m.getStatusData(quint32(kind));
    QList<int> got;
    for (const auto &e : data.getValueList())
        got.append(e.first);
    QCOMPARE(got, keys);
    // An answer without values carries address 0 rather than the module's serial. The answer of
    // updateStatus differs: it keeps the serial even when it is empty.
    QCOMPARE(data.getAddress(), keys.isEmpty() ? 0u : kAirco);
}

// One value an IO cannot take must not drop the entries applied before it.
void TestModbusModules::aircoBadEntrySkipsOnlyItself()
{
    LocalModule<MyAircoModbusModule> mHeld(kAirco, QVersionNumber(1));
    MyAircoModbusModule &m = *mHeld;
    LogCapture log;
    // The fan takes 2 and the status IO takes the event item, but a QPoint is no vane position.
    // Keys 1 and 3 therefore come back and key 2 is missing, which also shows that the entry after
    // the bad one is still handled.
    const MyStatusData answer = m.updateStatus(
        statusOf(0, kAirco, {{1, QVariant(2)}, {2, QVariant(QPoint(1, 1))}, {3, QVariant::fromValue(MyEventLogItem())}}));
    QCOMPARE(static_cast<MyFanIo *>(m.getIo(1))->getSpeed(), quint8(2));
    QCOMPARE(answer.getAddress(), kAirco);
    QCOMPARE(answer.getValueList().size(), 2);
    QCOMPARE(answer.getValueList().at(0).first, 1);
    QCOMPARE(answer.getValueList().at(1).first, 3);

    // kind 13, key 0: the first fan, not the sensor
    const MyStatusData fan = m.updateStatus(statusOf(13, kAirco, {{0, QVariant(3)}}));
    QCOMPARE(fan.getValueList().size(), 1);
    QCOMPARE(static_cast<MyFanIo *>(m.getIo(1))->getSpeed(), quint8(3));
    // There is no IO 9, so the entry is dropped without touching the others.
    const MyStatusData none = m.updateStatus(statusOf(0, kAirco, {{9, QVariant(1)}}));
    QVERIFY(none.getValueList().isEmpty());
    QCOMPARE(none.getAddress(), kAirco);
}

void TestModbusModules::createDynamicIoRefusesClashingIndex_data()
{
    QTest::addColumn<bool>("generic");
    QTest::newRow("air conditioner") << false;
    QTest::newRow("generic") << true;
}

// The index is 16 bits but an IO's is 8: 256 would become 0, a duplicate.
void TestModbusModules::createDynamicIoRefusesClashingIndex()
{
    QFETCH(bool, generic);
    // The cast makes the first branch a pointer to the common base, to which the second branch
    // then converts; the conditional needs one type for both.
    QScopedPointer<MyBaseModbusModule, QBaseModule::Discard> m(generic ? static_cast<MyBaseModbusModule *>(QBaseModule::make<MyGenModbusModule>(kGen, QVersionNumber(1)))
                                                 : QBaseModule::make<MyAircoModbusModule>(kAirco, QVersionNumber(1)));
    // The generic device is empty at first, so index 0 has to be taken before it can clash. The
    // air conditioner already has its sensor there.
    if (generic)
        QVERIFY(MyOifManagerTestAccess::createDynamicIo(*m, 8, 0));
    const int before = m->getIoCount();
    LogCapture log;
    QVERIFY(!MyOifManagerTestAccess::createDynamicIo(*m, 13, 256));
    QVERIFY(!MyOifManagerTestAccess::createDynamicIo(*m, 13, 0));
    QCOMPARE(m->getIoCount(), before);
    // One log line for each refusal: 256, which would wrap to 0, and 0 itself.
    QCOMPARE(log.count(), 2);
}

// The IOs get the indexes 0, 1, 5 and 6, leaving a gap. getIo must go by these indexes: 5 is found
// although there are just four IOs, and 2 gives null although it is below the count.
void TestModbusModules::genLookupsByIndex()
{
    LocalModule<MyGenModbusModule> mHeld(kGen, QVersionNumber(1));
    MyGenModbusModule &m = *mHeld;
    QCOMPARE(m.getIoCount(), 0);
    QVERIFY(m.canAddDynamicIo(1));
    QVERIFY(dynamic_cast<MySwingModbusIo *>(MyOifManagerTestAccess::createDynamicIo(m, 54, 0)));
    QVERIFY(MyOifManagerTestAccess::createDynamicIo(m, 1, 1));
    QVERIFY(MyOifManagerTestAccess::createDynamicIo(m, 57, 5));
    // Type 3 is not in the supported list checked below, yet createDynamicIo makes an IO for it,
    // one without the Modbus base. Code that walks the IOs must therefore test the cast to
    // MyBaseModbusIo.
    QBaseIo *plain = MyOifManagerTestAccess::createDynamicIo(m, 3, 6);
    QVERIFY(plain);
    QVERIFY(!dynamic_cast<MyBaseModbusIo *>(plain));
    QCOMPARE(int(m.getIo(5)->getTypeIo()), 57);
    QVERIFY(!m.getIo(2));
    QCOMPARE(m.getIoOfKind(0, 5), m.getIo(5));
    QCOMPARE(MyGenModbusModule::getSupportedIoTypes(), (QList<int>{1, 8, 56, 57, 13, 54, 24, 55}));
}

// A walk over a device's IOs answers what the module holds now: an IO taken
// out, deleted or added since the last walk.
void TestModbusModules::ioWalksFollowDynamicIoChanges()
{
    // Missing IOs stay in the list as null, so a comparison shows both which IOs are found and at
    // which index.
    auto walk = [](const QBaseModule &m, int upTo) {
        QList<QBaseIo *> ios;
        for (int i = 0; i < upTo; ++i)
            ios << m.getIo(i);
        return ios;
    };
    LocalObjects local;
    MyGenModbusModule &gen = local.make<MyGenModbusModule>(kGen, QVersionNumber(1));
    QBaseIo *relay = MyOifManagerTestAccess::createDynamicIo(gen, 1, 0);
    QBaseIo *sensor = MyOifManagerTestAccess::createDynamicIo(gen, 8, 1);
    QBaseIo *status = MyOifManagerTestAccess::createDynamicIo(gen, 55, 2);
    QVERIFY(relay && sensor && status);
    // This first walk matters: a lookup that remembers its results would be filled here, and the
    // walks after each change would then show stale pointers.
    QCOMPARE(walk(gen, 3), (QList<QBaseIo *>{relay, sensor, status}));
    MyOifManagerTestAccess::deleteDynamicIo(gen, sensor);
    QCOMPARE(gen.getIoCount(), 2);
    // On the generic device a removed IO leaves a hole: status keeps index 2, and index 1 is free
    // for the fan created next.
    QCOMPARE(walk(gen, 3), (QList<QBaseIo *>{relay, nullptr, status}));
    QBaseIo *fan = MyOifManagerTestAccess::createDynamicIo(gen, 13, 1);
    QVERIFY(fan);
    QCOMPARE(walk(gen, 3), (QList<QBaseIo *>{relay, fan, status}));
    QCOMPARE(gen.getIoCount(), 3);
    // A taken IO is out of the module but not destroyed, so the scoped pointer has to dispose of
    // it.
    QScopedPointer<QBaseIo, QBaseIo::Discard> taken(MyOifManagerTestAccess::takeDynamicIo(gen, relay));
    QCOMPARE(walk(gen, 3), (QList<QBaseIo *>{nullptr, fan, status}));

    // the air conditioner's IOs are its list in kind order, by position
    MyAircoModbusModule &airco = local.make<MyAircoModbusModule>(kAirco, QVersionNumber(1));
    // The pointers are read before the deletion, because the positions change with it: the fan
    // moves from 1 to 0 and position 3 becomes empty.
    QBaseIo *fanSpeed = airco.getIo(1);
    QBaseIo *vanes = airco.getIo(2);
    QBaseIo *state = airco.getIo(3);
    MyOifManagerTestAccess::deleteDynamicIo(airco, airco.getIo(0));
    QCOMPARE(airco.getIoCount(), 3);
    QCOMPARE(walk(airco, 4), (QList<QBaseIo *>{fanSpeed, vanes, state, nullptr}));
}

// Five entries go in and four come back. For key 5 the int 1 is refused, since a relay status must
// be a real boolean, and the true that follows under the same key is applied.
void TestModbusModules::genStatus()
{
    LocalModule<MyGenModbusModule> mHeld(kGen, QVersionNumber(1));
    MyGenModbusModule &m = *mHeld;
    MyOifManagerTestAccess::createDynamicIo(m, 1, 5);
    MyOifManagerTestAccess::createDynamicIo(m, 57, 6);
    MyOifManagerTestAccess::createDynamicIo(m, 56, 7);
    MyOifManagerTestAccess::createDynamicIo(m, 55, 8);
    LogCapture log;
    // keys are IO indexes: 5, 6 and 7 are not below the IO count and still apply
    MyStatusData answer = m.updateStatus(statusOf(0, kGen,
                                                  {{5, QVariant(1)}, {5, QVariant(true)}, {6, QVariant(20.0f)},
                                                   {7, QVariant(42)}, {8, QVariant(QByteArray("raw"))}}));
    QVERIFY(log.containsPart(QStringLiteral("status must be a boolean")));
    QVERIFY(m.getIo(5)->isStatusOn());
    QCOMPARE(answer.getValueList().size(), 4);
    QCOMPARE(static_cast<MyDeviceStatusIo *>(m.getIo(8))->getRawStatus(), QByteArray("raw"));

    // The analog input ignores tiny changes. From 20.0 to 20.0004 nothing is reported, while
    // 20.002, about 0.002 away, is applied and answered.
    answer = m.updateStatus(statusOf(0, kGen, {{6, QVariant(20.0004f)}}));
    QVERIFY(answer.getValueList().isEmpty());
    answer = m.updateStatus(statusOf(0, kGen, {{6, QVariant(20.002f)}}));
    QCOMPARE(answer.getValueList().size(), 1);
    QCOMPARE(static_cast<MyAnalogInputIo *>(m.getIo(6))->getAnalogValue(), 20.002f);
}

// 97 and 101 are no types of the IOs created here but stand for groups of them. Of the five IOs,
// 97 gathers two, 101 and 2 one each, and 0 gives the lot.
void TestModbusModules::genStatusData()
{
    LocalModule<MyGenModbusModule> mHeld(kGen, QVersionNumber(1));
    MyGenModbusModule &m = *mHeld;
    MyOifManagerTestAccess::createDynamicIo(m, 24, 0);
    MyOifManagerTestAccess::createDynamicIo(m, 56, 1);
    MyOifManagerTestAccess::createDynamicIo(m, 57, 2);
    MyOifManagerTestAccess::createDynamicIo(m, 55, 3);
    MyOifManagerTestAccess::createDynamicIo(m, 1, 4);
    QCOMPARE(m.getStatusData(97).getValueList().size(), 2);
    QCOMPARE(m.getStatusData(101).getValueList().size(), 1);
    QCOMPARE(m.getStatusData(2).getValueList().size(), 1);
    QCOMPARE(m.getStatusData(0).getValueList().size(), 5);
}

void TestModbusModules::deviceStream()
{
    LocalObjects local;
    MyGenModbusModule &m = local.make<MyGenModbusModule>(kGen, QVersionNumber(1));
    // 17 differs from the 0 of a new device's IO, so it can be recognised after the round trip.
    m.setSlaveId(17);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        m.serializeParam(out);
    }
    MyGenModbusModule &back = local.make<MyGenModbusModule>(kGen, QVersionNumber(1));
    QDataStream in(bytes);
    back.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.getSlaveId(), quint16(17));

    QByteArray v2 = bytes;
    // QDataStream writes big-endian by default, so byte 3 is the low byte of the leading 32-bit
    // version, and this turns it into version 2.
    v2[3] = 2;
    MyGenModbusModule &other = local.make<MyGenModbusModule>(kGen, QVersionNumber(1));
    other.setSlaveId(5);
    LogCapture log;
    QDataStream in2(v2);
    other.deSerializeParam(in2);
    QCOMPARE(other.getSlaveId(), quint16(5));
    QVERIFY(log.contains(QStringLiteral("Unexpected version, unable to read param")));
    // Nine bytes end the stream in the middle of the data, after the 4-byte version. The slave id
    // 5 set earlier must survive this as well as the unknown version.
    QDataStream cut(bytes.left(9));
    other.deSerializeParam(cut);
    QCOMPARE(other.getSlaveId(), quint16(5));
}

// Setting the interface's parameters must reach the children already attached. The air conditioner
// is first switched to TCP, so the test also proves that the serial settings replace another
// configuration type and don't merely fill in a default.
void TestModbusModules::interfaceHandsDownSerialSettings()
{
    LocalObjects local;
    MyVoxAl02Module &vox = local.make<MyVoxAl02Module>(kVox, QVersionNumber(1));
    QCOMPARE(vox.getMaxDynamicIo(), 64);
    QCOMPARE(vox.getIoCount(), 0);
    QCOMPARE(vox.getParam().getUpdatePeriod(), quint16(10));
    MyGenModbusModule &a = local.make<MyGenModbusModule>(kGen, QVersionNumber(1));
    MyAircoModbusModule &b = local.make<MyAircoModbusModule>(kAirco, QVersionNumber(1));
    a.setSlaveId(3);
    b.setSlaveId(3);
    b.getModbusParam()->getComConfig().setTcpConfig(MyModbusSlaveTcpConfigItem());
    // The children are passed by serial number. The list is filled before setParam, which is the
    // call that hands the settings down.
    vox.setChildList({{kGen, &a}, {kAirco, &b}});

    MyParamVoxAl02Module param;
    MyModbusSlaveSerialConfigItem serial;
    serial.setBaudrate(19200);
    param.setSerialConfig(serial);
    vox.setParam(param);
    for (MyBaseModbusModule *d : {static_cast<MyBaseModbusModule *>(&a), static_cast<MyBaseModbusModule *>(&b)}) {
        QCOMPARE(d->getModbusParam()->getComConfig().getConfigType(), MyModbusComConfigItem::ConfigSerial);
        QCOMPARE(d->getModbusParam()->getComConfig().getSerialConfig().getBaudrate(), 19200);
    }
    // two children share the slave id: the lower serial wins, whatever the hash order
    QCOMPARE(vox.findModuleBySlaveId(3), static_cast<MyBaseModbusModule *>(&a));
    QVERIFY(!vox.findModuleBySlaveId(4));
    // Detaching the devices leaves the interface without pointers to them when the local objects
    // are destroyed.
    vox.setChildList({});
}

// The period of 150 is told from the default of 10 after reading back. With the version byte
// changed to 2, the reader logs a message and the default 10 stays.
void TestModbusModules::interfaceStream()
{
    LocalObjects local;
    MyVoxAl02Module &vox = local.make<MyVoxAl02Module>(kVox, QVersionNumber(1));
    MyParamVoxAl02Module param;
    param.setUpdatePeriod(150);
    vox.setParam(param);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        vox.serializeParam(out);
    }
    MyVoxAl02Module &back = local.make<MyVoxAl02Module>(kVox, QVersionNumber(1));
    QDataStream in(bytes);
    back.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(back.getParam().isSlowUpdate());

    bytes[3] = 2;
    MyVoxAl02Module &other = local.make<MyVoxAl02Module>(kVox, QVersionNumber(1));
    LogCapture log;
    QDataStream in2(bytes);
    other.deSerializeParam(in2);
    QCOMPARE(other.getParam().getUpdatePeriod(), quint16(10));
    QVERIFY(log.contains(QStringLiteral("Unexpected version, unable to read param")));
    // With version 250 the module must not be offered any update, neither the general one nor the
    // STM32 one.
    MyVoxAl02Module &virtualVox = local.make<MyVoxAl02Module>(kVox, QVersionNumber(250));
    QVERIFY(!virtualVox.isUpdatable());
    QVERIFY(!virtualVox.isStm32Updatable());
}

// This interface has a single IO of type 11, and a default-constructed status is answered with an
// empty list.
void TestModbusModules::firstGenerationInterface()
{
    LocalModule<QModBusModule> mHeld(0x35000004, QVersionNumber(1));
    QModBusModule &m = *mHeld;
    QCOMPARE(m.getIoCount(), 1);
    QCOMPARE(m.getIoCountOfKind(0), 0);
    QCOMPARE(m.getIo(0)->getName(), QStringLiteral("ModBus interface"));
    QCOMPARE(int(m.getIo(0)->getTypeIo()), 11);
    QVERIFY(!m.getIo(1));
    QVERIFY(m.updateStatus(MyStatusData()).getValueList().isEmpty());
}

// Addresses go up to 63. A setter call with 64 returns false and keeps the old value, and the same
// limit holds for an address that arrives in a record.
void TestModbusModules::rtdNetRecord()
{
    LocalObjects local;
    QZevOveModule &m = local.make<QZevOveModule>(0x47000005, QVersionNumber(1));
    QCOMPARE(m.getDeviceKind(), 1);
    QVERIFY(m.setModBusAdr(63));
    LogCapture log;
    QVERIFY(!m.setModBusAdr(64));
    QCOMPARE(m.getModBusAdr(), quint8(63));
    QVERIFY(log.contains(QStringLiteral("Error bad ModBus address (max 63):  64")));
    m.setModBusAdr(5);
    m.setOptionFlag(true);
    SData127 rec;
    QVERIFY(m.fillOv2Table(&rec, nullptr));
    const QByteArray &b = rec.bytes();
    // Byte 5 of the record carries the address 5 set above. The rest, 124 bytes, must be zero,
    // which makes the record 132 bytes long.
    QCOMPARE(b.left(8), QByteArray::fromHex("010b000001050001"));
    QCOMPARE(b.mid(8), QByteArray(124, '\0'));

    QZevOveModule &back = local.make<QZevOveModule>(0x47000006, QVersionNumber(1));
    QVERIFY(back.setParamFromStruct(28, reinterpret_cast<qintptr>(&rec), 1, nullptr));
    QCOMPARE(back.getModBusAdr(), quint8(5));
    QVERIFY(back.getOptionFlag());
    // Byte 4 now names a device type the module doesn't expect and byte 5 an address above 63. The
    // call still returns true, but the address stays 5 and the type mismatch is logged, so a
    // caller can't tell from the result that values were refused.
    rec.bytes()[4] = 2;
    rec.bytes()[5] = 64;
    QVERIFY(back.setParamFromStruct(28, reinterpret_cast<qintptr>(&rec), 1, nullptr));
    QCOMPARE(back.getModBusAdr(), quint8(5));
    QVERIFY(log.containsPart(QStringLiteral("Error in modbus type Zevove expected :")));
    // False is returned for a null record and for a parameter type other than 28, the type the
    // module itself reports.
    QVERIFY(!back.setParamFromStruct(28, 0, 1, nullptr));
    QVERIFY(!back.setParamFromStruct(27, reinterpret_cast<qintptr>(&rec), 1, nullptr));
    QCOMPARE(back.getParamTypeOv2(), 28);

    // the sensor is known by the device's address
    QCOMPARE(static_cast<QTempIo *>(back.getIo(0))->getAbsoluteAdrInString(false), QStringLiteral("Address MODBUS :5"));
}

// Kind 0 finds by position again, while other kinds count within their type: IO 2 is the second of
// its type and so has type index 1. An IO of another module gives -1, even though it is the first
// one there.
void TestModbusModules::rtdNetLookups()
{
    LocalObjects local;
    QZevOveModule &m = local.make<QZevOveModule>(0x47000007, QVersionNumber(1));
    m.setName(QStringLiteral("Salon"));
    m.setModBusAdr(5);
    // The description joins the name with the Modbus address in brackets, so setModBusAdr has to
    // come before it.
    QCOMPARE(m.getModuleDescription(true, true), QStringLiteral("Salon[Address MODBUS :5]"));
    QVERIFY(!m.getIoOfKind(30, 2));
    QVERIFY(!m.getIoOfKind(8, 1));
    QCOMPARE(m.getIoOfKind(0, 2), m.getIo(2));
    QCOMPARE(m.getIoTypeIndex(m.getIo(2)), 1);
    QCOMPARE(m.getIoTypeIndex(m.getIo(0)), 0);
    QModBusModule &other = local.make<QModBusModule>(0x35000004, QVersionNumber(1));
    QCOMPARE(m.getIoTypeIndex(other.getIo(0)), -1);
    QCOMPARE(m.getIo(1)->getName(), QStringLiteral("RTD_NET fan speed"));
}

QTEST_GUILESS_MAIN(TestModbusModules)
#include "tst_modbusmodules.moc"
