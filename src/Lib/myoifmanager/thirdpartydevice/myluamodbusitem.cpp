#include "thirdpartydevice/myluamodbusitem.h"

#include <QCoreApplication>
#include <QDebug>

#include "Tools/mystrictstream.h"
#include "ovstream.h"

namespace {
constexpr qint32 kMyLuaModbusItemStreamVersion = 1;

struct RegisterRow {
    const char *name;
    int values;
    bool onChange;
    const char *description;   // %1 is the phase or tariff number of a grouped row
    int number;                // 0: not a grouped row
};

// Kinds 1 to 40, in order.
const RegisterRow kRegisters[] = {
    {"ov_temperature", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the measured temperature in Celsius degrees in decimal floating-point format (e.g. 3.4)."), 0},
    {"ov_setpoint", 1, true, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the temperature set-point in Celsius degrees in decimal floating-point format (e.g. 3.4)."), 0},
    {"ov_mode", 1, true, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the regulation mode in integer format (use provided constants) (e.g. OV_DRY)."), 0},
    {"ov_error", 3, true, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds error information. Format: <error level>, <error description>, <manufacturer error code> (e.g. OV_LVLCRITICAL, \"pump defect\", 65)."), 0},
    {"ov_fanspeed", 1, true, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the speed of the fan in integer format (provided constants or custom values can be used) (e.g. OV_AUTO or 3)."), 0},
    {"ov_vanespos", 1, true, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the position of vanes in integer format (provided constants or custom values can be used) (e.g. OV_AUTOPOS or 2)."), 0},
    {"ov_elecfreq", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the frequency of the electrical network in Hz unit. In decimal floating-point format (e.g. 50.0 = 50 Hz)."), 0},
    {"ov_elecpfactor1", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the power factor of the phase %1. In decimal floating-point format (e.g. 0.95)."), 1},
    {"ov_elecpfactor2", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the power factor of the phase %1. In decimal floating-point format (e.g. 0.95)."), 2},
    {"ov_elecpfactor3", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the power factor of the phase %1. In decimal floating-point format (e.g. 0.95)."), 3},
    {"ov_elecvolt1", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the voltage of the phase %1 in V unit. In decimal floating-point format (e.g. 248.9 = 248.9 V)."), 1},
    {"ov_elecvolt2", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the voltage of the phase %1 in V unit. In decimal floating-point format (e.g. 248.9 = 248.9 V)."), 2},
    {"ov_elecvolt3", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the voltage of the phase %1 in V unit. In decimal floating-point format (e.g. 248.9 = 248.9 V)."), 3},
    {"ov_eleccurrent1", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the current of the phase %1 in A unit. In decimal floating-point format (e.g. 12.4 = 12.4 A)."), 1},
    {"ov_eleccurrent2", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the current of the phase %1 in A unit. In decimal floating-point format (e.g. 12.4 = 12.4 A)."), 2},
    {"ov_eleccurrent3", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the current of the phase %1 in A unit. In decimal floating-point format (e.g. 12.4 = 12.4 A)."), 3},
    {"ov_elecpower1", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the instantaneous power of the phase %1 in W unit. In integer format (e.g. 12387 = 12.387 kW)."), 1},
    {"ov_elecpower2", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the instantaneous power of the phase %1 in W unit. In integer format (e.g. 12387 = 12.387 kW)."), 2},
    {"ov_elecpower3", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the instantaneous power of the phase %1 in W unit. In integer format (e.g. 12387 = 12.387 kW)."), 3},
    {"ov_elecconsumedpower", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the instantaneous consumed power in W unit. In unsigned integer format (e.g. 12387 = 12.387 kW)."), 0},
    {"ov_elecproducedpower", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the instantaneous produced power in W unit. In unsigned integer format (e.g. 12387 = 12.387 kW)."), 0},
    {"ov_electotalpower", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the instantaneous total power in W unit. In signed integer format (e.g. 12387 = 12.387 kW)."), 0},
    {"ov_elecenergy1", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the energy of phase %1 in kWh unit. In signed integer format (e.g. 1238 = 1.238 MWh)."), 1},
    {"ov_elecenergy2", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the energy of phase %1 in kWh unit. In signed integer format (e.g. 1238 = 1.238 MWh)."), 2},
    {"ov_elecenergy3", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the energy of phase %1 in kWh unit. In signed integer format (e.g. 1238 = 1.238 MWh)."), 3},
    {"ov_elecfwdenergy", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the forward energy in kWh unit. In unsigned integer format (e.g. 1238 = 1.238 MWh)."), 0},
    {"ov_elecrevenergy", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the reversed energy in kWh unit. In unsigned integer format (e.g. 1238 = 1.238 MWh)."), 0},
    {"ov_electotenergy", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the total energy in kWh unit. In signed integer format (e.g. 1238 = 1.238 MWh)."), 0},
    {"ov_electotenergyt1", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the energy in kWh unit consumed in tariff %1 period. In signed integer format (e.g. 1238 = 1.238 MWh)."), 1},
    {"ov_electotenergyt2", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the energy in kWh unit consumed in tariff %1 period. In signed integer format (e.g. 1238 = 1.238 MWh)."), 2},
    {"ov_electotenergyt3", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the energy in kWh unit consumed in tariff %1 period. In signed integer format (e.g. 1238 = 1.238 MWh)."), 3},
    {"ov_electotenergyt4", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the energy in kWh unit consumed in tariff %1 period. In signed integer format (e.g. 1238 = 1.238 MWh)."), 4},
    {"ov_electindicator", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the current active tariff period. In unsigned integer format (e.g. 2 = period 2 tariff)."), 0},
    {"ov_relaystate", 1, true, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the current state of the relay. Use provided constants (e.g. OV_ON = relay on)."), 0},
    {"ov_version", 2, true, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the current version of the device. Format <raw string>, <dot-decimal number> (e.g. \"2.1 2024/01/01\", 2.1)."), 0},
    {"ov_percent", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the percentage of an analog input. Integer from 0 to 100 (e.g. 70 = 70%). Constant OV_ON and OV_OFF can also be used."), 0},
    {"ov_analog", 1, false, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the value of an analog input. In decimal floating-point format (e.g. 7.39 = 7.39 pH or 7.39 kg)."), 0},
    {"ov_serial", 1, true, QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the serial number of the device. In string format (e.g. \"162VX5687T\")."), 0},
    {"ov_all", 0, false, nullptr, 0},
    {"ov_allbutautotx", 0, false, nullptr, 0},
};
constexpr int kKindCount = int(sizeof(kRegisters) / sizeof(kRegisters[0]));

const RegisterRow *rowOf(int kind)
{
    if (kind == MyOvEnumBase::RegisterUnknown)
        qCritical() << "Type MyOvEnum::RegisterUnknown can not be used !";
    if (kind < 1 || kind > kKindCount)
        return nullptr;
    return &kRegisters[kind - 1];
}

void writeText(QDataStream &s, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    s << qint32(bytes.size());
    if (!bytes.isEmpty())
        s.writeRawData(bytes.constData(), bytes.size());
}

void logStepFailure(const char *step, const QDataStream &s)
{
    qWarning() << "Unable to perform MyLuaModbusItem::operator>>() for " << step << int(s.status());
}
} // namespace

bool MyLuaModbusItem::setRegisterValue(const MyModbusRegItem::EnumModbusRegType &type, quint16 address,
                                       quint16 value, const MyModbusRegItem::ModBusError &error)
{
    return m_modbusOvItem.setRegisterValue(type, address, value, error);
}

bool MyLuaModbusItem::isValid() const
{
    const bool hasRegs = !m_modbusOvItem.getModbusRegs().isEmpty();
    if (m_luaInMandat && m_scriptIn.isEmpty())
        return false;
    if (!m_scriptIn.isEmpty() && !hasRegs)
        return false;
    if (m_luaOutMandat && m_scriptOut.isEmpty())
        return false;
    if (!m_scriptOut.isEmpty())
        return hasRegs;
    return true;
}

QString MyLuaModbusItem::getRegisterName(int kind)
{
    const RegisterRow *row = rowOf(kind);
    return row ? QString::fromLatin1(row->name) : QString();
}

QString MyLuaModbusItem::getRegisterDescription(int kind)
{
    const RegisterRow *row = rowOf(kind);
    if (!row)
        return QString();
    if (!row->description)
        return QStringLiteral("Request all registers at once");
    const QString text = QCoreApplication::translate("MyLuaModbusItem", row->description);
    return row->number ? text.arg(row->number) : text;
}

int MyLuaModbusItem::getReturnValueCount(int kind)
{
    return (kind >= 1 && kind <= kKindCount) ? kRegisters[kind - 1].values : 0;
}

bool MyLuaModbusItem::isSendOnChangeByDefault(int kind)
{
    return kind >= 1 && kind <= kKindCount && kRegisters[kind - 1].onChange;
}

QMap<int, QString> MyLuaModbusItem::getDefaultOvLuaConstants(int kind)
{
    const QString error = QStringLiteral("OV_ERROR");
    switch (kind) {
    case MyOvEnumBase::RegisterMode:
        return {{0, "OV_OFF"}, {1, "OV_HEAT"}, {2, "OV_COOL"}, {5, "OV_AUTO"},
                {6, "OV_DRY"}, {7, "OV_FAN"}, {-1, error}};
    case MyOvEnumBase::RegisterError:
        return {{0, "OV_LVLNORMAL"}, {1, "OV_LVLWARNING"}, {2, "OV_LVLCRITICAL"}, {-1, error}};
    case MyOvEnumBase::RegisterFanSpeed:
        return {{0, "OV_OFF"}, {254, "OV_AUTO"}, {-1, error}};
    case MyOvEnumBase::RegisterVanesPos:
        return {{252, "OV_AUTOPOS"}, {253, "OV_FROZENPOS"}, {254, "OV_SWING"}, {-1, error}};
    case MyOvEnumBase::RegisterRelayState:
        return {{1, "OV_ON"}, {0, "OV_OFF"}, {-1, error}};
    case MyOvEnumBase::RegisterPercent:
        return {{100, "OV_ON"}, {0, "OV_OFF"}, {-1, error}};
    default:
        return {};
    }
}

bool MyLuaModbusItem::operator==(const MyLuaModbusItem &other) const
{
    return m_modbusOvItem == other.m_modbusOvItem && m_luaInMandat == other.m_luaInMandat
        && m_luaOutMandat == other.m_luaOutMandat && m_scriptIn == other.m_scriptIn
        && m_scriptOut == other.m_scriptOut && m_ovLuaConstants == other.m_ovLuaConstants;
}

QDataStream &operator<<(QDataStream &s, const MyLuaModbusItem &v)
{
    s << kMyLuaModbusItemStreamVersion << v.m_modbusOvItem;
    writeText(s, v.m_scriptIn);
    writeText(s, v.m_scriptOut);
    s << qint32(v.m_ovLuaConstants.size());
    for (auto it = v.m_ovLuaConstants.cbegin(); it != v.m_ovLuaConstants.cend(); ++it) {
        s << qint32(it.key());
        writeText(s, it.value());
    }
    s << quint8(v.m_luaInMandat ? 1 : 0) << quint8(v.m_luaOutMandat ? 1 : 0);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyLuaModbusItem &v)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "Unable to extract version for MyLuaModbusItem::operator>>()" << int(s.status());
        return s;
    }
    if (version != kMyLuaModbusItemStreamVersion) {
        qWarning() << "!! version of MyLuaModbusItem not handled" << version;
        return s;
    }

    MyModbusOvItem item;
    s >> item;
    if (s.status() != QDataStream::Ok) {
        logStepFailure("setModbusOvItem", s);
        return s;
    }
    v.setModbusOvItem(item);

    QString script;
    if (!MyStrictStream::readUtf8(s, script)) {
        logStepFailure("setScriptIn", s);
        return s;
    }
    v.setScriptIn(script);
    if (!MyStrictStream::readUtf8(s, script)) {
        logStepFailure("setScriptOut", s);
        return s;
    }
    v.setScriptOut(script);

    qint32 count = 0;
    s >> count;
    // a constant takes at least its value and an empty name
    if (s.status() != QDataStream::Ok || !OvStream::checkCount(s, count, 8)) {
        logStepFailure("setOvLuaConstants", s);
        return s;
    }
    QMap<int, QString> constants;
    for (qint32 i = 0; i < count; ++i) {
        qint32 value = 0;
        QString name;
        s >> value;
        if (s.status() != QDataStream::Ok || !MyStrictStream::readUtf8(s, name)) {
            logStepFailure("setOvLuaConstants", s);
            return s;
        }
        constants.insert(value, name);
    }
    v.setOvLuaConstants(constants);

    quint8 inMandat = 0;
    quint8 outMandat = 0;
    s >> inMandat >> outMandat;
    if (s.status() != QDataStream::Ok) {
        logStepFailure("setLuaMandat", s);
        return s;
    }
    v.setLuaInMandat(inMandat != 0);
    v.setLuaOutMandat(outMandat != 0);
    return s;
}
