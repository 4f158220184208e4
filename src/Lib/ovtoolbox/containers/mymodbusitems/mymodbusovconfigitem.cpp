#include "containers/mymodbusitems/mymodbusovconfigitem.h"

#include "containers/mymodbusitems/mymodbusreglist.h"

#include <QDebug>

#include "myovenumbase.h"

MyModbusOvConfigItem::MyModbusOvConfigItem()
{
    registerMetaTypes();
}

void MyModbusOvConfigItem::registerMetaTypes()
{
    static const bool done = [] {
        MyModbusMetaType::registerValueType<MyModbusOvConfigItem, kMinStreamBytes>("MyModbusOvConfigItem");
        return true;
    }();
    Q_UNUSED(done)
}

MyModbusOvConfigItem &MyModbusOvConfigItem::operator=(const MyModbusOvConfigItem &other)
{
    m_slaveAddr = other.m_slaveAddr;
    m_sendOnChange = other.m_sendOnChange;
    m_ovRegister = other.m_ovRegister;
    m_modbusRegs = other.m_modbusRegs;
    return *this;
}

void MyModbusOvConfigItem::setIo(int ioType, int number)
{
    m_ioType = ioType;
    m_ioNumber = number;
}

void MyModbusOvConfigItem::setSlaveAddr(const MyModbusSlaveAddrItem &addr)
{
    m_slaveAddr = addr;
}

void MyModbusOvConfigItem::setSendOnChange(bool sendOnChange)
{
    m_sendOnChange = sendOnChange;
}

void MyModbusOvConfigItem::setOvRegister(const qint32 &ovRegister)
{
    m_ovRegister = ovRegister;
}

void MyModbusOvConfigItem::setModbusRegs(const QList<MyModbusRegItemForBus> &regs)
{
    m_modbusRegs = regs;
}

void MyModbusOvConfigItem::addModbusReg(const MyModbusRegItemForBus &reg)
{
    m_modbusRegs.append(reg);
}

void MyModbusOvConfigItem::addModbusRegs(const QList<MyModbusRegItemForBus> &regs)
{
    m_modbusRegs.append(regs);
}

bool MyModbusOvConfigItem::hasModbusReg(MyModbusRegItem::EnumModbusRegType type, quint16 address) const
{
    return MyModbusRegList::contains(m_modbusRegs, type, address);
}

bool MyModbusOvConfigItem::areValuesValid() const
{
    return MyModbusRegList::valuesValid(m_modbusRegs);
}

bool MyModbusOvConfigItem::setRegisterValue(const MyModbusRegItem::EnumModbusRegType &type, quint16 address,
                                            quint16 value)
{
    return MyModbusRegList::setValue(m_modbusRegs, type, address, value);
}

bool MyModbusOvConfigItem::operator==(const MyModbusOvConfigItem &other) const
{
    return m_slaveAddr == other.m_slaveAddr && m_sendOnChange == other.m_sendOnChange
        && m_ovRegister == other.m_ovRegister && m_modbusRegs == other.m_modbusRegs;
}

QDataStream &operator<<(QDataStream &s, const MyModbusOvConfigItem &v)
{
    s << qint32(1) << v.m_ioType << v.m_ioNumber << v.m_slaveAddr << quint8(v.m_sendOnChange ? 1 : 0)
      << v.m_ovRegister << qint32(v.m_modbusRegs.size());
    for (const MyModbusRegItemForBus &reg : v.m_modbusRegs)
        s << reg;
    return s;
}

QDataStream &operator>>(QDataStream &s, MyModbusOvConfigItem &v)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 1) {
        qWarning() << "!! version of MyModbusOvConfigItem not handled" << version;
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    qint32 ioType = 0;
    qint32 ioNumber = 0;
    MyModbusSlaveAddrItem addr;
    quint8 sendOnChange = 0;
    qint32 kind = 0;
    qint32 count = 0;
    s >> ioType >> ioNumber >> addr >> sendOnChange >> kind >> count;
    if (s.status() != QDataStream::Ok)
        return s;
    if (!MyOvEnumBase::isModbusIoTypeAccepted(ioType)) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    v.m_ioType = ioType;
    v.m_ioNumber = ioNumber;
    v.m_slaveAddr = addr;
    v.m_sendOnChange = sendOnChange != 0;
    bool kindOk = false;
    MyOvEnumBase::validateThirdPartySensorRegisterType(quint32(kind), &kindOk);
    if (!kindOk) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    v.m_ovRegister = kind;
    MyModbusRegList::appendFromStream(s, count, v.m_modbusRegs);
    return s;
}
