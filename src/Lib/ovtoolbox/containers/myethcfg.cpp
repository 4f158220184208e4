#include "containers/myethcfg.h"

#include <QDebug>
#include <QIODevice>

#include "ovstream.h"

namespace {
constexpr qint32 kEthCfgStreamVersion = 1;
}

MyEthCfg::MyEthCfg() = default;

MyEthCfg &MyEthCfg::operator=(const MyEthCfg &other)
{
    if (this != &other) {
        m_addressEntry = other.m_addressEntry;
        m_gateway = other.m_gateway;
        m_dns = other.m_dns;
        m_dhcp = other.m_dhcp;
    }
    return *this;
}

bool MyEthCfg::operator==(const MyEthCfg &other) const
{
    return m_addressEntry == other.m_addressEntry && m_gateway == other.m_gateway
        && m_dns == other.m_dns && m_dhcp == other.m_dhcp;
}

QByteArray MyEthCfg::toByteArray() const
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << m_dhcp << m_addressEntry.ip() << m_addressEntry.netmask() << m_gateway << m_dns;
    return bytes;
}

QDataStream &operator<<(QDataStream &s, const MyEthCfg &cfg)
{
    s << kEthCfgStreamVersion << cfg.m_dhcp << cfg.m_addressEntry.ip() << cfg.m_addressEntry.netmask()
      << cfg.m_gateway << cfg.m_dns;
    return s;
}

QDataStream &operator>>(QDataStream &s, MyEthCfg &cfg)
{
    qint32 version = 0;
    bool dhcp = true;
    QHostAddress ip, netmask, gateway, dns;
    // Every version so far carries the version-1 fields, so they are always
    // consumed and the records after this one stay aligned.
    s >> version >> dhcp >> ip >> netmask >> gateway >> dns;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != kEthCfgStreamVersion) {
        qDebug() << "!! version of MyEthCfg not handled" << quint32(version);
        return s;
    }
    QNetworkAddressEntry entry;
    entry.setIp(ip);
    entry.setNetmask(netmask);
    cfg.m_dhcp = dhcp;
    cfg.m_addressEntry = entry;
    cfg.m_gateway = gateway;
    cfg.m_dns = dns;
    return s;
}
