#ifndef MYMODBUSSLAVECONFIGITEM_H
#define MYMODBUSSLAVECONFIGITEM_H

#include <QDataStream>
#include <QList>

#include "containers/mymodbusitems/mymodbuscomconfigitem.h"
#include "containers/mymodbusitems/mymodbusmetatype.h"
#include "containers/mymodbusitems/mymodbusovconfigitem.h"
#include "containers/mymodbusitems/mymodbusslaveaddritem.h"

// One Modbus slave as a single value: its address, the configurations of its
// IO values and how it is reached.
class MyModbusSlaveConfigItem {
public:
    MyModbusSlaveConfigItem();

    void setSlaveAddr(const MyModbusSlaveAddrItem &addr);
    const MyModbusSlaveAddrItem &getSlaveAddr() const { return m_slaveAddr; }

    void setComConfig(const MyModbusComConfigItem &config);
    const MyModbusComConfigItem &getComConfig() const { return m_comConfig; }

    void setOvConfigs(const QList<MyModbusOvConfigItem> &configs);
    void addOvConfig(const MyModbusOvConfigItem &config);
    void addOvConfigs(const QList<MyModbusOvConfigItem> &configs);
    void clearOvConfigs();
    QList<MyModbusOvConfigItem> &getOvConfigs() { return m_ovConfigs; }
    const QList<MyModbusOvConfigItem> &getOvConfigs() const { return m_ovConfigs; }

    bool operator==(const MyModbusSlaveConfigItem &other) const;
    bool operator!=(const MyModbusSlaveConfigItem &other) const { return !(*this == other); }

    friend QDataStream &operator<<(QDataStream &s, const MyModbusSlaveConfigItem &v);
    friend QDataStream &operator>>(QDataStream &s, MyModbusSlaveConfigItem &v);

    static void registerMetaTypes();

    static constexpr int kMinStreamBytes =
        4 + MyModbusSlaveAddrItem::kStreamBytes + 4 + MyModbusComConfigItem::kMinStreamBytes;

private:
    MyModbusSlaveAddrItem m_slaveAddr;
    QList<MyModbusOvConfigItem> m_ovConfigs;
    MyModbusComConfigItem m_comConfig;
};

MY_MODBUS_DECLARE_METATYPES(MyModbusSlaveConfigItem)

#endif // MYMODBUSSLAVECONFIGITEM_H
