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

QTEST_MAIN(TestOifDbRepair)
#include "tst_oifdbrepair.moc"
