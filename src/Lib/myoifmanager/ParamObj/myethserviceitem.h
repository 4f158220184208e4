#ifndef MYETHSERVICEITEM_H
#define MYETHSERVICEITEM_H

#include <QDataStream>
#include <QHostAddress>
#include <QMetaType>

// One network endpoint of an Ethernet module: its role, IP protocol, port
// and address.
class MyEthServiceItem
{
public:
    MyEthServiceItem() = default;
    MyEthServiceItem(const MyEthServiceItem &other) = default;
    MyEthServiceItem &operator=(const MyEthServiceItem &other);

    void setServiceType(const qint32 &type) { m_serviceType = type; }
    void setProtocol(const qint32 &protocol) { m_protocol = protocol; }
    void setPort(const quint16 &port) { m_port = port; }
    void setAddress(const QHostAddress &address) { m_address = address; }
    const qint32 &getServiceType() const { return m_serviceType; }
    const qint32 &getProtocol() const { return m_protocol; }
    const quint16 &getPort() const { return m_port; }
    const QHostAddress &getAddress() const { return m_address; }

    // True, and `protocol` filled, for none, ICMP, TCP and UDP only.
    static bool validateProtocol(quint8 raw, qint32 &protocol);
    // True, and `type` filled, for 0 to 14 and 255.
    static bool validateServiceType(quint8 raw, qint32 &type);

    bool operator==(const MyEthServiceItem &other) const;
    bool operator!=(const MyEthServiceItem &other) const { return !(*this == other); }

    static void registerMetaTypes();

    friend QDataStream &operator<<(QDataStream &s, const MyEthServiceItem &item);
    friend QDataStream &operator>>(QDataStream &s, MyEthServiceItem &item);

private:
    qint32 m_serviceType = 0;
    qint32 m_protocol = 0;
    quint16 m_port = 0;
    QHostAddress m_address = QHostAddress(QHostAddress::AnyIPv4);
};

Q_DECLARE_METATYPE(MyEthServiceItem)

#endif // MYETHSERVICEITEM_H
