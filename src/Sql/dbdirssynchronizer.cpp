/*
 * Goes through a short list of folders, makes those that are absent, then looks for one more
 * folder that it never makes. A failure does not end the run, so one pass can report several
 * folders.
 */
#include "dbdirssynchronizer.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include "qinisettings.h"

DbDirsSynchronizer::DbDirsSynchronizer(const QString &title, QObject *parent)
    : DbDirsSynchronizer(title, QIniSettings::getImagesDbPath(), QIniSettings::getUserImagesPath(),
                         QIniSettings::getSystemImagesPath(), parent)
{
}

// Only the folder part of the database path is kept: for /data/db/images.db3 the run makes
// /data/db and leaves the file alone.
DbDirsSynchronizer::DbDirsSynchronizer(const QString &title, const QString &dbPath, const QString &userImagesPath,
                                       const QString &systemImagesPath, QObject *parent)
    : AbstractProgressTask(title, parent)
    , m_madeDirs({QFileInfo(dbPath).absolutePath(), userImagesPath})
    , m_systemImagesPath(systemImagesPath)
{
}

void DbDirsSynchronizer::run()
{
    for (const QString &dir : qAsConst(m_madeDirs)) {
        // isDir is false for a plain file of that name too; mkpath then fails and the path is
        // reported.
        if (QFileInfo(dir).isDir())
            continue;
        if (QDir().mkpath(dir)) {
            qInfo() << "Images database folder made:" << QDir::toNativeSeparators(dir);
            continue;
        }
        qWarning() << "Can't make the images database folder" << QDir::toNativeSeparators(dir);
        emit onTaskErrorTriggered(tr("The directory '%1' of the images database is missing and cannot be created.")
                                      .arg(QDir::toNativeSeparators(dir)));
    }
    if (!QFileInfo(m_systemImagesPath).isDir()) {
        qWarning() << "The system images folder is missing:" << QDir::toNativeSeparators(m_systemImagesPath);
        emit onTaskErrorTriggered(tr("The directory '%1' of the system images is missing.")
                                      .arg(QDir::toNativeSeparators(m_systemImagesPath)));
    }
}
