/*
 * Fills, compares and streams the record that carries one IO value of a slave together with its
 * registers. Lookups and value updates go to MyModbusRegList, which walks the registers in list
 * order. The stream operators handle the fixed fields first and the registers last, and a failed
 * read shows in the stream status, which the caller has to check.
 */
#include "containers/mymodbusitems/mymodbusovitemforbus.h"

#include "containers/mymodbusitems/mymodbusreglist.h"

#include <QDebug>

#include "myovenumbase.h"

MyModbusOvItemForBus::MyModbusOvItemForBus()
{
    registerMetaTypes();
}

void MyModbusOvItemForBus::registerMetaTypes()
{
    static const bool done = [] {
        MyModbusMetaType::registerValueType<MyModbusOvItemForBus, kMinStreamBytes>("MyModbusOvItemForBus");
        return true;
    }();
    Q_UNUSED(done)
}

void MyModbusOvItemForBus::setIo(int ioType, int number)
{
    m_ioType = ioType;
    m_ioNumber = number;
}

void MyModbusOvItemForBus::setSlaveAddr(const MyModbusSlaveAddrItem &addr)
{
    m_slaveAddr = addr;
}

void MyModbusOvItemForBus::setOvRegister(const qint32 &ovRegister)
{
    m_ovRegister = ovRegister;
}

void MyModbusOvItemForBus::setModbusRegs(const QList<MyModbusRegItemForBus> &regs)
{
    m_modbusRegs = regs;
}

void MyModbusOvItemForBus::addModbusReg(const MyModbusRegItemForBus &reg)
{
    m_modbusRegs.append(reg);
}

void MyModbusOvItemForBus::addModbusRegs(const QList<MyModbusRegItemForBus> &regs)
{
    m_modbusRegs.append(regs);
}

bool MyModbusOvItemForBus::hasModbusReg(MyModbusRegItem::EnumModbusRegType type, quint16 address) const
{
    return MyModbusRegList::contains(m_modbusRegs, type, address);
}

// An empty register list counts as valid, because the walk only looks for a register whose value
// is not valid.
bool MyModbusOvItemForBus::areValuesValid() const
{
    return MyModbusRegList::valuesValid(m_modbusRegs);
}

// Updates the first register with this type and address and marks its value valid. Without a match
// it returns false and adds nothing.
bool MyModbusOvItemForBus::setRegisterValue(const MyModbusRegItem::EnumModbusRegType &type, quint16 address,
                                            quint16 value)
{
    return MyModbusRegList::setValue(m_modbusRegs, type, address, value);
}

bool MyModbusOvItemForBus::operator==(const MyModbusOvItemForBus &other) const
{
    return m_ioType == other.m_ioType && m_ioNumber == other.m_ioNumber && m_slaveAddr == other.m_slaveAddr
        && m_ovRegister == other.m_ovRegister && m_modbusRegs == other.m_modbusRegs;
}

QDataStream &operator<<(QDataStream &s, const MyModbusOvItemForBus &v)
{
    // The members go out at their declared width, so changing the type of one of them changes the
    // stream layout.
    s << qint32(1) << v.m_ioType << v.m_ioNumber << v.m_slaveAddr << v.m_ovRegister
      << qint32(v.m_modbusRegs.size());
    for (const MyModbusRegItemForBus &reg : v.m_modbusRegs)
        s << reg;
    return s;
}

QDataStream &operator>>(QDataStream &s, MyModbusOvItemForBus &v)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 1) {
        qWarning() << "!! version of MyModbusOvItemForBus not handled" << version;
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    qint32 ioType = 0;
    qint32 ioNumber = 0;
    MyModbusSlaveAddrItem addr;
    qint32 kind = 0;
    qint32 count = 0;
    s >> ioType >> ioNumber >> addr >> kind >> count;
    if (s.status() != QDataStream::Ok)
        return s;
    // Only kindOk matters here, so the returned kind is dropped. Both checks come before the first
    // assignment, which leaves v as it was when a record is rejected.
    bool kindOk = false;
    MyOvEnumBase::validateThirdPartySensorRegisterType(quint32(kind), &kindOk);
    if (!MyOvEnumBase::isModbusIoTypeAccepted(ioType) || !kindOk) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    // From here on v changes even if a register fails later: with a count of 3 and a cut in the
    // third, the fixed fields and two registers are stored while the status reports the failure.
    v.m_ioType = ioType;
    v.m_ioNumber = ioNumber;
    v.m_slaveAddr = addr;
    v.m_ovRegister = kind;
    MyModbusRegList::appendFromStream(s, count, v.m_modbusRegs);
    return s;
}
