/*
 * Opens the Ethernet module's dialog on a module in a test installation and checks what it shows,
 * what OK writes back and what Cancel leaves alone. EthModule holds the installation, the
 * simulated device behind the master and the dialog; a test first sets the parameters, then opens
 * the dialog, edits widgets by object name and presses a button. Tests without a connection cover
 * the form, its passwords, addresses and session options. The last ones connect first, so that
 * opening the dialog starts the status task, and follow its requests, its prompts, the frame log
 * and its behaviour under bus faults. Reply decoding and log masking are also tested on bare
 * bytes.
 */
#include <QtTest>

#include <QApplication>

#include "badbus.h"
#include "enginehold.h"
#include "ethform.h"
#include "ethstatustask.h"
#include "Widgets/openingnotes.h"
#include "ipv4entryrows.h"
#include "paramformfixture.h"
#include "simethmodule.h"
#include "retyped.h"

#include "ModuleObj/myethmodule.h"
#include "ParamObj/myparamglobal.h"
#include "myframeconstants.h"
#include "myframelogmask.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

constexpr quint32 kNumber = 5;
// Milliseconds, the upper limit for the waits on the status task. The waits return as soon as
// their condition holds, so a large value costs time only when a test fails.
constexpr int kWait = 20000;

MyEthServiceItem service(qint32 type, const char *address, quint16 port)
{
    MyEthServiceItem s;
    s.setServiceType(type);
    s.setProtocol(17);
    s.setPort(port);
    s.setAddress(QHostAddress(QString::fromLatin1(address)));
    return s;
}

// An Ethernet module in the installation and, behind the master, its device.
struct EthModule {
    EthModule()
    {
        module = f.addModule<MyEthModule>(QBaseModuleDefs::TypeOqol02, kNumber, QVersionNumber(3, 0));
        if (module)
            module->setName(QStringLiteral("gateway"));
        // The device takes the module's type in the top byte of its address and the same number
        // below it, so the entry in the installation and the simulated device stand for one
        // module. Change one and the other has to follow.
        device = new SimEthModule(quint32(QBaseModuleDefs::TypeOqol02) << 24 | kNumber, QVersionNumber(3, 0));
        f.master().addModule(device);
        // Clears what the setup may have marked as modified; the tests that later ask isModified()
        // would otherwise fail for a reason unrelated to the dialog.
        f.oif().setModified(false);
    }
    // Works on a copy and sets it back as a whole. Call it before open(): the dialog takes its
    // values from the module while it is being built.
    void setParam(const std::function<void(MyParamEth &)> &change)
    {
        MyParamEth p = *module->getParam();
        change(p);
        module->setParam(p);
    }
    ethform *open()
    {
        // The new dialog is built before reset() deletes the previous one, so on a second open()
        // both exist for a moment. The values come from the module, which is how a test sees what
        // an earlier OK has stored.
        dialog.reset(new ethform(nullptr, module, f.engine(), *f.oif().getParamGlobal()));
        settle();
        return dialog.data();
    }
    template <typename T> T *w(const char *name) const { return child<T>(*dialog, name); }
    void press(QDialogButtonBox::StandardButton which) { clickButton(*dialog, "buttonBoxOkCancel", which); }

    // Members are destroyed in reverse order, so the dialog, declared last, goes before the
    // installation and engine it was given. Keep it below the fixture.
    ParamFormFixture f;
    MyEthModule *module = nullptr;
    SimEthModule *device = nullptr;
    QScopedPointer<ethform> dialog;
};

} // namespace

class TestEthForm : public QObject
{
    Q_OBJECT
private slots:
    void ownServiceEntry_data();
    void ownServiceEntry();
    void sessionOptions();
    void sessionChangesOfTheOpeningAreSaid_data();
    void sessionChangesOfTheOpeningAreSaid();
    void shortPasswordBlocksOkUntilProtectionIsDropped();
    void refusedPasswordIsTold_data();
    void storedPasswordTheBoxRefusesIsKept_data();
    void storedPasswordTheBoxRefusesIsKept();
    void refusedPasswordIsTold();
    void typedAddressIsStoredAsShownOrRefused_data();
    void typedAddressIsStoredAsShownOrRefused();
    void okWritesCancelDoesNot_data();
    void okWritesCancelDoesNot();
    void missingArgumentsCloseTheDialog();
    void statusReplies_data();
    void statusReplies();
    void passwordRepliesAreMaskedInTheLog();
    void statusTaskAgainstTheModule_data();
    void statusTaskAgainstTheModule();
    void statusTaskUnderABadBus_data() { addBadBusRows(true); }
    void statusTaskUnderABadBus();
};

void TestEthForm::ownServiceEntry_data()
{
    QTest::addColumn<QString>("address");  // empty: the module has no entry 8
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("port");
    QTest::newRow("fixed") << "192.168.0.50" << false << "192.168.0.50" << "5000";
    QTest::newRow("dhcp") << "0.0.0.0" << true << "" << "5000";
    QTest::newRow("none") << "" << false << "0.0.0.0" << "17481";
}

void TestEthForm::ownServiceEntry()
{
    QFETCH(QString, address);
    EthModule m;
    QVERIFY(m.module);
    m.setParam([&](MyParamEth &p) {
        // Entry 12 is what the gateway box shows below; it is set in each row so that it can be
        // told from the module's own entry, 8.
        p.setServiceItem(service(12, "192.168.0.1", 0));
        if (address.isEmpty())
            p.removeServiceItem(8);
        else
            p.setServiceItem(service(8, qPrintable(address), 5000));
    });
    m.open();
    QCOMPARE(m.dialog->windowTitle(), QStringLiteral("gateway"));
    QCOMPARE(m.w<QCheckBox>("checkBoxUseDHPC")->isChecked(), fetched<bool>("dhcp"));
    QCOMPARE(m.w<QLineEdit>("lineEditIP")->text(), fetched<QString>("shown"));
    QCOMPARE(m.w<QLineEdit>("lineEditIP")->isEnabled(), !m.w<QCheckBox>("checkBoxUseDHPC")->isChecked());
    QCOMPARE(m.w<QLineEdit>("lineEditPort")->text(), fetched<QString>("port"));
    QCOMPARE(m.w<QLineEdit>("lineEditGateway")->text(), QStringLiteral("192.168.0.1"));
    QVERIFY(!m.w<QGroupBox>("groupBoxNTPConfiguration")->isEnabled());
    QCOMPARE(m.w<QComboBox>("comboTimeZone")->currentText(),
             QString::fromLatin1(m.f.oif().getParamGlobal()->getTimeZone().id()));
    QVERIFY(m.w<QDialogButtonBox>("buttonBoxOkCancel")->button(QDialogButtonBox::Ok)->isEnabled());
    // filling the form makes no entry of its own
    m.press(QDialogButtonBox::Ok);
    const QList<MyEthServiceItem> &items = m.module->getParam()->getServiceItems();
    // Counted, not just looked up: OK on an untouched form must neither create entry 8 where there
    // was none nor add a second one beside an existing one.
    QCOMPARE(std::count_if(items.begin(), items.end(), [](const MyEthServiceItem &s) { return s.getServiceType() == 8; }),
             address.isEmpty() ? 0L : 1L);
}

void TestEthForm::sessionOptions()
{
    struct Case {
        qint32 options;
        quint8 timeout;
        int shown;
        qint32 stored;
    };
    const qint32 on = MyParamEth::SessionsEnabled, none = MyParamEth::NoTimeout, excl = MyParamEth::ExclusiveSession;
    // an exclusive session never goes without a timeout; a plain one keeps its choice
    const Case cases[] = {{on | excl | none, 0, 10, on | excl}, {on | none, 0, 0, on | none}, {on, 30, 30, on}};
    for (const Case &c : cases) {
        EthModule m;
        m.setParam([&](MyParamEth &p) {
            p.setSessionOptions(c.options);
            p.setSessionTimeout(c.timeout);
        });
        m.open();
        QCOMPARE(m.w<QSpinBox>("spinBoxSession")->value(), c.shown);
        // The stored timeout is a quint8, so the box has to reach 255; a lower maximum would clamp
        // a larger stored value as the form is filled, and OK would write the clamped one.
        QCOMPARE(m.w<QSpinBox>("spinBoxSession")->maximum(), 255);
        QVERIFY(m.w<QGroupBox>("groupBoxSession")->isChecked());
        m.press(QDialogButtonBox::Ok);
        QCOMPARE(m.module->getParam()->getSessionOptions(), c.stored);
        QCOMPARE(int(m.module->getParam()->getSessionTimeout()), c.shown);
    }
}

// The session boxes' slots run as the form is filled: what they change in
// the stored session, OK writes, and the dialog says so as it opens.
void TestEthForm::sessionChangesOfTheOpeningAreSaid_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<QString>("note"); // empty: nothing to say
    QTest::addColumn<int>("written");  // the options OK writes
    const int on = MyParamEth::SessionsEnabled, none = MyParamEth::NoTimeout, excl = MyParamEth::ExclusiveSession;
    QTest::newRow("exclusive without timeout")
        << (on | excl | none) << 0
        << "Session timeout: 0 min in the file, an exclusive session needs one: OK writes the 10 min shown"
        << (on | excl);
    QTest::newRow("exclusive without timeout nor its option")
        << (on | excl) << 0
        << "Session timeout: 0 min in the file, an exclusive session needs one: OK writes the 10 min shown"
        << (on | excl);
    QTest::newRow("a timeout marked as none")
        << (on | none) << 30 << "Session timeout: 30 min in the file, marked there as no timeout: OK writes the 30 min shown"
        << on;
    // The timeout is not 0 here, so the note must speak of the mark and not of an exclusive
    // session lacking one. The 127 minutes stay, and just the NoTimeout option is dropped.
    QTest::newRow("exclusive, a timeout marked as none")
        << (on | excl | none) << 127
        << "Session timeout: 127 min in the file, marked there as no timeout: OK writes the 127 min shown"
        << (on | excl);
    QTest::newRow("no timeout, as stored") << (on | none) << 0 << "" << (on | none);
    QTest::newRow("exclusive with its timeout") << (on | excl) << 30 << "" << (on | excl);
    // With sessions off, a timeout of 0 is no conflict: nothing is said and nothing is changed.
    QTest::newRow("sessions off") << 0 << 0 << "" << 0;
}

void TestEthForm::sessionChangesOfTheOpeningAreSaid()
{
    QFETCH(int, options);
    QFETCH(int, timeout);
    QFETCH(QString, note);
    EthModule m;
    m.setParam([&](MyParamEth &p) {
        p.setSessionOptions(options);
        p.setSessionTimeout(quint8(timeout));
    });
    m.open();
    const auto *notes = m.dialog->findChild<QLabel *>(QLatin1String(OpeningNotes::kObjectName));
    // No label at all and a hidden label both count as silence. Otherwise the whole text is
    // compared with the one built from this single note, so a second, unexpected note fails the
    // test as well.
    if (note.isEmpty()) {
        QVERIFY(!notes || notes->isHidden());
    } else {
        QVERIFY(notes && !notes->isHidden());
        QCOMPARE(notes->text(), OpeningNotes::text({note}));
    }
    m.press(QDialogButtonBox::Ok);
    QCOMPARE(m.module->getParam()->getSessionOptions(), fetched<int>("written"));
    // The spin box can still be read after OK because the test, not the dialog's closing, decides
    // when the dialog is deleted.
    QCOMPARE(int(m.module->getParam()->getSessionTimeout()), m.w<QSpinBox>("spinBoxSession")->value());
}

void TestEthForm::shortPasswordBlocksOkUntilProtectionIsDropped()
{
    // Stands in for the message boxes: their texts are collected in its list, where the test
    // counts and reads them. It has to exist before the dialog can ask anything.
    RecordingPrompts prompts;
    EthModule m;
    m.setParam([](MyParamEth &p) { p.setPassword(QStringLiteral("abc")); });
    m.open();
    m.dialog->show();
    QApplication::setActiveWindow(m.dialog.data());
    QVERIFY(QTest::qWaitForWindowActive(m.dialog.data()));
    auto *password = m.w<QLineEdit>("lineEditPassword");
    auto *group = m.w<QGroupBox>("groupBoxAdvanced");
    QVERIFY(group->isChecked());
    QCOMPARE(password->text(), QStringLiteral("abc"));
    QCOMPARE(password->styleSheet(), QStringLiteral("QLineEdit {background-color:#FFA07A;}"));
    // Focus is put on another box first; otherwise finding it on the password box after the
    // refused OK would prove nothing.
    m.w<QLineEdit>("lineEditModuleName")->setFocus();
    m.press(QDialogButtonBox::Ok);
    // 0 is a dialog's starting result and also the value of Rejected, so this shows that OK did
    // not accept.
    QCOMPARE(m.dialog->result(), 0);
    QTRY_COMPARE(m.dialog->focusWidget(), password);
    QCOMPARE(m.module->getParam()->getPassword(), QStringLiteral("abc"));
    QCOMPARE(prompts.shown.size(), 1);

    password->setText(QStringLiteral("abcd1"));
    QVERIFY(password->styleSheet().isEmpty());
    // Dropping the protection leaves the typed text in the box, so the text alone does not tell
    // what will be stored: OK writes an empty password because the group is unchecked.
    group->setChecked(false);
    QCOMPARE(password->text(), QStringLiteral("abcd1"));
    m.press(QDialogButtonBox::Ok);
    QCOMPARE(m.dialog->result(), int(QDialog::Accepted));
    QVERIFY(m.module->getParam()->getPassword().isEmpty());
}

void TestEthForm::refusedPasswordIsTold_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed"); // null: the stored one is left as it is
    QTest::newRow("stored, 3 characters") << "abc" << QString();
    QTest::newRow("stored, 1 character") << "a" << QString();
    QTest::newRow("typed, 3 characters") << "good1234" << "x9z";
    QTest::newRow("typed, 1 character") << "" << "q";
}

// OK refused for a short password says why: the field and the rule.
void TestEthForm::refusedPasswordIsTold()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    RecordingPrompts prompts;
    EthModule m;
    m.setParam([&](MyParamEth &p) { p.setPassword(stored); });
    m.open();
    auto *password = m.w<QLineEdit>("lineEditPassword");
    if (!typed.isNull()) {
        // Qt disables the children of an unchecked group box, and a disabled line edit takes no
        // keys. The row with no stored password needs the group switched on before anything can be
        // typed.
        m.w<QGroupBox>("groupBoxAdvanced")->setChecked(true);
        password->selectAll();
        QTest::keyClick(password, Qt::Key_Delete);
        QTest::keyClicks(password, typed);
    }
    m.press(QDialogButtonBox::Ok);
    QCOMPARE(m.dialog->result(), 0);
    QCOMPARE(prompts.shown.size(), 1);
    QVERIFY2(prompts.shown.first().contains(QStringLiteral("new password is too short"))
                 && prompts.shown.first().contains(QStringLiteral("between 4 and 10")),
             qPrintable(prompts.shown.first()));
    QCOMPARE(m.module->getParam()->getPassword(), stored);
    QVERIFY(!m.f.oif().isModified());
    // a password long enough goes through, without a word
    password->setText(QStringLiteral("long3n0ugh"));
    // Ten characters, the upper end of the range named in the prompt. The prompt count stays at 1,
    // left from the refusal above.
    m.press(QDialogButtonBox::Ok);
    QCOMPARE(m.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(prompts.shown.size(), 1);
    QCOMPARE(m.module->getParam()->getPassword(), QStringLiteral("long3n0ugh"));
}

void TestEthForm::storedPasswordTheBoxRefusesIsKept_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("kept");
    QTest::newRow("12 characters") << "abcdefgh1234" << true;
    // Nine characters, so its length fits the box; the space is what is refused. The row above
    // fails by length alone, and the one below, exactly 10 long, is ordinary and not painted as
    // kept.
    QTest::newRow("a sign the box refuses") << "pass word" << true;
    QTest::newRow("10 characters") << "abcdefgh12" << false;
}

// A stored password the box's rules refuse cannot be typed back: the box is
// painted as holding a kept value, its tool tip names no secret, an
// untouched OK keeps it whole, and one typed replaces it.
void TestEthForm::storedPasswordTheBoxRefusesIsKept()
{
    QFETCH(QString, stored);
    QFETCH(bool, kept);
    RecordingPrompts prompts;
    // Each stored password is tried twice with a fresh module, once untouched and once typed over,
    // since the first OK may not influence the second.
    for (bool typed : {false, true}) {
        EthModule m;
        m.setParam([&](MyParamEth &p) { p.setPassword(stored); });
        m.open();
        auto *password = m.w<QLineEdit>("lineEditPassword");
        QCOMPARE(password->text(), stored);
        QCOMPARE(paintedAsKept(password), kept);
        QVERIFY2(!password->toolTip().contains(stored), qPrintable(password->toolTip()));
        if (typed) {
            password->setFocus();
            password->selectAll();
            QTest::keyClicks(password, QStringLiteral("new1pass"));
            QVERIFY(!paintedAsKept(password));
        }
        m.press(QDialogButtonBox::Ok);
        QCOMPARE(m.dialog->result(), int(QDialog::Accepted));
        // The whole stored text is compared, so a password of 12 characters cut to 10 by the box
        // would fail here.
        QCOMPARE(m.module->getParam()->getPassword(), typed ? QStringLiteral("new1pass") : stored);
    }
    QVERIFY(prompts.shown.isEmpty());
}

void TestEthForm::typedAddressIsStoredAsShownOrRefused_data()
{
    addIpv4EntryColumns();
    addIpv4EntryRows();
}

// What the address box shows is what OK stores and what it shows again;
// any other text is marked, says why and keeps OK off.
void TestEthForm::typedAddressIsStoredAsShownOrRefused()
{
    QFETCH(QString, shown);
    QFETCH(bool, accepted);
    EthModule m;
    m.setParam([](MyParamEth &p) { p.setServiceItem(service(8, "192.168.0.50", 5000)); });
    m.open();
    auto *ip = m.w<QLineEdit>("lineEditIP");
    QPushButton *ok = m.w<QDialogButtonBox>("buttonBoxOkCancel")->button(QDialogButtonBox::Ok);
    // The helper enters the row's text and returns a description of what went wrong, empty when
    // all is as expected. It gets the OK button too, because refused text has to keep that button
    // off.
    const QString mismatch = enterIpv4Row(ip, {ok});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    if (!accepted) {
        m.press(QDialogButtonBox::Ok);
        QCOMPARE(m.dialog->result(), 0);
        QCOMPARE(m.module->getParam()->getServiceItem(8).getAddress().toString(), QStringLiteral("192.168.0.50"));
        return;
    }
    m.press(QDialogButtonBox::Ok);
    QCOMPARE(m.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m.module->getParam()->getServiceItem(8).getAddress().toString(), shown);
    // A second dialog reads the address back from the module, which proves that the stored form
    // and the shown form agree. DHCP must be off, or the address would have been taken for
    // 0.0.0.0.
    m.open();
    QVERIFY(!m.w<QCheckBox>("checkBoxUseDHPC")->isChecked());
    QCOMPARE(m.w<QLineEdit>("lineEditIP")->text(), shown);
}

void TestEthForm::okWritesCancelDoesNot_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("ok") << true;
    QTest::newRow("cancel") << false;
}

void TestEthForm::okWritesCancelDoesNot()
{
    QFETCH(bool, ok);
    EthModule m;
    m.setParam([](MyParamEth &p) { p.setServiceItem(service(8, "192.168.0.50", 5000)); });
    m.open();
    auto *name = m.w<QLineEdit>("lineEditModuleName");
    name->setText(QStringLiteral("renamed"));
    // setText() does not emit editingFinished, which a user leaving the box would cause, so the
    // signal is sent by hand here and for the port.
    emit name->editingFinished();
    m.w<QLineEdit>("lineEditPort")->setText(QStringLiteral("6000"));
    emit m.w<QLineEdit>("lineEditPort")->editingFinished();
    m.w<QCheckBox>("checkBoxUseDHPC")->setChecked(true);
    m.w<QLineEdit>("lineEditPassword")->setText(QStringLiteral("good1234"));
    m.press(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    QCOMPARE(m.dialog->result(), int(ok ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(m.module->getName(), QString(ok ? "renamed" : "gateway"));
    const MyEthServiceItem own = m.module->getParam()->getServiceItem(8);
    QCOMPARE(own.getPort(), quint16(ok ? 6000 : 5000));
    QCOMPARE(own.getAddress().toString(), QString(ok ? "0.0.0.0" : "192.168.0.50"));
    QCOMPARE(m.module->getParam()->getPassword(), ok ? QStringLiteral("good1234") : QString());
    if (!ok)
        QVERIFY(!m.f.oif().isModified());
}

void TestEthForm::missingArgumentsCloseTheDialog()
{
    EthModule m;
    // Each round leaves out exactly one argument: first the module is null and the engine is
    // given, then the other way round. Either gap alone must close the dialog.
    for (const bool noModule : {true, false}) {
        ethform form(nullptr, noModule ? nullptr : m.module, noModule ? m.f.engine() : nullptr,
                     *m.f.oif().getParamGlobal());
        // If the timer had to end the dialog, exec() would return Accepted and the comparison
        // would fail instead of the test hanging. With the form as context, the timer's call is
        // dropped once the form is gone.
        QTimer::singleShot(5000, &form, &QDialog::accept);  // a way out if the queued reject never came
        QCOMPARE(form.exec(), int(QDialog::Rejected));
    }
}

void TestEthForm::statusReplies_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("mac");  // EthStatusTask::Mac
    QTest::addColumn<QString>("macText");
    QTest::addColumn<bool>("passwordUsable");
    QTest::addColumn<QString>("password");
    const QByteArray guard = MyFrameConstants::guardWord();
    using Mac = EthStatusTask::Mac;
    // A MAC reply is one leading byte and six address bytes, 7 in all. The guard row further down
    // is also 7 long, so it is the guard word and not the size that makes it ignored.
    QTest::newRow("mac") << QByteArray::fromHex("01001A2B3C4D5E") << int(Mac::Ok) << "00-1A-2B-3C-4D-5E" << false << "";
    QTest::newRow("mac too short") << QByteArray::fromHex("01001A2B3C4D") << int(Mac::BadSize) << "" << false << "";
    QTest::newRow("mac with the guard word") << QByteArray("\x01", 1) + guard + "\x5E" << int(Mac::Ignored) << ""
                                             << false << "";
    // The length is passed because the data holds a zero byte, at which a plain C string would
    // end. The password also stops there: the byte after it must not show up in the text.
    QTest::newRow("password set") << QByteArray("\x0C\x01secret\0xy", 10) << int(Mac::Ignored) << "" << true
                                  << "secret";
    QTest::newRow("no password") << QByteArray("\x0C\x00\0\0\0\0", 6) << int(Mac::Ignored) << "" << true << "";
    // The literal is split in two because a, b and c are hex digits and would be read as part of
    // the \x01 escape. Five bytes are one short of the row above, which is accepted with six.
    QTest::newRow("password reply too short") << QByteArray("\x0C\x01" "abc", 5) << int(Mac::Ignored) << ""
                                              << false << "";
    QTest::newRow("password reply with the guard word") << QByteArray("\x0C", 1) + guard + "x" << int(Mac::Ignored)
                                                        << "" << false << "";
}

void TestEthForm::statusReplies()
{
    QFETCH(QByteArray, data);
    QString mac;
    // Each reply goes through both decoders, so the rows also show that neither takes the other's
    // reply. The text must be empty for every outcome other than Ok.
    QCOMPARE(int(EthStatusTask::decodeMac(data, &mac)), fetched<int>("mac"));
    QCOMPARE(mac, fetched<QString>("macText"));
    bool set = false;
    QString password;
    QCOMPARE(EthStatusTask::decodePassword(data, &set, &password), fetched<bool>("passwordUsable"));
    QCOMPARE(password, fetched<QString>("password"));
}

void TestEthForm::passwordRepliesAreMaskedInTheLog()
{
    MyFrameDec reply;
    reply.buildFrame(1, 0, 0x18, 0x40, MyFrameDecEnum::TXRX_ADDRESSED, MyFrameDecEnum::TXRX_ADDRESSED, 0x2B000005, 0,
                     MyFrameDecEnum::COETH, QByteArray("\x0C\x01secret\0", 9));
    const MyFrameDec masked = MyFrameLogMask::masked(reply);
    // The leading byte stays readable and the other 8 bytes become asterisks, so the length of 9
    // is kept but even the flag before the password is hidden. The MAC reply has the same command
    // and is told apart by its first byte; the PUK is masked from its first byte on.
    QCOMPARE(masked.getData(), QByteArray("\x0C********", 9));
    MyFrameDec mac(reply);
    mac.setCommandAndData(MyFrameDecEnum::COETH, QByteArray::fromHex("01001A2B3C4D5E"));
    QVERIFY(!MyFrameLogMask::isSecret(mac));
    MyFrameDec puk(reply);
    puk.setCommandAndData(MyFrameDecEnum::COPINPUK, QByteArray("00001234"));
    QCOMPARE(MyFrameLogMask::masked(puk).getData(), QByteArray("********"));
}

void TestEthForm::statusTaskAgainstTheModule_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("installer agrees") << int(QMessageBox::Yes);
    QTest::newRow("installer declines") << int(QMessageBox::No);
}

// Over UDP the link is not encrypted: the password is asked only when the
// installer agrees, and never reaches the frame log; the MAC address is
// read either way, and the password row says why it was not.
void TestEthForm::statusTaskAgainstTheModule()
{
    QFETCH(int, answer);
    const bool asked = answer == QMessageBox::Yes;
    RecordingPrompts prompts;
    // The answer, the device's password and the connection must all be in place before open(),
    // because the question is asked while the dialog opens.
    prompts.answer = QMessageBox::StandardButton(answer);
    EthModule m;
    m.device->password = "Hid3n5";
    QVERIFY(m.f.connect());
    m.open();
    QCOMPARE(prompts.shown.size(), 1);
    QVERIFY(prompts.shown.first().contains(QStringLiteral("not encrypted")));
    auto *task = m.dialog->findChild<EthStatusTask *>();
    QTRY_COMPARE_WITH_TIMEOUT(m.w<QLabel>("labelMacAddressData")->text(), QStringLiteral("00-1A-2B-3C-4D-5E"), kWait);
    // Compared at once, without another wait: when the MAC address appears, the task must already
    // have ended.
    QCOMPARE(task->index(), int(EthStatusTask::Ended));
    QCOMPARE(m.device->requestsOf(0x02), 1);
    if (asked) {
        QVERIFY(!m.w<QLabel>("labelPassword")->text().contains(QStringLiteral("Hid3n5")));
        QVERIFY(m.w<QLabel>("labelPassword")->text() != QStringLiteral("Module not reachable"));
        // the installation had none: the module's is taken, masked
        QCOMPARE(m.w<QLineEdit>("lineEditPassword")->text(), QStringLiteral("Hid3n5"));
        QCOMPARE(m.w<QLineEdit>("lineEditPassword")->echoMode(), QLineEdit::Password);
        m.press(QDialogButtonBox::Ok);
        QCOMPARE(m.module->getParam()->getPassword(), QStringLiteral("Hid3n5"));
    } else {
        QCOMPARE(m.w<QLabel>("labelPassword")->text(),
                 QStringLiteral("Not read: the link to the master is not encrypted"));
        QVERIFY(m.w<QLineEdit>("lineEditPassword")->text().isEmpty());
    }
    QCOMPARE(m.device->requestsOf(0x0D), asked ? 1 : 0);
    // The dialog goes first because it was given the engine that the next call closes; the log is
    // read after the engine is closed.
    m.dialog.reset();
    const QByteArray log = m.f.closeEngineAndReadFrameLog();
    if (asked)
        QVERIFY(log.size() > 0);
    // The log is searched for the password as text and as hex digits, with both sides in upper
    // case so that the digits' case does not matter. When it was asked for, the log must not be
    // empty, or finding nothing would mean nothing.
    QVERIFY(!log.contains("Hid3n5"));
    QVERIFY(!log.toUpper().contains(QByteArray("Hid3n5").toHex().toUpper()));
}

// Over a bad bus the status task ends by its own time-outs, with the clean
// run's rows or with a row left unread; a reply that cannot be read fills
// nothing, and a master gone away is named instead of the module.
void TestEthForm::statusTaskUnderABadBus()
{
    QFETCH(BadBusFault, fault);
    RecordingPrompts prompts;
    EthModule m;
    // over an encrypted link, whose loss the program sees
    QVERIFY(m.f.connectWss());
    // The fault is applied once the connection stands, so the connection itself is made on a clean
    // bus. Restarting the count makes it begin with the frames of the status task.
    applyBadBusFault(m.f.master(), fault, 2);
    m.f.master().restartFaultCount();
    EngineHold hold(m.f.engine());
    m.open();
    auto *task = m.dialog->findChild<EthStatusTask *>();
    // The outcome is kept in a variable instead of being verified on the spot, so that the table
    // line is printed even for a run that did not end.
    const bool ended = QTest::qWaitFor([&] { return task->index() == EthStatusTask::Ended; }, kWait);
    const QString password = m.w<QLabel>("labelPassword")->text();
    const QString mac = m.w<QLabel>("labelMacAddressData")->text();
    qInfo().noquote() << "TABLE Ethernet module status |" << QTest::currentDataTag() << "|"
                      << (ended ? "ended" : "did not end") << "|" << password << "|" << mac;
    QVERIFY(ended);
    // Under a fault either outcome is right for each row on its own. The failure text is matched
    // by its start, since a reason may follow it, as it does when the master is gone.
    QVERIFY2(password == QLatin1String("No password set") || password.startsWith(QLatin1String("Module not reachable")),
             qPrintable(password));
    QVERIFY2(mac == QLatin1String("00-1A-2B-3C-4D-5E") || mac.startsWith(QLatin1String("Module not reachable")),
             qPrintable(mac));
    // Faults the link is expected to ride out get no such freedom: both rows must read exactly as
    // on a clean bus.
    if (endsAsOnASteadyLink(fault)) {
        QCOMPARE(password, QStringLiteral("No password set"));
        QCOMPARE(mac, QStringLiteral("00-1A-2B-3C-4D-5E"));
    }
    if (fault == BadBusFault::MasterGone)
        QCOMPARE(mac, QStringLiteral("Module not reachable: the connection to the master was lost"));
    QVERIFY(m.w<QLineEdit>("lineEditPassword")->text().isEmpty());
    QVERIFY(!m.f.oif().isModified());
    // No question is expected here, in contrast to the UDP test, because the link is encrypted.
    QVERIFY(prompts.shown.isEmpty());
    QVERIFY_LET_GO(hold, m.f.master());
}

QTEST_MAIN(TestEthForm)
#include "tst_ethform.moc"
