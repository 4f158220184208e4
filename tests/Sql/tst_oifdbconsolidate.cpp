/*
 * Checks what the consolidation of an existing images database repairs and what it leaves alone.
 * init() builds a complete database in a temporary folder from a copy of the system images, so a
 * test can change rows or image files freely before it calls consolidate() and reads the outcome
 * by SQL. The connector is one shared instance: consolidate() closes it before the job runs on a
 * worker thread and connects it again afterwards.
 */
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "logcapture.h"
#include "oifdbconnector.h"
#include "oifdbconsolidate.h"
#include "oifdbcreator.h"
#include "oifdbimagesmanager.h"
#include "oifdbtestdb.h"

using namespace OifDbTest;

class TestOifDbConsolidate : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void unchangedDatabaseIsLeftAlone();
    void variousImagesAreMovedOrPlaced();
    void newSystemImageIsStoredAndPlaced();
    void databaseWithoutTablesIsCompleted();

private:
    // Runs the consolidation job on a worker thread, as the start-up does.
    void consolidate();
    qint32 id(const QString &name) { return OifDbImagesManager::getIdImageFromPath(name, QStringLiteral("okvo0x")); }
    // Lists the image's rows in okvo0xSorter as category:position, joined by commas. No row gives
    // an empty string and two rows would read like 2:5,7:1, so comparing with a single pair also
    // proves that there is just one row.
    QString places(qint32 imageId)
    {
        return column(QStringLiteral("SELECT fk_categoryId || ':' || position FROM okvo0xSorter "
                                     "WHERE fk_imageId = %1 ORDER BY 1").arg(imageId)).join(',');
    }

    QTemporaryDir *m_dir = nullptr;
    QString m_db;
    QString m_images;
};

void TestOifDbConsolidate::init()
{
    m_dir = new QTemporaryDir;
    m_db = m_dir->path() + QStringLiteral("/oifDbImages.db3");
    m_images = copySystemImages(m_dir->path() + QStringLiteral("/Img/"));
    OifDbCreator::createImagesDatabase(m_db, m_images);
    OifDbConnector::getInstance()->connect(m_db);
}

void TestOifDbConsolidate::cleanup()
{
    OifDbConnector::getInstance()->close();
    delete m_dir;
}

void TestOifDbConsolidate::consolidate()
{
    // A Qt SQL connection may be used only in the thread that created it, so the test thread gives
    // up its own before the worker starts.
    OifDbConnector::getInstance()->close();
    QThread *worker = QThread::create([this] { OifDbConsolidate::consolidateDatabase(m_db, m_images); });
    worker->start();
    QVERIFY(worker->wait(60000));
    delete worker;
    OifDbConnector::getInstance()->connect(m_db);
}

void TestOifDbConsolidate::unchangedDatabaseIsLeftAlone()
{
    const QStringList before = column(QStringLiteral("SELECT fk_categoryId || ':' || position || ':' || fk_imageId "
                                                     "FROM okvo0xSorter ORDER BY 1"));
    // Equal rows alone would not show whether they were written again with the same values; the
    // write counter does.
    const quint64 writes = OifDbConnector::writeCount();
    LogCapture log;
    consolidate();
    QCOMPARE(OifDbConnector::writeCount(), writes);
    QVERIFY(!log.containsPart(QStringLiteral("position")));
    QVERIFY(!log.containsPart(QStringLiteral("Unable to set image ID")));
    QCOMPARE(column(QStringLiteral("SELECT fk_categoryId || ':' || position || ':' || fk_imageId "
                                   "FROM okvo0xSorter ORDER BY 1")),
             before);
}

void TestOifDbConsolidate::variousImagesAreMovedOrPlaced()
{
    const qint32 moved = id("0137.png");      // second of the Various list
    const qint32 placed = id("0005.png");     // last of the Various list
    const qint32 outputs = id("0007.png");    // listed under Outputs only
    const qint32 unlisted = id("0998.png");
    OifDbConnector::getInstance()->executeQuery(
        QStringLiteral("UPDATE okvo0xSorter SET position = 9 WHERE fk_imageId = %1").arg(moved));
    OifDbConnector::getInstance()->executeQuery(QStringLiteral("DELETE FROM okvo0xSorter WHERE fk_imageId = %1").arg(placed));
    OifDbConnector::getInstance()->executeQuery(
        QStringLiteral("UPDATE okvo0xSorter SET position = 5 WHERE fk_imageId = %1").arg(outputs));

    LogCapture log;
    consolidate();
    QCOMPARE(places(moved), QStringLiteral("7:1"));
    // Positions count from 0: the second entry stands at 1, and 32 for the last one means 33
    // entries.
    QCOMPARE(places(placed), QStringLiteral("7:32"));
    QCOMPARE(places(outputs), QStringLiteral("2:5"));
    // 4294967295 is the largest unsigned 32-bit number, which keeps an image found in no list
    // behind the listed ones.
    QCOMPARE(places(unlisted), QStringLiteral("7:4294967295"));
    QVERIFY(log.contains(QStringLiteral("Image index %1 is in the category 7  but at position QVariant(qlonglong, 9) "
                                        "while it should be at position 1").arg(moved)));
    QVERIFY(log.contains(QStringLiteral("Image index %1 is in the category 7 is now at position 1").arg(moved)));
    QVERIFY(log.contains(QStringLiteral("Image index %1 with the category 7 added at position 32 in the okvo0xSorter")
                             .arg(placed)));
}

void TestOifDbConsolidate::newSystemImageIsStoredAndPlaced()
{
    // init() has already built the database, so the new picture exists only in the folder and the
    // job has to find it there.
    writeImage(m_images, QStringLiteral("okvo0x/0050.png"), 30, 20, "PNG");
    consolidate();
    const qint32 added = id("0050.png");
    QVERIFY(added > 0);
    // listed among the rooms and floors
    QCOMPARE(places(added), QStringLiteral("4:47"));
    // The text has the form 30x20:length. section() keeps the part before the colon, as the blob's
    // length depends on the PNG encoder.
    QCOMPARE(scalar(QStringLiteral("SELECT imageWidth || 'x' || imageHeight || ':' || length(imageBinary) "
                                   "FROM images WHERE pk_imageId = %1").arg(added)).toString().section(':', 0, 0),
             QStringLiteral("30x20"));
    // A row still waiting for its blob holds a single space, so a length above 1 proves that a
    // picture was stored.
    QVERIFY(scalar(QStringLiteral("SELECT length(imageBinary) FROM images WHERE pk_imageId = %1").arg(added)).toInt() > 1);
}

// A database without tables (left by an earlier program's interrupted
// creation) gets them, with their default rows and the system images.
void TestOifDbConsolidate::databaseWithoutTablesIsCompleted()
{
    const QStringList images = column(QStringLiteral("SELECT imageName FROM images ORDER BY 1"));
    OifDbConnector::getInstance()->close();
    QFile::remove(m_db);
    // SQLite keeps these two files beside a database in write-ahead mode; a log of the old
    // database must not lie next to the new empty file.
    QFile::remove(m_db + QStringLiteral("-wal"));
    QFile::remove(m_db + QStringLiteral("-shm"));
    QFile empty(m_db);
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    LogCapture log;
    consolidate();
    QVERIFY(log.messages(QtWarningMsg).isEmpty());
    QCOMPARE(scalar(QStringLiteral("PRAGMA user_version")).toInt(), OifDbCreator::kSchemaVersion);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM categories")).toInt(), 8);
    QCOMPARE(column(QStringLiteral("SELECT imageName FROM images ORDER BY 1")), images);
}

QTEST_MAIN(TestOifDbConsolidate)
#include "tst_oifdbconsolidate.moc"
