/*
 * Hands each thread its own SQLite connection and counts the statements run through it. connect
 * stores the path and opens the calling thread's connection; getDatabase later opens a worker's
 * connection on that stored path when it has none open. Both go through threadDatabase, open and
 * configure, in that order. The threads share only the path, guarded by the mutex, and the atomic
 * counters.
 */
#include "oifdbconnector.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QThread>
#include <QThreadStorage>

namespace {

QAtomicInteger<quint64> g_statements;
QAtomicInteger<quint64> g_writes;
QAtomicInteger<quint32> g_nextConnection;

bool isGuiThread()
{
    // Without an application object every thread counts as a worker and gets a named connection.
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Owned by a worker thread's storage: when the thread ends its connection is
// closed and unregistered, so no connection outlives its thread.
struct WorkerConnection {
    QString name;
    ~WorkerConnection()
    {
        {
            // The handle must be gone before removeDatabase, which otherwise warns that the
            // connection is still in use; hence the inner block.
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
};

QThreadStorage<WorkerConnection *> &workerConnections()
{
    static QThreadStorage<WorkerConnection *> storage;
    return storage;
}

bool isWrite(const QString &statement)
{
    const QString s = statement.trimmed();
    return s.startsWith(QLatin1String("INSERT"), Qt::CaseInsensitive)
        || s.startsWith(QLatin1String("UPDATE"), Qt::CaseInsensitive)
        || s.startsWith(QLatin1String("DELETE"), Qt::CaseInsensitive);
}

} // namespace

OifDbConnector *OifDbConnector::getInstance()
{
    // Never destroyed: connections of threads may still be closed late at exit.
    static OifDbConnector *instance = new OifDbConnector;
    return instance;
}

QString OifDbConnector::databasePath() const
{
    // Another thread may be storing a new path in connect at this moment. The mutex is not
    // recursive, so this must not be called with m_lock held.
    QMutexLocker lock(&m_lock);
    return m_path;
}

QSqlDatabase OifDbConnector::threadDatabase()
{
    QMutexLocker lock(&m_lock);
    if (isGuiThread()) {
        if (QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)))
            return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
        // Without a name, addDatabase registers the default connection, which the next call finds
        // through contains.
        return QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    }
    QThreadStorage<WorkerConnection *> &storage = workerConnections();
    if (!storage.hasLocalData()) {
        auto *connection = new WorkerConnection;
        // The counter is raised before use, so the first worker gets oifDbImages_1. It never goes
        // back, so a new thread does not take the name of one still running.
        connection->name = QStringLiteral("oifDbImages_%1").arg(++g_nextConnection);
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection->name);
        storage.setLocalData(connection);
    }
    return QSqlDatabase::database(storage.localData()->name, false);
}

void OifDbConnector::open(QSqlDatabase &db)
{
    // A new file name or option takes effect only on opening, so a connection that is already open
    // is closed first.
    if (db.isOpen())
        db.close();
    // SQLite accepts a folder as a file name and fails only at the first
    // statement; refuse it here so the failure is reported where it arises.
    if (QFileInfo(db.databaseName()).isDir())
        throw QStringLiteral("Can't open the database: ") + db.databaseName()
            + QStringLiteral(" is a folder");
    if (!db.open())
        throw QStringLiteral("Can't open the database: ") + db.lastError().text();
}

void OifDbConnector::configure(QSqlDatabase &db)
{
    {
        QSqlQuery query(db);
        SqlForeignKeyEnabler enabler(query);
    }
    // executeQuery asks getDatabase for the connection again. It is open by now, so getDatabase
    // does not enter configure a second time.
    executeQuery(QStringLiteral("PRAGMA journal_mode=WAL;"));
    // With a threshold of one page, practically every commit tries to move the log into the
    // database file, which keeps the log short.
    executeQuery(QStringLiteral("PRAGMA wal_autocheckpoint=1;"));
}

void OifDbConnector::connect(const QString &path)
{
    {
        // The path is stored before opening is tried, so workers use it even if this thread's own
        // connection fails to open.
        QMutexLocker lock(&m_lock);
        m_path = path;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        qWarning() << "Unable to create DB path";
    QSqlDatabase db = threadDatabase();
    db.setDatabaseName(path);
    // Another connection writing (an import job) makes SQLite wait, not fail.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    try {
        open(db);
    } catch (const QString &error) {
        qWarning().noquote() << error;
        return;
    }
    configure(db);
}

QSqlDatabase OifDbConnector::getDatabase()
{
    QSqlDatabase db = threadDatabase();
    // The GUI thread gets its connection as it is, possibly closed, until connect opens it. A
    // worker whose opening failed gets a closed connection back and tries again at its next call.
    if (!isGuiThread() && !db.isOpen()) {
        db.setDatabaseName(databasePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        try {
            open(db);
        } catch (const QString &error) {
            qWarning().noquote() << error;
            return db;
        }
        configure(db);
    }
    return db;
}

void OifDbConnector::close()
{
    QSqlDatabase db = threadDatabase();
    db.close();
}

bool OifDbConnector::executeQuery(QString statement)
{
    QSqlQuery query(getDatabase());
    if (run(query, statement))
        return true;
    qWarning() << "ERROR: " << query.lastError();
    qWarning() << statement;
    qWarning() << query.boundValues();
    return false;
}

bool OifDbConnector::run(QSqlQuery &query)
{
    // Counted before it runs, so failed statements are included.
    ++g_statements;
    const bool ok = query.exec();
    // An UPDATE that matches no row is not a write, and one that changes 50 rows is a single
    // write.
    if (ok && isWrite(query.lastQuery()) && query.numRowsAffected() > 0)
        ++g_writes;
    return ok;
}

bool OifDbConnector::run(QSqlQuery &query, const QString &statement)
{
    ++g_statements;
    const bool ok = query.exec(statement);
    if (ok && isWrite(statement) && query.numRowsAffected() > 0)
        ++g_writes;
    return ok;
}

quint64 OifDbConnector::statementCount()
{
    return g_statements.loadAcquire();
}

quint64 OifDbConnector::writeCount()
{
    return g_writes.loadAcquire();
}

SqlForeignKeyEnabler::SqlForeignKeyEnabler(QSqlQuery &query)
{
    if (!OifDbConnector::run(query, QStringLiteral("PRAGMA foreign_keys = ON;")))
        qDebug() << "Can't enable the foreign keys: " << query.lastError().text();
}
