/*
 * Fills an icon list with pictures that suit a tile size and passes on the database id of the
 * pressed one, by drag or by signal. The load() overloads differ in where their pictures come
 * from, and they share addImage() and the final sort by name. They add to what the list already
 * holds, so loading twice without clear() shows pictures twice.
 */
#include "imageslistwidget.h"

#include <QDebug>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QSqlQuery>

#include "flatimagesource.h"
#include "oifdbimagesmanager.h"

ImagesListWidget::ImagesListWidgetItem::ImagesListWidgetItem(const quint32 &imageId, const QString &name,
                                                             const QPixmap &pixmap)
    : QListWidgetItem(QIcon(pixmap), QString(), nullptr, Type)
    , m_imageId(imageId)
{
    // The name is a tooltip and not a caption, and operator< sorts by it, so it has to be set
    // before the list is sorted.
    setToolTip(name);
}

// Compares character codes, so "Zebra" comes before "apple".
bool ImagesListWidget::ImagesListWidgetItem::operator<(const QListWidgetItem &other) const
{
    return toolTip() < other.toolTip();
}

ImagesListWidget::ImagesListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    // Icon mode alone would let the user move icons about inside the list.
    setMovement(QListView::Static);
    setGridSize(QSize(100, 100));
    setResizeMode(QListView::Adjust);
}

// *filter stays untouched when the result is false; OhovizDialog::saveTiles() counts on that to
// keep its starting value of 0.
bool ImagesListWidget::filterOfGridSize(const OhovizDimensions::GridSize &size, ImageFiltersPK *filter)
{
    switch (size) {
    case OhovizDimensions::B1:
        *filter = ImageFiltersPK(4);
        return true;
    case OhovizDimensions::B2:
        *filter = ImageFiltersPK(5);
        return true;
    case OhovizDimensions::B4:
        *filter = ImageFiltersPK(6);
        return true;
    case OhovizDimensions::B6:
        *filter = ImageFiltersPK(7);
        return true;
    case OhovizDimensions::Screensaver:
        *filter = ImageFiltersPK(8);
        return true;
    default:
        return false;
    }
}

// The stored width and height are checked before the picture itself is decoded, so rows that do
// not fit cost no decoding.
void ImagesListWidget::addFittingRows(QSqlQuery &query, const OhovizDimensions::GridSize &size)
{
    while (query.next()) {
        if (!OhovizDimensions::fitsTile(size, query.value(OifDbImagesManager::ColumnWidth).toInt(),
                                        query.value(OifDbImagesManager::ColumnHeight).toInt()))
            continue;
        addImage(query.value(OifDbImagesManager::ColumnId).toUInt(),
                 query.value(OifDbImagesManager::ColumnName).toString(),
                 OifDbImagesManager::getPixmapFromBlob(query.value(OifDbImagesManager::ColumnBinary)));
    }
    sortItems(Qt::AscendingOrder);
}

void ImagesListWidget::load(const DevicesPK &device, const OhovizDimensions::GridSize &size)
{
    ImageFiltersPK filter;
    if (!filterOfGridSize(size, &filter)) {
        qWarning() << "GridSize not handled for ImageFiltersPK" << int(size);
        return;
    }
    OifDbImagesManager images;
    QSqlQuery query = images.selectImages(device, filter);
    addFittingRows(query, size);
}

void ImagesListWidget::load(const ImageCategoriesPK &category, const OhovizDimensions::GridSize &size)
{
    OifDbImagesManager images;
    QSqlQuery query = images.selectImages(category);
    addFittingRows(query, size);
}

// The pixmaps come ready from the source and the database adds the names. An id without a row is
// still listed, with an empty name that sorts first. A null source adds nothing.
void ImagesListWidget::load(const FlatImageSource *source, const OhovizDimensions::GridSize &size)
{
    if (!source)
        return;
    OifDbImagesManager images;
    for (const FlatImageItem &entry : source->themedPixmaps(size)) {
        QSqlQuery row = images.selectImage(entry.imageId);
        const QString name = row.next() ? row.value(OifDbImagesManager::ColumnName).toString() : QString();
        addImage(entry.imageId, name, entry.pixmap);
    }
    sortItems(Qt::AscendingOrder);
}

void ImagesListWidget::addImage(const quint32 &imageId, const QString &name, const QPixmap &pixmap)
{
    addItem(new ImagesListWidgetItem(imageId, name, pixmap));
}

// item() gives null for a row outside the list and the cast keeps it null, so a bad row reads as
// 0.
quint32 ImagesListWidget::imageIdAt(int row) const
{
    const auto *entry = dynamic_cast<const ImagesListWidgetItem *>(item(row));
    return entry ? entry->imageId() : 0;
}

QList<quint32> ImagesListWidget::imageIds() const
{
    QList<quint32> ids;
    for (int row = 0; row < count(); ++row)
        ids.append(imageIdAt(row));
    return ids;
}

// The id travels as decimal text, 42 as "42", which ImageOnOffDialog::droppedImageId() parses. The
// drag owns the mime data and Qt deletes the drag after exec(), so nothing is deleted here.
void ImagesListWidget::startImageDrag(const quint32 &imageId)
{
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("imageIdx"), QByteArray::number(imageId));
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(Qt::MoveAction);
}

void ImagesListWidget::mousePressEvent(QMouseEvent *event)
{
    // The base class goes first because it updates the selection, from which the id is read below.
    QListWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || selectedItems().isEmpty())
        return;
    const auto *entry = dynamic_cast<const ImagesListWidgetItem *>(selectedItems().first());
    if (!entry)
        return;
    if (m_dragImages)
        startImageDrag(entry->imageId());
    else
        emit imageClicked(entry->imageId());
}
