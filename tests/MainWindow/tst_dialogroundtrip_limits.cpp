#include "tst_dialogroundtrip_limits.h"

#include <QMap>
#include <QSet>

#include "IoObj/tin.h"
#include "ParamObj/qbaseparam.h"
#include "filereader/ovtable.h"

namespace {

// An IO record: the table of its parameter record (0 for none), then its
// two inline parameter bytes.
constexpr int kIoParamTable = 8;
constexpr int kIoInlineParam = 9;
constexpr int kIoInlineBytes = 2;
// The values of its own the reader takes from every IO record (the pictures
// of its four states, its consumption); its flags, kind, module and number
// say what the record is, not a value a dialog shows.
const QList<QPair<int, int>> kIoOwnValues{{TIn::kImages, 8}, {TIn::kConso, 2}};
// The bytes of a parameter record kept: used, and the kind or the value the
// reader tells the block by. A dimmer output's record is read by its output
// alone: its second byte is the output's memory flag.
int keptHead(int table)
{
    return table == 53 ? 1 : 2;
}

// Byte `at` of a record line, -1 where the line holds none.
int cell(const QByteArray &line, int at)
{
    bool ok = false;
    const int v = line.mid(2 * at, 2).trimmed().toInt(&ok, 16);
    return ok ? v : -1;
}

// The tables of the parameter records of the file's objects whose records
// hold values only: those the parameter blocks name, and those the used IO
// records of the file name as their parameter table (an output's own
// record, the DMX output's among them).
QMap<int, const OvTableInfo *> parameterTables(const QList<QByteArray> &lines)
{
    QSet<int> named;
    int table = -1;
    for (const QByteArray &line : lines) {
        const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
        if (const int section = OvTables::sectionNumber(text); section >= 0)
            table = section;
        else if (table == OvTableInputs && !text.startsWith("*[") && cell(text, 0) == 1
                 && cell(text, kIoParamTable) > 0)
            named.insert(cell(text, kIoParamTable));
    }
    QMap<int, const OvTableInfo *> tables;
    for (int n = 0; n < 256; ++n) {
        const OvTableInfo *t = OvTables::info(quint8(n));
        if (t && t->sectionName && t->recordSize > 0 && t->textOffset == t->recordSize
            && (QBaseParam::recordSizeOfTable(n) == t->recordSize || named.contains(n)))
            tables.insert(n, t);
    }
    return tables;
}

char hexDigit(int v)
{
    return "0123456789abcdef"[v & 0xf];
}

// Byte `at` of a record line as the writer puts it: two hexadecimal digits,
// a blank for a leading 0.
void putCell(QByteArray &line, int at, quint8 value)
{
    line[2 * at] = value < 0x10 ? ' ' : hexDigit(value >> 4);
    line[2 * at + 1] = hexDigit(value);
}

} // namespace

const QList<quint8> &recordExtremes()
{
    static const QList<quint8> extremes{0x00, 0x65, 0x7f, 0x80, 0xff};
    return extremes;
}

QByteArray atRecordLimits(const QByteArray &file, quint8 extreme, QStringList *what)
{
    QList<QByteArray> lines = file.split('\n');
    const QMap<int, const OvTableInfo *> tables = parameterTables(lines);
    QMap<QString, int> given;
    int table = -1;
    for (QByteArray &line : lines) {
        const bool cr = line.endsWith('\r');
        QByteArray text = cr ? line.chopped(1) : line;
        if (const int section = OvTables::sectionNumber(text); section >= 0) {
            table = section;
            continue;
        }
        if (text.startsWith("*["))
            continue;
        bool changed = false;
        if (const OvTableInfo *t = tables.value(table); t && text.size() >= 2 * t->textOffset && cell(text, 0) == 1) {
            for (int at = keptHead(table); at < t->textOffset; ++at)
                putCell(text, at, extreme);
            changed = true;
        } else if (table == OvTableInputs && text.size() >= 2 * TIn::kName && cell(text, 0) == 1) {
            if (cell(text, kIoParamTable) == 0)
                for (int at = kIoInlineParam; at < kIoInlineParam + kIoInlineBytes; ++at)
                    putCell(text, at, extreme);
            for (const auto &field : kIoOwnValues)
                for (int at = field.first; at < field.first + field.second; ++at)
                    putCell(text, at, extreme);
            changed = true;
        }
        if (changed) {
            ++given[QString::fromLatin1(OvTables::info(quint8(table))->sectionName)];
            line = cr ? text + '\r' : text;
        }
    }
    if (what)
        for (auto it = given.cbegin(); it != given.cend(); ++it)
            *what << QStringLiteral("%1: %2 records").arg(it.key()).arg(it.value());
    return lines.join('\n');
}
