#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "logcapture.h"
#include "oifdbconnector.h"
#include "oifdbcreator.h"
#include "oifdbimagesmanager.h"
#include "oifdbrepair.h"
#include "oifdbtestdb.h"

using namespace OifDbTest;

class TestOifDbRepair : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { OifDbConnector::getInstance()->close(); }

    void lockedFileSaysNothingOfIt();
    void mendThatCannotWriteLeavesTheFile();
    void setAsideTakesItsOwnLogAndJournal();
    void hiddenRowsAreFound_data();
    void hiddenRowsAreFound();
    void crashLogIsReadBeforeThePages();
    void linkNamesAnImageThePagesHide();
    void leftLogAndJournalAreKeptAsFound_data();
    void leftLogAndJournalAreKeptAsFound();
};

namespace {

// A database of the program's own with a few user images and a free list
// whose count in the file header is wrong: every row reads.
QString damagedDatabase(const QString &dir)
{
    const QString path = dir + QStringLiteral("/oifDbImages.db3");
    createDatabase(path);
    OifDbImagesManager manager;
    for (const char *name : {"a.png", "b.png", "c.png"})
        manager.insertImage(writeImage(dir, QLatin1String(name), 40, 40), QLatin1String(name));
    OifDbConnector::getInstance()->executeQuery(QStringLiteral("DELETE FROM images WHERE imageName = 'b.png'"));
    OifDbConnector::getInstance()->close();
    QByteArray bytes = fileBytes(path);
    bytes[39] = char(quint8(bytes.at(39)) + 5);  // the low byte of the free-list count
    return writeBytes(path, bytes) ? path : QString();
}

const QString kScript = QStringLiteral(":/Sql/oifImagesDb.sql");

// A database of the program's schema whose images take an interior page
// over several leaves, with link rows and a free list; its images by name.
// `wal` leaves it in the log-of-changes mode.
QStringList knownDatabase(const QString &path, bool wal = false)
{
    QStringList names;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("known"));
        db.setDatabaseName(path);
        if (!db.open())
            return names;
        QSqlQuery query(db);
        if (wal)
            query.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        query.finish();
        OifDbRepair::runSchemaScript(db, kScript);
        query.exec(QStringLiteral("INSERT INTO imageExtensions(extensionName) VALUES ('PNG')"));
        query.exec(QStringLiteral("INSERT INTO categories(categoryName) VALUES ('System'), ('User images')"));
        for (int i = 1; i <= 40; ++i) {
            query.prepare(QStringLiteral("INSERT INTO images(imageName, imageDisplayName, imageDirectory, imagePath, "
                                         "imageBinary, fk_imageExtensionId, imageWidth, imageHeight, "
                                         "imagePixelDepth, checksum) VALUES (:name, :name, '/img', '/img/x', "
                                         ":blob, 1, 8, 8, 32, 'AB')"));
            query.bindValue(QStringLiteral(":name"), QStringLiteral("%1.png").arg(i));
            query.bindValue(QStringLiteral(":blob"), QByteArray(300 + 10 * i, char(i)));
            query.exec();
            query.exec(QStringLiteral("INSERT INTO categories_Images VALUES (%1, %2)").arg(i).arg(1 + i % 2));
        }
        // a leaf's worth of images deleted: its page goes to the free list
        query.exec(QStringLiteral("DELETE FROM images WHERE pk_imageId = 7 OR pk_imageId BETWEEN 20 AND 31"));
        query.exec(QStringLiteral("DELETE FROM categories_Images WHERE fk_imageId = 7 OR fk_imageId BETWEEN 20 AND 31"));
        query.exec(QStringLiteral("SELECT imageName FROM images"));
        while (query.next())
            names << query.value(0).toString();
        query.clear();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("known"));
    return names;
}

// The images' last leaf of a database of 512-byte pages, which ends with
// image 1000: 29 images with their links, or 0 when it cannot be built.
// `wal` leaves it in the log-of-changes mode.
int writeSmallDatabase(QSqlDatabase db, bool wal)
{
    QSqlQuery query(db);
    const auto run = [&query](const QString &sql) { return query.exec(sql); };
    if (!run(QStringLiteral("PRAGMA page_size = 512"))
        || (wal && !(run(QStringLiteral("PRAGMA journal_mode = WAL")) && query.next()))
        || (query.finish(), false)
        || !OifDbRepair::runSchemaScript(db, kScript)
        || !run(QStringLiteral("INSERT INTO imageExtensions(extensionName) VALUES ('PNG')"))
        || !run(QStringLiteral("INSERT INTO devices(deviceName) VALUES ('OKVO0X')"))
        || !run(QStringLiteral("INSERT INTO categories(categoryName) VALUES ('System'), ('User images')")))
        return 0;
    for (int i = 1; i <= 29; ++i) {
        const int id = i == 29 ? 1000 : i;
        query.prepare(QStringLiteral("INSERT INTO images(pk_imageId, imageName, imageDisplayName, imageDirectory, "
                                     "imagePath, imageBinary, fk_imageExtensionId, imageWidth, imageHeight, "
                                     "imagePixelDepth, checksum) VALUES (:id, :name, :name, '/img', '/img/x', "
                                     ":blob, 1, 8, 8, 32, 'AB')"));
        query.bindValue(QStringLiteral(":id"), id);
        query.bindValue(QStringLiteral(":name"), QStringLiteral("%1.png").arg(id));
        query.bindValue(QStringLiteral(":blob"), QByteArray(20, char(i)));
        if (!query.exec() || !run(QStringLiteral("INSERT INTO devices_Images VALUES (%1, 1)").arg(id))
            || !run(QStringLiteral("INSERT INTO categories_Images VALUES (%1, 2)").arg(id)))
            return 0;
    }
    if (!run(QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'images' AND pagetype = 'leaf' "
                            "ORDER BY path DESC LIMIT 1"))
        || !query.next())
        return 0;
    return query.value(0).toInt();
}

// A torn write that takes the last image out of its page's count and counts
// its bytes as fragments: SQLite's check of the pages finds nothing, and
// image 1000 no longer lists while its link rows still name it.
bool hiddenImageDatabase(const QString &path, bool wal = false)
{
    int leaf = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("small"));
        db.setDatabaseName(path);
        if (db.open())
            leaf = writeSmallDatabase(db, wal);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("small"));
    if (leaf == 0)
        return false;
    QByteArray bytes = fileBytes(path);
    const int page = (leaf - 1) * 512;
    const int cells = be16(bytes, page + 3);
    const int cell = page + be16(bytes, page + 8 + 2 * (cells - 1));
    // a payload and a row id of one or two bytes each: a short row
    const auto varint = [&bytes](int at, int *length) {
        qint64 value = 0;
        *length = 0;
        while (*length < 9) {
            const quint8 b = quint8(bytes.at(at + (*length)++));
            value = (value << 7) | (b & 0x7f);
            if (!(b & 0x80))
                break;
        }
        return value;
    };
    int payloadLength = 0;
    int rowidLength = 0;
    const qint64 payload = varint(cell, &payloadLength);
    if (varint(cell + payloadLength, &rowidLength) != 1000)
        return false;
    const int size = payloadLength + rowidLength + int(payload);
    if (quint8(bytes.at(page + 7)) + size > 255)
        return false;
    putBe16(bytes, page + 3, cells - 1);
    bytes[page + 7] = char(quint8(bytes.at(page + 7)) + size);
    return writeBytes(path, bytes);
}

// Runs `statements` on a writer of the database at `path`, inside a
// transaction left open unless `commit`, and leaves the files as a crash of
// the writer there leaves them: the file with its log of changes, its
// memory of the log or its journal. The files found, by suffix.
QMap<QString, QByteArray> crashAfter(const QString &path, const QStringList &statements, bool commit)
{
    QMap<QString, QByteArray> found;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            // nothing goes into the file before the crash but what the
            // writer's small cache spills
            bool ok = query.exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0"))
                && query.exec(QStringLiteral("PRAGMA cache_size = 1"))
                && (commit || query.exec(QStringLiteral("BEGIN")));
            for (const QString &statement : statements)
                ok = ok && query.exec(statement);
            for (const char *suffix : {"", "-wal", "-shm", "-journal"})
                if (ok && QFileInfo::exists(path + QLatin1String(suffix)))
                    found.insert(QLatin1String(suffix), fileBytes(path + QLatin1String(suffix)));
            query.clear();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    OifDbRepair::removeDatabaseFiles(path);
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        writeBytes(path + it.key(), it.value());
    return found;
}

// The root page and place in the schema of `name` in the database at `path`.
QPair<int, int> rootOf(const QString &path, const QString &name)
{
    QPair<int, int> found(1, -1);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("root"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("SELECT rootpage, rowid FROM sqlite_master WHERE name = :name"));
            query.bindValue(QStringLiteral(":name"), name);
            if (query.exec() && query.next())
                found = qMakePair(query.value(0).toInt(), query.value(1).toInt() - 1);
            query.clear();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("root"));
    return found;
}

} // namespace

// A file another program holds locked says nothing of itself: it is neither
// mended nor set aside, and stays as it was.
void TestOifDbRepair::lockedFileSaysNothingOfIt()
{
    QTemporaryDir dir;
    const QString path = damagedDatabase(dir.path());
    QVERIFY(!path.isEmpty());
    const QByteArray before = fileBytes(path);
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        holder.setDatabaseName(path);
        QVERIFY(holder.open());
        QSqlQuery lock(holder);
        QVERIFY(lock.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QVERIFY(lock.exec(QStringLiteral("SELECT COUNT(*) FROM categories")) && lock.next());
        {
            LogCapture log;
            const OifDbRepair::Examination examination = OifDbRepair::examine(path);
            QCOMPARE(int(examination.verdict), int(OifDbRepair::Verdict::Unsure));
            QVERIFY(log.containsPart(QStringLiteral("could not be checked")));
            QVERIFY(!OifDbRepair::mend(path, examination, QStringLiteral(":/Sql/oifImagesDb.sql")));
        }
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        lock.clear();
        holder.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    QCOMPARE(fileBytes(path), before);
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".unreadable")));
    QCOMPARE(int(OifDbRepair::examine(path).verdict), int(OifDbRepair::Verdict::Damaged));
}

// A damaged file whose mended copy cannot be written (a full disk, a folder
// in its way) stays as it was, rows and all; the start makes nothing anew.
void TestOifDbRepair::mendThatCannotWriteLeavesTheFile()
{
    QTemporaryDir dir;
    const QString path = damagedDatabase(dir.path());
    QVERIFY(!path.isEmpty());
    const QByteArray before = fileBytes(path);
    QVERIFY(QDir().mkpath(path + QStringLiteral(".mend")));
    LogCapture log;
    const OifDbRepair::Examination examination = OifDbRepair::examine(path);
    QCOMPARE(int(examination.verdict), int(OifDbRepair::Verdict::Damaged));
    QCOMPARE(examination.rows.value(QStringLiteral("images")), qint64(2));
    QVERIFY(examination.finding.contains(QStringLiteral("freelist")));
    QVERIFY(!OifDbCreator::mendImagesDatabase(path, examination));
    QVERIFY(log.containsPart(QStringLiteral("could not be mended; it stays as it was")));
    QCOMPARE(fileBytes(path), before);
    QVERIFY(!OifDbCreator::needsCreation(path));

    // once the way is free, the same file is mended with its rows
    QVERIFY(QDir(path + QStringLiteral(".mend")).removeRecursively());
    QVERIFY(OifDbCreator::mendImagesDatabase(path, examination));
    QCOMPARE(int(OifDbRepair::examine(path).verdict), int(OifDbRepair::Verdict::Sound));
    OifDbConnector::getInstance()->connect(path);
    QCOMPARE(column(QStringLiteral("SELECT imageName FROM images ORDER BY pk_imageId")),
             (QStringList{"a.png", "c.png"}));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM categories")).toInt(), 8);
}

// A file set aside goes with its own log of changes and journal, so SQLite
// finds them beside the copy as they were beside the file.
void TestOifDbRepair::setAsideTakesItsOwnLogAndJournal()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/oifDbImages.db3");
    QVERIFY(writeBytes(path, QByteArray(4096, 'x')));
    QVERIFY(writeBytes(path + QStringLiteral("-journal"), "its journal"));
    QVERIFY(writeBytes(path + QStringLiteral("-wal"), "its log"));
    QVERIFY(writeBytes(path + QStringLiteral(".unreadable-shm"), "an earlier copy's memory"));
    const QString aside = OifDbRepair::setAside(path);
    QCOMPARE(aside, path + QStringLiteral(".unreadable.2"));
    QCOMPARE(fileBytes(aside), QByteArray(4096, 'x'));
    QCOMPARE(fileBytes(aside + QStringLiteral("-journal")), QByteArray("its journal"));
    QCOMPARE(fileBytes(aside + QStringLiteral("-wal")), QByteArray("its log"));
    QCOMPARE(fileBytes(path + QStringLiteral(".unreadable-shm")), QByteArray("an earlier copy's memory"));
    for (const char *suffix : {"", "-journal", "-wal"})
        QVERIFY(!QFileInfo::exists(path + QLatin1String(suffix)));
}

void TestOifDbRepair::hiddenRowsAreFound_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("finding");  // empty: nothing may be hidden

    const QString none;
    QTest::newRow("free-list count") << "free-list count" << none << none;
    QTest::newRow("free pages unlisted") << "free pages unlisted" << none << none;
    QTest::newRow("fragmentation count") << "fragmentation count" << "images" << none;
    QTest::newRow("index offsets swapped") << "index offsets swapped" << "sqlite_autoindex_categories_Images_1"
                                           << none;
    QTest::newRow("schema's cells to none") << "schema cells to none" << none << "lists no table categories";
    QTest::newRow("schema's cells to five") << "schema cells to five" << none << "lists no table categories_Images";
    QTest::newRow("schema's row of the images cut") << "schema row cut" << "images" << "lists no table images";
    QTest::newRow("leaf cells lowered") << "leaf cells lowered" << "images" << "integrity_check: Fragmentation of";
    QTest::newRow("links' leaf cell hidden as fragments")
        << "leaf cell hidden as fragments" << "categories_Images" << "wrong # of entries in index";
    QTest::newRow("interior cells lowered") << "interior cells lowered" << "images"
                                            << "integrity_check: Fragmentation of";
    QTest::newRow("child pointer changed") << "child pointer changed" << "images" << "2nd reference to page";
    QTest::newRow("page left out") << "page left out" << "images" << "free space corruption";
}

// What hides rows from SQLite while every row it lists reads is found by
// SQLite's own checks; damage that hides nothing is told apart. Either way
// the file is mended with what reads and kept whole beside the mended one.
void TestOifDbRepair::hiddenRowsAreFound()
{
    QFETCH(QString, damage);
    QFETCH(QString, where);
    QFETCH(QString, finding);
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/oifDbImages.db3");
    const QStringList names = knownDatabase(path);
    QCOMPARE(names.size(), 27);
    const QPair<int, int> root = where.isEmpty() ? qMakePair(1, -1) : rootOf(path, where);
    const QByteArray bytes = damaged(fileBytes(path), damage, root.first, root.second);
    QVERIFY(bytes != fileBytes(path));
    QVERIFY(writeBytes(path, bytes));

    LogCapture log;
    const OifDbRepair::Examination examination = OifDbRepair::examine(path);
    const QString hidden = OifDbRepair::hiddenRows(path, kScript);
    if (finding.isEmpty())
        QCOMPARE(hidden, QString());
    else
        QVERIFY2(hidden.contains(finding), qPrintable(hidden));
    if (damage == QLatin1String("child pointer changed")) {
        // a child reached twice: its rows read twice, and no copy takes them
        QCOMPARE(int(examination.verdict), int(OifDbRepair::Verdict::Damaged));
        QString keptAs = QStringLiteral("before");
        QString mayHide;
        QVERIFY(!OifDbRepair::mend(path, examination, kScript, &keptAs, &mayHide));
        QCOMPARE(keptAs, QString());
        QCOMPARE(mayHide, hidden);
        QCOMPARE(fileBytes(path), bytes);
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".unreadable")));
        return;
    }
    QCOMPARE(int(examination.verdict), int(OifDbRepair::Verdict::Damaged));
    QString keptAs;
    QVERIFY(OifDbRepair::mend(path, examination, kScript, &keptAs));
    QCOMPARE(int(OifDbRepair::examine(path).verdict), int(OifDbRepair::Verdict::Sound));
    QCOMPARE(keptAs, path + QStringLiteral(".unreadable"));
    QCOMPARE(fileBytes(keptAs), bytes);
    // the table the rows are hidden from: each image has one link row
    const QString hiddenFrom = where == QLatin1String("categories_Images") ? where : QStringLiteral("images");
    if (!finding.isEmpty())
        QVERIFY(examination.rows.value(hiddenFrom) < names.size() || !examination.rows.contains(hiddenFrom));
    // what SQLite listed is all in the mended database
    OifDbConnector::getInstance()->connect(path);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM images")).toLongLong(),
             examination.rows.value(QStringLiteral("images")));
    if (finding.isEmpty())
        QCOMPARE(column(QStringLiteral("SELECT imageName FROM images ORDER BY pk_imageId")), names);
}

// A crash leaves the last image in the log of changes beside the file: it is
// counted with the rest, and what the damage hides of the file is kept with
// the file aside.
void TestOifDbRepair::crashLogIsReadBeforeThePages()
{
    QTemporaryDir dir;
    const QString built = dir.path() + QStringLiteral("/built.db3");
    QStringList names = knownDatabase(built, true);
    QCOMPARE(names.size(), 27);
    const QString path = dir.path() + QStringLiteral("/oifDbImages.db3");
    const QPair<int, int> root = rootOf(built, QStringLiteral("images"));
    QByteArray crashLog;
    {
        // the writer stops with its last image in the log only
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        db.setDatabaseName(built);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0")));
        QVERIFY2(query.exec(QStringLiteral("INSERT INTO images(imageName, imageDisplayName, imageDirectory, "
                                          "imagePath, imageBinary, fk_imageExtensionId, imageWidth, imageHeight, "
                                          "imagePixelDepth, checksum) VALUES ('last.png', 'last', '/img', "
                                          "'/img/x', x'00', 1, 8, 8, 32, 'AB')")),
                 qPrintable(query.lastError().text()));
        QVERIFY(fileBytes(built + QStringLiteral("-wal")).size() > 0);
        QByteArray bytes = fileBytes(built);
        crashLog = fileBytes(built + QStringLiteral("-wal"));
        QVERIFY(writeBytes(path + QStringLiteral("-wal"), crashLog));
        // a torn write in a leaf the log does not hold
        bytes = damaged(bytes, QStringLiteral("leaf cells lowered"), root.first, root.second);
        QVERIFY(writeBytes(path, bytes));
        query.clear();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    names << QStringLiteral("last.png");

    const QByteArray found = fileBytes(path);
    const QByteArray foundLog = fileBytes(path + QStringLiteral("-wal"));
    QVERIFY(!foundLog.isEmpty());
    LogCapture log;
    const OifDbRepair::Examination examination = OifDbRepair::examine(path);
    QCOMPARE(int(examination.verdict), int(OifDbRepair::Verdict::Damaged));
    QCOMPARE(examination.rows.value(QStringLiteral("images")), qint64(names.size() - 1));
    // the examination leaves the file and its log as they were found; the
    // mend's check writes the log into the file, and a mend that cannot be
    // written then leaves them as they were found
    QCOMPARE(fileBytes(path), found);
    QCOMPARE(fileBytes(path + QStringLiteral("-wal")), foundLog);
    QVERIFY(QDir().mkpath(path + QStringLiteral(".mend")));
    QVERIFY(!OifDbRepair::mend(path, examination, kScript));
    QCOMPARE(fileBytes(path), found);
    QCOMPARE(fileBytes(path + QStringLiteral("-wal")), foundLog);
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".unreadable")));
    QVERIFY(QDir(path + QStringLiteral(".mend")).removeRecursively());
    QString keptAs;
    QVERIFY(OifDbRepair::mend(path, examination, kScript, &keptAs));
    QCOMPARE(keptAs, path + QStringLiteral(".unreadable"));
    QVERIFY(!QFileInfo::exists(path + QStringLiteral("-wal")) || fileBytes(path + QStringLiteral("-wal")).isEmpty());
    OifDbConnector::getInstance()->connect(path);
    QVERIFY(column(QStringLiteral("SELECT imageName FROM images")).contains(QStringLiteral("last.png")));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM images")).toInt(), names.size() - 1);
    OifDbConnector::getInstance()->close();
    // the file kept aside is the one found, with its log
    QCOMPARE(fileBytes(keptAs), found);
    QCOMPARE(fileBytes(keptAs + QStringLiteral("-wal")), foundLog);
}

// A torn write that takes the last image out of its page's count and counts
// its bytes as fragments leaves pages SQLite checks whole: only the image's
// own link rows, naming an image the database no longer lists, show it. The
// file is kept whole, the mended database holds what SQLite lists, and the
// links of the hidden image are in the kept file only.
void TestOifDbRepair::linkNamesAnImageThePagesHide()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/oifDbImages.db3");
    QVERIFY(hiddenImageDatabase(path));
    const QByteArray bytes = fileBytes(path);
    {
        // SQLite's check of the pages finds nothing
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery check(db);
        QVERIFY(check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next());
        QCOMPARE(check.value(0).toString(), QStringLiteral("ok"));
        check.clear();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));

    LogCapture log;
    const OifDbRepair::Examination examination = OifDbRepair::examine(path);
    QCOMPARE(int(examination.verdict), int(OifDbRepair::Verdict::Damaged));
    QVERIFY2(examination.finding.startsWith(QStringLiteral("foreign_key_check: ")), qPrintable(examination.finding));
    QVERIFY(examination.finding.contains(QStringLiteral("devices_Images")));
    QCOMPARE(examination.rows.value(QStringLiteral("images")), qint64(28));
    QString keptAs;
    QString mayHide;
    QVERIFY(OifDbRepair::mend(path, examination, kScript, &keptAs, &mayHide));
    QCOMPARE(keptAs, path + QStringLiteral(".unreadable"));
    QCOMPARE(fileBytes(keptAs), bytes);
    QVERIFY2(mayHide.contains(QStringLiteral("of images the database does not list")), qPrintable(mayHide));
    QCOMPARE(int(OifDbRepair::examine(path).verdict), int(OifDbRepair::Verdict::Sound));
    OifDbConnector::getInstance()->connect(path);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM images")).toInt(), 28);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM devices_Images WHERE fk_imageId = 1000")).toInt(), 0);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM devices_Images")).toInt(), 28);
}


void TestOifDbRepair::leftLogAndJournalAreKeptAsFound_data()
{
    QTest::addColumn<bool>("wal");
    QTest::addColumn<QString>("statement");  // what the writer ran before it stopped
    QTest::addColumn<bool>("commit");
    QTest::addColumn<bool>("readable");

    // the log holds the file written anew: the hidden image's page is in it
    // without that image, and the file's own page is the only one with it
    QTest::newRow("log of changes over the hidden image") << true << "VACUUM" << true << true;
    QTest::newRow("log of changes, one image since")
        << true << "UPDATE images SET imageDisplayName = 'since' WHERE pk_imageId = 1" << true << true;
    QTest::newRow("journal of a write cut short")
        << false << "UPDATE images SET imageBinary = zeroblob(300)" << false << true;
    QTest::newRow("no database, journal of a write cut short")
        << false << "UPDATE images SET imageBinary = zeroblob(300)" << false << false;
}

// A log of changes or a journal a crash left beside a damaged file is part
// of what was found: the examination leaves them, and the file is kept or
// set aside with them byte for byte, the bytes of what the damage hides
// among them, whatever the examination's own connection does with them.
void TestOifDbRepair::leftLogAndJournalAreKeptAsFound()
{
    QFETCH(bool, wal);
    QFETCH(QString, statement);
    QFETCH(bool, commit);
    QFETCH(bool, readable);
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/oifDbImages.db3");
    QVERIFY(hiddenImageDatabase(path, wal));
    // the hidden image's bytes, as the file holds them
    const QByteArray hiddenBlob(20, char(29));
    QVERIFY(fileBytes(path).contains(hiddenBlob));
    QMap<QString, QByteArray> found = crashAfter(path, {statement}, commit);
    QVERIFY(found.contains(wal ? QStringLiteral("-wal") : QStringLiteral("-journal")));
    if (!readable) {
        found[QString()] = QByteArray(4096, 'x');
        QVERIFY(writeBytes(path, found.value(QString())));
    }

    LogCapture log;
    const OifDbRepair::Examination examination = OifDbRepair::examine(path);
    QCOMPARE(int(examination.verdict),
             int(readable ? OifDbRepair::Verdict::Damaged : OifDbRepair::Verdict::Unreadable));
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-journal")})
        QCOMPARE(fileBytes(path + suffix), found.value(suffix));
    // what the start does with it: mended and kept whole, or set aside
    QString kept;
    if (readable)
        QVERIFY(OifDbRepair::mend(path, examination, kScript, &kept));
    else
        kept = OifDbRepair::setAside(path);
    QCOMPARE(kept, path + QStringLiteral(".unreadable"));
    QStringList expected = readable ? QStringList{QStringLiteral("oifDbImages.db3")} : QStringList();
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        if (it.key() != QLatin1String("-shm")) {
            QCOMPARE(fileBytes(kept + it.key()), it.value());
            expected << QStringLiteral("oifDbImages.db3.unreadable") + it.key();
        }
    QVERIFY(fileBytes(kept).contains(hiddenBlob) || fileBytes(kept + QStringLiteral("-journal")).contains(hiddenBlob));
    // and nothing else is left beside it
    QStringList files = QDir(dir.path()).entryList(QDir::Files);
    files.sort();
    expected.sort();
    QCOMPARE(files, expected);
}

QTEST_MAIN(TestOifDbRepair)
#include "tst_oifdbrepair.moc"
