#ifndef OIFDBIMAGESMANAGER_H
#define OIFDBIMAGESMANAGER_H

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include "oifdbkeys.h"

// The query layer of the images database. It keeps no state: every call
// runs on the calling thread's connection and reports failure by its result
// plus one warning that quotes the database's error; nothing is thrown.
//
// Selects of whole images return the standard image row, read by index:
// 0 pk_imageId, 1 imageDisplayName, 2 imagePath, 3 imageName,
// 4 imageDirectory, 5 imageBinary, 6 fk_imageExtensionId, 7 imageWidth,
// 8 imageHeight, 9 imagePixelDepth, 10 checksum.
class OifDbImagesManager {
public:
    enum ImageColumn {
        ColumnId = 0,
        ColumnDisplayName,
        ColumnPath,
        ColumnName,
        ColumnDirectory,
        ColumnBinary,
        ColumnExtensionId,
        ColumnWidth,
        ColumnHeight,
        ColumnPixelDepth,
        ColumnChecksum
    };

    // Reading.
    QSqlQuery selectImage(const quint32 &imageId);
    QSqlQuery selectImage(const QString &imageName);
    QSqlQuery selectImages(const ImageCategoriesPK &category);
    // The statements of the two selectImage, bound by ":imageId" and
    // ":imageName", for lookups that run one of them many times.
    static QString selectImageByIdStatement();
    static QString selectImageByNameStatement();
    QSqlQuery selectImages(const ImageFiltersPK &filter);
    QSqlQuery selectImages(const DevicesPK &device, const ImageFiltersPK &filter);
    QSqlQuery selectUserImages();
    QSqlQuery selectCategories();
    quint32 selectOjemvotImageIndex(const QString &imageName, const ImageFiltersPK &filter);
    // Key of the image `imageName` whose folder ends with `imagePath`; -1
    // when there is none or the lookup failed.
    static qint32 getIdImageFromPath(const QString &imageName, const QString &imagePath);
    // The same for a lookup made before the image can be stored (the system
    // images a start adds): an image not there is no miss and says nothing.
    // A failed statement still warns and sets `failed` when given.
    static qint32 storedImageId(const QString &imageName, const QString &imagePath, bool *failed = nullptr);
    QPixmap getPixmapForThisImage(const quint32 &imageId);
    QPixmap getPixmapForThisImage(const QString &imageName);
    static QPixmap getPixmapFromBlob(const QVariant &blob);

    // Touch-screen order.
    static void selectOkvo0xImagesInSorter(QSqlQuery &query, const ImageCategoriesPK &category);
    QSqlQuery selectOkvo0xImagesInSorter(const ImageCategoriesPK &category);
    static void selectOkvo0xImages(QSqlQuery &query);
    static bool sortOkvo0xImage(QSqlQuery &query, const ImageCategoriesPK &category,
                                const quint32 &position, const quint32 &imageId);
    void sortOkvo0xImage(const ImageCategoriesPK &category, const quint32 &position,
                         const quint32 &imageId);
    // Gives an image just stored its first place in `category`: it has no
    // place to look up yet.
    static bool addOkvo0xImage(QSqlQuery &query, const ImageCategoriesPK &category, const quint32 &position,
                               const quint32 &imageId);
    // Key of the image `name`, else of "0005.png", else 0; changes nothing.
    int getImageIdByName(const QString &name);

    // Writing. The inserts return the new key or 0; the other writes return
    // whether their statement ran.
    quint32 insertImage(const QString &path, const QString &displayName);
    quint32 insertImageWithoutBlob(const QString &path, const QString &displayName);
    quint32 insertHovizImage(const QString &path, const QString &displayName,
                             const ImageCategoriesPK &category);
    bool insertDeviceForThisImage(const quint32 &imageId, const DevicesPK &device);
    bool insertFilterForThisImage(const quint32 &imageId, const ImageFiltersPK &filter);
    bool insertCategoryForThisImage(const quint32 &imageId, const ImageCategoriesPK &category);
    // `column` must be one of the text columns imageName, imageDisplayName,
    // imageDirectory or imagePath; any other name is refused.
    bool updateImage(const quint32 &imageId, const QString &column, const QString &value);
    bool updateImageDisplayName(const quint32 &imageId, const QString &displayName);
    // Size and depth come from `image`, the stored bytes are `blob`.
    bool updateImageBlob(const quint32 &imageId, const QImage &image, const QByteArray &blob);
    bool updateImageBlob(const quint32 &imageId, const QSize &size, int pixelDepth,
                         const QByteArray &blob);
    bool deleteImage(const quint32 &imageId);
    quint32 selectExtensionId(const QString &extensionName);

    static QByteArray getBlobFromPixmap(const QPixmap &pixmap, const QString &format);
    // The same for images decoded outside the GUI thread.
    static QByteArray getBlobFromImage(const QImage &image, const QString &format);
    static QByteArray getChecksumFromBlob(const QByteArray &blob);

private:
    quint32 insertImageRow(const QString &path, const QString &displayName, bool withBlob);
};

#endif // OIFDBIMAGESMANAGER_H
