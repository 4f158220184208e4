/*
 * Exercises QInputIo through its public calls: the fixed traits, the rule by which setPushStatus
 * decides that a push is news, conditions, the two-byte parameter record, the rewriting of links
 * in tempo mode and the parameter stream. InputModule supplies a parent whose type comes from its
 * serial, and PushLink supplies links with a chosen command and event. Statuses are fed in through
 * push(), and the result is read back as a return value plus the stored status. Where a message is
 * expected, the LogCapture has to exist before the call that logs it.
 */
#include <QtTest>

#include "IoObj/qinputio.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/qbasemodule.h"
#include "logcapture.h"
#include "oiftestaccess.h"
#include "ovstream.h"

namespace {

// Smallest module that can own one QInputIo. The module type matters to the input, because
// repeated releases are judged differently depending on it.
class InputModule : public QBaseModule
{
public:
    explicit InputModule(quint32 serial) : QBaseModule(serial, QVersionNumber(1, 0))
    {
        // The top byte of the serial becomes the module type, so a test picks the type through the
        // serial alone: 0x29000001 gives 0x29 and 0x02000001 gives 0x02.
        setModuleType(QBaseModuleDefs::ModuleType(serial >> 24));
        m_input = QBaseIo::make<QInputIo>(this, 0);
    }

protected:
    // The module owns the input made in its constructor and gives it back here. Being protected,
    // the destructor rules out a module on the stack or a plain delete in a test, which is why the
    // modules come from LocalObjects.
    ~InputModule() override { freeIo(m_input); }

public:
    QString getNodeIcon() const override { return QString(); }
    bool isIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData status) override { return status; }
    MyStatusData getStatusData(const quint32 &) const override { return MyStatusData(); }
    int getIoCount() const override { return 1; }
    int getIoCountOfKind(const quint32 &) const override { return 1; }
    // Index 0 is the one valid position; other values give nullptr. getIoOfKind ignores the kind
    // and ends up here as well.
    QBaseIo *getIo(int index) const override { return index == 0 ? m_input : nullptr; }
    QBaseIo *getIoOfKind(const quint32 &, int index) const override { return getIo(index); }
    int getIoTypeIndex(const QBaseIo *) const override { return 0; }
    QInputIo *input() const { return m_input; }

private:
    QInputIo *m_input;
};

// Link with neither end attached, which is enough for code that reads or rewrites its command and
// input event. The duplicate functions return nullptr, so it can't stand in where a copy of the
// link is needed.
class PushLink : public QBaseLink
{
public:
    PushLink(QBaseLinkDefs::EnumCommand command, int event) : QBaseLink(nullptr, nullptr, 0)
    {
        setAction(command);
        setInputEvent(event);
    }
    QBaseLink *duplicateLink(QBaseIo *) const override { return nullptr; }
    QBaseLink *duplicateLink(QHorlObj *) const override { return nullptr; }
    QBaseLink *duplicateLink(QPeriodicObj *) const override { return nullptr; }
    void refreshActionList() override {}
};

// Casts a plain int to the status enum, so that data rows can hold numbers and a test can also
// hand over a value that gets refused, such as 7.
MyOvEnum::InputPushStatusEvent push(int status, bool report = true)
{
    MyOvEnum::InputPushStatusEvent event;
    event.status = MyOvEnum::InputPushStatus(status);
    event.flag = report;
    return event;
}

} // namespace

class TestQInputIo : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void pushSequence_data();
    void pushSequence();
    void repeatedReleaseOnColourPushButton();
    void refusedStatus();
    void conditions();
    void paramRecord();
    void tempoMode();
    void otherLongPushLinks();
    void stream();
};

void TestQInputIo::construction()
{
    LocalIo<QInputIo> inputHeld(nullptr, 0);
    QInputIo &input = *inputHeld;
    QCOMPARE(int(input.getTypeIo()), 2);
    QCOMPARE(input.getOv2Type(), 1);
    // An input can't be put in a memo, a simulation, a restore or a scene, yet it may serve as a
    // condition.
    QVERIFY(!input.isMemoAllowed());
    QVERIFY(!input.isSimulationAllowed());
    QVERIFY(!input.isRestoreAllowed());
    QVERIFY(!input.isSceneAllowed());
    QVERIFY(input.isConditionAllowed());
    QVERIFY(input.isHiddenInHouseLayout());
    QCOMPARE(int(input.getInputOption()), 1);
    QCOMPARE(input.getConditionActions().value(QStringLiteral("On")), 1);
    QCOMPARE(input.getLongPushValue(0, 0), 0);
}

// A row gives the long push mode, the statuses to send, the report flag sent with each and the
// expected return values. The three lists must be equally long, since one index runs through them
// together.
void TestQInputIo::pushSequence_data()
{
    QTest::addColumn<int>("longPushMode");
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<QList<bool>>("reports");
    QTest::addColumn<QList<bool>>("changed");
    QTest::newRow("push twice") << 0 << QList<int>{1, 1} << QList<bool>{true, true} << QList<bool>{true, false};
    QTest::newRow("push, report off") << 0 << QList<int>{1} << QList<bool>{false} << QList<bool>{false};
    // Mode 8 withholds the first push even though its report flag is set; compare "push twice",
    // where mode 0 lets the same push through.
    QTest::newRow("long push told apart") << 8 << QList<int>{1} << QList<bool>{true} << QList<bool>{false};
    QTest::newRow("release twice") << 0 << QList<int>{2, 2} << QList<bool>{true, true}
                                   << QList<bool>{true, false};
    QTest::newRow("release twice, long push") << 1 << QList<int>{2, 2} << QList<bool>{true, false}
                                              << QList<bool>{true, false};
    // Status 5 is news on each of the two calls, whereas a repeated 1, 2, 3 or 0 in mode 0 is news
    // once.
    QTest::newRow("5 twice") << 0 << QList<int>{5, 5} << QList<bool>{true, true} << QList<bool>{true, true};
    QTest::newRow("6 reports its flag") << 0 << QList<int>{6} << QList<bool>{false} << QList<bool>{false};
    QTest::newRow("3 twice") << 0 << QList<int>{3, 3} << QList<bool>{true, true} << QList<bool>{true, false};
    QTest::newRow("0 first") << 0 << QList<int>{0, 0} << QList<bool>{true, true} << QList<bool>{true, false};
}

void TestQInputIo::pushSequence()
{
    QFETCH(int, longPushMode);
    QFETCH(QList<int>, statuses);
    QFETCH(QList<bool>, reports);
    QFETCH(QList<bool>, changed);
    LocalIo<QInputIo> inputHeld(nullptr, 0);
    QInputIo &input = *inputHeld;
    QByteArray param(2, '\0');
    param[1] = char(longPushMode);
    // Table 0 is the record of two bytes: inversion first, long push mode second. The integer
    // argument carries the address of the QByteArray object, not of its characters.
    QVERIFY(input.ov2_setParamFromStruct(0, reinterpret_cast<qintptr>(&param), nullptr));
    for (int i = 0; i < statuses.size(); ++i) {
        QCOMPARE(input.setPushStatus(push(statuses.at(i), reports.at(i))), changed.at(i));
        // The status is stored even when the call returned false, so the return value says whether
        // the push is news, not whether it was accepted.
        QCOMPARE(input.getPushStatus(), statuses.at(i));
    }
}

void TestQInputIo::repeatedReleaseOnColourPushButton()
{
    LocalObjects local;
    InputModule &colour = local.make<InputModule>(0x29000001);   // the colour LCD push button reports every release
    QVERIFY(colour.input()->setPushStatus(push(2)));
    QVERIFY(colour.input()->setPushStatus(push(2)));
    // With the report flag off, a release is not news on this module type either.
    QVERIFY(!colour.input()->setPushStatus(push(2, false)));

    InputModule &other = local.make<InputModule>(0x02000001);
    QVERIFY(other.input()->setPushStatus(push(2)));
    QVERIFY(!other.input()->setPushStatus(push(2)));

    // after a reset the same push counts again
    QInputIo &input = local.make<QInputIo>(nullptr, 0);
    QVERIFY(input.setPushStatus(push(1)));
    QVERIFY(!input.setPushStatus(push(1)));
    // Without the reset this third push would be a repeat and return false like the second one.
    input.resetStatus();
    QCOMPARE(input.getPushStatus(), 0);
    QVERIFY(input.setPushStatus(push(1)));
}

void TestQInputIo::refusedStatus()
{
    LogCapture cap;
    LocalIo<QInputIo> inputHeld(nullptr, 0);
    QInputIo &input = *inputHeld;
    // A valid status goes in first, so that reading 3 afterwards proves the refused 7 did not
    // overwrite it.
    input.setPushStatus(push(3));
    QVERIFY(!input.setPushStatus(push(7)));
    QCOMPARE(input.getPushStatus(), 3);
    QVERIFY(cap.contains(QStringLiteral("Error: unauthorised push type for input")));
}

// The answers are compared as numbers: 1 for met, 0 for not met, 2 when the action can't be
// judged. An input that has received nothing counts as off.
void TestQInputIo::conditions()
{
    LocalIo<QInputIo> inputHeld(nullptr, 0);
    QInputIo &input = *inputHeld;
    QCOMPARE(int(input.isStatusMatches(MyCondition::CondOff, QVariant())), 1);
    QCOMPARE(int(input.isStatusMatches(MyCondition::CondOn, QVariant())), 0);
    input.setPushStatus(push(5));
    QVERIFY(input.isStatusOn());
    QCOMPARE(int(input.isStatusMatches(MyCondition::CondOn, QVariant())), 1);
    LogCapture cap;
    // The action is one that QInputIo doesn't evaluate; the log names it by its number, 11, and
    // the answer is 2 rather than a plain "not met".
    QCOMPARE(int(input.isStatusMatches(MyCondition::CondVarEqual, QVariant())), 2);
    QVERIFY(cap.contains(QStringLiteral("Action 11 not handled for QInputIo")));
}

void TestQInputIo::paramRecord()
{
    LocalObjects local;
    QInputIo &input = local.make<QInputIo>(nullptr, 0);
    input.setInverted(true);
    input.setLongPushSelected(true);
    // The filler 0x55 differs from the expected bytes, so both ones must have been written by the
    // call.
    QByteArray param(2, '\x55');
    QVERIFY(input.ov2_getParamTable(0, reinterpret_cast<qintptr>(&param), nullptr));
    QCOMPARE(param, QByteArray("\x01\x01", 2));
    QVERIFY(!input.ov2_getParamTable(2, reinterpret_cast<qintptr>(&param), nullptr));

    QInputIo &back = local.make<QInputIo>(nullptr, 0);
    param = QByteArray("\x07\x08", 2);
    // Table 1 is refused and must leave the object untouched, although the record holds a non-zero
    // inversion byte. The same bytes then take effect through table 0: 7 reads as inverted and 8
    // becomes the mode, which also counts as long push selected.
    QVERIFY(!back.ov2_setParamFromStruct(1, reinterpret_cast<qintptr>(&param), nullptr));
    QVERIFY(!back.isInverted());
    QVERIFY(back.ov2_setParamFromStruct(0, reinterpret_cast<qintptr>(&param), nullptr));
    QVERIFY(back.isInverted());
    QCOMPARE(int(back.getLongPushMode()), 8);
    QVERIFY(back.isLongPushSelected());
}

void TestQInputIo::tempoMode()
{
    LocalIo<QInputIo> inputHeld(nullptr, 0);
    QInputIo &input = *inputHeld;
    PushLink *toggle = new PushLink(QBaseLinkDefs::CmdOnOff, 1);          // push class 9
    PushLink *release = new PushLink(QBaseLinkDefs::CmdOn, 2);
    input.addLink(toggle, false);
    input.addLink(release, false);

    input.setLinksTempoMode(false);
    QCOMPARE(int(input.getLongPushMode()), 0);
    QCOMPARE(toggle->getInputEvent(), 1);

    // Switching tempo mode on sets the mode to 8 and moves the toggle link from event 1 to event
    // 2, keeping its command. The link already on event 2 stays there.
    input.setLinksTempoMode(true);
    QCOMPARE(int(input.getLongPushMode()), 8);
    QCOMPARE(toggle->getInputEvent(), 2);
    QCOMPARE(int(toggle->getAction()), int(QBaseLinkDefs::CmdOnOff));
    QCOMPARE(release->getInputEvent(), 2);
}

// The argument is the link to leave out of the search. With the dimmer link alone, excluding it
// finds nothing while nullptr excludes nothing and finds it; a second link on event 3 is then
// found even with the dimmer excluded.
void TestQInputIo::otherLongPushLinks()
{
    LocalIo<QInputIo> inputHeld(nullptr, 0);
    QInputIo &input = *inputHeld;
    QVERIFY(!input.hasOtherLinkOfKind8(nullptr));
    PushLink *dim = new PushLink(QBaseLinkDefs::CmdDimmerFunction, 1);
    input.addLink(dim, false);
    QVERIFY(!input.hasOtherLinkOfKind8(dim));
    QVERIFY(input.hasOtherLinkOfKind8(nullptr));
    PushLink *longPush = new PushLink(QBaseLinkDefs::CmdOn, 3);
    input.addLink(longPush, false);
    QVERIFY(input.hasOtherLinkOfKind8(dim));
}

void TestQInputIo::stream()
{
    LocalObjects local;
    QInputIo &input = local.make<QInputIo>(nullptr, 0);
    input.setIoSubType(1);
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        input.serializeParam(s);
    }
    // The record opens with two big-endian 32-bit numbers, 1 and then 4.
    QCOMPARE(bytes.left(8), QByteArray("\0\0\0\1\0\0\0\4", 8));
    QInputIo &back = local.make<QInputIo>(nullptr, 0);
    QDataStream r(bytes);
    OvStream::prepare(r);
    back.deSerializeParam(r);
    QCOMPARE(r.status(), QDataStream::Ok);
    QCOMPARE(back.getIoSubType(), 1);

    LogCapture cap;
    back.setName(QStringLiteral("Push"));
    // No version can be read from an empty stream. The name is set beforehand because the message
    // quotes it.
    QByteArray empty;
    QDataStream e(empty);
    back.deSerializeParam(e);
    QVERIFY(cap.contains(QStringLiteral("Unable to extract version of QInputIo \"Push\" parameters !!")));
}

// Runs on a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(TestQInputIo)
#include "tst_qinputio.moc"
