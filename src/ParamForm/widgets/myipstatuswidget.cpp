/*
 * Shows the network state of a module and keeps the values shown. A setter stores its value in a
 * member and writes the matching label or icon straight away, so the getters and the display agree
 * without a separate refresh. Addresses go through showAddress() and states through showIcon(),
 * while the MAC address is formatted in its own setter. The DHCP server row and both buttons start
 * hidden and are shown on request; a click on a button leaves the widget as a signal for the owner
 * to handle.
 */
#include "myipstatuswidget.h"
#include "ui_myipstatuswidget.h"

#include "paramformresources.h"

MyIpStatusWidget::MyIpStatusWidget(QWidget *parent) : QGroupBox(parent), ui(new Ui::MyIpStatusWidget)
{
    // Runs before the form is built and before a setter can ask StateIcon for an icon.
    initParamFormResources();
    ui->setupUi(this);
    // These four stay hidden until the owner asks for them through the setters ending in Visible.
    ui->lbDhcpServer->hide();
    ui->lbDhcpServerState->hide();
    ui->pbDhcpServer->hide();
    ui->pbSetAsConfig->hide();
    // Signal to signal: the click is passed on as the widget's own signal, without the checked
    // flag.
    connect(ui->pbDhcpServer, &QPushButton::clicked, this, &MyIpStatusWidget::dhcpServerButton_clicked);
    connect(ui->pbSetAsConfig, &QPushButton::clicked, this, &MyIpStatusWidget::setAsConfigButton_clicked);
}

MyIpStatusWidget::~MyIpStatusWidget()
{
    delete ui;
}

void MyIpStatusWidget::showAddress(QLabel *label, const QHostAddress &address)
{
    // A null address empties the label, so a value shown earlier does not linger.
    label->setText(address.isNull() ? QString() : address.toString());
}

void MyIpStatusWidget::showIcon(QLabel *label, const QString &icon)
{
    label->setPixmap(QPixmap(icon));
}

void MyIpStatusWidget::setMacAddress(const QByteArray &mac)
{
    m_macAddress = mac;
    // Each pass of the loop replaces the lowest marker left, so the bytes land in order: 00 1a 2b
    // gives "00-1A-2B---". The quint8 cast keeps a byte above 7f from being formatted as a
    // negative number.
    QString text = QStringLiteral("%1-%2-%3-%4-%5-%6");
    // a short array leaves its missing fields empty rather than inventing bytes
    for (int i = 0; i < 6; ++i)
        text = text.arg(i < mac.size() ? QStringLiteral("%1").arg(quint8(mac.at(i)), 2, 16, QLatin1Char('0')) : QString());
    ui->labelMacAddressData->setText(text.toUpper());
}

void MyIpStatusWidget::setIpAddress(const QHostAddress &address)
{
    m_ipAddress = address;
    showAddress(ui->labelCurrentIpAddressData, address);
}

void MyIpStatusWidget::setIpv4LinkLocalAddress(const QHostAddress &address)
{
    m_ipv4LinkLocalAddress = address;
    showAddress(ui->labelCurrentIpv4llAddressData, address);
}

void MyIpStatusWidget::setIpv6Address(const QHostAddress &address)
{
    m_ipv6Address = address;
    showAddress(ui->labelCurrentIpv6AddressData, address);
}

void MyIpStatusWidget::setIpv6LinkLocalAddress(const QHostAddress &address)
{
    m_ipv6LinkLocalAddress = address;
    showAddress(ui->labelCurrentIpv6llAddressData, address);
}

void MyIpStatusWidget::setNetmask(const QHostAddress &address)
{
    m_netmask = address;
    showAddress(ui->labelCurrentNetmaskData, address);
}

void MyIpStatusWidget::setGateway(const QHostAddress &address)
{
    m_gateway = address;
    showAddress(ui->labelCurrentGatewayData, address);
}

void MyIpStatusWidget::setDns(const QHostAddress &address)
{
    m_dns = address;
    showAddress(ui->labelCurrentDnsData, address);
}

void MyIpStatusWidget::setCableConnected(bool connected)
{
    m_cableConnected = connected;
    showIcon(ui->lbCableState, connected ? StateIcon::yes() : StateIcon::no());
}

void MyIpStatusWidget::setDhcpState(const int &state)
{
    m_dhcpState = state;
    // Codes other than -1 and 0 count as on here; -2 has a meaning of its own only for the server
    // state.
    showIcon(ui->lbDhcpState, state == -1 ? StateIcon::unknown() : state == 0 ? StateIcon::no() : StateIcon::yes());
}

void MyIpStatusWidget::setDhcpServerState(const int &state, const QString &toolTip)
{
    m_dhcpServerState = state;
    ui->lbDhcpServerState->setToolTip(toolTip);
    // The starting value covers the codes not tested below, such as 1 for a running server.
    QString icon = StateIcon::yes();
    if (state == -1)
        icon = StateIcon::unknown();
    else if (state == -2)
        icon = StateIcon::warning();
    else if (state == 0)
        icon = StateIcon::no();
    showIcon(ui->lbDhcpServerState, icon);
}

void MyIpStatusWidget::setDhcpServerStateVisible(bool visible)
{
    // Caption and icon go together; the button has its own setter because it can be shown or
    // hidden separately.
    ui->lbDhcpServer->setVisible(visible);
    ui->lbDhcpServerState->setVisible(visible);
}

void MyIpStatusWidget::setDhcpServerButtonVisible(bool visible)
{
    ui->pbDhcpServer->setVisible(visible);
}

void MyIpStatusWidget::setDhcpServerButtonEnabled(bool enabled)
{
    ui->pbDhcpServer->setEnabled(enabled);
}

void MyIpStatusWidget::setSetAsConfigButtonVisible(bool visible)
{
    ui->pbSetAsConfig->setVisible(visible);
}
