/*
 * Turns an array of JSON objects into registers, building each in a local variable and appending
 * it to the list once its keys have passed. The order within an element matters: the type is read
 * first, it sets the default access and format, and explicit keys then override those. One bad
 * element ends the whole read, while registers appended before it stay in the caller's list.
 */
#include "parser/myjsonmodbusluaregparser.h"

#include <QDebug>
#include <QJsonArray>

#include "parser/myjsonmodbusregparser.h"
#include "parser/myjsonvalues.h"

namespace {

struct TypeDefaults
{
    qint32 type;
    quint8 access;
    quint8 format;
};

// One row per register type. A type without a row would keep the access and format a new register
// starts with.
const TypeDefaults kDefaults[] = {
    {MyJsonModbusReg::RegHolding, MyJsonModbusReg::AccessReadWrite, MyJsonModbusReg::FormatS16},
    {MyJsonModbusReg::RegInput, MyJsonModbusReg::AccessReadOnly, MyJsonModbusReg::FormatS16},
    {MyJsonModbusReg::RegCoil, MyJsonModbusReg::AccessReadWrite, MyJsonModbusReg::Format1Bit},
    {MyJsonModbusReg::RegDiscrete, MyJsonModbusReg::AccessReadOnly, MyJsonModbusReg::Format1Bit},
    {MyJsonModbusReg::RegExtension, MyJsonModbusReg::AccessReadWrite, MyJsonModbusReg::FormatS16},
};

// Relies on reg.type being set already. The types in the table are distinct, so at most one row
// applies although the loop runs on.
void applyTypeDefaults(MyJsonModbusReg &reg)
{
    for (const TypeDefaults &entry : kDefaults) {
        if (entry.type == reg.type) {
            reg.access = entry.access;
            reg.format = entry.format;
        }
    }
}

// Gives, for type "foo", "type is not an expected value (foo) !" and a line break, which keeps
// reasons on separate lines when the caller's text is joined to them.
QString unexpected(const char *key, const QString &text)
{
    return QLatin1String(key) + QLatin1String(" is not an expected value (") + text + QLatin1String(") !\n");
}

} // namespace

bool MyJsonModbusLuaRegParser::extractFromJson(const QJsonValue &value, QList<MyJsonModbusReg> &regs,
                                               QString &error)
{
    qDebug() << "script registers, is array:" << value.isArray() << value;
    // A missing node or one that is not an array becomes an empty array: the loop does not run and
    // the result is success with no registers added.
    const QJsonArray array = value.toArray();
    for (const QJsonValue &element : array) {
        qDebug() << "JSON reg:" << element;
        // The line break meant for `error` is trimmed off for the log.
        const auto refuse = [&](const QString &reason) {
            error += reason;
            qWarning().noquote() << reason.trimmed() << element;
            return false;
        };
        // Gives Undefined for an absent key and also for an element that is not an object, so a
        // bare 5 in the array is refused with "name key not found !".
        const auto field = [&](const char *key) { return element[QLatin1String(key)]; };
        MyJsonModbusReg reg;

        if (field("name").isUndefined())
            return refuse(QStringLiteral("name key not found !\n"));
        reg.name = field("name").toString();
        // An empty text means the name is accepted; otherwise the text is the reason.
        if (const QString refusal = MyJsonModbusRegParser::nameRefusal(reg.name); !refusal.isEmpty())
            return refuse(refusal + QLatin1Char('\n'));

        if (field("type").isUndefined())
            return refuse(QStringLiteral("type key not found !\n"));
        bool known = false;
        reg.type = MyJsonModbusRegParser::regTypeFromText(field("type").toString(), &known);
        if (!known)
            return refuse(unexpected("type", field("type").toString()));
        // Must stand after the type and before the two optional keys, or it would overwrite what
        // they set. A coil without them ends up with AccessReadWrite and Format1Bit; with just
        // "access" given, the format stays Format1Bit.
        applyTypeDefaults(reg);

        // a number the 16-bit field cannot hold would silently name another
        // register, so it is refused rather than cut
        if (field("address").isUndefined())
            return refuse(QStringLiteral("address key not found !"));
        if (MyJsonValues::isNumberOutside(field("address"), 0, 65535))
            return refuse(QStringLiteral("address value out of range !\n"));
        reg.address = MyJsonValues::cutTo16Bits(field("address"));

        // An absent key keeps the default, but one that is present with an unknown text is refused
        // and does not fall back to it.
        if (!field("access").isUndefined()) {
            reg.access = MyJsonModbusRegParser::accessFromText(field("access").toString(), &known);
            if (!known)
                return refuse(unexpected("access", field("access").toString()));
        }
        if (!field("format").isUndefined()) {
            reg.format = MyJsonModbusRegParser::formatFromText(field("format").toString(), &known);
            if (!known)
                return refuse(unexpected("format", field("format").toString()));
        }
        // Without this key the count keeps the value a new register starts with.
        if (!field("nbrItem").isUndefined()) {
            if (MyJsonValues::isNumberOutside(field("nbrItem"), 0, 65535))
                return refuse(QStringLiteral("nbrItem value out of range !\n"));
            reg.nbrItem = MyJsonValues::cutTo16Bits(field("nbrItem"));
        }
        if (!field("description").isUndefined())
            reg.description = field("description").toString();
        qDebug() << "name" << reg.name << "type" << reg.type << "address" << reg.address << "access" << reg.access
                 << "format" << reg.format << "nbrItem" << reg.nbrItem << "description" << reg.description;
        regs.append(reg);
    }
    qDebug() << "ModBus Lua RegList:" << regs;
    // Clears lines the caller had already put in `error`, not just those of this reader.
    error = QLatin1String("");
    return true;
}
