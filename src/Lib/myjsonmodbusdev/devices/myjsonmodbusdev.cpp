#include "devices/myjsonmodbusdev.h"

#include <QDebug>

namespace {

const char *const kDeviceTypeTexts[] = {"", "Airco", "Energy", "HeatPump", "Generic", "EvCharger", "Battery"};
const char *const kIoTypeTexts[] = {"",       "temp",  "fan",     "vanes",   "status",    "elec",
                                    "evCharger", "battery", "relay", "percentIn", "analogIn"};
const char *const kLuaScriptTypeTexts[] = {
    "",
    "tempMeas",
    "tempSetpoint",
    "tempMode",
    "error",
    "fanSpeed",
    "vanesPos",
    "elecFrequency",
    "elecPFL1",
    "elecPFL2",
    "elecPFL3",
    "elecVoltL1",
    "elecVoltL2",
    "elecVoltL3",
    "elecCurrentL1",
    "elecCurrentL2",
    "elecCurrentL3",
    "elecPowerL1",
    "elecPowerL2",
    "elecPowerL3",
    "elecConsumedPower",
    "elecProducedPower",
    "elecTotalPower",
    "elecEnergyL1",
    "elecEnergyL2",
    "elecEnergyL3",
    "elecForwardEnergy",
    "elecReverseEnergy",
    "elecTotalEnergy",
    "elecTotalEnergyTariff1",
    "elecTotalEnergyTariff2",
    "elecTotalEnergyTariff3",
    "elecTotalEnergyTariff4",
    "elecTariffIndic",
    "relayState",
    "version",
    "percent",
    "analog",
    "serial",
};

// The text of a value of a name table: the empty text for 0 (no value),
// a null text past the table; ok only for the named values.
template <size_t N>
QString tableText(const char *const (&table)[N], qint32 value, bool *ok)
{
    const bool named = value >= 1 && value < qint32(N);
    if (ok)
        *ok = named;
    if (value == 0)
        return QLatin1String("");
    return named ? QString::fromLatin1(table[value]) : QString();
}

} // namespace

QString MyJsonModbusDev::deviceTypeToText(DeviceType type)
{
    return tableText(kDeviceTypeTexts, type, nullptr);
}

MyJsonModbusDev::DeviceType MyJsonModbusDev::deviceTypeFromText(const QString &text, bool *ok)
{
    for (qint32 value = DevAirco; value <= DevBattery; ++value) {
        if (text == QLatin1String(kDeviceTypeTexts[value])) {
            if (ok)
                *ok = true;
            return DeviceType(value);
        }
    }
    if (ok)
        *ok = false;
    return DevNone;
}

QString MyJsonModbusDev::ioTypeToText(IoType type, bool *ok)
{
    return tableText(kIoTypeTexts, type, ok);
}

QString MyJsonModbusDev::luaScriptTypeToText(LuaScriptType type, bool *ok)
{
    return tableText(kLuaScriptTypeTexts, type, ok);
}

void MyJsonModbusDev::addIo(const IoType &kind)
{
    m_ioCounts[kind] += 1;
}

bool MyJsonModbusDev::isRegistered(const IoType &kind, const int &index) const
{
    if (index >= 0 && index < m_ioCounts.value(kind, 0))
        return true;
    qWarning() << "addIo() must be called prior to a data for a new IO";
    return false;
}

template <typename Value>
void MyJsonModbusDev::store(QHash<IoSlot, QMap<LuaScriptType, Value>> &table, const IoType &kind,
                            const int &index, const LuaScriptType &role, const Value &value)
{
    if (!isRegistered(kind, index))
        return;
    table[qMakePair(int(kind), index)].insert(role, value);
}

template <typename Value>
Value MyJsonModbusDev::lookUp(const QHash<IoSlot, QMap<LuaScriptType, Value>> &table, const IoType &kind,
                              const int &index, const LuaScriptType &role)
{
    const auto slot = table.constFind(qMakePair(int(kind), index));
    return slot == table.constEnd() ? Value() : slot->value(role);
}

void MyJsonModbusDev::setLuaMbRegs(const IoType &kind, const int &index, const LuaScriptType &role,
                                   const QList<MyJsonModbusReg> &regs)
{
    store(m_luaRegs, kind, index, role, regs);
}

// The six script texts share one shape: a setter and a getter per table.
#define MY_JSON_SCRIPT_TEXT(Name, table)                                                                      \
    void MyJsonModbusDev::setLua##Name(const IoType &kind, const int &index, const LuaScriptType &role,       \
                                       const QByteArray &text)                                                \
    {                                                                                                         \
        store(table, kind, index, role, text);                                                                \
    }                                                                                                         \
    QByteArray MyJsonModbusDev::getLua##Name(const IoType &kind, const int &index,                            \
                                             const LuaScriptType &role) const                                 \
    {                                                                                                         \
        return lookUp(table, kind, index, role);                                                              \
    }

MY_JSON_SCRIPT_TEXT(Mb2ovVars, m_mb2ovVars)
MY_JSON_SCRIPT_TEXT(Mb2ovScript, m_mb2ovScripts)
MY_JSON_SCRIPT_TEXT(Mb2ovRetinfo, m_mb2ovRetinfo)
MY_JSON_SCRIPT_TEXT(Ov2mbVars, m_ov2mbVars)
MY_JSON_SCRIPT_TEXT(Ov2mbScript, m_ov2mbScripts)
MY_JSON_SCRIPT_TEXT(Ov2mbRetinfo, m_ov2mbRetinfo)

QList<MyJsonModbusReg> MyJsonModbusDev::getLuaMbRegs(const IoType &kind, const int &index,
                                                     const LuaScriptType &role) const
{
    return lookUp(m_luaRegs, kind, index, role);
}
