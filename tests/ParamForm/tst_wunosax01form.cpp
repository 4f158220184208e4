#include <QtTest>

#include "badbus.h"
#include "enginehold.h"
#include "oiftestaccess.h"

#include "logcapture.h"
#include "meterresetpresses.h"
#include "myframeconstants.h"
#include "ovclock.h"
#include "paramformfixture.h"
#include "simelecmetermodule.h"
#include "stm32updateflow.h"
#include "wunosax01form.h"

#include "IoObj/qelecio.h"
#include "ModuleObj/qtrielecmodule.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

using E = MyFrameDecEnum;

namespace {

QString text(const QDialog &d, const char *label)
{
    return child<QLabel>(d, label)->text();
}

QString since(const char *energy, const QDate &date)
{
    return QStringLiteral("%1 since %2")
        .arg(QLatin1String(energy), QLocale::system().toString(date, QLocale::ShortFormat));
}

// A three-phase meter in the installation and behind the simulated master.
struct MeterBench {
    ParamFormFixture f;
    QTriElecModule *module = nullptr;
    SimElecMeterModule *sim = nullptr;

    bool open(quint8 storedVersion, quint8 moduleVersion, bool connect = true)
    {
        module = f.addModule<QTriElecModule>(QBaseModuleDefs::TypeOwunosax01, 0x0405, QVersionNumber(storedVersion));
        if (!module)
            return false;
        sim = new SimElecMeterModule(module->getSerial(), moduleVersion);
        f.master().addModule(sim);
        return !connect || f.connect();
    }
    QElecIo *io() const { return dynamic_cast<QElecIo *>(module->getIo(0)); }
    // Wiring code 8 (two channels asked); 230 V and 10 A on phase 1, 1 A on
    // phase 2, 10 A lagging 30 degrees on phase 3; 6 Wh counted.
    void scriptReadings()
    {
        module->setWiring(8);
        sim->volts[0] = 230;
        sim->centiAmperes[0] = 1000;
        sim->centiAmperes[1] = 100;
        sim->deciDegrees[2] = -300;
        sim->centiAmperes[2] = 1000;
        sim->counters[0] = 3600;
        sim->counters[1] = 7200;
        sim->counters[2] = 10800;
    }
    // A connected meter at firmware 2 and its firmware 3 in a file, a little
    // more than two bus buffers long; the image, or none when it fails.
    QByteArray openUpgradable()
    {
        if (!open(2, 2))
            return QByteArray();
        sim->setVersionAfterProgram(3);
        QDir().mkpath(QIniSettings::getFirmwarePath());
        QByteArray image(256 + 2 * f.engine()->getBufLen() + 40, Qt::Uninitialized);
        for (int i = 0; i < image.size(); ++i)
            image[i] = char((i * 7 + 3) & 0xFF);
        QFile file(QIniSettings::getFirmwarePath() + QStringLiteral("/OWUNOSAX01-OS-STM32-v3-x.bin"));
        if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size())
            return QByteArray();
        return image;
    }
};

} // namespace

class TestWunosax01Form : public QObject
{
    Q_OBJECT
private slots:
    void init() { OvClock::setFixed(QDateTime(QDate(2026, 1, 5), QTime(9, 30), Qt::UTC)); }
    void cleanup() { OvClock::reset(); }
    void settingsRoundTrip_data();
    void settingsRoundTrip();
    void refusals();
    void readingTask();
    void helloVersions_data();
    void helloVersions();
    void resetThenReadsAgain();
    void firmwareUpdate();
    void readingGivesWayToTheUpload();
    void readingAndResetUnderABadBus_data() { addBadBusRows(true); }
    void readingAndResetUnderABadBus();
    void resetThenEndedReachesTheMeter_data() { MeterResetPresses::addEndingRows(); }
    void resetThenEndedReachesTheMeter();
    void resetGoesOnceAndUnansweredIsTold_data();
    void resetGoesOnceAndUnansweredIsTold();
    void aRepeatedAcknowledgementIsNotTheLostResets_data();
    void aRepeatedAcknowledgementIsNotTheLostResets();
    void notSentEndsOnlyItsOwnPress_data() { MeterResetPresses::addNotSentRows(); }
    void notSentEndsOnlyItsOwnPress();
};

void TestWunosax01Form::settingsRoundTrip_data()
{
    QTest::addColumn<int>("wiring");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QString>("shownWiring");
    QTest::addColumn<int>("pickWiring");  // -1: leave the combo as it opened
    QTest::addColumn<int>("storedWiring");
    QTest::addColumn<int>("storedFrequency");
    QTest::newRow("triangle kept") << 3 << 1 << "Triangle/Delta (2voltage sensors)" << -1 << 3 << 1;
    QTest::newRow("new module") << 12 << 0 << "3x single-phase" << -1 << 12 << 0;
    QTest::newRow("two-sensor star stores 0") << 12 << 0 << "3x single-phase" << 1 << 0 << 0;
    // codes no item carries stay as stored unless the user picks an item
    QTest::newRow("unknown codes kept") << 2 << 7 << "" << -1 << 2 << 7;
    QTest::newRow("unknown wiring, item picked") << 2 << 7 << "" << 5 << 8 << 7;
}

void TestWunosax01Form::settingsRoundTrip()
{
    QFETCH(int, wiring);
    QFETCH(int, frequency);
    QFETCH(QString, shownWiring);
    QFETCH(int, pickWiring);
    QFETCH(int, storedWiring);
    QFETCH(int, storedFrequency);
    MeterBench b;
    QVERIFY(b.open(5, 5, false));
    b.module->setWiring(wiring);
    b.module->setFrequency(frequency);
    b.module->setName(QStringLiteral("Meter"));
    b.io()->setName(QStringLiteral("mains"));
    RecordingPrompts prompts;
    wunosax01form d(nullptr, b.io(), b.f.engine());
    QCOMPARE(d.size(), QSize(600, 477));
    auto *wirings = child<QComboBox>(d, "comboBoxWiring");
    QCOMPARE(wirings->count(), 7);
    QCOMPARE(wirings->currentText(), shownWiring);
    QCOMPARE(child<QLineEdit>(d, "lEModuleName")->text(), QStringLiteral("Meter"));
    QCOMPARE(child<QLineEdit>(d, "lineEditNameA")->text(), QStringLiteral("mains"));
    QCOMPARE(text(d, "labelTypeValue"), b.module->getReferenceName());
    QCOMPARE(text(d, "LabelAdressValue"), b.module->getAddressInString(false));
    // not connected: nothing read, nothing shown
    QCOMPARE(d.step(), int(wunosax01form::kIdle));
    for (const char *label : {"labelU1", "labelI2", "labelP3", "labelReadingConsumption"})
        QCOMPARE(text(d, label), QStringLiteral("-"));
    if (pickWiring >= 0)
        wirings->setCurrentIndex(pickWiring);
    child<QLineEdit>(d, "lineEditNameA")->setText(QStringLiteral("grid"));
    // the meter has one energy IO: the other phase names go nowhere
    child<QLineEdit>(d, "lineEditNameB")->setText(QStringLiteral("lost"));
    clickButton(d, "buttonBoxOKCancel", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(b.module->getWiring(), storedWiring);
    QCOMPARE(b.module->getFrequency(), storedFrequency);
    QCOMPARE(b.io()->getName(), QStringLiteral("grid"));
    QCOMPARE(b.module->getIoCount(), 1);
    QCOMPARE(int(b.io()->getUpdateElecType()), QTriElecModule::updateFlagsOfWiring(storedWiring));
}

void TestWunosax01Form::refusals()
{
    ParamFormFixture f;
    auto *meter = f.addModule<QTriElecModule>(QBaseModuleDefs::TypeOwunosax01, 1, QVersionNumber(1));
    QBaseModule *fan = f.addModule(QBaseModuleDefs::TypeOwej01, 2, QVersionNumber(1));
    QVERIFY(meter && fan);
    LocalIo<QElecIo> strayHeld(fan, 0);
    QElecIo &stray = *strayHeld;
    auto *io = dynamic_cast<QElecIo *>(meter->getIo(0));
    const QString name = meter->getName();
    const struct {
        QElecIo *io;
        MyTreatComPc *engine;
        const char *box;
    } cases[] = {
        {io, nullptr, "Please open a communication port."},
        {nullptr, f.engine(), "Invalid Io."},
        {&stray, f.engine(), nullptr},
    };
    for (const auto &c : cases) {
        RecordingPrompts prompts;
        LogCapture log;
        wunosax01form d(nullptr, c.io, c.engine);
        d.show();
        settle();
        QCOMPARE(prompts.shown, c.box ? QStringList{QString::fromLatin1(c.box)} : QStringList());
        QCOMPARE(log.contains(QStringLiteral("Unable to convert QBaseModule to QTriElecModule")), !c.box);
        QVERIFY(!d.isVisible());
        clickButton(d, "buttonBoxOKCancel", QDialogButtonBox::Ok);
        QCOMPARE(meter->getName(), name);
    }
}

void TestWunosax01Form::readingTask()
{
    MeterBench b;
    QVERIFY(b.open(5, 5));
    b.scriptReadings();
    wunosax01form d(nullptr, b.io(), b.f.engine());
    QTRY_COMPARE_WITH_TIMEOUT(d.step(), int(wunosax01form::kIdle), 15000);
    QCOMPARE(b.sim->counterRequests, QList<QByteArray>{QByteArray::fromHex("2f0702")});
    const QString deg = QString::fromUtf8("°)");
    QCOMPARE(text(d, "labelU1"), QStringLiteral("230 V"));
    QCOMPARE(text(d, "labelI1"), QStringLiteral("10 A"));
    QCOMPARE(text(d, "labelP1"), "2300 W (PF = 1.00 / 0.0" + deg);
    QCOMPARE(text(d, "labelU2"), QStringLiteral("0 V"));
    QCOMPARE(text(d, "labelP2"), "230 W (PF = 1.00 / 0.0" + deg);
    QCOMPARE(text(d, "labelP3"), "1991.86 W (PF = 0.87 / -30.0" + deg);
    QCOMPARE(text(d, "labelReadingConsumption"), since("6 Wh", QDate(2024, 3, 1)));
    QCOMPARE(text(d, "labelVersionValue"), b.module->getVersionInString());

    // Refresh reads again; mode 1 shows the first counter alone
    b.sim->counterMode = 1;
    child<QPushButton>(d, "pushButtonRefresh")->click();
    QTRY_COMPARE_WITH_TIMEOUT(text(d, "labelReadingConsumption"), since("1 Wh", QDate(2024, 3, 1)), 15000);
}

void TestWunosax01Form::helloVersions_data()
{
    QTest::addColumn<QByteArray>("hello");  // empty: the module's own
    QTest::addColumn<int>("storedVersion");
    QTest::addColumn<QString>("label");     // empty: the stored version text unchanged
    QTest::newRow("same version") << QByteArray() << 5 << "";
    QTest::newRow("newer version") << QByteArray::fromHex("00010006") << 6
                                   << "<font color = 'red'>Version changed:</font> 5 to 6";
    QTest::newRow("loader") << QByteArray::fromHex("00010006") + "LDR" << 0 << "";
    // a hello too short for its version byte is not read past its end
    QTest::newRow("too short") << QByteArray::fromHex("000100") << 5 << "";
}

void TestWunosax01Form::helloVersions()
{
    QFETCH(QByteArray, hello);
    QFETCH(int, storedVersion);
    QFETCH(QString, label);
    MeterBench b;
    QVERIFY(b.open(5, 5));
    b.sim->helloOverride = hello;
    const QString before = b.module->getVersionInString();
    wunosax01form d(nullptr, b.io(), b.f.engine());
    QTRY_COMPARE_WITH_TIMEOUT(d.step(), int(wunosax01form::kIdle), 15000);
    QCOMPARE(b.module->getVersion().majorVersion(), storedVersion);
    QCOMPARE(text(d, "labelVersionValue"), label.isEmpty() ? before : label);
    // the reading went on after the hello
    QCOMPARE(b.sim->counterRequests.size(), 1);
}

void TestWunosax01Form::resetThenReadsAgain()
{
    MeterBench b;
    QVERIFY(b.open(5, 5));
    b.sim->counters[0] = 36000000;
    b.sim->counterMode = 1;
    RecordingPrompts prompts;
    wunosax01form d(nullptr, b.io(), b.f.engine());
    QTRY_COMPARE_WITH_TIMEOUT(text(d, "labelReadingConsumption"), since("10 kWh", QDate(2024, 3, 1)), 15000);
    prompts.answer = QMessageBox::No;
    child<QPushButton>(d, "pushButtonReset")->click();
    QTest::qWait(200);
    QVERIFY(b.sim->resetRequests.isEmpty());
    prompts.answer = QMessageBox::Yes;
    for (int sequence = 0; sequence < 2; ++sequence) {
        child<QPushButton>(d, "pushButtonReset")->click();
        QTRY_COMPARE_WITH_TIMEOUT(b.sim->counterRequests.size(), sequence + 2, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(d.step(), int(wunosax01form::kIdle), 15000);
        const QByteArray sent = b.sim->resetRequests.value(sequence);
        QCOMPARE(sent.size(), 28);
        QCOMPARE(quint8(sent.at(2)), quint8(sequence));
        QCOMPARE(sent.mid(3, 5), MyFrameConstants::guardWord());
        QCOMPARE(sent.mid(8, 4), QByteArray::fromHex("041a0105"));
    }
    QCOMPARE(text(d, "labelReadingConsumption"), since("0 Wh", QDate(2026, 1, 5)));
}

void TestWunosax01Form::firmwareUpdate()
{
    MeterBench b;
    const QByteArray image = b.openUpgradable();
    QVERIFY(!image.isEmpty());
    RecordingPrompts prompts;
    wunosax01form d(nullptr, b.io(), b.f.engine());
    d.show();
    QTRY_COMPARE_WITH_TIMEOUT(d.step(), int(wunosax01form::kIdle), 15000);
    QCOMPARE(text(d, "labelStmVersion"), QStringLiteral("<font color = 'red'>Old version</font>"));
    auto *update = child<QPushButton>(d, "pushButtonUpdate");
    QCOMPARE(update->text(), QStringLiteral("Upgrade to version: 3"));
    QVERIFY(update->isVisible());
    QSignalSpy ends(b.f.engine(), &MyTreatComPc::endofSubTask);
    update->click();
    QCOMPARE(d.updateFlow()->step(), int(Stm32UpdateFlow::Uploading));
    QVERIFY(d.updateFlow()->statusBar()->isVisible());

    // neither OK nor a refused stop question ends the dialog during the upload
    clickButton(d, "buttonBoxOKCancel", QDialogButtonBox::Ok);
    prompts.answer = QMessageBox::No;
    d.reject();
    QVERIFY(d.isVisible());
    QCOMPARE(prompts.shown, (QStringList{QStringLiteral("Upgrading O.S. Please wait..."),
                                         QStringLiteral("Do you really wish to stop upgrade ? Module will remain on "
                                                        "loader mode.")}));

    QVERIFY(ends.wait(60000));
    QCOMPARE(ends.first().first().value<MyTreatComPc::returnOfTaskStatus>(), MyTreatComPc::TaskOk);
    QCOMPARE(b.sim->memory().left(image.size()), image);
    QCOMPARE(d.updateFlow()->statusLabel()->text(), QStringLiteral("Version upgraded successfully."));
    QCOMPARE(d.updateFlow()->step(), int(Stm32UpdateFlow::Idle));
    // the module is read again after its new firmware starts
    QTRY_COMPARE_WITH_TIMEOUT(b.sim->counterRequests.size(), 2, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(d.step(), int(wunosax01form::kIdle), 15000);
    QCOMPARE(b.module->getVersion().majorVersion(), 3);
    clickButton(d, "buttonBoxOKCancel", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

// The update ends the reading that runs; while the image is on its way,
// Refresh and Reset send nothing, so no frame of theirs takes the upload's
// place on the bus.
void TestWunosax01Form::readingGivesWayToTheUpload()
{
    RecordingPrompts prompts;
    MeterBench b;
    const QByteArray image = b.openUpgradable();
    QVERIFY(!image.isEmpty());
    wunosax01form d(nullptr, b.io(), b.f.engine());
    d.show();
    QVERIFY(d.step() != int(wunosax01form::kIdle));
    QSignalSpy ends(b.f.engine(), &MyTreatComPc::endofSubTask);
    // the user presses Refresh and Reset while the image is being written
    QList<int> stepsAfterPresses;
    QMetaObject::Connection presses = connect(b.f.engine(), &MyTreatComPc::subtask_upDateProcent, this, [&] {
        disconnect(presses);
        child<QPushButton>(d, "pushButtonRefresh")->click();
        child<QPushButton>(d, "pushButtonReset")->click();
        stepsAfterPresses << d.step();
    });
    child<QPushButton>(d, "pushButtonUpdate")->click();
    QCOMPARE(d.updateFlow()->step(), int(Stm32UpdateFlow::Uploading));
    QCOMPARE(d.step(), int(wunosax01form::kIdle));
    QVERIFY(ends.wait(60000));
    QCOMPARE(stepsAfterPresses, QList<int>{int(wunosax01form::kIdle)});
    QCOMPARE(ends.first().first().value<MyTreatComPc::returnOfTaskStatus>(), MyTreatComPc::TaskOk);
    QCOMPARE(b.sim->memory().left(image.size()), image);
    QVERIFY(b.sim->resetRequests.isEmpty());
    // the reading after the new firmware starts is the first to reach the counters
    QTRY_COMPARE_WITH_TIMEOUT(b.sim->counterRequests.size(), 1, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(d.step(), int(wunosax01form::kIdle), 15000);
}

// Over a bad bus the reading at opening and a reset end by their own
// time-outs; each label shows the clean run's value or keeps "-", or, for a
// live block cut short but still of 20 bytes, what it says with the missing
// bytes read as zero; the counters are cleared only by a reset request the
// module was sent.
void TestWunosax01Form::readingAndResetUnderABadBus()
{
    QFETCH(BadBusFault, fault);
    MeterBench b;
    // firmware 4 sends the live block without trailing bytes, so a short
    // answer cuts the low byte of the last phase's angle
    QVERIFY(b.open(4, 4));
    b.scriptReadings();
    applyBadBusFault(b.f.master(), fault, 3);
    RecordingPrompts prompts;
    EngineHold hold(b.f.engine());
    wunosax01form d(nullptr, b.io(), b.f.engine());
    const auto idle = [&] { return d.step() == int(wunosax01form::kIdle); };
    QVERIFY(QTest::qWaitFor(idle, 30000));
    QVERIFY_LET_GO(hold, b.f.master());
    const QString power = text(d, "labelP3");
    const QString read = text(d, "labelReadingConsumption");
    child<QPushButton>(d, "pushButtonReset")->click();
    QVERIFY(QTest::qWaitFor(idle, 40000));
    QTest::qWait(0);
    const QString after = text(d, "labelReadingConsumption");
    qInfo().noquote() << "TABLE three-phase meter reading and reset |" << QTest::currentDataTag() << "|" << power
                      << "|" << read << "|" << b.sim->resetRequests.size() << "reset(s) |" << after;
    const QString clean = QStringLiteral("1991.86 W (PF = 0.87 / -30.0") + QString::fromUtf8("°)");
    if (endsAsOnASteadyLink(fault)) {
        QCOMPARE(power, clean);
        QCOMPARE(read, since("6 Wh", QDate(2024, 3, 1)));
        QCOMPARE(after, since("0 Wh", QDate(2026, 1, 5)));
    } else {
        // -300 tenths of a degree without its low byte: 0xFE00, -51.2 degrees
        const QString cut = QStringLiteral("1441.19 W (PF = 0.63 / -51.2") + QString::fromUtf8("°)");
        QVERIFY2(power == clean || power == QLatin1String("-") || (fault == BadBusFault::Short && power == cut),
                 qPrintable(power));
        QVERIFY2(read == since("6 Wh", QDate(2024, 3, 1)) || read == QLatin1String("-"), qPrintable(read));
        QVERIFY2(after == read || after == since("0 Wh", QDate(2026, 1, 5)), qPrintable(after));
    }
    QCOMPARE(b.sim->counters[0] == 0, !b.sim->resetRequests.isEmpty());
    if (after == since("0 Wh", QDate(2026, 1, 5)))
        QVERIFY(!b.sim->resetRequests.isEmpty());
    // the question, and what an unacknowledged reset is told as
    MeterResetPresses::checkOnePress(prompts, b.sim->resetRequests.size(), fault);
    if (QTest::currentTestFailed())
        return;
    QVERIFY_LET_GO(hold, b.f.master());
}

// Reset pressed and the dialog ended at once: the dialog waits for the
// reset to go and for its answer before it ends.
void TestWunosax01Form::resetThenEndedReachesTheMeter()
{
    QFETCH(int, ending);
    QFETCH(int, result);
    MeterBench b;
    QVERIFY(b.open(5, 5));
    b.sim->counters[0] = 36000000;
    RecordingPrompts prompts;
    auto *d = new wunosax01form(nullptr, b.io(), b.f.engine());
    MeterResetPresses::resetThenEnd(d, child<QDialogButtonBox>(*d, "buttonBoxOKCancel"),
                                    child<QPushButton>(*d, "pushButtonReset"), prompts, *b.sim, ending, result);
    QCOMPARE(b.sim->counters[0], quint64(0));
}

void TestWunosax01Form::resetGoesOnceAndUnansweredIsTold_data()
{
    // the lost answers fall on the readings and the hellos: a hello whose
    // answer an earlier reading may still owe is asked again, and both
    // resets are acknowledged
    MeterResetPresses::addRows({QStringLiteral("reset"), QStringLiteral("reset")});
}

// A reset acts on reading: two presses reach the meter as two requests at
// most, whatever the bus loses, and a reset whose acknowledgement did not
// come is told as one that may not have acted; one that never went, as one
// that did not.
void TestWunosax01Form::resetGoesOnceAndUnansweredIsTold()
{
    QFETCH(BadBusFault, fault);
    QFETCH(int, unacknowledged);
    QFETCH(bool, silentHello);
    QFETCH(QStringList, expected);
    MeterBench b;
    QVERIFY(b.open(5, 5));
    b.sim->counters[0] = 36000000;
    b.sim->unacknowledgedResets = unacknowledged;
    // the reading at opening asks the first hello
    if (silentHello)
        b.sim->failAt(E::COREADLOCALADR, 2, SimBusModule::Failure::NoAnswer,
                      b.f.engine()->getRetryDefault().maxRetries + 1);
    RecordingPrompts prompts;
    EngineHold hold(b.f.engine());
    wunosax01form d(nullptr, b.io(), b.f.engine());
    const auto idle = [&] { return d.step() == int(wunosax01form::kIdle); };
    QVERIFY(QTest::qWaitFor(idle, 30000));
    // the first reset request is the second frame from here, where the master goes away
    applyBadBusFault(b.f.master(), fault, 2);
    b.f.master().restartFaultCount();
    MeterResetPresses::pressTwiceAndCheck("three-phase meter", child<QPushButton>(d, "pushButtonReset"), prompts,
                                          *b.sim, idle, expected);
    if (QTest::currentTestFailed())
        return;
    QVERIFY_LET_GO(hold, b.f.master());
}

void TestWunosax01Form::aRepeatedAcknowledgementIsNotTheLostResets_data()
{
    MeterResetPresses::addRepeatRows();
}

// The second reset is lost before the meter and the bus repeats the last
// acknowledgement the program had from it: the repeat is the first
// reset's, and the installer is never told of a reset the meter did not do.
void TestWunosax01Form::aRepeatedAcknowledgementIsNotTheLostResets()
{
    QFETCH(bool, nextDay);
    QFETCH(bool, probesLost);
    QFETCH(QString, told);
    MeterBench b;
    QVERIFY(b.open(3, 3));
    b.sim->counters[0] = 36000000;
    RecordingPrompts prompts;
    wunosax01form d(nullptr, b.io(), b.f.engine());
    const auto idle = [&] { return d.step() == int(wunosax01form::kIdle); };
    child<QPushButton>(d, "pushButtonRefresh")->click();
    QVERIFY(QTest::qWaitFor(idle, 20000));
    const QStringList shown = MeterResetPresses::pressAfterALostRequest(child<QPushButton>(d, "pushButtonReset"),
                                                                        prompts, *b.sim, b.f, idle, nextDay,
                                                                        probesLost);
    QCOMPARE(shown, QStringList{MeterResetPresses::withDate(told, QDate(2026, 1, 5))});
    QCOMPARE(b.sim->resetRequests.size(), 1);
    QCOMPARE(b.sim->counters[0], quint64(7200000));
}

void TestWunosax01Form::notSentEndsOnlyItsOwnPress()
{
    MeterBench b;
    QVERIFY(b.open(5, 5));
    RecordingPrompts prompts;
    wunosax01form d(nullptr, b.io(), b.f.engine());
    const auto idle = [&] { return d.step() == int(wunosax01form::kIdle); };
    QVERIFY(QTest::qWaitFor(idle, 20000));
    MeterResetPresses::checkNotSent(d, b.f, b.module, *b.sim, prompts, idle);
}

QTEST_MAIN(TestWunosax01Form)
#include "tst_wunosax01form.moc"
