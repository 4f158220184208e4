#ifndef IMAGEONOFFDIALOG_H
#define IMAGEONOFFDIALOG_H

#include <QDialog>

#include "ohovizdimensions.h"

class QLabel;

namespace Ui {
class ImageOnOffDialog;
}

// Picks the "on" and "off" pictures of a tile by dragging them from the
// libraries onto two slots, or, for the screensaver, one picture by a click.
// The chosen ids are read once the dialog was accepted.
class ImageOnOffDialog : public QDialog {
    Q_OBJECT
public:
    ImageOnOffDialog(const quint32 &imageOnId, const quint32 &imageOffId, const OhovizDimensions::GridSize &size,
                     QWidget *parent = nullptr);
    ImageOnOffDialog(const quint32 &imageId, const OhovizDimensions::GridSize &size, QWidget *parent = nullptr);
    ~ImageOnOffDialog() override;

    virtual void loadImages();
    quint32 imageOnId() const { return m_imageOnId; }
    quint32 imageOffId() const { return m_imageOffId; }

    bool eventFilter(QObject *watched, QEvent *event) override;

    // A picture shrunk into a square of that side, its proportions kept.
    static QPixmap scaledInto(const QPixmap &pixmap, int side);
    static QString imageSizeText(const QSize &size);

public slots:
    virtual void setPreviewImage(int row);
    void handleImageClicked(const quint32 &imageId);

protected:
    void connectImageLists();
    // The id carried by a drop; 0 when it is no number.
    static quint32 droppedImageId(QEvent *event);
    // What a slot shows of a dropped picture.
    virtual QPixmap droppedPixmap(const quint32 &imageId) const;

    Ui::ImageOnOffDialog *m_ui;
    quint32 m_imageOnId;
    quint32 m_imageOffId;
    OhovizDimensions::GridSize m_gridSize;
};

#endif // IMAGEONOFFDIALOG_H
