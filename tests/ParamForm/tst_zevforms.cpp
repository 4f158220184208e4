/*
 * Checks the settings dialogs of the two-, four- and six-row OZEV modules from the outside:
 * widgets are found by object name, operated as a user would, and the module behind them is read
 * back. The usual path is a fixture that adds a module, a dialog opened on one of its IOs, edits,
 * then OK or Cancel. In these modules the inputs come first in the IO list and the LEDs follow,
 * and the index arithmetic below rests on that. Colour choosers are replaced by a static hook on
 * QColorShape, so a test that clicks a swatch must install its answer before the click.
 */
#include <QtTest>

#include "paramformfixture.h"
#include "zev02form.h"
#include "zev04form.h"
#include "zev06form.h"

#include "IoObj/qinputio.h"
#include "IoObj/qzevio.h"
#include "ModuleObj/mybasezevxmodule.h"
#include "LinkObj/qbaselink.h"
#include "ParamObj/qparambx.h"
#include "ParamObj/qparamledcolor.h"
#include "logcapture.h"
#include "Widgets/qcolorshape.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>

namespace {

using Factory = std::function<QDialog *(QBaseIo *)>;

// Ties a row count to the module type and the dialog that serve it. rows counts the inputs and
// equally the LEDs, so a module has its inputs at IO 0 to rows - 1 and its LEDs at rows to 2 *
// rows - 1.
struct Model {
    QBaseModuleDefs::ModuleType type;
    int rows;
    Factory open;
};

// Any count other than 2 or 4 gives the six-row model. The factories pass no parent, so the caller
// owns the dialog and must delete it, which the tests do through QScopedPointer.
Model model(int rows)
{
    switch (rows) {
    case 2:
        return {QBaseModuleDefs::TypeOzev02, 2, [](QBaseIo *io) { return new zev02form(nullptr, io); }};
    case 4:
        return {QBaseModuleDefs::TypeOzev04, 4, [](QBaseIo *io) { return new zev04form(nullptr, io); }};
    default:
        return {QBaseModuleDefs::TypeOzev06, 6, [](QBaseIo *io) { return new zev06form(nullptr, io); }};
    }
}

// Gives null when the module is of another family or its parameter is not a QParamBx; a null
// module also ends as null, because dynamic_cast passes null through.
QParamBx *paramOf(QBaseModule *module)
{
    auto *keys = dynamic_cast<MyBaseZevxModule *>(module);
    return keys ? dynamic_cast<QParamBx *>(keys->getBacklightParam()) : nullptr;
}

// k counts LEDs from 0 and skips the inputs: with rows 4 and k 2 it reads IO 6. The IO is
// dereferenced at once, so k must stay below rows.
QParamLedColor *colorsOf(QBaseModule *module, int rows, int k)
{
    return dynamic_cast<QParamLedColor *>(module->getIo(rows + k)->getParam());
}

// Rows are numbered from 1 in the object names, so stem labelOn with r 2 looks for labelOn2.
// Returns null when there is no such child of type T; QWidget as T accepts whatever widget class
// carries the name.
template <typename T> T *row(const QWidget &d, const char *stem, int r)
{
    return d.findChild<T *>(QString::fromLatin1(stem) + QString::number(r));
}

// Every colour dialog answers with `color` while the chooser lives.
struct ChosenColor {
    // The hook captures this, so the object must stay where it was built and alive as long as the
    // hook is set. A second chooser would replace the first one's answer, and the end of either
    // would clear the hook.
    explicit ChosenColor(const QColor &color)
    {
        QColorShape::setAnyColorChooser([this, color](QColor &c) {
            ++asked;
            c = color;
            return true;
        });
    }
    // The hook is static and outlives the test, so it is emptied here; otherwise a later click
    // would call a lambda whose object is gone.
    ~ChosenColor() { QColorShape::setAnyColorChooser({}); }
    // Counts the requests, which tells a click that opened no chooser from one that returned the
    // colour already shown.
    int asked = 0;
};

void clickSwatch(QColorShape *swatch, Qt::MouseButton button)
{
    QTest::mouseClick(swatch, button);
}

} // namespace

// Qt Test runs the private slots as tests, feeding each from the slot of the same name ending in
// _data where one exists. initTestCase and cleanup are called by the framework around them. A
// helper must therefore stay out of the slots section, as newModule does.
class TestZevForms : public QObject
{
    Q_OBJECT
private slots:
    // what a test released with deleteLater() goes before the next test, not never
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Fixes the default locale before the first test, so text formatted with it does not depend on
    // the machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void formsHoldTheirRows_data();
    void formsHoldTheirRows();
    void okWritesEverythingCancelNothing_data();
    void okWritesEverythingCancelNothing();
    void intensitiesBeyondTheBoxesKeptUntilEdited_data();
    void intensitiesBeyondTheBoxesKeptUntilEdited();
    void nightModeRules_data();
    void nightModeRules();
    void openedIoIsMarked();
    void swatchClicks();
    void linkThatForcesLongPushLocksTheBox();
    void refusals();

private:
    // The modified flag is cleared after the module is added, so a flag found set later comes from
    // what the test did and not from its preparation.
    QBaseModule *newModule(ParamFormFixture &f, QBaseModuleDefs::ModuleType type)
    {
        QBaseModule *module = f.addModule(type, 0x21, QVersionNumber(2, 3));
        f.oif().setModified(false);
        return module;
    }
};

void TestZevForms::formsHoldTheirRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("reference");
    // Two more rows add 56 pixels of height at the same width: 463, 519, 575.
    QTest::newRow("OZEV02") << 2 << QSize(726, 463) << "OZEV02";
    QTest::newRow("OZEV04") << 4 << QSize(726, 519) << "OZEV04";
    QTest::newRow("OZEV06") << 6 << QSize(726, 575) << "OZEV06";
}

void TestZevForms::formsHoldTheirRows()
{
    QFETCH(int, rows);
    QFETCH(QString, reference);
    ParamFormFixture f;
    const Model m = model(rows);
    // Opened without an IO, the dialog must still have its full set of widgets, so the layout is
    // checked before a module exists.
    QScopedPointer<QDialog> empty(m.open(nullptr));
    QTEST(empty->size(), "size");
    for (const char *stem : {"lineEditInput", "lineEditOutput", "labelOn", "labelOff", "checkBoxLongPush"}) {
        for (int r = 1; r <= rows; ++r)
            QVERIFY2(row<QWidget>(*empty, stem, r), stem);
        // The row after the last must be absent: the two-row dialog may have no lineEditInput3.
        QVERIFY(!row<QWidget>(*empty, stem, rows + 1));
    }
    QCOMPARE(row<QLineEdit>(*empty, "lineEditInput", 1)->maxLength(), 63);
    QCOMPARE(row<QLineEdit>(*empty, "lineEditOutput", rows)->maxLength(), 63);
    // This ceiling is what makes stored intensities above 100 a special case in
    // intensitiesBeyondTheBoxesKeptUntilEdited.
    QCOMPARE(child<QSpinBox>(*empty, "spinBoxNightOff")->maximum(), 100);

    QBaseModule *module = newModule(f, m.type);
    QVERIFY(module);
    // Declared after the fixture and so destroyed before it; the dialog never outlives the fixture
    // its IO came from.
    QScopedPointer<QDialog> d(m.open(module->getIo(0)));
    QCOMPARE(d->windowTitle(), QStringLiteral("Settings of %1").arg(reference));
    QCOMPARE(child<QLabel>(*d, "labelTypeValue")->text(), reference);
    QCOMPARE(child<QLabel>(*d, "labelVersionValue")->text(), module->getVersionInString());
    QStringList modes;
    for (int i = 0; i < child<QComboBox>(*d, "comboBoxMode")->count(); ++i)
        modes << child<QComboBox>(*d, "comboBoxMode")->itemText(i);
    // The order matters: the first entry is the one shown for an unknown mode. An index is not a
    // mode value either, as nightModeRules pairs 0 with Disabled and 1 with Astronomical.
    QCOMPARE(modes, (QStringList{"Astronomical", "Disabled", "User"}));
}

void TestZevForms::okWritesEverythingCancelNothing_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("ok");
    for (int rows : {2, 4, 6}) {
        QTest::addRow("OZEV0%d, OK", rows) << rows << true;
        QTest::addRow("OZEV0%d, Cancel", rows) << rows << false;
    }
}

void TestZevForms::okWritesEverythingCancelNothing()
{
    QFETCH(int, rows);
    QFETCH(bool, ok);
    ParamFormFixture f;
    const Model m = model(rows);
    QBaseModule *module = newModule(f, m.type);
    QVERIFY(module);
    module->setName(QStringLiteral("before"));
    QParamBx *param = paramOf(module);
    // Mode and sound start on values other than those picked in the dialog below, so a write and a
    // missing write give different results.
    param->setNightIntensityMode(QParamBacklight::UserNight);
    param->setSoundMode(QParamBx::Tick);
    const QColor onBefore = colorsOf(module, rows, rows - 1)->getOnColor();

    // Opened on the first LED, yet the edits below touch the name of the module, inputs, other
    // LEDs and the shared parameter: the dialog covers the whole module whichever IO opened it.
    QScopedPointer<QDialog> d(m.open(module->getIo(rows)));
    ChosenColor chooser(QColor(Qt::green));
    child<QLineEdit>(*d, "lEModuleName")->setText(QStringLiteral("after"));
    // Edits fall on the first and last rows on purpose: a row mapped to the wrong IO shows up at
    // the ends. With 4 rows, lineEditInput4 must reach IO 3 and lineEditOutput1 must reach IO 4.
    row<QLineEdit>(*d, "lineEditInput", rows)->setText(QStringLiteral("Last key"));
    row<QCheckBox>(*d, "checkBoxLongPush", 1)->setChecked(true);
    row<QLineEdit>(*d, "lineEditOutput", 1)->setText(QStringLiteral("First LED"));
    clickSwatch(row<QColorShape>(*d, "labelOn", rows), Qt::LeftButton);
    QCOMPARE(chooser.asked, 1);
    child<QSpinBox>(*d, "spinBoxDayOn")->setValue(100);
    child<QSpinBox>(*d, "spinBoxNightOff")->setValue(7);
    child<QComboBox>(*d, "comboBoxMode")->setCurrentText(QStringLiteral("Astronomical"));
    child<QComboBox>(*d, "comboBoxSound")->setCurrentText(QStringLiteral("Beep"));
    child<QTimeEdit>(*d, "timeEditBegin")->setTime(QTime(21, 15));
    clickButton(*d, "buttonBoxOkCancel", ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);

    QCOMPARE(d->result(), int(ok ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(module->getName(), ok ? QStringLiteral("after") : QStringLiteral("before"));
    // Comparing an equality with ok covers both outcomes in one line: after OK the new value must
    // be there, after Cancel it must not. Where the old value is known, the checks compare with it
    // directly.
    QCOMPARE(module->getIo(rows - 1)->getName() == QStringLiteral("Last key"), ok);
    QCOMPARE(static_cast<QInputIo *>(module->getIo(0))->isLongPushSelected(), ok);
    QCOMPARE(module->getIo(rows)->getName() == QStringLiteral("First LED"), ok);
    QCOMPARE(colorsOf(module, rows, rows - 1)->getOnColor(), ok ? QColor(Qt::green) : onBefore);
    QCOMPARE(int(param->getDayOnIntensity()) == 100, ok);
    QCOMPARE(int(param->getNightOffIntensity()) == 7, ok);
    QCOMPARE(param->getNightIntensityMode(), ok ? QParamBacklight::AstronomicalNight : QParamBacklight::UserNight);
    QCOMPARE(param->getSoundMode(), ok ? QParamBx::Beep : QParamBx::Tick);
    QCOMPARE(param->getNightBeginTime() == QTime(21, 15), ok);
}

void TestZevForms::intensitiesBeyondTheBoxesKeptUntilEdited_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("edited");
    for (int rows : {2, 4, 6})
        QTest::addRow("OZEV0%d, untouched", rows) << rows << false;
    QTest::newRow("OZEV04, day on edited") << 4 << true;
}

// Intensities beyond the boxes' 100 %: an OK that did not edit a box keeps
// its intensity as stored; an edited box writes what it shows.
void TestZevForms::intensitiesBeyondTheBoxesKeptUntilEdited()
{
    QFETCH(int, rows);
    QFETCH(bool, edited);
    ParamFormFixture f;
    const Model m = model(rows);
    QBaseModule *module = newModule(f, m.type);
    QVERIFY(module);
    QParamBx *param = paramOf(module);
    // Four different values, all above the boxes' limit, so an intensity written to its neighbour
    // would be noticed; 101 is the nearest one past the limit.
    param->setDayOffIntensity(150);
    param->setNightOffIntensity(255);
    param->setDayOnIntensity(101);
    param->setNightOnIntensity(200);
    QScopedPointer<QDialog> d(m.open(module->getIo(0)));
    auto *dayOn = child<QSpinBox>(*d, "spinBoxDayOn");
    // The box clamps 101 to 100, so what it shows differs from what is stored although nobody
    // edited it.
    QCOMPARE(dayOn->value(), 100);
    if (edited) {
        // Setting 100 on a box that already shows 100 changes nothing and emits no valueChanged.
        // Going through 99 makes a real edit that ends on the same number.
        dayOn->setValue(99);
        dayOn->setValue(100);
    }
    clickButton(*d, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(int(param->getDayOffIntensity()), 150);
    QCOMPARE(int(param->getNightOffIntensity()), 255);
    // Only the edited box writes: 101 becomes 100, while the other three keep 150, 255 and 200
    // even in the edited row.
    QCOMPARE(int(param->getDayOnIntensity()), edited ? 100 : 101);
    QCOMPARE(int(param->getNightOnIntensity()), 200);
}

void TestZevForms::nightModeRules_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("sound");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("soundShown");
    QTest::addColumn<bool>("times");
    QTest::addColumn<bool>("nightIntensities");
    QTest::newRow("disabled") << 0 << 1 << "Disabled" << "Tick" << false << false;
    QTest::newRow("astronomical") << 1 << 2 << "Astronomical" << "Beep" << false << true;
    QTest::newRow("user") << 2 << 0 << "User" << "Sound disabled" << true << true;
    // a value the lists do not know shows the first entry, which OK stores
    QTest::newRow("unknown modes") << 7 << 9 << "Astronomical" << "Beep" << false << true;
}

void TestZevForms::nightModeRules()
{
    QFETCH(int, stored);
    QFETCH(int, sound);
    QFETCH(bool, times);
    QFETCH(bool, nightIntensities);
    ParamFormFixture f;
    QBaseModule *module = newModule(f, QBaseModuleDefs::TypeOzev04);
    QParamBx *param = paramOf(module);
    param->setNightIntensityMode(QParamBacklight::NightIntensityMode(stored));
    param->setSoundMode(QParamBx::SoundMode(sound));
    LogCapture log;
    zev04form d(nullptr, module->getIo(0));
    QTEST(child<QComboBox>(d, "comboBoxMode")->currentText(), "shown");
    QTEST(child<QComboBox>(d, "comboBoxSound")->currentText(), "soundShown");
    QCOMPARE(child<QTimeEdit>(d, "timeEditBegin")->isEnabled(), times);
    QCOMPARE(child<QTimeEdit>(d, "timeEditEnd")->isEnabled(), times);
    QCOMPARE(child<QSpinBox>(d, "spinBoxNightOn")->isEnabled(), nightIntensities);
    QCOMPARE(child<QSpinBox>(d, "spinBoxNightOff")->isEnabled(), nightIntensities);
    // The day box stays enabled in each mode, as the mode governs only the night widgets.
    QVERIFY(child<QSpinBox>(d, "spinBoxDayOn")->isEnabled());
    clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    // Known values survive an OK unchanged. The unknown row stores what was shown instead: mode 7
    // becomes 1 and sound 9 becomes 2.
    QCOMPARE(int(param->getNightIntensityMode()), stored > 2 ? 1 : stored);
    QCOMPARE(int(param->getSoundMode()), sound > 2 ? 2 : sound);
}

void TestZevForms::openedIoIsMarked()
{
    ParamFormFixture f;
    QBaseModule *module = newModule(f, QBaseModuleDefs::TypeOzev04);
    // IO 4 + 2 lies past the four inputs, at the LED with zero-based index 2, hence
    // lineEditOutput3; IO 0 is lineEditInput1.
    const QList<QPair<int, QString>> cases{{4 + 2, "lineEditOutput3"}, {0, "lineEditInput1"}};
    for (const auto &c : cases) {
        zev04form d(nullptr, module->getIo(c.first));
        // Looks at all line edits of the dialog, so a mark on the wrong one fails just like a
        // missing mark.
        for (QLineEdit *edit : d.findChildren<QLineEdit *>())
            QCOMPARE(edit->styleSheet() == QLatin1String("QLineEdit {color:red}"), edit->objectName() == c.second);
    }
}

void TestZevForms::swatchClicks()
{
    ParamFormFixture f;
    QBaseModule *module = newModule(f, QBaseModuleDefs::TypeOzev02);
    const QColor before = colorsOf(module, 2, 0)->getOffColor();
    zev02form d(nullptr, module->getIo(0));
    ChosenColor chooser(QColor(Qt::yellow));
    auto *swatch = child<QColorShape>(d, "labelOff1");
    QCOMPARE(swatch->getColor(), before);
    // The right click comes first, while the swatch still has its stored colour; after the left
    // click an unwanted change could no longer be told apart.
    clickSwatch(swatch, Qt::RightButton);
    QCOMPARE(chooser.asked, 0);
    QCOMPARE(swatch->getColor(), before);
    clickSwatch(swatch, Qt::LeftButton);
    QCOMPARE(swatch->getColor(), QColor(Qt::yellow));
    clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Cancel);
    // The yellow lived only in the swatch: Cancel leaves the LED's own colour as it was.
    QCOMPARE(colorsOf(module, 2, 0)->getOffColor(), before);
}

void TestZevForms::linkThatForcesLongPushLocksTheBox()
{
    ParamFormFixture f;
    QBaseModule *module = newModule(f, QBaseModuleDefs::TypeOzev02);
    // IO 1 is the second input, so its box is checkBoxLongPush2, and the box of the first row must
    // stay free.
    auto *input = static_cast<QInputIo *>(module->getIo(1));
    QVERIFY(forceLongPushByLink(f, input));

    zev02form d(nullptr, input);
    auto *locked = child<QCheckBox>(d, "checkBoxLongPush2");
    QVERIFY(!locked->isEnabled());
    QVERIFY(locked->isChecked());
    QCOMPARE(locked->toolTip(), QStringLiteral("Long push selection is forced due to a link"));
    QVERIFY(child<QCheckBox>(d, "checkBoxLongPush1")->isEnabled());
    clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QVERIFY(input->isLongPushSelected());
}

// A module of another family, or none, closes the dialog without a write.
void TestZevForms::refusals()
{
    ParamFormFixture f;
    QBaseModule *other = f.addModule(QBaseModuleDefs::TypeOkew04, 3, QVersionNumber(1));
    // Created last because newModule clears the modified flag, which covers the adding of the
    // other module too; the final check needs that.
    QBaseModule *ozev02 = newModule(f, QBaseModuleDefs::TypeOzev02);
    {
        LogCapture log;
        zev04form d(nullptr, other->getIo(0));
        // The spy is attached after the constructor has returned, so the one rejection it counts
        // must come later, while settle() runs. A dialog that rejected inside its constructor
        // would fail here.
        QSignalSpy rejected(&d, &QDialog::rejected);
        settle();
        QCOMPARE(rejected.size(), 1);
        QVERIFY(log.contains(QStringLiteral("Unable to convert QBaseModule to QZev04Module")));
    }
    {
        // an OZEV02 has LEDs where an OZEV04 has its third and fourth inputs
        LogCapture log;
        zev04form d(nullptr, ozev02->getIo(0));
        QSignalSpy rejected(&d, &QDialog::rejected);
        settle();
        QCOMPARE(rejected.size(), 1);
        QVERIFY(log.contains(QStringLiteral("Unable to convert QBaseIo to QInputIo")));
    }
    {
        // Without an IO there is nothing to store, and even OK must end as Rejected.
        zev06form d(nullptr, nullptr);
        clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Ok);
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
    QVERIFY(!f.oif().isModified());
}

// Supplies main() with an application object. The class is declared in a .cpp with Q_OBJECT, so
// its moc output has to be included below it.
QTEST_MAIN(TestZevForms)
#include "tst_zevforms.moc"
