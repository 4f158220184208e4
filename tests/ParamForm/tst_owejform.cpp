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

struct CoolingFlags {
    bool absence, comfort, frost;
};
} // namespace
Q_DECLARE_METATYPE(CoolingFlags)

class TestOwejForm : public QObject
{
    Q_OBJECT
private slots:
    void offsets();
    void coolingGroup_data();
    void coolingGroup();
    void namesAndCancel();
    void refusesAnotherModule();
};

void TestOwejForm::offsets()
{
    ParamFormFixture f;
    auto *module = f.addModule<QFanModule>(QBaseModuleDefs::TypeOwej01, 5, QVersionNumber(1));
    QVERIFY(module);
    owejform d(nullptr, module->getIo(0));
    QCOMPARE(child<QDoubleSpinBox>(d, "doubleSpinBoxOffset1")->value(), 0.5);
    QCOMPARE(child<QDoubleSpinBox>(d, "doubleSpinBoxOffset2")->value(), 1.5);
    QCOMPARE(child<QDoubleSpinBox>(d, "doubleSpinBoxOffset3")->value(), 2.5);
    QCOMPARE(child<QDoubleSpinBox>(d, "doubleSpinBoxOffset1")->suffix(), QStringLiteral("°C"));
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
    QTest::newRow("all off opens unchecked and stays so")
        << CoolingFlags{true, true, true} << false << -1 << 1 << CoolingFlags{true, true, true};
    QTest::newRow("unchecking sets all three")
        << CoolingFlags{false, false, true} << true << 0 << 1 << CoolingFlags{true, true, true};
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
    param->setHeatingOffInAbsence(false);
    owejform d(nullptr, module->getIo(0));
    auto *group = child<QGroupBox>(d, "groupBoxCooling");
    QCOMPARE(group->isChecked(), groupShown);
    if (groupShown) {
        QCOMPARE(child<QCheckBox>(d, "checkBoxCoolingAbsence")->isChecked(), !stored.absence);
        QCOMPARE(child<QCheckBox>(d, "checkBoxCoolingComfort")->isChecked(), !stored.comfort);
        QCOMPARE(child<QCheckBox>(d, "checkBoxCoolingFrost")->isChecked(), !stored.frost);
    }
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
    QCOMPARE(int(module->getParamOwej()->getOffset1()), 5);
    owejform d(nullptr, module->getIo(0));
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
    QTest::ignoreMessage(QtWarningMsg, "Unable to convert QBaseModule to QB2Module");
    owejform d(nullptr, other->getIo(0));
    QSignalSpy rejected(&d, &QDialog::rejected);
    settle();
    QCOMPARE(rejected.count(), 1);
    const QString before = other->getName();
    QTest::ignoreMessage(QtWarningMsg, "parentModule is not initialized");
    pressOk(d);
    QCOMPARE(other->getName(), before);
}

QTEST_MAIN(TestOwejForm)
#include "tst_owejform.moc"
