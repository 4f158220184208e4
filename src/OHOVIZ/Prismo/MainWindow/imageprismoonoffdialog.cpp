/*
 * Adapts the on/off picture picker to the flat collection, taking the list and the pictures from a
 * FlatImageSource in its current theme. A theme must have been applied to that source beforehand,
 * or its lookups give null pixmaps.
 */
#include "imageprismoonoffdialog.h"

#include "flatimagesource.h"
#include "ohoviztile.h"
#include "ui_imageonoffdialog.h"

ImagePrismoOnOffDialog::ImagePrismoOnOffDialog(FlatImageSource *source, const quint32 &imageOnId,
                                               const quint32 &imageOffId, const OhovizDimensions::GridSize &size,
                                               QWidget *parent)
    : ImageOnOffDialog(imageOnId, imageOffId, size, parent)
    , m_imageSource(source)
{
    // flat pictures are all official
    m_ui->tabWidget->removeTab(1);
    // There is no size to show until setPreviewImage has been given a first picture.
    m_ui->labelSize->hide();
}

void ImagePrismoOnOffDialog::loadImages()
{
    m_ui->systemImagesListWidget->load(m_imageSource, m_gridSize);
    m_ui->lblImageOn->setPixmap(
        scaledInto(OhovizTile::flatImagePixmap(m_imageSource, m_imageOnId, true, OhovizDimensions::B4), 48));
    m_ui->lblImageOff->setPixmap(
        scaledInto(OhovizTile::flatImagePixmap(m_imageSource, m_imageOffId, false, OhovizDimensions::B4), 48));
}

void ImagePrismoOnOffDialog::setPreviewImage(int row)
{
    // sender() is null in a direct call, so the preview reacts just to signals of the system list,
    // whose rows imageIdAt understands.
    if (sender() != m_ui->systemImagesListWidget || !m_imageSource)
        return;
    const QPixmap picture = m_imageSource->themedPixmap(m_ui->systemImagesListWidget->imageIdAt(row));
    m_ui->lblPreview->setPixmap(scaledInto(picture, 128));
    m_ui->labelSize->setText(imageSizeText(picture.size()));
    m_ui->labelSize->show();
}

// Without a source the result comes from scaling a null pixmap.
QPixmap ImagePrismoOnOffDialog::droppedPixmap(const quint32 &imageId) const
{
    return scaledInto(m_imageSource ? m_imageSource->themedPixmap(imageId) : QPixmap(), 48);
}
