/*
 * Checks links between two IOs: the commands offered for each pairing, the type of action derived
 * from input or record, the legacy type numbers, the texts and icons, and replacing or copying. A
 * table drives the command checks, one run per row, and the other tests build their few IOs by
 * hand on a LinkTestModule. The list a link has when made and the list it has after
 * refreshActionList() can differ, so the two are compared separately and in that order. The last
 * two tests use the DALI variant of the link, which adds a broadcast flag.
 */
#include <QtTest>

#include "IoObj/qdaliio.h"
#include "IoObj/qdmxio.h"
#include "LinkObj/mylinkiodaliio.h"
#include "LinkObj/qlinkioio.h"
#include "ParamObj/qparamlinkdmx.h"
#include "logcapture.h"
#include "tst_qbaselink_fixture.h"
#include "oiftestaccess.h"

namespace {

using Cmds = QList<int>;

// Copies the commands of a link into plain numbers, in their order, so that they can be compared
// with the numbers written in the table rows.
Cmds actions(const QBaseLink &link)
{
    Cmds list;
    for (QBaseLinkDefs::EnumCommand c : link.getActionList())
        list << int(c);
    return list;
}

// module type codes the action lists look at
constexpr int kPlainModule = 1;
// A fan on a module of this type also offers command 3 and starts with it; on a plain module it
// starts with 5.
constexpr int kFanModule = 23;
// Adds command 102 to a video output, which otherwise offers only 80.
constexpr int kVideoModule = 85;

} // namespace

// QtTest runs the private slots one by one and calls a slot ending in _data first, to fill the
// table for the test of the same name.
class TestQLinkIoIo : public QObject
{
    Q_OBJECT
private slots:
    void actionTable_data();
    void actionTable();
    void linksOfOneRowKeepTheirOwnLists();
    void typeActionFromRecord_data();
    void typeActionFromRecord();
    void pushInputMustBePushButton();
    void gestureAndIrInputs();
    void unknownOutput();
    void ov2Types();
    void dmxMaskTexts();
    void rgbwMaskTexts();
    void replaceIo();
    void duplicate();
    void daliBroadcast();
};

void TestQLinkIoIo::actionTable_data()
{
    // Rows must stream their values in this order and with these types. "made" is the list right
    // after construction, "command" the one selected at that point, and "refreshed" the list after
    // refreshActionList(). The module type applies to the output's module only.
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<Cmds>("made");
    QTest::addColumn<int>("command");
    QTest::addColumn<Cmds>("refreshed");

    // Held as int because a column takes exactly its declared type; streaming the enumerators
    // directly would not match the int column.
    const int push = QBaseIoDefs::TypeInputIo, motion = QBaseIoDefs::TypeRuzIo,
              access = QBaseIoDefs::TypeAccessControlIo, gesture = QBaseIoDefs::TypeGestureIo,
              trigger = QBaseIoDefs::TypeInputTriggerIo;
    // Command 4 is missing when the link is made and appears with the refresh. For the access
    // input in the next row it stays out both times.
    QTest::newRow("relay, push") << 1 << push << kPlainModule << Cmds{1, 2, 3, 7} << 1 << Cmds{1, 2, 3, 4, 7};
    QTest::newRow("relay, access") << 1 << access << kPlainModule << Cmds{1, 2, 3, 7} << 1 << Cmds{1, 2, 3, 7};
    QTest::newRow("LCD tile, trigger") << 20 << trigger << kPlainModule << Cmds{1, 2, 3, 7} << 1
                                       << Cmds{1, 2, 3, 4, 7};
    // The input decides how much of the long list remains. The push button gets all ten commands,
    // the motion input below loses 6, 60 and 61, and the gesture loses 4 as well. The starting
    // command changes too: 6, 2 and 15.
    QTest::newRow("dimmer, push") << 3 << push << kPlainModule << Cmds{1, 2, 3, 4, 41, 6, 5, 15, 60, 61} << 6
                                  << Cmds{1, 2, 3, 4, 41, 6, 5, 15, 60, 61};
    QTest::newRow("0-10V, motion") << 23 << motion << kPlainModule << Cmds{1, 2, 3, 4, 41, 5, 15} << 2
                                   << Cmds{1, 2, 3, 4, 41, 5, 15};
    QTest::newRow("DALI, gesture") << 29 << gesture << kPlainModule << Cmds{1, 2, 3, 41, 5, 15} << 15
                                   << Cmds{1, 2, 3, 41, 5, 15};
    // an input trigger is special when the link is made, ordinary when refreshed
    QTest::newRow("light-bus, trigger") << 42 << trigger << kPlainModule << Cmds{1, 2, 3, 41, 5, 15} << 15
                                        << Cmds{1, 2, 3, 4, 41, 6, 5, 15, 60, 61};
    QTest::newRow("text output") << 5 << push << kPlainModule << Cmds{18} << 18 << Cmds{18};
    // Against the push button, the access input lacks 12, 13, 14 and 47, and the motion input
    // lacks 14, 45, 46 and 47. Both start with 10, while the push button starts with 14.
    QTest::newRow("shutter, access") << 6 << access << kPlainModule << Cmds{10, 11, 3, 48, 49, 45, 46} << 10
                                     << Cmds{10, 11, 3, 48, 49, 45, 46};
    QTest::newRow("shutter, motion") << 6 << motion << kPlainModule << Cmds{10, 11, 12, 13, 3, 48, 49} << 10
                                     << Cmds{10, 11, 12, 13, 3, 48, 49};
    QTest::newRow("shutter, push") << 6 << push << kPlainModule << Cmds{10, 11, 12, 13, 14, 3, 48, 49, 45, 46, 47}
                                   << 14 << Cmds{10, 11, 12, 13, 14, 3, 48, 49, 45, 46, 47};
    // Output 7 follows output 6 but without 45 to 49, whatever the input.
    QTest::newRow("shutter current, gesture") << 7 << gesture << kPlainModule << Cmds{10, 11, 3} << 10
                                              << Cmds{10, 11, 3};
    QTest::newRow("shutter current, motion") << 7 << motion << kPlainModule << Cmds{10, 11, 12, 13, 3} << 10
                                             << Cmds{10, 11, 12, 13, 3};
    QTest::newRow("shutter current, push") << 7 << push << kPlainModule << Cmds{10, 11, 12, 13, 14, 3} << 14
                                           << Cmds{10, 11, 12, 13, 14, 3};
    // On a plain module the LED offers 87 and gains 4 with the refresh; in the next row, with
    // module type 3 and a gesture, it has neither.
    QTest::newRow("LED of plain module") << 10 << push << kPlainModule << Cmds{1, 2, 3, 62, 87, 7} << 1
                                         << Cmds{1, 2, 3, 4, 62, 87, 7};
    QTest::newRow("LED of type 3, gesture") << 10 << gesture << 3 << Cmds{1, 2, 3, 62, 7} << 1
                                            << Cmds{1, 2, 3, 62, 7};
    QTest::newRow("fan coil") << 12 << push << kPlainModule << Cmds{5, 16, 17, 58, 3} << 3
                              << Cmds{5, 16, 17, 58, 3};
    QTest::newRow("fan of module 23") << 13 << push << kFanModule << Cmds{5, 16, 17, 3} << 3 << Cmds{5, 16, 17, 3};
    QTest::newRow("fan of other module") << 13 << push << kPlainModule << Cmds{5, 16, 17} << 5 << Cmds{5, 16, 17};
    QTest::newRow("C8 output, access") << 15 << access << kPlainModule << Cmds{1, 2, 3, 7, 62, 87} << 1
                                       << Cmds{1, 2, 3, 7, 62, 87};
    QTest::newRow("C8 output, push") << 15 << push << kPlainModule << Cmds{1, 2, 3, 7, 62, 87} << 1
                                     << Cmds{1, 2, 3, 4, 7, 62, 87};
    QTest::newRow("sound") << 18 << push << kPlainModule << Cmds{28, 79, 31, 32, 36, 37, 25, 26, 27} << 79
                           << Cmds{28, 79, 31, 32, 36, 37, 25, 26, 27};
    QTest::newRow("IR emitter") << 19 << push << kPlainModule << Cmds{42, 43} << 42 << Cmds{42, 43};
    // The lists grow with the input: motion adds 70 to the access list, and the push button adds
    // 72, 75 and 76 on top. The starting commands are 73, 68 and 72.
    QTest::newRow("DMX, access") << 25 << access << kPlainModule << Cmds{67, 68, 69, 71, 74, 73, 77} << 73
                                 << Cmds{67, 68, 69, 71, 74, 73, 77};
    QTest::newRow("DMX, motion") << 25 << motion << kPlainModule << Cmds{67, 68, 69, 70, 71, 74, 73, 77} << 68
                                 << Cmds{67, 68, 69, 70, 71, 74, 73, 77};
    QTest::newRow("DMX, push") << 25 << push << kPlainModule << Cmds{67, 68, 69, 70, 71, 74, 72, 75, 76, 73, 77}
                               << 72 << Cmds{67, 68, 69, 70, 71, 74, 72, 75, 76, 73, 77};
    QTest::newRow("video of module 85") << 31 << push << kVideoModule << Cmds{80, 102} << 80 << Cmds{80, 102};
    QTest::newRow("video of other module") << 31 << push << kPlainModule << Cmds{80} << 80 << Cmds{80};
    QTest::newRow("GSM output") << 33 << push << kPlainModule << Cmds{19} << 19 << Cmds{19};
    // Gesture and motion share one list but not the starting command, 73 against 68. The push
    // button has its three extra commands at the end and starts with 67.
    QTest::newRow("RGBW, gesture") << 46 << gesture << kPlainModule << Cmds{67, 68, 69, 70, 71, 74, 73, 98} << 73
                                   << Cmds{67, 68, 69, 70, 71, 74, 73, 98};
    QTest::newRow("RGBW, motion") << 46 << motion << kPlainModule << Cmds{67, 68, 69, 70, 71, 74, 73, 98} << 68
                                  << Cmds{67, 68, 69, 70, 71, 74, 73, 98};
    QTest::newRow("RGBW, push") << 46 << push << kPlainModule << Cmds{67, 68, 69, 70, 71, 74, 73, 98, 72, 75, 76}
                                << 67 << Cmds{67, 68, 69, 70, 71, 74, 73, 98, 72, 75, 76};
    QTest::newRow("basic timer relay") << 52 << push << kPlainModule << Cmds{7} << 7 << Cmds{7};
}

// Runs once per row. Input and output sit on separate modules, so the row's module type can only
// act through the output.
void TestQLinkIoIo::actionTable()
{
    QFETCH(int, output);
    QFETCH(int, input);
    QFETCH(int, moduleType);
    QFETCH(Cmds, made);
    QFETCH(int, command);
    QFETCH(Cmds, refreshed);

    LocalObjects local;
    LinkTestModule &inputs = local.make<LinkTestModule>(kPlainModule);
    LinkTestModule &outputs = local.make<LinkTestModule>(moduleType, 0x34);
    QLinkIoIo link(nullptr, nullptr, 0, inputs.addIo(input), outputs.addIo(output));
    QVERIFY(link.isValid());
    QCOMPARE(link.getLinkType(), int(QBaseLink::LinkClassIoIo));
    QCOMPARE(actions(link), made);
    QCOMPARE(int(link.getAction()), command);
    // Must come after the checks above, as it may change the list: a push button on a relay goes
    // from 1, 2, 3, 7 to 1, 2, 3, 4, 7.
    link.refreshActionList();
    QCOMPARE(actions(link), refreshed);
}

// Links of one row of the table but other conditions offer their own
// commands, also when made one after the other, and again after a refresh.
void TestQLinkIoIo::linksOfOneRowKeepTheirOwnLists()
{
    LocalObjects local;
    LinkTestModule &inputs = local.make<LinkTestModule>(kPlainModule);
    LinkTestModule &outputs = local.make<LinkTestModule>(kPlainModule, 0x34);
    // Type 3 is what takes command 87 away from the LED: both LED links below use the same push
    // button.
    LinkTestModule &gestureOutputs = local.make<LinkTestModule>(3, 0x35);
    QBaseIo *push = inputs.addIo(QBaseIoDefs::TypeInputIo);
    QBaseIo *access = inputs.addIo(QBaseIoDefs::TypeAccessControlIo);
    QBaseIo *relay = outputs.addIo(1);
    QBaseIo *led = outputs.addIo(10);
    QBaseIo *plainLed = gestureOutputs.addIo(10);
    // The second round shows that a refresh does not leak into later links. The first round adds 4
    // to the list of pushed, and a new link of the same kind must start again with 1, 2, 3, 7.
    for (int round = 0; round < 2; ++round) {
        QLinkIoIo pushed(nullptr, nullptr, 0, push, relay);
        QLinkIoIo carded(nullptr, nullptr, 0, access, relay);
        QLinkIoIo blinking(nullptr, nullptr, 0, push, led);
        QLinkIoIo steady(nullptr, nullptr, 0, push, plainLed);
        QCOMPARE(actions(pushed), Cmds({1, 2, 3, 7}));
        QCOMPARE(actions(carded), Cmds({1, 2, 3, 7}));
        QCOMPARE(actions(blinking), Cmds({1, 2, 3, 62, 87, 7}));
        QCOMPARE(actions(steady), Cmds({1, 2, 3, 62, 7}));
        pushed.refreshActionList();
        carded.refreshActionList();
        QCOMPARE(actions(pushed), Cmds({1, 2, 3, 4, 7}));
        QCOMPARE(actions(carded), Cmds({1, 2, 3, 7}));
    }
}

// Maps the event stored in a record to the type of action. The numbers are not the same on both
// sides: event 2 gives 3 and event 3 gives 2, while 5, 20 and 26 all give 7.
void TestQLinkIoIo::typeActionFromRecord_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<bool>("longPush");
    QTest::addColumn<int>("typeAction");
    QTest::addColumn<bool>("error");
    QTest::newRow("push") << 1 << false << 1 << false;
    QTest::newRow("end of push") << 2 << false << 3 << false;
    QTest::newRow("long push") << 3 << false << 2 << false;
    QTest::newRow("end of long push") << 4 << false << 4 << false;
    QTest::newRow("dimmer function") << 5 << false << 7 << false;
    QTest::newRow("function") << 26 << false << 7 << false;
    QTest::newRow("drop") << 20 << false << 7 << false;
    // Here the long push setting of the button decides: event 6 gives 6 with it and 5 without.
    QTest::newRow("maintain, long push") << 6 << true << 6 << false;
    QTest::newRow("maintain") << 6 << false << 5 << false;
    // An event without a mapping is logged as an error and then treated as a long push (2) or a
    // push (1), depending on the button.
    QTest::newRow("unexpected, long push") << 8 << true << 2 << true;
    QTest::newRow("unexpected") << 8 << false << 1 << true;
}

void TestQLinkIoIo::typeActionFromRecord()
{
    QFETCH(int, event);
    QFETCH(bool, longPush);
    QFETCH(int, typeAction);
    QFETCH(bool, error);
    LocalModule<LinkTestModule> moduleHeld(kPlainModule);
    LinkTestModule &module = *moduleHeld;
    // The cast is unchecked and relies on the module creating a QInputIo for this type.
    QInputIo *in = static_cast<QInputIo *>(module.addIo(QBaseIoDefs::TypeInputIo));
    // Set before the link exists, since events 6 and 8 are resolved with this setting.
    in->setLongPushSelected(longPush);
    QBaseIo *out = module.addIo(QBaseIoDefs::TypeTorIo);
    // Declared before the link that is given its address, so it outlives the link.
    TLink rec;
    rec.setU8(TLink::InputEvent, quint8(event));
    // Differs from 1, which a new link from a push button to a relay would select, so the check
    // below can tell a command that was read from a default.
    rec.setU8(TLink::Command, 2);
    LogCapture cap;
    QLinkIoIo link(nullptr, &rec, 4, in, out);
    QCOMPARE(link.getTypeAction(), typeAction);
    QCOMPARE(cap.contains("[ERROR]  Unexpected Type action ->Set TypeActionDebutCourt or TypeActionDebutLong "), error);
    QCOMPARE(int(link.getAction()), 2); // a link read from its record keeps its command
    QCOMPARE(link.getOv2Offset(), 4);
}

void TestQLinkIoIo::pushInputMustBePushButton()
{
    LocalModule<LinkTestModule> moduleHeld(kPlainModule);
    LinkTestModule &module = *moduleHeld;
    // An object of another class that only carries the type number of a push button. The number
    // leads to the push button handling, the conversion of the object then fails, and the link
    // ends up invalid.
    QBaseIo *fake = module.addIo(QBaseIoDefs::TypeTorIo);
    fake->setTypeIo(QBaseIoDefs::TypeInputIo);
    LogCapture cap;
    QLinkIoIo link(nullptr, nullptr, 0, fake, module.addIo(QBaseIoDefs::TypeTorIo));
    QVERIFY(!link.isValid());
    QVERIFY(cap.contains("Unable to convert QBaseIo to QInputIo"));

    // a motion input, new: starts on a short push
    QLinkIoIo motion(nullptr, nullptr, 0, module.addIo(QBaseIoDefs::TypeRuzIo), module.addIo(1));
    QCOMPARE(motion.getTypeAction(), int(QBaseLink::TypeActionDebutCourt));
    QLinkIoIo other(nullptr, nullptr, 0, module.addIo(QBaseIoDefs::TypeTempIo), module.addIo(1));
    // A sensor is no source for a type of action: this is logged and the value stays 0.
    QVERIFY(cap.contains("InputIo not handled for Type action"));
    QCOMPARE(other.getTypeAction(), 0);
}

void TestQLinkIoIo::gestureAndIrInputs()
{
    LocalModule<LinkTestModule> moduleHeld(kPlainModule);
    LinkTestModule &module = *moduleHeld;
    QLinkIoIo gesture(nullptr, nullptr, 0, module.addIo(QBaseIoDefs::TypeGestureIo), module.addIo(1));
    QCOMPARE(gesture.getTypeAction(), int(QBaseLink::TypeActionGesture));
    // A new gesture link starts with gesture 4, which is the one shown as "Gesture Up".
    QCOMPARE(gesture.getGestureType(), 4);
    QCOMPARE(gesture.getInputLinkText(), QString("Gesture Up "));

    QLinkIoIo ir(nullptr, nullptr, 0, module.addIo(QBaseIoDefs::TypeIrIo), module.addIo(1));
    ir.setTouche(5);
    QCOMPARE(ir.getInputLinkText(), QString("Key 5 "));
    QLinkIoIo push(nullptr, nullptr, 0, module.addIo(QBaseIoDefs::TypeInputIo), module.addIo(1));
    // A push button adds no text of its own. QString() compares equal to any empty string, so this
    // does not tell null from empty.
    QCOMPARE(push.getInputLinkText(), QString());
}

// An output for which there are no commands does not make the link invalid. The list is empty, the
// command is 0, and the log names the output, which is why the sensor gets its name before the
// link is built.
void TestQLinkIoIo::unknownOutput()
{
    LocalModule<LinkTestModule> moduleHeld(kPlainModule);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *sensor = module.addIo(QBaseIoDefs::TypeTempIo);
    sensor->setName("Probe");
    LogCapture cap;
    QLinkIoIo link(nullptr, nullptr, 0, module.addIo(QBaseIoDefs::TypeInputIo), sensor);
    QVERIFY(link.isValid());
    QCOMPARE(link.getActionCount(), 0);
    QCOMPARE(int(link.getAction()), 0);
    QVERIFY(cap.contains("No action for this link on output \"Probe\" 8"));
    // Asking for an entry past the end of the list gives command 0; here even index 0 is past the
    // end.
    QCOMPARE(int(link.getActionAt(0)), 0);
}

void TestQLinkIoIo::ov2Types()
{
    // The first two numbers are the IO types to create, the next two the expected ov2 types, and
    // the last two the expected getInputType() and getOutputType(). In the first case, input 2 and
    // output 1 give 2 and 2, then 1 and 1.
    struct Case {
        int input, output, inTable, outTable, inObject, outObject;
    };
    const QList<Case> cases = {
        {2, 1, 2, 2, 1, 1},   {4, 5, 23, 23, 1, 1}, {16, 16, 20, 20, 5, 5},
        {17, 17, 22, 22, 8, 8}, {32, 33, 29, 29, 1, 1},
    };
    // Each case gets a fresh module. A failing QCOMPARE returns from the function, so the cases
    // after it are not run.
    for (const Case &k : cases) {
        LocalModule<LinkTestModule> moduleHeld(kPlainModule);
        LinkTestModule &module = *moduleHeld;
        QLinkIoIo link(nullptr, nullptr, 0, module.addIo(k.input), module.addIo(k.output));
        QCOMPARE(link.ov2_getInputType(), k.inTable);
        QCOMPARE(link.ov2_getOutputType(), k.outTable);
        QCOMPARE(link.getInputType(), k.inObject);
        QCOMPARE(link.getOutputType(), k.outObject);
    }
}

// Each bit of the mask picks one letter of the channel layout, counted from bit 0. The layout
// belongs to the output and is looked up when the text is asked for, so changing it changes the
// text of an existing link.
void TestQLinkIoIo::dmxMaskTexts()
{
    LocalModule<LinkTestModule> moduleHeld(kPlainModule);
    LinkTestModule &module = *moduleHeld;
    QDmxIo *dmx = module.add(QBaseIo::make<QDmxIo>(&module, 0));
    QLinkIoIo link(nullptr, nullptr, 0, module.addIo(QBaseIoDefs::TypeInputIo), dmx);
    link.setDmxMask(1);
    // The output has one channel here, hence the singular "channel:". Further down a single letter
    // is also left, but the layout has several channels and the text says "channels:".
    QCOMPARE(link.getDmxChannelMaskText(), QString("channel:I"));

    MyOifManagerTestAccess::setChannelsForType(*dmx, MyOvEnum::DMX_IO_RGB);
    link.setDmxMask(7);
    QCOMPARE(link.getDmxChannelMaskText(), QString("channels:RGB"));
    MyOifManagerTestAccess::setChannelsForType(*dmx, MyOvEnum::DMX_IO_RGBWI);
    link.setDmxMask(0x18);
    QCOMPARE(link.getDmxChannelMaskText(), QString("channels:WI"));
    MyOifManagerTestAccess::setChannelsForType(*dmx, MyOvEnum::DMX_IO_RGBI);
    QCOMPARE(link.getDmxChannelMaskText(), QString("channels:I"));

    // the DMX parameter block, when there is one, holds the mask
    auto *param = new QParamLinkDmx();
    param->setChannelMask(0x03);
    link.setParamLink(param);
    // 0x03 of the block gives R and G. The link's own mask is still 0x18, which would have given
    // I.
    QCOMPARE(link.getDmxChannelMaskText(), QString("channels:RG"));
    link.setAction(QBaseLinkDefs::CmdDmxOn);
    QCOMPARE(link.getActionText(), QString("On channels:RG"));

    QLinkIoIo noOutput(nullptr, nullptr, 0, module.addIo(QBaseIoDefs::TypeInputIo), nullptr);
    LogCapture cap;
    // Without an output there is no layout to read, so the text is empty and the log says why; the
    // icon falls back to the default one.
    QCOMPARE(noOutput.getDmxChannelMaskText(), QString());
    QVERIFY(cap.contains("outputIo is nullptr"));
    QCOMPARE(noOutput.getNodeIcon(false), QString(":/Icons/DefaultIco"));
}

// For an RGBW output the mask is not read bit by bit. Mask 5 would be R and B by the DMX rule, but
// gives RGBI; mask 3 gives RGBW.
void TestQLinkIoIo::rgbwMaskTexts()
{
    LocalModule<LinkTestModule> moduleHeld(kPlainModule);
    LinkTestModule &module = *moduleHeld;
    QLinkIoIo link(nullptr, nullptr, 0, module.addIo(QBaseIoDefs::TypeInputIo), module.addIo(QBaseIoDefs::TypeRgbwIo));
    link.setDmxMask(5);
    link.setAction(QBaseLinkDefs::CmdDmxValue);
    QCOMPARE(link.getDmxChannelMaskText(), QString("channels:RGBI"));
    QCOMPARE(link.getActionText(), QString("Color value channels:RGBI"));
    link.setAction(QBaseLinkDefs::CmdDmxOnOff);
    link.setDmxMask(3);
    QCOMPARE(link.getDmxChannelMaskText(), QString("channels:RGBW"));
    link.setAction(QBaseLinkDefs::CmdDmxTimer);
    // The mask is still 3, so it is the timer command that leaves the text empty.
    QCOMPARE(link.getDmxChannelMaskText(), QString());
}

void TestQLinkIoIo::replaceIo()
{
    LocalModule<LinkTestModule> moduleHeld(kPlainModule);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *in = module.addIo(QBaseIoDefs::TypeInputIo);
    QBaseIo *out = module.addIo(QBaseIoDefs::TypeTorIo);
    QBaseIo *sameKind = module.addIo(QBaseIoDefs::TypeTorIo);
    QBaseIo *otherKind = module.addIo(QBaseIoDefs::TypeTorIo);
    // Same IO type as the others; only the ov2 type is changed, and that is enough for replaceIo()
    // to refuse it.
    otherKind->setOv2Type(7);
    QLinkIoIo link(nullptr, nullptr, 0, in, out);
    LogCapture cap;
    link.replaceIo(out, otherKind);
    QCOMPARE(link.getOutputIo(), out);
    QVERIFY(cap.containsPart(") does not have the same type as"));
    link.replaceIo(out, sameKind);
    QCOMPARE(link.getOutputIo(), sameKind);
    // A null IO to be replaced matches neither end, so the output stays as it was.
    link.replaceIo(nullptr, out);
    QCOMPARE(link.getOutputIo(), sameKind);
}

void TestQLinkIoIo::duplicate()
{
    LocalModule<LinkTestModule> moduleHeld(kPlainModule);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *in = module.addIo(QBaseIoDefs::TypeInputIo);
    QBaseIo *otherIn = module.addIo(QBaseIoDefs::TypeInputIo);
    QDaliIo *dali = module.add(QBaseIo::make<QDaliIo>(&module, 0));
    MyLinkIoDaliIo link(nullptr, nullptr, 9, in, dali);
    link.setOv2Offset(9);
    link.setBroadcast(true);
    // The existing value is kept by the OR: setBroadcast(true) has set bit 0, and with 0x80 the
    // value becomes 0x81.
    link.setParamValue1(link.getParamValue1() | 0x80);
    std::unique_ptr<QBaseLink> copy(link.duplicateLink(otherIn));
    QVERIFY(dynamic_cast<QLinkIoIo *>(copy.get()));
    // The copy is a plain link between IOs, not the DALI variant. The broadcast setting survives
    // only as bit 0 of the copied parameter, as the 0x81 below shows.
    QVERIFY(!dynamic_cast<MyLinkIoDaliIo *>(copy.get()));
    QCOMPARE(copy->getInputIo(), otherIn);
    QCOMPARE(copy->getOutputIo(), static_cast<QBaseIo *>(dali));
    QCOMPARE(copy->getParamValue1(), quint8(0x81));
    // The source link has offset 9; the copy starts at 0 and does not take over that position.
    QCOMPARE(copy->getOv2Offset(), 0);
    // The cast selects the overload. A null IO means "keep the current input" and still yields a
    // copy, while a null QHorlObj in the last check yields no link at all.
    std::unique_ptr<QBaseLink> same(link.duplicateLink(static_cast<QBaseIo *>(nullptr)));
    QCOMPARE(same->getInputIo(), in);
    QCOMPARE(link.duplicateLink(static_cast<QHorlObj *>(nullptr)), nullptr);
}

// Without broadcast the link shows the text and icon of the DALI output; with it, those of the
// module that holds the output. The module is given a name because its description becomes part of
// the text.
void TestQLinkIoIo::daliBroadcast()
{
    LocalModule<LinkTestModule> moduleHeld(kPlainModule);
    LinkTestModule &module = *moduleHeld;
    module.setName("Gateway");
    QDaliIo *dali = module.add(QBaseIo::make<QDaliIo>(&module, 3));
    MyLinkIoDaliIo link(nullptr, nullptr, 0, module.addIo(QBaseIoDefs::TypeInputIo), dali);
    QCOMPARE(link.getOutputLinkText(false, false), dali->getIoText(false, false, false));
    QCOMPARE(link.getNodeIcon(false), QString(":/Icons/DaliOffIco"));
    link.setBroadcast(true);
    QVERIFY(link.isBroadcast());
    QCOMPARE(link.getOutputLinkText(false, false), module.getModuleDescription(false, false) + " [Broadcast]");
    QCOMPARE(link.getNodeIcon(false), QString(":/Icons/ModuleIco"));
    link.setBroadcast(false);
    // Switching broadcast off clears the bit it had set, which brings the parameter back to 0.
    QCOMPARE(link.getParamValue1(), quint8(0));
}

QTEST_GUILESS_MAIN(TestQLinkIoIo)
#include "tst_qlinkioio.moc"
