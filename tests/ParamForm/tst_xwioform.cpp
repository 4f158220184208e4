#include <QtTest>
#include <QTimer>

#include "badbus.h"
#include "enginehold.h"
#include "oiftestaccess.h"
#include "paramformfixture.h"
#include "repeatedacknowledgement.h"
#include "stm32updateflow.h"
#include "simlightbusdriver.h"
#include "xwioform.h"

#include "IoObj/myxwio.h"
#include "ModuleObj/myjoqew01module.h"
#include "retyped.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using E = MyFrameDecEnum;

namespace {

constexpr quint32 kDeviceSerial = 0x51000123;

// A light-bus driver with one device on its bus, optionally both simulated.
struct LightBusDeviceBench {
    ParamFormFixture f;
    MyJoqew01Module *module = nullptr;
    MyXwIo *device = nullptr;
    SimLightBusDriver *driver = nullptr;
    SimBusModule *simDevice = nullptr;

    bool add(int deviceVersion = -1, bool secure = false)
    {
        module = f.addModule<MyJoqew01Module>(QBaseModuleDefs::TypeOjoqew01, 0x0901, QVersionNumber(3));
        if (!module)
            return false;
        device = QBaseIo::make<MyXwIo>(module, 0);
        device->setSerial(kDeviceSerial);
        device->setVersion(QVersionNumber(5));
        if (!MyOifManagerTestAccess::addIo(*module, device))
            return false;
        if (deviceVersion < 0)
            return true;
        driver = new SimLightBusDriver(module->getSerial(), 3);
        simDevice = new SimBusModule(kDeviceSerial, quint8(deviceVersion), driver);
        driver->addRelayed(simDevice);
        f.master().addModule(driver);
        return secure ? f.connectWss() : f.connect();
    }
};

// Answers every question with its accepting button (Yes or Ok), or with No;
// `boxes` keeps each question's sign and title.
struct AcceptingPrompts : RecordingPrompts {
    explicit AcceptingPrompts(bool accepting) : accepting(accepting) {}
    bool accepting;
    QStringList boxes;
    QMessageBox::StandardButton askWarning(QWidget *parent, const QString &title, const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton) override
    {
        boxes << QStringLiteral("warning: ") + title;
        return ask(parent, title, text, buttons, defaultButton);
    }
    QMessageBox::StandardButton askInformation(QWidget *parent, const QString &title, const QString &text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton) override
    {
        boxes << QStringLiteral("information: ") + title;
        return ask(parent, title, text, buttons, defaultButton);
    }
    QMessageBox::StandardButton ask(QWidget *, const QString &, const QString &text,
                                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton) override
    {
        shown << text;
        if (!accepting)
            return QMessageBox::No;
        return buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    }
};

QString text(const QDialog &d, const char *label)
{
    return child<QLabel>(d, label)->text();
}

// Runs the version ask the dialog queues at its opening, up to its first frame.
void startQueuedVersionAsk(XwIoForm &d)
{
    QCoreApplication::sendPostedEvents(&d, QEvent::MetaCall);
    QCOMPARE(d.operation(), int(XwIoForm::AskVersion));
}

bool waitIdle(const XwIoForm &d)
{
    return QTest::qWaitFor([&] { return d.operation() == XwIoForm::NoOperation; }, 20000);
}

} // namespace

class TestXwIoForm : public QObject
{
    Q_OBJECT
private slots:
    void versionAskedThroughTheDriver();
    void strayHelloIgnored();
    void notConnectedOffersNothing();
    void durationProcedures_data();
    void durationProcedures();
    void secondProcedureGoesAfterTheFirst();
    void pressThenEndedReachesTheDevice_data();
    void pressThenEndedReachesTheDevice();
    void silentDriverEndsTheProcedure();
    void lostResetNotTakenForDone();
    void anotherSendersSameResetIsNotTheDialogs();
    void resetUnderABadBus_data() { addBadBusRows(true); }
    void resetUnderABadBus();
    void versionUnderABadBus_data() { addBadBusRows(true); }
    void versionUnderABadBus();
    void upgradeThroughTheDriverAsksTheVersionAgain();
    void procedureRefusedDuringUpgrade();
    void upgradeUnderABadBus_data() { addBadBusRows(true); }
    void upgradeUnderABadBus();
    void currentChangeConfirmedTwice_data();
    void currentChangeConfirmedTwice();
    void storedValuesBeyondTheBoxesKeptUntilEdited_data();
    void storedValuesBeyondTheBoxesKeptUntilEdited();
};

// The device's version comes from its own hello, relayed raw by the driver.
void TestXwIoForm::versionAskedThroughTheDriver()
{
    LightBusDeviceBench b;
    QVERIFY(b.add(7));
    XwIoForm d(nullptr, b.device, b.f.engine());
    QCOMPARE(d.operation(), int(XwIoForm::NoOperation));
    startQueuedVersionAsk(d);
    QVERIFY(waitIdle(d));
    QCOMPARE(b.device->getVersion(), QVersionNumber(7));
    QCOMPARE(text(d, "lb_versionVal"), QStringLiteral("7"));
    QCOMPARE(b.driver->framesOf(E::COREADLOCALADR), 1);
    QCOMPARE(b.driver->framesOf(E::COFRAMECOPY), 1);
    // the relayed request is not sent again once answered
    QTest::qWait(3000);
    QCOMPARE(b.simDevice->framesOf(E::COREADABSOLADR), 1);
}

// Only the device's own hello gives its version.
void TestXwIoForm::strayHelloIgnored()
{
    LightBusDeviceBench b;
    QVERIFY(b.add(7));
    b.simDevice->failAt(E::COREADABSOLADR, 1, SimBusModule::Failure::NoAnswer);
    XwIoForm d(nullptr, b.device, b.f.engine());
    startQueuedVersionAsk(d);
    QTRY_COMPARE_WITH_TIMEOUT(b.simDevice->framesOf(E::COREADABSOLADR), 1, 5000);
    MyFrameDec stray;
    stray.buildFrame(1, 0, 0x18, 0x40, E::TXRX_ADDRESSED, E::TXRX_ADDRESSED, 0x51000999, 0, E::COHELLO,
                     QByteArray::fromHex("00000009"));
    emit b.f.engine()->transfertFrame(stray);
    QCOMPARE(d.operation(), int(XwIoForm::AskVersion));
    QCOMPARE(b.device->getVersion(), QVersionNumber(5));
    QVERIFY(waitIdle(d));
    QCOMPARE(b.device->getVersion(), QVersionNumber(7));
    QCOMPARE(b.simDevice->framesOf(E::COREADABSOLADR), 2);
}

void TestXwIoForm::notConnectedOffersNothing()
{
    LightBusDeviceBench b;
    QVERIFY(b.add());
    XwIoForm d(nullptr, b.device, b.f.engine());
    QCoreApplication::processEvents();
    QCOMPARE(d.operation(), int(XwIoForm::NoOperation));
    for (const char *name : {"pb_updateTime", "pb_reset", "pb_update"})
        QVERIFY2(!child<QPushButton>(d, name)->isEnabled(), name);
    QCOMPARE(text(d, "lb_addressVal"), QString::number(kDeviceSerial & 0xFFFFFF));
}

// Read and reset of the light-on duration; answers from another device or
// too short to hold the seconds are not shown.
void TestXwIoForm::durationProcedures_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("override");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("resets");
    QByteArray otherDevice = QByteArray::fromHex("5a04" "51000999" "00000010");
    QTest::newRow("read") << "pb_updateTime" << QByteArray() << "1 days 01:00:05" << QStringList() << 0;
    QTest::newRow("reset then read") << "pb_reset" << QByteArray() << "0 days 00:00:00" << QStringList() << 1;
    QTest::newRow("other device") << "pb_updateTime" << otherDevice << "-"
                                  << QStringList{QStringLiteral("Error: reply received from the wrong device")} << 0;
    // the wait for a readable answer runs out, and says so
    QTest::newRow("short answer") << "pb_updateTime" << QByteArray::fromHex("5a04" "51000123") << "-"
                                  << QStringList{QStringLiteral("Error: the light-on duration could not be read.")}
                                  << 0;
}

void TestXwIoForm::durationProcedures()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, override);
    LightBusDeviceBench b;
    QVERIFY(b.add(5));
    b.driver->setLightOnSeconds(kDeviceSerial, 86400 + 3605);
    b.driver->durationOverride = override;
    RecordingPrompts prompts;
    XwIoForm d(nullptr, b.device, b.f.engine());
    startQueuedVersionAsk(d);
    QVERIFY(waitIdle(d));
    child<QPushButton>(d, button.toLatin1().constData())->click();
    QVERIFY(d.operation() != XwIoForm::NoOperation);
    QVERIFY(waitIdle(d));
    QTEST(text(d, "lb_lightOnValue"), "shown");
    QTEST(prompts.shown, "messages");
    QTEST(b.driver->resets, "resets");
    QCOMPARE(b.driver->framesOf(E::COREADLOCALADR), 2);
}

// A press while the version ask runs goes once the ask is over, once
// however often it was pressed.
void TestXwIoForm::secondProcedureGoesAfterTheFirst()
{
    LightBusDeviceBench b;
    QVERIFY(b.add(5));
    XwIoForm d(nullptr, b.device, b.f.engine());
    startQueuedVersionAsk(d);
    child<QPushButton>(d, "pb_reset")->click();
    child<QPushButton>(d, "pb_reset")->click();
    QCOMPARE(d.operation(), int(XwIoForm::AskVersion));
    QTRY_COMPARE_WITH_TIMEOUT(b.driver->resets, 1, 20000);
    QVERIFY(waitIdle(d));
    QTest::qWait(200);
    QCOMPARE(b.driver->resets, 1);
    QCOMPARE(b.driver->framesOf(E::COREADLOCALADR), 2);
    QCOMPARE(text(d, "lb_versionVal"), QStringLiteral("5"));
}

void TestXwIoForm::pressThenEndedReachesTheDevice_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("ending"); // a QDialogButtonBox::StandardButton, or 0 for the window's close
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("resets");
    QTest::newRow("Reset Time, OK") << "pb_reset" << int(QDialogButtonBox::Ok) << int(QDialog::Accepted) << 1;
    QTest::newRow("Reset Time, Cancel") << "pb_reset" << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected) << 1;
    QTest::newRow("Reset Time, window closed") << "pb_reset" << 0 << int(QDialog::Rejected) << 1;
    QTest::newRow("Refresh, Cancel") << "pb_updateTime" << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected)
                                     << 0;
}

// A press as the dialog opens, then the dialog ended at once, run and
// deleted as the main window runs it: the press reaches the device before
// the dialog ends with the installer's result.
void TestXwIoForm::pressThenEndedReachesTheDevice()
{
    QFETCH(QString, button);
    QFETCH(int, ending);
    LightBusDeviceBench b;
    QVERIFY(b.add(5));
    b.driver->setLightOnSeconds(kDeviceSerial, 3605);
    RecordingPrompts prompts;
    auto *d = new XwIoForm(nullptr, b.device, b.f.engine());
    QTimer::singleShot(0, d, [&] {
        child<QPushButton>(*d, button.toLatin1().constData())->click();
        if (ending)
            child<QDialogButtonBox>(*d, "buttonBox")->button(QDialogButtonBox::StandardButton(ending))->click();
        else
            d->close();
    });
    const int result = d->exec();
    delete d;
    QTEST(result, "result");
    QTEST(b.driver->resets, "resets");
    // the duration is asked after the press, and again after a reset
    int asks = 0;
    for (const MyFrameDec &frame : b.f.master().receivedFrames())
        asks += frame.getCommand() == E::COASKDATA && frame.getData().mid(1, 1) == QByteArray(1, char(4)) ? 1 : 0;
    QCOMPARE(asks, 1);
    QCOMPARE(prompts.shown, QStringList());
}

// A driver that never answers: the engine's send error ends the procedure,
// so the next one can start.
void TestXwIoForm::silentDriverEndsTheProcedure()
{
    LightBusDeviceBench b;
    QVERIFY(b.add(5));
    b.driver->failAt(E::COREADLOCALADR, 1, SimBusModule::Failure::NoAnswer, 50);
    XwIoForm d(nullptr, b.device, b.f.engine());
    startQueuedVersionAsk(d);
    QVERIFY(QTest::qWaitFor([&] { return d.operation() == XwIoForm::NoOperation; }, 40000));
    QCOMPARE(b.driver->framesOf(E::COFRAMECOPY), 0);
    child<QPushButton>(d, "pb_updateTime")->click();
    QCOMPARE(d.operation(), int(XwIoForm::ReadDuration));
}

// A reset that never reaches the driver: the acknowledgement the bus repeats
// for the driver's earlier reset, whose first try was lost and its retry
// acknowledged, is no answer to it. The wait runs out, no new duration is
// read, and the label keeps the duration read after the earlier reset.
void TestXwIoForm::lostResetNotTakenForDone()
{
    LightBusDeviceBench b;
    QVERIFY(b.add(5));
    b.driver->setLightOnSeconds(kDeviceSerial, 3605);
    RecordingPrompts prompts;
    XwIoForm d(nullptr, b.device, b.f.engine());
    startQueuedVersionAsk(d);
    QVERIFY(waitIdle(d));
    RepeatedAcknowledgement bus(b.f.engine(), b.f.master(), b.module->getSerial(), [](const MyFrameDec &frame) {
        return frame.getCommand() == E::COASKDATA && frame.getData() == QByteArray::fromHex("5a0551000123");
    });
    child<QPushButton>(d, "pb_reset")->click();
    QVERIFY(waitIdle(d));
    QCOMPARE(bus.tries(), 2);
    QCOMPARE(b.driver->resets, 1);
    QCOMPARE(text(d, "lb_lightOnValue"), QStringLiteral("0 days 00:00:00"));
    b.driver->setLightOnSeconds(kDeviceSerial, 3605);
    bus.loseNextRequest();
    child<QPushButton>(d, "pb_reset")->click();
    QVERIFY(waitIdle(d));
    QVERIFY(bus.repeated());
    QCOMPARE(b.driver->resets, 1);
    QCOMPARE(text(d, "lb_lightOnValue"), QStringLiteral("0 days 00:00:00"));
    QCOMPARE(prompts.shown, QStringList());
    int reads = 0;
    for (const MyFrameDec &frame : b.f.master().receivedFrames())
        reads += frame.getCommand() == E::COASKDATA && frame.getData() == QByteArray::fromHex("5a0451000123");
    QCOMPARE(reads, 1);
}

// Another sender's reset of the device, byte for byte the dialog's, waits
// behind the probes of the driver (a reset to it just went, unanswered yet)
// when the dialog's reset takes its place: the other sender's is not sent,
// and the dialog's procedure goes on to its end.
void TestXwIoForm::anotherSendersSameResetIsNotTheDialogs()
{
    LightBusDeviceBench b;
    QVERIFY(b.add(5));
    b.driver->setLightOnSeconds(kDeviceSerial, 3605);
    MyTreatComPc &engine = *b.f.engine();
    QList<quint32> notSent;
    QObject context;
    QObject::connect(&engine, &MyTreatComPc::errorSendFrame, &context,
                     [&](MyTreatComPc::ComError error, const MyFrameDec &frame) {
                         if (error == MyTreatComPc::ErrorTaskNotSent)
                             notSent << frame.sendNumber();
                     });
    const QByteArray reset = QByteArray::fromHex("5a0551000123");
    const MyTreatComPc::retryParams params = engine.getRetryDefault().expecting(E::COACKN);
    MyFrameDec first, others;
    bool armed = false;
    // heard before the dialog hears it: as the driver's hello, the
    // procedure's first step, is answered, the dialog's reset goes next
    QObject::connect(&engine, &MyTreatComPc::transfertFrame, &context, [&](const MyFrameDec &frame) {
        if (!armed || frame.getCommand() != E::COHELLO || first.isValid())
            return;
        QCOMPARE(engine.sendFrameToModule(E::COASKDATA, b.module, reset, params, first), MyTreatComPc::NoError);
        QCOMPARE(engine.sendFrameToModule(E::COASKDATA, b.module, reset, params, others), MyTreatComPc::NoError);
    });
    RecordingPrompts prompts;
    XwIoForm d(nullptr, b.device, b.f.engine());
    startQueuedVersionAsk(d);
    QVERIFY(waitIdle(d));
    armed = true;
    child<QPushButton>(d, "pb_reset")->click();
    QVERIFY(waitIdle(d));
    QVERIFY(first.isValid());
    QCOMPARE(notSent, QList<quint32>{others.sendNumber()});
    QCOMPARE(prompts.shown, QStringList());
    QCOMPARE(text(d, "lb_lightOnValue"), QStringLiteral("0 days 00:00:00"));
    QCOMPARE(b.driver->resets, 2);
}

// Every request the driver took is one the clean run sends.
void checkRequests(const MasterSimulator &master)
{
    const QList<QByteArray> clean = {QByteArray(), QByteArray::fromHex("5a0551000123"),
                                     QByteArray::fromHex("5a0451000123")};
    for (const MyFrameDec &frame : master.receivedFrames())
        if (frame.getCommand() == E::COREADLOCALADR || frame.getCommand() == E::COASKDATA)
            QVERIFY2(clean.contains(frame.getData()), frame.getData().toHex().constData());
}

// Reset and read of the light-on duration, on a clean link and under each
// fault: the new duration is shown, or a box says what failed and the label
// keeps its text.
void TestXwIoForm::resetUnderABadBus()
{
    QFETCH(BadBusFault, fault);
    LightBusDeviceBench b;
    QVERIFY(b.add(5, true));
    b.driver->setLightOnSeconds(kDeviceSerial, 3605);
    RecordingPrompts prompts;
    EngineHold hold(b.f.engine());
    XwIoForm d(nullptr, b.device, b.f.engine());
    startQueuedVersionAsk(d);
    QVERIFY(waitIdle(d));
    // the driver's hello, the reset, the read: the read is the third frame
    b.f.master().restartFaultCount();
    applyBadBusFault(b.f.master(), fault, 2);
    child<QPushButton>(d, "pb_reset")->click();
    QVERIFY(waitIdle(d));
    QVERIFY_LET_GO(hold, b.f.master());
    const QString shown = text(d, "lb_lightOnValue");
    qInfo().noquote() << "TABLE light-on duration reset |" << QTest::currentDataTag() << "|" << shown << "|"
                      << prompts.shown.join(" / ");
    checkRequests(b.f.master());
    if (shown == QLatin1String("0 days 00:00:00")) {
        QVERIFY(prompts.shown.isEmpty());
        QVERIFY(b.driver->resets >= 1);
    } else if (fault == BadBusFault::OneUnanswered) {
        // the reset never reached the driver: a silent driver leaves the
        // label as it was, with no word, and nothing else goes again
        QCOMPARE(shown, QStringLiteral("-"));
        QCOMPARE(b.driver->resets, 0);
        QCOMPARE(qMax(0, framesWrittenAgainOnACleanLink(b.f.master(), fault)), 0);
    } else {
        QVERIFY(!endsAsOnASteadyLink(fault));
        QCOMPARE(shown, QStringLiteral("-"));
        QCOMPARE(prompts.shown.size(), 1);
        QVERIFY2(prompts.shown.first().startsWith(QLatin1String("Error: ")), qPrintable(prompts.shown.first()));
    }
    if (fault == BadBusFault::MasterGone) {
        QCOMPARE(prompts.shown, QStringList{QStringLiteral("Error: the connection to the master was lost while waiting "
                                                           "for the reset of the light-on duration.")});
        QCOMPARE(b.driver->resets, 0);
    }
}

// The device's version asked at opening, on a clean link and under each
// fault: the device's own answer sets it, or it stays as it was.
void TestXwIoForm::versionUnderABadBus()
{
    QFETCH(BadBusFault, fault);
    LightBusDeviceBench b;
    QVERIFY(b.add(7, true));
    RecordingPrompts prompts;
    // the driver's hello is the first frame, the relayed hello the second
    applyBadBusFault(b.f.master(), fault, 2);
    EngineHold hold(b.f.engine());
    XwIoForm d(nullptr, b.device, b.f.engine());
    startQueuedVersionAsk(d);
    QVERIFY(waitIdle(d));
    QVERIFY_LET_GO(hold, b.f.master());
    qInfo().noquote() << "TABLE device version |" << QTest::currentDataTag() << "|" << b.device->getVersion() << "|"
                      << prompts.shown.join(" / ");
    checkRequests(b.f.master());
    if (b.device->getVersion() == QVersionNumber(7)) {
        QVERIFY(prompts.shown.isEmpty());
        QCOMPARE(text(d, "lb_versionVal"), QStringLiteral("7"));
    } else {
        QVERIFY(!endsAsOnASteadyLink(fault));
        QCOMPARE(b.device->getVersion(), QVersionNumber(5));
        QCOMPARE(text(d, "lb_versionVal"), QStringLiteral("5"));
    }
    if (fault == BadBusFault::MasterGone)
        QCOMPARE(prompts.shown, QStringList{QStringLiteral("Error: the connection to the master was lost while waiting "
                                                           "for the version of the device.")});
    // a relayed hello too short for a version is no version
    if (fault == BadBusFault::Short)
        QCOMPARE(prompts.shown, QStringList{QStringLiteral("Error: the version of the device could not be read.")});
}

// The new firmware goes to the device wrapped for its driver; the dialog
// cannot be closed meanwhile, and the version is asked again at the end.
void TestXwIoForm::upgradeThroughTheDriverAsksTheVersionAgain()
{
    LightBusDeviceBench b;
    QVERIFY(b.add(5));
    b.simDevice->setVersionAfterProgram(6);
    const QByteArray image = QByteArray(256 + 304 * 3, '\x5c');
    QVERIFY(writeFirmware(QStringLiteral("%1-OS-STM32-v6-x.bin")
                              .arg(QBaseModuleDefs::getReferenceNameFromSerial(kDeviceSerial, QVersionNumber(5))),
                          image));
    RecordingPrompts prompts;
    XwIoForm d(nullptr, b.device, b.f.engine());
    startQueuedVersionAsk(d);
    QVERIFY(waitIdle(d));
    QCOMPARE(text(d, "lb_upto"), QStringLiteral("<font color = 'red'>Old version</font>"));
    auto *update = child<QPushButton>(d, "pb_update");
    QSignalSpy ends(b.f.engine(), &MyTreatComPc::endofSubTask);
    update->click();
    QCOMPARE(d.updateFlow()->step(), int(Stm32UpdateFlow::Uploading));
    QVERIFY(!child<QDialogButtonBox>(d, "buttonBox")->isEnabled());
    QVERIFY(!update->isEnabled());
    QVERIFY(ends.wait(60000));
    QCOMPARE(b.simDevice->memory().left(image.size()), image);
    QTRY_COMPARE_WITH_TIMEOUT(b.simDevice->framesOf(E::COREADABSOLADR), 2, 15000);
    QVERIFY(waitIdle(d));
    QCOMPARE(b.device->getVersion(), QVersionNumber(6));
    QCOMPARE(text(d, "lb_upto"), QStringLiteral("<font color = 'blue'>Up-to-date</font>"));
    QVERIFY(child<QDialogButtonBox>(d, "buttonBox")->isEnabled());
    QCOMPARE(prompts.shown, QStringList());
}

// A new lamp current asks twice before it is kept; a No at either keeps
// the dialog open and the device unchanged.
// A reset pressed while the firmware goes to the device waits for nothing:
// its frames would take the place of the upload's awaited answers.
void TestXwIoForm::procedureRefusedDuringUpgrade()
{
    LightBusDeviceBench b;
    QVERIFY(b.add(5));
    b.simDevice->setVersionAfterProgram(6);
    const QByteArray image = QByteArray(256 + 304 * 3, '\x5c');
    QVERIFY(writeFirmware(QStringLiteral("%1-OS-STM32-v6-x.bin")
                              .arg(QBaseModuleDefs::getReferenceNameFromSerial(kDeviceSerial, QVersionNumber(5))),
                          image));
    // the first write goes unanswered: the upload waits for its resend
    b.simDevice->failAt(E::COWRITEMEM, 1, SimBusModule::Failure::NoAnswer);
    XwIoForm d(nullptr, b.device, b.f.engine());
    startQueuedVersionAsk(d);
    QVERIFY(waitIdle(d));
    child<QPushButton>(d, "pb_update")->click();
    QCOMPARE(d.updateFlow()->step(), int(Stm32UpdateFlow::Uploading));
    QTRY_COMPARE_WITH_TIMEOUT(b.simDevice->framesOf(E::COWRITEMEM), 1, 15000);
    QCOMPARE(d.updateFlow()->step(), int(Stm32UpdateFlow::Uploading));
    child<QPushButton>(d, "pb_reset")->click();
    QCOMPARE(d.operation(), int(XwIoForm::NoOperation));
    QTRY_COMPARE_WITH_TIMEOUT(d.updateFlow()->step(), int(Stm32UpdateFlow::Idle), 60000);
    QCOMPARE(d.updateFlow()->statusLabel()->text(), QStringLiteral("Version upgraded successfully."));
    QCOMPARE(b.simDevice->memory().left(image.size()), image);
    QCOMPARE(b.driver->resets, 0);
}

// The firmware sent through the driver and the version asked after it, on a
// clean link and under each fault: the device runs the new version, or the
// dialog says the upgrade failed and can be closed again.
void TestXwIoForm::upgradeUnderABadBus()
{
    QFETCH(BadBusFault, fault);
    LightBusDeviceBench b;
    QVERIFY(b.add(5, true));
    b.simDevice->setVersionAfterProgram(6);
    const QByteArray image = QByteArray(256 + 304 * 3, '\x5c');
    QVERIFY(writeFirmware(QStringLiteral("%1-OS-STM32-v6-x.bin")
                                  .arg(QBaseModuleDefs::getReferenceNameFromSerial(kDeviceSerial, QVersionNumber(5))),
                              image));
    RecordingPrompts prompts;
    EngineHold hold(b.f.engine());
    XwIoForm d(nullptr, b.device, b.f.engine());
    startQueuedVersionAsk(d);
    QVERIFY(waitIdle(d));
    b.f.master().restartFaultCount();
    applyBadBusFault(b.f.master(), fault, 3);
    child<QPushButton>(d, "pb_update")->click();
    QCOMPARE(d.updateFlow()->step(), int(Stm32UpdateFlow::Uploading));
    QTRY_COMPARE_WITH_TIMEOUT(d.updateFlow()->step(), int(Stm32UpdateFlow::Idle), 60000);
    QVERIFY(waitIdle(d));
    QVERIFY_LET_GO(hold, b.f.master());
    const QString status = d.updateFlow()->statusLabel()->text();
    qInfo().noquote() << "TABLE light-bus device upgrade |" << QTest::currentDataTag() << "|" << status << "|"
                      << b.device->getVersion() << "|" << prompts.shown.join(" / ");
    QVERIFY(child<QDialogButtonBox>(d, "buttonBox")->isEnabled());
    if (status == QLatin1String("Version upgraded successfully.")) {
        QCOMPARE(b.simDevice->memory().left(image.size()), image);
    } else {
        QVERIFY(!endsAsOnASteadyLink(fault));
        QCOMPARE(status, QStringLiteral("Error while upgrading version."));
        QCOMPARE(b.device->getVersion(), QVersionNumber(5));
    }
}

void TestXwIoForm::currentChangeConfirmedTwice_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("current");
    QTest::newRow("refused") << int(QMessageBox::No) << 0;
    QTest::newRow("confirmed") << int(QMessageBox::Ok) << 2;
}

void TestXwIoForm::currentChangeConfirmedTwice()
{
    QFETCH(int, answer);
    LightBusDeviceBench b;
    QVERIFY(b.add());
    b.device->setMaxCurrent(0);
    AcceptingPrompts prompts(answer == QMessageBox::Ok);
    XwIoForm d(nullptr, b.device, b.f.engine());
    auto *warn = child<QLabel>(d, "lbWarn");
    QVERIFY(warn->isHidden());
    child<QComboBox>(d, "cbMaxCurrent")->setCurrentIndex(2);
    QVERIFY(!warn->isHidden());
    child<QSpinBox>(d, "sb_minVal")->setValue(12);
    d.accept();
    QTEST(int(b.device->getMaxCurrent()), "current");
    if (answer == QMessageBox::Ok) {
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(prompts.shown.size(), 2);
        QVERIFY(prompts.shown.at(1).startsWith(QStringLiteral("The maximum current will be updated to 500mA")));
        QCOMPARE(prompts.boxes,
                 QStringList({QStringLiteral("warning: Disclaimer"), QStringLiteral("information: Confirmation")}));
        QCOMPARE(int(b.device->getMinValue()), 12);
    } else {
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.boxes, QStringList{QStringLiteral("warning: Disclaimer")});
        QVERIFY(int(b.device->getMinValue()) != 12);
    }
}

void TestXwIoForm::storedValuesBeyondTheBoxesKeptUntilEdited_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<int>("storedCurrent");
    QTest::addColumn<int>("storedMinimum");
    QTest::addColumn<int>("storedMaximum");
    QTest::addColumn<int>("questions");
    // the record holds indexes 0 to 5, the lamp offers three currents
    for (int index : {3, 4, 5})
        QTest::addRow("current index %d, untouched", index) << index << 1 << 100 << QString() << index << 1 << 100 << 0;
    QTest::newRow("current index 4, a choice picked") << 4 << 1 << 100 << "cbMaxCurrent" << 1 << 1 << 100 << 2;
    QTest::newRow("levels beyond the boxes, untouched") << 0 << 150 << 255 << QString() << 0 << 150 << 255 << 0;
    QTest::newRow("maximum edited") << 0 << 150 << 255 << "sb_maxVal" << 0 << 150 << 100 << 0;
}

// A current index none of the lamp's choices holds, and levels beyond the
// boxes' range, are kept by an OK that did not edit them, with no question;
// the dialog says at opening that the current is kept. A choice or a level
// the installer sets is written.
void TestXwIoForm::storedValuesBeyondTheBoxesKeptUntilEdited()
{
    QFETCH(int, current);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, edited);
    LightBusDeviceBench b;
    QVERIFY(b.add());
    b.device->setMaxCurrent(quint8(current));
    b.device->setMinValue(quint8(minimum));
    b.device->setMaxValue(quint8(maximum));
    AcceptingPrompts prompts(true);
    XwIoForm d(nullptr, b.device, b.f.engine());
    auto *choices = child<QComboBox>(d, "cbMaxCurrent");
    QVERIFY(child<QLabel>(d, "lbWarn")->isHidden());
    if (current > 2) {
        // the kept index is the entry the combo paints, after the lamp's three
        QCOMPARE(choices->count(), 4);
        QCOMPARE(choices->currentIndex(), 3);
        QCOMPARE(choices->currentText(), QStringLiteral("Index %1, kept").arg(current));
        QVERIFY(choices->toolTip().contains(QStringLiteral("kept")));
    } else {
        QCOMPARE(choices->count(), 3);
    }
    if (edited == QLatin1String("cbMaxCurrent"))
        choices->setCurrentIndex(1);
    if (edited == QLatin1String("sb_maxVal")) {
        auto *box = child<QSpinBox>(d, "sb_maxVal");
        box->setValue(99);
        box->setValue(100);
    }
    // a level beyond its box is painted as kept until that box is edited
    for (const auto &[name, stored] : {std::pair<QString, int>{"sb_minVal", minimum}, {"sb_maxVal", maximum}}) {
        auto *box = child<QSpinBox>(d, name.toLatin1().constData());
        const bool kept = stored > box->maximum() && edited != name;
        QCOMPARE(box->toolTip() == Untouched::keptToolTip(QString::number(stored)), kept);
        QCOMPARE(paintedAsKept(box), kept);
    }
    d.accept();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QTEST(int(prompts.shown.size()), "questions");
    QTEST(int(b.device->getMaxCurrent()), "storedCurrent");
    QTEST(int(b.device->getMinValue()), "storedMinimum");
    QTEST(int(b.device->getMaxValue()), "storedMaximum");
}

QTEST_MAIN(TestXwIoForm)
#include "tst_xwioform.moc"
