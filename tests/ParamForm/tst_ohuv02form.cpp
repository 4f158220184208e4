#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include "ModuleObj/mybasehuvngmodule.h"
#include "ParamObj/myparamglobal.h"
#include "myipstatuswidget.h"
#include "ohuv02form.h"
#include "paramformfixture.h"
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
    // Opens the dialog and waits for its first status read to end.
    bool open(bool connected = true)
    {
        if (!module || (connected && !f.connect()))
            return false;
        dialog.reset(new ohuv02form(nullptr, module, f.engine(), &f.oif(), nullptr));
        if (!connected)
            return true;
        return QTest::qWaitFor([this] { return sim->ethRequests.contains(0x0B); }, 15000)
            && QTest::qWaitFor([this] { return dialog->taskStep() == 0; }, 15000);
    }
    ohuv02form &d() { return *dialog; }

    ParamFormFixture f;
    MyBaseHuvNgModule *module = nullptr;
    SimOhuv02Master *sim = nullptr;
    QScopedPointer<ohuv02form> dialog;
};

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
    void versionRules_data();
    void versionRules();
    void fullStatusRead();
    void applyNowSendsTheFields();
    void okWithMismatchWritesAndRestarts();
    void okWithEqualConfigurationCloses();
    void malformedConfigurationIsNoAnswer();
    void refusedOkWritesNothing();
    void webServicesNeedGatewayAndDns();
    void okWritesTheEdits();
    void refusesWithoutModule();
};

void TestOhuv02Form::initTestCase()
{
    qputenv("TZ", "Etc/UTC");
}

void TestOhuv02Form::openingOffline()
{
    RecordingPrompts prompts;
    Master m;
    MyParamOjyw param = m.module->getParam();
    param.setEthCfg(fixedCfg("10.1.2.3", "0.0.0.0", "0.0.0.0", "0.0.0.0"));
    m.module->setParam(param);
    QVERIFY(m.open(false));
    ohuv02form &d = m.d();
    QCOMPARE(d.windowTitle(), m.module->getName());
    QCOMPARE(child<QLineEdit>(d, "lineEditNetmask")->text(), QStringLiteral("255.0.0.0"));
    QVERIFY(!child<QCheckBox>(d, "cbManualGw")->isChecked());
    // the MAC follows from the type and serial without asking the master
    QVERIFY(!d.ipStatusWidget()->getMacAddress().isEmpty());
    QVERIFY(!d.ipStatusWidget()->getIpv6LinkLocalAddress().isNull());
    QCOMPARE(d.taskStep(), 0);
    QVERIFY(m.sim->ethRequests.isEmpty());
    // not connected: the accounts cannot be read
    QVERIFY(!child<QWidget>(d, "tabPasswords")->isEnabled());
    QCOMPARE(tabNames(d).mid(0, 2), QStringList({QStringLiteral("tabStatus"), QStringLiteral("tabIP")}));
    QVERIFY(!tabNames(d).contains(QStringLiteral("tabDebug")));
    QVERIFY(child<QCheckBox>(d, "cbQol03Wss")->isChecked() && !child<QCheckBox>(d, "cbQol03Wss")->isEnabled());
    QVERIFY(child<QCheckBox>(d, "cbQol02Wss")->isChecked());
    QCOMPARE(child<QCheckBox>(d, "cbCloud")->checkState(), Qt::PartiallyChecked);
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
    QVERIFY(m.open(false));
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
    m.sim->sessions = {{QStringLiteral("<b>phone</b>"), 0xC0A80120}, {QString(), 0xC0A80121}};
    m.sim->cloud.setAllowed(1);
    m.sim->cloud.setRegistered(true);
    m.sim->cloud.setError(7, QByteArrayLiteral("<i>down</i>"));
    QVERIFY(m.open());
    ohuv02form &d = m.d();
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
    QCOMPARE(child<QLabel>(d, "lbStatSessions")->toolTip(),
             QStringLiteral("&lt;b&gt;phone&lt;/b&gt; at 192.168.1.32\nAnonymous at 192.168.1.33"));
    QCOMPARE(child<QLabel>(d, "lbStatCfgCloudInfo_State")->text(),
             QStringLiteral("&lt;i&gt;down&lt;/i&gt; (Error code : 7)"));

    const auto *model = qobject_cast<QStandardItemModel *>(child<QTableView>(d, "tvPasswords")->model());
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->item(0, 0)->text(), QStringLiteral("alice"));
    QCOMPARE(model->item(0, 1)->text(), QStringLiteral("Enabled"));
    QCOMPARE(model->item(0, 2)->text(), QStringLiteral("Disabled"));
    QCOMPARE(model->item(1, 0)->text(), QStringLiteral("carol"));

    // the accounts are read once: the next read skips them
    const int accountAsks = m.sim->ethRequests.count(0x1C);
    QCOMPARE(accountAsks, 3);
    d.cb_refreshStatusTimer_timeout();
    QTRY_VERIFY(d.taskStep() != 0);
    QTRY_COMPARE_WITH_TIMEOUT(d.taskStep(), 0, 15000);
    QCOMPARE(m.sim->ethRequests.count(0x1C), accountAsks);
    QVERIFY(!m.f.oif().isModified());

    // no frame-log line of these runs holds a password
    const QByteArray log = m.f.closeEngineAndReadFrameLog();
    QVERIFY(!log.isEmpty());
    QVERIFY(!log.contains("pw-of-"));
}

void TestOhuv02Form::applyNowSendsTheFields()
{
    RecordingPrompts prompts;
    Master m;
    QVERIFY(m.open());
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
    QVERIFY(m.open(false));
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
    // nothing of the edits reached the model, and the status refresh goes on
    QCOMPARE(m.module->getName(), d.windowTitle());
    QCOMPARE(m.module->getParam().getEthCfg(),
             fixedCfg("192.168.1.10", "255.255.255.0", "192.168.1.1", "192.168.1.2"));
    QVERIFY(!m.f.oif().isModified());

    // a field left invalid keeps OK on the Network tab
    prompts.shown.clear();
    child<QTabWidget>(d, "tabWidget")->setCurrentIndex(0);
    child<QLineEdit>(d, "lineEditIP")->setText(QStringLiteral("192.168.1."));
    clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QVERIFY(prompts.shown.isEmpty());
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
    QVERIFY(m.open(false));
    ohuv02form &d = m.d();
    // time from NTP needs a route out: both manual boxes come on
    QVERIFY(child<QCheckBox>(d, "cbManualGw")->isChecked());
    QVERIFY(child<QCheckBox>(d, "cbManualDns")->isChecked());
}

void TestOhuv02Form::okWritesTheEdits()
{
    RecordingPrompts prompts;
    Master m(QBaseModuleDefs::TypeOhuv02, QVersionNumber(14, 0));
    QVERIFY(m.open(false));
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

void TestOhuv02Form::refusesWithoutModule()
{
    RecordingPrompts prompts;
    ParamFormFixture f;
    ohuv02form d(nullptr, nullptr, f.engine(), &f.oif(), nullptr);
    settle();
    QCOMPARE(d.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestOhuv02Form)
#include "tst_ohuv02form.moc"
