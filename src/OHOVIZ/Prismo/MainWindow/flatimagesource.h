#ifndef FLATIMAGESOURCE_H
#define FLATIMAGESOURCE_H

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

#include "ohovizdimensions.h"

struct FlatImageItem {
    quint32 imageId = 0;
    QPixmap pixmap;
};

// The flat pictures of the colour LCD push-button (one-colour drawings with
// an alpha channel, filter "FLAT" of the images database) and their forms
// recoloured into each theme applied so far. Masks are made once; a theme's
// pictures are recoloured once, in parallel.
class FlatImageSource {
public:
    FlatImageSource();
    FlatImageSource(const FlatImageSource &) = delete;
    FlatImageSource &operator=(const FlatImageSource &) = delete;

    void applyTheme(const QString &name, QColor &background, QColor &foreground);
    QHash<quint32, QPixmap> recolourAll(QColor &background, QColor &foreground);
    QString currentTheme() const { return m_currentTheme; }

    QPixmap themedPixmap(const quint32 &imageId) const;
    QPixmap themedPixmap(const QString &imageName, const OhovizDimensions::GridSize &size) const;
    QPixmap themedPixmap(const QString &imageName) const;
    quint32 flatImageId(const QString &imageName, const OhovizDimensions::GridSize &size) const;
    quint32 flatImageIdForGridSize(const quint32 &imageId, const OhovizDimensions::GridSize &size) const;
    QPixmap bulbPixmap(const bool &off, const OhovizDimensions::GridSize &size) const;
    QList<FlatImageItem> themedPixmaps(const OhovizDimensions::GridSize &size) const;

    // Every pixel drawn in the mask becomes the foreground (edges blended by
    // their alpha), every other the background; all opaque.
    static QImage recolour(QImage image, QImage mask, QColor foreground, QColor &background);
    static QImage recolourImage(const quint32 &imageId, QColor &foreground, QColor &background);
    static QImage alphaMaskOf(const QImage &image);

private:
    struct FlatImage {
        QPixmap picture;
        QImage alphaMask;
    };
    void loadFlatImages();

    QHash<quint32, FlatImage> m_images;
    QHash<QString, QHash<int, quint32>> m_imageIds;
    QHash<QString, QHash<quint32, QPixmap>> m_themedPixmaps;
    QString m_currentTheme;
};

#endif // FLATIMAGESOURCE_H
