/*
 * Lets the user pick pictures in one of two modes, set by the constructor: drops on two labels, or
 * a click for a single picture. Both modes end in the two id members, which are the result of the
 * dialog. The constructors leave the lists empty, so loadImages() has to run before exec(). Drops
 * arrive through eventFilter() and clicks through the list's signal, while the preview follows the
 * current row in both modes.
 */
#include "imageonoffdialog.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSqlQuery>

#include "ohovizguiresources.h"
#include "ohoviztile.h"
#include "oifdbimagesmanager.h"
#include "ui_imageonoffdialog.h"

namespace {

// Reads one picture by its id. An id without a row gives a null pixmap and a size of 0 x 0;
// otherwise the size is that of the stored picture, before it is scaled.
QPixmap pictureOf(const quint32 &imageId, QSize *size = nullptr)
{
    OifDbImagesManager images;
    QSqlQuery row = images.selectImage(imageId);
    const QPixmap picture =
        row.next() ? OifDbImagesManager::getPixmapFromBlob(row.value(OifDbImagesManager::ColumnBinary)) : QPixmap();
    if (size)
        *size = picture.size();
    return picture;
}

} // namespace

ImageOnOffDialog::ImageOnOffDialog(const quint32 &imageOnId, const quint32 &imageOffId,
                                   const OhovizDimensions::GridSize &size, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::ImageOnOffDialog)
    , m_imageOnId(imageOnId)
    , m_imageOffId(imageOffId)
    , m_gridSize(size)
{
    initOhovizGuiResources();
    m_ui->setupUi(this);
    // Dragging has to be set before connectImageLists(), which reads it to decide whether clicks
    // are connected.
    m_ui->systemImagesListWidget->setDragImages(true);
    m_ui->userImagesListWidget->setDragImages(true);
    // Drag and drop events of both labels are handled in eventFilter(), so the labels need no
    // subclass.
    m_ui->lblImageOn->installEventFilter(this);
    m_ui->lblImageOff->installEventFilter(this);
    m_ui->labelSize->hide();
    connectImageLists();
}

// Click mode: the one id is held as the "on" id, and clicks leave the "off" id at 0.
ImageOnOffDialog::ImageOnOffDialog(const quint32 &imageId, const OhovizDimensions::GridSize &size, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::ImageOnOffDialog)
    , m_imageOnId(imageId)
    , m_imageOffId(0)
    , m_gridSize(size)
{
    initOhovizGuiResources();
    m_ui->setupUi(this);
    m_ui->gbImage->hide();
    m_ui->systemImagesListWidget->setDragImages(false);
    m_ui->userImagesListWidget->setDragImages(false);
    connectImageLists();
}

ImageOnOffDialog::~ImageOnOffDialog()
{
    delete m_ui;
}

void ImageOnOffDialog::connectImageLists()
{
    for (ImagesListWidget *list : {m_ui->systemImagesListWidget, m_ui->userImagesListWidget}) {
        connect(list, &QListWidget::currentRowChanged, this, &ImageOnOffDialog::setPreviewImage);
        if (!list->dragImages())
            connect(list, &ImagesListWidget::imageClicked, this, &ImageOnOffDialog::handleImageClicked);
    }
}

// A 200 x 100 picture with side 48 becomes 48 x 24. A null pixmap is handed back at once, since
// scaling one makes Qt print a warning.
QPixmap ImageOnOffDialog::scaledInto(const QPixmap &pixmap, int side)
{
    if (pixmap.isNull())
        return pixmap;
    return pixmap.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QString ImageOnOffDialog::imageSizeText(const QSize &size)
{
    return tr("Image size") + QStringLiteral(": (") + QString::number(size.width()) + QStringLiteral("x")
           + QString::number(size.height()) + QStringLiteral(")");
}

void ImageOnOffDialog::loadImages()
{
    // The key type chooses the overload: the device one also narrows its query by the tile-size
    // filter, the category one relies on the size check of the rows.
    m_ui->systemImagesListWidget->load(DevicesPK(2), m_gridSize);
    m_ui->userImagesListWidget->load(ImageCategoriesPK(8), m_gridSize);
    m_ui->lblImageOn->setPixmap(scaledInto(OhovizTile::imagePixmap(m_imageOnId, true), 48));
    m_ui->lblImageOff->setPixmap(scaledInto(OhovizTile::imagePixmap(m_imageOffId, false), 48));
}

void ImageOnOffDialog::setPreviewImage(int row)
{
    // One slot serves both lists, so the sender tells which one changed. A direct call has no
    // sender and does nothing.
    auto *list = qobject_cast<ImagesListWidget *>(sender());
    if (!list || (list != m_ui->systemImagesListWidget && list != m_ui->userImagesListWidget))
        return;
    // A list without a current item reports row -1.
    if (row < 0 || row >= list->count())
        return;
    QSize size;
    const QPixmap picture = pictureOf(list->imageIdAt(row), &size);
    m_ui->lblPreview->setPixmap(scaledInto(picture, 128));
    m_ui->labelSize->setText(imageSizeText(size));
    m_ui->labelSize->show();
}

void ImageOnOffDialog::handleImageClicked(const quint32 &imageId)
{
    m_imageOnId = imageId;
}

quint32 ImageOnOffDialog::droppedImageId(QEvent *event)
{
    // The cast needs an event of the drop family; eventFilter() checks the type before it calls
    // this.
    const QMimeData *mime = static_cast<QDropEvent *>(event)->mimeData();
    return mime ? QString::fromLatin1(mime->data(QStringLiteral("imageIdx"))).toUInt() : 0;
}

bool ImageOnOffDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Qt delivers no drop to a widget that did not accept the drag as it entered.
    if (event->type() == QEvent::DragEnter) {
        static_cast<QDragEnterEvent *>(event)->acceptProposedAction();
        return true;
    }
    if (event->type() != QEvent::Drop)
        return QDialog::eventFilter(watched, event);
    static_cast<QDropEvent *>(event)->acceptProposedAction();
    auto *label = qobject_cast<QLabel *>(watched);
    if (!label)
        return false;
    const quint32 id = droppedImageId(event);
    if (label == m_ui->lblImageOn)
        m_imageOnId = id;
    else
        m_imageOffId = id;
    label->setPixmap(droppedPixmap(id));
    return true;
}

QPixmap ImageOnOffDialog::droppedPixmap(const quint32 &imageId) const
{
    return scaledInto(pictureOf(imageId), 64);
}
