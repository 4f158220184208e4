#include <QTemporaryDir>
#include <QtTest>

#include "db3filechecker.h"
#include "logcapture.h"
#include "oifdbtestdb.h"

namespace {
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestDb3FileChecker : public QObject {
    Q_OBJECT

private slots:
    void fileIsCheckedNotMade_data();
    void fileIsCheckedNotMade();
};

void TestDb3FileChecker::fileIsCheckedNotMade_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("error");
    QTest::newRow("images database") << "database" << "";
    QTest::newRow("missing") << "none" << "The images database '%1' does not exist.";
    QTest::newRow("text file") << "text" << "The file '%1' is not an images database that can be opened.";
    QTest::newRow("folder") << "folder" << "The file '%1' is not an images database that can be opened.";
}

void TestDb3FileChecker::fileIsCheckedNotMade()
{
    QFETCH(QString, file);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.path() + "/oifDbImages.db3";
    if (file == "database") {
        OifDbTest::createDatabase(path);
        OifDbConnector::getInstance()->close();
    } else if (file == "text") {
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write(QByteArray("These are not the pages of a database.\n").repeated(200));
    } else if (file == "folder") {
        QDir().mkpath(path);
    }
    const QByteArray before = contents(path);

    Db3FileChecker task(QStringLiteral("Checking if the images database exists"), path);
    QSignalSpy reported(&task, &AbstractProgressTask::onTaskErrorTriggered);
    LogCapture log;
    task.run();
    QCOMPARE(reported.size(), error.isEmpty() ? 0 : 1);
    if (!error.isEmpty())
        QCOMPARE(reported.at(0).at(0).toString(), error.arg(path));
    // nothing is made nor changed
    QCOMPARE(QFileInfo::exists(path), file != "none");
    QCOMPARE(contents(path), before);
}

QTEST_MAIN(TestDb3FileChecker)
#include "tst_db3filechecker.moc"
