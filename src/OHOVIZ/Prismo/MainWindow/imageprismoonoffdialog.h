#ifndef IMAGEPRISMOONOFFDIALOG_H
#define IMAGEPRISMOONOFFDIALOG_H

#include "imageonoffdialog.h"

class FlatImageSource;

// The picture picker of the colour module's flat collection: the flat
// pictures of the tile size, recoloured in the current theme.
class ImagePrismoOnOffDialog : public ImageOnOffDialog {
    Q_OBJECT
public:
    ImagePrismoOnOffDialog(FlatImageSource *source, const quint32 &imageOnId, const quint32 &imageOffId,
                           const OhovizDimensions::GridSize &size, QWidget *parent = nullptr);

    void loadImages() override;

public slots:
    void setPreviewImage(int row) override;

protected:
    QPixmap droppedPixmap(const quint32 &imageId) const override;

private:
    FlatImageSource *m_imageSource;
};

#endif // IMAGEPRISMOONOFFDIALOG_H
