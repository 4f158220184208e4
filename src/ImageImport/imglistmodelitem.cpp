#include "imglistmodelitem.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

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

QImage ImgListModelItem::image() const
{
    if (!isNew()) {
        OifDbImagesManager manager;
        QSqlQuery query = manager.selectImage(m_key);
        if (!query.first())
            return QImage();
        return QImage::fromData(query.value(OifDbImagesManager::ColumnBinary).toByteArray());
    }
    return QImage(sourcePath());
}

QPixmap ImgListModelItem::pixmap() const
{
    if (!isNew()) {
        OifDbImagesManager manager;
        QSqlQuery query = manager.selectImage(m_key);
        query.first();
        return OifDbImagesManager::getPixmapFromBlob(query.value(OifDbImagesManager::ColumnBinary));
    }
    return QPixmap(sourcePath());
}

QPixmap ImgListModelItem::thumbnail() const
{
    const QPixmap full = pixmap();
    if (full.isNull())
        return QPixmap();
    return full.scaled(128, 128, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QSize ImgListModelItem::imageSize() const
{
    if (isNew()) {
        // The header is enough; the image is decoded only when it is shown.
        QImageReader reader(sourcePath());
        return reader.canRead() ? reader.size() : QSize();
    }
    const QImage stored = image();
    return stored.isNull() ? QSize() : stored.size();
}

void ImgListModelItem::checkSize()
{
    const QSize size = imageSize();
    if (ImgSizeCheckerModel::fittingSlots(qMax(0, size.width()), qMax(0, size.height())).isEmpty())
        markInvalid();
}

bool ImgListModelItem::insertIntoDatabase()
{
    OifDbImagesManager manager;
    m_insertedKey = manager.insertHovizImage(sourcePath(), m_displayName, CategoryUserImages);
    if (m_insertedKey == 0)
        return false;
    bool ok = manager.updateImage(m_insertedKey, QStringLiteral("imageName"),
                                  m_targetPath.split(QDir::separator()).last());
    ok = manager.updateImage(m_insertedKey, QStringLiteral("imageDirectory"), m_userImagesPath) && ok;
    ok = manager.updateImage(m_insertedKey, QStringLiteral("imagePath"), m_targetPath) && ok;
    QImageReader reader(sourcePath());
    const QSize size = reader.size();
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

    const QImage decoded(sourcePath());
    QSaveFile target(m_targetPath);
    const QByteArray format = QFileInfo(sourcePath()).suffix().toUpper().toUtf8();
    if (decoded.isNull() || !target.open(QIODevice::WriteOnly) || !decoded.save(&target, format.constData())
        || !target.commit()) {
        qWarning() << "Can't write the image file" << m_targetPath;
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
