/*
 * Checks the class that reads and writes the image rows, their links to devices, filters and
 * categories, and the touch-screen order. init() gives each test a fresh database with default
 * rows but no images, and the tests fill it with small pictures they draw themselves. Results are
 * checked twice where it matters: by the value a method returns and by SQL on the tables. The
 * captured log is part of the contract, as some methods report a failure only by a message
 * together with 0, -1 or an empty result.
 */
#include <QCryptographicHash>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "logcapture.h"
#include "oifdbconnector.h"
#include "oifdbimagesmanager.h"
#include "oifdbtestdb.h"

using namespace OifDbTest;

class TestOifDbImagesManager : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void insertImageStoresTheReencodedFile();
    void refusedInserts_data();
    void refusedInserts();
    void placeholderRowUntilItsBlobIsWritten();
    void linksAreUniquePerImage();
    void writesOnMissingKeysChangeNothing();
    void updateTakesOnlyTextColumns();
    void selectsWithoutRowsLogNothing();
    void selectsByCategoryFilterAndDevice();
    void lookupByFolderSuffixWithoutWildcards();
    void failingStatementIsReportedByResult();

    void sortKeepsMovesOrInsertsOneRow();
    void sorterListsByPosition();
    void defaultImageByName();

private:
    QTemporaryDir *m_dir = nullptr;
    // One manager serves all tests, although the database behind the connector is replaced between
    // them.
    OifDbImagesManager m_manager;
};

void TestOifDbImagesManager::init()
{
    // The folder is deleted in cleanup() after the connector is closed, since the database file
    // lies in it.
    m_dir = new QTemporaryDir;
    createDatabase(m_dir->path() + QStringLiteral("/db.db3"));
}

void TestOifDbImagesManager::cleanup()
{
    OifDbConnector::getInstance()->close();
    delete m_dir;
}

void TestOifDbImagesManager::insertImageStoresTheReencodedFile()
{
    const QString path = writeImage(m_dir->path(), QStringLiteral("photo.jpg"), 40, 30, "JPEG");
    const quint32 id = m_manager.insertImage(path, QStringLiteral("Photo"));
    QVERIFY(id != 0);

    // The row is read by the Column constants, so these checks also tie the constants to the order
    // of the columns in the query.
    QSqlQuery row = m_manager.selectImage(id);
    QVERIFY(row.first());
    QCOMPARE(row.value(OifDbImagesManager::ColumnId).toUInt(), id);
    QCOMPARE(row.value(OifDbImagesManager::ColumnDisplayName).toString(), QStringLiteral("Photo"));
    QCOMPARE(row.value(OifDbImagesManager::ColumnPath).toString(), path);
    QCOMPARE(row.value(OifDbImagesManager::ColumnName).toString(), QStringLiteral("photo.jpg"));
    QCOMPARE(row.value(OifDbImagesManager::ColumnDirectory).toString(), QDir(m_dir->path()).absolutePath());
    // The lower-case suffix of photo.jpg has to find the stored name JPG, the third default
    // extension.
    QCOMPARE(row.value(OifDbImagesManager::ColumnExtensionId).toUInt(), 3u);  // JPG
    QCOMPARE(row.value(OifDbImagesManager::ColumnWidth).toInt(), 40);
    QCOMPARE(row.value(OifDbImagesManager::ColumnHeight).toInt(), 30);
    const QByteArray blob = row.value(OifDbImagesManager::ColumnBinary).toByteArray();
    QVERIFY(blob.startsWith("\xFF\xD8"));  // written by the JPEG writer
    const QByteArray checksum = row.value(OifDbImagesManager::ColumnChecksum).toByteArray();
    QCOMPARE(checksum.size(), 32);
    // The picture is encoded again when it is stored, so the checksum has to fit the blob; the
    // bytes of the file on disk may differ.
    QCOMPARE(checksum, QCryptographicHash::hash(blob, QCryptographicHash::Md5).toHex().toUpper());
    // The pixmap can be asked for by key or by file name; both have to decode the same blob.
    QCOMPARE(m_manager.getPixmapForThisImage(id).size(), QSize(40, 30));
    QCOMPARE(m_manager.getPixmapForThisImage(QStringLiteral("photo.jpg")).size(), QSize(40, 30));
}

void TestOifDbImagesManager::refusedInserts_data()
{
    // An empty value tells the test to draw a real picture under the given name; otherwise these
    // bytes become the file's content.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("warning");

    QTest::newRow("not an image") << QByteArray("plain text") << "notes.png"
                                  << "is it really an readable image ?";
    // Qt writes PPM, but its suffix is not a stored extension: the foreign key refuses it.
    QTest::newRow("unlisted extension") << QByteArray() << "picture.ppm" << "FOREIGN KEY constraint failed";
    // GIF is read but never written: the empty blob is bound as NULL.
    QTest::newRow("no writer") << QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c"
                                                      "00000000010001000002024401003b")
                               << "dot.gif" << "NOT NULL constraint failed: images.imageBinary";
}

void TestOifDbImagesManager::refusedInserts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QString, warning);
    QString path = m_dir->path() + QLatin1Char('/') + name;
    if (bytes.isEmpty()) {
        writeImage(m_dir->path(), name, 8, 8, "PPM");
    } else {
        // The file object ends with this block, which flushes and closes it before the image is
        // inserted.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    LogCapture log;
    // The call would insert the image, its device and its category. Once the image is refused it
    // has to return 0 and leave all three tables empty, with no links to an image that does not
    // exist.
    QCOMPARE(m_manager.insertHovizImage(path, QStringLiteral("x"), CategoryUserImages), 0u);
    QVERIFY2(log.containsPart(warning), qPrintable(log.messages().join('\n')));
    for (const char *table : {"images", "devices_Images", "categories_Images"})
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt(), 0);
}

void TestOifDbImagesManager::placeholderRowUntilItsBlobIsWritten()
{
    const QString path = writeImage(m_dir->path(), QStringLiteral("late.png"), 12, 7, "PNG");
    const quint32 id = m_manager.insertImageWithoutBlob(path, QStringLiteral("late.png"));
    QVERIFY(id != 0);
    QSqlQuery row = m_manager.selectImage(id);
    QVERIFY(row.first());
    QCOMPARE(row.value(OifDbImagesManager::ColumnBinary).toByteArray(), QByteArray(" "));
    QCOMPARE(row.value(OifDbImagesManager::ColumnWidth).toInt(), 1);
    QCOMPARE(row.value(OifDbImagesManager::ColumnHeight).toInt(), 1);
    QCOMPARE(row.value(OifDbImagesManager::ColumnPixelDepth).toInt(), 1);
    QCOMPARE(row.value(OifDbImagesManager::ColumnChecksum).toByteArray(),
             OifDbImagesManager::getChecksumFromBlob(" "));
    // A space cannot be decoded, so the caller gets a null pixmap until the blob is written.
    QVERIFY(m_manager.getPixmapForThisImage(id).isNull());

    // An empty blob is refused and the placeholder stays.
    LogCapture log;
    // The image passed along is valid, so the refusal is due to the empty blob alone.
    QVERIFY(!m_manager.updateImageBlob(id, QImage(path), QByteArray()));
    QVERIFY(log.containsPart(QStringLiteral("Can't update the BLOB for the image ")));
    QVERIFY(m_manager.getPixmapForThisImage(id).isNull());

    const QImage image(path);
    // Size and blob are updated in one call, so the row goes from 1 x 1 to 12 x 7 together with
    // its picture.
    QVERIFY(m_manager.updateImageBlob(id, image, OifDbImagesManager::getBlobFromImage(image, "PNG")));
    QCOMPARE(m_manager.getPixmapForThisImage(id).size(), QSize(12, 7));
    QCOMPARE(scalar(QStringLiteral("SELECT imageWidth || 'x' || imageHeight FROM images")).toString(),
             QStringLiteral("12x7"));
    QVERIFY(OifDbImagesManager::getPixmapFromBlob(QByteArray("garbage")).isNull());
}

void TestOifDbImagesManager::linksAreUniquePerImage()
{
    const quint32 id = m_manager.insertImage(writeImage(m_dir->path(), "l.png", 5, 5, "PNG"), "l");
    QVERIFY(m_manager.insertDeviceForThisImage(id, DeviceHoviz));
    QVERIFY(m_manager.insertFilterForThisImage(id, FilterB6));
    QVERIFY(m_manager.insertCategoryForThisImage(id, CategoryAudio));
    // Capturing starts after the first round of links, which succeeds; the same three calls are
    // then repeated and have to fail.
    LogCapture log;
    QVERIFY(!m_manager.insertDeviceForThisImage(id, DeviceHoviz));
    QVERIFY(!m_manager.insertFilterForThisImage(id, FilterB6));
    QVERIFY(!m_manager.insertCategoryForThisImage(id, CategoryAudio));
    QVERIFY(log.containsPart(QStringLiteral("Can't add the device to the image with index  %1 :").arg(id)));
    QVERIFY(log.containsPart(QStringLiteral("Can't add the filter to the image with index  %1 :").arg(id)));
    QVERIFY(log.containsPart(QStringLiteral("Can't add the category to the image with index  %1 :").arg(id)));
    // The refused calls left the first links in place and added no second ones.
    QCOMPARE(scalar("SELECT COUNT(*) FROM devices_Images").toInt(), 1);
    QCOMPARE(scalar("SELECT COUNT(*) FROM imageFilters_Images").toInt(), 1);
    QCOMPARE(scalar("SELECT COUNT(*) FROM categories_Images").toInt(), 1);
}

void TestOifDbImagesManager::writesOnMissingKeysChangeNothing()
{
    m_manager.insertImage(writeImage(m_dir->path(), "m.png", 5, 5, "PNG"), "m");
    // quote() turns the blob into text, so blob and name can be compared as one string.
    const QStringList before = column("SELECT quote(imageBinary) || imageDisplayName FROM images");
    LogCapture log;
    // An update or delete that matches no row is no error in SQL. The result true therefore means
    // that the statement ran, not that an image with this key exists.
    QVERIFY(m_manager.updateImageDisplayName(999, "other"));
    QVERIFY(m_manager.updateImageBlob(999, QImage(3, 3, QImage::Format_RGB32), "abc"));
    QVERIFY(m_manager.deleteImage(999));
    QVERIFY(log.messages().isEmpty());
    QCOMPARE(column("SELECT quote(imageBinary) || imageDisplayName FROM images"), before);
}

void TestOifDbImagesManager::updateTakesOnlyTextColumns()
{
    const quint32 id = m_manager.insertImage(writeImage(m_dir->path(), "u.png", 5, 5, "PNG"), "u");
    QVERIFY(m_manager.updateImage(id, "imageName", "v.png"));
    QVERIFY(m_manager.updateImage(id, "imagePath", "/x/v.png"));
    // Quotes and the semicolon have to arrive as plain text in the column, and the table has to be
    // there for the query that follows.
    QVERIFY(m_manager.updateImageDisplayName(id, "it's \"v\"; DROP TABLE images"));
    QCOMPARE(scalar("SELECT imageName || '|' || imagePath || '|' || imageDisplayName FROM images").toString(),
             QStringLiteral("v.png|/x/v.png|it's \"v\"; DROP TABLE images"));

    LogCapture log;
    // A column name cannot be bound like a value, so it has to be one of the accepted text
    // columns. Refused are a blob, a number, the primary key, and a text that would add a second
    // assignment to the statement.
    for (const char *column : {"imageBinary", "imageWidth", "imageName = 'x', imageDisplayName", "pk_imageId"})
        QVERIFY(!m_manager.updateImage(id, QLatin1String(column), "1"));
    QCOMPARE(log.messages(QtWarningMsg).size(), 4);
    // The name is still v.png from the accepted update, and width and key are unchanged.
    QCOMPARE(scalar("SELECT imageName || '|' || imageWidth || '|' || pk_imageId FROM images").toString(),
             QStringLiteral("v.png|5|%1").arg(id));
}

void TestOifDbImagesManager::selectsWithoutRowsLogNothing()
{
    LogCapture log;
    // The cast picks the overload that takes a primary key.
    QSqlQuery missing = m_manager.selectImage(quint32(42));
    // Active but without a row: the query ran and found nothing, which is different from a query
    // that failed.
    QVERIFY(missing.isActive());
    QVERIFY(!missing.next());
    QVERIFY(!m_manager.selectImages(CategoryAudio).next());
    QVERIFY(!m_manager.selectImages(FilterB4).next());
    QVERIFY(!m_manager.selectImages(DeviceJemvot, FilterFlat).next());
    QVERIFY(!m_manager.selectUserImages().next());
    // Keys start at 1, so 0 can stand for not found. PNG gives 5 as the last of the five default
    // extensions.
    QCOMPARE(m_manager.selectOjemvotImageIndex("none.png", FilterFlat), 0u);
    QCOMPARE(m_manager.selectExtensionId(QStringLiteral("TIF")), 0u);
    QCOMPARE(m_manager.selectExtensionId(QStringLiteral("PNG")), 5u);
    QVERIFY2(log.messages().isEmpty(), qPrintable(log.messages().join('\n')));

    // Asking for a pixmap is different: there a missing image is worth a message.
    QVERIFY(m_manager.getPixmapForThisImage(quint32(42)).isNull());
    QVERIFY(log.contains(QStringLiteral("Image not found  42")));
}

void TestOifDbImagesManager::selectsByCategoryFilterAndDevice()
{
    // The first image gets its device and category from this one call. The second one is inserted
    // bare and linked to its device and filter by hand, so the two share no link.
    const quint32 a = m_manager.insertHovizImage(writeImage(m_dir->path(), "a.png", 5, 5, "PNG"), "a",
                                                 CategoryUserImages);
    const quint32 b = m_manager.insertImage(writeImage(m_dir->path(), "b.png", 5, 5, "PNG"), "b");
    m_manager.insertDeviceForThisImage(b, DeviceJemvot);
    m_manager.insertFilterForThisImage(a, FilterB2);
    m_manager.insertFilterForThisImage(b, FilterFlat);

    // Reduces a result to the file names joined by commas; a query without rows gives an empty
    // string.
    auto keys = [](QSqlQuery query) {
        QStringList k;
        while (query.next())
            k << query.value(OifDbImagesManager::ColumnName).toString();
        return k.join(',');
    };
    QCOMPARE(keys(m_manager.selectUserImages()), QStringLiteral("a.png"));
    QCOMPARE(keys(m_manager.selectImages(FilterFlat)), QStringLiteral("b.png"));
    QCOMPARE(keys(m_manager.selectImages(DeviceHoviz, FilterB2)), QStringLiteral("a.png"));
    // Image a has the device and image b has the filter, but neither has both, so nothing may be
    // found.
    QCOMPARE(keys(m_manager.selectImages(DeviceHoviz, FilterFlat)), QString());
    QCOMPARE(m_manager.selectOjemvotImageIndex("b.png", FilterFlat), b);
    QCOMPARE(m_manager.selectOjemvotImageIndex("b.png", FilterB2), 0u);  // only under another filter

    QSqlQuery categories = m_manager.selectCategories();
    // Jumping to the last row shows that the list is sorted by key and ends with the user images.
    QVERIFY(categories.last());
    QCOMPARE(categories.value(0).toUInt(), 8u);
    QCOMPARE(categories.value(1).toString(), QStringLiteral("User images"));
}

void TestOifDbImagesManager::lookupByFolderSuffixWithoutWildcards()
{
    const QString folder = m_dir->path() + QStringLiteral("/Img/hoviz/B1");
    const quint32 id = m_manager.insertImage(writeImage(folder, "f.png", 5, 5, "PNG"), "f.png");
    const quint32 other = m_manager.insertImage(writeImage(m_dir->path() + "/Img/a_b%c", "g.png", 5, 5, "PNG"), "g");

    QCOMPARE(OifDbImagesManager::getIdImageFromPath("f.png", "hoviz/B1"), qint32(id));
    // The folder is compared with the end of the stored directory, so the last part of it is
    // enough.
    QCOMPARE(OifDbImagesManager::getIdImageFromPath("f.png", "B1"), qint32(id));
    QCOMPARE(OifDbImagesManager::getIdImageFromPath("g.png", "a_b%c"), qint32(other));
    LogCapture log;
    // "_" and "%" of a folder name match only themselves.
    QCOMPARE(OifDbImagesManager::getIdImageFromPath("f.png", "hoviz_B1"), -1);
    // As a LIKE pattern, % would match any folder and hoviz_B1 would match hoviz/B1; taken
    // literally, neither is the end of a stored directory.
    QCOMPARE(OifDbImagesManager::getIdImageFromPath("f.png", "%"), -1);
    // The stored folder is a_b%c, which the pattern a%c would match.
    QCOMPARE(OifDbImagesManager::getIdImageFromPath("g.png", "a%c"), -1);
    // Ending in B1 is not enough when more of the path is given: the stored directory has hoviz
    // before it.
    QCOMPARE(OifDbImagesManager::getIdImageFromPath("f.png", "jemvot/B1"), -1);
    QVERIFY(log.messages(QtWarningMsg).contains(QStringLiteral(
        "Image with the name ' \"f.png\" ' in path ' \"jemvot/B1\" ' in database not found !")));
}

void TestOifDbImagesManager::failingStatementIsReportedByResult()
{
    // The tables that refer to images go first, so no drop leaves a table pointing to one that is
    // gone.
    OifDbConnector::getInstance()->executeQuery(QStringLiteral("DROP TABLE okvo0xSorter"));
    OifDbConnector::getInstance()->executeQuery(QStringLiteral("DROP TABLE devices_Images"));
    OifDbConnector::getInstance()->executeQuery(QStringLiteral("DROP TABLE imageFilters_Images"));
    OifDbConnector::getInstance()->executeQuery(QStringLiteral("DROP TABLE categories_Images"));
    OifDbConnector::getInstance()->executeQuery(QStringLiteral("DROP TABLE images"));
    LogCapture log;
    // The failed query is still handed back and has no row, so a caller that just loops over
    // next() sees an empty result; the cause is in the log.
    QVERIFY(!m_manager.selectImage(quint32(1)).next());
    QVERIFY(log.containsPart(QStringLiteral(
        "Can't select the image with the primary key  1  in database:  \"no such table: images")));
    // The value for a failure depends on the method: -1 for the lookup by folder, 0 for an insert
    // and for the lookup by name, and a null pixmap for a picture.
    QCOMPARE(OifDbImagesManager::getIdImageFromPath("a.png", "x"), -1);
    QVERIFY(log.containsPart(QStringLiteral("Fail to query/select the image with the name '")));
    QCOMPARE(m_manager.insertImage(writeImage(m_dir->path(), "n.png", 5, 5, "PNG"), "n"), 0u);
    QVERIFY(log.containsPart(QStringLiteral("in Sql table: no such table: images")));
    QVERIFY(m_manager.getPixmapForThisImage("n.png").isNull());
    QCOMPARE(m_manager.getImageIdByName("n.png"), 0);
}

void TestOifDbImagesManager::sortKeepsMovesOrInsertsOneRow()
{
    const quint32 a = m_manager.insertImage(writeImage(m_dir->path(), "a.png", 5, 5, "PNG"), "a");
    const quint32 b = m_manager.insertImage(writeImage(m_dir->path(), "b.png", 5, 5, "PNG"), "b");
    // The same query object is passed to all calls below and has to be reusable after each of
    // them.
    QSqlQuery query(OifDbConnector::getInstance()->getDatabase());
    {
        LogCapture log;
        // The image has no place yet, so this call takes the path that inserts a row.
        QVERIFY(OifDbImagesManager::sortOkvo0xImage(query, CategoryVarious, 2, a));
        // a new image's missing place is warned about, then made
        QCOMPARE(log.messages(QtWarningMsg), QStringList(QStringLiteral(
            "Can't find position for the image index %1 with the category 7 in the okvo0xSorter").arg(a)));
        QCOMPARE(log.messages(QtInfoMsg),
                 QStringList(QStringLiteral("Image index %1 with the category 7 added at position 2 in the "
                                            "okvo0xSorter").arg(a)));
    }
    {
        LogCapture log;  // an unlisted image stands last, at the largest position
        // The value is 4294967295, which does not fit a signed 32-bit integer and has to pass
        // through the query and the log unchanged.
        QVERIFY(OifDbImagesManager::sortOkvo0xImage(query, CategoryVarious, 0xFFFFFFFFu, b));
        QVERIFY(log.messages(QtInfoMsg).contains(QStringLiteral(
            "Image index %1 with the category 7 added at position 4294967295 in the okvo0xSorter").arg(b)));
        // Image b moves from the last place to 2, where a already stands; a position may be
        // shared.
        OifDbImagesManager::sortOkvo0xImage(query, CategoryVarious, 2, b);
    }
    {
        LogCapture log;  // already there: nothing written, nothing logged
        // Read right before the call, so that the inserts and the move above do not count.
        const quint64 writes = OifDbConnector::writeCount();
        QVERIFY(OifDbImagesManager::sortOkvo0xImage(query, CategoryVarious, 2, a));
        QVERIFY(log.messages().isEmpty());
        QCOMPARE(OifDbConnector::writeCount(), writes);
    }
    {
        LogCapture log;
        // Position 0 is a real place, the first one, and must not be taken for a missing value.
        QVERIFY(OifDbImagesManager::sortOkvo0xImage(query, CategoryVarious, 0, a));
        QCOMPARE(log.messages(QtWarningMsg),
                 QStringList(QStringLiteral("Image index %1 is in the category 7  but at position "
                                            "QVariant(qlonglong, 2) while it should be at position 0").arg(a)));
        QCOMPARE(log.messages(QtInfoMsg),
                 QStringList(QStringLiteral("Image index %1 is in the category 7 is now at position 0").arg(a)));
    }
    // Each image still has exactly one row: a was moved from 2 to 0 and b from the last place to
    // 2, without a second entry.
    QCOMPARE(column("SELECT fk_imageId || ':' || position FROM okvo0xSorter ORDER BY fk_imageId"),
             QStringList({QStringLiteral("%1:0").arg(a), QStringLiteral("%1:2").arg(b)}));
}

void TestOifDbImagesManager::sorterListsByPosition()
{
    // The image that belongs at the end is inserted first and has the smaller key and the later
    // name, so neither an order by key nor one by name would give the expected result.
    const quint32 unlisted = m_manager.insertImage(writeImage(m_dir->path(), "z.png", 5, 5, "PNG"), "z");
    const quint32 listed = m_manager.insertImage(writeImage(m_dir->path(), "y.png", 5, 5, "PNG"), "y");
    // Only this image is linked to the device, which decides the last check of the test.
    m_manager.insertDeviceForThisImage(unlisted, DeviceOkvo0x);
    m_manager.sortOkvo0xImage(CategoryVarious, 4294967295u, unlisted);
    m_manager.sortOkvo0xImage(CategoryVarious, 3, listed);

    LogCapture log;
    QVERIFY(!m_manager.selectOkvo0xImagesInSorter(CategoryAudio).next());
    QVERIFY(log.messages().isEmpty());
    QSqlQuery rows = m_manager.selectOkvo0xImagesInSorter(CategoryVarious);
    QVERIFY(rows.next());
    // Column 1 holds the position, 2 the image key, 3 the file name and 4 the blob.
    QCOMPARE(rows.value(2).toUInt(), listed);
    QCOMPARE(rows.value(3).toString(), QStringLiteral("y.png"));
    QVERIFY(rows.next());
    // Read as a 64-bit number, since the largest position is beyond the range of int.
    QCOMPARE(rows.value(1).toLongLong(), 4294967295LL);
    QCOMPARE(rows.value(2).toUInt(), unlisted);
    QVERIFY(!rows.value(4).toByteArray().isEmpty());

    QSqlQuery touch(OifDbConnector::getInstance()->getDatabase());
    // Fills the query passed in and returns only images linked to the device, so y.png does not
    // appear although it has a place in the order.
    OifDbImagesManager::selectOkvo0xImages(touch);
    QVERIFY(touch.next());
    QCOMPARE(touch.value("imageId").toUInt(), unlisted);
    QCOMPARE(touch.value("imageName").toString(), QStringLiteral("z.png"));
    QVERIFY(!touch.next());
}

void TestOifDbImagesManager::defaultImageByName()
{
    const quint32 floor = m_manager.insertImage(writeImage(m_dir->path(), "0127.png", 5, 5, "PNG"), "f");
    QCOMPARE(m_manager.getImageIdByName("0127.png"), int(floor));
    // An unknown name falls back to the image 0005.png. It is not stored yet, so the result is 0.
    QCOMPARE(m_manager.getImageIdByName("9999.png"), 0);
    const quint32 fallback = m_manager.insertImage(writeImage(m_dir->path(), "0005.png", 5, 5, "PNG"), "d");
    // The same call now finds the fallback and returns its key, so a result other than 0 does not
    // prove that the requested name exists.
    QCOMPARE(m_manager.getImageIdByName("9999.png"), int(fallback));
}

QTEST_MAIN(TestOifDbImagesManager)
#include "tst_oifdbimagesmanager.moc"
