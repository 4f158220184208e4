/*
 * Exercises links that fire when the state of their parent object changes and that drive an
 * output, variable, memo, scene or notification. The kind of output decides the action list, the
 * default command, the icon and the table number, so much of the checking is driven by rows of
 * output types. Other tests load TLink records to see how an unsuitable input event is migrated
 * and reported to the manager. Copying, replacing objects, description texts and the manager's
 * choice of link class complete the picture.
 */
#include <QtTest>

#include "AmbianceObj/qambscene.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "LinkObj/qlinkonchange.h"
#include "logcapture.h"
#include "myoifmanager.h"
#include "oiftestaccess.h"
#include "tst_qbaselink_fixture.h"

using Commands = QList<int>;
// Table columns travel through QVariant, so their type must be known to the meta-type system. The
// macro belongs outside any namespace and before the first use of the column type.
Q_DECLARE_METATYPE(Commands)

namespace {
// Converts to plain integers while keeping the order, so the tables can list the expected commands
// as numbers and a reordered list counts as a failure.
Commands ints(const QList<QBaseLinkDefs::EnumCommand> &list)
{
    Commands out;
    for (QBaseLinkDefs::EnumCommand c : list)
        out << int(c);
    return out;
}

// Builds a record marked as in use with just an event and a command set, which is enough for the
// constructor to take the path for stored links.
TLink recordWithEvent(quint8 event, quint8 command)
{
    TLink record;
    record.setU8(TLink::InUse, 1);
    record.setU8(TLink::InputEvent, event);
    record.setU8(TLink::Command, command);
    return record;
}
} // namespace

class TestQLinkOnChange : public QObject
{
    Q_OBJECT
private slots:
    void newLinkToIo_data();
    void newLinkToIo();
    void variables();
    void memosAndScenes();
    void nodeIcons_data();
    void nodeIcons();
    void refresh_data();
    void refresh();
    void migratedEvent();
    void tableNumbers();
    void duplicateAndReplace();
    void descriptions();
    void factory();
};

void TestQLinkOnChange::newLinkToIo_data()
{
    QTest::addColumn<int>("outputType");
    QTest::addColumn<Commands>("actions");
    QTest::addColumn<int>("command");
    // The default is not simply the first action: a relay offers 1 first but starts with 2, and
    // the fan-coil row starts with 3, the last of its list.
    QTest::newRow("relay") << 1 << Commands{1, 2, 3, 7} << 2;
    QTest::newRow("dimmer") << 3 << Commands{1, 2, 3, 7, 5, 15} << 2;
    QTest::newRow("text output") << 5 << Commands{18} << 18;
    QTest::newRow("shutter") << 6 << Commands{10, 11, 3, 48, 49} << 10;
    QTest::newRow("fan-coil") << 12 << Commands{5, 16, 17, 58, 3} << 3;
    QTest::newRow("fan, not on a ventilation module") << 13 << Commands{5, 16, 17} << 5;
    QTest::newRow("IR emitter") << 19 << Commands{42, 43} << 42;
    QTest::newRow("GSM output") << 33 << Commands{19} << 19;
    QTest::newRow("timer relay") << 52 << Commands{7} << 7;
    // Command 0 in a row means that no default was chosen. The action list can still be filled,
    // and the link remains valid.
    QTest::newRow("DMX keeps command 0") << 25 << Commands{67, 68, 69, 71, 74, 73, 77} << 0;
    QTest::newRow("RGBW keeps command 0") << 46 << Commands{67, 68, 69, 70, 71, 74, 73, 98} << 0;
    QTest::newRow("sound keeps command 0")
        << 18 << Commands{25, 26, 27, 28, 79, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39} << 0;
    QTest::newRow("unknown output") << 40 << Commands{} << 0;
}

void TestQLinkOnChange::newLinkToIo()
{
    QFETCH(int, outputType);
    QFETCH(Commands, actions);
    QFETCH(int, command);
    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *parent = module.addIo(1);
    QBaseIo *output = module.addIo(outputType);
    // The capture has to exist before the link, because the message about a missing default is
    // logged during construction.
    LogCapture cap;
    QLinkOnChange link(nullptr, nullptr, 0, parent, output);
    QVERIFY(link.isValid());
    QCOMPARE(link.getLinkType(), 10);
    QCOMPARE(ints(link.getActionList()), actions);
    QCOMPARE(int(link.getAction()), command);
    QCOMPARE(link.getInputEvent(), 30);
    // Works in both directions: the message must appear when the command stays 0 and must be
    // absent when a default was found. The leading space is part of the compared text.
    QCOMPARE(cap.contains(QStringLiteral(" no default action for this link")),
             command == 0);
}

void TestQLinkOnChange::variables()
{
    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *parent = module.addIo(1);
    LocalIo<QVarObj> booleanHeld;
    QVarObj &boolean = *booleanHeld;
    boolean.setTypeofVariable(QVarObj::VarBoolean);
    QLinkOnChange toBoolean(nullptr, nullptr, 0, parent, &boolean);
    QCOMPARE(ints(toBoolean.getActionList()), (Commands{1, 2, 3, 7}));
    // A boolean variable offers the same actions as a relay but starts with 1 instead of 2, so
    // equal lists do not imply equal defaults.
    QCOMPARE(int(toBoolean.getAction()), 1);
    QCOMPARE(toBoolean.getOutputType(), 5);
    QCOMPARE(toBoolean.getOutputVariable(), &boolean);
    // A variable is reported through its own accessor, and the plain output accessor then returns
    // null. Code that handles outputs has to look at both.
    QVERIFY(!toBoolean.getOutputIo());
    LocalIo<QVarObj> valueHeld;
    QVarObj &value = *valueHeld;
    value.setTypeofVariable(QVarObj::VarValue);
    QLinkOnChange toValue(nullptr, nullptr, 0, parent, &value);
    QCOMPARE(ints(toValue.getActionList()), (Commands{16, 17, 5, 15}));
    QCOMPARE(int(toValue.getAction()), 16);
    // The roles are swapped here: the variable is the parent and the relay is the output, which
    // gives input type 5 and table number 20.
    QLinkOnChange fromVariable(nullptr, nullptr, 0, &value, parent);
    QCOMPARE(fromVariable.getInputType(), 5);
    QCOMPARE(fromVariable.ov2_getInputType(), 20);
}

void TestQLinkOnChange::memosAndScenes()
{
    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *parent = module.addIo(1);
    QMemoObj shutters(QMemoObj::MemoShutters);
    QLinkOnChange toMemo(nullptr, nullptr, 0, parent, &shutters);
    // The shutter memo offers command 14 in addition to the five commands of a single shutter
    // output, and has the same default, 10.
    QCOMPARE(ints(toMemo.getActionList()), (Commands{10, 11, 14, 3, 48, 49}));
    QCOMPARE(int(toMemo.getAction()), 10);
    QCOMPARE(toMemo.getInputEvent(), 30);
    QCOMPARE(toMemo.ov2_getOutputType(), 9);
    QMemoObj drivers(QMemoObj::MemoXw);
    QLinkOnChange toDrivers(nullptr, nullptr, 0, parent, &drivers);
    QCOMPARE(ints(toDrivers.getActionList()), (Commands{1, 2, 3, 7, 5, 15}));
    // The driver memo has a filled action list yet keeps command 0, like the DMX, RGBW and sound
    // outputs in newLinkToIo_data.
    QCOMPARE(int(toDrivers.getAction()), 0);
    QAmbScene scene(nullptr, nullptr, nullptr);
    QLinkOnChange toScene(nullptr, nullptr, 0, parent, &scene);
    QCOMPARE(ints(toScene.getActionList()), (Commands{23, 24}));
    QCOMPARE(int(toScene.getAction()), 23);
    QCOMPARE(toScene.ov2_getOutputType(), 11);
}

void TestQLinkOnChange::nodeIcons_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("on");
    // Yields twelve rows, six outputs in two states. The formatted tag is a temporary that ends
    // with the statement, which is sufficient because newRow keeps its own copy of the name.
    for (const char *output : {"relay", "dimmer", "variable", "memo", "scene", "notification"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, off").arg(QLatin1String(output)))) << QString(output) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, on").arg(QLatin1String(output)))) << QString(output) << true;
    }
}

// The link shows the icon of what it drives, whatever that is.
void TestQLinkOnChange::nodeIcons()
{
    QFETCH(QString, output);
    QFETCH(bool, on);
    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *parent = module.addIo(1);
    QBaseIo *relay = module.addIo(1);
    QBaseIo *dimmer = module.addIo(3);
    LocalIo<QVarObj> variableHeld;
    QVarObj &variable = *variableHeld;
    QMemoObj memo(QMemoObj::MemoShutters);
    QAmbScene scene(nullptr, nullptr, nullptr);
    MyCloudNotificationObj notification;
    // Declared after the possible outputs, so it is destroyed before them and the link never
    // outlives the object it points to.
    std::unique_ptr<QLinkOnChange> link;
    QString expected;
    if (output == QLatin1String("relay")) {
        link.reset(new QLinkOnChange(nullptr, nullptr, 0, parent, relay));
        expected = relay->getNodeIcon(on);
    } else if (output == QLatin1String("dimmer")) {
        link.reset(new QLinkOnChange(nullptr, nullptr, 0, parent, dimmer));
        expected = dimmer->getNodeIcon(on);
    } else if (output == QLatin1String("variable")) {
        link.reset(new QLinkOnChange(nullptr, nullptr, 0, parent, &variable));
        expected = variable.getNodeIcon(on);
    } else if (output == QLatin1String("memo")) {
        link.reset(new QLinkOnChange(nullptr, nullptr, 0, parent, &memo));
        expected = memo.getNodeIcon(on);
    } else if (output == QLatin1String("scene")) {
        link.reset(new QLinkOnChange(nullptr, nullptr, 0, parent, &scene));
        expected = scene.getNodeIcon(on);
    } else {
        link.reset(new QLinkOnChange(nullptr, nullptr, 0, parent, &notification));
        expected = QStringLiteral(":/Icons/NotifIco");
        // Pins the notification's own icon to the literal path in either state, so that the
        // comparison with the link below rests on a known value.
        QCOMPARE(notification.getNodeIcon(on), expected);
    }
    // Without this check an empty icon on both sides would pass the comparison that follows.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(link->getNodeIcon(on), expected);
    QVERIFY(link->getNodeIcon(on) != QStringLiteral(":/Icons/DefaultIco"));
}

void TestQLinkOnChange::refresh_data()
{
    QTest::addColumn<int>("outputType");
    QTest::addColumn<int>("memoType");
    QTest::addColumn<Commands>("actions");
    // IO outputs (memoType -1) and memo outputs (outputType -1)
    QTest::newRow("shutter, two-wire") << 7 << -1 << Commands{10, 11, 3};
    // A refreshed list can differ from that of a new link: a fan starts with 5, 16 and 17, and the
    // refresh adds 3.
    QTest::newRow("fan") << 13 << -1 << Commands{5, 16, 17, 3};
    QTest::newRow("dimmer") << 3 << -1 << Commands{1, 2, 3, 7, 5, 15};
    // outputs whose new links have commands keep them on a refresh
    QTest::newRow("sound") << 18 << -1 << Commands{25, 26, 27, 28, 79, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39};
    QTest::newRow("LCD tile") << 20 << -1 << Commands{1, 2, 3, 7};
    QTest::newRow("0-10 V") << 23 << -1 << Commands{1, 2, 3, 7, 5, 15};
    QTest::newRow("DALI") << 29 << -1 << Commands{1, 2, 3, 7, 5, 15};
    QTest::newRow("RGBW") << 46 << -1 << Commands{67, 68, 69, 70, 71, 74, 73, 98};
    QTest::newRow("timer relay") << 52 << -1 << Commands{7};
    // For memo rows the second column is converted to the memo type, and -1 in the first column
    // marks the output type as unused.
    QTest::newRow("mixed memo") << -1 << 0 << Commands{2, 3, 7};
    QTest::newRow("OWEJ memo") << -1 << 4 << Commands{5, 58, 3};
    QTest::newRow("audio memo") << -1 << 3 << Commands{28, 31, 36, 37, 25};
    QTest::newRow("follower memo") << -1 << 5 << Commands{1, 2, 3, 7};
    QTest::newRow("driver memo") << -1 << 13 << Commands{1, 2, 3, 7, 5, 15};
}

void TestQLinkOnChange::refresh()
{
    QFETCH(int, outputType);
    QFETCH(int, memoType);
    QFETCH(Commands, actions);
    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *parent = module.addIo(1);
    // The memo is declared before the link so that it is destroyed after it; the link is only
    // given a raw pointer.
    std::unique_ptr<QMemoObj> memo;
    std::unique_ptr<QLinkOnChange> link;
    if (memoType >= 0) {
        memo.reset(new QMemoObj(QMemoObj::EnumMemoType(memoType)));
        link.reset(new QLinkOnChange(nullptr, nullptr, 0, parent, memo.get()));
    } else {
        link.reset(new QLinkOnChange(nullptr, nullptr, 0, parent, module.addIo(outputType)));
    }
    // CmdOn is set for every row, even where the output does not offer it. The two-wire shutter
    // list is 10, 11 and 3, yet the command must still be 2 after the refresh.
    link->setAction(QBaseLinkDefs::CmdOn);
    link->refreshActionList();
    QCOMPARE(ints(link->getActionList()), actions);
    QCOMPARE(int(link->getAction()), 2); // a refresh never changes the command
}

void TestQLinkOnChange::migratedEvent()
{
    MyOifManager oif;
    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *parent = module.addIo(1);
    parent->setName(QStringLiteral("Kitchen light"));
    QBaseIo *output = module.addIo(3);
    TLink record = recordWithEvent(1, 2);
    LogCapture cap;
    QLinkOnChange link(&oif, &record, 4, parent, output);
    // The stored event 1 is not an on-change event and is replaced by 32, while the command 2 is
    // kept. A zone link given the same event ends up with 30 instead.
    QCOMPARE(link.getInputEvent(), 32);
    QCOMPARE(int(link.getAction()), 2);
    // This is a reference to the manager's own list, so the later count also covers the second
    // link.
    MyMigrationWarningList &warnings = oif.getMigrationWarningList();
    QCOMPARE(warnings.count(), 1);
    QVERIFY(warnings.contains(1));
    QVERIFY(warnings.textAt(0).startsWith(QStringLiteral("Type of action of On-change link on output ")));
    QVERIFY(warnings.textAt(0).contains(QStringLiteral("Kitchen light")));
    QVERIFY(cap.containsPart(QStringLiteral("unexpected type action for on-change events")));

    // Event 31 is already valid for this kind of link, so it is kept and the warning count stays
    // at 1.
    TLink good = recordWithEvent(31, 3);
    QLinkOnChange kept(&oif, &good, 5, parent, output);
    QCOMPARE(kept.getInputEvent(), 31);
    QCOMPARE(warnings.count(), 1);
}

void TestQLinkOnChange::tableNumbers()
{
    LocalObjects local;
    LinkTestModule &module = local.make<LinkTestModule>(3);
    QBaseIo *parent = module.addIo(1);
    QLinkOnChange toGsm(nullptr, nullptr, 0, parent, module.addIo(33));
    QCOMPARE(toGsm.ov2_getOutputType(), 29);
    // The unnamed link exists only until the end of this statement, long enough to read its
    // number.
    QCOMPARE(QLinkOnChange(nullptr, nullptr, 0, parent, module.addIo(5)).ov2_getOutputType(), 23);
    QCOMPARE(toGsm.ov2_getInputType(), 2);
    LogCapture cap;
    QLinkOnChange fromTimer(nullptr, nullptr, 0, module.addIo(52), parent);
    // Two inputs give 255, but only one is reported: the timer relay does so silently, while the
    // input of type 2 logs a message. The empty-log check must therefore come before the second
    // link is built.
    QCOMPARE(fromTimer.ov2_getInputType(), 255);
    QCOMPARE(cap.count(), 0);
    QLinkOnChange fromPush(nullptr, nullptr, 0, module.addIo(2), parent);
    QCOMPARE(fromPush.ov2_getInputType(), 255);
    QVERIFY(cap.contains(QStringLiteral("unexpected type of input in on change link")));
    QVarSysObj &varSys = local.make<QVarSysObj>(QVarSysObj::VARSYS_DAY_NIGHT);
    // The cast passes the system variable as a plain QBaseIo. The link must still recognise what
    // it is, returning table number 22 and the object through getOutputVarSys.
    QLinkOnChange toVarSys(nullptr, nullptr, 0, parent, static_cast<QBaseIo *>(&varSys));
    QCOMPARE(toVarSys.ov2_getOutputType(), 22);
    QCOMPARE(toVarSys.getOutputVarSys(), &varSys);
}

void TestQLinkOnChange::duplicateAndReplace()
{
    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *parent = module.addIo(1);
    QBaseIo *other = module.addIo(1);
    QBaseIo *output = module.addIo(3);
    QLinkOnChange link(nullptr, nullptr, 0, parent, output);
    link.setInputEvent(31);
    // The argument becomes the parent of the copy, while the output, event and actions come from
    // the source. The caller owns the result.
    std::unique_ptr<QBaseLink> copy(link.duplicateLink(other));
    QVERIFY(copy);
    QCOMPARE(copy->getInputIo(), other);
    QCOMPARE(copy->getOutputIo(), output);
    QCOMPARE(copy->getInputEvent(), 31);
    QCOMPARE(copy->getActionList(), link.getActionList());
    // A null argument means that the copy keeps the parent of the source. The cast gives the null
    // pointer a definite type.
    std::unique_ptr<QBaseLink> same(link.duplicateLink(static_cast<QBaseIo *>(nullptr)));
    QCOMPARE(same->getInputIo(), parent);

    link.replaceIo(parent, other);
    QCOMPARE(link.getInputIo(), other);
    // The order of these steps matters. The parent was released as input just above, so from here
    // on it serves only as the output, and the last replacement can concern that side alone.
    link.replaceIo(output, parent); // same legacy type: replaced
    QCOMPARE(link.getOutputIo(), parent);
    LogCapture cap;
    LocalIo<QVarObj> variableHeld;
    QVarObj &variable = *variableHeld;
    // A variable cannot take the place of a relay: the call logs the mismatch and leaves the
    // output as it was.
    link.replaceIo(parent, &variable);
    QVERIFY(cap.containsPart(QStringLiteral("does not have the same type as")));
    QCOMPARE(link.getOutputIo(), parent);
}

void TestQLinkOnChange::descriptions()
{
    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *parent = module.addIo(1);
    QBaseIo *output = module.addIo(3);
    output->setName(QStringLiteral("Lamp"));
    QLinkOnChange link(nullptr, nullptr, 0, parent, output);
    QVERIFY(link.getDescription(false, false).endsWith(QStringLiteral(" [Parent -> On]")));
    // 75 seconds appear as 00:01:15. The delay comes before the event text, and the conditions
    // marker comes last.
    link.setDelay(75);
    link.setInputEvent(32);
    link.addCondition(MyCondition(parent));
    QVERIFY(link.getDescription(false, false)
                .endsWith(QStringLiteral(" [delay 00:01:15] [On every parent changes] [conditions]")));
    link.setInputEvent(31);
    // This looks for the text anywhere rather than at the end, because the condition added earlier
    // still puts its marker after the event.
    QVERIFY(link.getDescription(false, false).contains(QStringLiteral(" [Parent -> Off]")));
}

void TestQLinkOnChange::factory()
{
    MyOifManager oif;
    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *parent = module.addIo(1);
    QBaseIo *dimmer = module.addIo(3);
    // The manager returns a base pointer that the test owns, and the dynamic cast reveals the
    // class it chose. With a relay as parent, the four kinds of output tried here must lead to the
    // same class.
    std::unique_ptr<QBaseLink> toIo(oif.CreateNewLinkItem(parent, dimmer));
    QVERIFY(dynamic_cast<QLinkOnChange *>(toIo.get()));
    QMemoObj memo(QMemoObj::MemoMixed);
    std::unique_ptr<QBaseLink> toMemo(oif.CreateNewLinkItem(parent, &memo));
    QVERIFY(dynamic_cast<QLinkOnChange *>(toMemo.get()));
    LocalIo<QVarObj> variableHeld;
    QVarObj &variable = *variableHeld;
    std::unique_ptr<QBaseLink> toVariable(oif.CreateNewLinkItem(parent, &variable));
    QVERIFY(dynamic_cast<QLinkOnChange *>(toVariable.get()));
    QCOMPARE(toVariable->getOutputVariable(), &variable);
    QAmbScene scene(nullptr, nullptr, nullptr);
    std::unique_ptr<QBaseLink> toScene(oif.CreateNewLinkItem(parent, &scene));
    QVERIFY(dynamic_cast<QLinkOnChange *>(toScene.get()));
}

// Supplies a main function with no GUI application. The generated moc code is included last
// because it needs the complete class defined above.
QTEST_GUILESS_MAIN(TestQLinkOnChange)
#include "tst_qlinkonchange.moc"
