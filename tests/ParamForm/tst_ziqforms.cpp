/*
 * Puts the one-, two-, four- and six-key ZIQ settings dialogs through the same routine: add a
 * module, open a dialog on one of its IOs, work the widgets by object name, press OK or Cancel and
 * read the module back. Key count and module type travel separately through the data tables,
 * because several types share a dialog and the refusal tests pair them wrongly on purpose. Inputs
 * precede LEDs in a module's IO list, which the helpers use to compute indexes. Swatch clicks are
 * answered by a static QColorShape hook that lives as long as a ChosenNamedColor.
 */
#include <QtTest>

#include "paramformfixture.h"
#include "ziq01form.h"
#include "ziq02form.h"
#include "ziq04form.h"
#include "ziq06form.h"

#include "IoObj/qinputio.h"
#include "IoObj/qoutputc8io.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/mykeyledbasemodule.h"
#include "ParamObj/qparambacklight.h"
#include "Widgets/qcolorshape.h"
#include "logcapture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>

namespace {

// Picks the dialog by key count alone and does not look at the module, which lets refusals() open
// a mismatched pair. Counts not listed get the four-key dialog. There is no parent, so the caller
// deletes the result; io may be null.
QDialog *openFor(int rows, QBaseIo *io)
{
    switch (rows) {
    case 1:
        return new ziq01form(nullptr, io);
    case 2:
        return new ziq02form(nullptr, io);
    case 6:
        return new ziq06form(nullptr, io);
    default:
        return new ziq04form(nullptr, io);
    }
}

// Null for a module that is not a MyKeyLedBaseModule, so tests check the result before they use it
// when the type comes from a table.
QParamBacklight *paramOf(QBaseModule *module)
{
    auto *keys = dynamic_cast<MyKeyLedBaseModule *>(module);
    return keys ? keys->getBacklightParam() : nullptr;
}

// k counts LEDs from 0 after the inputs: a one-key module has its LED at IO 1, a four-key module
// its first at IO 4. Null when that IO is not a QOutputC8Io.
QOutputC8Io *outputOf(QBaseModule *module, int rows, int k)
{
    return dynamic_cast<QOutputC8Io *>(module->getIo(rows + k));
}

// The one-key dialog names its only box without a number, so r is ignored when rows is 1.
QCheckBox *longPushBox(const QWidget &d, int rows, int r)
{
    return d.findChild<QCheckBox *>(rows == 1 ? QStringLiteral("checkBoxLongPush")
                                              : QStringLiteral("checkBoxLongPush%1").arg(r));
}

// Every popup of named colours answers with `color` while the chooser lives.
struct ChosenNamedColor {
    // The hook keeps a pointer to this object, so only one chooser should live at a time and it
    // must not be copied in place of the original.
    explicit ChosenNamedColor(const QColor &color)
    {
        QColorShape::setNamedColorChooser([this, color](const QStringList &names, QColor &c) {
            offered = names;
            c = color;
            return true;
        });
    }
    ~ChosenNamedColor() { QColorShape::setNamedColorChooser({}); }
    // The names passed to the last popup. It is empty until one opens, so it also tells whether a
    // click asked for a colour at all.
    QStringList offered;
};

} // namespace

class TestZiqForms : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void okWritesEverythingCancelNothing_data();
    void okWritesEverythingCancelNothing();
    void intensitiesBeyondTheBoxesKeptUntilEdited_data();
    void intensitiesBeyondTheBoxesKeptUntilEdited();
    void nightModeRules_data();
    void nightModeRules();
    void sixKeysShowAnUnknownNightModeAsTheFirstItem();
    void linkThatForcesLongPushLocksTheBox();
    void refusals_data();
    void refusals();

private:
    // Takes a plain int because the tables carry type numbers. Clearing the modified flag after
    // the adding lets refusals() prove that nothing was written.
    QBaseModule *newModule(ParamFormFixture &f, int type)
    {
        QBaseModule *module = f.addModule(QBaseModuleDefs::ModuleType(type), 0x21, QVersionNumber(1, 4));
        f.oif().setModified(false);
        return module;
    }
};

void TestZiqForms::okWritesEverythingCancelNothing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("inputsTitle");
    QTest::addColumn<bool>("ok");
    // Each pair is a module type and its key count. Seven pairs, each once with OK and once with
    // Cancel, make fourteen rows.
    const QList<QPair<int, int>> models{{65, 1}, {76, 1}, {66, 2}, {77, 2}, {67, 4}, {78, 4}, {79, 6}};
    for (const auto &m : models) {
        // The group title is singular only in the one-key dialog.
        const QString title = m.second == 1 ? "Input settings" : "Inputs settings";
        QTest::addRow("type %d, OK", m.first) << m.first << m.second << title << true;
        QTest::addRow("type %d, Cancel", m.first) << m.first << m.second << title << false;
    }
}

void TestZiqForms::okWritesEverythingCancelNothing()
{
    QFETCH(int, type);
    QFETCH(int, rows);
    QFETCH(bool, ok);
    ParamFormFixture f;
    QBaseModule *module = newModule(f, type);
    QVERIFY(module);
    module->setName(QStringLiteral("before"));
    QParamBacklight *param = paramOf(module);
    QVERIFY(param);
    // A value to recognise later: the dialog offers no box for it, so it must come through both OK
    // and Cancel as 40.
    param->setDayOffIntensity(40);
    param->setNightIntensityMode(QParamBacklight::UserNight);
    const QColor offBefore = outputOf(module, rows, 0)->getLedColor2();

    // opened from the last LED: only its name is marked
    QScopedPointer<QDialog> d(openFor(rows, module->getIo(2 * rows - 1)));
    QTEST(child<QGroupBox>(*d, "groupBox2")->title(), "inputsTitle");
    for (QLineEdit *edit : d->findChildren<QLineEdit *>())
        QCOMPARE(edit->styleSheet().contains(QLatin1String("red")),
                 edit->objectName() == QStringLiteral("lineEditOutput%1").arg(rows));
    QCOMPARE(child<QLabel>(*d, "labelTypeValue")->text(), module->getReferenceName());
    ChosenNamedColor chooser(QColor(Qt::cyan));
    child<QLineEdit>(*d, "lineEditName")->setText(QStringLiteral("after"));
    // An empty name is accepted and must be written like another. The check after the click works
    // for Cancel only because the input has a name to begin with.
    d->findChild<QLineEdit *>(QStringLiteral("lineEditInput%1").arg(rows))->setText(QString());
    longPushBox(*d, rows, 1)->setChecked(true);
    // Right click first: the list of offered names must still be empty afterwards, which could not
    // be checked once the left click has filled it.
    QTest::mouseClick(d->findChild<QColorShape *>(QStringLiteral("labelOff1")), Qt::RightButton);
    QVERIFY(chooser.offered.isEmpty());
    QTest::mouseClick(d->findChild<QColorShape *>(QStringLiteral("labelOff1")), Qt::LeftButton);
    QCOMPARE(chooser.offered, QColorShape::basicColorNames());
    // The night intensity is entered before the mode goes to Disabled, a mode that locks this box
    // in nightModeRules. OK must still store the 100.
    child<QSpinBox>(*d, "spinBoxNightOn")->setValue(100);
    child<QComboBox>(*d, "comboBoxMode")->setCurrentText(QStringLiteral("Disabled"));
    clickButton(*d, "buttonBox", ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);

    QCOMPARE(module->getName(), ok ? QStringLiteral("after") : QStringLiteral("before"));
    QCOMPARE(module->getIo(rows - 1)->getName().isEmpty(), ok);
    QCOMPARE(static_cast<QInputIo *>(module->getIo(0))->isLongPushSelected(), ok);
    // The swatch labelOff1 edits the second colour of the first LED; after Cancel the colour read
    // before the dialog opened must be back unchanged.
    QCOMPARE(outputOf(module, rows, 0)->getLedColor2(), ok ? QColor(Qt::cyan) : offBefore);
    QCOMPARE(int(param->getNightOnIntensity()) == 100, ok);
    // the off intensities have no widget: OK keeps them as stored
    QCOMPARE(int(param->getDayOffIntensity()), 40);
    QCOMPARE(param->getNightIntensityMode(), ok ? QParamBacklight::NoNightChange : QParamBacklight::UserNight);
}

void TestZiqForms::intensitiesBeyondTheBoxesKeptUntilEdited_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("edited");
    QTest::newRow("type 65, untouched") << 65 << 1 << false;
    QTest::newRow("type 79, untouched") << 79 << 6 << false;
    // The only edited row uses the four-key dialog, while the untouched rows take the smallest and
    // the largest.
    QTest::newRow("type 67, night on edited") << 67 << 4 << true;
}

// On intensities beyond the boxes' 100 %: an OK that did not edit a box
// keeps its intensity as stored; an edited box writes what it shows.
void TestZiqForms::intensitiesBeyondTheBoxesKeptUntilEdited()
{
    QFETCH(int, type);
    QFETCH(int, rows);
    QFETCH(bool, edited);
    ParamFormFixture f;
    QBaseModule *module = newModule(f, type);
    QVERIFY(module);
    QParamBacklight *param = paramOf(module);
    QVERIFY(param);
    param->setDayOnIntensity(150);
    param->setNightOnIntensity(255);
    QScopedPointer<QDialog> d(openFor(rows, module->getIo(0)));
    auto *nightOn = child<QSpinBox>(*d, "spinBoxNightOn");
    // 255 is clamped to the top of the box, so the display alone cannot say whether the user chose
    // 100.
    QCOMPARE(nightOn->value(), 100);
    if (edited) {
        // The detour through 99 is needed for an edit to register, since setting the number
        // already shown is no change.
        nightOn->setValue(99);
        nightOn->setValue(100);
    }
    clickButton(*d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(d->result(), int(QDialog::Accepted));
    // The day box is never touched, so its 150 stays even when the night box was edited.
    QCOMPARE(int(param->getDayOnIntensity()), 150);
    QCOMPARE(int(param->getNightOnIntensity()), edited ? 100 : 255);
}

void TestZiqForms::nightModeRules_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("times");
    QTest::addColumn<bool>("nightIntensity");
    QTest::newRow("disabled") << 0 << "Disabled" << false << false;
    QTest::newRow("astronomical") << 1 << "Astronomical" << false << true;
    QTest::newRow("user") << 2 << "User" << true << true;
    // Mode 5 matches no item, so the widgets follow the first one: times locked, night intensity
    // open, as for Astronomical.
    QTest::newRow("unknown leaves the first item") << 5 << "Astronomical" << false << true;
}

void TestZiqForms::nightModeRules()
{
    QFETCH(int, stored);
    QFETCH(bool, times);
    QFETCH(bool, nightIntensity);
    ParamFormFixture f;
    QBaseModule *module = newModule(f, QBaseModuleDefs::TypeOziq02);
    paramOf(module)->setNightIntensityMode(QParamBacklight::NightIntensityMode(stored));
    ziq02form d(nullptr, module->getIo(0));
    QTEST(child<QComboBox>(d, "comboBoxMode")->currentText(), "shown");
    QCOMPARE(child<QTimeEdit>(d, "timeEditBegin")->isEnabled(), times);
    QCOMPARE(child<QTimeEdit>(d, "timeEditEnd")->isEnabled(), times);
    QCOMPARE(child<QSpinBox>(d, "spinBoxNightOn")->isEnabled(), nightIntensity);
    QVERIFY(child<QSpinBox>(d, "spinBoxDayOn")->isEnabled());
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    // OK stores the item shown: 5 turns into 1, while 0, 1 and 2 come back as they were.
    QCOMPARE(int(paramOf(module)->getNightIntensityMode()), stored > 2 ? 1 : stored);
}

// The six-key dialog leaves a stored mode no item carries on the first item
// of the list, shows what that item allows and stores it on OK, as the
// smaller ones do; Cancel keeps the stored mode.
void TestZiqForms::sixKeysShowAnUnknownNightModeAsTheFirstItem()
{
    ParamFormFixture f;
    QBaseModule *module = newModule(f, QBaseModuleDefs::TypeOyok06);
    QVERIFY(module);
    // 3 is the first number past the modes 0 to 2 that the list can show.
    paramOf(module)->setNightIntensityMode(QParamBacklight::NightIntensityMode(3));
    {
        ziq06form d(nullptr, module->getIo(0));
        auto *mode = child<QComboBox>(d, "comboBoxMode");
        // Index 0 and not -1: the list must have a current item, since the enabled widgets and the
        // value stored on OK both follow from it.
        QCOMPARE(mode->currentIndex(), 0);
        QCOMPARE(mode->currentText(), QStringLiteral("Astronomical"));
        QVERIFY(!child<QTimeEdit>(d, "timeEditBegin")->isEnabled());
        QVERIFY(child<QSpinBox>(d, "spinBoxNightOn")->isEnabled());
        clickButton(d, "buttonBox", QDialogButtonBox::Cancel);
    }
    // Looking at the substitute must not store it: after Cancel the module still holds 3.
    QCOMPARE(int(paramOf(module)->getNightIntensityMode()), 3);
    {
        // Opened afresh and confirmed without an edit, so the change from 3 to Astronomical comes
        // from OK alone.
        ziq06form d(nullptr, module->getIo(0));
        clickButton(d, "buttonBox", QDialogButtonBox::Ok);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    QCOMPARE(paramOf(module)->getNightIntensityMode(), QParamBacklight::AstronomicalNight);
    ziq06form d(nullptr, module->getIo(0));
    // Changing the item in an open dialog must unlock the times at once; the earlier openings only
    // showed the state set while loading.
    child<QComboBox>(d, "comboBoxMode")->setCurrentText(QStringLiteral("User"));
    QVERIFY(child<QTimeEdit>(d, "timeEditBegin")->isEnabled());
    QVERIFY(child<QSpinBox>(d, "spinBoxNightOn")->isEnabled());
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(paramOf(module)->getNightIntensityMode(), QParamBacklight::UserNight);
}

void TestZiqForms::linkThatForcesLongPushLocksTheBox()
{
    ParamFormFixture f;
    QBaseModule *module = newModule(f, QBaseModuleDefs::TypeOziq01);
    // A one-key module has its single input at IO 0, and the matching box carries no number.
    auto *input = static_cast<QInputIo *>(module->getIo(0));
    QVERIFY(forceLongPushByLink(f, input));
    ziq01form d(nullptr, input);
    auto *locked = child<QCheckBox>(d, "checkBoxLongPush");
    QVERIFY(!locked->isEnabled());
    QVERIFY(locked->isChecked());
    QCOMPARE(locked->toolTip(), QStringLiteral("Long push selection is forced due to a link"));
    // The box is locked, yet OK still goes through the input and must leave the forced long push
    // selected.
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QVERIFY(input->isLongPushSelected());
}

void TestZiqForms::refusals_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("message");
    QTest::newRow("four-key module in the two-key dialog") << 2 << 67 << "Bad module type";
    QTest::newRow("another family") << 1 << int(QBaseModuleDefs::TypeOkew04) << "Bad module type";
    // Too few keys are refused like too many: a four-key module fits neither the two-key nor the
    // six-key dialog.
    QTest::newRow("four-key module in the six-key dialog") << 6 << 78 << "Bad module type";
}

// A module the dialog does not serve closes it without a write.
void TestZiqForms::refusals()
{
    QFETCH(int, rows);
    QFETCH(int, type);
    QFETCH(QString, message);
    ParamFormFixture f;
    QBaseModule *module = newModule(f, type);
    QVERIFY(module);
    // Set up before the dialog is built, so a message logged during construction is caught as
    // well.
    LogCapture log;
    QScopedPointer<QDialog> d(openFor(rows, module->getIo(0)));
    // Connected only after construction, so the single rejection must arrive while settle()
    // processes events, not from inside the constructor.
    QSignalSpy rejected(d.data(), &QDialog::rejected);
    settle();
    QCOMPARE(rejected.size(), 1);
    QVERIFY(log.contains(message));
    // The same dialog without an IO: OK has no module to write to and has to end as Rejected.
    QScopedPointer<QDialog> empty(openFor(rows, nullptr));
    clickButton(*empty, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(empty->result(), int(QDialog::Rejected));
    // Covers both dialogs above, since the flag was last cleared in newModule.
    QVERIFY(!f.oif().isModified());
}

// Defines main(), so this test builds into a program of its own, apart from other files that use
// the macro.
QTEST_MAIN(TestZiqForms)
#include "tst_ziqforms.moc"
