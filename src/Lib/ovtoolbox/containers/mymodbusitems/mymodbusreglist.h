#ifndef MYMODBUSREGLIST_H
#define MYMODBUSREGLIST_H

#include <QList>

#include "containers/mymodbusitems/mymodbusregitemforbus.h"

// Queries over the register group of one bus IO value, shared by the records
// that carry such a group.
namespace MyModbusRegList {

inline bool contains(const QList<MyModbusRegItemForBus> &regs,
                     MyModbusRegItem::EnumModbusRegType type, quint16 address)
{
    for (const MyModbusRegItemForBus &reg : regs)
        if (reg.getRegisterType() == type && reg.getAddress() == address)
            return true;
    return false;
}

inline bool valuesValid(const QList<MyModbusRegItemForBus> &regs)
{
    for (const MyModbusRegItemForBus &reg : regs)
        if (!reg.isValueValid())
            return false;
    return true;
}

inline bool setValue(QList<MyModbusRegItemForBus> &regs, MyModbusRegItem::EnumModbusRegType type,
                     quint16 address, quint16 value)
{
    for (MyModbusRegItemForBus &reg : regs) {
        if (reg.getRegisterType() == type && reg.getAddress() == address) {
            reg.setValue(value);
            return true;
        }
    }
    return false;
}

} // namespace MyModbusRegList

#endif // MYMODBUSREGLIST_H
