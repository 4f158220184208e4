/*
 * Builds complete device descriptions as JSON objects and offers edited() to derive a variant with
 * one member set or removed. section(), io() and header() are the building blocks that airco() and
 * generic() assemble. JSON values are copied on change, so an edit returns a new document and
 * leaves its input as it was, which lets many test rows share one valid description and lets edits
 * be nested.
 */
#ifndef TST_MYJSONMODBUSDEVTYPES_FIXTURE_H
#define TST_MYJSONMODBUSDEVTYPES_FIXTURE_H

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <functional>

// Descriptions as a maker writes them, built in code so that each case
// changes one thing.
namespace Descriptions {

// One script section: a register and both directions with their companions.
inline QJsonObject section(const QString &regName, const QString &regType = QStringLiteral("HoldingReg"),
                           int address = 100)
{
    // The register name runs through the script and both return texts, so a test can tell sections
    // apart: "mb_r2" yields the lines "local mb_r2 = ..." and "return mb_r2".
    return QJsonObject{
        {"modbusRegs", QJsonArray{QJsonObject{{"name", regName}, {"type", regType}, {"address", address}}}},
        {"modbus2ov", QJsonArray{"local " + regName + " = ...", "return " + regName}},
        {"modbus2ovConst", QJsonArray{}},
        {"modbus2ovRetInfo", QJsonArray{"value of " + regName}},
        {"ov2modbus", QJsonArray{"local v = ...", "return v"}},
        {"ov2modbusConst", QJsonArray{}},
        {"ov2modbusRetInfo", QJsonArray{"written to " + regName}},
    };
}

inline QJsonObject io(const QJsonObject &param, const QJsonObject &lua)
{
    return QJsonObject{{"param", param}, {"lua", lua}};
}

inline QJsonObject header(const QString &name, const QString &type)
{
    return QJsonObject{
        {"name", name},
        {"type", type},
        {"address", 12},
        {"config", QJsonObject{{"type", "serial"},
                               {"param", QJsonObject{{"baudrate", 9600}, {"databits", 8}, {"stopbits", 1},
                                                     {"parity", "odd"}}}}},
    };
}

inline QJsonObject airco()
{
    QJsonObject doc = header(QStringLiteral("Split"), QStringLiteral("Airco"));
    // The param sets minCoolTemp and nothing else, so the other temp settings show the parser's
    // defaults. The registers of the six sections have addresses 1 to 6, none used twice.
    doc["temp"] = QJsonArray{io(QJsonObject{{"minCoolTemp", 17.5}},
                                QJsonObject{{"tempMeas", section("mb_meas", "InputReg", 1)},
                                            {"tempSetpoint", section("mb_set", "HoldingReg", 2)},
                                            {"tempMode", section("mb_mode", "HoldingReg", 3)}})};
    doc["fan"] = QJsonArray{io(QJsonObject{{"speedMax", 3}, {"hasAutoState", false}},
                               QJsonObject{{"fanSpeed", section("mb_fan", "HoldingReg", 4)}})};
    doc["vanes"] = QJsonArray{io(QJsonObject{{"posMax", 5}, {"hasOffState", true}, {"hasAutoState", true},
                                             {"hasSwingState", false}},
                                 QJsonObject{{"vanesPos", section("mb_vanes", "HoldingReg", 5)}})};
    doc["status"] = QJsonArray{io(QJsonObject{}, QJsonObject{{"error", section("mb_err", "InputReg", 6)}})};
    return doc;
}

// A pump with two relays and one analog input.
inline QJsonObject generic()
{
    QJsonObject doc = header(QStringLiteral("Pump"), QStringLiteral("Generic"));
    doc["relay"] = QJsonArray{io(QJsonObject{}, QJsonObject{{"relayState", section("mb_r1", "CoilReg", 10)}}),
                              io(QJsonObject{}, QJsonObject{{"relayState", section("mb_r2", "CoilReg", 11)}})};
    doc["analogIn"] = QJsonArray{io(QJsonObject{}, QJsonObject{{"analog", section("mb_level", "InputReg", 20)}})};
    return doc;
}

// Sets the member at a path of keys and array indexes ("temp/0/param/posMax"),
// or removes it when `value` is undefined.
inline QJsonValue edited(const QJsonValue &node, QStringList path, const QJsonValue &value)
{
    if (path.isEmpty())
        return value;
    // The path is a by-value copy, so taking its first step shortens it for the recursion without
    // touching the caller's list.
    const QString step = path.takeFirst();
    bool isIndex = false;
    const int index = step.toInt(&isIndex);
    // A step that reads as an integer is an array index, so an object key such as "0" cannot be
    // reached.
    if (isIndex) {
        QJsonArray array = node.toArray();
        // Pads with null up to the index, so that "temp/1" on a one-element array adds an element.
        // A node that is no array was turned into an empty one above.
        while (array.size() <= index)
            array.append(QJsonValue());
        array[index] = edited(array.at(index), path, value);
        return array;
    }
    QJsonObject object = node.toObject();
    // Removal happens at the last step. Parents are still created on the way: removing "a/b" from
    // an empty object leaves "a" as an empty object.
    if (path.isEmpty() && value.isUndefined())
        object.remove(step);
    else
        object[step] = edited(object.value(step), path, value);
    return object;
}

// Entry point for the tests. Without a third argument the value is undefined, which means removal;
// to store a JSON null, pass QJsonValue::Null.
inline QJsonObject edited(const QJsonObject &doc, const QString &path,
                          const QJsonValue &value = QJsonValue(QJsonValue::Undefined))
{
    return edited(QJsonValue(doc), path.split(QLatin1Char('/')), value).toObject();
}

} // namespace Descriptions

#endif // TST_MYJSONMODBUSDEVTYPES_FIXTURE_H
