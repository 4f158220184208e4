/*
 * Declares the bus record that ties a list of registers with values to an IO and a slave address.
 * Callers fill it through the setters or edit the list in place, then compare it or stream it as
 * one unit. The register kind is held as a plain integer and is checked against the known kinds
 * when a record is read from a stream.
 */
#ifndef MYMODBUSOVITEMFORBUS_H
#define MYMODBUSOVITEMFORBUS_H

#include <QDataStream>
#include <QList>
#include <QPair>

#include "containers/mymodbusitems/mymodbusmetatype.h"
#include "containers/mymodbusitems/mymodbusregitemforbus.h"
#include "containers/mymodbusitems/mymodbusslaveaddritem.h"

// One IO value of a Modbus slave with its register values, as it travels on
// the bus: IO, slave, register kind and registers.
class MyModbusOvItemForBus {
public:
    MyModbusOvItemForBus();

    void setIo(int ioType, int number);
    QPair<int, int> getIo() const { return qMakePair(m_ioType, m_ioNumber); }

    void setSlaveAddr(const MyModbusSlaveAddrItem &addr);
    const MyModbusSlaveAddrItem &getSlaveAddr() const { return m_slaveAddr; }

    void setOvRegister(const qint32 &ovRegister);
    const qint32 &getOvRegister() const { return m_ovRegister; }

    void setModbusRegs(const QList<MyModbusRegItemForBus> &regs);
    void addModbusReg(const MyModbusRegItemForBus &reg);
    void addModbusRegs(const QList<MyModbusRegItemForBus> &regs);
    // Hands out the list itself, so changes made through this reference alter the record directly.
    QList<MyModbusRegItemForBus> &getModbusRegs() { return m_modbusRegs; }
    const QList<MyModbusRegItemForBus> &getModbusRegs() const { return m_modbusRegs; }

    bool hasModbusReg(MyModbusRegItem::EnumModbusRegType type, quint16 address) const;
    bool areValuesValid() const;
    bool setRegisterValue(const MyModbusRegItem::EnumModbusRegType &type, quint16 address, quint16 value);

    bool operator==(const MyModbusOvItemForBus &other) const;
    bool operator!=(const MyModbusOvItemForBus &other) const { return !(*this == other); }

    friend QDataStream &operator<<(QDataStream &s, const MyModbusOvItemForBus &v);
    friend QDataStream &operator>>(QDataStream &s, MyModbusOvItemForBus &v);

    static void registerMetaTypes();

    // Version, IO type, IO number, slave address, kind and register count: 4 + 4 + 4 + 10 + 4 + 4
    // = 30 bytes for a record without registers. It has to follow any change to operator<<.
    static constexpr int kMinStreamBytes = 4 + 4 + 4 + MyModbusSlaveAddrItem::kStreamBytes + 4 + 4;

private:
    qint32 m_ioType = 0;
    qint32 m_ioNumber = 0;
    MyModbusSlaveAddrItem m_slaveAddr;
    qint32 m_ovRegister = 0;
    QList<MyModbusRegItemForBus> m_modbusRegs;
};

MY_MODBUS_DECLARE_METATYPES(MyModbusOvItemForBus)

#endif // MYMODBUSOVITEMFORBUS_H
