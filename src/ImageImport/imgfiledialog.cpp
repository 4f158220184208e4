#include "imgfiledialog.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "imgpicturereader.h"

ImgFileDialog::ImgFileDialog(QWidget *parent, const QString &directory)
    : QFileDialog(parent)
    , m_preview(new QLabel(this))
    , m_size(new QLabel(this))
{
    setWindowTitle(tr("Select one or more images to import"));
    setNameFilter(QStringLiteral("%1 (*.png *.jpg *.bmp)").arg(tr("Image Files")));
    // The preview is added to the dialog's own layout, which a native dialog has not.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setDirectory(directory.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                                     : directory);
    setFileMode(QFileDialog::ExistingFiles);

    m_preview->setAlignment(Qt::AlignCenter);
    // the refusal of a picture too large is a sentence
    m_preview->setWordWrap(true);
    m_size->setAlignment(Qt::AlignCenter);
    auto *column = new QVBoxLayout;
    column->addStretch();
    column->addWidget(m_preview);
    column->addWidget(m_size);
    column->addStretch();
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addLayout(column, 1, 3, 3, 1);

    onImagePathChanged(QString());
    connect(this, &QFileDialog::currentChanged, this, &ImgFileDialog::onImagePathChanged);
}

void ImgFileDialog::onImagePathChanged(const QString &path)
{
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        ImgPictureReader reader(path);
        const QImage image = reader.readToFit(ImgPictureReader::thumbnailBox());
        if (reader.isTooLarge())
            m_preview->setText(reader.refusal());
        else
            m_preview->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
        // a picture refused for its size still tells it; what cannot be read has none
        const QSize size = image.isNull() && !reader.isTooLarge() ? QSize(0, 0) : reader.declaredSize();
        m_size->setText(tr("Image size") + QStringLiteral(": (%1x%2)").arg(size.width()).arg(size.height()));
        return;
    }
    m_preview->setText(tr("No preview available"));
    m_size->clear();
}
