/*
 * Builds conditions on relays, dimmers, DMX outputs, variables, memos, scenes and the clock, and
 * compares their state, log messages and texts with fixed expectations. A condition combines an
 * object, an action number and a block of data bytes; the tests change these through the setters,
 * or write the fields directly where a setter would refuse. The result is then followed into the
 * evaluation against a fixed clock, into the binary record and back, and through a data stream.
 * Log captures prove that a refusal was reported. The fixed time and the installed translator
 * belong to the whole process, so they must be undone before the next test runs.
 */
#include <QtTest>

#include "AmbianceObj/qambscene.h"
#include "IoObj/myfanio.h"
#include "IoObj/myledindicatorio.h"
#include "IoObj/qdimio.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qtempio.h"
#include "IoObj/qtorio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "LinkObj/mycondition.h"
#include "LinkObj/tlink.h"
#include "logcapture.h"
#include "oiftestaccess.h"
#include "ovclock.h"
#include "ovstream.h"
#include "myoifmanager.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "tst_qbaselink_fixture.h"

namespace {

// The action is written straight into the field because setConditionAction refuses clock actions
// that need data. The data bytes keep what the constructor gave them until a setter fills them.
MyCondition clockCondition(MyCondition::EnumConditionAction action)
{
    MyCondition c(quint8(MyCondition::RecordClock));
    c.m_action = action;
    return c;
}

// A translation of the condition texts into a few words of French, as an
// installed translation file would give them.
class FrenchConditions : public QTranslator
{
public:
    // A QTranslator without a loaded file counts as empty, and installTranslator returns false for
    // an empty one, so the checks around the installation would fail without this override.
    bool isEmpty() const override { return false; }
    // Answers for two source texts of one context. For any other text the null string tells Qt to
    // go on to the next translator and in the end to the source text, which is why Off stays "Off"
    // while this translator is installed.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "MyCondition") != 0)
            return QString();
        if (qstrcmp(sourceText, "On") == 0)
            return QStringLiteral("Marche");
        if (qstrcmp(sourceText, "True") == 0)
            return QStringLiteral("Vrai");
        return QString();
    }
};

// Used where the weekday should not decide the result; a test that wants a day missing clears that
// one afterwards.
const QList<Qt::DayOfWeek> kAllDays = {Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday,
                                       Qt::Friday, Qt::Saturday, Qt::Sunday};

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds a slot with the rows of
// the slot of the same name ending in _data. The tests build their own objects, so none relies on
// what an earlier one left behind.
class TestMyCondition : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, also after a failed one.
    // Without it a time fixed by one test would still be in force in the next.
    void cleanup() { OvClock::reset(); }

    void constructors();
    void validateCondAction_data();
    void validateCondAction();
    void setConditionActionRefusals();
    void setVariableValueOnSystemVariable();
    void clockDefaultsAndDays();
    void memoItems();
    void recordOfIoCondition();
    void recordTurnsValueVariableTrueIntoEqual();
    void recordOfEmptyCondition();
    void readRecordBack();
    void clockWindow_data();
    void clockWindow();
    void invalidDateWindow();
    void evaluationByObject();
    void actionTexts_data();
    void actionTexts();
    void actionTextsFollowTheLanguage();
    void ioActionTables();
    void actionTablesByListAndTexts();
    void ioActionTablesFollowTheLanguage();
    void valueTexts();
    void dmxChannelNames();
    void replaceIo();
    void streamRoundTrip();
    void streamUnknownVersion();
    void streamFindsObjectsAgain();
    void streamFindsIoByItsOwnNumber();
};

void TestMyCondition::constructors()
{
    LocalObjects local;
    QTorIo &io = local.make<QTorIo>(nullptr, 0);
    // The compiler refuses a plain delete of a variable, so it lives in a holder and the test
    // works through a reference. The memo below can simply stand on the stack.
    LocalIo<QVarObj> varHeld;
    QVarObj &var = *varHeld;
    QVarSysObj &dayNight = local.make<QVarSysObj>(QVarSysObj::VARSYS_DAY_NIGHT);
    QMemoObj memo(QMemoObj::MemoMixed);

    // A condition on a plain IO starts with action 0, which is not a usable choice yet: an action
    // must be set before the condition says anything.
    MyCondition onIo(&io);
    QCOMPARE(onIo.getObjectType(), int(MyCondition::ObjectIo));
    QCOMPARE(onIo.m_action, 0);
    QCOMPARE(onIo.getIo(), static_cast<QBaseIo *>(&io));

    // A memo condition is complete from the start, as "at least 1 output on": the action is preset
    // and the count is 1, not 0.
    MyCondition onMemo(&memo);
    QCOMPARE(onMemo.m_action, int(MyCondition::CondMemoAtLeastOn));
    QCOMPARE(onMemo.getValue(), quint8(1));

    MyCondition onVar(&var);
    QCOMPARE(onVar.getObjectType(), int(MyCondition::ObjectVariable));
    QCOMPARE(onVar.m_action, int(MyCondition::CondOn));
    QCOMPARE(onVar.getIo(), static_cast<QBaseIo *>(&var));

    // For the day and night variable the text "Day" stands for CondOn, so night is expressed as
    // CondOff. Later tests rely on this.
    MyCondition onVarSys(&dayNight);
    QCOMPARE(onVarSys.getObjectType(), int(MyCondition::ObjectVarSys));
    QCOMPARE(onVarSys.getValue(), quint8(1));
    QCOMPARE(onVarSys.getConditionActions().value("Day"), int(MyCondition::CondOn));

    // The cast picks the constructor for IOs; a bare nullptr would fit the other pointer
    // constructors equally well. A null IO gives a condition without an object.
    MyCondition nullIo(static_cast<QBaseIo *>(nullptr));
    QCOMPARE(nullIo.getObjectType(), int(MyCondition::ObjectNone));
    // The constructor from a byte accepts the clock's record kind. Another number such as 9 gives
    // a condition without an object, not a clock.
    MyCondition notClock(quint8(9));
    QCOMPARE(notClock.getObjectType(), int(MyCondition::ObjectNone));
}

// The rows sit at the edges of the accepted range: 47 passes and 48 does not, and 0 is refused
// too. A refused byte becomes 255, which is itself an accepted value, so only the flag tells a
// real 255 from a refusal.
void TestMyCondition::validateCondAction_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("ok");
    QTest::newRow("0") << 0 << 255 << false;
    QTest::newRow("48") << 48 << 255 << false;
    QTest::newRow("254") << 254 << 255 << false;
    QTest::newRow("22") << 22 << 22 << true;
    QTest::newRow("47") << 47 << 47 << true;
    QTest::newRow("255") << 255 << 255 << true;
}

void TestMyCondition::validateCondAction()
{
    QFETCH(int, byte);
    QFETCH(int, result);
    QFETCH(bool, ok);
    LogCapture cap;
    // The flag starts as the opposite of the expected answer, so the check passes only if the call
    // really writes it, for valid bytes as well.
    bool valid = !ok;
    QCOMPARE(MyCondition::validateCondAction(quint8(byte), &valid), result);
    QCOMPARE(valid, ok);
    QCOMPARE(cap.contains("EnumConditionAction not validated !!!"), !ok);
    cap.clear();
    // The flag pointer may be null. The result is the same, but then nothing is logged, not even
    // for a refused byte.
    QCOMPARE(MyCondition::validateCondAction(quint8(byte), nullptr), result);
    QCOMPARE(cap.count(), 0);
}

void TestMyCondition::setConditionActionRefusals()
{
    LocalIo<QTorIo> relayHeld(nullptr, 0);
    QTorIo &relay = *relayHeld;
    MyCondition onRelay(&relay);
    // A leftover byte is planted so that the loop below can show that an accepted action clears
    // the data of the previous one.
    onRelay.m_data[3] = 7;
    QVERIFY(onRelay.setConditionAction(MyCondition::CondOn));
    QCOMPARE(onRelay.m_action, int(MyCondition::CondOn));
    for (quint8 b : onRelay.m_data)
        QCOMPARE(b, quint8(0));

    LogCapture cap;
    // Action 5 is not in the relay's table. The refusal does not keep the earlier CondOn: the
    // action becomes CondInvalid, so a caller that ignores the return value loses the old choice.
    QVERIFY(!onRelay.setConditionAction(MyCondition::CondLevelHigher));
    QCOMPARE(onRelay.m_action, int(MyCondition::CondInvalid));
    QVERIFY(cap.contains("invalid condition (not in Hash list) 5"));

    MyCondition clock(quint8(MyCondition::RecordClock));
    // The clock does offer this action, but it cannot be chosen without its times. It has to go
    // through setTimeBetween, which stores action and data together.
    QVERIFY(!clock.setConditionAction(MyCondition::CondTimeBetween));
    QCOMPARE(clock.m_action, int(MyCondition::CondInvalid));
    QVERIFY(cap.contains("this condition needs data 17"));
}

void TestMyCondition::setVariableValueOnSystemVariable()
{
    LocalIo<QVarSysObj> simHeld(QVarSysObj::VARSYS_SIMULATION);
    QVarSysObj &sim = *simHeld;
    MyCondition c(&sim);
    // A system variable is on or off and takes no number. The call fails but leaves the
    // constructor's action and value in place, unlike the refusal on an ordinary variable further
    // down.
    QVERIFY(!c.setVariableValue(MyCondition::CondVarEqual, 7));
    QCOMPARE(c.m_action, int(MyCondition::CondOn));
    QCOMPARE(c.getValue(), quint8(1));

    LocalIo<QVarObj> varHeld;
    QVarObj &var = *varHeld;
    MyCondition onVar(&var);
    QVERIFY(onVar.setVariableValue(MyCondition::CondVarHigher, 12));
    QCOMPARE(onVar.getValue(), quint8(12));
    LogCapture cap;
    // CondOn compares with no number, so it is refused here, and this time the action is lost to
    // CondInvalid.
    QVERIFY(!onVar.setVariableValue(MyCondition::CondOn, 1));
    QCOMPARE(onVar.m_action, int(MyCondition::CondInvalid));
}

void TestMyCondition::clockDefaultsAndDays()
{
    // The default clock condition is "after 00:00:00 on all days". Together with the row for
    // midnight in clockWindow_data this means that it is met from the first moment of the day.
    MyCondition c(quint8(MyCondition::RecordClock));
    QCOMPARE(c.m_action, int(MyCondition::CondAfter));
    QCOMPARE(c.getTimeBegin(), QTime(0, 0, 0));
    QVERIFY(c.isAllDaySelected());
    QCOMPARE(c.getSelectedDayOfWeekInString(), QString("all days"));
    QCOMPARE(c.getConditionActions().size(), 4);
    QCOMPARE(c.getConditionActions().value("Date between"), int(MyCondition::CondDateBetween));

    // A date window puts 0x3F into the byte that holds the weekday mask for time conditions. Seven
    // days need seven bits and 0x3F has six, so the condition no longer reports all days as
    // selected.
    QVERIFY(c.setDateBetween(MyCondition::CondDateBetween, 1, 12, 31, 1));
    QCOMPARE(c.m_data[4], quint8(0x3F));
    QVERIFY(!c.isAllDaySelected());

    // Sunday is bit 0, Monday bit 1 and Wednesday bit 3, so the mask is 0x01 + 0x02 + 0x08 = 0x0B.
    // The text nevertheless lists the week from Monday, with Sunday last.
    QVERIFY(c.setTimeBegin(MyCondition::CondBefore, QTime(7, 30, 5), {Qt::Monday, Qt::Wednesday, Qt::Sunday}));
    QCOMPARE(c.m_data[4], quint8(0x01 | 0x02 | 0x08));
    QVERIFY(c.isDaySelected(Qt::Sunday));
    QVERIFY(!c.isDaySelected(Qt::Tuesday));
    // Days run from 1 to 7 as in Qt::DayOfWeek. Day 0 is reported as not selected, and setting day
    // 8 below changes nothing in the mask.
    QVERIFY(!c.isDaySelected(0));
    QCOMPARE(c.getSelectedDayOfWeekInString(), QString("Mo, We, Su"));
    c.setDaySelected(Qt::Sunday, false);
    c.setDaySelected(8, true);
    QCOMPARE(c.m_data[4], quint8(0x02 | 0x08));

    LogCapture cap;
    // A window needs two times, so setTimeBegin refuses this action. The old action CondBefore
    // survives, but the day mask has already been cleared to 0: after this refusal the condition
    // has no day selected.
    QVERIFY(!c.setTimeBegin(MyCondition::CondTimeBetween, QTime(1, 0), kAllDays));
    QVERIFY(cap.contains("invalid condition for clock with data 17"));
    QCOMPARE(c.m_action, int(MyCondition::CondBefore));
    QCOMPARE(c.m_data[4], quint8(0));

    LocalIo<QTorIo> relayHeld(nullptr, 0);
    QTorIo &relay = *relayHeld;
    MyCondition onRelay(&relay);
    QVERIFY(!onRelay.setAllDay());
    QVERIFY(!onRelay.isAllDaySelected());
    QVERIFY(cap.contains("Invalid type for condition data"));
    // The values of -1 cannot come from a date, so they show whether a refused call touched its
    // output arguments.
    int d1 = -1, m1 = -1, d2 = -1, m2 = -1;
    QVERIFY(!onRelay.getDateBetween(d1, m1, d2, m2));
    QCOMPARE(d1, -1);
}

void TestMyCondition::memoItems()
{
    QMemoObj memo(QMemoObj::MemoMixed);
    MyCondition c(&memo);
    QVERIFY(c.setMemoNumberOfItems(MyCondition::CondMemoAtMostOff, 3));
    QCOMPARE(c.m_action, int(MyCondition::CondMemoAtMostOff));
    QCOMPARE(c.getValue(), quint8(3));
    LogCapture cap;
    // "All on" takes no count, so a count with it is refused and the action becomes CondInvalid.
    // Actions without a count belong to setConditionAction.
    QVERIFY(!c.setMemoNumberOfItems(MyCondition::CondMemoAllOn, 3));
    QCOMPARE(c.m_action, int(MyCondition::CondInvalid));
    QVERIFY(cap.contains("invalid condition with data for memo 41"));

    // On an object that is not a memo the call fails in another way: the data bytes are cleared,
    // as the planted 9 shows, but the clock's action stays CondAfter.
    MyCondition clock(quint8(MyCondition::RecordClock));
    clock.m_data[2] = 9;
    QVERIFY(!clock.setMemoNumberOfItems(MyCondition::CondMemoAtLeastOn, 2));
    QCOMPARE(clock.m_data[2], quint8(0));
    QCOMPARE(clock.m_action, int(MyCondition::CondAfter));
}

void TestMyCondition::recordOfIoCondition()
{
    LocalIo<QTorIo> relayHeld(nullptr, 0);
    QTorIo &relay = *relayHeld;
    // The two bytes of the offset differ so that their order shows: 0x1234 must appear in the
    // record as 34 12, low byte first.
    relay.setOv2Offset(0x1234);
    MyCondition c(&relay);
    QVERIFY(c.setConditionAction(MyCondition::CondOff));
    // This is the last of the ten data bytes in the record. Its ab in the expected bytes shows
    // that the block is copied to its end.
    c.m_data[9] = 0xAB;
    TCondition rec;
    // The record is dirtied first. No 77 remains in the expected bytes, so filling resets the
    // record and any link to a next record has to be set afterwards.
    rec.setU8(TCondition::NextOffset, 0x77);
    QVERIFY(c.fillOv2Structure(&rec));
    const QByteArray expected = QByteArray::fromHex("0102341202" "000000000000000000ab" "000000" "0000");
    QCOMPARE(rec.bytes().toHex(), expected.toHex());
}

// A variable that holds a number has no "true" in the record: On is written as "equal to" with 1
// in the second data byte. The call also rewrites the condition itself, so filling a record is not
// a read-only operation.
void TestMyCondition::recordTurnsValueVariableTrueIntoEqual()
{
    LocalIo<QVarObj> varHeld;
    QVarObj &var = *varHeld;
    var.setTypeofVariable(QVarObj::VarValue);
    var.setOv2Offset(5);
    MyCondition c(&var);
    c.m_action = MyCondition::CondOn;
    TCondition rec;
    QVERIFY(c.fillOv2Structure(&rec));
    QCOMPARE(rec.u8(TCondition::ObjectKind), quint8(MyCondition::RecordVariable));
    QCOMPARE(rec.le16(TCondition::ObjectOffset), quint16(5));
    QCOMPARE(rec.u8(TCondition::Action), quint8(MyCondition::CondVarEqual));
    QCOMPARE(rec.u8(TCondition::Data + 1), quint8(1));
    // the condition keeps the form it was written in
    QCOMPARE(c.m_action, int(MyCondition::CondVarEqual));
    QCOMPARE(c.getValue(), quint8(1));

    LocalIo<QVarSysObj> dayNightHeld(QVarSysObj::VARSYS_DAY_NIGHT);
    QVarSysObj &dayNight = *dayNightHeld;
    MyCondition night(&dayNight);
    night.m_action = MyCondition::CondOff;
    QVERIFY(night.fillOv2Structure(&rec));
    QCOMPARE(rec.u8(TCondition::ObjectKind), quint8(MyCondition::RecordVarSys));
    // The test never sets an offset on this variable; a system variable brings its own, 9 for day
    // and night.
    QCOMPARE(rec.le16(TCondition::ObjectOffset), quint16(9));
    QCOMPARE(rec.u8(TCondition::Action), quint8(MyCondition::CondOff)); // boolean: kept as is
}

// A condition without an object cannot be recorded, but the record is reset before the refusal:
// the planted 5 in byte 7 is gone and byte 0 is 1. A caller must look at the return value, since
// the record alone does not show the failure.
void TestMyCondition::recordOfEmptyCondition()
{
    LogCapture cap;
    MyCondition empty;
    TCondition rec;
    rec.setU8(7, 5);
    QVERIFY(!empty.fillOv2Structure(&rec));
    QVERIFY(cap.contains("TO DO Add in myCondition::fillOv2Structure"));
    QCOMPARE(rec.u8(0), quint8(1));
    QCOMPARE(rec.u8(7), quint8(0));
}

void TestMyCondition::readRecordBack()
{
    TCondition rec;
    rec.setU8(TCondition::ObjectKind, MyCondition::RecordMemo);
    rec.setU8(TCondition::Action, MyCondition::CondOff);
    rec.setU8(TCondition::Data + 1, 4);
    QMemoObj memo(QMemoObj::MemoMixed);
    MyCondition ordinary(&memo);
    ordinary.fillFromOv2Structure(rec, false);
    QCOMPARE(ordinary.m_action, int(MyCondition::CondOff));
    QCOMPARE(ordinary.getValue(), quint8(4));
    MyCondition regulation(&memo);
    // The third argument marks the record of a regulation. The same byte CondOff, read on a memo,
    // then means that all outputs are off, while the ordinary reading above keeps it as it stands
    // and takes the count 4 along.
    regulation.fillFromOv2Structure(rec, false, true);
    QCOMPARE(regulation.m_action, int(MyCondition::CondMemoAllOff));

    LocalIo<QVarObj> varHeld;
    QVarObj &var = *varHeld;
    TCondition eq;
    eq.setU8(TCondition::Action, MyCondition::CondVarEqual);
    eq.setU8(TCondition::Data + 1, 1);
    MyCondition onVar(&var);
    // The reverse of what filling a record does: "equal to 1" is read as On and "equal to 0" as
    // Off. The compared number is absorbed into the action, so the value afterwards is 0, not 1.
    onVar.fillFromOv2Structure(eq, true);
    QCOMPARE(onVar.m_action, int(MyCondition::CondOn));
    QCOMPARE(onVar.getValue(), quint8(0));
    eq.setU8(TCondition::Data + 1, 0);
    onVar.fillFromOv2Structure(eq, true);
    QCOMPARE(onVar.m_action, int(MyCondition::CondOff));
}

// Action 17 is a window between two times, 4 is "after" and 3 is "before"; the last two ignore the
// end time, which is therefore left as an invalid QTime. The limits follow two rules: a window
// across midnight includes both its ends, a window within one day excludes both.
void TestMyCondition::clockWindow_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QTime>("begin");
    QTest::addColumn<QTime>("end");
    QTest::addColumn<bool>("todaySet");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("result");

    // 16 December 2026 is a Wednesday
    const QDate day(2026, 12, 16);
    // Begin later than end makes the window run across midnight, so 23:30 is inside because it
    // lies after 22:00, although it is also after 06:00.
    QTest::newRow("night window 23:30") << 17 << QTime(22, 0) << QTime(6, 0) << true
                                        << QDateTime(day, QTime(23, 30)) << 1;
    QTest::newRow("night window end is inside") << 17 << QTime(22, 0) << QTime(6, 0) << true
                                                << QDateTime(day, QTime(6, 0, 0, 0)) << 1;
    QTest::newRow("night window begin is inside") << 17 << QTime(22, 0) << QTime(6, 0) << true
                                                  << QDateTime(day, QTime(22, 0, 0, 0)) << 1;
    QTest::newRow("night window noon") << 17 << QTime(22, 0) << QTime(6, 0) << true
                                       << QDateTime(day, QTime(12, 0)) << 0;
    QTest::newRow("day window begin excluded") << 17 << QTime(8, 0) << QTime(17, 0) << true
                                               << QDateTime(day, QTime(8, 0, 0, 0)) << 0;
    // One millisecond past the begin is enough, which shows that the comparison is not rounded to
    // seconds.
    QTest::newRow("day window just after begin") << 17 << QTime(8, 0) << QTime(17, 0) << true
                                                 << QDateTime(day, QTime(8, 0, 0, 1)) << 1;
    QTest::newRow("day window end excluded") << 17 << QTime(8, 0) << QTime(17, 0) << true
                                             << QDateTime(day, QTime(17, 0)) << 0;
    // Equal limits fall under the rule for a window within one day: no time lies strictly between
    // 08:00 and 08:00, so even 08:00 itself is outside.
    QTest::newRow("equal limits never") << 17 << QTime(8, 0) << QTime(8, 0) << true
                                        << QDateTime(day, QTime(8, 0)) << 0;
    // The time is inside the window, so the missing weekday alone must turn the result to not met.
    QTest::newRow("day not set") << 17 << QTime(22, 0) << QTime(6, 0) << false
                                 << QDateTime(day, QTime(23, 30)) << 0;
    QTest::newRow("after midnight always") << 4 << QTime(0, 0) << QTime() << true
                                           << QDateTime(day, QTime(0, 0)) << 1;
    QTest::newRow("after, day not set") << 4 << QTime(0, 0) << QTime() << false
                                        << QDateTime(day, QTime(12, 0)) << 0;
    QTest::newRow("before, earlier") << 3 << QTime(9, 0) << QTime() << true
                                     << QDateTime(day, QTime(8, 59, 59, 999)) << 1;
    // "Before" is strict: 08:59:59.999 in the row above still counts, 09:00 does not.
    QTest::newRow("before, at the time") << 3 << QTime(9, 0) << QTime() << true
                                         << QDateTime(day, QTime(9, 0)) << 0;
}

void TestMyCondition::clockWindow()
{
    QFETCH(int, action);
    QFETCH(QTime, begin);
    QFETCH(QTime, end);
    QFETCH(bool, todaySet);
    QFETCH(QDateTime, now);
    QFETCH(int, result);

    MyCondition c(quint8(MyCondition::RecordClock));
    if (action == MyCondition::CondTimeBetween)
        QVERIFY(c.setTimeBetween(MyCondition::CondTimeBetween, begin, end, kAllDays));
    else
        QVERIFY(c.setTimeBegin(MyCondition::EnumConditionAction(action), begin, kAllDays));
    // Only the weekday of the fixed time is cleared; the other six stay set, so the result depends
    // on the right bit being looked up.
    if (!todaySet)
        c.setDaySelected(now.date().dayOfWeek(), false);
    // Must come before the two evaluations, which would otherwise take the time from the real
    // clock. Both entry points have to agree for a clock condition.
    OvClock::setFixed(now);
    QCOMPARE(int(c.isClockMatches()), result);
    QCOMPARE(int(c.isConditionMet()), result);
}

void TestMyCondition::invalidDateWindow()
{
    // Days and months are given as numbers, and 0 means that the part is not given.
    struct Case {
        int d1, m1, d2, m2;
        QDate today;
        int result;
    };
    // From 1/11 to 28/2 the window runs over the new year, so December and January are inside and
    // June is outside. Without days, 3 to 4 covers whole months: 1 March and 30 April are inside,
    // 1 May and 28 February are not. Both ends belong to a date window, unlike a time window
    // within one day.
    const QList<Case> cases = {
        {1, 11, 28, 2, QDate(2026, 12, 15), 1},
        {1, 11, 28, 2, QDate(2027, 1, 10), 1},
        {1, 11, 28, 2, QDate(2026, 6, 1), 0},
        {0, 3, 0, 4, QDate(2026, 3, 1), 1},
        {0, 3, 0, 4, QDate(2026, 4, 30), 1},
        {0, 3, 0, 4, QDate(2026, 5, 1), 0},
        {0, 3, 0, 4, QDate(2026, 2, 28), 0},
        {5, 0, 20, 0, QDate(2026, 7, 20), 1},   // months not given: the current month
        {5, 0, 20, 0, QDate(2026, 7, 21), 0},
    };
    for (const Case &k : cases) {
        MyCondition c = clockCondition(MyCondition::CondDateBetween);
        QVERIFY(c.setDateBetween(MyCondition::CondDateBetween, k.d1, k.m1, k.d2, k.m2));
        OvClock::setFixed(QDateTime(k.today, QTime(12, 0)));
        QCOMPARE(int(c.isClockMatches()), k.result);
    }

    // a 31st in a month of 30 days
    MyCondition c = clockCondition(MyCondition::CondDateBetween);
    // The setter accepts a 31st without a month, since it cannot know in which month it will be
    // asked. Only the evaluation in June finds that 31 June does not exist, logs it and answers
    // not met.
    QVERIFY(c.setDateBetween(MyCondition::CondDateBetween, 31, 0, 0, 0));
    OvClock::setFixed(QDateTime(QDate(2026, 6, 10), QTime(12, 0)));
    LogCapture cap;
    QCOMPARE(c.isClockMatches(), MyCondition::CondNotMet);
    QVERIFY(cap.contains("One of condition date is not valid"));
}

void TestMyCondition::evaluationByObject()
{
    LocalObjects local;
    QTorIo &relay = local.make<QTorIo>(nullptr, 0);
    MyCondition on(&relay);
    QVERIFY(on.setConditionAction(MyCondition::CondOn));
    // A relay that was never switched counts as off. The same condition object is asked again
    // after the switch, so the state is read at each evaluation and not kept from the first.
    QCOMPARE(on.isConditionMet(), MyCondition::CondNotMet);
    relay.setOnState(1);
    QCOMPARE(on.isConditionMet(), MyCondition::CondMet);

    QVarSysObj &dayNight = local.make<QVarSysObj>(QVarSysObj::VARSYS_DAY_NIGHT);
    MyCondition night(&dayNight);
    night.m_action = MyCondition::CondOff;
    QCOMPARE(night.isConditionMet(), MyCondition::CondMet);

    // a DMX output is handed the data bytes: mask of channel 2, reference 100
    QDmxIo &dmx = local.make<QDmxIo>(nullptr, 0);
    MyOifManagerTestAccess::setChannelsForType(dmx, MyOvEnum::DMX_IO_RGB);
    // Channel 2 gets 150, and the mask 0x04 is 1 shifted left by 2, so channels count from 0. The
    // condition holds because 150 is higher than 100.
    QVERIFY(dmx.setDmxIoChannelValue(150, 2));
    MyCondition onDmx(&dmx);
    onDmx.m_action = MyCondition::CondChannelHigher;
    onDmx.m_data[1] = 0x04;
    onDmx.m_data[3] = 100;
    QCOMPARE(onDmx.isConditionMet(), MyCondition::CondMet);

    LogCapture cap;
    // Scenes are not evaluated by isConditionMet. The answer is CondUnknown and not CondNotMet, so
    // a caller can tell "cannot say" from "no"; a condition without an object answers the same.
    QAmbScene scene(nullptr, nullptr, nullptr);
    MyCondition onScene(&scene);
    onScene.m_action = MyCondition::CondSceneSame;
    QCOMPARE(onScene.isConditionMet(), MyCondition::CondUnknown);
    QVERIFY(cap.contains("Type not handled 4"));
    QCOMPARE(MyCondition().isConditionMet(), MyCondition::CondUnknown);
}

void TestMyCondition::actionTexts_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("typeIo");
    QTest::addColumn<QString>("text");
    // The text depends on the IO type as well as the action: action 1 reads "True" for the
    // variable type 16 and "On" for the relay type 1.
    QTest::newRow("on of variable") << 1 << 16 << "True";
    QTest::newRow("off of system variable") << 2 << 17 << "False";
    QTest::newRow("on of relay") << 1 << 1 << "On";
    QTest::newRow("past the table") << 50 << 1 << "...";
    QTest::newRow("none") << 0 << 1 << "...";
    // Number 22 passes validateCondAction but has no wording, so an accepted action can still show
    // as dots.
    QTest::newRow("reserved") << 22 << 1 << "...";
    // Actions 11, 16 and 34 share this wording. A text therefore identifies an action only within
    // the table of one IO kind.
    QTest::newRow("var equal") << 11 << 16 << "Equal to";
    QTest::newRow("old memo equal") << 16 << 1 << "Equal to";
    QTest::newRow("channel equal") << 34 << 25 << "Equal to";
    QTest::newRow("not equal") << 43 << 16 << "Not";
    QTest::newRow("typo kept") << 47 << 8 << "Regalation mode is not";
    QTest::newRow("temperature") << 7 << 8 << "T° higher than";
}

void TestMyCondition::actionTexts()
{
    QFETCH(int, action);
    QFETCH(int, typeIo);
    QFETCH(QString, text);
    QCOMPARE(MyCondition::getConditionActionText(MyCondition::EnumConditionAction(action), typeIo), text);
}

// The texts are those of the translation installed when they are asked
// for, also once asked for in another language, and so are a new IO's.
void TestMyCondition::actionTextsFollowTheLanguage()
{
    const auto text = [](MyCondition::EnumConditionAction action, int typeIo) {
        return MyCondition::getConditionActionText(action, typeIo);
    };
    QCOMPARE(text(MyCondition::CondOn, QBaseIoDefs::TypeTorIo), QStringLiteral("On"));
    QCOMPARE(text(MyCondition::CondOn, QBaseIoDefs::TypeVariable), QStringLiteral("True"));
    {
        // The inner block matters: the translator's destructor takes it out of the application,
        // and the checks after the block look at what remains then.
        FrenchConditions french;
        QVERIFY(QCoreApplication::installTranslator(&french));
        QCOMPARE(text(MyCondition::CondOn, QBaseIoDefs::TypeTorIo), QStringLiteral("Marche"));
        QCOMPARE(text(MyCondition::CondOn, QBaseIoDefs::TypeVariable), QStringLiteral("Vrai"));
        QCOMPARE(text(MyCondition::CondOff, QBaseIoDefs::TypeTorIo), QStringLiteral("Off"));
        LocalIo<QTorIo> relayHeld(nullptr, 0);
        const QTorIo &relay = *relayHeld;
        // The default of -1 keeps a missing text apart from an action number; without it a missing
        // key would give 0.
        QCOMPARE(relay.getConditionActions().value(QStringLiteral("Marche"), -1), int(MyCondition::CondOn));
        QVERIFY(!relay.getConditionActions().contains(QStringLiteral("On")));
        QVERIFY(QCoreApplication::removeTranslator(&french));
        QCOMPARE(text(MyCondition::CondOn, QBaseIoDefs::TypeTorIo), QStringLiteral("On"));
        // Installed again so that this time the end of the block, and not an explicit call,
        // removes the translator. It also shows that a text asked for in English in between is not
        // kept for the French that follows.
        QVERIFY(QCoreApplication::installTranslator(&french));
        QCOMPARE(text(MyCondition::CondOn, QBaseIoDefs::TypeTorIo), QStringLiteral("Marche"));
    }
    // a translation that goes away with its object takes its texts along
    QCOMPARE(text(MyCondition::CondOn, QBaseIoDefs::TypeTorIo), QStringLiteral("On"));
    QCOMPARE(text(MyCondition::CondOn, QBaseIoDefs::TypeVariable), QStringLiteral("True"));
    LocalIo<QTorIo> relayHeld(nullptr, 0);
    const QTorIo &relay = *relayHeld;
    QCOMPARE(relay.getConditionActions().value(QStringLiteral("On"), -1), int(MyCondition::CondOn));
}

// IOs of a kind share one table of actions: each IO still offers its kind's
// actions, also with IOs of other kinds made in between.
void TestMyCondition::ioActionTables()
{
    using Table = QHash<QString, int>;
    // The actions are spelled out as numbers, so a changed enum value fails here. These numbers
    // are what the binary record carries.
    const Table onOff = {{QStringLiteral("On"), 1}, {QStringLiteral("Off"), 2}};
    const Table dimmer = {{QStringLiteral("On"), 1}, {QStringLiteral("Off"), 2},
                          {QStringLiteral("Higher than"), 5}, {QStringLiteral("Lower than"), 6}};
    const Table dmx = {{QStringLiteral("Higher than"), 35}, {QStringLiteral("Lower than"), 36},
                       {QStringLiteral("Equal to"), 34}, {QStringLiteral("On"), 32}, {QStringLiteral("Off"), 33}};
    const Table fan = {{QStringLiteral("Fan speed is"), 23}};
    const Table temp = {{QString::fromUtf8("T° higher than"), 7}, {QString::fromUtf8("T° lower than"), 8},
                        {QString::fromUtf8("T° equal to"), 18}, {QString::fromUtf8("T° between"), 26},
                        {QStringLiteral("Setpoint higher than"), 19}, {QStringLiteral("Setpoint lower than"), 20},
                        {QStringLiteral("Setpoint equal to"), 21}, {QStringLiteral("Setpoint between"), 25},
                        {QStringLiteral("Temperature mode is"), 44}, {QStringLiteral("Temperature mode is not"), 45},
                        {QStringLiteral("Regulation mode is"), 46}, {QStringLiteral("Regalation mode is not"), 47}};
    // The second round asks for the same tables after the first round's IOs and their holder have
    // left their scope, so a shared table must not depend on the IO it was first made for.
    for (int round = 0; round < 2; ++round) {
        LocalObjects local;
        const QTorIo &relay = local.make<QTorIo>(nullptr, quint8(round));
        const QDimIo &dim = local.make<QDimIo>(nullptr, quint8(round));
        const MyLedIndicatorIo &led = local.make<MyLedIndicatorIo>(nullptr, quint8(round));
        const QDmxIo &channel = local.make<QDmxIo>(nullptr, quint8(round));
        const MyFanIo &fanIo = local.make<MyFanIo>(nullptr, quint8(round));
        const QTempIo &sensor = local.make<QTempIo>(nullptr, quint8(round));
        QCOMPARE(relay.getConditionActions(), onOff);
        QCOMPARE(dim.getConditionActions(), dimmer);
        QCOMPARE(led.getConditionActions(), onOff);
        QCOMPARE(channel.getConditionActions(), dmx);
        QCOMPARE(fanIo.getConditionActions(), fan);
        QCOMPARE(sensor.getConditionActions(), temp);
    }
}

// A table is the list's, in its order, with the texts of the IO kind: a
// variable words On as True, and of two equal texts the later one holds.
void TestMyCondition::actionTablesByListAndTexts()
{
    using Table = QHash<QString, int>;
    // The parameter type is written out because a lambda with an auto parameter cannot deduce its
    // type from a braced list.
    const auto table = [](std::initializer_list<MyCondition::EnumConditionAction> actions, int typeIo) {
        return MyCondition::getConditionActionTable(actions, typeIo);
    };
    const int relay = QBaseIoDefs::TypeTorIo;
    const int variable = QBaseIoDefs::TypeVariable;
    QCOMPARE(table({MyCondition::CondOn, MyCondition::CondOff}, relay),
             Table({{QStringLiteral("On"), 1}, {QStringLiteral("Off"), 2}}));
    QCOMPARE(table({MyCondition::CondOn, MyCondition::CondOff}, variable),
             Table({{QStringLiteral("True"), 1}, {QStringLiteral("False"), 2}}));
    QCOMPARE(table({MyCondition::CondOn}, relay), Table({{QStringLiteral("On"), 1}}));
    // CondLevelHigher is 5 and CondVarHigher is 10, and both read "Higher than" on a relay. The
    // text is the key, so one entry is left: 10 in this order, 5 when the list is turned round.
    QCOMPARE(table({MyCondition::CondLevelHigher, MyCondition::CondVarHigher}, relay),
             Table({{QStringLiteral("Higher than"), 10}}));
    QCOMPARE(table({MyCondition::CondVarHigher, MyCondition::CondLevelHigher}, relay),
             Table({{QStringLiteral("Higher than"), 5}}));
    // CondInvalid is not skipped. It enters the table under its dots with 255, so a list should
    // hold only actions that are meant to be offered.
    QCOMPARE(table({MyCondition::CondInvalid, MyCondition::CondOn}, relay),
             Table({{QStringLiteral("..."), 255}, {QStringLiteral("On"), 1}}));
    QCOMPARE(table({}, relay), Table());
}

// A table made in one language is not another language's: an IO made after
// the change offers the new texts, one made before keeps those it had.
void TestMyCondition::ioActionTablesFollowTheLanguage()
{
    LocalObjects local;
    const QTorIo &before = local.make<QTorIo>(nullptr, 0);
    const QDimIo &dimBefore = local.make<QDimIo>(nullptr, 0);
    {
        FrenchConditions french;
        QVERIFY(QCoreApplication::installTranslator(&french));
        // This holder hides the outer one on purpose of scope: the IOs made in French go away at
        // the end of the block, ahead of the translator declared before them.
        LocalObjects local;
        const QTorIo &relay = local.make<QTorIo>(nullptr, 1);
        const QDimIo &dim = local.make<QDimIo>(nullptr, 1);
        QCOMPARE(relay.getConditionActions().value(QStringLiteral("Marche"), -1), int(MyCondition::CondOn));
        QVERIFY(!relay.getConditionActions().contains(QStringLiteral("On")));
        QCOMPARE(dim.getConditionActions().value(QStringLiteral("Marche"), -1), int(MyCondition::CondOn));
        const QHash<QString, int> vrai = {{QStringLiteral("Vrai"), 1}};
        // The table asked for by list changes language too, although no IO is involved, and it
        // must be back in English at the end of the test.
        QCOMPARE(MyCondition::getConditionActionTable({MyCondition::CondOn}, QBaseIoDefs::TypeVariable), vrai);
    }
    QCOMPARE(before.getConditionActions().value(QStringLiteral("On"), -1), int(MyCondition::CondOn));
    QVERIFY(!before.getConditionActions().contains(QStringLiteral("Marche")));
    QCOMPARE(dimBefore.getConditionActions().value(QStringLiteral("On"), -1), int(MyCondition::CondOn));
    const QTorIo &after = local.make<QTorIo>(nullptr, 2);
    // The whole tables are compared, so nothing of the French round may be left in the table
    // handed to a relay made afterwards.
    QCOMPARE(after.getConditionActions(), before.getConditionActions());
    const QHash<QString, int> trueOnly = {{QStringLiteral("True"), 1}};
    QCOMPARE(MyCondition::getConditionActionTable({MyCondition::CondOn}, QBaseIoDefs::TypeVariable), trueOnly);
}

void TestMyCondition::valueTexts()
{
    LocalIo<QTorIo> relayHeld(nullptr, 0);
    QTorIo &relay = *relayHeld;
    MyCondition c(&relay);
    // The field is written directly, since a relay does not offer temperature actions. The value
    // text is made from the action and the data bytes alone, which lets one relay serve for all
    // these cases.
    c.m_action = MyCondition::CondTempHigher;
    // The top bit of the first byte is the sign and the rest the whole degrees: 0x95 is 0x80 +
    // 0x15, so minus 21. The next byte holds the tenths, here 5, which gives -21.5.
    c.m_data[1] = 0x95;
    c.m_data[2] = 0x05;
    QCOMPARE(c.getValueText(), QString("-21.5°C All mode"));
    // Byte 4 selects the mode shown after the temperature: 0 reads as all modes and 5 as comfort.
    c.m_data[4] = 5;
    QCOMPARE(c.getValueText(), QString("-21.5°C Comfort mode"));
    c.m_action = MyCondition::CondTempBetween;
    // The second temperature of a range has the same form in bytes 5 and 6: 0x16 is 22, and with 0
    // tenths no decimal is shown.
    c.m_data[5] = 0x16;
    c.m_data[6] = 0;
    QCOMPARE(c.getValueText(), QString("-21.5°C and 22°C Comfort mode"));

    c.m_action = MyCondition::CondMemoAtLeastOn;
    c.m_data[1] = 3;
    QCOMPARE(c.getValueText(), QString("3 outputs on"));
    c.m_action = MyCondition::CondValveIs;
    c.m_data[1] = 16;
    QCOMPARE(c.getValueText(), QString("Cool"));
    // A number without a wording gives question marks instead of an empty text.
    c.m_data[1] = 4;
    QCOMPARE(c.getValueText(), QString("???"));
    c.m_action = MyCondition::CondRegulModeIs;
    c.m_data[1] = 5;
    QCOMPARE(c.getValueText(), QString("Auto HVAC"));
    c.m_action = MyCondition::CondValueBetween;
    c.m_data[1] = 20;
    c.m_data[2] = 80;
    QCOMPARE(c.getValueText(), QString("20% and 80%"));

    QVERIFY(relay.getConditionActions().contains("On"));
    QVERIFY(c.setConditionAction(MyCondition::CondOn));
    relay.setName("Hall");
    QCOMPARE(c.getActionText(), QString("On"));
    QVERIFY(c.getConditionText(false).startsWith(relay.getIoText(false, false, false) + " ?= On "));
    // Unlike the value text, the action text depends on what the object offers: a relay has no
    // "higher than", so the answer is "Invalid" although the action has a wording of its own.
    c.m_action = MyCondition::CondLevelHigher;
    QCOMPARE(c.getActionText(), QString("Invalid"));

    MyCondition clock(quint8(MyCondition::RecordClock));
    QVERIFY(clock.setTimeBetween(MyCondition::CondTimeBetween, QTime(22, 0), QTime(6, 0),
                                 {Qt::Friday, Qt::Saturday}));
    QCOMPARE(clock.getValueText(), QString("From 22:00:00 to 06:00:00 Fr, Sa"));
    QCOMPARE(clock.getObjectText(false, false, false), QString("Clock"));
    QCOMPARE(clock.getObjectIcon(false), QString(":/Icons/HorlIco"));
    clock.m_action = MyCondition::CondDateBetween;
    QVERIFY(clock.setDateBetween(MyCondition::CondDateBetween, 1, 11, 28, 2));
    QCOMPARE(clock.getValueText(), QString("From 1/11 To 28/2"));
    // With the days at 0 the text falls back to month names. They come from the default locale,
    // and the expectation asks the same locale, so the test does not depend on the language of the
    // machine.
    QVERIFY(clock.setDateBetween(MyCondition::CondDateBetween, 0, 3, 0, 4));
    QCOMPARE(clock.getValueText(), QString("From ") + QLocale().monthName(3) + " To " + QLocale().monthName(4));

    MyCondition empty;
    QCOMPARE(empty.getObjectText(true, false, false), QString("???"));
    QCOMPARE(empty.getObjectIcon(false), QString(":/Icons/DefaultIco"));
}

void TestMyCondition::dmxChannelNames()
{
    LocalObjects local;
    QDmxIo &dmx = local.make<QDmxIo>(nullptr, 0);
    MyOifManagerTestAccess::setChannelsForType(dmx, MyOvEnum::DMX_IO_RGBWI);
    MyCondition c(&dmx);
    c.m_action = MyCondition::CondChannelEqual;
    // The channel is given as a bit: 0x10 is bit 4, the fifth channel of this output type. Byte 3
    // holds the compared value, 42.
    c.m_data[1] = 0x10;
    c.m_data[3] = 42;
    QCOMPARE(c.getValueText(), QString("42 on Intens."));
    // With no bit set the name falls back to the first channel instead of reporting an error.
    c.m_data[1] = 0;
    QCOMPARE(c.getDmxChannel(), QString("Red"));

    // a channel bit past the end of the output's channels
    MyOifManagerTestAccess::setChannelsForType(dmx, MyOvEnum::DMX_IO_CHANNEL);
    // Bit 7 would be the eighth channel, which this output type does not have. The result is an
    // error text and not a read past the channel list.
    c.m_data[1] = 0x80;
    LogCapture cap;
    QCOMPARE(c.getDmxChannel(), QString("Error getting channel"));

    QTorIo &relay = local.make<QTorIo>(nullptr, 0);
    // On an IO that is not a DMX output the text is the same as for a bad channel; only the log
    // tells the two cases apart.
    MyCondition notDmx(&relay);
    QCOMPARE(notDmx.getDmxChannel(), QString("Error getting channel"));
    QVERIFY(cap.contains("Error: dmx io is null"));
}

void TestMyCondition::replaceIo()
{
    LocalObjects local;
    QTorIo &a = local.make<QTorIo>(nullptr, 0);
    QTorIo &b = local.make<QTorIo>(nullptr, 1);
    QDmxIo &other = local.make<QDmxIo>(nullptr, 2);
    other.setOv2Type(9);
    MyCondition c(&a);
    c.replaceIo(&b);
    QCOMPARE(c.getIo(), static_cast<QBaseIo *>(&b));

    LogCapture cap;
    // A DMX output cannot take the place of a relay. The refusal shows only in the log, as the
    // call returns nothing, and the condition keeps the relay it had.
    c.replaceIo(&other);
    QCOMPARE(c.getIo(), static_cast<QBaseIo *>(&b));
    QVERIFY(cap.containsPart(") does not have the same type as"));

    MyCondition clock(quint8(MyCondition::RecordClock));
    // A clock condition has no IO to exchange, so the call only logs.
    clock.replaceIo(&a);
    QVERIFY(cap.contains("This condition is not based on QBaseIo"));
}

void TestMyCondition::streamRoundTrip()
{
    MyCondition clock(quint8(MyCondition::RecordClock));
    QVERIFY(clock.setTimeBetween(MyCondition::CondTimeBetween, QTime(22, 15, 3), QTime(6, 0), {Qt::Monday}));
    QByteArray bytes;
    {
        // The writing stream ends with this block, before the bytes are read. Both streams go
        // through the same preparation, because QDataStream does not record its format settings in
        // the data.
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        clock.serialize(s);
    }
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyCondition back;
    // A clock refers to no object of an installation, so it can be read back with a null one.
    QVERIFY(back.deSerialize(in, nullptr));
    QCOMPARE(back.getObjectType(), int(MyCondition::ObjectClock));
    QCOMPARE(back.m_action, int(MyCondition::CondTimeBetween));
    QCOMPARE(back.getTimeBegin(), QTime(22, 15, 3));
    QVERIFY(back.isDaySelected(Qt::Monday));
    // The condition must read exactly as many bytes as it wrote; otherwise whatever follows it in
    // the stream would be read from the wrong place.
    QVERIFY(in.atEnd());
}

void TestMyCondition::streamUnknownVersion()
{
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        // The bytes are written by hand, since serialize would not produce the version number 2
        // that is to be refused.
        s << qint32(2) << qint32(2) << qint32(0);
    }
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyCondition c(quint8(MyCondition::RecordClock));
    LogCapture cap;
    QVERIFY(!c.deSerialize(in, nullptr));
    QVERIFY(cap.contains("!! version of MyCondition not handled 2"));
    // The stream itself is marked as corrupt, and QDataStream keeps that status until it is reset,
    // so a caller reading a longer stream notices the failure too. The condition keeps the action
    // it had before the call.
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(c.m_action, int(MyCondition::CondAfter));
}

void TestMyCondition::streamFindsObjectsAgain()
{
    MyOifManager installation;
    auto *module = QBaseModule::make<LinkTestModule>(1, 0x55);
    module->addIo(QBaseIoDefs::TypeTorIo);
    // The condition uses the second relay, so a lookup that merely took the module's first IO
    // would be noticed.
    QBaseIo *second = module->addIo(QBaseIoDefs::TypeTorIo);
    installation.addModule(module);
    QMemoObj *memo = installation.addMemo(QMemoObj::MemoMixed);

    MyCondition onIo(second);
    QVERIFY(onIo.setConditionAction(MyCondition::CondOff));
    // As a signed byte 0xF0 is -16, and it must come back as 0xF0.
    onIo.m_data[8] = 0xF0; // data bytes travel as signed bytes
    MyCondition onMemo(memo);
    QVERIFY(onMemo.setMemoNumberOfItems(MyCondition::CondMemoExactlyOff, 2));

    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        onIo.serialize(s);
        onMemo.serialize(s);
    }
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyCondition ioBack;
    MyCondition memoBack;
    // The conditions are read in the order they were written, from one stream. The installation is
    // needed here to turn the stored references back into objects, and the comparisons below are
    // of pointers: the very same IO and memo must be found.
    QVERIFY(ioBack.deSerialize(in, &installation));
    QVERIFY(memoBack.deSerialize(in, &installation));
    QVERIFY(in.atEnd());
    QCOMPARE(ioBack.getIo(), second);
    QCOMPARE(ioBack.m_action, int(MyCondition::CondOff));
    QCOMPARE(ioBack.m_data[8], quint8(0xF0));
    QCOMPARE(memoBack.getMemo(), memo);
    QCOMPARE(memoBack.m_action, int(MyCondition::CondMemoExactlyOff));
    QCOMPARE(memoBack.getValue(), quint8(2));
}

// A video door station numbers its IOs with gaps: the stream carries the IO's
// own number, which must lead back to that IO and not to the one at that
// position.
void TestMyCondition::streamFindsIoByItsOwnNumber()
{
    MyOifManager installation;
    // The second argument carries the type number 58 again in its top byte, with 1 in the lower
    // part.
    QBaseModule *station =
        QModuleClassTable::createModule(QBaseModuleDefs::ModuleType(58), (58u << 24) | 1, QVersionNumber(14, 0, 1));
    QVERIFY(station);
    installation.addModule(station);
    QBaseIo *last = station->getIo(station->getIoCount() - 1);
    QVERIFY(last);
    // The precondition of this test: if the number and the position of the last IO were equal, a
    // lookup by position would pass as well and nothing would be proved.
    QVERIFY(last->getIoIndex() != station->getIoCount() - 1);

    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        MyCondition(last).serialize(s);
    }
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyCondition back;
    QVERIFY(back.deSerialize(in, &installation));
    QCOMPARE(back.getIo(), last);
}

// This main creates a QCoreApplication and no GUI, which is enough for installing translators. The
// moc file is included below because a class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(TestMyCondition)
#include "tst_mycondition.moc"
