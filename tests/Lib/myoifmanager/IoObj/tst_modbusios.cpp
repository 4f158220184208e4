/*
 * Makes IOs of the Modbus classes, and a few plain ones, feeds them values, registers or
 * hand-built records, and checks their getters, warnings and streams. Round trips follow one path:
 * streamed() collects what serializeParam writes, and deSerializeParam of a second, fresh IO reads
 * it, so a value found there came from the bytes or from that IO's own setup. Damaged records are
 * built by hand to show what an IO keeps when reading stops. Each test makes its own IOs, so the
 * tests need no order between them.
 */
#include <QtTest>

#include "IoObj/myanaloginmodbusio.h"
#include "IoObj/mydevicestatusmodbusio.h"
#include "IoObj/myelecmodbusio.h"
#include "IoObj/myfanmodbusio.h"
#include "IoObj/mypercentinmodbusio.h"
#include "IoObj/myswingmodbusio.h"
#include "IoObj/mytempmodbusio.h"
#include "IoObj/mytormodbusio.h"
#include "ModuleObj/qdimmodule.h"
#include "oiftestaccess.h"
#include "ParamObj/qparamsensor.h"
#include "logcapture.h"

// The IOs of devices of other makers and their register sets.
class TestModbusIos : public QObject
{
    Q_OBJECT

private slots:
    void registerSets_data();
    void registerSets();
    // Qt Test takes a test's rows from the slot of the same name ending in _data. Forwarding keeps
    // one table for both tests, so a class added there is checked for its registers and for being
    // a room sensor; that second test fetches only the cls column.
    void roomSensorOfEachKind_data() { registerSets_data(); }
    void roomSensorOfEachKind();
    void unacceptedKindAnswersFalse();
    void blockStream();
    void blockStreamFailures_data();
    void blockStreamFailures();
    void itemListKeepsLastOfAKind();
    void slaveIdOutsideModbusModule();
    void tempItemsFollowTheFlag();
    void tempDeviceIncrement_data();
    void tempDeviceIncrement();
    void tempRefusesBadStep();
    void tempReopenKeepsNarrowedLimits();
    void tempLimitsAndChecks();
    void elecFlags();
    void fanTakesAnySpeed();
    void analogValueAndText();
    void valueConditions_data();
    void valueConditions();
    void screenScale();
    void analogStream();
    void deviceStatusLog();
    void deviceStatusLogIsCapped();
};

namespace {
// Gives the parameter record alone, in the byte order and number format a default QDataStream
// uses. The readers in these tests use the same defaults; a change of stream version or precision
// on one side only would break the round trips.
QByteArray streamed(QBaseIo &io)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    io.serializeParam(out);
    return bytes;
}

// The day is fixed, so two events with the same hour have the same time. The device status log
// holds one entry per time, and the tests use this to replace an entry.
MyEventLogItem logEvent(int hour, MyEventLogItem::LevelStatus level, const QByteArray &text)
{
    MyEventLogItem e;
    e.setLevel(level);
    e.setData(text);
    e.setTime(QDateTime(QDate(2024, 6, 1), QTime(hour, 0)));
    return e;
}
} // namespace

// One row per IO class. The lists hold register kinds as numbers: those the IO has when new, those
// sent on change, and those whose output script is mandatory. The input script is mandatory for
// every kind, so it has no column. An empty list means that no kind of that IO has the property.
void TestModbusIos::registerSets_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QList<int>>("onChange");
    QTest::addColumn<QList<int>>("outMandatory");
    QTest::addColumn<int>("typeIo");
    QList<int> elec;
    // The energy IO holds the 27 kinds from 7 to 33, of which only the last, 33, is sent on
    // change.
    for (int k = 7; k <= 33; ++k)
        elec.append(k);
    QTest::newRow("relay") << "tor" << QList<int>{34} << QList<int>{34} << QList<int>{34} << 1;
    QTest::newRow("fan") << "fan" << QList<int>{5} << QList<int>{5} << QList<int>{5} << 13;
    QTest::newRow("vanes") << "swing" << QList<int>{6} << QList<int>{6} << QList<int>{6} << 54;
    QTest::newRow("energy") << "elec" << elec << QList<int>{33} << QList<int>{} << 24;
    QTest::newRow("temperature") << "temp" << QList<int>{1} << QList<int>{} << QList<int>{} << 8;
    QTest::newRow("analog") << "analog" << QList<int>{37} << QList<int>{} << QList<int>{} << 57;
    QTest::newRow("percent") << "percent" << QList<int>{36} << QList<int>{} << QList<int>{} << 56;
    QTest::newRow("status") << "status" << QList<int>{4, 35} << QList<int>{4, 35} << QList<int>{} << 55;
}

namespace {
// The caller owns the IO and must free it through QBaseIo::Discard, as the scoped pointers below
// do. A name not matched here gives the status IO: the "status" row relies on this, and a misspelt
// name would end there too.
QBaseIo *makeIo(const QString &cls)
{
    if (cls == "tor") return QBaseIo::make<MyTorModbusIo>(nullptr, 0);
    if (cls == "fan") return QBaseIo::make<MyFanModbusIo>(nullptr, 0);
    if (cls == "swing") return QBaseIo::make<MySwingModbusIo>(nullptr, 0);
    if (cls == "elec") return QBaseIo::make<MyElecModbusIo>(nullptr, 0);
    if (cls == "temp") return QBaseIo::make<MyTempModbusIo>(nullptr, 0);
    if (cls == "analog") return QBaseIo::make<MyAnalogInModbusIo>(nullptr, 0);
    if (cls == "percent") return QBaseIo::make<MyPercentInModbusIo>(nullptr, 0);
    return QBaseIo::make<MyDeviceStatusModbusIo>(nullptr, 0);
}
} // namespace

void TestModbusIos::registerSets()
{
    QFETCH(QString, cls);
    QFETCH(QList<int>, kinds);
    QFETCH(QList<int>, onChange);
    QFETCH(QList<int>, outMandatory);
    QFETCH(int, typeIo);
    QScopedPointer<QBaseIo, QBaseIo::Discard> io(makeIo(cls));
    // The factory returns the common base, and the register methods belong to MyBaseModbusIo, so
    // the cast also proves that the class takes Modbus registers.
    auto *m = dynamic_cast<MyBaseModbusIo *>(io.data());
    QVERIFY(m);
    QCOMPARE(int(io->getTypeIo()), typeIo);
    QCOMPARE(io->getIoSubType(), 2);
    QList<int> held;
    for (auto k : m->getRegisterTypes())
        held.append(k);
    // The lists are compared in order, so getRegisterTypes must give the kinds in ascending order,
    // as the rows list them.
    QCOMPARE(held, kinds);
    for (int k : kinds) {
        const MyLuaModbusItem item = m->getLuaModbusItem(MyBaseModbusIo::Kind(k));
        QCOMPARE(item.getModbusOvItem().isSendOnChange(), onChange.contains(k));
        QVERIFY(item.isLuaInMandat());
        QCOMPARE(item.isLuaOutMandat(), outMandatory.contains(k));
        QCOMPARE(item.getOvLuaConstants(), MyLuaModbusItem::getDefaultOvLuaConstants(k));
        // the status IO too: every open of a file gives its items these descriptions
        QCOMPARE(item.getModbusOvItem().getDescription(), MyLuaModbusItem::getRegisterDescription(k));
    }
}

// The file writer asks each IO whether it is a room sensor (its regulation
// links are written from it): the temperature IO of a device of another maker
// is one, through its own class; no other kind is.
void TestModbusIos::roomSensorOfEachKind()
{
    QFETCH(QString, cls);
    QScopedPointer<QBaseIo, QBaseIo::Discard> io(makeIo(cls));
    QCOMPARE(io->asTempIo(), dynamic_cast<QTempIo *>(io.data()));
    QCOMPARE(io->asTempIo() != nullptr, cls == QLatin1String("temp"));
}

// A kind read from a file can be one the IO does not take: no exception, false.
void TestModbusIos::unacceptedKindAnswersFalse()
{
    LocalObjects local;
    MyTorModbusIo &tor = local.make<MyTorModbusIo>(nullptr, 0);
    MyElecModbusIo &elec = local.make<MyElecModbusIo>(nullptr, 0);
    LogCapture log;
    // The relay IO takes the error kind for reading but not for writing, and says so without a
    // warning. The three calls after the count check ask for kinds the IO does not take, and each
    // adds one warning.
    QVERIFY(!tor.isDataWritable(MyOvEnumBase::RegisterError));
    QVERIFY(tor.isDataReadable(MyOvEnumBase::RegisterError));
    QCOMPARE(log.count(), 0);
    QVERIFY(!tor.isDataReadable(MyOvEnumBase::RegisterSerial));
    QVERIFY(!tor.isDataWritable(MyOvEnumBase::RegisterFanSpeed));
    QVERIFY(!elec.isDataReadable(MyOvEnumBase::RegisterError));
    QVERIFY(!elec.isDataReadable(MyOvEnumBase::RegisterAnalog));
    QCOMPARE(log.count(), 3);
}

void TestModbusIos::blockStream()
{
    LocalObjects local;
    MyTorModbusIo &io = local.make<MyTorModbusIo>(nullptr, 0);
    MyModbusRegItem reg;
    reg.setRegisterType(MyModbusRegItem::RegTypeCoil);
    reg.setAddress(12);
    io.getLuaModbusItemRef(MyOvEnumBase::RegisterRelayState).getModbusOvItem().addModbusReg(reg);
    io.getLuaModbusItemRef(MyOvEnumBase::RegisterRelayState).setScriptIn(QStringLiteral("return reg[1]"));
    io.setOnState(1);
    const QByteArray bytes = streamed(io);
    // Reads only the head of the record: the version of the class's own part, the version of the
    // register block, then the number of items. The order is fixed, since the hand-built blocks of
    // the failure test start with the same three numbers.
    QDataStream head(bytes);
    qint32 version = 0, blockVersion = 0, count = 0;
    head >> version >> blockVersion >> count;
    QCOMPARE(version, 1);
    QCOMPARE(blockVersion, 1);
    QCOMPARE(count, 1);

    MyTorModbusIo &back = local.make<MyTorModbusIo>(nullptr, 0);
    QDataStream in(bytes);
    back.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // A reader that left bytes behind would shift whatever follows this record in a longer stream,
    // so the end must be reached exactly.
    QVERIFY(in.atEnd());
    QVERIFY(back.getLuaModbusItem(MyOvEnumBase::RegisterRelayState)
            == io.getLuaModbusItem(MyOvEnumBase::RegisterRelayState));
    // The look-up goes from a register to the kinds using it and needs both type and address to
    // match: coil 12 finds the relay state, coil 13 nothing.
    QCOMPARE(back.getRegisterTypesUsing(MyModbusRegItem::RegTypeCoil, 12),
             QList<MyBaseModbusIo::Kind>{MyOvEnumBase::RegisterRelayState});
    QVERIFY(back.getRegisterTypesUsing(MyModbusRegItem::RegTypeCoil, 13).isEmpty());
}

void TestModbusIos::blockStreamFailures_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("itemsLeft");
    // Builds a block with a chosen version and announced count, then writes the given number of
    // items and cuts bytes off the end. The count and the items are separate arguments, so the two
    // can disagree.
    auto block = [](qint32 version, qint32 count, int items, int cutBytes, qint32 itemVersion) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(1) << version << count;
        for (int i = 0; i < items; ++i) {
            MyLuaModbusItem item;
            // Kinds 20, 21 and so on are distinct and none is the relay state, so an item taken
            // from a failed block would show up in the list the test checks.
            item.getModbusOvItem().setOvRegister(MyOvEnumBase::EnumThirdPartySensorRegisterType(20 + i));
            QByteArray one;
            QDataStream o(&one, QIODevice::WriteOnly);
            o << item;
            // An item starts with its version as a 32-bit big-endian number; byte 3 is the lowest,
            // so writing 2 there turns version 1 into version 2.
            one[3] = char(itemVersion);
            out.writeRawData(one.constData(), one.size());
        }
        return bytes.left(bytes.size() - cutBytes);
    };
    QTest::newRow("version 2") << block(2, 0, 0, 0, 1) << "of MyBaseModbusIo parameters not handled !!" << 1;
    // Two items are whole and the third lacks its last 5 bytes. The one item left is the relay
    // IO's default, so the two good ones must not be kept either: a block is taken whole or not at
    // all.
    QTest::newRow("cut in third item") << block(1, 3, 3, 5, 1) << "Unable to extract MyLuaModbusItem for MyBaseModbusIo"
                                       << 1;
    QTest::newRow("item of version 2") << block(1, 2, 2, 0, 2) << "Unable to extract MyLuaModbusItem for MyBaseModbusIo"
                                       << 1;
    // An announced count of 0 is valid, unlike a failed block: it replaces the default item with
    // an empty list.
    QTest::newRow("count 0") << block(1, 0, 0, 0, 1) << "" << 0;
}

void TestModbusIos::blockStreamFailures()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(int, itemsLeft);
    LocalIo<MyTorModbusIo> ioHeld(nullptr, 0);
    MyTorModbusIo &io = *ioHeld;
    LogCapture log;
    QDataStream in(block);
    io.deSerializeParam(in);
    QCOMPARE(io.getRegisterTypes().size(), itemsLeft);
    if (!warning.isEmpty())
        QVERIFY2(log.containsPart(warning), qPrintable(log.messages().join('\n')));
    if (itemsLeft)
        QVERIFY(io.hasRegisterType(MyOvEnumBase::RegisterRelayState));
}

void TestModbusIos::itemListKeepsLastOfAKind()
{
    LocalIo<MyFanModbusIo> ioHeld(nullptr, 0);
    MyFanModbusIo &io = *ioHeld;
    MyLuaModbusItem a;
    a.getModbusOvItem().setOvRegister(MyOvEnumBase::RegisterFanSpeed);
    a.setScriptIn(QStringLiteral("first"));
    MyLuaModbusItem b = a;
    b.setScriptIn(QStringLiteral("second"));
    // Both items are of the same kind. The list keeps one per kind and the later one wins, so
    // "second" remains.
    io.setLuaModbusItemList({a, b});
    QCOMPARE(io.getLuaModbusItemList().size(), 1);
    QCOMPARE(io.getLuaModbusItem(MyOvEnumBase::RegisterFanSpeed).getScriptIn(), QStringLiteral("second"));
    // Asking for the registers of a kind the IO does not hold gives an empty list.
    QVERIFY(io.getModbusRegs(MyOvEnumBase::RegisterAnalog).isEmpty());
}

// The slave id belongs to the parent module. With a parent of another sort the IO answers 0 and
// logs a warning.
void TestModbusIos::slaveIdOutsideModbusModule()
{
    LocalObjects local;
    QDimModule &module = local.make<QDimModule>(0xF0000001, QVersionNumber(1));
    MyTorModbusIo &io = local.make<MyTorModbusIo>(&module, 0);
    LogCapture log;
    QCOMPARE(io.getSlaveId(), quint16(0));
    QVERIFY(log.contains(QStringLiteral("Parent module is not an handled MyBaseModbusModule")));
}

// Setting the flag adds the set-point and mode items to the temperature item and keeps the script
// already there. Clearing it removes nothing: the count stays at 3, so the scripts of the added
// items are not lost when the flag is switched back and forth.
void TestModbusIos::tempItemsFollowTheFlag()
{
    LocalIo<MyTempModbusIo> ioHeld(nullptr, 0);
    MyTempModbusIo &io = *ioHeld;
    QCOMPARE(io.getRegisterTypes(), QList<MyBaseModbusIo::Kind>{MyOvEnumBase::RegisterTemperature});
    io.getLuaModbusItemRef(MyOvEnumBase::RegisterTemperature).setScriptIn(QStringLiteral("kept"));
    io.setFlag(true);
    QCOMPARE(io.getRegisterTypes().size(), 3);
    QCOMPARE(io.getLuaModbusItem(MyOvEnumBase::RegisterTemperature).getScriptIn(), QStringLiteral("kept"));
    QVERIFY(io.getLuaModbusItem(MyOvEnumBase::RegisterSetpoint).isLuaOutMandat());
    QVERIFY(io.getLuaModbusItem(MyOvEnumBase::RegisterMode).getModbusOvItem().isSendOnChange());
    io.setFlag(false);
    QCOMPARE(io.getRegisterTypes().size(), 3);
}

void TestModbusIos::tempDeviceIncrement_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("increment");
    QTest::newRow("0.3") << 0.3 << 0.6;
    QTest::newRow("1.0") << 1.0 << 1.0;
    QTest::newRow("2.0") << 2.0 << 0.0;
}

void TestModbusIos::tempDeviceIncrement()
{
    QFETCH(double, step);
    QFETCH(double, increment);
    LocalIo<MyTempModbusIo> ioHeld(nullptr, 0);
    MyTempModbusIo &io = *ioHeld;
    QCOMPARE(io.getParamSensor()->getSetPointIncrement(), 0.5);
    QVERIFY(io.setDeviceIncrement(step));
    // The tolerance is absolute because one row expects 0.0, where a tolerance relative to the
    // value would shrink to nothing.
    QVERIFY(qAbs(io.getParamSensor()->getSetPointIncrement() - increment) < 1e-9);
}

// A step of 0 (a file can hold it) would divide by zero and save NaN.
void TestModbusIos::tempRefusesBadStep()
{
    LocalObjects local;
    MyTempModbusIo &io = local.make<MyTempModbusIo>(nullptr, 0);
    LogCapture log;
    for (double bad : {0.0, -0.5, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        QVERIFY(!io.setDeviceIncrement(bad));
    QCOMPARE(io.getDeviceIncrement(), 0.5);
    QCOMPARE(io.getParamSensor()->getSetPointIncrement(), 0.5);
    // One warning for each of the four refused steps.
    QCOMPARE(log.count(), 4);

    // the same step in a saved record leaves the IO's step as it was
    MyTempModbusIo &saved = local.make<MyTempModbusIo>(nullptr, 0);
    QByteArray bytes = streamed(saved);
    QDataStream patch(&bytes, QIODevice::ReadWrite);
    // The record starts with a 4-byte version, followed by the step as an 8-byte double. Writing
    // 0.0 at offset 4 overwrites the step in place and leaves the rest of the record aligned.
    patch.device()->seek(4);
    patch << 0.0;
    MyTempModbusIo &back = local.make<MyTempModbusIo>(nullptr, 0);
    QDataStream in(bytes);
    back.deSerializeParam(in);
    QCOMPARE(back.getDeviceIncrement(), 0.5);
    QVERIFY(!std::isnan(back.getParamSensor()->getSetPointIncrement()));
}

// Reading must not run the device values through the setters while the
// set-point flag is still false: that would copy them over narrowed limits.
void TestModbusIos::tempReopenKeepsNarrowedLimits()
{
    LocalObjects local;
    MyTempModbusIo &io = local.make<MyTempModbusIo>(nullptr, 0);
    io.setFlag(true);
    // The device allows 12 to 32 and the sensor is narrowed to 15 to 26. All four values differ,
    // so a device limit copied over a sensor limit on reading would show: 26 would become 32, and
    // 15 would become 12.
    io.setDeviceMaxHeatSetPoint(32.0);
    io.setDeviceMinHeatSetPoint(12.0);
    io.getParamSensor()->setMaxHeatSetPoint(26.0);
    io.getParamSensor()->setMinHeatSetPoint(15.0);
    const QByteArray bytes = streamed(io);

    // the sensor's limits come from its parameter table, read before the stream
    MyTempModbusIo &back = local.make<MyTempModbusIo>(nullptr, 0);
    back.getParamSensor()->setMaxHeatSetPoint(26.0);
    back.getParamSensor()->setMinHeatSetPoint(15.0);
    QDataStream in(bytes);
    back.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(back.getFlag());
    QCOMPARE(back.getDeviceMaxHeatSetPoint(), 32.0);
    QCOMPARE(back.getDeviceMinHeatSetPoint(), 12.0);
    QCOMPARE(back.getParamSensor()->getMaxHeatSetPoint(), 26.0);
    QCOMPARE(back.getParamSensor()->getMinHeatSetPoint(), 15.0);
    QCOMPARE(back.getRegisterTypes().size(), 3);
}

void TestModbusIos::tempLimitsAndChecks()
{
    LocalObjects local;
    MyTempModbusIo &io = local.make<MyTempModbusIo>(nullptr, 0);
    // With the flag set, a device maximum only caps the sensor's: 32 leaves 30 alone, while 28
    // pulls it down to 28. With the flag cleared, the device value is copied as it is, so 32
    // raises the sensor's maximum again.
    io.setFlag(true);
    io.getParamSensor()->setMaxHeatSetPoint(30.0);
    io.setDeviceMaxHeatSetPoint(32.0);
    QCOMPARE(io.getParamSensor()->getMaxHeatSetPoint(), 30.0);
    io.setDeviceMaxHeatSetPoint(28.0);
    QCOMPARE(io.getParamSensor()->getMaxHeatSetPoint(), 28.0);
    QCOMPARE(io.getMaxHeatSetPointLimit(), 28.0);
    io.setFlag(false);
    io.setDeviceMaxHeatSetPoint(32.0);
    QCOMPARE(io.getParamSensor()->getMaxHeatSetPoint(), 32.0);

    MyTempModbusIo &steps = local.make<MyTempModbusIo>(nullptr, 0);
    QVERIFY(steps.isDeviceLimitsValid());
    steps.setDeviceIncrement(0.2);
    // The increment is set after the device step, because setDeviceIncrement rewrites it. 0.5 is
    // 2.5 steps of 0.2, so the device cannot follow it and the limits are not valid.
    steps.getParamSensor()->setSetPointIncrement(0.5);
    QVERIFY(!steps.isDeviceLimitsValid());

    MyTempModbusIo &profile = local.make<MyTempModbusIo>(nullptr, 0);
    QExplicitlySharedDataPointer<MyTempProfileItem> p(new MyTempProfileItem);
    MyTempPlageItem plage;
    // The device step is still 0.5 here: 21.3 falls between two steps, 21.5 on one.
    plage.setTemp(21.3);
    p->addPlage(plage);
    profile.setHeatingListProfile(0, p);
    QVERIFY(!profile.isTempInProfileValid());
    // The pointer is explicitly shared and does not detach on writing, so changing the profile
    // through p also changes the one the IO was given; it need not be set again.
    p->clearPlages();
    plage.setTemp(21.5);
    p->addPlage(plage);
    QVERIFY(profile.isTempInProfileValid());
}

// Kinds and update flags map one to one, and the numbers fit flag = 1 << (kind - 6): kind 20 gives
// 1 << 14 = 16384. Kinds 7 to 33 thus take bits 1 to 27. Bit 0, bit 28 and a value with two bits
// set name no single kind and give 0, as does a kind that is not an energy one.
void TestModbusIos::elecFlags()
{
    QCOMPARE(int(MyElecModbusIo::getUpdateElecTypeOfKind(MyOvEnumBase::RegisterElecPower2)), 4096);
    QCOMPARE(int(MyElecModbusIo::getUpdateElecTypeOfKind(MyOvEnumBase::RegisterElecTIndicator)), 1 << 27);
    QCOMPARE(int(MyElecModbusIo::getUpdateElecTypeOfKind(MyOvEnumBase::RegisterRelayState)), 0);
    QCOMPARE(int(MyElecModbusIo::getKindOfUpdateElecType(MyElecIoStatus::UpdateElecType(16384))), 20);
    QCOMPARE(int(MyElecModbusIo::getKindOfUpdateElecType(MyElecIoStatus::UpdateElecType(8192 | 16384))), 0);
    QCOMPARE(int(MyElecModbusIo::getKindOfUpdateElecType(MyElecIoStatus::UpdateElecType(1))), 0);
    QCOMPARE(int(MyElecModbusIo::getKindOfUpdateElecType(MyElecIoStatus::UpdateElecType(1 << 28))), 0);

    LocalIo<MyElecModbusIo> ioHeld(nullptr, 0);
    MyElecModbusIo &io = *ioHeld;
    QList<MyLuaModbusItem> items;
    for (auto kind : {MyOvEnumBase::RegisterElecVolt1, MyOvEnumBase::RegisterElecCurrent1,
                      MyOvEnumBase::RegisterElecPower1})
        items.append(io.getLuaModbusItem(kind));
    // The list is cut down to three kinds, so the flags must follow the items held, not all the
    // kinds the class can take: 32 + 256 + 2048 = 2336.
    io.setLuaModbusItemList(items);
    QCOMPARE(int(io.getUpdateFlagsOfRegisters()), 2336);
}

void TestModbusIos::fanTakesAnySpeed()
{
    LocalIo<MyFanModbusIo> ioHeld(nullptr, 0);
    MyFanModbusIo &io = *ioHeld;
    // A new fan IO reports 255 until a speed is set. setSpeed returns whether the speed changed,
    // so repeating 4 gives false.
    QCOMPARE(io.getSpeed(), quint8(255));
    QVERIFY(io.isAutoAvailable());
    QVERIFY(!io.isOffAvailable());
    QVERIFY(io.setSpeed(4));
    QCOMPARE(io.getSpeed(), quint8(4));
    QVERIFY(!io.setSpeed(4));
}

void TestModbusIos::analogValueAndText()
{
    LocalIo<MyAnalogInputIo> ioHeld(nullptr, 0);
    MyAnalogInputIo &io = *ioHeld;
    QCOMPARE(io.getStatusText(), QStringLiteral("0.000"));
    // The span from 0 to 0.0005 is too small to divide by, so the IO has no percent scale.
    io.setMaximum(0.0005f);
    QVERIFY(!io.hasPercentScale());
    QVERIFY(io.setAnalogValue(20.0f));
    // A difference of 0.0004 from the held 20.0 is no change and the held value stays; 0.002 is
    // one. After resetStatus the first value counts, even 0.0.
    QVERIFY(!io.setAnalogValue(20.0004f));
    QCOMPARE(io.getAnalogValue(), 20.0f);
    QVERIFY(io.setAnalogValue(20.002f));
    io.resetStatus();
    QVERIFY(io.setAnalogValue(0.0f));

    io.setUnit(QStringLiteral("V"));
    io.setMinimum(0);
    io.setMaximum(10);
    io.setAnalogValue(5);
    QCOMPARE(io.getStatusText(), QStringLiteral("5.000V (50%)"));
    // A scale may run downwards: 12 on a scale from 10 to 0 is (12 - 10) / (0 - 10) = -20 %. The
    // percentage is not clamped to 0 to 100.
    io.setMinimum(10);
    io.setMaximum(0);
    io.setAnalogValue(12);
    QCOMPARE(io.getPercent(), -20);
}

// Actions are 28 between, 29 higher, 30 lower and 31 equal; results are 0 not met, 1 met and 2
// undetermined. Byte 1 of the condition holds the threshold or lower bound, byte 2 the upper
// bound. In 001450 the bounds are 0x14 = 20 and 0x50 = 80, both included, so 80 is met and 81 is
// not.
void TestModbusIos::valueConditions_data()
{
    QTest::addColumn<bool>("percent");
    QTest::addColumn<int>("action");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("result");
    const QByteArray b7 = QByteArray::fromHex("0007");
    QTest::newRow("equal 7") << false << 31 << b7 << 7.0 << 1;
    QTest::newRow("equal 7.2") << false << 31 << b7 << 7.2 << 0;
    QTest::newRow("between 5 5") << false << 28 << QByteArray::fromHex("000505") << 5.0 << 1;
    QTest::newRow("higher") << false << 29 << b7 << 7.5 << 1;
    QTest::newRow("lower") << false << 30 << b7 << 7.5 << 0;
    QTest::newRow("percent between 20 80, 80") << true << 28 << QByteArray::fromHex("001450") << 80.0 << 1;
    QTest::newRow("percent between 20 80, 81") << true << 28 << QByteArray::fromHex("001450") << 81.0 << 0;
    // bytes 1 and 2 come from the condition record: a short one is not read past its end
    QTest::newRow("analog, no threshold") << false << 29 << QByteArray::fromHex("00") << 1.0 << 2;
    QTest::newRow("analog between, one bound") << false << 28 << b7 << 1.0 << 2;
    QTest::newRow("percent, empty") << true << 31 << QByteArray() << 0.0 << 2;
    QTest::newRow("percent between, one bound") << true << 28 << b7 << 7.0 << 2;
    QTest::newRow("other action") << false << 1 << b7 << 7.0 << 2;
}

void TestModbusIos::valueConditions()
{
    QFETCH(bool, percent);
    QFETCH(int, action);
    QFETCH(QByteArray, bytes);
    QFETCH(double, value);
    QFETCH(int, result);
    LogCapture log;
    const auto a = MyCondition::EnumConditionAction(action);
    if (percent) {
        LocalIo<MyPercentInputIo> ioHeld(nullptr, 0);
        MyPercentInputIo &io = *ioHeld;
        io.setPercentValue(quint8(value));
        QCOMPARE(int(io.isStatusMatches(a, QVariant(bytes))), result);
    } else {
        LocalIo<MyAnalogInputIo> ioHeld(nullptr, 0);
        MyAnalogInputIo &io = *ioHeld;
        io.setAnalogValue(float(value));
        QCOMPARE(int(io.isStatusMatches(a, QVariant(bytes))), result);
        // A condition value that is not a byte array is undetermined, whatever the action.
        QCOMPARE(int(io.isStatusMatches(a, QVariant(7))), 2);
    }
}

// With equal limits the middle band has no width, so its kind becomes none while the high band
// stays. With limits in the wrong order, 80 before 20, the low limit falls to 0 and the low band
// has no kind.
void TestModbusIos::screenScale()
{
    LocalIo<MyPercentInputIo> ioHeld(nullptr, 0);
    MyPercentInputIo &io = *ioHeld;
    io.setScreenScale(40, 40, MyOvEnum::ScaleRangeNormal, MyOvEnum::ScaleRangeWarning, MyOvEnum::ScaleRangeCritical);
    QCOMPARE(io.getMiddleRangeType(), MyOvEnum::ScaleRangeNone);
    QCOMPARE(io.getHighRangeType(), MyOvEnum::ScaleRangeCritical);
    io.setScreenScale(80, 20, MyOvEnum::ScaleRangeNormal, MyOvEnum::ScaleRangeWarning, MyOvEnum::ScaleRangeCritical);
    QCOMPARE(io.getScaleLow(), quint8(0));
    QCOMPARE(io.getLowRangeType(), MyOvEnum::ScaleRangeNone);
    QVERIFY(io.setPercentValue(0));
    QVERIFY(!io.setPercentValue(0));
    QCOMPARE(io.getStatusText(), QStringLiteral("0%"));
}

void TestModbusIos::analogStream()
{
    LocalObjects local;
    MyAnalogInModbusIo &io = local.make<MyAnalogInModbusIo>(nullptr, 0);
    io.setUnit(QStringLiteral("kg"));
    io.setMinimum(1.5f);
    io.setMaximum(9.0f);
    io.setScreenScale(2.0f, 8.0f, MyOvEnum::ScaleRangeNormal, MyOvEnum::ScaleRangeWarning,
                      MyOvEnum::ScaleRangeCritical);
    const QByteArray bytes = streamed(io);
    MyAnalogInModbusIo &back = local.make<MyAnalogInModbusIo>(nullptr, 0);
    QDataStream in(bytes);
    back.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.getUnit(), QStringLiteral("kg"));
    QCOMPARE(back.getMaximum(), 9.0f);
    QCOMPARE(back.getHighRangeType(), MyOvEnum::ScaleRangeCritical);

    // plain record: version, two doubles, then the unit's byte count. A count
    // of no bytes (as a stream of a null text gives, -1) is no unit and the
    // scale behind it is read; a count beyond the record ends the reading.
    for (qint32 length : {-1, -3, 0}) {
        LocalIo<MyAnalogInputIo> plainHeld(nullptr, 0);
        MyAnalogInputIo &plain = *plainHeld;
        plain.setUnit(QStringLiteral("old"));
        QByteArray record;
        {
            QDataStream out(&record, QIODevice::WriteOnly);
            // A default QDataStream writes a float as an 8-byte double, so these literals match
            // the doubles the IO reads. The three last bytes are the kinds of the low, middle and
            // high bands; 3 is critical.
            out << qint32(1) << 1.0f << 2.0f << length << 3.0f << 4.0f << qint8(1) << qint8(2) << qint8(3);
            LocalIo<MyAnalogInputIo> baseHeld(nullptr, 0);
            MyAnalogInputIo &base = *baseHeld;
            // The qualified call skips the overrides and writes only the base part, which closes
            // the record. Without it the reader would run past the end and the status would not be
            // Ok.
            base.QBaseIo::serializeParam(out);
        }
        QDataStream in(record);
        plain.deSerializeParam(in);
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        QVERIFY(plain.getUnit().isEmpty());
        QCOMPARE(plain.getScaleLow(), 3.0f);
        QCOMPARE(plain.getScaleHigh(), 4.0f);
        QCOMPARE(plain.getHighRangeType(), MyOvEnum::ScaleRangeCritical);
    }
    {
        LocalIo<MyAnalogInputIo> plainHeld(nullptr, 0);
        MyAnalogInputIo &plain = *plainHeld;
        QByteArray bad;
        QDataStream out(&bad, QIODevice::WriteOnly);
        // The count announces 2147483632 bytes with only 4 behind it. It must be checked against
        // what is left before memory is taken for it, and the stream is marked corrupt.
        out << qint32(1) << 1.0f << 2.0f << qint32(0x7FFFFFF0) << qint32(0);
        QDataStream badIn(bad);
        plain.deSerializeParam(badIn);
        QCOMPARE(badIn.status(), QDataStream::ReadCorruptData);
        QVERIFY(plain.getUnit().isEmpty());
    }

    // a middle band kind of 4 stops the reading
    QByteArray wrong;
    {
        QDataStream out(&wrong, QIODevice::WriteOnly);
        out << qint32(1) << 0.0f << 0.0f << qint32(0) << 1.0f << 2.0f << qint8(1) << qint8(4) << qint8(2);
    }
    MyAnalogInputIo &typed = local.make<MyAnalogInputIo>(nullptr, 0);
    QDataStream typedIn(wrong);
    typed.deSerializeParam(typedIn);
    QCOMPARE(typedIn.status(), QDataStream::ReadCorruptData);
    // Bands are taken one by one: the low kind, read before the bad byte, is kept, and the high
    // one behind it is not read.
    QCOMPARE(typed.getMiddleRangeType(), MyOvEnum::ScaleRangeNone);
    QCOMPARE(typed.getLowRangeType(), MyOvEnum::ScaleRangeNormal);
    QCOMPARE(typed.getHighRangeType(), MyOvEnum::ScaleRangeNone);
}

void TestModbusIos::deviceStatusLog()
{
    LocalObjects local;
    MyDeviceStatusModbusIo &io = local.make<MyDeviceStatusModbusIo>(nullptr, 0);
    QCOMPARE(io.getStatusText(), QStringLiteral("Ok"));
    QVERIFY(!io.isStatusOn());
    QCOMPARE(io.getCurrentStatusItem().getLevel(), MyEventLogItem::LvlUnknown);
    // The text ends at its first zero byte, so the padded five bytes read "low". The event of 9
    // o'clock, added later, is older and does not become the current status.
    io.addStatusItem(logEvent(10, MyEventLogItem::LvlWarning, QByteArray("low\0\0", 5)));
    io.addStatusItem(logEvent(9, MyEventLogItem::LvlNormal, "fine"));
    QCOMPARE(io.getStatusText(), QStringLiteral("low"));
    QVERIFY(io.isStatusOn());
    // An event with the time of a stored one replaces it, so the log still holds two entries.
    io.addStatusItem(logEvent(10, MyEventLogItem::LvlCritical, "stop"));
    QCOMPARE(io.getStatusItems().size(), 2);
    QCOMPARE(io.getStatusText(), QStringLiteral("stop"));

    const QByteArray bytes = streamed(io);
    MyDeviceStatusModbusIo &back = local.make<MyDeviceStatusModbusIo>(nullptr, 0);
    QDataStream in(bytes);
    back.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.getStatusItems().size(), 2);
    QCOMPARE(back.getStatusText(), QStringLiteral("stop"));

    // cut inside the second entry: the log stays as it was
    MyDeviceStatusModbusIo &cut = local.make<MyDeviceStatusModbusIo>(nullptr, 0);
    cut.addStatusItem(logEvent(8, MyEventLogItem::LvlNormal, "old"));
    LogCapture log;
    QDataStream cutIn(bytes.left(bytes.size() - 60));
    cut.deSerializeParam(cutIn);
    // Entries are taken over only once the whole log has been read; the first entry of the cut
    // stream, though complete, must not replace or join the old one.
    QCOMPARE(cut.getStatusItems().size(), 1);
    QVERIFY(log.containsPart(QStringLiteral("Unable to extract MyDeviceStatusIo")));

    back.resetStatus();
    QCOMPARE(back.getStatusText(), QStringLiteral("Ok"));
}

// The saved count is one byte: more than 255 events would be read back with
// the tail taken for the base record.
void TestModbusIos::deviceStatusLogIsCapped()
{
    LocalObjects local;
    MyDeviceStatusIo &io = local.make<MyDeviceStatusIo>(nullptr, 0);
    io.setName(QStringLiteral("status"));
    const QDateTime start(QDate(2024, 1, 1), QTime(0, 0));
    // The events are one second apart, so each has its own time and none replaces another. 300
    // events against a cap of 255 push out the 45 oldest: the event at the start is gone and the
    // one at second 299 is kept.
    for (int i = 0; i < 300; ++i) {
        MyEventLogItem e;
        e.setLevel(MyEventLogItem::LvlNormal);
        e.setTime(start.addSecs(i));
        io.addStatusItem(e);
    }
    QCOMPARE(io.getStatusItems().size(), 255);
    QVERIFY(!io.getStatusItems().contains(start.toMSecsSinceEpoch()));
    QVERIFY(io.getStatusItems().contains(start.addSecs(299).toMSecsSinceEpoch()));

    QByteArray bytes = streamed(io);
    MyDeviceStatusIo &back = local.make<MyDeviceStatusIo>(nullptr, 0);
    QDataStream in(bytes);
    back.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(back.getStatusItems().size(), 255);
    QCOMPARE(back.getLastStatusTime(), start.addSecs(299).toMSecsSinceEpoch());
}

// The macro supplies a main that runs the private slots under a QCoreApplication, so the tests
// need no display.
QTEST_GUILESS_MAIN(TestModbusIos)
#include "tst_modbusios.moc"
