/*
 * Drives the Modbus test dialog through its own controls and compares what it shows with what the
 * simulated module and its device hold. Each test gets a new master, module and simulated
 * interface from init(), opens the dialog, waits until the opening clear has ended, sends reads or
 * writes, and may close it to check the reset. Faults are injected through the simulator's
 * switches, the scripted engine or the bad-bus rows. Most waits go through waitStatus() or a
 * button becoming enabled again, because requests finish asynchronously.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "../mastertoolfixture.h"
#include "badbus.h"
#include "enginehold.h"
#include "modbusluafixture.h"
#include "myframedecenum.h"
#include "mymodbustestdialog.h"
#include "mymodbustestframes.h"
#include "scriptedprompts.h"
#include "simmodbusinterface.h"
#include "widgets/mybasemodbuscomwidget.h"

// The live test against the simulated master with a Modbus interface module
// whose device is a real Modbus TCP server on 127.0.0.1.
class TestMyModbusTestDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(fx.initCase()); }
    void init();
    void cleanup();
    void openingClearsOnce();
    void readShowsTheDeviceValues();
    void readOutsideTheMap();
    void writeLandsInTheDevice();
    void coilsAreReadAndWritten();
    void noSecondRequestWhilePending();
    void answerForAnotherRegisterFreesTheRequest();
    void coilWriteSendsTheWholeGridWhateverTheRegisterMode();
    void writeConfirmedInPartIsNotWritten();
    void wrongLineGetsNoReply();
    void reconnectionClearsAgain();
    void closingResetsTheModule();
    void failedResetIsTold();
    void linkDownSendsNothing();
    void unsetConfigurationIsTestedOnTheLine();
    void answerCutShortWaitsForAWholeOne_data();
    void answerCutShortWaitsForAWholeOne();
    void writeAnswerCutShortIsToldWithoutWritingAgain();
    void badBusWriteReadAndReset_data() { addBadBusRows(true); }
    void badBusWriteReadAndReset();

private:
    // Returns a dialog that is already shown; the caller must store it in the dialog member, since
    // the helpers below look controls up there.
    std::unique_ptr<MyModbusTestDialog> open(const MyModbusComConfigItem &config, quint16 slaveId = 1);
    template <typename T>
    T *find(const char *name) const { return namedChild<T>(dialog.get(), name); }
    QString status() const { return find<QLabel>("lbStatus")->text(); }
    // Checks the text already shown before waiting, so wait for a text that differs from the
    // previous status, or an old one passes at once. Returns false after ten seconds instead of
    // failing, which leaves the check to the caller.
    bool waitStatus(const QString &text) const
    {
        return QTest::qWaitFor([&] { return status().contains(text); }, 10000);
    }
    // cleared and free for a request
    bool waitReady() const
    {
        // Two waits, because the status text and the release of the buttons are separate events: a
        // click between them would hit a disabled button and send nothing.
        return waitStatus("has been cleared.")
               && QTest::qWaitFor([&] { return find<QPushButton>("pbRead")->isEnabled(); }, 10000);
    }
    void request(const char *button, int type, const QString &address, int items = 1);
    // The write page set for 0xC27853EF as 32 bits at holding register 20.
    void fillWrite32AtH20()
    {
        // Leaves the item count alone: choosing the 32-bit mode is expected to set it to 2, which
        // writeLandsInTheDevice() checks.
        find<QTabWidget>("tabWidget")->setCurrentIndex(1);
        find<QRadioButton>("radWrite32bit")->setChecked(true);
        find<QLineEdit>("le32bits")->setText(QStringLiteral("0xC27853EF"));
        auto *types = find<QComboBox>("cbRegType");
        types->setCurrentIndex(types->findData(int(MyModbusRegItem::RegTypeHolding)));
        find<QLineEdit>("addressLineEdit")->setText(QStringLiteral("20"));
    }
    // the coil boxes a read shows, and the numbers of those checked
    int readBoxCount() const { return find<QFrame>("frameRead")->findChildren<QCheckBox *>().size(); }
    QList<int> checkedReadBoxes() const
    {
        // The position in the list stands for the coil's offset from the address read, so 0 is the
        // first coil requested, not coil 0 of the device.
        const QList<QCheckBox *> boxes = find<QFrame>("frameRead")->findChildren<QCheckBox *>();
        QList<int> checked;
        for (int i = 0; i < boxes.size(); ++i)
            if (boxes.at(i)->isChecked())
                checked << i;
        return checked;
    }
    static MyModbusComConfigItem serial9600()
    {
        // A default serial item set explicitly, unlike the wholly unset configuration that
        // unsetConfigurationIsTestedOnTheLine() opens with.
        MyModbusComConfigItem c;
        c.setSerialConfig(MyModbusSlaveSerialConfigItem());
        return c;
    }

    MasterToolFixture fx;
    // Both pointers are refreshed by init() for each test and are not deleted here; the interface
    // is handed to the master through addModule().
    QBaseModule *module = nullptr;
    SimModbusInterface *sim = nullptr;
    // The dialog keeps a pointer to this object, so it must outlive the dialog; members are
    // destroyed in reverse order, which puts the dialog first.
    ScriptedPrompts prompts;
    std::unique_ptr<MyModbusTestDialog> dialog;
};

void TestMyModbusTestDialog::init()
{
    QVERIFY(fx.setUp());
    module = fx.addModule(QBaseModuleDefs::TypeOvoxal02, 5, QVersionNumber(1, 0));
    QVERIFY(module);
    // The simulated interface takes the module's serial, so the frames the dialog addresses to
    // that module reach it.
    sim = new SimModbusInterface(module->getSerial(), 0x0205);
    fx.master->addModule(sim);
    // Clears the messages collected by the previous test, as several tests compare the whole list.
    prompts = ScriptedPrompts();
}

void TestMyModbusTestDialog::cleanup()
{
    // The dialog goes before tearDown(), because it still uses the fixture's engine and module.
    if (dialog) {
        // closing with the link up waits for the reset in its box
        dialog->hide();
        dialog.reset();
    }
    fx.tearDown();
}

std::unique_ptr<MyModbusTestDialog> TestMyModbusTestDialog::open(const MyModbusComConfigItem &config, quint16 slaveId)
{
    std::unique_ptr<MyModbusTestDialog> d(new MyModbusTestDialog(nullptr, fx.engine.data(), module, config, slaveId,
                                                                 &prompts));
    d->show();
    return d;
}

void TestMyModbusTestDialog::request(const char *button, int type, const QString &address, int items)
{
    // The type is looked up by its stored value, so the order of the combo box entries does not
    // matter. The click comes last, once all the fields of the request are set.
    auto *types = find<QComboBox>("cbRegType");
    types->setCurrentIndex(types->findData(type));
    find<QLineEdit>("addressLineEdit")->setText(address);
    find<QSpinBox>("sbNbrItems")->setValue(items);
    find<QPushButton>(button)->click();
}

void TestMyModbusTestDialog::openingClearsOnce()
{
    // the installer's name of the module is shown as typed, not read as markup
    module->setName(QStringLiteral("Pump <north> & co"));
    dialog = open(serial9600());
    // The clearing text may be there already or come a moment later, so both are accepted.
    QVERIFY(status().contains("<font color='blue'>Clearing the current configuration...</font>")
            || waitStatus("Clearing the current configuration..."));
    // The angle brackets and ampersand of the name must arrive escaped in the rich text;
    // unescaped, <north> would be taken for a tag and vanish from the label.
    QVERIFY(waitStatus("<font color='green'>The configuration in Pump &lt;north&gt; &amp; co ["));
    QVERIFY(status().contains(" has been cleared.</font>"));
    QCOMPARE(sim->configFrames(true), 1);
    QVERIFY(sim->cleared());
    QCOMPARE(dialog->comState(), MyModbusTestDialog::ComIdle);
}

void TestMyModbusTestDialog::readShowsTheDeviceValues()
{
    // The two words together, 0x3F9D70A4, are the IEEE-754 single for 1.23, so one read checks
    // both the integer lines and the float line.
    sim->holdingRegisters()[16] = 0x3F9D;
    sim->holdingRegisters()[17] = 0x70A4;
    dialog = open(serial9600());
    QVERIFY(waitReady());
    // The address is typed in hexadecimal: 0x10 is 16, shown as H0016. The second item appears
    // with the extension letter, as E0017.
    request("pbRead", MyModbusRegItem::RegTypeHolding, QStringLiteral("0x10"), 2);
    QVERIFY(waitStatus("Register H0016 read..."));
    const QString shown = find<QLabel>("readValues")->text();
    QVERIFY2(shown.contains("H0016: 16285 (0x3f9d)\nE0017: 28836 (0x70a4)"), qPrintable(shown));
    QVERIFY(shown.contains("F32-IEEE754: 1.230000"));
}

void TestMyModbusTestDialog::readOutsideTheMap()
{
    dialog = open(serial9600());
    QVERIFY(waitReady());
    // The request itself is well formed; the refusal is the device's own Modbus exception 02,
    // which the dialog must put into words.
    request("pbRead", MyModbusRegItem::RegTypeHolding, QStringLiteral("1000"));
    QVERIFY(waitStatus("Unable to perform read operation! (02-ILLEGAL DATA ADDRESS)"));
}

void TestMyModbusTestDialog::writeLandsInTheDevice()
{
    dialog = open(serial9600());
    QVERIFY(waitReady());
    fillWrite32AtH20();
    // The count was not typed: the 32-bit mode sets it, as such a value fills two 16-bit
    // registers.
    QCOMPARE(find<QSpinBox>("sbNbrItems")->value(), 2);
    find<QPushButton>("pbWrite")->click();
    QVERIFY(waitStatus("Data written to H0020..."));
    // The high half goes to the lower address: 0xC27853EF becomes 0xC278 at 20 and 0x53EF at 21.
    QCOMPARE(sim->holdingRegisters()[20], quint16(0xC278));
    QCOMPARE(sim->holdingRegisters()[21], quint16(0x53EF));
}

void TestMyModbusTestDialog::coilsAreReadAndWritten()
{
    dialog = open(serial9600());
    QVERIFY(waitReady());
    find<QTabWidget>("tabWidget")->setCurrentIndex(1);
    auto *types = find<QComboBox>("cbRegType");
    types->setCurrentIndex(types->findData(int(MyModbusRegItem::RegTypeCoil)));
    find<QLineEdit>("addressLineEdit")->setText(QStringLiteral("3"));
    find<QSpinBox>("sbNbrItems")->setValue(10);
    // Boxes count from the typed address: with address 3, box 0 is coil 3 and box 9 is coil 12.
    dialog->coilCheckBox(0)->setChecked(true);
    dialog->coilCheckBox(9)->setChecked(true);
    find<QPushButton>("pbWrite")->click();
    QVERIFY(waitStatus("Data written to C0003..."));
    for (int c = 0; c < 10; ++c)
        QCOMPARE(int(sim->coils()[3 + c]), c == 0 || c == 9 ? 1 : 0);

    find<QTabWidget>("tabWidget")->setCurrentIndex(0);
    request("pbRead", MyModbusRegItem::RegTypeCoil, QStringLiteral("3"), 10);
    QVERIFY(waitStatus("Register C0003 read..."));
    // Ten coils still show a full block of 16 boxes; the six surplus ones must stay unchecked.
    QCOMPARE(readBoxCount(), 16);
    QCOMPARE(checkedReadBoxes(), (QList<int>{0, 9}));
}

void TestMyModbusTestDialog::noSecondRequestWhilePending()
{
    dialog = open(serial9600());
    // during the clear neither button sends
    QVERIFY(!find<QPushButton>("pbRead")->isEnabled());
    QVERIFY(waitReady());
    QVERIFY(find<QPushButton>("pbRead")->isEnabled());
    request("pbRead", MyModbusRegItem::RegTypeHolding, QStringLiteral("1"));
    QVERIFY(!find<QPushButton>("pbRead")->isEnabled());
    QVERIFY(!find<QPushButton>("pbWrite")->isEnabled());
    // A click on a disabled button does nothing, so the write slot is also invoked directly to
    // prove that the handler itself refuses while a request is pending. The count of one request
    // below covers both attempts.
    find<QPushButton>("pbRead")->click();
    QMetaObject::invokeMethod(dialog.get(), "cb_pbWrite_clicked", Q_ARG(bool, false));
    QVERIFY(waitStatus("Register H0001 read..."));
    QCOMPARE(sim->requests(), 1);
    QVERIFY(QTest::qWaitFor([&] { return find<QPushButton>("pbRead")->isEnabled(); }, 10000));
}

void TestMyModbusTestDialog::answerForAnotherRegisterFreesTheRequest()
{
    dialog = open(serial9600());
    QVERIFY(waitReady());
    // Makes the answer name a register other than the one asked for. The dialog must not show its
    // values, yet must end the request, or both buttons would stay disabled.
    sim->answerAddressShift = 1;
    request("pbRead", MyModbusRegItem::RegTypeHolding, QStringLiteral("1"));
    QVERIFY(waitStatus("An answer for another register was ignored."));
    QVERIFY(QTest::qWaitFor([&] { return find<QPushButton>("pbRead")->isEnabled(); }, 10000));
    QVERIFY(find<QPushButton>("pbWrite")->isEnabled());

    // With the shift gone the same read must work, which shows that the ignored answer left
    // nothing behind.
    sim->answerAddressShift = 0;
    sim->holdingRegisters()[1] = 0x4142;
    request("pbRead", MyModbusRegItem::RegTypeHolding, QStringLiteral("1"));
    QVERIFY(waitStatus("Register H0001 read..."));
}

void TestMyModbusTestDialog::coilWriteSendsTheWholeGridWhateverTheRegisterMode()
{
    dialog = open(serial9600());
    QVERIFY(waitReady());
    // a raw register write first leaves the raw mode checked under the coil grid
    find<QTabWidget>("tabWidget")->setCurrentIndex(1);
    auto *types = find<QComboBox>("cbRegType");
    types->setCurrentIndex(types->findData(int(MyModbusRegItem::RegTypeHolding)));
    find<QRadioButton>("radWriteRaw")->setChecked(true);
    // Three values, decimal and hexadecimal mixed and parted by spaces, fill registers 20 to 22,
    // so the last one, 4, lands in 22.
    find<QLineEdit>("leRaw16bits")->setText(QStringLiteral("500 0xF213 4"));
    find<QLineEdit>("addressLineEdit")->setText(QStringLiteral("20"));
    find<QPushButton>("pbWrite")->click();
    QVERIFY(waitStatus("Data written to H0020..."));
    QCOMPARE(sim->holdingRegisters()[22], quint16(4));
    QVERIFY(QTest::qWaitFor([&] { return find<QPushButton>("pbWrite")->isEnabled(); }, 10000));

    types->setCurrentIndex(types->findData(int(MyModbusRegItem::RegTypeCoil)));
    find<QLineEdit>("addressLineEdit")->setText(QStringLiteral("3"));
    find<QSpinBox>("sbNbrItems")->setValue(20);
    // Twenty coils take two 16-bit words: 0 and 9 lie in the first, 16 and 19 in the second.
    // Sending just the first word would lose the last two.
    const QList<int> set{0, 9, 16, 19};
    for (int c : set)
        dialog->coilCheckBox(c)->setChecked(true);
    find<QPushButton>("pbWrite")->click();
    QVERIFY(waitStatus("Data written to C0003..."));
    QCOMPARE(find<QSpinBox>("sbNbrItems")->value(), 20);
    // The unset coils are compared as well, so a write that shifts or repeats bits fails here.
    for (int c = 0; c < 20; ++c)
        QCOMPARE(int(sim->coils()[3 + c]), set.contains(c) ? 1 : 0);

    // more than 16 coils read: one block of 16 boxes per started 16
    find<QTabWidget>("tabWidget")->setCurrentIndex(0);
    request("pbRead", MyModbusRegItem::RegTypeCoil, QStringLiteral("3"), 20);
    QVERIFY(waitStatus("Register C0003 read..."));
    QCOMPARE(readBoxCount(), 32);
    QCOMPARE(checkedReadBoxes(), set);
}

void TestMyModbusTestDialog::writeConfirmedInPartIsNotWritten()
{
    dialog = open(serial9600());
    QVERIFY(waitReady());
    // The answer confirms at most two items, so a write of three must be reported as partial and
    // not as done.
    sim->answerItemLimit = 2;
    find<QTabWidget>("tabWidget")->setCurrentIndex(1);
    auto *types = find<QComboBox>("cbRegType");
    types->setCurrentIndex(types->findData(int(MyModbusRegItem::RegTypeHolding)));
    find<QRadioButton>("radWriteRaw")->setChecked(true);
    find<QLineEdit>("leRaw16bits")->setText(QStringLiteral("1 2 3"));
    find<QLineEdit>("addressLineEdit")->setText(QStringLiteral("30"));
    find<QPushButton>("pbWrite")->click();
    QVERIFY2(waitStatus("Only 2 of the 3 items were confirmed: the data may be written to H0030 only in part!"),
             qPrintable(status()));
    // The next write may start once this one has released the button; clicked earlier it would be
    // dropped.
    QVERIFY(QTest::qWaitFor([&] { return find<QPushButton>("pbWrite")->isEnabled(); }, 10000));

    // coils: one item confirms 16 of them
    sim->answerItemLimit = 1;
    types->setCurrentIndex(types->findData(int(MyModbusRegItem::RegTypeCoil)));
    find<QSpinBox>("sbNbrItems")->setValue(16);
    find<QPushButton>("pbWrite")->click();
    QVERIFY2(waitStatus("Data written to C0030..."), qPrintable(status()));
    QVERIFY(QTest::qWaitFor([&] { return find<QPushButton>("pbWrite")->isEnabled(); }, 10000));
    // Seventeen coils need a second word, so the same limit of one now confirms half of the write:
    // 1 of 2 items.
    find<QSpinBox>("sbNbrItems")->setValue(17);
    find<QPushButton>("pbWrite")->click();
    QVERIFY2(waitStatus("Only 1 of the 2 items were confirmed"), qPrintable(status()));
}

void TestMyModbusTestDialog::wrongLineGetsNoReply()
{
    // Slave 7 instead of the default 1: no device answers there, while the clear, which concerns
    // the module, still succeeds.
    dialog = open(serial9600(), 7);
    QVERIFY(waitReady());
    request("pbRead", MyModbusRegItem::RegTypeHolding, QStringLiteral("1"));
    QVERIFY(waitStatus("Unable to perform read operation! (E0-NO REPLY)"));
}

void TestMyModbusTestDialog::reconnectionClearsAgain()
{
    dialog = open(serial9600());
    QVERIFY(waitReady());
    // The signal is emitted by hand, so the dialog sees a lost link although the engine itself
    // stays connected. The reason passed along must appear at the end of the status text.
    emit fx.engine->connectStateChanged(false, MyOvFtdi::SessionState(0), QStringLiteral("lost"));
    QVERIFY(!find<QGroupBox>("grpData")->isEnabled());
    QVERIFY(status().contains("Brisalto is not connected to your installation. lost"));
    emit fx.engine->connectStateChanged(true, MyOvFtdi::SessionState(0), QString());
    QVERIFY(find<QGroupBox>("grpData")->isEnabled());
    // The count reaches 2 with the clear at opening plus the one after reconnecting, since the
    // module may have lost its cleared state in between.
    QVERIFY(QTest::qWaitFor([&] { return sim->configFrames(true) == 2; }, 10000));
}

void TestMyModbusTestDialog::closingResetsTheModule()
{
    dialog = open(serial9600());
    QVERIFY(waitReady());
    bool sawBox = false;
    // Must be queued before the click: the click blocks until the reset ends, and the zero timer
    // fires inside that wait, while the box exists.
    QTimer::singleShot(0, this, [&] {
        sawBox = dialog->findChild<QMessageBox *>(QStringLiteral("resetWaitBox")) != nullptr;
    });
    find<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Close)->click();
    QVERIFY(sawBox);
    QCOMPARE(sim->configFrames(false), 1);
    QVERIFY(!sim->cleared());
    QVERIFY(!dialog->isVisible());
    QVERIFY(prompts.told.isEmpty());
}

void TestMyModbusTestDialog::failedResetIsTold()
{
    dialog = open(serial9600());
    QVERIFY(waitReady());
    // Set after waitReady(), so the clear at opening goes through and it is the reset at closing
    // that fails.
    fx.engine->failingCommand = MyFrameDecEnum::COSETDATA;
    fx.engine->failure = MyTreatComPc::ErrorTaskNoAnswer;
    find<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Close)->click();
    QVERIFY(!dialog->isVisible());
    // The dialog closes although the reset failed, so the module stays cleared; the message below
    // is how the user learns of it.
    QVERIFY(sim->cleared());
    QCOMPARE(prompts.told, QStringList{"The ModBus interface has not confirmed the reset: it stays cleared until it "
                                       "is reset or the installation is sent again."});
}

void TestMyModbusTestDialog::linkDownSendsNothing()
{
    // Replaces the fixture's engine with a fresh one that is not connected. This must happen
    // before open(), which passes the engine to the dialog.
    fx.engine.reset(new ScriptedEngine(fx.settings.data(), fx.oif.data()));
    const int before = fx.master->receivedFrames().size();
    dialog = open(serial9600());
    QVERIFY(!find<QGroupBox>("grpData")->isEnabled());
    QVERIFY(status().contains("<font color='red'>Brisalto is not connected to your installation."));
    // Leaves time for a delayed send to show up; without it the frame count could be compared too
    // early to notice one.
    QTest::qWait(100);
    find<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Close)->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(fx.master->receivedFrames().size(), before);
    QCOMPARE(sim->configFrames(true) + sim->configFrames(false), 0);
}

void TestMyModbusTestDialog::answerCutShortWaitsForAWholeOne_data()
{
    QTest::addColumn<bool>("wholeAtTheResend");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole at the resend") << true << QStringLiteral("<font color='green'>Register H0016 read...</font>");
    QTest::newRow("always cut short")
        << false << QStringLiteral("<font color='red'>Malformed frame received. Please check the version of Module OVOXAL02 [5]!</font>");
}

// A read answer that lost its end is no answer to show: the request waits
// on, resent by the engine, and a whole answer then fills the values; when
// none comes the request ends by its time-out, saying the answers could
// not be read.
void TestMyModbusTestDialog::answerCutShortWaitsForAWholeOne()
{
    // The full status is compared, colour included, because both endings release the button and
    // would otherwise look alike.
    QFETCH(bool, wholeAtTheResend);
    QFETCH(QString, expected);
    sim->holdingRegisters()[16] = 0x3F9D;
    dialog = open(serial9600());
    QVERIFY(waitReady());
    // Switched on after the opening clear, so that step gets whole answers and the fault meets the
    // read alone.
    fx.master->switches().shortAnswers = true;
    int reads = 0;
    connect(fx.master.data(), &MasterSimulator::frameReceived, this, [&](const MyFrameDec &frame) {
        // Counts the read frames reaching the master and, in the first row, ends the shortening at
        // the second, so the resend gets a whole answer.
        if (frame.getCommand() == MyFrameDecEnum::COASKDATA && ++reads == 2 && wholeAtTheResend)
            fx.master->switches().shortAnswers = false;
    });
    request("pbRead", MyModbusRegItem::RegTypeHolding, QStringLiteral("0x10"), 1);
    // Waits longer than the other tests, as the second row has to run through all its resends
    // before the time-out.
    QVERIFY(QTest::qWaitFor([&] { return find<QPushButton>("pbRead")->isEnabled(); }, 15000));
    QCOMPARE(status(), expected);
    // Looked up directly since the label may rightly be missing: it exists once values are shown,
    // and a shortened answer must not create it.
    auto *shown = dialog->findChild<QLabel *>(QStringLiteral("readValues"));
    QCOMPARE(shown != nullptr, wholeAtTheResend);
    if (shown)
        QVERIFY2(shown->text().contains("H0016: 16285 (0x3f9d)"), qPrintable(shown->text()));
    // Two sends when the resend succeeds, three when none does: the first try and two resends.
    QCOMPARE(reads, wholeAtTheResend ? 2 : 3);
    // The lambda refers to local variables, so the connection must end before they go out of
    // scope.
    fx.master->disconnect(this);
}

// A write answer that lost its end still means the module has written: the
// malformed answer is told at once and the write is not sent again.
void TestMyModbusTestDialog::writeAnswerCutShortIsToldWithoutWritingAgain()
{
    dialog = open(serial9600());
    QVERIFY(waitReady());
    fx.master->switches().shortAnswers = true;
    int writes = 0;
    connect(fx.master.data(), &MasterSimulator::frameReceived, this, [&](const MyFrameDec &frame) {
        // The reset uses the same command, so the sub-code in byte 1 picks out the real write
        // requests; the size is checked first because at(1) needs two bytes.
        if (frame.getCommand() == MyFrameDecEnum::COSETDATA && frame.getData().size() > 1
            && quint8(frame.getData().at(1)) == MyModbusTestFrames::SubCodeRequest)
            ++writes;
    });
    fillWrite32AtH20();
    find<QPushButton>("pbWrite")->click();
    QVERIFY(QTest::qWaitFor([&] { return find<QPushButton>("pbWrite")->isEnabled(); }, 15000));
    QCOMPARE(status(),
             QStringLiteral("<font color='red'>Malformed frame received. Please check the version of Module OVOXAL02 [5]!</font>"));
    QCOMPARE(writes, 1);
    // The value is in the device despite the red status, which is why sending the write again
    // would repeat something already done.
    QCOMPARE(sim->holdingRegisters()[20], quint16(0xC278));
    fx.master->disconnect(this);
}

// The whole test under a bad bus: the module cleared at opening, a 32-bit
// value written, read back, and the module reset at closing. Each step ends
// by its own tries with the clean run's result or a red status that names
// the step; nothing read is shown from an answer that could not be read,
// and a module left cleared is told.
void TestMyModbusTestDialog::badBusWriteReadAndReset()
{
    QFETCH(BadBusFault, fault);
    // Restarts the count so that earlier traffic does not shift the fault: clear, write, read
    // makes the read the third step, matching the 3 below.
    fx.master->restartFaultCount();
    applyBadBusFault(*fx.master, fault, 3); // the link goes at the read
    EngineHold hold(fx.engine.data());
    dialog = open(serial9600());
    // a failure in red; "Connected." is red too, but says nothing failed
    const auto red = [this] {
        return status().startsWith(QLatin1String("<font color='red'>")) && !status().contains("Connected.");
    };
    // Waits for success or a red status, so a failed step ends the wait at once and is recorded
    // instead of running into the time limit.
    QVERIFY(QTest::qWaitFor(
        [&] { return (status().contains("has been cleared.") && find<QPushButton>("pbRead")->isEnabled()) || red(); },
        15000));
    QStringList failures;
    const bool clearedOk = !red();
    if (!clearedOk)
        failures << status();
    // Both stay false when an earlier step fails: a write needs the clear, and a read back needs
    // the write.
    bool written = false;
    bool readBack = false;
    if (clearedOk) {
        fillWrite32AtH20();
        find<QPushButton>("pbWrite")->click();
        QVERIFY(QTest::qWaitFor([&] { return status().contains("Data written to H0020...") || red(); }, 15000));
        written = !red();
        if (!written)
            failures << status();
    }
    if (written) {
        QVERIFY(QTest::qWaitFor([&] { return find<QPushButton>("pbRead")->isEnabled(); }, 15000));
        find<QTabWidget>("tabWidget")->setCurrentIndex(0);
        request("pbRead", MyModbusRegItem::RegTypeHolding, QStringLiteral("20"), 2);
        QVERIFY(QTest::qWaitFor([&] { return status().contains("Register H0020 read...") || red(); }, 15000));
        readBack = !red();
        if (!readBack)
            failures << status();
        // Looked up as a pointer that may be null, because a failed read must leave no value label
        // at all.
        auto *shown = dialog->findChild<QLabel *>(QStringLiteral("readValues"));
        if (readBack)
            QVERIFY2(shown && shown->text().contains("H0020: 49784 (0xc278)\nE0021: 21487 (0x53ef)"),
                     qPrintable(shown ? shown->text() : QStringLiteral("nothing shown")));
        else
            QVERIFY2(!shown, qPrintable(shown ? shown->text() : QString())); // nothing shown from a failed read
    }
    // Taken before closing, and used just to explain a failure further down.
    const bool linkUp = fx.engine->isConnected();
    find<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Close)->click();
    QVERIFY(!dialog->isVisible());
    // Added after closing, since a failed reset is told through the prompts and not through the
    // status label.
    failures << prompts.told;
    const bool resetOk = !sim->cleared() && prompts.told.isEmpty();
    const bool done = clearedOk && written && readBack && resetOk;
    // One line per fault with a fixed start, so the results can be picked out of the log as a
    // table.
    qInfo().noquote() << "TABLE" << "Modbus test |" << QTest::currentDataTag() << "|"
                      << (done ? QStringLiteral("done") : QStringLiteral("failed: ") + failures.join(" / "));
    // Faults that the retries must overcome have to end like a clean run, with exactly one clear
    // and one reset sent on to the module.
    if (endsAsOnASteadyLink(fault)) {
        QVERIFY2(done, qPrintable(failures.join('|')));
        QCOMPARE(sim->configFrames(true), 1);
        QCOMPARE(sim->configFrames(false), 1);
    }
    // A write reported as done must really be in the device, even when the read after it failed.
    if (written) {
        QCOMPARE(sim->holdingRegisters()[20], quint16(0xC278));
        QCOMPARE(sim->holdingRegisters()[21], quint16(0x53EF));
    }
    // Whatever went wrong, the user must have been told something: a failed run with no message is
    // an error in itself.
    if (!done)
        QVERIFY2(!failures.isEmpty(), "a failure without a word");
    // a module the test cleared and could not reset is told of
    if (sim->cleared())
        QVERIFY2(!prompts.told.isEmpty(), qPrintable(QStringLiteral("cleared, link up: %1").arg(linkUp)));
    if (fault == BadBusFault::MasterGone)
        QVERIFY2(failures.join(' ').contains(QLatin1String("not connected")), qPrintable(failures.join('|')));
    QVERIFY_LET_GO(hold, *fx.master);
}

void TestMyModbusTestDialog::unsetConfigurationIsTestedOnTheLine()
{
    dialog = open(MyModbusComConfigItem());
    QVERIFY(find<QRadioButton>("radSerial")->isChecked());
    MyModbusComConfigItem shown;
    // Reads the settings back from the widget, which shows that an unset configuration became a
    // serial one at 9600 baud and not just that the radio button looks right.
    dialog->comWidget()->saveComSettings(&shown);
    QCOMPARE(int(shown.getConfigType()), int(MyModbusComConfigItem::ConfigSerial));
    QCOMPARE(shown.getSerialConfig().getBaudrate(), 9600);
    QVERIFY(waitReady());
    request("pbRead", MyModbusRegItem::RegTypeHolding, QStringLiteral("1"));
    QVERIFY(waitStatus("Register H0001 read..."));
}

QTEST_MAIN(TestMyModbusTestDialog)
#include "tst_mymodbustestdialog.moc"
