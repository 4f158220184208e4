#include "imglistmodelitem.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlQuery>

#include "imgpicturereader.h"
#include "imgsizecheckermodel.h"
#include "oifdbimagesmanager.h"
#include "ovclock.h"

ImgListModelItem::ImgListModelItem(quint32 key, const QString &displayName, const QString &storedPath,
                                   const QString &userImagesPath)
    : QFile(storedPath)
    , m_key(key)
    , m_initialName(displayName)
    , m_targetPath(userImagesPath + QFileInfo(storedPath).fileName())
    , m_state(Ok)
    , m_displayName(displayName)
    , m_userImagesPath(userImagesPath)
{
    checkSize();
}

ImgListModelItem::ImgListModelItem(const QString &sourcePath, const QString &userImagesPath,
                                   const QStringList &reservedTargets)
    : QFile(sourcePath)
    , m_initialName(defaultDisplayName(QFileInfo(sourcePath).fileName()))
    , m_targetPath(makeUniqueTargetPath(userImagesPath + QFileInfo(sourcePath).fileName(), userImagesPath,
                                        QFileInfo(sourcePath).suffix(), reservedTargets))
    , m_state(Pending)
    , m_displayName(m_initialName)
    , m_userImagesPath(userImagesPath)
{
    const QSize size = imageSize();
    if (ImgSizeCheckerModel::fittingSlots(qMax(0, size.width()), qMax(0, size.height())).isEmpty())
        markInvalid();
}

ImgListModelItem::ImgListModelItem(const QString &filePath, const QString &userImagesPath, InFolder)
    : QFile(filePath)
    , m_initialName(defaultDisplayName(QFileInfo(filePath).fileName()))
    , m_targetPath(filePath)
    , m_state(Pending)
    , m_displayName(m_initialName)
    , m_userImagesPath(userImagesPath)
{
    checkSize();
}

QString ImgListModelItem::fileName() const
{
    return QFileInfo(QFile::fileName()).fileName();
}

void ImgListModelItem::setDisplayName(const QString &text)
{
    m_displayName = text;
    m_state = Pending;
}

QString ImgListModelItem::statusText() const
{
    switch (m_state) {
    case Pending:
        return QCoreApplication::translate("ImgListModelItem", "Pending...");
    case Ok:
        return QCoreApplication::translate("ImgListModelItem", "OK");
    default:
        return QCoreApplication::translate("ImgListModelItem", "Invalid image");
    }
}

QIcon ImgListModelItem::statusIcon() const
{
    switch (m_state) {
    case Pending:
        return QIcon(QStringLiteral(":/Icons/RenamePen"));
    case Ok:
        return QIcon(QStringLiteral(":/Icons/YesVGreen"));
    default:
        return QIcon(QStringLiteral(":/Icons/NoXRed"));
    }
}

std::unique_ptr<ImgPictureReader> ImgListModelItem::pictureReader() const
{
    if (isNew())
        return std::make_unique<ImgPictureReader>(sourcePath());
    OifDbImagesManager manager;
    QSqlQuery query = manager.selectImage(m_key);
    const QByteArray stored = query.first() ? query.value(OifDbImagesManager::ColumnBinary).toByteArray() : QByteArray();
    return std::make_unique<ImgPictureReader>(stored);
}

QImage ImgListModelItem::image() const
{
    return pictureReader()->read();
}

QPixmap ImgListModelItem::pixmap() const
{
    return QPixmap::fromImage(image());
}

QPixmap ImgListModelItem::thumbnail(QString *tooLarge) const
{
    const std::unique_ptr<ImgPictureReader> reader = pictureReader();
    const QImage image = reader->readToFit(ImgPictureReader::thumbnailBox());
    if (tooLarge)
        *tooLarge = reader->isTooLarge() ? reader->refusal() : QString();
    return QPixmap::fromImage(image);
}

QSize ImgListModelItem::imageSize() const
{
    // The header is enough; the image is decoded only when it is shown.
    const std::unique_ptr<ImgPictureReader> reader = pictureReader();
    return reader->format().isEmpty() ? QSize() : reader->declaredSize();
}

void ImgListModelItem::checkSize()
{
    const QSize size = imageSize();
    if (ImgSizeCheckerModel::fittingSlots(qMax(0, size.width()), qMax(0, size.height())).isEmpty())
        markInvalid();
}

bool ImgListModelItem::insertIntoDatabase()
{
    // the database keeps the decoded picture: one past the bound is not taken
    // and what holds no picture is not given to the database's decoder
    const ImgPictureReader picture(sourcePath());
    if (picture.isTooLarge() || !picture.declaredSize().isValid()) {
        qWarning() << "Image not imported:" << sourcePath()
                   << (picture.isTooLarge() ? picture.refusal() : QStringLiteral("no readable picture"));
        return false;
    }
    OifDbImagesManager manager;
    m_insertedKey = manager.insertHovizImage(sourcePath(), m_displayName, CategoryUserImages);
    if (m_insertedKey == 0)
        return false;
    bool ok = manager.updateImage(m_insertedKey, QStringLiteral("imageName"),
                                  m_targetPath.split(QDir::separator()).last());
    ok = manager.updateImage(m_insertedKey, QStringLiteral("imageDirectory"), m_userImagesPath) && ok;
    ok = manager.updateImage(m_insertedKey, QStringLiteral("imagePath"), m_targetPath) && ok;
    const QSize size = imageSize();
    for (int slot : ImgSizeCheckerModel::fittingSlots(size.width(), size.height()))
        ok = manager.insertFilterForThisImage(m_insertedKey, ImgSizeCheckerModel::slotFilter(slot)) && ok;
    return ok;
}

bool ImgListModelItem::writeToDatabase()
{
    OifDbImagesManager manager;
    if (!isNew()) {
        if (isRemoved())
            return manager.deleteImage(m_key);
        if (m_state == Ok)
            return true;
        return manager.updateImageDisplayName(m_key, m_displayName);
    }
    if (isRemoved())
        return true;
    return insertIntoDatabase();
}

bool ImgListModelItem::writeFile()
{
    if (!isNew()) {
        if (!isRemoved())
            return true;
        // The stored path comes from the database: only a file of the user
        // images folder is ever deleted, whatever the row says.
        const QString folder = QDir(m_userImagesPath).canonicalPath();
        const QString file = QFileInfo(sourcePath()).canonicalFilePath();
        if (folder.isEmpty() || file.isEmpty() || !file.startsWith(folder + QLatin1Char('/'))) {
            qWarning() << "Image file not deleted, it is not in the user images folder:" << sourcePath();
            return true;
        }
        if (QFile::remove(file))
            return true;
        qWarning() << "Can't delete the image file" << file;
        return false;
    }
    if (isRemoved())
        return true;
    if (m_insertedKey == 0)
        return false;  // its row was not written: no file without a row

    ImgPictureReader reader(sourcePath());
    const QImage decoded = reader.read();
    QSaveFile target(m_targetPath);
    const QByteArray format = QFileInfo(sourcePath()).suffix().toUpper().toUtf8();
    if (decoded.isNull() || !target.open(QIODevice::WriteOnly) || !decoded.save(&target, format.constData())
        || !target.commit()) {
        qWarning() << "Can't write the image file" << m_targetPath << reader.refusal();
        return false;
    }
    return true;
}

QString ImgListModelItem::defaultDisplayName(const QString &fileName)
{
    QStringList parts = fileName.split(QLatin1Char('.'));
    parts.removeLast();
    return parts.join(QString());
}

QString ImgListModelItem::makeUniqueTargetPath(const QString &candidate, const QString &userImagesPath,
                                               const QString &suffix, const QStringList &reserved)
{
    QString path = candidate;
    while (QFileInfo::exists(path) || reserved.contains(path)) {
        const QString name = QFileInfo(path).fileName();
        path = userImagesPath + name.section(QLatin1Char('.'), 0, 0) + QLatin1Char('_')
            + QString::number(OvClock::now().toSecsSinceEpoch()) + QLatin1Char('.') + suffix;
    }
    return path;
}
