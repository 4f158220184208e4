#include "userimagessynchronizer.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMessageBox>
#include <QSaveFile>
#include <QSqlQuery>

#include <algorithm>

#include "imglistmodelitem.h"
#include "imgpicturereader.h"
#include "oifdbconnector.h"
#include "oifdbimagesmanager.h"
#include "qinisettings.h"

namespace {

// The worker thread's own connection for the time of one run.
class RunConnection {
public:
    explicit RunConnection(const QString &dbPath) { OifDbConnector::getInstance()->connect(dbPath); }
    ~RunConnection() { OifDbConnector::getInstance()->close(); }
    RunConnection(const RunConnection &) = delete;
    RunConnection &operator=(const RunConnection &) = delete;
};

QByteArray fileChecksum(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // read in blocks: a file of the folder may be of any size
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result().toHex().toUpper();
}

QImage comparable(QImage image)
{
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

// A stored name that is one file of the folder, never a path out of it.
bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

class Transaction {
public:
    Transaction() : m_open(OifDbConnector::getInstance()->executeQuery(QStringLiteral("BEGIN TRANSACTION"))) {}
    ~Transaction()
    {
        if (m_open)
            OifDbConnector::getInstance()->executeQuery(QStringLiteral("ROLLBACK"));
    }
    bool commit()
    {
        if (!m_open)
            return false;
        m_open = false;
        return OifDbConnector::getInstance()->executeQuery(QStringLiteral("COMMIT"));
    }

private:
    bool m_open;
};

} // namespace

UserImagesSynchronizer::UserImagesSynchronizer(const QString &title, QObject *parent)
    : UserImagesSynchronizer(title, QIniSettings::getImagesDbPath(), QIniSettings::getUserImagesPath(), parent)
{
}

UserImagesSynchronizer::UserImagesSynchronizer(const QString &title, const QString &dbPath,
                                               const QString &userImagesPath, QObject *parent)
    : AbstractProgressTask(title, parent)
    , m_dbPath(dbPath)
    , m_userImagesPath(userImagesPath)
{
}

QStringList UserImagesSynchronizer::imageFileFilters()
{
    return {QStringLiteral("*.bmp"), QStringLiteral("*.gif"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
            QStringLiteral("*.png")};
}

void UserImagesSynchronizer::handleActionError(int action)
{
    resume(action);
}

bool UserImagesSynchronizer::readStoredImages(QList<StoredImage> &images) const
{
    OifDbImagesManager manager;
    QSqlQuery query = manager.selectUserImages();
    if (!query.isActive())
        return false;
    while (query.next()) {
        StoredImage image;
        image.id = query.value(OifDbImagesManager::ColumnId).toUInt();
        image.name = query.value(OifDbImagesManager::ColumnName).toString();
        image.displayName = query.value(OifDbImagesManager::ColumnDisplayName).toString();
        image.blob = query.value(OifDbImagesManager::ColumnBinary).toByteArray();
        image.checksum = query.value(OifDbImagesManager::ColumnChecksum).toString();
        images.append(image);
    }
    return true;
}

QStringList UserImagesSynchronizer::folderFiles() const
{
    // sorted here, as plain text: the directory's own order is the platform's
    QStringList files = QDir(m_userImagesPath).entryList(imageFileFilters(), QDir::Files, QDir::NoSort);
    std::sort(files.begin(), files.end());
    return files;
}

bool UserImagesSynchronizer::fileHolds(const QString &name, const StoredImage &image) const
{
    const QString path = m_userImagesPath + name;
    if (!QFileInfo(path).isFile())
        return false;
    if (QString::fromLatin1(fileChecksum(path)) == image.checksum.toUpper())
        return true;
    // The import stores the picture encoded again, so the bytes of the file
    // and of the database may differ for the same picture.
    ImgPictureReader fromFile(path);
    ImgPictureReader fromDatabase(image.blob);
    const QImage filePicture = comparable(fromFile.read());
    return !filePicture.isNull() && filePicture == comparable(fromDatabase.read());
}

QString UserImagesSynchronizer::difference(const QList<StoredImage> &images, const QStringList &files) const
{
    if (images.size() != files.size())
        return tr("The count of user images in '%1' is different from the count in database.")
            .arg(QDir::toNativeSeparators(m_userImagesPath));
    QStringList names;
    for (const StoredImage &image : images)
        names << image.name;
    std::sort(names.begin(), names.end());
    bool same = names == files;
    for (int i = 0; same && i < images.size(); ++i)
        same = fileHolds(images.at(i).name, images.at(i));
    if (same)
        return QString();
    return tr("The images in the database are not the same as the ones in the user directory.");
}

void UserImagesSynchronizer::run()
{
    if (!QFileInfo(m_dbPath).isFile()) {
        qWarning() << "No images database at" << QDir::toNativeSeparators(m_dbPath) << ": user images not checked";
        return;
    }
    RunConnection connection(m_dbPath);
    QList<StoredImage> images;
    if (!readStoredImages(images)) {
        qWarning() << "The user images of the database do not read: user images not checked";
        return;
    }
    const QString error = difference(images, folderFiles());
    if (error.isEmpty()) {
        qInfo() << "The user images of" << QDir::toNativeSeparators(m_userImagesPath) << "match the database";
        return;
    }
    qWarning().noquote() << error;
    const int action = askAndWait(error);
    if (action == QMessageBox::ApplyRole)
        updateLocalFiles(images);
    else if (action == QMessageBox::DestructiveRole)
        updateDatabase(images);
    else
        qInfo() << "User images left as they are";
}

void UserImagesSynchronizer::updateLocalFiles(const QList<StoredImage> &images)
{
    QStringList kept;
    int failed = 0;
    for (const StoredImage &image : images) {
        if (!isPlainFileName(image.name)) {
            qWarning() << "User image" << image.id << "has no file name of the folder:" << image.name;
            ++failed;
            continue;
        }
        kept << image.name;
        if (fileHolds(image.name, image))
            continue;
        QSaveFile file(m_userImagesPath + image.name);
        if (!file.open(QIODevice::WriteOnly) || file.write(image.blob) != image.blob.size() || !file.commit()) {
            qWarning() << "Can't write the user image file" << file.fileName() << file.errorString();
            ++failed;
            continue;
        }
        qInfo() << "User image file written from the database:" << file.fileName();
    }
    for (const QString &name : folderFiles()) {
        if (kept.contains(name))
            continue;
        if (QFile::remove(m_userImagesPath + name)) {
            qInfo() << "User image file not in the database removed:" << m_userImagesPath + name;
        } else {
            qWarning() << "Can't remove the user image file" << m_userImagesPath + name;
            ++failed;
        }
    }
    if (failed > 0)
        qWarning() << "The user images folder was not wholly updated:" << failed << "files failed";
}

void UserImagesSynchronizer::updateDatabase(const QList<StoredImage> &images)
{
    const QStringList files = folderFiles();
    QStringList kept;
    QHash<QString, QString> displayNames;
    OifDbImagesManager manager;
    Transaction transaction;
    bool ok = true;
    for (const StoredImage &image : images) {
        // one row a file: a second row of the same name goes
        if (!kept.contains(image.name) && files.contains(image.name) && fileHolds(image.name, image)) {
            kept << image.name;
            continue;
        }
        if (files.contains(image.name) && !displayNames.contains(image.name))
            displayNames.insert(image.name, image.displayName);
        ok = manager.deleteImage(image.id) && ok;
    }
    for (const QString &name : files) {
        if (kept.contains(name))
            continue;
        ImgListModelItem item(m_userImagesPath + name, m_userImagesPath, ImgListModelItem::InFolder());
        if (item.isInvalid()) {
            qWarning() << "User image file not stored, no screen slot takes its size:" << item.sourcePath();
            continue;
        }
        if (displayNames.contains(name))
            item.setDisplayName(displayNames.value(name));
        ok = item.writeToDatabase() && ok;
    }
    if (!ok || !transaction.commit()) {
        qWarning() << "The user images of the database could not be rebuilt from"
                   << QDir::toNativeSeparators(m_userImagesPath) << ": the database is left as it was";
        return;
    }
    qInfo() << "User images of the database rebuilt from" << QDir::toNativeSeparators(m_userImagesPath);
}
