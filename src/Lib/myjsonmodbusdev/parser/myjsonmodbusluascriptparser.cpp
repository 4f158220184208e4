/*
 * Walks the roles of one IO, reads the registers and both script directions of each role present
 * from JSON and stores them through the device object's setters. extractRoles drives the walk and
 * calls extractFromJson per section, which has readDirection assemble a direction's texts before
 * they are stored. The bool decides whether the walk stops and the error text carries the reasons.
 * Nothing is rolled back on failure: what was stored earlier stays.
 */
#include "parser/myjsonmodbusluascriptparser.h"

#include <QDebug>
#include <QJsonArray>

#include "myluascriptmarker.h"
#include "parser/myjsonmodbusluaregparser.h"
#include "parser/myjsonvalues.h"

namespace {

// The three texts of one direction of a section.
struct Direction
{
    QByteArray script;
    QByteArray vars;
    QByteArray retInfo;
};

// Reads one direction ("modbus2ov" or "ov2modbus"). An absent script key
// gives three empty texts. A script that does not begin with the marker
// line gets it, followed by the constants, so every stored script runs.
bool readDirection(const QJsonObject &section, const QString &key, bool retInfoExpected, Direction &out,
                   QString &error)
{
    // Neither the constants nor the return information are looked at in this case, so an absent
    // ov2modbus raises no RetInfo warning.
    if (!section.contains(key))
        return true;
    const QJsonValue lines = section.value(key);
    if (!lines.isArray()) {
        error += QStringLiteral("Missing ") + key + QStringLiteral(" node is not an array !\n");
        return false;
    }
    const QString constKey = key + QStringLiteral("Const");
    const QString retInfoKey = key + QStringLiteral("RetInfo");
    // An empty array has no element 0; Qt then gives an undefined value that reads as an empty
    // text, so the marker and constants are still added.
    const QString first = lines.toArray().at(0).toString();
    QByteArray script;
    if (!first.startsWith(MyLuaScriptMarker::text())) {
        // Script ["return a"] with constants ["local a = 1"] is stored as three lines: the marker,
        // local a = 1, return a. A script that already begins with the marker gets no constants
        // put in front.
        script = QByteArray(MyLuaScriptMarker::kText) + '\n' + MyJsonValues::lines(section.value(constKey));
    }
    script += MyJsonValues::lines(lines);
    out.script = script.trimmed();
    // Absent constants refuse the section even if the script brought its own marker; an empty
    // array passes.
    if (!section.contains(constKey)) {
        error += QStringLiteral("Missing ") + constKey + QStringLiteral(" node !\n");
        return false;
    }
    out.vars = MyJsonValues::joinedLines(section.value(constKey));
    qInfo().noquote() << key << "Const script extracted" << out.vars;
    // the return information of a script to the device is expected, that of
    // a script from the device is optional
    if (section.contains(retInfoKey))
        out.retInfo = MyJsonValues::joinedLines(section.value(retInfoKey));
    else if (retInfoExpected)
        error += QStringLiteral("Missing ") + retInfoKey + QStringLiteral(" node !\n");
    qInfo().noquote() << key << "RetInfo script extracted" << out.retInfo;
    return true;
}

} // namespace

bool MyJsonModbusLuaScriptParser::extractFromJson(const QJsonObject &section,
                                                  const MyJsonModbusDev::LuaScriptType &role, MyJsonModbusDev &dev,
                                                  const MyJsonModbusDev::IoType &kind, const int &ioIndex,
                                                  QString &error)
{
    if (!section.contains(QLatin1String("modbusRegs"))) {
        error += QStringLiteral("Missing modbusRegs node !\n");
        return false;
    }
    QList<MyJsonModbusReg> regs;
    if (!MyJsonModbusLuaRegParser::extractFromJson(section.value(QLatin1String("modbusRegs")).toArray(), regs,
                                                   error)) {
        error += QStringLiteral("Unable to extract modbusRegs node !\n");
        return false;
    }
    qInfo() << "modbusRegs" << " extracted" << regs;

    Direction mb2ov;
    // No setter has run yet, so a refusal up to here leaves the device object as it was.
    if (!readDirection(section, QStringLiteral("modbus2ov"), false, mb2ov, error))
        return false;
    dev.setLuaMbRegs(kind, ioIndex, role, regs);
    dev.setLuaMb2ovScript(kind, ioIndex, role, mb2ov.script);
    dev.setLuaMb2ovVars(kind, ioIndex, role, mb2ov.vars);
    dev.setLuaMb2ovRetinfo(kind, ioIndex, role, mb2ov.retInfo);

    Direction ov2mb;
    if (!readDirection(section, QStringLiteral("ov2modbus"), true, ov2mb, error))
        return false;
    dev.setLuaOv2mbScript(kind, ioIndex, role, ov2mb.script);
    dev.setLuaOv2mbVars(kind, ioIndex, role, ov2mb.vars);
    dev.setLuaOv2mbRetinfo(kind, ioIndex, role, ov2mb.retInfo);
    return true;
}

bool MyJsonModbusLuaScriptParser::extractRoles(const QJsonValue &lua, MyJsonModbusDev &dev,
                                               const MyJsonModbusDev::IoType &kind, const int &ioIndex,
                                               const QList<Role> &roles, const QString &missingEnding,
                                               QString &error)
{
    const QString kindName = MyJsonModbusDev::ioTypeToText(kind);
    // A value that is no object reads as an empty one, so the first required role fails, while
    // optional roles are skipped.
    const QJsonObject sections = lua.toObject();
    for (const Role &entry : roles) {
        const QString roleName = MyJsonModbusDev::luaScriptTypeToText(entry.role);
        const QString place = kindName + QStringLiteral("[].lua.") + roleName;
        if (!sections.contains(roleName)) {
            if (!entry.required)
                continue;
            error += QStringLiteral("Missing ") + place + missingEnding;
            return false;
        }
        // Kept apart from error so that the line naming the role can precede the section's lines,
        // and an earlier role's warning does not mark this one.
        QString sectionError;
        const bool read = extractFromJson(sections.value(roleName).toObject(), entry.role, dev, kind, ioIndex,
                                          sectionError);
        if (read && sectionError.isEmpty())
            continue;
        error += QStringLiteral("Unable to extract Lua scripts for ") + place + QStringLiteral("!\n") + sectionError;
        // This holds for optional roles too: they may be absent, but not unreadable.
        if (!read)
            return false;
    }
    return true;
}
