/*
 * Opens the wyzjoform dialog on a module, sets its widgets by object name, clicks OK or Cancel and
 * compares what the module then holds. Values go in through the module's QParamWyzjo setters or
 * through a patched SParamWYZJO record, and are read back with the same object's getters. The
 * stored values must be in place before a dialog is constructed, since the tests expect its
 * widgets to show them from the start. Three questions run through the tests: which input OK
 * refuses, what an untouched widget leaves alone, and what an edited one writes.
 */
#include <QtTest>

#include "logcapture.h"
#include "oiftestaccess.h"
#include "paramformfixture.h"
#include "retyped.h"
#include "wyzjoform.h"

#include "IoObj/qtorio.h"
#include "ModuleObj/qwyzjomodule.h"
#include "ParamObj/qparamwyzjo.h"
#include "ovbytes.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTimeEdit>

// Qt Test runs the private slots in the order declared here, with init() and cleanup() around each
// data row too, so no test sees settings left by another. A slot ending in _data fills the table
// for the slot of the same name without that ending.
class TestWyzjoForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newModuleOpensWithItsDefaults();
    void motorChecks_data();
    void motorChecks();
    void storedMotorKeptByAnUntouchedOk_data();
    void storedMotorKeptByAnUntouchedOk();
    void okWritesEverySetting();
    void cancelWritesNothing();
    void travelTimesBeyondTheBoxesKeptUntilEdited();
    void storedValuesTheBoxesCannotShowArePainted_data();
    void storedValuesTheBoxesCannotShowArePainted();
    void wrongModuleOrIoRejects();

private:
    // Set anew by init() and valid only until cleanup() deletes the fixture it was added to.
    QWyzjoModule *m_module = nullptr;
    ParamFormFixture *m_f = nullptr;
};

void TestWyzjoForm::init()
{
    m_f = new ParamFormFixture;
    m_module = m_f->addModule<QWyzjoModule>(QBaseModuleDefs::TypeOwyzjo01, 8, QVersionNumber(1));
    // A failure here keeps the test function from running, which is why the tests use
    // getParamWyzjo() without checking it for null.
    QVERIFY(m_module && m_module->getParamWyzjo());
    m_module->setName(QStringLiteral("garage door"));
    m_module->getIo(0)->setName(QStringLiteral("motor"));
}

void TestWyzjoForm::cleanup()
{
    delete m_f;
}

// The 60 and 24 checked here are also what motorChecks() and cancelWritesNothing() compare with to
// prove that nothing was written. Together they make 2.5 A, well within the 8 A limit.
void TestWyzjoForm::newModuleOpensWithItsDefaults()
{
    wyzjoform d(nullptr, m_module->getIo(0));
    QCOMPARE(d.windowTitle(), QStringLiteral("Settings of OWYZJO01"));
    QCOMPARE(child<QLineEdit>(d, "lEModuleName")->text(), QStringLiteral("garage door"));
    QCOMPARE(child<QLineEdit>(d, "lineEditName")->text(), QStringLiteral("motor"));
    QCOMPARE(child<QTimeEdit>(d, "timeEditTimeUp")->time(), QTime(0, 5, 0));
    QCOMPARE(child<QTimeEdit>(d, "timeEditTimeDown")->time(), QTime(0, 5, 0));
    QCOMPARE(child<QSpinBox>(d, "spinBoxPower")->value(), 60);
    QCOMPARE(child<QSpinBox>(d, "spinBoxVoltage")->value(), 24);
    QCOMPARE(child<QSlider>(d, "horizontalSliderSensitivity")->value(), 5);
    QVERIFY(child<QCheckBox>(d, "checkBoxConsumptionCheck")->isChecked());
    QVERIFY(!child<QCheckBox>(d, "checkBoxUp")->isChecked());
    QVERIFY(!child<QCheckBox>(d, "checkBoxDown")->isChecked());
}

void TestWyzjoForm::motorChecks_data()
{
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("voltage");
    QTest::addColumn<QString>("shown"); // empty: accepted
    QTest::addColumn<QString>("focus");
    const QString tooHigh = QStringLiteral("Warning the consumption or the module is too high. We suggest you to use "
                                           "a OFOY02. The current is limited to 8 amps for this module.");
    // The limit itself is accepted: 192 / 24 is exactly 8 A, while 193 / 24 in the next row is
    // about 8.04 A and is refused.
    QTest::newRow("8 A at 24 V") << 192 << 24 << QString() << QString();
    QTest::newRow("above 8 A at 24 V") << 193 << 24 << tooHigh << QString();
    // More power than the refused 193 passes here, because the current decides: 200 / 230 is about
    // 0.87 A.
    QTest::newRow("0.87 A at 230 V") << 200 << 230 << QString() << QString();
    QTest::newRow("no power") << 0 << 24 << "Please enter the motor power" << "spinBoxPower";
}

// A refused motor writes nothing, not even the module name; an accepted one
// keeps its supply voltage, a mains motor's 230 V too.
void TestWyzjoForm::motorChecks()
{
    QFETCH(int, power);
    QFETCH(int, voltage);
    QFETCH(QString, shown);
    QFETCH(QString, focus);
    RecordingPrompts prompts;
    wyzjoform d(nullptr, m_module->getIo(0));
    d.show();
    // The refused rows go on to check visibility and focus, which mean something only for a dialog
    // that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    child<QLineEdit>(d, "lEModuleName")->setText(QStringLiteral("renamed"));
    child<QSpinBox>(d, "spinBoxPower")->setValue(power);
    child<QSpinBox>(d, "spinBoxVoltage")->setValue(voltage);
    clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QParamWyzjo *p = m_module->getParamWyzjo();
    if (shown.isEmpty()) {
        QVERIFY(prompts.shown.isEmpty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(int(p->getPower()), power);
        QCOMPARE(int(p->getVoltage()), voltage);
        QCOMPARE(m_module->getName(), QStringLiteral("renamed"));
        return;
    }
    QCOMPARE(prompts.shown, QStringList{shown});
    QVERIFY(d.isVisible());
    // The row above 8 A names no widget, so its focus is not compared; only the missing power must
    // put the focus on a given box.
    if (!focus.isEmpty())
        QCOMPARE(d.focusWidget(), child<QWidget>(d, qPrintable(focus)));
    QCOMPARE(m_module->getName(), QStringLiteral("garage door"));
    QCOMPARE(int(p->getPower()), 60);
    QCOMPARE(int(p->getVoltage()), 24);
}

void TestWyzjoForm::storedMotorKeptByAnUntouchedOk_data()
{
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("voltage");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("no power") << 0 << 24 << "Please enter the motor power";
    // 200 / 24 is about 8.33 A, over the limit, yet both numbers still fit the quint8 the setters
    // are given.
    QTest::newRow("above 8 A") << 200 << 24
                               << "Warning the consumption or the module is too high. We suggest you to use a "
                                  "OFOY02. The current is limited to 8 amps for this module.";
}

// A motor stored beyond the checks (by another writer) is kept by an OK that
// edited neither its power nor its voltage; the same power typed again is
// refused with the box that names it.
void TestWyzjoForm::storedMotorKeptByAnUntouchedOk()
{
    QFETCH(int, power);
    QFETCH(int, voltage);
    QFETCH(QString, refusal);
    QParamWyzjo *p = m_module->getParamWyzjo();
    p->setPower(quint8(power));
    p->setVoltage(quint8(voltage));
    {
        // The inner block ends the first dialog and its recorder before the second pair is
        // created, so each OK is judged by its own prompts.
        RecordingPrompts prompts;
        wyzjoform d(nullptr, m_module->getIo(0));
        clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Ok);
        QCOMPARE(prompts.shown, QStringList());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(int(p->getPower()), power);
        QCOMPARE(int(p->getVoltage()), voltage);
    }
    RecordingPrompts prompts;
    wyzjoform d(nullptr, m_module->getIo(0));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    auto *box = child<QSpinBox>(d, "spinBoxPower");
    // QSpinBox signals no change when it is set to the value it already holds, so the edit goes by
    // way of a neighbour: 0, 1, 0 or 200, 199, 200.
    box->setValue(power == 0 ? 1 : power - 1);
    box->setValue(power);
    clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QCOMPARE(prompts.shown, QStringList{refusal});
    QVERIFY(d.isVisible());
    QCOMPARE(int(p->getPower()), power);
}

void TestWyzjoForm::okWritesEverySetting()
{
    // The 2 compared below differs from this 10 and from the default 5, so it can only have come
    // from the slider.
    m_module->getParamWyzjo()->setSensitivity(10);
    wyzjoform d(nullptr, m_module->getIo(0));
    // An empty name is a valid entry: it must replace "motor" rather than be ignored.
    child<QLineEdit>(d, "lineEditName")->setText(QString());
    child<QTimeEdit>(d, "timeEditTimeUp")->setTime(QTime(0, 10, 0));
    child<QTimeEdit>(d, "timeEditTimeDown")->setTime(QTime(0, 1, 15));
    child<QSlider>(d, "horizontalSliderSensitivity")->setValue(2);
    child<QCheckBox>(d, "checkBoxConsumptionCheck")->setChecked(false);
    child<QCheckBox>(d, "checkBoxUp")->setChecked(true);
    clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    const QParamWyzjo *p = m_module->getParamWyzjo();
    QCOMPARE(m_module->getIo(0)->getName(), QString());
    // Travel times are read back in whole seconds: 10:00 gives 600, and 1:15 gives 75.
    QCOMPARE(int(p->getRiseTime()), 600);
    QCOMPARE(int(p->getDownTime()), 75);
    QCOMPARE(int(p->getSensitivity()), 2);
    // The stored flag runs opposite to the check box: unticking it makes getConsumptionCheck()
    // true, and the dialog reopened below must turn that back into an unticked box.
    QVERIFY(p->getConsumptionCheck()); // detection switched off
    QVERIFY(p->getBackUp());
    QVERIFY(!p->getBackDown());
    wyzjoform again(nullptr, m_module->getIo(0));
    QCOMPARE(child<QTimeEdit>(again, "timeEditTimeUp")->time(), QTime(0, 10, 0));
    QVERIFY(!child<QCheckBox>(again, "checkBoxConsumptionCheck")->isChecked());
}

void TestWyzjoForm::cancelWritesNothing()
{
    wyzjoform d(nullptr, m_module->getIo(0));
    child<QLineEdit>(d, "lEModuleName")->setText(QStringLiteral("x"));
    child<QSpinBox>(d, "spinBoxPower")->setValue(10);
    clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Cancel);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(m_module->getName(), QStringLiteral("garage door"));
    QCOMPARE(int(m_module->getParamWyzjo()->getPower()), 60);
}

// Travel times beyond the boxes' ten minutes, as the record can hold them:
// an OK that did not edit a box keeps its time; an edited box writes what
// it shows.
void TestWyzjoForm::travelTimesBeyondTheBoxesKeptUntilEdited()
{
    QParamWyzjo *p = m_module->getParamWyzjo();
    // the record counts twentieths of a second, big-endian, rise then down
    SParamWYZJO record;
    // Filling the record from the module first means that only the two travel times differ when it
    // is read back.
    QVERIFY(p->fillOv2Table(&record, nullptr));
    // 3276 s is the longest whole second the field can hold: 3276 * 20 is 65520, while 3277 * 20
    // would be 65540, past the 65535 of 16 bits.
    OvBytes::putBe16(record.bytes(), 8, quint16(3276 * 20));
    OvBytes::putBe16(record.bytes(), 10, quint16(3000 * 20));
    QVERIFY(p->fillParamFromStruct(&record, nullptr));
    QCOMPARE(int(p->getRiseTime()), 3276);
    wyzjoform d(nullptr, m_module->getIo(0));
    QCOMPARE(child<QTimeEdit>(d, "timeEditTimeUp")->time(), QTime(0, 10, 0));
    auto *down = child<QTimeEdit>(d, "timeEditTimeDown");
    // Setting 10:00 at once would change nothing, as the box already shows its maximum; passing
    // through 9:00 makes it an edit, so the stored 3000 s gives way to 600.
    down->setTime(QTime(0, 9, 0));
    down->setTime(QTime(0, 10, 0));
    clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(int(p->getRiseTime()), 3276);
    QCOMPARE(int(p->getDownTime()), 600);
}

// The first case fails on the module's type. The second has the right module but a QTorIo on it,
// so it gets past that check and fails on the IO.
void TestWyzjoForm::wrongModuleOrIoRejects()
{
    QBaseModule *relays = m_f->addModule(QBaseModuleDefs::TypeOkuj01, 9, QVersionNumber(1));
    LocalIo<QTorIo> strayHeld(m_module, 1);
    QTorIo &stray = *strayHeld;
    const struct {
        QBaseIo *io;
        const char *warning;
    } cases[] = {{relays->getIo(0), "Unable to convert QBaseModule to QWyzjoModule"},
                 {&stray, "Unable to convert QBaseIo to QWyzjoIo"}};
    for (const auto &c : cases) {
        // Created before the dialog so that a warning logged during its construction is caught as
        // well.
        LogCapture log;
        wyzjoform d(nullptr, c.io);
        QTimer::singleShot(0, &d, [] {});
        // The dialog has to reject itself, since no button is clicked; one that stayed open would
        // block here.
        QCOMPARE(d.exec(), int(QDialog::Rejected));
        QVERIFY(log.contains(QString::fromLatin1(c.warning)));
        // A valid IO gives the title "Settings of OWYZJO01", so an empty one shows that the set-up
        // stopped before that point.
        QVERIFY(d.windowTitle().isEmpty());
    }
}

// The macro needs only the class declaration, so the test defined below it still runs, in its
// declared place before wrongModuleOrIoRejects().
QTEST_MAIN(TestWyzjoForm)
void TestWyzjoForm::storedValuesTheBoxesCannotShowArePainted_data()
{
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<int>("stored"); // seconds
    QTest::addColumn<QString>("kept"); // the tool tip's stored value, empty: not painted
    QTest::addColumn<int>("retyped"); // what OK writes once the box is typed again as it shows
    // Ten minutes is the longest time the boxes show, so this row is the counter-check: nothing is
    // painted and both passes write 600.
    QTest::newRow("rise time of 10:00") << QByteArray("timeEditTimeUp") << 600 << QString() << 600;
    QTest::newRow("rise time of 10:03") << QByteArray("timeEditTimeUp") << 603 << "10:03" << 600;
    QTest::newRow("down time of 54:36") << QByteArray("timeEditTimeDown") << 3276 << "54:36" << 600;
}

// A travel time beyond the boxes' ten minutes, or off their grid of
// seconds, is shown as the box's nearest value painted as kept: an
// untouched OK writes it back; the box typed again as it shows writes what
// it shows and is no longer painted.
void TestWyzjoForm::storedValuesTheBoxesCannotShowArePainted()
{
    QFETCH(QByteArray, box);
    QFETCH(int, stored);
    QFETCH(QString, kept);
    QFETCH(int, retyped);
    QParamWyzjo *p = m_module->getParamWyzjo();
    SParamWYZJO record;
    QVERIFY(p->fillOv2Table(&record, nullptr));
    // The box name picks the field, offset 8 for the rise and 10 for the down time; 603 s is
    // stored as 12060 twentieths.
    OvBytes::putBe16(record.bytes(), box == "timeEditTimeUp" ? 8 : 10, quint16(stored * 20));
    QVERIFY(p->fillParamFromStruct(&record, nullptr));
    // Reads the parameter at each call, so the same lambda serves before the dialog opens and
    // after OK.
    const auto written = [&] { return int(box == "timeEditTimeUp" ? p->getRiseTime() : p->getDownTime()); };
    QCOMPARE(written(), stored);
    // The untouched pass must come first: it leaves the stored value in place for the second,
    // whereas retyping replaces it, 603 by 600 for instance, and a later dialog would have nothing
    // to paint.
    for (const bool typedAgain : {false, true}) {
        RecordingPrompts prompts;
        wyzjoform d(nullptr, m_module->getIo(0));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto *edit = child<QAbstractSpinBox>(d, box.constData());
        QCOMPARE(paintedAsKept(edit), !kept.isEmpty());
        if (!kept.isEmpty())
            QCOMPARE(edit->toolTip(), Untouched::keptToolTip(kept));
        if (typedAgain) {
            QVERIFY(retype(edit));
            QVERIFY(!paintedAsKept(edit));
            QCOMPARE(edit->toolTip(), QString());
        }
        clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Ok);
        QCOMPARE(prompts.shown, QStringList());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(written(), typedAgain ? retyped : stored);
    }
}

#include "tst_wyzjoform.moc"
