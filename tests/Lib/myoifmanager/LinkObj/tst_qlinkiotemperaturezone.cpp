/*
 * Checks the link that drives a temperature zone, from its defaults to its text and its stored
 * form. Tests build a link either with a null record, which yields a new link with default values,
 * or from a TLink record whose parameters are then supplied through setParamFromStruct. Set points
 * live in a separate QParamLinkSetOrder block owned by the link, and the block is also tested
 * alone through its byte record. The remaining tests cover which inputs are accepted, how a copy
 * is separated from its source, and which link class the manager creates for a zone.
 */
#include <QtTest>

#include "IoObj/qvarobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/qlinkiotemperaturezone.h"
#include "oiftestaccess.h"
#include "ParamObj/qparamlinksetorder.h"
#include "logcapture.h"
#include "myoifmanager.h"
#include "tst_qbaselink_fixture.h"

using Commands = QList<int>;

namespace {
// Turns the enum list into plain integers so it can be compared with numeric literals. Order and
// duplicates are preserved, so a comparison also fails when the same commands come in another
// order.
Commands ints(const QList<QBaseLinkDefs::EnumCommand> &list)
{
    Commands out;
    for (QBaseLinkDefs::EnumCommand c : list)
        out << int(c);
    return out;
}

// The action list expected for a push-button driving a zone, in exact order. Command 54, the first
// entry, is also the default command of a new link.
const Commands kZoneActions{54, 16, 17, 55, 56, 57, 82};
} // namespace

// QtTest runs the private slots as tests, and a slot named with the suffix _data fills the table
// for the test of the same name. Renaming one half of such a pair therefore detaches the rows from
// their test.
class TestQLinkIoTemperatureZone : public QObject
{
    Q_OBJECT
private slots:
    void newLinkFromPushButton();
    void actionTexts_data();
    void actionTexts();
    void setPointRecord_data();
    void setPointRecord();
    void negativeSetPoint();
    void inlineParameters_data();
    void inlineParameters();
    void setPointParameters();
    void outputsAsInputs();
    void refusedInputs();
    void duplicate();
    void factory();
};

void TestQLinkIoTemperatureZone::newLinkFromPushButton()
{
    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *push = module.addIo(QBaseIoDefs::TypeInputIo);
    QZoneObj zone;
    zone.setName(QStringLiteral("Upstairs"));
    // The null record makes this a new link, which picks its own defaults: heating 21.0 and
    // cooling 30.0. A link built from a record reports 25.0 for cooling instead, as
    // setPointParameters shows.
    QLinkIoTemperatureZone link(nullptr, nullptr, 0, push, &zone);
    QVERIFY(link.isValid());
    QCOMPARE(int(link.getAction()), 54);
    QCOMPARE(ints(link.getActionList()), kZoneActions);
    // The link and its block report separate flag values. Here the link has only heating selected
    // (1), while the block still has both bits set (1 | 2 = 3), and the action text follows the
    // link by naming heating alone.
    QCOMPARE(link.getSetPointFlags(), 1);
    QCOMPARE(link.getSetOrder()->getFlags(), 3);
    QCOMPARE(link.getSetpointHeat(), 21.0);
    QCOMPARE(link.getSetpointCold(), 30.0);
    QCOMPARE(link.getTemperatureActionText(), QStringLiteral("Setpoint value: 21°C(Heat)"));
    QCOMPARE(link.getOutputType(), 7);
    QCOMPARE(link.ov2_getOutputType(), 39);
    QCOMPARE(link.ov2_getInputType(), 2);
    QCOMPARE(link.getOutputZone(), &zone);
    QCOMPARE(link.getNodeIcon(false), QStringLiteral(":/Icons/ZoneIco"));
    QCOMPARE(link.getParamType(), 19);
    // The generic parameter accessor must hand out the very same block, not a copy. The cast gives
    // both operands the same pointer type for QCOMPARE.
    QCOMPARE(link.getParamLink(), static_cast<QBaseParam *>(link.getSetOrder()));
    QVERIFY(link.getDescription(false, false).startsWith(QStringLiteral("Upstairs [Setpoint value: 21°C(Heat)]")));
}

void TestQLinkIoTemperatureZone::actionTexts_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("heat");
    QTest::addColumn<bool>("cold");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::newRow("both set points") << 54 << true << true << 0
                                     << "Setpoint value: 21.5°C(Heat) - 25°C(Cool)";
    QTest::newRow("cooling only") << 54 << false << true << 0 << "Setpoint value: 25°C(Cool)";
    QTest::newRow("neither") << 54 << false << false << 0 << "Setpoint value";
    QTest::newRow("increment both") << 16 << true << true << 0 << "Increment setpoint: (Heat) - (Cool)";
    QTest::newRow("decrement heat") << 17 << true << false << 0 << "Decrement setpoint: (Heat)";
    QTest::newRow("mode comfort") << 55 << false << false << 5 << "Mode: Comfort";
    // Mode 3 has no name, so the text stops after the colon and its space. The same number is
    // refused as a stored mode in inlineParameters.
    QTest::newRow("mode unknown") << 55 << false << false << 3 << "Mode: ";
    QTest::newRow("regulation cooling") << 82 << false << false << 2 << "Regulation mode: Cooling";
    QTest::newRow("other command") << 2 << false << false << 0 << "Failure";
}

void TestQLinkIoTemperatureZone::actionTexts()
{
    QFETCH(int, command);
    QFETCH(bool, heat);
    QFETCH(bool, cold);
    QFETCH(int, mode);
    QFETCH(QString, text);
    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    QZoneObj zone;
    QLinkIoTemperatureZone link(nullptr, nullptr, 0, module.addIo(QBaseIoDefs::TypeInputIo), &zone);
    link.setSetpointHeat(21.5);
    link.setSetpointCold(25.0);
    link.setSetpointIsHeat(heat);
    link.setSetpointIsCold(cold);
    // The two setters must reach the block's flags as well: heating is bit 1 and cooling is bit 2,
    // so cooling alone gives 2 and both give 3.
    QCOMPARE(link.getSetOrder()->getFlags(), (heat ? 1 : 0) | (cold ? 2 : 0));
    // One number is loaded into both mode fields, and the command set afterwards decides which of
    // them appears in the text: 55 shows the temperature mode, 82 the regulation mode.
    link.setModeTemperature(MyOvEnum::ModeTemperature(mode));
    link.setModeRegulation(MyOvEnum::ModeRegulation(mode));
    link.setAction(QBaseLinkDefs::EnumCommand(command));
    const QString actual = link.getTemperatureActionText();
    // the command names come from the link base; compare the parts this class adds
    const int colon = text.indexOf(QLatin1Char(':'));
    // Rows without a colon expect the bare command name. For "Mode: Comfort" the colon is at index
    // 4, so ": Comfort" is appended to the link's own command name. Command 2 is not a zone
    // command and is compared with the whole literal.
    if (colon < 0 || command == 2) {
        QCOMPARE(actual, command == 2 ? text : link.getActionText());
    } else {
        QCOMPARE(actual, link.getActionText() + text.mid(colon));
    }
}

void TestQLinkIoTemperatureZone::setPointRecord_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("whole");
    QTest::addColumn<int>("tenths");
    QTest::addColumn<double>("readBack");
    QTest::newRow("20.2") << 20.2 << 20 << 2 << 20.2;
    // Rounding to tenths happens before the split into two bytes: 20.96 becomes 21.0 and is stored
    // as 21 and 0, never as 20 with ten tenths.
    QTest::newRow("20.96 carries") << 20.96 << 21 << 0 << 21.0;
    QTest::newRow("127.9") << 127.9 << 127 << 9 << 127.9;
    // The whole part is sign and magnitude, not two's complement: 5 with the top bit set is 0x80 |
    // 0x05 = 0x85, and likewise 20 becomes 0x94.
    QTest::newRow("-5.0 keeps its sign") << -5.0 << 0x85 << 0 << -5.0;
    QTest::newRow("-20.0") << -20.0 << 0x94 << 0 << -20.0;
}

void TestQLinkIoTemperatureZone::setPointRecord()
{
    QFETCH(double, value);
    QFETCH(int, whole);
    QFETCH(int, tenths);
    QFETCH(double, readBack);
    QParamLinkSetOrder block;
    QCOMPARE(block.getParamType(), 19);
    QCOMPARE(block.getParamTypeOv2(), 6);
    block.setSetpointHeat(value);
    block.setSetpointCold(25.0);
    SDataLinkSetOrder rec;
    QVERIFY(block.fillOv2Table(&rec));
    // The fifth byte holds the flags, 3 for heating plus cooling. Heating follows in bytes 5 and
    // 6, and cooling starts at byte 7, where 0x19 is 25 with 0 tenths.
    QCOMPARE(rec.bytes().left(5), QByteArray::fromHex("0101000003"));
    // The quint8 cast matters for negative values: where char is signed, 0x85 would otherwise
    // convert to -123 instead of 133.
    QCOMPARE(int(quint8(rec.bytes()[5])), whole);
    QCOMPARE(int(rec.bytes()[6]), tenths);
    QCOMPARE(rec.bytes().mid(7, 5), QByteArray::fromHex("1900000000"));
    QParamLinkSetOrder back;
    // Clearing the flags first proves that the value 3 checked below was read from the record and
    // is not the block's default.
    back.setFlags(0);
    QVERIFY(back.fillParamFromStruct(&rec));
    QVERIFY(qAbs(back.getSetpointHeat() - readBack) < 1e-9);
    QCOMPARE(back.getSetpointCold(), 25.0);
    QCOMPARE(back.getFlags(), 3);
    // Both directions report a null record by returning false. The cast on the second call gives
    // the null pointer a definite parameter type.
    QVERIFY(!back.fillParamFromStruct(nullptr));
    QVERIFY(!block.fillOv2Table(static_cast<SDataLinkSetOrder *>(nullptr)));
}

void TestQLinkIoTemperatureZone::negativeSetPoint()
{
    // out of the record's range: clamped, with a log line
    QParamLinkSetOrder block;
    block.setSetpointHeat(300.0);
    block.setSetpointCold(-200.0);
    SDataLinkSetOrder rec;
    LogCapture cap;
    QVERIFY(block.fillOv2Table(&rec));
    QCOMPARE(cap.messages(QtWarningMsg).size(), 2);
    // Seven bits of magnitude and one decimal limit the range to ±127.9. So 300.0 is written as 7f
    // 09 and -200.0 as ff 09, with one warning for each value.
    QCOMPARE(rec.bytes().mid(5, 4), QByteArray::fromHex("7f09ff09"));
}

void TestQLinkIoTemperatureZone::inlineParameters_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("warning");
    // A refused number is replaced by a fallback rather than failing the call: temperature mode 3
    // becomes 2, and regulation mode 4 becomes 1.
    QTest::newRow("mode 3 refused") << 55 << 3 << 2 << "unexpected mode temperature in link reset in mode auto";
    QTest::newRow("mode 6") << 55 << 6 << 6 << "";
    QTest::newRow("regulation 4 refused") << 82 << 4 << 1 << "unexpected mode regulation in link reset in mode heat";
    QTest::newRow("regulation 7") << 82 << 7 << 7 << "";
    QTest::newRow("set-point flags") << 16 << 2 << 2 << "";
}

void TestQLinkIoTemperatureZone::inlineParameters()
{
    QFETCH(int, command);
    QFETCH(int, byte);
    QFETCH(int, mode);
    QFETCH(QString, warning);
    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    QZoneObj zone;
    TLink record;
    record.setU8(TLink::Command, quint8(command));
    QLinkIoTemperatureZone link(nullptr, &record, 3, module.addIo(QBaseIoDefs::TypeInputIo), &zone);
    // A link read from a record starts with no set point selected, unlike a new link, which starts
    // with heating. The flags tested below can therefore only come from the inline bytes.
    QCOMPARE(link.getSetPointFlags(), 0);
    link.setAction(QBaseLinkDefs::EnumCommand(command));
    // The inline form is two bytes with the value in the first one. The command decides where it
    // goes: temperature mode for 55, regulation mode for 82, set-point flags for 16.
    const QByteArray inline2(QByteArray(1, char(byte)) + QByteArray(1, '\0'));
    LogCapture cap;
    QVERIFY(link.setParamFromStruct(0, &inline2, quint8(command), nullptr));
    const int stored = command == 55 ? link.getModeTemperature()
                       : command == 82 ? link.getModeRegulation()
                                       : link.getSetPointFlags();
    QCOMPARE(stored, mode);
    QCOMPARE(int(link.getParamValue1()), mode);
    QCOMPARE(warning.isEmpty(), !cap.contains(warning));
    QVERIFY(!link.setParamFromStruct(0, nullptr, quint8(command), nullptr));
}

void TestQLinkIoTemperatureZone::setPointParameters()
{
    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    QZoneObj zone;
    TLink record;
    record.setU8(TLink::Command, 54);
    QLinkIoTemperatureZone link(nullptr, &record, 3, module.addIo(QBaseIoDefs::TypeInputIo), &zone);
    link.setAction(QBaseLinkDefs::CmdSetpointValue);
    // an inline form of a set-point command carries nothing
    const QByteArray inline2(2, '\x05');
    LogCapture cap;
    // The call succeeds but only logs the command, so the set points and flags checked next must
    // still hold their starting values and not the 5 found in the bytes.
    QVERIFY(link.setParamFromStruct(0, &inline2, 54, nullptr));
    QVERIFY(cap.contains(QStringLiteral("Command not handled 54")));
    QCOMPARE(link.getSetpointHeat(), 21.0);
    QCOMPARE(link.getSetpointCold(), 25.0);
    QCOMPARE(link.getSetOrder()->getFlags(), 3);
    QCOMPARE(link.getSetPointFlags(), 0);

    // Decoded with the block layout: flags 02, heating 0x16 and 04 for 22.4, cooling 0x0f and 05
    // for 15.5. The first argument, 6, equals the block's getParamTypeOv2 value.
    const QByteArray param = QByteArray::fromHex("010100000216040f05000000");
    QVERIFY(link.setParamFromStruct(6, &param, 54, nullptr));
    QCOMPARE(link.getSetpointHeat(), 22.4);
    QCOMPARE(link.getSetpointCold(), 15.5);
    QCOMPARE(link.getSetPointFlags(), 2);
    // Two bytes cannot hold the block, so the call must return false instead of reading past the
    // end.
    const QByteArray shortRecord = QByteArray::fromHex("0101");
    QVERIFY(!link.setParamFromStruct(6, &shortRecord, 54, nullptr));
    // A full block under command 55 is accepted with a log line only; an unsuitable command is not
    // treated as a failed read.
    QVERIFY(link.setParamFromStruct(6, &param, 55, nullptr));
    QVERIFY(cap.contains(QStringLiteral("Command 55 not handled with PARAM8")));
}

void TestQLinkIoTemperatureZone::outputsAsInputs()
{
    MyOifManager oif;
    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *dimmer = module.addIo(3);
    QZoneObj zone;
    QLinkIoTemperatureZone fresh(&oif, nullptr, 0, dimmer, &zone);
    QCOMPARE(fresh.getLinkType(), 10);
    QCOMPARE(fresh.getInputEvent(), 30);
    QCOMPARE(int(fresh.getAction()), 54);
    QCOMPARE(oif.getMigrationWarningList().count(), 0);
    QVERIFY(fresh.getDescription(false, false).endsWith(QStringLiteral(" [Parent -> On]")));

    TLink record;
    record.setU8(TLink::InUse, 1);
    record.setU8(TLink::InputEvent, 1);
    record.setU8(TLink::Command, 54);
    record.setU8(TLink::Value, 0x5A);
    LogCapture cap;
    // Event 1 does not suit an on-change link, so it is replaced by 30 and exactly one migration
    // warning is added. The new link above used the same manager without adding one.
    QLinkIoTemperatureZone read(&oif, &record, 8, dimmer, &zone);
    QCOMPARE(read.getInputEvent(), 30);
    QCOMPARE(oif.getMigrationWarningList().count(), 1);
    QVERIFY(cap.containsPart(QStringLiteral("unexpected type action for on-change events")));

    LocalIo<QVarObj> variableHeld;
    QVarObj &variable = *variableHeld;
    QLinkIoTemperatureZone fromVariable(&oif, nullptr, 0, &variable, &zone);
    QCOMPARE(fromVariable.getInputType(), 5);
    QCOMPARE(fromVariable.ov2_getInputType(), 20);
    fromVariable.setAction(QBaseLinkDefs::CmdOn);
    const QList<QBaseLinkDefs::EnumCommand> before = fromVariable.getActionList();
    // Refreshing must reproduce the same list even though the current command, CmdOn, is not a
    // zone action.
    fromVariable.refreshActionList();
    QCOMPARE(fromVariable.getActionList(), before);
}

void TestQLinkIoTemperatureZone::refusedInputs()
{
    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    QZoneObj zone;
    // An input of type 52 cannot drive a zone. Construction still completes, so callers have to
    // check isValid, and the action list stays empty.
    QLinkIoTemperatureZone timer(nullptr, nullptr, 0, module.addIo(52), &zone);
    QVERIFY(!timer.isValid());
    QVERIFY(timer.getActionList().isEmpty());
    QLinkIoTemperatureZone gesture(nullptr, nullptr, 0, module.addIo(QBaseIoDefs::TypeGestureIo), &zone);
    QVERIFY(gesture.isValid());
    QCOMPARE(gesture.getGestureType(), 4);
    QCOMPARE(gesture.getInputLinkText(), QStringLiteral("Gesture Up "));
}

void TestQLinkIoTemperatureZone::duplicate()
{
    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *a = module.addIo(QBaseIoDefs::TypeInputIo);
    QBaseIo *b = module.addIo(QBaseIoDefs::TypeInputIo);
    QZoneObj zone;
    QLinkIoTemperatureZone link(nullptr, nullptr, 0, a, &zone);
    link.setSetpointHeat(19.5);
    link.setSetpointIsCold(true);
    // The offset is part of the block, so finding 12 in the copy shows that more than the
    // temperatures is carried over.
    link.getSetOrder()->setOv2Offset(12);
    link.setModeTemperature(MyOvEnum::ModeFrost);
    std::unique_ptr<QBaseLink> copy(link.duplicateLink(b));
    auto *zoneCopy = dynamic_cast<QLinkIoTemperatureZone *>(copy.get());
    QVERIFY(zoneCopy);
    QCOMPARE(zoneCopy->getInputIo(), b);
    QCOMPARE(zoneCopy->getOutputZone(), &zone);
    QVERIFY(zoneCopy->getSetOrder() != link.getSetOrder());
    QCOMPARE(zoneCopy->getSetpointHeat(), 19.5);
    QCOMPARE(zoneCopy->getSetPointFlags(), 3);
    QCOMPARE(zoneCopy->getSetOrder()->getFlags(), 3);
    QCOMPARE(zoneCopy->getSetOrder()->getOv2Offset(), 12);
    QCOMPARE(zoneCopy->getModeTemperature(), 6);
    // The copy owns its own block, so lowering the source to 10.0 must leave the copy at 19.5.
    link.setSetpointHeat(10.0);
    QCOMPARE(zoneCopy->getSetpointHeat(), 19.5);

    QBaseIo *relay = module.addIo(1);
    LogCapture cap;
    // A replacement of another type is refused with a log line and the link keeps its input. The
    // second call, with an input of the same type, succeeds.
    link.replaceIo(a, relay);
    QVERIFY(cap.containsPart(QStringLiteral("does not have the same type as")));
    QCOMPARE(link.getInputIo(), a);
    link.replaceIo(a, b);
    QCOMPARE(link.getInputIo(), b);
}

void TestQLinkIoTemperatureZone::factory()
{
    MyOifManager oif;
    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    QZoneObj *zone = oif.addZone();
    std::unique_ptr<QBaseLink> link(oif.CreateNewLinkItem(module.addIo(QBaseIoDefs::TypeInputIo), zone));
    QVERIFY(dynamic_cast<QLinkIoTemperatureZone *>(link.get()));
    QCOMPARE(link->getOutputLinkText(false, false), QStringLiteral("New zone"));
}

// Runs the tests without a GUI application object. The moc include has to stay after the class,
// because the class is declared in this source file and its generated code needs the full
// definition.
QTEST_GUILESS_MAIN(TestQLinkIoTemperatureZone)
#include "tst_qlinkiotemperaturezone.moc"
