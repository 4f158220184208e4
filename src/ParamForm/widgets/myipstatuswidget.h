#ifndef MYIPSTATUSWIDGET_H
#define MYIPSTATUSWIDGET_H

#include <QByteArray>
#include <QGroupBox>
#include <QHostAddress>

class QLabel;

namespace Ui {
class MyIpStatusWidget;
}

// The live network state of a module reached over IP, as its dialog decoded
// it from the module's answers. It polls nothing: each setter stores and
// shows, each getter gives back what was stored.
class MyIpStatusWidget : public QGroupBox
{
    Q_OBJECT
public:
    explicit MyIpStatusWidget(QWidget *parent = nullptr);
    ~MyIpStatusWidget() override;

    void setMacAddress(const QByteArray &mac);
    void setIpAddress(const QHostAddress &address);
    void setIpv4LinkLocalAddress(const QHostAddress &address);
    void setIpv6Address(const QHostAddress &address);
    void setIpv6LinkLocalAddress(const QHostAddress &address);
    void setNetmask(const QHostAddress &address);
    void setGateway(const QHostAddress &address);
    void setDns(const QHostAddress &address);
    void setCableConnected(bool connected);
    // -1: nothing received yet, 0: off, anything else: on.
    void setDhcpState(const int &state);
    // As the client state, and -2 for a server in trouble (the tool tip says why).
    void setDhcpServerState(const int &state, const QString &toolTip);

    void setDhcpServerStateVisible(bool visible);
    void setDhcpServerButtonVisible(bool visible);
    void setDhcpServerButtonEnabled(bool enabled);
    void setSetAsConfigButtonVisible(bool visible);

    const QByteArray &getMacAddress() const { return m_macAddress; }
    const QHostAddress &getIpAddress() const { return m_ipAddress; }
    const QHostAddress &getIpv4LinkLocalAddress() const { return m_ipv4LinkLocalAddress; }
    const QHostAddress &getIpv6Address() const { return m_ipv6Address; }
    const QHostAddress &getIpv6LinkLocalAddress() const { return m_ipv6LinkLocalAddress; }
    const QHostAddress &getNetmask() const { return m_netmask; }
    const QHostAddress &getGateway() const { return m_gateway; }
    const QHostAddress &getDns() const { return m_dns; }
    const int &getDhcpState() const { return m_dhcpState; }
    const int &getDhcpServerState() const { return m_dhcpServerState; }
    bool isCableConnected() const { return m_cableConnected; }

signals:
    void dhcpServerButton_clicked();
    void setAsConfigButton_clicked();

private:
    static void showAddress(QLabel *label, const QHostAddress &address);
    static void showIcon(QLabel *label, const QString &icon);

    Ui::MyIpStatusWidget *ui;
    QByteArray m_macAddress;
    QHostAddress m_ipAddress;
    QHostAddress m_ipv4LinkLocalAddress;
    QHostAddress m_ipv6Address;
    QHostAddress m_ipv6LinkLocalAddress;
    QHostAddress m_netmask;
    QHostAddress m_gateway;
    QHostAddress m_dns;
    int m_dhcpState = -1;
    int m_dhcpServerState = -1;
    bool m_cableConnected = false;
};

#endif // MYIPSTATUSWIDGET_H
