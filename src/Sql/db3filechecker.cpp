/*
 * Tests a database path in two stages, each with its own warning and error signal: that something
 * exists there, then that it is a plain file which OifDbCreator::needsCreation does not reject.
 * When both pass, the run emits nothing.
 */
#include "db3filechecker.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include "oifdbcreator.h"
#include "qinisettings.h"

Db3FileChecker::Db3FileChecker(const QString &title, QObject *parent)
    : Db3FileChecker(title, QIniSettings::getImagesDbPath(), parent)
{
}

Db3FileChecker::Db3FileChecker(const QString &title, const QString &dbPath, QObject *parent)
    : AbstractProgressTask(title, parent)
    , m_dbPath(dbPath)
{
}

void Db3FileChecker::run()
{
    const QFileInfo info(m_dbPath);
    const QString shown = QDir::toNativeSeparators(m_dbPath);
    if (!info.exists()) {
        qWarning() << "The images database is missing:" << shown;
        emit onTaskErrorTriggered(tr("The images database '%1' does not exist.").arg(shown));
        return;
    }
    // needsCreation is also true for a missing file, so the existence test has to come first for
    // that case to get its own message.
    if (!info.isFile() || OifDbCreator::needsCreation(m_dbPath)) {
        qWarning() << "The images database does not open:" << shown;
        emit onTaskErrorTriggered(tr("The file '%1' is not an images database that can be opened.").arg(shown));
    }
}
