#ifndef MYPARAMOJYW_H
#define MYPARAMOJYW_H

#include <QByteArray>
#include <QDataStream>
#include <QMetaType>

#include "ParamObj/qbaseparam.h"
#include "containers/myethcfg.h"

// Network parameters of the IP modules that accept connections from the
// local network and the Internet (network gateways and masters): the IP
// configuration and the connection services that are switched on.
class MyParamOjyw : public QBaseParam
{
public:
    enum ServiceOption : qint32 {
        UdpLegacy = 1,
        UdpUpnp = 2,
        SecureWebSocket = 4,
        SecureWebSocketUpnp = 8,
        ConfigService = 16,
        ConfigServiceUpnp = 32,
        MasterNetworkOption = 64
    };

    MyParamOjyw();
    MyParamOjyw(const MyParamOjyw &other);
    MyParamOjyw &operator=(const MyParamOjyw &other);
    ~MyParamOjyw() override;

    MyEthCfg &getEthCfg() { return m_ethCfg; }
    const MyEthCfg &getEthCfg() const { return m_ethCfg; }
    void setEthCfg(const MyEthCfg &cfg) { m_ethCfg = cfg; }
    const qint32 &getServiceOptions() const { return m_serviceOptions; }
    void setServiceOptions(const qint32 &options) { m_serviceOptions = options; }

    // A single known option bit, else 16 with `ok` false.
    static qint32 validateServiceOption(qint32 raw, bool &ok);

    bool operator==(const MyParamOjyw &other) const;
    bool operator!=(const MyParamOjyw &other) const { return !(*this == other); }

    // The stream form without its version.
    QByteArray toByteArray() const;

    static void registerMetaTypes();

    friend QDataStream &operator<<(QDataStream &s, const MyParamOjyw &p);
    friend QDataStream &operator>>(QDataStream &s, MyParamOjyw &p);

private:
    MyEthCfg m_ethCfg;
    qint32 m_serviceOptions = 0;
};

Q_DECLARE_METATYPE(MyParamOjyw)

#endif // MYPARAMOJYW_H
