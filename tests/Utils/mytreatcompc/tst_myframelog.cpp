#include <QtTest>

#include "logcapture.h"
#include "myframelog.h"

class TestMyFrameLog : public QObject {
    Q_OBJECT
private slots:
    void fileNameAndTruncation();
    void writesBackToBackAndFlushesOnClose();
    void capStopsTheFileGrowing();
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

void TestMyFrameLog::capStopsTheFileGrowing()
{
    QTemporaryDir tmp;
    const QString name = MyFrameLog::fileNameFor(tmp.path(), 2);
    LogCapture capture;
    MyFrameLog log;
    QVERIFY(log.open(name, 100));
    const QByteArray frame(30, 'F');
    for (int i = 0; i < 10; ++i)
        log.write(frame);
    QVERIFY(log.isFull());
    log.close();
    QCOMPARE(QFileInfo(name).size(), 90);
    // said once, not once per frame
    int lines = 0;
    for (const QString &m : capture.messages())
        lines += m.contains("reached its limit") ? 1 : 0;
    QCOMPARE(lines, 1);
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
