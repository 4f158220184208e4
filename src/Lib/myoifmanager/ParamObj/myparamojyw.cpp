#include "ParamObj/myparamojyw.h"

#include <QDebug>
#include <QHostAddress>
#include <QNetworkAddressEntry>

#include "containers/mycontainerstream.h"

namespace {

constexpr qint32 kMyParamOjywStreamVersion = 1;

void writeOjywFields(QDataStream &s, const MyEthCfg &cfg, qint32 options)
{
    // field by field, not in the configuration's own versioned form
    s << cfg.getDhcp() << cfg.getAddressEntry().ip() << cfg.getAddressEntry().netmask() << cfg.getGateway()
      << cfg.getDns() << options;
}

} // namespace

MyParamOjyw::MyParamOjyw()
{
    setParamTypeOv2(TableParam127);
    setParamType(PcParamNetwork);
    m_ethCfg.setDhcp(true);
}

MyParamOjyw::MyParamOjyw(const MyParamOjyw &other)
    : QBaseParam(other)
{
    setParamTypeOv2(TableParam127);
    setParamType(PcParamNetwork);
    *this = other;
}

MyParamOjyw &MyParamOjyw::operator=(const MyParamOjyw &other)
{
    if (this == &other)
        return *this;
    m_ethCfg.setDhcp(other.m_ethCfg.getDhcp());
    m_ethCfg.setAddressEntry(other.m_ethCfg.getAddressEntry());
    m_ethCfg.setGateway(other.m_ethCfg.getGateway());
    m_ethCfg.setDns(other.m_ethCfg.getDns());
    m_serviceOptions = other.m_serviceOptions;
    return *this;
}

MyParamOjyw::~MyParamOjyw() = default;

qint32 MyParamOjyw::validateServiceOption(qint32 raw, bool &ok)
{
    switch (raw) {
    case UdpLegacy:
    case UdpUpnp:
    case SecureWebSocket:
    case SecureWebSocketUpnp:
    case ConfigService:
    case ConfigServiceUpnp:
    case MasterNetworkOption:
        ok = true;
        return raw;
    default:
        ok = false;
        qDebug() << "ServiceOption" << raw << "not handled. Forced to " << qint32(ConfigService);
        return ConfigService;
    }
}

bool MyParamOjyw::operator==(const MyParamOjyw &other) const
{
    return m_ethCfg == other.m_ethCfg && m_serviceOptions == other.m_serviceOptions;
}

QByteArray MyParamOjyw::toByteArray() const
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    writeOjywFields(s, m_ethCfg, m_serviceOptions);
    return bytes;
}

void MyParamOjyw::registerMetaTypes()
{
    if (QMetaType::type("MyParamOjyw") != QMetaType::UnknownType)
        return;
    qRegisterMetaType<MyParamOjyw>("MyParamOjyw");
    MyContainerStream::registerStreamOperators<MyParamOjyw>("MyParamOjyw");
}

QDataStream &operator<<(QDataStream &s, const MyParamOjyw &p)
{
    s << kMyParamOjywStreamVersion;
    writeOjywFields(s, p.m_ethCfg, p.m_serviceOptions);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyParamOjyw &p)
{
    qint32 version = 0;
    bool dhcp = false;
    QHostAddress ip, netmask, gateway, dns;
    qint32 options = 0;
    // every version carries the version-1 layout, so it is always consumed
    s >> version >> dhcp >> ip >> netmask >> gateway >> dns >> options;
    // a cut stream must not turn the settings into Qt's zeros
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != kMyParamOjywStreamVersion) {
        qDebug() << "!! version of MyParamOjyw not handled" << version;
        return s;
    }
    QNetworkAddressEntry entry;
    entry.setIp(ip);           // the netmask is accepted only for the address's protocol
    entry.setNetmask(netmask);
    MyEthCfg cfg;
    cfg.setDhcp(dhcp);
    cfg.setAddressEntry(entry);
    cfg.setGateway(gateway);
    cfg.setDns(dns);
    p.m_ethCfg = cfg;
    p.m_serviceOptions = options;
    return s;
}
