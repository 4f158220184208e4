#ifndef MYJSONMODBUSREGPARSER_H
#define MYJSONMODBUSREGPARSER_H

#include <QJsonValue>
#include <QList>
#include <QString>

#include "devices/myjsonmodbusreg.h"

// Reads the simulation registers of a description ("simulRegs"), and holds
// the name lookups of register type, access and format that the register
// readers share.
class MyJsonModbusRegParser
{
public:
    // Replaces `error` with the reason on failure, empties it on success;
    // registers read before a failing one stay in `regs`.
    static bool extractFromJson(const QJsonValue &value, QList<MyJsonModbusReg> &regs, QString &error);

    static qint32 regTypeFromText(const QString &text, bool *ok = nullptr);
    static quint8 accessFromText(const QString &text, bool *ok = nullptr);
    static quint8 formatFromText(const QString &text, bool *ok = nullptr);
    // The reason a register name is refused, empty when it is taken: the
    // file keeps a name up to its first NUL, so one with a NUL would come
    // back as another.
    static QString nameRefusal(const QString &name);
};

#endif // MYJSONMODBUSREGPARSER_H
