/*
 * Stores, compares and streams a slave address made of two numbers. Other records embed it in
 * their own streams, where it brings its own version number and passes a failure on through the
 * shared stream status.
 */
#include "containers/mymodbusitems/mymodbusslaveaddritem.h"

#include <QDebug>

MyModbusSlaveAddrItem::MyModbusSlaveAddrItem()
{
    registerMetaTypes();
}

void MyModbusSlaveAddrItem::registerMetaTypes()
{
    static const bool done = [] {
        MyModbusMetaType::registerValueType<MyModbusSlaveAddrItem, kStreamBytes>("MyModbusSlaveAddrItem");
        return true;
    }();
    Q_UNUSED(done)
}

void MyModbusSlaveAddrItem::setId(const qint32 &id)
{
    m_id = id;
}

void MyModbusSlaveAddrItem::setSlaveId(const quint16 &slaveId)
{
    m_slaveId = slaveId;
}

// Both numbers must match; the same slave id under another identifier is a different address.
bool MyModbusSlaveAddrItem::operator==(const MyModbusSlaveAddrItem &other) const
{
    return m_id == other.m_id && m_slaveId == other.m_slaveId;
}

QDataStream &operator<<(QDataStream &s, const MyModbusSlaveAddrItem &v)
{
    s << qint32(1) << v.m_id << v.m_slaveId;
    return s;
}

QDataStream &operator>>(QDataStream &s, MyModbusSlaveAddrItem &v)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 1) {
        qWarning() << "!! version of MyModbusSlaveAddrItem not handled" << version;
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    qint32 id = 0;
    quint16 slaveId = 0;
    s >> id >> slaveId;
    if (s.status() != QDataStream::Ok)
        return s;
    // Assigned only after both numbers were read, so a stream cut between them does not leave a
    // mixed address.
    v.m_id = id;
    v.m_slaveId = slaveId;
    return s;
}
