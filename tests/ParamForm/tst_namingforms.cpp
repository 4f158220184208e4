/*
 * Opens three module dialogs on modules of a fixture installation, edits their widgets by object
 * name and presses Ok or Cancel. What counts is read back from the module afterwards: Ok must
 * store the edits and Cancel must leave the preset values. init() and cleanup() give each data row
 * its own installation, so serial numbers and names can't clash between rows. The last test covers
 * the refusal path, where the 0-10 V dialog gets an IO it can't edit and has to close by itself.
 */
#include <QtTest>

#include "irform.h"
#include "ledform.h"
#include "logcapture.h"
#include "out10vform.h"
#include "paramformfixture.h"

#include "IoObj/qout10vio.h"
#include "IoObj/qtorio.h"
#include "ParamObj/myparamglobal.h"
#include "myvoiceassistantioconfigform.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

// The LED indicator, IR receiver and 0-10 V output dialogs: names, the two
// 0-10 V options and the voice tab.
class TestNamingForms : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ledOutputs_data();
    void ledOutputs();
    void irInput();
    void out10v_data();
    void out10v();
    void out10vWithoutItsOutput();

private:
    // Owned by hand: created in init(), deleted in cleanup(). The dialogs are locals of the test
    // functions, so they are gone before the engine they were given is deleted.
    ParamFormFixture *m_f = nullptr;
};

void TestNamingForms::init()
{
    m_f = new ParamFormFixture;
    // A failure here keeps the test body from running, so the tests can rely on this first module
    // being present.
    QVERIFY(m_f->addModule(QBaseModuleDefs::TypeOjyw02, 1, QVersionNumber(1)));
    m_f->oif().getParamGlobal()->setCloudMode(1);
}

void TestNamingForms::cleanup()
{
    delete m_f;
}

void TestNamingForms::ledOutputs_data()
{
    QTest::addColumn<int>("opened");
    QTest::addColumn<bool>("ok");
    QTest::newRow("first, Ok") << 0 << true;
    // Opens from the last output, yet expects the same four names as the first row: the IO passed
    // in only leads to the module.
    QTest::newRow("last, Cancel") << 3 << false;
}

void TestNamingForms::ledOutputs()
{
    QFETCH(int, opened);
    QFETCH(bool, ok);
    QBaseModule *module = m_f->addModule(QBaseModuleDefs::TypeOqaf01, 2, QVersionNumber(1));
    QVERIFY(module);
    module->setName(QStringLiteral("panel"));
    // IO indexes start at 0 and the line edits at 1: IO 0 is named led1 and shown in
    // lineEditOutput_1.
    for (int i = 0; i < 4; ++i)
        module->getIo(i)->setName(QStringLiteral("led%1").arg(i + 1));
    // Naming the module and its outputs is setup. Clearing the flag here makes the final check
    // tell only what the dialog changed.
    m_f->oif().setModified(false);
    ledform d(nullptr, module->getIo(opened), m_f->engine());
    QCOMPARE(d.windowTitle(), QStringLiteral("Settings of %1").arg(module->getReferenceName()));
    QCOMPARE(child<QLabel>(d, "labelTypeValue")->text(), QStringLiteral("OQAF01"));
    QCOMPARE(child<QTabWidget>(d, "tabWidget")->currentIndex(), 0);
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(child<QLineEdit>(d, qPrintable(QStringLiteral("lineEditOutput_%1").arg(n)))->text(),
                 QStringLiteral("led%1").arg(n));
    auto *va = d.findChild<MyVoiceAssistantIoConfigForm *>();
    QCOMPARE(va->parentWidget(), child<QWidget>(d, "tabVoiceAssist"));
    auto *first = child<QLineEdit>(d, "lineEditOutput_1");
    QCOMPARE(first->maxLength(), 63);
    // An empty name is a legal edit: after Ok output 0 has the name "", after Cancel it is still
    // led1.
    first->clear();
    child<QLineEdit>(d, "lEModuleName")->setText(QStringLiteral("hall panel"));
    clickButton(d, "buttonBoxOkCancel", ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    QCOMPARE(d.result(), int(ok ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(module->getName(), QString(ok ? "hall panel" : "panel"));
    QCOMPARE(module->getIo(0)->getName(), QString(ok ? "" : "led1"));
    QCOMPARE(module->getIo(3)->getName(), QStringLiteral("led4"));
    // Renaming alone is not expected to set the flag. It is expected after Ok only if output 0 has
    // a voice control type other than 0, and not at all after Cancel.
    QCOMPARE(m_f->oif().isModified(), ok && module->getIo(0)->getParamVoiceControl()->getType() != 0);
}

void TestNamingForms::irInput()
{
    QBaseModule *module = m_f->addModule(QBaseModuleDefs::TypeOyeb01, 3, QVersionNumber(1));
    QVERIFY(module);
    module->getIo(0)->setName(QStringLiteral("remote"));
    irform d(nullptr, module->getIo(0));
    // The label shows YEB01, without the O that the type's enum name has, unlike OQAF01 and
    // OKEP10Y02 in the other two dialogs.
    QCOMPARE(child<QLabel>(d, "labelTypeValue")->text(), QStringLiteral("YEB01"));
    QCOMPARE(child<QLineEdit>(d, "lineEditSensorIR")->text(), QStringLiteral("remote"));
    child<QLineEdit>(d, "lineEditSensorIR")->setText(QStringLiteral("tv"));
    child<QLineEdit>(d, "lEModuleName")->setText(QStringLiteral("ir"));
    clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QCOMPARE(module->getIo(0)->getName(), QStringLiteral("tv"));
    QCOMPARE(module->getName(), QStringLiteral("ir"));
}

void TestNamingForms::out10v_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("Ok") << true;
    QTest::newRow("Cancel") << false;
}

void TestNamingForms::out10v()
{
    QFETCH(bool, ok);
    QBaseModule *module = m_f->addModule(QBaseModuleDefs::TypeOkep10y02, 4, QVersionNumber(1));
    QVERIFY(module);
    QOut10VIo *output = nullptr;
    // Searches from the last IO down and stops at the first that casts, because the module may
    // hold IOs of other kinds too.
    for (int i = module->getIoCount() - 1; i >= 0 && !output; --i)
        output = dynamic_cast<QOut10VIo *>(module->getIo(i));
    QVERIFY(output);
    output->setName(QStringLiteral("fan speed"));
    // With this option on and the 10 V mode off, the two boxes start out different, so a mix-up
    // between them would show.
    output->setRememberLastValue(true);
    m_f->oif().setModified(false);
    out10vform d(nullptr, output, m_f->engine());
    QCOMPARE(child<QLabel>(d, "labelTypeValue")->text(), QStringLiteral("OKEP10Y02"));
    QCOMPARE(child<QLabel>(d, "LabelAdressValue")->text(), module->getAddressInString(false));
    QCOMPARE(child<QLineEdit>(d, "lineEditInputOutput")->text(), QStringLiteral("fan speed"));
    QVERIFY(!child<QCheckBox>(d, "checkBox10VMode")->isChecked());
    QVERIFY(child<QCheckBox>(d, "checkBoxRememberLastValue")->isChecked());
    QCOMPARE(child<QLineEdit>(d, "lineEditInputOutput")->styleSheet(), QString());
    child<QCheckBox>(d, "checkBox10VMode")->setChecked(true);
    child<QCheckBox>(d, "checkBoxRememberLastValue")->setChecked(false);
    child<QLineEdit>(d, "lineEditInputOutput")->setText(QStringLiteral("valve"));
    clickButton(d, "buttonBoxOkCancel", ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    QCOMPARE(output->is10VMode(), ok);
    // Inverted because the edit unticks the box: Ok stores false, Cancel keeps the preset true.
    QCOMPARE(output->isRememberLastValue(), !ok);
    QCOMPARE(output->getName(), QString(ok ? "valve" : "fan speed"));
}

void TestNamingForms::out10vWithoutItsOutput()
{
    QBaseModule *relays = m_f->addModule(QBaseModuleDefs::TypeOkuj01, 5, QVersionNumber(1));
    // The cast gives the null entry the same type as the relay output; a braced list in a
    // range-for needs a single element type.
    for (QBaseIo *io : {static_cast<QBaseIo *>(nullptr), relays->getIo(0)}) {
        // Made anew in each pass, so the message logged for the null IO can't satisfy the check
        // for the relay.
        LogCapture log;
        out10vform d(nullptr, io, m_f->engine());
        QTimer::singleShot(0, &d, [] {});
        // No button is pressed: exec() returns only because the dialog rejects itself.
        QCOMPARE(d.exec(), int(QDialog::Rejected));
        QVERIFY(log.contains(QStringLiteral("Unable to convert QBaseIo to QOut10VIo")));
    }
}

QTEST_MAIN(TestNamingForms)
#include "tst_namingforms.moc"
