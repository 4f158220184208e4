/*
 * Loads the flat pictures from the images database, keeps an alpha mask with each, and serves
 * copies painted in a theme's colours. The constructor fills two tables: pictures by id, and ids
 * by name and grid size. applyTheme paints the whole set the first time it meets a theme name,
 * then makes that theme current. The lookups read the current theme, so until applyTheme has run
 * they return null pixmaps. Misses are silent: an unknown name or size gives id 0, and an unknown
 * id a null pixmap.
 */
#include "flatimagesource.h"

#include <QSqlQuery>
#include <QtConcurrent>

#include "oifdbimagesmanager.h"

namespace {

// Pictures with these two names are loaded and recoloured like the rest but left out of the list
// that themedPixmaps builds.
const QString kDefaultOn = QStringLiteral("0_jemvot_default_on.png");
const QString kDefaultOff = QStringLiteral("0_jemvot_default_off.png");

} // namespace

FlatImageSource::FlatImageSource()
{
    // The tables are filled once, here, so pictures added to the database later are not seen by
    // this object.
    loadFlatImages();
}

void FlatImageSource::loadFlatImages()
{
    OifDbImagesManager images;
    QSqlQuery query = images.selectImages(FilterFlat);
    while (query.next()) {
        const quint32 id = query.value(OifDbImagesManager::ColumnId).toUInt();
        const QString name = query.value(OifDbImagesManager::ColumnName).toString();
        const QPixmap picture = OifDbImagesManager::getPixmapFromBlob(query.value(OifDbImagesManager::ColumnBinary));
        const int width = int(query.value(OifDbImagesManager::ColumnWidth).toUInt());
        const int height = int(query.value(OifDbImagesManager::ColumnHeight).toUInt());
        m_images.insert(id, FlatImage{picture, alphaMaskOf(picture.toImage())});
        // One name may cover several pictures, one per grid size, which is how the same drawing is
        // found in another size. If two rows share both name and grid size, the later id replaces
        // the earlier.
        m_imageIds[name].insert(OhovizDimensions::gridSizeOfImage(width, height), id);
    }
}

// Qt gives a null mask for a Format_RGB32 picture, which has no alpha; recolour then leaves that
// picture's colours as they are.
QImage FlatImageSource::alphaMaskOf(const QImage &image)
{
    return image.isNull() ? QImage() : image.createAlphaMask();
}

// Uses no members and takes the images by value, which lets recolourAll run it on several threads
// at once.
QImage FlatImageSource::recolour(QImage image, QImage mask, QColor foreground, QColor &background)
{
    if (image.isNull())
        return image;
    // qRgb sets alpha to 255, as do the two colours of a mask made by createAlphaMask, so whole
    // pixel values can be compared.
    const QRgb drawn = qRgb(0, 0, 0);
    const QRgb empty = qRgb(255, 255, 255);
    // ARGB32 accepts any colour in setPixelColor, which an indexed format would not, and keeps the
    // alpha that is read below for blending.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    const bool hasMask = !mask.isNull() && mask.size() == image.size();
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            if (!hasMask)
                continue;
            const QRgb m = mask.pixel(x, y);
            if (m == empty) {
                out.setPixelColor(x, y, QColor(background.red(), background.green(), background.blue()));
            } else if (m == drawn) {
                const int alpha = qAlpha(out.pixel(x, y));
                if (alpha == 255) {
                    out.setPixelColor(x, y, QColor(foreground.red(), foreground.green(), foreground.blue()));
                } else {
                    // Weighs the two colours by alpha and cuts off the fraction. With alpha 100,
                    // foreground 200 and background 50, the sum is 78.4 + 30.4 = 108.8, stored as
                    // 108.
                    const double a = alpha / 255.0;
                    const auto mix = [a](int f, int b) { return int(f * a + b * (1 - a)); };
                    out.setPixelColor(x, y,
                                      QColor(mix(foreground.red(), background.red()),
                                             mix(foreground.green(), background.green()),
                                             mix(foreground.blue(), background.blue())));
                }
            }
        }
    }
    return out;
}

// Reads the picture from the database and builds its mask on every call, without touching the
// theme cache. The foreground comes first here, the reverse of applyTheme and recolourAll.
QImage FlatImageSource::recolourImage(const quint32 &imageId, QColor &foreground, QColor &background)
{
    OifDbImagesManager images;
    const QImage image = images.getPixmapForThisImage(imageId).toImage();
    return recolour(image, alphaMaskOf(image), foreground, background);
}

QHash<quint32, QPixmap> FlatImageSource::recolourAll(QColor &background, QColor &foreground)
{
    // The workers return images; pixmaps are made here, on the GUI thread,
    // the only thread where every platform allows them.
    struct Job {
        quint32 id;
        QImage image;
        QImage mask;
        QImage result;
    };
    QList<Job> jobs;
    for (auto it = m_images.cbegin(); it != m_images.cend(); ++it)
        jobs.append(Job{it.key(), it.value().picture.toImage(), it.value().alphaMask, QImage()});
    const QColor fg = foreground;
    const QColor bg = background;
    // blockingMap returns when all jobs are done, so the local list outlives the workers. Each
    // worker writes to its own job, so no lock is needed.
    QtConcurrent::blockingMap(jobs, [fg, bg](Job &job) {
        // recolour wants a reference it could modify, and the captured colour is const, so each
        // job passes its own copy.
        QColor b = bg;
        job.result = recolour(job.image, job.mask, fg, b);
    });
    QHash<quint32, QPixmap> results;
    for (const Job &job : qAsConst(jobs))
        results.insert(job.id, QPixmap::fromImage(job.result));
    return results;
}

// The cache is keyed by name alone: a second call with the same name and other colours shows the
// pictures painted the first time.
void FlatImageSource::applyTheme(const QString &name, QColor &background, QColor &foreground)
{
    if (!m_themedPixmaps.contains(name))
        m_themedPixmaps.insert(name, recolourAll(background, foreground));
    m_currentTheme = name;
}

QPixmap FlatImageSource::themedPixmap(const quint32 &imageId) const
{
    return m_themedPixmaps.value(m_currentTheme).value(imageId);
}

QPixmap FlatImageSource::themedPixmap(const QString &imageName, const OhovizDimensions::GridSize &size) const
{
    return themedPixmap(flatImageId(imageName, size));
}

// Finds a picture only if its width and height were filed under Undefined at loading.
QPixmap FlatImageSource::themedPixmap(const QString &imageName) const
{
    return themedPixmap(imageName, OhovizDimensions::Undefined);
}

quint32 FlatImageSource::flatImageId(const QString &imageName, const OhovizDimensions::GridSize &size) const
{
    return m_imageIds.value(imageName).value(size, 0);
}

// Goes from the id to the picture's name through the database, then to the id of that name in the
// wanted size. The result is 0 when the id is unknown or the name has no picture of that size.
quint32 FlatImageSource::flatImageIdForGridSize(const quint32 &imageId, const OhovizDimensions::GridSize &size) const
{
    OifDbImagesManager images;
    QSqlQuery query = images.selectImage(imageId);
    if (!query.next())
        return 0;
    return flatImageId(query.value(OifDbImagesManager::ColumnName).toString(), size);
}

// The flag means off, the opposite sense of the on flag taken by OhovizTile's picture functions.
QPixmap FlatImageSource::bulbPixmap(const bool &off, const OhovizDimensions::GridSize &size) const
{
    return themedPixmap(off ? QStringLiteral("bulb_off.png") : QStringLiteral("bulb_on.png"), size);
}

QList<FlatImageItem> FlatImageSource::themedPixmaps(const OhovizDimensions::GridSize &size) const
{
    QList<FlatImageItem> items;
    for (auto it = m_imageIds.cbegin(); it != m_imageIds.cend(); ++it) {
        if (it.key() == kDefaultOn || it.key() == kDefaultOff)
            continue;
        const quint32 id = it.value().value(size, 0);
        if (id != 0)
            items.append(FlatImageItem{id, themedPixmap(id)});
    }
    // A QHash has no defined order, so sorting by id keeps the pictures in the same places from
    // one call to the next.
    std::sort(items.begin(), items.end(),
              [](const FlatImageItem &a, const FlatImageItem &b) { return a.imageId < b.imageId; });
    return items;
}
