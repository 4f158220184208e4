#include <QtTest>

#include "logcapture.h"
#include "myframelog.h"

class TestMyFrameLog : public QObject {
    Q_OBJECT
private slots:
    void fileNameAndTruncation();
    void writesBackToBackAndFlushesOnClose();
    void capRollsOverKeepingTheNewestFrames();
    void openDropsTheOlderFileOfAnEarlierRun();
    void unwritableDirectoryLogsAndIgnoresWrites();
};

void TestMyFrameLog::fileNameAndTruncation()
{
    QTemporaryDir tmp;
    const QString name = MyFrameLog::fileNameFor(tmp.path(), 7);
    QCOMPARE(name, tmp.path() + QDir::separator() + "logfile_7.log");
    {
        QFile old(name);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("from an earlier run");
    }
    MyFrameLog log;
    QVERIFY(log.open(name));
    log.close();
    QCOMPARE(QFileInfo(name).size(), 0);
}

void TestMyFrameLog::writesBackToBackAndFlushesOnClose()
{
    QTemporaryDir tmp;
    const QString name = MyFrameLog::fileNameFor(tmp.path(), 1);
    MyFrameLog log;
    QVERIFY(log.open(name));
    log.write("\x02" "A50122C8" "\x03");
    log.write("\x02" "0102" "\x03");
    log.close();
    QFile f(name);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("\x02" "A50122C8" "\x03" "\x02" "0102" "\x03"));
}

static QByteArray contents(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestMyFrameLog::capRollsOverKeepingTheNewestFrames()
{
    QTemporaryDir tmp;
    const QString name = MyFrameLog::fileNameFor(tmp.path(), 2);
    const QString older = MyFrameLog::olderFileNameFor(name);
    QCOMPARE(older, name + ".1");
    LogCapture capture;
    MyFrameLog log;
    QVERIFY(log.open(name, 100));
    // ten frames of 30 bytes, each one told by its digit: three fit a file
    for (int i = 0; i < 10; ++i)
        log.write(QByteArray(30, char('0' + i)));
    log.close();
    // the newest frame is on disk, the file and its older one stay in bounds
    QCOMPARE(contents(name), QByteArray(30, '9'));
    QCOMPARE(contents(older), QByteArray(30, '6') + QByteArray(30, '7') + QByteArray(30, '8'));
    QCOMPARE(log.rollOvers(), 3);
    // said once, not at every roll-over
    int lines = 0;
    for (const QString &m : capture.messages())
        lines += m.contains("reached") ? 1 : 0;
    QCOMPARE(lines, 1);
}

void TestMyFrameLog::openDropsTheOlderFileOfAnEarlierRun()
{
    QTemporaryDir tmp;
    const QString name = MyFrameLog::fileNameFor(tmp.path(), 5);
    {
        QFile old(MyFrameLog::olderFileNameFor(name));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("twenty runs ago");
    }
    MyFrameLog log;
    QVERIFY(log.open(name, 100));
    QVERIFY(!QFileInfo::exists(MyFrameLog::olderFileNameFor(name)));
    // a frame larger than the cap is still written whole in a fresh file
    log.write(QByteArray(150, 'F'));
    log.close();
    QCOMPARE(contents(name).size(), 150);
    QVERIFY(!QFileInfo::exists(MyFrameLog::olderFileNameFor(name)));
}

void TestMyFrameLog::unwritableDirectoryLogsAndIgnoresWrites()
{
    LogCapture capture;
    MyFrameLog log;
    const QString name = MyFrameLog::fileNameFor("/nonexistent/dir", 3);
    QVERIFY(!log.open(name));
    QVERIFY(capture.containsPart("Unable to create log file"));
    log.write("ignored");
    QVERIFY(!log.isOpen());
    QCOMPARE(log.fileName(), name);
}

QTEST_GUILESS_MAIN(TestMyFrameLog)
#include "tst_myframelog.moc"
