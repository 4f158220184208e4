#ifndef MYMODBUSOVCONFIGITEM_H
#define MYMODBUSOVCONFIGITEM_H

#include <QDataStream>
#include <QList>
#include <QPair>

#include "containers/mymodbusitems/mymodbusmetatype.h"
#include "containers/mymodbusitems/mymodbusregitemforbus.h"
#include "containers/mymodbusitems/mymodbusslaveaddritem.h"

// The configuration of one IO value of a Modbus slave: the bus IO it feeds,
// the slave, the send-on-change flag, the register kind and the registers.
// The IO belongs to the holder of the record: assignment and equality leave
// it out.
class MyModbusOvConfigItem {
public:
    MyModbusOvConfigItem();
    MyModbusOvConfigItem(const MyModbusOvConfigItem &other) = default;
    MyModbusOvConfigItem &operator=(const MyModbusOvConfigItem &other);

    void setIo(int ioType, int number);
    QPair<int, int> getIo() const { return qMakePair(m_ioType, m_ioNumber); }

    void setSlaveAddr(const MyModbusSlaveAddrItem &addr);
    const MyModbusSlaveAddrItem &getSlaveAddr() const { return m_slaveAddr; }

    void setSendOnChange(bool sendOnChange);
    bool isSendOnChange() const { return m_sendOnChange; }

    void setOvRegister(const qint32 &ovRegister);
    const qint32 &getOvRegister() const { return m_ovRegister; }

    void setModbusRegs(const QList<MyModbusRegItemForBus> &regs);
    void addModbusReg(const MyModbusRegItemForBus &reg);
    void addModbusRegs(const QList<MyModbusRegItemForBus> &regs);
    QList<MyModbusRegItemForBus> &getModbusRegs() { return m_modbusRegs; }
    const QList<MyModbusRegItemForBus> &getModbusRegs() const { return m_modbusRegs; }

    bool hasModbusReg(MyModbusRegItem::EnumModbusRegType type, quint16 address) const;
    bool areValuesValid() const;
    bool setRegisterValue(const MyModbusRegItem::EnumModbusRegType &type, quint16 address, quint16 value);

    bool operator==(const MyModbusOvConfigItem &other) const;
    bool operator!=(const MyModbusOvConfigItem &other) const { return !(*this == other); }

    friend QDataStream &operator<<(QDataStream &s, const MyModbusOvConfigItem &v);
    friend QDataStream &operator>>(QDataStream &s, MyModbusOvConfigItem &v);

    static void registerMetaTypes();

    // version, IO type and number, address, flag, kind, count
    static constexpr int kMinStreamBytes = 4 + 4 + 4 + MyModbusSlaveAddrItem::kStreamBytes + 1 + 4 + 4;

private:
    qint32 m_ioType = 0;
    qint32 m_ioNumber = 0;
    MyModbusSlaveAddrItem m_slaveAddr;
    bool m_sendOnChange = false;
    qint32 m_ovRegister = 0;
    QList<MyModbusRegItemForBus> m_modbusRegs;
};

MY_MODBUS_DECLARE_METATYPES(MyModbusOvConfigItem)

#endif // MYMODBUSOVCONFIGITEM_H
