#include <algorithm>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QApplication>
#include <QTimer>
#include <QtTest>

#include "notsentscene.h"
#include "ModuleObj/mybasejywmodule.h"
#include "ModuleObj/mygenmodbusmodule.h"
#include "ParamObj/myparamglobal.h"
#include "myframeconstants.h"
#include "myframedecenum.h"
#include "myovftdi.h"
#include "mydoorstationscanform.h"
#include "myipstatuswidget.h"
#include "mymodbusmodulelistwidget.h"
#include "ipv4entryrows.h"
#include "ojyw01form.h"
#include "status/mycloudstatus.h"
#include "ovclock.h"
#include "paramformfixture.h"
#include "logcapture.h"
#include "simcertificates.h"
#include "simnetworkgateway.h"

namespace {
constexpr quint32 kSerial = (93u << 24) | 5;

// The test CA and the master simulator's certificate, made once.
SimCertificates &gatewayTestCertificates()
{
    static SimCertificates certs;
    return certs;
}

enum class Link { Udp, Wss };

// Whether one of the COETH frames kept by the gateway has this first byte.
bool sentOp(const QList<QByteArray> &ethFrames, int op)
{
    return std::any_of(ethFrames.cbegin(), ethFrames.cend(),
                       [op](const QByteArray &frame) { return !frame.isEmpty() && quint8(frame.at(0)) == op; });
}

// A network gateway of the installation at a firmware version, and its
// dialog (the engine is not connected unless the test connects it).
struct Gateway {
    ParamFormFixture f;
    MyJyw02Module *module;
    QScopedPointer<ojyw01form> dialog;

    SimNetworkGateway *peer = nullptr;
    RecordingPrompts prompts;

    explicit Gateway(const QVersionNumber &version, qint32 options = 0, bool connect = false)
        : module(QBaseModule::make<MyJyw02Module>(kSerial, version))
    {
        peer = new SimNetworkGateway(kSerial, version);
        f.master().addModule(peer);
        f.oif().addModule(module);
        module->setName(QStringLiteral("Gateway"));
        MyParamOjyw param = *module->getParam();
        param.setEthCfg(fixedEthCfg());
        param.setServiceOptions(options);
        module->setParam(param);
        if (connect)
            QVERIFY_CONNECT(f.connect());
        dialog.reset(new ojyw01form(nullptr, module, f.engine(), &f.oif()));
    }
    static void QVERIFY_CONNECT(bool ok) { QVERIFY(ok); }
    // Links the engine to the master simulator over UDP or its secure
    // WebSocket; `throughGateway`: the program's link is the gateway itself.
    bool connectLink(Link kind, bool throughGateway = false)
    {
        QString url;
        if (kind == Link::Udp) {
            if (!f.master().startUdp())
                return false;
            url = QStringLiteral("udp://127.0.0.1:%1").arg(f.master().udpPort());
        } else {
            f.master().setLoginMode(MasterSimulator::LoginNone);
            if (!f.master().startWebSocket(true, gatewayTestCertificates().serverCertificate(),
                                           gatewayTestCertificates().serverKey()))
                return false;
            url = QStringLiteral("wss://127.0.0.1:%1").arg(f.master().webSocketPort());
        }
        if (throughGateway) {
            f.master().setMasterSerial(kSerial);
            url += QStringLiteral("?serial=0x%1").arg(kSerial, 8, 16, QLatin1Char('0'));
        }
        return f.engine()->connectPort(url)
            && QTest::qWaitFor(
                [this] { return f.engine()->getOhuvPort()->getSessionState() == MyOvFtdi::SessionOpened; }, 10000);
    }
    // The dialog opened over the link, its opening's refresh over and the
    // frames it sent forgotten.
    bool openSettled(Link kind)
    {
        if (!connectLink(kind))
            return false;
        dialog.reset(new ojyw01form(nullptr, module, f.engine(), &f.oif()));
        if (!QTest::qWaitFor([this] { return !peer->ethFrames.isEmpty(); }, 10000)
            || !QTest::qWaitFor([this] { return dialog->taskIndex() == 0 && dialog->pendingTasks().isEmpty(); },
                                10000))
            return false;
        peer->ethFrames.clear();
        return true;
    }
    bool waitIdle()
    {
        return QTest::qWaitFor([this] { return !dialog->isTaskRunning() && dialog->pendingTasks().isEmpty(); },
                               20000);
    }
    // The dialog opened over the secure link on a gateway that holds one
    // account, its first refresh done.
    bool openHolding(const QString &user, const QByteArray &password)
    {
        MyAceItem account;
        account.setUser(user);
        account.setPassword(password, "salt");
        account.setService(2);
        peer->accounts << account;
        if (!connectLink(Link::Wss))
            return false;
        dialog.reset(new ojyw01form(nullptr, module, f.engine(), &f.oif()));
        return QTest::qWaitFor([this] { return !peer->ethFrames.isEmpty(); }, 10000) && waitIdle();
    }
    template <typename T> T *child(const char *name) const { return dialog->findChild<T *>(QLatin1String(name)); }
    void pressOk() { child<QDialogButtonBox>("buttonBoxOkCancel")->button(QDialogButtonBox::Ok)->click(); }
    QStringList tabs() const
    {
        QStringList names;
        auto *tabs = child<QTabWidget>("tabWidget");
        for (int i = 0; i < tabs->count(); ++i)
            names << tabs->widget(i)->objectName();
        return names;
    }
};
} // namespace

Q_DECLARE_METATYPE(Link)

class TestOjyw01Form : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opensWithItsPages();
    void zeroAddressIsShownAsStored();
    void notAGatewayClosesItself();
    void versionDependentWidgets_data();
    void versionDependentWidgets();
    void okWritesNameIpAndServices();
    void typedAddressIsStoredAsShownOrRefused_data();
    void typedAddressIsStoredAsShownOrRefused();
    void storedAddressesTheRulesRefuseAreKept_data();
    void storedAddressesTheRulesRefuseAreKept();
    void openingSaysWhatOkWrites();
    void applyNowSendsTheTypedAddress_data();
    void applyNowSendsTheTypedAddress();
    void refusedOkWritesNothing();
    void cancelForwardsToTheDoorStations();
    void modbusRemovalWaitsForOk_data();
    void modbusRemovalWaitsForOk();
    void applyNowFollowsTheFields_data();
    void applyNowFollowsTheFields();
    void applyNowSendsTheTypedSettingsOnce_data();
    void applyNowSendsTheTypedSettingsOnce();
    void applyNowOnACleanLinkEndsWithoutAWord_data();
    void applyNowOnACleanLinkEndsWithoutAWord();
    void applyNowEndsOnItsOwnNotSentOnly_data() { NotSentScene::addRows(); }
    void applyNowEndsOnItsOwnNotSentOnly();
    void applyNowWriteWithItsAcknowledgementsLostMayHaveActed_data();
    void applyNowWriteWithItsAcknowledgementsLostMayHaveActed();
    void applyNowOutlastsTheEnd_data();
    void applyNowOutlastsTheEnd();
    void statusPageShowsWhatTheRefreshRead();
    void refreshFillsTheNetworkStatus();
    void setAsConfigTakesTheDevicesSettings_data();
    void setAsConfigTakesTheDevicesSettings();
    void taskAskedAsTheRefreshEndsRuns();
    void versionAnswerFollowsTheModule_data();
    void versionAnswerFollowsTheModule();
    void refreshFollowsTheFirmwareAndAsksBeforeAccounts_data();
    void refreshFollowsTheFirmwareAndAsksBeforeAccounts();
    void statusLineEscapesTheModulesText();
    void accountEditor_data();
    void accountEditor();
    void accountWriteAsksOverAPlainLink_data();
    void accountWriteAsksOverAPlainLink();
    void accountsOverTheSecureLink();
    void accountTableShowsOnlyWhatTheModuleHolds();
    void accountOperationsMadeDuringATaskEachReachTheModule_data();
    void accountOperationsMadeDuringATaskEachReachTheModule();
    void okChecksTheDeviceConfiguration_data();
    void okChecksTheDeviceConfiguration();
};

namespace {
// Plays the installer in the account editor each time it opens: one
// (user, password, control) per opening; an empty entry cancels.
struct EditorScript {
    QList<QStringList> openings;
    int opened = 0;
    QTimer timer;
    EditorScript()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto *editor = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!editor || !editor->findChild<QLineEdit *>("lineEditUser"))
                return;
            const QStringList step = opened < openings.size() ? openings.at(opened) : QStringList();
            ++opened;
            if (step.isEmpty()) {
                editor->reject();
                return;
            }
            editor->findChild<QLineEdit *>("lineEditUser")->setText(step.at(0));
            editor->findChild<QLineEdit *>("lineEditPassword")->setText(step.at(1));
            editor->findChild<QCheckBox *>("checkBoxControl")->setChecked(step.at(2) == "yes");
            editor->accept();
        });
        timer.start();
    }
};
} // namespace

void TestOjyw01Form::initTestCase()
{
    QVERIFY2(gatewayTestCertificates().generate(), qPrintable(gatewayTestCertificates().errorString()));
    MyOvFtdi::setCaCertificates({gatewayTestCertificates().caCertificate()});
}

void TestOjyw01Form::opensWithItsPages()
{
    Gateway g(QVersionNumber(16, 1));
    QCOMPARE(g.tabs(), (QStringList{"tab", "tabIpCfg", "tabPasswords", "tabDoorstation"}));
    QCOMPARE(g.child<QLineEdit>("lineEditModuleName")->text(), QStringLiteral("Gateway"));
    QCOMPARE(g.child<QLineEdit>("lineEditModuleName")->maxLength(), 63);
    QCOMPARE(g.dialog->windowTitle(), QStringLiteral("Gateway"));
    QCOMPARE(g.child<QLineEdit>("lineEditIP")->text(), QStringLiteral("192.168.1.10"));
    // not connected: the red line, and no status text to show
    QVERIFY(!g.child<QLabel>("lbConnectError")->isHidden());
    QVERIFY(g.child<QLabel>("lbConnectError")->text().contains("Brisalto is not connected to your installation."));
    QVERIFY(g.child<QLabel>("lbStatus")->isHidden());
    // the door-station panel is a part of the page, without its own buttons
    MyDoorStationScanForm *panel = g.dialog->doorStationScanForm();
    QVERIFY(panel);
    QVERIFY(!panel->isWindow());
    QVERIFY(panel->findChild<QDialogButtonBox *>("buttonBox")->isHidden());
    QVERIFY(g.dialog->isRefreshRunning());
    g.child<QTabWidget>("tabWidget")->setCurrentIndex(1);
    QVERIFY(!g.dialog->isRefreshRunning());
    g.child<QTabWidget>("tabWidget")->setCurrentIndex(0);
    QVERIFY(g.dialog->isRefreshRunning());
}

// A fixed address of 0.0.0.0 is shown as it is stored, with the default
// netmask of its class in place of a netmask of 0.0.0.0.
void TestOjyw01Form::zeroAddressIsShownAsStored()
{
    ParamFormFixture f;
    auto *module = QBaseModule::make<MyJyw02Module>(kSerial, QVersionNumber(16, 1));
    f.oif().addModule(module);
    MyParamOjyw param = *module->getParam();
    MyEthCfg cfg = param.getEthCfg();
    cfg.setDhcp(false);
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QHostAddress::AnyIPv4));
    cfg.setAddressEntry(entry);
    param.setEthCfg(cfg);
    module->setParam(param);
    ojyw01form dialog(nullptr, module, f.engine(), &f.oif());
    QCOMPARE(dialog.findChild<QLineEdit *>("lineEditIP")->text(), QStringLiteral("0.0.0.0"));
    QCOMPARE(dialog.findChild<QLineEdit *>("lineEditNetmask")->text(), QStringLiteral("255.0.0.0"));
}

void TestOjyw01Form::notAGatewayClosesItself()
{
    ParamFormFixture f;
    QBaseModule *older = f.addModule(QBaseModuleDefs::TypeOjyw01, 2, QVersionNumber(4, 0));
    QVERIFY(older);
    ojyw01form dialog(nullptr, older, f.engine(), &f.oif());
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QTRY_COMPARE_WITH_TIMEOUT(rejected.count(), 1, 5000);
}

void TestOjyw01Form::versionDependentWidgets_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("passwords");
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<int>("optionsAfterOk"); // stored 0x3F
    QTest::newRow("4.2.9 clears the offered UPnP bits") << QVersionNumber(4, 2, 9) << false << false << false << 0x35;
    QTest::newRow("4.3.0 keeps them") << QVersionNumber(4, 3, 0) << false << false << false << 0x3F;
    QTest::newRow("5.0.0 connected: no passwords") << QVersionNumber(5, 0, 0) << true << false << false << 0x3F;
    QTest::newRow("5.0.1 connected") << QVersionNumber(5, 0, 1) << true << true << false << 0x3F;
    QTest::newRow("15.0 without cloud") << QVersionNumber(15, 0) << false << false << false << 0x3F;
    QTest::newRow("15.1 with cloud") << QVersionNumber(15, 1) << false << false << true << 0x3F;
}

void TestOjyw01Form::versionDependentWidgets()
{
    QFETCH(QVersionNumber, version);
    QFETCH(bool, connected);
    QFETCH(bool, passwords);
    QFETCH(bool, cloud);
    QFETCH(int, optionsAfterOk);
    Gateway g(version, 0x0F | 0x30, connected);
    QCOMPARE(g.child<QWidget>("tabPasswords")->isEnabled(), passwords);
    if (!passwords)
        QCOMPARE(g.child<QWidget>("tabPasswords")->toolTip(), QStringLiteral("Not connected"));
    QCOMPARE(!g.child<QWidget>("gbCloudState")->isHidden(), cloud);
    QCOMPARE(g.child<QLabel>("labelVersionValue")->text(), version.toString());
    g.pressOk();
    QCOMPARE(g.dialog->result(), int(QDialog::Accepted));
    // the configuration program's service, which the form does not offer,
    // keeps its stored bits (0x30)
    QCOMPARE(g.module->getParam()->getServiceOptions(), optionsAfterOk);
}

void TestOjyw01Form::okWritesNameIpAndServices()
{
    Gateway g(QVersionNumber(16, 1), 0x04);
    g.child<QLineEdit>("lineEditModuleName")->setText(QStringLiteral("Hall gateway"));
    g.child<QCheckBox>("cbQol02Udp")->setChecked(true);
    g.child<QCheckBox>("cbManualGw")->setChecked(true);
    g.pressOk();
    QCOMPARE(g.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(g.module->getName(), QStringLiteral("Hall gateway"));
    QCOMPARE(g.module->getParam()->getServiceOptions(), 0x05);
    QCOMPARE(g.module->getParam()->getEthCfg().getGateway(), QHostAddress(QStringLiteral("192.168.1.1")));
    QCOMPARE(g.module->getParam()->getEthCfg().getDns(), QHostAddress(QHostAddress::AnyIPv4));
}

void TestOjyw01Form::typedAddressIsStoredAsShownOrRefused_data()
{
    addNetworkEntryRows();
}

// What a network box shows is what OK stores and what the dialog shows
// again; any other text is marked with its reason, keeps "Apply now" off
// and refuses OK in a box that names the field.
void TestOjyw01Form::typedAddressIsStoredAsShownOrRefused()
{
    QFETCH(QString, field);
    QFETCH(QString, shown);
    QFETCH(bool, accepted);
    Gateway g(QVersionNumber(16, 1));
    const MyEthCfg stored = g.module->getParam()->getEthCfg();
    g.child<QCheckBox>("cbManualGw")->setChecked(true);
    // the installation has no DNS server: its box is in use only for its rows
    g.child<QCheckBox>("cbManualDns")->setChecked(field == QLatin1String("dns"));
    QLineEdit *box = g.child<QLineEdit>(networkBoxName(field));
    const QString mismatch = enterIpv4Row(box, {g.child<QPushButton>("pbApplyIp")});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    g.pressOk();
    if (!accepted) {
        QCOMPARE(g.dialog->result(), 0);
        QCOMPARE(g.module->getParam()->getEthCfg(), stored);
        // the installer is told which box OK cannot take, and why
        QCOMPARE(g.prompts.shown.size(), 1);
        QVERIFY2(g.prompts.shown.first().startsWith(refusalOf(field)), qPrintable(g.prompts.shown.first()));
        return;
    }
    QVERIFY2(g.prompts.shown.isEmpty(), qPrintable(g.prompts.shown.join(" / ")));
    QCOMPARE(g.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(storedOf(g.module->getParam()->getEthCfg(), field).toString(), shown);
    g.dialog.reset(new ojyw01form(nullptr, g.module, g.f.engine(), &g.f.oif()));
    QCOMPARE(g.child<QLineEdit>(networkBoxName(field))->text(), shown);
}

void TestOjyw01Form::storedAddressesTheRulesRefuseAreKept_data()
{
    addKeptAddressRows();
}

// A stored address the rules of its box refuse is shown as kept, and an
// untouched OK writes it back as stored; typed over, even with the text it
// showed, it is the installer's, and OK refuses it in a box naming it.
void TestOjyw01Form::storedAddressesTheRulesRefuseAreKept()
{
    QFETCH(MyEthCfg, stored);
    QFETCH(QString, field);
    Gateway g(QVersionNumber(16, 1));
    MyParamOjyw param = *g.module->getParam();
    param.setEthCfg(stored);
    g.module->setParam(param);
    const QString text = storedOf(stored, field).toString();
    for (bool typed : {false, true}) {
        g.dialog.reset(new ojyw01form(nullptr, g.module, g.f.engine(), &g.f.oif()));
        auto *box = g.child<QLineEdit>(networkBoxName(field));
        const QString mismatch = keptMismatch(box, text);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        if (typed)
            QVERIFY(typeOverKept(box, text));
        g.pressOk();
        QCOMPARE(g.module->getParam()->getEthCfg(), stored);
        if (!typed) {
            QVERIFY2(g.prompts.shown.isEmpty(), qPrintable(g.prompts.shown.join(" / ")));
            QCOMPARE(g.dialog->result(), int(QDialog::Accepted));
            continue;
        }
        QCOMPARE(g.dialog->result(), 0);
        QCOMPARE(g.prompts.shown.size(), 1);
        QVERIFY2(g.prompts.shown.first().startsWith(refusalOf(field)), qPrintable(g.prompts.shown.first()));
    }
}

// What the file holds and OK writes otherwise is said as the dialog opens:
// an address the gateway does not use with DHCP, a netmask not stored.
void TestOjyw01Form::openingSaysWhatOkWrites()
{
    Gateway g(QVersionNumber(16, 1));
    auto *label = g.child<QLabel>("lblOpeningNotes");
    QVERIFY2(label->isHidden(), qPrintable(label->text()));
    MyParamOjyw param = *g.module->getParam();
    MyEthCfg cfg = param.getEthCfg();
    cfg.setDhcp(true);
    param.setEthCfg(cfg);
    g.module->setParam(param);
    g.dialog.reset(new ojyw01form(nullptr, g.module, g.f.engine(), &g.f.oif()));
    label = g.child<QLabel>("lblOpeningNotes");
    QVERIFY(!label->isHidden());
    QVERIFY2(label->text().contains(QStringLiteral("in the file are not used with DHCP: OK writes none")),
             qPrintable(label->text()));
    cfg.setDhcp(false);
    cfg.getAddressEntry().setNetmask(QHostAddress(QHostAddress::AnyIPv4));
    param.setEthCfg(cfg);
    g.module->setParam(param);
    g.dialog.reset(new ojyw01form(nullptr, g.module, g.f.engine(), &g.f.oif()));
    QVERIFY2(g.child<QLabel>("lblOpeningNotes")->text().endsWith(QStringLiteral(
                 "Netmask: 0.0.0.0 in the file: OK writes 255.255.255.0, the netmask of the address's class")),
             qPrintable(g.child<QLabel>("lblOpeningNotes")->text()));
}

void TestOjyw01Form::applyNowSendsTheTypedAddress_data()
{
    addIpv4EntryColumns();
    addIpv4EntryRows();
}

// "Apply now" sends the address the box shows, and nothing while it is refused.
void TestOjyw01Form::applyNowSendsTheTypedAddress()
{
    QFETCH(QString, shown);
    QFETCH(bool, accepted);
    Gateway g(QVersionNumber(4, 3), 0, false);
    QVERIFY(g.openSettled(Link::Udp));
    QLineEdit *box = g.child<QLineEdit>("lineEditIP");
    auto *apply = g.child<QPushButton>("pbApplyIp");
    const QString mismatch = enterIpv4Row(box, {apply});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    apply->click();
    if (!accepted) {
        QVERIFY(g.dialog->pendingTasks().isEmpty());
        QVERIFY(g.waitIdle());
        QVERIFY(g.peer->ethFrames.isEmpty());
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!g.peer->ethFrames.isEmpty(), 10000);
    const quint32 ip = QHostAddress(shown).toIPv4Address();
    QCOMPARE(g.peer->ethFrames.first().toHex(), QByteArray("0300") + QByteArray::number(ip, 16) + "ffffff00");
    QVERIFY(g.waitIdle());
}

// A gateway outside the subnet refuses OK before anything is written, so a
// Cancel afterwards leaves the module as it was.
void TestOjyw01Form::refusedOkWritesNothing()
{
    Gateway g(QVersionNumber(16, 1));
    g.child<QLineEdit>("lineEditModuleName")->setText(QStringLiteral("Renamed"));
    g.child<QCheckBox>("cbManualGw")->setChecked(true);
    QLineEdit *gateway = g.child<QLineEdit>("lineEditGateway");
    gateway->setText(QStringLiteral("192.168.2.1"));
    QMetaObject::invokeMethod(gateway, "editingFinished");
    g.pressOk();
    QCOMPARE(g.dialog->result(), 0);
    QVERIFY(!gateway->styleSheet().isEmpty());
    QCOMPARE(g.child<QTabWidget>("tabWidget")->currentWidget()->objectName(), QStringLiteral("tabIpCfg"));
    g.child<QDialogButtonBox>("buttonBoxOkCancel")->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(g.module->getName(), QStringLiteral("Gateway"));
    QCOMPARE(g.module->getParam()->getEthCfg().getGateway(), QHostAddress(QStringLiteral("192.168.1.1")));
}

void TestOjyw01Form::cancelForwardsToTheDoorStations()
{
    Gateway g(QVersionNumber(16, 1));
    QSignalSpy panelRejected(g.dialog->doorStationScanForm(), &QDialog::rejected);
    g.child<QDialogButtonBox>("buttonBoxOkCancel")->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(g.dialog->result(), int(QDialog::Rejected));
    QCOMPARE(panelRejected.count(), 1);
}

void TestOjyw01Form::modbusRemovalWaitsForOk_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK applies it") << true;
    QTest::newRow("Cancel keeps the device") << false;
}

// The gateway's Modbus devices, reached over TCP on port 502: a device
// removed from the list leaves the installation only with OK.
void TestOjyw01Form::modbusRemovalWaitsForOk()
{
    QFETCH(bool, ok);
    Gateway g(QVersionNumber(16, 1));
    const quint32 serial = (quint32(QBaseModuleDefs::TypeModbus) << 24) | 1;
    auto *device = QBaseModule::make<MyGenModbusModule>(serial, QVersionNumber(1));
    MyModbusSlaveTcpConfigItem tcp;
    tcp.setHostAddress(QHostAddress(QStringLiteral("192.168.1.50")));
    tcp.setPort(502);
    MyModbusComConfigItem cfg;
    cfg.setTcpConfig(tcp);
    device->getModbusParam()->setComConfig(cfg);
    g.f.oif().addModule(device);
    g.module->addChild(device);
    g.dialog.reset(new ojyw01form(nullptr, g.module, g.f.engine(), &g.f.oif()));
    MyModbusModuleListWidget *list = g.dialog->modbusModuleList();
    QVERIFY(list);
    QVERIFY(!g.tabs().contains(QStringLiteral("tabModbus")));
    auto *rows = list->findChild<QListWidget *>("listWidgetModule");
    QCOMPARE(rows->count(), 1);
    rows->setCurrentRow(0);
    list->findChild<QPushButton *>("pbDeleteModule")->click();
    QCOMPARE(list->removedModules().size(), 1);
    QVERIFY(g.f.oif().getModuleBySerial(serial) == device);
    if (ok)
        g.pressOk();
    else
        g.child<QDialogButtonBox>("buttonBoxOkCancel")->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(g.dialog->result(), int(ok ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(g.f.oif().getModuleBySerial(serial) == nullptr, ok);
    QCOMPARE(g.module->getChildList().isEmpty(), ok);
}

// "Apply now" pressed twice queues its task once; the module gets the
// address, gateway, DNS, DHCP flag and the order to take them, in order.
void TestOjyw01Form::applyNowFollowsTheFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whileTyped");
    QTest::addColumn<bool>("afterEditing");
    QTest::newRow("valid address") << "lineEditIP" << "192.168.1.30" << false << true;
    QTest::newRow("partial address") << "lineEditIP" << "192.168.1." << false << false;
    QTest::newRow("valid netmask") << "lineEditNetmask" << "255.255.0.0" << false << true;
    QTest::newRow("no netmask") << "lineEditNetmask" << "255.0.255.0" << false << false;
    QTest::newRow("gateway in the subnet") << "lineEditGateway" << "192.168.1.254" << false << true;
    QTest::newRow("gateway outside") << "lineEditGateway" << "192.168.2.1" << false << false;
    QTest::newRow("gateway is the address") << "lineEditGateway" << "192.168.1.10" << false << false;
}

// Typing disables "Apply now"; it comes back only when the typed field's
// editing ends on a value the checks take.
void TestOjyw01Form::applyNowFollowsTheFields()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, whileTyped);
    QFETCH(bool, afterEditing);
    Gateway g(QVersionNumber(16, 1));
    auto *apply = g.child<QPushButton>("pbApplyIp");
    g.child<QCheckBox>("cbManualGw")->setChecked(true);
    QVERIFY(apply->isEnabled());
    QLineEdit *edit = g.child<QLineEdit>(qPrintable(field));
    edit->setText(text);
    QCOMPARE(apply->isEnabled(), whileTyped);
    QMetaObject::invokeMethod(edit, "editingFinished");
    QCOMPARE(apply->isEnabled(), afterEditing);
    // DHCP leaves nothing to check: the fields and the manual gateway are off
    g.child<QCheckBox>("cbUseDHCP")->setChecked(true);
    QVERIFY(apply->isEnabled());
}

void TestOjyw01Form::applyNowSendsTheTypedSettingsOnce_data()
{
    QTest::addColumn<Link>("link");
    QTest::addColumn<bool>("twice");
    QTest::newRow("UDP") << Link::Udp << false;
    QTest::newRow("secure WebSocket") << Link::Wss << false;
    // a repeated acknowledgement moves no step on a second time
    QTest::newRow("every answer twice") << Link::Wss << true;
}

void TestOjyw01Form::applyNowSendsTheTypedSettingsOnce()
{
    QFETCH(Link, link);
    QFETCH(bool, twice);
    Gateway g(QVersionNumber(4, 3), 0, false);
    QVERIFY(g.connectLink(link));
    g.dialog.reset(new ojyw01form(nullptr, g.module, g.f.engine(), &g.f.oif()));
    // the refresh of the opening is over
    QTRY_VERIFY_WITH_TIMEOUT(!g.peer->ethFrames.isEmpty(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(g.dialog->taskIndex() == 0 && g.dialog->pendingTasks().isEmpty(), 10000);
    g.peer->ethFrames.clear();
    g.f.master().switches().answerTwice = twice;
    g.child<QLineEdit>("lineEditIP")->setText(QStringLiteral("192.168.1.20"));
    QMetaObject::invokeMethod(g.child<QLineEdit>("lineEditIP"), "editingFinished");
    g.child<QCheckBox>("cbManualGw")->setChecked(true);
    QMetaObject::invokeMethod(g.dialog.data(), "on_pbApplyIp_clicked");
    QMetaObject::invokeMethod(g.dialog.data(), "on_pbApplyIp_clicked");
    QCOMPARE(g.dialog->pendingTasks(), QList<int>{Ojyw01Exchange::TaskApplyIp});
    // the order to take them is the fifth frame; reads may follow it (the
    // address the module runs, read back when its acknowledgement reads as
    // the write's before it)
    const QByteArray order = QByteArray("\x20", 1) + MyFrameConstants::guardWord();
    QTRY_VERIFY_WITH_TIMEOUT(g.peer->ethFrames.contains(order), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(g.dialog->taskIndex(), 0, 10000);
    QCOMPARE(g.peer->ethFrames.count(order), 1);
    QCOMPARE(g.peer->ethFrames.at(0).toHex(), QByteArray("0300c0a80114ffffff00"));
    QCOMPARE(g.peer->ethFrames.at(1).toHex(), QByteArray("100c00c0a80101"));
    QCOMPARE(g.peer->ethFrames.at(2).toHex(), QByteArray("10010000000000"));
    QCOMPARE(g.peer->ethFrames.at(3).toHex(), QByteArray("0a00"));
    QCOMPARE(g.peer->ethFrames.at(4), QByteArray("\x20", 1) + MyFrameConstants::guardWord());
}

void TestOjyw01Form::applyNowOnACleanLinkEndsWithoutAWord_data()
{
    QTest::addColumn<bool>("runsTheAddressSent");
    QTest::addColumn<int>("unansweredRead"); // a status read the module never answers (0: none)
    QTest::newRow("another address") << false << 0;
    // the order's acknowledgement, byte for byte the writes', is its own on
    // a link that gave each write exactly its own answers
    QTest::newRow("the module runs the address sent") << true << 0;
    // a read of the opening's refresh the module's firmware leaves
    // unanswered, long over when "Apply now" goes
    QTest::newRow("a status read left unanswered") << false << 2;
    QTest::newRow("a status read left unanswered, the module runs the address sent") << true << 2;
}

// "Apply now" on a clean link: each setting and the order go once, and
// nothing is told, whatever address the module ran before.
void TestOjyw01Form::applyNowOnACleanLinkEndsWithoutAWord()
{
    QFETCH(bool, runsTheAddressSent);
    QFETCH(int, unansweredRead);
    Gateway g(QVersionNumber(4, 3), 0, false);
    g.peer->addresses.insert(1, QByteArray::fromHex(runsTheAddressSent ? "c0a8010affffff00" : "c0a80163ffffff00"));
    if (unansweredRead != 0)
        g.peer->unansweredEth.insert(unansweredRead);
    QVERIFY(g.connectLink(Link::Wss));
    g.dialog.reset(new ojyw01form(nullptr, g.module, g.f.engine(), &g.f.oif()));
    QTRY_VERIFY_WITH_TIMEOUT(!g.peer->ethFrames.isEmpty(), 10000);
    QVERIFY(g.waitIdle());
    if (unansweredRead != 0)
        QVERIFY(sentOp(g.peer->ethFrames, unansweredRead));
    g.peer->ethFrames.clear();
    g.prompts.shown.clear();
    QMetaObject::invokeMethod(g.dialog.data(), "on_pbApplyIp_clicked");
    const QByteArray order = QByteArray("\x20", 1) + MyFrameConstants::guardWord();
    QTRY_VERIFY_WITH_TIMEOUT(g.peer->ethFrames.contains(order), 20000);
    QVERIFY(g.waitIdle());
    QCOMPARE(g.prompts.shown, QStringList());
    QList<QByteArray> writes;
    for (const QByteArray &frame : qAsConst(g.peer->ethFrames))
        if (!frame.isEmpty() && (quint8(frame.at(0)) == 3 || quint8(frame.at(0)) == 0x10 || quint8(frame.at(0)) == 0x0a
                                 || frame == order))
            writes << frame;
    QCOMPARE(writes.size(), 5);
    QCOMPARE(writes.at(0).toHex(), QByteArray("0300c0a8010affffff00"));
    QCOMPARE(writes.last(), order);
}

// "Apply now" takes the place of another sender's frame to the gateway, told
// "not sent": the settings are written and the order sent, without a word.
// A write of its own told "not sent" ends it at once, told as not applied.
void TestOjyw01Form::applyNowEndsOnItsOwnNotSentOnly()
{
    QFETCH(NotSentScene::Replaced, replaced);
    Gateway g(QVersionNumber(4, 3), 0, false);
    g.peer->addresses.insert(1, QByteArray::fromHex("c0a80163ffffff00"));
    QVERIFY(g.connectLink(Link::Wss));
    g.dialog.reset(new ojyw01form(nullptr, g.module, g.f.engine(), &g.f.oif()));
    QTRY_VERIFY_WITH_TIMEOUT(!g.peer->ethFrames.isEmpty(), 10000);
    QVERIFY(g.waitIdle());
    g.peer->ethFrames.clear();
    g.prompts.shown.clear();
    MyTreatComPc *engine = g.f.engine();
    const auto apply = [&] { QMetaObject::invokeMethod(g.dialog.data(), "on_pbApplyIp_clicked"); };
    const auto awaiting = [&] {
        return g.dialog->isTaskRunning() && engine->isWaiting() && engine->getAwaitedFrame().getCommand() == MyFrameDecEnum::COETH;
    };
    QVERIFY(NotSentScene::play(engine, g.f.master(), g.module, replaced, apply, awaiting).isValid());
    QVERIFY(g.waitIdle());
    const QByteArray order = QByteArray("\x20", 1) + MyFrameConstants::guardWord();
    if (replaced == NotSentScene::Replaced::Own) {
        QCOMPARE(g.prompts.shown,
                 QStringList{QStringLiteral("The network settings were not applied: Error Task Not Sent (step 1 of 5).")});
        QVERIFY(!g.peer->ethFrames.contains(order));
        return;
    }
    QCOMPARE(g.prompts.shown, QStringList());
    QVERIFY(g.peer->ethFrames.contains(order));
}

void TestOjyw01Form::applyNowWriteWithItsAcknowledgementsLostMayHaveActed_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("told");
    QTest::newRow("the address") << 3
                                 << "The network settings were not applied: no answer from the module: it may have "
                                    "carried the write out (step 1 of 5).";
    QTest::newRow("the order to take them")
        << 0x20
        << "The network settings may have been applied: no answer from the module: it may have carried the order "
           "out (step 5 of 5).";
}

// A step of "Apply now" the module carries out each time, every
// acknowledgement lost: the installer is told it may have been done, and
// the settings as applied only where the order itself went unanswered.
void TestOjyw01Form::applyNowWriteWithItsAcknowledgementsLostMayHaveActed()
{
    QFETCH(int, op);
    QFETCH(QString, told);
    Gateway g(QVersionNumber(4, 3), 0, false);
    QVERIFY(g.openSettled(Link::Wss));
    g.prompts.shown.clear();
    g.peer->unansweredEth.insert(op);
    g.child<QLineEdit>("lineEditIP")->setText(QStringLiteral("192.168.1.20"));
    QMetaObject::invokeMethod(g.child<QLineEdit>("lineEditIP"), "editingFinished");
    QMetaObject::invokeMethod(g.dialog.data(), "on_pbApplyIp_clicked");
    // every try of the write goes unanswered, then the dialog's own check
    // with its tries: about 15 s on an idle core, more on a loaded one
    QTRY_VERIFY_WITH_TIMEOUT(!g.prompts.shown.isEmpty(), 60000);
    QVERIFY(g.waitIdle());
    QVERIFY(sentOp(g.peer->ethFrames, op));
    QCOMPARE(g.prompts.shown, QStringList{told});
}

void TestOjyw01Form::applyNowOutlastsTheEnd_data()
{
    QTest::addColumn<bool>("close");
    QTest::newRow("Cancel") << false;
    QTest::newRow("window closed") << true;
}

// "Apply now", then the dialog ended at once: it stays, its buttons off,
// until the gateway took the settings, as the window deletes it the moment
// it ends.
void TestOjyw01Form::applyNowOutlastsTheEnd()
{
    QFETCH(bool, close);
    Gateway g(QVersionNumber(4, 3), 0, false);
    QVERIFY(g.connectLink(Link::Wss));
    g.dialog.reset(new ojyw01form(nullptr, g.module, g.f.engine(), &g.f.oif()));
    QTRY_VERIFY_WITH_TIMEOUT(!g.peer->ethFrames.isEmpty(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(g.dialog->taskIndex() == 0 && g.dialog->pendingTasks().isEmpty(), 10000);
    g.peer->ethFrames.clear();
    g.dialog->show();
    bool ended = false;
    connect(g.dialog.data(), &QDialog::finished, this, [&ended] { ended = true; });
    QMetaObject::invokeMethod(g.dialog.data(), "on_pbApplyIp_clicked");
    if (close)
        g.dialog->close();
    else
        g.child<QDialogButtonBox>("buttonBoxOkCancel")->button(QDialogButtonBox::Cancel)->click();
    QVERIFY(ended || (!g.child<QDialogButtonBox>("buttonBoxOkCancel")->isEnabled()
                      && !g.child<QPushButton>("pbApplyIp")->isEnabled()));
    QTRY_VERIFY_WITH_TIMEOUT(ended, 20000);
    QCOMPARE(g.dialog->result(), int(QDialog::Rejected));
    g.dialog.reset();
    const QByteArray order = QByteArray("\x20", 1) + MyFrameConstants::guardWord();
    QVERIFY2(g.peer->ethFrames.contains(order), "the order to take the settings never went");
}

namespace {
bool showsIcon(QLabel *label, const char *icon)
{
    const QImage expected = QIcon(QString::fromLatin1(icon)).pixmap(16, 16).toImage();
    return !expected.isNull() && label->pixmap(Qt::ReturnByValue).toImage() == expected;
}
} // namespace

// The service states, UPnP addresses, service port and session counts of a
// refresh reach the Status page; unsigned values stay unsigned.
void TestOjyw01Form::statusPageShowsWhatTheRefreshRead()
{
    QScopedPointer<Gateway> g(new Gateway(QVersionNumber(16, 1), 0, false));
    g->peer->ethReplies.insert(22, QByteArray::fromHex("170015")); // bits 0, 2 and 4: the three services, none of their UPnP
    g->peer->ethReplies.insert(25, QByteArray::fromHex("180050607080"));
    g->peer->ethReplies.insert(27, QByteArray::fromHex("1a0000000000"));
    g->peer->ethReplies.insert(6, QByteArray::fromHex("050f01bb"));
    g->peer->sessions.insert(17, {8, 3});
    g->peer->sessions.insert(6, {0xffffffffu, 0});
    QVERIFY(g->f.connect());
    g->prompts.answer = QMessageBox::No;
    g->dialog.reset(new ojyw01form(nullptr, g->module, g->f.engine(), &g->f.oif()));
    QTRY_VERIFY_WITH_TIMEOUT(!g->peer->ethFrames.isEmpty(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(g->dialog->taskIndex(), 0, 20000);
    const QList<QPair<const char *, bool>> services{
        {"lbStatCfgQol2Udp_State", true},  {"lbStatCfgQol2UdpUpnp_State", false},
        {"lbStatCfgQol2Wss_State", true},  {"lbStatCfgQol2WssUpnp_State", false},
        {"lbStatCfgQol3Wss_State", true},  {"lbStatCfgQol3WssUpnp_State", false},
    };
    for (const auto &service : services)
        QVERIFY2(showsIcon(g->child<QLabel>(service.first), service.second ? ":/Icons/YesVGreen" : ":/Icons/NoXRed"),
                 service.first);
    QCOMPARE(g->child<QLabel>("lbUpnpWanIpData")->text(), QStringLiteral("80.96.112.128"));
    QCOMPARE(g->child<QLabel>("lbUpnpIgdIpData")->text(), QStringLiteral("0.0.0.0"));
    QVERIFY(showsIcon(g->child<QLabel>("lbUpnpServerState"), ":/Icons/NoXRed"));
    for (const char *port : {"lbStatCfgQol2UdpPort_State", "lbStatCfgQol2WssPort_State"}) {
        QCOMPARE(g->child<QLabel>(port)->text(), QStringLiteral("  (port 443)"));
        QVERIFY(!g->child<QLabel>(port)->isHidden());
    }
    QCOMPARE(g->child<QLabel>("lbStatSessionsUdp")->text(), QStringLiteral("3/8 sessions used"));
    QCOMPARE(g->child<QLabel>("lbStatSessionsWss")->text(), QStringLiteral("0/4294967295 sessions used"));
}

namespace {
// A gateway at 16.1 whose peer reports this network; the accounts are not
// read (the question over UDP is declined).
struct ReportingGateway : Gateway {
    MyCloudStatus cloud;
    explicit ReportingGateway(const QByteArray &dhcp = QByteArray::fromHex("0a00"),
                              const char *ip = "c0a80114")
        : Gateway(QVersionNumber(16, 1), 0, false)
    {
        peer->mac = QByteArray::fromHex("00112233aabb");
        peer->addresses.insert(1, QByteArray::fromHex(ip) + QByteArray::fromHex("ffffff00"));
        peer->addresses.insert(2, QByteArray::fromHex("a9fe0102"));
        peer->addresses.insert(4, QByteArray::fromHex("20010db8000000000000000000000001"));
        peer->addresses.insert(8, QByteArray::fromHex("fe80000000000000021122fffe33aabb"));
        peer->options.insert(12, QHostAddress(QStringLiteral("192.168.1.1")));
        peer->options.insert(1, QHostAddress(QStringLiteral("8.8.8.8")));
        peer->ethReplies.insert(11, dhcp);
        cloud.setAllowed(1);
        cloud.setConnected(true);
        cloud.setInstallId("iid-7");
        cloud.setError(7, "\"no\" route & <b>DNS</b>");
    }
    MyIpStatusWidget *box() const { return dialog->findChild<MyIpStatusWidget *>(); }
    QPushButton *setAsConfig() const { return box()->findChild<QPushButton *>("pbSetAsConfig"); }
    // Opens the dialog connected and waits for the end of its first refresh.
    bool openAndRefresh()
    {
        QDataStream out(&peer->cloudState, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::BigEndian);
        out << cloud;
        if (!f.connect())
            return false;
        prompts.answer = QMessageBox::No;
        dialog.reset(new ojyw01form(nullptr, module, f.engine(), &f.oif()));
        return waitIdle();
    }
};
} // namespace

// The refresh keeps the device's network in the module and shows it in the
// status box and the cloud group; the cloud's texts are shown, not obeyed.
void TestOjyw01Form::refreshFillsTheNetworkStatus()
{
    ReportingGateway g;
    g.cloud.setInstallId(QByteArray());
    QVERIFY(g.openAndRefresh());
    QVERIFY(!g.peer->ethFrames.isEmpty());
    MyIpStatusWidget *box = g.box();
    QVERIFY(box);
    QCOMPARE(box->getMacAddress().left(6).toHex(), QByteArray("00112233aabb"));
    QVERIFY(box->isCableConnected());
    QCOMPARE(box->getIpAddress(), QHostAddress(QStringLiteral("192.168.1.20")));
    QCOMPARE(box->getNetmask(), QHostAddress(QStringLiteral("255.255.255.0")));
    QCOMPARE(box->getIpv4LinkLocalAddress(), QHostAddress(QStringLiteral("169.254.1.2")));
    QCOMPARE(box->getIpv6Address(), QHostAddress(QStringLiteral("2001:db8::1")));
    QCOMPARE(box->getIpv6LinkLocalAddress(), QHostAddress(QStringLiteral("fe80::211:22ff:fe33:aabb")));
    QCOMPARE(box->getGateway(), QHostAddress(QStringLiteral("192.168.1.1")));
    QCOMPARE(box->getDns(), QHostAddress(QStringLiteral("8.8.8.8")));
    QCOMPARE(box->getDhcpState(), 0);
    QCOMPARE(g.module->getAddressEntry().ip(), QHostAddress(QStringLiteral("192.168.1.20")));
    QCOMPARE(g.module->getGateway(), QHostAddress(QStringLiteral("192.168.1.1")));
    QCOMPARE(g.module->getDns(), QHostAddress(QStringLiteral("8.8.8.8")));
    QCOMPARE(g.module->getIpv6(), QHostAddress(QStringLiteral("2001:db8::1")));
    QCOMPARE(g.module->getCloudStatus(), g.cloud);
    QVERIFY(showsIcon(g.child<QLabel>("lbStatCfgCloudEnabled_State"), ":/Icons/YesVGreen"));
    QVERIFY(showsIcon(g.child<QLabel>("lbStatCfgCloudRegistered_State"), ":/Icons/NoXRed"));
    QVERIFY(showsIcon(g.child<QLabel>("lbStatCfgCloudConnected_State"), ":/Icons/YesVGreen"));
    QCOMPARE(g.child<QLabel>("lbStatCfgCloudUid_State")->text(), QStringLiteral("-"));
    // shown as the module sent it, in a plain label: no entity to be seen
    QLabel *info = g.child<QLabel>("lbStatCfgCloudInfo_State");
    QCOMPARE(info->text(), QStringLiteral("\"no\" route & <b>DNS</b> (Error code : 7)"));
    QCOMPARE(info->textFormat(), Qt::PlainText);
    // an answer after the end of the task only leaves a trace in the log
    LogCapture idle;
    MyFrameDec late;
    late.setCommandAndData(MyFrameDecEnum::COVERSION, QByteArray(4, '\1'));
    QVERIFY(QMetaObject::invokeMethod(g.dialog.data(), "cb_formTreatFrame", Q_ARG(MyFrameDec, late)));
    QVERIFY2(idle.contains(QStringLiteral("Frame RX in idle state COVERSION")), qPrintable(idle.messages().join('\n')));
}

void TestOjyw01Form::setAsConfigTakesTheDevicesSettings_data()
{
    QTest::addColumn<QByteArray>("dhcp"); // the device's DHCP answer
    QTest::addColumn<QByteArray>("ip");   // the device's address
    QTest::addColumn<bool>("formDhcp");
    QTest::addColumn<bool>("shown");
    QTest::newRow("another address") << QByteArray::fromHex("0a00") << QByteArray("c0a80114") << false << true;
    QTest::newRow("same settings") << QByteArray::fromHex("0a00") << QByteArray("c0a8010a") << false << false;
    QTest::newRow("both on DHCP") << QByteArray::fromHex("0a01") << QByteArray("c0a80114") << true << false;
    QTest::newRow("device on DHCP") << QByteArray::fromHex("0a01") << QByteArray("c0a8010a") << false << true;
    QTest::newRow("state unknown") << QByteArray::fromHex("0aff") << QByteArray("c0a8010a") << false << true;
}

// "Set as config" shows while the device says other than the fields, and
// takes what the device says into them as if typed.
void TestOjyw01Form::setAsConfigTakesTheDevicesSettings()
{
    QFETCH(QByteArray, dhcp);
    QFETCH(QByteArray, ip);
    QFETCH(bool, formDhcp);
    QFETCH(bool, shown);
    ReportingGateway g(dhcp, ip.constData());
    if (formDhcp) {
        MyParamOjyw param = *g.module->getParam();
        MyEthCfg cfg = param.getEthCfg();
        cfg.setDhcp(true);
        param.setEthCfg(cfg);
        g.module->setParam(param);
    }
    QVERIFY(g.openAndRefresh());
    if (!formDhcp) {
        // the DNS box is ticked as the device has one
        g.child<QCheckBox>("cbManualDns")->setChecked(true);
        g.child<QLineEdit>("lineEditDns")->setText(QStringLiteral("8.8.8.8"));
        QMetaObject::invokeMethod(g.child<QLineEdit>("lineEditDns"), "editingFinished");
        QMetaObject::invokeMethod(g.dialog.data(), "cb_refreshStatusTimer_timeout");
        QVERIFY(g.waitIdle());
    }
    QCOMPARE(!g.setAsConfig()->isHidden(), shown);
    if (!shown)
        return;
    g.setAsConfig()->click();
    const bool deviceDhcp = dhcp != QByteArray::fromHex("0a00");
    QCOMPARE(g.child<QCheckBox>("cbUseDHCP")->isChecked(), deviceDhcp);
    if (!deviceDhcp) {
        QCOMPARE(g.child<QLineEdit>("lineEditIP")->text(), QStringLiteral("192.168.1.20"));
        QCOMPARE(g.child<QLineEdit>("lineEditNetmask")->text(), QStringLiteral("255.255.255.0"));
        QCOMPARE(g.child<QLineEdit>("lineEditGateway")->text(), QStringLiteral("192.168.1.1"));
        QVERIFY(g.child<QPushButton>("pbApplyIp")->isEnabled());
    }
    // the next refresh finds the fields saying what the device says
    QMetaObject::invokeMethod(g.dialog.data(), "cb_refreshStatusTimer_timeout");
    QVERIFY(g.waitIdle());
    QCOMPARE(g.setAsConfig()->isHidden(), dhcp != QByteArray::fromHex("0aff"));
}

// The last step of a refresh sets the index back to 0 before the task's end
// has run: a task asked in between waits for that end, and then runs.
void TestOjyw01Form::taskAskedAsTheRefreshEndsRuns()
{
    ReportingGateway g;
    QVERIFY(g.f.connect());
    g.prompts.answer = QMessageBox::No;
    g.dialog.reset(new ojyw01form(nullptr, g.module, g.f.engine(), &g.f.oif()));
    QVERIFY(QTest::qWaitFor([&g] { return g.dialog->taskIndex() == 0 && g.dialog->pendingTasks().isEmpty(); }, 20000));
    g.peer->ethFrames.clear();
    QMetaObject::invokeMethod(g.dialog.data(), "on_pbApplyIp_clicked");
    QTRY_VERIFY_WITH_TIMEOUT(g.peer->ethFrames.size() >= 5, 10000);
    QCOMPARE(g.peer->ethFrames.at(4).at(0), char(0x20));
}

void TestOjyw01Form::versionAnswerFollowsTheModule_data()
{
    QTest::addColumn<QVersionNumber>("reported");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("cloud");
    QTest::newRow("same") << QVersionNumber(15, 1) << false << true;
    QTest::newRow("same, written longer") << QVersionNumber(15, 1, 0) << false << true;
    QTest::newRow("older") << QVersionNumber(15, 0) << true << false;
    QTest::newRow("newer") << QVersionNumber(16, 2) << true << true;
}

// The module takes the version its device reports; the installation is
// marked modified only when that changes it.
void TestOjyw01Form::versionAnswerFollowsTheModule()
{
    QFETCH(QVersionNumber, reported);
    QFETCH(bool, modified);
    QFETCH(bool, cloud);
    Gateway g(QVersionNumber(15, 1), 0, false);
    g.peer->setVersion(reported);
    QVERIFY(g.f.connect());
    g.prompts.answer = QMessageBox::No;
    g.f.oif().setModified(false);
    g.dialog.reset(new ojyw01form(nullptr, g.module, g.f.engine(), &g.f.oif()));
    QTRY_VERIFY_WITH_TIMEOUT(!g.peer->commands.isEmpty(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(g.dialog->taskIndex() == 0 && g.dialog->pendingTasks().isEmpty(), 20000);
    QCOMPARE(g.f.oif().isModified(), modified);
    QCOMPARE(g.module->getVersion().normalized(), reported.normalized());
    QCOMPARE(g.child<QLabel>("labelVersionValue")->text(), g.module->getVersion().toString());
    QCOMPARE(!g.child<QWidget>("gbCloudState")->isHidden(), cloud);
}

void TestOjyw01Form::refreshFollowsTheFirmwareAndAsksBeforeAccounts_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("ops"); // data byte 0 of each COETH
    QTest::newRow("4.3") << QVersionNumber(4, 3) << int(QMessageBox::Yes) << QByteArray::fromHex("02040b16191b");
    QTest::newRow("16.1, accounts agreed")
        << QVersionNumber(16, 1) << int(QMessageBox::Yes) << QByteArray::fromHex("02040404041111" "0b161c1c191b06");
    QTest::newRow("16.1, accounts declined")
        << QVersionNumber(16, 1) << int(QMessageBox::No) << QByteArray::fromHex("02040404041111" "0b16191b06");
}

// Over UDP the accounts are read only once the installer agreed; the table
// then lists them, without any password kept.
void TestOjyw01Form::refreshFollowsTheFirmwareAndAsksBeforeAccounts()
{
    QFETCH(QVersionNumber, version);
    QFETCH(int, answer);
    QFETCH(QByteArray, ops);
    QScopedPointer<Gateway> g;
    {
        // the peer holds two accounts before the dialog opens
        g.reset(new Gateway(version, 0, false));
        MyAceItem first, second;
        first.setUser("anna");
        first.setPassword("Hid3n5", "salt");
        first.setService(2);
        second.setUser("ben");
        g->peer->accounts << first << second;
        QVERIFY(g->f.connect());
        g->prompts.answer = QMessageBox::StandardButton(answer);
        g->dialog.reset(new ojyw01form(nullptr, g->module, g->f.engine(), &g->f.oif()));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!g->peer->ethFrames.isEmpty(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(g->dialog->taskIndex(), 0, 20000);
    QByteArray sent;
    for (const QByteArray &frame : g->peer->ethFrames)
        sent.append(frame.at(0));
    QCOMPARE(sent.toHex(), ops.toHex());
    auto *model = g->child<QTableView>("tvPasswords")->model();
    const bool read = version >= QVersionNumber(5) && answer == QMessageBox::Yes;
    QCOMPARE(model->rowCount(), read ? 2 : 0);
    if (read) {
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("anna"));
        QCOMPARE(model->index(0, 1).data(Qt::UserRole).toBool(), true);
        QCOMPARE(model->index(1, 1).data(Qt::UserRole).toBool(), false);
    }
    QCOMPARE(g->prompts.shown.size(), version >= QVersionNumber(5) ? 1 : 0);
}

void TestOjyw01Form::statusLineEscapesTheModulesText()
{
    Gateway g(QVersionNumber(16, 1));
    const QDateTime received(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC);
    OvClock::setFixed(received);
    g.module->setUpdateStatus(QStringLiteral("<b>update</b> done"));
    OvClock::setFixed(received.addSecs(3725));
    QMetaObject::invokeMethod(g.dialog.data(), "cb_module_newUpdateStatus", Q_ARG(QString, g.module->getUpdateStatus()));
    OvClock::reset();
    QLabel *status = g.child<QLabel>("lbStatus");
    QVERIFY(!status->isHidden());
    QVERIFY(status->text().contains("&lt;b&gt;update&lt;/b&gt; done"));
    QVERIFY2(status->text().contains("(1:02:05 ago)"), qPrintable(status->text()));
    g.module->setUpdateStatus(QString());
    QVERIFY(status->isHidden());
    QVERIFY(!g.child<QLabel>("lbConnectError")->isHidden());
}

void TestOjyw01Form::accountEditor_data()
{
    QTest::addColumn<QList<QStringList>>("openings");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("queued");
    QTest::addColumn<int>("service");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("user, password, control") << QList<QStringList>{{"anna", "pw", "yes"}} << int(QMessageBox::Yes)
                                             << true << 2 << QStringList();
    QTest::newRow("no service, confirmed") << QList<QStringList>{{"anna", "pw", "no"}} << int(QMessageBox::Yes)
                                           << true << 0
                                           << QStringList{"No services are selected. The user will be disabled. "
                                                          "Do you want to continue ?"};
    QTest::newRow("no password, disabled user")
        << QList<QStringList>{{"anna", "", "no"}} << int(QMessageBox::Yes) << true << 0
        << QStringList{"Are you sure you do not want to set a password for this user ?"};
    QTest::newRow("control without password is refused")
        << QList<QStringList>{{"anna", "", "yes"}, {}} << int(QMessageBox::Yes) << false << 0
        << QStringList{"A user allowed to control the installation needs a password."};
    QTest::newRow("password outside Latin-1 is refused")
        << QList<QStringList>{{"anna", QString::fromUtf8("p\u20acss"), "yes"}, {}} << int(QMessageBox::Yes) << false
        << 0 << QStringList{"The password may only hold characters of the Latin-1 set (Western European)."};
    QTest::newRow("empty user, then corrected")
        << QList<QStringList>{{"", "pw", "yes"}, {"ben", "pw", "yes"}} << int(QMessageBox::Yes) << true << 2
        << QStringList{"You must specify a username !"};
    QTest::newRow("cancelled") << QList<QStringList>{{}} << int(QMessageBox::Yes) << false << 0 << QStringList();
}

void TestOjyw01Form::accountEditor()
{
    QFETCH(QList<QStringList>, openings);
    QFETCH(int, answer);
    QFETCH(bool, queued);
    QFETCH(int, service);
    QFETCH(QStringList, shown);
    Gateway g(QVersionNumber(16, 1));
    g.prompts.answer = QMessageBox::StandardButton(answer);
    EditorScript script;
    script.openings = openings;
    QMetaObject::invokeMethod(g.dialog.data(), "on_pbAddAccount_clicked");
    QCOMPARE(g.prompts.shown, shown);
    QCOMPARE(g.dialog->pendingTasks().contains(Ojyw01Exchange::TaskWriteAccount), queued);
    QCOMPARE(g.dialog->accountsWaiting().size(), queued ? 1 : 0);
    if (queued) {
        QCOMPARE(g.dialog->accountsWaiting().last().getService(), service);
        QVERIFY(g.dialog->accountsWaiting().last().getSalt().isEmpty());
    }
}

void TestOjyw01Form::accountWriteAsksOverAPlainLink_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("installer agrees") << int(QMessageBox::Yes);
    QTest::newRow("installer declines") << int(QMessageBox::No);
}

// Over UDP the account travels only once the installer agreed; after the
// module took it the accounts are read again.
void TestOjyw01Form::accountWriteAsksOverAPlainLink()
{
    QFETCH(int, answer);
    const bool agreed = answer == QMessageBox::Yes;
    LogCapture messages;
    Gateway g(QVersionNumber(16, 1), 0, false);
    QVERIFY(g.f.connect());
    g.prompts.answer = QMessageBox::StandardButton(answer);
    g.dialog.reset(new ojyw01form(nullptr, g.module, g.f.engine(), &g.f.oif()));
    QTRY_VERIFY_WITH_TIMEOUT(!g.peer->ethFrames.isEmpty(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(g.dialog->taskIndex() == 0 && g.dialog->pendingTasks().isEmpty(), 20000);
    g.peer->ethFrames.clear();
    EditorScript script;
    script.openings = {{"anna", "Hid3n5", "yes"}};
    QMetaObject::invokeMethod(g.dialog.data(), "on_pbAddAccount_clicked");
    QTRY_VERIFY_WITH_TIMEOUT(g.dialog->taskIndex() == 0 && g.dialog->pendingTasks().isEmpty(), 20000);
    QByteArray write;
    for (const QByteArray &frame : g.peer->ethFrames)
        if (frame.startsWith(char(30)))
            write = frame;
    QCOMPARE(!write.isEmpty(), agreed);
    // asked once for the dialog; a refused account says why
    QCOMPARE(g.prompts.shown.size(), agreed ? 1 : 2);
    if (!agreed)
        QVERIFY(g.prompts.shown.last().startsWith(QStringLiteral("The account was not changed")));
    if (agreed) {
        QCOMPARE(write.mid(1, 5), MyFrameConstants::guardWord());
        QDataStream in(qUncompress(write.mid(6)));
        MyAceItem sent;
        in >> sent;
        QCOMPARE(sent.getUser(), QStringLiteral("anna"));
        QCOMPARE(sent.getService(), 2);
    }
    g.dialog.reset();
    const QByteArray log = g.f.closeEngineAndReadFrameLog();
    QVERIFY(!log.contains("Hid3n5"));
    QVERIFY(!log.toUpper().contains(QByteArray("Hid3n5").toHex().toUpper()));
    QVERIFY(!messages.containsPart(QStringLiteral("Hid3n5")));
}

namespace {
QStringList accountNames(QAbstractItemModel *model)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    return names;
}
} // namespace

// Over the secure WebSocket the accounts travel without a question; an
// account added, then removed, is read back each time, and neither the log
// nor the frame log ever holds its password.
void TestOjyw01Form::accountsOverTheSecureLink()
{
    LogCapture log;
    Gateway g(QVersionNumber(16, 1), 0, false);
    QVERIFY(g.openHolding("anna", "Hid3n5"));
    QVERIFY(g.child<QWidget>("tabPasswords")->isEnabled());
    auto *table = g.child<QTableView>("tvPasswords");
    QCOMPARE(accountNames(table->model()), QStringList{"anna"});

    EditorScript script;
    script.openings = {{"ben", "S3cr3tB", "yes"}};
    QMetaObject::invokeMethod(g.dialog.data(), "on_pbAddAccount_clicked");
    QTRY_COMPARE_WITH_TIMEOUT(accountNames(table->model()), (QStringList{"anna", "ben"}), 20000);
    QVERIFY(g.waitIdle());
    QCOMPARE(g.peer->accounts.size(), 2);

    table->setCurrentIndex(table->model()->index(1, 0));
    QMetaObject::invokeMethod(g.dialog.data(), "on_pbRemoveAccount_clicked");
    QTRY_COMPARE_WITH_TIMEOUT(accountNames(table->model()), QStringList{"anna"}, 20000);
    QVERIFY(g.waitIdle());
    // only the removal's confirmation was asked
    QCOMPARE(g.prompts.shown.size(), 1);
    QVERIFY(g.prompts.shown.first().contains("ben"));
    QList<int> writes;
    for (const QByteArray &frame : g.peer->ethFrames)
        if (frame.startsWith(char(30)) || frame.startsWith(char(31)))
            writes << frame.at(0);
    QCOMPARE(writes, (QList<int>{30, 31}));

    g.dialog.reset();
    const QByteArray frames = g.f.closeEngineAndReadFrameLog();
    for (const QByteArray &password : {QByteArray("S3cr3tB"), QByteArray("Hid3n5")}) {
        QVERIFY(!log.containsPart(QString::fromLatin1(password)));
        QVERIFY(!frames.contains(password));
        QVERIFY(!frames.toUpper().contains(password.toHex().toUpper()));
    }
}

// The account table shows what the module holds: neither a user name nor a
// smartphone right can be changed in the cell, where nothing would reach
// the module and Edit or Remove would then act on the altered row.
void TestOjyw01Form::accountTableShowsOnlyWhatTheModuleHolds()
{
    Gateway g(QVersionNumber(16, 1), 0, false);
    QVERIFY(g.openHolding("anna", "Hid3n5"));
    g.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(g.dialog.data()));
    g.child<QTabWidget>("tabWidget")->setCurrentWidget(g.child<QWidget>("tabPasswords"));
    auto *table = g.child<QTableView>("tvPasswords");
    QAbstractItemModel *model = table->model();
    QCOMPARE(accountNames(model), QStringList{"anna"});
    for (int column : {0, 1}) {
        const QModelIndex cell = model->index(0, column);
        const QVariant shown = cell.data(Qt::DisplayRole);
        table->setCurrentIndex(cell);
        const QRect rect = table->visualRect(cell);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::keyClick(table, Qt::Key_F2);
        QTest::keyClicks(table, "x");
        // an open cell editor is a child of the viewport
        const QList<QWidget *> editors = table->viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY2(std::none_of(editors.begin(), editors.end(), [](QWidget *w) { return w->isVisible(); }),
                 qPrintable(QStringLiteral("column %1").arg(column)));
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(cell.data(Qt::DisplayRole), shown);
    }
    QCOMPARE(model->index(0, 1).data(Qt::UserRole), QVariant(true));
}

void TestOjyw01Form::accountOperationsMadeDuringATaskEachReachTheModule_data()
{
    // "+user" adds the user (password "pw-" and the name), "-user" removes the user
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<QStringList>("accounts"); // the module's afterwards
    QTest::newRow("add, then remove another") << QStringList{"+bob", "-alice"} << QStringList{"bob"};
    QTest::newRow("two adds") << QStringList{"+bob", "+carol"} << QStringList{"alice", "bob", "carol"};
    QTest::newRow("add, remove, add") << QStringList{"+bob", "-alice", "+carol"} << QStringList{"bob", "carol"};
}

// Account operations made while a refresh runs wait for it, then each
// reaches the module in the order made, with its own account.
void TestOjyw01Form::accountOperationsMadeDuringATaskEachReachTheModule()
{
    QFETCH(QStringList, operations);
    QFETCH(QStringList, accounts);
    Gateway g(QVersionNumber(16, 1), 0, false);
    QVERIFY(g.openHolding("alice", "pw-alice"));
    auto *table = g.child<QTableView>("tvPasswords");
    QCOMPARE(accountNames(table->model()), QStringList{"alice"});
    g.peer->ethFrames.clear();

    // the refresh waits for the module's answer while the installer works
    g.peer->silent = true;
    QMetaObject::invokeMethod(g.dialog.data(), "cb_refreshStatusTimer_timeout");
    QVERIFY(QTest::qWaitFor([&g] { return g.dialog->isTaskRunning(); }, 10000));
    EditorScript script;
    QList<int> expected;
    for (const QString &operation : operations) {
        const QString user = operation.mid(1);
        if (operation.startsWith('+')) {
            script.openings << QStringList{user, "pw-" + user, "yes"};
            QMetaObject::invokeMethod(g.dialog.data(), "on_pbAddAccount_clicked");
            expected << 30;
        } else {
            table->setCurrentIndex(table->model()->index(accountNames(table->model()).indexOf(user), 0));
            QMetaObject::invokeMethod(g.dialog.data(), "on_pbRemoveAccount_clicked");
            expected << 31;
        }
    }
    QVERIFY(g.dialog->taskIndex() > 0 && g.dialog->taskIndex() < Ojyw01Exchange::TaskApplyIp);
    g.peer->silent = false;
    const auto held = [&g] {
        QStringList names;
        for (const MyAceItem &account : qAsConst(g.peer->accounts))
            names << account.getUser();
        names.sort();
        return names;
    };
    (void)QTest::qWaitFor([&] { return held() == accounts && g.waitIdle(); }, 30000);
    QCOMPARE(held(), accounts);
    // a write the engine sent again, unsure its acknowledgement was the
    // module's answer to it, is the same operation
    QList<int> writes;
    QByteArray last;
    for (const QByteArray &frame : qAsConst(g.peer->ethFrames)) {
        if ((frame.startsWith(char(30)) || frame.startsWith(char(31))) && frame != last)
            writes << frame.at(0);
        last = frame;
    }
    QCOMPARE(writes, expected);
    for (const MyAceItem &account : qAsConst(g.peer->accounts))
        QCOMPARE(account.getPassword(), ("pw-" + account.getUser()).toLatin1());
}

void TestOjyw01Form::okChecksTheDeviceConfiguration_data()
{
    QTest::addColumn<Link>("link");
    QTest::addColumn<bool>("differs");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QList<int>>("ops"); // what OK sends: COETH sub-commands, -37 the restart
    QTest::newRow("same configuration") << Link::Udp << false << int(QMessageBox::Yes) << QList<int>{38};
    QTest::newRow("mismatch, sent and restarted")
        << Link::Udp << true << int(QMessageBox::Yes) << QList<int>{38, 39, -37};
    QTest::newRow("mismatch over the secure link, sent and restarted")
        << Link::Wss << true << int(QMessageBox::Yes) << QList<int>{38, 39, -37};
    QTest::newRow("mismatch, kept") << Link::Udp << true << int(QMessageBox::No) << QList<int>{38};
    // a restart acts at once: sent once, its wait runs out, the installer is told
    QTest::newRow("restart never acknowledged") << Link::Udp << true << int(QMessageBox::Yes)
                                                << QList<int>{38, 39, -37};
}

// OK reads the device's configuration; a mismatch answered Yes sends the
// installation's, then restarts the module, and the link to a master of
// the module's serial is closed once the restart was acknowledged.
void TestOjyw01Form::okChecksTheDeviceConfiguration()
{
    QFETCH(Link, link);
    QFETCH(bool, differs);
    QFETCH(int, answer);
    QFETCH(QList<int>, ops);
    Gateway g(QVersionNumber(16, 1), 0, false);
    // as OK stores it: no DNS set by hand is 0.0.0.0
    MyEthCfg device = g.module->getParam()->getEthCfg();
    device.setDns(QHostAddress(QHostAddress::AnyIPv4));
    if (differs)
        device.setGateway(QHostAddress(QStringLiteral("192.168.1.254")));
    QDataStream out(&g.peer->configAnswer, QIODevice::WriteOnly);
    out << device;
    // the program is linked through the gateway itself
    QVERIFY(g.connectLink(link, true));
    g.prompts.answer = QMessageBox::StandardButton(answer);
    g.dialog.reset(new ojyw01form(nullptr, g.module, g.f.engine(), &g.f.oif()));
    QTRY_VERIFY_WITH_TIMEOUT(g.dialog->taskIndex() == 0 && g.dialog->pendingTasks().isEmpty(), 20000);
    g.peer->ethFrames.clear();
    g.peer->commands.clear();
    g.peer->silentRestart = QByteArray(QTest::currentDataTag()).startsWith("restart never");
    g.pressOk();
    if (g.peer->silentRestart) {
        // the link stays while the restart waits for its answer
        QTRY_VERIFY_WITH_TIMEOUT(g.peer->commands.contains(MyFrameDecEnum::CORESETSOFT), 20000);
        QVERIFY(g.f.engine()->isConnected());
        QCOMPARE(g.dialog->result(), 0);
    }
    QTRY_COMPARE_WITH_TIMEOUT(g.dialog->result(), int(QDialog::Accepted), 30000);
    QList<int> sent;
    int eth = 0;
    for (int command : g.peer->commands) {
        if (command == MyFrameDecEnum::COETH)
            sent << quint8(g.peer->ethFrames.at(eth++).at(0));
        else if (command == MyFrameDecEnum::CORESETSOFT)
            sent << -37;
    }
    QCOMPARE(sent, ops);
    const bool restarted = ops.contains(-37);
    // a UDP link ends once the master had the time to take its logout
    QTRY_COMPARE(g.f.engine()->isConnected(), !restarted);
    // the accounts question of the first refresh over UDP, then the check's own
    QCOMPARE(g.prompts.shown.size(), (link == Link::Udp ? 1 : 0) + (differs ? (answer == QMessageBox::Yes ? 2 : 1) : 0)
                                         + (g.peer->silentRestart ? 1 : 0));
    if (g.peer->silentRestart)
        QVERIFY(g.prompts.shown.last().endsWith(QStringLiteral("it may not have acted.")));
}

QTEST_MAIN(TestOjyw01Form)
#include "tst_ojyw01form.moc"
