/*
 * Turns an array of JSON register objects into register values, checking one key after another and
 * stopping at the first problem. The text lookups share codeOf, which searches small tables
 * pairing a JSON text with its enum code. extractFromJson uses the type lookup and nameRefusal
 * itself, and takes its 16-bit numbers through MyJsonValues.
 */
#include "parser/myjsonmodbusregparser.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>

#include "parser/myjsonvalues.h"

namespace {

struct NamedCode
{
    const char *text;
    int code;
};

const NamedCode kRegTypes[] = {{"HoldingReg", MyJsonModbusReg::RegHolding},
                               {"InputReg", MyJsonModbusReg::RegInput},
                               {"CoilReg", MyJsonModbusReg::RegCoil},
                               {"DiscreteReg", MyJsonModbusReg::RegDiscrete},
                               {"ExtensionReg", MyJsonModbusReg::RegExtension}};
const NamedCode kAccesses[] = {{"rw", MyJsonModbusReg::AccessReadWrite},
                               {"ro", MyJsonModbusReg::AccessReadOnly},
                               {"wo", MyJsonModbusReg::AccessWriteOnly}};
const NamedCode kFormats[] = {{"1bit", MyJsonModbusReg::Format1Bit},         {"S16", MyJsonModbusReg::FormatS16},
                              {"S32-4321", MyJsonModbusReg::FormatS32_4321}, {"S32-2143", MyJsonModbusReg::FormatS32_2143},
                              {"F32-IEEE", MyJsonModbusReg::FormatF32},      {"raw", MyJsonModbusReg::FormatRaw}};

// The table size is deduced, so a new entry needs no count changed. The match is exact and
// case-sensitive: "RW" is not "rw" and gives the fallback with ok false.
template <size_t N>
int codeOf(const NamedCode (&table)[N], const QString &text, int fallback, bool *ok)
{
    for (const NamedCode &entry : table) {
        if (text == QLatin1String(entry.text)) {
            if (ok)
                *ok = true;
            return entry.code;
        }
    }
    if (ok)
        *ok = false;
    return fallback;
}

} // namespace

qint32 MyJsonModbusRegParser::regTypeFromText(const QString &text, bool *ok)
{
    // RegNone is in no table entry, so an unknown type shows even without ok.
    return codeOf(kRegTypes, text, MyJsonModbusReg::RegNone, ok);
}

quint8 MyJsonModbusRegParser::accessFromText(const QString &text, bool *ok)
{
    // Here the fallback is also a regular result: without ok, an unknown text looks the same as
    // "rw". The format lookup behaves likewise with "S16".
    return quint8(codeOf(kAccesses, text, MyJsonModbusReg::AccessReadWrite, ok));
}

quint8 MyJsonModbusRegParser::formatFromText(const QString &text, bool *ok)
{
    return quint8(codeOf(kFormats, text, MyJsonModbusReg::FormatS16, ok));
}

QString MyJsonModbusRegParser::nameRefusal(const QString &name)
{
    if (!name.contains(QChar(0)))
        return QString();
    QString shown = name;
    // Makes the NUL visible as a backslash and a zero, so the message shows the whole name.
    shown.replace(QChar(0), QLatin1String("\\0"));
    return QStringLiteral("name of register \"%1\" holds a NUL character !").arg(shown);
}

bool MyJsonModbusRegParser::extractFromJson(const QJsonValue &value, QList<MyJsonModbusReg> &regs, QString &error)
{
    qDebug() << "simulation registers, is array:" << value.isArray() << value;
    // A value that is no array reads as an empty one: the call succeeds and adds no registers. The
    // list is not cleared, so new registers go behind those the caller passed in.
    const QJsonArray array = value.toArray();
    for (const QJsonValue &element : array) {
        qDebug() << "JSON reg:" << element;
        MyJsonModbusReg reg;
        const auto refuse = [&](const QString &reason) {
            error = reason;
            qWarning().noquote() << error << element;
            return false;
        };
        // Tests for absence only. A null or a number as name counts as present and reads as an
        // empty text; an element that is no object has no keys and is refused for its name.
        const auto missing = [&](const char *key) { return element[QLatin1String(key)].isUndefined(); };
        if (missing("name"))
            return refuse(QStringLiteral("name key not found !"));
        reg.name = element[QLatin1String("name")].toString();
        if (const QString refusal = nameRefusal(reg.name); !refusal.isEmpty())
            return refuse(refusal);
        if (missing("description"))
            return refuse(QStringLiteral("description key not found !"));
        reg.description = element[QLatin1String("description")].toString();
        if (missing("type"))
            return refuse(QStringLiteral("type key not found !"));
        bool known = false;
        reg.type = regTypeFromText(element[QLatin1String("type")].toString(), &known);
        if (!known)
            return refuse(QStringLiteral("type is not an expected value !"));
        if (missing("address"))
            return refuse(QStringLiteral("address key not found !"));
        // Larger numbers wrap instead of being refused: 65537 becomes 1 and -1 becomes 65535.
        reg.address = MyJsonValues::cutTo16Bits(element[QLatin1String("address")]);
        const QJsonValue range = element[QLatin1String("range")];
        // Without the key the register keeps its default range, but null is present and no array,
        // so it is refused. The two bounds are kept in the order given, without comparing them.
        if (!range.isUndefined()) {
            if (!range.isArray())
                return refuse(QStringLiteral("range key not an array !"));
            const QJsonArray bounds = range.toArray();
            if (bounds.size() != 2)
                return refuse(QStringLiteral("range key has not 2 items !"));
            reg.range = qMakePair(MyJsonValues::cutTo16Bits(bounds.at(0)), MyJsonValues::cutTo16Bits(bounds.at(1)));
        }
        const QJsonValue simulated = element[QLatin1String("value")];
        if (!simulated.isUndefined())
            reg.value = MyJsonValues::cutTo16Bits(simulated);
        qDebug() << "name" << reg.name << "description" << reg.description << "type" << reg.type << "address"
                 << reg.address << "range" << reg.range << "value" << reg.value;
        // Reached once the checks have passed, so a refused register is not in the list.
        regs.append(reg);
    }
    qDebug() << "ModBus RegList:" << regs;
    error = QLatin1String("");
    return true;
}
