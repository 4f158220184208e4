#ifndef MYMODBUSREGITEMFORBUS_H
#define MYMODBUSREGITEMFORBUS_H

#include "containers/mymodbusitems/mymodbusregitem.h"

// A register in the form that travels with its value: the value and its
// valid flag are part of the stream and of equality.
class MyModbusRegItemForBus : public MyModbusRegItem {
public:
    MyModbusRegItemForBus();
    explicit MyModbusRegItemForBus(const MyModbusRegItem &item);

    bool operator==(const MyModbusRegItemForBus &other) const;
    bool operator!=(const MyModbusRegItemForBus &other) const { return !(*this == other); }

    friend QDataStream &operator<<(QDataStream &s, const MyModbusRegItemForBus &v);
    friend QDataStream &operator>>(QDataStream &s, MyModbusRegItemForBus &v);

    static void registerMetaTypes();

    static constexpr int kMinStreamBytes = 4 + 1 + 2 + MyModbusRegItem::kMinStreamBytes;
};

MY_MODBUS_DECLARE_METATYPES(MyModbusRegItemForBus)

#endif // MYMODBUSREGITEMFORBUS_H
