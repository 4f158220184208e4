#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "ModuleObj/mybasejywmodule.h"
#include "ParamObj/myparamglobal.h"
#include "mydoorstationscanform.h"
#include "ojyw01form.h"
#include "paramformfixture.h"

namespace {
constexpr quint32 kSerial = (93u << 24) | 5;

// A network gateway of the installation at a firmware version, and its
// dialog (the engine is not connected unless the test connects it).
struct Gateway {
    ParamFormFixture f;
    MyJyw02Module *module;
    QScopedPointer<ojyw01form> dialog;

    explicit Gateway(const QVersionNumber &version, qint32 options = 0, bool connect = false)
        : module(new MyJyw02Module(kSerial, version))
    {
        f.oif().addModule(module);
        module->setName(QStringLiteral("Gateway"));
        MyParamOjyw param = *module->getParam();
        MyEthCfg cfg;
        QNetworkAddressEntry entry;
        entry.setIp(QHostAddress(QStringLiteral("192.168.1.10")));
        entry.setNetmask(QHostAddress(QStringLiteral("255.255.255.0")));
        cfg.setDhcp(false);
        cfg.setAddressEntry(entry);
        cfg.setGateway(QHostAddress(QStringLiteral("192.168.1.1")));
        param.setEthCfg(cfg);
        param.setServiceOptions(options);
        module->setParam(param);
        if (connect)
            QVERIFY_CONNECT(f.connect());
        dialog.reset(new ojyw01form(nullptr, module, f.engine(), &f.oif()));
    }
    static void QVERIFY_CONNECT(bool ok) { QVERIFY(ok); }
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

class TestOjyw01Form : public QObject {
    Q_OBJECT
private slots:
    void opensWithItsPages();
    void notAGatewayClosesItself();
    void versionDependentWidgets_data();
    void versionDependentWidgets();
    void okWritesNameIpAndServices();
    void refusedOkWritesNothing();
    void cancelForwardsToTheDoorStations();
};

void TestOjyw01Form::opensWithItsPages()
{
    Gateway g(QVersionNumber(16, 1));
    QCOMPARE(g.tabs(), (QStringList{"tab", "tabIpCfg", "tabPasswords", "tabDoorstation"}));
    QCOMPARE(g.child<QLineEdit>("lineEditModuleName")->text(), QStringLiteral("Gateway"));
    QCOMPARE(g.child<QLineEdit>("lineEditModuleName")->maxLength(), 64);
    QCOMPARE(g.dialog->windowTitle(), QStringLiteral("Gateway"));
    QCOMPARE(g.child<QLineEdit>("lineEditIP")->text(), QStringLiteral("192.168.1.10"));
    QVERIFY(g.child<QLabel>("lbConnectError")->isHidden());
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
    QTest::addColumn<int>("optionsAfterOk"); // stored 0x0F
    QTest::newRow("4.2.9 clears the UPnP bits") << QVersionNumber(4, 2, 9) << false << false << false << 0x05;
    QTest::newRow("4.3.0 keeps them") << QVersionNumber(4, 3, 0) << false << false << false << 0x0F;
    QTest::newRow("5.0.0 connected: no passwords") << QVersionNumber(5, 0, 0) << true << false << false << 0x0F;
    QTest::newRow("5.0.1 connected") << QVersionNumber(5, 0, 1) << true << true << false << 0x0F;
    QTest::newRow("15.0 without cloud") << QVersionNumber(15, 0) << false << false << false << 0x0F;
    QTest::newRow("15.1 with cloud") << QVersionNumber(15, 1) << false << false << true << 0x0F;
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
    // the configuration program's row is never ticked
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

QTEST_MAIN(TestOjyw01Form)
#include "tst_ojyw01form.moc"
