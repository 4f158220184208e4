#ifndef MYPARAMBASEMODBUSMODULE_H
#define MYPARAMBASEMODBUSMODULE_H

#include <QDataStream>
#include <QHash>
#include <QPair>

#include "ParamObj/qbaseparam.h"
#include "containers/mymodbusitems/mymodbuscomconfigitem.h"
#include "containers/mymodbusitems/mymodbusregitem.h"

// Parameters of a Modbus device module: the device's slave address, values
// kept per register and how the device is reached. Not an OV2 table.
class MyParamBaseModbusModule : public QBaseParam
{
public:
    typedef QPair<MyModbusRegItem::EnumModbusRegType, quint16> RegisterKey;

    MyParamBaseModbusModule() = default;
    MyParamBaseModbusModule(const MyParamBaseModbusModule &other);
    MyParamBaseModbusModule &operator=(const MyParamBaseModbusModule &other);
    ~MyParamBaseModbusModule() override = default;

    quint16 getSlaveId() const { return m_slaveId; }
    void setSlaveId(quint16 id) { m_slaveId = id; }
    const MyModbusComConfigItem &getComConfig() const { return m_comConfig; }
    MyModbusComConfigItem &getComConfig() { return m_comConfig; }
    void setComConfig(const MyModbusComConfigItem &config) { m_comConfig = config; }

    QHash<RegisterKey, quint16> &getRegisterValues() { return m_registerValues; }
    const QHash<RegisterKey, quint16> &getRegisterValues() const { return m_registerValues; }
    // The stored value, -1 when the register has none.
    int getRegisterValue(MyModbusRegItem::EnumModbusRegType type, quint16 address) const;
    void setRegisterValue(MyModbusRegItem::EnumModbusRegType type, quint16 address, quint16 value);

    bool operator==(const MyParamBaseModbusModule &other) const;
    bool operator!=(const MyParamBaseModbusModule &other) const { return !(*this == other); }

    friend QDataStream &operator<<(QDataStream &s, const MyParamBaseModbusModule &p);
    friend QDataStream &operator>>(QDataStream &s, MyParamBaseModbusModule &p);

private:
    quint16 m_slaveId = 0;
    QHash<RegisterKey, quint16> m_registerValues;
    MyModbusComConfigItem m_comConfig;
};

#endif // MYPARAMBASEMODBUSMODULE_H
