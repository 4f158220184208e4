#include "filereader/myoiffilereader.h"
#include "filereader/ovtable.h"

#include <QIODevice>
#include <QTextCodec>
#include <QtDebug>

#include <cstring>

#include "filereader/myoifqtdatarecords.h"
#include "myoifmanager.h"
#include "ovbytes.h"

MyOifFileReader::MyOifFileReader(MyOifManager *installation) : m_installation(installation)
{
    // Every QtData type is known with its stream operators before a file is read.
    MyOifManager::registerMetaTypes();
    MyOifQtDataRecords::registerMetaTypes();
}

MyOifFileReader::~MyOifFileReader() = default;

namespace {

// A line as text or as the file's Latin-1 bytes, classified alike.
// The prefixes are literals: their length is known, not counted per line.
template <int N>
bool lineStartsWith(const QString &line, const char (&prefix)[N])
{
    return line.startsWith(QLatin1String(prefix, N - 1));
}
template <int N>
bool lineStartsWith(const QByteArray &line, const char (&prefix)[N])
{
    return line.size() >= N - 1 && memcmp(line.constData(), prefix, N - 1) == 0;
}
QString versionField(const QString &line) { return line.mid(2, 2); }
QString versionField(const QByteArray &line) { return QString::fromLatin1(line.mid(2, 2)); }

template <typename Line>
int classifyTableLine(const Line &line, quint8 &table, quint8 &version)
{
    // A record line: no version line, section name or comment starts with
    // a space, so the rules below would come to the same answer.
    if (lineStartsWith(line, " "))
        return version == OvTableNone ? MyOifFileReader::LineIgnored : MyOifFileReader::LineData;
    if (version == OvTableNone) {
        if (lineStartsWith(line, "*[")) {
            bool ok = false;
            const int v = versionField(line).trimmed().toInt(&ok, 16);
            version = ok ? quint8(v) : 0;
            return MyOifFileReader::LineVersion;
        }
        if (lineStartsWith(line, "**")) {
            version = 0;
            return MyOifFileReader::LineVersion;
        }
    }
    const int section = OvTables::sectionNumber(line);
    if (section >= 0) {
        table = quint8(section);
        version = OvTableNone;
        return MyOifFileReader::LineSectionName;
    }
    if (lineStartsWith(line, "*"))
        return MyOifFileReader::LineIgnored;
    if (version == OvTableNone)
        return MyOifFileReader::LineIgnored;
    if (lineStartsWith(line, " "))
        return MyOifFileReader::LineData;
    if (table == OvTableQtData || table == OvTableSoftVersion)
        return MyOifFileReader::LineData;
    // A line without the leading space ends an ordinary table section.
    table = OvTableNone;
    version = OvTableNone;
    return MyOifFileReader::LineIgnored;
}

} // namespace

int MyOifFileReader::parseTableLine(const QString &line, quint8 &table, quint8 &version)
{
    return classifyTableLine(line, table, version);
}

int MyOifFileReader::parseTableLine(const QByteArray &line, quint8 &table, quint8 &version)
{
    return classifyTableLine(line, table, version);
}

namespace {

// The cell of a byte: lower-case hexadecimal, a blank before a single digit.
void putCell(char *cell, quint8 byte)
{
    const char *digits = OvBytes::kHexPairs[byte].digits;
    cell[0] = byte < 0x10 ? ' ' : digits[0];
    cell[1] = digits[1];
}

void appendCell(QByteArray &out, quint8 byte)
{
    char cell[2];
    putCell(cell, byte);
    out.append(cell, 2);
}

QByteArray recordTextUpToNul(const QByteArray &record, int offset, int maxLength)
{
    if (offset >= record.size() || maxLength <= 0)
        return QByteArray();
    const QByteArray field = record.mid(offset, maxLength);
    const int nul = field.indexOf('\0');
    return nul < 0 ? field : field.left(nul);
}

// A text tail never carries a line end, and a contact text no "|": either
// would cut the record for the reader. Such characters become spaces.
QByteArray lineSafe(QByteArray text, bool contact)
{
    for (char &c : text) {
        if (c == '\r' || c == '\n' || (contact && c == '|'))
            c = ' ';
    }
    return text;
}

// The longest line a record of the table makes, without its line end.
int maxRecordLine(const OvTableInfo &t, const QByteArray &record)
{
    return 2 * qMin(t.textOffset, record.size()) + qMax(t.textLength, 0);
}

// A record's line but a contact's, written from `out` on (room for
// maxRecordLine); the end of what was written. A line must start with a
// space for the reader to stay in the section: a used record whose first
// byte is 0x10 or more is written as used (1).
char *putRecordLine(char *out, const OvTableInfo &t, const QByteArray &record)
{
    const int hex = qMin(t.textOffset, record.size());
    if (hex > 0) {
        const quint8 first = quint8(record.at(0));
        putCell(out, first < 0x10 ? first : 1);
        out = OvBytes::toCells(record.constData() + 1, hex - 1, out + 2);
    }
    // the text up to its first NUL, as far as the record and the field go
    if (t.textOffset < t.recordSize && t.textOffset < record.size() && t.textLength > 0) {
        const char *text = record.constData() + t.textOffset;
        const int room = qMin(t.textLength, record.size() - t.textOffset);
        for (int i = 0; i < room && text[i] != '\0'; ++i) {
            // a line end inside a text would cut the record for the reader
            const char c = text[i];
            *out++ = (c == '\r' || c == '\n') ? ' ' : c;
        }
    }
    return out;
}

QByteArray versionLine(int version)
{
    return "*[" + QByteArray::number(version, 16).rightJustified(2, ' ') + "]***\r\n";
}

} // namespace

QByteArray MyOifFileReader::recordLine(quint8 table, const QByteArray &record)
{
    QByteArray out;
    appendRecordLine(out, table, record);
    return out;
}

void MyOifFileReader::appendRecordLine(QByteArray &out, quint8 table, const QByteArray &record)
{
    // A line must start with a space for the reader to stay in the section:
    // a used record whose first byte is 0x10 or more is written as used (1).
    const auto first = [&record]() -> quint8 {
        const quint8 b = record.isEmpty() ? 0 : quint8(record.at(0));
        return b < 0x10 ? b : 1;
    };
    if (table == OvTableContact) {
        appendCell(out, first());
        for (int offset : {26, 27, 28, 29})
            appendCell(out, offset < record.size() ? quint8(record.at(offset)) : 0);
        // The phone number travels as UTF-8, the name as code-page bytes.
        out += lineSafe(QString::fromUtf8(recordTextUpToNul(record, OvTextFields::kContactNumber.offset,
                                                     OvTextFields::kContactNumber.width))
                            .toUtf8(),
                        true);
        out += '|';
        out += lineSafe(
            recordTextUpToNul(record, OvTextFields::kContactName.offset, OvTextFields::kContactName.width), true);
        out += '|';
        return;
    }
    const OvTableInfo *t = OvTables::info(table);
    if (!t)
        return;
    const int start = out.size();
    out.resize(start + maxRecordLine(*t, record));
    char *end = putRecordLine(out.data() + start, *t, record);
    out.resize(int(end - out.constData()));
}

bool MyOifFileReader::writeBytes(QIODevice &device, const QByteArray &bytes)
{
    return device.write(bytes) == bytes.size();
}

bool MyOifFileReader::writeTableToFile(QIODevice &device, OvTable table)
{
    const OvTableInfo *t = OvTables::info(table);
    if (!t || !t->sectionName) {
        qDebug() << "table not handled in writeTableToFile" << int(table);
        return false;
    }
    const int count = m_tables.GetTableCount(table);
    if (count <= 0)
        return true;
    const QByteArray name = t->sectionName;
    const bool contact = table == OvTableContact;
    if (!writeBytes(device, name + "\r\n")) {
        qWarning().noquote() << (contact ? "Failed to write table header" : "Failed to write table header ")
                             << name;
        return false;
    }
    if (!writeBytes(device, versionLine(t->version))) {
        qWarning().noquote() << (contact ? "Failed to write table version" : "Failed to write table version ")
                             << name << " : " << t->version;
        return false;
    }
    // The lines go to the device a few thousand at a time (a contact's
    // alone, so that a failure can name it); the buffer keeps its room from
    // one batch to the next.
    const OvRecordTable *records = m_tables.getRecords(table);
    if (!contact && records) {
        // the records' lines written in place, with room for one more line
        // past a batch
        const int longest = qMax(2 * t->textOffset, 0) + qMax(t->textLength, 0) + 2;
        m_saveLine.resize(kSaveBatchBytes + longest);
        char *const begin = m_saveLine.data();
        char *at = begin;
        for (int i = 0; i < count; ++i) {
            at = putRecordLine(at, *t, (*records)[size_t(i)]);
            *at++ = '\r';
            *at++ = '\n';
            if (at - begin < kSaveBatchBytes && i + 1 < count)
                continue;
            if (device.write(begin, at - begin) != at - begin) {
                qWarning().noquote() << "Failed to write data " << name;
                m_saveLine.resize(0);
                return false;
            }
            at = begin;
        }
        m_saveLine.resize(0);
        return true;
    }
    // a contact's line goes alone, so that a failure can name it
    for (int i = 0; records && i < count; ++i) {
        const QByteArray &record = (*records)[size_t(i)];
        m_saveLine.resize(0);
        appendRecordLine(m_saveLine, table, record);
        m_saveLine.append("\r\n", 2);
        if (!writeBytes(device, m_saveLine)) {
            qWarning().noquote() << "Failed to write contact info"
                                 << QString::fromUtf8(recordTextUpToNul(record, 1, 24));
            m_saveLine.resize(0);
            return false;
        }
    }
    m_saveLine.resize(0);
    return true;
}

QString MyOifFileReader::warningsFileName(const QString &applicationName)
{
    QString safe;
    for (const QChar c : applicationName) {
        const ushort u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                        u == '-' || u == '_' || u == ' ' || (u == '.' && !safe.isEmpty());
        safe.append(ok ? c : QLatin1Char('_'));
    }
    safe = safe.trimmed();
    if (safe.isEmpty() || safe.startsWith(QLatin1Char('.')))
        safe.prepend(QLatin1String("installation"));
    return safe.left(100) + QStringLiteral("_info.txt");
}
