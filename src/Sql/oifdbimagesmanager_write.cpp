/*
 * Writes images and their links, and turns pictures into the bytes and checksum that are stored.
 * An insert reads the file, encodes it or takes a one-byte placeholder, stores the row and returns
 * its key, which the link inserts then need. An image added without its blob gets its bytes, size,
 * depth and checksum later through updateImageBlob. Both ways compute the checksum from the very
 * bytes they store, so the two columns agree. No transaction is opened here, so a caller that
 * needs several writes to succeed or fail together has to open one.
 */
#include "oifdbimagesmanager.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSqlError>

#include "oifdbconnector.h"
#include "oifdbimagesmanager_p.h"

using namespace OifDbQuery;

namespace {

// The one-byte blob of a row whose image is encoded later.
const QByteArray kPlaceholderBlob(" ", 1);

// The only columns the text update may name: the statement is built from
// this list, never from the caller's text.
const QStringList &textColumns()
{
    static const QStringList kColumns = {
        QStringLiteral("imageName"), QStringLiteral("imageDisplayName"),
        QStringLiteral("imageDirectory"), QStringLiteral("imagePath")};
    return kColumns;
}

} // namespace

quint32 OifDbImagesManager::insertImageRow(const QString &path, const QString &displayName, bool withBlob)
{
    QImageReader reader(path);
    // Checks that the file exists and looks like a supported format before any database work; the
    // pixels are not decoded yet.
    if (!reader.canRead()) {
        qWarning() << QString(QStringLiteral("Can't read the image at ") + path
                              + QStringLiteral(" : is it really an readable image ?"));
        return 0;
    }
    const QFileInfo info(path);
    // Upper case because the text serves twice: as the key sought in imageExtensions and as the
    // format to encode in. "img/cat.Png" gives "PNG".
    const QString extension = info.suffix().toUpper();
    const quint32 extensionId = selectExtensionId(extension);

    // Without a blob the row gets the placeholder and a size of 1 x 1 with depth 1. These stand
    // until updateImageBlob replaces them, so they must not be read as the picture's real size.
    QByteArray blob = kPlaceholderBlob;
    int width = 1;
    int height = 1;
    int depth = 1;
    if (withBlob) {
        // QImage, not QPixmap: the import inserts on a worker thread.
        const QImage image(path);
        // The file is decoded and encoded again, so the stored bytes can differ from those on
        // disk. If decoding or encoding fails the blob is a null array, and the insert below is
        // then refused by the column.
        blob = getBlobFromImage(image, extension);
        width = image.width();
        height = image.height();
        depth = image.depth();
    }

    QSqlQuery query = prepared(QStringLiteral(
        "INSERT INTO images (imageName, imageDisplayName, imageDirectory, imagePath, imageBinary, "
        "fk_imageExtensionId, imageWidth, imageHeight, imagePixelDepth, checksum) "
        "VALUES (:name, :displayName, :directory, :path, :binary, :extensionId, :width, :height, "
        ":pixelDepth, :checksum)"));
    query.bindValue(QStringLiteral(":name"), info.fileName());
    query.bindValue(QStringLiteral(":displayName"), displayName);
    // The folder is stored absolute and without the file name, "/a/b" for "/a/b/c.png", which is
    // the text storedImageId matches by its end. The path column keeps the path as it was passed.
    query.bindValue(QStringLiteral(":directory"), info.dir().absolutePath());
    query.bindValue(QStringLiteral(":path"), path);
    query.bindValue(QStringLiteral(":binary"), blob);
    query.bindValue(QStringLiteral(":extensionId"), extensionId);
    query.bindValue(QStringLiteral(":width"), width);
    query.bindValue(QStringLiteral(":height"), height);
    query.bindValue(QStringLiteral(":pixelDepth"), depth);
    query.bindValue(QStringLiteral(":checksum"), getChecksumFromBlob(blob));
    if (!OifDbConnector::run(query)) {
        qWarning() << QString(QStringLiteral("Can't insert the image at ") + path
                              + QStringLiteral(" in Sql table: ") + errorText(query));
        return 0;
    }
    // An invalid id converts to 0, the value callers already take as failure.
    return query.lastInsertId().toUInt();
}

quint32 OifDbImagesManager::insertImage(const QString &path, const QString &displayName)
{
    return insertImageRow(path, displayName, true);
}

// Much cheaper than insertImage, since the file is probed but neither decoded nor encoded.
quint32 OifDbImagesManager::insertImageWithoutBlob(const QString &path, const QString &displayName)
{
    return insertImageRow(path, displayName, false);
}

quint32 OifDbImagesManager::insertHovizImage(const QString &path, const QString &displayName,
                                             const ImageCategoriesPK &category)
{
    const quint32 imageId = insertImage(path, displayName);
    // The links need the new key, so the image goes first and a failed insert stops here. The
    // returned key speaks for the image row only: a link that fails is logged and does not change
    // it.
    if (imageId != 0) {
        insertDeviceForThisImage(imageId, DeviceHoviz);
        insertCategoryForThisImage(imageId, category);
    }
    return imageId;
}

namespace {

// Shared body of the three link inserts. `statement` must contain :imageId and the placeholder
// given in `keyName`, and `warning` should end ready for the image key to follow.
bool insertLink(const QString &statement, const QString &keyName, int key, const quint32 &imageId,
                const char *warning)
{
    QSqlQuery query = prepared(statement);
    query.bindValue(QStringLiteral(":imageId"), imageId);
    query.bindValue(keyName, key);
    if (OifDbConnector::run(query))
        return true;
    qWarning() << warning << imageId << ": " << errorText(query);
    return false;
}

} // namespace

bool OifDbImagesManager::insertDeviceForThisImage(const quint32 &imageId, const DevicesPK &device)
{
    return insertLink(QStringLiteral("INSERT INTO devices_Images (fk_imageId, fk_deviceId) "
                                     "VALUES (:imageId, :deviceId)"),
                      QStringLiteral(":deviceId"), int(device), imageId,
                      "Can't add the device to the image with index ");
}

bool OifDbImagesManager::insertFilterForThisImage(const quint32 &imageId, const ImageFiltersPK &filter)
{
    return insertLink(QStringLiteral("INSERT INTO imageFilters_Images (fk_imageId, fk_imageFilterId) "
                                     "VALUES (:imageId, :filterId)"),
                      QStringLiteral(":filterId"), int(filter), imageId,
                      "Can't add the filter to the image with index ");
}

bool OifDbImagesManager::insertCategoryForThisImage(const quint32 &imageId, const ImageCategoriesPK &category)
{
    return insertLink(QStringLiteral("INSERT INTO categories_Images (fk_imageId, fk_categoryId) "
                                     "VALUES (:imageId, :categoryId)"),
                      QStringLiteral(":categoryId"), int(category), imageId,
                      "Can't add the category to the image with index ");
}

bool OifDbImagesManager::updateImage(const quint32 &imageId, const QString &column, const QString &value)
{
    // The comparison is exact and case-sensitive: "imageName" is accepted, "imagename" is refused
    // before any SQL is built.
    const int index = textColumns().indexOf(column);
    if (index < 0) {
        qWarning() << "Can't update the image " << imageId << " with " << column
                   << ": not a text column of the images";
        return false;
    }
    // A column name can't be bound as a parameter, so it is joined into the text, taken from the
    // list. The value and the key are bound.
    QSqlQuery query = prepared(QStringLiteral("   UPDATE images   SET ") + textColumns().at(index)
                               + QStringLiteral(" = :newValue   WHERE pk_imageId = :imageId"));
    query.bindValue(QStringLiteral(":newValue"), value);
    query.bindValue(QStringLiteral(":imageId"), imageId);
    // True means that the statement ran. A key that matches no row changes nothing and still gives
    // true.
    if (OifDbConnector::run(query))
        return true;
    qWarning() << "Can't update the image " << imageId << " with " << column
               << QString(QStringLiteral("('") + value + QStringLiteral("'): ")) << errorText(query);
    return false;
}

bool OifDbImagesManager::updateImageDisplayName(const quint32 &imageId, const QString &displayName)
{
    return updateImage(imageId, QStringLiteral("imageDisplayName"), displayName);
}

bool OifDbImagesManager::updateImageBlob(const quint32 &imageId, const QImage &image, const QByteArray &blob)
{
    return updateImageBlob(imageId, image.size(), image.depth(), blob);
}

// Replaces bytes, size, depth and checksum in one statement, so that a row never mixes old and new
// values. Nothing compares `size` and `pixelDepth` with the content of `blob`; the caller must
// pass values that belong together.
bool OifDbImagesManager::updateImageBlob(const quint32 &imageId, const QSize &size, int pixelDepth,
                                         const QByteArray &blob)
{
    QSqlQuery query = prepared(QStringLiteral(
        "UPDATE images SET imageBinary = :binary, imageWidth = :width, imageHeight = :height, "
        "imagePixelDepth = :pixelDepth, checksum = :checksum WHERE pk_imageId = :imageId"));
    query.bindValue(QStringLiteral(":binary"), blob);
    query.bindValue(QStringLiteral(":width"), size.width());
    query.bindValue(QStringLiteral(":height"), size.height());
    query.bindValue(QStringLiteral(":pixelDepth"), pixelDepth);
    query.bindValue(QStringLiteral(":checksum"), getChecksumFromBlob(blob));
    query.bindValue(QStringLiteral(":imageId"), imageId);
    if (OifDbConnector::run(query))
        return true;
    qWarning() << "Can't update the BLOB for the image " << imageId << ": " << errorText(query);
    return false;
}

bool OifDbImagesManager::deleteImage(const quint32 &imageId)
{
    QSqlQuery query(OifDbConnector::getInstance()->getDatabase());
    // Made before the DELETE is prepared and kept in scope while it runs. Being declared after
    // `query`, it is destroyed first, while the query it was given still exists.
    SqlForeignKeyEnabler enabler(query);
    prepare(query, QStringLiteral("DELETE FROM images WHERE pk_imageId = :imageId"));
    query.bindValue(QStringLiteral(":imageId"), imageId);
    // As with the updates, deleting a key that doesn't exist also gives true.
    if (OifDbConnector::run(query))
        return true;
    qWarning() << "Can't delete the image " << imageId << ": " << errorText(query);
    return false;
}

quint32 OifDbImagesManager::selectExtensionId(const QString &extensionName)
{
    QSqlQuery query = prepared(QStringLiteral(
        "SELECT pk_extensionId FROM imageExtensions WHERE extensionName = :extension"));
    query.bindValue(QStringLiteral(":extension"), extensionName);
    // The result can be ignored because first() is false on a query that failed, which ends in 0
    // as well. The text must match the stored name, and insertImageRow passes it in upper case.
    OifDbConnector::run(query);
    // an extension that is not listed has no row: 0, without a warning
    return query.first() ? query.value(0).toUInt() : 0u;
}

// QPixmap belongs to the GUI thread, so this is for callers there; the encoding itself is done on
// a QImage.
QByteArray OifDbImagesManager::getBlobFromPixmap(const QPixmap &pixmap, const QString &format)
{
    if (pixmap.isNull())
        return QByteArray();
    return getBlobFromImage(pixmap.toImage(), format);
}

QByteArray OifDbImagesManager::getBlobFromImage(const QImage &image, const QString &format)
{
    if (image.isNull())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes straight into `bytes`, which is declared first and so outlives it.
    buffer.open(QIODevice::WriteOnly);
    // Nothing written must stay a null array: it is bound as NULL, which the
    // NOT NULL blob column refuses.
    if (!image.save(&buffer, format.toUtf8().constData(), -1) || bytes.isEmpty())
        return QByteArray();
    // Reached only with a complete encoding: when save() fails, for instance because no writer
    // knows the format, bytes already written are dropped as well.
    return bytes;
}

QByteArray OifDbImagesManager::getChecksumFromBlob(const QByteArray &blob)
{
    // The 16 bytes of the MD5 digest become 32 hexadecimal digits in upper case. Stored checksums
    // have this form, so a change of case or algorithm would make them differ from new ones for
    // the same bytes.
    return QCryptographicHash::hash(blob, QCryptographicHash::Md5).toHex().toUpper();
}
