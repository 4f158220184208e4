#ifndef MYMODBUSREGLIST_H
#define MYMODBUSREGLIST_H

#include <QDataStream>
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

// Reads `count` registers one by one onto the end of `regs`, stopping at the
// first that cannot be read (it is not appended): the registers of a group are
// independent of one another, so those read before a cut stay.
inline void appendFromStream(QDataStream &s, qint32 count, QList<MyModbusRegItemForBus> &regs)
{
    for (qint32 i = 0; i < count; ++i) {
        MyModbusRegItemForBus reg;
        s >> reg;
        if (s.status() != QDataStream::Ok)
            return;
        regs.append(reg);
    }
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
