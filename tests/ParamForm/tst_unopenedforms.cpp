/*
 * Checks two forms that are built from nothing but a null parent, without output, module or
 * engine. What they show is therefore their own fixed content, compared before the window is
 * shown, and a button is then pressed to see the dialog close with the matching result.
 */
#include <QtTest>

#include "daikinzevoveform.h"
#include "kyw01form.h"
#include "paramformfixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

// The two forms nothing opens: their fields as the form gives them, and OK
// and Cancel that close without writing.
class TestUnopenedForms : public QObject
{
    Q_OBJECT
private slots:
    void airConditioningForm();
    void usbModuleForm();
};

// The labels hold constant texts, the three name fields start empty, and of the two radio buttons
// checked here only the HVAC one is on.
void TestUnopenedForms::airConditioningForm()
{
    daikinzevoveform d(nullptr);
    // Read before show(), when the size is still the one the form set itself and no window system
    // has adjusted it.
    QCOMPARE(d.size(), QSize(284, 382));
    QCOMPARE(child<QLabel>(d, "lModType")->text(), QStringLiteral("RTD-NET"));
    QCOMPARE(child<QLabel>(d, "labelVersionValue")->text(), QStringLiteral("1"));
    QCOMPARE(child<QLabel>(d, "LabelAdressValue")->text(), QStringLiteral("OVOXAL01:65534"));
    QCOMPARE(child<QLabel>(d, "labelFan")->text(), QStringLiteral("Fan [I0002]"));
    QCOMPARE(child<QLabel>(d, "labelDeflector")->text(), QStringLiteral("Deflector [I0004]"));
    QCOMPARE(child<QLineEdit>(d, "lineEditMODBUSaddress")->maximumWidth(), 75);
    QVERIFY(child<QRadioButton>(d, "radioButtonHVAC")->isChecked());
    QVERIFY(!child<QRadioButton>(d, "radioButtonRemotecontroller")->isChecked());
    QCOMPARE(child<QGroupBox>(d, "groupBox_2")->title(), QStringLiteral("Temperature sensor"));
    for (const char *edit : {"lineEditModuleName", "lineEditFan", "lineEditDeflector"})
        QVERIFY(child<QLineEdit>(d, edit)->text().isEmpty());
    // Shown first, because a dialog that was never visible would pass the check for being closed.
    d.show();
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!d.isVisible());
}

void TestUnopenedForms::usbModuleForm()
{
    kyw01form d(nullptr);
    QCOMPARE(d.size(), QSize(252, 299));
    QCOMPARE(child<QLabel>(d, "lModType")->text(), QStringLiteral("OKYW01"));
    QCOMPARE(child<QLabel>(d, "labelVersionValue")->text(), QStringLiteral("254"));
    QCOMPARE(child<QLabel>(d, "LabelAdressValue")->text(), QStringLiteral("not scanned"));
    QCOMPARE(child<QLineEdit>(d, "lineEditInputName")->minimumWidth(), 220);
    QCOMPARE(child<QLineEdit>(d, "lineEditOutputName")->minimumWidth(), 220);
    QCOMPARE(child<QGroupBox>(d, "groupBox2_2")->title(), QStringLiteral("Input settings"));
    QCOMPARE(child<QGroupBox>(d, "groupBox3")->title(), QStringLiteral("Output settings"));
    d.show();
    clickButton(d, "buttonBox", QDialogButtonBox::Cancel);
    // Rejected is also the result a QDialog starts with, so it is the visibility check that proves
    // Cancel closed the form.
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(!d.isVisible());
}

QTEST_MAIN(TestUnopenedForms)
#include "tst_unopenedforms.moc"
