/*
 * Adds the value and its valid flag to the stream and equality of a register definition. Its own
 * version, flag and value are written ahead of the complete base record, which carries a second
 * version number, and reading follows the same order.
 */
#include "containers/mymodbusitems/mymodbusregitemforbus.h"

#include <QDebug>

MyModbusRegItemForBus::MyModbusRegItemForBus()
{
    registerMetaTypes();
}

MyModbusRegItemForBus::MyModbusRegItemForBus(const MyModbusRegItem &item)
    : MyModbusRegItem(item)
{
    registerMetaTypes();
}

void MyModbusRegItemForBus::registerMetaTypes()
{
    static const bool done = [] {
        MyModbusMetaType::registerValueType<MyModbusRegItemForBus, kMinStreamBytes>("MyModbusRegItemForBus");
        return true;
    }();
    Q_UNUSED(done)
}

// The stored number counts even when neither value is valid.
bool MyModbusRegItemForBus::operator==(const MyModbusRegItemForBus &other) const
{
    return isValueValid() == other.isValueValid() && getValue() == other.getValue()
        && MyModbusRegItem::operator==(other);
}

QDataStream &operator<<(QDataStream &s, const MyModbusRegItemForBus &v)
{
    s << qint32(1) << quint8(v.isValueValid() ? 1 : 0) << quint16(v.getValue());
    s << static_cast<const MyModbusRegItem &>(v);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyModbusRegItemForBus &v)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 1) {
        qWarning() << "!! version of MyModBusRegItem not handled" << version;
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    quint8 valid = 0;
    quint16 value = 0;
    s >> valid >> value;
    if (s.status() != QDataStream::Ok)
        return s;
    // Reading into a copy of v leaves v untouched on failure and keeps its Modbus error, which the
    // base record does not carry.
    MyModbusRegItem definition = v;
    s >> definition;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "Unable to perform MyModbusRegItemForBus::operator>>() for setUserDescription"
                   << int(s.status());
        return s;
    }
    static_cast<MyModbusRegItem &>(v) = definition;
    // The order matters: setValue turns the flag on, so a streamed flag of 0 has to be applied
    // after it.
    v.setValue(value);
    v.setValueValid(valid != 0);
    return s;
}
