/*
 * Drives the link editor dialog without a window manager's help: each test builds a link between
 * an input and an output, opens link_form on it, sets widgets directly and calls the OK or Cancel
 * slot. What was written is then read back from the link, its parameter blocks and the
 * installation. Message boxes and sub-dialogs go through a scripted object that records the texts
 * shown and can answer a dialog with a function. The fixture and that script are shared members,
 * renewed before each test, so a test must set the link up before it constructs the editor.
 */
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QtTest>
#include <QTableView>

#include "IoObj/qhorlobj.h"
#include "IoObj/qinputio.h"
#include "IoObj/qiremitio.h"
#include "globalclass/mycodeirclass.h"
#include "IoObj/qtextoutputio.h"
#include "IoObj/qvarobj.h"
#include "LinkObj/mybaseanaloglink.h"
#include "LinkObj/mybaselinktemperature.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/qlinkioio.h"
#include "oiftestaccess.h"
#include "retyped.h"
#include "ParamObj/myparamenv.h"
#include "ParamObj/myparamlinktext.h"
#include "ParamObj/myparamglobal.h"
#include "containers/myntpinfo.h"
#include "Tools/qsun.h"
#include "ModuleObj/mykyb02module.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qdaliio.h"
#include "LinkObj/mylinkiodaliio.h"
#include "ModuleObj/qintdalimodule.h"
#include "IoObj/qgsmoutput.h"
#include "ModuleObj/qgsmmodule.h"
#include "ToolsForms/mycontactform.h"
#include "myanalogfunction.h"
#include "myanalogfunctionview.h"
#include "ParamObj/qparamlinkir.h"
#include "IoObj/qcameraobj.h"
#include "ParamObj/qparamlinkcamera.h"
#include "conditionform.h"
#include "globalclass/myfunctionclass.h"
#include "linkeditorfixture.h"
#include "linkform.h"
#include "myglobaldata.h"
#include "ui_linkform.h"
#include "myoifchanges.h"

namespace {

// Titles come in tab order, so a comparison also checks the order of the pages. Tabs that the
// dialog has taken out of the widget are not counted, which is how the tests see that a page is
// gone.
QStringList tabTitles(const QTabWidget *tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

// Everything the link keeps that a save can touch, to compare before and
// after a refused OK or a Cancel.
QString linkState(const QBaseLink *link)
{
    // Each arg() call fills the lowest numbered marker left, so the calls must keep the order of
    // the numbers; %10 to %15 are read as two-digit markers. The parameter block enters as 1 or 0
    // and the conditions as a count, so a block exchanged for another, or a condition edited in
    // place, gives the same string. A test that cares about those has to look at them itself.
    return QStringLiteral("cmd %1 ev %2 delay %3 mode %4 tempo %5 flags %6 value %7 time %8 key %9 p %10/%11 "
                          "in %12/%13 param %14 cond %15")
        .arg(int(link->getAction()))
        .arg(link->getInputEvent())
        .arg(link->getDelay())
        .arg(int(link->getModeDelay()))
        .arg(link->getTimeTempo())
        .arg(link->getFlags())
        .arg(link->getValue())
        .arg(link->getTime())
        .arg(link->getTouche())
        .arg(link->getParamValue1())
        .arg(link->getParamValue2())
        .arg(link->getInputData1())
        .arg(link->getInputData2())
        .arg(quintptr(link->getParamLink()) ? 1 : 0)
        .arg(link->getNumberOfCondition());
}

// A link whose output offers more commands than the dialog has buttons.
class ManyActionsLink : public QLinkIoIo {
public:
    using QLinkIoIo::QLinkIoIo;
    // Twenty commands for sixteen buttons. The first sixteen, 1 to 12 in the order of this list,
    // fill the buttons; 13, 14, 48 and 49 are left over, and onlySixteenCommandsAreShown expects
    // exactly those in the warning.
    void refreshActionList() override
    {
        m_actions.clear();
        for (int command : {1, 2, 3, 4, 7, 41, 5, 15, 6, 60, 61, 62, 87, 10, 11, 12, 13, 14, 48, 49})
            m_actions << QBaseLinkDefs::EnumCommand(command);
    }
};

// A link whose output offers the given commands, no more.
class FixedActionsLink : public QLinkIoIo {
public:
    // The list is filled here because a virtual call made from the base constructor cannot reach
    // this override, and m_commands does not exist until the base part is built.
    FixedActionsLink(MyOifManager *oif, QBaseIo *input, QBaseIo *output, const QVector<int> &commands)
        : QLinkIoIo(oif, nullptr, 0, input, output), m_commands(commands)
    {
        refreshActionList();
    }
    // Clearing first lets the list be refreshed again without doubling its commands.
    void refreshActionList() override
    {
        m_actions.clear();
        for (int command : m_commands)
            m_actions << QBaseLinkDefs::EnumCommand(command);
    }

private:
    QVector<int> m_commands;
};

} // namespace

// Qt Test calls init() before and cleanup() after each test slot, and calls a slot with a matching
// _data function once per row. The tests therefore do not depend on one another or on their order,
// as long as shared state is renewed in init().
class TestLinkForm : public QObject {
    Q_OBJECT
private:
    // Holds the installation as f.oif and hands out inputs, outputs and links that belong to it.
    // Pointers taken from it are good for one test, as the next init() builds it anew.
    LinkEditorFixture f;
    // Each dialog gets a pointer to this object. `shown` collects the boxes as "Kind|text"; `run`,
    // when set, receives a sub-dialog and returns the result it is to end with.
    ScriptedPrompts prompts;

    // Tests call this more than once and count on getting the same object: refusedOkWritesNothing
    // links button() and later casts button() again to read the long-push setting of that link's
    // input.
    QBaseIo *button() const { return f.io(2); }

    // The fixture's GSM module.
    QGsmModule *gsmModule() const
    {
        // The first match wins, and an installation without such a module gives null, so callers
        // check the result before they add outputs or contacts.
        for (QBaseModule *module : f.oif->getModuleList())
            if (auto *gsm = dynamic_cast<QGsmModule *>(module))
                return gsm;
        return nullptr;
    }

    // An output of the OKYB02 DMX module with the given channel layout.
    QDmxIo *kyb02Output(MyOvEnum::EnumDmxIoType layout) const
    {
        // Each call adds a new output to the first matching module; it does not look for an
        // existing one. Null means that no such module is in the installation, so callers verify
        // the result before linking to it.
        for (QBaseModule *module : f.oif->getModuleList())
            if (auto *kyb02 = dynamic_cast<MyKyb02Module *>(module))
                return MyOifChanges::addDmxOutput(kyb02, layout, 1);
        return nullptr;
    }

private slots:
    // what a test released with deleteLater() goes before the next test, not never
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    void init()
    {
        // Both members are renewed, not just the installation. A `run` function left from an
        // earlier test could hold references to that test's local variables, and boxes left in
        // `shown` would spoil comparisons with the whole list.
        f.build();
        prompts = ScriptedPrompts();
    }

    void opensOnTheLinksInputKind()
    {
        // value(0) gives null on an empty list, where an index would assert, so the check below
        // reports the missing clock.
        QHorlObj *clock = f.oif->getHorlObjList().value(0);
        QVERIFY(clock);
        // a new link no input holds yet: the caller's to release
        QScopedPointer<QBaseLink> clockLink(f.oif->CreateNewLinkItem(clock, f.io(1)));
        QVERIFY(clockLink);
        // Three editors on three kinds of input follow. A clock hides the input group and has no
        // Delay page; a variable and a button show the group.
        link_form onClock(nullptr, clockLink.data(), f.oif.get(), &prompts);
        QVERIFY(onClock.form()->gbInputInfo->isHidden());
        QVERIFY(!tabTitles(onClock.form()->tabLink).contains("Delay"));

        // The variable is appended to the installation before it is linked, so that the
        // installation holds the input when the editor looks at it.
        auto *variable = QBaseIo::make<QVarObj>();
        f.oif->appendVariable(variable);
        QBaseLink *variableLink = f.link(variable, f.io(1));
        QVERIFY(variableLink);
        link_form onVariable(nullptr, variableLink, f.oif.get(), &prompts);
        QVERIFY(!onVariable.form()->gbInputInfo->isHidden());
        QVERIFY(onVariable.onChangeButton(30));

        link_form onButton(nullptr, f.link(button(), f.io(1)), f.oif.get(), &prompts);
        QVERIFY(!onButton.form()->gbInputInfo->isHidden());
        // mid(0, 4) compares the four leading tabs and leaves out a page that the link's command
        // may add after them.
        QCOMPARE(tabTitles(onButton.form()->tabLink).mid(0, 4), QStringList({"Input", "Output", "Condition", "Delay"}));
        QCOMPARE(onButton.windowTitle(), QString("Link creation"));
    }

    void sunriseClockShowsTodaysTime()
    {
        // The sunrise label needs a place and a time zone. Both are verified before the editor
        // opens, so a failure in the settings is not mistaken for a missing label.
        MyParamGlobal *global = f.oif->getParamGlobal();
        global->setCity(1);
        // The settings are changed on a local variable, so they have to be handed back with
        // setNtpInfo() to take effect.
        MyNtpInfo ntp = global->getNtpInfo();
        ntp.setTimeZone("Europe/Brussels");
        global->setNtpInfo(ntp);
        QVERIFY(global->getCity().valid);
        QVERIFY(global->getTimeZone().isValid());
        QHorlObj *sunrise = nullptr;
        // The loop runs on after a match, so with several sunrise clocks the last one is used; the
        // check after it catches a list with none.
        for (QHorlObj *clock : f.oif->getHorlObjList())
            if (clock->getOvTable() == QHorlObj::KindSunrise)
                sunrise = clock;
        QVERIFY(sunrise);
        QScopedPointer<QBaseLink> newLink(f.oif->CreateNewLinkItem(sunrise, f.io(1)));
        link_form editor(nullptr, newLink.data(), f.oif.get(), &prompts);
        // The label texts are gathered from the input page because the test knows no name for the
        // label. The joined list is printed on failure, which shows what the page held instead.
        QStringList texts;
        for (QLabel *label : editor.page(link_form::PageInput)->findChildren<QLabel *>())
            texts << label->text();
        QVERIFY2(texts.contains("Sunrise time"), qPrintable(texts.join(',')));
        const QString today = QDate::currentDate().toString("yyyy/MM/dd");
        // The time of the sunrise changes from day to day, so the test checks just the date in
        // brackets at the end of a label.
        QVERIFY2(std::any_of(texts.begin(), texts.end(), [&](const QString &t) { return t.endsWith("(" + today + ")"); }),
                 qPrintable(texts.join(',')));
    }

    void missingOutputClosesWithoutABox()
    {
        // The link is made whole by the fixture and loses its output afterwards, which puts the
        // editor in front of a link it cannot show.
        QBaseLink *link = f.link(button(), f.io(1));
        link->setOutputIo(nullptr);
        // The expected warning must be announced before the constructor runs. Qt Test also fails
        // the test if the message does not come, so this line checks the log as well as keeping it
        // quiet.
        QTest::ignoreMessage(QtWarningMsg, "Unable to get output Io from link");
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        editor.show();
        // QTRY_VERIFY runs the event loop while it waits, which gives the dialog the chance to
        // close itself after show() has returned.
        QTRY_VERIFY(!editor.isVisible());
        QVERIFY(prompts.shown.isEmpty());
    }

    void pushClassEightTakesThePushWidgets()
    {
        // Command 6 takes the push widgets over: the four are disabled and "handle long push" is
        // ticked. Going back to command 2 has to undo both, or the tick set by the dialog would
        // stay behind as if the installer had chosen it.
        QBaseLink *link = f.link(button(), f.io(3));
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        editor.handleTabs(QBaseLinkDefs::EnumCommand(6));
        for (QWidget *w : std::initializer_list<QWidget *>{editor.shortPushButton(), editor.longPushButton(),
                                                           editor.endOfPushBox(), editor.handleLongPushBox()})
            QVERIFY(!w->isEnabled());
        QVERIFY(editor.handleLongPushBox()->isChecked());
        // Back to a plain command: the long push is let go again.
        editor.handleTabs(QBaseLinkDefs::EnumCommand(2));
        QVERIFY(!editor.handleLongPushBox()->isChecked());
        QVERIFY(editor.shortPushButton()->isEnabled());
    }

    void commandPages_data()
    {
        // The command is given to handleTabs() directly, so a row depends on the type of the
        // output and the command and not on the place of a button.
        QTest::addColumn<int>("ioType");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("page");
        QTest::newRow("up: rising time") << 6 << 10 << "Pulse";
        QTest::newRow("up pulse: pulse train") << 6 << 48 << "Shutter";
        QTest::newRow("timer") << 1 << 7 << "Timer";
        QTest::newRow("dimmer value") << 3 << 5 << "Dimmer value";
        QTest::newRow("blinking") << 1 << 62 << "Blinking";
    }
    void commandPages()
    {
        QFETCH(int, ioType);
        QFETCH(int, command);
        QFETCH(QString, page);
        link_form editor(nullptr, f.link(button(), f.io(ioType)), f.oif.get(), &prompts);
        // handleTabs() adds the page of the command and brings it to the front, hence the look at
        // the current tab. For output type 6, command 10 the front tab must be "Pulse".
        editor.handleTabs(QBaseLinkDefs::EnumCommand(command));
        QCOMPARE(editor.form()->tabLink->tabText(editor.form()->tabLink->currentIndex()), page);
        // Command 4 has neither a page of its own nor a delay. Comparing the whole list shows that
        // the page from the previous command was taken out and not just pushed to the back.
        editor.handleTabs(QBaseLinkDefs::EnumCommand(4));
        QCOMPARE(tabTitles(editor.form()->tabLink), QStringList({"Input", "Output", "Condition"}));
    }

    void blinkTimesStayOrdered()
    {
        // The high time must stay below the period, and the list the user did not touch is the one
        // that gives way. Choosing 2s as high time moves the period from 1s to 3s; choosing the
        // first period then pulls the high time down from 2s to 50ms.
        link_form editor(nullptr, f.link(button(), f.io(1)), f.oif.get(), &prompts);
        QComboBox *high = editor.form()->comboBoxTimeRaise;
        QComboBox *period = editor.form()->comboBoxPeriod;
        QCOMPARE(high->count(), 28);
        QCOMPARE(period->count(), 28);
        QCOMPARE(high->currentText(), QString("500ms"));
        QCOMPARE(period->currentText(), QString("1s"));
        high->setCurrentText("2s");
        QCOMPARE(period->currentText(), QString("3s"));
        period->setCurrentIndex(0);
        QCOMPARE(high->currentText(), QString("50ms"));
    }

    // Blink codes another writer stored outside the lists stay through an
    // untouched OK; a list the installer chooses in, or a new link, writes
    // what the lists show.
    void blinkCodesOutsideTheListsStayUntouched_data()
    {
        // A code counts steps of 50 ms, as the test's own pairs show: "2s" is saved as 40 and "1s"
        // as 20. The codes 33 and 21 would be 1650 ms and 1050 ms, which the lists do not offer. A
        // new link holds 0 and 0 and gets 20 and 10, the 1s and 500ms that the lists start on.
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("raise");
        QTest::addColumn<bool>("choose");
        QTest::addColumn<int>("savedPeriod");
        QTest::addColumn<int>("savedRaise");
        QTest::newRow("codes outside the lists, untouched") << 33 << 21 << false << 33 << 21;
        QTest::newRow("codes of the lists, untouched") << 40 << 20 << false << 40 << 20;
        QTest::newRow("new link, untouched") << 0 << 0 << false << 20 << 10;
        // The two -1 are place holders; the test sets the expected codes itself when it chooses
        // from the lists.
        QTest::newRow("codes outside the lists, a period chosen") << 33 << 21 << true << -1 << -1;
    }
    void blinkCodesOutsideTheListsStayUntouched()
    {
        QFETCH(int, period);
        QFETCH(int, raise);
        QFETCH(bool, choose);
        QFETCH(int, savedPeriod);
        QFETCH(int, savedRaise);
        QBaseLink *link = f.link(button(), f.io(1));
        QVERIFY(link);
        // Command and codes go into the link before the editor is built, since the constructor
        // reads them to fill the lists and to decide whether a stored code has to be kept.
        link->setAction(QBaseLinkDefs::EnumCommand(62));
        link->setParamValue1(quint8(period));
        link->setParamValue2(quint8(raise));
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        QCOMPARE(int(editor.currentAction()), 62);
        QComboBox *periodList = editor.form()->comboBoxPeriod;
        if (choose) {
            QComboBox *raiseList = editor.form()->comboBoxTimeRaise;
            // setCurrentIndex() does not send activated(), which Qt keeps for a choice made by the
            // user. The test emits it by hand, so the dialog takes the change as the installer's.
            // The period goes first: with 2s in place, a high time of 1s fits under it and moves
            // nothing.
            periodList->setCurrentIndex(periodList->findText(QStringLiteral("2s")));
            emit periodList->activated(periodList->currentIndex());
            raiseList->setCurrentIndex(raiseList->findText(QStringLiteral("1s")));
            emit raiseList->activated(raiseList->currentIndex());
            savedPeriod = 40;
            savedRaise = 20;
        }
        editor.on_buttonBox_accepted();
        QCOMPARE(int(link->getParamValue1()), savedPeriod);
        QCOMPARE(int(link->getParamValue2()), savedRaise);
    }

    void irKeyZeroStartsOnTheFirstKey()
    {
        // The key is set to 0 before opening. The list has 32 entries and none for 0, so the
        // editor has to land on the first one instead of showing an empty choice.
        QBaseLink *link = f.link(f.io(9), f.io(1));
        QVERIFY(link);
        link->setTouche(0);
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        QCOMPARE(editor.irKeyCombo()->count(), 32);
        QCOMPARE(editor.irKeyCombo()->currentText(), QString("Key1"));
    }

    void humidityBetweenShowsBothValues()
    {
        QBaseLink *link = f.link(f.io(37), f.io(1));
        QVERIFY(link);
        // The two limits are kept in the parameter block of the input side, not in the link
        // itself. The cast gives null for a block of another kind, which the check below turns
        // into a clear failure.
        auto *env = dynamic_cast<MyParamEnv *>(link->getParamInputLink());
        QVERIFY(env);
        env->setLowValue(20.5);
        env->setHighValue(80.0);
        // Event 24 is the "between" threshold, the case in which both boxes count. The boxes show
        // one decimal and the unit, so 80.0 reads "80.0 %rH". The button for event 25 is hidden
        // for this input.
        link->setInputEvent(24);
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        QVERIFY(editor.thresholdButton(24)->isChecked());
        QCOMPARE(editor.firstRealValue()->text(), QString("20.5 %rH"));
        QCOMPARE(editor.secondRealValue()->text(), QString("80.0 %rH"));
        QVERIFY(editor.thresholdButton(25)->isHidden());
    }

    // A threshold beyond its box, as the record can hold it, is painted as
    // kept and kept by OK while the box is untouched; an edited box writes
    // what it shows, the other box still keeps its own.
    void thresholdsBeyondTheBoxesAreKept_data()
    {
        // The limits travel as double for each kind of sensor, including light level, whose values
        // are whole numbers; the test converts them when it stores them.
        QTest::addColumn<int>("ioType");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<bool>("edited");
        const struct {
            const char *name;
            int type;
            double low;
            double high;
        } kinds[] = {{"light level", 36, 20000, 25000}, {"humidity", 37, 150.5, 200},
                     {"pressure", 38, 1500, 2000.7},    {"air quality", 39, 50000, 60000},
                     {"wind speed", 41, 150, 250}};
        // Two rows per kind, ten in all. The kinds differ in the range of their boxes, and each
        // pair of limits lies beyond its own range.
        for (const auto &kind : kinds) {
            QTest::addRow("%s, untouched", kind.name) << kind.type << kind.low << kind.high << false;
            QTest::addRow("%s, first box edited", kind.name) << kind.type << kind.low << kind.high << true;
        }
    }
    void thresholdsBeyondTheBoxesAreKept()
    {
        QFETCH(int, ioType);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(bool, edited);
        QBaseLink *link = f.link(f.io(ioType), f.io(1));
        QVERIFY(link);
        auto *env = dynamic_cast<MyParamEnv *>(link->getParamInputLink());
        QVERIFY(env);
        const bool lux = ioType == 36;
        // Light level has its own pair of fields and its own integer boxes, so the test branches
        // on it for writing, for finding the boxes and for reading back. 20000 and 25000 fit the
        // 16 bits that the casts leave.
        if (lux) {
            env->setLowLux(quint16(low));
            env->setHighLux(quint16(high));
        } else {
            env->setLowValue(low);
            env->setHighValue(high);
        }
        env->setWindDirection(false);
        link->setInputEvent(24);
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        // The integer and the decimal boxes share QAbstractSpinBox, which is enough for the
        // tooltip, the style and stepDown(). Just the value has to be read through the real type.
        QAbstractSpinBox *first = lux ? static_cast<QAbstractSpinBox *>(editor.firstLux()) : editor.firstRealValue();
        QAbstractSpinBox *second = lux ? static_cast<QAbstractSpinBox *>(editor.secondLux()) : editor.secondRealValue();
        // arg() prints a double without trailing zeros, so 150.5 stays "150.5" and 200 reads
        // "200", as in the tooltip.
        QCOMPARE(first->toolTip(), QStringLiteral("Stored value %1, kept until you edit this box").arg(low));
        QCOMPARE(second->toolTip(), QStringLiteral("Stored value %1, kept until you edit this box").arg(high));
        QVERIFY(first->styleSheet().contains(QStringLiteral("#FFE4B5")));
        // One step down moves the box off the value it opened with, like a press on its arrow, and
        // so counts as an edit.
        if (edited)
            first->stepDown();
        // Read after the edit and before OK. The expected result then follows the box's own range
        // and step, and the test needs no copy of those limits.
        const double shown = lux ? editor.firstLux()->value() : editor.firstRealValue()->value();
        editor.on_buttonBox_accepted();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        // In an edited row the first limit becomes what the box showed, while the second still
        // holds its out-of-range value. The two boxes are thus kept apart: an edit of one does not
        // release the other.
        QCOMPARE(lux ? double(env->getLowLux()) : env->getLowValue(), edited ? shown : low);
        QCOMPARE(lux ? double(env->getHighLux()) : env->getHighValue(), high);
        // The warning colour goes with the edit, so the paint tells whether the stored value or
        // the shown one will be saved.
        QCOMPARE(first->styleSheet().contains(QStringLiteral("#FFE4B5")), !edited);
    }

    // The same for the set points of a zone's "Setpoint value".
    void setPointsBeyondTheBoxesAreKept_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::newRow("untouched") << false;
        QTest::newRow("heating edited") << true;
    }
    void setPointsBeyondTheBoxesAreKept()
    {
        QFETCH(bool, edited);
        QZoneObj *zone = f.oif->addZone();
        // CreateNewLinkItem() returns a link that no input holds yet, so it is added to the button
        // by hand before the editor opens on it.
        QBaseLink *link = f.oif->CreateNewLinkItem(button(), zone);
        QVERIFY(link);
        button()->addLink(link, false);
        auto *temperature = dynamic_cast<MyBaseLinkTemperature *>(link);
        QVERIFY(temperature);
        // Both set points are switched on and placed outside their boxes, one above and one below,
        // which covers both ends of the range.
        link->setAction(QBaseLinkDefs::EnumCommand(54));
        temperature->setSetpointIsHeat(true);
        temperature->setSetpointIsCold(true);
        temperature->setSetpointHeat(111.1);
        temperature->setSetpointCold(-25.0);
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        QDoubleSpinBox *heat = editor.form()->doubleSpinBoxHeat;
        QCOMPARE(heat->toolTip(), QStringLiteral("Stored value 111.1, kept until you edit this box"));
        // -25.0 is printed as "-25", because the number is formatted without trailing zeros.
        QCOMPARE(editor.form()->doubleSpinBoxCool->toolTip(),
                 QStringLiteral("Stored value -25, kept until you edit this box"));
        if (edited)
            heat->setValue(50.0);
        editor.on_buttonBox_accepted();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        // With the heating box at 50.0 the link takes 50.0 for heating and still holds -25.0 for
        // cooling; untouched, it holds 111.1 and -25.0.
        QCOMPARE(temperature->getSetpointHeat(), edited ? 50.0 : 111.1);
        QCOMPARE(temperature->getSetpointCold(), -25.0);
    }

    // What OK writes for a command, from the values on its page.
    void savesCommandValues_data()
    {
        QTest::addColumn<int>("ioType");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("expected");
        // The same 0 in the box ends in two ways: command 15 writes 100, command 5 writes the 0 as
        // it stands.
        QTest::newRow("value/off at 0 goes to full") << 3 << 15 << "value 100";
        QTest::newRow("dimmer value at 0 stays 0") << 3 << 5 << "value 0";
        // The boxes work in milliseconds and the link in steps of 10 ms: 150 becomes 15 and 250
        // becomes 25. The time is the length of the whole train, (15 + 25) * 3 = 120.
        QTest::newRow("pulses 150, 250, 3") << 6 << 48 << "p 15/25 time 120";
        // Twelve hours are 12 * 3600 = 43200 seconds. Command 4 in the next row gets the same time
        // in the box and must still save 0, since it has no delay.
        QTest::newRow("delay at its end") << 1 << 2 << "delay 43200";
        QTest::newRow("maintain has no delay") << 1 << 4 << "delay 0";
    }
    void savesCommandValues()
    {
        QFETCH(int, ioType);
        QFETCH(int, command);
        QFETCH(QString, expected);
        QBaseLink *link = f.link(button(), f.io(ioType));
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        editor.handleTabs(QBaseLinkDefs::EnumCommand(command));
        // The boxes are filled the same way for each row, whether or not the command's page shows
        // them. What ends up in the link is thus decided by the command.
        editor.form()->spinBoxDimmerValue->setValue(0);
        editor.form()->spinBoxPulseRaise->setValue(150);
        editor.form()->spinBoxPulsePause->setValue(250);
        editor.form()->spinBoxPulseNumber->setValue(3);
        editor.form()->teDelayTime->setTime(QTime(12, 0, 0));
        editor.on_buttonBox_accepted();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        const QString state = QStringLiteral("value %1|p %2/%3 time %4|delay %5")
                                  .arg(link->getValue())
                                  .arg(link->getParamValue1())
                                  .arg(link->getParamValue2())
                                  .arg(link->getTime())
                                  .arg(link->getDelay());
        // The state is split at the bars and a whole piece is compared. A plain search in the
        // string would find "value 10" inside "value 100"; here a row matches only if its piece is
        // exact.
        QVERIFY2(state.split('|').contains(expected), qPrintable(state));
        QCOMPARE(int(link->getAction()), command);
    }

    // A timer below the box's first second, or a shutter time past its
    // 59:59, as another writer stores them, shows as the box's nearest time
    // painted as kept: an untouched OK keeps it, a retyped box writes what
    // it shows.
    void timesTheBoxesCannotShowAreKept_data()
    {
        // `stored` is in seconds. 4000 is 1:06:40, past the 59:59 or 3599 seconds of the shutter
        // box; 0 lies under the one second where the timer box starts; 60 fits and is therefore
        // not painted.
        QTest::addColumn<int>("ioType");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("retyped");
        QTest::addColumn<bool>("painted");
        QTest::newRow("timer of 0 s, untouched") << 1 << 7 << 0 << false << true;
        QTest::newRow("timer of 0 s, retyped as it shows") << 1 << 7 << 0 << true << false;
        QTest::newRow("timer of 1 min, untouched") << 1 << 7 << 60 << false << false;
        QTest::newRow("shutter up for 1:06:40, untouched") << 6 << 10 << 4000 << false << true;
        QTest::newRow("shutter up for 1:06:40, retyped as it shows") << 6 << 10 << 4000 << true << false;
    }
    void timesTheBoxesCannotShowAreKept()
    {
        QFETCH(int, ioType);
        QFETCH(int, command);
        QFETCH(int, stored);
        QFETCH(bool, retyped);
        QFETCH(bool, painted);
        QBaseLink *link = f.link(button(), f.io(ioType));
        QVERIFY(link);
        link->setAction(QBaseLinkDefs::EnumCommand(command));
        link->setTimeTempo(quint16(stored));
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        // The command decides the box: the timer command 7 has its own time field, and the other
        // rows use the shutter's.
        QTimeEdit *box = command == 7 ? editor.form()->teTempoTime : editor.form()->timeEditVolet;
        // The box is checked as it opens, before the retyping. Rows that retype expect `painted`
        // false at the end, but they start from a stored time the box cannot show, so here they
        // count as painted too.
        QCOMPARE(paintedAsKept(box), painted || retyped);
        // The text typed is the one already shown, so the value does not change. The dialog must
        // still take it as an edit and drop the paint.
        if (retyped)
            QVERIFY(retype(box));
        QCOMPARE(paintedAsKept(box), painted);
        // The distance from midnight turns the shown time into seconds. Retyped rows save this
        // number, so a stored 0 becomes 1 and 4000 becomes 3599, while untouched rows save
        // `stored` again.
        const int shown = QTime(0, 0).secsTo(box->time());
        editor.on_buttonBox_accepted();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(int(link->getTimeTempo()), retyped ? shown : stored);
    }

    // A refused OK writes nothing: not the command, the event, the texts of
    // the installation nor the input's long-push setting; Cancel then leaves
    // the link as it was opened.
    void refusedOkWritesNothing_data()
    {
        // The two lengths stand on either side of the limit: 124 is the last that passes and 125
        // the first that is refused.
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("124 characters pass") << 124 << true;
        QTest::newRow("125 raise the length box") << 125 << false;
    }
    void refusedOkWritesNothing()
    {
        QFETCH(int, length);
        QFETCH(bool, accepted);
        QBaseIo *textOutput = f.io(5);
        QBaseLink *link = f.link(button(), textOutput);
        QVERIFY(link);
        // Taken before the editor exists, so a write made while opening would show up as well as
        // one made by the refused OK.
        const QString before = linkState(link);
        const int textsBefore = f.oif->getGlobalData()->getItemTextList().size();
        auto *input = dynamic_cast<QInputIo *>(button());
        const bool longPushBefore = input->isLongPushSelected();
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        editor.handleTabs(QBaseLinkDefs::EnumCommand(18));
        // The text is set together with a new command and a delay of five minutes. If OK wrote
        // those before it looked at the length, the comparison of the link's state would find
        // them.
        editor.form()->comboBoxHandleOfText->setCurrentText(QString(length, 'x'));
        editor.form()->teDelayTime->setTime(QTime(0, 5, 0));
        editor.on_buttonBox_accepted();
        QCOMPARE(editor.result() == QDialog::Accepted, accepted);
        if (accepted) {
            QCOMPARE(int(link->getAction()), 18);
            // The accepted text is new to the installation, so its list grows by exactly one.
            QCOMPARE(f.oif->getGlobalData()->getItemTextList().size(), textsBefore + 1);
            return;
        }
        QCOMPARE(prompts.shown, QStringList{"Error|The text is too long. Maximum 124 characters allowed!"});
        // Cancel comes after the refusal on the same dialog, the order in which half-written
        // values would be left behind.
        editor.on_buttonBox_rejected();
        QCOMPARE(linkState(link), before);
        QCOMPARE(f.oif->getGlobalData()->getItemTextList().size(), textsBefore);
        QCOMPARE(input->isLongPushSelected(), longPushBefore);
        // The output has a text list of its own beside the installation's, and a refused text must
        // not reach it either.
        QVERIFY(dynamic_cast<QTextOutputIo *>(textOutput)->getTexts().isEmpty());
    }

    void untouchedOkKeepsTheLongPush_data()
    {
        QTest::addColumn<int>("mode");      // the input's long-push byte
        QTest::addColumn<int>("command");   // of the edited link
        QTest::addColumn<bool>("switchBox"); // "Handle long push" clicked
        QTest::addColumn<int>("modeAfter");
        QTest::addColumn<int>("otherEventAfter"); // of the input's other push link
        QTest::newRow("a byte of 0xff, a plain command") << 0xff << 2 << false << 0xff << 1;
        QTest::newRow("long push off, a long-push command") << 0 << 6 << false << 0 << 1;
        // Switching the box on writes 8 as the input's mode and moves the other link from event 1,
        // push, to event 2, end of push, since a short push then acts at its end. Switching it off
        // writes 0 and leaves the other link on push.
        QTest::newRow("long push off, switched on") << 0 << 2 << true << 8 << 2;
        QTest::newRow("a byte of 0xff, switched off") << 0xff << 2 << true << 0 << 1;
    }
    // An untouched OK leaves the input's long-push byte and the events of its
    // links as they are; only the box switched by the installer writes them.
    void untouchedOkKeepsTheLongPush()
    {
        QFETCH(int, mode);
        QFETCH(int, command);
        QFETCH(bool, switchBox);
        QFETCH(int, modeAfter);
        QFETCH(int, otherEventAfter);
        auto *input = dynamic_cast<QInputIo *>(button());
        QVERIFY(input);
        // Two links share the input, as the long-push setting belongs to the input and a switch
        // reaches its other push links too. Both start on event 1.
        QBaseLink *other = f.link(input, f.io(3));
        QBaseLink *link = f.link(input, f.io(1));
        QVERIFY(other && link);
        other->setActionWithEvent(1, QBaseLinkDefs::EnumCommand(2));
        link->setActionWithEvent(1, QBaseLinkDefs::EnumCommand(command));
        input->setLongPushMode(quint8(mode));
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        // click() toggles, so the same line ticks the box for a mode of 0 and unticks it for 0xff.
        if (switchBox)
            editor.handleLongPushBox()->click();
        // the edited link keeps the event its boxes show
        const int shownEvent = (editor.longPushButton()->isChecked() ? 3 : 1) + (editor.endOfPushBox()->isChecked() ? 1 : 0);
        // The sum above follows the numbering of the push events: 1 push, 2 end of push, 3 long
        // push, 4 end of long push. With the long push button and the end box both ticked it gives
        // 3 + 1 = 4. It is read before OK, while the boxes still show what is about to be saved.
        editor.on_buttonBox_accepted();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(int(input->getLongPushMode()), modeAfter);
        QCOMPARE(other->getInputEvent(), otherEventAfter);
        // a hold command takes the event of its own class
        if (QBaseLink::getCommandPushClass(QBaseLinkDefs::EnumCommand(command)) != 8)
            QCOMPARE(link->getInputEvent(), shownEvent);
        QCOMPARE(int(link->getAction()), command);
    }

    void openingAnEndOfPushInputWritesNothing()
    {
        auto *input = dynamic_cast<QInputIo *>(button());
        // Option 0 makes the input report the end of a push and nothing else, so the stored event
        // 1 cannot be shown as it is.
        input->setInputOption(0);
        QBaseLink *link = f.link(input, f.io(1));
        link->setInputEvent(1);
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        QVERIFY(editor.endOfPushBox()->isChecked());
        QCOMPARE(link->getInputEvent(), 1);
        // what OK writes otherwise than the link holds is said as it opens
        auto *notes = editor.findChild<QLabel *>(QStringLiteral("lblOpeningNotes"));
        QVERIFY(notes);
        // endsWith() passes over the heading line that comes before the note;
        // pushEventChangedOnOpeningIsSaid checks the text as a whole.
        QVERIFY2(notes->text().endsWith(QStringLiteral("Input event: the link holds push, the boxes show end of push "
                                                       "(the input reports only the end of a push): OK writes end of "
                                                       "push")),
                 qPrintable(notes->text()));
        editor.on_buttonBox_accepted();
        // OK writes the 2 that the boxes show. The second editor then finds link and boxes in
        // agreement, so its note is empty.
        QCOMPARE(link->getInputEvent(), 2);

        link_form again(nullptr, link, f.oif.get(), &prompts);
        QVERIFY(again.findChild<QLabel *>(QStringLiteral("lblOpeningNotes"))->text().isEmpty());
    }

    // Where the push-event rules show a stored event otherwise than the link
    // holds it, the dialog says so as it opens, and an untouched OK writes
    // what the boxes show; an event shown as held says nothing.
    void pushEventChangedOnOpeningIsSaid_data()
    {
        QTest::addColumn<int>("longPushMode"); // the input's long-push byte
        QTest::addColumn<int>("option");       // the input's option byte
        QTest::addColumn<int>("event");        // the link's, before
        QTest::addColumn<int>("written");
        QTest::addColumn<QString>("said");
        // The heading is common to the rows that expect a note. Rows with an empty QString()
        // expect no label at all, heading included.
        const QString head = QStringLiteral("OK changes what the file holds:\n");
        QTest::newRow("long push selected, push")
            << 0xff << 1 << 1 << 2
            << head + "Input event: the link holds push, the boxes show end of push (the input handles long push, so "
                      "a short push acts at its end): OK writes end of push";
        QTest::newRow("long push mode 8, push")
            << 8 << 1 << 1 << 2
            << head + "Input event: the link holds push, the boxes show end of push (the input handles long push, so "
                      "a short push acts at its end): OK writes end of push";
        QTest::newRow("only the end of a push, push")
            << 0 << 0 << 1 << 2
            << head + "Input event: the link holds push, the boxes show end of push (the input reports only the end "
                      "of a push): OK writes end of push";
        // Event 0 fits none of the boxes, so the dialog falls back to push. The note then gives
        // the stored event as a number, having no name for it.
        QTest::newRow("an event no box shows")
            << 0 << 1 << 0 << 1 << head + "Input event: the link holds 0, the boxes show push: OK writes push";
        // With long push selected, end of push, long push and end of long push can be shown as
        // stored. Plain push is the one that has to move, as the first row shows.
        QTest::newRow("long push selected, end of push") << 0xff << 1 << 2 << 2 << QString();
        QTest::newRow("long push selected, long push") << 0xff << 1 << 3 << 3 << QString();
        QTest::newRow("long push selected, end of long push") << 0xff << 1 << 4 << 4 << QString();
        QTest::newRow("no long push, push") << 0 << 1 << 1 << 1 << QString();
    }
    void pushEventChangedOnOpeningIsSaid()
    {
        QFETCH(int, longPushMode);
        QFETCH(int, option);
        QFETCH(int, event);
        QFETCH(int, written);
        QFETCH(QString, said);
        auto *input = dynamic_cast<QInputIo *>(button());
        QVERIFY(input);
        input->setLongPushMode(quint8(longPushMode));
        input->setInputOption(quint8(option));
        QBaseLink *link = f.link(input, f.io(1));
        QVERIFY(link);
        link->setActionWithEvent(event, QBaseLinkDefs::EnumCommand(2));
        // Makes sure the setter stored the event as given and did not fit it to the input's mode;
        // otherwise the rows would test another event than they name.
        QCOMPARE(link->getInputEvent(), event);
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        // isVisible() is false for a child of a dialog that is not shown, so the dialog has to be
        // on screen before the label's visibility means anything.
        editor.show();
        const QLabel *notes = editor.findChild<QLabel *>(QStringLiteral("lblOpeningNotes"));
        QVERIFY(notes);
        QCOMPARE(notes->isVisible(), !said.isEmpty());
        QCOMPARE(notes->text(), said);
        // Opening alone has not touched the link; the event changes with OK further down.
        QCOMPARE(link->getInputEvent(), event);
        editor.on_buttonBox_accepted();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(link->getInputEvent(), written);
        QVERIFY(prompts.shown.isEmpty());
    }

    void tradeFairCardJoinsOnlyWithASavedLink()
    {
        // The mode has to be on before the editor opens, as this is what makes it offer "Any (0)"
        // for an input without a card.
        f.oif->getParamGlobal()->setFeldquinModeOn(true);
        QBaseLink *link = f.link(f.io(40), f.io(1));
        QVERIFY(link);
        // The steps that follow expect cards, cards + 1 and again cards + 1: after a Cancel, after
        // an OK, and after opening the saved link once more.
        const int cards = f.oif->getCardAccessHash().size();
        {
            // The block ends the first editor's life before the next one opens on the same link,
            // so the two do not hold it at the same time.
            link_form editor(nullptr, link, f.oif.get(), &prompts);
            QVERIFY(editor.accessCardCombo()->currentText().startsWith("Any (0)"));
            editor.on_buttonBox_rejected();
        }
        QCOMPARE(f.oif->getCardAccessHash().size(), cards);
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        editor.on_buttonBox_accepted();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(f.oif->getCardAccessHash().size(), cards + 1);
        link_form again(nullptr, link, f.oif.get(), &prompts);
        // The saved card is found and selected again. Had the editor not recognised it, it would
        // have added a second one and the count below would be cards + 2.
        QCOMPARE(again.accessCardCombo()->findText("Any (0)"), again.accessCardCombo()->currentIndex());
        QCOMPARE(f.oif->getCardAccessHash().size(), cards + 1);
    }

    // A threshold link in function mode applies an analog function: the
    // value page offers the installation's functions and OK saves the one
    // chosen instead of refusing every time.
    void analogFunctionCanBeChosen()
    {
        // The function is registered before the editor opens, because the list is filled from the
        // installation at that time.
        MyFunctionClass function;
        function.setName("Curve");
        const int id = f.oif->getGlobalData()->addFunction(function);
        QBaseLink *link = f.link(f.io(21), f.io(3));
        QVERIFY(link);
        link->setInputEvent(25);
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        QComboBox *functions = editor.analogFunctionCombo();
        QVERIFY(functions);
        // No function is preselected, though there is one to choose. The first OK can therefore be
        // refused, and the installer has to make the choice.
        QCOMPARE(functions->currentIndex(), -1);
        editor.on_buttonBox_accepted();
        QCOMPARE(prompts.shown, QStringList{"Warning|Please select a function"});
        QVERIFY(editor.result() != QDialog::Accepted);
        // The same dialog goes on after the refusal, which shows that a refused OK leaves it
        // usable.
        functions->setCurrentIndex(functions->findText("Curve"));
        editor.on_buttonBox_accepted();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        // The test has not picked a command. OK itself puts 63 into the link while the event stays
        // 25, and the id is the one returned by addFunction().
        QCOMPARE(int(link->getAction()), 63);
        QCOMPARE(link->getInputEvent(), 25);
        QCOMPARE(dynamic_cast<MyBaseAnalogLink *>(link)->getFunctionId(), id);
    }

    // The button beside the function choice opens the function editor; a
    // function made there is offered and chosen when the editor closes with OK.
    void analogFunctionEditorFeedsTheChoice()
    {
        // One function exists beforehand, so the one made in the sub-dialog is the second, which
        // gives the name "Function #2" expected at the end.
        MyFunctionClass function;
        function.setName("Curve");
        f.oif->getGlobalData()->addFunction(function);
        QBaseLink *link = f.link(f.io(21), f.io(3));
        link->setInputEvent(25);
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        auto *edit = editor.findChild<QToolButton *>(QStringLiteral("toolButtonEditAnalogFunction"));
        QVERIFY(edit);
        // The function is called in place of showing the dialog and acts as its user. Returning
        // Accepted tells the link editor that the function editor was closed with OK.
        prompts.run = [](QDialog *dialog) {
            auto *functions = qobject_cast<MyAnalogFunction *>(dialog);
            // Another dialog arriving here would make the lookups below return null, so it is
            // turned away first.
            if (!functions)
                return int(QDialog::Rejected);
            functions->findChild<QPushButton *>(QStringLiteral("PushButtonNew"))->click();
            // Stands for a change drawn in the chart. It has to come between New and Save, the
            // order in which a user would work.
            emit functions->findChild<MyAnalogFunctionView *>()->chartChanged();
            functions->findChild<QPushButton *>(QStringLiteral("pushButtonSave"))->click();
            return int(QDialog::Accepted);
        };
        edit->click();
        QComboBox *functions = editor.analogFunctionCombo();
        // Two entries show that the list was filled again, and the current text shows that the new
        // function was chosen without another click.
        QCOMPARE(functions->count(), 2);
        QCOMPARE(functions->currentText(), QStringLiteral("Function #2"));
    }

    // Delete in the function editor writes at once: even when the editor is
    // then cancelled, the function is no longer offered, and no link is saved
    // with the id of a function that is gone.
    void deletedAnalogFunctionIsNotSaved()
    {
        MyGlobalData *global = f.oif->getGlobalData();
        MyFunctionClass curve;
        curve.setName("Curve");
        const int curveId = global->addFunction(curve);
        MyFunctionClass other;
        other.setName("Other");
        const int otherId = global->addFunction(other);
        QBaseLink *link = f.link(f.io(21), f.io(3));
        link->setInputEvent(25);
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        QComboBox *functions = editor.analogFunctionCombo();
        // The function that is about to be deleted is the chosen one, which is the case in which a
        // stale id could reach the link.
        functions->setCurrentIndex(functions->findText("Curve"));
        prompts.run = [](QDialog *dialog) {
            auto *list = dialog->findChild<QListWidget *>(QStringLiteral("listWidgetFunction"));
            // Delete becomes available with a row change
            list->setCurrentItem(list->findItems(QStringLiteral("Other"), Qt::MatchExactly).value(0));
            list->setCurrentItem(list->findItems(QStringLiteral("Curve"), Qt::MatchExactly).value(0));
            // Deletes from the installation at once, so the Rejected returned next does not bring
            // the function back.
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonDelete"))->click();
            return int(QDialog::Rejected);
        };
        editor.findChild<QToolButton *>(QStringLiteral("toolButtonEditAnalogFunction"))->click();
        QVERIFY(!global->getFunctionPtrById(curveId));
        QCOMPARE(functions->findText("Curve"), -1);
        // The choice becomes empty instead of sliding on to "Other", which takes the place of the
        // removed entry. A silent move would save a function that nobody chose.
        QCOMPARE(functions->currentIndex(), -1);
        editor.on_buttonBox_accepted();
        QCOMPARE(prompts.shown, QStringList{"Warning|Please select a function"});
        QVERIFY(editor.result() != QDialog::Accepted);

        // a cancelled editor that deleted nothing keeps the choice
        functions->setCurrentIndex(functions->findText("Other"));
        // This answer rejects without touching anything. Together with the first part it shows
        // that the choice is cleared because its function is gone and not because the editor was
        // cancelled.
        prompts.run = [](QDialog *) { return int(QDialog::Rejected); };
        editor.findChild<QToolButton *>(QStringLiteral("toolButtonEditAnalogFunction"))->click();
        QCOMPARE(functions->currentText(), QStringLiteral("Other"));

        // a function that went behind the editor's back is refused too
        global->removeFunction(otherId);
        // The list is emptied so that the comparison below covers the second refusal alone. The
        // choice still shows "Other" at this point, so OK has to look the function up again at the
        // moment of saving.
        prompts.shown.clear();
        editor.on_buttonBox_accepted();
        QCOMPARE(prompts.shown, QStringList{"Warning|Please select a function"});
        QVERIFY(editor.result() != QDialog::Accepted);
        QVERIFY(dynamic_cast<MyBaseAnalogLink *>(link)->getFunctionId() != otherId);
    }

    // Conditions are edited on copies: a cancelled editor, then a cancelled
    // link dialog, leave the link's conditions as they were.
    void conditionsReachTheLinkOnlyOnOk()
    {
        QBaseLink *link = f.link(button(), f.io(1));
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        // The first answer adds a condition and then cancels. The slot is called by its name
        // through the meta-object, so it can be reached whatever its access is.
        prompts.run = [](QDialog *dialog) {
            auto *conditions = qobject_cast<condition_form *>(dialog);
            QMetaObject::invokeMethod(conditions, "on_pushButton_clicked");
            return int(QDialog::Rejected);
        };
        editor.AddConditionToForm();
        QVERIFY(editor.conditions().isEmpty());
        prompts.run = [](QDialog *dialog) {
            QMetaObject::invokeMethod(dialog, "on_pushButton_clicked");
            return int(QDialog::Accepted);
        };
        // The second answer adds a condition and accepts. It now stands in the editor's own list
        // and table, while the link still counts none.
        editor.AddConditionToForm();
        QCOMPARE(editor.conditions().size(), 1);
        QCOMPARE(editor.form()->tableCondition->rowCount(), 1);
        QCOMPARE(link->getNumberOfCondition(), 0);
        // The conditions move to the link with this OK, the last of the two steps that have to be
        // accepted.
        editor.on_buttonBox_accepted();
        QCOMPARE(link->getNumberOfCondition(), 1);
    }

    void onlySixteenCommandsAreShown()
    {
        // The link is made with new and handed to the button, as the factory would not build this
        // class.
        auto *link = new ManyActionsLink(f.oif.get(), nullptr, 0, button(), f.io(3));
        button()->addLink(link, false);
        // Called by hand, because the inherited constructor cannot reach the override. Without it
        // the list would not be the long one.
        link->refreshActionList();
        // The link stands on one of the commands that find no button, so the editor must also open
        // when it has no button to tick for the current command.
        link->setAction(QBaseLinkDefs::EnumCommand(49));
        QTest::ignoreMessage(QtWarningMsg, "More actions than action buttons, not shown: 13,14,48,49");
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        QStringList texts;
        for (int i = 0; i < 16; ++i) {
            QVERIFY(!editor.getActionButton(i)->isHidden());
            texts << editor.getActionButton(i)->text();
        }
        QCOMPARE(texts.first(), link->getActionText(QBaseLinkDefs::EnumCommand(1)));
        // The sixteenth button carries command 12, the sixteenth in the list, so the list is cut
        // at its end and its order is kept.
        QCOMPARE(texts.last(), link->getActionText(QBaseLinkDefs::EnumCommand(12)));
        // Indexes run from 0 to 15; the first one past them gives null, which callers have to
        // expect.
        QCOMPARE(editor.getActionButton(16), nullptr);
    }

    // A relay link that holds an Up pulse (a command its output does not
    // offer): no button shows a command the link does not hold, an
    // untouched OK keeps the link's command, a button picked replaces it.
    void commandNotOfferedClaimsNoButton_data()
    {
        QTest::addColumn<int>("picked"); // button index, -1: none
        QTest::addColumn<int>("saved");
        // Index -1 clicks nothing, and command 48 must come through OK although no button shows
        // it. In the next row button 0 carries command 1, which then replaces it.
        QTest::newRow("untouched") << -1 << 48;
        QTest::newRow("first button picked") << 0 << 1;
    }
    void commandNotOfferedClaimsNoButton()
    {
        QFETCH(int, picked);
        QFETCH(int, saved);
        QBaseLink *link = f.link(button(), f.io(1));
        QVERIFY(link);
        link->setAction(QBaseLinkDefs::EnumCommand(48));
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        QStringList checked;
        // Sixteen buttons exist however few the output fills, so the loop can look at the hidden
        // ones too; a tick on one of those would be just as wrong.
        for (int i = 0; i < 16; ++i)
            if (editor.getActionButton(i)->isChecked())
                checked << editor.getActionButton(i)->text();
        // Comparing lists of texts, not a flag, makes a failure name the button that was ticked.
        QCOMPARE(checked, QStringList());
        if (picked >= 0)
            editor.getActionButton(picked)->click();
        editor.on_buttonBox_accepted();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(int(link->getAction()), saved);
    }

    // The "Actions" title shows whole however few commands the output offers,
    // and the list and the buttons stay inside a dialog no taller than a small
    // screen.
    void actionsFitTheDialog_data()
    {
        QTest::addColumn<QVector<int>>("commands");
        // The empty list is the hardest case for the title, since no button is there to give the
        // box its width. The row with sixteen is the hardest for the height.
        QTest::newRow("none") << QVector<int>{};
        QTest::newRow("On") << QVector<int>{2};
        QTest::newRow("sixteen") << QVector<int>{1, 2, 3, 4, 7, 41, 5, 15, 6, 60, 61, 62, 87, 10, 11, 12};
    }
    void actionsFitTheDialog()
    {
        QFETCH(QVector<int>, commands);
        // The fixed list replaces what output type 3 would offer, so the number of buttons is set
        // by the row.
        auto *link = new FixedActionsLink(f.oif.get(), button(), f.io(3), commands);
        button()->addLink(link, false);
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        editor.show();
        // The layout is settled once the window has been exposed; sizes read earlier could be
        // those from before the first layout.
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto *box = editor.findChild<QGroupBox *>("groupBox_2");
        // A bare group box with the same title, font and flatness tells how wide the title needs
        // to be in the current style. The real box may be wider but not narrower, and the test
        // needs no pixel number of its own.
        QGroupBox title(box->title());
        title.setFont(box->font());
        title.setFlat(box->isFlat());
        QVERIFY2(box->width() >= title.minimumSizeHint().width(),
                 qPrintable(QString("%1 < %2").arg(box->width()).arg(title.minimumSizeHint().width())));
        QVERIFY(editor.height() <= 768);
        // geometry() is given in the parent's coordinates. The group box is therefore compared
        // with the editor's rectangle, and the buttons in the loop below with that of the group
        // box.
        QVERIFY(editor.rect().contains(box->geometry()));
        for (int i = 0; i < commands.size(); ++i)
            QVERIFY(box->rect().contains(editor.getActionButton(i)->geometry()));
        auto *buttons = editor.findChild<QDialogButtonBox *>("buttonBox");
        QVERIFY(editor.rect().contains(buttons->geometry()));
    }

    void singleChannelOkyb02Output()
    {
        // The layout has one channel, so the colour widgets have one value to show. Command 71
        // renames the RGB check box to "Channel value", ticks it and lets the number go up to 255.
        QDmxIo *dmx = kyb02Output(MyOvEnum::DMX_IO_CHANNEL);
        QVERIFY(dmx);
        link_form editor(nullptr, f.link(button(), dmx), f.oif.get(), &prompts);
        editor.handleTabs(QBaseLinkDefs::EnumCommand(71));
        QCOMPARE(editor.form()->cbRgbValue->text(), QString("Channel value"));
        QCOMPARE(editor.form()->spRgbValue->maximum(), 255);
        QVERIFY(editor.form()->cbRgbValue->isChecked());
        // Command 77, a colour cycle, cannot run on one channel. The page may be opened, but OK
        // refuses with a box and the dialog does not end.
        editor.handleTabs(QBaseLinkDefs::EnumCommand(77));
        editor.on_buttonBox_accepted();
        QCOMPARE(prompts.shown, QStringList{"Error|Color cycle not allowed!\nPlease check DMX channels"});
        QVERIFY(editor.result() != QDialog::Accepted);
    }

    void okyb02ChannelChoiceMakesTheMask()
    {
        QDmxIo *dmx = kyb02Output(MyOvEnum::DMX_IO_RGBW);
        QVERIFY(dmx);
        QBaseLink *link = f.link(button(), dmx);
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        editor.handleTabs(QBaseLinkDefs::EnumCommand(68));
        // With both groups off there is no channel to act on, so OK is refused. The tick that
        // follows repairs this in the same dialog.
        editor.form()->cbKyb02RgbChannel->setChecked(false);
        editor.form()->cbKyb02WhiteChannel->setChecked(false);
        editor.on_buttonBox_accepted();
        QCOMPARE(prompts.shown, QStringList{"Warning|Select RGB or white channel"});
        editor.form()->cbKyb02WhiteChannel->setChecked(true);
        editor.on_buttonBox_accepted();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        // With white ticked and RGB not, the mask is 0x08: bit 3 stands alone and the RGB choice
        // adds nothing to it.
        QCOMPARE(int(link->getDmxMask()), 0x08);
    }

    // A broadcast reaches every slave at once: the commands it cannot carry
    // are disabled, and a link on one of them moves to "On/Off alternated".
    void daliBroadcastLeavesTheFunctions()
    {
        QIntDaliModule *dali = nullptr;
        // The test on null keeps the first module found, since the loop itself is not left early.
        for (QBaseModule *module : f.oif->getModuleList())
            if (!dali)
                dali = dynamic_cast<QIntDaliModule *>(module);
        QVERIFY(dali);
        auto *slave = QBaseIo::make<QDaliIo>(dali, 0);
        // The slave is put into the module through the test access class and checked, as a refused
        // slave would leave the link with an output that the installation does not know.
        QVERIFY(MyOifManagerTestAccess::addDaliIo(*dali, slave));
        QBaseLink *link = f.link(button(), slave);
        QVERIFY(dynamic_cast<MyLinkIoDaliIo *>(link));
        // Command 6 is one of those that a broadcast cannot carry, so ticking the box has to move
        // the link off it.
        link->setAction(QBaseLinkDefs::EnumCommand(6));
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        QVERIFY(!editor.form()->checkBoxDaliBroadcast->isHidden());
        QCOMPARE(int(editor.currentAction()), 6);
        QCOMPARE(editor.form()->comboBoxRiseTimeDali->count(), 16);
        QCOMPARE(editor.form()->comboBoxRiseTimeDali->itemText(15), QString("90.5"));
        editor.form()->checkBoxDaliBroadcast->setChecked(true);
        // The command has already changed when setChecked() returns, before OK. The installer thus
        // sees the new choice before saving it.
        QCOMPARE(int(editor.currentAction()), 1);
        // Button i carries the command at place i of the link's list. 6, 41, 60 and 61 must be
        // disabled, the others enabled, and the button for command 1 must be the ticked one.
        for (int i = 0; i < link->getActionCount(); ++i) {
            const int command = link->getActionAt(i);
            const bool functional = command == 6 || command == 41 || command == 60 || command == 61;
            QCOMPARE(editor.getActionButton(i)->isEnabled(), !functional);
            if (command == 1)
                QVERIFY(editor.getActionButton(i)->isChecked());
        }
        // The rise time is locked along with those commands, although its list was filled when the
        // editor opened.
        QVERIFY(!editor.form()->comboBoxRiseTimeDali->isEnabled());
        editor.on_buttonBox_accepted();
        QVERIFY(dynamic_cast<MyLinkIoDaliIo *>(link)->isBroadcast());
        QCOMPARE(int(link->getAction()), 1);
    }

    // The contact list opens only for an SMS output; a contact picked there
    // becomes the link's recipient.
    void phoneContactButton()
    {
        int opened = 0;
        // Counts the contact lists and closes them at once. `opened` is held by reference, so this
        // function must not be used after the test has ended; init() replaces it before the next
        // one.
        prompts.run = [&opened](QDialog *dialog) {
            opened += qobject_cast<MyContactForm *>(dialog) ? 1 : 0;
            return int(QDialog::Rejected);
        };
        link_form relay(nullptr, f.link(button(), f.io(1)), f.oif.get(), &prompts);
        relay.on_pushButtonPhoneContactList_clicked();
        // The slot was called on a relay link and the count is still 0, so the slot itself checks
        // the output and does not rely on its button being hidden.
        QCOMPARE(opened, 0);

        QGsmModule *gsm = gsmModule();
        QVERIFY(gsm);
        QGsmOutput *output = MyOifChanges::addSmsOutput(gsm, QStringLiteral("Alarm"));
        QVERIFY(output);
        QBaseLink *link = f.link(button(), output);
        QVERIFY(link);
        link_form sms(nullptr, link, f.oif.get(), &prompts);
        sms.on_pushButtonPhoneContactList_clicked();
        QCOMPARE(opened, 1);
        sms.handleTabs(QBaseLinkDefs::EnumCommand(19));
        sms.form()->comboBoxHandleOfText->setCurrentText(QStringLiteral("Alarm"));
        // The box is made editable so that a number can stand in it without belonging to a
        // contact. OK then refuses it: a recipient has to be an entry of the contact list and not
        // free text.
        sms.form()->comboBoxPhoneContactList->setEditable(true);
        sms.form()->comboBoxPhoneContactList->setCurrentText(QStringLiteral("+32470000000"));
        sms.on_buttonBox_accepted();
        QCOMPARE(prompts.shown, QStringList{"Warning|Please select a phone number"});
    }

    // Ok in the contact list writes the contacts back whether a row is
    // picked or not; the recipient list follows at once, and keeps the
    // recipient shown when nothing was picked.
    void contactAddedInTheListIsOffered_data()
    {
        QTest::addColumn<bool>("pickNewRow");
        QTest::addColumn<QString>("recipient");
        QTest::newRow("nothing picked") << false << QStringLiteral("Alice");
        QTest::newRow("new row picked") << true << QStringLiteral("Bob");
    }
    void contactAddedInTheListIsOffered()
    {
        QFETCH(bool, pickNewRow);
        QFETCH(QString, recipient);
        QGsmModule *gsm = gsmModule();
        QVERIFY(gsm);
        sContactItem alice;
        alice.phoneNumber = QStringLiteral("+32470000001");
        alice.accept = 1;
        alice.name = QStringLiteral("Alice");
        // Alice is in the module and set as the recipient of the output before the editor opens,
        // so the list starts with one entry that is also the current one.
        QVERIFY(gsm->addContact(alice));
        QGsmOutput *output = MyOifChanges::addSmsOutput(gsm, QStringLiteral("Alarm"));
        QVERIFY(output);
        QVERIFY(output->setContactByText(QStringLiteral("Alice")));
        QBaseLink *link = f.link(button(), output);
        QVERIFY(link);
        link->setAction(QBaseLinkDefs::EnumCommand(19));
        link_form sms(nullptr, link, f.oif.get(), &prompts);
        QComboBox *list = sms.form()->comboBoxPhoneContactList;
        QCOMPARE(list->currentText(), QStringLiteral("Alice"));
        // Plays the user in the contact list. pickNewRow is copied into the function, so it can be
        // called at a later time.
        prompts.run = [pickNewRow](QDialog *dialog) {
            auto *contacts = qobject_cast<MyContactForm *>(dialog);
            if (!contacts)
                return int(QDialog::Rejected);
            auto *table = contacts->findChild<QAbstractItemView *>(QStringLiteral("tableViewGsmList"));
            contacts->findChild<QPushButton *>(QStringLiteral("pushButtonNew"))->click();
            QAbstractItemModel *model = table->model();
            // A new contact is the last row. Column 1 takes its number and column 2 its name.
            const int row = model->rowCount() - 1;
            model->setData(model->index(row, 1), QStringLiteral("+32470000002"));
            model->setData(model->index(row, 2), QStringLiteral("Bob"));
            // Adding a row can leave it selected, so the selection is emptied first. The row
            // counts as picked only when the next lines select it.
            table->clearSelection();
            if (pickNewRow)
                table->selectionModel()->select(model->index(row, 2), QItemSelectionModel::Select);
            // Clicking the real Ok button runs the dialog's own way of writing the contacts back.
            // Its result is then returned, so the link editor gets the same answer as from a user.
            contacts->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            return contacts->result();
        };
        sms.on_pushButtonPhoneContactList_clicked();
        QCOMPARE(gsm->getContactCount(), 2);
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->itemText(1), QStringLiteral("Bob"));
        // Two entries are offered in both rows of the test. "Alice" stays current when nothing was
        // picked, and "Bob" becomes current when his row was selected.
        QCOMPARE(list->currentText(), recipient);
        prompts.run = nullptr;
    }

    // The recipient list follows the recipient's contact, not its text: a
    // contact renamed in the list stays the recipient and OK sends to it; a
    // contact deleted there leaves no recipient, even when one is added.
    void recipientFollowsItsContact_data()
    {
        QTest::addColumn<QString>("shownFirst");  // the recipient shown at opening
        QTest::addColumn<int>("row");             // the row edited
        QTest::addColumn<QString>("phone");       // its new number, empty: deleted
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("picked");          // the edited row is selected on Ok
        QTest::addColumn<QString>("recipient");    // shown afterwards
        QTest::newRow("recipient renamed") << "Alice" << 0 << "+32470000001" << "Alicia" << false << "Alicia";
        // A contact without a name is shown by its number, so the text in the list changes
        // completely while the contact remains the recipient.
        QTest::newRow("recipient left without name")
            << "Alice" << 0 << "+32470000009" << "" << false << "+32470000009";
        // The edited row is not the recipient here, but it is selected on Ok. A pick wins over the
        // recipient shown before.
        QTest::newRow("another renamed and picked") << "Alice" << 1 << "+32470000002" << "Robert" << true << "Robert";
        // Bob sits in row 1. He is deleted and Carol is added, so she ends up in row 1 of two. An
        // editor that remembered the row, or the number of entries, would now send to Carol; the
        // right answer is no recipient.
        QTest::newRow("recipient deleted, one added") << "Bob" << 1 << "" << "" << false << "";
    }
    void recipientFollowsItsContact()
    {
        QFETCH(QString, shownFirst);
        QFETCH(int, row);
        QFETCH(QString, phone);
        QFETCH(QString, name);
        QFETCH(bool, picked);
        QFETCH(QString, recipient);
        QGsmModule *gsm = gsmModule();
        QVERIFY(gsm);
        // The order fixes the rows that the data refers to: Alice is row 0 and Bob is row 1.
        for (const auto &entry : {qMakePair(QStringLiteral("+32470000001"), QStringLiteral("Alice")),
                                  qMakePair(QStringLiteral("+32470000002"), QStringLiteral("Bob"))}) {
            sContactItem contact;
            contact.phoneNumber = entry.first;
            contact.accept = 1;
            contact.name = entry.second;
            QVERIFY(gsm->addContact(contact));
        }
        QGsmOutput *output = MyOifChanges::addSmsOutput(gsm, QStringLiteral("Alarm"));
        QVERIFY(output && output->setContactByText(QStringLiteral("Alice")));
        QBaseLink *link = f.link(button(), output);
        QVERIFY(link);
        link->setAction(QBaseLinkDefs::EnumCommand(19));
        link_form sms(nullptr, link, f.oif.get(), &prompts);
        QComboBox *list = sms.form()->comboBoxPhoneContactList;
        // The recipient is chosen in the box alone, the output itself still holds Alice. For "Bob"
        // the test thus covers a choice that has not been saved yet.
        list->setCurrentIndex(list->findText(shownFirst));
        QCOMPARE(list->currentText(), shownFirst);
        // Everything is captured by reference, which is fine while the call below runs. The
        // function is removed right after it.
        prompts.run = [&](QDialog *dialog) {
            auto *contacts = qobject_cast<MyContactForm *>(dialog);
            if (!contacts)
                return int(QDialog::Rejected);
            auto *table = contacts->findChild<QTableView *>(QStringLiteral("tableViewGsmList"));
            QAbstractItemModel *model = table->model();
            if (phone.isEmpty()) {
                // Delete works on the selected row, so the row is selected first and replaces
                // whatever was selected before.
                table->selectionModel()->select(model->index(row, 1), QItemSelectionModel::ClearAndSelect);
                contacts->findChild<QPushButton *>(QStringLiteral("pushButtonDelete"))->click();
                contacts->findChild<QPushButton *>(QStringLiteral("pushButtonNew"))->click();
                // The row is looked up again after the deletion, as the count has changed; the new
                // contact is the last one.
                model->setData(model->index(model->rowCount() - 1, 1), QStringLiteral("+32470000003"));
                model->setData(model->index(model->rowCount() - 1, 2), QStringLiteral("Carol"));
            } else {
                model->setData(model->index(row, 1), phone);
                model->setData(model->index(row, 2), name);
            }
            // Editing or adding may leave a selection behind, and a selected row means a pick. It
            // is removed so that `picked` alone decides.
            table->clearSelection();
            if (picked)
                table->selectionModel()->select(model->index(row, 2), QItemSelectionModel::Select);
            contacts->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            return contacts->result();
        };
        sms.on_pushButtonPhoneContactList_clicked();
        prompts.run = nullptr;
        QCOMPARE(list->currentText(), recipient);
        // Without a recipient there is nothing to save, so the row ends with the empty list.
        if (recipient.isEmpty())
            return;
        // An SMS needs a text as well. It is filled in here so that OK can fail on nothing but the
        // recipient.
        sms.form()->comboBoxHandleOfText->setCurrentText(QStringLiteral("Alarm"));
        sms.on_buttonBox_accepted();
        QVERIFY2(prompts.shown.isEmpty(), qPrintable(prompts.shown.join('\n')));
        QCOMPARE(output->getContactText(), recipient);
    }

    // An IR command needs a code of the emitter: without one OK refuses,
    // so no link is saved that sends nothing and cannot be opened again;
    // with one the code chosen is the one the link sends.
    void irCommandNeedsACodeOfTheEmitter_data()
    {
        QTest::addColumn<bool>("withCode");
        QTest::newRow("emitter without code") << false;
        QTest::newRow("emitter with a code") << true;
    }
    void irCommandNeedsACodeOfTheEmitter()
    {
        QFETCH(bool, withCode);
        auto *emitter = dynamic_cast<QIrEmitIo *>(f.io(19));
        QVERIFY(emitter);
        int id = -1;
        if (withCode) {
            MyCodeIrClass code;
            code.setName(QStringLiteral("Power"));
            id = f.oif->getGlobalData()->addIrCode(code);
            // The code is registered with the installation and then given to the emitter. The
            // second step is the one that counts here, as the editor offers the codes of the
            // emitter.
            emitter->addIrCode(f.oif->getGlobalData()->getIrCodePtrById(id));
        }
        QBaseLink *link = f.link(button(), emitter);
        QVERIFY(link);
        const QString before = linkState(link);
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        QRadioButton *irCode = nullptr;
        // The button is found by its text, so the test does not depend on its place. Hidden
        // buttons are skipped because they carry no command of this output.
        for (int i = 0; i < 16; ++i)
            if (QRadioButton *action = editor.getActionButton(i);
                action && !action->isHidden() && action->text() == link->getActionText(QBaseLinkDefs::EnumCommand(42)))
                irCode = action;
        QVERIFY(irCode);
        // click() goes the way of a user and may already raise the box about missing codes. The
        // list compared below holds one entry, so the box comes once for click and OK together.
        irCode->click();
        editor.on_buttonBox_accepted();
        if (!withCode) {
            QCOMPARE(prompts.shown, QStringList{"Warning|Please add some ir codes to this emitter"});
            QVERIFY(editor.result() != int(QDialog::Accepted));
            // The refused link has the same command and values as before; the button alone has
            // moved.
            QCOMPARE(linkState(link), before);
            return;
        }
        // The one code of the emitter is selected without a choice by the test.
        QCOMPARE(editor.form()->comboBoxIRCode->currentText(), QStringLiteral("Power"));
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        auto *param = dynamic_cast<QParamLinkIr *>(link->getParamLink());
        QVERIFY(param);
        // The parameter block holds the id that the installation gave the code, not its place in
        // the list.
        QCOMPARE(param->getIrCodeOffset(), id);
    }

    void emitterWithoutCodesCannotBeEdited()
    {
        QBaseLink *link = f.link(button(), f.io(19));
        QVERIFY(link);
        link->setAction(QBaseLinkDefs::EnumCommand(42));
        // Here the link already stands on the IR command when it is opened, with a parameter block
        // that names no code of the emitter. The refusal therefore comes from the constructor, not
        // from OK.
        link->setParamLink(new QParamLinkIr);
        QTest::ignoreMessage(QtWarningMsg, "Error while setup actions, abort opening");
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        // The box has been shown before show() is called, so it is raised while the dialog is
        // being set up.
        QCOMPARE(prompts.shown, QStringList{"Warning|Please add some ir codes to this emitter"});
        editor.show();
        // The dialog cannot end itself inside its constructor, so the test shows it and lets the
        // event loop run until it has gone. The caller then sees Rejected, like a Cancel.
        QTRY_VERIFY(!editor.isVisible());
        QCOMPARE(editor.result(), int(QDialog::Rejected));
    }

    // An OKVO04 screen shows stream and IP cameras only; the camera chosen
    // is the one the link keeps.
    void okvo04OffersItsCameras()
    {
        auto *doorBird = new QCameraObj;
        doorBird->setName("Door");
        doorBird->setVideoType(QCameraObj::VideoDoorBird);
        auto *stream = new QCameraObj;
        stream->setName("Garden");
        stream->setVideoType(QCameraObj::VideoStream);
        // Both cameras belong to the installation. The list leaves "Door" out because of its type,
        // not because it is unknown.
        f.oif->appendCamera(doorBird);
        f.oif->appendCamera(stream);
        QBaseLink *link = f.link(button(), f.io(31, 0, 55));
        QVERIFY(link);
        link->setAction(QBaseLinkDefs::EnumCommand(80));
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        QComboBox *cameras = editor.form()->comboBoxSelectCamera;
        QCOMPARE(cameras->findText("Door"), -1);
        QVERIFY(cameras->findText("Garden") >= 0);
        // Index -1 takes the choice away, which is the one way to reach the refusal while "Garden"
        // is on offer.
        cameras->setCurrentIndex(-1);
        editor.on_buttonBox_accepted();
        QCOMPARE(prompts.shown, QStringList{"Warning|Please select a camera"});
        // The refused OK has not left a parameter block without a camera in the link.
        QVERIFY(!link->getParamLink());
        cameras->setCurrentIndex(cameras->findText("Garden"));
        // Half an hour is more than the box allows. It stops at 20 minutes, so the link holds 20 *
        // 60 = 1200 seconds and not 1800.
        editor.form()->timeEditTimeDisconnectCam->setTime(QTime(0, 30, 0));
        editor.on_buttonBox_accepted();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        auto *param = dynamic_cast<QParamLinkCamera *>(link->getParamLink());
        QVERIFY(param);
        QCOMPARE(param->getCamera(), stream);
        quint16 seconds = 0;
        // The time comes back through the argument, and the return value tells whether the link
        // has one at all. Both are checked, since the variable starts at 0.
        QVERIFY(link->getDisconnectCamTime(seconds));
        QCOMPARE(int(seconds), 1200);
    }

    // Without radio stations the buttons that carry the station commands are
    // disabled, wherever the output's list puts them; every other command
    // stays available.
    void stationCommandsNeedStations_data()
    {
        QTest::addColumn<bool>("stations");
        QTest::newRow("no station") << false;
        QTest::newRow("a station") << true;
    }
    void stationCommandsNeedStations()
    {
        QFETCH(bool, stations);
        // The station must exist before the editor opens, as the buttons are enabled or disabled
        // from the list of that time.
        if (stations)
            f.oif->getGlobalData()->addStation("Classic", 101.5);
        QBaseLink *link = f.link(button(), f.io(18));
        QVERIFY(link);
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        const QStringList stationCommands{"Station", "Next station", "Previous station"};
        QStringList seen;
        // The object names count from 1 to 16, unlike the indexes of getActionButton(), which
        // start at 0.
        for (int i = 1; i <= 16; ++i) {
            auto *action = editor.findChild<QRadioButton *>(QStringLiteral("actionButton%1").arg(i));
            if (!action || action->isHidden())
                continue;
            const bool station = stationCommands.contains(action->text());
            if (station)
                seen << action->text();
            // The wanted state is "stations exist, or this is no station command". Without
            // stations "Next station" gives false or false and must be disabled, while a command
            // such as volume or source stays enabled.
            QVERIFY2(action->isEnabled() == (stations || !station), qPrintable(action->text()));
        }
        // Without this check the loop would also pass on an output that offers no station command.
        QVERIFY(seen.contains("Station"));
    }

    // OK never refuses without saying why: refusals the Part once left to
    // the log now show a box too.
    void refusalsAtOkAlwaysSayWhy_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("command not handled")
            << "command" << "Error|This link cannot be saved with this input, output and action. "
                            "Please choose another action.";
        QTest::newRow("no station chosen") << "station" << "Warning|Please select a station";
    }
    void refusalsAtOkAlwaysSayWhy()
    {
        QFETCH(QString, kind);
        QFETCH(QString, shown);
        QBaseLink *link = nullptr;
        if (kind == "command") {
            link = f.link(button(), f.io(1));
            QVERIFY(link);
            // Command 88 is set before opening, so the dialog has to open on it and the refusal
            // comes at OK.
            link->setAction(QBaseLinkDefs::EnumCommand(88));
        } else {
            f.oif->getGlobalData()->addStation("Classic", 101.5);
            link = f.link(button(), f.io(18));
            QVERIFY(link);
        }
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        if (kind == "station") {
            // Searching by object name and text finds the button wherever the output's list has
            // put it.
            for (QRadioButton *action : editor.findChildren<QRadioButton *>())
                if (action->objectName().startsWith("actionButton") && action->text() == "Station")
                    action->click();
            // Selecting the command may choose a station of its own, so the choice is taken away
            // after the click.
            editor.form()->comboSation->setCurrentIndex(-1);
        }
        // Boxes raised while the dialog opened are dropped. The comparison then demands exactly
        // one box from OK: neither silence nor two in a row.
        prompts.shown.clear();
        editor.on_buttonBox_accepted();
        QCOMPARE(prompts.shown, QStringList{shown});
        QVERIFY(editor.result() != QDialog::Accepted);
    }

    // The pause between two IR codes and the camera's auto-disconnect time
    // go no further than the link keeps them: what the box shows after the
    // installer typed more is what the link holds after OK.
    void boxesStopWhereTheLinkStops()
    {
        auto *emitter = dynamic_cast<QIrEmitIo *>(f.io(19));
        QVERIFY(emitter);
        MyCodeIrClass code;
        code.setName(QStringLiteral("Power"));
        const int id = f.oif->getGlobalData()->addIrCode(code);
        emitter->addIrCode(f.oif->getGlobalData()->getIrCodePtrById(id));
        QBaseLink *irLink = f.link(button(), emitter);
        QVERIFY(irLink);
        irLink->setAction(QBaseLinkDefs::EnumCommand(42));
        auto *irParam = new QParamLinkIr;
        irParam->setIrCodeOffset(id);
        // The link gets a complete IR parameter block before the editor opens. Without a code of
        // the emitter in place the dialog would refuse to open.
        irLink->setParamLink(irParam);
        link_form ir(nullptr, irLink, f.oif.get(), &prompts);
        // A spin box holds a value above its maximum down to that maximum. The test reads back
        // what it shows, so no limit is written here, and a box that allows more than the link can
        // keep fails the comparison.
        ir.form()->spinBoxPauseBetween2Code->setValue(60000);
        const int pause = ir.form()->spinBoxPauseBetween2Code->value();
        ir.on_buttonBox_accepted();
        QCOMPARE(ir.result(), int(QDialog::Accepted));
        QCOMPARE(int(irLink->getTime()), pause);

        auto *camera = new QCameraObj;
        camera->setName("Hall");
        camera->setVideoType(QCameraObj::VideoStream);
        f.oif->appendCamera(camera);
        QBaseLink *camLink = f.link(button(), f.io(31, 0, 55));
        QVERIFY(camLink);
        camLink->setAction(QBaseLinkDefs::EnumCommand(80));
        auto *camParam = new QParamLinkCamera;
        camParam->setCamera(camera);
        // The camera is stored in the link first, so the dialog opens with "Hall" already chosen
        // and the time is the one thing left to change.
        camLink->setParamLink(camParam);
        link_form cam(nullptr, camLink, f.oif.get(), &prompts);
        QCOMPARE(cam.form()->comboBoxSelectCamera->currentText(), QStringLiteral("Hall"));
        cam.form()->timeEditTimeDisconnectCam->setTime(QTime(0, 30, 0));
        // The time is read back from the box after it was held to its limit. Comparing with this
        // number, not with 30 minutes, ties what the installer sees to what is saved.
        const int shown = QTime(0, 0).secsTo(cam.form()->timeEditTimeDisconnectCam->time());
        cam.on_buttonBox_accepted();
        QCOMPARE(prompts.shown, QStringList());
        QCOMPARE(cam.result(), int(QDialog::Accepted));
        quint16 kept = 0;
        QVERIFY(camLink->getDisconnectCamTime(kept));
        QCOMPARE(int(kept), shown);
    }

    // A link whose camera the screen does not offer shows that camera by
    // name; OK says it is not found.
    void cameraNotOfferedShowsItsName()
    {
        auto *doorBird = new QCameraObj;
        doorBird->setName("Door");
        // The type is one that this screen does not offer, yet the link already points to such a
        // camera, as okvo04OffersItsCameras shows for the list itself.
        doorBird->setVideoType(QCameraObj::VideoDoorBird);
        f.oif->appendCamera(doorBird);
        QBaseLink *link = f.link(button(), f.io(31, 0, 55));
        QVERIFY(link);
        link->setAction(QBaseLinkDefs::EnumCommand(80));
        auto *param = new QParamLinkCamera;
        param->setCamera(doorBird);
        link->setParamLink(param);
        link_form editor(nullptr, link, f.oif.get(), &prompts);
        // The name is shown although it cannot be picked from the list, so the installer can see
        // what the link holds. OK has to look the camera up again and refuse it.
        QCOMPARE(editor.form()->comboBoxSelectCamera->currentText(), QStringLiteral("Door"));
        editor.on_buttonBox_accepted();
        QCOMPARE(prompts.shown, QStringList{"Warning|camera not found"});
        QVERIFY(editor.result() != QDialog::Accepted);
    }

    // An existing text-input link saved with another text: the link keeps
    // one text block, the new one, and the text reaches the installation.
    void textInputLinkTakesTheNewText()
    {
        QBaseIo *textInput = f.io(QBaseIoDefs::TypeTextInputIo);
        QVERIFY(textInput);
        QBaseLink *link = f.link(textInput, f.io(1));
        QVERIFY(link);
        auto *before = new MyParamLinkText;
        // getOrAddItemText() registers "open" with the installation before the link refers to it.
        before->setTextItem(f.oif->getGlobalData()->getOrAddItemText(QStringLiteral("open")));
        link->setParamInputLink(before);

        link_form editor(nullptr, link, f.oif.get(), &prompts);
        QVERIFY(editor.inputTextCombo());
        QCOMPARE(editor.inputTextCombo()->currentText(), QStringLiteral("open"));
        editor.inputTextCombo()->setCurrentText(QStringLiteral("close"));
        editor.on_buttonBox_accepted();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        // The block is fetched again after OK and the pointer `before` is not used any more, as
        // saving may have replaced and released that block.
        auto *after = dynamic_cast<MyParamLinkText *>(link->getParamInputLink());
        QVERIFY(after);
        QCOMPARE(after->getText(), QStringLiteral("close"));
    }

    void deleteWithoutARowSaysSo()
    {
        link_form editor(nullptr, f.link(button(), f.io(1)), f.oif.get(), &prompts);
        QAction action;
        // The row to delete travels in the data of the action, and -1 stands for no row. The slot
        // is reached by triggering a connected action, so it can find the action that called it.
        action.setData(-1);
        connect(&action, &QAction::triggered, &editor, &link_form::DeleteCondition);
        action.trigger();
        QCOMPARE(prompts.shown, QStringList{"Error|No item Selected"});
    }
};

// Creates the QApplication that the widgets need and runs the test slots. The class is declared in
// a .cpp file, so the moc output is included after it.
QTEST_MAIN(TestLinkForm)
#include "tst_linkform.moc"
