/*
 * Creates, completes and fills the images database. A creation runs the schema script, the default
 * rows and the system images against a side file, marks it with the schema version and renames it
 * into place; a completion adds only what an existing file lacks. Image files are loaded by pool
 * tasks, while the rows are written by the calling thread, which collects the results from a
 * queue. An OifDbCreator must live as long as its thread's connection is needed, because its
 * destructor closes it.
 */
#include "oifdbcreator.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

#include "oifdbconnector.h"
#include "qinisettings.h"
#include "oifdbimagesmanager.h"
#include "oifdbrepair.h"
#include "oifdbsystemimagecategories.h"
#include "updateimageblobtask.h"

namespace {

// The filters given here go to every image of the folder, whatever its name; filters read from the
// file name are added separately.
struct DeviceFolder {
    const char *folder;
    DevicesPK device;
    QList<ImageFiltersPK> filters;
};

const QList<DeviceFolder> &deviceFolders()
{
    // The order matters: images are inserted folder by folder, so moving an entry changes the keys
    // that a new database gives them.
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
    // Commits what is left when the scope ends; after an explicit commit this does nothing more.
    ~LazyTransaction() { commit(); }
    // Counts calls, not rows: an image inserted together with its device, category and filter rows
    // is one call.
    void write()
    {
        if (!m_open) {
            QSqlQuery query(m_db);
            // If BEGIN fails, m_open stays false, the statements commit one by one, and the next
            // call tries to begin again.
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
    // Returns the number of entries taken from the queue, whether or not their updates succeeded,
    // because the caller compares it with the number of tasks started.
    return blobs.size();
}

// The default rows of one dictionary table: their keys are their places in
// the list, from 1.
struct DefaultRows {
    const char *table;
    const char *keyColumn;
    const char *nameColumn;
    // Add new names at the end only. Existing databases are matched by key, so a name put in the
    // middle would shift the keys after it, and old rows would keep their former names.
    QStringList names;
    const char *error;
};

QList<DefaultRows> defaultRows()
{
    // The macro only marks the texts for translation; the lookup happens in the loop below. The
    // table therefore holds the names in the language in use when the row was inserted.
    static const char *const kCategories[] = {
        QT_TRANSLATE_NOOP("OifDbCreator", "System"), QT_TRANSLATE_NOOP("OifDbCreator", "Outputs"),
        QT_TRANSLATE_NOOP("OifDbCreator", "Inputs"), QT_TRANSLATE_NOOP("OifDbCreator", "Floors/Rooms"),
        QT_TRANSLATE_NOOP("OifDbCreator", "Temperature"), QT_TRANSLATE_NOOP("OifDbCreator", "Audio"),
        QT_TRANSLATE_NOOP("OifDbCreator", "Various"), QT_TRANSLATE_NOOP("OifDbCreator", "User images")};
    QStringList categories;
    for (const char *name : kCategories)
        categories << QCoreApplication::translate("OifDbCreator", name);
    return {
        {"devices", "pk_deviceId", "deviceName",
         {QStringLiteral("OKVO0X"), QStringLiteral("HOVIZ"), QStringLiteral("JEMVOT")},
         "Can't load devices in Sql table: "},
        {"imageExtensions", "pk_extensionId", "extensionName",
         {QStringLiteral("BMP"), QStringLiteral("GIF"), QStringLiteral("JPG"), QStringLiteral("JPEG"),
          QStringLiteral("PNG")},
         "Can't load image extensions in Sql table: "},
        {"categories", "pk_categoryId", "categoryName", categories, "Can't load image categories in Sql table: "},
        {"imageFilters", "pk_filterId", "filterName",
         {QStringLiteral("FLAT"), QStringLiteral("ON"), QStringLiteral("OFF"), QStringLiteral("B1"),
          QStringLiteral("B2"), QStringLiteral("B4"), QStringLiteral("B6"), QStringLiteral("Screensaver")},
         "Can't load image filters in Sql table: "},
    };
}

// The version mark of the database of `db`, -1 when it cannot be read.
int schemaVersion(QSqlDatabase db)
{
    // A database that was never marked reads as 0, which differs from the -1 of a failed read;
    // completeImagesDatabase relies on the difference.
    QSqlQuery query(db);
    return OifDbConnector::run(query, QStringLiteral("PRAGMA user_version")) && query.first()
        ? query.value(0).toInt() : -1;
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
    // Lets go of the handle before the connection behind it is closed.
    m_db = QSqlDatabase();
    OifDbConnector::getInstance()->close();
}

bool OifDbCreator::makeSqlDefaultTables()
{
    return OifDbRepair::runSchemaScript(m_db, m_scriptPath);
}

void OifDbCreator::insertDefaultRows(const QString &statement, const QStringList &names, const QString &error)
{
    for (const QString &name : names) {
        QSqlQuery query(m_db);
        query.prepare(statement);
        query.bindValue(QStringLiteral(":name"), name);
        // The first failure ends the whole list by throwing a QString, which makeSqlDefaultContent
        // catches.
        if (!OifDbConnector::run(query))
            throw error + query.lastError().text();
    }
}

bool OifDbCreator::makeSqlDefaultContent(const QString &systemImagesPath)
{
    QSqlQuery transaction(m_db);
    OifDbConnector::run(transaction, QStringLiteral("BEGIN TRANSACTION"));
    bool ok = true;
    try {
        // No keys are given here, so they match the places in the lists only when the tables start
        // out empty.
        for (const DefaultRows &rows : defaultRows())
            insertDefaultRows(QStringLiteral("INSERT INTO %1(%2) VALUES (:name)")
                                  .arg(QLatin1String(rows.table), QLatin1String(rows.nameColumn)),
                              rows.names, QLatin1String(rows.error));
    } catch (const QString &error) {
        qWarning().noquote() << error;
        ok = false;
    }
    // Runs after a failure too, since the transaction must be ended either way. The false result
    // then makes createImagesDatabase delete the unfinished file.
    OifDbConnector::run(transaction, QStringLiteral("COMMIT"));
    // Comes after the COMMIT because makeSqlSystemImages begins transactions of its own on this
    // connection, and SQLite does not nest them.
    if (ok)
        makeSqlSystemImages(systemImagesPath);
    return ok;
}

bool OifDbCreator::makeSqlMissingDefaultRows()
{
    QSqlQuery transaction(m_db);
    bool begun = false;
    bool ok = true;
    for (const DefaultRows &rows : defaultRows()) {
        QSqlQuery query(m_db);
        if (!OifDbConnector::run(query, QStringLiteral("SELECT %1 FROM %2")
                                            .arg(QLatin1String(rows.keyColumn), QLatin1String(rows.table)))) {
            qWarning() << "Can't read the default rows of" << rows.table << ":" << query.lastError().text();
            ok = false;
            // A table that cannot be read is passed over and makes the result false; the other
            // tables are still completed.
            continue;
        }
        QSet<int> keys;
        while (query.next())
            keys.insert(query.value(0).toInt());
        for (int i = 0; i < rows.names.size(); ++i) {
            const int key = i + 1;
            // Only the key is compared, so a row with another name stays. If categories holds the
            // keys 1 to 7, only key 8, User images, is inserted.
            if (keys.contains(key))
                continue;
            // Begun at the first missing row, so a complete database is only read, not written.
            if (!begun)
                begun = OifDbConnector::run(transaction, QStringLiteral("BEGIN TRANSACTION"));
            QSqlQuery insert(m_db);
            insert.prepare(QStringLiteral("INSERT INTO %1(%2, %3) VALUES (:key, :name)")
                               .arg(QLatin1String(rows.table), QLatin1String(rows.keyColumn),
                                    QLatin1String(rows.nameColumn)));
            insert.bindValue(QStringLiteral(":key"), key);
            insert.bindValue(QStringLiteral(":name"), rows.names.at(i));
            if (!OifDbConnector::run(insert)) {
                qWarning().noquote() << QLatin1String(rows.error) + insert.lastError().text();
                ok = false;
                continue;
            }
            qInfo() << "Default row" << key << rows.names.at(i) << "added to the images database table"
                    << rows.table;
        }
    }
    if (begun)
        OifDbConnector::run(transaction, QStringLiteral("COMMIT"));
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
    // absolutePath drops a trailing slash and one is added back, so root.size() is exactly the
    // length to cut from a file's folder.
    const QString root = QDir(QDir::fromNativeSeparators(systemImagesPath)).absolutePath() + QLatin1Char('/');
    const OifDbSystemImageCategories categories;
    QThreadPool pool;
    QMutex mutex;
    // The queue works with the mutex declared before it and is filled by the pool's tasks, so both
    // must outlive every task.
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
            // With the root /opt/images/, the file /opt/images/okvo0x/a/x.png gives okvo0x/a. Name
            // and folder together identify an image, so equal file names in different folders are
            // separate images.
            const QString relativeFolder = info.absolutePath().mid(root.size());
            // most files are stored already; one not stored yet is what this
            // step is for, not a miss
            if (OifDbImagesManager::storedImageId(name, relativeFolder) >= 0)
                continue;

            transaction.write();
            // The row is stored without its picture, so that its key exists before a task is given
            // the file to load.
            const quint32 imageId = manager.insertImageWithoutBlob(file, name);
            qDebug() << "Image added in DB" << file;
            // A key of 0 means that no row was made. Skipping here also keeps started in step with
            // the tasks, as none is started for this file.
            if (imageId == 0)
                continue;
            manager.insertDeviceForThisImage(imageId, device.device);
            // Each image is in CategorySystem as well as in the category found from its name.
            manager.insertCategoryForThisImage(imageId, CategorySystem);
            const ImageCategoriesPK category = categories.categoryOfImage(name);
            manager.insertCategoryForThisImage(imageId, category);
            for (ImageFiltersPK filter : device.filters)
                manager.insertFilterForThisImage(imageId, filter);
            if (device.device == DeviceOkvo0x) {
                // An unlisted image gets -1 as an unsigned position: after
                // every listed image of CategoryVarious.
                const QPair<qint32, ImageCategoriesPK> place = categories.positionInCategory(name, category);
                QSqlQuery order(OifDbConnector::getInstance()->getDatabase());
                // For an unlisted image, quint32(-1) is 4294967295, the highest position there is.
                OifDbImagesManager::addOkvo0xImage(order, place.second, quint32(place.first), imageId);
            } else {
                for (ImageFiltersPK filter : OifDbSystemImageCategories::filtersOfImage(file))
                    manager.insertFilterForThisImage(imageId, filter);
            }
            pool.start(new UpdateImageBlobTask(&queue, imageId, file), 0);
            ++started;
            // Results that have come in are written between the inserts, so loaded pictures do not
            // pile up in memory until the end.
            written += writeBlobs(manager, transaction, queue.take(false));
        }
    }
    // Ends only when as many entries have been taken as tasks were started, so a task must queue
    // an entry even if its file cannot be loaded; otherwise this thread would stay here forever.
    while (written < started)
        written += writeBlobs(manager, transaction, queue.take(true));
    transaction.commit();
    // The pool is declared before the mutex and the queue and so is destroyed after them. Waiting
    // here ensures that no task still uses the queue when it goes.
    pool.waitForDone();
}

QString OifDbCreator::createImagesDatabase(QString *setAside)
{
    return createImagesDatabase(QIniSettings::getImagesDbPath(), QIniSettings::getSystemImagesPath(), setAside);
}

// Returns dbPath in every outcome, so the result does not tell whether the database was made.
QString OifDbCreator::createImagesDatabase(const QString &dbPath, const QString &systemImagesPath, QString *setAside)
{
    if (setAside)
        setAside->clear();
    // The side file is in the same folder, so the final rename does not have to copy between file
    // systems.
    const QString building = dbPath + QStringLiteral(".part");
    // Clears what an interrupted creation left, since the default rows must go into empty tables.
    OifDbRepair::removeDatabaseFiles(building);
    bool complete = false;
    {
        // The enclosing block ends the creator, and with it the connection, before the file is
        // renamed or removed.
        OifDbCreator creator(building, QStringLiteral(":/Sql/oifImagesDb.sql"));
        complete = creator.makeSqlDefaultTables() && creator.makeSqlDefaultContent(systemImagesPath);
        if (complete) {
            QSqlQuery query(creator.m_db);
            complete = OifDbConnector::run(query, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
        }
    }
    if (!complete) {
        qWarning() << "The images database could not be created at" << dbPath;
        OifDbRepair::removeDatabaseFiles(building);
        return dbPath;
    }
    // A file in the way holds no rows SQLite reads (the start mends or
    // completes one whose rows read): it is kept beside the new one, with
    // its log of changes and its journal, never deleted nor put over an
    // earlier copy.
    if (QFileInfo(dbPath).isFile()) {
        const QString aside = OifDbRepair::setAside(dbPath);
        if (aside.isEmpty()) {
            qWarning() << "The file at" << dbPath << "holds no readable images database and cannot be moved aside;"
                       << "it stays, and no new database is made";
            OifDbRepair::removeDatabaseFiles(building);
            return dbPath;
        }
        qWarning() << "The file at" << dbPath << "holds no images database (SQLite cannot read its rows);"
                   << "it is kept as" << aside;
        if (setAside)
            *setAside = aside;
    }
    // QFile::rename does not replace an existing file, so the name must be free. This is reached
    // only after a file found there has been set aside.
    OifDbRepair::removeDatabaseFiles(dbPath);
    if (!QFile::rename(building, dbPath)) {
        qWarning() << "Can't move the new images database to" << dbPath;
        OifDbRepair::removeDatabaseFiles(building);
    }
    return dbPath;
}

bool OifDbCreator::needsCreation(const QString &dbPath)
{
    // Every verdict other than these two gives false, so a damaged file that can still be read is
    // not replaced.
    const OifDbRepair::Verdict verdict = OifDbRepair::examine(dbPath).verdict;
    return verdict == OifDbRepair::Verdict::Missing || verdict == OifDbRepair::Verdict::Unreadable;
}

bool OifDbCreator::mendImagesDatabase(const QString &dbPath, const OifDbRepair::Examination &examination,
                                      QString *keptAs, QString *mayHide)
{
    initOifDbResources();
    return OifDbRepair::mend(dbPath, examination, QStringLiteral(":/Sql/oifImagesDb.sql"), keptAs, mayHide);
}

bool OifDbCreator::completeImagesDatabase(const QString &dbPath)
{
    OifDbCreator creator(dbPath, QStringLiteral(":/Sql/oifImagesDb.sql"));
    const int version = schemaVersion(creator.m_db);
    bool ok = creator.makeSqlDefaultTables();
    // The call stands before "&& ok" so that the rows are tried even when the schema script
    // failed.
    ok = creator.makeSqlMissingDefaultRows() && ok;
    // A version of 0 is raised to 1. A higher number from a later program is left alone, and so is
    // a version that could not be read (-1).
    if (ok && version >= 0 && version < kSchemaVersion) {
        QSqlQuery query(creator.m_db);
        ok = OifDbConnector::run(query, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
    }
    if (!ok)
        qWarning() << "The images database at" << dbPath << "could not be completed";
    return ok;
}
