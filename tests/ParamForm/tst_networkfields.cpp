/*
 * Tests NetworkFields on bare widgets in a window that is never shown, without a dialog or a
 * module around it. Form holds the widgets and the configuration, and NetworkFields reads and
 * writes that configuration through two callbacks. A test types a text and emits editingFinished,
 * which is when the text is judged. The verdict is then visible in three places: the style sheet
 * of the box, the state of the apply button and the stored configuration. Later tests copy values
 * from a live status widget and check the reason given in the tool tip.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include "containers/myethcfg.h"
#include "ipv4entryrows.h"
#include "myipstatuswidget.h"
#include "networkfields.h"

namespace {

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

// The network widgets of a dialog, with the configuration they edit.
struct Form {
    // Parent and owner of the widgets below. As the first member it is destroyed last, so the
    // widgets outlive the fields object that works on them.
    QWidget window;
    QCheckBox *cbUseDHCP = new QCheckBox(&window);
    QCheckBox *cbManualGw = new QCheckBox(&window);
    QCheckBox *cbManualDns = new QCheckBox(&window);
    QLineEdit *lineEditIP = new QLineEdit(&window);
    QLineEdit *lineEditNetmask = new QLineEdit(&window);
    QLineEdit *lineEditGateway = new QLineEdit(&window);
    QLineEdit *lineEditDns = new QLineEdit(&window);
    QPushButton *pbApplyIp = new QPushButton(&window);
    MyEthCfg cfg;
    // Has to stay the last member: of(this) reads the widget pointers and the callbacks use cfg,
    // so all of them must be initialised before it. The callbacks keep the address of this Form,
    // which therefore must not move.
    NetworkFields fields{NetworkFields::of(this), [this] { return cfg; }, [this](const MyEthCfg &c) { cfg = c; }};

    explicit Form(const MyEthCfg &stored = MyEthCfg())
        : cfg(stored)
    {
        // Filling can already write back: a stored address without a netmask gets one in cfg
        // before the constructor returns.
        fields.fill();
    }
    // types a text and leaves the field
    void enter(QLineEdit *edit, const QString &text)
    {
        // setText() does not emit editingFinished, so the signal is sent by hand. Without it the
        // text would be shown but not judged or stored.
        edit->setText(text);
        emit edit->editingFinished();
    }
    // Turns the name in a data row into its box. An unknown name gives a null pointer, so new rows
    // must use one of these four.
    QLineEdit *field(const QString &name)
    {
        const QMap<QString, QLineEdit *> edits{{QStringLiteral("ip"), lineEditIP},
                                               {QStringLiteral("netmask"), lineEditNetmask},
                                               {QStringLiteral("gateway"), lineEditGateway},
                                               {QStringLiteral("dns"), lineEditDns}};
        return edits.value(name);
    }
};

// A refused box is marked through its style sheet, so an empty sheet means that it carries no
// mark.
bool isPlain(const QLineEdit *edit) { return edit->styleSheet().isEmpty(); }

} // namespace

// Each test builds its own Form on the stack, so tests and rows share no state and can run in any
// order.
class TestNetworkFields : public QObject
{
    Q_OBJECT
private slots:
    void typedFieldsAreJudged_data();
    void typedFieldsAreJudged();
    void gatewayMustBeInTheSubnet_data();
    void gatewayMustBeInTheSubnet();
    void leavingTheAddressFillsTheClassNetmask_data();
    void leavingTheAddressFillsTheClassNetmask();
    void storedAddressWithoutNetmaskOpensWithTheClassOne();
    void dhcpSwitchesTheManualBoxes();
    void refusedValueIsNotStored();
    void liveValuesAreTakenAsTyped();
    void typedAddressIsStoredAsShownOrRefused_data();
    void typedAddressIsStoredAsShownOrRefused();
    void refusedForWhatItMeansSaysWhy_data();
    void refusedForWhatItMeansSaysWhy();
};

void TestNetworkFields::typedFieldsAreJudged_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("host address") << "ip" << "192.168.1.10" << true;
    QTest::newRow("network address") << "ip" << "10.0.0.0" << false;
    QTest::newRow("broadcast address") << "ip" << "10.0.0.255" << false;
    QTest::newRow("first byte zero") << "ip" << "0.1.2.3" << false;
    QTest::newRow("three octets") << "ip" << "192.168.1" << false;
    QTest::newRow("partial with dot") << "ip" << "192.168.1." << false;
    QTest::newRow("octet above 255") << "ip" << "192.168.1.300" << false;
    QTest::newRow("dns") << "dns" << "8.8.8.8" << true;
    QTest::newRow("dns broadcast") << "dns" << "8.8.8.255" << false;
    QTest::newRow("mask /24") << "netmask" << "255.255.255.0" << true;
    // This row and the next are the limits of what is taken: 31 leading one bits and a single one.
    // The rows after them, with 32 and with none, are refused.
    QTest::newRow("mask /31") << "netmask" << "255.255.255.254" << true;
    QTest::newRow("mask /1") << "netmask" << "128.0.0.0" << true;
    QTest::newRow("mask /32") << "netmask" << "255.255.255.255" << false;
    QTest::newRow("mask /0") << "netmask" << "0.0.0.0" << false;
    // The one bits must be contiguous; here a zero byte stands between two bytes of ones.
    QTest::newRow("mask with a hole") << "netmask" << "255.0.255.0" << false;
}

void TestNetworkFields::typedFieldsAreJudged()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    Form f(fixedCfg("192.168.1.10", "255.255.255.0", "0.0.0.0", "0.0.0.0"));
    QLineEdit *edit = f.field(field);
    if (edit == f.lineEditDns)
        f.cbManualDns->setChecked(true);
    f.enter(edit, text);
    QCOMPARE(isPlain(edit), valid);
    // One refused box is enough to switch the apply button off, as the other values in this form
    // are acceptable.
    QCOMPARE(f.pbApplyIp->isEnabled(), valid);
}

void TestNetworkFields::gatewayMustBeInTheSubnet_data()
{
    QTest::addColumn<QString>("netmask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<bool>("manual");
    QTest::addColumn<bool>("valid");
    QTest::newRow("inside /24") << "255.255.255.0" << "192.168.1.1" << true << true;
    QTest::newRow("outside /24") << "255.255.255.0" << "192.168.2.1" << true << false;
    QTest::newRow("inside /16") << "255.255.0.0" << "192.168.2.1" << true << true;
    // Lies in the subnet, but a module can't be its own gateway.
    QTest::newRow("the address itself") << "255.255.255.0" << "192.168.1.10" << true << false;
    // With the manual box off the subnet rule does not apply, so the gateway refused above counts
    // as valid.
    QTest::newRow("not manual") << "255.255.255.0" << "192.168.2.1" << false << true;
}

void TestNetworkFields::gatewayMustBeInTheSubnet()
{
    QFETCH(QString, netmask);
    QFETCH(QString, gateway);
    QFETCH(bool, manual);
    QFETCH(bool, valid);
    Form f(fixedCfg("192.168.1.10", "255.255.255.0", "0.0.0.0", "0.0.0.0"));
    // The netmask and the manual box come first because the gateway is judged against both at the
    // moment it is left.
    f.enter(f.lineEditNetmask, netmask);
    f.cbManualGw->setChecked(manual);
    f.enter(f.lineEditGateway, gateway);
    QCOMPARE(f.fields.isGatewayValid(), valid);
    QCOMPARE(isPlain(f.lineEditGateway), valid);
    QCOMPARE(f.pbApplyIp->isEnabled(), valid);
    // A valid gateway must have reached the configuration, in the row with the manual box off too;
    // a refused one must not be there.
    QCOMPARE(f.cfg.getGateway() == QHostAddress(gateway), valid);
}

void TestNetworkFields::leavingTheAddressFillsTheClassNetmask_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("netmask");
    // The class follows from the first byte: below 128 is A, 128 to 191 is B, 192 to 223 is C.
    // From 224 on there is no class netmask, so the last row expects the box to stay empty.
    QTest::newRow("class A") << "10.2.3.4" << "255.0.0.0";
    QTest::newRow("class B") << "172.16.5.9" << "255.255.0.0";
    QTest::newRow("class C") << "192.168.1.10" << "255.255.255.0";
    QTest::newRow("class D has none") << "224.0.0.1" << "";
}

void TestNetworkFields::leavingTheAddressFillsTheClassNetmask()
{
    QFETCH(QString, ip);
    QFETCH(QString, netmask);
    Form f;
    // The address box is disabled while DHCP is on, so fixed addressing is chosen first.
    f.cbUseDHCP->setChecked(false);
    f.enter(f.lineEditIP, ip);
    QCOMPARE(f.lineEditNetmask->text(), netmask);
    QCOMPARE(f.cfg.getAddressEntry().ip(), QHostAddress(ip));
    if (!netmask.isEmpty())
        QCOMPARE(f.cfg.getAddressEntry().netmask(), QHostAddress(netmask));
    QVERIFY(isPlain(f.lineEditIP));
}

void TestNetworkFields::storedAddressWithoutNetmaskOpensWithTheClassOne()
{
    Form f(fixedCfg("10.1.2.3", "0.0.0.0", "10.0.0.1", "0.0.0.0"));
    QCOMPARE(f.lineEditNetmask->text(), QStringLiteral("255.0.0.0"));
    QCOMPARE(f.cfg.getAddressEntry().netmask(), QHostAddress(QStringLiteral("255.0.0.0")));
    QVERIFY(f.cbManualGw->isChecked());
    QVERIFY(!f.cbManualDns->isChecked());
    QVERIFY(!f.lineEditDns->isEnabled());
    QVERIFY(!f.fields.hasMarkedField());
}

void TestNetworkFields::dhcpSwitchesTheManualBoxes()
{
    // A gateway and a DNS server are both stored, so both manual boxes start ticked and there is
    // something to restore once DHCP goes off again.
    Form f(fixedCfg("192.168.1.10", "255.255.255.0", "192.168.1.1", "192.168.1.2"));
    QVERIFY(f.pbApplyIp->isEnabled());
    f.cbUseDHCP->setChecked(true);
    QVERIFY(f.cfg.getDhcp());
    QVERIFY(!f.cbManualGw->isChecked());
    QVERIFY(!f.cbManualDns->isChecked());
    for (QLineEdit *edit : {f.lineEditIP, f.lineEditNetmask, f.lineEditGateway, f.lineEditDns})
        QVERIFY(!edit->isEnabled() && isPlain(edit));

    f.cbUseDHCP->setChecked(false);
    QVERIFY(!f.cfg.getDhcp());
    // Both boxes come back ticked without anything being typed: the two addresses must survive the
    // time with DHCP on.
    QVERIFY(f.cbManualGw->isChecked() && f.lineEditGateway->isEnabled());
    QVERIFY(f.cbManualDns->isChecked() && f.lineEditDns->isEnabled());
    // turning DHCP off waits for a field left valid
    f.pbApplyIp->setEnabled(false);
    // The button was just switched off by hand. Neither toggling DHCP nor the setText() below may
    // switch it on again; only the editingFinished signal after them does.
    f.cbUseDHCP->setChecked(true);
    f.cbUseDHCP->setChecked(false);
    f.lineEditIP->setText(QStringLiteral("192.168.1.11"));
    QVERIFY(!f.pbApplyIp->isEnabled());
    emit f.lineEditIP->editingFinished();
    QVERIFY(f.pbApplyIp->isEnabled());
}

void TestNetworkFields::refusedValueIsNotStored()
{
    Form f(fixedCfg("192.168.1.10", "255.255.255.0", "0.0.0.0", "0.0.0.0"));
    f.enter(f.lineEditIP, QStringLiteral("192.168.1."));
    QVERIFY(!isPlain(f.lineEditIP));
    QVERIFY(f.fields.hasMarkedField());
    f.enter(f.lineEditNetmask, QStringLiteral("255.0.255.0"));
    QVERIFY(!isPlain(f.lineEditNetmask));
    // Compares the address entry with a fresh copy of the starting one, so neither the cut-off
    // address nor the netmask with a hole may have left a trace.
    QCOMPARE(f.cfg.getAddressEntry(), fixedCfg("192.168.1.10", "255.255.255.0", "0.0.0.0", "0.0.0.0").getAddressEntry());
}

void TestNetworkFields::liveValuesAreTakenAsTyped()
{
    Form f(fixedCfg("192.168.1.10", "255.255.255.0", "192.168.1.1", "0.0.0.0"));
    MyIpStatusWidget status;
    // State 0 is DHCP off, which is why the DHCP box is expected unticked after the copy.
    status.setDhcpState(0);
    status.setIpAddress(QHostAddress(QStringLiteral("10.0.0.5")));
    status.setNetmask(QHostAddress(QStringLiteral("255.255.0.0")));
    status.setGateway(QHostAddress(QStringLiteral("10.0.0.1")));
    status.setDns(QHostAddress(QStringLiteral("10.0.0.2")));
    f.cbManualDns->setChecked(true);
    QVERIFY(!f.fields.matchesLive(status));
    f.fields.copyLive(status);
    QVERIFY(f.fields.matchesLive(status));
    QVERIFY(!f.cbUseDHCP->isChecked());
    QCOMPARE(f.cfg, fixedCfg("10.0.0.5", "255.255.0.0", "10.0.0.1", "10.0.0.2"));
    QVERIFY(!f.fields.hasMarkedField());

    // a state not reported yet counts as DHCP on, yet never matches
    const MyIpStatusWidget unknown;
    f.fields.copyLive(unknown);
    QVERIFY(f.cbUseDHCP->isChecked());
    QVERIFY(!f.fields.matchesLive(unknown));
}

void TestNetworkFields::typedAddressIsStoredAsShownOrRefused_data()
{
    // The dialog test of ohuv02form runs on the same rows, so a row changed in the helper changes
    // what both must accept.
    addNetworkEntryRows();
}

// A box left with Return stores what it shows, or keeps it marked with the
// reason and stores nothing.
void TestNetworkFields::typedAddressIsStoredAsShownOrRefused()
{
    QFETCH(QString, field);
    QFETCH(QString, shown);
    QFETCH(bool, accepted);
    const MyEthCfg stored = fixedCfg("192.168.1.10", "255.255.255.0", "192.168.1.1", "192.168.1.2");
    Form f(stored);
    QLineEdit *edit = f.field(field);
    // The helper types the text of the current row itself. It returns an empty string when the box
    // behaved as the row says, otherwise a description that the next line prints.
    const QString mismatch = enterIpv4Row(edit, {f.pbApplyIp});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(f.fields.hasMarkedField(), !accepted);
    // For a refused text the expected value is the one from before the edit, not an empty address.
    QCOMPARE(storedOf(f.cfg, field).toString(), accepted ? shown : storedOf(stored, field).toString());
    if (accepted)
        QCOMPARE(storedOf(f.fields.configToStore(f.cfg), field).toString(), shown);
}

void TestNetworkFields::refusedForWhatItMeansSaysWhy_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("why");
    // The last column is only a part of the tool tip, so the rest of its wording can change
    // without breaking the test.
    QTest::newRow("network address") << "ip" << "192.168.1.0" << "no address a module may take";
    QTest::newRow("broadcast dns") << "dns" << "192.168.1.255" << "no address a module may take";
    QTest::newRow("mask with a hole") << "netmask" << "255.0.255.0" << "no netmask";
    QTest::newRow("gateway outside") << "gateway" << "192.168.2.1" << "network that the IP address and the netmask";
}

// An address refused for what it means, not how it is written, says why too.
void TestNetworkFields::refusedForWhatItMeansSaysWhy()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, why);
    // All four values are set, so both manual boxes are ticked and the DNS and gateway rows need
    // no preparation.
    Form f(fixedCfg("192.168.1.10", "255.255.255.0", "192.168.1.1", "192.168.1.2"));
    QLineEdit *edit = f.field(field);
    enterIpv4(edit, text, true);
    QVERIFY(!isPlain(edit));
    QVERIFY2(edit->toolTip().contains(why), qPrintable(edit->toolTip()));
    QVERIFY(!f.pbApplyIp->isEnabled());
}

QTEST_MAIN(TestNetworkFields)
#include "tst_networkfields.moc"
