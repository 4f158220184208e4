/*
 * Builds and runs the read queries on the images table and its link tables. They go the same way:
 * prepared() gives a query on the connection, the named values are bound, OifDbConnector::run
 * executes it, and a failure is logged with errorText(). Methods that return a query do so even
 * after a failure, and it stands before its first row, so a caller has to call first() or next()
 * before reading a value. The pixmap getters go one step further and decode the image bytes of the
 * first row.
 */
#include "oifdbimagesmanager.h"

#include <QDebug>
#include <QSqlError>

#include "oifdbconnector.h"
#include "oifdbimagesmanager_p.h"

namespace OifDbQuery {

namespace {
QString &prepareError()
{
    // One text per thread, so a prepare that fails on one thread never shows up in another
    // thread's warning.
    static thread_local QString error;
    return error;
}
} // namespace

void prepare(QSqlQuery &query, const QString &statement)
{
    // Success has to clear the text of an earlier failure, or errorText would keep quoting it for
    // statements that prepared well.
    if (query.prepare(statement))
        prepareError().clear();
    else
        prepareError() = query.lastError().text();
}

QSqlQuery prepared(const QString &statement)
{
    QSqlQuery query(OifDbConnector::getInstance()->getDatabase());
    prepare(query, statement);
    return query;
}

QString errorText(const QSqlQuery &query)
{
    // The recorded text comes from the thread's latest prepare and not from the query passed in,
    // so ask for it before preparing another statement.
    return prepareError().isEmpty() ? query.lastError().text() : prepareError();
}

// The order must match ImageColumn: imageBinary stands sixth here and ColumnBinary is 5. A column
// moved or inserted in the middle makes readers by index take the wrong field without any error.
// The table prefix keeps the names unambiguous in the joins.
QString imageColumns()
{
    return QStringLiteral(
        "images.pk_imageId, images.imageDisplayName, images.imagePath, images.imageName, "
        "images.imageDirectory, images.imageBinary, images.fk_imageExtensionId, "
        "images.imageWidth, images.imageHeight, images.imagePixelDepth, images.checksum");
}

} // namespace OifDbQuery

using namespace OifDbQuery;

QString OifDbImagesManager::selectImageByIdStatement()
{
    return QStringLiteral("SELECT %1 FROM images WHERE images.pk_imageId = :imageId").arg(imageColumns());
}

QString OifDbImagesManager::selectImageByNameStatement()
{
    return QStringLiteral("SELECT %1 FROM images WHERE images.imageName = :imageName").arg(imageColumns());
}

// An unknown key is not a failure: the statement runs, nothing is logged, and the query has no
// row.
QSqlQuery OifDbImagesManager::selectImage(const quint32 &imageId)
{
    QSqlQuery query = prepared(selectImageByIdStatement());
    query.bindValue(QStringLiteral(":imageId"), imageId);
    if (!OifDbConnector::run(query))
        qWarning() << "Can't select the image with the primary key " << imageId << " in database: "
                   << errorText(query);
    return query;
}

// Nothing here requires names to be unique, so several rows may come back, in no set order.
// Callers in this layer take the first.
QSqlQuery OifDbImagesManager::selectImage(const QString &imageName)
{
    QSqlQuery query = prepared(selectImageByNameStatement());
    query.bindValue(QStringLiteral(":imageName"), imageName);
    if (!OifDbConnector::run(query))
        qWarning() << "Can't select the image with the name '" << imageName << "' in database: "
                   << errorText(query);
    return query;
}

QSqlQuery OifDbImagesManager::selectImages(const ImageCategoriesPK &category)
{
    // The inner join starts from the links, so an image without a link to the category is left
    // out.
    QSqlQuery query = prepared(QStringLiteral(
        "SELECT %1 FROM categories_Images INNER JOIN images ON categories_Images.fk_imageId = images.pk_imageId "
        "WHERE categories_Images.fk_categoryId = :categoryId").arg(imageColumns()));
    query.bindValue(QStringLiteral(":categoryId"), int(category));
    if (!OifDbConnector::run(query))
        qWarning() << "Can't select images with the category index " << int(category) << " in database: "
                   << errorText(query);
    return query;
}

QSqlQuery OifDbImagesManager::selectImages(const ImageFiltersPK &filter)
{
    QSqlQuery query = prepared(QStringLiteral(
        "SELECT %1 FROM images INNER JOIN imageFilters_Images ON imageFilters_Images.fk_imageId = images.pk_imageId "
        "WHERE imageFilters_Images.fk_imageFilterId = :filterId").arg(imageColumns()));
    query.bindValue(QStringLiteral(":filterId"), int(filter));
    if (!OifDbConnector::run(query))
        qWarning() << "Can't select images with the filter index " << int(filter) << " in database: "
                   << errorText(query);
    return query;
}

QSqlQuery OifDbImagesManager::selectImages(const DevicesPK &device, const ImageFiltersPK &filter)
{
    // Both joins must match: an image linked to the device but not to the filter is not returned.
    QSqlQuery query = prepared(QStringLiteral(
        "SELECT %1 FROM images "
        "INNER JOIN devices_Images ON devices_Images.fk_imageId = images.pk_imageId "
        "INNER JOIN imageFilters_Images ON imageFilters_Images.fk_imageId = images.pk_imageId "
        "WHERE devices_Images.fk_deviceId = :deviceId AND imageFilters_Images.fk_imageFilterId = :filterId")
                                   .arg(imageColumns()));
    query.bindValue(QStringLiteral(":deviceId"), int(device));
    query.bindValue(QStringLiteral(":filterId"), int(filter));
    if (!OifDbConnector::run(query))
        qWarning() << "Can't select images for the given device with index " << int(device)
                   << " in database: " << errorText(query);
    return query;
}

QSqlQuery OifDbImagesManager::selectUserImages()
{
    return selectImages(CategoryUserImages);
}

QSqlQuery OifDbImagesManager::selectCategories()
{
    QSqlQuery query = prepared(QStringLiteral("SELECT pk_categoryId, categoryName FROM categories"));
    if (!OifDbConnector::run(query))
        qWarning() << "Can't select categories" << errorText(query);
    return query;
}

// Returns 0 both when the statement fails and when no image matches; only the failure is logged.
// The "id" alias in the select is the name the value is read by.
quint32 OifDbImagesManager::selectOjemvotImageIndex(const QString &imageName, const ImageFiltersPK &filter)
{
    QSqlQuery query = prepared(QStringLiteral(
        "SELECT images.pk_imageId AS id FROM images "
        "INNER JOIN imageFilters_Images ON imageFilters_Images.fk_imageId = images.pk_imageId "
        "WHERE images.imageName = :imageName AND imageFilters_Images.fk_imageFilterId = :filterId"));
    query.bindValue(QStringLiteral(":imageName"), imageName);
    query.bindValue(QStringLiteral(":filterId"), int(filter));
    if (!OifDbConnector::run(query)) {
        qWarning() << "Can't select the Ojemvot image " << imageName << " in database with filter "
                   << int(filter) << ": " << errorText(query);
        return 0;
    }
    if (!query.first())
        return 0;
    return query.value(QStringLiteral("id")).toUInt();
}

qint32 OifDbImagesManager::getIdImageFromPath(const QString &imageName, const QString &imagePath)
{
    bool failed = false;
    const qint32 id = storedImageId(imageName, imagePath, &failed);
    // A failed statement was already logged by storedImageId, so only a real miss is reported
    // here.
    if (id < 0 && !failed)
        qWarning() << "Image with the name '" << imageName << "' in path '" << imagePath
                   << "' in database not found !";
    return id;
}

qint32 OifDbImagesManager::storedImageId(const QString &imageName, const QString &imagePath, bool *failed)
{
    // The folder is matched as a suffix; its own "%", "_" and "\" are escaped
    // so that a folder name never acts as a pattern.
    QString escaped = imagePath;
    // The backslash must be replaced first. "a_b" becomes "a\_b"; if backslashes came last, the
    // one just added would be doubled to "a\\_b" and the underscore would be a wildcard again.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('%'), QLatin1String("\\%"))
        .replace(QLatin1Char('_'), QLatin1String("\\_"));
    QSqlQuery query = prepared(QStringLiteral(
        "SELECT images.pk_imageId FROM images "
        "WHERE images.imageName = :imageName AND images.imageDirectory LIKE :imagePath ESCAPE '\\'"));
    query.bindValue(QStringLiteral(":imageName"), imageName);
    // The leading "%" is added after the escaping so that it stays a wildcard. "pics/a_b" gives
    // "%pics/a\_b", which matches "/home/pics/a_b" but not "/home/pics/axb". An empty path leaves
    // just "%", which matches any stored folder.
    query.bindValue(QStringLiteral(":imagePath"), QString(QLatin1Char('%') + escaped));
    if (!OifDbConnector::run(query)) {
        qWarning() << "Fail to query/select the image with the name '" << imageName << "' in path '"
                   << imagePath << "' in database: " << errorText(query);
        qDebug() << query.lastQuery();
        if (failed)
            *failed = true;
        return -1;
    }
    // A miss also gives -1 but leaves `failed` untouched, so the caller must set its flag to false
    // beforehand.
    return query.first() ? query.value(0).toInt() : -1;
}

QPixmap OifDbImagesManager::getPixmapForThisImage(const quint32 &imageId)
{
    // Without a row, value() gives an invalid variant, which turns into empty bytes and then a
    // null pixmap. The caller sees a miss by testing isNull().
    QSqlQuery query = selectImage(imageId);
    if (!query.first())
        qWarning() << "Image not found " << imageId;
    return getPixmapFromBlob(query.value(ColumnBinary));
}

QPixmap OifDbImagesManager::getPixmapForThisImage(const QString &imageName)
{
    QSqlQuery query = selectImage(imageName);
    if (!query.first())
        qWarning() << "Image not found " << imageName;
    return getPixmapFromBlob(query.value(ColumnBinary));
}

QPixmap OifDbImagesManager::getPixmapFromBlob(const QVariant &blob)
{
    QPixmap pixmap;
    // The format is detected from the bytes themselves; bytes that can't be decoded leave the
    // pixmap null.
    pixmap.loadFromData(blob.toByteArray());
    return pixmap;
}
