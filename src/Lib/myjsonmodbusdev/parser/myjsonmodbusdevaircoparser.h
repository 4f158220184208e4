#ifndef MYJSONMODBUSDEVAIRCOPARSER_H
#define MYJSONMODBUSDEVAIRCOPARSER_H

#include <QJsonDocument>
#include <QString>

#include "devices/myjsonmodbusdevairco.h"

// Reads an air-conditioner description: the header, then the first IO of
// each of "temp", "fan", "vanes" and "status" with its settings and scripts.
class MyJsonModbusDevAircoParser
{
public:
    // `dev` must be freshly made: its initial values stand for absent keys.
    // Appends to `error`, which may hold warnings after a success too.
    static bool extractFromJson(const QJsonDocument &doc, MyJsonModbusDevAirco &dev, QString &error);
};

#endif // MYJSONMODBUSDEVAIRCOPARSER_H
