/*
 * Checks the dialogs of two shutter modules and of the ventilation module: the values shown, the
 * limits on the travel times, what Ok and Cancel write, and how the forms act on an output or
 * module they cannot use. The shutter tests share a small model description, open() to choose the
 * form and row() to reach the widgets of one output; shutters() supplies a module with distinct
 * names and times. The ventilation tests build their own module, as its rows do not follow the IO
 * numbers. A fixture made in init() and deleted in cleanup() keeps the rows apart.
 */
#include <QtTest>

#include "foykform.h"
#include "logcapture.h"
#include "oiftestaccess.h"
#include "ozqform.h"
#include "paramformfixture.h"
#include "wyzform.h"

#include "IoObj/qtorio.h"
#include "IoObj/qwyzio.h"
#include "ModuleObj/myiolistmodule.h"
#include "ModuleObj/qozqmodule.h"
#include "ParamObj/myparamglobal.h"
#include "myvoiceassistantioconfigform.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>

namespace {

// What differs between the two shutter forms as far as the tests need it; `buttonBox` is the
// object name under which clickButton() finds Ok and Cancel.
struct Model {
    const char *name;
    QBaseModuleDefs::ModuleType type;
    int outputs;
    const char *buttonBox;
};
const Model kWyz{"OWYZ01", QBaseModuleDefs::TypeOwyz01, 4, "buttonBoxOkCancel"};
const Model kFoyk{"OFOY02", QBaseModuleDefs::TypeOfoy02, 2, "buttonBox"};

// The caller owns the dialog, which has no parent. A model other than OWYZ01 gets foykform.
QDialog *open(const Model &m, QBaseIo *io, MyTreatComPc *engine)
{
    if (m.type == QBaseModuleDefs::TypeOwyz01)
        return new wyzform(nullptr, io, engine);
    return new foykform(nullptr, io, engine);
}

// Widget of output number n, counted from 1: stem "lineEditName" and n = 2 give "lineEditName_2",
// which belongs to getIo(1). The string behind qPrintable() lives until child() has returned, so
// the pointer is valid during the search.
template <typename T> T *row(const QWidget &d, const char *stem, int n)
{
    return child<T>(d, qPrintable(QStringLiteral("%1_%2").arg(QLatin1String(stem)).arg(n)));
}

} // namespace

// The shutter modules without motor settings, and the ventilation module.
class TestShutterForms : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showsTheOutputs_data();
    void showsTheOutputs();
    void timesKeepEvenSecondsWithinTheRecord_data();
    void timesKeepEvenSecondsWithinTheRecord();
    void okWritesCancelDoesNot_data();
    void okWritesCancelDoesNot();
    void missingOutputChangesNothing_data();
    void missingOutputChangesNothing();
    void ventilationRows_data();
    void ventilationRows();
    void ventilationWithoutModule();

private:
    QBaseModule *shutters(const Model &m);
    // Owned by the test object and renewed for every data row.
    ParamFormFixture *m_f = nullptr;
};

void TestShutterForms::init()
{
    m_f = new ParamFormFixture;
    QVERIFY(m_f->addModule(QBaseModuleDefs::TypeOjyw02, 1, QVersionNumber(1)));
    m_f->oif().getParamGlobal()->setCloudMode(1);
}

void TestShutterForms::cleanup()
{
    delete m_f;
}

// Each output gets its own name and times, so mixed-up rows show: output 3 is "s4" with 00:01:06
// up and 00:02:06 down. The seconds are even because the forms keep only even ones. Relies on
// every output of the module being a QWyzIo.
QBaseModule *TestShutterForms::shutters(const Model &m)
{
    QBaseModule *module = m_f->addModule(m.type, 3, QVersionNumber(2));
    if (!module)
        return nullptr;
    module->setName(QStringLiteral("blinds"));
    for (int i = 0; i < module->getIoCount(); ++i) {
        auto *w = dynamic_cast<QWyzIo *>(module->getIo(i));
        w->setName(QStringLiteral("s%1").arg(i + 1));
        w->setTimeUp(QTime(0, 1, 2 * i));
        w->setTimeDown(QTime(0, 2, 2 * i));
    }
    // Done after the setters, so that a flag found set later comes from the dialog.
    m_f->oif().setModified(false);
    return module;
}

void TestShutterForms::showsTheOutputs_data()
{
    QTest::addColumn<bool>("foyk");
    QTest::newRow(kWyz.name) << false;
    QTest::newRow(kFoyk.name) << true;
}

void TestShutterForms::showsTheOutputs()
{
    QFETCH(bool, foyk);
    const Model &m = foyk ? kFoyk : kWyz;
    QBaseModule *module = shutters(m);
    QVERIFY(module);
    QCOMPARE(module->getIoCount(), m.outputs);
    // Opens the last output, the one whose name must be red in the loop below.
    QScopedPointer<QDialog> d(open(m, module->getIo(m.outputs - 1), m_f->engine()));
    QCOMPARE(d->windowTitle(), QStringLiteral("Settings of %1").arg(m.name));
    QCOMPARE(child<QLineEdit>(*d, "lEModuleName")->text(), QStringLiteral("blinds"));
    QCOMPARE(child<QLabel>(*d, "labelTypeValue")->text(), QString::fromLatin1(m.name));
    for (int n = 1; n <= m.outputs; ++n) {
        QCOMPARE(row<QLineEdit>(*d, "lineEditName", n)->text(), QStringLiteral("s%1").arg(n));
        QCOMPARE(row<QLineEdit>(*d, "lineEditName", n)->styleSheet().contains("red"), n == m.outputs);
        QCOMPARE(row<QTimeEdit>(*d, "timeEditTimeUp", n)->time(), QTime(0, 1, 2 * (n - 1)));
        QCOMPARE(row<QTimeEdit>(*d, "timeEditTimeDown", n)->time(), QTime(0, 2, 2 * (n - 1)));
    }
    // The forms must not offer a row beyond the module's outputs; findChild() gives null for a
    // name that does not exist.
    QVERIFY(!d->findChild<QLineEdit *>(QStringLiteral("lineEditName_%1").arg(m.outputs + 1)));
    auto *va = d->findChild<MyVoiceAssistantIoConfigForm *>();
    QVERIFY(va);
    QCOMPARE(va->parentWidget(), child<QWidget>(*d, "tabVoiceAssist"));
    if (foyk) {
        LogCapture log;
        // The getter counts from 0, so 2 is one past the two rows even though a lineEditName_2
        // exists. It must answer with null and a log entry.
        QVERIFY(!static_cast<foykform *>(d.data())->getLineEdit(2));
        QVERIFY(log.contains(QStringLiteral("Unable to get lineEditName 2")));
    }
}

// Times are kept in steps of 2 seconds. An odd second moves up, so 00:00:01 becomes 00:00:02, and
// 255 steps make 510 seconds, or 00:08:30, which is where larger values end.
void TestShutterForms::timesKeepEvenSecondsWithinTheRecord_data()
{
    QTest::addColumn<QTime>("typed");
    QTest::addColumn<QTime>("shown");
    QTest::newRow("odd goes up") << QTime(0, 0, 1) << QTime(0, 0, 2);
    QTest::newRow("even stays") << QTime(0, 4, 58) << QTime(0, 4, 58);
    QTest::newRow("below the top") << QTime(0, 8, 29) << QTime(0, 8, 30);
    // the record holds 255 steps of 2 s: nothing beyond 08:30 reaches it
    QTest::newRow("past the record") << QTime(0, 9, 0) << QTime(0, 8, 30);
    QTest::newRow("the old top") << QTime(0, 10, 0) << QTime(0, 8, 30);
}

void TestShutterForms::timesKeepEvenSecondsWithinTheRecord()
{
    QFETCH(QTime, typed);
    QFETCH(QTime, shown);
    QBaseModule *module = shutters(kWyz);
    wyzform d(nullptr, module->getIo(0), m_f->engine());
    for (const char *stem : {"timeEditTimeUp", "timeEditTimeDown"}) {
        QTimeEdit *edit = row<QTimeEdit>(d, stem, 2);
        // The edit corrects itself as soon as the time is set, so the user sees the value that
        // will be stored before pressing Ok.
        edit->setTime(typed);
        QCOMPARE(edit->time(), shown);
    }
    clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    auto *output = dynamic_cast<QWyzIo *>(module->getIo(1));
    QCOMPARE(output->getTimeUp(), shown);
    // what is stored comes back the same from the installation's record
    QCOMPARE(QTime(0, 0).addMSecs(int(QTime(0, 0).msecsTo(output->getTimeDown()) / 2000) * 2000), shown);
    QVERIFY(QTime(0, 0).secsTo(output->getTimeDown()) / 2 <= 255);
}

void TestShutterForms::okWritesCancelDoesNot_data()
{
    QTest::addColumn<bool>("foyk");
    QTest::addColumn<bool>("ok");
    QTest::newRow("OWYZ01, Ok") << false << true;
    QTest::newRow("OWYZ01, Cancel") << false << false;
    QTest::newRow("OFOY02, Ok") << true << true;
    QTest::newRow("OFOY02, Cancel") << true << false;
}

void TestShutterForms::okWritesCancelDoesNot()
{
    QFETCH(bool, foyk);
    QFETCH(bool, ok);
    const Model &m = foyk ? kFoyk : kWyz;
    QBaseModule *module = shutters(m);
    QScopedPointer<QDialog> d(open(m, module->getIo(0), m_f->engine()));
    child<QLineEdit>(*d, "lEModuleName")->setText(QStringLiteral("terrace"));
    row<QLineEdit>(*d, "lineEditName", 2)->setText(QStringLiteral("west"));
    row<QTimeEdit>(*d, "timeEditTimeUp", 2)->setTime(QTime(0, 3, 10));
    // Zero is a valid travel time and has to be stored like any other.
    row<QTimeEdit>(*d, "timeEditTimeDown", 2)->setTime(QTime(0, 0, 0));
    clickButton(*d, m.buttonBox, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    QCOMPARE(d->result(), int(ok ? QDialog::Accepted : QDialog::Rejected));
    auto *second = dynamic_cast<QWyzIo *>(module->getIo(1));
    QCOMPARE(module->getName(), QString(ok ? "terrace" : "blinds"));
    QCOMPARE(second->getName(), QString(ok ? "west" : "s2"));
    // After Cancel the second output still has the times from shutters(): 00:01:02 up and 00:02:02
    // down.
    QCOMPARE(second->getTimeUp(), ok ? QTime(0, 3, 10) : QTime(0, 1, 2));
    QCOMPARE(second->getTimeDown(), ok ? QTime(0, 0, 0) : QTime(0, 2, 2));
    QCOMPARE(module->getIo(0)->getParamVoiceControl()->getType() != 0, ok);
    QCOMPARE(m_f->oif().isModified(), ok);
}

void TestShutterForms::missingOutputChangesNothing_data()
{
    QTest::addColumn<bool>("foyk");
    QTest::newRow(kWyz.name) << false;
    QTest::newRow(kFoyk.name) << true;
}

// An output that is no shutter: opening rejects at once; met at Ok, it
// leaves the module and the outputs before it as they were.
void TestShutterForms::missingOutputChangesNothing()
{
    QFETCH(bool, foyk);
    const Model &m = foyk ? kFoyk : kWyz;
    QBaseModule *module = shutters(m);
    // the list is swapped in place for the test: no model path puts a relay there
    auto &ios = const_cast<QList<QBaseIo *> &>(dynamic_cast<MyIoListModule *>(module)->ioList());
    const int last = m.outputs - 1;
    QBaseIo *shutter = ios.at(last);
    // A relay with the right module and index, so only its type is wrong for the form.
    LocalIo<QTorIo> relayHeld(module, quint8(last));
    QTorIo &relay = *relayHeld;
    {
        ios[last] = &relay;
        LogCapture log;
        // The output passed in is a proper shutter; the relay is another one of the same module.
        // The form therefore has to look at all the outputs when it opens, not just at the one it
        // was opened for.
        QScopedPointer<QDialog> d(open(m, module->getIo(0), m_f->engine()));
        // The empty lambda closes nothing, so exec() returns only because the form rejects itself.
        QTimer::singleShot(0, d.data(), [] {});
        QCOMPARE(d->exec(), int(QDialog::Rejected));
        QVERIFY(log.contains(QStringLiteral("Unable to convert QBaseIo to QWyzIo")));
        QVERIFY(!d->findChild<MyVoiceAssistantIoConfigForm *>());
        ios[last] = shutter;
    }
    // Built while the list is whole again, so this dialog opens normally and meets the relay only
    // at Ok.
    QScopedPointer<QDialog> d(open(m, module->getIo(0), m_f->engine()));
    child<QLineEdit>(*d, "lEModuleName")->setText(QStringLiteral("renamed"));
    row<QLineEdit>(*d, "lineEditName", 1)->setText(QStringLiteral("renamed"));
    ios[last] = &relay;
    // The edited module name and first output come before the relay, yet neither may be written.
    // Storing fields one by one until the relay turns up would leave the module half changed.
    clickButton(*d, m.buttonBox, QDialogButtonBox::Ok);
    // The shutter goes back before anything else uses the list, as `relay` lives only as long as
    // this test.
    ios[last] = shutter;
    QCOMPARE(d->result(), int(QDialog::Rejected));
    QCOMPARE(module->getName(), QStringLiteral("blinds"));
    QCOMPARE(module->getIo(0)->getName(), QStringLiteral("s1"));
    clickButton(*d, m.buttonBox, QDialogButtonBox::Cancel);
    QCOMPARE(module->getName(), QStringLiteral("blinds"));
    QVERIFY(!m_f->oif().isModified());
}

// The form's three rows stand for IO 0, 3 and 4, so opening IO 3 marks row 1 and IO 4 marks row 2.
// IO 1 and 2 have no row.
void TestShutterForms::ventilationRows_data()
{
    QTest::addColumn<int>("opened"); // IO index
    QTest::addColumn<int>("redRow");
    QTest::newRow("fan") << 0 << 0;
    QTest::newRow("auxiliary 1") << 3 << 1;
    QTest::newRow("auxiliary 2") << 4 << 2;
}

// "Aux 1" and "Aux 2" name the auxiliary outputs, never the placeholders
// that only reserve IO numbers.
void TestShutterForms::ventilationRows()
{
    QFETCH(int, opened);
    QFETCH(int, redRow);
    QBaseModule *module = m_f->addModule(QBaseModuleDefs::TypeOzq01, 2, QVersionNumber(1));
    QVERIFY(module);
    QCOMPARE(module->getIoCount(), 5);
    module->setName(QStringLiteral("air"));
    // All five names differ, so a row tied to a placeholder would show "dummy1" or "dummy2"
    // instead of an auxiliary output.
    const QStringList names{"fan", "dummy1", "dummy2", "aux-a", "aux-b"};
    for (int i = 0; i < 5; ++i)
        module->getIo(i)->setName(names.at(i));
    ozqform d(nullptr, module->getIo(opened));
    QCOMPARE(d.windowTitle(), QStringLiteral("Settings of %1").arg(module->getReferenceName()));
    QCOMPARE(child<QLabel>(d, "lModType")->text(), QStringLiteral("OZQ01"));
    const char *edits[] = {"lineEdit1", "lineEditOuxiliary1", "lineEditOuxiliary2"};
    const QStringList shown{"fan", "aux-a", "aux-b"};
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(child<QLineEdit>(d, edits[r])->text(), shown.at(r));
        QCOMPARE(child<QLineEdit>(d, edits[r])->styleSheet().contains("red"), r == redRow);
    }
    child<QLineEdit>(d, "lineEditOuxiliary1")->setText(QStringLiteral("pump"));
    // An emptied field is stored as an empty name; the old "aux-b" is not kept.
    child<QLineEdit>(d, "lineEditOuxiliary2")->clear();
    child<QLineEdit>(d, "lEModuleName")->setText(QStringLiteral("vent"));
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(module->getName(), QStringLiteral("vent"));
    QCOMPARE(module->getIo(3)->getName(), QStringLiteral("pump"));
    QCOMPARE(module->getIo(4)->getName(), QString());
    // The placeholders must come through Ok untouched, which a form writing rows 1 and 2 to IO 1
    // and 2 would break.
    QCOMPARE(module->getIo(1)->getName(), QStringLiteral("dummy1"));
    QCOMPARE(module->getIo(2)->getName(), QStringLiteral("dummy2"));
}

// Two cases that end differently: an output without a module makes the form reject itself, while
// no output at all leaves it open until the user cancels.
void TestShutterForms::ventilationWithoutModule()
{
    // an IO without module: the dialog says why and closes at once
    {
        LocalIo<QTorIo> orphanHeld(nullptr, 0);
        QTorIo &orphan = *orphanHeld;
        LogCapture log;
        ozqform d(nullptr, &orphan);
        QTimer::singleShot(0, &d, [] {});
        QCOMPARE(d.exec(), int(QDialog::Rejected));
        QVERIFY2(log.contains(QStringLiteral("Unable to convert QBaseModule to QOzqModule")),
                 qPrintable(log.messages().join('|')));
        // Pressing Ok on the rejected dialog must not turn its result into Accepted.
        clickButton(d, "buttonBox", QDialogButtonBox::Ok);
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
    // no IO at all: the form stays as built, untitled, and its Ok writes nothing
    LogCapture log;
    ozqform d(nullptr, nullptr);
    d.show();
    // Gives the form time to close itself, so that the visibility check after it means something.
    settle();
    QVERIFY(d.isVisible());
    QVERIFY(d.windowTitle().isEmpty());
    QCOMPARE(child<QLineEdit>(d, "lineEdit1")->text(), QString());
    // No IO is not reported as an error: no log message may mention the form. The captured
    // messages are printed if one does.
    QVERIFY2(!log.containsPart(QStringLiteral("ozqform")), qPrintable(log.messages().join('|')));
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    clickButton(d, "buttonBox", QDialogButtonBox::Cancel);
    QVERIFY(!d.isVisible());
}

QTEST_MAIN(TestShutterForms)
#include "tst_shutterforms.moc"
