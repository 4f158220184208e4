/*
 * Groups the serial line settings and the polling period of the Modbus module in one copyable
 * value. Slow or normal polling is not stored separately but derived from the period, so the two
 * cannot disagree.
 */
#ifndef MYPARAMVOXAL02MODULE_H
#define MYPARAMVOXAL02MODULE_H

#include <QDataStream>
#include <QMetaType>

#include "containers/mymodbusitems/mymodbusslaveserialconfigitem.h"

// Parameters of the Modbus interface module: the serial line and the period
// of its polling cycle (10 normal, above 10 slow).
class MyParamVoxAl02Module
{
public:
    static constexpr quint16 kNormalUpdatePeriod = 10;
    static constexpr quint16 kSlowUpdatePeriod = 150;

    MyParamVoxAl02Module() = default;
    MyParamVoxAl02Module(const MyParamVoxAl02Module &other) = default;
    MyParamVoxAl02Module &operator=(const MyParamVoxAl02Module &other) = default;

    // Returns a reference into this object: it must not outlive it, and it shows later changes
    // made by setSerialConfig.
    const MyModbusSlaveSerialConfigItem &getSerialConfig() const { return m_serialConfig; }
    void setSerialConfig(const MyModbusSlaveSerialConfigItem &config) { m_serialConfig = config; }
    quint16 getUpdatePeriod() const { return m_updatePeriod; }
    void setUpdatePeriod(quint16 period) { m_updatePeriod = period; }
    // Compares with the normal period, not the slow one: 10 is normal, while 11 and 150 both count
    // as slow.
    bool isSlowUpdate() const { return m_updatePeriod > kNormalUpdatePeriod; }

    bool operator==(const MyParamVoxAl02Module &other) const;
    bool operator!=(const MyParamVoxAl02Module &other) const { return !(*this == other); }

    static void registerMetaTypes();

    friend QDataStream &operator<<(QDataStream &s, const MyParamVoxAl02Module &p);
    friend QDataStream &operator>>(QDataStream &s, MyParamVoxAl02Module &p);

private:
    MyModbusSlaveSerialConfigItem m_serialConfig;
    quint16 m_updatePeriod = kNormalUpdatePeriod;
};

// Lets the type be held in a QVariant; registerMetaTypes adds the registration by name and the
// stream operators.
Q_DECLARE_METATYPE(MyParamVoxAl02Module)

#endif // MYPARAMVOXAL02MODULE_H
