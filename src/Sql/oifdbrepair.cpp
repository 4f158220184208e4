#include "oifdbrepair.h"

#include <QAtomicInteger>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVector>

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

// SQLite's own words of an error, without the driver's
QString inSqliteWords(const QSqlError &error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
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

// What SQLite's own check of a file says, line by line ("ok" alone when it
// finds nothing), without the line that names the database they are in;
// empty with `error` set when it cannot run. SQLite stops after a hundred
// findings. `pragma` is its whole check, which also counts each index's
// entries against its table's rows, or the check of every tree, page and
// list alone, which an index that does not read cannot stop.
constexpr int kMostFindings = 100;

QStringList checkFindings(QSqlDatabase db, const char *pragma, QSqlError *error)
{
    QStringList findings;
    QSqlQuery check(db);
    check.setForwardOnly(true);
    if (!check.exec(QStringLiteral("PRAGMA %1(%2)").arg(QLatin1String(pragma)).arg(kMostFindings))) {
        *error = check.lastError();
        return findings;
    }
    while (check.next())
        for (const QString &line : check.value(0).toString().split(QLatin1Char('\n')))
            if (!line.isEmpty() && !line.startsWith(QLatin1String("*** in database ")))
                findings << line;
    if (check.lastError().isValid()) {
        *error = check.lastError();
        findings.clear();
    }
    return findings;
}

// The rows SQLite's key check finds naming a row the database does not list:
// the row went without SQLite's knowledge, so the damage hid it. With
// `cascading`, only those the schema removes with that row (the link and
// order rows of an image); a row naming a default row of a dictionary table
// gets it back from the consolidation. By table, their row ids; false with
// `error` set when the check cannot run.
bool orphanRows(QSqlDatabase db, bool cascading, QMap<QString, QList<qint64>> *orphans,
                QMap<QString, QString> *parents, QSqlError *error)
{
    QSqlQuery check(db);
    check.setForwardOnly(true);
    if (!check.exec(QStringLiteral("SELECT c.\"table\", c.rowid, c.parent FROM pragma_foreign_key_check AS c, "
                                   "pragma_foreign_key_list(c.\"table\") AS k WHERE k.id = c.fkid "
                                   "AND (%1 OR upper(k.on_delete) = 'CASCADE') GROUP BY c.\"table\", c.rowid")
                        .arg(cascading ? 0 : 1))) {
        *error = check.lastError();
        return false;
    }
    while (check.next()) {
        (*orphans)[check.value(0).toString()] << check.value(1).toLongLong();
        if (parents)
            parents->insert(check.value(0).toString(), check.value(2).toString());
    }
    if (check.lastError().isValid()) {
        *error = check.lastError();
        return false;
    }
    return true;
}

// The key check's finding in words, empty when it finds nothing.
QString orphanFinding(const QMap<QString, QList<qint64>> &orphans, const QMap<QString, QString> &parents)
{
    QStringList said;
    for (auto it = orphans.cbegin(); it != orphans.cend(); ++it)
        said << QStringLiteral("%1 row(s) of %2 name a row of %3 the database does not list")
                    .arg(it.value().size())
                    .arg(it.key(), parents.value(it.key()));
    return said.isEmpty() ? QString() : QStringLiteral("foreign_key_check: ") + said.join(QLatin1String("; "));
}

qint64 pragmaNumber(QSqlDatabase db, const QString &pragma, bool *ok)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    *ok = OifDbConnector::run(query, QStringLiteral("PRAGMA ") + pragma) && query.next();
    return *ok ? query.value(0).toLongLong() : 0;
}

// A page SQLite's check finds in no tree and not on the free list holds no
// rows when it is as SQLite leaves a page it frees (it empties them): zeros
// only, or a page of the free list whose start the header lost (the next
// trunk, a count of pages and their numbers, then zeros); or when it is a
// page of an index, as its first byte says (2 or 10): an index holds copies
// of the tables' values, read again from the tables.
bool holdsNoRows(QFile *file, qint64 number, int pageSize)
{
    if (!file->seek((number - 1) * pageSize))
        return false;
    const QByteArray bytes = file->read(pageSize);
    if (bytes.size() != pageSize)
        return false;
    const auto *d = reinterpret_cast<const quint8 *>(bytes.constData());
    if (d[0] == 0x02 || d[0] == 0x0a)
        return true;
    const quint32 listed = (quint32(d[4]) << 24) | (quint32(d[5]) << 16) | (quint32(d[6]) << 8) | quint32(d[7]);
    if (listed > quint32(pageSize / 4 - 2))
        return false;
    for (int i = 8 + 4 * int(listed); i < pageSize; ++i)
        if (d[i] != 0)
            return false;
    return true;
}

// Whether one finding of SQLite's integrity check shows that no row is
// hidden: the free list's own counts, a page in no tree that holds nothing,
// fragments counted where fewer bytes than the smallest cell lie, or damage
// in a tree of an index (its values are the tables' own, read from the
// tables): a row its index misses, two entries alike. Any other finding may
// hide rows, an index with more entries than its table has rows among them.
bool hidesNoRows(const QString &finding, QSqlDatabase db, QFile *file, int pageSize, qint64 pageCount,
                 const QSet<qint64> &indexRoots)
{
    static const QRegularExpression freeList(QStringLiteral("^(Main freelist: |freelist leaf count too big)"));
    static const QRegularExpression ofIndex(
        QStringLiteral("^(row \\d+ missing from index|non-unique entry in index) "));
    static const QRegularExpression unused(QStringLiteral("^Page (\\d+) is never used$"));
    static const QRegularExpression fragments(
        QStringLiteral("^Fragmentation of (\\d+) bytes reported as (\\d+) on page \\d+$"));
    static const QRegularExpression inTree(QStringLiteral("^Tree (\\d+) page (\\d+)"));
    static const QRegularExpression onPage(QStringLiteral("^On (?:tree )?page (\\d+)|^Page (\\d+): "));
    // a cell holds at least its length, its row id and a byte of its row
    constexpr qint64 kSmallestCell = 4;
    if (freeList.match(finding).hasMatch() || ofIndex.match(finding).hasMatch())
        return true;
    QRegularExpressionMatch match = unused.match(finding);
    if (match.hasMatch()) {
        const qint64 number = match.captured(1).toLongLong();
        return number >= 1 && number <= pageCount && holdsNoRows(file, number, pageSize);
    }
    match = fragments.match(finding);
    if (match.hasMatch())
        return match.captured(1).toLongLong() < match.captured(2).toLongLong() + kSmallestCell;
    match = inTree.match(finding);
    if (match.hasMatch())
        return indexRoots.contains(match.captured(1).toLongLong());
    match = onPage.match(finding);
    if (match.hasMatch()) {
        // the tree the page is in, as SQLite's walk of the trees finds it
        QSqlQuery tree(db);
        tree.prepare(QStringLiteral("SELECT m.type FROM dbstat AS s JOIN sqlite_master AS m ON m.name = s.name "
                                    "WHERE s.pageno = :page"));
        tree.bindValue(QStringLiteral(":page"), match.captured(match.lastCapturedIndex()).toLongLong());
        return OifDbConnector::run(tree) && tree.next() && tree.value(0).toString() == QLatin1String("index")
            && !tree.next();
    }
    return false;
}

// The names of the tables a new database of the schema script at
// `scriptPath` has, by their lower case (SQLite's names ignore the case).
QMap<QString, QString> schemaTables(const QString &scriptPath)
{
    QMap<QString, QString> names;
    ScratchConnection connection(QStringLiteral(":memory:"));
    if (!connection.isOpen() || !OifDbRepair::runSchemaScript(connection.db(), scriptPath))
        return names;
    QSqlQuery tables(connection.db());
    if (OifDbConnector::run(tables, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        while (tables.next())
            names.insert(tables.value(0).toString().toLower(), tables.value(0).toString());
    return names;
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

// A copy byte for byte of the database at `dbPath` under `target`, with its
// log of changes and its journal, each written whole or not at all; false
// when it could not be made, and then nothing of it is left.
bool copyWhole(const QString &dbPath, const QString &target)
{
    for (const char *suffix : {"", "-wal", "-journal"}) {
        const QString from = dbPath + QLatin1String(suffix);
        if (*suffix && !QFileInfo::exists(from))
            continue;
        QFile source(from);
        QSaveFile copy(target + QLatin1String(suffix));
        bool ok = source.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly);
        constexpr qint64 kChunk = 1 << 20;
        while (ok && !source.atEnd()) {
            const QByteArray chunk = source.read(kChunk);
            ok = !chunk.isEmpty() && copy.write(chunk) == chunk.size();
        }
        if (!ok || !copy.commit()) {
            qWarning() << "The images database at" << dbPath << "cannot be copied to" << target << ":"
                       << copy.errorString();
            OifDbRepair::removeDatabaseFiles(target);
            return false;
        }
    }
    return true;
}

// The first of `first`, then `first` numbered, that no file, no log of
// changes and no journal has; empty past a thousand.
QString firstFreeName(const QString &first)
{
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

// Keeps the damaged file at `dbPath` whole before any mend: a copy byte for
// byte under the set-aside name, with its log of changes and its journal.
// The name it is kept under; empty when it could not be kept, and then
// nothing of it is left.
QString keepWhole(const QString &dbPath)
{
    const QString aside = OifDbRepair::setAsideName(dbPath);
    return !aside.isEmpty() && copyWhole(dbPath, aside) ? aside : QString();
}

// Puts the file kept whole at `aside`, with its log of changes and its
// journal, back in the place of the database at `dbPath`; false when a part
// of it could not be moved, and then the rest is still under `aside`.
bool putBack(const QString &aside, const QString &dbPath)
{
    OifDbRepair::removeDatabaseFiles(dbPath);
    for (const char *suffix : {"-wal", "-journal", ""}) {
        const QString from = aside + QLatin1String(suffix);
        if ((*suffix && !QFileInfo::exists(from)) || QFile::rename(from, dbPath + QLatin1String(suffix)))
            continue;
        qWarning() << "Can't move" << from << "back to" << dbPath + QLatin1String(suffix);
        return false;
    }
    return true;
}

// Takes out of the mended copy at `copy` the link and order rows that name
// an image it does not hold: the damage hid that image, and the file kept
// whole still holds both. Rows taken out, by table; false when they could
// not be.
bool dropOrphanRows(const QString &copy, QMap<QString, qint64> *dropped)
{
    ScratchConnection connection(copy);
    if (!connection.isOpen())
        return false;
    QMap<QString, QList<qint64>> orphans;
    QSqlError error;
    if (!orphanRows(connection.db(), true, &orphans, nullptr, &error)) {
        qWarning() << "The mended images database's keys could not be checked:" << error.text();
        return false;
    }
    for (auto it = orphans.cbegin(); it != orphans.cend(); ++it) {
        for (const qint64 rowid : it.value()) {
            QSqlQuery drop(connection.db());
            drop.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = :rowid").arg(quotedIdentifier(it.key())));
            drop.bindValue(QStringLiteral(":rowid"), rowid);
            if (!OifDbConnector::run(drop)) {
                qWarning() << "Mending the images database: a row of" << it.key()
                           << "naming a hidden row could not be taken out:" << drop.lastError().text();
                return false;
            }
        }
        dropped->insert(it.key(), it.value().size());
    }
    return true;
}

} // namespace

namespace {

// What SQLite's checks and a reading of every row make of the file at
// `dbPath`, on a connection of its own.
OifDbRepair::Examination examineFile(const QString &dbPath)
{
    using Verdict = OifDbRepair::Verdict;
    OifDbRepair::Examination result;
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
        // the pages check whole; a link row naming an image no page holds
        // says that SQLite's pages hide it
        QMap<QString, QList<qint64>> orphans;
        QMap<QString, QString> parents;
        if (!orphanRows(connection.db(), true, &orphans, &parents, &error)) {
            result.finding = inSqliteWords(error);
            if (!codeOfTheFile(error)) {
                qWarning() << "The images database at" << dbPath << "could not be checked:" << result.finding;
                return result;
            }
        } else if (orphans.isEmpty()) {
            result.verdict = Verdict::Sound;
            return result;
        } else {
            result.finding = orphanFinding(orphans, parents);
        }
    }
    if (result.finding.isEmpty()) {
        result.finding = inSqliteWords(error);
        if (!codeOfTheFile(error)) {
            qWarning() << "The images database at" << dbPath << "could not be checked:" << result.finding;
            return result;
        }
    }
    // the line that names the database says nothing of it
    result.finding.remove(QRegularExpression(QStringLiteral("^\\*\\*\\* in database \\w+ \\*\\*\\*\\n")));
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

} // namespace

OifDbRepair::Examination OifDbRepair::examine(const QString &dbPath)
{
    // A connection writes a log of changes left beside the file into it as
    // it closes, and rolls a journal left there back into it: the file
    // would no longer be what was found, and the pages a damage hides could
    // go with the log. The file is held whole as it was found while it is
    // examined, and put back so when it is to be kept or set aside.
    QString held;
    const bool companions = QFileInfo::exists(dbPath + QStringLiteral("-wal"))
        || QFileInfo::exists(dbPath + QStringLiteral("-journal"));
    if (companions && QFileInfo(dbPath).isFile()) {
        held = firstFreeName(dbPath + QStringLiteral(".examined"));
        if (held.isEmpty() || !copyWhole(dbPath, held)) {
            qWarning() << "The images database at" << dbPath << "is examined without a copy as it was found";
            held.clear();
        }
    }
    const Examination result = examineFile(dbPath);
    if (held.isEmpty())
        return result;
    // another connection still on the file keeps its log there, and its
    // own memory of it: the file is then left to it
    if ((result.verdict == Verdict::Damaged || result.verdict == Verdict::Unreadable)
        && !QFileInfo::exists(dbPath + QStringLiteral("-shm")) && !putBack(held, dbPath)) {
        qWarning() << "The images database at" << dbPath << "could not be put back as it was found; it is kept as"
                   << held;
        return result;
    }
    OifDbRepair::removeDatabaseFiles(held);
    return result;
}

QString OifDbRepair::hiddenRows(const QString &dbPath, const QString &scriptPath)
{
    ScratchConnection connection(dbPath);
    if (!connection.isOpen())
        return QStringLiteral("the file does not open");
    QSqlDatabase db = connection.db();
    // a log of changes left beside the file goes into it first: the pages
    // the check names are then the file's
    if (QFileInfo(dbPath + QStringLiteral("-wal")).size() > 0) {
        QSqlQuery checkpoint(db);
        if (!OifDbConnector::run(checkpoint, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) || !checkpoint.next()
            || checkpoint.value(0).toInt() != 0 || QFileInfo(dbPath + QStringLiteral("-wal")).size() > 0)
            return QStringLiteral("its log of changes could not be written into it");
    }
    const QMap<QString, QString> expected = schemaTables(scriptPath);
    if (expected.isEmpty())
        return QStringLiteral("the program's schema could not be read");
    QSet<QString> listed;
    QSet<qint64> indexRoots;
    {
        QSqlQuery schema(db);
        if (!OifDbConnector::run(schema, QStringLiteral("SELECT type, name, rootpage FROM sqlite_master")))
            return QStringLiteral("its schema does not read: ") + schema.lastError().text();
        while (schema.next()) {
            if (schema.value(0).toString() == QLatin1String("table"))
                listed.insert(schema.value(1).toString().toLower());
            else if (schema.value(0).toString() == QLatin1String("index"))
                indexRoots.insert(schema.value(2).toLongLong());
        }
    }
    QStringList missing;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        if (!listed.contains(it.key()))
            missing << it.value();
    if (!missing.isEmpty())
        return QStringLiteral("its schema lists no table %1").arg(missing.join(QLatin1String(", ")));
    QSqlError error;
    const char *pragma = "integrity_check";
    QStringList findings = checkFindings(db, pragma, &error);
    if (findings.isEmpty()) {
        pragma = "quick_check";
        findings = checkFindings(db, pragma, &error);
    }
    if (findings.isEmpty())
        return QStringLiteral("quick_check does not run: ") + error.text();
    if (findings.size() >= kMostFindings)
        return QLatin1String(pragma) + QStringLiteral(" finds more than it lists: ") + findings.first();
    bool ok = false;
    const qint64 pageSize = pragmaNumber(db, QStringLiteral("page_size"), &ok);
    const qint64 pageCount = ok ? pragmaNumber(db, QStringLiteral("page_count"), &ok) : 0;
    if (!ok || pageSize < 512 || pageSize > 65536)
        return QStringLiteral("its pages could not be counted");
    QFile file(dbPath);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("its bytes could not be read");
    for (const QString &finding : findings)
        if (finding != QLatin1String("ok") && !hidesNoRows(finding, db, &file, int(pageSize), pageCount, indexRoots))
            return QLatin1String(pragma) + QStringLiteral(": ") + finding;
    // pages that check whole may still have lost an image its links name
    QMap<QString, QList<qint64>> orphans;
    QMap<QString, QString> parents;
    if (!orphanRows(db, false, &orphans, &parents, &error))
        return QStringLiteral("foreign_key_check does not run: ") + error.text();
    return orphanFinding(orphans, parents);
}

bool OifDbRepair::mend(const QString &dbPath, const Examination &examination, const QString &scriptPath,
                       QString *keptAs, QString *mayHide)
{
    if (keptAs)
        keptAs->clear();
    if (mayHide)
        mayHide->clear();
    if (examination.verdict != Verdict::Damaged)
        return false;
    // the damaged file as it is, before anything reads it again: a check
    // or a mend could lose what its pages hide
    const QString aside = keepWhole(dbPath);
    if (aside.isEmpty()) {
        qWarning() << "The images database at" << dbPath << "could not be mended; it stays as it was";
        return false;
    }
    const QString hidden = hiddenRows(dbPath, scriptPath);
    if (mayHide)
        *mayHide = hidden;
    const QString copy = dbPath + QStringLiteral(".mend");
    OifDbRepair::removeDatabaseFiles(copy);
    QMap<QString, qint64> dropped;
    const auto holdsEveryRow = [&]() {
        dropped.clear();
        if (!dropOrphanRows(copy, &dropped))
            return false;
        QMap<QString, qint64> rows = examination.rows;
        for (auto it = dropped.cbegin(); it != dropped.cend(); ++it)
            rows[it.key()] -= it.value();
        return copyHoldsEveryRow(copy, rows);
    };
    bool mended = vacuumCopy(dbPath, copy) && holdsEveryRow();
    if (!mended) {
        OifDbRepair::removeDatabaseFiles(copy);
        mended = rowCopy(dbPath, copy, examination.rows, scriptPath) && holdsEveryRow();
    }
    mended = mended && replaceWith(dbPath, copy);
    OifDbRepair::removeDatabaseFiles(copy);
    if (!mended) {
        // the file goes back as it was kept: the check wrote its log of
        // changes into it
        if (!putBack(aside, dbPath)) {
            qWarning() << "The images database at" << dbPath << "could not be mended, and is kept as" << aside;
            if (keptAs)
                *keptAs = aside;
            return false;
        }
        qWarning() << "The images database at" << dbPath << "could not be mended; it stays as it was";
        return false;
    }
    if (hidden.isEmpty())
        qWarning() << "The images database at" << dbPath << "was mended; every row it held was kept, and the"
                   << "damaged file is kept as" << aside;
    else
        qWarning() << "The images database at" << dbPath << "may hide rows (" << hidden
                   << "): it was mended with every row that read, and the damaged file is kept as" << aside;
    for (auto it = dropped.cbegin(); it != dropped.cend(); ++it)
        qWarning() << it.value() << "row(s) of" << it.key() << "naming a hidden row are in the kept file only";
    if (keptAs)
        *keptAs = aside;
    return true;
}

QString OifDbRepair::setAsideName(const QString &dbPath)
{
    return firstFreeName(dbPath + QStringLiteral(".unreadable"));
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
