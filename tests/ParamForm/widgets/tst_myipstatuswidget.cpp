/*
 * Drives a MyIpStatusWidget through its public setters and checks the outcome in the getters and
 * in child widgets found by object name. Each test builds its own widget, so no state passes
 * between tests or data rows. Slots ending in _data fill a table, and Qt Test runs the slot of the
 * same name once per row. The object names are thus part of what is tested: renaming a child
 * breaks the lookups even if the widget looks the same.
 */
#include <QtTest>

#include "myipstatuswidget.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {
// findChild searches the whole child tree and gives null for an unknown name. Callers use the
// result directly, so the name has to match the widget's object name.
QLabel *label(const MyIpStatusWidget &w, const char *name)
{
    return w.findChild<QLabel *>(QString::fromLatin1(name));
}

// Compares a state icon with the resource image it should show.
bool shows(const QLabel *icon, const QString &resource)
{
    const QPixmap p = icon->pixmap(Qt::ReturnByValue);
    // Without the null test, an empty label would match a misspelt resource path, as two null
    // images compare equal.
    return !p.isNull() && p.toImage() == QPixmap(resource).toImage();
}

const char *const kValueLabels[] = {"labelMacAddressData",         "labelCurrentIpAddressData",
                                    "labelCurrentNetmaskData",     "labelCurrentGatewayData",
                                    "labelCurrentDnsData",         "labelCurrentIpv4llAddressData",
                                    "labelCurrentIpv6AddressData", "labelCurrentIpv6llAddressData"};
} // namespace

class TestMyIpStatusWidget : public QObject
{
    Q_OBJECT
private slots:
    void nothingReceivedYet();
    void macAddress_data();
    void macAddress();
    void addressesAreStoredAndShown();
    void stateIcons_data();
    void stateIcons();
    void serverRowAndButtons();
};

void TestMyIpStatusWidget::nothingReceivedYet()
{
    MyIpStatusWidget w(nullptr);
    QCOMPARE(w.title(), QStringLiteral("IP"));
    for (const char *name : kValueLabels)
        QCOMPARE(label(w, name)->text(), QStringLiteral("-"));
    // The name is passed as the failure message, since the line number alone would not tell which
    // pass of the loop failed.
    for (const char *name : {"lbCableState", "lbDhcpState", "lbDhcpServerState"})
        QVERIFY2(shows(label(w, name), QStringLiteral(":/Icons/InterroAway")), name);
    QVERIFY(w.getIpAddress().isNull());
    QVERIFY(w.getDns().isNull());
    QVERIFY(w.getMacAddress().isEmpty());
    QVERIFY(!w.isCableConnected());
    // -1 is the unknown state, distinct from 0, which means off.
    QCOMPARE(w.getDhcpState(), -1);
}

void TestMyIpStatusWidget::macAddress_data()
{
    // Rows fill the columns in the order they are added, and the types have to match the QFETCH
    // types in macAddress().
    QTest::addColumn<QByteArray>("mac");
    QTest::addColumn<QString>("shown");
    QTest::newRow("six bytes") << QByteArray::fromHex("001a2b3c4d5e") << QStringLiteral("00-1A-2B-3C-4D-5E");
    // A short address keeps its five separators: one between 00 and 1A, then four for the empty
    // places, hence the four dashes at the end.
    QTest::newRow("two bytes") << QByteArray::fromHex("001a") << QStringLiteral("00-1A----");
    // Bytes from 0x80 up are negative where char is signed. This row catches a sign extension that
    // would print more than two digits per byte.
    QTest::newRow("high bytes") << QByteArray::fromHex("fffefd000102") << QStringLiteral("FF-FE-FD-00-01-02");
}

void TestMyIpStatusWidget::macAddress()
{
    QFETCH(QByteArray, mac);
    QFETCH(QString, shown);
    MyIpStatusWidget w(nullptr);
    w.setMacAddress(mac);
    QCOMPARE(label(w, "labelMacAddressData")->text(), shown);
    // The getter has to return the raw bytes, also for the two-byte address, and not the padded
    // form shown.
    QCOMPARE(w.getMacAddress(), mac);
}

void TestMyIpStatusWidget::addressesAreStoredAndShown()
{
    MyIpStatusWidget w(nullptr);
    using Setter = void (MyIpStatusWidget::*)(const QHostAddress &);
    using Getter = const QHostAddress &(MyIpStatusWidget::*)() const;
    // Member pointers tie each setter to its getter and label, so the same two loops cover the
    // seven addresses.
    const struct {
        Setter set;
        Getter get;
        const char *label;
        QHostAddress address;
    } rows[] = {
        {&MyIpStatusWidget::setIpAddress, &MyIpStatusWidget::getIpAddress, "labelCurrentIpAddressData",
         QHostAddress(QStringLiteral("192.168.1.10"))},
        {&MyIpStatusWidget::setNetmask, &MyIpStatusWidget::getNetmask, "labelCurrentNetmaskData",
         QHostAddress(QStringLiteral("255.255.255.0"))},
        {&MyIpStatusWidget::setGateway, &MyIpStatusWidget::getGateway, "labelCurrentGatewayData",
         QHostAddress(QStringLiteral("192.168.1.1"))},
        {&MyIpStatusWidget::setDns, &MyIpStatusWidget::getDns, "labelCurrentDnsData",
         QHostAddress(QStringLiteral("8.8.4.4"))},
        {&MyIpStatusWidget::setIpv4LinkLocalAddress, &MyIpStatusWidget::getIpv4LinkLocalAddress,
         "labelCurrentIpv4llAddressData", QHostAddress(QStringLiteral("169.254.3.4"))},
        {&MyIpStatusWidget::setIpv6Address, &MyIpStatusWidget::getIpv6Address, "labelCurrentIpv6AddressData",
         QHostAddress(QStringLiteral("2001:db8::1"))},
        {&MyIpStatusWidget::setIpv6LinkLocalAddress, &MyIpStatusWidget::getIpv6LinkLocalAddress,
         "labelCurrentIpv6llAddressData", QHostAddress(QStringLiteral("fe80::21a:2bff:fe3c:4d5e"))},
    };
    // All values are set before the first check, and no two are equal, so a setter that writes to
    // a neighbour's field shows up too.
    for (const auto &row : rows)
        (w.*row.set)(row.address);
    // no setter clears another value
    for (const auto &row : rows) {
        QCOMPARE((w.*row.get)(), row.address);
        QCOMPARE(label(w, row.label)->text(), row.address.toString());
    }
    // A null QHostAddress converts to an empty string, so a cleared gateway leaves a blank label
    // and not the initial "-".
    w.setGateway(QHostAddress());
    QCOMPARE(label(w, "labelCurrentGatewayData")->text(), QString());
    QVERIFY(w.getGateway().isNull());
}

void TestMyIpStatusWidget::stateIcons_data()
{
    QTest::addColumn<QString>("which");
    // An int for the cable too; stateIcons() turns it into a bool, where 0 is off.
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("icon");
    QTest::newRow("cable on") << "cable" << 1 << ":/Icons/YesVGreen";
    QTest::newRow("cable off") << "cable" << 0 << ":/Icons/NoXRed";
    QTest::newRow("client unknown") << "client" << -1 << ":/Icons/InterroAway";
    QTest::newRow("client off") << "client" << 0 << ":/Icons/NoXRed";
    // For the client a positive state other than 1 also expects the "yes" icon.
    QTest::newRow("client 5") << "client" << 5 << ":/Icons/YesVGreen";
    QTest::newRow("server unknown") << "server" << -1 << ":/Icons/InterroAway";
    // The server has two negative states: -2 expects the warning icon, while -1 expects the same
    // icon as before any data.
    QTest::newRow("server trouble") << "server" << -2 << ":/PrgIcons/WarningIco";
    QTest::newRow("server off") << "server" << 0 << ":/Icons/NoXRed";
    QTest::newRow("server on") << "server" << 1 << ":/Icons/YesVGreen";
}

void TestMyIpStatusWidget::stateIcons()
{
    QFETCH(QString, which);
    QFETCH(int, state);
    QFETCH(QString, icon);
    MyIpStatusWidget w(nullptr);
    // start from a different icon, so that a setter that forgets to redraw fails
    w.setCableConnected(true);
    // 7 is in no row of the table, so the client and server setters under test receive a changed
    // value.
    w.setDhcpState(7);
    w.setDhcpServerState(7, QString());
    if (which == QLatin1String("cable")) {
        w.setCableConnected(state != 0);
        QVERIFY(shows(label(w, "lbCableState"), icon));
        QCOMPARE(w.isCableConnected(), state != 0);
    } else if (which == QLatin1String("client")) {
        w.setDhcpState(state);
        QVERIFY(shows(label(w, "lbDhcpState"), icon));
        QCOMPARE(w.getDhcpState(), state);
    } else {
        // The text has to reach the tooltip in every server row, replacing the empty one set
        // above, and not just for trouble.
        w.setDhcpServerState(state, QStringLiteral("lease table full"));
        QVERIFY(shows(label(w, "lbDhcpServerState"), icon));
        QCOMPARE(label(w, "lbDhcpServerState")->toolTip(), QStringLiteral("lease table full"));
    }
}

void TestMyIpStatusWidget::serverRowAndButtons()
{
    MyIpStatusWidget w(nullptr);
    // Children of a window that is not shown report isVisible() as false, so the positive checks
    // below need this call.
    w.show();
    auto *toggle = w.findChild<QPushButton *>(QStringLiteral("pbDhcpServer"));
    auto *asConfig = w.findChild<QPushButton *>(QStringLiteral("pbSetAsConfig"));
    QVERIFY(!toggle->isVisible() && !asConfig->isVisible());
    QVERIFY(!label(w, "lbDhcpServer")->isVisible() && !label(w, "lbDhcpServerState")->isVisible());

    w.setDhcpServerStateVisible(true);
    QVERIFY(label(w, "lbDhcpServer")->isVisible() && label(w, "lbDhcpServerState")->isVisible());
    // The server row and its button are switched separately: showing the state must not bring up
    // the button.
    QVERIFY(!toggle->isVisible());
    w.setDhcpServerStateVisible(false);
    QVERIFY(!label(w, "lbDhcpServer")->isVisible() && !label(w, "lbDhcpServerState")->isVisible());

    // A spy records signals emitted after its creation, so both exist before the first click.
    QSignalSpy toggled(&w, &MyIpStatusWidget::dhcpServerButton_clicked);
    QSignalSpy copied(&w, &MyIpStatusWidget::setAsConfigButton_clicked);
    w.setDhcpServerButtonVisible(true);
    w.setSetAsConfigButtonVisible(true);
    QVERIFY(toggle->isVisible() && asConfig->isVisible());
    toggle->click();
    asConfig->click();
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(copied.count(), 1);
    w.setDhcpServerButtonEnabled(false);
    // click() does nothing on a disabled button, so the count stays at 1.
    toggle->click();
    QCOMPARE(toggled.count(), 1);
}

// The class is declared in a .cpp file, so the moc output has to be included below for Q_OBJECT to
// link.
QTEST_MAIN(TestMyIpStatusWidget)
#include "tst_myipstatuswidget.moc"
