/*
 * Checks links from an analog input to an output IO: the commands they offer, the default they
 * pick, the bytes they write to a record, the parameter tables they accept, their description
 * texts, their copies and their creation by an installation. A test takes an input from Inputs, an
 * output from a LinkTestModule, puts a QLinkAnalogIo between them and reads the outcome from
 * getters, record bytes or captured log text. The 0-10 V input keeps its thresholds in the link's
 * two data values, while the sensors keep theirs in a MyParamEnv. IOs and modules are declared
 * before the links that use them, so the links are destroyed first.
 */
#include <QtTest>

#include "IoObj/myco2io.h"
#include "IoObj/myhumidityio.h"
#include "IoObj/myluxio.h"
#include "IoObj/mypressureio.h"
#include "IoObj/mywindio.h"
#include "IoObj/qin10vio.h"
#include "IoObj/qruzio.h"
#include "IoObj/qtorio.h"
#include "LinkObj/qlinkanalogio.h"
#include "ModuleObj/mypyv06module.h"
#include "oiftestaccess.h"
#include "ParamObj/myparamenv.h"
#include "ParamObj/qparamlinkozev.h"
#include "globalclass/myfunctionclass.h"
#include "logcapture.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "tst_qbaselink_fixture.h"

using Commands = QList<int>;
// QTest::addColumn and QFETCH pass values through the meta-type system, so the list type has to be
// known there. It is the same type that commandsOf returns, which lets QCOMPARE take both sides
// without a conversion.
Q_DECLARE_METATYPE(Commands)

// Analog-input links to output IOs.
class TestQLinkAnalogIo : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order they are declared here. A slot whose name ends
    // in _data is not a test: it fills the table that the slot of the same name is run over, once
    // per row.
    void newLinks_data();
    void newLinks();
    void unhandledOutputs();
    void refreshAndTimer();
    void recordBytes();
    void missingFunctionWritesNoReference();
    void parameterTables();
    void descriptions_data();
    void descriptions();
    void functionDescriptions();
    void copiesAndReplacement();
    void factory();
};

namespace {

// Turns the enum values into plain numbers so that the expected lists can be written as integers.
// The order is kept, so a comparison fails when the right commands come in the wrong order.
QList<int> commandsOf(const QBaseLink &link)
{
    QList<int> list;
    for (QBaseLinkDefs::EnumCommand c : link.getActionList())
        list.append(int(c));
    return list;
}

// One input of each analog class, by TypeIo.
struct Inputs {
    // Has to stay the first member: the references below are initialised in declaration order, and
    // each one is made by this holder.
    LocalObjects local;
    QIn10VIo &in10V = local.make<QIn10VIo>(nullptr, 0);
    MyHumidityIo &humidity = local.make<MyHumidityIo>(nullptr, 1);
    MyPressureIo &pressure = local.make<MyPressureIo>(nullptr, 2);
    MyLuxIo &lux = local.make<MyLuxIo>(nullptr, 3);
    MyCo2Io &co2 = local.make<MyCo2Io>(nullptr, 4);
    MyWindIo &wind = local.make<MyWindIo>(nullptr, 5);
    // Maps a type number to the matching input. The wind input is the default branch, so 41 gets
    // there, but so does a mistyped number: a new sensor type needs its own case or its rows will
    // quietly test the wind.
    QBaseIo *byType(int type)
    {
        switch (type) {
        case 21: return &in10V;
        case 37: return &humidity;
        case 38: return &pressure;
        case 36: return &lux;
        case 39: return &co2;
        default: return &wind;
        }
    }
};

} // namespace

// Each row gives the exact command list and the command preselected on a new link. The preselected
// one is not simply the first: light to a fan coil offers 5, 58, 3 and starts on 3, while humidity
// with the same list starts on 5. The module type matters too, because a fan of module 23 gets 3
// in addition to 5.
void TestQLinkAnalogIo::newLinks_data()
{
    QTest::addColumn<int>("inputType");
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<int>("outputType");
    QTest::addColumn<Commands>("actions");
    QTest::addColumn<int>("command");
    QTest::newRow("humidity to relay") << 37 << 1 << 1 << Commands({2, 3, 7}) << 2;
    QTest::newRow("light to fan of module 23") << 36 << 23 << 13 << Commands({5, 3}) << 3;
    QTest::newRow("CO2 to fan of module 23") << 39 << 23 << 13 << Commands({5, 3}) << 5;
    QTest::newRow("0-10 V to fan elsewhere") << 21 << 1 << 13 << Commands({5}) << 5;
    QTest::newRow("humidity to fan coil") << 37 << 1 << 12 << Commands({5, 58, 3}) << 5;
    QTest::newRow("light to fan coil") << 36 << 1 << 12 << Commands({5, 58, 3}) << 3;
    QTest::newRow("wind to dimmer") << 41 << 1 << 3 << Commands({2, 3, 7, 5}) << 2;
    QTest::newRow("pressure to shutter") << 38 << 1 << 6 << Commands({10, 11, 3, 48, 49}) << 10;
    QTest::newRow("0-10 V to DMX") << 21 << 1 << 25 << Commands({68, 69, 71, 73, 77}) << 68;
    QTest::newRow("light to DMX") << 36 << 1 << 25 << Commands({68, 69, 71, 74, 73, 77}) << 68;
    QTest::newRow("humidity to RGBW") << 37 << 1 << 46 << Commands({68, 69, 71, 73, 98}) << 68;
    QTest::newRow("CO2 to timer relay") << 39 << 1 << 52 << Commands({7}) << 7;
}

// Builds one link per row through the static create function and checks what the constructor alone
// has set up; refreshActionList is not called here.
void TestQLinkAnalogIo::newLinks()
{
    QFETCH(int, inputType);
    QFETCH(int, moduleType);
    QFETCH(int, outputType);
    QFETCH(Commands, actions);
    QFETCH(int, command);
    Inputs inputs;
    LocalModule<LinkTestModule> moduleHeld(moduleType);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *output = module.addIo(outputType);
    // create hands back a heap object that the scoped pointer deletes. Being declared last, it
    // goes before the module and the inputs that the link refers to.
    QScopedPointer<QLinkAnalogIo> link(QLinkAnalogIo::create(nullptr, nullptr, 0, inputs.byType(inputType), output));
    QVERIFY(link);
    QVERIFY(link->isValid());
    QCOMPARE(link->getLinkType(), 5);
    QCOMPARE(link->getInputType(), 1);
    QCOMPARE(link->getOutputType(), 1);
    QCOMPARE(commandsOf(*link), actions);
    QCOMPARE(int(link->getAction()), command);
    // A new link starts on event 21, the "above" comparison in the description rows further down,
    // whatever the input type.
    QCOMPARE(link->getInputEvent(), 21);
    QCOMPARE(link->getInputIo(), inputs.byType(inputType));
    QCOMPARE(link->getOutputIo(), output);
    QCOMPARE(link->ov2_getOutputType(), 2);
    QCOMPARE(link->ov2_getInputType(), 2);
    auto *env = dynamic_cast<MyParamEnv *>(link->getParamInputLink());
    // Only the 0-10 V input, type 21, is without a MyParamEnv. For the sensors it exists from
    // construction, with its thresholds at zero.
    QCOMPARE(env != nullptr, inputType != 21);
    if (env) {
        QCOMPARE(env->getLowValue(), 0.0);
        QCOMPARE(env->getHighLux(), quint16(0));
    }
}

// Covers input and output pairs with no command list. The link can still be built, with an empty
// list and action 0. Output 46 is unhandled for pressure although humidity supports it, so support
// is decided per input class and not by the output alone.
void TestQLinkAnalogIo::unhandledOutputs()
{
    Inputs inputs;
    LocalModule<LinkTestModule> moduleHeld(1);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *rgbw = module.addIo(46);
    LogCapture log;
    QLinkAnalogIo pressureLink(nullptr, nullptr, 0, &inputs.pressure, rgbw);
    QVERIFY(pressureLink.getActionList().isEmpty());
    QCOMPARE(int(pressureLink.getAction()), 0);
    QVERIFY(log.contains("type of output not handled 46"));

    // The pressure link has already logged, so the capture is emptied first; otherwise the count
    // of 0 below could not hold.
    log.clear();
    QBaseIo *combo = module.addIo(12);
    QLinkAnalogIo windLink(nullptr, nullptr, 0, &inputs.wind, combo);
    QVERIFY(windLink.getActionList().isEmpty());
    QCOMPARE(log.count(), 0);   // silently for the wind
}

// Shows that the list set at construction and the one made by refreshActionList can differ,
// because only the refresh looks at the state of the detector that owns the light sensor.
void TestQLinkAnalogIo::refreshAndTimer()
{
    // a light sensor of a smart detector whose timer runs: no timer command
    LocalObjects local;
    MyPyv06Module &detector = local.make<MyPyv06Module>(0x58000001, QVersionNumber(8, 0));
    // A tempo other than zero counts as a running timer. The refresh then drops 7 for the relay
    // (2, 3, 7 becomes 2, 3) and 73 for DMX, leaving the other commands in their order.
    detector.setSmartDetectorTempo(30);
    auto *lux = static_cast<MyLuxIo *>(detector.getIoOfKind(36, 0));
    LinkTestModule &module = local.make<LinkTestModule>(1);
    QBaseIo *relay = module.addIo(1);
    QBaseIo *dmx = module.addIo(25);
    QLinkAnalogIo link(nullptr, nullptr, 0, lux, relay);
    QCOMPARE(commandsOf(link), Commands({2, 3, 7}));   // at construction the timer is always offered
    link.refreshActionList();
    QCOMPARE(commandsOf(link), Commands({2, 3}));
    QLinkAnalogIo dmxLink(nullptr, nullptr, 0, lux, dmx);
    dmxLink.refreshActionList();
    QCOMPARE(commandsOf(dmxLink), Commands({68, 69, 71, 74, 77}));

    // With the tempo back at zero, a refresh brings 7 back. The list is therefore rebuilt each
    // time and not just cut down, and a link does not follow the detector until it is refreshed.
    detector.setSmartDetectorTempo(0);
    link.refreshActionList();
    QCOMPARE(commandsOf(link), Commands({2, 3, 7}));

    // every other input: asked with no IO, which always answers yes
    Inputs inputs;
    LogCapture log;
    QLinkAnalogIo humidity(nullptr, nullptr, 0, &inputs.humidity, relay);
    humidity.refreshActionList();
    QCOMPARE(commandsOf(humidity), Commands({2, 3, 7}));
    QVERIFY(log.contains(" Io is nullptr"));
}

// Checks the three bytes at positions 26 to 28 of a link record, whose meaning depends on the
// input event: threshold values for a plain comparison, a function reference for
// EventAnalogFunction.
void TestQLinkAnalogIo::recordBytes()
{
    MyOifManager installation;
    MyFunctionClass function;
    function.setName("Curve");
    function.setOv2Offset(3);
    // The link stores this id, but the record carries the function's Ov2 offset, here 3. The two
    // numbers are separate, so writing a record needs the installation to look the function up.
    const int id = installation.getGlobalData()->addFunction(function);

    Inputs inputs;
    LocalModule<LinkTestModule> moduleHeld(1);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *dimmer = module.addIo(3);
    QLinkAnalogIo link(&installation, nullptr, 0, &inputs.in10V, dimmer);
    link.setInputData1(40);
    link.setInputData2(60);
    TLink record;
    QVERIFY(link.ov2_fillInputTable(record));
    // The first byte is the kind, 0 for no reference; then come the two data values, 40 = 0x28 and
    // 60 = 0x3c.
    QCOMPARE(record.bytes().mid(26, 3), QByteArray::fromHex("00283c"));

    link.setInputEvent(QBaseLink::EventAnalogFunction);
    link.setAction(QBaseLinkDefs::EnumCommand(63));
    // Kind 44 marks the extra data as a function id. Another kind, such as 13, is refused with
    // false.
    QVERIFY(link.setExtraData(44, id));
    QVERIFY(!link.setExtraData(13, id));
    QCOMPARE(link.getFunctionId(), id);
    QVERIFY(link.ov2_fillInputTable(record));
    // The same record is filled again, so the old 28 3c must be overwritten: 0x2c is kind 44,
    // followed by the function's offset 3.
    QCOMPARE(record.bytes().mid(26, 3), QByteArray::fromHex("2c0300"));

    // a sensor link leaves the bytes to the record writer
    QLinkAnalogIo sensor(&installation, nullptr, 0, &inputs.co2, dimmer);
    TLink untouched;
    // A fill value that the link would not write by itself. Had the record been left at zero,
    // bytes that were skipped could not be told from bytes written as zero.
    untouched.bytes().fill('\x11');
    QVERIFY(sensor.ov2_fillInputTable(untouched));
    QCOMPARE(untouched.bytes().mid(26, 3), QByteArray::fromHex("111111"));
}

// A link may outlive the function it names, since it holds only the id. Filling the record then
// still returns true, logs the missing id and clears the reference.
void TestQLinkAnalogIo::missingFunctionWritesNoReference()
{
    MyOifManager installation;
    MyFunctionClass first;
    first.setOv2Offset(0);
    installation.getGlobalData()->addFunction(first);
    MyFunctionClass gone;
    gone.setOv2Offset(1);
    const int goneId = installation.getGlobalData()->addFunction(gone);

    Inputs inputs;
    LocalModule<LinkTestModule> moduleHeld(1);
    LinkTestModule &module = *moduleHeld;
    QLinkAnalogIo link(&installation, nullptr, 0, &inputs.in10V, module.addIo(3));
    link.setInputEvent(QBaseLink::EventAnalogFunction);
    link.setExtraData(44, goneId);
    // The function is removed after the link took its id, which leaves the link with an id that no
    // longer resolves.
    installation.getGlobalData()->removeFunction(goneId);

    LogCapture log;
    TLink record;
    // Non-zero filler, so that the zeros expected below prove that the bytes were really cleared.
    record.bytes().fill('\x22');
    QVERIFY(link.ov2_fillInputTable(record));
    QVERIFY(log.containsPart("function not found Id :"));
    // offset 0 with kind 44 would name the first function; no kind, no offset
    QCOMPARE(record.bytes().mid(26, 3), QByteArray::fromHex("000000"));
    QCOMPARE(int(record.u8(TLink::InputExtraKind)), 0);
}

// The first argument of setParamFromStruct is the kind of table and decides how the bytes are
// read. Kind 13 holds sensor thresholds, kind 6 used with CmdSendColor gives an Ozev parameter,
// and kind 0 means the bytes are the values themselves.
void TestQLinkAnalogIo::parameterTables()
{
    Inputs inputs;
    LocalModule<LinkTestModule> moduleHeld(1);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *led = module.addIo(10);
    QLinkAnalogIo link(nullptr, nullptr, 0, &inputs.humidity, led);

    SData16 rec;
    MyParamEnv source;
    source.setLowValue(40);
    source.setHighValue(60.5);
    // The table is produced by MyParamEnv itself, so this is a round trip: what fillOv2Table
    // writes must be read back by the link, including the fraction in 60.5.
    source.fillOv2Table(&rec);
    QVERIFY(link.setParamFromStruct(13, &rec.bytes(), 2, nullptr));
    auto *env = dynamic_cast<MyParamEnv *>(link.getParamInputLink());
    QVERIFY(env);
    QCOMPARE(env->getHighValue(), 60.5);

    LogCapture log;
    // A missing table is reported by a false result and a log line, without the bytes being read.
    QVERIFY(!link.setParamFromStruct(13, nullptr, 2, nullptr));
    QVERIFY(log.contains("Unable to extract data from Ov2 Table false"));

    const QByteArray colour(12, '\0');
    QVERIFY(link.setParamFromStruct(6, &colour, QBaseLinkDefs::CmdSendColor, nullptr));
    QCOMPARE(link.getParamType(), int(PcParamLinkOzev));

    const QByteArray inlineBytes = QByteArray::fromHex("0507");
    QVERIFY(link.setParamFromStruct(0, &inlineBytes, 2, nullptr));
    // With kind 0 the bytes 05 07 are taken directly, so the second one becomes value 2, which is
    // 7.
    QCOMPARE(link.getParamValue2(), quint8(7));

    log.clear();
    QVERIFY(!link.setParamFromStruct(21, &colour, 2, nullptr));
    QVERIFY(log.contains("Param Type not handled 21"));

    log.clear();
    QLinkAnalogIo analog(nullptr, nullptr, 0, &inputs.in10V, led);
    // A 0-10 V link has no place for sensor thresholds. It accepts the table with true, logs that
    // it was not treated and still has no input parameter afterwards, so the return value alone
    // does not tell that something was stored.
    QVERIFY(analog.setParamFromStruct(13, &rec.bytes(), 2, nullptr));
    QVERIFY(log.contains("ERROR parmeters not treated"));
    QVERIFY(!analog.getParamInputLink());
}

// The event picks the wording: 21 above, 22 under, 23 equal, 24 between. Only "between" uses the
// high value, so the other rows leave it at 0. Light is written without decimals, the rest with
// one, and the two spaces after "between" are part of the text.
void TestQLinkAnalogIo::descriptions_data()
{
    QTest::addColumn<int>("inputType");
    QTest::addColumn<int>("event");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("windDirection");
    QTest::addColumn<QString>("threshold");
    QTest::newRow("humidity between") << 37 << 24 << 40.0 << 60.5 << false << "Value between  40.0 %rH to 60.5 %rH";
    QTest::newRow("light above") << 36 << 21 << 300.0 << 0.0 << false << "Value above 300 lx";
    QTest::newRow("wind direction between") << 41 << 24 << 90.0 << 180.0 << true
                                            << QString::fromUtf8("Value between  90.0\u00b0 to 180.0\u00b0");
    QTest::newRow("wind speed under") << 41 << 22 << 25.5 << 0.0 << false << "Value under 25.5 km/h";
    QTest::newRow("pressure equal") << 38 << 23 << 1013.2 << 0.0 << false << "Value equal 1013.2 hPa";
    QTest::newRow("CO2 between") << 39 << 24 << 800.0 << 1200.0 << false << "Value between  800.0 ppm to 1200.0 ppm";
}

void TestQLinkAnalogIo::descriptions()
{
    QFETCH(int, inputType);
    QFETCH(int, event);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(bool, windDirection);
    QFETCH(QString, threshold);
    Inputs inputs;
    LocalModule<LinkTestModule> moduleHeld(1);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *relay = module.addIo(1);
    relay->setName("Lamp");
    QScopedPointer<QLinkAnalogIo> link(QLinkAnalogIo::create(nullptr, nullptr, 0, inputs.byType(inputType), relay));
    link->setInputEvent(event);
    // The cast is unchecked and relies on every row using a sensor. A row with input type 21 would
    // have no MyParamEnv here.
    auto *env = static_cast<MyParamEnv *>(link->getParamInputLink());
    env->setLowValue(low);
    env->setHighValue(high);
    // The low threshold exists as a double and as a whole lux number. Both are set so that one
    // table serves light and the other sensors; the conversion cuts the fraction, 25.5 giving 25.
    env->setLowLux(quint16(low));
    env->setWindDirection(windDirection);
    // Only the threshold part is spelled out in the rows. The output and action texts are asked
    // from the link, so this test checks how the pieces are joined and not their wording.
    const QString expected = threshold + QLatin1Char(' ') + link->getOutputLinkText(false, false) + " ["
        + link->getActionText() + "]";
    QCOMPARE(link->getDescription(false, false), expected);
}

// Descriptions of a 0-10 V link, whose threshold comes from input data 1, and of a link driven by
// a function, looked up by id each time the text is asked for.
void TestQLinkAnalogIo::functionDescriptions()
{
    MyOifManager installation;
    MyFunctionClass function;
    function.setName("Curve");
    const int id = installation.getGlobalData()->addFunction(function);
    Inputs inputs;
    LocalModule<LinkTestModule> moduleHeld(1);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *dimmer = module.addIo(3);
    QLinkAnalogIo link(&installation, nullptr, 0, &inputs.in10V, dimmer);
    const QString output = link.getOutputLinkText(false, false);

    link.setInputEvent(22);
    link.setInputData1(40);
    QCOMPARE(link.getDescription(false, false),
             "Value under " + inputs.in10V.getValueAndPercentText(40) + " " + output + " [" + link.getActionText() + "]");

    link.setInputEvent(QBaseLink::EventAnalogFunction);
    link.setFunctionId(id);
    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds, shown as 01:02:05. The delay
    // appears only in the text for a missing function; while the function exists, the text is just
    // its name and the output.
    link.setDelay(3725);
    QCOMPARE(link.getDescription(false, false), "Curve on:  " + output);

    installation.getGlobalData()->removeFunction(id);
    QCOMPARE(link.getDescription(false, false),
             "input function missing " + output + " [" + link.getActionText() + "] [delay 01:02:05]");

    // a sensor link whose thresholds are gone
    QLinkAnalogIo sensor(&installation, nullptr, 0, &inputs.humidity, dimmer);
    sensor.setParamInputLink(nullptr);
    QCOMPARE(sensor.getDescription(false, false), QString("???"));
    sensor.setInputEvent(QBaseLink::EventPush);
    QCOMPARE(sensor.getDescription(false, false), QString());
}

// Three ways to reuse a link: duplicateLink gives it a new input, the copying constructor can
// change its output, and replaceIo alters the link in place.
void TestQLinkAnalogIo::copiesAndReplacement()
{
    Inputs inputs;
    LocalObjects local;
    MyCo2Io &otherCo2 = local.make<MyCo2Io>(nullptr, 9);
    LinkTestModule &module = local.make<LinkTestModule>(1);
    QBaseIo *relay = module.addIo(1);
    QBaseIo *otherRelay = module.addIo(1);
    QLinkAnalogIo link(nullptr, nullptr, 0, &inputs.co2, relay);
    static_cast<MyParamEnv *>(link.getParamInputLink())->setLowValue(900);
    link.setFunctionId(7);

    QScopedPointer<QBaseLink> copy(link.duplicateLink(&otherCo2));
    QVERIFY(copy);
    QCOMPARE(copy->getInputIo(), static_cast<QBaseIo *>(&otherCo2));
    QCOMPARE(copy->getOutputIo(), relay);
    QCOMPARE(static_cast<QLinkAnalogIo *>(copy.data())->getFunctionId(), 7);
    auto *env = dynamic_cast<MyParamEnv *>(copy->getParamInputLink());
    // The copy must have thresholds of its own with the same values. With a shared object, editing
    // one link would change the other.
    QVERIFY(env && env != link.getParamInputLink());
    QCOMPARE(env->getLowValue(), 900.0);
    QTorIo &notAnalog = local.make<QTorIo>(nullptr, 0);
    // An input that is not analog cannot carry this link, so the result is null and there is
    // nothing to delete.
    QVERIFY(!link.duplicateLink(&notAnalog));

    // A null input means "keep the one of the source link". The cast is needed to choose among the
    // constructors, since a bare nullptr has no input class.
    QLinkAnalogIo kept(link, static_cast<MyCo2Io *>(nullptr), otherRelay);
    QCOMPARE(kept.getInputIo(), static_cast<QBaseIo *>(&inputs.co2));
    QCOMPARE(kept.getOutputIo(), otherRelay);

    link.replaceIo(&inputs.co2, &otherCo2);
    QCOMPARE(link.getInputIo(), static_cast<QBaseIo *>(&otherCo2));
    link.replaceIo(relay, otherRelay);
    QCOMPARE(link.getOutputIo(), otherRelay);
    LogCapture log;
    QRuzIo &motion = local.make<QRuzIo>(nullptr, 0);
    motion.setOv2Type(7);
    // The old IO given must be the link's current input, which is otherCo2 since the replacement
    // above. A new IO of another type is refused with a log line and the link stays as it was.
    link.replaceIo(&otherCo2, &motion);
    QCOMPARE(link.getInputIo(), static_cast<QBaseIo *>(&otherCo2));
    QVERIFY(log.containsPart("does not have the same type as"));
}

// The installation must choose QLinkAnalogIo for each of the six analog inputs. The type number is
// passed as the failure message because the loop would otherwise not show which input failed.
void TestQLinkAnalogIo::factory()
{
    MyOifManager installation;
    Inputs inputs;
    LocalModule<LinkTestModule> moduleHeld(1);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *relay = module.addIo(1);
    for (int type : {21, 36, 37, 38, 39, 41}) {
        QScopedPointer<QBaseLink> link(installation.CreateNewLinkItem(inputs.byType(type), relay));
        QVERIFY2(dynamic_cast<QLinkAnalogIo *>(link.data()), qPrintable(QString::number(type)));
        QCOMPARE(link->getInputIo(), inputs.byType(type));
    }
}

// Runs the tests with a core application only, so no display is needed. The moc file has to be
// included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestQLinkAnalogIo)
#include "tst_qlinkanalogio.moc"
