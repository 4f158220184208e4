/*
 * Checks how a synchronization task compares a folder of pictures with the image rows of a
 * database, which question it asks when they differ and what the answer changes. Before each test
 * row, a new temporary directory gets a database and two imported pictures, so both sides start
 * out equal. A test then alters the folder, runs the task on a worker thread through runTask() and
 * compares the questions, the files and the rows with what it expects. The answer travels from the
 * test's event loop back to the waiting worker, so that loop has to keep running while the task
 * does.
 */
#include <QElapsedTimer>
#include <QMessageBox>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "../Sql/oifdbtestdb.h"
#include "imglistmodel.h"
#include "logcapture.h"
#include "oifdbimagesmanager.h"
#include "ovclock.h"
#include "userimagessynchronizer.h"

using namespace OifDbTest;

// The task runs on a worker thread, as in its dialog, with its own
// database connection; the test's thread answers its question.
class TestUserImagesSynchronizer : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void differenceIsAsked_data();
    void differenceIsAsked();
    void answerDecides_data();
    void answerDecides();
    void rebuildKeepsTheRowsOfUnchangedFiles();
    void withoutDatabaseNothingIsAskedNorMade();

private:
    // Imports `name` through the import list, as the user does.
    void import(const QString &name, QColor colour)
    {
        // Writes the picture outside the user folder first, so that saveFiles() is what brings it
        // there and saveToDatabase() makes its row.
        ImgListModel model(m_user);
        model.addFile(writeImage(m_sources, name, 40, 30, "PNG", colour));
        QCOMPARE(model.saveToDatabase(), QStringList());
        QCOMPARE(model.saveFiles(), QStringList());
    }
    // Runs the task on a thread of its own; `answer` is given to every
    // question (none when -2). Returns the questions asked.
    QStringList runTask(int answer, int timeoutMs = 20000)
    {
        // The task object belongs to the test's thread although its run() executes on the worker.
        // Declared before the worker, it is destroyed after it.
        UserImagesSynchronizer task(QStringLiteral("User images synchronization"), m_db, m_user);
        task.setAnswerTimeout(timeoutMs);
        QStringList asked;
        // The signal is emitted on the worker and the context object lives in the test's thread,
        // so the call is queued and runs inside processEvents() below. That is why the list needs
        // no lock.
        connect(&task, &AbstractProgressTask::onTaskErrorTriggered, this, [&](const QString &error) {
            asked << error;
            if (answer != -2)
                task.handleActionError(answer);
        });
        QScopedPointer<QThread> worker(QThread::create([&task]() { task.run(); }));
        worker->start();
        QElapsedTimer clock;
        clock.start();
        // Delivers the queued question; a plain wait() here would leave the task without its
        // answer until the time-out. The 30 s limit lies above the default time-out of 20 s, so an
        // unanswered task can still end by itself.
        while (!worker->isFinished() && clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Returning would destroy the task and the thread object while the worker still uses them,
        // so the whole test program is aborted instead.
        if (!worker->wait(1000))
            qFatal("the task does not end");
        return asked;
    }
    QStringList storedUserImages() const
    {
        // The inner join leaves out an image without a category link. Sorting by name lets the
        // result be compared with a literal list.
        return column(QStringLiteral("SELECT imageName FROM images INNER JOIN categories_Images ON fk_imageId = "
                                     "pk_imageId WHERE fk_categoryId = 8 ORDER BY imageName"));
    }
    QStringList files() const
    {
        return QDir(m_user).entryList(QDir::Files, QDir::Name);
    }
    // One pixel is enough to tell the test pictures apart, since they differ by colour.
    QRgb colourOf(const QString &name) const { return QImage(m_user + name).pixel(1, 1); }

    QTemporaryDir *m_dir = nullptr;
    QString m_db;
    // Ends with a slash, so file names are appended directly.
    QString m_user;
    QString m_sources;
};

void TestUserImagesSynchronizer::init()
{
    m_dir = new QTemporaryDir;
    m_db = m_dir->path() + QStringLiteral("/oifDbImages.db3");
    m_user = m_dir->path() + QStringLiteral("/Lib/Images/");
    m_sources = m_dir->path() + QStringLiteral("/pictures");
    QDir().mkpath(m_user);
    createDatabase(m_db);
    // Holds the clock at one instant until cleanup() releases it.
    OvClock::setFixed(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    import(QStringLiteral("a.png"), Qt::red);
    import(QStringLiteral("b.png"), Qt::blue);
}

// The connection is closed before the directory is deleted because the database file lies inside
// it, and Windows does not remove a file that is still open.
void TestUserImagesSynchronizer::cleanup()
{
    OvClock::reset();
    OifDbConnector::getInstance()->close();
    delete m_dir;
}

// The first character of a change tells what to do: '+' adds a file, '-' deletes it, '~' repaints
// it, '=' saves the same pixels again, and "old>new" renames. A rename leaves two files against
// two rows, so the counts agree and the content question is expected; one file more gives three
// against two and the count question.
void TestUserImagesSynchronizer::differenceIsAsked_data()
{
    const QString count = QStringLiteral("The count of user images in '%1' is different from the count in database.");
    const QString content = QStringLiteral("The images in the database are not the same as the ones in the user directory.");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("question");
    QTest::newRow("as imported") << "" << "";
    QTest::newRow("a file that is no image") << "notes.txt" << "";
    QTest::newRow("a file more") << "+c.png" << count;
    QTest::newRow("a file less") << "-b.png" << count;
    QTest::newRow("a file renamed") << "b.png>c.png" << content;
    QTest::newRow("a picture changed") << "~a.png" << content;
    QTest::newRow("the same picture stored again") << "=a.png" << "";
}

// An empty change matches no branch and leaves the folder as imported.
void TestUserImagesSynchronizer::differenceIsAsked()
{
    QFETCH(QString, change);
    QFETCH(QString, question);
    if (change == "notes.txt") {
        QFile notes(m_user + change);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not a picture");
    } else if (change.startsWith('+')) {
        writeImage(m_user, change.mid(1), 40, 30, "PNG", Qt::green);
    } else if (change.startsWith('-')) {
        QVERIFY(QFile::remove(m_user + change.mid(1)));
    } else if (change.contains('>')) {
        // For "b.png>c.png" the first section is "b.png" and the rest "c.png".
        QVERIFY(QFile::rename(m_user + change.section('>', 0, 0), m_user + change.section('>', 1)));
    } else if (change.startsWith('~')) {
        writeImage(m_user, change.mid(1), 40, 30, "PNG", Qt::green);
    } else if (change.startsWith('=')) {
        // the same pixels in bytes of their own: no difference
        QImage picture(m_user + change.mid(1));
        picture.setText(QStringLiteral("Comment"), QStringLiteral("saved again"));
        // PNG is lossless: the quality value alters the compression, not the pixels.
        QVERIFY(picture.save(m_user + change.mid(1), "PNG", 0));
    }
    LogCapture log;
    const QStringList asked = runTask(QMessageBox::RejectRole);
    // The folder is filled in here because its path is new for each row. The content question has
    // no %1, so arg() returns its text unchanged.
    QCOMPARE(asked, question.isEmpty() ? QStringList() : QStringList{question.arg(m_user)});
}

// ApplyRole makes the folder follow the database and DestructiveRole makes the database follow the
// folder. The remaining rows expect both sides to stay as they were: the folder with the green
// a.png and c.png, the database with a.png and b.png.
void TestUserImagesSynchronizer::answerDecides_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QRgb>("colourOfA");
    // the set-up: a.png changed to green, b.png deleted, c.png added
    QTest::newRow("update local files") << int(QMessageBox::ApplyRole) << 20000 << QStringList{"a.png", "b.png"}
                                        << QStringList{"a.png", "b.png"} << QColor(Qt::red).rgb();
    QTest::newRow("update database") << int(QMessageBox::DestructiveRole) << 20000
                                     << QStringList{"a.png", "c.png"} << QStringList{"a.png", "c.png"}
                                     << QColor(Qt::green).rgb();
    QTest::newRow("closed without a choice") << int(QMessageBox::RejectRole) << 20000
                                             << QStringList{"a.png", "c.png"} << QStringList{"a.png", "b.png"}
                                             << QColor(Qt::green).rgb();
    QTest::newRow("another role") << int(QMessageBox::AcceptRole) << 20000 << QStringList{"a.png", "c.png"}
                                  << QStringList{"a.png", "b.png"} << QColor(Qt::green).rgb();
    // -2 tells runTask() to stay silent, and 300 ms keeps the wait for the time-out short.
    QTest::newRow("no answer") << -2 << 300 << QStringList{"a.png", "c.png"} << QStringList{"a.png", "b.png"}
                               << QColor(Qt::green).rgb();
}

void TestUserImagesSynchronizer::answerDecides()
{
    QFETCH(int, answer);
    QFETCH(int, timeoutMs);
    QFETCH(QStringList, files);
    QFETCH(QStringList, rows);
    QFETCH(QRgb, colourOfA);
    // Read before the task runs, because an update of the database replaces these bytes.
    const QByteArray storedA = scalar("SELECT imageBinary FROM images WHERE imageName = 'a.png'").toByteArray();
    writeImage(m_user, QStringLiteral("a.png"), 40, 30, "PNG", Qt::green);
    QVERIFY(QFile::remove(m_user + QStringLiteral("b.png")));
    writeImage(m_user, QStringLiteral("c.png"), 40, 30, "PNG", Qt::yellow);
    const QString displayOfA = scalar("SELECT imageDisplayName FROM images WHERE imageName = 'a.png'").toString();

    LogCapture log;
    // Three files were touched, yet one question covers them all.
    QCOMPARE(runTask(answer, timeoutMs).size(), 1);
    // The fetched variable hides the member function of the same name, hence the explicit this.
    QCOMPARE(this->files(), files);
    QCOMPARE(storedUserImages(), rows);
    QCOMPARE(colourOf(QStringLiteral("a.png")), colourOfA);
    if (answer == QMessageBox::ApplyRole) {
        // the file holds the database's bytes
        QFile a(m_user + QStringLiteral("a.png"));
        QVERIFY(a.open(QIODevice::ReadOnly));
        // Comparing bytes rather than pixels shows that the stored picture was written out as it
        // is, not encoded anew.
        QCOMPARE(a.readAll(), storedA);
        QCOMPARE(colourOf(QStringLiteral("b.png")), QColor(Qt::blue).rgb());
    }
    if (answer == QMessageBox::DestructiveRole) {
        // stored as the import stores: folder, path, device, filters; a
        // picture stored again keeps its display name
        QCOMPARE(scalar("SELECT imageDirectory || '|' || imagePath FROM images WHERE imageName = 'c.png'").toString(),
                 m_user + '|' + m_user + "c.png");
        QCOMPARE(scalar("SELECT imageDisplayName FROM images WHERE imageName = 'a.png'").toString(), displayOfA);
        QCOMPARE(scalar("SELECT imageDisplayName FROM images WHERE imageName = 'c.png'").toString(), QString("c"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM devices_Images INNER JOIN images ON fk_imageId = pk_imageId "
                        "WHERE imageName = 'c.png' AND fk_deviceId = 2").toInt(), 1);
        QVERIFY(scalar("SELECT COUNT(*) FROM imageFilters_Images INNER JOIN images ON fk_imageId = pk_imageId "
                       "WHERE imageName = 'c.png'").toInt() > 0);
        QCOMPARE(QImage::fromData(scalar("SELECT imageBinary FROM images WHERE imageName = 'a.png'").toByteArray())
                     .pixel(1, 1), QColor(Qt::green).rgb());
    }
    if (answer == -2)
        QVERIFY(log.containsPart("within the time-out"));
    // after an update both sides agree: no question at the next run
    if (answer == QMessageBox::ApplyRole || answer == QMessageBox::DestructiveRole)
        QCOMPARE(runTask(QMessageBox::RejectRole), QStringList());
}

// The added c.png makes three files against two rows and so triggers the question. An unchanged
// primary key for b.png shows that its row was kept, not deleted and inserted again, which matters
// to tables that refer to it.
void TestUserImagesSynchronizer::rebuildKeepsTheRowsOfUnchangedFiles()
{
    const QVariant keyOfB = scalar("SELECT pk_imageId FROM images WHERE imageName = 'b.png'");
    writeImage(m_user, QStringLiteral("c.png"), 40, 30, "PNG", Qt::yellow);
    LogCapture log;
    QCOMPARE(runTask(QMessageBox::DestructiveRole).size(), 1);
    QCOMPARE(storedUserImages(), QStringList({"a.png", "b.png", "c.png"}));
    QCOMPARE(scalar("SELECT pk_imageId FROM images WHERE imageName = 'b.png'"), keyOfB);
}

void TestUserImagesSynchronizer::withoutDatabaseNothingIsAskedNorMade()
{
    OifDbConnector::getInstance()->close();
    // SQLite can keep "-wal" and "-shm" files beside the database. They may be absent, so the
    // result of the removal is not checked.
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(m_db + suffix);
    // Without this the folder would still match the import; now there is a difference that could
    // be asked about.
    QVERIFY(QFile::remove(m_user + QStringLiteral("a.png")));
    LogCapture log;
    QCOMPARE(runTask(QMessageBox::DestructiveRole), QStringList());
    // SQLite creates a missing file when it opens a database for writing, so this shows that the
    // task did not leave an empty one behind.
    QVERIFY(!QFileInfo::exists(m_db));
}

QTEST_MAIN(TestUserImagesSynchronizer)
#include "tst_userimagessynchronizer.moc"
