#include <QTemporaryDir>
#include <QtTest>

#include "dbdirssynchronizer.h"
#include "logcapture.h"

class TestDbDirsSynchronizer : public QObject {
    Q_OBJECT

private slots:
    void foldersAreMadeOrReported_data();
    void foldersAreMadeOrReported();
};

void TestDbDirsSynchronizer::foldersAreMadeOrReported_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QStringList>("errors");
    QTest::newRow("all there") << "db user system" << QStringList();
    QTest::newRow("database folder missing: made") << "user system" << QStringList();
    QTest::newRow("user images folder missing: made") << "db system" << QStringList();
    QTest::newRow("a file where the user images folder goes")
        << "db system userfile"
        << QStringList{"The directory '%ROOT/docs/Lib/Images/' of the images database is missing and cannot be created."};
    QTest::newRow("system images missing")
        << "db user" << QStringList{"The directory '%ROOT/share/Img/' of the system images is missing."};
}

void TestDbDirsSynchronizer::foldersAreMadeOrReported()
{
    QFETCH(QString, setUp);
    QFETCH(QStringList, errors);
    QTemporaryDir root;
    const QString dbFolder = root.path() + "/config/brisalto";
    const QString user = root.path() + "/docs/Lib/Images/";
    const QString system = root.path() + "/share/Img/";
    const QStringList parts = setUp.split(' ');
    if (parts.contains("db"))
        QDir().mkpath(dbFolder);
    if (parts.contains("user"))
        QDir().mkpath(user);
    if (parts.contains("system"))
        QDir().mkpath(system);
    if (parts.contains("userfile")) {
        QDir().mkpath(root.path() + "/docs/Lib");
        QFile blocker(root.path() + "/docs/Lib/Images");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    DbDirsSynchronizer task(QStringLiteral("Checking the database directories"), dbFolder + "/oifDbImages.db3", user,
                            system);
    QCOMPARE(task.title(), QStringLiteral("Checking the database directories"));
    QSignalSpy reported(&task, &AbstractProgressTask::onTaskErrorTriggered);
    LogCapture log;
    task.run();
    QStringList texts;
    for (const QList<QVariant> &signal : qAsConst(reported))
        texts << signal.at(0).toString();
    QCOMPARE(texts, errors.replaceInStrings("%ROOT", root.path()));
    QVERIFY(QFileInfo(dbFolder).isDir());
    QCOMPARE(QFileInfo(user).isDir(), !parts.contains("userfile"));
    // the program's own folders only are made
    QCOMPARE(QFileInfo(system).isDir(), parts.contains("system"));
}

QTEST_MAIN(TestDbDirsSynchronizer)
#include "tst_dbdirssynchronizer.moc"
