#include "oifdbcreator.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

#include "oifdbconnector.h"
#include "qinisettings.h"
#include "oifdbimagesmanager.h"
#include "oifdbsystemimagecategories.h"
#include "updateimageblobtask.h"

namespace {

struct DeviceFolder {
    const char *folder;
    DevicesPK device;
    QList<ImageFiltersPK> filters;
};

const QList<DeviceFolder> &deviceFolders()
{
    static const QList<DeviceFolder> kFolders = {
        {"okvo0x", DeviceOkvo0x, {}},
        {"hoviz", DeviceHoviz, {}},
        {"jemvot", DeviceJemvot, {FilterFlat}},
    };
    return kFolders;
}

// Rows written per transaction: one commit (and its sync) per batch instead
// of one per statement.
constexpr int kRowsPerTransaction = 256;

// A transaction begun on the first write only, so a run that writes nothing
// starts none.
class LazyTransaction {
public:
    explicit LazyTransaction(QSqlDatabase db) : m_db(db) {}
    ~LazyTransaction() { commit(); }
    void write()
    {
        if (!m_open) {
            QSqlQuery query(m_db);
            m_open = OifDbConnector::run(query, QStringLiteral("BEGIN TRANSACTION"));
        }
        if (++m_rows >= kRowsPerTransaction)
            commit();
    }
    void commit()
    {
        if (m_open) {
            QSqlQuery query(m_db);
            if (!OifDbConnector::run(query, QStringLiteral("COMMIT")))
                qWarning() << "Can't commit the images: " << query.lastError().text();
        }
        m_open = false;
        m_rows = 0;
    }

private:
    QSqlDatabase m_db;
    bool m_open = false;
    int m_rows = 0;
};

int writeBlobs(OifDbImagesManager &manager, LazyTransaction &transaction, const QList<OifDbImageBlob> &blobs)
{
    for (const OifDbImageBlob &blob : blobs) {
        transaction.write();
        manager.updateImageBlob(blob.imageId, blob.size, blob.pixelDepth, blob.blob);
    }
    return blobs.size();
}

void removeDatabaseFiles(const QString &path)
{
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

} // namespace

OifDbCreator::OifDbCreator(const QString &dbPath, const QString &scriptPath)
    : m_scriptPath(scriptPath)
{
    initOifDbResources();
    OifDbConnector::getInstance()->connect(dbPath);
    m_db = OifDbConnector::getInstance()->getDatabase();
}

OifDbCreator::~OifDbCreator()
{
    m_db = QSqlDatabase();
    OifDbConnector::getInstance()->close();
}

bool OifDbCreator::makeSqlDefaultTables()
{
    QFile script(m_scriptPath);
    if (!script.open(QIODevice::ReadOnly)) {
        qWarning() << "Error during database tables creation: unable to open the Sql script file located at "
                   << script.fileName();
        return false;
    }
    QByteArray bytes = script.readAll();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    const QStringList statements = QString::fromUtf8(bytes).split(QLatin1Char(';'));
    bool ok = true;
    for (const QString &statement : statements) {
        if (statement.trimmed().isEmpty())
            continue;
        QSqlQuery query(m_db);
        if (!OifDbConnector::run(query, statement)) {
            qWarning() << "Error during database tables creation: " << query.lastError();
            ok = false;
        }
    }
    return ok;
}

void OifDbCreator::insertDefaultRows(const QString &statement, const QStringList &names, const QString &error)
{
    for (const QString &name : names) {
        QSqlQuery query(m_db);
        query.prepare(statement);
        query.bindValue(QStringLiteral(":name"), name);
        if (!OifDbConnector::run(query))
            throw error + query.lastError().text();
    }
}

bool OifDbCreator::makeSqlDefaultContent(const QString &systemImagesPath)
{
    static const char *const kCategories[] = {
        QT_TRANSLATE_NOOP("OifDbCreator", "System"), QT_TRANSLATE_NOOP("OifDbCreator", "Outputs"),
        QT_TRANSLATE_NOOP("OifDbCreator", "Inputs"), QT_TRANSLATE_NOOP("OifDbCreator", "Floors/Rooms"),
        QT_TRANSLATE_NOOP("OifDbCreator", "Temperature"), QT_TRANSLATE_NOOP("OifDbCreator", "Audio"),
        QT_TRANSLATE_NOOP("OifDbCreator", "Various"), QT_TRANSLATE_NOOP("OifDbCreator", "User images")};
    QStringList categories;
    for (const char *name : kCategories)
        categories << QCoreApplication::translate("OifDbCreator", name);

    QSqlQuery transaction(m_db);
    OifDbConnector::run(transaction, QStringLiteral("BEGIN TRANSACTION"));
    bool ok = true;
    try {
        insertDefaultRows(QStringLiteral("INSERT INTO devices(deviceName) VALUES (:name)"),
                          {QStringLiteral("OKVO0X"), QStringLiteral("HOVIZ"), QStringLiteral("JEMVOT")},
                          QStringLiteral("Can't load devices in Sql table: "));
        insertDefaultRows(QStringLiteral("INSERT INTO imageExtensions(extensionName) VALUES (:name)"),
                          {QStringLiteral("BMP"), QStringLiteral("GIF"), QStringLiteral("JPG"),
                           QStringLiteral("JPEG"), QStringLiteral("PNG")},
                          QStringLiteral("Can't load image extensions in Sql table: "));
        insertDefaultRows(QStringLiteral("INSERT INTO categories(categoryName) VALUES (:name)"), categories,
                          QStringLiteral("Can't load image categories in Sql table: "));
        insertDefaultRows(QStringLiteral("INSERT INTO imageFilters(filterName) VALUES (:name)"),
                          {QStringLiteral("FLAT"), QStringLiteral("ON"), QStringLiteral("OFF"),
                           QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B4"),
                           QStringLiteral("B6"), QStringLiteral("Screensaver")},
                          QStringLiteral("Can't load image filters in Sql table: "));
    } catch (const QString &error) {
        qWarning().noquote() << error;
        ok = false;
    }
    OifDbConnector::run(transaction, QStringLiteral("COMMIT"));
    if (ok)
        makeSqlSystemImages(systemImagesPath);
    return ok;
}

bool OifDbCreator::makeSqlDefaultContent()
{
    return makeSqlDefaultContent(QIniSettings::getSystemImagesPath());
}

void OifDbCreator::makeSqlSystemImages()
{
    makeSqlSystemImages(QIniSettings::getSystemImagesPath());
}

void OifDbCreator::makeSqlSystemImages(const QString &systemImagesPath)
{
    const QString root = QDir(QDir::fromNativeSeparators(systemImagesPath)).absolutePath() + QLatin1Char('/');
    const OifDbSystemImageCategories categories;
    QThreadPool pool;
    QMutex mutex;
    OifDbImageBlobQueue queue(&mutex);
    OifDbImagesManager manager;
    LazyTransaction transaction(OifDbConnector::getInstance()->getDatabase());
    int started = 0;
    int written = 0;

    for (const DeviceFolder &device : deviceFolders()) {
        const QString folder = root + QLatin1String(device.folder);
        QStringList files;
        QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        if (files.isEmpty()) {
            qWarning() << "No image found in" << QDir::toNativeSeparators(folder);
            continue;
        }
        // Sorted so that a new database gives every image the same key on
        // every machine.
        std::sort(files.begin(), files.end());

        for (const QString &file : qAsConst(files)) {
            const QFileInfo info(file);
            const QString name = info.fileName();
            const QString relativeFolder = info.absolutePath().mid(root.size());
            if (OifDbImagesManager::getIdImageFromPath(name, relativeFolder) >= 0)
                continue;

            transaction.write();
            const quint32 imageId = manager.insertImageWithoutBlob(file, name);
            qDebug() << "Image added in DB" << file;
            if (imageId == 0)
                continue;
            manager.insertDeviceForThisImage(imageId, device.device);
            manager.insertCategoryForThisImage(imageId, CategorySystem);
            const ImageCategoriesPK category = categories.categoryOfImage(name);
            manager.insertCategoryForThisImage(imageId, category);
            for (ImageFiltersPK filter : device.filters)
                manager.insertFilterForThisImage(imageId, filter);
            if (device.device == DeviceOkvo0x) {
                // An unlisted image gets -1 as an unsigned position: after
                // every listed image of CategoryVarious.
                const QPair<qint32, ImageCategoriesPK> place = categories.positionInCategory(name, category);
                manager.sortOkvo0xImage(place.second, quint32(place.first), imageId);
            } else {
                for (ImageFiltersPK filter : OifDbSystemImageCategories::filtersOfImage(file))
                    manager.insertFilterForThisImage(imageId, filter);
            }
            pool.start(new UpdateImageBlobTask(&queue, imageId, file), 0);
            ++started;
            written += writeBlobs(manager, transaction, queue.take(false));
        }
    }
    while (written < started)
        written += writeBlobs(manager, transaction, queue.take(true));
    transaction.commit();
    pool.waitForDone();
}

QString OifDbCreator::createImagesDatabase()
{
    return createImagesDatabase(QIniSettings::getImagesDbPath(), QIniSettings::getSystemImagesPath());
}

QString OifDbCreator::createImagesDatabase(const QString &dbPath, const QString &systemImagesPath)
{
    const QString building = dbPath + QStringLiteral(".part");
    removeDatabaseFiles(building);
    bool complete = false;
    {
        OifDbCreator creator(building, QStringLiteral(":/Sql/oifImagesDb.sql"));
        complete = creator.makeSqlDefaultTables() && creator.makeSqlDefaultContent(systemImagesPath);
        if (complete) {
            QSqlQuery query(creator.m_db);
            complete = OifDbConnector::run(query, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
        }
    }
    if (!complete) {
        qWarning() << "The images database could not be created at" << dbPath;
        removeDatabaseFiles(building);
        return dbPath;
    }
    removeDatabaseFiles(dbPath);
    if (!QFile::rename(building, dbPath)) {
        qWarning() << "Can't move the new images database to" << dbPath;
        removeDatabaseFiles(building);
    }
    return dbPath;
}

bool OifDbCreator::isDatabaseComplete(const QString &dbPath)
{
    if (!QFileInfo(dbPath).isFile())
        return false;
    static const QStringList kTables = {
        QStringLiteral("imageExtensions"), QStringLiteral("imageFilters"), QStringLiteral("devices"),
        QStringLiteral("categories"), QStringLiteral("images"), QStringLiteral("devices_Images"),
        QStringLiteral("imageFilters_Images"), QStringLiteral("categories_Images"),
        QStringLiteral("okvo0xSorter")};
    static const QList<QPair<const char *, int>> kDefaultRows = {
        {"devices", 3}, {"imageExtensions", 5}, {"categories", 8}, {"imageFilters", 8}};

    const QString name = QStringLiteral("oifDbSchemaCheck_%1").arg(quintptr(QThread::currentThreadId()));
    bool complete = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dbPath);
        if (db.open()) {
            QSqlQuery query(db);
            const int version = query.exec(QStringLiteral("PRAGMA user_version")) && query.first()
                ? query.value(0).toInt() : -1;
            if (version >= kSchemaVersion) {
                complete = true;
            } else if (version == 0) {
                // Made before the version mark existed: keep it (it holds the
                // user's images) when its tables and default rows are there.
                QStringList tables;
                if (query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
                    while (query.next())
                        tables << query.value(0).toString();
                bool whole = std::all_of(kTables.begin(), kTables.end(),
                                         [&](const QString &t) { return tables.contains(t); });
                for (const auto &rows : kDefaultRows) {
                    whole = whole && query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(rows.first)))
                        && query.first() && query.value(0).toInt() >= rows.second;
                }
                complete = whole && query.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
            }
            query.clear();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!complete)
        qWarning() << "The images database at" << dbPath << "is incomplete";
    return complete;
}
