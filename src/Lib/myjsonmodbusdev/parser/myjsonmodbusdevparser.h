#ifndef MYJSONMODBUSDEVPARSER_H
#define MYJSONMODBUSDEVPARSER_H

#include <QJsonDocument>
#include <QString>

#include "devices/myjsonmodbusdev.h"

// Reads the top level of a device description: its type, and the header
// (name, description, type, Modbus address, link settings, simulation
// registers) that every type's reader starts with.
class MyJsonModbusDevParser
{
public:
    // DevNone with the reason in `error` when the type cannot be read;
    // `error` is left alone otherwise.
    static MyJsonModbusDev::DeviceType getDeviceType(const QJsonDocument &doc, QString &error);
    // On success `error` is empty.
    static bool extractHeader(const QJsonDocument &doc, MyJsonModbusDev &dev, QString &error);
};

#endif // MYJSONMODBUSDEVPARSER_H
