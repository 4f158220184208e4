#ifndef MYLUAMODBUSITEM_H
#define MYLUAMODBUSITEM_H

#include <QDataStream>
#include <QMap>
#include <QString>

#include "containers/mymodbusitems/mymodbusovitem.h"
#include "myovenumbase.h"

// One bus register of a device of another maker behind a Modbus interface:
// the device registers behind it and the two Lua scripts converting between
// them (device to bus, bus to device). Scripts are carried as text only.
// Also the vocabulary device scripts share: the script name of each register
// kind, its help text, how many values its read script returns, whether it is
// sent on change by default, and its named constants.
class MyLuaModbusItem
{
public:
    typedef MyOvEnumBase::EnumThirdPartySensorRegisterType RegisterKind;

    MyLuaModbusItem() = default;
    MyLuaModbusItem(const MyLuaModbusItem &other) = default;
    MyLuaModbusItem &operator=(const MyLuaModbusItem &other) = default;

    void setModbusOvItem(const MyModbusOvItem &item) { m_modbusOvItem = item; }
    MyModbusOvItem &getModbusOvItem() { return m_modbusOvItem; }
    const MyModbusOvItem &getModbusOvItem() const { return m_modbusOvItem; }
    RegisterKind getOvRegister() const { return m_modbusOvItem.getOvRegister(); }

    bool setRegisterValue(const MyModbusRegItem::EnumModbusRegType &type, quint16 address, quint16 value,
                          const MyModbusRegItem::ModBusError &error);

    void setScriptIn(const QString &script) { m_scriptIn = script.trimmed(); }
    void setScriptOut(const QString &script) { m_scriptOut = script.trimmed(); }
    const QString &getScriptIn() const { return m_scriptIn; }
    const QString &getScriptOut() const { return m_scriptOut; }

    void setLuaInMandat(bool mandatory) { m_luaInMandat = mandatory; }
    void setLuaOutMandat(bool mandatory) { m_luaOutMandat = mandatory; }
    bool isLuaInMandat() const { return m_luaInMandat; }
    bool isLuaOutMandat() const { return m_luaOutMandat; }

    void setOvLuaConstants(const QMap<int, QString> &constants) { m_ovLuaConstants = constants; }
    QMap<int, QString> &getOvLuaConstants() { return m_ovLuaConstants; }
    const QMap<int, QString> &getOvLuaConstants() const { return m_ovLuaConstants; }

    bool isValid() const;

    QString getRegisterName() const { return getRegisterName(getOvRegister()); }

    static QString getRegisterName(int kind);
    static QString getRegisterDescription(int kind);
    static int getReturnValueCount(int kind);
    static bool isSendOnChangeByDefault(int kind);
    static QMap<int, QString> getDefaultOvLuaConstants(int kind);

    bool operator==(const MyLuaModbusItem &other) const;
    bool operator!=(const MyLuaModbusItem &other) const { return !(*this == other); }

    friend QDataStream &operator<<(QDataStream &s, const MyLuaModbusItem &v);
    friend QDataStream &operator>>(QDataStream &s, MyLuaModbusItem &v);

private:
    MyModbusOvItem m_modbusOvItem;
    bool m_luaInMandat = true;
    bool m_luaOutMandat = true;
    QString m_scriptIn;
    QString m_scriptOut;
    QMap<int, QString> m_ovLuaConstants;
};

#endif // MYLUAMODBUSITEM_H
