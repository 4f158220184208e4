#include <QtTest>

#include "badbus.h"
#include "enginehold.h"
#include "oiftestaccess.h"

#include "kruvasip01form.h"
#include "logcapture.h"
#include "meterresetpresses.h"
#include "myeleciostatuswidget.h"
#include "myframeconstants.h"
#include "ovclock.h"
#include "paramformfixture.h"
#include "simelecmetermodule.h"

#include "IoObj/qelecio.h"
#include "ModuleObj/qmonelecmodule.h"
#include "status/mystatusdata.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

using E = MyFrameDecEnum;

namespace {

constexpr quint32 kNumber = 0x0203;

// A status of a meter as the bus brings it: the module applies it to its
// IO, and the installation tells the open windows.
void report(MyOifManager &oif, quint32 serial, int index, qint32 totalPower)
{
    MyElecIoStatus measures;
    measures.setUpdateFlags(MyElecIoStatus::UpdateElecTotalPower);
    measures.setTotalPower(totalPower);
    MyStatusData status;
    status.setAddress(serial);
    status.setStatusType(0);
    status.appendValue(index, QVariant::fromValue(measures));
    oif.cb_moduleStatusUpDate(status, false);
}

QString consumption(const QDialog &d)
{
    return child<QLabel>(d, "labelReadingConsumption")->text();
}

QString since(const char *energy, const QDate &date)
{
    return QStringLiteral("%1 since %2")
        .arg(QLatin1String(energy), QLocale::system().toString(date, QLocale::ShortFormat));
}

// A single-phase meter in the installation and behind the simulated master.
struct MeterBench {
    ParamFormFixture f;
    QMonElecModule *module = nullptr;
    SimElecMeterModule *sim = nullptr;

    bool open()
    {
        module = f.addModule<QMonElecModule>(QBaseModuleDefs::TypeOkruvasip01, kNumber, QVersionNumber(3));
        if (!module)
            return false;
        sim = new SimElecMeterModule(module->getSerial(), 3);
        f.master().addModule(sim);
        return f.connect();
    }
    QElecIo *io() const { return dynamic_cast<QElecIo *>(module->getIo(0)); }
};

} // namespace

class TestKruvasip01Form : public QObject
{
    Q_OBJECT
private slots:
    void init() { OvClock::setFixed(QDateTime(QDate(2026, 1, 5), QTime(9, 30), Qt::UTC)); }
    void cleanup() { OvClock::reset(); }
    void fillsAndWrites();
    void refusals();
    void followsOnlyItsOwnIo();
    void refreshAndReset();
    void shortOrFailedRepliesChangeNothing();
    void refreshAndResetUnderABadBus_data() { addBadBusRows(true); }
    void refreshAndResetUnderABadBus();
    void resetThenEndedReachesTheMeter_data() { MeterResetPresses::addEndingRows(true); }
    void resetThenEndedReachesTheMeter();
    void resetGoesOnceAndUnansweredIsTold_data();
    void resetGoesOnceAndUnansweredIsTold();
    void aRepeatedAcknowledgementIsNotTheLostResets_data();
    void aRepeatedAcknowledgementIsNotTheLostResets();
    void notSentEndsOnlyItsOwnPress_data() { MeterResetPresses::addNotSentRows(); }
    void notSentEndsOnlyItsOwnPress();
};

void TestKruvasip01Form::fillsAndWrites()
{
    ParamFormFixture f;
    auto *module = f.addModule<QMonElecModule>(QBaseModuleDefs::TypeOkruvasip01, kNumber, QVersionNumber(2, 1));
    QVERIFY(module);
    module->setName(QStringLiteral("Meter"));
    module->getIo(0)->setName(QStringLiteral("mains"));
    RecordingPrompts prompts;
    kruvasip01form d(nullptr, dynamic_cast<QElecIo *>(module->getIo(0)), f.engine());
    QCOMPARE(d.size(), QSize(366, 740));
    QCOMPARE(child<QLineEdit>(d, "leName")->text(), QStringLiteral("Meter"));
    QCOMPARE(child<QLineEdit>(d, "leIoName")->text(), QStringLiteral("mains"));
    QCOMPARE(child<QLabel>(d, "lbTypeValue")->text(), module->getReferenceName());
    QCOMPARE(child<QLabel>(d, "lbAddressValue")->text(), module->getAddressInString(false));
    QCOMPARE(child<QLabel>(d, "lbVersionValue")->text(), module->getVersionInString());
    QCOMPARE(consumption(d), QStringLiteral("-"));
    QCOMPARE(child<QTabWidget>(d, "tabWidget")->currentWidget()->objectName(), QStringLiteral("tabCfg"));
    QVERIFY(child<QScrollArea>(d, "scrollAreaStatus")->isAncestorOf(d.statusWidget()));
    auto *freq = child<QComboBox>(d, "cbFreq");
    QCOMPARE(freq->count(), 2);
    QCOMPARE(freq->currentText(), QStringLiteral("50Hz"));
    QCOMPARE(d.step(), int(kruvasip01form::kIdle));

    // Cancel leaves the installation as it was
    child<QLineEdit>(d, "leName")->setText(QStringLiteral("changed"));
    clickButton(d, "buttonBoxOKCancel", QDialogButtonBox::Cancel);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(module->getName(), QStringLiteral("Meter"));

    freq->setCurrentText(QStringLiteral("60Hz"));
    child<QLineEdit>(d, "leIoName")->setText(QStringLiteral("grid"));
    clickButton(d, "buttonBoxOKCancel", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(module->getName(), QStringLiteral("changed"));
    QCOMPARE(module->getFrequency(), 1);
    QCOMPARE(module->getIo(0)->getName(), QStringLiteral("grid"));
    QVERIFY(prompts.shown.isEmpty());
}

void TestKruvasip01Form::refusals()
{
    ParamFormFixture f;
    auto *meter = f.addModule<QMonElecModule>(QBaseModuleDefs::TypeOkruvasip01, 1, QVersionNumber(1));
    QBaseModule *fan = f.addModule(QBaseModuleDefs::TypeOwej01, 2, QVersionNumber(1));
    QVERIFY(meter && fan);
    LocalIo<QElecIo> strayHeld(fan, 0);
    QElecIo &stray = *strayHeld;
    MyTreatComPc noInstallation(&f.settings(), nullptr);
    auto *io = dynamic_cast<QElecIo *>(meter->getIo(0));
    const QString name = meter->getName();
    const struct {
        QElecIo *io;
        MyTreatComPc *engine;
        const char *box;  // none: a log line and a plain reject
    } cases[] = {
        {io, nullptr, "Please open a communication port."},
        {io, &noInstallation, "No OIF file opened."},
        {nullptr, f.engine(), "Invalid Io."},
        {&stray, f.engine(), nullptr},
    };
    for (const auto &c : cases) {
        RecordingPrompts prompts;
        LogCapture log;
        kruvasip01form d(nullptr, c.io, c.engine);
        d.show();
        settle();
        QCOMPARE(prompts.shown, c.box ? QStringList{QString::fromLatin1(c.box)} : QStringList());
        QCOMPARE(log.contains(QStringLiteral("Unable to convert QBaseModule to QMonElecModule")), !c.box);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        clickButton(d, "buttonBoxOKCancel", QDialogButtonBox::Ok);
        QCOMPARE(meter->getName(), name);
    }
}

void TestKruvasip01Form::followsOnlyItsOwnIo()
{
    ParamFormFixture f;
    auto *module = f.addModule<QMonElecModule>(QBaseModuleDefs::TypeOkruvasip01, 1, QVersionNumber(1));
    auto *other = f.addModule<QMonElecModule>(QBaseModuleDefs::TypeOkruvasip01, 2, QVersionNumber(1));
    QVERIFY(module && other);
    kruvasip01form d(nullptr, dynamic_cast<QElecIo *>(module->getIo(0)), f.engine());
    const auto shown = [&] { return child<QLabel>(*d.statusWidget(), "lb_totalPwrV")->text(); };
    LogCapture log;
    report(f.oif(), other->getSerial(), 0, 1000);
    QCOMPARE(shown(), QStringLiteral("-"));
    QVERIFY(log.containsPart(QStringLiteral("New status")));
    QVERIFY(!log.containsPart(QStringLiteral("Refresh interface")));
    // an index past the meter's one IO points to none
    report(f.oif(), module->getSerial(), 1, 2000);
    QCOMPARE(shown(), QStringLiteral("-"));
    report(f.oif(), module->getSerial(), 0, 1500);
    QCOMPARE(shown(), QStringLiteral("1.50 kW"));
    QVERIFY(log.containsPart(QStringLiteral("Refresh interface")));
}

void TestKruvasip01Form::refreshAndReset()
{
    MeterBench b;
    QVERIFY(b.open());
    b.sim->counters[0] = 36000000;
    b.sim->resetDate = QDate(2024, 3, 1);
    RecordingPrompts prompts;
    kruvasip01form d(nullptr, b.io(), b.f.engine());
    // opening reads nothing
    QTest::qWait(200);
    QVERIFY(b.sim->counterRequests.isEmpty());
    QCOMPARE(consumption(d), QStringLiteral("-"));

    child<QPushButton>(d, "pushButtonRefresh")->click();
    QTRY_COMPARE_WITH_TIMEOUT(consumption(d), since("10 kWh", QDate(2024, 3, 1)), 10000);
    QCOMPARE(b.sim->counterRequests, QList<QByteArray>{QByteArray::fromHex("2e07")});
    QCOMPARE(d.step(), int(kruvasip01form::kIdle));

    prompts.answer = QMessageBox::No;
    child<QPushButton>(d, "pushButtonReset")->click();
    QCOMPARE(prompts.shown, QStringList{QStringLiteral("Do you really want to reset counters ?")});
    QTest::qWait(200);
    QVERIFY(b.sim->resetRequests.isEmpty());

    prompts.answer = QMessageBox::Yes;
    for (int sequence = 0; sequence < 2; ++sequence) {
        child<QPushButton>(d, "pushButtonReset")->click();
        QTRY_COMPARE_WITH_TIMEOUT(b.sim->resetRequests.size(), sequence + 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(d.step(), int(kruvasip01form::kIdle), 10000);
        const QByteArray sent = b.sim->resetRequests.last();
        QCOMPARE(sent.size(), 27);
        QCOMPARE(quint8(sent.at(2)), quint8(sequence));
        QCOMPARE(sent.mid(3, 5), MyFrameConstants::guardWord());
        QCOMPARE(sent.mid(8, 3), QByteArray::fromHex("1a0105"));
    }
    QCOMPARE(b.sim->counters[0], quint64(0));
    // the label keeps what was read until the next reading
    QCOMPARE(consumption(d), since("10 kWh", QDate(2024, 3, 1)));
    child<QPushButton>(d, "pushButtonRefresh")->click();
    QTRY_COMPARE_WITH_TIMEOUT(consumption(d), since("0 Wh", QDate(2026, 1, 5)), 10000);
}

void TestKruvasip01Form::shortOrFailedRepliesChangeNothing()
{
    MeterBench b;
    QVERIFY(b.open());
    kruvasip01form d(nullptr, b.io(), b.f.engine());
    b.sim->counterAnswerOverride = QByteArray::fromHex("2e0700") + QByteArray(16, '\x01');
    child<QPushButton>(d, "pushButtonRefresh")->click();
    QTRY_COMPARE_WITH_TIMEOUT(b.sim->counterRequests.size(), 1, 10000);
    QTest::qWait(300);
    QCOMPARE(consumption(d), QStringLiteral("-"));
    QCOMPARE(d.step(), int(kruvasip01form::StepWaitCounter));
    // the request's own retries go on and its time-out ends the reading
    QTRY_COMPARE_WITH_TIMEOUT(d.step(), int(kruvasip01form::kIdle), 10000);
    QCOMPARE(b.sim->counterRequests.size(), 4);
    QCOMPARE(consumption(d), QStringLiteral("-"));

    // a meter that never answers: the engine's retries run out, the task ends
    b.sim->counterAnswerOverride.clear();
    b.sim->failAt(E::COREADLOCALADR, 1, SimBusModule::Failure::NoAnswer, 10);
    RecordingPrompts prompts;
    LogCapture log(false);
    child<QPushButton>(d, "pushButtonReset")->click();
    QTRY_COMPARE_WITH_TIMEOUT(d.step(), int(kruvasip01form::kIdle), 30000);
    QVERIFY(log.containsPart(QStringLiteral("Task error")));
    QVERIFY(b.sim->resetRequests.isEmpty());
    QCOMPARE(consumption(d), QStringLiteral("-"));
}

// Over a bad bus Refresh and Reset end by their own time-outs: the label
// shows the clean run's reading or keeps "-", and the module's counters are
// cleared only by a reset request it was sent.
void TestKruvasip01Form::refreshAndResetUnderABadBus()
{
    QFETCH(BadBusFault, fault);
    MeterBench b;
    QVERIFY(b.open());
    b.sim->counters[0] = 36000000;
    RecordingPrompts prompts;
    EngineHold hold(b.f.engine());
    kruvasip01form d(nullptr, b.io(), b.f.engine());
    applyBadBusFault(b.f.master(), fault, 2);
    const auto idle = [&] { return d.step() == int(kruvasip01form::kIdle); };

    child<QPushButton>(d, "pushButtonRefresh")->click();
    QVERIFY(QTest::qWaitFor(idle, 20000));
    const QString read = consumption(d);
    child<QPushButton>(d, "pushButtonReset")->click();
    QVERIFY(QTest::qWaitFor(idle, 20000));
    QTest::qWait(0);
    qInfo().noquote() << "TABLE single-phase meter refresh and reset |" << QTest::currentDataTag() << "|" << read
                      << "|" << b.sim->resetRequests.size() << "reset(s) |" << b.sim->counters[0];
    if (endsAsOnASteadyLink(fault)) {
        QCOMPARE(read, since("10 kWh", QDate(2024, 3, 1)));
        QCOMPARE(b.sim->resetRequests.size(), 1);
    } else {
        QVERIFY2(read == since("10 kWh", QDate(2024, 3, 1)) || read == QLatin1String("-"), qPrintable(read));
    }
    QCOMPARE(b.sim->counters[0] == 0, !b.sim->resetRequests.isEmpty());
    // the label changes only on a reading, never on a reset
    QCOMPARE(consumption(d), read);
    // the question, and what an unacknowledged reset is told as
    MeterResetPresses::checkOnePress(prompts, b.sim->resetRequests.size(), fault);
    if (QTest::currentTestFailed())
        return;
    QVERIFY_LET_GO(hold, b.f.master());
}

// Reset pressed and the dialog ended at once: the dialog ends once, when
// the reset is over, and one whose hello goes unanswered once the installer
// has been told the counters were not reset.
void TestKruvasip01Form::resetThenEndedReachesTheMeter()
{
    QFETCH(int, ending);
    QFETCH(int, result);
    QFETCH(bool, silentHello);
    MeterBench b;
    QVERIFY(b.open());
    b.sim->counters[0] = 36000000;
    if (silentHello)
        b.sim->failAt(E::COREADLOCALADR, 1, SimBusModule::Failure::NoAnswer,
                      b.f.engine()->getRetryDefault().maxRetries + 1);
    RecordingPrompts prompts;
    auto *d = new kruvasip01form(nullptr, b.io(), b.f.engine());
    MeterResetPresses::resetThenEnd(d, child<QDialogButtonBox>(*d, "buttonBoxOKCancel"),
                                    child<QPushButton>(*d, "pushButtonReset"), prompts, *b.sim, ending, result,
                                    silentHello ? 0 : 1,
                                    silentHello ? QStringList{MeterResetPresses::notResetNoAnswer()} : QStringList());
    QCOMPARE(b.sim->counters[0], quint64(silentHello ? 36000000 : 0));
}

void TestKruvasip01Form::resetGoesOnceAndUnansweredIsTold_data()
{
    // the first reset's is the third answer
    MeterResetPresses::addRows({QStringLiteral("maybe reset, told"), QStringLiteral("reset")});
}

// A reset acts on reading: two presses reach the meter as two requests at
// most, whatever the bus loses, and a reset whose acknowledgement did not
// come is told as one that may not have acted; one that never went, as one
// that did not.
void TestKruvasip01Form::resetGoesOnceAndUnansweredIsTold()
{
    QFETCH(BadBusFault, fault);
    QFETCH(int, unacknowledged);
    QFETCH(bool, silentHello);
    QFETCH(QStringList, expected);
    MeterBench b;
    QVERIFY(b.open());
    b.sim->counters[0] = 36000000;
    b.sim->unacknowledgedResets = unacknowledged;
    if (silentHello)
        b.sim->failAt(E::COREADLOCALADR, 1, SimBusModule::Failure::NoAnswer,
                      b.f.engine()->getRetryDefault().maxRetries + 1);
    RecordingPrompts prompts;
    EngineHold hold(b.f.engine());
    kruvasip01form d(nullptr, b.io(), b.f.engine());
    // a reading first: the first reset request is the third frame, where the
    // master goes away or the third answer is lost
    applyBadBusFault(b.f.master(), fault, 3);
    b.f.master().restartFaultCount();
    const auto idle = [&] { return d.step() == int(kruvasip01form::kIdle); };
    child<QPushButton>(d, "pushButtonRefresh")->click();
    QVERIFY(QTest::qWaitFor(idle, 20000));
    MeterResetPresses::pressTwiceAndCheck("single-phase meter", child<QPushButton>(d, "pushButtonReset"), prompts,
                                          *b.sim, idle, expected);
    if (QTest::currentTestFailed())
        return;
    QVERIFY_LET_GO(hold, b.f.master());
}

void TestKruvasip01Form::aRepeatedAcknowledgementIsNotTheLostResets_data()
{
    MeterResetPresses::addRepeatRows();
}

// The second reset is lost before the meter and the bus repeats the last
// acknowledgement the program had from it: the repeat is the first
// reset's, and the installer is never told of a reset the meter did not do.
void TestKruvasip01Form::aRepeatedAcknowledgementIsNotTheLostResets()
{
    QFETCH(bool, nextDay);
    QFETCH(bool, probesLost);
    QFETCH(QString, told);
    MeterBench b;
    QVERIFY(b.open());
    b.sim->counters[0] = 36000000;
    RecordingPrompts prompts;
    kruvasip01form d(nullptr, b.io(), b.f.engine());
    const auto idle = [&] { return d.step() == int(kruvasip01form::kIdle); };
    child<QPushButton>(d, "pushButtonRefresh")->click();
    QVERIFY(QTest::qWaitFor(idle, 20000));
    const QStringList shown = MeterResetPresses::pressAfterALostRequest(child<QPushButton>(d, "pushButtonReset"),
                                                                        prompts, *b.sim, b.f, idle, nextDay,
                                                                        probesLost);
    QCOMPARE(shown, QStringList{MeterResetPresses::withDate(told, QDate(2026, 1, 5))});
    QCOMPARE(b.sim->resetRequests.size(), 1);
    QCOMPARE(b.sim->counters[0], quint64(7200000));
}

void TestKruvasip01Form::notSentEndsOnlyItsOwnPress()
{
    MeterBench b;
    QVERIFY(b.open());
    RecordingPrompts prompts;
    kruvasip01form d(nullptr, b.io(), b.f.engine());
    const auto idle = [&] { return d.step() == int(kruvasip01form::kIdle); };
    MeterResetPresses::checkNotSent(d, b.f, b.module, *b.sim, prompts, idle);
}

QTEST_MAIN(TestKruvasip01Form)
#include "tst_kruvasip01form.moc"
