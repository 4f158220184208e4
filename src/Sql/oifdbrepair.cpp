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

// What the pages of a file show of rows SQLite does not list. A torn write
// that lowers a page's cell count, or a pointer to a child page that changed,
// hides rows without making any read fail: only the file's own pages tell.
// The pages are read one at a time: the file may be large.
class PageAccount {
public:
    PageAccount(QFile *file, int pageSize, qint64 pageCount)
        : m_file(file)
        , m_pageSize(pageSize)
        , m_pageCount(pageCount)
    {
        const QByteArray first = page(1);
        m_usable = first.size() > 20 ? pageSize - quint8(first.at(20)) : pageSize;
        m_firstTrunk = be32(first, 32);
        m_autoVacuum = be32(first, 52) != 0;
    }

    // The first page that may hold rows no tree reaches, or whose cells'
    // area holds more bytes than its cells, its free blocks and its counted
    // fragments; empty when there is none. `reached` are the pages SQLite's
    // walk of every table and index went through, `treePages` those of them
    // it took for pages of a tree (the others go on from a cell).
    QString hidingPlace(const QSet<qint64> &reached, const QSet<qint64> &treePages)
    {
        if (m_usable < 480)
            return QStringLiteral("its pages are too small to hold cells");
        // the pages that map the others in an auto-vacuumed file (which the
        // program never makes) cannot be told from pages of a table
        if (m_autoVacuum)
            return QStringLiteral("its pages map one another");
        const QSet<qint64> free = freePages();
        // the page of the locking bytes holds nothing
        const qint64 lockingPage = qint64(1073741824) / m_pageSize + 1;
        for (qint64 number = 1; number <= m_pageCount; ++number) {
            const bool isReached = reached.contains(number);
            if ((isReached && !treePages.contains(number)) || number == lockingPage)
                continue;
            const QByteArray bytes = page(number);
            if (bytes.size() != m_pageSize)
                return QStringLiteral("page %1 does not read").arg(number);
            // SQLite empties the pages it frees: a page of a table there
            // was put on the list by the damage
            if (!isReached && free.contains(number)) {
                if (isTablePage(bytes, 0))
                    return QStringLiteral("page %1 of a table is on the free list").arg(number);
                continue;
            }
            if (!isReached) {
                if (!isEmpty(bytes, 0) && !isLostTrunk(bytes, reached))
                    return QStringLiteral("page %1 is in no tree and not free").arg(number);
                continue;
            }
            const int header = number == 1 ? 100 : 0;
            if (!isTablePage(bytes, header))
                continue;
            const QString place = uncountedCells(bytes, header);
            if (!place.isEmpty())
                return QStringLiteral("page %1 holds %2").arg(number).arg(place);
        }
        return QString();
    }

private:
    QByteArray page(qint64 number)
    {
        if (number < 1 || number > m_pageCount || !m_file->seek((number - 1) * m_pageSize))
            return QByteArray();
        return m_file->read(m_pageSize);
    }

    static quint32 be32(const QByteArray &bytes, int offset)
    {
        if (offset < 0 || offset + 4 > bytes.size())
            return 0;
        const auto *d = reinterpret_cast<const quint8 *>(bytes.constData()) + offset;
        return (quint32(d[0]) << 24) | (quint32(d[1]) << 16) | (quint32(d[2]) << 8) | quint32(d[3]);
    }
    static int be16(const QByteArray &bytes, int offset)
    {
        if (offset < 0 || offset + 2 > bytes.size())
            return 0;
        return (quint8(bytes.at(offset)) << 8) | quint8(bytes.at(offset + 1));
    }
    // Rows live in the pages of tables only: an index copies them, and an
    // overflow page goes on from a cell of a table page.
    static bool isTablePage(const QByteArray &bytes, int header)
    {
        const quint8 flag = header < bytes.size() ? quint8(bytes.at(header)) : 0;
        return flag == 0x05 || flag == 0x0d;
    }

    // No byte but zeros from `from` on: what SQLite leaves of a page or of
    // a cell it frees.
    static bool isEmpty(const QByteArray &bytes, int from)
    {
        for (int i = qMax(from, 0); i < bytes.size(); ++i)
            if (bytes.at(i) != 0)
                return false;
        return true;
    }

    // A page of a free list whose start the file's header lost: the next
    // trunk's number, a count of leaves, their numbers, pages in no tree,
    // and zeros after them. A page of a table or an index never reads so:
    // its first byte says what it is.
    bool isLostTrunk(const QByteArray &bytes, const QSet<qint64> &reached) const
    {
        const quint32 next = be32(bytes, 0);
        const quint32 leaves = be32(bytes, 4);
        if (next > m_pageCount || reached.contains(next) || leaves > quint32(m_usable / 4 - 2))
            return false;
        for (quint32 i = 0; i < leaves; ++i) {
            const quint32 leaf = be32(bytes, 8 + 4 * int(i));
            if (leaf < 1 || leaf > m_pageCount || reached.contains(leaf))
                return false;
        }
        return isEmpty(bytes.left(m_usable), 8 + 4 * int(leaves));
    }

    // The pages of the free list, trunks and leaves, as far as it reads.
    QSet<qint64> freePages()
    {
        QSet<qint64> pages;
        const int mostLeaves = m_usable / 4 - 2;
        qint64 trunk = m_firstTrunk;
        while (trunk >= 1 && trunk <= m_pageCount && !pages.contains(trunk)) {
            pages.insert(trunk);
            const QByteArray bytes = page(trunk);
            const int leaves = int(qMin<quint32>(be32(bytes, 4), quint32(mostLeaves)));
            for (int i = 0; i < leaves; ++i) {
                const qint64 leaf = be32(bytes, 8 + 4 * i);
                if (leaf >= 1 && leaf <= m_pageCount)
                    pages.insert(leaf);
            }
            trunk = be32(bytes, 0);
        }
        return pages;
    }

    // A varint of SQLite's at `offset`, before `end`: its value and length.
    static bool varint(const QByteArray &bytes, int offset, int end, quint64 *value, int *length)
    {
        quint64 v = 0;
        for (int i = 0; i < 9; ++i) {
            if (offset + i >= end)
                return false;
            const quint8 byte = quint8(bytes.at(offset + i));
            if (i == 8) {
                v = (v << 8) | byte;
            } else {
                v = (v << 7) | (byte & 0x7f);
                if (!(byte & 0x80)) {
                    *value = v;
                    *length = i + 1;
                    return true;
                }
            }
        }
        *value = v;
        *length = 9;
        return true;
    }

    // The bytes a cell of a table page at `offset` takes on its page: a
    // child's number and a key, or a payload's length, a key and the part
    // of the payload kept on the page (with the first overflow page's number).
    int cellSize(const QByteArray &bytes, int offset, bool interior) const
    {
        quint64 value = 0;
        int length = 0;
        if (interior)
            return varint(bytes, offset + 4, m_usable, &value, &length) ? 4 + length : 4;
        if (!varint(bytes, offset, m_usable, &value, &length))
            return 4;
        const quint64 payload = value;
        int header = length;
        if (!varint(bytes, offset + header, m_usable, &value, &length))
            return 4;
        header += length;
        const quint64 most = quint64(m_usable - 35);
        const quint64 least = quint64((m_usable - 12) * 32 / 255 - 23);
        quint64 local = payload;
        bool overflows = false;
        if (payload > most) {
            const quint64 share = least + (payload - least) % quint64(m_usable - 4);
            local = share <= most ? share : least;
            overflows = true;
        }
        const quint64 size = quint64(header) + local + (overflows ? 4 : 0);
        return int(qBound<quint64>(4, size, quint64(m_usable)));
    }

    // What of the cells' area of a table page is neither a cell it counts,
    // nor a free block SQLite emptied, nor a fragment (a gap of at most three
    // bytes between them): a cell past its count, or one whose pointer is
    // gone; empty when there is nothing. Cells and free blocks that overlap,
    // or lie outside the area, may cover such a cell: they count as one.
    QString uncountedCells(const QByteArray &bytes, int header) const
    {
        const bool interior = quint8(bytes.at(header)) == 0x05;
        const int cells = be16(bytes, header + 3);
        int areaStart = be16(bytes, header + 5);
        if (areaStart == 0)
            areaStart = 65536;
        const int pointers = header + (interior ? 12 : 8);
        const int pointersEnd = pointers + 2 * cells;
        // such a page does not read: its rows are not among those read
        if (pointersEnd > m_usable)
            return QString();
        if (areaStart < pointersEnd || areaStart > m_usable)
            return QStringLiteral("a cells' area that starts among its cell pointers");
        QVector<bool> taken(m_usable, false);
        const auto take = [&](int from, int size) {
            if (from < areaStart || size < 4 || from + size > m_usable)
                return false;
            for (int i = from; i < from + size; ++i) {
                if (taken.at(i))
                    return false;
                taken[i] = true;
            }
            return true;
        };
        for (int i = 0; i < cells; ++i) {
            const int offset = be16(bytes, pointers + 2 * i);
            if (!take(offset, cellSize(bytes, offset, interior)))
                return QStringLiteral("cell %1 over another or outside its cells' area").arg(i);
        }
        // the free blocks, in the order of their offsets, emptied
        int block = be16(bytes, header + 1);
        int previous = 0;
        while (block != 0) {
            const int size = be16(bytes, block + 2);
            if (block <= previous || !take(block, size) || !isEmpty(bytes.mid(block, size), 4))
                return QStringLiteral("a free block at %1 that may cover a cell").arg(block);
            previous = block;
            block = be16(bytes, block);
        }
        int gap = 0;
        for (int i = areaStart; i <= m_usable; ++i) {
            if (i < m_usable && !taken.at(i)) {
                ++gap;
                continue;
            }
            if (gap > 3)
                return QStringLiteral("%1 bytes at %2 that no cell it counts takes").arg(gap).arg(i - gap);
            gap = 0;
        }
        return QString();
    }

    QFile *m_file;
    const int m_pageSize;
    const qint64 m_pageCount;
    int m_usable = 0;
    quint32 m_firstTrunk = 0;
    bool m_autoVacuum = false;
};

qint64 pragmaNumber(QSqlDatabase db, const QString &pragma, bool *ok)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    *ok = OifDbConnector::run(query, QStringLiteral("PRAGMA ") + pragma) && query.next();
    return *ok ? query.value(0).toLongLong() : 0;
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

// Keeps the damaged file at `dbPath` whole under the set-aside name, with
// its log of changes and its journal, and puts the mended copy in its
// place; the name it is kept under, empty when either step failed, and then
// the damaged file is where it was.
QString keepAsideAndPutInPlace(const QString &dbPath, const QString &copy)
{
    const QString aside = OifDbRepair::setAside(dbPath);
    if (aside.isEmpty()) {
        qWarning() << "The damaged images database at" << dbPath << "cannot be kept aside";
        return QString();
    }
    // the shared memory of the damaged file's log says nothing of the copy
    QFile::remove(dbPath + QStringLiteral("-shm"));
    if (QFile::rename(copy, dbPath))
        return aside;
    qWarning() << "Can't move the mended images database to" << dbPath;
    QFile::rename(aside, dbPath);
    for (const char *suffix : {"-wal", "-journal"})
        if (QFileInfo::exists(aside + QLatin1String(suffix)))
            QFile::rename(aside + QLatin1String(suffix), dbPath + QLatin1String(suffix));
    return QString();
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

QString OifDbRepair::hiddenRows(const QString &dbPath, const QString &scriptPath)
{
    ScratchConnection connection(dbPath);
    if (!connection.isOpen())
        return QStringLiteral("the file does not open");
    QSqlDatabase db = connection.db();
    // a log of changes left beside the file goes into it first: its pages are
    // then the file's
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
    {
        QSqlQuery tables(db);
        if (!OifDbConnector::run(tables, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
            return QStringLiteral("its schema does not read: ") + tables.lastError().text();
        while (tables.next())
            listed.insert(tables.value(0).toString().toLower());
    }
    QStringList missing;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        if (!listed.contains(it.key()))
            missing << it.value();
    if (!missing.isEmpty())
        return QStringLiteral("its schema lists no table %1").arg(missing.join(QLatin1String(", ")));
    bool ok = false;
    const qint64 pageSize = pragmaNumber(db, QStringLiteral("page_size"), &ok);
    const qint64 pageCount = ok ? pragmaNumber(db, QStringLiteral("page_count"), &ok) : 0;
    if (!ok || pageSize < 512 || pageSize > 65536)
        return QStringLiteral("its pages could not be counted");
    QSet<qint64> reached;
    QSet<qint64> treePages;
    {
        QSqlQuery walk(db);
        walk.setForwardOnly(true);
        if (!OifDbConnector::run(walk, QStringLiteral("SELECT pageno, pagetype FROM dbstat")))
            return QStringLiteral("its pages could not be walked: ") + walk.lastError().text();
        while (walk.next()) {
            reached.insert(walk.value(0).toLongLong());
            if (walk.value(1).toString() != QLatin1String("overflow"))
                treePages.insert(walk.value(0).toLongLong());
        }
        if (walk.lastError().isValid())
            return QStringLiteral("its pages could not be walked: ") + walk.lastError().text();
    }
    QFile file(dbPath);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("its bytes could not be read");
    if (file.size() < pageSize * pageCount)
        return QStringLiteral("it is shorter than its pages");
    return PageAccount(&file, int(pageSize), pageCount).hidingPlace(reached, treePages);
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
    // what the rows read left out, before any copy: the copy cannot tell it
    const QString hidden = hiddenRows(dbPath, scriptPath);
    if (mayHide)
        *mayHide = hidden;
    const QString copy = dbPath + QStringLiteral(".mend");
    OifDbRepair::removeDatabaseFiles(copy);
    bool mended = vacuumCopy(dbPath, copy) && copyHoldsEveryRow(copy, examination.rows);
    if (!mended) {
        OifDbRepair::removeDatabaseFiles(copy);
        mended = rowCopy(dbPath, copy, examination.rows, scriptPath) && copyHoldsEveryRow(copy, examination.rows);
    }
    QString aside;
    if (mended && hidden.isEmpty()) {
        mended = replaceWith(dbPath, copy);
    } else if (mended) {
        aside = keepAsideAndPutInPlace(dbPath, copy);
        mended = !aside.isEmpty();
    }
    OifDbRepair::removeDatabaseFiles(copy);
    if (mended && aside.isEmpty())
        qWarning() << "The images database at" << dbPath << "was mended; every row it held was kept";
    else if (mended)
        qWarning() << "The images database at" << dbPath << "may hide rows (" << hidden
                   << "): it was mended with every row that read, and the damaged file is kept as" << aside;
    else
        qWarning() << "The images database at" << dbPath << "could not be mended; it stays as it was";
    if (keptAs)
        *keptAs = aside;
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
