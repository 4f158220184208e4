#ifndef MYJSONMODBUSDEVGENPARSER_H
#define MYJSONMODBUSDEVGENPARSER_H

#include <QJsonDocument>
#include <QList>
#include <QString>

#include "devices/myjsonmodbusdevgen.h"

// Reads a description of an energy meter or a generic device: the header,
// then the IO arrays "relay", "percentIn", "analogIn", "elec" and "status".
class MyJsonModbusDevGenParser
{
public:
    // The IO kinds in the order they are read; the conversion numbers the
    // IOs in this order too.
    static QList<MyJsonModbusDev::IoType> ioKinds();

    // On success `error` is emptied (warnings of the sections are dropped).
    static bool extractFromJson(const QJsonDocument &doc, MyJsonModbusDevGen &dev, QString &error);
};

#endif // MYJSONMODBUSDEVGENPARSER_H
