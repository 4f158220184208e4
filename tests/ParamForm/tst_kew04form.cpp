/*
 * Drives kew04form against a module built by ParamFormFixture, checking what the dialog shows and
 * what its Ok and Cancel buttons leave behind in the module. Qt Test calls init before a test
 * function or data row and cleanup after it, so no test sees another's changes. A test prepares
 * the module first, then builds the dialog on one input, finds widgets by object name and compares
 * them with the module. Module indexes start at 0 while widget names start at 1, so input(2)
 * belongs to edInput3.
 */
#include <QtTest>

#include "paramformfixture.h"
#include "kew04form.h"
#include "myvoiceassistantioconfigform.h"

#include "IoObj/qinputio.h"
#include "LinkObj/qbaselink.h"
#include "ParamObj/myparamglobal.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

// An OKEW04 with its four inputs, opened from the third one.
class TestKew04Form : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showsTheModuleAndMarksTheOpenedInput();
    void linkThatForcesLongPushKeepsItsState();
    void okWritesCancelDoesNot_data();
    void okWritesCancelDoesNot();

private:
    // The cast gives null when the io at this index is not a QInputIo. init checks indexes 0 to 3,
    // so the tests use the result directly.
    QInputIo *input(int index) const { return dynamic_cast<QInputIo *>(m_module->getIo(index)); }
    ParamFormFixture *m_f = nullptr;
    QBaseModule *m_module = nullptr;
};

void TestKew04Form::init()
{
    m_f = new ParamFormFixture;
    m_module = m_f->addModule(QBaseModuleDefs::TypeOkew04, 3, QVersionNumber(2, 1));
    // A failed QVERIFY returns from init, and Qt Test then skips the test function, so the tests
    // can rely on m_module being set.
    QVERIFY(m_module);
    QVERIFY(m_f->addModule(QBaseModuleDefs::TypeOjyw02, 1, QVersionNumber(1)));
    m_f->oif().getParamGlobal()->setCloudMode(1);
    m_module->setName(QStringLiteral("hall"));
    for (int i = 0; i < 4; ++i) {
        QVERIFY(input(i));
        input(i)->setName(QStringLiteral("in%1").arg(i + 1));
    }
    // Cleared after the naming above, so that isModified later tells whether the dialog itself
    // changed something.
    m_f->oif().setModified(false);
}

void TestKew04Form::cleanup()
{
    delete m_f;
}

void TestKew04Form::showsTheModuleAndMarksTheOpenedInput()
{
    kew04form form(nullptr, input(2), m_f->engine());
    QCOMPARE(child<QLabel>(form, "labelTypeValue")->text(), QStringLiteral("OKEW04"));
    QCOMPARE(child<QLabel>(form, "labelVersionValue")->text(), m_module->getVersionInString());
    // The comparison above would also pass if getVersionInString returned 254 itself; this one
    // rules that out.
    QVERIFY(child<QLabel>(form, "labelVersionValue")->text() != QStringLiteral("254"));
    QCOMPARE(child<QLineEdit>(form, "lEModuleName")->text(), QStringLiteral("hall"));
    for (int i = 1; i <= 4; ++i) {
        auto *name = child<QLineEdit>(form, qPrintable(QStringLiteral("edInput%1").arg(i)));
        QCOMPARE(name->text(), QStringLiteral("in%1").arg(i));
        // Comparing the search result with i == 3 checks both directions: row 3 must be red and
        // rows 1, 2 and 4 must not be.
        QCOMPARE(name->styleSheet().contains("red"), i == 3);
        QVERIFY(child<QCheckBox>(form, qPrintable(QStringLiteral("cbLong%1").arg(i)))->isEnabled());
    }
    auto *name = child<QLineEdit>(form, "edInput1");
    // Emptied first so that the old "in1" takes up none of the room. Of the 70 keys typed next, 63
    // must stay and the last 7 must be refused.
    name->clear();
    // the input's record keeps 63 characters of a name
    QTest::keyClicks(name, QString(70, QLatin1Char('x')));
    QCOMPARE(name->text().size(), 63);

    // the inputs are listed in the voice-assistant tab, with no buttons of their own
    auto *va = form.findChild<MyVoiceAssistantIoConfigForm *>();
    QVERIFY(va);
    QCOMPARE(va->parentWidget(), child<QWidget>(form, "tabVoiceAssist"));
    QCOMPARE(child<QTableView>(*va, "tableView")->model()->rowCount(), 4);
    QVERIFY(child<QDialogButtonBox>(*va, "buttonBox")->isHidden());
}

void TestKew04Form::linkThatForcesLongPushKeepsItsState()
{
    QBaseModule *dimmers = m_f->addModule(QBaseModuleDefs::TypeOjoq01, 6, QVersionNumber(1));
    QVERIFY(dimmers);
    // The link starts at the second input, whose row is number 2. It has to be in place before the
    // dialog is built, because the boxes are checked right after construction.
    QBaseLink *link = m_f->oif().CreateNewLinkItem(input(1), dimmers->getIoOfKind(QBaseIoDefs::TypeDimIo, 0));
    QVERIFY(link);
    constexpr int kLongPushEvent = 3;
    link->setActionWithEvent(kLongPushEvent, QBaseLinkDefs::CmdOn);
    // Adds the link only if creating it has not already put it in the input's list, so it is not
    // entered twice.
    if (!input(1)->getLinkList().contains(link))
        QVERIFY(input(1)->addLink(link, false));
    // Confirms the setup first, so a failure here points to the link and not to the dialog.
    QVERIFY(input(1)->hasOtherLinkOfKind8(nullptr));
    input(1)->setLinksTempoMode(true);

    kew04form form(nullptr, input(0), m_f->engine());
    auto *forced = child<QCheckBox>(form, "cbLong2");
    QVERIFY(!forced->isEnabled());
    QVERIFY(forced->isChecked());
    QCOMPARE(forced->toolTip(), QStringLiteral("Long push selection is forced due to a link"));
    QVERIFY(child<QCheckBox>(form, "cbLong1")->isEnabled());
    // Ok saves while cbLong2 is disabled. The input must still report long push afterwards, so a
    // disabled box may not be written back as off.
    clickButton(form, "buttonBox", QDialogButtonBox::Ok);
    QVERIFY(input(1)->isLongPushSelected());
}

void TestKew04Form::okWritesCancelDoesNot_data()
{
    // The column name and type must match the QFETCH in the test, which looks the value up by the
    // name "ok".
    QTest::addColumn<bool>("ok");
    QTest::newRow("ok") << true;
    QTest::newRow("cancel") << false;
}

void TestKew04Form::okWritesCancelDoesNot()
{
    QFETCH(bool, ok);
    // Input 4 starts inverted and input 1 does not, so the test covers a box being switched off as
    // well as one being switched on.
    input(3)->setInverted(true);
    kew04form form(nullptr, input(0), m_f->engine());
    QVERIFY(child<QCheckBox>(form, "cbinvert4")->isChecked());
    child<QLineEdit>(form, "lEModuleName")->setText(QStringLiteral("porch"));
    child<QLineEdit>(form, "edInput1")->setText(QStringLiteral("door"));
    child<QCheckBox>(form, "cbLong1")->setChecked(true);
    child<QCheckBox>(form, "cbinvert1")->setChecked(true);
    child<QCheckBox>(form, "cbinvert4")->setChecked(false);
    clickButton(form, "buttonBox", ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    QCOMPARE(form.result(), int(ok ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(m_module->getName(), QString(ok ? "porch" : "hall"));
    QCOMPARE(input(0)->getName(), QString(ok ? "door" : "in1"));
    QCOMPARE(input(0)->isLongPushSelected(), ok);
    QCOMPARE(input(0)->isInverted(), ok);
    // Runs opposite to input 1: after Ok the flag set at the start is gone, after Cancel it is
    // still there.
    QCOMPARE(input(3)->isInverted(), !ok);
    // No widget of row 2 was touched, so a changed name here would mean that rows got mixed up
    // while saving.
    QCOMPARE(input(1)->getName(), QStringLiteral("in2"));
    // the voice-assistant tab stores the inputs' default device type on Ok only
    QCOMPARE(input(0)->getParamVoiceControl()->getType() != 0, ok);
    QCOMPARE(m_f->oif().isModified(), ok);
}

// Supplies main with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestKew04Form)
#include "tst_kew04form.moc"
