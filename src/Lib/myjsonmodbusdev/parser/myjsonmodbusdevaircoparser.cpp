/*
 * Fills an air-conditioner device by walking a table in which each entry holds an IO kind, its
 * message endings, its settings and its script roles. The common header is read first, then one
 * function handles the table entries in order and stops at the first failure, leaving the device
 * partly filled. Within an IO the settings are stored before the scripts are read, because whether
 * one role is required depends on a setting already stored in the device.
 */
#include "parser/myjsonmodbusdevaircoparser.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>

#include <functional>

#include "parser/myjsonmodbusdevparser.h"
#include "parser/myjsonmodbusluascriptparser.h"

namespace {

typedef MyJsonModbusDevAirco Dev;
typedef MyJsonModbusLuaScriptParser::Role Role;

// One key of an IO's "param" node and the field it fills.
struct Setting
{
    const char *key;
    bool required;
    std::function<void(Dev &, const QJsonValue &)> store;
    // Reads the value back from the device, so the log shows what was stored and not what the JSON
    // said.
    std::function<QString(const Dev &)> shown;
};

// The member pointers are captured by value and stay usable after this function returns. A value
// that is not a JSON boolean, such as 1 or "true", is stored as false.
Setting boolSetting(const char *key, bool required, void (Dev::*set)(bool), bool (Dev::*get)() const)
{
    return {key, required, [set](Dev &dev, const QJsonValue &v) { (dev.*set)(v.toBool(false)); },
            [get](const Dev &dev) { return (dev.*get)() ? QStringLiteral("true") : QStringLiteral("false"); }};
}

// Float settings are optional by construction, hence no `required` parameter. A value that is not
// a number is stored as 0.
Setting floatSetting(const char *key, void (Dev::*set)(float), float (Dev::*get)() const)
{
    return {key, false, [set](Dev &dev, const QJsonValue &v) { (dev.*set)(float(v.toDouble(0))); },
            [get](const Dev &dev) { return QString::number((dev.*get)()); }};
}

// A value that is not a whole number is stored as 0: both 2.5 and "3" give 0.
Setting intSetting(const char *key, bool required, void (Dev::*set)(qint32), qint32 (Dev::*get)() const)
{
    return {key, required, [set](Dev &dev, const QJsonValue &v) { (dev.*set)(v.toInt(0)); },
            [get](const Dev &dev) { return QString::number((dev.*get)()); }};
}

// One IO array of the description, with the endings of its messages (they
// differ by a blank from one array to the next).
struct IoArray
{
    MyJsonModbusDev::IoType kind;
    // The endings are put straight after the kind's name or the role's, so each starts with its
    // own blank or with "[]": "Missing " + "temp" + "[].param node !".
    const char *missingArray;
    const char *notArray;
    const char *emptyArray;
    const char *missingParam;
    const char *missingLua;
    const char *missingRole;
    // Settings are stored in list order. One that is absent and not required leaves the device's
    // initial value in place.
    QList<Setting> settings;
    QList<Role> roles;
};

// The order here is the order in which IOs are added to the device and decides which problem is
// reported first. Each kind listed must be present in the description, since readIo refuses a
// missing array. For the status IO the "lua" node is still needed although its single role is
// optional.
QList<IoArray> ioArrays()
{
    return {
        {MyJsonModbusDev::IoTemp, " node !", " node must be an array !", " node array must contain at least 1 IO !",
         "[].param node !", "[].lua node !", " node!",
         {boolSetting("hasAccurateMeasTemp", false, &Dev::setHasAccurateMeasTemp, &Dev::getHasAccurateMeasTemp),
          boolSetting("hasAutoMode", false, &Dev::setHasAutoMode, &Dev::getHasAutoMode),
          boolSetting("hasHeatMode", false, &Dev::setHasHeatMode, &Dev::getHasHeatMode),
          boolSetting("hasCoolMode", false, &Dev::setHasCoolMode, &Dev::getHasCoolMode),
          boolSetting("hasFanMode", false, &Dev::setHasFanMode, &Dev::getHasFanMode),
          boolSetting("hasDryMode", false, &Dev::setHasDryMode, &Dev::getHasDryMode),
          boolSetting("hasOffMode", false, &Dev::setHasOffMode, &Dev::getHasOffMode),
          floatSetting("minSetpointStep", &Dev::setMinSetpointStep, &Dev::getMinSetpointStep),
          floatSetting("minCoolTemp", &Dev::setMinCoolTemp, &Dev::getMinCoolTemp),
          floatSetting("maxCoolTemp", &Dev::setMaxCoolTemp, &Dev::getMaxCoolTemp),
          floatSetting("minHeatTemp", &Dev::setMinHeatTemp, &Dev::getMinHeatTemp),
          floatSetting("maxHeatTemp", &Dev::setMaxHeatTemp, &Dev::getMaxHeatTemp)},
         // whether "tempMeas" is required is read from the settings
         {{MyJsonModbusDev::LuaTempMeas, true},
          {MyJsonModbusDev::LuaTempSetpoint, true},
          {MyJsonModbusDev::LuaTempMode, true}}},
        {MyJsonModbusDev::IoFan, " node!", " node must be an array!", " node array must contain at least 1 IO!",
         "[].param node !", "[].lua node !", " node!",
         {intSetting("speedMax", false, &Dev::setFanSpeedMax, &Dev::getFanSpeedMax),
          boolSetting("hasOffState", false, &Dev::setFanHasOffState, &Dev::getFanHasOffState),
          boolSetting("hasAutoState", false, &Dev::setFanHasAutoState, &Dev::getFanHasAutoState)},
         {{MyJsonModbusDev::LuaFanSpeed, true}}},
        {MyJsonModbusDev::IoVanes, " node !", " node must be an array !", " node array must contain at least 1 IO !",
         "[].param node !", "[].lua node !", " node !",
         {intSetting("posMax", true, &Dev::setVanesPosMax, &Dev::getVanesPosMax),
          boolSetting("hasOffState", true, &Dev::setVanesHasOffState, &Dev::getVanesHasOffState),
          boolSetting("hasAutoState", true, &Dev::setVanesHasAutoState, &Dev::getVanesHasAutoState),
          boolSetting("hasSwingState", true, &Dev::setVanesHasSwingState, &Dev::getVanesHasSwingState)},
         {{MyJsonModbusDev::LuaVanesPos, true}}},
        {MyJsonModbusDev::IoStatus, " node !", " node must be an array!", " node array must contain at least 1 IO!",
         "[].param node!", "[].lua node!", " node!", {}, {{MyJsonModbusDev::LuaError, false}}},
    };
}

bool readIo(const QJsonObject &root, const IoArray &io, Dev &dev, QString &error)
{
    const QString kindName = MyJsonModbusDev::ioTypeToText(io.kind);
    // Appends, so text already in `error` stays in front of the reason.
    const auto refuse = [&](const QString &text) {
        error += text;
        return false;
    };
    if (!root.contains(kindName))
        return refuse(QStringLiteral("Missing ") + kindName + QLatin1String(io.missingArray));
    const QJsonValue array = root.value(kindName);
    if (!array.isArray())
        return refuse(kindName + QLatin1String(io.notArray));
    // This check is what makes taking element 0 below valid.
    if (array.toArray().isEmpty())
        return refuse(kindName + QLatin1String(io.emptyArray));
    // The IO is added before its element is examined, so a refusal further down leaves it in the
    // device.
    dev.addIo(io.kind);

    // an air conditioner has one IO of each kind: further elements are not read
    const QJsonValue element = array.toArray().at(0);
    const QJsonValue param = element[QLatin1String("param")];
    if (param.isUndefined())
        return refuse(QStringLiteral("Missing ") + kindName + QLatin1String(io.missingParam));
    const QJsonValue lua = element[QLatin1String("lua")];
    if (lua.isUndefined())
        return refuse(QStringLiteral("Missing ") + kindName + QLatin1String(io.missingLua));

    // If "param" is there but is not an object, each lookup gives Undefined: optional settings are
    // skipped and the first required one is refused.
    for (const Setting &setting : io.settings) {
        const QJsonValue value = param[QLatin1String(setting.key)];
        // An explicit null is not Undefined. It passes this test and is stored as false or 0, so
        // "minCoolTemp": null sets 0 while leaving the key out keeps the initial value.
        if (value.isUndefined()) {
            if (setting.required)
                return refuse(QStringLiteral("Missing ") + kindName + QStringLiteral("[].param.")
                              + QLatin1String(setting.key) + QStringLiteral(" value !"));
            continue;
        }
        setting.store(dev, value);
        qInfo().noquote() << setting.key << setting.shown(dev);
    }

    // A copy, because the table entry is const and the requirement below differs from one device
    // to the next.
    QList<Role> roles = io.roles;
    for (Role &role : roles) {
        // Needs the settings loop to have run. With "hasAccurateMeasTemp" true the measured
        // temperature needs its script; with false, or with the key absent and an initial value of
        // false, the role becomes optional.
        if (role.role == MyJsonModbusDev::LuaTempMeas)
            role.required = dev.getHasAccurateMeasTemp();
    }
    // The index 0 matches the single element read and the single IO added above.
    return MyJsonModbusLuaScriptParser::extractRoles(lua, dev, io.kind, 0, roles, QLatin1String(io.missingRole),
                                                     error);
}

} // namespace

bool MyJsonModbusDevAircoParser::extractFromJson(const QJsonDocument &doc, MyJsonModbusDevAirco &dev,
                                                 QString &error)
{
    // Has to come first: on success it empties `error`, so the messages appended by the IO arrays
    // do not follow older text.
    if (!MyJsonModbusDevParser::extractHeader(doc, dev, error))
        return false;
    const QJsonObject root = doc.object();
    for (const IoArray &io : ioArrays()) {
        if (!readIo(root, io, dev, error))
            return false;
    }
    return true;
}
