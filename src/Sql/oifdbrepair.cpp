#include "oifdbrepair.h"

#include <QAtomicInteger>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "oifdbconnector.h"

namespace {

QAtomicInteger<quint32> g_nextCheck;

// A connection of its own on one file, for one step of the check or of a
// mend, removed when the step ends.
class ScratchConnection {
public:
    explicit ScratchConnection(const QString &path)
        : m_name(QStringLiteral("oifDbRepair_%1").arg(g_nextCheck.fetchAndAddOrdered(1)))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        // another program's connection may hold the file a moment
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        m_open = db.open();
        if (!m_open)
            qWarning() << "Can't open the images database at" << path << ":" << db.lastError().text();
    }
    ~ScratchConnection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    ScratchConnection(const ScratchConnection &) = delete;
    ScratchConnection &operator=(const ScratchConnection &) = delete;

    bool isOpen() const { return m_open; }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
    bool m_open = false;
};

// Table and column names come from the file: quoted as SQL identifiers, so
// no name can change what a statement does.
QString quotedIdentifier(const QString &identifier)
{
    QString inner = identifier;
    return QLatin1Char('"') + inner.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// SQLite's result codes that say something of the file itself: "SQL error"
// (a schema or file format it refuses), "malformed" and "not a database".
// Busy, locked, I/O and the others say nothing of it.
bool codeOfTheFile(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("1") || code == QLatin1String("11") || code == QLatin1String("26");
}

struct RowRead {
    bool ok = true;
    QSqlError error;
    QMap<QString, qint64> rows;
};

// Reads every row of every table of `db`, every column, from the tables
// themselves: an index that does not read leaves the rows readable.
RowRead readEveryRow(QSqlDatabase db)
{
    RowRead read;
    QSqlQuery tables(db);
    tables.setForwardOnly(true);
    if (!tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))) {
        read.ok = false;
        read.error = tables.lastError();
        return read;
    }
    QStringList names;
    while (tables.next())
        names << tables.value(0).toString();
    if (tables.lastError().isValid()) {
        read.ok = false;
        read.error = tables.lastError();
        return read;
    }
    for (const QString &name : qAsConst(names)) {
        QSqlQuery rows(db);
        rows.setForwardOnly(true);
        if (!rows.exec(QStringLiteral("SELECT * FROM %1 NOT INDEXED").arg(quotedIdentifier(name)))) {
            read.ok = false;
            read.error = rows.lastError();
            return read;
        }
        qint64 count = 0;
        while (rows.next())
            ++count;
        // a row that does not read ends the walk with an error of its own
        if (rows.lastError().isValid()) {
            read.ok = false;
            read.error = rows.lastError();
            return read;
        }
        read.rows.insert(name, count);
    }
    return read;
}

bool isBusy(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6");
}

// The first finding of SQLite's check of `db`, "ok" when it finds none; the
// error of the check when it cannot run.
QString integrityFinding(QSqlDatabase db, QSqlError *error)
{
    QSqlQuery check(db);
    check.setForwardOnly(true);
    if (!check.exec(QStringLiteral("PRAGMA integrity_check(1)"))) {
        *error = check.lastError();
        return QString();
    }
    if (!check.next()) {
        *error = check.lastError();
        return QString();
    }
    return check.value(0).toString();
}

bool runMendStatement(QSqlDatabase db, const QString &statement)
{
    QSqlQuery query(db);
    if (OifDbConnector::run(query, statement))
        return true;
    qWarning() << "Mending the images database:" << statement << "failed:" << query.lastError().text();
    return false;
}

// The mended copy at `copy` checks whole and holds the rows read from the
// damaged file, table by table; tables of the schema the damaged file did not
// hold are empty.
bool copyHoldsEveryRow(const QString &copy, const QMap<QString, qint64> &expected)
{
    ScratchConnection connection(copy);
    if (!connection.isOpen())
        return false;
    QSqlError error;
    const QString finding = integrityFinding(connection.db(), &error);
    if (finding != QLatin1String("ok")) {
        qWarning() << "The mended images database does not check whole:" << (finding.isEmpty() ? error.text() : finding);
        return false;
    }
    const RowRead read = readEveryRow(connection.db());
    if (!read.ok)
        return false;
    // the key counters follow the rows: their own rows may differ
    const QString sequence = QStringLiteral("sqlite_sequence");
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        if (it.key() != sequence && read.rows.value(it.key(), -1) != it.value()) {
            qWarning() << "The mended images database holds" << read.rows.value(it.key(), -1) << "rows of"
                       << it.key() << "where the damaged one held" << it.value();
            return false;
        }
    for (auto it = read.rows.cbegin(); it != read.rows.cend(); ++it)
        if (it.key() != sequence && !expected.contains(it.key()) && it.value() != 0)
            return false;
    return true;
}

// SQLite's own copy of the damaged file: VACUUM INTO writes every row into a
// new file (free list, unused pages and fragments are left behind), without
// touching the damaged one; its indices, copied as they were, are then built
// again from the rows.
bool vacuumCopy(const QString &dbPath, const QString &copy)
{
    {
        ScratchConnection damaged(dbPath);
        if (!damaged.isOpen())
            return false;
        QSqlQuery vacuum(damaged.db());
        vacuum.prepare(QStringLiteral("VACUUM INTO :copy"));
        vacuum.bindValue(QStringLiteral(":copy"), copy);
        if (!OifDbConnector::run(vacuum)) {
            qWarning() << "SQLite's copy of the damaged images database failed:" << vacuum.lastError().text();
            return false;
        }
    }
    ScratchConnection mended(copy);
    return mended.isOpen() && runMendStatement(mended.db(), QStringLiteral("REINDEX"));
}

// A copy row by row: the tables of the schema script, each filled from the
// damaged file's table of that name, read from the table itself; the key
// counters and the version mark follow. A damaged file that holds a table
// the schema has not is left to the copy above.
bool rowCopy(const QString &dbPath, const QString &copy, const QMap<QString, qint64> &rows, const QString &scriptPath)
{
    ScratchConnection connection(copy);
    if (!connection.isOpen())
        return false;
    QSqlDatabase db = connection.db();
    if (!OifDbRepair::runSchemaScript(db, scriptPath))
        return false;
    QSet<QString> schemaTables;
    {
        QSqlQuery tables(db);
        if (!OifDbConnector::run(tables, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
            return false;
        while (tables.next())
            schemaTables.insert(tables.value(0).toString());
    }
    const QString sequence = QStringLiteral("sqlite_sequence");
    QStringList copied;
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        if (it.key() == sequence)
            continue;
        if (!schemaTables.contains(it.key())) {
            qWarning() << "The damaged images database holds the table" << it.key()
                       << "the program does not know: no copy row by row";
            return false;
        }
        copied << it.key();
    }
    // the damaged file's rows go in as they are, whichever order they come in
    if (!runMendStatement(db, QStringLiteral("PRAGMA foreign_keys = OFF")))
        return false;
    QSqlQuery attach(db);
    attach.prepare(QStringLiteral("ATTACH DATABASE :path AS damaged"));
    attach.bindValue(QStringLiteral(":path"), dbPath);
    if (!OifDbConnector::run(attach)) {
        qWarning() << "Can't read the damaged images database at" << dbPath << ":" << attach.lastError().text();
        return false;
    }
    bool ok = runMendStatement(db, QStringLiteral("BEGIN TRANSACTION"));
    for (const QString &table : qAsConst(copied)) {
        if (!ok)
            break;
        QStringList columns;
        QSqlQuery info(db);
        ok = OifDbConnector::run(info, QStringLiteral("PRAGMA main.table_info(%1)").arg(quotedIdentifier(table)));
        while (ok && info.next())
            columns << quotedIdentifier(info.value(1).toString());
        const QString list = columns.join(QLatin1String(", "));
        ok = ok && !columns.isEmpty()
            && runMendStatement(db, QStringLiteral("INSERT INTO main.%1(%2) SELECT %2 FROM damaged.%1 NOT INDEXED")
                           .arg(quotedIdentifier(table), list));
    }
    // keys once given stay given: a layout may still name an image deleted since
    if (ok && rows.contains(sequence)) {
        ok = runMendStatement(db, QStringLiteral("UPDATE main.sqlite_sequence SET seq = max(seq, coalesce((SELECT max(d.seq) "
                                    "FROM damaged.sqlite_sequence d WHERE d.name = main.sqlite_sequence.name), 0))"))
            && runMendStatement(db, QStringLiteral("INSERT INTO main.sqlite_sequence(name, seq) SELECT d.name, max(d.seq) "
                                      "FROM damaged.sqlite_sequence d WHERE d.name IN (SELECT name FROM "
                                      "main.sqlite_master WHERE type = 'table') AND d.name NOT IN (SELECT name "
                                      "FROM main.sqlite_sequence) GROUP BY d.name"));
    }
    if (ok) {
        QSqlQuery version(db);
        ok = OifDbConnector::run(version, QStringLiteral("PRAGMA damaged.user_version")) && version.next();
        const int mark = ok ? version.value(0).toInt() : 0;
        version.clear();
        ok = ok && runMendStatement(db, QStringLiteral("PRAGMA main.user_version = %1").arg(mark));
    }
    ok = ok && runMendStatement(db, QStringLiteral("COMMIT"));
    if (!ok)
        runMendStatement(db, QStringLiteral("ROLLBACK"));
    runMendStatement(db, QStringLiteral("DETACH DATABASE damaged"));
    return ok;
}

// Puts the mended copy in the damaged file's place in one step: a crash on
// the way leaves the one or the other, never neither.
bool replaceWith(const QString &dbPath, const QString &copy)
{
    QFile source(copy);
    QSaveFile target(dbPath);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return false;
    constexpr qint64 kChunk = 1 << 20;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(kChunk);
        if (chunk.isEmpty() || target.write(chunk) != chunk.size()) {
            target.cancelWriting();
            return false;
        }
    }
    // a full disk fails here, and the damaged file stays with its companions
    if (!target.commit())
        return false;
    // the damaged file's log of changes and journal are in the copy: left
    // beside it, SQLite would lay them over the mended file
    for (const char *suffix : {"-wal", "-shm", "-journal"})
        QFile::remove(dbPath + QLatin1String(suffix));
    return true;
}

} // namespace

OifDbRepair::Examination OifDbRepair::examine(const QString &dbPath)
{
    Examination result;
    const QFileInfo info(dbPath);
    if (!info.exists())
        return result;
    result.verdict = Verdict::Unsure;
    if (!info.isFile())
        return result;
    ScratchConnection connection(dbPath);
    if (!connection.isOpen())
        return result;
    QSqlError error;
    result.finding = integrityFinding(connection.db(), &error);
    if (result.finding == QLatin1String("ok")) {
        result.verdict = Verdict::Sound;
        return result;
    }
    if (result.finding.isEmpty()) {
        result.finding = error.text();
        if (!codeOfTheFile(error)) {
            qWarning() << "The images database at" << dbPath << "could not be checked:" << result.finding;
            return result;
        }
    }
    const RowRead read = readEveryRow(connection.db());
    if (!read.ok && isBusy(read.error)) {
        qWarning() << "The images database at" << dbPath << "could not be read:" << read.error.text();
        return result;
    }
    result.verdict = read.ok ? Verdict::Damaged : Verdict::Unreadable;
    result.rows = read.rows;
    if (read.ok)
        qWarning() << "The images database at" << dbPath << "is damaged, every row reads:" << result.finding;
    else
        qWarning() << "The images database at" << dbPath << "does not read whole:" << result.finding << "/"
                   << read.error.text();
    return result;
}

bool OifDbRepair::mend(const QString &dbPath, const Examination &examination, const QString &scriptPath)
{
    if (examination.verdict != Verdict::Damaged)
        return false;
    const QString copy = dbPath + QStringLiteral(".mend");
    OifDbRepair::removeDatabaseFiles(copy);
    bool mended = vacuumCopy(dbPath, copy) && copyHoldsEveryRow(copy, examination.rows);
    if (!mended) {
        OifDbRepair::removeDatabaseFiles(copy);
        mended = rowCopy(dbPath, copy, examination.rows, scriptPath) && copyHoldsEveryRow(copy, examination.rows);
    }
    mended = mended && replaceWith(dbPath, copy);
    OifDbRepair::removeDatabaseFiles(copy);
    if (mended)
        qWarning() << "The images database at" << dbPath << "was mended; every row it held was kept";
    else
        qWarning() << "The images database at" << dbPath << "could not be mended; it stays as it was";
    return mended;
}

QString OifDbRepair::setAsideName(const QString &dbPath)
{
    const QString first = dbPath + QStringLiteral(".unreadable");
    const auto taken = [](const QString &name) {
        for (const char *suffix : {"", "-wal", "-shm", "-journal"})
            if (QFileInfo::exists(name + QLatin1String(suffix)))
                return true;
        return false;
    };
    if (!taken(first))
        return first;
    // every earlier copy stays; past this many the folder is no place to keep more
    constexpr int kMostCopies = 1000;
    for (int number = 2; number <= kMostCopies; ++number) {
        const QString name = first + QLatin1Char('.') + QString::number(number);
        if (!taken(name))
            return name;
    }
    return QString();
}

QString OifDbRepair::setAside(const QString &dbPath)
{
    const QString aside = setAsideName(dbPath);
    if (aside.isEmpty() || !QFile::rename(dbPath, aside))
        return QString();
    for (const char *suffix : {"-wal", "-journal"})
        if (QFileInfo::exists(dbPath + QLatin1String(suffix)))
            QFile::rename(dbPath + QLatin1String(suffix), aside + QLatin1String(suffix));
    return aside;
}

bool OifDbRepair::runSchemaScript(QSqlDatabase db, const QString &scriptPath)
{
    QFile script(scriptPath);
    if (!script.open(QIODevice::ReadOnly)) {
        qWarning() << "Error during database tables creation: unable to open the Sql script file located at "
                   << script.fileName();
        return false;
    }
    QByteArray bytes = script.readAll();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    const QStringList statements = QString::fromUtf8(bytes).split(QLatin1Char(';'));
    bool ok = true;
    for (const QString &statement : statements) {
        if (statement.trimmed().isEmpty())
            continue;
        QSqlQuery query(db);
        if (!OifDbConnector::run(query, statement)) {
            qWarning() << "Error during database tables creation: " << query.lastError();
            ok = false;
        }
    }
    return ok;
}

void OifDbRepair::removeDatabaseFiles(const QString &path)
{
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}
