/*
 * Qt Test cases for the links that run from an IO, a variable or a clock to a memo, variable,
 * system variable, scene, text target or cloud notification, and for the MyAction value class. The
 * constructor of a link derives its command list and default action from the kinds of its two
 * ends, and refreshActionList works the list out again later. The tests therefore check the list
 * after construction, refresh, and check it again. Further checks cover the ov2 type numbers,
 * copying, the replacement of ends and the message that a link with a missing end must log.
 */
#include <QtTest>
#include <memory>

#include "AmbianceObj/qambscene.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qtextinputio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "LinkObj/myaction.h"
#include "LinkObj/mylinkiocloudnotif.h"
#include "LinkObj/qlinkioambiance.h"
#include "LinkObj/qlinkiomemo.h"
#include "LinkObj/qlinkonchange.h"
#include "LinkObj/qlinkiovariable.h"
#include "LinkObj/qlinkiovarsys.h"
#include "LinkObj/qlinkstring.h"
#include "ModuleObj/mypyv06module.h"
#include "oiftestaccess.h"
#include "ParamObj/myparamlinktext.h"
#include "logcapture.h"
#include "tst_qbaselink_fixture.h"

using Commands = LinkCommands;
// Lets QVariant carry a command list, which addColumn and QFETCH need for columns of this type.
// The macro has to stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(Commands)

namespace {
// Lets the expected lists be written as plain command numbers; the conversion itself is done by
// linkCommands from the fixture.
Commands cmds(std::initializer_list<int> list)
{
    return linkCommands(list);
}

// Builds a record as a link would read it, with just the in-use mark and the command set. The
// command is stored in one byte, so it must lie between 0 and 255.
TLink recordWithCommand(int command)
{
    TLink rec;
    rec.setU8(TLink::InUse, 1);
    rec.setU8(TLink::Command, quint8(command));
    return rec;
}
} // namespace

// Qt Test runs these slots one after the other; memoCommands and variableCommands run once for
// each row that their _data slot adds.
class TestSimpleLinks : public QObject
{
    Q_OBJECT
private slots:
    void varSysLink();
    void memoCommands_data();
    void memoCommands();
    void memoTimerOfSmartMotion();
    void memoLinkDetails();
    void variableCommands_data();
    void variableCommands();
    void variableRefreshAndInputs();
    void sceneLinks();
    void textLinks();
    void textLinkDescription();
    void notificationLink();
    void onChangeToNotification();
    void missingEndsMakeInvalidLinks();
    void actionSerialisation();
    void actionLists();
};

void TestSimpleLinks::varSysLink()
{
    LocalObjects local;
    LinkTestModule &module = local.make<LinkTestModule>(1);
    QVarSysObj &dayNight = local.make<QVarSysObj>(QVarSysObj::VARSYS_DAY_NIGHT);
    QLinkIoVarSys link(nullptr, nullptr, 0, module.addIo(QBaseIoDefs::TypeInputIo), &dayNight);
    QVERIFY(link.isValid());
    QCOMPARE(link.getAction(), QBaseLinkDefs::CmdOnOff);
    QCOMPARE(link.getActionList(), cmds({1, 2, 3, 4, 7}));
    QCOMPARE(link.ov2_getOutputType(), 22);
    // Construction and refresh do not give the same list here: the refresh drops 4 and 7, so the
    // expected value changes although neither end did.
    link.refreshActionList();
    QCOMPARE(link.getActionList(), cmds({1, 2, 3}));

    // A text input is not offered command 4, unlike the push-button input above.
    QLinkIoVarSys fromText(nullptr, nullptr, 0, module.addIo(QBaseIoDefs::TypeTextInputIo), &dayNight);
    QCOMPARE(fromText.getActionList(), cmds({1, 2, 3, 7}));

    LocalIo<QVarObj> variableHeld;
    QVarObj &variable = *variableHeld;
    // The input type tells a variable from an ordinary IO, while the ov2 input type is 2, the
    // number used for an IO.
    QLinkIoVarSys fromVariable(nullptr, nullptr, 0, &variable, &dayNight);
    QCOMPARE(fromVariable.getInputType(), int(QBaseLink::LinkObjectVariable));
    QCOMPARE(fromVariable.ov2_getInputType(), 2);
    // The new object is a variable and not a system variable, so the output must stay as it was.
    fromVariable.replaceIo(&dayNight, &variable);
    QCOMPARE(fromVariable.getOutputVarSys(), &dayNight);
}

// "made" is the list right after construction and "refreshed" the one after refreshActionList;
// most of the care lies in the rows where they differ. "command" is the default action, which the
// refresh must leave alone.
void TestSimpleLinks::memoCommands_data()
{
    QTest::addColumn<int>("memoType");
    QTest::addColumn<int>("inputType");
    QTest::addColumn<Commands>("made");
    QTest::addColumn<int>("command");
    QTest::addColumn<Commands>("refreshed");
    QTest::newRow("shutters, push") << 1 << 2 << cmds({10, 11, 12, 13, 14, 3, 48, 49, 45, 46, 47}) << 14
                                    << cmds({10, 11, 12, 13, 14, 3, 48, 49, 45, 46, 47});
    // The text input leaves just 10, 11, 48 and 49, so the default moves from 14, which is no
    // longer offered, to 10.
    QTest::newRow("shutters, text") << 1 << 4 << cmds({10, 11, 48, 49}) << 10 << cmds({10, 11, 48, 49});
    QTest::newRow("mixed, text") << 0 << 4 << cmds({1, 2, 3, 7}) << 1 << cmds({1, 2, 3, 7});
    // For a motion input the refresh puts 41 in the place of 7; the rest of the list and its order
    // stay the same.
    QTest::newRow("dimmers, motion") << 2 << 34 << cmds({1, 2, 3, 4, 7, 5, 15}) << 2
                                     << cmds({1, 2, 3, 4, 41, 5, 15});
    QTest::newRow("DALI, push") << 11 << 2 << cmds({1, 2, 3, 4, 7, 6, 5, 15, 60, 61}) << 6
                                << cmds({1, 2, 3, 4, 7, 6, 5, 15, 60, 61});
    QTest::newRow("audio, text") << 3 << 4 << cmds({28, 79, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 25, 26, 27})
                                 << 28 << cmds({28, 79, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 25, 26, 27});
    // The default need not be the first entry: here it is 72, in the middle of the list.
    QTest::newRow("DMX, push") << 6 << 2 << cmds({67, 68, 69, 70, 71, 74, 72, 75, 76, 73, 77}) << 72
                               << cmds({67, 68, 69, 70, 71, 74, 72, 75, 76, 73, 77});
    // The refresh appends 72, 75 and 76 for the input trigger. The gesture row below has the same
    // memo and the same first list but gains nothing.
    QTest::newRow("RGBW, input trigger") << 14 << 53 << cmds({67, 68, 69, 70, 71, 74, 73, 98}) << 73
                                         << cmds({67, 68, 69, 70, 71, 74, 73, 98, 72, 75, 76});
    QTest::newRow("RGBW, gesture") << 14 << 49 << cmds({67, 68, 69, 70, 71, 74, 73, 98}) << 73
                                   << cmds({67, 68, 69, 70, 71, 74, 73, 98});
    QTest::newRow("fans") << 10 << 2 << cmds({5, 16, 17, 3}) << 3 << cmds({5, 16, 17, 3});
    QTest::newRow("follower") << 5 << 2 << cmds({2, 3, 7}) << 2 << cmds({2, 3, 7});
}

void TestSimpleLinks::memoCommands()
{
    QFETCH(int, memoType);
    QFETCH(int, inputType);
    QFETCH(Commands, made);
    QFETCH(int, command);
    QFETCH(Commands, refreshed);
    LocalModule<LinkTestModule> moduleHeld(1);
    LinkTestModule &module = *moduleHeld;
    // The braces matter: with round brackets this line would declare a function that takes a
    // parameter called memoType.
    QMemoObj memo{QMemoObj::EnumMemoType(memoType)};
    QLinkIoMemo link(nullptr, nullptr, 0, module.addIo(inputType), &memo);
    QVERIFY(link.isValid());
    QCOMPARE(link.getActionList(), made);
    QCOMPARE(int(link.getAction()), command);
    link.refreshActionList();
    QCOMPARE(link.getActionList(), refreshed);
    QCOMPARE(int(link.getAction()), command);
}

void TestSimpleLinks::memoTimerOfSmartMotion()
{
    // a smart motion detector with its own timer offers no timer on refresh
    LocalModule<MyPyv06Module> detectorHeld(0x58000005, QVersionNumber(8, 1));
    MyPyv06Module &detector = *detectorHeld;
    // With its own timer at 30, the detector must lose the timer command on refresh: 7 goes and 41
    // does not take its place. Construction ignores the setting, as the first list still holds 7.
    detector.setSmartDetectorTempo(30);
    QBaseIo *motion = detector.getIoOfKind(QBaseIoDefs::TypeRuzIo, 0);
    QMemoObj dimmers(QMemoObj::MemoDimmers);
    QLinkIoMemo link(nullptr, nullptr, 0, motion, &dimmers);
    QCOMPARE(link.getActionList(), cmds({1, 2, 3, 4, 7, 5, 15}));
    link.refreshActionList();
    QCOMPARE(link.getActionList(), cmds({1, 2, 3, 4, 5, 15}));
    QMemoObj mixed(QMemoObj::MemoMixed);
    QLinkIoMemo toMixed(nullptr, nullptr, 0, motion, &mixed);
    toMixed.refreshActionList();
    QCOMPARE(toMixed.getActionList(), cmds({1, 2, 3, 4}));

    // The refresh reads the detector's setting afresh, so the same link gains 41 once the timer is
    // back at 0.
    detector.setSmartDetectorTempo(0);
    link.refreshActionList();
    QCOMPARE(link.getActionList(), cmds({1, 2, 3, 4, 41, 5, 15}));
}

void TestSimpleLinks::memoLinkDetails()
{
    LocalModule<LinkTestModule> moduleHeld(1);
    LinkTestModule &module = *moduleHeld;
    QMemoObj mixed(QMemoObj::MemoMixed);
    mixed.addIo(module.addIo(QBaseIoDefs::TypeOutputC8Io));
    // a mixed memo with an LED output offers blinking
    QLinkIoMemo toMixed(nullptr, nullptr, 0, module.addIo(QBaseIoDefs::TypeInputIo), &mixed);
    QCOMPARE(toMixed.getActionList(), cmds({1, 2, 3, 4, 7, 62}));
    QCOMPARE(toMixed.ov2_getOutputType(), 9);
    QCOMPARE(toMixed.getOutputMemo(), &mixed);

    QLinkIoMemo gesture(nullptr, nullptr, 0, module.addIo(QBaseIoDefs::TypeGestureIo), &mixed);
    // A new link from a gesture input gets the gesture action type and 4 as its first input data,
    // with no further call.
    QCOMPARE(gesture.getTypeAction(), int(QBaseLink::TypeActionGesture));
    QCOMPARE(gesture.getInputData1(), quint8(4));

    // With a record the stored values win over the defaults: command 25 becomes the action, and
    // the action type stays 0 even though the input is a gesture IO.
    const TLink rec = recordWithCommand(25);
    QLinkIoMemo read(nullptr, &rec, 3, module.addIo(QBaseIoDefs::TypeGestureIo), &mixed);
    QCOMPARE(read.getAction(), QBaseLinkDefs::CmdSelectSource);
    QCOMPARE(read.getTypeAction(), 0);

    // The cast chooses among the overloads for IO, clock and periodic inputs. A null IO means that
    // the copy keeps the input of its source.
    std::unique_ptr<QBaseLink> copy(read.duplicateLink(static_cast<QBaseIo *>(nullptr)));
    QVERIFY(dynamic_cast<QLinkIoMemo *>(copy.get()));
    QCOMPARE(copy->getInputIo(), read.getInputIo());
    QCOMPARE(copy->getOutputMemo(), &mixed);
    QCOMPARE(copy->getAction(), read.getAction());
    // This link starts from an IO, so the clock overload has nothing to copy and returns null.
    QVERIFY(!read.duplicateLink(static_cast<QHorlObj *>(nullptr)));

    // an IO of another legacy type does not replace the input
    QBaseIo *before = read.getInputIo();
    QBaseIo *relay = module.addIo(QBaseIoDefs::TypeTorIo);
    // The ov2 types are set by hand because replaceIo compares them: 1 against 2 is refused with a
    // single warning, while 1 against 1 further down is accepted.
    before->setOv2Type(1);
    relay->setOv2Type(2);
    LogCapture cap;
    read.replaceIo(before, relay);
    QCOMPARE(read.getInputIo(), before);
    QCOMPARE(cap.messages(QtWarningMsg).size(), 1);
    QBaseIo *sameKind = module.addIo(QBaseIoDefs::TypeGestureIo);
    sameKind->setOv2Type(1);
    read.replaceIo(before, sameKind);
    QCOMPARE(read.getInputIo(), sameKind);
}

void TestSimpleLinks::variableCommands_data()
{
    QTest::addColumn<int>("variableType");
    QTest::addColumn<int>("inputType");
    QTest::addColumn<Commands>("commands");
    QTest::addColumn<int>("command");
    // The variable's type decides the set: a value gets 16, 17, 5 and 15, a true/false variable
    // the on and off commands. As with memos, a text input is not offered 4.
    QTest::newRow("value") << 1 << 2 << cmds({16, 17, 5, 15}) << 16;
    QTest::newRow("true/false") << 0 << 2 << cmds({1, 2, 3, 4, 7}) << 1;
    QTest::newRow("true/false, text") << 0 << 4 << cmds({1, 2, 3, 7}) << 1;
}

void TestSimpleLinks::variableCommands()
{
    QFETCH(int, variableType);
    QFETCH(int, inputType);
    QFETCH(Commands, commands);
    QFETCH(int, command);
    LocalModule<LinkTestModule> moduleHeld(1);
    LinkTestModule &module = *moduleHeld;
    LocalIo<QVarObj> variableHeld;
    QVarObj &variable = *variableHeld;
    variable.setTypeofVariable(quint8(variableType));
    QlinkIoVariable link(nullptr, nullptr, 0, module.addIo(inputType), &variable);
    QCOMPARE(link.getActionList(), commands);
    QCOMPARE(int(link.getAction()), command);
    // A variable is also a QBaseIo, so both getters return it. The cast is there because QCOMPARE
    // wants the same type on both sides.
    QCOMPARE(link.getOutputIo(), static_cast<QBaseIo *>(&variable));
    QCOMPARE(link.getOutputVariable(), &variable);
    QCOMPARE(link.ov2_getOutputType(), 20);
}

void TestSimpleLinks::variableRefreshAndInputs()
{
    LocalObjects local;
    LinkTestModule &module = local.make<LinkTestModule>(1);
    LocalIo<QVarObj> variableHeld;
    QVarObj &variable = *variableHeld;
    QlinkIoVariable link(nullptr, nullptr, 0, module.addIo(QBaseIoDefs::TypeInputIo), &variable);
    QCOMPARE(link.getActionList(), cmds({1, 2, 3, 4, 7}));
    // a refresh follows the variable's type and keeps the command
    variable.setTypeofVariable(QVarObj::VarValue);
    link.refreshActionList();
    QCOMPARE(link.getActionList(), cmds({16, 17, 5, 15}));
    // The action may therefore be missing from the list after a refresh: CmdOnOff was chosen for
    // the true/false variable and survives the change to 16, 17, 5 and 15. Code that uses both
    // must not assume that the action is in the list.
    QCOMPARE(link.getAction(), QBaseLinkDefs::CmdOnOff);

    LocalIo<QVarObj> inputHeld;
    QVarObj &input = *inputHeld;
    QVarSysObj &sysInput = local.make<QVarSysObj>(QVarSysObj::VARSYS_SIMULATION);
    // The constructor accepts both objects as an IO, and the link finds the kind by itself: 5 for
    // a variable, 8 for a system variable.
    QCOMPARE(QlinkIoVariable(nullptr, nullptr, 0, &input, &variable).getInputType(), 5);
    QCOMPARE(QlinkIoVariable(nullptr, nullptr, 0, &sysInput, &variable).getInputType(), 8);
}

void TestSimpleLinks::sceneLinks()
{
    QAmbScene scene(nullptr, nullptr, nullptr);
    QHorlObj clock(5);
    QLinkIoAmbiance link(nullptr, nullptr, 0, &clock, &scene);
    // The two numbers belong to different sets: a clock is 2 as an input type of the link, but 5
    // as an ov2 input type.
    QCOMPARE(link.getInputType(), 2);
    QCOMPARE(link.ov2_getInputType(), 5);
    QCOMPARE(link.ov2_getOutputType(), 11);
    QCOMPARE(link.getActionList(), cmds({23, 24}));
    QCOMPARE(link.getAction(), QBaseLinkDefs::CmdExecuteScene);

    QHorlObj other(5);
    std::unique_ptr<QBaseLink> copy(link.duplicateLink(&other));
    QCOMPARE(copy->getInputClock(), &other);
    // A null clock keeps the present one, but the overload has to match the kind of input. The
    // null IO further down gives no copy and logs a message, because this link starts from a
    // clock.
    std::unique_ptr<QBaseLink> same(link.duplicateLink(static_cast<QHorlObj *>(nullptr)));
    QCOMPARE(same->getInputClock(), &clock);
    {
        LogCapture cap;
        QVERIFY(!link.duplicateLink(static_cast<QBaseIo *>(nullptr)));
        QVERIFY(cap.contains("Unhandled output"));
    }

    LocalIo<QVarObj> variableHeld;
    QVarObj &variable = *variableHeld;
    QLinkIoAmbiance fromVariable(nullptr, nullptr, 0, &variable, &scene);
    QCOMPARE(fromVariable.getInputType(), 5);
    fromVariable.refreshActionList();
    QCOMPARE(fromVariable.getActionList(), cmds({23, 24}));
}

// QLinkString accepts just a text input as its source. The test goes through the outputs it can
// drive and then through three ways of giving it a wrong input: construction, setInputIo and
// duplicateLink.
void TestSimpleLinks::textLinks()
{
    LocalObjects local;
    LinkTestModule &module = local.make<LinkTestModule>(28);
    auto *text = module.add(QBaseIo::make<QTextInputIo>(&module, 0, QStringLiteral("RS")));
    QVarSysObj &dayNight = local.make<QVarSysObj>(QVarSysObj::VARSYS_DAY_NIGHT);
    QLinkString toVarSys(nullptr, nullptr, 0, text, &dayNight);
    QVERIFY(toVarSys.isValid());
    QCOMPARE(toVarSys.getLinkType(), 7);
    QCOMPARE(toVarSys.ov2_getOutputType(), 22);
    QCOMPARE(toVarSys.ov2_getInputType(), 23);

    QLinkString toTempo(nullptr, nullptr, 0, text, module.addIo(QBaseIoDefs::TypeTorBasicTempoIo));
    QCOMPARE(toTempo.getActionList(), cmds({7}));
    toTempo.refreshActionList();
    QCOMPARE(toTempo.getActionList(), cmds({7}));

    QBaseIo *push = module.addIo(QBaseIoDefs::TypeInputIo);
    {
        LogCapture cap;
        // The constructor cannot return a failure, so a refused link is recognised by its state:
        // link type 0, not valid, no commands and no output, although a usable relay was passed
        // in.
        QLinkString refused(nullptr, nullptr, 0, push, module.addIo(QBaseIoDefs::TypeTorIo));
        QVERIFY(cap.contains("Input is not a StringIo can't create a QLinkString"));
        QCOMPARE(refused.getLinkType(), 0);
        QVERIFY(!refused.isValid());
        QVERIFY(refused.getActionList().isEmpty());
        QVERIFY(!refused.getOutputIo());
    }
    // The setter returns false and leaves the old input in place, so a failed call changes
    // nothing.
    QVERIFY(!toTempo.setInputIo(module.addIo(QBaseIoDefs::TypeTorIo)));
    QCOMPARE(toTempo.getInputIo(), static_cast<QBaseIo *>(text));

    // A copy is still made when the proposed input is not a text input; it falls back to the text
    // input of the source.
    std::unique_ptr<QBaseLink> copy(toTempo.duplicateLink(push));
    QCOMPARE(copy->getInputIo(), static_cast<QBaseIo *>(text));

    QAmbScene scene(nullptr, nullptr, nullptr);
    QLinkString toScene(nullptr, nullptr, 0, text, &scene);
    QCOMPARE(toScene.getAction(), QBaseLinkDefs::CmdExecuteScene);
    LogCapture cap;
    // Asking for a memo when the output is a scene gives null and logs a message, which is why the
    // capture starts just before this call.
    QVERIFY(!toScene.getOutputMemo());
    QVERIFY(cap.contains("Error output is not a memo "));
}

void TestSimpleLinks::textLinkDescription()
{
    LocalModule<LinkTestModule> moduleHeld(28);
    LinkTestModule &module = *moduleHeld;
    auto *text = module.add(QBaseIo::make<QTextInputIo>(&module, 0, QStringLiteral("RS")));
    QBaseIo *relay = module.addIo(QBaseIoDefs::TypeTorIo);
    relay->setName(QStringLiteral("T"));
    QLinkString link(nullptr, nullptr, 0, text, relay);
    QCOMPARE(link.getAction(), QBaseLinkDefs::CmdOn);
    auto *param = new MyParamLinkText();
    QExplicitlySharedDataPointer<MyTextItem> item(new MyTextItem);
    item->setText(QStringLiteral("ON"));
    param->setTextItem(item);
    link.setParamInputLink(param);
    link.setDelay(90);
    link.addCondition(MyCondition(relay));
    // The parts come in a fixed order: the text to match, the output, the action, the delay and
    // the conditions mark. The delay of 90 is shown as 00:01:30. The relay's own text is asked
    // from the relay, so the test depends just on what the link adds.
    QCOMPARE(link.getDescription(false, false),
             QString("[ON] %1 [On] [delay 00:01:30] [conditions]").arg(relay->getIoText(false, false, false)));
}

void TestSimpleLinks::notificationLink()
{
    LocalModule<LinkTestModule> moduleHeld(1);
    LinkTestModule &module = *moduleHeld;
    MyCloudNotificationObj notif;
    notif.setName(QStringLiteral("Alarm"));
    notif.setTitle(QStringLiteral("Home"));
    // The record holds command 2, yet the link must end up with CmdSendText: a notification has
    // one possible command, and it overrides the stored one.
    const TLink rec = recordWithCommand(2);
    MyLinkIoCloudNotif link(nullptr, &rec, 1, module.addIo(QBaseIoDefs::TypeInputIo), &notif);
    QCOMPARE(link.getAction(), QBaseLinkDefs::CmdSendText);
    QCOMPARE(link.getActionList(), cmds({18}));
    QCOMPARE(link.ov2_getOutputType(), 239);
    QCOMPARE(link.getNodeIcon(false), QString(":/Icons/NotifIco"));
    QCOMPARE(link.getDescription(false, false), QString("Alarm Home [Send notification]"));
    // The index is set after the link was made, so the offset has to be read from the notification
    // at the time of the call.
    notif.setIndex(4);
    QCOMPARE(link.ov2_getOutputOffset(), 4);
}

void TestSimpleLinks::onChangeToNotification()
{
    LocalModule<LinkTestModule> moduleHeld(1);
    LinkTestModule &module = *moduleHeld;
    MyCloudNotificationObj notif;
    // As with MyLinkIoCloudNotif, the stored command 2 must give way to CmdSendText. The list
    // stays at 18 through a refresh, so the relay at the input adds no commands of its own.
    const TLink rec = recordWithCommand(2);
    QLinkOnChange link(nullptr, &rec, 1, module.addIo(QBaseIoDefs::TypeTorIo), &notif);
    QVERIFY(link.isValid());
    QCOMPARE(link.getLinkType(), 10);
    QCOMPARE(link.getAction(), QBaseLinkDefs::CmdSendText);
    QCOMPARE(link.getActionList(), cmds({18}));
    QCOMPARE(link.getOutputType(), 9);
    QCOMPARE(link.getOutputNotif(), &notif);
    QCOMPARE(link.ov2_getOutputType(), 239);
    link.refreshActionList();
    QCOMPARE(link.getActionList(), cmds({18}));
}

void TestSimpleLinks::missingEndsMakeInvalidLinks()
{
    LocalModule<LinkTestModule> moduleHeld(1);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *push = module.addIo(QBaseIoDefs::TypeInputIo);
    QMemoObj memo(QMemoObj::MemoMixed);
    LocalIo<QVarObj> variableHeld;
    QVarObj &variable = *variableHeld;
    // The function wrapper lets lambdas that create different link classes share one vector. They
    // capture by reference, so the objects above have to outlive the loop. The typed null for the
    // scene link picks the clock constructor.
    std::vector<std::function<QBaseLink *()>> makers = {
        [&] { return new QLinkIoVarSys(nullptr, nullptr, 0, push, nullptr); },
        [&] { return new QLinkIoMemo(nullptr, nullptr, 0, nullptr, &memo); },
        [&] { return new QLinkIoMemo(nullptr, nullptr, 0, push, nullptr); },
        [&] { return new QlinkIoVariable(nullptr, nullptr, 0, push, nullptr); },
        [&] { return new QLinkIoAmbiance(nullptr, nullptr, 0, push, nullptr); },
        [&] { return new QLinkIoAmbiance(nullptr, nullptr, 0, static_cast<QHorlObj *>(nullptr), nullptr); },
        [&] { return new QLinkString(nullptr, nullptr, 0, nullptr, &variable); },
        [&] { return new MyLinkIoCloudNotif(nullptr, nullptr, 0, push, nullptr); },
    };
    for (const auto &make : makers) {
        LogCapture cap;
        std::unique_ptr<QBaseLink> link(make());
        QVERIFY(!link->isValid());
        // A missing end must be reported once, so a constructor that calls another one may not log
        // a second time.
        QCOMPARE(cap.count(), 1);
        QVERIFY(cap.containsPart("input or output missing"));
        // the texts of an invalid link do not reach for its ends
        link->refreshActionList();
        link->getNodeIcon(false);
    }
}

void TestSimpleLinks::actionSerialisation()
{
    MyAction action;
    action.setCommand(71);
    action.setValue(-5);
    action.setData(300);
    action.setFirstFlag(true);
    action.setSecondFlag(false);
    const QByteArray bytes = action.serializeData();
    // Numbers are written high byte first: a format number 1 in four bytes, command 71 as
    // 00000047, value -5 as fb, data 300 as 012c and one byte for each flag, 13 bytes together.
    QCOMPARE(bytes, QByteArray::fromHex("00000001" "00000047" "fb" "012c" "01" "00"));
    MyAction back;
    // Cleared first, so the true checked below has to come from the bytes.
    back.setFirstFlag(false);
    back.deserializeData(bytes);
    QCOMPARE(back.getCommand(), 71);
    QCOMPARE(back.getValue(), qint8(-5));
    QCOMPARE(back.getData(), qint16(300));
    QVERIFY(back.getFirstFlag());

    MyAction timer;
    timer.setCommand(7);
    timer.setValue(9);
    QByteArray eight;
    {
        LogCapture cap;
        // Command 7 has no parameters in this format: the output stops after the format number and
        // the command, 4 + 4 = 8 bytes, and the value 9 is left out with a message.
        eight = timer.serializeData();
        QVERIFY(cap.containsPart("command not handled in getData()"));
    }
    QCOMPARE(eight.size(), 8);
    back.deserializeData(eight);
    QCOMPARE(back.getCommand(), 7);
    // Reading the short form changes the command but leaves the earlier value -5, so an object
    // that is used again keeps old parameters.
    QCOMPARE(back.getValue(), qint8(-5));

    QByteArray v2 = bytes;
    // Byte 3 is the low byte of the format number, which becomes 2. Such data is ignored as a
    // whole: the command stays 7 and does not become the 71 held in the bytes.
    v2[3] = 2;
    back.deserializeData(v2);
    QCOMPARE(back.getCommand(), 7);
}

void TestSimpleLinks::actionLists()
{
    LocalModule<LinkTestModule> moduleHeld(1);
    LinkTestModule &module = *moduleHeld;
    QCOMPARE(MyAction::getActionList(nullptr), QList<int>());
    // The extra brackets around the list are needed because the preprocessor would take the commas
    // inside the braces as further macro arguments.
    QCOMPARE(MyAction::getActionList(module.addIo(QBaseIoDefs::TypeDaliIo)), (QList<int>{2, 3, 5}));
    QCOMPARE(MyAction::getActionList(module.addIo(QBaseIoDefs::TypeWyzIo)), (QList<int>{10, 11}));
    QCOMPARE(MyAction::getActionList(module.addIo(QBaseIoDefs::TypeRgbwIo)), (QList<int>{2, 3, 71}));
    // The defaults depend on the type of the output, and 5 can stand on either side: it is the on
    // command of the 10 V output, which goes off with 3, and the off command of the dimmer.
    // Without an IO the on command is 0.
    QCOMPARE(MyAction::getDefaultOnCommand(module.addIo(QBaseIoDefs::TypeOut10VIo)), 5);
    QCOMPARE(MyAction::getDefaultOffCommand(module.addIo(QBaseIoDefs::TypeOut10VIo)), 3);
    QCOMPARE(MyAction::getDefaultOffCommand(module.addIo(QBaseIoDefs::TypeDimIo)), 5);
    QCOMPARE(MyAction::getDefaultOffCommand(module.addIo(QBaseIoDefs::TypeWyzjoIo)), 11);
    QCOMPARE(MyAction::getDefaultOnCommand(nullptr), 0);
}

QTEST_GUILESS_MAIN(TestSimpleLinks)
#include "tst_simplelinks.moc"
