#ifndef MYMODBUSOVITEM_H
#define MYMODBUSOVITEM_H

#include <QDataStream>
#include <QList>
#include <QString>

#include "containers/mymodbusitems/mymodbusmetatype.h"
#include "containers/mymodbusitems/mymodbusregitem.h"
#include "myovenumbase.h"

// The Modbus registers behind one value of a bus IO (one register kind): the
// registers its scripts read or write, whether the value is sent on change,
// and the texts of the two conversion directions.
class MyModbusOvItem {
public:
    MyModbusOvItem();

    void setSendOnChange(bool sendOnChange);
    bool isSendOnChange() const { return m_sendOnChange; }

    void setOvRegister(const MyOvEnumBase::EnumThirdPartySensorRegisterType &ovRegister);
    const MyOvEnumBase::EnumThirdPartySensorRegisterType &getOvRegister() const { return m_ovRegister; }

    void setModbusRegs(const QList<MyModbusRegItem> &regs);
    void addModbusReg(const MyModbusRegItem &reg);
    void addModbusRegs(const QList<MyModbusRegItem> &regs);
    QList<MyModbusRegItem> &getModbusRegs() { return m_modbusRegs; }
    const QList<MyModbusRegItem> &getModbusRegs() const { return m_modbusRegs; }

    // The help text of the input script: the register kind's own text, which
    // a newer program may reword, or one the installer wrote, which is kept.
    void setDescription(const QString &description);
    void setInstallerDescription(const QString &description);
    const QString &getDescription() const { return m_description; }
    bool isInstallerDescription() const { return m_installerDescription; }
    void setOutDescription(const QString &description);
    const QString &getOutDescription() const { return m_outDescription; }

    bool hasModbusReg(MyModbusRegItem::EnumModbusRegType type, quint16 address) const;
    bool isUsingRegister(MyModbusRegItem::EnumModbusRegType type, quint16 address) const
    {
        return hasModbusReg(type, address);
    }
    bool areValuesValid() const;
    // Stores a value reported by the device in the first readable register
    // declared with that type and address.
    bool setRegisterValue(const MyModbusRegItem::EnumModbusRegType &type, quint16 address,
                          quint16 value, const MyModbusRegItem::ModBusError &error);

    bool operator==(const MyModbusOvItem &other) const;
    bool operator!=(const MyModbusOvItem &other) const { return !(*this == other); }

    friend QDataStream &operator<<(QDataStream &s, const MyModbusOvItem &v);
    friend QDataStream &operator>>(QDataStream &s, MyModbusOvItem &v);

    static void registerMetaTypes();

    // version, kind, flag, count and two empty texts
    static constexpr int kMinStreamBytes = 4 + 4 + 1 + 4 + 4 + 4;

private:
    bool m_sendOnChange = false;
    MyOvEnumBase::EnumThirdPartySensorRegisterType m_ovRegister = MyOvEnumBase::RegisterUnknown;
    QList<MyModbusRegItem> m_modbusRegs;
    QString m_description;
    QString m_outDescription;
    bool m_installerDescription = false;
};

MY_MODBUS_DECLARE_METATYPES(MyModbusOvItem)

#endif // MYMODBUSOVITEM_H
