#ifndef MYMODBUSSLAVETCPCONFIGITEM_H
#define MYMODBUSSLAVETCPCONFIGITEM_H

#include <QDataStream>
#include <QHostAddress>

#include "containers/mymodbusitems/mymodbusmetatype.h"

// A Modbus device reached over TCP: its host and port.
class MyModbusSlaveTcpConfigItem {
public:
    MyModbusSlaveTcpConfigItem();

    void setHostAddress(const QHostAddress &host);
    void setPort(quint16 port);
    const QHostAddress &getHostAddress() const { return m_hostAddress; }
    quint16 getPort() const { return m_port; }

    bool operator==(const MyModbusSlaveTcpConfigItem &other) const;
    bool operator!=(const MyModbusSlaveTcpConfigItem &other) const { return !(*this == other); }

    friend QDataStream &operator<<(QDataStream &s, const MyModbusSlaveTcpConfigItem &v);
    friend QDataStream &operator>>(QDataStream &s, MyModbusSlaveTcpConfigItem &v);

    static void registerMetaTypes();

    static constexpr int kMinStreamBytes = 4 + 2 + 4;

private:
    QHostAddress m_hostAddress;
    quint16 m_port = 502;   // the Modbus TCP port
};

MY_MODBUS_DECLARE_METATYPES(MyModbusSlaveTcpConfigItem)

#endif // MYMODBUSSLAVETCPCONFIGITEM_H
