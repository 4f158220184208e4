#ifndef MYJSONMODBUSDEV_H
#define MYJSONMODBUSDEV_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include "devices/myjsonmodbuscomcfg.h"
#include "devices/myjsonmodbusreg.h"

// One device description of another maker's Modbus device while it is
// imported: the header, and for every IO (kind and index) and every value it
// exchanges (register role) the registers and the two scripts with their
// companion texts. Lives for one import only; never stored.
class MyJsonModbusDev
{
public:
    enum DeviceType : qint32 {
        DevNone = 0,
        DevAirco = 1,
        DevEnergy = 2,
        DevHeatPump = 3,
        DevGeneric = 4,
        DevEvCharger = 5,
        DevBattery = 6
    };
    enum IoType : qint32 {
        IoNone = 0,
        IoTemp = 1,
        IoFan = 2,
        IoVanes = 3,
        IoStatus = 4,
        IoElec = 5,
        IoEvCharger = 6,
        IoBattery = 7,
        IoRelay = 8,
        IoPercentIn = 9,
        IoAnalogIn = 10
    };
    // The values of 1 to 38 stand one to one for the bus register kinds of
    // a device of another maker.
    enum LuaScriptType : qint32 {
        LuaNone = 0,
        LuaTempMeas = 1,
        LuaTempSetpoint = 2,
        LuaTempMode = 3,
        LuaError = 4,
        LuaFanSpeed = 5,
        LuaVanesPos = 6,
        LuaElecFrequency = 7,
        LuaElecPFL1 = 8,
        LuaElecPFL2 = 9,
        LuaElecPFL3 = 10,
        LuaElecVoltL1 = 11,
        LuaElecVoltL2 = 12,
        LuaElecVoltL3 = 13,
        LuaElecCurrentL1 = 14,
        LuaElecCurrentL2 = 15,
        LuaElecCurrentL3 = 16,
        LuaElecPowerL1 = 17,
        LuaElecPowerL2 = 18,
        LuaElecPowerL3 = 19,
        LuaElecConsumedPower = 20,
        LuaElecProducedPower = 21,
        LuaElecTotalPower = 22,
        LuaElecEnergyL1 = 23,
        LuaElecEnergyL2 = 24,
        LuaElecEnergyL3 = 25,
        LuaElecForwardEnergy = 26,
        LuaElecReverseEnergy = 27,
        LuaElecTotalEnergy = 28,
        LuaElecTotalEnergyTariff1 = 29,
        LuaElecTotalEnergyTariff2 = 30,
        LuaElecTotalEnergyTariff3 = 31,
        LuaElecTotalEnergyTariff4 = 32,
        LuaElecTariffIndic = 33,
        LuaRelayState = 34,
        LuaVersion = 35,
        LuaPercent = 36,
        LuaAnalog = 37,
        LuaSerial = 38
    };

    // (IO kind, index within the kind)
    typedef QPair<int, int> IoSlot;
    typedef QHash<IoSlot, QMap<LuaScriptType, QByteArray>> ScriptTable;
    typedef QHash<IoSlot, QMap<LuaScriptType, QList<MyJsonModbusReg>>> RegisterTable;

    static QString deviceTypeToText(DeviceType type);
    static DeviceType deviceTypeFromText(const QString &text, bool *ok = nullptr);
    static QString ioTypeToText(IoType type, bool *ok = nullptr);
    static QString luaScriptTypeToText(LuaScriptType type, bool *ok = nullptr);

    void setName(const QString &name) { m_name = name; }
    const QString &getName() const { return m_name; }
    void setType(DeviceType type) { m_type = type; }
    const DeviceType &getType() const { return m_type; }
    void setAddress(quint8 address) { m_address = address; }
    const quint8 &getAddress() const { return m_address; }
    void setDescription(const QString &description) { m_description = description; }
    const QString &getDescription() const { return m_description; }
    void setComCfg(const MyJsonModbusComCfg &cfg) { m_comCfg = cfg; }
    const MyJsonModbusComCfg &getComCfg() const { return m_comCfg; }
    void setSimulRegs(const QList<MyJsonModbusReg> &regs) { m_simulRegs = regs; }
    const QList<MyJsonModbusReg> &getSimulRegs() const { return m_simulRegs; }
    const QHash<IoType, int> &getIoCounts() const { return m_ioCounts; }

    void addIo(const IoType &kind);

    // Each store needs addIo for the slot first; otherwise it logs a warning
    // and keeps nothing.
    void setLuaMbRegs(const IoType &kind, const int &index, const LuaScriptType &role,
                      const QList<MyJsonModbusReg> &regs);
    void setLuaMb2ovVars(const IoType &kind, const int &index, const LuaScriptType &role, const QByteArray &text);
    void setLuaMb2ovScript(const IoType &kind, const int &index, const LuaScriptType &role, const QByteArray &text);
    void setLuaMb2ovRetinfo(const IoType &kind, const int &index, const LuaScriptType &role, const QByteArray &text);
    void setLuaOv2mbVars(const IoType &kind, const int &index, const LuaScriptType &role, const QByteArray &text);
    void setLuaOv2mbScript(const IoType &kind, const int &index, const LuaScriptType &role, const QByteArray &text);
    void setLuaOv2mbRetinfo(const IoType &kind, const int &index, const LuaScriptType &role, const QByteArray &text);

    QList<MyJsonModbusReg> getLuaMbRegs(const IoType &kind, const int &index, const LuaScriptType &role) const;
    QByteArray getLuaMb2ovVars(const IoType &kind, const int &index, const LuaScriptType &role) const;
    QByteArray getLuaMb2ovScript(const IoType &kind, const int &index, const LuaScriptType &role) const;
    QByteArray getLuaMb2ovRetinfo(const IoType &kind, const int &index, const LuaScriptType &role) const;
    QByteArray getLuaOv2mbVars(const IoType &kind, const int &index, const LuaScriptType &role) const;
    QByteArray getLuaOv2mbScript(const IoType &kind, const int &index, const LuaScriptType &role) const;
    QByteArray getLuaOv2mbRetinfo(const IoType &kind, const int &index, const LuaScriptType &role) const;

private:
    bool isRegistered(const IoType &kind, const int &index) const;
    template <typename Value>
    void store(QHash<IoSlot, QMap<LuaScriptType, Value>> &table, const IoType &kind, const int &index,
               const LuaScriptType &role, const Value &value);
    template <typename Value>
    static Value lookUp(const QHash<IoSlot, QMap<LuaScriptType, Value>> &table, const IoType &kind,
                        const int &index, const LuaScriptType &role);

    QString m_name;
    DeviceType m_type = DevNone;
    quint8 m_address = 0;
    QString m_description;
    MyJsonModbusComCfg m_comCfg;
    QList<MyJsonModbusReg> m_simulRegs;
    ScriptTable m_ov2mbVars;
    ScriptTable m_ov2mbScripts;
    ScriptTable m_ov2mbRetinfo;
    ScriptTable m_mb2ovVars;
    ScriptTable m_mb2ovScripts;
    ScriptTable m_mb2ovRetinfo;
    RegisterTable m_luaRegs;
    QHash<IoType, int> m_ioCounts;
};

#endif // MYJSONMODBUSDEV_H
