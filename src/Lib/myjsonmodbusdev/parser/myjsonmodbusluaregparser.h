#ifndef MYJSONMODBUSLUAREGPARSER_H
#define MYJSONMODBUSLUAREGPARSER_H

#include <QJsonValue>
#include <QList>
#include <QString>

#include "devices/myjsonmodbusreg.h"

// Reads the registers a device script uses ("modbusRegs" of a script
// section). Access and format default by register type.
class MyJsonModbusLuaRegParser
{
public:
    // Appends the reason to `error` on failure, so the caller's lines stay
    // in front; empties it on success.
    static bool extractFromJson(const QJsonValue &value, QList<MyJsonModbusReg> &regs, QString &error);
};

#endif // MYJSONMODBUSLUAREGPARSER_H
