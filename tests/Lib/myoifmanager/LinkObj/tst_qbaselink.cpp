/*
 * Checks how a link, the object that ties an input IO to an output IO with a command, is loaded
 * from a byte record, edited, copied, described as text and written back. Each test slot builds
 * its own module, IOs and links, drives them through public setters or a hand-made record, and
 * compares what the getters return. Refusals are checked on both sides: the fallback value that
 * stays in the link and the exact message caught by a log capture. The later tests add an
 * installation object, because texts and IR codes are looked up in its global data and not stored
 * in the link itself.
 */
#include <QtTest>

#include "IoObj/myfanio.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qgsmoutput.h"
#include "ModuleObj/qgsmmodule.h"
#include "ModuleObj/qamplimodule.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "oiftestaccess.h"
#include "ParamObj/qparamsound.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "LinkObj/qlinkioio.h"
#include "LinkObj/qlinkiomemo.h"
#include "LinkObj/qparamlinkstation.h"
#include "ParamObj/qparamlinkcamera.h"
#include "ParamObj/qparamlinkdmx.h"
#include "ParamObj/qparamlinkir.h"
#include "ParamObj/myparamlinkaccessctrl.h"
#include "ParamObj/myparamlinktext.h"
#include "ParamObj/qparamlinkozev.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "logcapture.h"
#include "tst_qbaselink_fixture.h"

namespace {

// A parameter block that counts its destructions.
class CountedParam : public QBaseParam
{
public:
    // Keeps only the address of the caller's counter, so the counter must be declared in a scope
    // that outlives every block pointing to it.
    explicit CountedParam(int *deaths) : m_deaths(deaths) {}
    // Runs through the virtual destructor of the base class, so a link that deletes the block by
    // its base pointer is counted too.
    ~CountedParam() override { ++*m_deaths; }

private:
    int *m_deaths;
};

// A push button linked to a relay, the plainest link.
struct PushToRelay {
    // Declaration order matters: the module is built first, the IOs are taken from it, and the
    // link is built last from both IOs. Destruction runs backwards, so the link goes while its IOs
    // and module still exist.
    LocalModule<LinkTestModule> moduleHeld{1};
    LinkTestModule &module = *moduleHeld;
    QBaseIo *input = module.addIo(QBaseIoDefs::TypeInputIo);
    QBaseIo *output = module.addIo(QBaseIoDefs::TypeTorIo);
    QLinkIoIo link{nullptr, nullptr, 0, input, output};
};

// Builds a record from pairs of byte offset and value. Each value is cut to 8 bits, and bytes not
// named keep what a default record holds. Two-byte fields such as the delay don't fit in a pair
// and are written afterwards with setLe16.
TLink recordWith(std::initializer_list<std::pair<int, int>> bytes)
{
    TLink rec;
    for (const auto &b : bytes)
        rec.setU8(b.first, quint8(b.second));
    return rec;
}

} // namespace

// Qt Test finds the private slots through the meta object and runs them in the order of
// declaration. The class has no fields, so no test can hand a state to the next one through it.
class TestQBaseLink : public QObject
{
    Q_OBJECT
private slots:
    void commandTable();
    void fanSpeeds();
    void smsAndSourceTexts();
    void setAction();
    void recordFields();
    // The suffix _data ties this slot to recordInputEvent by name: Qt Test calls it first and then
    // runs the test once for each row. Renaming one without the other breaks the pair.
    void recordInputEvent_data();
    void recordInputEvent();
    void recordRefusals();
    void timingCaps();
    void pressModeFlags();
    void paramFromStruct();
    void paramInputLinkIsOwned();
    void copyKeepsParametersAndConditions();
    void conditionsList();
    void frequency();
    void station();
    void dmxMaskAndCamera();
    void fillInputTable();
    void ov2Offsets();
    void blinkAndColour();
    void actionTexts_data();
    void actionTexts();
    void descriptions();
    void conditionsHtml();
    void metaTypes();
    void holdCommandMovesShortPushToRelease();
    void copyDropsCardKey();
    void cardRecordOfAccessInput();
    void textThroughGlobalData();
    void irCodeThroughGlobalData();
};

// Walks through all 256 values a record byte can take and compares the static command tables with
// lists written out here. Adding or moving a command therefore means changing these lists too.
void TestQBaseLink::commandTable()
{
    // record bytes 128-255 must be representable before they are refused
    static_assert(std::is_same<std::underlying_type<QBaseLinkDefs::EnumCommand>::type, int>::value,
                  "EnumCommand holds any record byte");
    // Values a link must not take as its command. Gaps inside the range, such as 59 or 93 to 97,
    // matter as much as the values above its end.
    const QList<int> refused = {21, 22, 59, 93, 94, 95, 96, 97, 99, 100, 101, 104, 200, 255};
    const QList<int> hold = {4, 12, 13, 70};
    const QList<int> function = {6, 14, 20, 29, 30, 33, 43, 45, 46, 47, 60, 61, 72, 75, 76};
    // Input event that a command imposes on its link; commands not listed impose none and must
    // give 0. For example 12 gives 9, while 2 is absent and gives 0.
    const QHash<int, int> events = {{4, 6},   {6, 5},   {8, 7},   {9, 7},   {12, 9},  {13, 9},  {14, 10},
                                    {20, 5},  {29, 12}, {30, 13}, {33, 14}, {43, 15}, {45, 16}, {46, 17},
                                    {47, 18}, {50, 7},  {51, 7},  {52, 7},  {53, 7},  {60, 19}, {61, 20},
                                    {70, 6},  {72, 5},  {75, 19}, {76, 20}, {85, 7},  {86, 7}};
    for (int n = 0; n <= 255; ++n) {
        const QBaseLinkDefs::EnumCommand c = QBaseLinkDefs::EnumCommand(n);
        // The comparison binds tighter than the "or", so the list decides for 0 to 103 and larger
        // values pass this line. The first value beyond that range, 104, gets its own check after
        // the loop.
        QVERIFY2(QBaseLinkDefs::isAcceptedCommand(n) == !refused.contains(n) || n > 103, qPrintable(QString::number(n)));
        // Push class 10 for hold commands, 8 for function commands and 9 for all the rest, refused
        // values included. So 4 gives 10, 6 gives 8, and 59 falls through to 9.
        const int expectedClass = hold.contains(n) ? 10 : function.contains(n) ? 8 : 9;
        QCOMPARE(QBaseLink::getCommandPushClass(c), expectedClass);
        if (n <= 103)
            QCOMPARE(QBaseLinkDefs::getForcedInputEvent(n), events.value(n, 0));
    }
    QVERIFY(!QBaseLinkDefs::isAcceptedCommand(104));
    // Command 88 is accepted but has no name, so its text is the placeholder. A caller can't take
    // a missing name as a sign of a refused command.
    QCOMPARE(QBaseLinkDefs::getDefaultActionText(88), QString("???"));
    QCOMPARE(QBaseLinkDefs::getDefaultActionText(102), QString("Start next video file"));
}

// Follows one link through a series of commands, so each step starts from the state the previous
// one left. It shows which commands are stored and which of them change the input event as a side
// effect.
void TestQBaseLink::setAction()
{
    PushToRelay f;
    LogCapture cap;
    // 103 passes the acceptance table, yet the action reads 0 afterwards and nothing is logged.
    // 59, a refused value, also leaves 0 but logs an error, so the two cases differ only in the
    // message.
    f.link.setAction(QBaseLinkDefs::EnumCommand(103));
    QCOMPARE(int(f.link.getAction()), 0);
    QCOMPARE(cap.count(), 0);
    f.link.setAction(QBaseLinkDefs::EnumCommand(59));
    QCOMPARE(int(f.link.getAction()), 0);
    QVERIFY(cap.contains("[ERROR] action not handled 59"));

    // The event is set to 1 first so that the change is visible: the hold command replaces it with
    // its own event, 9.
    f.link.setInputEvent(1);
    f.link.setAction(QBaseLinkDefs::CmdUpHold);
    QCOMPARE(f.link.getInputEvent(), 9);
    // An imposed event beats the one passed by the caller: 2 is asked for, 5 is stored. "On"
    // imposes none, so in the next call the 2 is kept.
    f.link.setActionWithEvent(2, QBaseLinkDefs::CmdDimmerFunction);
    QCOMPARE(f.link.getInputEvent(), 5);
    f.link.setActionWithEvent(2, QBaseLinkDefs::CmdOn);
    QCOMPARE(f.link.getInputEvent(), 2);
    f.link.setAction(QBaseLinkDefs::EnumCommand(88));
    QCOMPARE(int(f.link.getAction()), 88);
}

// Loads a link from a filled record and reads each field back. Several values lie beyond what the
// setters let through, 200 for the value and 50000 for the time, which shows that loading copies
// these fields without applying the setters' limits.
void TestQBaseLink::recordFields()
{
    LocalModule<LinkTestModule> moduleHeld(1);
    LinkTestModule &module = *moduleHeld;
    TLink rec = recordWith({{TLink::Key, 7}, {TLink::Command, 12}, {TLink::InputEvent, 3}, {TLink::ExtraByte, 0xEE},
                            {TLink::Value, 200}, {TLink::TempoFlags, 0x07}, {TLink::DelayMode, 2},
                            {TLink::InputExtraKind, 0}, {TLink::InputData, 4}, {TLink::InputData + 1, 9}});
    rec.setLe16(TLink::Time, 50000);
    rec.setLe16(TLink::TempoTime, 600);
    rec.setLe16(TLink::Delay, 65);
    rec.setLe16(TLink::NextOffset, 321);
    // The 17 is the position of this record and comes back as the link's own offset. It is
    // separate from the 321 in the record, which is the offset of the next link.
    QLinkIoIo link(nullptr, &rec, 17, module.addIo(QBaseIoDefs::TypeInputIo), module.addIo(1));
    QCOMPARE(link.getTouche(), quint8(7));
    QCOMPARE(int(link.getAction()), 12);
    QCOMPARE(link.getInputEvent(), 3); // the record's event wins over the command's
    QCOMPARE(link.getExtraByte(), quint8(0xEE));
    QCOMPARE(link.getValue(), quint8(200)); // copied as stored
    QCOMPARE(link.getTime(), quint16(50000));
    QCOMPARE(link.getTimeTempo(), quint16(600));
    QCOMPARE(link.getFlags(), quint8(0x07));
    // The stored byte 2 stands for the mode ModeDelayExec; bytes outside the known modes are
    // treated in recordRefusals.
    QCOMPARE(link.getModeDelay(), QBaseLink::ModeDelayExec);
    QCOMPARE(link.getDelay(), quint16(65));
    QCOMPARE(link.getNextLinkOffset(), 321);
    QCOMPARE(link.getOv2Offset(), 17);
    QCOMPARE(link.getInputData1(), quint8(4));
    QCOMPARE(link.getInputData2(), quint8(9));

    // a record with command 4 keeps its delay until it is set again
    TLink maintain = recordWith({{TLink::Command, 4}});
    maintain.setLe16(TLink::Delay, 30);
    QLinkIoIo held(nullptr, &maintain, 0, module.addIo(QBaseIoDefs::TypeInputIo), module.addIo(1));
    QCOMPARE(held.getDelay(), quint16(30));
    // The same 30 that was loaded now reads as 0, because the setter allows no delay for command 4
    // while loading does. A shortcut in the setter that skips equal values would break this.
    held.setDelay(30);
    QCOMPARE(held.getDelay(), quint16(0));
}

// Rows sit on the edges of the accepted event numbers: 32 is kept and 33 is not, 39 is kept and 40
// is not. An event that isn't accepted reads as 0.
void TestQBaseLink::recordInputEvent_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("event");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("32") << 32 << 32;
    QTest::newRow("33") << 33 << 0;
    QTest::newRow("39") << 39 << 39;
    QTest::newRow("40") << 40 << 0;
}

void TestQBaseLink::recordInputEvent()
{
    QFETCH(int, byte);
    QFETCH(int, event);
    LocalModule<LinkTestModule> moduleHeld(1);
    LinkTestModule &module = *moduleHeld;
    // Command 2 imposes no event of its own, so whatever the link reports can come only from the
    // event byte.
    TLink rec = recordWith({{TLink::InputEvent, byte}, {TLink::Command, 2}});
    LogCapture cap;
    QLinkIoIo link(nullptr, &rec, 0, module.addIo(QBaseIoDefs::TypeTorIo), module.addIo(1));
    QCOMPARE(link.getInputEvent(), event);
    // Starts at -1, which no byte can give, to prove that the output argument is written even when
    // the function returns false. For byte 40 the result is false and the argument still becomes
    // 40.
    int out = -1;
    QCOMPARE(QBaseLink::isValidInputEvent(quint8(byte), out), event != 0);
    QCOMPARE(out, byte);
}

// One record with three unacceptable bytes. Each falls back on its own, the delay mode to reload,
// the key to 0 and the command to 0, and the link is still built. The delay mode leaves two
// messages, and both are checked.
void TestQBaseLink::recordRefusals()
{
    LocalModule<LinkTestModule> moduleHeld(1);
    LinkTestModule &module = *moduleHeld;
    TLink rec = recordWith({{TLink::DelayMode, 4}, {TLink::Key, 33}, {TLink::Command, 59}});
    LogCapture cap;
    QLinkIoIo link(nullptr, &rec, 0, module.addIo(QBaseIoDefs::TypeTorIo), module.addIo(1));
    QCOMPARE(link.getModeDelay(), QBaseLink::ModeDelayReload);
    QVERIFY(cap.contains("EnumModeDelay not handled 4"));
    QVERIFY(cap.contains("Unhandled mode delay 4"));
    QCOMPARE(link.getTouche(), quint8(0));
    QVERIFY(cap.contains("Error Invalid key offset: 33 for ir link"));
    QCOMPARE(int(link.getAction()), 0);
    // 32 is the highest key shown to be kept, one below the 33 that the record was refused for.
    link.setTouche(32);
    QCOMPARE(link.getTouche(), quint8(32));
}

// Limits applied by the setters. Times stop at 43200 seconds, which is 12 times 3600, and percent
// values at 100.
void TestQBaseLink::timingCaps()
{
    PushToRelay f;
    LogCapture cap;
    f.link.setTimeTempo(43201);
    QCOMPARE(f.link.getTimeTempo(), quint16(43200));
    QVERIFY(cap.contains("[WARNING] temporisation >max tempo -> set max value (12 Hours)"));
    // Cleared so that the count of 0 further down speaks for setTime and setDelay alone: they cut
    // 50000 to 43200 without a message, whereas setTimeTempo logs a warning.
    cap.clear();
    f.link.setTime(50000);
    QCOMPARE(f.link.getTime(), quint16(43200));
    f.link.setDelay(50000);
    QCOMPARE(f.link.getDelay(), quint16(43200));
    QCOMPARE(cap.count(), 0);
    f.link.setValue(150);
    QCOMPARE(f.link.getValue(), quint8(100));
    // The raw setter skips the limit of 100 that turned 150 into 100 just above. It is the way to
    // store a byte that isn't a percentage.
    f.link.setRawValue(254);
    QCOMPARE(f.link.getValue(), quint8(254));
    // Begins with a mode other than the expected one, so the check fails if the function returns
    // true without writing its result. 3 is the last mode byte accepted; 4 is refused in
    // recordRefusals.
    QBaseLink::EnumModeDelay mode = QBaseLink::ModeDelayExec;
    QVERIFY(QBaseLink::validateModeDelay(3, mode));
    QCOMPARE(mode, QBaseLink::ModeDelayNoAction);
}

// Three settings share one flag byte: bits 0 and 2 hold the press mode and bit 1 the start of the
// tempo. Changing one must leave the others alone.
void TestQBaseLink::pressModeFlags()
{
    PushToRelay f;
    QVERIFY(f.link.isStartTempoOff());
    // Bit 1 has the opposite sense of the method's name: it is set when "start tempo off" is
    // false. So turning the option off gives 0x02.
    f.link.setStartTempoOff(false);
    QCOMPARE(f.link.getFlags(), quint8(0x02));
    f.link.setNewPressMode(4);
    QCOMPARE(f.link.getNewPressMode(), quint8(4));
    // 0x05 sets both press bits, and with bit 1 from before the byte becomes 0x07. Read back, the
    // mode is 1 and not 5, because bit 0 takes precedence over bit 2.
    f.link.setNewPressMode(0x05);
    QCOMPARE(f.link.getNewPressMode(), quint8(1));
    QCOMPARE(f.link.getFlags(), quint8(0x07));
    // 0xFA is 1111 1010 in binary, so bits 0 and 2 are both clear and the press mode is erased.
    // Its upper bits must not reach the flag byte, which ends at 0x02.
    f.link.setNewPressMode(0xFA); // only bits 0 and 2 are taken
    QCOMPARE(f.link.getFlags(), quint8(0x02));
    QVERIFY(!f.link.isStartTempoOff());
}

// The first argument selects how the bytes are read, and for some types the command then decides
// whether a block is built. One link is reused throughout, so each call also shows what happens to
// the block left by the call before.
void TestQBaseLink::paramFromStruct()
{
    PushToRelay f;
    LogCapture cap;
    const QByteArray inlineBytes = QByteArray::fromHex("1234");
    // Type 0 needs no block: the two bytes go straight into the link's parameter values, 0x12
    // first and 0x34 second. Without data it is refused, since there is nothing to read.
    QVERIFY(f.link.setParamFromStruct(0, &inlineBytes, 2, nullptr));
    QCOMPARE(f.link.getParamValue1(), quint8(0x12));
    QCOMPARE(f.link.getParamValue2(), quint8(0x34));
    QVERIFY(!f.link.setParamFromStruct(0, nullptr, 2, nullptr));
    QVERIFY(cap.contains("Error param QBaseLink = NULL"));

    // The third byte, 05, is the channel mask that the built block must report.
    const QByteArray dmxRecord = QByteArray::fromHex("01000500") + QByteArray(16, '\x10');
    QVERIFY(f.link.setParamFromStruct(46, &dmxRecord, 68, nullptr));
    // The pointer is borrowed from the link, which owns the block. It must not be used after the
    // next setParamFromStruct call, because that call drops the block.
    auto *dmx = dynamic_cast<QParamLinkDmx *>(f.link.getParamLink());
    QVERIFY(dmx);
    QCOMPARE(dmx->getChannelMask(), quint8(5));

    // table 13 with another command than "start camera": the old block goes, no new one
    QVERIFY(f.link.setParamFromStruct(13, &dmxRecord, 81, nullptr));
    QVERIFY(!f.link.getParamLink());
    QVERIFY(cap.contains("PARAM16 for cmd 81 not handled"));
    // Unlike type 0, the camera type accepts missing data and still builds its block.
    QVERIFY(f.link.setParamFromStruct(13, nullptr, 80, nullptr));
    QVERIFY(dynamic_cast<QParamLinkCamera *>(f.link.getParamLink()));

    // The same bytes and type are passed twice and only the command differs: 87 builds a block, 2
    // builds none and logs. Both return true, so a caller must look at the block and not at the
    // result.
    const QByteArray colour = QByteArray::fromHex("010300000a141e0000000000");
    QVERIFY(f.link.setParamFromStruct(6, &colour, 87, nullptr));
    QVERIFY(dynamic_cast<QParamLinkOzev *>(f.link.getParamLink()));
    QVERIFY(f.link.setParamFromStruct(6, &colour, 2, nullptr));
    QVERIFY(!f.link.getParamLink());
    QVERIFY(cap.contains("PARAM8 for cmd 2 not handled"));

    // an IR code offset that no code has gives the id of a missing code
    const QByteArray irOffset = QByteArray::fromHex("0700");
    // The two bytes are read low byte first, so 07 00 means offset 7. The link was built without
    // an installation here, and the block is still created, with -1 as the id.
    QVERIFY(f.link.setParamFromStruct(36, &irOffset, 42, nullptr));
    auto *ir = dynamic_cast<QParamLinkIr *>(f.link.getParamLink());
    QVERIFY(ir);
    QCOMPARE(ir->getIrCodeOffset(), -1);

    // The station type needs its data: a null pointer gives false, while the same call with two
    // bytes builds a station block.
    QVERIFY(!f.link.setParamFromStruct(33, nullptr, 37, nullptr));
    QVERIFY(f.link.setParamFromStruct(33, &irOffset, 37, nullptr));
    QCOMPARE(f.link.getParamType(), int(PcParamLinkStation));

    // a card record for an input that is not an access reader: no block, accepted
    QVERIFY(f.link.setParamFromStruct(28, &dmxRecord, 2, nullptr));
    // The station block of the earlier call is gone as well, so an accepted type without a block
    // of its own doesn't leave an old one behind.
    QVERIFY(!f.link.getParamLink());

    // An unknown type is the case that returns false with data present. A known type with an
    // unsupported command returned true above.
    QVERIFY(!f.link.setParamFromStruct(99, &irOffset, 2, nullptr));
    QVERIFY(cap.contains("Param type not handled 99"));
}

// The link owns one block on the input side and one on the general side, and deletes a block when
// it is replaced or when the link dies.
void TestQBaseLink::paramInputLinkIsOwned()
{
    // Declared outside the inner scope because the last blocks write to it while the link is being
    // destroyed.
    int deaths = 0;
    {
        PushToRelay f;
        auto *first = new CountedParam(&deaths);
        f.link.setParamInputLink(first);
        // Setting the block that is already there must do nothing. Deleting the old one without
        // comparing pointers would leave the link with a dead block, and the count would be 1
        // instead of 0.
        f.link.setParamInputLink(first);
        QCOMPARE(deaths, 0);
        f.link.setParamInputLink(new CountedParam(&deaths));
        QCOMPARE(deaths, 1); // the replaced block does not leak
        f.link.setParamLink(new CountedParam(&deaths));
        // Replaces a block on the general side, which brings the total to 2. One live block then
        // remains on each side, and both die with the link, hence 4 at the end.
        f.link.setParamLink(new CountedParam(&deaths));
        QCOMPARE(deaths, 2);
    }
    QCOMPARE(deaths, 4);
}

// A copy keeps what the user configured, such as the delay, parameters and conditions, but not the
// offsets, which give a record's place in the file and are reset to 0.
void TestQBaseLink::copyKeepsParametersAndConditions()
{
    PushToRelay f;
    f.link.setOv2Offset(12);
    f.link.setNextLinkOffset(13);
    f.link.setDelay(90);
    auto *dmx = new QParamLinkDmx();
    dmx->setChannelMask(0x21);
    dmx->setChannelValue(5, 99);
    f.link.setParamLink(dmx);
    f.link.addCondition(MyCondition(quint8(MyCondition::RecordClock)));

    // The cast gives the null pointer the type of an IO. The caller owns the returned link, and
    // the copy is valid even though no IO is passed.
    std::unique_ptr<QBaseLink> copy(f.link.duplicateLink(static_cast<QBaseIo *>(nullptr)));
    QCOMPARE(copy->getOv2Offset(), 0);
    QCOMPARE(copy->getNextLinkOffset(), 0);
    QCOMPARE(copy->getDelay(), quint16(90));
    QCOMPARE(copy->getNumberOfCondition(), 1);
    QVERIFY(copy->isValid());
    auto *copied = dynamic_cast<QParamLinkDmx *>(copy->getParamLink());
    QVERIFY(copied);
    // The blocks must be equal in content yet different objects. As each link deletes its own
    // block, a shared pointer would be deleted twice.
    QVERIFY(copied != dmx);
    QVERIFY(*copied == *dmx);
    QCOMPARE(copy->getActionList(), f.link.getActionList());

    auto *station = new QParamLinkStation();
    MyStationClass s;
    s.setName("Classic");
    station->setStation(s);
    // Cloning works on a bare block without any link. The clone must keep the real type, here a
    // station, and the caller has to delete both objects.
    QBaseParam *clone = QBaseLink::cloneParamLink(station);
    QVERIFY(dynamic_cast<QParamLinkStation *>(clone));
    QCOMPARE(static_cast<QParamLinkStation *>(clone)->getStation().getName(), QString("Classic"));
    delete clone;
    delete station;
    QCOMPARE(QBaseLink::cloneParamLink(nullptr), nullptr);
}

// Conditions are combined with "and", and an empty list counts as met. Indexes start at 0, and
// addCondition returns the new number of conditions, not the index of the added one.
void TestQBaseLink::conditionsList()
{
    PushToRelay f;
    QVERIFY(f.link.areAllConditionsMet());
    QCOMPARE(f.link.addCondition(MyCondition(quint8(MyCondition::RecordClock))), 1);
    QVERIFY(f.link.areAllConditionsMet()); // after 00:00 on every day
    QCOMPARE(f.link.addCondition(MyCondition()), 2);
    QVERIFY(!f.link.areAllConditionsMet()); // an unknown result is not met

    // With two conditions the valid indexes are 0 and 1, so 2 is just past the end: the call
    // returns false and the list stays as it was.
    QVERIFY(!f.link.removeConditionAt(2));
    QCOMPARE(f.link.getNumberOfCondition(), 2);
    LogCapture cap;
    // Reading by value gives an empty condition and a message for a bad index, negative ones
    // included. getCondition answers the same mistake with a null pointer, which its callers have
    // to check.
    QCOMPARE(f.link.getConditionAt(5).getObjectType(), int(MyCondition::ObjectNone));
    QCOMPARE(f.link.getConditionAt(-1).getObjectType(), int(MyCondition::ObjectNone));
    QVERIFY(cap.contains("Condition index out of range 5"));
    QCOMPARE(f.link.getCondition(2), nullptr);
    // The pointer leads into the link's own list, so the change is seen by the next read.
    // getConditionAt returns a value that can be read for any index.
    f.link.getCondition(0)->m_action = MyCondition::CondBefore;
    QCOMPARE(f.link.getConditionAt(0).m_action, int(MyCondition::CondBefore));
    QVERIFY(f.link.removeConditionAt(1));
    QCOMPARE(f.link.getNumberOfCondition(), 1);

    // conditions follow a replaced IO of the same kind only
    QBaseIo *tested = f.module.addIo(QBaseIoDefs::TypeTorIo);
    QBaseIo *replacement = f.module.addIo(QBaseIoDefs::TypeTorIo);
    // Lands at index 1, because the clock condition is the only one left. That is the index read
    // after the replacement.
    f.link.addCondition(MyCondition(tested));
    // An IO counts as used whether it is the input, the output or merely tested by a condition.
    // Code that removes an IO depends on the last case as well.
    QVERIFY(f.link.isUsingIo(tested));
    QVERIFY(f.link.isUsingIo(f.input));
    QVERIFY(f.link.isUsingIo(f.output));
    f.link.replaceIoInConditions(tested, replacement);
    QCOMPARE(f.link.getConditionAt(1).getIo(), replacement);
    QVERIFY(!f.link.isUsingIo(tested));
    f.link.clearConditions();
    QCOMPARE(f.link.getNumberOfCondition(), 0);
}

// A frequency is split over three bytes: whole MHz in the value, and the fraction in
// ten-thousandths over the two parameter values, low byte first. 104.5 becomes 104 and 5000, which
// is 0x1388, so 0x88 and then 0x13.
void TestQBaseLink::frequency()
{
    PushToRelay f;
    f.link.setFrequency(104.5);
    QCOMPARE(f.link.getValue(), quint8(104));
    QCOMPARE(int(f.link.getParamValue1() | (f.link.getParamValue2() << 8)), 5000);
    QCOMPARE(f.link.getFrequency(), 104.5);
    // The fraction is rounded to two decimals before it is stored: .555 becomes .56 and so 5600,
    // not 5550. The text below shows the rounded figure.
    f.link.setFrequency(87.555);
    QCOMPARE(int(f.link.getParamValue1() | (f.link.getParamValue2() << 8)), 5600);
    f.link.setAction(QBaseLinkDefs::CmdFrequency);
    QCOMPARE(f.link.getActionText(), QString("Frequency: 87.56 MHz"));
}

// Covers the station block alone, then its use through a link, and last a link that already holds
// a block of another kind.
void TestQBaseLink::station()
{
    QParamLinkStation block;
    QVERIFY(block.getStation().getName().isEmpty());
    QCOMPARE(block.getParamType(), int(PcParamLinkStation));
    QCOMPARE(block.getParamTypeOv2(), 0);

    MyStationClass a;
    a.setId(3);
    a.setOv2Offset(2);
    a.setName("News");
    a.setFrequency(101.200);
    MyStationClass b = a;
    // Moves the frequency by 0.005 only, and the blocks still compare as equal, so the comparison
    // has a tolerance. A different name is enough to make them unequal.
    b.setFrequency(101.205);
    QParamLinkStation pa, pb;
    pa.setStation(a);
    pb.setStation(b);
    QVERIFY(pa == pb);
    b.setName("Other");
    pb.setStation(b);
    QVERIFY(pa != pb);
    pb = pa;
    QVERIFY(pa == pb);

    PushToRelay f;
    QCOMPARE(f.link.getStation().getName(), QString());
    // The link had no block and answered with an unnamed station. Setting a station gives it one
    // to read back.
    f.link.setStation(a);
    QCOMPARE(f.link.getStation().getName(), QString("News"));
    f.link.setAction(QBaseLinkDefs::CmdStation);
    QCOMPARE(f.link.getActionText(), "Station: " + a.getDisplayText());

    f.link.setParamLink(new QParamLinkDmx());
    LogCapture cap;
    // A block of another type is in place, so the station can't be stored: the mismatch is logged,
    // and the action text for the station command comes out empty.
    f.link.setStation(a);
    QVERIFY(cap.contains("paramLink type mismatch, cast fails"));
    QCOMPARE(f.link.getActionText(), QString());
}

// Some settings exist only for certain kinds of output. Each is tried on a relay, where it must be
// refused with a message, and on a fitting output.
void TestQBaseLink::dmxMaskAndCamera()
{
    LocalModule<LinkTestModule> moduleHeld(1);
    LinkTestModule &module = *moduleHeld;
    QLinkIoIo toDmx(nullptr, nullptr, 0, module.addIo(QBaseIoDefs::TypeInputIo), module.addIo(QBaseIoDefs::TypeDmxIo));
    // Filled beforehand to show a side effect: setting the DMX mask also clears the second
    // parameter value, from 9 to 0.
    toDmx.setParamValue2(9);
    toDmx.setDmxMask(0x0F);
    QCOMPARE(toDmx.getDmxMask(), quint8(0x0F));
    QCOMPARE(toDmx.getParamValue2(), quint8(0));

    PushToRelay f;
    LogCapture cap;
    f.link.setDmxMask(3);
    QCOMPARE(f.link.getParamValue1(), quint8(0));
    QCOMPARE(f.link.getDmxMask(), quint8(0));
    QVERIFY(cap.contains("Io is not a dmx type"));

    quint16 seconds = 0;
    QVERIFY(!f.link.setDisconnectCamTime(30));
    QVERIFY(cap.contains("Error set time aut dsiconnect output is not a video io"));
    QLinkIoIo toVideo(nullptr, nullptr, 0, module.addIo(QBaseIoDefs::TypeInputIo), module.addIo(QBaseIoDefs::TypeVideoIo));
    // Too large a time is not an error: 5000 is cut to 1200 and the call returns true. The result
    // only tells whether the output is a video IO.
    QVERIFY(toVideo.setDisconnectCamTime(5000));
    QVERIFY(toVideo.getDisconnectCamTime(seconds));
    QCOMPARE(seconds, quint16(1200));

    QVERIFY(!f.link.setSpeed(2));
    QVERIFY(cap.contains("no speed data in link for this type of io"));
    QLinkIoIo toCombo(nullptr, nullptr, 0, module.addIo(QBaseIoDefs::TypeInputIo), module.addIo(QBaseIoDefs::TypeOwejComboIo));
    // For the combined output, 9 is cut to 3, its highest speed, and reported as a success.
    QVERIFY(toCombo.setSpeed(9));
    quint8 speed = 0;
    QVERIFY(toCombo.getSpeed(speed));
    QCOMPARE(speed, quint8(3));
}

// What happens to a speed depends on the output: a fan validates it, a memo of fans relies on its
// first fan, and the other unit types cut it to 3.
void TestQBaseLink::fanSpeeds()
{
    // A fan output checks the speed it is given; a fan-output memo asks its
    // first fan.
    LocalModule<LinkTestModule> moduleHeld(39);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *push = module.addIo(QBaseIoDefs::TypeInputIo);
    MyFanIo *fan = module.add(QBaseIo::make<MyFanIo>(&module, 1));
    QLinkIoIo toFan(nullptr, nullptr, 0, push, fan);
    QVERIFY(toFan.setSpeed(2));
    quint8 speed = 0;
    QVERIFY(toFan.getSpeed(speed));
    QCOMPARE(speed, quint8(2));
    toFan.setAction(QBaseLinkDefs::CmdValue);
    QCOMPARE(toFan.getActionText(), "Speed: " + MyFanIo::getSpeedText(2));
    {
        LogCapture cap;
        // Returns true although 9 isn't a valid fan speed. The link then holds the "unknown" value
        // and a message is logged, so callers can't rely on the result alone.
        QVERIFY(toFan.setSpeed(9));
        QCOMPARE(toFan.getValue(), MyFanIo::kSpeedUnknown);
        QVERIFY(cap.containsPart("Unable to set speed to"));
    }

    QMemoObj fans(QMemoObj::MemoFan);
    // The fan must be in the memo before a speed is set, since the memo has no speed rules of its
    // own. An empty memo makes both setSpeed and getSpeed return false.
    QVERIFY(fans.addIo(fan));
    QLinkIoMemo toFans(nullptr, nullptr, 0, push, &fans);
    QVERIFY(toFans.setSpeed(3));
    QVERIFY(toFans.getSpeed(speed));
    QCOMPARE(speed, quint8(3));
    toFans.setAction(QBaseLinkDefs::CmdValue);
    QCOMPARE(toFans.getActionText(), QString("Speed 3"));

    // a fan-output memo without a fan keeps no speed
    QMemoObj empty(QMemoObj::MemoFan);
    QLinkIoMemo toEmpty(nullptr, nullptr, 0, push, &empty);
    QVERIFY(!toEmpty.setSpeed(1));
    QVERIFY(!toEmpty.getSpeed(speed));

    QMemoObj units(QMemoObj::MemoOwej);
    QLinkIoMemo toUnits(nullptr, nullptr, 0, push, &units);
    // This memo is empty too, yet it takes a speed: 7 is cut to 3. Only the fan kind needs a
    // member to ask.
    QVERIFY(toUnits.setSpeed(7));
    QCOMPARE(toUnits.getValue(), quint8(3));
    toUnits.setAction(QBaseLinkDefs::CmdValue);
    QCOMPARE(toUnits.getActionText(), MyFanIo::getSpeedText(3));

    // the fan coil's combined output shows the fan module's speed names
    QLinkIoIo toCombo(nullptr, nullptr, 0, push, module.addIo(QBaseIoDefs::TypeOwejComboIo));
    QVERIFY(toCombo.setSpeed(1));
    toCombo.setAction(QBaseLinkDefs::CmdValue);
    QCOMPARE(toCombo.getActionText(), QString("Speed: Speed 1"));
}

// Action texts that depend on data kept outside the link: a contact, and the source names of an
// amplifier module.
void TestQBaseLink::smsAndSourceTexts()
{
    LocalObjects local;
    LinkTestModule &module = local.make<LinkTestModule>(2);
    QBaseIo *push = module.addIo(QBaseIoDefs::TypeInputIo);

    // an SMS names its text and its recipient, by name or else by number
    QScopedPointer<QBaseModule, QBaseModule::Discard> gsm(
        QModuleClassTable::createModule(QBaseModuleDefs::TypeOhyx01, (20u << 24) | 1, QVersionNumber(15)));
    sContactItem contact;
    contact.name = QStringLiteral("Anna");
    contact.phoneNumber = QStringLiteral("+3212");
    // The output is given the address of the contact and reads it whenever a text is made. That is
    // why clearing the name below changes the text at once, with no further call on the output.
    QGsmOutput &sms = local.make<QGsmOutput>(static_cast<QGsmModule *>(gsm.data()), QStringLiteral("Alarm"), &contact);
    QLinkIoIo toSms(nullptr, nullptr, 0, push, &sms);
    toSms.setAction(QBaseLinkDefs::CmdSendSms);
    QCOMPARE(toSms.getActionText(), QString("Send SMS 'Alarm' to Anna"));
    contact.name.clear();
    QCOMPARE(toSms.getActionText(), QString("Send SMS 'Alarm' to +3212"));

    // a source of an amplifier output by its name, the tuner as such
    QScopedPointer<QBaseModule, QBaseModule::Discard> amplifier(
        QModuleClassTable::createModule(QBaseModuleDefs::ModuleType(35), (35u << 24) | 1, QVersionNumber(15)));
    QBaseIo *zone = amplifier->getIo(0);
    QCOMPARE(int(zone->getTypeIo()), int(QBaseIoDefs::TypeSoundIo));
    QLinkIoIo toZone(nullptr, nullptr, 0, push, zone);
    toZone.setAction(QBaseLinkDefs::CmdSelectSource);
    // Source 4 is shown as the tuner without any name being set. Source 1 takes its name from the
    // module's sound parameters, so the number passed to setSourceName must match the link's
    // parameter value.
    toZone.setParamValue1(4);
    QCOMPARE(toZone.getActionText(), QString("Selection source: Tuner"));
    static_cast<QAmpliModule *>(amplifier.data())->getParamSound()->setSourceName(1, QStringLiteral("Radio"));
    toZone.setParamValue1(1);
    QCOMPARE(toZone.getActionText(), QString("Selection source: Radio"));

    QLinkIoIo toRelay(nullptr, nullptr, 0, push, module.addIo(QBaseIoDefs::TypeTorIo));
    // A relay has no sources: the text falls back to the placeholder and the failed cast is
    // logged.
    toRelay.setAction(QBaseLinkDefs::CmdSelectSource);
    LogCapture cap;
    QCOMPARE(toRelay.getActionText(), QString("???"));
    QVERIFY(cap.contains("Can't cast output Io"));
}

// The record starts with a leftover kind of 13 on purpose. Writing a plain input must reset it to
// 0, or the two input bytes would later be read as belonging to another kind of data.
void TestQBaseLink::fillInputTable()
{
    PushToRelay f;
    f.link.setInputData1(5);
    f.link.setInputData2(6);
    TLink rec = recordWith({{TLink::InputExtraKind, 13}});
    QVERIFY(f.link.ov2_fillInputTable(rec));
    QCOMPARE(rec.u8(TLink::InputExtraKind), quint8(0));
    QCOMPARE(rec.u8(TLink::InputData), quint8(5));
    QCOMPARE(rec.u8(TLink::InputData + 1), quint8(6));
}

// When a link is written, it refers to its two ends by type and offset. These come from the IOs
// themselves, so each IO must have its offset before the link is saved.
void TestQBaseLink::ov2Offsets()
{
    LocalObjects local;
    LinkTestModule &module = local.make<LinkTestModule>(1);
    QBaseIo *in = module.addIo(QBaseIoDefs::TypeInputIo);
    in->setOv2Offset(40);
    LocalIo<QVarObj> varHeld;
    QVarObj &var = *varHeld;
    var.setOv2Offset(3);
    QLinkIoIo toVar(nullptr, nullptr, 0, in, &var);
    QCOMPARE(toVar.ov2_getInputOffset(), 40);
    QCOMPARE(toVar.ov2_getOutputOffset(), 3);
    QCOMPARE(toVar.getOutputLinkText(false, false), var.getNameAndStatus(false));

    QVarSysObj &dayNight = local.make<QVarSysObj>(QVarSysObj::VARSYS_DAY_NIGHT);
    QLinkIoIo toVarSys(nullptr, nullptr, 0, in, &dayNight);
    // A system variable reports type 22 and offset 9 although this test never sets an offset on
    // it, unlike the ordinary variable above.
    QCOMPARE(toVarSys.ov2_getOutputType(), 22);
    QCOMPARE(toVarSys.ov2_getOutputOffset(), 9);
    QCOMPARE(toVarSys.getOutputLinkText(false, false), QString("Day/Night"));

    QLinkIoIo noInput(nullptr, nullptr, 0, nullptr, &var);
    LogCapture cap;
    // A missing input gives 0 and an error message. 0 alone doesn't tell a caller that something
    // failed.
    QCOMPARE(noInput.ov2_getInputOffset(), 0);
    QVERIFY(cap.contains("[ERROR] BaseIo not found"));
}

// Blinking follows from the kind of IO, while colour also depends on the module that carries it.
// Type 10 may blink on modules 1 and 3, but has colour only on module 1.
void TestQBaseLink::blinkAndColour()
{
    struct Case {
        int typeIo;
        int moduleType;
        bool blink;
        bool colour;
    };
    const QList<Case> cases = {
        {10, 1, true, true}, {15, 6, true, true}, {10, 3, true, false},
        {15, 5, true, false}, {1, 1, false, false},
    };
    for (const Case &k : cases) {
        LocalModule<LinkTestModule> moduleHeld(k.moduleType);
        LinkTestModule &module = *moduleHeld;
        QBaseIo *io = module.addIo(k.typeIo);
        QCOMPARE(QBaseLink::isBlinkingAllowed(io), k.blink);
        QCOMPARE(QBaseLink::isColorAllowed(io), k.colour);
    }
    // An IO without a module can still be asked: blinking is allowed by its type, colour is
    // refused.
    LocalIo<QTorIo> looseHeld(nullptr, 0);
    QTorIo &loose = *looseHeld;
    loose.setTypeIo(QBaseIoDefs::TypeLedIndicatorIo);
    QVERIFY(QBaseLink::isBlinkingAllowed(&loose));
    QVERIFY(!QBaseLink::isColorAllowed(&loose));
    QVERIFY(!QBaseLink::isBlinkingAllowed(nullptr));
    LogCapture cap;
    // For a null IO the answer is true, the opposite of the blinking check, and a message is
    // logged.
    QVERIFY(QBaseLink::isInputHandleTempoCmd(nullptr));
    QVERIFY(cap.contains(" Io is nullptr"));
}

// Rows give the output type, the command and the stored numbers, in the order of the columns. The
// same command can read differently by output: 16 is unknown on a relay but means more speed on a
// fan.
void TestQBaseLink::actionTexts_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("tempo");
    QTest::addColumn<int>("param1");
    QTest::addColumn<QString>("text");

    // A parameter of 10 is shown as 500 ms, so one unit is 50 ms.
    QTest::newRow("blinking") << 10 << 62 << 0 << 0 << 0 << 10 << "Blinking period: 500ms";
    QTest::newRow("increase on relay") << 1 << 16 << 0 << 0 << 0 << 0 << "???";
    QTest::newRow("increase fan") << 13 << 16 << 0 << 0 << 0 << 0 << "Increase speed";
    // The trailing space is part of the expected text: with a tempo of 0 nothing follows it. 90
    // then reads 01:30, and the hours appear only when needed, as in 02:00:00 for 7200.
    QTest::newRow("up without tempo") << 6 << 10 << 0 << 0 << 0 << 0 << "Up ";
    QTest::newRow("up 90 s") << 6 << 10 << 0 << 0 << 90 << 0 << "Up 01:30";
    QTest::newRow("down 2 h") << 6 << 11 << 0 << 0 << 7200 << 0 << "Down 02:00:00";
    // 3725 seconds are 3600 + 120 + 5, hence 01:02:05.
    QTest::newRow("timer") << 1 << 7 << 0 << 0 << 3725 << 0 << "Timer 01:02:05";
    QTest::newRow("dimmer value") << 3 << 5 << 40 << 0 << 0 << 0 << "Dimmer value: 40%";
    // The time field is written with hours even when they are zero, 00:01:30 for 90, unlike the
    // short form of the tempo rows. With a time of 0 the whole "in" part is left out.
    QTest::newRow("dimmer value in") << 3 << 5 << 40 << 90 << 0 << 0 << "Dimmer value: 40% in 00:01:30";
    QTest::newRow("value/off") << 3 << 15 << 70 << 0 << 0 << 0 << "Value/Off alternated: 70%";
    // A variable holds a plain number, so the same command that gives a percentage on a dimmer has
    // no percent sign here.
    QTest::newRow("variable value") << 16 << 5 << 7 << 0 << 0 << 0 << "Value: set ->7";
    QTest::newRow("variable value/0") << 16 << 15 << 7 << 0 << 0 << 0 << "Value/0 alternated: set ->7";
    QTest::newRow("audio off") << 18 << 28 << 0 << 65 << 0 << 0 << "Off: 00:01:05";
    QTest::newRow("volume") << 18 << 31 << 30 << 0 << 0 << 0 << "Volume: 30%";
    QTest::newRow("volume in") << 18 << 32 << 30 << 5 << 0 << 0 << "Volume/Off alternated: 30% in 00:00:05";
    QTest::newRow("colour cycle") << 25 << 77 << 0 << 75 << 0 << 0 << "Color cycle Time: 01:15";
    QTest::newRow("ir without code") << 19 << 42 << 0 << 0 << 0 << 0 << "IR send code";
    QTest::newRow("camera") << 31 << 80 << 0 << 0 << 0 << 0 << "Start camera";
    // No text block is attached in this table, so the row expects the error wording.
    // textThroughGlobalData covers the link that has its text.
    QTest::newRow("text without text") << 5 << 18 << 0 << 0 << 0 << 0 << "Send text Error, no text found";
    QTest::newRow("maintain") << 1 << 4 << 0 << 0 << 0 << 0 << "Maintain";
    QTest::newRow("unnamed") << 1 << 88 << 0 << 0 << 0 << 0 << "???";
    QTest::newRow("RGBW value") << 46 << 74 << 0 << 0 << 0 << 0 << "Color value/Off alternated channels:";
}

// Builds a link with the row's output type and fills every field, including those the command
// doesn't use. QFETCH finds its columns by name, so these names must match the ones added in the
// data slot.
void TestQBaseLink::actionTexts()
{
    QFETCH(int, output);
    QFETCH(int, command);
    QFETCH(int, value);
    QFETCH(int, time);
    QFETCH(int, tempo);
    QFETCH(int, param1);
    QFETCH(QString, text);
    LocalModule<LinkTestModule> moduleHeld(1);
    LinkTestModule &module = *moduleHeld;
    QLinkIoIo link(nullptr, nullptr, 0, module.addIo(QBaseIoDefs::TypeInputIo), module.addIo(output));
    link.setAction(QBaseLinkDefs::EnumCommand(command));
    link.setRawValue(quint8(value));
    link.setTime(quint16(time));
    link.setTimeTempo(quint16(tempo));
    link.setParamValue1(quint8(param1));
    LogCapture cap;
    QCOMPARE(link.getActionText(), text);
}

// The description is the output's text, then the action in brackets, then optional parts that
// appear only when they say something.
void TestQBaseLink::descriptions()
{
    PushToRelay f;
    f.output->setName("Lamp");
    f.link.setAction(QBaseLinkDefs::CmdOn);
    f.link.setInputEvent(1);
    const QString base = f.output->getIoText(false, false, false) + " [On]";
    QCOMPARE(f.link.getDescription(false, false), base);

    f.link.setDelay(90);
    // Event 2 adds its own part, whereas event 1, the ordinary push, added none. The order of the
    // parts is fixed as delay, event, conditions.
    f.link.setInputEvent(2);
    f.link.addCondition(MyCondition(quint8(MyCondition::RecordClock)));
    QCOMPARE(f.link.getDescription(false, false), base + " [delay 00:01:30] [end of push] [conditions]");

    // A link without an output can be built, and its text is an error notice and not a crash.
    QLinkIoIo broken(nullptr, nullptr, 0, f.input, nullptr);
    QCOMPARE(broken.getOutputLinkText(false, false), QString("Error in link"));

    // An empty text is expected for event 1 and for 26, so callers must cope with events that have
    // nothing to show.
    QMap<int, QString> events = {{1, ""}, {3, "long push"}, {4, "end of long push"}, {21, "Value above"},
                                 {24, "Value between"}, {25, "function"}, {26, ""}};
    for (auto it = events.constBegin(); it != events.constEnd(); ++it) {
        f.link.setInputEvent(it.key());
        QCOMPARE(f.link.getInputEventText(), it.value());
    }
}

// The same list is rendered in two ways: all in black when only the settings are wanted, or
// coloured by the present state when live values are asked for.
void TestQBaseLink::conditionsHtml()
{
    PushToRelay f;
    QCOMPARE(f.link.getConditionsHtml(true), QString());

    LocalIo<QTorIo> testedHeld(nullptr, 0);
    QTorIo &tested = *testedHeld;
    // Names come from the user and may hold markup characters. They have to be escaped, or the
    // name would change the layout of the list instead of being shown.
    tested.setName("<b>Hall</b>");
    MyCondition onRelay(&tested);
    onRelay.setConditionAction(MyCondition::CondOn);
    f.link.addCondition(onRelay);
    LocalIo<QVarObj> varHeld;
    QVarObj &var = *varHeld;
    var.setName("Alarm & co");
    var.setMasterOnly(true);
    f.link.addCondition(MyCondition(&var));

    const QString plain = f.link.getConditionsHtml(false);
    QVERIFY(plain.startsWith("<p style='white-space:pre'><img src='"));
    QVERIFY(plain.endsWith("</font></p>"));
    QCOMPARE(plain.count("<font color='black'>"), 2);
    // Two conditions give one line break: it separates the lines and doesn't close the last one.
    QCOMPARE(plain.count("<br>"), 1);
    QVERIFY(plain.contains("&lt;b&gt;Hall&lt;/b&gt;"));
    QVERIFY(!plain.contains("<b>Hall"));
    QVERIFY(plain.contains("Alarm &amp; co"));

    const QString live = f.link.getConditionsHtml(true);
    QVERIFY(live.contains("<font color='red'>")); // the relay is off
    QVERIFY(live.contains("<font color='orange'>")); // the master keeps that variable
    // The text is built anew from the IO's state on each call, so switching the relay on turns its
    // line from red to green.
    tested.setOnState(1);
    QVERIFY(f.link.getConditionsHtml(true).contains("<font color='green'>"));
}

// These names have to be known to Qt's meta type system for links to travel in a QVariant or
// through queued signals. The loop passes each name as the failure message, to show which one is
// missing.
void TestQBaseLink::metaTypes()
{
    PushToRelay f;
    for (const char *name : {"QBaseLink*", "QSharedPointer<QBaseLink>", "const QBaseLink*",
                             "QList<QBaseLink *>", "QList<QSharedPointer<QBaseLink>>"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
    // The variant carries the bare pointer: the same link comes back, not a copy, and the variant
    // doesn't own it.
    QVariant v = QVariant::fromValue(static_cast<QBaseLink *>(&f.link));
    QCOMPARE(v.value<QBaseLink *>(), static_cast<QBaseLink *>(&f.link));
}

// When a push button gets a link that reacts to holding, other links of that button on the short
// push must wait for the release. Otherwise each hold would trigger them as it begins.
void TestQBaseLink::holdCommandMovesShortPushToRelease()
{
    LocalModule<LinkTestModule> moduleHeld(1);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *push = module.addIo(QBaseIoDefs::TypeInputIo);
    auto *onPush = new QLinkIoIo(nullptr, nullptr, 0, push, module.addIo(QBaseIoDefs::TypeTorIo));
    onPush->setActionWithEvent(1, QBaseLinkDefs::CmdOn);
    // Both links must be registered on the button, because the check reaches the neighbouring link
    // through their common input.
    push->addLink(onPush, false);
    auto *dimming = new QLinkIoIo(nullptr, nullptr, 0, push, module.addIo(QBaseIoDefs::TypeDimIo));
    push->addLink(dimming, false);
    // The test never set this action: a link from a push button to a dimmer gets the dimmer
    // function by itself.
    QCOMPARE(int(dimming->getAction()), int(QBaseLinkDefs::CmdDimmerFunction));

    onPush->checkInputPushConfiguration(); // "On" is not a hold command
    QCOMPARE(onPush->getInputEvent(), 1);
    // Called on the dimming link but changes the other one, from event 1 to 2, the end of the
    // push. Its own event stays 5.
    dimming->checkInputPushConfiguration();
    QCOMPARE(onPush->getInputEvent(), 2);
    QCOMPARE(dimming->getInputEvent(), 5);

    QLinkIoIo orphan(nullptr, nullptr, 0, nullptr, module.addIo(QBaseIoDefs::TypeDimIo));
    orphan.setAction(QBaseLinkDefs::CmdDimmerFunction);
    LogCapture cap;
    orphan.checkInputPushConfiguration();
    QVERIFY(cap.contains("[ERROR] Input not found"));
}

// The card sits in two places, the access data set through the link and the parameter block, and
// the copy has to lose both while the source link keeps its card.
void TestQBaseLink::copyDropsCardKey()
{
    LocalModule<LinkTestModule> moduleHeld(1);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *reader = module.addIo(QBaseIoDefs::TypeAccessControlIo);
    QLinkIoIo link(nullptr, nullptr, 0, reader, module.addIo(QBaseIoDefs::TypeTorIo));
    {
        LogCapture cap;
        // Asking for a card before any was set is harmless: the answer is empty, with a message.
        QCOMPARE(link.getAccessCardUuid(), QByteArray());
        QVERIFY(cap.contains("m_accessCtrlLinkUuid not allocated to load AccessCardUuid"));
    }
    const QByteArray card = QByteArray::fromHex("0204a1b2c3d4");
    link.setAccessCardUuid(card);
    auto *inputBlock = new MyParamLinkAccessCtrl();
    inputBlock->setCardUuid(card);
    link.setParamLink(inputBlock);

    // an access right is never duplicated: the pasted link answers no card
    // until the installer grants one
    std::unique_ptr<QBaseLink> copy(link.duplicateLink(static_cast<QBaseIo *>(nullptr)));
    QVERIFY(!copy->getAccessCtrlParam());
    auto *copiedBlock = dynamic_cast<MyParamLinkAccessCtrl *>(copy->getParamLink());
    // The copy still has a block of the same type, only with an empty card in it. That differs
    // from the access data, which is absent altogether.
    QVERIFY(copiedBlock);
    QVERIFY(copiedBlock != inputBlock);
    QCOMPARE(copiedBlock->getCardUuid(), QByteArray());
    QCOMPARE(link.getAccessCardUuid(), card);

    // without a card the record carries the inline input bytes
    TLink rec = recordWith({{TLink::InputExtraKind, 28}, {TLink::InputData, 3}});
    // The record comes in marked as a card record, kind 28, and must leave with kind 0, since the
    // copy has no card to write.
    QVERIFY(copy->ov2_fillInputTable(rec));
    QCOMPARE(rec.u8(TLink::InputExtraKind), quint8(0));
}

// The counterpart of the card case in paramFromStruct: with the same type and command, an access
// reader as input gets a block, while a push button got none.
void TestQBaseLink::cardRecordOfAccessInput()
{
    LocalModule<LinkTestModule> moduleHeld(1);
    LinkTestModule &module = *moduleHeld;
    QLinkIoIo link(nullptr, nullptr, 0, module.addIo(QBaseIoDefs::TypeAccessControlIo),
                   module.addIo(QBaseIoDefs::TypeTorIo));
    SData127 rec;
    // The card bytes are read from position 24 of the payload, and exactly these four must come
    // back, without padding.
    rec.writePayload(24, QByteArray::fromHex("00112233"));
    QVERIFY(link.setParamFromStruct(28, &rec.bytes(), 2, nullptr));
    auto *block = dynamic_cast<MyParamLinkAccessCtrl *>(link.getParamLink());
    QVERIFY(block);
    QCOMPARE(block->getCardUuid(), QByteArray::fromHex("00112233"));
    QCOMPARE(link.getParamType(), int(PcParamLinkAccess));
}

// A text link stores a reference to a text item of the installation. The item's own offset, 6, is
// what the link reports as its output offset.
void TestQBaseLink::textThroughGlobalData()
{
    // Declared first so that it is destroyed last: the links and their text items refer to its
    // data.
    MyOifManager installation;
    MyGlobalData *global = installation.getGlobalData();
    QExplicitlySharedDataPointer<MyTextItem> item = global->getOrAddItemText("Welcome home");
    item->addOv2Offset(6);

    LocalModule<LinkTestModule> moduleHeld(1);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *push = module.addIo(QBaseIoDefs::TypeInputIo);
    QLinkIoIo toText(&installation, nullptr, 0, push, module.addIo(QBaseIoDefs::TypeTextOutputIo));
    auto *block = new MyParamLinkText();
    // Asking for the same text again must return the item made above, not a second one. The
    // pointer comparison on the copy's block below proves it, and only that item has offset 6.
    block->setTextItem(global->getOrAddItemText("Welcome home"));
    toText.setParamLink(block);
    toText.setAction(QBaseLinkDefs::CmdSendText);
    QCOMPARE(toText.ov2_getOutputType(), 23);
    QCOMPARE(toText.ov2_getOutputOffset(), 6);
    QCOMPARE(toText.getActionText(), QString("Send text 'Welcome home'"));

    // the text is the installation's: a change there is seen by the link and its copy
    std::unique_ptr<QBaseLink> copy(toText.duplicateLink(static_cast<QBaseIo *>(nullptr)));
    global->getItemTextFromov2Offset(6)->setText("Good night");
    QCOMPARE(toText.getActionText(), QString("Send text 'Good night'"));
    QCOMPARE(copy->getActionText(), QString("Send text 'Good night'"));
    QCOMPARE(static_cast<MyParamLinkText *>(copy->getParamLink())->getTextItem().data(), item.data());

    // a text input finds its record index through the input-side block
    QLinkIoIo fromText(&installation, nullptr, 0, module.addIo(QBaseIoDefs::TypeTextInputIo),
                       module.addIo(QBaseIoDefs::TypeTorIo));
    QCOMPARE(fromText.ov2_getInputType(), 23);
    {
        LogCapture cap;
        // Without an input-side block there is no text to point to, so the offset is 0 and a
        // message is logged.
        QCOMPARE(fromText.ov2_getInputOffset(), 0);
        QVERIFY(cap.contains("MyParamLinkText not found "));
    }
    auto *inputBlock = new MyParamLinkText();
    inputBlock->setTextItem(item);
    // Goes to the input side, since the text belongs to the input of this link. The block of
    // toText above sits on the general side.
    fromText.setParamInputLink(inputBlock);
    QCOMPARE(fromText.ov2_getInputOffset(), 6);
}

// A link record names an IR code by its file offset, but the link keeps the id that the global
// data gave the code on loading.
void TestQBaseLink::irCodeThroughGlobalData()
{
    MyOifManager installation;
    MyGlobalData *global = installation.getGlobalData();
    // an IR code record as the file holds it: used flag, name at byte 24
    QByteArray record(MyGlobalData::kIrCodeRecordSize, '\0');
    record[0] = 1;
    record.replace(24, 5, "TV on");
    // Registers the code under file offset 0x0107. The id is a different number, and the link can
    // find the code only because this call comes first.
    const int id = global->addIrCodeFromOv2(record, 0x0107, nullptr);
    QVERIFY(id > 0);

    LocalModule<LinkTestModule> moduleHeld(1);
    LinkTestModule &module = *moduleHeld;
    QLinkIoIo link(&installation, nullptr, 0, module.addIo(QBaseIoDefs::TypeInputIo), module.addIo(19));
    link.setAction(QBaseLinkDefs::EnumCommand(42));
    // Low byte first: 07 01 is 0x0107, the offset registered above. 07 00 further down is 0x0007,
    // which no code has.
    const QByteArray stored = QByteArray::fromHex("0701");
    QVERIFY(link.setParamFromStruct(36, &stored, 42, nullptr));
    auto *ir = dynamic_cast<QParamLinkIr *>(link.getParamLink());
    QVERIFY(ir);
    QCOMPARE(ir->getIrCodeOffset(), id);
    QCOMPARE(link.getActionText(), QString("IR send code: TV on"));

    const QByteArray missing = QByteArray::fromHex("0700");
    // An unknown offset is still accepted; the new block just holds -1. The trouble shows only
    // when the text is made: it lacks a code name, and an error is logged.
    QVERIFY(link.setParamFromStruct(36, &missing, 42, nullptr));
    QCOMPARE(static_cast<QParamLinkIr *>(link.getParamLink())->getIrCodeOffset(), -1);
    LogCapture cap;
    QCOMPARE(link.getActionText(), QString("IR send code"));
    QVERIFY(cap.contains("Error: Ir code not found"));
}

// Runs the tests with a core application and no window system, so they also work on a machine
// without a display. The moc file is included below because the class with Q_OBJECT is declared in
// this source file and not in a header.
QTEST_GUILESS_MAIN(TestQBaseLink)
#include "tst_qbaselink.moc"
