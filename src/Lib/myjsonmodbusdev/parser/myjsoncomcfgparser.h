#ifndef MYJSONCOMCFGPARSER_H
#define MYJSONCOMCFGPARSER_H

#include <QJsonValue>
#include <QString>

#include "devices/myjsonmodbuscomcfg.h"

// Reads the "config" node of a description: a serial line or TCP.
class MyJsonComCfgParser
{
public:
    // Replaces `error` with the reason on failure; fields read before the
    // failing key stay in `cfg`.
    static bool extractFromJson(const QJsonValue &config, MyJsonModbusComCfg &cfg, QString &error);
};

#endif // MYJSONCOMCFGPARSER_H
