#ifndef MYETHCFG_H
#define MYETHCFG_H

#include <QByteArray>
#include <QMetaType>
#include <QDataStream>
#include <QHostAddress>
#include <QNetworkAddressEntry>

// IP settings of a module on the local network.
class MyEthCfg {
public:
    MyEthCfg();
    MyEthCfg(const MyEthCfg &other) = default;
    MyEthCfg &operator=(const MyEthCfg &other);

    // The entry accepts a netmask only of its address's protocol: set the
    // address first.
    QNetworkAddressEntry &getAddressEntry() { return m_addressEntry; }
    const QNetworkAddressEntry &getAddressEntry() const { return m_addressEntry; }
    void setAddressEntry(const QNetworkAddressEntry &entry) { m_addressEntry = entry; }
    QHostAddress getGateway() const { return m_gateway; }
    void setGateway(const QHostAddress &gateway) { m_gateway = gateway; }
    QHostAddress getDns() const { return m_dns; }
    void setDns(const QHostAddress &dns) { m_dns = dns; }
    bool getDhcp() const { return m_dhcp; }
    void setDhcp(const bool &dhcp) { m_dhcp = dhcp; }

    bool operator==(const MyEthCfg &other) const;
    bool operator!=(const MyEthCfg &other) const { return !(*this == other); }

    // Unversioned form: DHCP, IP address, netmask, gateway, DNS.
    QByteArray toByteArray() const;

    friend QDataStream &operator<<(QDataStream &s, const MyEthCfg &cfg);
    friend QDataStream &operator>>(QDataStream &s, MyEthCfg &cfg);

private:
    QNetworkAddressEntry m_addressEntry;
    QHostAddress m_gateway;
    QHostAddress m_dns;
    bool m_dhcp = true;
};

// Carried through queued signals between the network tasks and the forms.
Q_DECLARE_METATYPE(MyEthCfg)

#endif // MYETHCFG_H
