/*
 * Qt Test cases for the links that a clock or a periodic event starts, towards IOs, memos,
 * variables, notifications and temperature zones. The same output is often given to a clock link
 * and to a periodic link, because the two offer different commands and defaults for it. Lists are
 * checked after construction and again after refreshActionList, which may shorten them. The other
 * tests cover parameters, copies, the offsets under which the ends are saved, and the failure
 * paths, where a cleared flag, a null pointer or a log message tells the caller what went wrong.
 */
#include <QtTest>
#include <memory>

#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qcameraobj.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qtextinputio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/qlinkclockio.h"
#include "LinkObj/qlinkclockoutput.h"
#include "LinkObj/qlinkiotemperaturezone.h"
#include "LinkObj/qlinkperiodio.h"
#include "LinkObj/qlinkperiodoutput.h"
#include "LinkObj/qlinkstring.h"
#include "oiftestaccess.h"
#include "ParamObj/qparamlinkcamera.h"
#include "ParamObj/qparamlinkdmx.h"
#include "ParamObj/qparamlinkir.h"
#include "logcapture.h"
#include "tst_qbaselink_fixture.h"

using Commands = LinkCommands;
// Registers the list type with QVariant at global scope, so that the data tables can hold command
// lists in their columns.
Q_DECLARE_METATYPE(Commands)

namespace {
Commands cmds(std::initializer_list<int> list)
{
    return linkCommands(list);
}
// The smallest link to a temperature zone: the offsets and texts of the base
// come from the zone itself.
class ZoneLink : public QBaseLink
{
public:
    // The zone is borrowed, not owned, and may be null: the orphan case in zoneOutput depends on
    // that. The base gets no parent, no record and offset 0.
    explicit ZoneLink(QZoneObj *zone) : QBaseLink(nullptr, nullptr, 0), m_zone(zone)
    {
        // The base class code looks at this type to find out which output getter to ask; without
        // it the zone would not be reached.
        m_outputObjectType = LinkObjectZone;
    }
    // The copies and the refresh are stubs, as zoneOutput calls just the offset and text functions
    // inherited from the base.
    QBaseLink *duplicateLink(QBaseIo *) const override { return nullptr; }
    QBaseLink *duplicateLink(QHorlObj *) const override { return nullptr; }
    QBaseLink *duplicateLink(QPeriodicObj *) const override { return nullptr; }
    void refreshActionList() override {}
    int ov2_getOutputType() const override { return OvTableZone; }
    QZoneObj *getOutputZone() const override { return m_zone; }

private:
    QZoneObj *m_zone;
};

} // namespace

// toIo and toMemo run once per row of their _data slots, and the other slots run once. The
// fixtures are local to each slot, so no test depends on what another one left behind.
class TestTimeLinks : public QObject
{
    Q_OBJECT
private slots:
    void toIo_data();
    void toIo();
    void toIoParameters();
    void toMemo_data();
    void toMemo();
    void toMemoParameters();
    void toVariables();
    void toNotification();
    void copies();
    void recordOffsets();
    void zoneOutput();
    void toZone();
    void cameraActionText();
    void textLinkWithoutTextReportsFailure();
    void missingEnds();
};

// A row names an IO type and the type of the module that carries it, then gives the commands and
// the default action for a clock and for a periodic event. The module type matters: the same IO
// can get another list on another module.
void TestTimeLinks::toIo_data()
{
    QTest::addColumn<int>("typeIo");
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<Commands>("clock");
    QTest::addColumn<int>("clockCommand");
    QTest::addColumn<Commands>("periodic");
    QTest::addColumn<int>("periodicCommand");
    // The clock is not offered command 1, and so its default is 2; the periodic link has 1 and
    // starts with it.
    QTest::newRow("relay") << 1 << 1 << cmds({2, 3, 7}) << 2 << cmds({1, 2, 3, 7}) << 1;
    // The default does not simply follow the list: the periodic link offers 1 here as well but
    // starts with 2.
    QTest::newRow("dimmer") << 3 << 9 << cmds({2, 3, 7, 5, 15}) << 2 << cmds({1, 2, 3, 7, 5, 15}) << 2;
    // The list is the same as for the dimmer, yet no command is chosen in advance: both defaults
    // are 0, which is not in the list.
    QTest::newRow("DALI") << 29 << 63 << cmds({2, 3, 7, 5, 15}) << 0 << cmds({1, 2, 3, 7, 5, 15}) << 0;
    QTest::newRow("text output") << 5 << 22 << cmds({18}) << 18 << cmds({18}) << 18;
    QTest::newRow("shutter") << 6 << 6 << cmds({10, 11, 3, 48, 49}) << 10 << cmds({10, 11, 3, 48, 49}) << 10;
    QTest::newRow("LED of a push-button module") << 10 << 14 << cmds({2, 3, 4, 7, 62, 87}) << 2
                                                 << cmds({1, 2, 3, 4, 7, 62, 87}) << 1;
    QTest::newRow("fan-coil combination") << 12 << 39 << cmds({5, 58, 3}) << 3 << cmds({5, 16, 17, 58, 3}) << 3;
    // The next two rows share IO type 13. On module type 23 command 3 is offered as well, on type
    // 39 it is not.
    QTest::newRow("fan of type 23") << 13 << 23 << cmds({5, 16, 17, 3}) << 5 << cmds({5, 16, 17, 3}) << 5;
    QTest::newRow("fan") << 13 << 39 << cmds({5, 16, 17}) << 5 << cmds({5, 16, 17}) << 5;
    QTest::newRow("sound") << 18 << 35 << cmds({28, 31, 36, 37, 25}) << 28 << cmds({28, 31, 36, 37, 25}) << 28;
    QTest::newRow("DMX") << 25 << 52 << cmds({68, 69, 71, 74, 73, 77}) << 0 << cmds({67, 68, 69, 71, 74, 73, 77})
                         << 0;
    // Command 102 depends on the module as well: type 85 has it, type 58 in the next row does not.
    QTest::newRow("video of type 85") << 31 << 85 << cmds({80, 102}) << 80 << cmds({80, 102}) << 80;
    QTest::newRow("video") << 31 << 58 << cmds({80}) << 80 << cmds({80}) << 80;
    QTest::newRow("GSM") << 33 << 20 << cmds({19}) << 19 << cmds({19}) << 19;
    // Both lists are equal here but the defaults are not: 68 for the clock and 0 for the periodic
    // event.
    QTest::newRow("RGBW") << 46 << 92 << cmds({67, 68, 69, 70, 71, 74, 73, 98}) << 68
                          << cmds({67, 68, 69, 70, 71, 74, 73, 98}) << 0;
    QTest::newRow("tempo relay") << 52 << 1 << cmds({7}) << 7 << cmds({7}) << 7;
    // An output that cannot be commanded gives an empty list and action 0, but the link itself
    // still counts as valid.
    QTest::newRow("temperature") << 8 << 1 << Commands() << 0 << Commands() << 0;
}

void TestTimeLinks::toIo()
{
    QFETCH(int, typeIo);
    QFETCH(int, moduleType);
    QFETCH(Commands, clock);
    QFETCH(int, clockCommand);
    QFETCH(Commands, periodic);
    QFETCH(int, periodicCommand);
    LocalModule<LinkTestModule> moduleHeld(moduleType);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *output = module.addIo(typeIo);
    QHorlObj horl(5);
    QPeriodicObj event;

    QLinkClockIo clockLink(nullptr, nullptr, 0, &horl, output);
    QVERIFY(clockLink.isValid());
    QCOMPARE(clockLink.getActionList(), clock);
    QCOMPARE(int(clockLink.getAction()), clockCommand);
    // For an IO output the refresh must give the very list that construction gave, so both checks
    // use the same column. Memo outputs differ in this, see toMemo.
    clockLink.refreshActionList();
    QCOMPARE(clockLink.getActionList(), clock);
    QCOMPARE(clockLink.getInputType(), 2);
    QCOMPARE(clockLink.ov2_getInputType(), 5);

    QLinkPeriodIo periodicLink(nullptr, nullptr, 0, &event, output);
    QCOMPARE(periodicLink.getActionList(), periodic);
    QCOMPARE(int(periodicLink.getAction()), periodicCommand);
    periodicLink.refreshActionList();
    QCOMPARE(periodicLink.getActionList(), periodic);
    QCOMPARE(periodicLink.getInputType(), 6);
    QCOMPARE(periodicLink.ov2_getInputType(), 32);
    QCOMPARE(periodicLink.getInputPeriodic(), &event);
    // The input getters exclude each other: a link from a periodic event returns null for the
    // clock.
    QVERIFY(!periodicLink.getInputClock());
}

void TestTimeLinks::toIoParameters()
{
    LocalModule<LinkTestModule> moduleHeld(37);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *emitter = module.addIo(QBaseIoDefs::TypeIrEmitIo);
    QHorlObj horl(5);
    // A link made without a record gets the default command together with a parameter object of
    // the matching class.
    QLinkClockIo made(nullptr, nullptr, 0, &horl, emitter);
    QCOMPARE(made.getAction(), QBaseLinkDefs::CmdIrSend);
    QVERIFY(dynamic_cast<QParamLinkIr *>(made.getParamLink()));

    TLink rec;
    // 43 is the number of CmdIrMaintain. A link read from a record takes the stored command and
    // gets no parameter object, so code that uses getParamLink has to expect null.
    rec.setU8(TLink::Command, 43);
    QLinkClockIo read(nullptr, &rec, 1, &horl, emitter);
    QCOMPARE(read.getAction(), QBaseLinkDefs::CmdIrMaintain);
    QVERIFY(!read.getParamLink());

    QCOMPARE(made.ov2_getOutputType(), 2);
    // The ov2 output type is 2 for the emitter, but text and GSM outputs have numbers of their
    // own, 23 and 29. The temporary link lives until the comparison is done.
    QCOMPARE(QLinkClockIo(nullptr, nullptr, 0, &horl, module.addIo(QBaseIoDefs::TypeTextOutputIo)).ov2_getOutputType(),
             23);
    QCOMPARE(QLinkClockIo(nullptr, nullptr, 0, &horl, module.addIo(QBaseIoDefs::TypeGsmOutput)).ov2_getOutputType(), 29);

    // the output setter takes any IO and keeps the list
    QBaseIo *relay = module.addIo(QBaseIoDefs::TypeTorIo);
    QVERIFY(made.setOutputIo(relay));
    QCOMPARE(made.getOutputIo(), relay);
    // 42 and 43 belong to the emitter and not to the relay that is now the output. The list is
    // stale until refreshActionList is called.
    QCOMPARE(made.getActionList(), cmds({42, 43}));
}

// A periodic link has two columns, because the list made by the constructor and the refreshed one
// can differ. A clock link has one, as its list must survive the refresh unchanged.
void TestTimeLinks::toMemo_data()
{
    QTest::addColumn<int>("memoType");
    QTest::addColumn<Commands>("clock");
    QTest::addColumn<int>("clockCommand");
    QTest::addColumn<Commands>("periodicMade");
    QTest::addColumn<Commands>("periodicRefreshed");
    QTest::addColumn<int>("periodicCommand");
    // The refresh takes command 1 away from the periodic link, which leaves the same list as for
    // the clock; the default is 2 from the start and so stays valid.
    QTest::newRow("mixed") << 0 << cmds({2, 3, 7}) << 2 << cmds({1, 2, 3, 7}) << cmds({2, 3, 7}) << 2;
    QTest::newRow("shutters") << 1 << cmds({10, 11, 3, 48, 49}) << 10 << cmds({10, 11, 3, 48, 49})
                              << cmds({10, 11, 3, 48, 49}) << 10;
    // Here the refresh drops two commands of the periodic link, 1 and 15.
    QTest::newRow("dimmers") << 2 << cmds({2, 3, 7, 5}) << 2 << cmds({1, 2, 3, 7, 5, 15}) << cmds({2, 3, 7, 5})
                             << 2;
    QTest::newRow("audio") << 3 << cmds({28, 31, 36, 37, 25}) << 28 << cmds({28, 31, 36, 37, 25})
                           << cmds({28, 31, 36, 37, 25}) << 28;
    // The lists are the same for both links, but the clock starts with 68 and the periodic event
    // with 71.
    QTest::newRow("DMX") << 6 << cmds({67, 68, 69, 71, 73, 77}) << 68 << cmds({67, 68, 69, 71, 73, 77})
                         << cmds({67, 68, 69, 71, 73, 77}) << 71;
    QTest::newRow("colour LEDs") << 9 << cmds({2, 3, 7}) << 2 << cmds({1, 2, 3, 7}) << cmds({2, 3, 7}) << 2;
    QTest::newRow("fans") << 10 << cmds({5, 16, 17, 3}) << 5 << cmds({5, 16, 17, 3}) << cmds({5, 16, 17, 3}) << 5;
    // RGBW memos get commands from a clock alone: the periodic link has empty lists and action 0.
    QTest::newRow("RGBW") << 14 << cmds({67, 68, 69, 70, 71, 74, 73, 98}) << 68 << Commands() << Commands() << 0;
    // The clock link still has action 2 with an empty list, so an empty list does not imply action
    // 0.
    QTest::newRow("follower") << 5 << Commands() << 2 << Commands() << Commands() << 0;
}

void TestTimeLinks::toMemo()
{
    QFETCH(int, memoType);
    QFETCH(Commands, clock);
    QFETCH(int, clockCommand);
    QFETCH(Commands, periodicMade);
    QFETCH(Commands, periodicRefreshed);
    QFETCH(int, periodicCommand);
    // Braces keep this from being read as the declaration of a function with a parameter called
    // memoType.
    QMemoObj memo{QMemoObj::EnumMemoType(memoType)};
    QHorlObj horl(5);
    QPeriodicObj event;
    QLinkClockOutput clockLink(nullptr, nullptr, 0, &horl, &memo);
    QCOMPARE(clockLink.getActionList(), clock);
    QCOMPARE(int(clockLink.getAction()), clockCommand);
    clockLink.refreshActionList();
    QCOMPARE(clockLink.getActionList(), clock);
    QCOMPARE(clockLink.ov2_getOutputType(), 9);
    QCOMPARE(clockLink.getOutputMemo(), &memo);
    // A memo output must not show up as a variable: the getter for the other kind returns null.
    QVERIFY(!clockLink.getOutputVariable());

    QLinkPeriodOutput periodicLink(nullptr, nullptr, 0, &event, &memo);
    QCOMPARE(periodicLink.getActionList(), periodicMade);
    QCOMPARE(int(periodicLink.getAction()), periodicCommand);
    periodicLink.refreshActionList();
    QCOMPARE(periodicLink.getActionList(), periodicRefreshed);
}

void TestTimeLinks::toMemoParameters()
{
    QMemoObj dmx(QMemoObj::MemoDmx);
    QPeriodicObj event;
    QHorlObj horl(5);
    QLinkPeriodOutput periodic(nullptr, nullptr, 0, &event, &dmx);
    // The difference follows from the default command: the periodic link starts with 71 and gets
    // DMX parameters at once, while the clock link starts with 68 and gets none.
    QVERIFY(dynamic_cast<QParamLinkDmx *>(periodic.getParamLink()));
    QLinkClockOutput clock(nullptr, nullptr, 0, &horl, &dmx);
    QVERIFY(!clock.getParamLink());

    // blinking and colour are offered once each when the first IO takes them
    LocalModule<LinkTestModule> moduleHeld(14);
    LinkTestModule &module = *moduleHeld;
    QMemoObj leds(QMemoObj::EnumMemoType(9));
    // The memo has to hold its IO before the link is made, since the constructor takes the extra
    // commands 62 and 87 from it. The refresh drops 1, as it does for a mixed memo, but keeps
    // these two.
    leds.addIo(module.addIo(QBaseIoDefs::TypeOutputC8Io));
    QLinkPeriodOutput toLeds(nullptr, nullptr, 0, &event, &leds);
    QCOMPARE(toLeds.getActionList(), cmds({1, 2, 3, 7, 62, 87}));
    toLeds.refreshActionList();
    QCOMPARE(toLeds.getActionList(), cmds({2, 3, 7, 62, 87}));
}

void TestTimeLinks::toVariables()
{
    QHorlObj horl(5);
    QPeriodicObj event;
    LocalIo<QVarObj> flagHeld;
    QVarObj &flag = *flagHeld;
    // A variable that has not been given a type behaves as true/false. The clock link offers 1 for
    // it, which it does not do for a mixed memo, and starts with CmdOff.
    QLinkClockOutput toFlag(nullptr, nullptr, 0, &horl, &flag);
    QCOMPARE(toFlag.getActionList(), cmds({1, 2, 3, 7}));
    QCOMPARE(toFlag.getAction(), QBaseLinkDefs::CmdOff);
    QCOMPARE(toFlag.ov2_getOutputType(), 20);
    QCOMPARE(toFlag.getOutputVariable(), &flag);

    LocalIo<QVarObj> counterHeld;
    QVarObj &counter = *counterHeld;
    // The type has to be set before the link is made, because the constructor chooses list and
    // default from it: 16, 17, 5 and 15, starting with CmdIncrease.
    counter.setTypeofVariable(QVarObj::VarValue);
    QLinkPeriodOutput toCounter(nullptr, nullptr, 0, &event, &counter);
    QCOMPARE(toCounter.getActionList(), cmds({16, 17, 5, 15}));
    QCOMPARE(toCounter.getAction(), QBaseLinkDefs::CmdIncrease);

    LocalIo<QVarSysObj> dayNightHeld(QVarSysObj::VARSYS_DAY_NIGHT);
    QVarSysObj &dayNight = *dayNightHeld;
    QLinkClockOutput toVarSys(nullptr, nullptr, 0, &horl, &dayNight);
    QCOMPARE(toVarSys.ov2_getOutputType(), 22);
    QCOMPARE(toVarSys.getOutputVarSys(), &dayNight);
    // A system variable has its own getter and its own ov2 type 22, so it must not be returned as
    // an ordinary variable.
    QVERIFY(!toVarSys.getOutputVariable());
}

void TestTimeLinks::toNotification()
{
    QHorlObj horl(5);
    MyCloudNotificationObj notif;
    TLink rec;
    // The stored command 2 is overridden: a notification can just be sent, so the link must report
    // CmdSendText whatever the record says.
    rec.setU8(TLink::Command, 2);
    QLinkClockOutput link(nullptr, &rec, 4, &horl, &notif);
    QCOMPARE(link.getAction(), QBaseLinkDefs::CmdSendText);
    QCOMPARE(link.getActionList(), cmds({18}));
    QCOMPARE(link.ov2_getOutputType(), 239);
    QCOMPARE(link.getNodeIcon(false), QString(":/Icons/NotifIco"));
    QCOMPARE(link.getActionText(), QString("Send notification"));
}

void TestTimeLinks::copies()
{
    LocalObjects local;
    LinkTestModule &module = local.make<LinkTestModule>(1);
    QHorlObj horl(5);
    QHorlObj otherClock(5);
    QPeriodicObj event;
    QLinkClockIo toRelay(nullptr, nullptr, 0, &horl, module.addIo(QBaseIoDefs::TypeTorIo));
    // duplicateLink is overloaded by the kind of input. A clock link answers null to the IO and
    // periodic overloads, so a caller has to pick the one that fits the link.
    QVERIFY(!toRelay.duplicateLink(static_cast<QBaseIo *>(nullptr)));
    QVERIFY(!toRelay.duplicateLink(&event));
    std::unique_ptr<QBaseLink> relayCopy(toRelay.duplicateLink(&otherClock));
    QVERIFY(dynamic_cast<QLinkClockIo *>(relayCopy.get()));
    QCOMPARE(relayCopy->getInputClock(), &otherClock);
    QCOMPARE(relayCopy->getOutputIo(), toRelay.getOutputIo());

    // links to a memo, a variable or a system variable are copied with their output
    QMemoObj memo(QMemoObj::MemoMixed);
    LocalIo<QVarObj> flagHeld;
    QVarObj &flag = *flagHeld;
    QVarSysObj &dayNight = local.make<QVarSysObj>(QVarSysObj::VARSYS_DAY_NIGHT);
    QLinkClockOutput toMemo(nullptr, nullptr, 0, &horl, &memo);
    std::unique_ptr<QBaseLink> memoCopy(toMemo.duplicateLink(&otherClock));
    QVERIFY(memoCopy);
    QCOMPARE(memoCopy->getOutputMemo(), &memo);
    QCOMPARE(memoCopy->getInputClock(), &otherClock);
    QPeriodicObj otherEvent;
    QLinkPeriodOutput toFlag(nullptr, nullptr, 0, &event, &flag);
    // Null here means "keep the same event", and the cast is needed to choose the periodic
    // overload.
    std::unique_ptr<QBaseLink> flagCopy(toFlag.duplicateLink(static_cast<QPeriodicObj *>(nullptr)));
    QVERIFY(flagCopy);
    QCOMPARE(flagCopy->getOutputVariable(), &flag);
    QCOMPARE(flagCopy->getInputPeriodic(), &event);
    QLinkPeriodOutput toVarSys(nullptr, nullptr, 0, &event, &dayNight);
    std::unique_ptr<QBaseLink> varSysCopy(toVarSys.duplicateLink(&otherEvent));
    QVERIFY(varSysCopy);
    QCOMPARE(varSysCopy->getOutputVarSys(), &dayNight);

    // a link to a cloud notification is not copied, from a clock or a periodic event
    MyCloudNotificationObj notif;
    QLinkClockOutput toNotif(nullptr, nullptr, 0, &horl, &notif);
    QLinkPeriodOutput periodicNotif(nullptr, nullptr, 0, &event, &notif);
    {
        LogCapture cap;
        QVERIFY(!toNotif.duplicateLink(&otherClock));
        QVERIFY(!periodicNotif.duplicateLink(&otherEvent));
        // Two refused copies, two messages: each class has to report its own refusal.
        QCOMPARE(cap.count(), 2);
        QVERIFY(cap.contains("Unhandled output"));
    }
}

void TestTimeLinks::recordOffsets()
{
    LocalModule<LinkTestModule> moduleHeld(1);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *relay = module.addIo(QBaseIoDefs::TypeTorIo);
    QHorlObj horl(5);
    horl.setOv2Offset(7);
    QPeriodicObj event;
    event.setOv2Offset(3);
    MyCloudNotificationObj notif;
    notif.setIndex(2);

    // the links are saved on their own clock, periodic event and notification
    bool ok = false;
    // The expected numbers are the offsets set on the objects above, 7 for the clock and 3 for the
    // event, and not the 0 given to the link constructors. ok starts as false, so this call must
    // set it.
    QCOMPARE(QLinkClockIo(nullptr, nullptr, 0, &horl, relay).ov2_getInputOffset(&ok), 7);
    QVERIFY(ok);
    QCOMPARE(QLinkPeriodIo(nullptr, nullptr, 0, &event, relay).ov2_getInputOffset(&ok), 3);
    QVERIFY(ok);
    QLinkPeriodOutput toNotif(nullptr, nullptr, 0, &event, &notif);
    // A notification is addressed by its index, which is why the result is the 2 given to
    // setIndex.
    QCOMPARE(toNotif.ov2_getOutputOffset(&ok), 2);
    QVERIFY(ok);
}

void TestTimeLinks::zoneOutput()
{
    QZoneObj zone;
    zone.setName(QStringLiteral("Living"));
    zone.setOv2Offset(5);
    ZoneLink link(&zone);
    bool ok = false;
    QCOMPARE(link.ov2_getOutputOffset(&ok), 5);
    QVERIFY(ok);
    QCOMPARE(link.getOutputLinkText(false, false), QString("Living"));

    ZoneLink orphan(nullptr);
    // ok is still true from the first link, so this call has to clear it. The flag is what
    // separates a missing zone from a zone that really has offset 0.
    QCOMPARE(orphan.ov2_getOutputOffset(&ok), 0);
    QVERIFY(!ok);
    QCOMPARE(orphan.getOutputLinkText(false, false), QString("Error  in link"));
}

void TestTimeLinks::toZone()
{
    QZoneObj zone;
    QHorlObj horl(5);
    horl.setOv2Offset(4);
    QPeriodicObj event;
    event.setOv2Offset(8);
    // The clock link has the same list after construction and after a refresh, so it is written
    // once.
    const Commands zoneCommands = cmds({54, 16, 17, 55, 56, 57, 82});

    QLinkIoTemperatureZone fromClock(nullptr, nullptr, 0, &horl, &zone);
    QVERIFY(fromClock.isValid());
    QCOMPARE(fromClock.getInputType(), 2);
    QCOMPARE(fromClock.ov2_getInputType(), 5);
    QCOMPARE(fromClock.ov2_getInputOffset(), 4);
    QCOMPARE(fromClock.getAction(), QBaseLinkDefs::CmdSetpointValue);
    QCOMPARE(fromClock.getActionList(), zoneCommands);
    fromClock.refreshActionList();
    QCOMPARE(fromClock.getActionList(), zoneCommands);
    QCOMPARE(fromClock.getInputClock(), &horl);
    // The input is a clock, so the getter for an IO input gives null; code that walks over links
    // has to look at the input type first.
    QVERIFY(!fromClock.getInputIo());

    QHorlObj other(5);
    std::unique_ptr<QBaseLink> copy(fromClock.duplicateLink(&other));
    QVERIFY(dynamic_cast<QLinkIoTemperatureZone *>(copy.get()));
    QCOMPARE(copy->getInputClock(), &other);
    QCOMPARE(copy->getOutputZone(), &zone);
    {
        LogCapture cap;
        // The zone link class takes both kinds of input, but one link keeps to its kind: a clock
        // link cannot be copied onto a periodic event, and the attempt is logged.
        QVERIFY(!fromClock.duplicateLink(&event));
        QVERIFY(cap.contains("Unhandled output"));
    }

    // The same class with the other input: type 6 in place of 2, ov2 type 32 in place of 5, and
    // the offset 8 of the event in place of the clock's 4.
    QLinkIoTemperatureZone fromPeriodic(nullptr, nullptr, 0, &event, &zone);
    QCOMPARE(fromPeriodic.getInputType(), 6);
    QCOMPARE(fromPeriodic.ov2_getInputType(), 32);
    QCOMPARE(fromPeriodic.ov2_getInputOffset(), 8);
    std::unique_ptr<QBaseLink> periodicCopy(fromPeriodic.duplicateLink(static_cast<QPeriodicObj *>(nullptr)));
    QCOMPARE(periodicCopy->getInputPeriodic(), &event);

    LogCapture cap;
    // The typed null chooses the clock constructor. One missing end is enough to make the link
    // invalid, even though the zone is there.
    QLinkIoTemperatureZone orphan(nullptr, nullptr, 0, static_cast<QHorlObj *>(nullptr), &zone);
    QVERIFY(!orphan.isValid());
    QVERIFY(cap.containsPart("input or output missing"));
}

// The action text grows with the parameters: without a camera it is the bare command, and with one
// the camera's name follows after a colon.
void TestTimeLinks::cameraActionText()
{
    LocalModule<LinkTestModule> moduleHeld(58);
    LinkTestModule &module = *moduleHeld;
    QHorlObj horl(5);
    QLinkClockIo link(nullptr, nullptr, 0, &horl, module.addIo(QBaseIoDefs::TypeVideoIo));
    QCOMPARE(link.getActionText(), QString("Start camera"));
    QCameraObj camera;
    camera.setName(QStringLiteral("Gate"));
    auto *param = new QParamLinkCamera();
    param->setCamera(&camera);
    link.setParamLink(param);
    QCOMPARE(link.getActionText(), QString("Start camera: Gate"));
}

// The input offset of a text link depends on its MyParamLinkText. None is set here, so the result
// is 0, the flag is cleared and a message is logged.
void TestTimeLinks::textLinkWithoutTextReportsFailure()
{
    LocalModule<LinkTestModule> moduleHeld(28);
    LinkTestModule &module = *moduleHeld;
    auto *text = module.add(QBaseIo::make<QTextInputIo>(&module, 0, QStringLiteral("RS")));
    QLinkString link(nullptr, nullptr, 0, text, module.addIo(QBaseIoDefs::TypeTorIo));
    // Starts as true, so the false checked below must have been written by the call.
    bool ok = true;
    LogCapture cap;
    QCOMPARE(link.ov2_getInputOffset(&ok), 0);
    QVERIFY(!ok);
    QVERIFY(cap.contains("MyParamLinkText not found "));
}

void TestTimeLinks::missingEnds()
{
    LocalModule<LinkTestModule> moduleHeld(1);
    LinkTestModule &module = *moduleHeld;
    QHorlObj horl(5);
    QPeriodicObj event;
    QMemoObj memo(QMemoObj::MemoMixed);
    // Clock and periodic links are tried with one end missing at a time, the input in two cases
    // and the output in the other two. The lambdas run inside the loop, so their captured objects
    // must still exist then.
    std::vector<std::function<QBaseLink *()>> makers = {
        [&] { return new QLinkClockIo(nullptr, nullptr, 0, &horl, nullptr); },
        [&] { return new QLinkPeriodIo(nullptr, nullptr, 0, nullptr, module.addIo(QBaseIoDefs::TypeTorIo)); },
        [&] { return new QLinkClockOutput(nullptr, nullptr, 0, nullptr, &memo); },
        [&] { return new QLinkPeriodOutput(nullptr, nullptr, 0, &event, static_cast<QVarObj *>(nullptr)); },
    };
    for (const auto &make : makers) {
        LogCapture cap;
        std::unique_ptr<QBaseLink> link(make());
        QVERIFY(!link->isValid());
        // Exactly one message is allowed, which also rules out further errors logged by code that
        // goes on working with the missing end.
        QCOMPARE(cap.count(), 1);
        QVERIFY(cap.containsPart("input or output missing"));
    }
}

QTEST_GUILESS_MAIN(TestTimeLinks)
#include "tst_timelinks.moc"
