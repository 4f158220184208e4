/*
 * Drives the two RS232 dialogs against modules that a ParamFormFixture creates. A test sets up the
 * module first and then builds the form on it, since the checks right after construction read what
 * the widgets took from the module. Child widgets are reached by object name, and where a dialog
 * is closed through its button box, the outcome is read back from the module and its serial
 * parameters, not from the widgets. The data slots supply firmware versions, rates and parities
 * together with the expected results.
 */
#include <QtTest>

#include "paramformfixture.h"
#include "retyped.h"
#include "zw01form.h"
#include "zw02form.h"

#include "IoObj/qbaseio.h"
#include "ModuleObj/qzw232_01module.h"
#include "ModuleObj/qzw232_02module.h"
#include "ParamObj/qparamrsbus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>

namespace {

// The text must be in the list and the combo must use a QStandardItemModel, because both lookups
// are dereferenced directly. The model is needed since QComboBox has no getter for the enabled
// state of a single item.
bool selectable(QComboBox *combo, const char *text)
{
    auto *model = qobject_cast<QStandardItemModel *>(combo->model());
    return model->item(combo->findText(QString::fromLatin1(text)))->isEnabled();
}

// A text that is not in the list also gives an empty tip, as itemData(-1) returns an invalid
// variant. An empty result therefore proves nothing unless the item is known to exist.
QString itemTip(QComboBox *combo, const char *text)
{
    return combo->itemData(combo->findText(QString::fromLatin1(text)), Qt::ToolTipRole).toString();
}

} // namespace

// The two RS232 interface dialogs.
class TestZwForms : public QObject
{
    Q_OBJECT
private slots:
    void firmwareGatesTheItems_data();
    void firmwareGatesTheItems();
    void storedValuesRoundTrip_data();
    void storedValuesRoundTrip();
    void cancelWritesNothing();
    void fixedBaudInterface();
};

void TestZwForms::firmwareGatesTheItems_data()
{
    QTest::addColumn<QVersionNumber>("firmware");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<bool>("fast");
    // The two flags are expected results: 4.2 has neither feature, 5.0 gains the extended mode
    // only, and 6.0 has the two fast rates as well.
    QTest::newRow("4.x") << QVersionNumber(4, 2) << false << false;
    QTest::newRow("5.x") << QVersionNumber(5, 0) << true << false;
    QTest::newRow("6.0") << QVersionNumber(6, 0) << true << true;
}

void TestZwForms::firmwareGatesTheItems()
{
    QFETCH(QVersionNumber, firmware);
    QFETCH(bool, extended);
    QFETCH(bool, fast);
    ParamFormFixture f;
    auto *module = f.addModule<QZw232_01Module>(QBaseModuleDefs::TypeOzw23201, 1, firmware);
    QVERIFY(module);
    zw01form form(nullptr, module);
    QCOMPARE(form.windowTitle(), QStringLiteral("Settings of %1").arg(module->getReferenceName()));
    auto *box = child<QCheckBox>(form, "checkBoxExtendedMode");
    QCOMPARE(box->isEnabled(), extended);
    // Tip and enabled state are opposites: the tip is there exactly when the box is blocked. With
    // 4.2, extended is false, so the box is disabled and its tip is not empty.
    QCOMPARE(box->toolTip().isEmpty(), extended);
    auto *bauds = child<QComboBox>(form, "comboBoxBaudeRate");
    // The count is the same for each firmware: a rate that is not available is disabled, not
    // removed, so item indexes do not shift.
    QCOMPARE(bauds->count(), 9);
    for (const char *baud : {"57600", "115200"}) {
        QCOMPARE(selectable(bauds, baud), fast);
        QCOMPARE(itemTip(bauds, baud).isEmpty(), fast);
    }
    if (!fast)
        QCOMPARE(itemTip(bauds, "57600"),
                 QStringLiteral("The baudrate 57600 bps is available from version 6 or higher of OZW23201!"));
    // 76800 is above 57600 and yet stays selectable on old firmware, so the gate works on
    // particular rates and not on an upper limit.
    QVERIFY(selectable(bauds, "76800"));
    QVERIFY(child<QDialogButtonBox>(form, "buttonBoxOkCancel")->button(QDialogButtonBox::Help));
}

void TestZwForms::storedValuesRoundTrip_data()
{
    QTest::addColumn<quint32>("baud");
    QTest::addColumn<int>("parity");
    // Empty means that no item carries the rate. The test also derives from it whether the combo
    // must be painted as kept.
    QTest::addColumn<QString>("shownBaud");
    QTest::addColumn<int>("shownParity");  // item index, -1 none
    QTest::addColumn<int>("storedParity");
    // a disabled rate is still shown and kept
    QTest::newRow("57600 on old firmware") << 57600u << 2 << "57600" << 2 << 2;
    // a rate no item carries is kept, not turned into the first item
    QTest::newRow("300") << 300u << 1 << "" << 1 << 1;
    // Parity 7 matches no item, so the index is -1 and Ok stores 0, whereas the rate 9600 passes
    // through unchanged.
    QTest::newRow("parity out of range") << 9600u << 7 << "9600" << -1 << 0;
}

void TestZwForms::storedValuesRoundTrip()
{
    QFETCH(quint32, baud);
    QFETCH(int, parity);
    ParamFormFixture f;
    auto *module = f.addModule<QZw232_01Module>(QBaseModuleDefs::TypeOzw23201, 1, QVersionNumber(4, 0));
    QParamRsBus *param = module->getParamRsBus();
    param->setBaudRate(baud);
    param->setParity(QParamRsBus::Parity(parity));
    zw01form form(nullptr, module);
    QCOMPARE(child<QComboBox>(form, "comboBoxBaudeRate")->currentText(), fetched<QString>("shownBaud"));
    // a rate no item carries is shown painted as kept
    QCOMPARE(paintedAsKept(child<QComboBox>(form, "comboBoxBaudeRate")), fetched<QString>("shownBaud").isEmpty());
    QCOMPARE(child<QComboBox>(form, "comboBoxParity")->currentIndex(), fetched<int>("shownParity"));
    // An empty name must be accepted by Ok and must reach both the module and its first port.
    child<QLineEdit>(form, "lineEditModuleName")->clear();
    clickButton(form, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(param->getBaudRate(), baud);
    QCOMPARE(int(param->getParity()), fetched<int>("storedParity"));
    QVERIFY(module->getName().isEmpty());
    QVERIFY(module->getIo(0)->getName().isEmpty());

    // picking an item stores it
    zw01form again(nullptr, module);
    // Index 1 is 2400, as the check below shows. It has to replace the stored rate from each start
    // value: 57600, 300 and 9600.
    child<QComboBox>(again, "comboBoxBaudeRate")->setCurrentIndex(1);
    clickButton(again, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QCOMPARE(param->getBaudRate(), 2400u);
}

void TestZwForms::cancelWritesNothing()
{
    ParamFormFixture f;
    auto *module = f.addModule<QZw232_01Module>(QBaseModuleDefs::TypeOzw23201, 1, QVersionNumber(6, 0));
    module->setName(QStringLiteral("serial"));
    zw01form form(nullptr, module);
    child<QLineEdit>(form, "lineEditModuleName")->setText(QStringLiteral("other"));
    child<QCheckBox>(form, "checkBoxExtendedMode")->setChecked(true);
    // Name, mode and rate have all been changed by now, so a stray write of one of them shows up
    // in the checks after Cancel.
    child<QComboBox>(form, "comboBoxBaudeRate")->setCurrentIndex(8);
    clickButton(form, "buttonBoxOkCancel", QDialogButtonBox::Cancel);
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(module->getName(), QStringLiteral("serial"));
    // This check and the next rely on the defaults of a new module, extended mode off and 9600
    // baud, as the test sets neither.
    QVERIFY(!module->getParamRsBus()->isExtendedMode());
    QCOMPARE(module->getParamRsBus()->getBaudRate(), 9600u);
}

void TestZwForms::fixedBaudInterface()
{
    ParamFormFixture f;
    auto *module = f.addModule<QZw232_02Module>(QBaseModuleDefs::TypeOzw23202, 1, QVersionNumber(1, 0));
    QVERIFY(module);
    module->setName(QStringLiteral("serial"));
    // Cancel has to run first: both rounds share the module, and "serial" can only be found
    // unchanged as long as no Ok has stored "renamed".
    for (const auto which : {QDialogButtonBox::Cancel, QDialogButtonBox::Ok}) {
        zw02form form(nullptr, module);
        QCOMPARE(child<QLabel>(form, "lblBaudrate")->text(), QStringLiteral("Fixed baud : 57600"));
        QCOMPARE(child<QLabel>(form, "lModType")->text(), QStringLiteral("OZW23202"));
        child<QLineEdit>(form, "lineEditModuleName")->setText(QStringLiteral("renamed"));
        clickButton(form, "buttonBoxOkCancel", which);
        QCOMPARE(module->getName(), QString(which == QDialogButtonBox::Ok ? "renamed" : "serial"));
    }
    // the file names the interface by its first port: the port takes the name
    QCOMPARE(module->getIo(0)->getName(), QStringLiteral("renamed"));
}

QTEST_MAIN(TestZwForms)
#include "tst_zwforms.moc"
