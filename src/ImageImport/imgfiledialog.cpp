#include "imgfiledialog.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QStandardPaths>
#include <QVBoxLayout>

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
        QImageReader reader(path);
        const QImage image = reader.read();
        m_preview->setPixmap(image.isNull() ? QPixmap()
                                            : QPixmap::fromImage(image).scaled(128, 128, Qt::KeepAspectRatio,
                                                                               Qt::SmoothTransformation));
        m_size->setText(tr("Image size") + QStringLiteral(": (%1x%2)").arg(image.width()).arg(image.height()));
        return;
    }
    m_preview->setText(tr("No preview available"));
    m_size->clear();
}
