/*
 * Runs the consolidation as a fixed sequence on the calling thread: complete the schema and
 * default rows, store new system images, then set the positions of listed touch-screen images. The
 * object holds the thread's connection open for the last two steps, and makeSqlSystemImages works
 * on that same connection without being handed it.
 */
#include "oifdbconsolidate.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

#include "oifdbconnector.h"
#include "oifdbcreator.h"
#include "oifdbimagesmanager.h"
#include "oifdbsystemimagecategories.h"
#include "qinisettings.h"

OifDbConsolidate::OifDbConsolidate(const QString &dbPath)
{
    OifDbConnector::getInstance()->connect(dbPath);
    m_db = OifDbConnector::getInstance()->getDatabase();
}

OifDbConsolidate::~OifDbConsolidate()
{
    // The member's handle is dropped first, so this object no longer refers to the connection when
    // it is closed.
    m_db = QSqlDatabase();
    OifDbConnector::getInstance()->close();
}

QList<QPair<quint32, QString>> OifDbConsolidate::getOkvo0xImages()
{
    QList<QPair<quint32, QString>> images;
    QSqlQuery query(m_db);
    OifDbImagesManager::selectOkvo0xImages(query);
    // The result is read to its end into a list, so no SELECT is still stepping through the rows
    // when the positions are updated.
    while (query.next())
        images.append(qMakePair(query.value(0).toUInt(), query.value(1).toString()));
    return images;
}

void OifDbConsolidate::sortOkvo0xVariousImages(QList<QPair<unsigned int, QString>> &images)
{
    const OifDbSystemImageCategories categories;
    QSqlQuery query(m_db);
    for (const auto &image : qAsConst(images)) {
        const QPair<qint32, ImageCategoriesPK> place = categories.positionInCategory(image.second, CategoryVarious);
        // A position of -1 means the name is not listed; such an image keeps the position it has.
        if (place.first == -1)
            continue;
        if (!OifDbImagesManager::sortOkvo0xImage(query, place.second, quint32(place.first), image.first))
            qWarning() << "Unable to set image ID" << image.first << "to position" << place.first
                       << query.lastError().text();
    }
}

void OifDbConsolidate::consolidateDatabase(const QString &dbPath, const QString &systemImagesPath)
{
    // a database of an earlier program first gets the tables and default
    // rows it lacks, keeping the user's images
    OifDbCreator::completeImagesDatabase(dbPath);
    // completeImagesDatabase closes this thread's connection when it ends, so the object that
    // reopens it must be created afterwards.
    OifDbConsolidate consolidate(dbPath);
    OifDbCreator::makeSqlSystemImages(systemImagesPath);
    // Read only after the new system images are stored, so that they are sorted along with the old
    // ones.
    QList<QPair<quint32, QString>> images = consolidate.getOkvo0xImages();
    consolidate.sortOkvo0xVariousImages(images);
}

void OifDbConsolidate::consolidateDatabase()
{
    consolidateDatabase(QIniSettings::getImagesDbPath(), QIniSettings::getSystemImagesPath());
}
