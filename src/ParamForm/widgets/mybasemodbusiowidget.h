#ifndef MYBASEMODBUSIOWIDGET_H
#define MYBASEMODBUSIOWIDGET_H

#include <QHash>

#include "mybaseiowidget.h"
#include "myovenumbase.h"
#include "thirdpartydevice/myluamodbusitem.h"

class QPushButton;
struct MyModbusLuaEditRegister;

// An IO driven over Modbus: a working copy of its Lua items, one script
// button per register kind, and the script editor on an item.
class MyBaseModbusIoWidget : public MyBaseIoWidget
{
    Q_OBJECT
public:
    typedef MyOvEnumBase::EnumThirdPartySensorRegisterType Kind;

    explicit MyBaseModbusIoWidget(QWidget *parent = nullptr);

    bool hasIssues() const override;
    const QHash<Kind, MyLuaModbusItem> &luaItems() const { return m_luaItems; }

    static QList<MyModbusLuaEditRegister> toEditorRegisters(const QList<MyModbusRegItem> &registers);
    static QList<MyModbusRegItem> fromEditorRegisters(const QList<MyModbusLuaEditRegister> &records);

protected slots:
    void cb_pushButtonLua_clicked(bool checked);

protected:
    void checkLuaItems();
    void openEditor(MyLuaModbusItem &item);

    QHash<Kind, MyLuaModbusItem> m_luaItems;
    QHash<Kind, QPushButton *> m_luaButtons;
};

#endif // MYBASEMODBUSIOWIDGET_H
