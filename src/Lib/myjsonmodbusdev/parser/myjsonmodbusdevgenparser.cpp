/*
 * Reads a device made of optional IO arrays, driven by one table that gives each kind its script
 * roles, its element limit and whether the roles are required. After the common header, each array
 * present is checked as a whole, then each of its elements adds one IO to the device and has its
 * scripts read into it. The same table supplies the list of kinds offered to other code, so
 * reading order and published order cannot drift apart.
 */
#include "parser/myjsonmodbusdevgenparser.h"

#include <QJsonArray>
#include <QJsonObject>

#include "parser/myjsonmodbusdevparser.h"
#include "parser/myjsonmodbusluascriptparser.h"

namespace {

typedef MyJsonModbusDev D;
typedef MyJsonModbusLuaScriptParser::Role Role;

struct GenIoArray
{
    D::IoType kind;
    // Holds for the whole role list of the kind; single roles cannot differ.
    bool required;      // whether each element's role node must be there
    // The value also decides about empty arrays: with 0 at least one element is demanded, with a
    // limit an empty array is accepted.
    int maxElements;    // 0: no limit
    QList<D::LuaScriptType> roles;
};

// Moving an entry changes what ioKinds() returns as well as the reading order, and with it the
// numbers given to IOs.
QList<GenIoArray> genIoArrays()
{
    return {
        {D::IoRelay, true, 0, {D::LuaRelayState}},
        {D::IoPercentIn, true, 0, {D::LuaPercent}},
        {D::IoAnalogIn, true, 0, {D::LuaAnalog}},
        {D::IoElec, false, 0,
         {D::LuaElecFrequency,     D::LuaElecVoltL1,          D::LuaElecVoltL2,          D::LuaElecVoltL3,
          D::LuaElecCurrentL1,     D::LuaElecCurrentL2,       D::LuaElecCurrentL3,       D::LuaElecPFL1,
          D::LuaElecPFL2,          D::LuaElecPFL3,            D::LuaElecPowerL1,         D::LuaElecPowerL2,
          D::LuaElecPowerL3,       D::LuaElecConsumedPower,   D::LuaElecProducedPower,   D::LuaElecTotalPower,
          D::LuaElecEnergyL1,      D::LuaElecEnergyL2,        D::LuaElecEnergyL3,        D::LuaElecForwardEnergy,
          D::LuaElecReverseEnergy, D::LuaElecTotalEnergy,     D::LuaElecTotalEnergyTariff1,
          D::LuaElecTotalEnergyTariff2, D::LuaElecTotalEnergyTariff3, D::LuaElecTotalEnergyTariff4,
          D::LuaElecTariffIndic}},
        {D::IoStatus, false, 1, {D::LuaError, D::LuaVersion, D::LuaSerial}},
    };
}

bool readArray(const QJsonObject &root, const GenIoArray &io, MyJsonModbusDevGen &dev, QString &error)
{
    const QString kindName = D::ioTypeToText(io.kind);
    // An absent array is no error; the device just gets no IO of that kind.
    if (!root.contains(kindName))
        return true;
    const QJsonValue value = root.value(kindName);
    if (!value.isArray()) {
        error += kindName + QStringLiteral(" node must be an array!");
        return false;
    }
    const QJsonArray array = value.toArray();
    if (io.maxElements == 0 && array.isEmpty()) {
        error += kindName + QStringLiteral(" node array must contain at least 1 IO!");
        return false;
    }
    // For status, with a limit of 1, an empty array and one element pass, while two elements are
    // refused because 2 > 1. The text below names status and 1 literally, so it fits as long as no
    // other entry has a limit.
    if (io.maxElements > 0 && array.size() > io.maxElements) {
        error += kindName + QStringLiteral(" node array must contain at most 1 status IO!");
        return false;
    }
    // Built once, as the roles are the same for each element of the array.
    QList<Role> roles;
    for (D::LuaScriptType role : io.roles)
        roles.append({role, io.required});
    for (int index = 0; index < array.size(); ++index) {
        const QJsonValue element = array.at(index);
        if (element[QLatin1String("param")].isUndefined()) {
            error += QStringLiteral("Missing ") + kindName + QStringLiteral("[].param node!");
            return false;
        }
        if (element[QLatin1String("lua")].isUndefined()) {
            error += QStringLiteral("Missing ") + kindName + QStringLiteral("[].lua node!");
            return false;
        }
        // The IO must be added before its scripts are read, since they are filed under kind and
        // index. The index starts at 0 for each kind: the third relay is read with index 2.
        dev.addIo(io.kind);
        if (!MyJsonModbusLuaScriptParser::extractRoles(element[QLatin1String("lua")], dev, io.kind, index, roles,
                                                       QStringLiteral(" node!"), error))
            return false;
    }
    return true;
}

} // namespace

// Lists the kinds the table knows, whether or not a given description uses them.
QList<MyJsonModbusDev::IoType> MyJsonModbusDevGenParser::ioKinds()
{
    QList<D::IoType> kinds;
    for (const GenIoArray &io : genIoArrays())
        kinds.append(io.kind);
    return kinds;
}

bool MyJsonModbusDevGenParser::extractFromJson(const QJsonDocument &doc, MyJsonModbusDevGen &dev, QString &error)
{
    if (!MyJsonModbusDevParser::extractHeader(doc, dev, error))
        return false;
    const QJsonObject root = doc.object();
    for (const GenIoArray &io : genIoArrays()) {
        if (!readArray(root, io, dev, error))
            return false;
    }
    error = QString();
    return true;
}
