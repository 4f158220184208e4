#ifndef MYMODBUSCOMCONFIGITEM_H
#define MYMODBUSCOMCONFIGITEM_H

#include <QDataStream>

#include "containers/mymodbusitems/mymodbusmetatype.h"
#include "containers/mymodbusitems/mymodbusslaveserialconfigitem.h"
#include "containers/mymodbusitems/mymodbusslavetcpconfigitem.h"

// How a Modbus device is reached: over a serial line or over TCP. Both
// settings are kept, but only the one the type selects is active: the other
// takes no part in equality, assignment or the stream.
class MyModbusComConfigItem {
public:
    enum ConfigType : quint8 { ConfigNone = 0, ConfigSerial = 1, ConfigTcp = 2 };

    MyModbusComConfigItem();
    MyModbusComConfigItem(const MyModbusComConfigItem &other) = default;
    MyModbusComConfigItem &operator=(const MyModbusComConfigItem &other);

    void setSerialConfig(const MyModbusSlaveSerialConfigItem &config);
    void setTcpConfig(const MyModbusSlaveTcpConfigItem &config);
    const ConfigType &getConfigType() const { return m_type; }
    // Callers check the type first; asked for the inactive kind, these log a
    // warning and answer that kind's default settings.
    const MyModbusSlaveSerialConfigItem &getSerialConfig() const;
    const MyModbusSlaveTcpConfigItem &getTcpConfig() const;

    static ConfigType validateConfigType(const quint8 &value, bool *ok);

    // Whether two devices answer on the same address: serial devices by
    // slave id, a TCP device only with another at the same host and port.
    static bool isSameSlave(const MyModbusComConfigItem &a, quint16 slaveA, const MyModbusComConfigItem &b,
                            quint16 slaveB);

    bool operator==(const MyModbusComConfigItem &other) const;
    bool operator!=(const MyModbusComConfigItem &other) const { return !(*this == other); }

    friend QDataStream &operator<<(QDataStream &s, const MyModbusComConfigItem &v);
    friend QDataStream &operator>>(QDataStream &s, MyModbusComConfigItem &v);

    static void registerMetaTypes();

    static constexpr int kMinStreamBytes = 4 + 1;

private:
    ConfigType m_type = ConfigNone;
    MyModbusSlaveSerialConfigItem m_serialConfig;
    MyModbusSlaveTcpConfigItem m_tcpConfig;
};

MY_MODBUS_DECLARE_METATYPES(MyModbusComConfigItem)

#endif // MYMODBUSCOMCONFIGITEM_H
