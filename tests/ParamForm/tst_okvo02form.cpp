/*
 * Runs the okvo02form dialog against a simulated touch screen and compares what the dialog shows
 * with what reaches the device and the installation. A Screen puts a module into the fixture's
 * installation and a device with the same serial behind the simulated master; when the fixture is
 * connected before open(), the dialog starts a status read cycle by itself. From there the tests
 * follow EthScreenExchange until it is idle, then look at the frames and writes the device
 * recorded, the labels, the stored parameters and the installation's modified flag. A
 * RecordingPrompts object stands in for the message boxes, so it is created before the dialog that
 * may ask. "Apply now" changes the screen, OK changes the installation, and many tests check that
 * the two stay apart.
 */
#include <QtTest>

#include <QApplication>

#include "badbus.h"
#include "enginehold.h"
#include "ethscreenexchange.h"
#include "ipv4entryrows.h"
#include "okvo02form.h"
#include "paramformfixture.h"
#include "simethscreen.h"

#include "IoObj/qinputio.h"
#include "ModuleObj/qokvo02module.h"
#include "ParamObj/qparamokvo.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

using E = MyFrameDecEnum;

namespace {

// Number shared by the installation's module and the simulated device. Screen builds the device's
// serial from it, so the two sides have to use the same value to find each other.
constexpr quint32 kNumber = 9;
// Upper limit in milliseconds for one wait. The waits return as soon as their condition holds, so
// a large value costs time in a failing run, not in a passing one.
constexpr int kWait = 20000;

// Turns readable hex into bytes: "0A00" gives the two bytes 0x0A and 0x00.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// A touch screen in the installation and, when asked, its device behind the
// simulated master.
struct Screen {
    // The default version 32.0.1 is one for which closingCheck expects the comparison with the
    // screen on OK; its row with 32.0.0 expects none. A test that wants to leave the comparison
    // out passes the older version.
    explicit Screen(QBaseModuleDefs::ModuleType type = QBaseModuleDefs::TypeOkvo02,
                    const QVersionNumber &version = QVersionNumber(32, 0, 1))
    {
        module = f.addModule<QOkvo02Module>(type, kNumber, version);
        // A constructor has no result to report a failure with, so a null module is passed over
        // here and loadsTheStoredConfiguration() checks the pointer. The other tests use it
        // directly.
        if (module) {
            param()->setDhcp(false);
            param()->setAddress(QHostAddress(QStringLiteral("192.168.1.20")));
            param()->setAccessCode(42);
            module->getIo(0)->setName(QStringLiteral("in1"));
        }
        // Setting the module up changes the installation. The flag is cleared afterwards, so that
        // a later isModified() speaks of the dialog alone.
        f.oif().setModified(false);
        // The serial holds the type in its top byte and the number in the 24 bits below. The cast
        // comes before the shift, so that the type is moved within an unsigned value and cannot
        // run into a sign bit.
        device = new SimEthScreen(quint32(type) << 24 | kNumber, version);
        f.master().addModule(device);
    }
    QParamOkvo *param() const { return module->getParamOkvo(); }
    // The new dialog is built before reset() deletes the former one, and it reads the module as it
    // is by then. That lets a test press OK, open again and see what was stored. Widget pointers
    // taken from the former dialog are dangling afterwards.
    okvo02form *open()
    {
        dialog.reset(new okvo02form(nullptr, module->getIo(0), f.engine()));
        return dialog.data();
    }
    // Looked up by type below the dialog, so it can be used only after open().
    EthScreenExchange *exchange() const { return dialog->findChild<EthScreenExchange *>(); }
    QLineEdit *address() const { return child<QLineEdit>(*dialog, "lineEditIpAdr"); }
    QCheckBox *dhcp() const { return child<QCheckBox>(*dialog, "checkBoxUseDHPC"); }
    QPushButton *ok() const { return child<QDialogButtonBox>(*dialog, "buttonBoxOkCancel")->button(QDialogButtonBox::Ok); }
    QPushButton *apply() const { return child<QPushButton>(*dialog, "pushButtonApply"); }
    // Gives false when the time runs out, so callers wrap it in QVERIFY. It is true at once if no
    // cycle has started yet: a test that expects one first checks that the exchange is not idle.
    bool cycleDone() const { return QTest::qWaitFor([this] { return exchange()->isIdle(); }, kWait); }

    // Members are destroyed in reverse order, so the dialog, declared last, goes first, while the
    // engine and the module it points to still exist. Keep the fixture above it.
    ParamFormFixture f;
    QOkvo02Module *module = nullptr;
    SimEthScreen *device = nullptr;
    QScopedPointer<okvo02form> dialog;
};

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data fills the rows for the slot of the same name without that ending, so the pairs must keep
// matching names.
class TestOkvo02Form : public QObject
{
    Q_OBJECT
private slots:
    void writeData_data();
    void writeData();
    void addressAnswer_data();
    void addressAnswer();
    void loadsTheStoredConfiguration();
    void fieldChecksGateOkAndApply();
    void okWritesCancelDoesNot_data();
    void okWritesCancelDoesNot();
    void invalidAddressKeepsTheDialogOpen();
    void typedAddressIsStoredAsShownOrRefused_data();
    void typedAddressIsStoredAsShownOrRefused();
    void wrongModuleClosesItself();
    void readCycleShowsTheReport();
    void unusableAnswerWaitsForItsTimeOut();
    void readAndApplyUnderABadBus_data() { addBadBusRows(true); }
    void readAndApplyUnderABadBus();
    void applyWritesTheEditedConfiguration_data();
    void applyWritesTheEditedConfiguration();
    void applyDuringACycleWaitsForItsEnd();
    void refusedOnceTheStepStays_data();
    void refusedOnceTheStepStays();
    void closingCheck_data();
    void closingCheck();
    void okBeforeAnyReportReadsFirst();
    void okDuringACycleAsksOnce();
    void applyOutlastsTheClose_data();
    void applyOutlastsTheClose();
};

void TestOkvo02Form::writeData_data()
{
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("addressData");
    QTest::addColumn<QByteArray>("dhcpData");
    QTest::newRow("fixed") << false << "192.168.1.20" << hex("0300C0A80114") << hex("0A00");
    QTest::newRow("dhcp ignores the address") << true << "192.168.1.20" << hex("030000000000") << hex("0A01");
}

// Both builders are static functions, so this needs neither a dialog nor a connection.
void TestOkvo02Form::writeData()
{
    QFETCH(bool, dhcp);
    QFETCH(QString, address);
    QCOMPARE(EthScreenExchange::addressWriteData(dhcp, QHostAddress(address)), fetched<QByteArray>("addressData"));
    QCOMPARE(EthScreenExchange::dhcpWriteData(dhcp), fetched<QByteArray>("dhcpData"));
}

// An answer has two leading bytes, then four of address, then four of netmask. The whole one is
// therefore 10 bytes long, and one without a mask is 6. Lengths in between, such as 4 or 9, are
// cut short and not usable at all: the 9-byte row does not fall back to its complete address.
void TestOkvo02Form::addressAnswer_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<bool>("told");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("netmask");
    QTest::newRow("address and mask") << hex("03000A000005FFFFFF00") << true << true << "10.0.0.5" << "255.255.255.0";
    QTest::newRow("address only") << hex("03000A000005") << true << true << "10.0.0.5" << "";
    // Here the second byte is 01 instead of 00: the answer is well formed, so it is usable, but it
    // carries no address and "told" stays false. The two results have to be kept apart.
    QTest::newRow("nothing to tell") << hex("0301") << true << false << "" << "";
    QTest::newRow("address cut short") << hex("03000A00") << false << false << "" << "";
    QTest::newRow("mask cut short") << hex("03000A000005FFFFFF") << false << false << "" << "";
    QTest::newRow("one byte") << hex("03") << false << false << "" << "";
    QTest::newRow("other answer") << hex("0A01") << false << false << "" << "";
}

void TestOkvo02Form::addressAnswer()
{
    QFETCH(QByteArray, data);
    bool told = false;
    QNetworkAddressEntry entry;
    QCOMPARE(EthScreenExchange::decodeAddress(data, &told, &entry), fetched<bool>("usable"));
    QCOMPARE(told, fetched<bool>("told"));
    QCOMPARE(entry.ip().toString(), fetched<QString>("ip"));
    // The rows give a missing netmask as empty text, so a null mask is turned into an empty string
    // for the comparison.
    QCOMPARE(entry.netmask().isNull() ? QString() : entry.netmask().toString(), fetched<QString>("netmask"));
    bool flag = false;
    QVERIFY(!EthScreenExchange::decodeCable(QByteArray(), &flag));
    // A state byte of 2 reads as DHCP on, just as a non-zero byte should, while an answer without
    // the state byte is refused. The empty cable answer refused above is the one
    // unusableAnswerWaitsForItsTimeOut() sends.
    QVERIFY(EthScreenExchange::decodeDhcp(hex("0A02"), &flag) && flag);
    QVERIFY(!EthScreenExchange::decodeDhcp(hex("0A"), &flag));
}

// Runs both types through the same dialog without a connection, so that what is shown can come
// from the installation alone. The code 42 must appear padded to four digits, as "0042".
void TestOkvo02Form::loadsTheStoredConfiguration()
{
    for (const auto type : {QBaseModuleDefs::TypeOkvo02, QBaseModuleDefs::TypeOkvo04}) {
        Screen s(type);
        QVERIFY(s.module);
        s.param()->setSpeakerVolume(35);
        s.open();
        QCOMPARE(s.dialog->windowTitle(), QStringLiteral("Settings of %1").arg(s.module->getReferenceName()));
        QCOMPARE(child<QLineEdit>(*s.dialog, "lineEditInput1")->text(), QStringLiteral("in1"));
        QCOMPARE(child<QLineEdit>(*s.dialog, "lineEditCode")->text(), QStringLiteral("0042"));
        QVERIFY(!s.dhcp()->isChecked());
        QCOMPARE(s.address()->text(), QStringLiteral("192.168.1.20"));
        QVERIFY(s.address()->isEnabled());
        // not connected: the state labels wait for a report
        QCOMPARE(child<QLabel>(*s.dialog, "labelCurrentIpAddressData")->text(), QStringLiteral("0.0.0.0"));
        auto *volume = child<QSpinBox>(*s.dialog, "spinBoxSpeakerVolume");
        // The dialog has not been shown, so isVisible() would be false for the group in both
        // types. isVisibleTo() tells whether it would appear together with the dialog.
        QCOMPARE(child<QWidget>(*s.dialog, "groupBoxVolume")->isVisibleTo(s.dialog.data()),
                 type == QBaseModuleDefs::TypeOkvo04);
        if (type == QBaseModuleDefs::TypeOkvo04) {
            QCOMPARE(volume->value(), 35);
            QCOMPARE(volume->maximum(), 100);
            QCOMPARE(volume->suffix(), QStringLiteral("%"));
        }
    }
    Screen s;
    s.param()->setDhcp(true);
    s.open();
    QVERIFY(s.dhcp()->isChecked());
    QVERIFY(s.address()->text().isEmpty());
    QVERIFY(!s.address()->isEnabled());
    QVERIFY(s.ok()->isEnabled());
    QVERIFY(s.apply()->isEnabled());
}

// Follows the two buttons while the text in the boxes goes from valid to invalid and back. The
// keys are typed one by one because setText() goes past a line edit's validator, and because the
// state after each key matters here.
void TestOkvo02Form::fieldChecksGateOkAndApply()
{
    Screen s;
    s.open();
    s.dialog->show();
    QApplication::setActiveWindow(s.dialog.data());
    QVERIFY(QTest::qWaitForWindowActive(s.dialog.data()));
    s.address()->setFocus();
    QTest::keyClick(s.address(), Qt::Key_Backspace);
    QTest::keyClick(s.address(), Qt::Key_Backspace);
    QCOMPARE(s.address()->text(), QStringLiteral("192.168.1."));
    QCOMPARE(s.address()->styleSheet(), QStringLiteral("QLineEdit {background-color:#FFA07A;}"));
    QVERIFY(!s.ok()->isEnabled());
    // an incomplete address would reach the screen as 0.0.0.0
    QVERIFY(!s.apply()->isEnabled());
    QTest::keyClick(s.address(), Qt::Key_2);
    QVERIFY(s.ok()->isEnabled());
    QVERIFY(s.apply()->isEnabled());

    QTest::keyClick(s.address(), Qt::Key_Backspace);
    QVERIFY(!s.ok()->isEnabled());
    // With DHCP on, the unfinished address no longer matters to the screen, so the mark goes and
    // "Apply now" is back. OK is still off at this point and returns below, once the access code
    // has its four digits.
    s.dhcp()->setChecked(true);
    QVERIFY(s.address()->styleSheet().isEmpty());
    QVERIFY(!s.ok()->isEnabled());
    QVERIFY(s.apply()->isEnabled());

    auto *code = child<QLineEdit>(*s.dialog, "lineEditCode");
    code->setFocus();
    code->clear();
    // Two digits are too few for OK. Of the next three keys the last finds no room, so "12" and
    // "345" end as "1234".
    QTest::keyClicks(code, QStringLiteral("12"));
    QVERIFY(!s.ok()->isEnabled());
    QTest::keyClicks(code, QStringLiteral("345"));
    QCOMPARE(code->text(), QStringLiteral("1234"));
    QVERIFY(s.ok()->isEnabled());
}

void TestOkvo02Form::okWritesCancelDoesNot_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("ok") << true;
    QTest::newRow("cancel") << false;
}

// The fixture is not connected, so OK has no screen to compare with and the dialog ends within the
// click. That is why the result can be read on the next line without a wait.
void TestOkvo02Form::okWritesCancelDoesNot()
{
    QFETCH(bool, ok);
    Screen s(QBaseModuleDefs::TypeOkvo04, QVersionNumber(32, 0, 0));
    s.param()->setSpeakerVolume(35);
    s.open();
    child<QLineEdit>(*s.dialog, "lineEditInput1")->setText(QStringLiteral("door"));
    child<QCheckBox>(*s.dialog, "checkBoxLongPush1")->setChecked(true);
    child<QLineEdit>(*s.dialog, "lineEditOutput2")->setText(QStringLiteral("lamp"));
    child<QLineEdit>(*s.dialog, "lineEditCode")->setText(QStringLiteral("0007"));
    child<QSpinBox>(*s.dialog, "spinBoxSpeakerVolume")->setValue(60);
    s.address()->setText(QStringLiteral("10.1.2.3"));
    // The output's own name is not fixed by this test, so it is read before the click and serves
    // as the expected value in the Cancel row.
    const QString output2 = s.module->getIo(11)->getName();
    clickButton(*s.dialog, "buttonBoxOkCancel", ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    QCOMPARE(s.dialog->result(), int(ok ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(s.module->getIo(0)->getName(), QString(ok ? "door" : "in1"));
    QCOMPARE(dynamic_cast<QInputIo *>(s.module->getIo(0))->isLongPushSelected(), ok);
    QCOMPARE(s.module->getIo(11)->getName(), ok ? QStringLiteral("lamp") : output2);
    QCOMPARE(s.param()->getAccessCode(), quint16(ok ? 7 : 42));
    QCOMPARE(s.param()->getSpeakerVolume(), quint8(ok ? 60 : 35));
    QCOMPARE(s.param()->getAddress().toString(), QString(ok ? "10.1.2.3" : "192.168.1.20"));
    QVERIFY(!s.param()->getDhcp());

    if (!ok)
        return;
    // DHCP stores a null address whatever the field holds
    s.open();
    s.dhcp()->setChecked(true);
    clickButton(*s.dialog, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QVERIFY(s.param()->getDhcp());
    QVERIFY(s.param()->getAddress().isNull());
}

void TestOkvo02Form::invalidAddressKeepsTheDialogOpen()
{
    RecordingPrompts prompts;
    Screen s;
    s.open();
    s.address()->setText(QStringLiteral("192.168.1."));
    child<QLineEdit>(*s.dialog, "lineEditInput1")->setText(QStringLiteral("door"));
    // The OK button is disabled for this text, so a click would do nothing. Calling the slot
    // directly reaches the check that OK makes for itself.
    QMetaObject::invokeMethod(s.dialog.data(), "on_buttonBoxOkCancel_accepted");
    QCOMPARE(prompts.shown, QStringList{QStringLiteral("invalid format")});
    // The result is still 0, so nothing accepted the dialog. The input's name was edited as well
    // and is unchanged in the module, which shows that the address is checked before the first
    // value is stored.
    QCOMPARE(s.dialog->result(), 0);
    QCOMPARE(s.module->getIo(0)->getName(), QStringLiteral("in1"));
}

void TestOkvo02Form::typedAddressIsStoredAsShownOrRefused_data()
{
    addIpv4EntryColumns();
    addIpv4EntryRows();
}

// What the address box shows is what "Apply now" sends to the screen, what
// OK stores and what the dialog shows again; any other text is marked, says
// why and keeps both buttons off.
void TestOkvo02Form::typedAddressIsStoredAsShownOrRefused()
{
    QFETCH(QString, shown);
    QFETCH(bool, accepted);
    RecordingPrompts prompts;
    prompts.answer = QMessageBox::No; // the closing check: keep the screen as "Apply now" left it
    Screen s;
    QVERIFY(s.f.connect());
    s.open();
    QVERIFY(s.cycleDone());
    // The helper types the row's text into the box, checks the marking and the given buttons, and
    // returns a description of what did not match. An empty string means that it all did.
    const QString mismatch = enterIpv4Row(s.address(), {s.ok(), s.apply()});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // click() on a disabled button has no effect, so a refused text must leave the exchange idle,
    // the device without a write and the stored address at 192.168.1.20.
    if (!accepted) {
        s.apply()->click();
        s.ok()->click();
        QVERIFY(s.exchange()->isIdle());
        QVERIFY(s.device->writes.isEmpty());
        QCOMPARE(s.dialog->result(), 0);
        QCOMPARE(s.param()->getAddress().toString(), QStringLiteral("192.168.1.20"));
        QVERIFY(!s.param()->getDhcp());
        return;
    }
    s.apply()->click();
    QTRY_COMPARE_WITH_TIMEOUT(s.device->writes.size(), 2, kWait);
    QCOMPARE(s.device->writes.first(), EthScreenExchange::addressWriteData(false, QHostAddress(shown)));
    QVERIFY(s.cycleDone());
    bool closed = false;
    // Connected before the click, so the signal is not missed if the dialog closes during it. With
    // a connection OK compares with the screen first and may close later, hence the wait on the
    // flag.
    QObject::connect(s.dialog.data(), &QDialog::finished, [&] { closed = true; });
    s.ok()->click();
    QTRY_VERIFY_WITH_TIMEOUT(closed, kWait);
    QCOMPARE(s.dialog->result(), int(QDialog::Accepted));
    QVERIFY(!s.param()->getDhcp());
    QCOMPARE(s.param()->getAddress().toString(), shown);
    s.open();
    QVERIFY(!s.dhcp()->isChecked());
    QCOMPARE(s.address()->text(), shown);
}

void TestOkvo02Form::wrongModuleClosesItself()
{
    ParamFormFixture f;
    QBaseModule *other = f.addModule(QBaseModuleDefs::TypeOkew04, 3, QVersionNumber(1));
    QVERIFY(other);
    struct Case {
        QBaseIo *io;
        MyTreatComPc *engine;
    };
    // A module of another type is refused both with an engine and without one. The reject is
    // queued, so it arrives once exec() runs; should it not come, the timer accepts the dialog and
    // the comparison fails instead of hanging.
    for (const Case &c : {Case{other->getIo(0), f.engine()}, Case{other->getIo(0), nullptr}}) {
        okvo02form form(nullptr, c.io, c.engine);
        QTimer::singleShot(5000, &form, &QDialog::accept);  // a way out if the queued reject never came
        QCOMPARE(form.exec(), int(QDialog::Rejected));
    }
}

void TestOkvo02Form::readCycleShowsTheReport()
{
    Screen s;
    s.device->cable = true;
    s.device->dhcp = true;
    s.device->address = 0x0A000005;
    s.device->answerOverride.insert(E::COASKVERSION, "32.1.4");
    QVERIFY(s.f.connect());
    s.open();
    QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(*s.dialog, "labelCurrentIpAddressData")->text(),
                              QStringLiteral("10.0.0.5"), kWait);
    QVERIFY(s.cycleDone());
    // The version answer is not just displayed. It replaces the module's 32.0.1, so label and
    // module both have to give 32.1.4.
    QCOMPARE(child<QLabel>(*s.dialog, "labelVersionValue")->text(), s.module->getDefaultVersion().toString());
    QCOMPARE(s.module->getDefaultVersion(), QVersionNumber(32, 1, 4));
    QCOMPARE(s.module->getAddressEntry().ip().toString(), QStringLiteral("10.0.0.5"));
    QCOMPARE(s.module->getAddressEntry().netmask().toString(), QStringLiteral("255.255.255.0"));
    // The labels hold pixmaps, which have no comparison of their own, so the test compares the
    // images made from them.
    const QImage on = QPixmap(QStringLiteral(":/Icons/YesVGreen")).toImage();
    QCOMPARE(child<QLabel>(*s.dialog, "lbDhcpState")->pixmap(Qt::ReturnByValue).toImage(), on);
    QCOMPARE(child<QLabel>(*s.dialog, "lbCableState")->pixmap(Qt::ReturnByValue).toImage(), on);
    // One COETH frame asks for the address and one for DHCP. The cable state goes by its own
    // command, COETHSTAT, and is not counted here.
    QCOMPARE(s.device->framesOf(E::COETH), 2);
}

void TestOkvo02Form::unusableAnswerWaitsForItsTimeOut()
{
    Screen s;
    // a cable answer without data is taken by the engine, yet says nothing:
    // the step waits on, asks again and ends by its own time-out
    s.device->answerOverride.insert(E::COETHSTAT, QByteArray());
    QVERIFY(s.f.connect());
    s.open();
    QTRY_COMPARE_WITH_TIMEOUT(s.device->framesOf(E::COETHSTAT), 1, kWait);
    QVERIFY(s.cycleDone());
    const int asked = s.device->framesOf(E::COETHSTAT);
    // The first frame and each retry count once: with two retries the device would see three
    // frames. The number is taken from the engine, so the test follows a change of its default.
    QCOMPARE(asked, 1 + int(s.f.engine()->getRetryDefault().maxRetries));
    // The cycle gave up at the cable step, so the address was not asked and its label keeps
    // 0.0.0.0.
    QCOMPARE(s.device->framesOf(E::COETH), 0);
    QCOMPARE(child<QLabel>(*s.dialog, "labelCurrentIpAddressData")->text(), QStringLiteral("0.0.0.0"));
    // the next tick starts a new cycle
    QMetaObject::invokeMethod(s.dialog.data(), "cb_refreshStatusTimer_timeout");
    QTRY_COMPARE_WITH_TIMEOUT(s.device->framesOf(E::COETHSTAT), asked + 1, kWait);
    QVERIFY(s.cycleDone());
}

// The status read at opening, then "Apply now", over a bad bus: each ends
// by its own time-outs; the labels show only what an answer told in full,
// and a write that did not go through is told with its step. The
// installation is never changed by either.
void TestOkvo02Form::readAndApplyUnderABadBus()
{
    QFETCH(BadBusFault, fault);
    RecordingPrompts prompts;
    Screen s;
    s.device->answerOverride.insert(E::COASKVERSION, "32.1.4");
    s.device->address = 0x0A000005;
    QVERIFY(s.f.connectWss());
    // the master goes away at the address write, the fifth frame
    applyBadBusFault(s.f.master(), fault, 5);
    // Counting starts again here, so that the frames used to connect are left out. A read cycle is
    // four frames (version, cable, address, DHCP), which makes the address write of "Apply now"
    // the fifth.
    s.f.master().restartFaultCount();
    EngineHold hold(s.f.engine());
    s.open();
    // Makes sure the cycle has begun. Without this an exchange that has not started would pass the
    // next wait as already done.
    QVERIFY(!s.exchange()->isIdle());
    QVERIFY(s.cycleDone());
    QVERIFY_NO_CONNECTION_LEFT(hold); // at once: the screen's status is read every 10 s
    const QString version = child<QLabel>(*s.dialog, "labelVersionValue")->text();
    const QString shown = child<QLabel>(*s.dialog, "labelCurrentIpAddressData")->text();
    // what an answer cut short or never come would have shown is not there
    QVERIFY2(version == QLatin1String("32.1.4") || version == QLatin1String("32.0.1"), qPrintable(version));
    QVERIFY2(shown == QLatin1String("10.0.0.5") || shown == QLatin1String("0.0.0.0"), qPrintable(shown));
    const QHostAddress netmask = s.module->getAddressEntry().netmask();
    QVERIFY(netmask.isNull() || netmask.toString() == QLatin1String("255.255.255.0"));
    // Faults that a steady link would get over must lead to the complete report. For the others
    // the checks above are enough: a value is either the answered one or the one from before.
    if (endsAsOnASteadyLink(fault)) {
        QCOMPARE(version, QStringLiteral("32.1.4"));
        QCOMPARE(shown, QStringLiteral("10.0.0.5"));
        QCOMPARE(netmask.toString(), QStringLiteral("255.255.255.0"));
    }

    s.address()->setText(QStringLiteral("192.168.1.30"));
    QVERIFY(s.apply()->isEnabled());
    s.apply()->click();
    // The write is seen to start before its end is awaited, because an idle exchange would
    // otherwise be taken for a finished one.
    QVERIFY(QTest::qWaitFor([&] { return !s.exchange()->isIdle(); }, kWait));
    QVERIFY(s.cycleDone());
    QVERIFY_NO_CONNECTION_LEFT(hold); // at once: the screen's status is read every 10 s
    const QList<QByteArray> sent{hex("0300C0A8011E"), hex("0A00")};
    // A frame may be written more than once when its answer is lost and the engine repeats it. The
    // test therefore looks at the first and the last write and asks for at least two, not for
    // exactly two.
    const bool done = s.device->writes.size() >= 2 && s.device->writes.first() == sent.first()
                   && s.device->writes.last() == sent.last();
    qInfo().noquote() << "TABLE touch screen read and apply now |" << QTest::currentDataTag() << "|" << version
                      << shown << "|" << (done ? "written" : "not written") << "|" << prompts.shown.join(" / ");
    // Both writes can arrive and the installer can still be told otherwise, when the last answer
    // is what got lost. Such a row belongs to the other branch, where one message must name step 1
    // or step 2.
    if (endsAsOnASteadyLink(fault) || (done && prompts.shown.isEmpty())) {
        QVERIFY(done);
        QVERIFY2(prompts.shown.isEmpty(), qPrintable(prompts.shown.join(" / ")));
    } else {
        QCOMPARE(prompts.shown.size(), 1);
        QVERIFY2(prompts.shown.first().startsWith(QLatin1String("The network settings were not applied: ")),
                 qPrintable(prompts.shown.first()));
        QVERIFY(prompts.shown.first().contains(QRegularExpression(QStringLiteral("\\(step [12] of 2\\)\\.$"))));
        if (fault == BadBusFault::MasterGone)
            QVERIFY2(prompts.shown.first().contains(QLatin1String("connection to the master was lost")),
                     qPrintable(prompts.shown.first()));
    }
    QVERIFY(!s.param()->getDhcp());
    QCOMPARE(s.param()->getAddress().toString(), QStringLiteral("192.168.1.20"));
    QVERIFY(!s.f.oif().isModified());
}

// Uses the rows of writeData(), so the bytes the builders return are also the bytes the device has
// to receive.
void TestOkvo02Form::applyWritesTheEditedConfiguration_data()
{
    writeData_data();
}

void TestOkvo02Form::applyWritesTheEditedConfiguration()
{
    QFETCH(bool, dhcp);
    QFETCH(QString, address);
    Screen s;
    QVERIFY(s.f.connect());
    s.open();
    QVERIFY(s.cycleDone());
    // The address goes in before DHCP is switched, as the box is disabled while DHCP is on. The
    // DHCP row then shows that the typed address is left out of the write.
    s.address()->setText(address);
    s.dhcp()->setChecked(dhcp);
    s.apply()->click();
    QTRY_COMPARE_WITH_TIMEOUT(s.device->writes.size(), 2, kWait);
    QCOMPARE(s.device->writes, (QList<QByteArray>{fetched<QByteArray>("addressData"), fetched<QByteArray>("dhcpData")}));
    QVERIFY(s.cycleDone());
    // the installation is not changed by a write to the screen
    QVERIFY(!s.param()->getDhcp());
    QVERIFY(!s.f.oif().isModified());
}

void TestOkvo02Form::applyDuringACycleWaitsForItsEnd()
{
    Screen s;
    QVERIFY(s.f.connect());
    s.open();
    QVERIFY(!s.exchange()->isIdle());
    // Pressed while the opening read still runs. The write has to wait in line, neither breaking
    // the cycle nor getting lost.
    s.apply()->click();
    QTRY_COMPARE_WITH_TIMEOUT(s.device->writes.size(), 2, kWait);
    QVERIFY(s.cycleDone());
    // the read cycle ran to its end before the write, each frame once
    QCOMPARE(s.device->framesOf(E::COASKVERSION), 1);
    QCOMPARE(s.device->framesOf(E::COETHSTAT), 1);
    // Two of the four are the cycle's questions for address and DHCP, two are the writes. A
    // restarted cycle would push the number higher.
    QCOMPARE(s.device->framesOf(E::COETH), 4);
    QCOMPARE(child<QLabel>(*s.dialog, "labelCurrentIpAddressData")->text(), QStringLiteral("192.168.1.20"));
}

// The numbers are the first data byte of the frame in decimal: 3 writes the address, 4 asks for
// it, and 10, in hex 0A, writes DHCP. 99 refusals are meant to outlast the engine's retries, where
// a single one is used up by the first try.
void TestOkvo02Form::refusedOnceTheStepStays_data()
{
    QTest::addColumn<quint8>("refused"); // the sub-command of 151 refused
    QTest::addColumn<int>("times");
    QTest::addColumn<QString>("told");   // empty: both writes went through
    QTest::newRow("address asked, once") << quint8(4) << 1 << QString();
    QTest::newRow("address written, once") << quint8(3) << 1 << QString();
    QTest::newRow("DHCP written, once") << quint8(10) << 1 << QString();
    QTest::newRow("address written, every try")
        << quint8(3) << 99 << QStringLiteral("The network settings were not applied: the touch screen refused them (step 1 of 2).");
}

// A refusal ends no step: the engine sends the frame again and the retry
// is taken, so both writes of "Apply now" reach the screen; tries that all
// meet a refusal end as refused, naming the step.
void TestOkvo02Form::refusedOnceTheStepStays()
{
    QFETCH(quint8, refused);
    QFETCH(int, times);
    QFETCH(QString, told);
    RecordingPrompts prompts;
    Screen s;
    s.device->address = 0x0A000005;
    s.device->refusals.insert(refused, times);
    QVERIFY(s.f.connect());
    s.open();
    QVERIFY(s.cycleDone());
    QCOMPARE(child<QLabel>(*s.dialog, "labelCurrentIpAddressData")->text(), QStringLiteral("10.0.0.5"));
    s.address()->setText(QStringLiteral("192.168.1.30"));
    s.apply()->click();
    // When both writes go through there is no message to wait for, so the device's list is
    // watched. In the other row nothing is written, and the message is the sign of the end.
    if (told.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(s.device->writes.size(), 2, kWait);
    else
        QTRY_VERIFY_WITH_TIMEOUT(!prompts.shown.isEmpty(), kWait);
    QVERIFY(s.cycleDone());
    QCOMPARE(prompts.shown, told.isEmpty() ? QStringList() : QStringList{told});
    QCOMPARE(s.device->writes, told.isEmpty() ? (QList<QByteArray>{hex("0300C0A8011E"), hex("0A00")})
                                              : QList<QByteArray>{});
    QVERIFY(!s.f.oif().isModified());
}

void TestOkvo02Form::closingCheck_data()
{
    QTest::addColumn<QVersionNumber>("firmware");
    QTest::addColumn<bool>("deviceDhcp");
    QTest::addColumn<quint32>("deviceAddress");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("writes");
    const quint32 stored = 0xC0A8011E;  // 192.168.1.30, the address Ok stores
    // The device differs in both DHCP and address, and Yes stands ready as an answer, yet with
    // 32.0.0 no question may come.
    QTest::newRow("old firmware: no check") << QVersionNumber(32, 0, 0) << true << 0u << int(QMessageBox::Yes)
                                            << false << 0;
    QTest::newRow("same fixed address") << QVersionNumber(32, 0, 1) << false << stored << int(QMessageBox::Yes)
                                        << false << 0;
    // The address is the same, but the device runs on DHCP and the installation does not. That
    // alone is a mismatch.
    QTest::newRow("mismatch, No") << QVersionNumber(32, 0, 1) << true << stored << int(QMessageBox::No) << true << 0;
    QTest::newRow("mismatch, Yes writes and reads") << QVersionNumber(33) << false << 0xC0A80114u
                                                    << int(QMessageBox::Yes) << true << 2;
}

// The comparison uses what OK has just stored, not what the dialog was opened with: the address is
// typed after the first cycle, and the write must carry that typed address.
void TestOkvo02Form::closingCheck()
{
    QFETCH(QVersionNumber, firmware);
    QFETCH(int, answer);
    RecordingPrompts prompts;
    prompts.answer = QMessageBox::StandardButton(answer);
    Screen s(QBaseModuleDefs::TypeOkvo02, firmware);
    s.device->dhcp = fetched<bool>("deviceDhcp");
    s.device->address = fetched<quint32>("deviceAddress");
    QVERIFY(s.f.connect());
    s.open();
    QVERIFY(s.cycleDone());
    s.address()->setText(QStringLiteral("192.168.1.30"));
    bool closed = false;
    QObject::connect(s.dialog.data(), &QDialog::finished, [&] { closed = true; });
    clickButton(*s.dialog, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QTRY_VERIFY_WITH_TIMEOUT(closed, kWait);
    QCOMPARE(s.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(prompts.shown.size(), fetched<bool>("asked") ? 1 : 0);
    QCOMPARE(s.device->writes.size(), fetched<int>("writes"));
    if (!s.device->writes.isEmpty())
        QCOMPARE(s.device->writes.first(), hex("0300C0A8011E"));
}

void TestOkvo02Form::okBeforeAnyReportReadsFirst()
{
    RecordingPrompts prompts;
    Screen s;
    s.device->silentOn = {E::COASKVERSION};
    QVERIFY(s.f.connect());
    s.open();
    bool closed = false;
    QObject::connect(s.dialog.data(), &QDialog::finished, [&] { closed = true; });
    clickButton(*s.dialog, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    // The click returns with the dialog still open, since there is no report yet to compare with.
    // The silent version question has to run through its retries first, which is why the wait
    // below is longer than kWait.
    QVERIFY(!closed);
    // the silent screen is given its cycle, then the dialog closes unasked
    QTRY_VERIFY_WITH_TIMEOUT(closed, 30000);
    QCOMPARE(s.dialog->result(), int(QDialog::Accepted));
    // Without a report there is nothing to compare, so no question is asked and no failure is
    // told.
    QVERIFY(prompts.shown.isEmpty());
    QVERIFY(s.device->framesOf(E::COASKVERSION) >= 1);
}

// OK pressed while a status cycle runs: the end of that cycle is not the
// screen's answer to the write, so the installer is asked once, the write
// goes and the dialog closes on the new state.
void TestOkvo02Form::okDuringACycleAsksOnce()
{
    RecordingPrompts prompts;
    prompts.answer = QMessageBox::Yes;
    Screen s;
    // The device runs on DHCP while the installation holds a fixed address, so OK will find a
    // mismatch.
    s.device->dhcp = true;
    QVERIFY(s.f.connect());
    s.open();
    QVERIFY(s.cycleDone());
    // A second cycle is started by hand, so that OK is certain to be pressed in the middle of one.
    // It returns true because the exchange was idle.
    QVERIFY(s.exchange()->startReadCycle());
    bool closed = false;
    QObject::connect(s.dialog.data(), &QDialog::finished, [&] { closed = true; });
    clickButton(*s.dialog, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QTRY_VERIFY_WITH_TIMEOUT(closed, kWait);
    QVERIFY(s.cycleDone());
    QCOMPARE(s.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(prompts.shown.size(), 1);
    QCOMPARE(s.device->writes, (QList<QByteArray>{hex("0300C0A80114"), hex("0A00")}));
    QVERIFY(!s.device->dhcp);
}

// "end" names the way the dialog is left. The result has to follow that choice even when the write
// was refused: OK still gives Accepted, since the installation was saved in any case.
void TestOkvo02Form::applyOutlastsTheClose_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("refusals"); // of the address write
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("told");
    const QStringList none;
    QTest::newRow("OK") << "OK" << 0 << int(QDialog::Accepted) << none;
    QTest::newRow("Cancel") << "Cancel" << 0 << int(QDialog::Rejected) << none;
    QTest::newRow("window closed") << "close" << 0 << int(QDialog::Rejected) << none;
    QTest::newRow("refused, then OK")
        << "OK" << 99 << int(QDialog::Accepted)
        << QStringList{"The network settings were not applied: the touch screen refused them (step 1 of 2)."};
    QTest::newRow("refused, then window closed")
        << "close" << 99 << int(QDialog::Rejected)
        << QStringList{"The network settings were not applied: the touch screen refused them (step 1 of 2)."};
}

// "Apply now", then the dialog ended while the status read at opening still
// runs: the dialog stays, its buttons off, until the screen took both writes
// or the installer was told they did not go; then it closes with the
// installer's choice and is deleted, as the trees run it.
void TestOkvo02Form::applyOutlastsTheClose()
{
    QFETCH(QString, end);
    QFETCH(int, refusals);
    RecordingPrompts prompts;
    Screen s;
    if (refusals)
        s.device->refusals.insert(3, refusals);
    QVERIFY(s.f.connect());
    s.open();
    bool waitedOpen = false;
    bool buttonsOff = false;
    // A timer of 0 ms fires once exec() has its event loop running, which is early enough to find
    // the opening read under way.
    QTimer::singleShot(0, s.dialog.data(), [&] {
        QVERIFY(!s.exchange()->isIdle());
        s.apply()->click();
        if (end == QLatin1String("OK"))
            clickButton(*s.dialog, "buttonBoxOkCancel", QDialogButtonBox::Ok);
        else if (end == QLatin1String("Cancel"))
            clickButton(*s.dialog, "buttonBoxOkCancel", QDialogButtonBox::Cancel);
        else
            s.dialog->close();
        // OK first waits for the screen's report, then for the write
        QVERIFY(QTest::qWaitFor([&] { return !s.dialog->isVisible() || !s.apply()->isEnabled(); }, kWait));
        // The findings are kept in variables and checked after exec(). A failed QVERIFY inside the
        // lambda would leave the lambda, not the test.
        waitedOpen = s.dialog->isVisible();
        buttonsOff = !child<QDialogButtonBox>(*s.dialog, "buttonBoxOkCancel")->isEnabled() && !s.apply()->isEnabled();
        // a second close while it waits changes nothing
        s.dialog->close();
    });
    // a way out should the dialog never close
    QTimer::singleShot(6 * kWait, s.dialog.data(), [&] { s.dialog->QDialog::done(-1); });
    // The dialog is deleted directly after exec() returns. Writes still waiting at that moment
    // would be lost, so the device's list is compared after the deletion.
    const int result = s.dialog->exec();
    s.dialog.reset();
    const QList<QByteArray> written{hex("0300C0A80114"), hex("0A00")};
    QCOMPARE(s.device->writes, refusals ? QList<QByteArray>() : written);
    QCOMPARE(prompts.shown, fetched<QStringList>("told"));
    QCOMPARE(result, fetched<int>("result"));
    QVERIFY(waitedOpen);
    QVERIFY(buttonsOff);
}

// The class with Q_OBJECT stands in this source file and not in a header, so the generated moc
// code has to be included below it.
QTEST_MAIN(TestOkvo02Form)
#include "tst_okvo02form.moc"
