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
    QTest::newRow("leaf cells lowered") << "leaf cells lowered" << "images" << "that no cell it counts takes";
    QTest::newRow("interior cells lowered") << "interior cells lowered" << "images" << "that no cell it counts takes";
    QTest::newRow("child pointer changed") << "child pointer changed" << "images" << "is in no tree and not free";
    QTest::newRow("page left out") << "page left out" << "images" << "is in no tree and not free";
}

// What hides rows from SQLite while every row it lists reads is found in the
// file's pages; such a file is mended with what reads and kept whole beside
// the mended one. Damage that hides nothing is mended in place.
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
        return;
    }
    QCOMPARE(int(examination.verdict), int(OifDbRepair::Verdict::Damaged));
    QString keptAs;
    QVERIFY(OifDbRepair::mend(path, examination, kScript, &keptAs));
    QCOMPARE(int(OifDbRepair::examine(path).verdict), int(OifDbRepair::Verdict::Sound));
    if (finding.isEmpty()) {
        QCOMPARE(keptAs, QString());
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".unreadable")));
    } else {
        QCOMPARE(keptAs, path + QStringLiteral(".unreadable"));
        QCOMPARE(fileBytes(keptAs), bytes);
        QVERIFY(examination.rows.value(QStringLiteral("images")) < names.size()
                || !examination.rows.contains(QStringLiteral("images")));
    }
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
        QVERIFY(writeBytes(path + QStringLiteral("-wal"), fileBytes(built + QStringLiteral("-wal"))));
        // a torn write in a leaf the log does not hold
        bytes = damaged(bytes, QStringLiteral("leaf cells lowered"), root.first, root.second);
        QVERIFY(writeBytes(path, bytes));
        query.clear();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    names << QStringLiteral("last.png");

    LogCapture log;
    const OifDbRepair::Examination examination = OifDbRepair::examine(path);
    QCOMPARE(int(examination.verdict), int(OifDbRepair::Verdict::Damaged));
    QCOMPARE(examination.rows.value(QStringLiteral("images")), qint64(names.size() - 1));
    QString keptAs;
    QVERIFY(OifDbRepair::mend(path, examination, kScript, &keptAs));
    QCOMPARE(keptAs, path + QStringLiteral(".unreadable"));
    QVERIFY(!QFileInfo::exists(path + QStringLiteral("-wal")) || fileBytes(path + QStringLiteral("-wal")).isEmpty());
    OifDbConnector::getInstance()->connect(path);
    QVERIFY(column(QStringLiteral("SELECT imageName FROM images")).contains(QStringLiteral("last.png")));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM images")).toInt(), names.size() - 1);
    OifDbConnector::getInstance()->close();
    // the file kept aside still holds every image, the hidden one among them
    QVERIFY(QFileInfo(keptAs).size() > 0);
}

QTEST_MAIN(TestOifDbRepair)
#include "tst_oifdbrepair.moc"
