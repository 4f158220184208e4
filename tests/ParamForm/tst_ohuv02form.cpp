#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>
#include <QTextDocument>

#include "ModuleObj/mybasehuvngmodule.h"
#include "LinkObj/qbaselink.h"
#include "ParamObj/myparamlinkaccessctrl.h"
#include "logcapture.h"
#include "ParamObj/myparamglobal.h"
#include "myipstatuswidget.h"
#include "myframeconstants.h"
#include "myovftdi.h"
#include "ipv4entryrows.h"
#include "ohuv02form.h"
#include "paramformfixture.h"
#include "status/mystatusdata.h"
#include <QTableWidget>
#include <QSpinBox>
#include "badbus.h"
#include "simcertificates.h"
#include "tst_ohuv02form_device.h"

namespace {

constexpr quint32 kNumber = 0x000105;

MyEthCfg fixedCfg(const char *ip, const char *mask, const char *gateway, const char *dns)
{
    MyEthCfg cfg;
    cfg.setDhcp(false);
    cfg.getAddressEntry().setIp(QHostAddress(QString::fromLatin1(ip)));
    cfg.getAddressEntry().setNetmask(QHostAddress(QString::fromLatin1(mask)));
    cfg.setGateway(QHostAddress(QString::fromLatin1(gateway)));
    cfg.setDns(QHostAddress(QString::fromLatin1(dns)));
    return cfg;
}

MyAceItem account(const QString &user, qint32 rights)
{
    MyAceItem item;
    item.setUser(user);
    item.setPassword(QByteArrayLiteral("pw-of-") + user.toLatin1(), QByteArray());
    item.setService(rights);
    return item;
}

// A master in the installation with its device behind the simulated master.
// The master runs another address than the file gives it: what "Apply now"
// sends is told from what it ran by the address it runs after.
void runsAnotherAddress(SimOhuv02Master *sim)
{
    sim->address.setIp(QHostAddress(QStringLiteral("192.168.1.99")));
    sim->address.setNetmask(QHostAddress(QStringLiteral("255.255.255.0")));
}

class Master
{
public:
    explicit Master(QBaseModuleDefs::ModuleType type = QBaseModuleDefs::TypeOhuv02,
                    const QVersionNumber &version = QVersionNumber(27, 2))
    {
        module = f.addModule<MyBaseHuvNgModule>(type, kNumber, version);
        if (module) {
            MyParamOjyw param = module->getParam();
            param.setEthCfg(fixedCfg("192.168.1.10", "255.255.255.0", "192.168.1.1", "192.168.1.2"));
            param.setServiceOptions(0x14);
            module->setParam(param);
            sim = new SimOhuv02Master(module->getSerial(), version);
            f.master().addModule(sim);
        }
        // no web service: the manual boxes follow the stored addresses
        f.oif().getParamGlobal()->getNtpInfo().setEnabled(false);
        f.oif().setModified(false);
    }
    enum Link { Offline, Udp, Wss };
    // Opens the dialog and waits for its first status read to end; with
    // `wait` false, only opens it.
    bool open(Link link = Wss, bool wait = true)
    {
        const bool connected = link != Offline;
        if (!module || (link == Udp && !f.connect()) || (link == Wss && !connectWss()))
            return false;
        dialog.reset(new ohuv02form(nullptr, module, f.engine(), &f.oif(), nullptr));
        if (!connected || !wait)
            return true;
        return QTest::qWaitFor([this] { return sim->ethRequests.contains(0x0B); }, 15000)
            && QTest::qWaitFor([this] { return dialog->taskStep() == 0; }, 15000);
    }
    ohuv02form &d() { return *dialog; }
    bool connectWss() { return f.connectWss(certificates()); }
    static SimCertificates &certificates()
    {
        static SimCertificates certs;
        return certs;
    }

    ParamFormFixture f;
    MyBaseHuvNgModule *module = nullptr;
    SimOhuv02Master *sim = nullptr;
    QScopedPointer<ohuv02form> dialog;
};

// What an installer reads in a label or a tool tip, drawn as rich or as plain text.
QString seen(const QString &text, Qt::TextFormat format = Qt::AutoText)
{
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

QStringList tabNames(const ohuv02form &d)
{
    QStringList names;
    auto *tabs = child<QTabWidget>(d, "tabWidget");
    for (int i = 0; i < tabs->count(); ++i)
        names << tabs->widget(i)->objectName();
    return names;
}

} // namespace

class TestOhuv02Form : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void openingOffline();
    void applyNowWithoutAConnection_data();
    void applyNowWithoutAConnection();
    void versionRules_data();
    void versionRules();
    void fullStatusRead();
    void addressAnswerWithoutFlagsMovesOn();
    void applyNowSendsTheFields_data();
    void applyNowSendsTheFields();
    void typedAddressIsStoredAsShownOrRefused_data();
    void typedAddressIsStoredAsShownOrRefused();
    void storedAddressesTheRulesRefuseAreKept_data();
    void storedAddressesTheRulesRefuseAreKept();
    void openingSaysWhatOkWrites_data();
    void openingSaysWhatOkWrites();
    void applyNowSendsTheTypedAddress_data();
    void applyNowSendsTheTypedAddress();
    void applyNowLostLinkIsTold();
    void applyOutlastsTheEnd_data();
    void applyOutlastsTheEnd();
    void clearCardLogOutlastsTheEnd_data();
    void clearCardLogOutlastsTheEnd();
    void applyNowOnABadLink_data();
    void applyNowOnABadLink();
    void okWithMismatchWritesAndRestarts();
    void restartGoesOnceOnABadLink_data();
    void restartGoesOnceOnABadLink();
    void lateRefusalsOfTheWritesSendNoSecondRestart();
    void statusReadOnABadLink_data();
    void statusReadOnABadLink();
    void okWithEqualConfigurationCloses();
    void malformedConfigurationIsNoAnswer();
    void refusedOkWritesNothing();
    void webServicesNeedGatewayAndDns();
    void okWritesTheEdits();
    void untouchedOkKeepsTheInputsLongPush();
    void refusesWithoutModule();
    void accountsAddedEditedRemoved();
    void editorRefusals_data();
    void editorRefusals();
    void twoChangesSendTwoRecords();
    void plainLinkAsksBeforeAccounts_data();
    void plainLinkAsksBeforeAccounts();
    void clearCardLogAndDhcpServer();
    void logClearingAndUpgradeAskFirst_data();
    void logClearingAndUpgradeAskFirst();
    void refusedAnswerEndsTheRead_data();
    void refusedAnswerEndsTheRead();
    void disabledPasswordsPageSkipsAccounts();
    void accountsReadPastStaleAnswers();
    void updateStatusIsPlainText();
    void accessEventsAndCards();
    void tokenButtonsFollowTheCurrentCard();
    void cardLogOfTheMaster();
    void malformedRecordAnswersAreLogged_data();
    void malformedRecordAnswersAreLogged();
    void refreshWaitsForTheRunningTask();
    void formAsBuilt();
};

void TestOhuv02Form::initTestCase()
{
    qputenv("TZ", "Etc/UTC");
    QVERIFY2(Master::certificates().generate(), qPrintable(Master::certificates().errorString()));
    MyOvFtdi::setCaCertificates({Master::certificates().caCertificate()});
}

void TestOhuv02Form::openingOffline()
{
    RecordingPrompts prompts;
    Master m;
    MyParamOjyw param = m.module->getParam();
    param.setEthCfg(fixedCfg("10.1.2.3", "0.0.0.0", "0.0.0.0", "0.0.0.0"));
    m.module->setParam(param);
    QVERIFY(m.open(Master::Offline));
    ohuv02form &d = m.d();
    QCOMPARE(d.windowTitle(), m.module->getName());
    QCOMPARE(child<QLineEdit>(d, "lineEditNetmask")->text(), QStringLiteral("255.0.0.0"));
    QVERIFY(!child<QCheckBox>(d, "cbManualGw")->isChecked());
    // the MAC follows from the type and serial without asking the master
    QVERIFY(!d.ipStatusWidget()->getMacAddress().isEmpty());
    QVERIFY(!d.ipStatusWidget()->getIpv6LinkLocalAddress().isNull());
    QCOMPARE(d.taskStep(), 0);
    QVERIFY(m.sim->ethRequests.isEmpty());
    // not connected: the red line says so, and the accounts cannot be read
    QVERIFY(!child<QLabel>(d, "lbConnectError")->isHidden());
    QCOMPARE(child<QLabel>(d, "lbConnectError")->text(),
             QStringLiteral("<font color=red>Brisalto is not connected to your installation.</font>"));
    QVERIFY(!child<QWidget>(d, "tabPasswords")->isEnabled());
    QCOMPARE(tabNames(d).mid(0, 2), QStringList({QStringLiteral("tabStatus"), QStringLiteral("tabIP")}));
    QVERIFY(!tabNames(d).contains(QStringLiteral("tabDebug")));
    QVERIFY(child<QCheckBox>(d, "cbQol03Wss")->isChecked() && !child<QCheckBox>(d, "cbQol03Wss")->isEnabled());
    QVERIFY(child<QCheckBox>(d, "cbQol02Wss")->isChecked());
    QCOMPARE(child<QCheckBox>(d, "cbCloud")->checkState(), Qt::PartiallyChecked);
}

// "Apply now" on a master the program never reached says so, and sends nothing.
void TestOhuv02Form::applyNowWithoutAConnection_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("OHUV03") << int(QBaseModuleDefs::TypeOhuv03);
    QTest::newRow("OHUV04") << int(QBaseModuleDefs::TypeOhuv04);
}

void TestOhuv02Form::applyNowWithoutAConnection()
{
    QFETCH(int, type);
    RecordingPrompts prompts;
    Master m{QBaseModuleDefs::ModuleType(type)};
    QVERIFY(m.open(Master::Offline));
    ohuv02form &d = m.d();
    prompts.shown.clear();
    auto *apply = child<QPushButton>(d, "pbApplyIp");
    QVERIFY(apply->isEnabled());
    apply->click();
    QVERIFY(QTest::qWaitFor([&] { return !prompts.shown.isEmpty(); }, 5000));
    QCOMPARE(prompts.shown, QStringList{QStringLiteral("The network settings were not applied: Brisalto is not "
                                                       "connected to your installation.")});
    QVERIFY(QTest::qWaitFor([&] { return d.taskStep() == 0; }, 5000));
    QVERIFY(m.sim->writes.isEmpty());
}

void TestOhuv02Form::versionRules_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("gateway");
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<bool>("upnp");
    QTest::newRow("OHUV04 11.9") << 84 << "11.9" << false << false << true;
    QTest::newRow("OHUV04 12.0") << 84 << "12.0" << true << false << true;
    QTest::newRow("OHUV02 12.5") << 82 << "12.5" << false << false << true;
    QTest::newRow("OHUV02 13.0") << 82 << "13.0" << true << false << true;
    QTest::newRow("OHUV03 27.2") << 83 << "27.2" << false << true << true;
    QTest::newRow("OHUV02 26.0.9") << 82 << "26.0.9" << true << false << true;
    QTest::newRow("OHUV02 1.9.9") << 82 << "1.9.9" << false << false << false;
}

void TestOhuv02Form::versionRules()
{
    QFETCH(int, type);
    QFETCH(QString, version);
    QFETCH(bool, gateway);
    QFETCH(bool, cloud);
    QFETCH(bool, upnp);
    RecordingPrompts prompts;
    Master m(QBaseModuleDefs::ModuleType(type), QVersionNumber::fromString(version));
    MyParamOjyw param = m.module->getParam();
    param.setServiceOptions(0x3C);
    m.module->setParam(param);
    QVERIFY(m.open(Master::Offline));
    ohuv02form &d = m.d();
    QCOMPARE(!child<QGroupBox>(d, "gbOvGw")->isHidden(), gateway);
    QCOMPARE(child<QPushButton>(d, "pbReset")->isHidden(), gateway);
    QCOMPARE(!child<QGroupBox>(d, "gbCloudState")->isHidden(), cloud);
    QCOMPARE(child<QCheckBox>(d, "cbQol03WssUpnp")->isChecked(), upnp);
    QCOMPARE(child<QCheckBox>(d, "cbQol03WssUpnp")->isEnabled(), upnp);
    QCOMPARE(child<QLabel>(d, "labelVersionValue")->text(), QVersionNumber::fromString(version).toString());
}

void TestOhuv02Form::fullStatusRead()
{
    RecordingPrompts prompts;
    Master m;
    m.sim->accounts = {account(QStringLiteral("carol"), 0x01), account(QStringLiteral("alice"), 0x02)};
    // names and texts of the master's own, shown as it sends them
    m.sim->sessions = {{QStringLiteral("<b>phone</b> & \"tab\""), 0xC0A80120}, {QString(), 0xC0A80121}};
    m.sim->cloud.setAllowed(1);
    m.sim->cloud.setRegistered(true);
    m.sim->cloud.setError(7, QByteArrayLiteral("<i>down</i>"));
    QVERIFY(m.open());
    ohuv02form &d = m.d();
    QVERIFY(child<QLabel>(d, "lbConnectError")->isHidden());
    QCOMPARE(d.ipStatusWidget()->getMacAddress(), m.sim->mac);
    QCOMPARE(d.ipStatusWidget()->getIpAddress(), QHostAddress(QStringLiteral("192.168.1.10")));
    QCOMPARE(d.ipStatusWidget()->getGateway(), QHostAddress(QStringLiteral("192.168.1.1")));
    QCOMPARE(d.ipStatusWidget()->getDhcpState(), 0);
    QVERIFY(d.isIpStatusSameAsConfig());
    QCOMPARE(child<QLabel>(d, "lbStatCfgQol2WssPort_State")->text(), QStringLiteral("  (port 443)"));
    QCOMPARE(child<QLabel>(d, "lbOvGwUptodate")->text(),
             QStringLiteral("<font color=red>Upgrade from version 7 to version 9</font>"));
    QCOMPARE(child<QLabel>(d, "lbUpnpWanIpData")->text(), QStringLiteral("93.184.216.34"));
    QCOMPARE(child<QLabel>(d, "lbStatSessions")->text(), QStringLiteral("2/4 sessions used"));
    QCOMPARE(seen(child<QLabel>(d, "lbStatSessions")->toolTip()),
             QStringLiteral("<b>phone</b> & \"tab\" at 192.168.1.32\nAnonymous at 192.168.1.33"));
    const auto *info = child<QLabel>(d, "lbStatCfgCloudInfo_State");
    QCOMPARE(seen(info->text(), info->textFormat()), QStringLiteral("<i>down</i> (Error code : 7)"));

    const auto *model = qobject_cast<QStandardItemModel *>(child<QTableView>(d, "tvPasswords")->model());
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->item(0, 0)->text(), QStringLiteral("alice"));
    QCOMPARE(model->item(0, 1)->text(), QStringLiteral("Enabled"));
    QCOMPARE(model->item(0, 2)->text(), QStringLiteral("Disabled"));
    QCOMPARE(model->item(1, 0)->text(), QStringLiteral("carol"));

    // the accounts are read once: the next read skips them
    const int accountAsks = m.sim->ethRequests.count(0x1C);
    QCOMPARE(accountAsks, 3);
    const int reads = m.sim->ethRequests.count(0x16);
    m.sim->cloud.setError(8, QByteArrayLiteral("\"out\" & down"));
    d.cb_refreshStatusTimer_timeout();
    QTRY_VERIFY_WITH_TIMEOUT(m.sim->ethRequests.count(0x16) > reads && d.taskStep() == 0, 15000);
    QCOMPARE(m.sim->ethRequests.count(0x1C), accountAsks);
    QCOMPARE(seen(info->text(), info->textFormat()), QStringLiteral("\"out\" & down (Error code : 8)"));
    QVERIFY(!m.f.oif().isModified());

    // no frame-log line of these runs holds a password
    const QByteArray log = m.f.closeEngineAndReadFrameLog();
    QVERIFY(!log.isEmpty());
    QVERIFY(!log.contains("pw-of-"));
}

// An address answer that stops after its sub-command shows nothing, and the
// read goes on to the gateway, the DNS server and the DHCP client.
void TestOhuv02Form::addressAnswerWithoutFlagsMovesOn()
{
    RecordingPrompts prompts;
    Master m;
    m.sim->ethAnswerOverride.insert(0x04, QByteArray("\x03", 1));
    QVERIFY(m.open());
    ohuv02form &d = m.d();
    QVERIFY(d.ipStatusWidget()->getIpAddress().isNull());
    QCOMPARE(d.ipStatusWidget()->getGateway(), QHostAddress(QStringLiteral("192.168.1.1")));
    QCOMPARE(d.ipStatusWidget()->getDns(), QHostAddress(QStringLiteral("192.168.1.2")));
    QCOMPARE(d.ipStatusWidget()->getDhcpState(), 0);
}

void TestOhuv02Form::applyNowSendsTheFields_data()
{
    QTest::addColumn<bool>("twice");
    QTest::addColumn<bool>("runsTheAddressSent");
    QTest::addColumn<int>("unansweredRead"); // a status read the master never answers (0: none)
    QTest::newRow("clean link") << false << false << 0;
    // a repeated acknowledgement moves no step on a second time
    QTest::newRow("every answer twice") << true << false << 0;
    // the order's acknowledgement, byte for byte the writes', is its own on
    // a link that gave each write exactly its own answers: the session ends
    // though the address the master runs tells nothing
    QTest::newRow("clean link, the master runs the address sent") << false << true << 0;
    // a read of the opening's status the master's firmware leaves
    // unanswered, long over when "Apply now" goes: no answer of the writes
    // can be that read's
    QTest::newRow("clean link, a status read left unanswered") << false << false << 0x02;
    QTest::newRow("clean link, a status read left unanswered, the master runs the address sent")
        << false << true << 0x02;
}

// The master going away in the middle of "Apply now" is told, with the step
// it was at; what was not acknowledged is not sent on.
void TestOhuv02Form::applyNowLostLinkIsTold()
{
    RecordingPrompts prompts;
    Master m;
    QVERIFY(m.open());
    ohuv02form &d = m.d();
    prompts.shown.clear();
    m.f.master().restartFaultCount();
    m.f.master().switches().closeAtFrame = 2;
    child<QPushButton>(d, "pbApplyIp")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!prompts.shown.isEmpty(), 5000);
    QCOMPARE(prompts.shown.last(), QStringLiteral("The network settings were not applied: the connection to the master "
                                                  "was lost (step 2 of 5)."));
    QCOMPARE(m.sim->writes.size(), 1);
    QTRY_COMPARE(d.taskStep(), 0);
    QVERIFY(!m.f.oif().isModified());
}

namespace {
// The dialog ended as the installer ends it: "OK", "Cancel" or the window
// closed.
void endAsTheInstaller(ohuv02form &d, const QString &end)
{
    if (end == QLatin1String("OK"))
        clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    else if (end == QLatin1String("Cancel"))
        clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Cancel);
    else
        d.close();
}
} // namespace

void TestOhuv02Form::applyOutlastsTheEnd_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("result");
    // below 15 OK closes without asking the device; from 15 on it asks
    // after the master took the settings, which ends the session
    QTest::newRow("firmware 14, OK") << QVersionNumber(14) << "OK" << int(QDialog::Accepted);
    QTest::newRow("firmware 27.2, OK") << QVersionNumber(27, 2) << "OK" << int(QDialog::Accepted);
    QTest::newRow("firmware 27.2, Cancel") << QVersionNumber(27, 2) << "Cancel" << int(QDialog::Rejected);
    QTest::newRow("firmware 27.2, window closed") << QVersionNumber(27, 2) << "close" << int(QDialog::Rejected);
}

// "Apply now", then the dialog ended at once, as the trees run it and
// delete it: the dialog stays, its buttons off, until the master took the
// five settings; then it closes with the installer's choice, and nothing
// says the settings were not set.
void TestOhuv02Form::applyOutlastsTheEnd()
{
    QFETCH(QVersionNumber, version);
    QFETCH(QString, end);
    RecordingPrompts prompts;
    Master m(QBaseModuleDefs::TypeOhuv02, version);
    runsAnotherAddress(m.sim);
    QVERIFY(m.open());
    prompts.shown.clear();
    m.sim->writes.clear();
    ohuv02form &d = m.d();
    child<QCheckBox>(d, "cbCloud")->setCheckState(Qt::Checked);
    bool buttonsOff = false;
    QTimer::singleShot(0, &d, [&] {
        child<QPushButton>(d, "pbApplyIp")->click();
        endAsTheInstaller(d, end);
        buttonsOff = d.isVisible() && !child<QDialogButtonBox>(d, "buttonBoxOkCancel")->isEnabled()
                  && !child<QPushButton>(d, "pbApplyIp")->isEnabled();
        // a second end while it waits changes nothing
        d.close();
    });
    // a way out should the dialog never close
    QTimer::singleShot(60000, &d, [&] { d.QDialog::done(-1); });
    const int result = d.exec();
    m.dialog.reset();
    const QList<QByteArray> settings{QByteArray::fromHex("0300c0a8010affffff00"), QByteArray::fromHex("100c00c0a80101"),
                                     QByteArray::fromHex("100100c0a80102"), QByteArray::fromHex("0a00"),
                                     QByteArray("\x20") + MyFrameConstants::guardWord()};
    QCOMPARE(m.sim->writes, settings);
    QCOMPARE(prompts.shown, QStringList());
    QCOMPARE(result, fetched<int>("result"));
    QVERIFY(buttonsOff);
    QTRY_VERIFY(!m.f.engine()->isConnected());
    QCOMPARE(m.f.oif().isModified(), result == QDialog::Accepted);
}

void TestOhuv02Form::clearCardLogOutlastsTheEnd_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << "OK" << int(QDialog::Accepted);
    QTest::newRow("Cancel") << "Cancel" << int(QDialog::Rejected);
    QTest::newRow("window closed") << "close" << int(QDialog::Rejected);
}

// "Clear log", confirmed, then the dialog ended at once, as the trees run it
// and delete it: the dialog stays, its buttons off, until the master was
// asked to clear the log; then it closes with the installer's choice.
void TestOhuv02Form::clearCardLogOutlastsTheEnd()
{
    QFETCH(QString, end);
    RecordingPrompts prompts;
    prompts.answer = QMessageBox::Yes;
    Master m;
    QVERIFY(m.open());
    m.sim->writes.clear();
    ohuv02form &d = m.d();
    bool buttonsOff = true;
    QTimer::singleShot(0, &d, [&] {
        child<QPushButton>(d, "pbClearCardLog")->click();
        endAsTheInstaller(d, end);
        if (end != QLatin1String("OK"))
            buttonsOff = d.isVisible() && !child<QDialogButtonBox>(d, "buttonBoxOkCancel")->isEnabled()
                      && !child<QPushButton>(d, "pbClearCardLog")->isEnabled();
    });
    // a way out should the dialog never close
    QTimer::singleShot(60000, &d, [&] { d.QDialog::done(-1); });
    const int result = d.exec();
    m.dialog.reset();
    const QByteArray clear = QByteArray::fromHex("5204") + MyFrameConstants::guardWord();
    QVERIFY2(std::any_of(m.sim->writes.cbegin(), m.sim->writes.cend(),
                         [&](const QByteArray &w) { return w.startsWith(clear); }),
             "the master was never asked to clear the card log");
    QCOMPARE(result, fetched<int>("result"));
    QVERIFY(buttonsOff);
}

void TestOhuv02Form::applyNowOnABadLink_data()
{
    addBadBusRows(true);
}

// "Apply now" under each fault of the bus, which the status read the dialog
// opens with met too: the master takes the five settings in their order and
// the session ends, with no word; only a master that goes away stops it, and
// the installer is told at which step. A setting a lost answer made go again
// is the same setting again; on a steady link none goes twice.
void TestOhuv02Form::applyNowOnABadLink()
{
    QFETCH(BadBusFault, fault);
    RecordingPrompts prompts;
    Master m;
    runsAnotherAddress(m.sim);
    if (fault != BadBusFault::MasterGone)
        applyBadBusFault(m.f.master(), fault);
    QVERIFY(m.open(Master::Wss, false));
    ohuv02form &d = m.d();
    QVERIFY(QTest::qWaitFor([&] { return !m.f.master().receivedFrames().isEmpty() && d.taskStep() == 0; }, 90000));
    if (fault == BadBusFault::MasterGone) {
        m.f.master().restartFaultCount();
        applyBadBusFault(m.f.master(), fault); // at the second setting
    }
    prompts.shown.clear();
    m.sim->writes.clear();
    child<QPushButton>(d, "pbApplyIp")->click();
    const QString notApplied = QStringLiteral("The network settings were not applied: ");
    QVERIFY(QTest::qWaitFor([&] { return !prompts.shown.isEmpty() || !m.f.engine()->isConnected(); }, 120000));
    QVERIFY(QTest::qWaitFor([&] { return d.taskStep() == 0; }, 30000));
    const QList<QByteArray> settings{QByteArray::fromHex("0300c0a8010affffff00"), QByteArray::fromHex("100c00c0a80101"),
                                     QByteArray::fromHex("100100c0a80102"), QByteArray::fromHex("0a00"),
                                     QByteArray("\x20") + MyFrameConstants::guardWord()};
    QList<QByteArray> taken;
    for (const QByteArray &write : qAsConst(m.sim->writes))
        if (taken.isEmpty() || taken.last() != write)
            taken << write;
    QStringList takenHex;
    for (const QByteArray &write : qAsConst(taken))
        takenHex << QString::fromLatin1(write.toHex());
    const QString seenText = takenHex.join(' ') + " / " + prompts.shown.join(" / ");
    if (fault == BadBusFault::MasterGone) {
        QCOMPARE(prompts.shown, QStringList{notApplied + "the connection to the master was lost (step 2 of 5)."});
        QCOMPARE(taken, settings.mid(0, 1));
        return;
    }
    // the order to take them goes once: when its answer is lost, the
    // installer is told that the settings may not have been applied
    const QStringList unanswered{
        "The master did not answer the order to take the network settings: they may not have been applied."};
    // an order answered only as the write before it was: the address the
    // master runs after it tells
    const QStringList stillRunning{"The network settings were not applied: the master still runs with the address "
                                   "192.168.1.99 and the netmask 255.255.255.0."};
    // or its address could not be read back: not known, told
    const bool notKnown = prompts.shown.size() == 1
                       && prompts.shown.first().startsWith(QLatin1String(
                           "The master answered the order to take the network settings only as it had answered"))
                       && prompts.shown.first().endsWith(QLatin1String("whether they were applied is not known."));
    QVERIFY2(prompts.shown.isEmpty()
                 || (!endsAsOnASteadyLink(fault)
                     && (prompts.shown == unanswered || prompts.shown == stillRunning || notKnown)),
             qPrintable(seenText));
    // an order whose only try was lost on its way never reached the master,
    // and it goes once: the installer is told
    // an order refused at its first try, as the writes before it were, on a
    // link that doubles every answer: the refusal may be a repeat of theirs,
    // so it does not go again, and the installer is told. Where each write
    // had exactly its own refusal and acknowledgement, the refusal is the
    // order's own: it goes again and is taken
    const bool refusedLikeTheWrites = fault == BadBusFault::TwiceAndRefused && prompts.shown == unanswered;
    if (fault == BadBusFault::RefusedOnce)
        QVERIFY2(prompts.shown.isEmpty(), qPrintable(seenText));
    // an order refused after an acknowledgement that was counted to the
    // write before it (whose retry's answers came again): the refusal may be
    // that write's late one and the acknowledgement the order's own, so it
    // does not go again, and the installer is told
    const bool refusedAfterTheWritesAnswer = fault == BadBusFault::RepeatedLate && prompts.shown == unanswered;
    // the writes' answers repeated as the order goes, its first try lost: the
    // master is asked first, the repeat is the writes', and the order is told
    // unanswered (or, taken as a repeat, settled by the address it runs)
    const bool orderLost = (fault == BadBusFault::RepeatBeforeALoss && prompts.shown == unanswered) || notKnown
                        || (fault == BadBusFault::RepeatAfterAFrameThatGoesOnce
                            && (prompts.shown == stillRunning || prompts.shown == unanswered))
                        || refusedLikeTheWrites || refusedAfterTheWritesAnswer;
    if (fault == BadBusFault::RepeatAfterAFrameThatGoesOnce)
        QVERIFY2(orderLost, qPrintable(seenText));
    QVERIFY2(taken == settings || (orderLost && taken == settings.mid(0, 4)), qPrintable(seenText));
    // a taken order ends the session; an unanswered one leaves the link to
    // tell whether the master is still there
    if (prompts.shown.isEmpty())
        QVERIFY(!m.f.engine()->isConnected());
    if (endsAsOnASteadyLink(fault))
        QCOMPARE(m.sim->writes.size(), settings.size());
    QCOMPARE(qMax(0, framesWrittenAgainOnACleanLink(m.f.master(), fault)), 0);
}

void TestOhuv02Form::applyNowSendsTheFields()
{
    QFETCH(bool, twice);
    QFETCH(bool, runsTheAddressSent);
    QFETCH(int, unansweredRead);
    RecordingPrompts prompts;
    Master m;
    runsAnotherAddress(m.sim);
    if (runsTheAddressSent) {
        m.sim->address.setIp(QHostAddress(QStringLiteral("192.168.1.10")));
        m.sim->address.setNetmask(QHostAddress(QStringLiteral("255.255.255.0")));
    }
    if (unansweredRead != 0)
        m.sim->silentEth.insert(quint8(unansweredRead));
    QVERIFY(m.open(Master::Wss, unansweredRead == 0));
    if (unansweredRead != 0)
        QVERIFY(QTest::qWaitFor(
            [&] { return m.sim->ethRequests.contains(quint8(unansweredRead)) && m.d().taskStep() == 0; }, 60000));
    m.f.master().switches().answerTwice = twice;
    ohuv02form &d = m.d();
    auto *gateway = child<QLineEdit>(d, "lineEditGateway");
    gateway->setText(QStringLiteral("192.168.1.254"));
    emit gateway->editingFinished();
    child<QCheckBox>(d, "cbManualDns")->setChecked(false);
    auto *apply = child<QPushButton>(d, "pbApplyIp");
    QVERIFY(apply->isEnabled());
    apply->click();
    // the master takes its new address and the session ends
    QTRY_COMPARE_WITH_TIMEOUT(m.sim->writes.size(), 5, 15000);
    QCOMPARE(m.sim->writes.at(0).toHex(), QByteArray("0300c0a8010affffff00"));
    QCOMPARE(m.sim->writes.at(1).toHex(), QByteArray("100c00c0a801fe"));
    QCOMPARE(m.sim->writes.at(2).toHex(), QByteArray("10010000000000"));
    QCOMPARE(m.sim->writes.at(3).toHex(), QByteArray("0a00"));
    QVERIFY(m.sim->writes.at(4).startsWith("\x20"));
    QTRY_VERIFY(!m.f.engine()->isConnected());
    QTRY_COMPARE(d.taskStep(), 0);
    QVERIFY(!m.f.oif().isModified());
    QVERIFY(prompts.shown.isEmpty());
}

void TestOhuv02Form::typedAddressIsStoredAsShownOrRefused_data()
{
    addNetworkEntryRows();
}

// What a network box shows is what OK stores and what the dialog shows
// again; any other text is marked with its reason, keeps "Apply now" off
// and OK on the Network tab.
void TestOhuv02Form::typedAddressIsStoredAsShownOrRefused()
{
    QFETCH(QString, field);
    QFETCH(QString, shown);
    QFETCH(bool, accepted);
    RecordingPrompts prompts;
    Master m(QBaseModuleDefs::TypeOhuv02, QVersionNumber(14, 0));
    const MyEthCfg stored = m.module->getParam().getEthCfg();
    QVERIFY(m.open(Master::Offline));
    child<QCheckBox>(m.d(), "cbCloud")->setCheckState(Qt::Checked);
    QLineEdit *box = child<QLineEdit>(m.d(), networkBoxName(field));
    const QString mismatch = enterIpv4Row(box, {child<QPushButton>(m.d(), "pbApplyIp")});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    child<QTabWidget>(m.d(), "tabWidget")->setCurrentIndex(0);
    clickButton(m.d(), "buttonBoxOkCancel", QDialogButtonBox::Ok);
    if (!accepted) {
        // the installer is told which box OK cannot take, and why
        QCOMPARE(prompts.shown.size(), 1);
        QVERIFY2(prompts.shown.first().startsWith(refusalOf(field)), qPrintable(prompts.shown.first()));
        QCOMPARE(m.d().result(), 0);
        QCOMPARE(child<QTabWidget>(m.d(), "tabWidget")->currentWidget()->objectName(), QStringLiteral("tabIP"));
        QCOMPARE(m.module->getParam().getEthCfg(), stored);
        QVERIFY(!m.f.oif().isModified());
        return;
    }
    QVERIFY2(prompts.shown.isEmpty(), qPrintable(prompts.shown.join(" / ")));
    QCOMPARE(m.d().result(), int(QDialog::Accepted));
    QCOMPARE(storedOf(m.module->getParam().getEthCfg(), field).toString(), shown);
    QVERIFY(m.open(Master::Offline));
    QCOMPARE(child<QLineEdit>(m.d(), networkBoxName(field))->text(), shown);
}

void TestOhuv02Form::storedAddressesTheRulesRefuseAreKept_data()
{
    addKeptAddressRows();
}

// A stored address the rules of its box refuse is shown as kept, and an
// untouched OK writes it back as stored; typed over, even with the text it
// showed, it is the installer's, and OK refuses it in a box naming it.
void TestOhuv02Form::storedAddressesTheRulesRefuseAreKept()
{
    QFETCH(MyEthCfg, stored);
    QFETCH(QString, field);
    RecordingPrompts prompts;
    Master m(QBaseModuleDefs::TypeOhuv02, QVersionNumber(14, 0));
    MyParamOjyw param = m.module->getParam();
    param.setEthCfg(stored);
    m.module->setParam(param);
    const QString text = storedOf(stored, field).toString();
    for (bool typed : {false, true}) {
        QVERIFY(m.open(Master::Offline));
        child<QCheckBox>(m.d(), "cbCloud")->setCheckState(Qt::Checked);
        auto *box = child<QLineEdit>(m.d(), networkBoxName(field));
        const QString mismatch = keptMismatch(box, text);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        if (typed)
            QVERIFY(typeOverKept(box, text));
        clickButton(m.d(), "buttonBoxOkCancel", QDialogButtonBox::Ok);
        QCOMPARE(m.module->getParam().getEthCfg(), stored);
        if (!typed) {
            QVERIFY2(prompts.shown.isEmpty(), qPrintable(prompts.shown.join(" / ")));
            QCOMPARE(m.d().result(), int(QDialog::Accepted));
            continue;
        }
        QCOMPARE(m.d().result(), 0);
        QCOMPARE(prompts.shown.size(), 1);
        QVERIFY2(prompts.shown.first().startsWith(refusalOf(field)), qPrintable(prompts.shown.first()));
    }
}

void TestOhuv02Form::openingSaysWhatOkWrites_data()
{
    QTest::addColumn<MyEthCfg>("stored");
    QTest::addColumn<int>("options");
    QTest::addColumn<QStringList>("notes");
    const MyEthCfg fixed = fixedCfg("192.168.1.10", "255.255.255.0", "192.168.1.1", "192.168.1.2");
    MyEthCfg dhcp = fixed;
    dhcp.setDhcp(true);
    QTest::newRow("as the boxes show it") << fixed << 0x14 << QStringList();
    QTest::newRow("an address under DHCP")
        << dhcp << 0x14
        << QStringList{"IP address and netmask: 192.168.1.10 and 255.255.255.0 in the file are not used with DHCP: "
                       "OK writes none"};
    QTest::newRow("no netmask") << fixedCfg("10.1.2.3", "0.0.0.0", "0.0.0.0", "0.0.0.0") << 0x14
                                << QStringList{"Netmask: 0.0.0.0 in the file: OK writes 255.0.0.0, the netmask of "
                                               "the address's class"};
    QTest::newRow("services no box offers")
        << fixed << 0x41 << QStringList{"Services: option bits 0x41 in the file: OK writes 0x10, the services shown"};
}

// What the file holds and OK writes otherwise is said as the dialog opens.
void TestOhuv02Form::openingSaysWhatOkWrites()
{
    QFETCH(MyEthCfg, stored);
    QFETCH(int, options);
    QFETCH(QStringList, notes);
    Master m(QBaseModuleDefs::TypeOhuv02, QVersionNumber(14, 0));
    MyParamOjyw param = m.module->getParam();
    param.setEthCfg(stored);
    param.setServiceOptions(options);
    m.module->setParam(param);
    QVERIFY(m.open(Master::Offline));
    auto *label = child<QLabel>(m.d(), "lblOpeningNotes");
    QCOMPARE(label->isHidden(), notes.isEmpty());
    if (!notes.isEmpty())
        QCOMPARE(label->text(), QStringLiteral("OK changes what the file holds:\n") + notes.join(QLatin1Char('\n')));
}

void TestOhuv02Form::applyNowSendsTheTypedAddress_data()
{
    addIpv4EntryColumns();
    addIpv4EntryRows();
}

// "Apply now" sends the address the box shows, and nothing while it is refused.
void TestOhuv02Form::applyNowSendsTheTypedAddress()
{
    QFETCH(QString, shown);
    QFETCH(bool, accepted);
    RecordingPrompts prompts;
    Master m;
    QVERIFY(m.open());
    QLineEdit *box = child<QLineEdit>(m.d(), "lineEditIP");
    auto *apply = child<QPushButton>(m.d(), "pbApplyIp");
    const QString mismatch = enterIpv4Row(box, {apply});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    apply->click();
    if (!accepted) {
        QCOMPARE(m.d().taskStep(), 0);
        QVERIFY(m.sim->writes.isEmpty());
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!m.sim->writes.isEmpty(), 15000);
    const quint32 ip = QHostAddress(shown).toIPv4Address();
    QCOMPARE(m.sim->writes.first().toHex(), QByteArray("0300") + QByteArray::number(ip, 16) + "ffffff00");
    QTRY_COMPARE_WITH_TIMEOUT(m.d().taskStep(), 0, 15000);
    QVERIFY(!m.f.oif().isModified());
}

void TestOhuv02Form::okWithMismatchWritesAndRestarts()
{
    RecordingPrompts prompts;
    Master m;
    m.sim->stored = fixedCfg("192.168.1.50", "255.255.255.0", "192.168.1.1", "192.168.1.2");
    QVERIFY(m.open());
    ohuv02form &d = m.d();
    child<QCheckBox>(d, "cbCloud")->setCheckState(Qt::Unchecked);
    prompts.answer = QMessageBox::Yes;
    clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(m.sim->restarts, 1, 15000);
    QCOMPARE(m.sim->writtenConfigs.size(), 1);
    QCOMPARE(m.sim->writtenConfigs.first(), m.module->getParam().getEthCfg());
    QTRY_COMPARE(d.result(), int(QDialog::Accepted));
    // the link closes only after the restart was acknowledged
    QTRY_VERIFY(!m.f.engine()->isConnected());
    QVERIFY(prompts.shown.size() >= 2);
    QVERIFY(prompts.shown.at(prompts.shown.size() - 2).contains(QStringLiteral("doesn't match")));
    QVERIFY(prompts.shown.last().contains(QStringLiteral("Restart now")));
}

void TestOhuv02Form::restartGoesOnceOnABadLink_data()
{
    QTest::addColumn<BadBusFault>("fault");
    QTest::addColumn<bool>("silent"); // the master restarts without acknowledging
    for (const auto &row : badBusFaults())
        QTest::newRow(row.first) << row.second << false;
    QTest::newRow("every answer twice, first try refused") << BadBusFault::TwiceAndRefused << false;
    QTest::newRow("restart not acknowledged") << BadBusFault::None << true;
    QTest::newRow("restart not acknowledged, answers late") << BadBusFault::Late << true;
}

// The restart acts at once on the master: whatever the bus does to its
// acknowledgement, it goes once, and an acknowledgement that does not come
// is told before the dialog closes.
void TestOhuv02Form::restartGoesOnceOnABadLink()
{
    QFETCH(BadBusFault, fault);
    QFETCH(bool, silent);
    RecordingPrompts prompts;
    Master m;
    m.sim->stored = fixedCfg("192.168.1.50", "255.255.255.0", "192.168.1.1", "192.168.1.2");
    m.sim->silentRestart = silent;
    QVERIFY(m.open());
    ohuv02form &d = m.d();
    child<QCheckBox>(d, "cbCloud")->setCheckState(Qt::Unchecked);
    prompts.answer = QMessageBox::Yes;
    m.f.master().restartFaultCount();
    applyBadBusFault(m.f.master(), fault);
    clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QTRY_VERIFY_WITH_TIMEOUT(d.result() == QDialog::Accepted || !m.f.engine()->isConnected(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(d.taskStep(), 0, 15000);
    int restartFrames = 0;
    for (const MyFrameDec &frame : m.f.master().receivedFrames())
        restartFrames += frame.getCommand() == MyFrameDecEnum::CORESETSOFT ? 1 : 0;
    const QString noAnswer = QStringLiteral("The master did not answer the restart request: it may not have restarted.");
    // the master went away before the restart, or the write before it was not taken
    const bool restartAsked = std::any_of(prompts.shown.cbegin(), prompts.shown.cend(), [](const QString &text) {
        return text.contains(QStringLiteral("Restart now"));
    });
    if (endsAsOnASteadyLink(fault) || fault == BadBusFault::Late || fault == BadBusFault::Twice || silent)
        QVERIFY(restartAsked);
    if (!restartAsked) {
        QCOMPARE(restartFrames, 0);
        return;
    }
    // A try the master refused (busy, left undone) did not restart it: that
    // one goes again, and the master restarts once; but on a link that
    // doubles answers, a refusal like the one the write before had may be
    // the bus's repeat of it, and then the restart does not go again and the
    // installer is told. Where the write had exactly its own refusal and
    // acknowledgement, the refusal is the restart's own.
    const bool refusedFirst = fault == BadBusFault::RefusedOnce || fault == BadBusFault::TwiceAndRefused;
    // a refusal that comes late, after the restart went, cannot be told
    // from the configuration write's: the restart does not go again
    qInfo().noquote() << "TABLE master restart |" << QTest::currentDataTag() << "|" << restartFrames
                      << "restart frame(s) |" << m.sim->restarts << "restart(s)";
    // a late refusal is the restart's own when its first try was the one
    // refused: then it goes again, and the master restarts once
    const bool ownRefusalLate = fault == BadBusFault::LateRefusal && m.sim->restarts == 1;
    QVERIFY(restartFrames == 1 || ((refusedFirst || ownRefusalLate) && restartFrames == 2));
    QVERIFY(m.sim->restarts <= 1);
    if (refusedFirst)
        QVERIFY(m.sim->restarts == 1 || prompts.shown.contains(noAnswer));
    if (fault == BadBusFault::RefusedOnce)
        QCOMPARE(m.sim->restarts, 1);
    QTRY_COMPARE(d.result(), int(QDialog::Accepted));
    QTRY_VERIFY(!m.f.engine()->isConnected());
    if (silent)
        QCOMPARE(prompts.shown.last(), noAnswer);
    if (refusedFirst && m.sim->restarts == 1)
        QVERIFY(!prompts.shown.contains(noAnswer));
    if (endsAsOnASteadyLink(fault) && !silent)
        QVERIFY(!prompts.shown.contains(noAnswer));
}

// Every write after OK refused at its first try, the refusals coming only
// once the restart went out: they are the writes', and the restart goes once.
void TestOhuv02Form::lateRefusalsOfTheWritesSendNoSecondRestart()
{
    RecordingPrompts prompts;
    Master m;
    m.sim->stored = fixedCfg("192.168.1.50", "255.255.255.0", "192.168.1.1", "192.168.1.2");
    QVERIFY(m.open());
    ohuv02form &d = m.d();
    child<QCheckBox>(d, "cbCloud")->setCheckState(Qt::Unchecked);
    prompts.answer = QMessageBox::Yes;
    MasterSimulator &master = m.f.master();
    QList<MyFrameDec> refusals;
    QByteArray lastTry;
    int restartFrames = 0;
    QObject::connect(&master, &MasterSimulator::frameReceived, &master, [&](const MyFrameDec &frame) {
        const QByteArray text = frame.getFrame(MyFrameDecEnum::FORMAT_ASCII);
        const bool restart = frame.getCommand() == MyFrameDecEnum::CORESETSOFT;
        restartFrames += restart ? 1 : 0;
        const bool firstTry = text != lastTry && frame.getCommand() != MyFrameDecEnum::COACKN;
        lastTry = text;
        master.switches().dropFrames = firstTry && !restart;
        if (master.switches().dropFrames) {
            MyFrameDec refusal;
            refusal.setAnswerHeader(frame.getHeader(), m.module->getSerial());
            refusal.setCommandAndData(MyFrameDecEnum::CONACK, QByteArray(1, char(MyFrameDecEnum::ERRBUSY)));
            refusal.validateFrame(true);
            refusals << refusal;
        }
        if (restart) {
            for (const MyFrameDec &refusal : qAsConst(refusals))
                master.sendFrame(refusal);
            refusals.clear();
        }
    });
    clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QTRY_VERIFY_WITH_TIMEOUT(restartFrames > 0, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(d.taskStep(), 0, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(d.result(), int(QDialog::Accepted), 15000);
    QCOMPARE(restartFrames, 1);
    QCOMPARE(m.sim->restarts, 1);
    // the restart's acknowledgement reads as one a write whose first try was
    // lost still owes: the installer may be told the master may not have
    // restarted, and is told it once
    QVERIFY(prompts.shown.count(QStringLiteral("The master did not answer the restart request: it may not have "
                                               "restarted."))
            <= 1);
}

void TestOhuv02Form::statusReadOnABadLink_data()
{
    addBadBusRows(true);
}

// The status read as the dialog opens, under each fault of the bus: it ends,
// with the accounts read whole or none; on a steady link with both, each
// request written once, and the same as the master holds.
void TestOhuv02Form::statusReadOnABadLink()
{
    QFETCH(BadBusFault, fault);
    RecordingPrompts prompts;
    Master m;
    m.sim->accounts = {account(QStringLiteral("carol"), 0x01), account(QStringLiteral("alice"), 0x02)};
    LogCapture log;
    QVERIFY(m.connectWss());
    m.f.master().restartFaultCount();
    applyBadBusFault(m.f.master(), fault);
    m.dialog.reset(new ohuv02form(nullptr, m.module, m.f.engine(), &m.f.oif(), nullptr));
    // the read has begun once the master was asked its first status request
    QVERIFY(QTest::qWaitFor([&] { return m.sim->ethRequests.contains(0x0B) || m.dialog->taskStep() != 0; }, 15000));
    QVERIFY(QTest::qWaitFor([&] { return m.dialog->taskStep() == 0; }, 60000));
    const auto *model = qobject_cast<QStandardItemModel *>(child<QTableView>(m.d(), "tvPasswords")->model());
    QVERIFY2(model->rowCount() == 0 || model->rowCount() == 2, qPrintable(QString::number(model->rowCount())));
    if (endsAsOnASteadyLink(fault)) {
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->item(0, 0)->text(), QStringLiteral("alice"));
    }
    QCOMPARE(qMax(0, framesWrittenAgainOnACleanLink(m.f.master(), fault)), 0);
}

void TestOhuv02Form::okWithEqualConfigurationCloses()
{
    RecordingPrompts prompts;
    Master m;
    QVERIFY(m.open());
    ohuv02form &d = m.d();
    child<QCheckBox>(d, "cbCloud")->setCheckState(Qt::Checked);
    clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(d.result(), int(QDialog::Accepted), 15000);
    QVERIFY(m.sim->writtenConfigs.isEmpty());
    QCOMPARE(m.sim->restarts, 0);
    QVERIFY(prompts.shown.isEmpty());
    QCOMPARE(m.f.oif().getParamGlobal()->getCloudMode(), qint8(1));
}

void TestOhuv02Form::malformedConfigurationIsNoAnswer()
{
    RecordingPrompts prompts;
    Master m;
    // a cut stream would read as DHCP on without address: a false mismatch
    m.sim->configAnswerOverride = QByteArray::fromHex("2800");
    QVERIFY(m.open());
    ohuv02form &d = m.d();
    child<QCheckBox>(d, "cbCloud")->setCheckState(Qt::Unchecked);
    clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(d.result(), int(QDialog::Accepted), 15000);
    QVERIFY(m.sim->writtenConfigs.isEmpty());
    QCOMPARE(m.sim->restarts, 0);
    QCOMPARE(prompts.shown.size(), 1);
    QVERIFY(prompts.shown.first().startsWith(QStringLiteral("Unable to reach module.")));
}

void TestOhuv02Form::refusedOkWritesNothing()
{
    RecordingPrompts prompts;
    Master m;
    QVERIFY(m.open(Master::Offline));
    ohuv02form &d = m.d();
    child<QLineEdit>(d, "lineEditModuleName")->setText(QStringLiteral("Renamed"));
    child<QCheckBox>(d, "cbManualDns")->setChecked(false);
    child<QCheckBox>(d, "cbCloud")->setCheckState(Qt::PartiallyChecked);
    prompts.answer = QMessageBox::No;
    clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QCOMPARE(prompts.shown.size(), 1);
    QVERIFY(prompts.shown.first().startsWith(QStringLiteral("You do not explicitly setup Orvanta cloud !")));
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(child<QTabWidget>(d, "tabWidget")->currentWidget()->objectName(), QStringLiteral("tabIP"));
    // nothing of the edits reached the model, and the status refresh ended with OK
    QVERIFY(!d.isRefreshingStatus());
    QCOMPARE(m.module->getName(), d.windowTitle());
    QCOMPARE(m.module->getParam().getEthCfg(),
             fixedCfg("192.168.1.10", "255.255.255.0", "192.168.1.1", "192.168.1.2"));
    QVERIFY(!m.f.oif().isModified());

    // a field left invalid keeps OK on the Network tab
    prompts.shown.clear();
    child<QTabWidget>(d, "tabWidget")->setCurrentIndex(0);
    child<QLineEdit>(d, "lineEditIP")->setText(QStringLiteral("192.168.1."));
    clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QCOMPARE(prompts.shown.size(), 1);
    QVERIFY(prompts.shown.first().startsWith(QStringLiteral("The IP address is not taken: ")));
    QCOMPARE(child<QTabWidget>(d, "tabWidget")->currentWidget()->objectName(), QStringLiteral("tabIP"));
    QVERIFY(!m.f.oif().isModified());
}

void TestOhuv02Form::webServicesNeedGatewayAndDns()
{
    RecordingPrompts prompts;
    Master m(QBaseModuleDefs::TypeOhuv02, QVersionNumber(14, 0));
    MyParamOjyw param = m.module->getParam();
    param.setEthCfg(fixedCfg("192.168.1.10", "255.255.255.0", "0.0.0.0", "0.0.0.0"));
    m.module->setParam(param);
    m.f.oif().getParamGlobal()->getNtpInfo().setEnabled(true);
    QVERIFY(m.open(Master::Offline));
    ohuv02form &d = m.d();
    // time from NTP needs a route out: both manual boxes come on
    QVERIFY(child<QCheckBox>(d, "cbManualGw")->isChecked());
    QVERIFY(child<QCheckBox>(d, "cbManualDns")->isChecked());
}

void TestOhuv02Form::okWritesTheEdits()
{
    RecordingPrompts prompts;
    Master m(QBaseModuleDefs::TypeOhuv02, QVersionNumber(14, 0));
    QVERIFY(m.open(Master::Offline));
    ohuv02form &d = m.d();
    child<QLineEdit>(d, "lineEditModuleName")->setText(QStringLiteral("Main master"));
    child<QCheckBox>(d, "cbQol02Wss")->setChecked(false);
    child<QCheckBox>(d, "cbCloud")->setCheckState(Qt::Checked);
    child<QCheckBox>(d, "cbManualDns")->setChecked(false);
    clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(m.module->getName(), QStringLiteral("Main master"));
    QCOMPARE(m.module->getParam().getServiceOptions(), qint32(0x10));
    QCOMPARE(m.module->getParam().getEthCfg(), fixedCfg("192.168.1.10", "255.255.255.0", "192.168.1.1", "0.0.0.0"));
    QCOMPARE(m.f.oif().getParamGlobal()->getCloudMode(), qint8(1));
    QVERIFY(m.f.oif().isModified());
}

// An input whose long push is stored as 1, as a module conversion leaves it,
// with a link on the push: an untouched OK keeps the byte and the link's event.
void TestOhuv02Form::untouchedOkKeepsTheInputsLongPush()
{
    RecordingPrompts prompts;
    Master m(QBaseModuleDefs::TypeOhuv02, QVersionNumber(14, 0));
    QVERIFY(m.module);
    auto *input = dynamic_cast<QInputIo *>(m.module->getIoOfKind(QBaseIoDefs::TypeInputIo, 0));
    QBaseModule *relays = m.f.addModule(QBaseModuleDefs::TypeOkuj01, 0x0402, QVersionNumber(1));
    QVERIFY(input && relays);
    QBaseLink *link = pushLink(m.f, input, relays->getIo(0));
    QVERIFY(link);
    const int push = link->getInputEvent();
    input->setLongPushMode(1);
    QVERIFY(m.open(Master::Offline));
    clickButton(m.d(), "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QCOMPARE(m.d().result(), int(QDialog::Accepted));
    QCOMPARE(int(input->getLongPushMode()), 1);
    QCOMPARE(link->getInputEvent(), push);
}

void TestOhuv02Form::refusesWithoutModule()
{
    RecordingPrompts prompts;
    ParamFormFixture f;
    ohuv02form d(nullptr, nullptr, f.engine(), &f.oif(), nullptr);
    settle();
    QCOMPARE(d.result(), int(QDialog::Rejected));
}

namespace {

// Plays the account editor: fills it and presses OK (or Cancel).
struct EditorInput {
    QString user;
    QString password;
    int pilota = -1;  // -1 leaves the box as preset
    int program = -1;
    bool cancel = false;
};

// `seen` gets the echo mode of the password field of each editor shown.
void playEditor(QList<EditorInput> inputs, QList<int> *seen = nullptr)
{
    auto queue = std::make_shared<QList<EditorInput>>(std::move(inputs));
    ohuv02form::setAccountEditorHook([queue, seen](QDialog *editor) {
        if (seen)
            seen->append(int(editor->findChild<QLineEdit *>(QStringLiteral("accountPassword"))->echoMode()));
        if (queue->isEmpty()) {
            editor->reject();
            return;
        }
        const EditorInput in = queue->takeFirst();
        if (!in.user.isNull())
            editor->findChild<QLineEdit *>(QStringLiteral("accountUser"))->setText(in.user);
        editor->findChild<QLineEdit *>(QStringLiteral("accountPassword"))->setText(in.password);
        auto *pilota = editor->findChild<QCheckBox *>(QStringLiteral("accountPilota"));
        auto *program = editor->findChild<QCheckBox *>(QStringLiteral("accountProgram"));
        if (in.pilota >= 0)
            pilota->setChecked(in.pilota);
        if (in.program >= 0 && program->isEnabled())
            program->setChecked(in.program);
        if (in.cancel)
            editor->reject();
        else
            editor->accept();
    });
}

bool selectAccount(ohuv02form &d, const QString &user)
{
    auto *view = child<QTableView>(d, "tvPasswords");
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() == user) {
            view->setCurrentIndex(model->index(row, 0));
            return true;
        }
    }
    return false;
}

QStringList shownUsers(const ohuv02form &d)
{
    QStringList users;
    const QAbstractItemModel *model = child<QTableView>(d, "tvPasswords")->model();
    for (int row = 0; row < model->rowCount(); ++row)
        users << model->index(row, 0).data().toString();
    return users;
}

} // namespace

void TestOhuv02Form::accountsAddedEditedRemoved()
{
    RecordingPrompts prompts;
    Master m;
    QVERIFY(m.open());
    ohuv02form &d = m.d();
    QVERIFY(child<QWidget>(d, "tabPasswords")->isEnabled());
    QVERIFY(shownUsers(d).isEmpty());

    // the first account is an admin whatever the box said
    QList<int> editors;
    playEditor({{QStringLiteral("alice"), QStringLiteral("Secret-1"), 0, 0}}, &editors);
    child<QPushButton>(d, "pbAddAccount")->click();
    QTRY_COMPARE_WITH_TIMEOUT(shownUsers(d), QStringList{QStringLiteral("alice")}, 15000);
    QCOMPARE(m.sim->accountRecords.last().getService(), 0x01);
    QCOMPARE(m.sim->accountRecords.last().getPassword(), QByteArray("Secret-1"));
    QCOMPARE(editors.size(), 1);

    // a second account gets the Pilota right only, and may become an admin
    playEditor({{QStringLiteral("bob"), QStringLiteral("Secret-2")}});
    child<QPushButton>(d, "pbAddAccount")->click();
    QTRY_COMPARE_WITH_TIMEOUT(shownUsers(d), QStringList({QStringLiteral("alice"), QStringLiteral("bob")}), 15000);
    QCOMPARE(m.sim->accountRecords.last().getService(), 0x02);

    // editing the only admin keeps its right
    QVERIFY(selectAccount(d, QStringLiteral("alice")));
    playEditor({{QString(), QStringLiteral("Secret-3"), 1, 0}});
    child<QPushButton>(d, "pbEditAccount")->click();
    QTRY_COMPARE_WITH_TIMEOUT(m.sim->accountRecords.size(), 3, 15000);
    QCOMPARE(m.sim->accountRecords.last().getUser(), QStringLiteral("alice"));
    QCOMPARE(m.sim->accountRecords.last().getService(), 0x03);
    QTRY_COMPARE(d.taskStep(), 0);

    // the only admin cannot go while another account exists
    QTRY_VERIFY(selectAccount(d, QStringLiteral("alice")));
    prompts.shown.clear();
    child<QPushButton>(d, "pbRemoveAccount")->click();
    QCOMPARE(prompts.shown, QStringList{QStringLiteral("You can not remove the only admin account !")});
    QTest::qWait(50);
    QCOMPARE(m.sim->accountRecords.size(), 3);

    // removing bob sends his name and nothing of a password
    QVERIFY(selectAccount(d, QStringLiteral("bob")));
    child<QPushButton>(d, "pbRemoveAccount")->click();
    QTRY_COMPARE_WITH_TIMEOUT(shownUsers(d), QStringList{QStringLiteral("alice")}, 15000);
    QCOMPARE(m.sim->accountRecords.last().getUser(), QStringLiteral("bob"));
    QVERIFY(m.sim->accountRecords.last().getPassword().isEmpty());

    // no right and no password: asked about the password, then written disabled
    prompts.shown.clear();
    playEditor({{QStringLiteral("dave"), QString(), 0, 0}});
    child<QPushButton>(d, "pbAddAccount")->click();
    QCOMPARE(prompts.shown, QStringList{QStringLiteral("Are you sure you do not want to set a password for this user ?")});
    QTRY_COMPARE_WITH_TIMEOUT(m.sim->accountRecords.size(), 5, 15000);
    QCOMPARE(m.sim->accountRecords.last().getUser(), QStringLiteral("dave"));
    QCOMPARE(m.sim->accountRecords.last().getService(), 0);
    QVERIFY(m.sim->accountRecords.last().getPassword().isEmpty());
    ohuv02form::setAccountEditorHook(nullptr);

    // no frame-log line holds a password; the dialog goes before the engine
    // it may still listen to, as in the program
    m.dialog.reset();
    const QByteArray log = m.f.closeEngineAndReadFrameLog();
    QVERIFY(!log.isEmpty());
    for (const char *password : {"Secret-1", "Secret-2", "Secret-3"})
        QVERIFY2(!log.contains(password), password);
}

void TestOhuv02Form::editorRefusals_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("pilota");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("answer");
    const int yes = QMessageBox::Yes;
    QTest::newRow("no name") << "" << "pw" << 1 << "You must specify a username !" << yes;
    QTest::newRow("right without password") << "carol" << "" << 1
                                            << "An account with access rights needs a password !" << yes;
    QTest::newRow("outside Latin-1") << "carol" << QStringLiteral("pass\u20AC") << 1
                                     << "The username and the password may only hold Western European (Latin-1) "
                                        "characters."
                                     << yes;
    QTest::newRow("no right, no password, not confirmed")
        << "carol" << "" << 0 << "Are you sure you do not want to set a password for this user ?"
        << int(QMessageBox::No);
}

void TestOhuv02Form::editorRefusals()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, pilota);
    QFETCH(QString, message);
    QFETCH(int, answer);
    password.replace(QStringLiteral("\\u20AC"), QString(QChar(0x20AC)));
    RecordingPrompts prompts;
    prompts.answer = QMessageBox::StandardButton(answer);
    Master m;
    m.sim->accounts = {account(QStringLiteral("alice"), 0x03)};
    QVERIFY(m.open());
    ohuv02form &d = m.d();
    QList<int> editors;
    // refused, then cancelled: nothing is sent
    playEditor({{user, password, pilota, 0}, {QString(), QString(), -1, -1, true}}, &editors);
    child<QPushButton>(d, "pbAddAccount")->click();
    QCOMPARE(editors.size(), 2);
    QCOMPARE(prompts.shown, QStringList{message});
    QCOMPARE(editors.first(), int(QLineEdit::Password));
    settle();
    QCOMPARE(d.pendingSteps(), QList<int>());
    QVERIFY(m.sim->accountRecords.isEmpty());
    ohuv02form::setAccountEditorHook(nullptr);
}

void TestOhuv02Form::twoChangesSendTwoRecords()
{
    RecordingPrompts prompts;
    Master m;
    m.sim->accounts = {account(QStringLiteral("alice"), 0x03)};
    QVERIFY(m.open());
    ohuv02form &d = m.d();
    playEditor({{QStringLiteral("bob"), QStringLiteral("b-pass")}, {QStringLiteral("carol"), QStringLiteral("c-pass")}});
    child<QPushButton>(d, "pbAddAccount")->click();
    child<QPushButton>(d, "pbAddAccount")->click();
    QTRY_COMPARE_WITH_TIMEOUT(m.sim->accountRecords.size(), 2, 15000);
    QCOMPARE(m.sim->accountRecords.at(0).getUser(), QStringLiteral("bob"));
    QCOMPARE(m.sim->accountRecords.at(1).getUser(), QStringLiteral("carol"));
    QTRY_COMPARE_WITH_TIMEOUT(shownUsers(d).size(), 3, 15000);
    ohuv02form::setAccountEditorHook(nullptr);
}

void TestOhuv02Form::plainLinkAsksBeforeAccounts_data()
{
    QTest::addColumn<bool>("agreed");
    QTest::newRow("installer agrees") << true;
    QTest::newRow("installer declines") << false;
}

void TestOhuv02Form::plainLinkAsksBeforeAccounts()
{
    QFETCH(bool, agreed);
    RecordingPrompts prompts;
    prompts.answer = agreed ? QMessageBox::Yes : QMessageBox::No;
    Master m;
    m.sim->accounts = {account(QStringLiteral("alice"), 0x03)};
    QVERIFY(m.open(Master::Udp));
    ohuv02form &d = m.d();
    QCOMPARE(prompts.shown.size(), 1);
    QVERIFY(prompts.shown.first().startsWith(QStringLiteral("The link to the master is not encrypted")));
    QCOMPARE(m.sim->ethRequests.contains(0x1C), agreed);
    QCOMPARE(shownUsers(d), agreed ? QStringList{QStringLiteral("alice")} : QStringList());

    playEditor({{QStringLiteral("bob"), QStringLiteral("b-pass")}});
    child<QPushButton>(d, "pbAddAccount")->click();
    if (agreed) {
        QTRY_COMPARE_WITH_TIMEOUT(m.sim->accountRecords.size(), 1, 15000);
    } else {
        QTRY_COMPARE(d.taskStep(), 0);
        settle();
        QTRY_COMPARE(d.taskStep(), 0);
        QVERIFY(m.sim->accountRecords.isEmpty());
        // the refused account says why, and the page stays as it was
        QCOMPARE(prompts.shown.size(), 2);
        QVERIFY(prompts.shown.last().startsWith(QStringLiteral("The account was not changed")));
        QCOMPARE(shownUsers(d), QStringList());
    }
    // asked once for the whole dialog
    QCOMPARE(prompts.shown.size(), agreed ? 1 : 2);
    ohuv02form::setAccountEditorHook(nullptr);
}

void TestOhuv02Form::clearCardLogAndDhcpServer()
{
    RecordingPrompts prompts;
    Master m;
    QVERIFY(m.open());
    ohuv02form &d = m.d();
    m.sim->writes.clear();
    d.cb_pbDhcpServer_clicked();
    // the switch, the reboot hint, then a status read
    QTRY_COMPARE_WITH_TIMEOUT(m.sim->writes.size(), 1, 15000);
    QCOMPARE(m.sim->writes.first().toHex(), (QByteArray::fromHex("23") + MyFrameConstants::guardWord() + QByteArray::fromHex("01")).toHex());
    QTRY_VERIFY(prompts.shown.join(QLatin1Char('\n')).contains(QStringLiteral("Please reboot (power-off) the")));
    const int reads = m.sim->ethRequests.count(0x0B);
    QTRY_VERIFY_WITH_TIMEOUT(m.sim->ethRequests.count(0x0B) > reads && d.taskStep() == 0, 15000);

    child<QPushButton>(d, "pbClearCardLog")->click();
    QTRY_COMPARE_WITH_TIMEOUT(m.sim->writes.size(), 2, 15000);
    QVERIFY(m.sim->writes.last().startsWith(QByteArray::fromHex("5204") + MyFrameConstants::guardWord()));
}

void TestOhuv02Form::logClearingAndUpgradeAskFirst_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<bool>("agreed");
    QTest::addColumn<QByteArray>("request");
    const QByteArray clear = QByteArray::fromHex("5204") + MyFrameConstants::guardWord();
    const QByteArray upgrade = QByteArray::fromHex("520a") + MyFrameConstants::guardWord();
    QTest::newRow("Clear log, No") << QByteArray("pbClearCardLog") << false << clear;
    QTest::newRow("Clear log, Yes") << QByteArray("pbClearCardLog") << true << clear;
    QTest::newRow("Upgrade, No") << QByteArray("pbOvGwUpgrade") << false << upgrade;
    QTest::newRow("Upgrade, Yes") << QByteArray("pbOvGwUpgrade") << true << upgrade;
}

// Clearing the card log and upgrading the bus gateway are asked first;
// a started upgrade leaves its button off, so no second one can follow.
void TestOhuv02Form::logClearingAndUpgradeAskFirst()
{
    QFETCH(QByteArray, button);
    QFETCH(bool, agreed);
    QFETCH(QByteArray, request);
    RecordingPrompts prompts;
    Master m;
    QVERIFY(m.open());
    ohuv02form &d = m.d();
    m.sim->writes.clear();
    prompts.shown.clear();
    prompts.answer = agreed ? QMessageBox::Yes : QMessageBox::No;
    auto *pushButton = child<QPushButton>(d, button.constData());
    QVERIFY(pushButton->isEnabled());
    pushButton->click();
    QCOMPARE(prompts.shown.size(), 1);
    QCOMPARE(d.pendingSteps().isEmpty(), !agreed);
    if (agreed) {
        QTRY_COMPARE_WITH_TIMEOUT(m.sim->writes.size(), 1, 15000);
        QVERIFY(m.sim->writes.first().startsWith(request));
    }
    QTRY_COMPARE_WITH_TIMEOUT(d.taskStep(), 0, 15000);
    if (button == "pbOvGwUpgrade")
        QCOMPARE(pushButton->isEnabled(), !agreed);
    if (!agreed)
        QVERIFY(m.sim->writes.isEmpty());
}

// An answer that fails its check says why and is no answer: the step waits
// on, asks again, and its time-out decides. The bus gateway's step is then
// skipped and the read goes on; any other step ends the read there. Either
// way no "Wrong reply" moves the read to the next step.
// The answer for the account before coming ahead of the awaited one (the
// first try's answer after the retry went out) is not the awaited one: the
// list is read whole all the same.
void TestOhuv02Form::accountsReadPastStaleAnswers()
{
    RecordingPrompts prompts;
    Master m;
    m.sim->accounts = {account(QStringLiteral("carol"), 0x01), account(QStringLiteral("alice"), 0x02),
                       account(QStringLiteral("bob"), 0x03)};
    m.sim->staleAccountAnswers = true;
    LogCapture log(false);
    QVERIFY(m.open());
    const auto *model = qobject_cast<QStandardItemModel *>(child<QTableView>(m.d(), "tvPasswords")->model());
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->item(0, 0)->text(), QStringLiteral("alice"));
    QCOMPARE(model->item(2, 0)->text(), QStringLiteral("carol"));
    // each account asked once
    QCOMPARE(m.sim->ethRequests.count(0x1C), 4);
    QVERIFY(!log.containsPart(QStringLiteral("Account list ends")));
}

void TestOhuv02Form::refusedAnswerEndsTheRead_data()
{
    QTest::addColumn<QByteArray>("mac");
    QTest::addColumn<QByteArray>("busGateway");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("readGoesOn");
    // five MAC bytes: the engine hands the answer over, the dialog cannot use it
    QTest::newRow("MAC of five bytes") << QByteArray::fromHex("001a2b3c4d") << QByteArray::fromHex("070109")
                                       << QString() << false;
    QTest::newRow("bus gateway of three bytes") << QByteArray::fromHex("001a2b3c4d5e") << QByteArray::fromHex("07")
                                                << QStringLiteral("Not enough param") << true;
}

void TestOhuv02Form::refusedAnswerEndsTheRead()
{
    QFETCH(QByteArray, mac);
    QFETCH(QByteArray, busGateway);
    QFETCH(QString, warning);
    QFETCH(bool, readGoesOn);
    RecordingPrompts prompts;
    Master m;
    m.sim->mac = mac;
    m.sim->busGateway = busGateway;
    LogCapture log;
    QVERIFY(m.open(Master::Wss, false));
    ohuv02form &d = m.d();
    if (!warning.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(warning), 15000);
    if (readGoesOn) {
        QTRY_VERIFY_WITH_TIMEOUT(log.containsPart(QStringLiteral("skip this step")), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!d.ipStatusWidget()->getMacAddress().isEmpty(), 30000);
        QVERIFY(!log.containsPart(QStringLiteral("Wrong reply received")));
        return;
    }
    // the request is asked again while the step waits, until its time-out
    QTRY_VERIFY_WITH_TIMEOUT(m.sim->ethRequests.count(0x02) > 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(log.containsPart(QStringLiteral("No reply from Module.")), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(d.taskStep(), 0, 15000);
    QVERIFY(d.ipStatusWidget()->getMacAddress().isEmpty());
    QVERIFY(!log.containsPart(QStringLiteral("Wrong reply received")));
    // and the next refresh runs again
    m.sim->mac = QByteArray::fromHex("001a2b3c4d5e");
    d.cb_refreshStatusTimer_timeout();
    QTRY_VERIFY_WITH_TIMEOUT(!d.ipStatusWidget()->getMacAddress().isEmpty(), 15000);
}

void TestOhuv02Form::disabledPasswordsPageSkipsAccounts()
{
    RecordingPrompts prompts;
    // up to 2.0.0 the page is off: the accounts are not asked, so no time-out ends the read
    Master m(QBaseModuleDefs::TypeOhuv03, QVersionNumber(2, 0));
    m.sim->accounts = {account(QStringLiteral("alice"), 0x03)};
    QVERIFY(m.open());
    ohuv02form &d = m.d();
    QVERIFY(!child<QWidget>(d, "tabPasswords")->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(d.taskStep(), 0, 15000);
    QVERIFY(!m.sim->ethRequests.contains(0x1C));
    QVERIFY(m.sim->ethRequests.contains(0x06));
}

void TestOhuv02Form::updateStatusIsPlainText()
{
    RecordingPrompts prompts;
    Master m;
    QVERIFY(m.open(Master::Offline));
    ohuv02form &d = m.d();
    m.module->setUpdateStatus(QStringLiteral("<a href=x>done</a>"));
    m.module->setUpdateStatusTime(QDateTime::currentDateTime().addSecs(-3675));
    d.cb_module_newUpdateStatus(m.module->getUpdateStatus());
    const QString text = child<QLabel>(d, "lbStatus")->text();
    QVERIFY2(text.contains(QStringLiteral("&lt;a href=x&gt;done&lt;/a&gt;")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("(1:01:15 ago)")) || text.contains(QStringLiteral("(1:01:16 ago)")),
             qPrintable(text));
}

void TestOhuv02Form::accessEventsAndCards()
{
    RecordingPrompts prompts;
    Master m(QBaseModuleDefs::TypeOhuv04, QVersionNumber(27, 2));
    QVERIFY(m.open(Master::Offline));
    ohuv02form &d = m.d();
    MyCardAccessItem card;
    card.setUuid("0A1B");
    card.setName(QStringLiteral("Front door"));
    auto event = QSharedPointer<MyStatusData>::create();
    event->setAddress(m.module->getSerial());
    event->setStatusType(40);
    event->setValueList({{0, QVariant::fromValue(card)}, {0, QVariant(3)}, {1, QVariant::fromValue(card)}});
    emit m.f.oif().moduleStatusChanged(event);
    emit m.f.oif().moduleStatusChanged(event);
    auto *log = child<QTableWidget>(d, "tableCardLog");
    auto *cards = child<QTableWidget>(d, "tableCardMgmt");
    // two events of one new card: two log rows, one card
    QCOMPARE(log->rowCount(), 2);
    QCOMPARE(log->item(0, 1)->text(), QStringLiteral("2587 (0x0A1B)"));
    QCOMPARE(cards->rowCount(), 1);
    QVERIFY(m.f.oif().getCardAccessHash().contains(card.getFullUuid()));
    QVERIFY(m.f.oif().isModified());

    // an alias is a change of the installation
    m.f.oif().setModified(false);
    cards->setCurrentCell(0, 1);
    QVERIFY(child<QPushButton>(d, "pbAssignToken")->isEnabled());
    prompts.texts = QStringList{QStringLiteral("Garage tag")};
    child<QPushButton>(d, "pbAssignToken")->click();
    QCOMPARE(cards->item(0, 1)->text(), QStringLiteral("Garage tag"));
    QCOMPARE(m.f.oif().getCardAccessHash().value(card.getFullUuid())->getName(), QStringLiteral("Garage tag"));
    QVERIFY(m.f.oif().isModified());

    // so is the removal of a card no link uses
    m.f.oif().setModified(false);
    cards->setCurrentCell(0, 1);
    child<QPushButton>(d, "pbReleaseToken")->click();
    QCOMPARE(cards->rowCount(), 0);
    QVERIFY(m.f.oif().getCardAccessHash().isEmpty());
    QVERIFY(m.f.oif().isModified());
    QVERIFY(!child<QPushButton>(d, "pbReleaseToken")->isEnabled());

    // a card an access-control link uses keeps its token
    emit m.f.oif().moduleStatusChanged(event);
    QCOMPARE(cards->rowCount(), 1);
    QBaseModule *keys = m.f.addModule<QBaseModule>(QBaseModuleDefs::TypeOhuv02, 7, QVersionNumber(27, 2));
    QVERIFY(keys);
    QBaseIo *door = keys->getIoOfKind(QBaseIoDefs::TypeAccessControlIo, 0);
    QBaseIo *output = keys->getIoOfKind(QBaseIoDefs::TypeTorIo, 0);
    QVERIFY(door && output);
    QBaseLink *link = m.f.oif().CreateNewLinkItem(door, output);
    QVERIFY(link);
    door->addLink(link, false);
    link->setAccessCtrlParam(new MyParamLinkAccessCtrl);
    link->setAccessCardUuid(card.getFullUuid());
    cards->clearSelection();
    cards->setCurrentCell(0, 1);
    QVERIFY(child<QPushButton>(d, "pbAssignToken")->isEnabled());
    QVERIFY(!child<QPushButton>(d, "pbReleaseToken")->isEnabled());

    // events of other modules are not this master's
    const int logged = log->rowCount();
    event->setAddress(m.module->getSerial() + 1);
    emit m.f.oif().moduleStatusChanged(event);
    QCOMPARE(log->rowCount(), logged);
}

// "Assign token" comes on with any change of the selection; "Remove token"
// follows the card of the current row while there is one.
void TestOhuv02Form::tokenButtonsFollowTheCurrentCard()
{
    RecordingPrompts prompts;
    Master m(QBaseModuleDefs::TypeOhuv04, QVersionNumber(27, 2));
    MyCardAccessItem card;
    card.setUuid("0A1B");
    card.setName(QStringLiteral("Front door"));
    m.f.oif().addCardAccessItem(card.getFullUuid(), QSharedPointer<MyCardAccessItem>::create(card));
    QVERIFY(m.open(Master::Offline));
    ohuv02form &d = m.d();
    auto *cards = child<QTableWidget>(d, "tableCardMgmt");
    auto *assign = child<QPushButton>(d, "pbAssignToken");
    auto *release = child<QPushButton>(d, "pbReleaseToken");
    QCOMPARE(cards->rowCount(), 1);
    cards->setCurrentCell(0, 1);
    QVERIFY(assign->isEnabled() && release->isEnabled());
    // the row stays current without being selected
    cards->clearSelection();
    QVERIFY(cards->currentIndex().isValid());
    QVERIFY(assign->isEnabled());
    QVERIFY(release->isEnabled());
    // and with an alias typed, the current row's card takes it
    prompts.texts = QStringList{QStringLiteral("Garage tag")};
    assign->click();
    QCOMPARE(cards->item(0, 1)->text(), QStringLiteral("Garage tag"));
}

// The events the master keeps are shown as the live ones are: each row its
// own time, card and alias, in Qt's text date form.
void TestOhuv02Form::cardLogOfTheMaster()
{
    RecordingPrompts prompts;
    Master m;
    QVERIFY(m.module->getIoCountOfKind(40) > 0);
    const QDateTime first(QDate(2026, 3, 2), QTime(8, 30, 5), Qt::UTC);
    struct Event {
        const char *uuid;
        const char *name;
        QDateTime when;
    };
    const Event events[] = {{"0A1B", "Front door", first},
                            {"00FF", "Garage", first.addDays(-40)},
                            {"1234", "Cellar", first.addDays(12).addSecs(3600)}};
    QSet<QString> expected;
    for (const Event &e : events) {
        MyCardAccessItem card;
        card.setUuid(e.uuid);
        card.setName(QString::fromLatin1(e.name));
        m.sim->cardLog.append({card, e.when});
        expected << QStringList{e.when.toString(Qt::TextDate), Ohuv02Steps::cardIdText(e.uuid),
                                QString::fromLatin1(e.name)}
                        .join(QLatin1Char('|'));
    }
    QVERIFY(m.open());
    auto *log = child<QTableWidget>(m.d(), "tableCardLog");
    QTRY_COMPARE_WITH_TIMEOUT(log->rowCount(), 3, 15000);
    QSet<QString> shown;
    for (int row = 0; row < log->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < 3; ++column)
            cells << (log->item(row, column) ? log->item(row, column)->text() : QStringLiteral("(none)"));
        shown << cells.join(QLatin1Char('|'));
    }
    QCOMPARE(shown, expected);
}

void TestOhuv02Form::malformedRecordAnswersAreLogged_data()
{
    QTest::addColumn<quint8>("kind");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("warning");
    // the data after the module type, by the kind asked
    QTest::newRow("card log of another IO type") << quint8(0x04) << QByteArray::fromHex("05290000")
                                                 << QStringLiteral("Incorrect IO type 5205290000");
    QTest::newRow("sessions of another service")
        << quint8(0x06) << QByteArray::fromHex("07" "00000002" "00000006" "00000004" "00000001")
        << QStringLiteral("OHUV_SESSIONSCOUNT : Unhandled service 2");
    QTest::newRow("sessions of another protocol")
        << quint8(0x06) << QByteArray::fromHex("07" "00000001" "00000011" "00000004" "00000001")
        << QStringLiteral("OHUV_SESSIONSCOUNT : Unhandled protocol 17");
    QTest::newRow("cloud information cut short") << quint8(0x13) << QByteArray::fromHex("15")
                                                 << QStringLiteral("Not enough param");
}

// An answer of the right kind that the dialog cannot use says why in the
// log; the step waits on until its time-out ends the read.
void TestOhuv02Form::malformedRecordAnswersAreLogged()
{
    QFETCH(quint8, kind);
    QFETCH(QByteArray, answer);
    QFETCH(QString, warning);
    RecordingPrompts prompts;
    Master m;
    m.sim->dataAnswerOverride.insert(kind, answer);
    LogCapture log;
    QVERIFY(m.open(Master::Wss, false));
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(warning), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(log.containsPart(QStringLiteral("No reply from Module.")), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(m.d().taskStep(), 0, 15000);
}

// A tick of the status refresh while a task runs queues nothing and says so.
void TestOhuv02Form::refreshWaitsForTheRunningTask()
{
    RecordingPrompts prompts;
    Master m;
    // the read waits at the MAC address, which the master leaves unanswered
    m.sim->silentEth.insert(0x02);
    QVERIFY(m.open(Master::Wss, false));
    ohuv02form &d = m.d();
    QTRY_COMPARE_WITH_TIMEOUT(d.taskStep(), 4, 15000);
    LogCapture log;
    const int step = d.taskStep();
    d.cb_refreshStatusTimer_timeout();
    QVERIFY2(log.contains(QStringLiteral("Not idle task, ignore timer %1").arg(step)),
             qPrintable(log.messages().join(QLatin1Char('\n'))));
    QVERIFY(d.pendingSteps().isEmpty());
}

void TestOhuv02Form::formAsBuilt()
{
    RecordingPrompts prompts;
    Master m;
    m.f.oif().getParamGlobal()->setDebugMenuOn(true);
    QVERIFY(m.open(Master::Offline));
    ohuv02form &d = m.d();
    QCOMPARE(child<QTabWidget>(d, "tabWidget")->currentIndex(), 0);
    QCOMPARE(child<QTabWidget>(d, "tabWidget_2")->currentIndex(), 1);
    QVERIFY(tabNames(d).contains(QStringLiteral("tabDebug")));
    QVERIFY(!child<QPushButton>(d, "pbAssignToken")->isEnabled());
    QVERIFY(!child<QPushButton>(d, "pbReleaseToken")->isEnabled());
    QVERIFY(child<QCheckBox>(d, "cbCloud")->isTristate());
    struct Range {
        const char *name;
        int min, max, value;
    };
    for (const Range &r : {Range{"spinMinDimVal1", 1, 100, 10}, Range{"spinMaxDimVal2", 50, 100, 100}}) {
        auto *spin = child<QSpinBox>(d, r.name);
        QCOMPARE(spin->minimum(), r.min);
        QCOMPARE(spin->maximum(), r.max);
        QCOMPARE(spin->value(), r.value);
    }
    QCOMPARE(child<QLineEdit>(d, "lineEditOut10V2")->maxLength(), 63);
    QCOMPARE(child<QLineEdit>(d, "lineEditModuleName")->maxLength(), 63);
    QCOMPARE(child<QLabel>(d, "lbStatCfgQol2Wss")->text(), QStringLiteral("WSS"));
}

QTEST_MAIN(TestOhuv02Form)
#include "tst_ohuv02form.moc"
