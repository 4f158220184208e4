#ifndef IMAGESLISTWIDGET_H
#define IMAGESLISTWIDGET_H

#include <QListWidget>

#include "ohovizdimensions.h"
#include "oifdbkeys.h"

class FlatImageSource;
class QSqlQuery;

// A library of pictures shown as icons; a left press drags the picture's
// images-database id ("imageIdx") or, without dragging, reports it.
class ImagesListWidget : public QListWidget {
    Q_OBJECT
public:
    class ImagesListWidgetItem : public QListWidgetItem {
    public:
        ImagesListWidgetItem(const quint32 &imageId, const QString &name, const QPixmap &pixmap);
        quint32 imageId() const { return m_imageId; }
        bool operator<(const QListWidgetItem &other) const override;

    private:
        quint32 m_imageId;
    };

    explicit ImagesListWidget(QWidget *parent = nullptr);

    void load(const DevicesPK &device, const OhovizDimensions::GridSize &size);
    void load(const ImageCategoriesPK &category, const OhovizDimensions::GridSize &size);
    void load(const FlatImageSource *source, const OhovizDimensions::GridSize &size);
    void addImage(const quint32 &imageId, const QString &name, const QPixmap &pixmap);
    QList<quint32> imageIds() const;
    quint32 imageIdAt(int row) const;
    bool dragImages() const { return m_dragImages; }
    void setDragImages(bool on) { m_dragImages = on; }
    void startImageDrag(const quint32 &imageId);

    // The images-database filter of a layout's tile size; false for none.
    static bool filterOfGridSize(const OhovizDimensions::GridSize &size, ImageFiltersPK *filter);

signals:
    void imageClicked(const quint32 &imageId);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void addFittingRows(QSqlQuery &query, const OhovizDimensions::GridSize &size);

    bool m_dragImages = true;
};

#endif // IMAGESLISTWIDGET_H
