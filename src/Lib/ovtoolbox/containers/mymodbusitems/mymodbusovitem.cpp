#include "containers/mymodbusitems/mymodbusovitem.h"

#include <QDebug>

#include "ovstream.h"

MyModbusOvItem::MyModbusOvItem()
{
    registerMetaTypes();
}

void MyModbusOvItem::registerMetaTypes()
{
    static const bool done = [] {
        MyModbusMetaType::registerValueType<MyModbusOvItem, kMinStreamBytes>("MyModbusOvItem");
        return true;
    }();
    Q_UNUSED(done)
}

void MyModbusOvItem::setSendOnChange(bool sendOnChange)
{
    m_sendOnChange = sendOnChange;
}

void MyModbusOvItem::setOvRegister(const MyOvEnumBase::EnumThirdPartySensorRegisterType &ovRegister)
{
    m_ovRegister = ovRegister;
}

void MyModbusOvItem::setModbusRegs(const QList<MyModbusRegItem> &regs)
{
    m_modbusRegs = regs;
}

void MyModbusOvItem::addModbusReg(const MyModbusRegItem &reg)
{
    m_modbusRegs.append(reg);
}

void MyModbusOvItem::addModbusRegs(const QList<MyModbusRegItem> &regs)
{
    m_modbusRegs.append(regs);
}

void MyModbusOvItem::setDescription(const QString &description)
{
    m_description = description;
    m_installerDescription = false;
}

void MyModbusOvItem::setInstallerDescription(const QString &description)
{
    m_description = description;
    m_installerDescription = true;
}

void MyModbusOvItem::setOutDescription(const QString &description)
{
    m_outDescription = description;
}

bool MyModbusOvItem::hasModbusReg(MyModbusRegItem::EnumModbusRegType type, quint16 address) const
{
    for (const MyModbusRegItem &reg : m_modbusRegs) {
        if (reg.getRegisterType() == type && reg.getAddress() == address)
            return true;
    }
    return false;
}

bool MyModbusOvItem::areValuesValid() const
{
    for (const MyModbusRegItem &reg : m_modbusRegs) {
        if (!reg.isValueValid())
            return false;
    }
    return true;
}

bool MyModbusOvItem::setRegisterValue(const MyModbusRegItem::EnumModbusRegType &type, quint16 address,
                                      quint16 value, const MyModbusRegItem::ModBusError &error)
{
    for (MyModbusRegItem &reg : m_modbusRegs) {
        if (reg.getRegisterType() == type && reg.getAddress() == address
            && reg.getRegisterAccess() != MyModbusRegItem::RegAccessWriteOnly) {
            reg.setValue(value);
            reg.setModbusError(error);
            return true;
        }
    }
    qWarning() << "This ModBus reg not declared for" << int(m_ovRegister) << ": type=" << int(type)
               << "- addr=" << address << "- value=" << value << "- error=" << int(error);
    return false;
}

bool MyModbusOvItem::operator==(const MyModbusOvItem &other) const
{
    return m_sendOnChange == other.m_sendOnChange && m_ovRegister == other.m_ovRegister
        && m_modbusRegs == other.m_modbusRegs && m_description == other.m_description
        && m_outDescription == other.m_outDescription && m_installerDescription == other.m_installerDescription;
}

QDataStream &operator<<(QDataStream &s, const MyModbusOvItem &v)
{
    // Version 2 only adds that the installer wrote the help text: an item
    // without one keeps the bytes of version 1, which every file holds.
    s << qint32(v.m_installerDescription ? 2 : 1) << qint32(v.m_ovRegister) << quint8(v.m_sendOnChange ? 1 : 0)
      << qint32(v.m_modbusRegs.size());
    for (const MyModbusRegItem &reg : v.m_modbusRegs)
        s << reg;
    OvStream::writeUtf8(s, v.m_description);
    OvStream::writeUtf8(s, v.m_outDescription);
    if (v.m_installerDescription)
        s << quint8(1);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyModbusOvItem &v)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 1 && version != 2) {
        qWarning() << "!! version of MyModbusOvItem not handled" << version;
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    qint32 kind = 0;
    quint8 sendOnChange = 0;
    quint32 count = 0;
    s >> kind >> sendOnChange >> count;
    if (s.status() != QDataStream::Ok)
        return s;
    bool ok = false;
    const MyOvEnumBase::EnumThirdPartySensorRegisterType validKind =
        MyOvEnumBase::validateThirdPartySensorRegisterType(quint32(kind), &ok);
    if (!ok) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    if (!OvStream::checkCount(s, count, MyModbusRegItem::kMinStreamBytes))
        return s;
    QList<MyModbusRegItem> regs;
    for (quint32 i = 0; i < count; ++i) {
        MyModbusRegItem reg;
        s >> reg;
        if (s.status() != QDataStream::Ok)
            return s;
        regs.append(reg);
    }
    QString description;
    QString outDescription;
    if (!OvStream::readUtf8(s, description) || !OvStream::readUtf8(s, outDescription))
        return s;
    quint8 installerDescription = 0;
    if (version == 2) {
        s >> installerDescription;
        if (s.status() != QDataStream::Ok)
            return s;
    }

    v.m_ovRegister = validKind;
    v.m_sendOnChange = sendOnChange != 0;
    v.m_modbusRegs.append(regs);
    v.m_description = description;
    v.m_outDescription = outDescription;
    v.m_installerDescription = installerDescription != 0;
    return s;
}
