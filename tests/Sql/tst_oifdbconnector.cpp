#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "logcapture.h"
#include "oifdbconnector.h"

class TestOifDbConnector : public QObject {
    Q_OBJECT

private slots:
    void connectCreatesFolderAndConfiguresConnection();
    void unopenablePathIsLoggedNotThrown();
    void executeQueryFailureLogsThreeLines();
    void workerThreadsUseTheirOwnConnection();
};

namespace {
QString pragma(QSqlDatabase db, const QString &name)
{
    QSqlQuery query(db);
    query.exec(QStringLiteral("PRAGMA ") + name);
    return query.first() ? query.value(0).toString() : QString();
}
} // namespace

void TestOifDbConnector::connectCreatesFolderAndConfiguresConnection()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/a/b/oifDbImages.db3");
    OifDbConnector *connector = OifDbConnector::getInstance();
    QCOMPARE(OifDbConnector::getInstance(), connector);

    for (int round = 0; round < 2; ++round) {  // a second connect reopens and configures again
        LogCapture log;
        connector->connect(path);
        QVERIFY(QFileInfo(path).isFile());
        QSqlDatabase db = connector->getDatabase();
        QVERIFY(db.isOpen());
        QCOMPARE(db.connectionName(), QString::fromLatin1(QSqlDatabase::defaultConnection));
        QCOMPARE(pragma(db, QStringLiteral("journal_mode")), QStringLiteral("wal"));
        QCOMPARE(pragma(db, QStringLiteral("foreign_keys")), QStringLiteral("1"));
        QVERIFY(connector->executeQuery(QStringLiteral("CREATE TABLE IF NOT EXISTS t (x INTEGER)")));
        QVERIFY(log.messages(QtWarningMsg).isEmpty());
    }
    connector->close();
    QVERIFY(!connector->getDatabase().isOpen());
    QCOMPARE(connector->databasePath(), path);
}

void TestOifDbConnector::unopenablePathIsLoggedNotThrown()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/folder.db3");
    QDir().mkpath(folder);
    LogCapture log;
    OifDbConnector::getInstance()->connect(folder);
    QVERIFY(log.containsPart(QStringLiteral("Can't open the database: ")));
    QVERIFY(!OifDbConnector::getInstance()->getDatabase().isOpen());
    log.clear();
    QVERIFY(!OifDbConnector::getInstance()->executeQuery(QStringLiteral("SELECT 1")));
    const QStringList warnings = log.messages(QtWarningMsg);
    QVERIFY(std::any_of(warnings.begin(), warnings.end(),
                        [](const QString &w) { return w.startsWith(QStringLiteral("ERROR: ")); }));
}

void TestOifDbConnector::executeQueryFailureLogsThreeLines()
{
    QTemporaryDir dir;
    OifDbConnector::getInstance()->connect(dir.path() + QStringLiteral("/x.db3"));
    LogCapture log;
    QVERIFY(!OifDbConnector::getInstance()->executeQuery(QStringLiteral("SELECT * FROM missingTable")));
    const QStringList warnings = log.messages(QtWarningMsg);
    QCOMPARE(warnings.size(), 3);
    QVERIFY(warnings.at(0).startsWith(QStringLiteral("ERROR: ")));
    QVERIFY(warnings.at(0).contains(QStringLiteral("no such table: missingTable")));
    QVERIFY(warnings.at(1).contains(QStringLiteral("SELECT * FROM missingTable")));
    OifDbConnector::getInstance()->close();
}

void TestOifDbConnector::workerThreadsUseTheirOwnConnection()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/w.db3");
    OifDbConnector::getInstance()->connect(path);
    const QString guiName = OifDbConnector::getInstance()->getDatabase().connectionName();

    QString workerName;
    QString journal;
    bool open = false;
    bool wrote = false;
    QThread *worker = QThread::create([&] {
        // No connect: the first use opens a connection on the stored path.
        QSqlDatabase db = OifDbConnector::getInstance()->getDatabase();
        workerName = db.connectionName();
        open = db.isOpen();
        journal = pragma(db, QStringLiteral("journal_mode"));
        wrote = OifDbConnector::getInstance()->executeQuery(QStringLiteral("CREATE TABLE w (x INTEGER)"));
    });
    worker->start();
    QVERIFY(worker->wait(10000));
    delete worker;

    QVERIFY(open);
    QVERIFY(wrote);
    QVERIFY(workerName != guiName);
    QCOMPARE(journal, QStringLiteral("wal"));
    // The worker's connection went with its thread.
    QVERIFY(!QSqlDatabase::contains(workerName));
    QSqlQuery query(OifDbConnector::getInstance()->getDatabase());
    QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM w")));
    OifDbConnector::getInstance()->close();
}

QTEST_MAIN(TestOifDbConnector)
#include "tst_oifdbconnector.moc"
