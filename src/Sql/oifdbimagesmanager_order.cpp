/*
 * Keeps and reads the place of each image within a category, stored as rows of okvo0xSorter. The
 * static methods work on a query the caller passes in, so that one object can serve a long run of
 * images; each use clears it and prepares it anew, which drops whatever result it held.
 * sortOkvo0xImage compares the stored place with the wanted one and then updates it, leaves it or
 * hands over to addOkvo0xImage. Failures are logged here, and the methods returning bool also give
 * false.
 */
#include "oifdbimagesmanager.h"

#include <QDebug>
#include <QSqlError>

#include "oifdbconnector.h"
#include "oifdbimagesmanager_p.h"

using namespace OifDbQuery;

void OifDbImagesManager::selectOkvo0xImagesInSorter(QSqlQuery &query, const ImageCategoriesPK &category)
{
    query.clear();
    // These rows are not the standard image row, so ImageColumn doesn't apply: 0 is the category,
    // 1 the position, 2 the image key, 3 the name and 4 the bytes.
    prepare(query, QStringLiteral(
        "SELECT okvo0xSorter.fk_categoryId, okvo0xSorter.position, images.pk_imageId, images.imageName, "
        "images.imageBinary FROM okvo0xSorter INNER JOIN images ON okvo0xSorter.fk_imageId = images.pk_imageId "
        "WHERE okvo0xSorter.fk_categoryId = :categoryId "
        "ORDER BY okvo0xSorter.fk_categoryId ASC, okvo0xSorter.position ASC"));
    query.bindValue(QStringLiteral(":categoryId"), int(category));
    if (!OifDbConnector::run(query))
        qWarning() << "Can't select images with the filter index " << int(category) << " in database: "
                   << errorText(query);
}

// The same select on a query of its own, for callers that have none to reuse.
QSqlQuery OifDbImagesManager::selectOkvo0xImagesInSorter(const ImageCategoriesPK &category)
{
    QSqlQuery query(OifDbConnector::getInstance()->getDatabase());
    selectOkvo0xImagesInSorter(query, category);
    return query;
}

void OifDbImagesManager::selectOkvo0xImages(QSqlQuery &query)
{
    query.clear();
    // Picks images by their device link and not by the sorter, so images without a position are
    // returned too, in no set order.
    prepare(query, QStringLiteral(
        "SELECT images.pk_imageId AS imageId, images.imageName AS imageName FROM images "
        "INNER JOIN devices_Images ON devices_Images.fk_imageId = images.pk_imageId "
        "WHERE devices_Images.fk_deviceId = :devId"));
    query.bindValue(QStringLiteral(":devId"), int(DeviceOkvo0x));
    if (!OifDbConnector::run(query))
        qWarning() << "Can't select OKVO0x images in database: " << errorText(query);
}

namespace {

// The statement must contain :categoryId, :position and :imageId. They are bound by name, so the
// UPDATE and the INSERT can list them in a different order. Logging is left to the caller, which
// finds the error still in `query`.
bool runSortRow(QSqlQuery &query, const QString &statement, int category, quint32 position, quint32 imageId)
{
    query.clear();
    prepare(query, statement);
    query.bindValue(QStringLiteral(":categoryId"), category);
    query.bindValue(QStringLiteral(":position"), position);
    query.bindValue(QStringLiteral(":imageId"), imageId);
    return OifDbConnector::run(query);
}

} // namespace

// Brings one image to `position` and writes only when needed. With 3 stored, asking for 3 changes
// nothing, asking for 5 updates the row, and an image without a row gets one inserted. The
// positions of other images are not shifted, so the caller has to number them all consistently.
bool OifDbImagesManager::sortOkvo0xImage(QSqlQuery &query, const ImageCategoriesPK &category,
                                         const quint32 &position, const quint32 &imageId)
{
    const int c = int(category);
    query.clear();
    prepare(query, QStringLiteral("SELECT position FROM okvo0xSorter "
                                 "WHERE fk_categoryId = :categoryId AND fk_imageId = :imageId"));
    query.bindValue(QStringLiteral(":categoryId"), c);
    query.bindValue(QStringLiteral(":imageId"), imageId);
    if (!OifDbConnector::run(query)) {
        qWarning() << "Unable search image position using query" << query.lastQuery()
                   << errorText(query);
        return false;
    }
    if (query.first()) {
        const QVariant stored = query.value(0);
        // Compared in 64 bits because a quint32 position can exceed the int range: 4294967295
        // stays 4294967295 on both sides.
        if (stored.toLongLong() == qint64(position))
            return true;
        qWarning() << "Image index" << imageId << "is in the category" << c << " but at position" << stored
                   << "while it should be at position" << position;
        // Reuses the query that found the row, which ends that result; the old position has been
        // read by now.
        if (!runSortRow(query, QStringLiteral("UPDATE okvo0xSorter SET position = :position "
                                              "WHERE fk_categoryId = :categoryId AND fk_imageId = :imageId"),
                        c, position, imageId)) {
            qWarning() << "Unable to update position of the image index" << imageId << "with the category" << c
                       << "to position" << position << errorText(query);
            return false;
        }
        qInfo() << "Image index" << imageId << "is in the category" << c << "is now at position" << position;
        return true;
    }

    qWarning() << "Can't find position for the image index" << imageId << "with the category" << c
             << "in the okvo0xSorter";
    return addOkvo0xImage(query, category, position, imageId);
}

// Inserts without looking for an existing row, so call it only for an image that has no place in
// the category; otherwise use sortOkvo0xImage.
bool OifDbImagesManager::addOkvo0xImage(QSqlQuery &query, const ImageCategoriesPK &category,
                                        const quint32 &position, const quint32 &imageId)
{
    const int c = int(category);
    if (!runSortRow(query, QStringLiteral("INSERT INTO okvo0xSorter (fk_categoryId, position, fk_imageId) "
                                          "VALUES (:categoryId, :position, :imageId)"),
                    c, position, imageId)) {
        qWarning() << "Can't add the image index" << imageId << "with the category" << c << "at position"
                   << position << " for the OKVO0X: " << errorText(query);
        return false;
    }
    // an unlisted image stands at the largest position, after every listed one
    qInfo() << "Image index" << imageId << "with the category" << c << "added at position" << position
            << "in the okvo0xSorter";
    return true;
}

void OifDbImagesManager::sortOkvo0xImage(const ImageCategoriesPK &category, const quint32 &position,
                                         const quint32 &imageId)
{
    QSqlQuery query(OifDbConnector::getInstance()->getDatabase());
    // The result is dropped; a caller that must know whether the write worked needs the static
    // overload.
    sortOkvo0xImage(query, category, position, imageId);
}

int OifDbImagesManager::getImageIdByName(const QString &name)
{
    QSqlQuery query = selectImage(name);
    // first() is also false after a failed select, so an error leads to the fallback image just as
    // an unknown name does.
    if (query.first())
        return query.value(ColumnId).toInt();
    query = selectImage(QStringLiteral("0005.png"));
    if (query.first())
        return query.value(ColumnId).toInt();
    return 0;
}
