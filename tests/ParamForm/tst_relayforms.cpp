/*
 * Checks the settings dialogs of four relay modules: what they show on opening, what Ok and Cancel
 * do to the module, and how operating-time answers become label texts. A table of models drives
 * the tests, and lookup helpers hide that the dialogs name and lay out their widgets differently.
 * For every test row init() builds a new fixture, create() adds a module with known values,
 * openDialog() picks the form, and cleanup() deletes the fixture once the dialog is gone. Answers
 * reach a dialog either as a frame handed straight to its slot or from a simulated module behind
 * the master.
 */
#include <QtTest>

#include "badbus.h"
#include "enginehold.h"
#include "oiftestaccess.h"

#include "foyform.h"
#include "kujform.h"
#include "logcapture.h"
#include "oxjform.h"
#include "paramformfixture.h"
#include "myvoiceassistantioconfigform.h"
#include "simoutputmodule.h"

#include "IoObj/qbaseio.h"
#include "IoObj/qtorio.h"
#include "myframedecenum.h"
#include "ParamObj/myparamglobal.h"

#include <QLabel>
#include <QLineEdit>
#include <QGridLayout>
#include <QScrollArea>
#include <QSpinBox>

namespace {

// The relay dialogs by model; `time(i)` is the operating-time label of output i.
struct Model {
    const char *name;
    QBaseModuleDefs::ModuleType type;
    int outputs;
    // True when the form logs a warning for an answer with fewer times than it has outputs. The
    // OKUJ01 form fills the labels it has data for and stays silent.
    bool logsShortAnswer;
};
const Model kModels[] = {
    {"OKUJ01", QBaseModuleDefs::TypeOkuj01, 8, false},
    {"OFOY01", QBaseModuleDefs::TypeOfoy01, 4, true},
    {"OXJ01", QBaseModuleDefs::TypeOxj01, 5, true},
    {"OXJ02", QBaseModuleDefs::TypeOxj02, 8, true},
};

// Finds the table entry for the name a data row carries. An unknown name is a mistake in the test
// itself, so qFatal() ends the whole run and the return after it is not reached.
const Model &model(const QString &name)
{
    for (const Model &m : kModels)
        if (name == QLatin1String(m.name))
            return m;
    qFatal("no model");
    return kModels[0];
}

// The module behind the master, output i on for i days and i minutes.
SimOutputModule *addCountingModule(MasterSimulator &master, const QBaseModule *module, int outputs)
{
    // The simulated module takes the serial of the configured one, so create() has to come first.
    auto *sim = new SimOutputModule(module->getSerial(), 3);
    master.addModule(sim);
    QList<quint32> minutes;
    // 1441 is a day of 1440 minutes plus one minute: output 3 gets 4323 minutes, shown as "3 days
    // 00:03:00". As every output has its own value, a swapped label is noticed, and output 0 with
    // "0 days 00:00:00" still differs from the unanswered "-".
    for (int i = 0; i < outputs; ++i)
        minutes << quint32(1441 * i);
    sim->setOperatingMinutes(minutes);
    return sim;
}

// The dialog has no parent, so the caller owns it and keeps it in a QScopedPointer. OXJ01 and
// OXJ02 share the form of the default branch; a new model with a form of its own needs its own
// case, or it silently gets oxjform.
QDialog *openDialog(QBaseModuleDefs::ModuleType type, QBaseIo *io, MyTreatComPc *engine)
{
    switch (type) {
    case QBaseModuleDefs::TypeOkuj01:
        return new kuj_form(nullptr, io, engine);
    case QBaseModuleDefs::TypeOfoy01:
        return new foyform(nullptr, io, engine);
    default:
        return new oxjform(nullptr, io, engine);
    }
}

// What output i shows, in whichever form holds it.
QString timeText(const QDialog &d, QBaseModuleDefs::ModuleType type, int i)
{
    // Outputs count from 0 but widget names from 1: output 0 is read from lbDuree1 or lOpTime1.
    if (type == QBaseModuleDefs::TypeOkuj01)
        return child<QLabel>(d, qPrintable(QStringLiteral("lbDuree%1").arg(i + 1)))->text();
    if (type == QBaseModuleDefs::TypeOfoy01)
        return child<QLabel>(d, qPrintable(QStringLiteral("lOpTime%1").arg(i + 1)))->text();
    // the list's rows: number, name, consumption, time
    auto *grid = child<QScrollArea>(d, "scrollAreaOutput")->widget()->layout();
    // The list has no widget names to go by, so the cell is found by position. Output 0 sits in
    // grid row 1, and the time is in column 3.
    auto *g = qobject_cast<QGridLayout *>(grid);
    return qobject_cast<QLabel *>(g->itemAtPosition(i + 1, 3)->widget())->text();
}

// Gives the edit itself rather than its text, since the tests also type into it and look at its
// style, length limit and focus. In the list it is column 1.
QLineEdit *nameEdit(const QDialog &d, QBaseModuleDefs::ModuleType type, int i)
{
    if (type == QBaseModuleDefs::TypeOkuj01)
        return child<QLineEdit>(d, qPrintable(QStringLiteral("edInput%1").arg(i + 1)));
    if (type == QBaseModuleDefs::TypeOfoy01)
        return child<QLineEdit>(d, qPrintable(QStringLiteral("lEName%1").arg(i + 1)));
    auto *g = qobject_cast<QGridLayout *>(child<QScrollArea>(d, "scrollAreaOutput")->widget()->layout());
    return qobject_cast<QLineEdit *>(g->itemAtPosition(i + 1, 1)->widget());
}

// Here the list is the special case, because the other two forms share the spinBoxConso names. A
// further model with a list must be added to this condition, while timeText() and nameEdit() would
// treat it as a list by default.
QSpinBox *consumption(const QDialog &d, QBaseModuleDefs::ModuleType type, int i)
{
    if (type == QBaseModuleDefs::TypeOxj01 || type == QBaseModuleDefs::TypeOxj02) {
        auto *g = qobject_cast<QGridLayout *>(child<QScrollArea>(d, "scrollAreaOutput")->widget()->layout());
        return qobject_cast<QSpinBox *>(g->itemAtPosition(i + 1, 2)->widget());
    }
    return child<QSpinBox>(d, qPrintable(QStringLiteral("spinBoxConso%1").arg(i + 1)));
}

QString nameBox(QBaseModuleDefs::ModuleType type)
{
    return type == QBaseModuleDefs::TypeOfoy01 ? QStringLiteral("lEModuleName") : QStringLiteral("lineEditName");
}

// clickButton() finds Ok and Cancel through this object name, which differs for the OKUJ01 form.
const char *buttonBox(QBaseModuleDefs::ModuleType type)
{
    return type == QBaseModuleDefs::TypeOkuj01 ? "buttonBoxOkCancel" : "buttonBox";
}

} // namespace

// QtTest calls the private slots by name: a slot ending in _data fills the rows for the test it is
// named after, and init() and cleanup() run around every single row, so no row sees changes made
// by another.
class TestRelayForms : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showsTheModuleAndMarksTheOpenedOutput_data();
    void showsTheModuleAndMarksTheOpenedOutput();
    void operatingTimeAnswers_data();
    void operatingTimeAnswers();
    void okWritesCancelDoesNot_data();
    void okWritesCancelDoesNot();
    void missingModuleExits();
    void operatingTimesFromTheModule_data();
    void operatingTimesFromTheModule();
    // The rows come from the shared helper, which has to supply the `fault` column that the test
    // fetches.
    void operatingTimesUnderABadBus_data() { addBadBusRows(true); }
    void operatingTimesUnderABadBus();

private:
    QBaseModule *create(const Model &m, quint32 number = 5, const QVersionNumber &v = QVersionNumber(3));
    // Valid only between init() and cleanup() of one row.
    ParamFormFixture *m_f = nullptr;
};

void TestRelayForms::init()
{
    m_f = new ParamFormFixture;
    QVERIFY(m_f->addModule(QBaseModuleDefs::TypeOjyw02, 1, QVersionNumber(1)));
    m_f->oif().getParamGlobal()->setCloudMode(1);
}

void TestRelayForms::cleanup()
{
    delete m_f;
}

// Output i is named "out" plus i + 1 and consumes 10 * (i + 1), so output 2 is "out3" with 30. A
// failed addModule() is passed on as null, because QVERIFY returns without a value and cannot be
// used in a function that has to return one.
QBaseModule *TestRelayForms::create(const Model &m, quint32 number, const QVersionNumber &v)
{
    QBaseModule *module = m_f->addModule(m.type, number, v);
    if (!module)
        return nullptr;
    module->setName(QStringLiteral("board"));
    for (int i = 0; i < module->getIoCount(); ++i) {
        module->getIo(i)->setName(QStringLiteral("out%1").arg(i + 1));
        module->getIo(i)->setConso(quint16(10 * (i + 1)));
    }
    // Cleared last, after all the setters, so that isModified() later tells only what happened
    // since, above all what the dialog did.
    m_f->oif().setModified(false);
    return module;
}

void TestRelayForms::showsTheModuleAndMarksTheOpenedOutput_data()
{
    QTest::addColumn<QString>("model");
    for (const Model &m : kModels)
        QTest::newRow(m.name) << QString::fromLatin1(m.name);
}

void TestRelayForms::showsTheModuleAndMarksTheOpenedOutput()
{
    QFETCH(QString, model);
    // The fetched variable hides the function of the same name, hence the leading `::`.
    const Model &m = ::model(model);
    QBaseModule *module = create(m);
    QVERIFY(module);
    QCOMPARE(module->getIoCount(), m.outputs);
    // Neither the first nor the last output: index 2 of 4, 3 of 5 or 6 of 8. A form that marks a
    // fixed end of its rows would fail.
    const int opened = m.outputs - 2;
    // Destroyed when the test returns, which is before cleanup() deletes the fixture holding the
    // module and the engine the dialog was given.
    QScopedPointer<QDialog> d(openDialog(m.type, module->getIo(opened), m_f->engine()));
    QCOMPARE(d->findChild<QLineEdit *>(nameBox(m.type))->text(), QStringLiteral("board"));
    QCOMPARE(d->findChild<QLabel *>(m.type == QBaseModuleDefs::TypeOfoy01 ? "lModType" : "labelTypeValue")->text(),
             QString::fromLatin1(m.name));
    QCOMPARE(child<QLabel>(*d, "labelVersionValue")->text(), module->getVersionInString());
    QCOMPARE(child<QLabel>(*d, "LabelAdressValue")->text(), module->getAddressInString(false));
    // the power output dialog keeps the form's title
    QCOMPARE(d->windowTitle(), m.type == QBaseModuleDefs::TypeOfoy01 ? QString()
                                                                     : QStringLiteral("Settings of %1").arg(m.name));
    for (int i = 0; i < m.outputs; ++i) {
        QCOMPARE(nameEdit(*d, m.type, i)->text(), QStringLiteral("out%1").arg(i + 1));
        QCOMPARE(consumption(*d, m.type, i)->value(), 10 * (i + 1));
        // This test never connects, so no answer arrives and the placeholder has to stay.
        QCOMPARE(timeText(*d, m.type, i), QStringLiteral("-"));
    }
    if (m.type == QBaseModuleDefs::TypeOxj01 || m.type == QBaseModuleDefs::TypeOxj02) {
        auto *g = qobject_cast<QGridLayout *>(child<QScrollArea>(*d, "scrollAreaOutput")->widget()->layout());
        for (int i = 0; i < m.outputs; ++i) {
            auto *number = qobject_cast<QLabel *>(g->itemAtPosition(i + 1, 0)->widget());
            QCOMPARE(number->text(), QStringLiteral("#%1").arg(i + 1));
            // Comparing with `i == opened` checks both sides: the opened output is red and the
            // others are not.
            QCOMPARE(number->styleSheet().contains("red"), i == opened);
        }
        // the keyboard goes to the opened output's name
        d->show();
        // A widget gets the keyboard focus only in an active window, so the window is awaited
        // first. The focus itself may follow through later events, which is why it is polled.
        QVERIFY(QTest::qWaitForWindowActive(d.data()));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(nameEdit(*d, m.type, opened)));
    } else {
        for (int i = 0; i < m.outputs; ++i)
            QCOMPARE(nameEdit(*d, m.type, i)->styleSheet().contains("red"), i == opened);
        QCOMPARE(nameEdit(*d, m.type, 0)->maxLength(), 63);
    }
    // the outputs are offered to the voice assistant in the voice tab
    auto *va = d->findChild<MyVoiceAssistantIoConfigForm *>();
    QVERIFY(va);
    QCOMPARE(va->parentWidget(), child<QWidget>(*d, "tabVoiceAssist"));
}

// An answer is two leading bytes, then three bytes for each output, lowest byte first, counting
// minutes. In the first row A1 05 00 is 0x0005A1 = 1441 minutes, hence one day and one minute.
// `shortAnswer` marks the rows with fewer times than the model has outputs.
void TestRelayForms::operatingTimeAnswers_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("shown"); // outputs beyond keep "-"
    QTest::addColumn<bool>("shortAnswer");
    QTest::newRow("OXJ01, one day and a minute") << "OXJ01" << QByteArray::fromHex("0000A10500")
                                                 << QStringList{"1 days 00:01:00"} << true;
    QTest::newRow("OFOY01, two outputs and one spare byte")
        << "OFOY01" << QByteArray::fromHex("00003C0000780000")
        << QStringList{"0 days 01:00:00", "0 days 02:00:00"} << true;
    QTest::newRow("OKUJ01, the same short answer") << "OKUJ01" << QByteArray::fromHex("00003C0000780000")
                                                   << QStringList{"0 days 01:00:00", "0 days 02:00:00"} << true;
    // FF FF FF is 16777215 minutes: 11650 days take 16776000, and the remaining 1215 are 20 hours
    // and 15 minutes. A true zero shows as a time, not as "-", and A0 05 00 is 1440, exactly one
    // day.
    QTest::newRow("OFOY01, largest and zero")
        << "OFOY01" << QByteArray::fromHex("0000FFFFFF000000010000A00500")
        << QStringList{"11650 days 20:15:00", "0 days 00:00:00", "0 days 00:01:00", "1 days 00:00:00"} << false;
    // Six times for five outputs: the sixth has no label and must be ignored without a warning.
    QTest::newRow("OXJ01, more data than outputs")
        << "OXJ01" << QByteArray::fromHex("0000" "010000" "020000" "030000" "040000" "050000" "060000")
        << QStringList{"0 days 00:01:00", "0 days 00:02:00", "0 days 00:03:00", "0 days 00:04:00",
                       "0 days 00:05:00"}
        << false;
}

void TestRelayForms::operatingTimeAnswers()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, data);
    QFETCH(QStringList, shown);
    QFETCH(bool, shortAnswer);
    const Model &m = ::model(model);
    QBaseModule *module = create(m);
    QScopedPointer<QDialog> d(openDialog(m.type, module->getIo(0), m_f->engine()));
    // The slot is called by name, so one lambda serves all the form classes. The dialog lives in
    // the calling thread, so the call is direct and the labels can be read right after it. A
    // failing QVERIFY in here leaves only the lambda, not the test.
    const auto treat = [&](const MyFrameDec &frame) {
        QVERIFY(QMetaObject::invokeMethod(d.data(), "cb_treatFrame", Q_ARG(MyFrameDec, frame)));
    };
    LogCapture log;
    treat(frameOf(MyFrameDecEnum::COTIMEOUTPUT, data));
    for (int i = 0; i < m.outputs; ++i)
        QCOMPARE(timeText(*d, m.type, i), shown.value(i, QStringLiteral("-")));
    // One warning for the whole answer, not one for each output left out: OXJ01 with a single time
    // lacks four and still logs once.
    QCOMPARE(log.messages(QtWarningMsg).count(QStringLiteral("Not enough data")),
             shortAnswer && m.logsShortAnswer ? 1 : 0);
    if (m.type == QBaseModuleDefs::TypeOkuj01)
        QVERIFY(log.messages(QtWarningMsg).isEmpty());

    // a refusal or another command leaves the labels as they are
    treat(frameOf(MyFrameDecEnum::CONACK, QByteArray(1, '\x0D')));
    QVERIFY(log.contains(QStringLiteral("NACK received, drop this frame")));
    treat(frameOf(MyFrameDecEnum::COHELLO, QByteArray::fromHex("0000000000FFFFFF")));
    QCOMPARE(timeText(*d, m.type, 0), shown.first());
}

void TestRelayForms::okWritesCancelDoesNot_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("ok");
    for (const Model &m : kModels) {
        QTest::addRow("%s, Ok", m.name) << QString::fromLatin1(m.name) << true;
        QTest::addRow("%s, Cancel", m.name) << QString::fromLatin1(m.name) << false;
    }
}

void TestRelayForms::okWritesCancelDoesNot()
{
    QFETCH(QString, model);
    QFETCH(bool, ok);
    const Model &m = ::model(model);
    QBaseModule *module = create(m);
    module->getIo(0)->setConso(40000); // above what the record's field takes
    module->getIo(1)->setConso(34463);
    QScopedPointer<QDialog> d(openDialog(m.type, module->getIo(0), m_f->engine()));
    // a consumption the box cannot show is painted as kept, and OK keeps it
    QCOMPARE(consumption(*d, m.type, 0)->value(), 34463);
    QVERIFY(consumption(*d, m.type, 0)->toolTip().contains(QStringLiteral("40000, kept")));
    QVERIFY(!consumption(*d, m.type, 0)->styleSheet().isEmpty());
    QVERIFY(consumption(*d, m.type, 1)->styleSheet().isEmpty());
    d->findChild<QLineEdit *>(nameBox(m.type))->setText(QStringLiteral("garage"));
    nameEdit(*d, m.type, 1)->setText(QStringLiteral("door"));
    consumption(*d, m.type, 2)->setValue(1234);
    clickButton(*d, buttonBox(m.type), ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    QCOMPARE(d->result(), int(ok ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(module->getName(), QString(ok ? "garage" : "board"));
    QCOMPARE(module->getIo(1)->getName(), QString(ok ? "door" : "out2"));
    QCOMPARE(module->getIo(0)->getConso(), quint16(40000));
    QCOMPARE(module->getIo(1)->getConso(), quint16(34463));
    // Without Ok this output keeps the 30 that create() gave it.
    QCOMPARE(module->getIo(2)->getConso(), quint16(ok ? 1234 : 30));
    QCOMPARE(module->getIo(3)->getName(), QStringLiteral("out4"));
    // the voice form stores the outputs' default device type on Ok only
    QCOMPARE(module->getIo(0)->getParamVoiceControl()->getType() != 0, ok);
    QCOMPARE(m_f->oif().isModified(), ok);
}

void TestRelayForms::missingModuleExits()
{
    // This module is not opened by any of the dialogs; it is there to show at the end that nothing
    // was written to it.
    QBaseModule *module = create(model("OKUJ01"));
    LocalIo<QTorIo> orphanHeld(nullptr, 0);
    QTorIo &orphan = *orphanHeld;
    // Two ways to have no module: no output at all, and an output whose parent is null. Prompts
    // and log are captured anew for every dialog, so a message cannot be credited to the wrong
    // one.
    for (QBaseIo *io : {static_cast<QBaseIo *>(nullptr), static_cast<QBaseIo *>(&orphan)}) {
        for (const Model &m : kModels) {
            RecordingPrompts prompts;
            LogCapture log;
            QScopedPointer<QDialog> d(openDialog(m.type, io, m_f->engine()));
            // The timer's lambda does nothing, so it is the form that must end exec() with
            // Rejected.
            QTimer::singleShot(0, d.data(), [] {});
            QCOMPARE(d->exec(), int(QDialog::Rejected));
            const bool box = m.type == QBaseModuleDefs::TypeOkuj01 || m.type == QBaseModuleDefs::TypeOfoy01;
            QCOMPARE(prompts.shown, box ? QStringList{"Please contact the support"} : QStringList());
            if (!box)
                QVERIFY(log.contains(io ? QStringLiteral("mIo has no parent")
                                        : QStringLiteral("oxjform must be assciated to an IO")));
            QVERIFY(d->windowTitle().isEmpty());
            QVERIFY(!d->findChild<MyVoiceAssistantIoConfigForm *>());
        }
    }
    QCOMPARE(module->getName(), QStringLiteral("board"));
    QVERIFY(!m_f->oif().isModified());
}

// Each model is read once over a working link. The two extra rows are the cases in which no
// request may be sent: no connection, and a virtual module, for which the test uses version 200.
void TestRelayForms::operatingTimesFromTheModule_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("virtualModule");
    for (const Model &m : kModels)
        QTest::addRow("%s", m.name) << QString::fromLatin1(m.name) << true << false;
    QTest::newRow("link down") << "OKUJ01" << false << false;
    QTest::newRow("virtual module") << "OFOY01" << true << true;
}

// The module counts the minutes of each output; the dialog shows what it says.
void TestRelayForms::operatingTimesFromTheModule()
{
    QFETCH(QString, model);
    QFETCH(bool, connected);
    QFETCH(bool, virtualModule);
    const Model &m = ::model(model);
    if (connected)
        QVERIFY(m_f->connect());
    QBaseModule *module = create(m, 7, virtualModule ? QVersionNumber(200) : QVersionNumber(3));
    QVERIFY(module);
    // On the bus before the dialog opens: the times are requested just once, so a module added
    // later could miss the request.
    SimOutputModule *sim = addCountingModule(m_f->master(), module, m.outputs);
    QScopedPointer<QDialog> d(openDialog(m.type, module->getIo(0), m_f->engine()));
    d->show();
    if (connected && !virtualModule) {
        // Waiting for the last output is enough, since one answer fills all the labels. For OFOY01
        // that is index 3, "3 days 00:03:00", with the minutes padded to two digits.
        QTRY_COMPARE_WITH_TIMEOUT(timeText(*d, m.type, m.outputs - 1),
                                  QStringLiteral("%1 days 00:%2:00").arg(m.outputs - 1).arg(m.outputs - 1, 2, 10,
                                                                                          QLatin1Char('0')),
                                  10000);
        for (int i = 0; i < m.outputs; ++i)
            QCOMPARE(timeText(*d, m.type, i),
                     QStringLiteral("%1 days 00:%2:00").arg(i).arg(i, 2, 10, QLatin1Char('0')));
        QCOMPARE(sim->requestsOf(MyFrameDecEnum::COTIMEOUTPUT).size(), 1);
    } else {
        // Nothing signals that a request was not sent, so the test gives it 300 ms to show up.
        QTest::qWait(300);
        QVERIFY(sim->requestsOf(MyFrameDecEnum::COTIMEOUTPUT).isEmpty());
        for (int i = 0; i < m.outputs; ++i)
            QCOMPARE(timeText(*d, m.type, i), QStringLiteral("-"));
    }
}

// Over a bad bus the read of the operating times ends by its own time-out;
// each output shows the clean run's time or keeps "-", and an answer cut
// short shows only the outputs it holds.
void TestRelayForms::operatingTimesUnderABadBus()
{
    QFETCH(BadBusFault, fault);
    const Model &m = model(QStringLiteral("OXJ02"));
    QVERIFY(m_f->connect());
    QBaseModule *module = create(m, 7);
    QVERIFY(module);
    addCountingModule(m_f->master(), module, m.outputs);
    // Set after connecting and adding the module, so that the fault meets the reading of the times
    // and not the connection.
    applyBadBusFault(m_f->master(), fault, 1);
    EngineHold hold(m_f->engine());
    QScopedPointer<QDialog> d(openDialog(m.type, module->getIo(0), m_f->engine()));
    d->show();
    // The engine is idle again when the read has been answered or given up; 20 seconds is the
    // limit for that. The qWait(0) after it lets events that are already queued reach the labels.
    QVERIFY(QTest::qWaitFor([&] { return !m_f->engine()->isWaiting(); }, 20000));
    QTest::qWait(0);
    QStringList shown;
    for (int i = 0; i < m.outputs; ++i) {
        const QString clean = QStringLiteral("%1 days 00:%2:00").arg(i).arg(i, 2, 10, QLatin1Char('0'));
        const QString time = timeText(*d, m.type, i);
        // A wrong time fails under any fault. The "-" is accepted only for faults that do not end
        // as on a steady link.
        QVERIFY2(time == clean || (!endsAsOnASteadyLink(fault) && time == QLatin1String("-")), qPrintable(time));
        shown << time;
    }
    qInfo().noquote() << "TABLE relay operating times |" << QTest::currentDataTag() << "|" << shown.join(", ");
    // A shortened answer cannot hold the time of the eighth output.
    if (fault == BadBusFault::Short)
        QCOMPARE(shown.last(), QStringLiteral("-"));
    QVERIFY(!m_f->oif().isModified());
    QVERIFY_LET_GO(hold, m_f->master());
}

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included after it, or
// the meta-object would be undefined when linking.
QTEST_MAIN(TestRelayForms)
#include "tst_relayforms.moc"
