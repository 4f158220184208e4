/*
 * Declares a small value type that identifies a slave and is embedded in larger bus and
 * configuration records.
 */
#ifndef MYMODBUSSLAVEADDRITEM_H
#define MYMODBUSSLAVEADDRITEM_H

#include <QDataStream>

#include "containers/mymodbusitems/mymodbusmetatype.h"

// The address of a Modbus slave: an identifier and the Modbus slave id.
class MyModbusSlaveAddrItem {
public:
    MyModbusSlaveAddrItem();

    void setId(const qint32 &id);
    void setSlaveId(const quint16 &slaveId);
    const qint32 &getId() const { return m_id; }
    const quint16 &getSlaveId() const { return m_slaveId; }

    bool operator==(const MyModbusSlaveAddrItem &other) const;
    bool operator!=(const MyModbusSlaveAddrItem &other) const { return !(*this == other); }

    friend QDataStream &operator<<(QDataStream &s, const MyModbusSlaveAddrItem &v);
    friend QDataStream &operator>>(QDataStream &s, MyModbusSlaveAddrItem &v);

    static void registerMetaTypes();

    // The version takes 4 bytes, the identifier 4 and the slave id 2, so each address takes
    // exactly 10 bytes. Sizes of enclosing records add this constant, so it must change along with
    // operator<<.
    static constexpr int kStreamBytes = 4 + 4 + 2;

private:
    qint32 m_id = 0;
    quint16 m_slaveId = 0;
};

MY_MODBUS_DECLARE_METATYPES(MyModbusSlaveAddrItem)

#endif // MYMODBUSSLAVEADDRITEM_H
