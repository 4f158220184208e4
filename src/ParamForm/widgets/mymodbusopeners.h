#ifndef MYMODBUSOPENERS_H
#define MYMODBUSOPENERS_H

#include <QList>
#include <QMap>
#include <QString>
#include <functional>

#include "containers/mymodbusitems/mymodbuscomconfigitem.h"

class MyTreatComPc;
class QBaseModule;
class QWidget;

// One register as the script editor shows it; the registers that continue
// it (extension registers) are its extensions.
struct MyModbusLuaEditRegister {
    quint16 address = 0;
    QString name;
    int registerType = 0;
    quint8 access = 0;
    quint8 dataFormat = 0;
    QString description;
    int itemCount = 1;
    QList<MyModbusLuaEditRegister> extensions;
};

// What the Lua script editor is opened on for one Lua item of a Modbus IO,
// and what it hands back when the installer accepts it.
struct MyModbusLuaEditRequest {
    QString registerName;
    QString registerDescription;
    int valueCount = 0;
    QMap<int, QString> constants;
    QString constantsText;
    QList<MyModbusLuaEditRegister> registers;
    QString scriptIn;
    QString scriptOut;
    QString description;
    QString outputDescription;
    bool inputMandatory = true;
    bool outputMandatory = true;
    // filled by the editor when accepted
    bool modified = false;
};

// The dialogs of the script tools that the Modbus dialogs open: the live
// test of a device and the script editor of a Lua item. They live above this
// library, so the window installs them at start-up and a test installs its
// own; without one the button does nothing.
class MyModbusOpeners
{
public:
    using LiveTest = std::function<void(QWidget *parent, MyTreatComPc *engine, QBaseModule *interfaceModule,
                                        const MyModbusComConfigItem &settings, quint16 slaveId)>;
    // True when the installer accepted the editor; the request then holds
    // the edited scripts, texts and registers.
    using LuaEditor = std::function<bool(QWidget *parent, MyModbusLuaEditRequest &request)>;

    static void setLiveTest(LiveTest opener) { liveTestRef() = std::move(opener); }
    static void setLuaEditor(LuaEditor opener) { luaEditorRef() = std::move(opener); }

    static void openLiveTest(QWidget *parent, MyTreatComPc *engine, QBaseModule *interfaceModule,
                             const MyModbusComConfigItem &settings, quint16 slaveId)
    {
        if (liveTestRef())
            liveTestRef()(parent, engine, interfaceModule, settings, slaveId);
    }
    static bool openLuaEditor(QWidget *parent, MyModbusLuaEditRequest &request)
    {
        return luaEditorRef() ? luaEditorRef()(parent, request) : false;
    }
    static bool hasLuaEditor() { return bool(luaEditorRef()); }

private:
    static LiveTest &liveTestRef()
    {
        static LiveTest opener;
        return opener;
    }
    static LuaEditor &luaEditorRef()
    {
        static LuaEditor opener;
        return opener;
    }
};

#endif // MYMODBUSOPENERS_H
