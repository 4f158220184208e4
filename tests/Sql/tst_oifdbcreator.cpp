/*
 * Checks how an images database comes into being: its tables and default rows, the system images
 * with their links and blobs, and the way damaged or incomplete files are handled. Most tests make
 * a database in their own temporary folder, connect the shared connector to it and compare query
 * results with fixed lists. Damaged files are derived from the bytes of a sound database, so the
 * connector has to be closed before such a file is read or replaced. Two counters serve as
 * evidence that nothing was done: the connector's write count and the captured log.
 */
#include <QCryptographicHash>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "logcapture.h"
#include "oifdbconnector.h"
#include "oifdbcreator.h"
#include "oifdbimagesmanager.h"
#include "oifdbtestdb.h"

using namespace OifDbTest;

class TestOifDbCreator : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function and each data row, also when a check failed, so the next one
    // never queries the database of the previous one through the shared connector.
    void cleanup() { OifDbConnector::getInstance()->close(); }

    void newDatabaseHoldsSchemaAndDefaultRows();
    void schemaScriptTwiceChangesNothing();
    void onlyAFileWithoutDatabaseIsCreated();
    void unreadableFilesAreSetAsideAndMadeAnew_data();
    void unreadableFilesAreSetAsideAndMadeAnew();
    void everyCopySetAsideIsKept();
    void completionAddsWhatIsMissing();
    void defaultRowsStopAtFirstFailure();
    void deletingAnImageCascadesAndUsedRowsAreKept();

    void systemImagesGetDeviceCategoriesFiltersAndOrder_data();
    void systemImagesGetDeviceCategoriesFiltersAndOrder();
    void systemImagesGetTheirBlobs();
    void secondRunAddsNothing();
    void missingFolderAndUnreadableFile();
    void creationOnWorkerThread();
};

void TestOifDbCreator::newDatabaseHoldsSchemaAndDefaultRows()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/cfg/oifDbImages.db3");
    // Neither the cfg folder nor noImages exists. The first has to be made on the way; the second
    // leaves the images table empty, so the checks below see the default rows alone.
    QCOMPARE(OifDbCreator::createImagesDatabase(path, dir.path() + QStringLiteral("/noImages")), path);
    QVERIFY(QFileInfo(path).isFile());
    // The database is built under this name, so the final name must appear only once the work is
    // complete.
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".part")));
    QVERIFY(!OifDbCreator::needsCreation(path));

    OifDbConnector::getInstance()->connect(path);
    // SQLite's internal tables have names that begin with sqlite_ and are left out of the
    // comparison.
    QStringList tables = column(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"));
    QCOMPARE(tables, QStringList({"categories", "categories_Images", "devices", "devices_Images", "imageExtensions",
                                  "imageFilters", "imageFilters_Images", "images", "okvo0xSorter"}));
    QCOMPARE(column(QStringLiteral("SELECT pk_deviceId || ' ' || deviceName FROM devices ORDER BY 1")),
             QStringList({"1 OKVO0X", "2 HOVIZ", "3 JEMVOT"}));
    QCOMPARE(column(QStringLiteral("SELECT extensionName FROM imageExtensions ORDER BY pk_extensionId")),
             QStringList({"BMP", "GIF", "JPG", "JPEG", "PNG"}));
    QCOMPARE(column(QStringLiteral("SELECT categoryName FROM categories ORDER BY pk_categoryId")),
             QStringList({"System", "Outputs", "Inputs", "Floors/Rooms", "Temperature", "Audio", "Various",
                          "User images"}));
    QCOMPARE(column(QStringLiteral("SELECT filterName FROM imageFilters ORDER BY pk_filterId")),
             QStringList({"FLAT", "ON", "OFF", "B1", "B2", "B4", "B6", "Screensaver"}));
    // The enum value is used as a key in SQL, so it has to match the row of the script; column()
    // yields text, hence the conversion.
    QCOMPARE(column(QStringLiteral("SELECT pk_categoryId FROM categories ORDER BY pk_categoryId")).last(),
             QString::number(CategoryUserImages));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM images")).toInt(), 0);
}

void TestOifDbCreator::schemaScriptTwiceChangesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/db.db3");
    createDatabase(path);
    // Holds the text of the statements that made the tables and indexes, so a table that was
    // dropped and made differently would show up, not just a missing one.
    const QStringList before = column(QStringLiteral("SELECT sql FROM sqlite_master ORDER BY name"));
    LogCapture log;
    OifDbCreator creator(path, QStringLiteral(":/Sql/oifImagesDb.sql"));
    // Runs the same script over tables that already exist and are filled. It has to succeed
    // without a warning and must not add the default categories a second time, which the count of
    // 8 confirms.
    QVERIFY(creator.makeSqlDefaultTables());
    QVERIFY(log.messages(QtWarningMsg).isEmpty());
    QCOMPARE(column(QStringLiteral("SELECT sql FROM sqlite_master ORDER BY name")), before);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM categories")).toInt(), 8);
}

// Only a missing file, or one SQLite finds no database in, is created anew;
// the file in the way is kept beside the new database. A creation that
// fails leaves nothing behind that would look finished.
void TestOifDbCreator::onlyAFileWithoutDatabaseIsCreated()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/oifDbImages.db3");
    QVERIFY(OifDbCreator::needsCreation(path));  // missing

    QFile empty(path);
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QVERIFY(!OifDbCreator::needsCreation(path));  // an empty database: completed at start

    const QString failing = dir.path() + QStringLiteral("/failing.db3");
    // A folder under the temporary name keeps SQLite from opening a file there, which forces the
    // creation to fail.
    QVERIFY(QDir().mkpath(failing + QStringLiteral(".part")));
    {
        LogCapture log;
        OifDbCreator::createImagesDatabase(failing, dir.path());
        QVERIFY(log.containsPart(QStringLiteral("could not be created")));
    }
    // A file left here would be taken for a database at the next start, and needsCreation() would
    // not ask for a new one.
    QVERIFY(!QFileInfo::exists(failing));

    const QString garbage = dir.path() + QStringLiteral("/garbage.db3");
    QFile file(garbage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A SQLite file starts with a fixed header text, so a run of x is recognised as no database,
    // unlike the empty file above.
    file.write(QByteArray(4096, 'x'));
    file.close();
    QVERIFY(OifDbCreator::needsCreation(garbage));
    {
        LogCapture log;
        OifDbCreator::createImagesDatabase(garbage, dir.path() + QStringLiteral("/noImages"));
        QVERIFY(log.containsPart(QStringLiteral("holds no images database")));
    }
    QVERIFY(!OifDbCreator::needsCreation(garbage));
    QFile aside(garbage + QStringLiteral(".unreadable"));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), QByteArray(4096, 'x'));
}

namespace {

// A sound database of the program's own, with the default rows and a few
// images, as its bytes once closed.
QByteArray soundDatabase(const QString &dir)
{
    const QString path = dir + QStringLiteral("/sound.db3");
    OifDbCreator::createImagesDatabase(path, systemImages());
    // With write-ahead logging, recent pages may still be in the log; closing the last connection
    // moves them into the main file, which is then read whole.
    OifDbConnector::getInstance()->close();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the page size from the file header. The bytes 0x10 0x00 give 16 * 256 + 0 = 4096. The
// casts to quint8 matter where char is signed: 0x80 0x00 has to give 32768 and not a negative
// number.
int pageSize(const QByteArray &db)
{
    // big-endian at 16; 1 stands for 65536
    const int size = (quint8(db.at(16)) << 8) | quint8(db.at(17));
    return size == 1 ? 65536 : size;
}

// Pages are numbered from 1, so page 3 of a file with 4096-byte pages covers the bytes from 8192
// to 12287. As many bytes go in as come out, so the file keeps its length. The array is taken by
// value and the caller's copy stays sound.
QByteArray withPageZeroed(QByteArray db, int page)
{
    const int size = pageSize(db);
    return db.replace((page - 1) * size, size, QByteArray(size, '\0'));
}

// A short write counts as a failure too. The file is closed when the function returns, so the
// bytes are on hand for whoever opens the path next.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An unreadable file gives an empty array, just as an empty file does; the callers compare with
// contents that are not empty, so a failed read cannot pass.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestOifDbCreator::unreadableFilesAreSetAsideAndMadeAnew_data()
{
    // The word in this column selects the bytes in the test function. A word that matches none of
    // its cases, such as none, stands for the sound file.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("unreadable");
    QTest::newRow("a sound database") << "none" << false;
    QTest::newRow("garbage") << "garbage" << true;
    QTest::newRow("its header page zeroed") << "header" << true;
    QTest::newRow("a page of a table zeroed") << "page" << true;
    QTest::newRow("its last page zeroed") << "last" << true;
    QTest::newRow("cut to half its pages") << "cut" << true;
}

// A file SQLite cannot read whole is made anew: the file is kept beside the
// new database as it was, and its name is told; a sound one stays as it is.
void TestOifDbCreator::unreadableFilesAreSetAsideAndMadeAnew()
{
    QFETCH(QString, damage);
    QFETCH(bool, unreadable);
    QTemporaryDir dir;
    const QByteArray sound = soundDatabase(dir.path());
    // More than 8 pages keep the cases apart: page 3 is then neither the header page nor the last
    // one, and it still lies within the first half.
    QVERIFY(sound.size() > 8 * pageSize(sound));
    const int pages = sound.size() / pageSize(sound);
    // The cut ends on a page boundary: with 9 pages of 4096 bytes, 9 / 2 gives 4 and the first
    // 16384 bytes stay. The header is intact in this case, so the damage shows only when the pages
    // are compared with what it promises.
    const QByteArray bytes = damage == "garbage"  ? QByteArray(4096, 'x')
                             : damage == "header" ? withPageZeroed(sound, 1)
                             : damage == "page"   ? withPageZeroed(sound, 3)
                             : damage == "last"   ? withPageZeroed(sound, pages)
                             : damage == "cut"    ? sound.left(pages / 2 * pageSize(sound))
                                                  : sound;
    const QString path = dir.path() + QStringLiteral("/oifDbImages.db3");
    QVERIFY(writeFile(path, bytes));
    {
        LogCapture log;
        QCOMPARE(OifDbCreator::needsCreation(path), unreadable);
    }
    if (!unreadable) {
        // The check itself must not alter the file it looks at, so the comparison is made on the
        // bytes.
        QCOMPARE(readFile(path), sound);
        return;
    }
    QString aside;
    {
        LogCapture log;
        // The third argument receives the path under which the old file was kept; the return value
        // is the path of the new database.
        QCOMPARE(OifDbCreator::createImagesDatabase(path, dir.path() + QStringLiteral("/noImages"), &aside), path);
        QVERIFY(log.containsPart(QStringLiteral("holds no images database")));
    }
    // The bytes and the state of both files are examined from outside, so no connection may hold
    // the new one open.
    OifDbConnector::getInstance()->close();
    QCOMPARE(aside, path + QStringLiteral(".unreadable"));
    QCOMPARE(readFile(aside), bytes);
    QVERIFY(!OifDbCreator::needsCreation(path));
    // Beyond passing the check, the new file has to answer a query with a default row.
    OifDbConnector::getInstance()->connect(path);
    QCOMPARE(column(QStringLiteral("SELECT categoryName FROM categories WHERE pk_categoryId = 1")),
             QStringList{"System"});
}

// A second damaged file is kept beside the first one's copy, which stays.
void TestOifDbCreator::everyCopySetAsideIsKept()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/oifDbImages.db3");
    const QString noImages = dir.path() + QStringLiteral("/noImages");
    QStringList asides;
    QList<QByteArray> damaged;
    // Each round fills its file with a different letter, so that a copy overwritten by a later one
    // would be noticed.
    for (const char fill : {'x', 'y', 'z'}) {
        damaged << QByteArray(4096, fill);
        QVERIFY(writeFile(path, damaged.last()));
        QVERIFY(OifDbCreator::needsCreation(path));
        QString aside;
        LogCapture log;
        OifDbCreator::createImagesDatabase(path, noImages, &aside);
        OifDbConnector::getInstance()->close();
        asides << aside;
    }
    // The first copy has no number and counting starts at 2. The outer parentheses are needed
    // because the preprocessor would split the macro's arguments at the commas inside the braces.
    QCOMPARE(asides, (QStringList{path + ".unreadable", path + ".unreadable.2", path + ".unreadable.3"}));
    for (int i = 0; i < asides.size(); ++i)
        QCOMPARE(readFile(asides.at(i)), damaged.at(i));
    // a database made anew tells nothing set aside
    QString aside = QStringLiteral("before");
    // The variable starts with some text, so finding it empty proves that the call cleared it and
    // did not merely leave it alone.
    OifDbCreator::createImagesDatabase(dir.path() + QStringLiteral("/new.db3"), noImages, &aside);
    OifDbConnector::getInstance()->close();
    QVERIFY(aside.isEmpty());
}

// A database short of tables and default rows gets them with their own keys
// and names, and the version mark; its rows, and rows that hold other names
// under default keys, stay as they are.
void TestOifDbCreator::completionAddsWhatIsMissing()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/db.db3");
    createDatabase(path);
    OifDbImagesManager manager;
    // An image linked to category 8, whose row is removed below, shows that completion restores
    // the category under the same key and leaves the link valid.
    const quint32 id = manager.insertImage(writeImage(dir.path(), QStringLiteral("u.png"), 20, 20), "u");
    QVERIFY(manager.insertCategoryForThisImage(id, CategoryUserImages));
    // Foreign keys have to be off first: category 8 is in use by the image above, and its deletion
    // would be refused otherwise. The setting belongs to this connection and ends with it.
    for (const char *statement :
         {"PRAGMA foreign_keys = OFF", "DELETE FROM categories WHERE pk_categoryId IN (4, 8)",
          "DELETE FROM imageFilters WHERE pk_filterId = 8", "UPDATE devices SET deviceName = 'Old' WHERE pk_deviceId = 2",
          "DROP TABLE okvo0xSorter", "PRAGMA user_version = 0"})
        QVERIFY(OifDbConnector::getInstance()->executeQuery(QLatin1String(statement)));
    OifDbConnector::getInstance()->close();

    LogCapture log;
    QVERIFY(OifDbCreator::completeImagesDatabase(path));
    QVERIFY(log.messages(QtWarningMsg).isEmpty());
    OifDbConnector::getInstance()->connect(path);
    QCOMPARE(scalar(QStringLiteral("PRAGMA user_version")).toInt(), OifDbCreator::kSchemaVersion);
    // Sorted by key, the names are complete and in their old order, so the two restored rows got
    // their keys 4 and 8 back and not the next free ones.
    QCOMPARE(column(QStringLiteral("SELECT categoryName FROM categories ORDER BY pk_categoryId")),
             QStringList({"System", "Outputs", "Inputs", "Floors/Rooms", "Temperature", "Audio", "Various",
                          "User images"}));
    QCOMPARE(column(QStringLiteral("SELECT filterName FROM imageFilters ORDER BY pk_filterId")).last(),
             QStringLiteral("Screensaver"));
    // Key 2 is occupied, so the default name HOVIZ is neither written over Old nor added under
    // another key.
    QCOMPARE(column(QStringLiteral("SELECT deviceName FROM devices ORDER BY pk_deviceId")),
             QStringList({"OKVO0X", "Old", "JEMVOT"}));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM okvo0xSorter")).toInt(), 0);
    QCOMPARE(column(QStringLiteral("SELECT pk_imageId || ' ' || imageDisplayName FROM images")),
             QStringList{QStringLiteral("%1 u").arg(id)});
    QCOMPARE(column(QStringLiteral("SELECT fk_categoryId FROM categories_Images")), QStringList{"8"});

    // a finished database: nothing to write
    OifDbConnector::getInstance()->close();
    // Completion runs on databases that are already finished as well; the counter shows that it
    // then changes nothing.
    const quint64 writes = OifDbConnector::writeCount();
    QVERIFY(OifDbCreator::completeImagesDatabase(path));
    QCOMPARE(OifDbConnector::writeCount(), writes);
}

void TestOifDbCreator::defaultRowsStopAtFirstFailure()
{
    QTemporaryDir dir;
    LogCapture log;
    // The script does not exist, so no table is made. The default rows then fail at the devices,
    // which come first, and the missing message about the extensions shows that the later tables
    // were not tried.
    OifDbCreator creator(dir.path() + QStringLiteral("/db.db3"), QStringLiteral(":/Sql/missing.sql"));
    QVERIFY(!creator.makeSqlDefaultTables());
    QVERIFY(log.containsPart(QStringLiteral(
        "Error during database tables creation: unable to open the Sql script file located at ")));
    QVERIFY(!creator.makeSqlDefaultContent(dir.path()));
    QVERIFY(log.containsPart(QStringLiteral("Can't load devices in Sql table: ")));
    QVERIFY(!log.containsPart(QStringLiteral("Can't load image extensions")));
}

void TestOifDbCreator::deletingAnImageCascadesAndUsedRowsAreKept()
{
    QTemporaryDir dir;
    createDatabase(dir.path() + QStringLiteral("/db.db3"));
    OifDbImagesManager manager;
    const quint32 first = manager.insertImage(writeImage(dir.path(), QStringLiteral("a.png"), 10, 10), "a");
    const quint32 second = manager.insertImage(writeImage(dir.path(), QStringLiteral("b.png"), 10, 10), "b");
    // A key of 0 means that the insert was refused.
    QVERIFY(first && second);
    // Both images get the same device, filter, category and position, so the deletion below has to
    // tell them apart by the image key alone.
    for (quint32 id : {first, second}) {
        QVERIFY(manager.insertDeviceForThisImage(id, DeviceOkvo0x));
        QVERIFY(manager.insertFilterForThisImage(id, FilterB1));
        QVERIFY(manager.insertCategoryForThisImage(id, CategoryVarious));
        // Two images may share a category and a position.
        QVERIFY(OifDbImagesManager::sortOkvo0xImage(*std::make_unique<QSqlQuery>(
                                                        OifDbConnector::getInstance()->getDatabase()),
                                                    CategoryVarious, 3, id));
    }
    // One row for each image: position 3 is not reserved for the first one that took it.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM okvo0xSorter WHERE position = 3")).toInt(), 2);

    // The links are not removed one by one here; deleting the image has to take its rows in the
    // four tables along.
    QVERIFY(manager.deleteImage(first));
    for (const char *table : {"devices_Images", "imageFilters_Images", "categories_Images", "okvo0xSorter"}) {
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE fk_imageId = %2")
                            .arg(QLatin1String(table)).arg(first)).toInt(), 0);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE fk_imageId = %2")
                            .arg(QLatin1String(table)).arg(second)).toInt(), 1);
    }
    LogCapture log;
    // The second image still uses category 7. Deleting an image removes its links, but a category
    // with links is protected, so this statement has to fail.
    QVERIFY(!OifDbConnector::getInstance()->executeQuery(
        QStringLiteral("DELETE FROM categories WHERE pk_categoryId = 7")));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM categories")).toInt(), 8);
}

void TestOifDbCreator::systemImagesGetDeviceCategoriesFiltersAndOrder_data()
{
    // Folder and name find the image; the other columns hold the expected keys joined by commas,
    // and an empty text means that no row may exist.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("categories");
    QTest::addColumn<QString>("filters");
    QTest::addColumn<QString>("order");  // category:position of the touch-screen order

    // Categories 1,7 are System and Various. The single place 7:1 shows that System gets no entry
    // in the order, although the image belongs to it.
    QTest::newRow("listed Various") << "okvo0x" << "0137.png" << "1" << "1,7" << "" << "7:1";
    QTest::newRow("listed Floors") << "okvo0x" << "0127.png" << "1" << "1,4" << "" << "4:10";
    // Although named twice in the lists, the image has to end with one category besides System and
    // one place.
    QTest::newRow("listed twice, audio last") << "okvo0x" << "0012.png" << "1" << "1,6" << "" << "6:12";
    QTest::newRow("unlisted") << "okvo0x" << "0998.png" << "1" << "1,7" << "" << "7:4294967295";
    // Images of this folder tree take no part in the touch-screen order, so the last column stays
    // empty. Filter keys follow the default rows: 4 is B1, 5 is B2, 6 is B4, 7 is B6 and 8 is
    // Screensaver.
    QTest::newRow("LCD B1") << "hoviz/B1" << "hoviz_b1_light.png" << "2" << "1,7" << "4" << "";
    QTest::newRow("LCD B2-B4") << "hoviz/B2-B4" << "hoviz_b24_scene.png" << "2" << "1,7" << "5,6" << "";
    QTest::newRow("LCD screen") << "hoviz/Screen" << "hoviz_screen_logo.png" << "2" << "1,7" << "8" << "";
    // Lying directly in hoviz and not in a subfolder, the picture is linked to the four filters
    // from B1 to B6.
    QTest::newRow("LCD default") << "hoviz" << "0_hoviz_default_on.bmp" << "2" << "1,7" << "4,5,6,7" << "";
    // Below jemvot, filter 1 (FLAT) comes on top of those of the subfolder: B2-B4 gives 1,5,6.
    QTest::newRow("colour B2-B4") << "jemvot/B2-B4" << "jemvot_b24_scene.png" << "3" << "1,7" << "1,5,6" << "";
    QTest::newRow("colour B6") << "jemvot/B6" << "jemvot_b6_fan.png" << "3" << "1,7" << "1,7" << "";
}

void TestOifDbCreator::systemImagesGetDeviceCategoriesFiltersAndOrder()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, device);
    QFETCH(QString, categories);
    QFETCH(QString, filters);
    QFETCH(QString, order);

    static QTemporaryDir dir;  // one database for every row
    const QString path = dir.path() + QStringLiteral("/db.db3");
    // The static folder outlives the rows, so the slow creation happens for the first row only.
    // The connection does not: cleanup() closes it after each row, which is why connecting is not
    // part of the condition.
    if (!QFileInfo::exists(path))
        OifDbCreator::createImagesDatabase(path, systemImages());
    OifDbConnector::getInstance()->connect(path);

    const qint32 id = OifDbImagesManager::getIdImageFromPath(name, folder);
    QVERIFY(id > 0);
    // With a fixed order the joined keys can be compared as one string.
    const QString where = QStringLiteral(" WHERE fk_imageId = %1 ORDER BY 1").arg(id);
    QCOMPARE(column(QStringLiteral("SELECT fk_deviceId FROM devices_Images") + where).join(','), device);
    QCOMPARE(column(QStringLiteral("SELECT fk_categoryId FROM categories_Images") + where).join(','), categories);
    QCOMPARE(column(QStringLiteral("SELECT fk_imageFilterId FROM imageFilters_Images") + where).join(','), filters);
    QCOMPARE(column(QStringLiteral("SELECT fk_categoryId || ':' || position FROM okvo0xSorter") + where).join(','),
             order);
    QCOMPARE(scalar(QStringLiteral("SELECT imageDisplayName FROM images WHERE pk_imageId = %1").arg(id)).toString(),
             name);
}

void TestOifDbCreator::systemImagesGetTheirBlobs()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/db.db3");
    OifDbCreator::createImagesDatabase(path, systemImages());
    OifDbConnector::getInstance()->connect(path);

    QSqlQuery query(OifDbConnector::getInstance()->getDatabase());
    QVERIFY(query.exec(QStringLiteral("SELECT imageName, imageBinary, checksum, imageWidth, imageHeight, "
                                      "imagePixelDepth FROM images")));
    // Counted so that a result without rows, which would skip every check in the loop, fails at
    // the end.
    int rows = 0;
    while (query.next()) {
        ++rows;
        const QByteArray blob = query.value(1).toByteArray();
        QVERIFY2(blob.size() > 1, qPrintable(query.value(0).toString()));
        // The checksum is the MD5 of the stored blob and not of the file on disk, written as
        // upper-case hexadecimal digits.
        QCOMPARE(query.value(2).toByteArray(),
                 QCryptographicHash::hash(blob, QCryptographicHash::Md5).toHex().toUpper());
        // Decoding the blob shows that it is a picture and that width and height belong to it; a
        // row left as a placeholder would claim 1 x 1.
        const QImage decoded = QImage::fromData(blob);
        QCOMPARE(decoded.width(), query.value(3).toInt());
        QCOMPARE(decoded.height(), query.value(4).toInt());
        // A depth of 1 is the placeholder's value, so it is accepted only for bitmaps.
        QVERIFY(query.value(5).toInt() > 1 || query.value(0).toString().endsWith(QLatin1String(".bmp")));
    }
    QCOMPARE(rows, 29);
    QCOMPARE(scalar(QStringLiteral("SELECT imageWidth || 'x' || imageHeight FROM images "
                                   "WHERE imageName = 'hoviz_b1_light.png'")).toString(),
             QStringLiteral("318x238"));
}

void TestOifDbCreator::secondRunAddsNothing()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/db.db3");
    OifDbCreator::createImagesDatabase(path, systemImages());
    OifDbConnector::getInstance()->connect(path);
    const int images = scalar(QStringLiteral("SELECT COUNT(*) FROM images")).toInt();
    // Read after the first run, so the difference covers the second one alone.
    const quint64 writes = OifDbConnector::writeCount();
    LogCapture log;
    OifDbCreator::makeSqlSystemImages(systemImages());
    QCOMPARE(OifDbConnector::writeCount(), writes);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM images")).toInt(), images);
    QVERIFY(!log.containsPart(QStringLiteral("Image added in DB")));
}

void TestOifDbCreator::missingFolderAndUnreadableFile()
{
    QTemporaryDir dir;
    const QString images = dir.path() + QStringLiteral("/Img/");
    // Only hoviz/B4 exists below the folder: one real picture, and one file with a picture's
    // suffix but plain text inside. The okvo0x and jemvot folders are missing.
    writeImage(images, QStringLiteral("hoviz/B4/ok.png"), 100, 100, "PNG");
    QFile notImage(images + QStringLiteral("hoviz/B4/notes.png"));
    QVERIFY(notImage.open(QIODevice::WriteOnly));
    notImage.write("not an image");
    notImage.close();

    createDatabase(dir.path() + QStringLiteral("/db.db3"));
    LogCapture log;
    OifDbCreator::makeSqlSystemImages(images);
    QVERIFY(log.contains(QStringLiteral("No image found in \"%1\"").arg(QDir::toNativeSeparators(images + "okvo0x"))));
    // The text stops before the closing quote, so a message about a folder below jemvot matches as
    // well.
    QVERIFY(log.containsPart(QStringLiteral("No image found in \"%1").arg(QDir::toNativeSeparators(images + "jemvot"))));
    QVERIFY(log.containsPart(QStringLiteral("Image added in DB \"%1\"").arg(images + "hoviz/B4/notes.png")));
    // The log names notes.png, yet no row of it remains, and the single link to filter 6 (B4)
    // belongs to ok.png.
    QCOMPARE(column(QStringLiteral("SELECT imageName FROM images")), QStringList({"ok.png"}));
    QCOMPARE(column(QStringLiteral("SELECT fk_imageFilterId FROM imageFilters_Images")), QStringList({"6"}));
}

void TestOifDbCreator::creationOnWorkerThread()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/db.db3");
    QString result;
    // The lambda writes to a local variable by reference, so the variable has to outlive the
    // thread and may be read only after wait() has returned.
    QThread *worker = QThread::create([&] { result = OifDbCreator::createImagesDatabase(path, systemImages()); });
    worker->start();
    QVERIFY(worker->wait(60000));
    delete worker;
    QCOMPARE(result, path);
    // The worker closed its connection: no write-ahead log is left behind.
    QVERIFY(!QFileInfo::exists(path + QStringLiteral("-wal")));
    // The test thread makes its own connection here, as the one used by the worker belongs to that
    // thread.
    OifDbConnector::getInstance()->connect(path);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM images WHERE length(imageBinary) > 1")).toInt(), 29);
}

QTEST_MAIN(TestOifDbCreator)
#include "tst_oifdbcreator.moc"
