/*
 * Drives the one-, two-, four- and six-key parameter dialogs through their widgets and checks what
 * they show and what OK or Cancel leaves in the module. model() gives the dialog for a key count,
 * while row() and child() find widgets by object name, so one test body serves four forms whose
 * names differ. A test that needs a module builds its own fixture, makes the module with
 * newModule(), sets stored values, opens the dialog on one of the module's IOs, then edits and
 * clicks. The results are read back from the module and its backlight parameters, not from the
 * dialog. Stored values must therefore be set before the dialog is opened, as the form is filled
 * from them.
 */
#include <QtTest>

#include "b1form.h"
#include "b2form.h"
#include "b4form.h"
#include "b6form.h"
#include "paramformfixture.h"

#include "IoObj/qinputio.h"
#include "ModuleObj/mybxbasemodule.h"
#include "ParamObj/qparambacklight.h"
#include "logcapture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>

namespace {

// What differs between the dialogs as far as the tests care. `open` accepts a null IO and returns
// a new dialog without a parent, so the caller owns it; the tests put it in a QScopedPointer.
struct Model {
    QBaseModuleDefs::ModuleType type;
    int keys;
    const char *buttonBox;
    std::function<QDialog *(QBaseIo *)> open;
};

// A count other than 1, 2 or 4 falls through to the six-key entry, so test rows have to keep to 1,
// 2, 4 and 6.
Model model(int keys)
{
    switch (keys) {
    case 1:
        return {QBaseModuleDefs::TypeB1, 1, "buttonBoxCOk", [](QBaseIo *io) { return new b1form(nullptr, io); }};
    case 2:
        return {QBaseModuleDefs::TypeB2, 2, "buttonBox", [](QBaseIo *io) { return new b2form(nullptr, io); }};
    case 4:
        return {QBaseModuleDefs::TypeB4, 4, "buttonBox", [](QBaseIo *io) { return new b4form(nullptr, io); }};
    default:
        return {QBaseModuleDefs::TypeB6, 6, "buttonBox", [](QBaseIo *io) { return new b6form(nullptr, io); }};
    }
}

// A row widget by the stem of the larger forms; the one-key form names its
// single row without a number, and its boxes as if they were combo boxes.
template <typename T> T *row(const QWidget &d, int keys, const char *stem, int k)
{
    // With four keys, stem "checkBoxLongPush" and k = 3 give "checkBoxLongPush3". With one key the
    // same stem gives "comboBoxLongPush" and k is ignored; the widget is still looked up as a T,
    // here a QCheckBox.
    QString name = QString::fromLatin1(stem);
    if (keys == 1)
        name.replace(QLatin1String("checkBox"), QLatin1String("comboBox"));
    else
        name += QString::number(k);
    // The Latin-1 copy lives until the end of this full expression, so the pointer stays valid
    // throughout the lookup. A name that is not found ends the whole program in child().
    return child<T>(d, name.toLatin1().constData());
}

// The tests keep this pointer across the click on OK and read the written values through it. For a
// "before" state they copy the object, since the pointer follows later writes.
QParamBacklight *paramOf(MyBxBaseModule *module)
{
    return module->getBacklightParam();
}

// Builds the full style sheet of a coloured terminal label. It is compared as a string, so the
// line breaks and the spaces after the commas count: a form with the same colours written
// differently would fail.
QString terminal(const char *text, const char *ground)
{
    return QStringLiteral("color: rgb(%1);\nbackground-color: rgb(%2);\nborder-color: rgb(0, 0, 0);")
        .arg(QLatin1String(text), QLatin1String(ground));
}

const char kBlack[] = "0, 0, 0";
const char kWhite[] = "255, 255, 255";

// Keeps the order of the list, so a comparison with the result checks the order of the entries as
// well as their texts.
QStringList items(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

// QtTest runs the private slots as tests and feeds each one the rows of the slot with the same
// name plus "_data". newModule() stands outside the slots section so that it is not taken for a
// test.
class TestBxForms : public QObject
{
    Q_OBJECT
private slots:
    // Set before any form exists, so that numbers and times are not formatted by the settings of
    // the machine running the test.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void formsAsDesigned_data();
    void formsAsDesigned();
    void okWritesEverythingCancelNothing_data();
    void okWritesEverythingCancelNothing();
    void nightHandlingFollowsTheMode_data();
    void nightHandlingFollowsTheMode();
    void familyRules_data();
    void familyRules();
    void wireColoursOfTheFlushMountedLine();
    void openedIoIsRed();
    void untouchedOkKeepsWhatTheBoxesCannotShow_data();
    void untouchedOkKeepsWhatTheBoxesCannotShow();
    void linkThatForcesLongPushLocksTheBox_data();
    void linkThatForcesLongPushLocksTheBox();
    void refusals_data();
    void refusals();

private:
    // Makes a module of the product line `family`, or gives null when it cannot be created or is
    // of another class. The number is part of the serial, so two modules with the same key count
    // in one fixture need different numbers.
    MyBxBaseModule *newModule(ParamFormFixture &f, int keys, int family, quint32 number = 0x21)
    {
        // The family is not set directly: it is carried by the version the module is created with
        // and read back from the module. A mismatch ends the program, because every later check
        // would then be about the wrong product line.
        auto *module = f.addModule<MyBxBaseModule>(model(keys).type, number, MyBxBaseModule::createVirtualVersion(family));
        if (module && module->getPushButtonFamily() != family)
            qFatal("family %d made %d", family, module->getPushButtonFamily());
        // Clears the mark left by the creation, so a test can later tell whether the dialog
        // changed the installation.
        f.oif().setModified(false);
        return module;
    }
};

// One row per form. The expectations are kept per row because the forms are not uniform: suffix,
// caption and bold module name vary between them, and the texts are compared exactly.
void TestBxForms::formsAsDesigned_data()
{
    QTest::addColumn<int>("keys");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("modelText");
    QTest::addColumn<int>("nameLimit");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("outputCommon");
    QTest::addColumn<bool>("boldModuleName");
    // the IO records keep 63 characters of a name
    const int name = 63;
    QTest::newRow("b1form") << 1 << QSize(800, 390) << "OVEQ01" << name << "%" << "Common (+12V)" << false;
    QTest::newRow("b2form") << 2 << QSize(800, 422) << "OVEQ02" << name << "" << "Commun (+12V)" << false;
    QTest::newRow("b4form") << 4 << QSize(800, 474) << "OVEQ04" << name << "%" << "Common (+12V)" << true;
    QTest::newRow("b6form") << 6 << QSize(800, 530) << "OVEQ06" << name << "%" << "Common (+12V)" << true;
}

void TestBxForms::formsAsDesigned()
{
    QFETCH(int, keys);
    QFETCH(int, nameLimit);
    // Opened without an IO, so the checks meet the form as it is before a module's values fill it.
    // No fixture is needed for that.
    QScopedPointer<QDialog> d(model(keys).open(nullptr));
    // QTEST compares with the named column of the current row directly, which is why `size` and
    // several other columns have no QFETCH above.
    QTEST(d->size(), "size");
    QTEST(child<QLabel>(*d, "labelModType")->text(), "modelText");
    QCOMPARE(child<QLabel>(*d, "labelVersionValue")->text(), QStringLiteral("254"));
    for (int k = 1; k <= keys; ++k) {
        QCOMPARE(row<QLabel>(*d, keys, "labelInput", k)->text(), QStringLiteral("#%1").arg(k));
        QCOMPARE(row<QLineEdit>(*d, keys, "lineEditInput", k)->maxLength(), nameLimit);
        QCOMPARE(row<QLineEdit>(*d, keys, "lineEditOutput", k)->maxLength(), nameLimit);
        QVERIFY(!row<QCheckBox>(*d, keys, "checkBoxLongPush", k)->isTristate());
        QVERIFY(row<QCheckBox>(*d, keys, "checkBoxInverted", k));
        QVERIFY(row<QLabel>(*d, keys, "labelOutput", k));
    }
    // Checks that the form has no row too many: the four-key form must not contain
    // "lineEditInput5". The one-key form is left out because its row has no number.
    if (keys > 1)
        QVERIFY(!d->findChild<QWidget *>(QStringLiteral("lineEditInput%1").arg(keys + 1)));
    QCOMPARE(child<QLineEdit>(*d, "lineEditModuleName")->maxLength(), 63);
    QTEST(child<QLineEdit>(*d, "lineEditModuleName")->font().bold(), "boldModuleName");
    QVERIFY(!row<QLineEdit>(*d, keys, "lineEditInput", 1)->font().bold());

    // QSpinBox pulls a value outside its range to the nearest limit without an error, so setting
    // 150 and -1 reveals the range 0 to 100.
    for (const char *name : {"spinBoxDayOff", "spinBoxNightOff", "spinBoxDayOn", "spinBoxNightOn"}) {
        auto *spin = child<QSpinBox>(*d, name);
        QTEST(spin->suffix(), "suffix");
        spin->setValue(150);
        QCOMPARE(spin->value(), 100);
        spin->setValue(-1);
        QCOMPARE(spin->value(), 0);
    }
    QCOMPARE(child<QLabel>(*d, "lblInputCommon")->text(), QStringLiteral("#0"));
    QCOMPARE(child<QLabel>(*d, "lblInputCommon")->styleSheet(), terminal(kBlack, kWhite));
    QCOMPARE(child<QLabel>(*d, "lblOutputCommon")->styleSheet(), terminal(kBlack, "255, 0, 0"));
    QTEST(child<QLabel>(*d, "lblOutputCommonText")->text(), "outputCommon");
    // The list is filled from the module's product line, so it has no entries while there is no
    // module.
    QCOMPARE(child<QComboBox>(*d, "comboBoxNightHandling")->count(), 0);
    // child() already ends the program on a missing widget, so these lines pin the object names,
    // odd spellings included, and the widget class: the two "lineEdit...intensity" names belong to
    // labels.
    QVERIFY(child<QLabel>(*d, "labalNigntHandling"));
    QVERIFY(child<QLabel>(*d, "LabelAdressValue"));
    QVERIFY(child<QLabel>(*d, "lineEditBlueintensity"));
    QVERIFY(child<QLabel>(*d, "lineEditRedintensity"));
    QVERIFY(child<QDialogButtonBox>(*d, model(keys).buttonBox));

    // typing stops at the form's limit, if it has one
    auto *name = row<QLineEdit>(*d, keys, "lineEditOutput", keys);
    // Sends key events, as typing does, instead of setting the text. With a limit of 63 all 40
    // characters arrive; a limit of 20 would leave 20.
    QTest::keyClicks(name, QString(40, QLatin1Char('x')));
    QCOMPARE(name->text().size(), qMin(40, nameLimit));
}

void TestBxForms::okWritesEverythingCancelNothing_data()
{
    QTest::addColumn<int>("keys");
    QTest::addColumn<bool>("ok");
    for (int keys : {1, 2, 4, 6}) {
        QTest::addRow("%d keys, OK", keys) << keys << true;
        QTest::addRow("%d keys, Cancel", keys) << keys << false;
    }
}

void TestBxForms::okWritesEverythingCancelNothing()
{
    QFETCH(int, keys);
    QFETCH(bool, ok);
    ParamFormFixture f;
    MyBxBaseModule *module = newModule(f, keys, 1);
    QVERIFY(module);
    module->setName(QStringLiteral("before"));
    QParamBacklight *param = paramOf(module);
    // Starts from a mode other than the "Astronomical" chosen below, so that the write of the mode
    // can be seen.
    param->setNightIntensityMode(QParamBacklight::UserNight);
    // A copy, not a second pointer: the Cancel rows compare the live object with it.
    const QParamBacklight before(*param);
    // The IOs are numbered keys first, then LEDs. With four keys, index 3 is the last key and
    // index 4, which is getIo(keys), the first LED. The cast is unchecked and relies on the index
    // being that of a key.
    auto *last = static_cast<QInputIo *>(module->getIo(keys - 1));
    const QString firstLed = module->getIo(keys)->getName();

    // Opened on the first key while the last row is edited, so the test also shows that OK writes
    // the rows of the other IOs.
    QScopedPointer<QDialog> d(model(keys).open(module->getIo(0)));
    child<QLineEdit>(*d, "lineEditModuleName")->setText(QStringLiteral("after"));
    row<QLineEdit>(*d, keys, "lineEditInput", keys)->setText(QStringLiteral("Last key"));
    row<QCheckBox>(*d, keys, "checkBoxLongPush", keys)->setChecked(true);
    row<QCheckBox>(*d, keys, "checkBoxInverted", keys)->setChecked(true);
    row<QLineEdit>(*d, keys, "lineEditOutput", 1)->clear();
    // The four intensities differ from each other, so two boxes written to each other's field
    // would be noticed.
    child<QSpinBox>(*d, "spinBoxDayOff")->setValue(11);
    child<QSpinBox>(*d, "spinBoxNightOff")->setValue(22);
    child<QSpinBox>(*d, "spinBoxDayOn")->setValue(100);
    child<QSpinBox>(*d, "spinBoxNightOn")->setValue(44);
    child<QTimeEdit>(*d, "timeEditBeginNight")->setTime(QTime(21, 15));
    child<QTimeEdit>(*d, "timeEditEndNight")->setTime(QTime(5, 45));
    child<QComboBox>(*d, "comboBoxNightHandling")->setCurrentText(QStringLiteral("Astronomical"));
    clickButton(*d, model(keys).buttonBox, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);

    QCOMPARE(d->result(), int(ok ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(module->getName(), ok ? QStringLiteral("after") : QStringLiteral("before"));
    // Comparing the test with `ok` covers both rows: after OK the name must be the typed one,
    // after Cancel it must not be.
    QCOMPARE(last->getName() == QStringLiteral("Last key"), ok);
    QCOMPARE(last->isLongPushSelected(), ok);
    QCOMPARE(last->isInverted(), ok);
    // a name left empty is stored empty
    QCOMPARE(module->getIo(keys)->getName(), ok ? QString() : firstLed);
    if (!ok) {
        QVERIFY(*param == before);
        return;
    }
    QCOMPARE(int(param->getDayOffIntensity()), 11);
    QCOMPARE(int(param->getNightOffIntensity()), 22);
    QCOMPARE(int(param->getDayOnIntensity()), 100);
    QCOMPARE(int(param->getNightOnIntensity()), 44);
    // The astronomical mode disables the two time boxes, yet the times they hold are still stored.
    QCOMPARE(param->getNightBeginTime(), QTime(21, 15));
    QCOMPARE(param->getNightEndTime(), QTime(5, 45));
    QCOMPARE(param->getNightIntensityMode(), QParamBacklight::AstronomicalNight);
}

// The stored number is not the position in the list: 1 is "Astronomical", the first entry, and 0
// is "Disabled", the second. The rows would catch a form that took one for the other.
void TestBxForms::nightHandlingFollowsTheMode_data()
{
    QTest::addColumn<int>("keys");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    for (int keys : {1, 2, 4, 6})
        QTest::addRow("%d keys", keys) << keys << 2 << "User";
    QTest::newRow("disabled") << 2 << 0 << "Disabled";
    QTest::newRow("astronomical") << 4 << 1 << "Astronomical";
    // a mode the list does not know leaves it on its first entry, which OK
    // stores
    QTest::newRow("unknown mode") << 6 << 7 << "Astronomical";
}

void TestBxForms::nightHandlingFollowsTheMode()
{
    QFETCH(int, keys);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    ParamFormFixture f;
    MyBxBaseModule *module = newModule(f, keys, 1);
    paramOf(module)->setNightIntensityMode(QParamBacklight::NightIntensityMode(stored));
    QScopedPointer<QDialog> d(model(keys).open(module->getIo(0)));
    auto *combo = child<QComboBox>(*d, "comboBoxNightHandling");
    QCOMPARE(items(combo), (QStringList{"Astronomical", "Disabled", "User"}));
    QCOMPARE(combo->currentText(), shown);

    // Which boxes can be edited in a mode. The two day intensities are not listed because holds()
    // requires them enabled in all three modes.
    struct Rule {
        QString mode;
        bool times;
        bool nightIntensities;
    };
    const QList<Rule> rules{{"User", true, true}, {"Astronomical", false, true}, {"Disabled", false, false}};
    auto holds = [&](const Rule &rule) {
        return child<QTimeEdit>(*d, "timeEditBeginNight")->isEnabled() == rule.times
               && child<QTimeEdit>(*d, "timeEditEndNight")->isEnabled() == rule.times
               && child<QSpinBox>(*d, "spinBoxNightOff")->isEnabled() == rule.nightIntensities
               && child<QSpinBox>(*d, "spinBoxNightOn")->isEnabled() == rule.nightIntensities
               && child<QSpinBox>(*d, "spinBoxDayOff")->isEnabled() && child<QSpinBox>(*d, "spinBoxDayOn")->isEnabled();
    };
    // the stored mode's rules hold from the start, then each choice's
    for (const Rule &rule : rules) {
        // For the stored mode 7 the list shows "Astronomical", so it is that mode's rule which
        // must hold on opening.
        if (rule.mode == shown)
            QVERIFY(holds(rule));
    }
    for (const Rule &rule : rules) {
        // Choosing the entry already shown changes nothing in the combo box, so in the "User" rows
        // the first pass checks the state left by opening the dialog.
        combo->setCurrentText(rule.mode);
        QVERIFY2(holds(rule), qPrintable(rule.mode));
    }
    // Goes back to the entry shown at first, since the loop ended on "Disabled" and OK stores the
    // entry then selected.
    combo->setCurrentText(shown);
    clickButton(*d, model(keys).buttonBox, QDialogButtonBox::Ok);
    // The modes 0 to 2 come back as they were; the stored 7 becomes 1, the number of the entry the
    // list fell back to.
    QCOMPARE(int(paramOf(module)->getNightIntensityMode()), stored > 2 ? 1 : stored);
}

// What of the night and intensity part a product line shows, and that OK
// writes back what it showed and keeps, as stored, what it did not.
void TestBxForms::familyRules_data()
{
    // `onLoaded` and `timesLoaded` say whether the form fills those boxes from the module. Where
    // it does not, the boxes stay at 0 and midnight, and OK must not store these in place of the
    // real values.
    QTest::addColumn<int>("keys");
    QTest::addColumn<int>("family");
    QTest::addColumn<bool>("groupsEnabled");
    QTest::addColumn<bool>("offShown");
    QTest::addColumn<QString>("onCaption");
    QTest::addColumn<bool>("commonsShown");
    QTest::addColumn<bool>("onLoaded");
    QTest::addColumn<bool>("timesLoaded");
    QTest::newRow("family 0, four keys") << 4 << 0 << false << true << "Red LEDs" << false << false << false;
    // the two-key form loads the night times of every line
    QTest::newRow("family 0, two keys") << 2 << 0 << false << true << "Red LEDs" << false << false << true;
    QTest::newRow("family 2") << 1 << 2 << true << true << "Red LED" << false << true << true;
    QTest::newRow("family 3") << 2 << 3 << true << false << "LED indicator" << false << true << true;
    QTest::newRow("family 4") << 4 << 4 << true << false << "Red LEDs" << true << true << true;
    QTest::newRow("family 5") << 6 << 5 << true << true << "Red LEDs" << false << true << true;
}

void TestBxForms::familyRules()
{
    QFETCH(int, keys);
    QFETCH(int, family);
    QFETCH(bool, groupsEnabled);
    QFETCH(bool, offShown);
    QFETCH(bool, commonsShown);
    QFETCH(bool, onLoaded);
    QFETCH(bool, timesLoaded);
    ParamFormFixture f;
    MyBxBaseModule *module = newModule(f, keys, family);
    QParamBacklight *param = paramOf(module);
    param->setNightIntensityMode(QParamBacklight::UserNight);
    // All values lie within the boxes' range and differ from each other and from 0, so an empty
    // box, a swapped one and a loaded one can be told apart.
    param->setDayOffIntensity(37);
    param->setNightOffIntensity(41);
    param->setDayOnIntensity(73);
    param->setNightOnIntensity(19);
    param->setNightBeginTime(QTime(21, 7));
    param->setNightEndTime(QTime(5, 53));
    // Copied before the dialog opens, as `param` points at the object that OK writes to.
    const QParamBacklight stored(*param);

    QScopedPointer<QDialog> d(model(keys).open(module->getIo(0)));
    QCOMPARE(child<QGroupBox>(*d, "groupBoxNight")->isEnabled(), groupsEnabled);
    QCOMPARE(child<QGroupBox>(*d, "groupBoxIntensity")->isEnabled(), groupsEnabled);
    QCOMPARE(child<QComboBox>(*d, "comboBoxNightHandling")->count(), groupsEnabled ? 3 : 0);
    // The dialog is never shown, so isVisible() would be false for all its widgets. isVisibleTo()
    // tells whether the widget would appear once the dialog did.
    for (const char *name : {"lineEditBlueintensity", "spinBoxDayOff", "spinBoxNightOff"})
        QCOMPARE(child<QWidget>(*d, name)->isVisibleTo(d.data()), offShown);
    QVERIFY(child<QWidget>(*d, "lineEditRedintensity")->isVisibleTo(d.data()));
    QTEST(child<QLabel>(*d, "lineEditRedintensity")->text(), "onCaption");
    for (const char *name : {"lblInputCommon", "lblInputCommonText", "lblOutputCommon", "lblOutputCommonText"})
        QCOMPARE(child<QWidget>(*d, name)->isVisibleTo(d.data()), commonsShown);
    QCOMPARE(child<QSpinBox>(*d, "spinBoxDayOn")->value(), onLoaded ? int(stored.getDayOnIntensity()) : 0);
    QCOMPARE(child<QTimeEdit>(*d, "timeEditBeginNight")->time(), timesLoaded ? stored.getNightBeginTime() : QTime(0, 0));

    // an untouched OK leaves every value as stored, also those the line
    // hides or leaves empty
    clickButton(*d, model(keys).buttonBox, QDialogButtonBox::Ok);
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(param->getDayOffIntensity(), stored.getDayOffIntensity());
    QCOMPARE(param->getNightOffIntensity(), stored.getNightOffIntensity());
    QCOMPARE(param->getDayOnIntensity(), stored.getDayOnIntensity());
    QCOMPARE(param->getNightOnIntensity(), stored.getNightOnIntensity());
    QCOMPARE(param->getNightBeginTime(), stored.getNightBeginTime());
    QCOMPARE(param->getNightEndTime(), stored.getNightEndTime());
    QCOMPARE(param->getNightIntensityMode(), QParamBacklight::UserNight);
}

// The outputs wear the inputs' colours in reverse order: grey is input 1 and output 6, purple
// input 2 and output 5. Text is white on purple and green, black on the rest.
void TestBxForms::wireColoursOfTheFlushMountedLine()
{
    ParamFormFixture f;
    MyBxBaseModule *module = newModule(f, 6, 4);
    b6form d(nullptr, module->getIo(0));
    const char *grey = "170, 170, 170", *purple = "170, 0, 127", *blue = "0, 170, 255", *green = "85, 170, 0",
               *yellow = "255, 255, 0", *orange = "255, 170, 0";
    const QStringList inputs{terminal(kBlack, grey),  terminal(kWhite, purple), terminal(kBlack, blue),
                             terminal(kWhite, green), terminal(kBlack, yellow), terminal(kBlack, orange)};
    const QStringList outputs{terminal(kBlack, orange), terminal(kBlack, yellow), terminal(kWhite, green),
                              terminal(kBlack, blue),   terminal(kWhite, purple), terminal(kBlack, grey)};
    for (int k = 1; k <= 6; ++k) {
        QCOMPARE(row<QLabel>(d, 6, "labelInput", k)->styleSheet(), inputs.at(k - 1));
        QCOMPARE(row<QLabel>(d, 6, "labelOutput", k)->styleSheet(), outputs.at(k - 1));
    }
    QCOMPARE(child<QLabel>(d, "lblInputCommon")->text(), QStringLiteral("#0"));
    QCOMPARE(child<QLabel>(d, "lblOutputCommon")->text(), QStringLiteral("#0"));
    QCOMPARE(child<QLabel>(d, "lblOutputCommon")->styleSheet(), terminal(kBlack, "255, 0, 0"));

    // the other lines give the terminals no colour
    MyBxBaseModule *plain = newModule(f, 6, 1, 0x22);
    b6form other(nullptr, plain->getIo(0));
    QVERIFY(row<QLabel>(other, 6, "labelInput", 1)->styleSheet().isEmpty());
}

// The name of the IO the dialog was opened on is shown in red. Position 4 + 2 of a four-key module
// is its third LED, hence "lineEditOutput3". The one-key form marks neither of its two, which the
// empty names stand for.
void TestBxForms::openedIoIsRed()
{
    ParamFormFixture f;
    const struct {
        int keys;
        int position;
        QString red;
    } cases[] = {{4, 4 + 2, "lineEditOutput3"}, {2, 1, "lineEditInput2"}, {6, 6 + 5, "lineEditOutput6"},
                 {1, 1, QString()}, {1, 0, QString()}};
    quint32 number = 0x30;
    for (const auto &c : cases) {
        MyBxBaseModule *module = newModule(f, c.keys, 1, ++number);
        QScopedPointer<QDialog> d(model(c.keys).open(module->getIo(c.position)));
        // This also reaches the line edits inside the spin and time boxes, which must not be red
        // either.
        for (QLineEdit *edit : d->findChildren<QLineEdit *>()) {
            const bool red = edit->styleSheet() == QLatin1String("QLineEdit {color:red}");
            QVERIFY2(red == (edit->objectName() == c.red), qPrintable(edit->objectName()));
        }
    }
}

void TestBxForms::untouchedOkKeepsWhatTheBoxesCannotShow_data()
{
    // `edited` is the object name of the one box the row changes; empty means that OK is clicked
    // with nothing touched.
    QTest::addColumn<int>("keys");
    QTest::addColumn<QString>("edited");
    for (int keys : {1, 2, 4, 6})
        QTest::addRow("%d keys, untouched", keys) << keys << QString();
    QTest::newRow("day off intensity edited") << 4 << "spinBoxDayOff";
    QTest::newRow("long push of the first key switched off") << 2 << "checkBoxLongPush1";
}

// Intensities beyond the boxes' 100 % and a long push stored as 1 (as a
// module conversion leaves it), with a link on the push: an OK that edited
// none of them keeps each as stored and the link on the push; an edited box
// writes what it shows.
void TestBxForms::untouchedOkKeepsWhatTheBoxesCannotShow()
{
    QFETCH(int, keys);
    QFETCH(QString, edited);
    ParamFormFixture f;
    MyBxBaseModule *module = newModule(f, keys, 1);
    QVERIFY(module);
    QParamBacklight *param = paramOf(module);
    // Each value is above the boxes' limit of 100, with 101 as the first that no longer fits, and
    // each is different, so a tooltip can be matched to its own box.
    param->setDayOffIntensity(150);
    param->setNightOffIntensity(255);
    param->setDayOnIntensity(101);
    param->setNightOnIntensity(200);
    auto *input = static_cast<QInputIo *>(module->getIo(0));
    QBaseLink *link = pushLink(f, input, module->getIo(keys));
    QVERIFY(link);
    // Noted before the dialog opens, to be compared after OK: saving the long push must not move
    // the link to another input event.
    const int push = link->getInputEvent();
    input->setLongPushMode(1);

    QScopedPointer<QDialog> d(model(keys).open(input));
    QCOMPARE(child<QSpinBox>(*d, "spinBoxDayOff")->value(), 100);
    // each box shows it keeps a value it cannot show, until edited
    const QList<QPair<const char *, int>> kept{
        {"spinBoxDayOff", 150}, {"spinBoxNightOff", 255}, {"spinBoxDayOn", 101}, {"spinBoxNightOn", 200}};
    for (const auto &box : kept)
        QVERIFY2(child<QSpinBox>(*d, box.first)->toolTip().contains(QString::number(box.second)), box.first);
    // The stored mode 1 has to appear as a ticked box; otherwise an untouched OK could not be told
    // from switching it off.
    QVERIFY(row<QCheckBox>(*d, keys, "checkBoxLongPush", 1)->isChecked());
    if (edited == QLatin1String("spinBoxDayOff")) {
        auto *box = child<QSpinBox>(*d, "spinBoxDayOff");
        // The box already shows 100, and setting the same value again would not count as a change.
        // Going to 99 and back is an edit that ends on the number first shown, so OK must store
        // 100, not 150.
        box->setValue(99);
        box->setValue(100);
        QVERIFY(!box->toolTip().contains(QLatin1String("150")));
    } else if (!edited.isEmpty()) {
        // Any other name in `edited` lands here and unticks the first key, whatever number it
        // carries.
        row<QCheckBox>(*d, keys, "checkBoxLongPush", 1)->setChecked(false);
    }
    clickButton(*d, model(keys).buttonBox, QDialogButtonBox::Ok);
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(int(param->getDayOffIntensity()), edited == QLatin1String("spinBoxDayOff") ? 100 : 150);
    QCOMPARE(int(param->getNightOffIntensity()), 255);
    QCOMPARE(int(param->getDayOnIntensity()), 101);
    QCOMPARE(int(param->getNightOnIntensity()), 200);
    const bool switchedOff = edited.startsWith(QLatin1String("checkBoxLongPush"));
    // Untouched, the mode must still be exactly 1, not merely some mode that shows as ticked.
    // Unticked, it must be 0.
    QCOMPARE(int(input->getLongPushMode()), switchedOff ? 0 : 1);
    QCOMPARE(link->getInputEvent(), push);
}

void TestBxForms::linkThatForcesLongPushLocksTheBox_data()
{
    QTest::addColumn<int>("keys");
    for (int keys : {1, 2, 4, 6})
        QTest::addRow("%d keys", keys) << keys;
}

void TestBxForms::linkThatForcesLongPushLocksTheBox()
{
    QFETCH(int, keys);
    ParamFormFixture f;
    MyBxBaseModule *module = newModule(f, keys, 1);
    // The last key is used so that, on the larger forms, the first key remains as one without such
    // a link.
    auto *input = static_cast<QInputIo *>(module->getIo(keys - 1));
    QVERIFY(forceLongPushByLink(f, input));

    QScopedPointer<QDialog> d(model(keys).open(input));
    auto *locked = row<QCheckBox>(*d, keys, "checkBoxLongPush", keys);
    QVERIFY(!locked->isEnabled());
    QVERIFY(locked->isChecked());
    QCOMPARE(locked->toolTip(), QStringLiteral("Long push selection is forced due to a link"));
    // With one key, row 1 is the locked row itself, so there is no free one to check.
    if (keys > 1)
        QVERIFY(row<QCheckBox>(*d, keys, "checkBoxLongPush", 1)->isEnabled());
    clickButton(*d, model(keys).buttonBox, QDialogButtonBox::Ok);
    // The disabled box takes part in OK as well: the long push must stay selected and the link
    // that forces it must still be there.
    QVERIFY(input->isLongPushSelected());
    QVERIFY(input->hasOtherLinkOfKind8(nullptr));
}

// A module of another class, or none, closes the dialog without a write; the
// one-key dialog does as the others.
void TestBxForms::refusals_data()
{
    QTest::addColumn<int>("keys");
    QTest::addColumn<int>("otherKeys");
    QTest::addColumn<QString>("warning");
    // Each form is given a module with a different key count, and the warning names the class that
    // form expected.
    QTest::newRow("b1form") << 1 << 2 << "Unable to convert QBaseModule to QB1Module";
    QTest::newRow("b2form") << 2 << 1 << "Unable to convert QBaseModule to QB2Module";
    QTest::newRow("b4form") << 4 << 6 << "Unable to convert QBaseModule to QB4Module";
    QTest::newRow("b6form") << 6 << 4 << "Unable to convert QBaseModule to QB6Module";
}

void TestBxForms::refusals()
{
    QFETCH(int, keys);
    QFETCH(int, otherKeys);
    QFETCH(QString, warning);
    ParamFormFixture f;
    MyBxBaseModule *other = newModule(f, otherKeys, 1);
    other->setName(QStringLiteral("other"));
    {
        // Made before the dialog, so that a warning written while the dialog is being constructed
        // is caught too.
        LogCapture log;
        QScopedPointer<QDialog> d(model(keys).open(other->getIo(0)));
        // The spy can be connected only once the constructor has returned, so the test counts on
        // the dialog posting its own close. settle() then runs that call.
        QSignalSpy rejected(d.data(), &QDialog::rejected);
        settle();
        QCOMPARE(rejected.size(), 1);
        QVERIFY(log.contains(warning));
    }
    {
        // nothing to edit: OK writes nothing and closes as Cancel would
        QScopedPointer<QDialog> d(model(keys).open(nullptr));
        QSignalSpy finished(d.data(), &QDialog::finished);
        child<QLineEdit>(*d, "lineEditModuleName")->setText(QStringLiteral("typed"));
        clickButton(*d, model(keys).buttonBox, QDialogButtonBox::Ok);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
    }
    // The typed name must not have reached the module, and the flag that newModule() cleared must
    // still be clear.
    QCOMPARE(other->getName(), QStringLiteral("other"));
    QVERIFY(!f.oif().isModified());
}

// Provides main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestBxForms)
#include "tst_bxforms.moc"
