/*
 * Checks links from an analog input to an output that is not an IO of a module: a memo, a
 * variable, a system variable or a scene. The tests build a QLinkAnalogOutput directly, or let the
 * installation choose the class, and read back the command list, the default command, the output
 * getter that answers, the record bytes and the description. The class of the output selects the
 * command list, and for memos and variables their own type does so too. Type registration is
 * shared by the whole process, so the order of the first test matters.
 */
#include <QtTest>

#include "AmbianceObj/qambscene.h"
#include "IoObj/myco2io.h"
#include "IoObj/myhumidityio.h"
#include "IoObj/myluxio.h"
#include "IoObj/mypressureio.h"
#include "IoObj/mywindio.h"
#include "IoObj/qin10vio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "LinkObj/qlinkanalogoutput.h"
#include "oiftestaccess.h"
#include "ParamObj/myparamenv.h"
#include "globalclass/myfunctionclass.h"
#include "logcapture.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "tst_qbaselink_fixture.h"

using Commands = QList<int>;

// Analog-input links to variables, system variables, memos and scenes.
class TestQLinkAnalogOutput : public QObject
{
    Q_OBJECT
private slots:
    // Must stay the first slot. Meta-type registration lasts for the life of the process, so a
    // test that creates an installation or a wind IO earlier would make its opening check fail.
    void installationRegistersWindTypes();
    void memoLinks_data();
    void memoLinks();
    void variableLinks();
    void sceneLinks();
    void outputGetters();
    void parameterTables();
    void duplicates();
    void functionReference();
    void descriptionUsesUnit();
    void refreshWithoutInput();
    void factory();
};

namespace {

// Gives the commands as numbers in their original order, so that they compare directly with the
// expected lists.
QList<int> commandsOf(const QBaseLink &link)
{
    QList<int> list;
    for (QBaseLinkDefs::EnumCommand c : link.getActionList())
        list.append(int(c));
    return list;
}

} // namespace

void TestQLinkAnalogOutput::installationRegistersWindTypes()
{
    // before any wind IO exists, the installation makes the wind status
    // types known, so that a status record can carry them
    QCOMPARE(QMetaType::type("MyWindUpdateType"), int(QMetaType::UnknownType));
    // Creating the installation is the whole action under test: the names unknown just above must
    // be known right after it.
    MyOifManager installation;
    for (const char *name : {"MyWindUpdateType", "MyWindUpdateAngleType", "MyWindUpdateSpeedType",
                             "MyWindUpdateWinDirType", "MyWindUpdateErrorType", "MyWindIo::windDirection"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
}

// Rows by memo type, with the class of the input as a second choice. The default need not be the
// first command: fan coils offer 5, 58, 3 and start on 3, DMX slaves start on 68 although 67 comes
// first. The two fan rows expect the same result from a sensor and from a 0-10 V input.
void TestQLinkAnalogOutput::memoLinks_data()
{
    QTest::addColumn<int>("memoType");
    QTest::addColumn<bool>("fromIn10V");
    QTest::addColumn<Commands>("actions");
    QTest::addColumn<int>("command");
    QTest::newRow("mixed") << 0 << false << Commands({2, 3, 7}) << 2;
    QTest::newRow("shutters") << 1 << false << Commands({10, 11, 3, 48, 49}) << 10;
    QTest::newRow("dimmers") << 2 << true << Commands({2, 3, 7, 5}) << 2;
    QTest::newRow("DALI slaves") << 11 << false << Commands({2, 3, 7, 5}) << 2;
    QTest::newRow("fan coils") << 4 << false << Commands({5, 58, 3}) << 3;
    QTest::newRow("DMX slaves") << 6 << false << Commands({67, 68, 69, 71, 73, 77}) << 68;
    QTest::newRow("video") << 8 << false << Commands({80}) << 80;
    QTest::newRow("fans from humidity") << 10 << false << Commands({5, 16, 17, 3}) << 5;
    QTest::newRow("fans from 0-10 V") << 10 << true << Commands({5, 16, 17, 3}) << 5;
    QTest::newRow("RGBW") << 14 << false << Commands() << 0;
}

void TestQLinkAnalogOutput::memoLinks()
{
    QFETCH(int, memoType);
    QFETCH(bool, fromIn10V);
    QFETCH(Commands, actions);
    QFETCH(int, command);
    // The memo type is fixed before the link is built, because the constructor fills the command
    // list from it. The memo is also declared before the link and so outlives it.
    QMemoObj memo{QMemoObj::EnumMemoType(memoType)};
    LocalObjects local;
    QIn10VIo &in10V = local.make<QIn10VIo>(nullptr, 0);
    MyHumidityIo &humidity = local.make<MyHumidityIo>(nullptr, 1);
    // Has to start before the link is created, since the message about a missing default is logged
    // during construction.
    LogCapture log;
    // The constructor is overloaded on the input class, so the choice is made between two complete
    // calls and not between two input pointers.
    QScopedPointer<QLinkAnalogOutput> link(fromIn10V ? new QLinkAnalogOutput(nullptr, nullptr, 0, &in10V, &memo)
                                                     : new QLinkAnalogOutput(nullptr, nullptr, 0, &humidity, &memo));
    QVERIFY(link->isValid());
    QCOMPARE(link->getLinkType(), 6);
    QCOMPARE(link->getOutputType(), 3);
    QCOMPARE(commandsOf(*link), actions);
    QCOMPARE(int(link->getAction()), command);
    // getOutputType and ov2_getOutputType number the outputs separately: a memo is 3 in one and 9
    // in the other.
    QCOMPARE(link->ov2_getOutputType(), 9);
    // A memo type without commands still gives a valid link, with action 0 and a log line. The
    // start event is checked only for rows that have commands.
    if (actions.isEmpty())
        QVERIFY(log.contains(" default action not handle "));
    else
        QCOMPARE(link->getInputEvent(), 21);
}

// A value variable and a system variable get different command lists and different output type
// numbers. The input decides about thresholds: the 0-10 V link has no parameter object, the CO2
// link has a MyParamEnv starting at zero.
void TestQLinkAnalogOutput::variableLinks()
{
    LocalObjects local;
    QIn10VIo &in10V = local.make<QIn10VIo>(nullptr, 0);
    LocalIo<QVarObj> valueHeld;
    QVarObj &value = *valueHeld;
    // Set before the link exists, because the list checked below is the one made at construction.
    value.setTypeofVariable(QVarObj::VarValue);
    QLinkAnalogOutput valueLink(nullptr, nullptr, 0, &in10V, &value);
    QCOMPARE(commandsOf(valueLink), Commands({16, 17, 5, 15}));
    QCOMPARE(int(valueLink.getAction()), 16);
    QCOMPARE(valueLink.getInputEvent(), 21);
    QVERIFY(!valueLink.getParamInputLink());
    QCOMPARE(valueLink.ov2_getOutputType(), 20);

    MyCo2Io &co2 = local.make<MyCo2Io>(nullptr, 0);
    QVarSysObj &dayNight = local.make<QVarSysObj>(QVarSysObj::VARSYS_DAY_NIGHT);
    QLinkAnalogOutput sysLink(nullptr, nullptr, 0, &co2, &dayNight);
    QCOMPARE(commandsOf(sysLink), Commands({1, 2, 3, 7}));
    // The default is 3, the third entry of the list, so it is chosen explicitly and not taken from
    // the front.
    QCOMPARE(int(sysLink.getAction()), 3);
    QCOMPARE(sysLink.getOutputType(), 8);
    QCOMPARE(sysLink.ov2_getOutputType(), 22);
    auto *env = dynamic_cast<MyParamEnv *>(sysLink.getParamInputLink());
    QVERIFY(env);
    QCOMPARE(env->getLowValue(), 0.0);
}

// A scene offers only 23 and 24, and the link shows the icon of the scene and not that of its
// input.
void TestQLinkAnalogOutput::sceneLinks()
{
    LocalIo<MyWindIo> windHeld(nullptr, 0);
    MyWindIo &wind = *windHeld;
    QAmbScene scene(nullptr, nullptr, nullptr);
    QLinkAnalogOutput link(nullptr, nullptr, 0, &wind, &scene);
    QCOMPARE(commandsOf(link), Commands({23, 24}));
    QCOMPARE(int(link.getAction()), 23);
    QCOMPARE(link.getOutputType(), 4);
    QCOMPARE(link.ov2_getOutputType(), 11);
    QCOMPARE(link.getNodeIcon(false), scene.getNodeIcon(false));

    LogCapture log;
    // Duplicating is not supported when the output is a scene: the call logs the fact and returns
    // null, so callers have to test the result.
    QVERIFY(!link.duplicateLink(&wind));
    QVERIFY(log.contains("Unhandled output"));
}

// One getter exists per kind of output, and only the one matching the real output answers. The
// others return null, getOutputIo included, so a caller can find the kind by trying them.
void TestQLinkAnalogOutput::outputGetters()
{
    LocalIo<MyLuxIo> luxHeld(nullptr, 0);
    MyLuxIo &lux = *luxHeld;
    LocalIo<QVarObj> variableHeld;
    QVarObj &variable = *variableHeld;
    QMemoObj memo(QMemoObj::MemoMixed);
    QLinkAnalogOutput toVariable(nullptr, nullptr, 0, &lux, &variable);
    QLinkAnalogOutput toMemo(nullptr, nullptr, 0, &lux, &memo);
    QVERIFY(!toVariable.getOutputMemo());
    QCOMPARE(toVariable.getOutputVariable(), &variable);
    QVERIFY(!toVariable.getOutputVarSys());
    QVERIFY(!toVariable.getOutputAmbScene());
    QVERIFY(!toVariable.getOutputIo());
    QCOMPARE(toMemo.getOutputMemo(), &memo);
    QVERIFY(!toMemo.getOutputVariable());
    QVERIFY(!toMemo.getOutputNotif());
    QCOMPARE(toMemo.getInputIo(), static_cast<QBaseIo *>(&lux));
    QCOMPARE(toMemo.getNodeIcon(true), memo.getNodeIcon(true));
}

// Kind 6, which a link to an IO accepts with the same command, is refused here and must leave the
// link without an output parameter. Kind 13 fills the sensor thresholds and kind 46 creates a DMX
// parameter.
void TestQLinkAnalogOutput::parameterTables()
{
    LocalIo<MyPressureIo> pressureHeld(nullptr, 0);
    MyPressureIo &pressure = *pressureHeld;
    QMemoObj memo(QMemoObj::MemoMixed);
    QLinkAnalogOutput link(nullptr, nullptr, 0, &pressure, &memo);
    LogCapture log;
    const QByteArray colour(12, '\0');
    QVERIFY(!link.setParamFromStruct(6, &colour, QBaseLinkDefs::CmdSendColor, nullptr));
    QVERIFY(log.contains("Param Type not handled 6"));
    QVERIFY(!link.getParamLink());
    SData16 rec;
    MyParamEnv source;
    source.setLowValue(990);
    // The bytes come from the writer of MyParamEnv, so the 990 read back proves that writer and
    // reader agree.
    source.fillOv2Table(&rec);
    QVERIFY(link.setParamFromStruct(13, &rec.bytes(), 2, nullptr));
    QCOMPARE(static_cast<MyParamEnv *>(link.getParamInputLink())->getLowValue(), 990.0);
    const QByteArray dmx(20, '\0');
    QVERIFY(link.setParamFromStruct(46, &dmx, 68, nullptr));
    QCOMPARE(link.getParamType(), int(PcParamLinkDmx));
}

// A duplicate keeps the output and the thresholds and takes the new input, while the copying
// constructor with a null input keeps the input and takes the new output.
void TestQLinkAnalogOutput::duplicates()
{
    LocalObjects local;
    MyHumidityIo &humidity = local.make<MyHumidityIo>(nullptr, 0);
    MyHumidityIo &otherHumidity = local.make<MyHumidityIo>(nullptr, 1);
    QIn10VIo &in10V = local.make<QIn10VIo>(nullptr, 2);
    LocalIo<QVarObj> variableHeld;
    QVarObj &variable = *variableHeld;
    LocalIo<QVarObj> otherVariableHeld;
    QVarObj &otherVariable = *otherVariableHeld;
    QLinkAnalogOutput link(nullptr, nullptr, 0, &humidity, &variable);
    static_cast<MyParamEnv *>(link.getParamInputLink())->setHighValue(70);

    QScopedPointer<QBaseLink> copy(link.duplicateLink(&otherHumidity));
    QVERIFY(copy);
    QCOMPARE(copy->getInputIo(), static_cast<QBaseIo *>(&otherHumidity));
    QCOMPARE(copy->getOutputVariable(), &variable);
    QCOMPARE(static_cast<MyParamEnv *>(copy->getParamInputLink())->getHighValue(), 70.0);

    // The new input may be of another analog class: a humidity link can be duplicated onto a 0-10
    // V input, not just onto another humidity sensor.
    QScopedPointer<QBaseLink> toIn10V(link.duplicateLink(&in10V));
    QVERIFY(toIn10V);
    QCOMPARE(toIn10V->getInputIo(), static_cast<QBaseIo *>(&in10V));

    QLinkAnalogOutput moved(link, static_cast<MyHumidityIo *>(nullptr), &otherVariable);
    QCOMPARE(moved.getInputIo(), static_cast<QBaseIo *>(&humidity));
    QCOMPARE(moved.getOutputVariable(), &otherVariable);

    // the output is a virtual object: replaceIo changes only the input
    link.replaceIo(&humidity, &otherHumidity);
    QCOMPARE(link.getInputIo(), static_cast<QBaseIo *>(&otherHumidity));
}

// Follows a function reference into the record and then through the removal of the function. The
// link keeps the id, and the installation turns it into an offset when the record is filled.
void TestQLinkAnalogOutput::functionReference()
{
    MyOifManager installation;
    MyFunctionClass function;
    function.setOv2Offset(5);
    const int id = installation.getGlobalData()->addFunction(function);
    LocalIo<QIn10VIo> in10VHeld(nullptr, 0);
    QIn10VIo &in10V = *in10VHeld;
    LocalIo<QVarObj> variableHeld;
    QVarObj &variable = *variableHeld;
    QLinkAnalogOutput link(&installation, nullptr, 0, &in10V, &variable);
    link.setInputEvent(QBaseLink::EventAnalogFunction);
    QVERIFY(link.setExtraData(44, id));
    TLink record;
    link.ov2_fillInputTable(record);
    // 0x2c is 44, the kind given to setExtraData, and 05 is the Ov2 offset set on the function.
    QCOMPARE(record.bytes().mid(26, 3), QByteArray::fromHex("2c0500"));

    installation.getGlobalData()->removeFunction(id);
    LogCapture log;
    link.ov2_fillInputTable(record);
    // The record still held 2c 05 00 from the first fill, so the zeros show that the old reference
    // was cleared and not merely skipped.
    QCOMPARE(record.bytes().mid(26, 3), QByteArray::fromHex("000000"));
    QVERIFY(log.containsPart("function not found Id :"));
    QVERIFY(link.getDescription(false, false).startsWith("input function missing "));
}

void TestQLinkAnalogOutput::descriptionUsesUnit()
{
    LocalIo<MyPressureIo> pressureHeld(nullptr, 0);
    MyPressureIo &pressure = *pressureHeld;
    QMemoObj memo(QMemoObj::MemoMixed);
    memo.setName("Blinds");
    QLinkAnalogOutput link(nullptr, nullptr, 0, &pressure, &memo);
    link.setInputEvent(QBaseLink::EventValueBetween);
    auto *env = static_cast<MyParamEnv *>(link.getParamInputLink());
    env->setLowValue(990.0);
    env->setHighValue(1013.5);
    QCOMPARE(link.getDescription(false, false),
             "Value between  990.0 hPa to 1013.5 hPa Blinds [" + link.getActionText() + "]");
}

// A link can exist without an input. Its list was filled at construction, and a refresh that finds
// no input logs this and leaves the list alone instead of emptying it.
void TestQLinkAnalogOutput::refreshWithoutInput()
{
    QMemoObj memo(QMemoObj::MemoMixed);
    // The cast picks the constructor for light sensors; a plain nullptr would not say which input
    // class is meant.
    QLinkAnalogOutput link(nullptr, nullptr, 0, static_cast<MyLuxIo *>(nullptr), &memo);
    const Commands before = commandsOf(link);
    LogCapture log;
    link.refreshActionList();
    QVERIFY(log.contains("no input for this link)"));
    QCOMPARE(commandsOf(link), before);
}

// The same CO2 input is linked to four kinds of output, and the installation must create a link
// whose matching getter returns exactly the object passed in.
void TestQLinkAnalogOutput::factory()
{
    MyOifManager installation;
    LocalObjects local;
    MyCo2Io &co2 = local.make<MyCo2Io>(nullptr, 0);
    QMemoObj memo(QMemoObj::MemoDimmers);
    LocalIo<QVarObj> variableHeld;
    QVarObj &variable = *variableHeld;
    QVarSysObj &varSys = local.make<QVarSysObj>(QVarSysObj::VARSYS_SIMULATION);
    QAmbScene scene(nullptr, nullptr, nullptr);
    QScopedPointer<QBaseLink> a(installation.CreateNewLinkItem(&co2, &memo));
    QScopedPointer<QBaseLink> b(installation.CreateNewLinkItem(&co2, &variable));
    QScopedPointer<QBaseLink> c(installation.CreateNewLinkItem(&co2, &varSys));
    QScopedPointer<QBaseLink> d(installation.CreateNewLinkItem(&co2, &scene));
    // A link that was not created is turned into a null pointer here, so the comparison fails with
    // a message instead of crashing on the call.
    QCOMPARE(a ? a->getOutputMemo() : nullptr, &memo);
    QCOMPARE(b ? b->getOutputVariable() : nullptr, &variable);
    QCOMPARE(c ? c->getOutputVarSys() : nullptr, &varSys);
    QCOMPARE(d ? d->getOutputAmbScene() : nullptr, &scene);
    // The pointers can be used without a test: QCOMPARE leaves the function when it fails, so this
    // loop is reached only if all four links exist.
    for (QBaseLink *link : {a.data(), b.data(), c.data(), d.data()})
        QCOMPARE(link->getLinkType(), 6);
}

QTEST_GUILESS_MAIN(TestQLinkAnalogOutput)
#include "tst_qlinkanalogoutput.moc"
