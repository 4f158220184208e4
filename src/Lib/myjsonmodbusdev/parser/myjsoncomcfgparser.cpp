/*
 * Turns the "config" node into link settings: the link type is read first and picks the serial or
 * the TCP reader, which then looks up its own keys under "param". A failed check goes through one
 * helper that builds the message, logs it with the JSON concerned and returns false, so the
 * readers can return its result directly. Reading ends at the first refusal, so the error names
 * one problem at a time.
 */
#include "parser/myjsoncomcfgparser.h"

#include <QDebug>

#include "parser/myjsonvalues.h"

namespace {

const char kTypePrefix[] = "config.";
const char kParamPrefix[] = "config.param.";

// One refusal: the key's place, the key, what is wrong with it.
bool refuse(QString &error, const char *prefix, const char *key, const QString &ending, const QJsonValue &shown)
{
    // Assigns rather than appends. The parts join without a separator: "config.param." + "port" +
    // " key not found !" gives "config.param.port key not found !", so an ending has to bring its
    // own leading blank.
    error = QLatin1String(prefix) + QLatin1String(key) + ending;
    qWarning().noquote() << error << shown;
    return false;
}

// Callers pass the text as it stands in the description, not the lower-cased copy used for
// comparing, so the message can be searched for in the file.
QString unexpectedValue(const QString &written)
{
    return QStringLiteral(" contains unexpected value ! ") + written;
}

bool readSerial(const QJsonValue &config, MyJsonModbusComCfg &cfg, QString &error)
{
    struct NumberKey
    {
        const char *key;
        // A pointer to member lets one loop fill three different fields of the settings.
        qint32 MyJsonModbusComCfg::*field;
    };
    static const NumberKey kNumbers[] = {{"baudrate", &MyJsonModbusComCfg::baudrate},
                                         {"databits", &MyJsonModbusComCfg::databits},
                                         {"stopbits", &MyJsonModbusComCfg::stopbits}};
    for (const NumberKey &number : kNumbers) {
        // Indexing a value that is not an object yields Undefined, so a missing "param" node needs
        // no check of its own: it is reported as a missing "baudrate", the first key looked up.
        const QJsonValue value = config[QLatin1String("param")][QLatin1String(number.key)];
        if (value.isUndefined())
            return refuse(error, kParamPrefix, number.key, QStringLiteral(" key not found !"), config);
        qDebug() << number.key << value;
        // The default 0 is stored when the value is not a whole number; the loop refuses just an
        // absent key.
        cfg.*number.field = value.toInt(0);
    }
    const QJsonValue parity = config[QLatin1String("param")][QLatin1String("parity")];
    if (parity.isUndefined())
        return refuse(error, kParamPrefix, "parity", QStringLiteral(" key not found !"), config);
    if (!parity.isString())
        return refuse(error, kParamPrefix, "parity", QStringLiteral(" key not a string !"), parity);
    qDebug() << "parity" << parity;
    // Lower-casing makes the comparison ignore case: "Even" and "EVEN" both select ParityEven.
    const QString text = parity.toString().toLower();
    if (text == QLatin1String("none"))
        cfg.parity = MyJsonModbusComCfg::ParityNone;
    else if (text == QLatin1String("even"))
        cfg.parity = MyJsonModbusComCfg::ParityEven;
    else if (text == QLatin1String("odd"))
        cfg.parity = MyJsonModbusComCfg::ParityOdd;
    else // a parity the device does not have would leave it unreachable
        return refuse(error, kParamPrefix, "parity", unexpectedValue(parity.toString()), parity);
    return true;
}

bool readTcp(const QJsonValue &config, MyJsonModbusComCfg &cfg, QString &error)
{
    const QJsonValue host = config[QLatin1String("param")][QLatin1String("host")];
    if (host.isUndefined())
        return refuse(error, kParamPrefix, "host", QStringLiteral(" key not found !"), config);
    if (!host.isString())
        return refuse(error, kParamPrefix, "host", QStringLiteral(" key not a string !"), host);
    qDebug() << "host" << host;
    cfg.host = host.toString();

    const QJsonValue port = config[QLatin1String("param")][QLatin1String("port")];
    if (port.isUndefined())
        return refuse(error, kParamPrefix, "port", QStringLiteral(" key not found !"), config);
    qDebug() << "port" << port;
    // cutting 70000 to 4464 would reach another service
    if (MyJsonValues::isNumberOutside(port, 0, 65535))
        return refuse(error, kParamPrefix, "port", QStringLiteral(" value out of range !"), port);
    cfg.port = MyJsonValues::cutTo16Bits(port);
    return true;
}

} // namespace

bool MyJsonComCfgParser::extractFromJson(const QJsonValue &config, MyJsonModbusComCfg &cfg, QString &error)
{
    // When the description has no "config" node the caller passes Undefined; the lookup then gives
    // Undefined too and ends in "config.type key not found !".
    const QJsonValue type = config[QLatin1String("type")];
    if (type.isUndefined())
        return refuse(error, kTypePrefix, "type", QStringLiteral(" key not found !"), config);
    if (!type.isString())
        return refuse(error, kTypePrefix, "type", QStringLiteral(" key not a string !"), type);
    qDebug() << "type" << type;
    const QString link = type.toString().toLower();
    if (link == QLatin1String("serial")) {
        cfg.type = MyJsonModbusComCfg::LinkSerial;
        // The serial reader does not touch host and port, and the TCP reader does not touch the
        // serial fields; those of the other link keep the values cfg came with.
        return readSerial(config, cfg, error);
    }
    if (link == QLatin1String("tcp")) {
        cfg.type = MyJsonModbusComCfg::LinkTcp;
        return readTcp(config, cfg, error);
    }
    // taking an unknown link for the default serial line would import a
    // device that cannot be reached
    return refuse(error, kTypePrefix, "type", unexpectedValue(type.toString()), type);
}
