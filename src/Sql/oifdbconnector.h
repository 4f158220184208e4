#ifndef OIFDBCONNECTOR_H
#define OIFDBCONNECTOR_H

#include <QMutex>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// The one way into the images database. Every thread gets a connection of
// its own (SQLite connections must not cross threads): the GUI thread uses
// the default connection, any other thread one named after it, removed when
// that thread ends. Every connection enforces foreign keys and uses the
// write-ahead log.
class OifDbConnector {
public:
    static OifDbConnector *getInstance();

    // Opens the calling thread's connection on `path` (creating its folder
    // and the file). Failures are logged only.
    void connect(const QString &path);
    // The calling thread's connection. A worker thread without an open
    // connection gets one on the path of the last `connect`.
    QSqlDatabase getDatabase();
    void close();
    // Runs one statement on the calling thread's connection.
    bool executeQuery(QString statement);

    QString databasePath() const;

    // Every statement of the images database runs through these, so the
    // statements and the row writes of a job can be counted.
    static bool run(QSqlQuery &query);
    static bool run(QSqlQuery &query, const QString &statement);
    static quint64 statementCount();
    static quint64 writeCount();

private:
    OifDbConnector() = default;
    QSqlDatabase threadDatabase();
    void open(QSqlDatabase &db);
    void configure(QSqlDatabase &db);

    mutable QMutex m_lock;
    QString m_path;
};

// Switches foreign-key enforcement on for the connection of `query`, so the
// cascades of the schema apply to the statement that follows.
class SqlForeignKeyEnabler {
public:
    explicit SqlForeignKeyEnabler(QSqlQuery &query);
};

#endif // OIFDBCONNECTOR_H
