/*
 * Drives the owejform dialog against a fan module's parameter object and checks what it shows,
 * what OK writes back and what Cancel leaves alone. Two tests open it without an IO to look at the
 * presets and the layout. The others add a module to a ParamFormFixture, open the dialog on that
 * module's first IO, find widgets by object name, change them and press a button. Checked mode
 * boxes stand for cleared "off" flags, so values are inverted both when the dialog opens and when
 * it stores. Results are read from the module itself after the button, not from the widgets.
 */
#include <QtTest>

#include "owejform.h"
#include "paramformfixture.h"

#include "ModuleObj/qfanmodule.h"
#include "ParamObj/myparamowej.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
void pressOk(const owejform &d)
{
    clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Ok);
}

// One row's three cooling flags, in the sense the parameters store them: true means cooling is off
// in that mode. The rows fill it by position, so the order absence, comfort, frost must stay.
struct CoolingFlags {
    bool absence, comfort, frost;
};

// The six mode boxes and the "off" flag each shows the inverse of.
struct ModeBox {
    const char *box;
    // Getter and setter are kept as member pointers, so one loop can treat the six flags alike;
    // they are called as (param.*mode.isOff)().
    bool (MyParamOwej::*isOff)() const;
    void (MyParamOwej::*setOff)(bool);
};
// The position in this table is the row number the data-driven test uses, and the loops over it
// run to a fixed 6. A seventh entry needs those bounds changed as well.
const ModeBox kModeBoxes[] = {
    {"checkBoxCoolingAbsence", &MyParamOwej::isCoolingOffInAbsence, &MyParamOwej::setCoolingOffInAbsence},
    {"checkBoxCoolingComfort", &MyParamOwej::isCoolingOffInComfort, &MyParamOwej::setCoolingOffInComfort},
    {"checkBoxCoolingFrost", &MyParamOwej::isCoolingOffInFrost, &MyParamOwej::setCoolingOffInFrost},
    {"checkBoxHeatingAbsence", &MyParamOwej::isHeatingOffInAbsence, &MyParamOwej::setHeatingOffInAbsence},
    {"checkBoxHeatingComfort", &MyParamOwej::isHeatingOffInComfort, &MyParamOwej::setHeatingOffInComfort},
    {"checkBoxHeatingFrost", &MyParamOwej::isHeatingOffInFrost, &MyParamOwej::setHeatingOffInFrost},
};

// Only `offRow`'s flag set (-1: none).
void setOnlyOff(MyParamOwej &param, int offRow)
{
    // All six flags are written, so what the module held before does not matter. With offRow 1 the
    // calls pass false, true, false, false, false, false; with -1 no row matches and every flag is
    // cleared.
    for (int row = 0; row < 6; ++row)
        (param.*kModeBoxes[row].setOff)(row == offRow);
}

int verticalPlace(const QWidget &dialog, const char *name)
{
    // The y of a widget counts from its own parent. Mapping its corner to the dialog gives places
    // that can be compared whatever group the widgets sit in.
    const QWidget *w = child<QWidget>(dialog, name);
    return w->mapTo(&dialog, QPoint(0, 0)).y();
}
} // namespace
// QTest::addColumn and QFETCH carry the struct inside a QVariant, which needs this declaration. It
// has to stand at global scope, after the struct and before the first use as a column.
Q_DECLARE_METATYPE(CoolingFlags)

class TestOwejForm : public QObject
{
    Q_OBJECT
private slots:
    void freshFormShowsItsPresets();
    void modeBoxesRunAbsenceComfortFrost();
    void eachModeBoxShowsAndStoresItsFlag_data();
    void eachModeBoxShowsAndStoresItsFlag();
    void offsets();
    void coolingGroup_data();
    void coolingGroup();
    void namesAndCancel();
    void refusesAnotherModule();
};

// Without an IO the dialog stays as the form builds it.
void TestOwejForm::freshFormShowsItsPresets()
{
    owejform d(nullptr, nullptr);
    QCOMPARE(d.size(), QSize(326, 478));
    QCOMPARE(d.windowTitle(), QString());
    QCOMPARE(child<QLabel>(d, "labelTypeValue")->text(), QStringLiteral("OWEJ01"));
    QCOMPARE(child<QLabel>(d, "labelVersionValue")->text(), QStringLiteral("254"));
    QCOMPARE(child<QLabel>(d, "LabelAdressValue")->text(), QStringLiteral("not scanned"));
    for (const char *name : {"groupBoxCooling", "groupBoxHeating"})
        QVERIFY2(child<QGroupBox>(d, name)->isChecked(), name);
    // With no parameters to read, the mode boxes stay unchecked although both groups are checked:
    // the preset is not the inverse of any stored flag.
    for (const ModeBox &mode : kModeBoxes)
        QVERIFY2(!child<QCheckBox>(d, mode.box)->isChecked(), mode.box);
    for (const char *name : {"doubleSpinBoxOffset1", "doubleSpinBoxOffset2", "doubleSpinBoxOffset3"})
        QCOMPARE(child<QDoubleSpinBox>(d, name)->value(), 0.0);

    // the captions of the module box; the output's name has none
    const QList<QPair<const char *, QString>> captions{{"labelModuleName", "Name"},
                                                       {"labelModuleType", "Type"},
                                                       {"labelModuleVersion", "Version"},
                                                       {"labelModuleAdr", "Address"}};
    for (const auto &caption : captions) {
        auto *label = child<QLabel>(d, caption.first);
        QCOMPARE(label->text(), caption.second);
        QCOMPARE(label->parentWidget(), child<QWidget>(d, "groupBox1"));
    }
    // The texts of all labels in the output box are compared as one sorted list. The order in
    // which the form creates them does not matter, but an additional label, such as a caption for
    // the output's name, makes the comparison fail.
    QStringList outputTexts;
    for (const QLabel *label : child<QGroupBox>(d, "groupBox2")->findChildren<QLabel *>())
        outputTexts.append(label->text());
    outputTexts.sort();
    QCOMPARE(outputTexts, (QStringList{"Offset 1st speed", "Offset 2nd speed", "Offset 3rd speed"}));

    // only the three outer titles are bold; every box is flat
    for (const char *name : {"groupBox1", "groupBox2", "groupBox_4"}) {
        QVERIFY2(child<QGroupBox>(d, name)->font().bold(), name);
        QVERIFY2(child<QGroupBox>(d, name)->isFlat(), name);
    }
    for (const char *name : {"groupBoxCooling", "groupBoxHeating", "labelModuleName", "lEModuleName",
                             "labelVersionValue", "lineEditOutput", "labelOffset1", "doubleSpinBoxOffset3",
                             "checkBoxCoolingAbsence", "checkBoxHeatingFrost"})
        QVERIFY2(!child<QWidget>(d, name)->font().bold(), name);
    QVERIFY(child<QGroupBox>(d, "groupBoxCooling")->isFlat());

    // the extra height of a larger dialog goes to the mode boxes
    d.show();
    // The layout gives the boxes their final heights when the dialog is shown, so the heights are
    // measured only after it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    const int moduleHeight = child<QWidget>(d, "groupBox1")->height();
    const int outputsHeight = child<QWidget>(d, "groupBox2")->height();
    const int modesHeight = child<QWidget>(d, "groupBox_4")->height();
    // (the layout may have grown the dialog past its initial size)
    const int taller = d.height() + 200;
    d.resize(d.width(), taller);
    // The resize reaches the layout through events, hence the retrying comparison. Once the mode
    // box has gained all 200 pixels the layout has run, and the other two heights can be compared
    // directly.
    QTRY_COMPARE(child<QWidget>(d, "groupBox_4")->height(), modesHeight + 200);
    QCOMPARE(child<QWidget>(d, "groupBox1")->height(), moduleHeight);
    QCOMPARE(child<QWidget>(d, "groupBox2")->height(), outputsHeight);
}

// From the top: Absence, Comfort/Auto, Frost, on each side; Cooling left.
void TestOwejForm::modeBoxesRunAbsenceComfortFrost()
{
    owejform d(nullptr, nullptr);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    for (const QString side : {"Cooling", "Heating"}) {
        // The object names are put together from the side, "checkBoxCoolingAbsence" for example,
        // and kept in named byte arrays because the lookup takes a plain character pointer.
        const QByteArray absence = ("checkBox" + side + "Absence").toLatin1();
        const QByteArray comfort = ("checkBox" + side + "Comfort").toLatin1();
        const QByteArray frost = ("checkBox" + side + "Frost").toLatin1();
        QCOMPARE(child<QCheckBox>(d, absence)->text(), QStringLiteral("Absence"));
        QCOMPARE(child<QCheckBox>(d, comfort)->text(), QStringLiteral("Comfort/Auto"));
        QCOMPARE(child<QCheckBox>(d, frost)->text(), QStringLiteral("Frost"));
        QVERIFY2(verticalPlace(d, absence) < verticalPlace(d, comfort), qPrintable(side));
        QVERIFY2(verticalPlace(d, comfort) < verticalPlace(d, frost), qPrintable(side));
    }
    QVERIFY(child<QWidget>(d, "groupBoxCooling")->x() < child<QWidget>(d, "groupBoxHeating")->x());
}

void TestOwejForm::eachModeBoxShowsAndStoresItsFlag_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < 6; ++row)
        QTest::newRow(kModeBoxes[row].box) << row;
}

// One flag set: its box alone is shown unchecked; checking it clears the
// flag, unchecking it again sets that flag alone.
void TestOwejForm::eachModeBoxShowsAndStoresItsFlag()
{
    QFETCH(int, row);
    ParamFormFixture f;
    auto *module = f.addModule<QFanModule>(QBaseModuleDefs::TypeOwej01, 5, QVersionNumber(1));
    // A reference to the module's own parameter object. Both dialogs below write into it, so the
    // same reference shows the result of each OK.
    MyParamOwej &param = *module->getParamOwej();
    setOnlyOff(param, row);
    {
        // The first dialog lives in a scope of its own. The second one then starts from what the
        // first stored, not from widgets still open.
        owejform d(nullptr, module->getIo(0));
        for (int other = 0; other < 6; ++other)
            QVERIFY2(child<QCheckBox>(d, kModeBoxes[other].box)->isChecked() == (other != row),
                     kModeBoxes[other].box);
        child<QCheckBox>(d, kModeBoxes[row].box)->setChecked(true);
        pressOk(d);
    }
    // The other five boxes were shown checked and not touched, so after the row's box is checked
    // too, OK must leave all six flags cleared.
    for (const ModeBox &mode : kModeBoxes)
        QVERIFY2(!(param.*mode.isOff)(), mode.box);
    owejform d(nullptr, module->getIo(0));
    child<QCheckBox>(d, kModeBoxes[row].box)->setChecked(false);
    pressOk(d);
    // For row 1 only the comfort flag of the cooling may be set now. A box wired to a neighbour's
    // flag would show up as a mismatch in two rows of this loop.
    for (int other = 0; other < 6; ++other)
        QVERIFY2((param.*kModeBoxes[other].isOff)() == (other == row), kModeBoxes[other].box);
}

void TestOwejForm::offsets()
{
    ParamFormFixture f;
    auto *module = f.addModule<QFanModule>(QBaseModuleDefs::TypeOwej01, 5, QVersionNumber(1));
    QVERIFY(module);
    owejform d(nullptr, module->getIo(0));
    // These are the values a newly added module holds. They are stored in tenths, so a stored 5 is
    // shown as 0.5.
    QCOMPARE(child<QDoubleSpinBox>(d, "doubleSpinBoxOffset1")->value(), 0.5);
    QCOMPARE(child<QDoubleSpinBox>(d, "doubleSpinBoxOffset2")->value(), 1.5);
    QCOMPARE(child<QDoubleSpinBox>(d, "doubleSpinBoxOffset3")->value(), 2.5);
    QCOMPARE(child<QDoubleSpinBox>(d, "doubleSpinBoxOffset1")->suffix(), QStringLiteral("°C"));
    // OK multiplies by ten on the way back: 0.3 becomes 3, 20.0 becomes 200 and 1.7 becomes 17.
    // The 200 also shows that the stored value is not cut at the limit of a signed byte.
    child<QDoubleSpinBox>(d, "doubleSpinBoxOffset1")->setValue(0.3);
    child<QDoubleSpinBox>(d, "doubleSpinBoxOffset2")->setValue(20.0);
    child<QDoubleSpinBox>(d, "doubleSpinBoxOffset3")->setValue(1.7);
    pressOk(d);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(int(module->getParamOwej()->getOffset1()), 3);
    QCOMPARE(int(module->getParamOwej()->getOffset2()), 200);
    QCOMPARE(int(module->getParamOwej()->getOffset3()), 17);
}

void TestOwejForm::coolingGroup_data()
{
    QTest::addColumn<CoolingFlags>("stored");
    QTest::addColumn<bool>("groupShown");
    QTest::addColumn<int>("groupSet");  // -1: untouched, 0 unchecked, 1 checked
    QTest::addColumn<int>("boxesSet");  // -1: untouched, 0: all unchecked, 1: all checked
    QTest::addColumn<CoolingFlags>("written");
    // All three boxes are checked here, which alone would clear the flags. The group stays
    // unchecked and wins, so the three flags remain set.
    QTest::newRow("all off opens unchecked and stays so")
        << CoolingFlags{true, true, true} << false << -1 << 1 << CoolingFlags{true, true, true};
    QTest::newRow("unchecking sets all three")
        << CoolingFlags{false, false, true} << true << 0 << 1 << CoolingFlags{true, true, true};
    // A checked group with no box checked ends the same way as an unchecked group: off in all
    // three modes.
    QTest::newRow("checked with no box sets all three")
        << CoolingFlags{false, false, false} << true << 1 << 0 << CoolingFlags{true, true, true};
    QTest::newRow("boxes are the inverse of the flags")
        << CoolingFlags{true, false, true} << true << -1 << -1 << CoolingFlags{true, false, true};
    QTest::newRow("all boxes checked clears the flags")
        << CoolingFlags{true, false, true} << true << -1 << 1 << CoolingFlags{false, false, false};
}

void TestOwejForm::coolingGroup()
{
    QFETCH(CoolingFlags, stored);
    QFETCH(bool, groupShown);
    QFETCH(int, groupSet);
    QFETCH(int, boxesSet);
    QFETCH(CoolingFlags, written);
    ParamFormFixture f;
    auto *module = f.addModule<QFanModule>(QBaseModuleDefs::TypeOwej01, 5, QVersionNumber(1));
    MyParamOwej *param = module->getParamOwej();
    param->setCoolingOffInAbsence(stored.absence);
    param->setCoolingOffInComfort(stored.comfort);
    param->setCoolingOffInFrost(stored.frost);
    // Gives the heating side a known value, so the check at the end can tell whether storing the
    // cooling group spilled over to it.
    param->setHeatingOffInAbsence(false);
    owejform d(nullptr, module->getIo(0));
    auto *group = child<QGroupBox>(d, "groupBoxCooling");
    QCOMPARE(group->isChecked(), groupShown);
    // With the group shown unchecked, the state of the boxes inside is left open, so they are
    // compared only when the group is on.
    if (groupShown) {
        QCOMPARE(child<QCheckBox>(d, "checkBoxCoolingAbsence")->isChecked(), !stored.absence);
        QCOMPARE(child<QCheckBox>(d, "checkBoxCoolingComfort")->isChecked(), !stored.comfort);
        QCOMPARE(child<QCheckBox>(d, "checkBoxCoolingFrost")->isChecked(), !stored.frost);
    }
    // The boxes are set first and the group last, so that the group's state asked for by the row
    // is the one in force when OK is pressed.
    if (boxesSet != -1)
        for (const char *name : {"checkBoxCoolingAbsence", "checkBoxCoolingComfort", "checkBoxCoolingFrost"})
            child<QCheckBox>(d, name)->setChecked(boxesSet == 1);
    if (groupSet != -1)
        group->setChecked(groupSet == 1);
    pressOk(d);
    QCOMPARE(param->isCoolingOffInAbsence(), written.absence);
    QCOMPARE(param->isCoolingOffInComfort(), written.comfort);
    QCOMPARE(param->isCoolingOffInFrost(), written.frost);
    // the heating side was not touched
    QVERIFY(!param->isHeatingOffInAbsence());
    QVERIFY(child<QGroupBox>(d, "groupBoxHeating")->isChecked());
}

void TestOwejForm::namesAndCancel()
{
    ParamFormFixture f;
    auto *module = f.addModule<QFanModule>(QBaseModuleDefs::TypeOwej01, 9, QVersionNumber(1, 2));
    module->setName(QStringLiteral("Office fan"));
    module->getIo(0)->setName(QStringLiteral("fan"));
    {
        // This dialog changes a name and an offset and is then cancelled. It is gone before the
        // module is read, so nothing it might write while closing is missed.
        owejform d(nullptr, module->getIo(0));
        QCOMPARE(d.windowTitle(), QStringLiteral("Settings of %1").arg(module->getReferenceName()));
        QCOMPARE(child<QLabel>(d, "LabelAdressValue")->text(), QStringLiteral("9"));
        QCOMPARE(child<QLineEdit>(d, "lineEditOutput")->maxLength(), 63);
        child<QLineEdit>(d, "lEModuleName")->setText(QStringLiteral("changed"));
        child<QDoubleSpinBox>(d, "doubleSpinBoxOffset1")->setValue(9.0);
        clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Cancel);
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
    QCOMPARE(module->getName(), QStringLiteral("Office fan"));
    // Still the 5 tenths of a new module, not the 90 that the typed 9.0 would have stored.
    QCOMPARE(int(module->getParamOwej()->getOffset1()), 5);
    owejform d(nullptr, module->getIo(0));
    // An empty module name is accepted and stored as empty; it does not bring back the old name.
    child<QLineEdit>(d, "lEModuleName")->clear();
    child<QLineEdit>(d, "lineEditOutput")->setText(QStringLiteral("coil"));
    pressOk(d);
    QCOMPARE(module->getName(), QString());
    QCOMPARE(module->getIo(0)->getName(), QStringLiteral("coil"));
}

void TestOwejForm::refusesAnotherModule()
{
    ParamFormFixture f;
    QBaseModule *other = f.addModule(QBaseModuleDefs::TypeOzobu01, 3, QVersionNumber(1));
    QVERIFY(other && other->getIo(0));
    // The message must be announced before the constructor runs, because that is where it appears.
    // QtTest also fails the test if an announced message does not come.
    QTest::ignoreMessage(QtWarningMsg, "Unable to convert QBaseModule to QB2Module");
    owejform d(nullptr, other->getIo(0));
    // The spy can only be connected once the constructor has returned. The single rejection it
    // counts after settle() therefore comes later, not from within the constructor.
    QSignalSpy rejected(&d, &QDialog::rejected);
    settle();
    QCOMPARE(rejected.count(), 1);
    const QString before = other->getName();
    // Pressing OK on the refused dialog must give this warning and leave the other module's name
    // alone.
    QTest::ignoreMessage(QtWarningMsg, "parentModule is not initialized");
    pressOk(d);
    QCOMPARE(other->getName(), before);
}

// Supplies main() with an application object, which the widgets need. The moc output is included
// below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestOwejForm)
#include "tst_owejform.moc"
