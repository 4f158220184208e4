#include "filereader/myoiffilereader.h"
#include "filereader/ovtable.h"

#include <QIODevice>
#include <QTextCodec>
#include <QtDebug>

#include "filereader/myoifqtdatarecords.h"
#include "myoifmanager.h"

MyOifFileReader::MyOifFileReader(MyOifManager *installation) : m_installation(installation)
{
    // Every QtData type is known with its stream operators before a file is read.
    MyOifManager::registerMetaTypes();
    MyOifQtDataRecords::registerMetaTypes();
}

MyOifFileReader::~MyOifFileReader() = default;

int MyOifFileReader::parseTableLine(const QString &line, quint8 &table, quint8 &version)
{
    if (version == OvTableNone) {
        if (line.startsWith(QLatin1String("*["))) {
            bool ok = false;
            const int v = line.mid(2, 2).trimmed().toInt(&ok, 16);
            version = ok ? quint8(v) : 0;
            return LineVersion;
        }
        if (line.startsWith(QLatin1String("**"))) {
            version = 0;
            return LineVersion;
        }
    }
    const int section = OvTables::sectionNumber(line);
    if (section >= 0) {
        table = quint8(section);
        version = OvTableNone;
        return LineSectionName;
    }
    if (line.startsWith(QLatin1Char('*')))
        return LineIgnored;
    if (version == OvTableNone)
        return LineIgnored;
    if (line.startsWith(QLatin1Char(' ')))
        return LineData;
    if (table == OvTableQtData || table == OvTableSoftVersion)
        return LineData;
    // A line without the leading space ends an ordinary table section.
    table = OvTableNone;
    version = OvTableNone;
    return LineIgnored;
}

namespace {

void appendCell(QByteArray &out, quint8 byte)
{
    static const char digits[] = "0123456789abcdef";
    out.append(byte < 0x10 ? ' ' : digits[byte >> 4]);
    out.append(digits[byte & 0x0F]);
}

QByteArray textUpToNul(const QByteArray &record, int offset, int maxLength)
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

QByteArray versionLine(int version)
{
    return "*[" + QByteArray::number(version, 16).rightJustified(2, ' ') + "]***\r\n";
}

} // namespace

QByteArray MyOifFileReader::recordLine(quint8 table, const QByteArray &record)
{
    QByteArray out;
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
        out += lineSafe(QString::fromUtf8(textUpToNul(record, OvTextFields::kContactNumber.offset,
                                                     OvTextFields::kContactNumber.width))
                            .toUtf8(),
                        true);
        out += '|';
        out += lineSafe(textUpToNul(record, OvTextFields::kContactName.offset, OvTextFields::kContactName.width), true);
        out += '|';
        return out;
    }
    const OvTableInfo *t = OvTables::info(table);
    if (!t)
        return out;
    const int hex = qMin(t->textOffset, record.size());
    out.reserve(2 * hex + t->textLength);
    for (int i = 0; i < hex; ++i)
        appendCell(out, i == 0 ? first() : quint8(record.at(i)));
    if (t->textOffset < t->recordSize)
        out += lineSafe(textUpToNul(record, t->textOffset, t->textLength), false);
    return out;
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
    for (int i = 0; i < count; ++i) {
        const QByteArray *record = m_tables.getItemInOif(table, quint16(i));
        if (!record)
            continue;
        if (!writeBytes(device, recordLine(table, *record) + "\r\n")) {
            if (contact)
                qWarning().noquote() << "Failed to write contact info"
                                     << QString::fromUtf8(textUpToNul(*record, 1, 24));
            else
                qWarning().noquote() << "Failed to write data " << name;
            return false;
        }
    }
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
