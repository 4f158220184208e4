/*
 * Reads the part of a description common to the device types, checking the keys in a fixed order
 * and returning at the first one that is missing or unusable. Values go into the device as they
 * are accepted, so a failure leaves the earlier ones set. The type lookup is shared with the
 * function that just asks for the type, so both report the same reasons. Simulation registers are
 * the exception: failing to read them does not fail the header.
 */
#include "parser/myjsonmodbusdevparser.h"

#include <QJsonObject>

#include "parser/myjsoncomcfgparser.h"
#include "parser/myjsonmodbusregparser.h"
#include "parser/myjsonvalues.h"

namespace {

const char kNotAnObject[] = "Unable to parse JSON as it is not an object !";
const char kMissingType[] = "Missing type of the device !";

// A type that is not a string shows as empty: 5 gives "Unable to convert ModBus device type () !".
QString unknownType(const QJsonValue &type)
{
    return QStringLiteral("Unable to convert ModBus device type (%1) !").arg(type.toString());
}

// The type of the description, or DevNone with the reason in `error`.
MyJsonModbusDev::DeviceType readType(const QJsonObject &root, QString &error)
{
    // A document holding an array, an invalid document and a plain {} all give an empty object,
    // hence the one message for the three.
    if (root.isEmpty()) {
        error = QLatin1String(kNotAnObject);
        return MyJsonModbusDev::DevNone;
    }
    if (!root.contains(QLatin1String("type"))) {
        error = QLatin1String(kMissingType);
        return MyJsonModbusDev::DevNone;
    }
    bool ok = false;
    const auto type = MyJsonModbusDev::deviceTypeFromText(root.value(QLatin1String("type")).toString(), &ok);
    if (!ok)
        error = unknownType(root.value(QLatin1String("type")));
    return type;
}

} // namespace

MyJsonModbusDev::DeviceType MyJsonModbusDevParser::getDeviceType(const QJsonDocument &doc, QString &error)
{
    return readType(doc.object(), error);
}

bool MyJsonModbusDevParser::extractHeader(const QJsonDocument &doc, MyJsonModbusDev &dev, QString &error)
{
    const QJsonObject root = doc.object();
    // readType makes the same test, but the name is looked up before it; without this one a
    // document that is no object would be reported as lacking a name.
    if (root.isEmpty()) {
        error = QLatin1String(kNotAnObject);
        return false;
    }
    if (!root.contains(QLatin1String("name"))) {
        error = QStringLiteral("Missing name of the device !");
        return false;
    }
    // The test above is for the key's presence; a name that is not a string is stored as an empty
    // one.
    dev.setName(root.value(QLatin1String("name")).toString());
    if (root.contains(QLatin1String("description")))
        dev.setDescription(root.value(QLatin1String("description")).toString());

    const MyJsonModbusDev::DeviceType type = readType(root, error);
    if (type == MyJsonModbusDev::DevNone)
        return false;
    dev.setType(type);

    if (!root.contains(QLatin1String("address"))) {
        error = QStringLiteral("Missing address of the device !");
        return false;
    }
    // a slave address the device cannot have ("12" as a text, 300) would
    // otherwise become another device's address
    const QJsonValue address = root.value(QLatin1String("address"));
    if (!address.isDouble() || MyJsonValues::isNumberOutside(address, 0, 255)) {
        error = QStringLiteral("address value out of range !");
        return false;
    }
    dev.setAddress(quint8(address.toInt(0)));

    // A local copy, so the device receives link settings only once they were read completely.
    MyJsonModbusComCfg cfg;
    if (!MyJsonComCfgParser::extractFromJson(root.value(QLatin1String("config")), cfg, error)) {
        // The link reader has put its own reason in `error`; this adds a second line, as in
        // "config.param.port value out of range !" followed by the general message.
        error += QLatin1String("\nUnable to extract comm settings from JSON !");
        return false;
    }
    dev.setComCfg(cfg);

    QList<MyJsonModbusReg> simulRegs;
    // When this fails the registers are not handed to the device, and the reason is wiped by the
    // assignment below.
    if (MyJsonModbusRegParser::extractFromJson(root.value(QLatin1String("simulRegs")), simulRegs, error))
        dev.setSimulRegs(simulRegs);
    error = QLatin1String("");
    return true;
}
