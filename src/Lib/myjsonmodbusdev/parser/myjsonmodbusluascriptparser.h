#ifndef MYJSONMODBUSLUASCRIPTPARSER_H
#define MYJSONMODBUSLUASCRIPTPARSER_H

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include "devices/myjsonmodbusdev.h"

// Reads the script sections of an IO's "lua" node: per register role the
// registers and the two scripts ("modbus2ov" from the device, "ov2modbus" to
// it) with their constants and return information.
class MyJsonModbusLuaScriptParser
{
public:
    // One role an IO kind offers, and whether a description must give it.
    struct Role
    {
        MyJsonModbusDev::LuaScriptType role;
        bool required;
    };

    // One section. Appends its lines to `error`; true with lines is a warning.
    static bool extractFromJson(const QJsonObject &section, const MyJsonModbusDev::LuaScriptType &role,
                                MyJsonModbusDev &dev, const MyJsonModbusDev::IoType &kind, const int &ioIndex,
                                QString &error);

    // Every role of one IO in order, from its "lua" node. A required role
    // that is absent fails with "Missing <kind>[].lua.<role>" + missingEnding;
    // a refused section fails with its lines; warnings of accepted sections
    // are appended and the walk goes on.
    static bool extractRoles(const QJsonValue &lua, MyJsonModbusDev &dev, const MyJsonModbusDev::IoType &kind,
                             const int &ioIndex, const QList<Role> &roles, const QString &missingEnding,
                             QString &error);
};

#endif // MYJSONMODBUSLUASCRIPTPARSER_H
