#include <QtTest>

#include "myprogramlog.h"

class TestMyProgramLog : public QObject {
    Q_OBJECT
private slots:
    void fileName();
    void formatLine_data();
    void formatLine();
    void writesToFileUntilClosed();
    void fatalIsLastLine();
    void logFolderIsTheSettingsOne();
};

// The log lies where the settings say, so the log command finds it.
void TestMyProgramLog::logFolderIsTheSettingsOne()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray oldHome = qgetenv("HOME"), oldDocs = qgetenv("XDG_DOCUMENTS_DIR");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DOCUMENTS_DIR", (home.path() + "/Documents").toLocal8Bit());
    const QString dir = MyProgramLog::defaultLogDir();
    qputenv("HOME", oldHome);
    qputenv("XDG_DOCUMENTS_DIR", oldDocs);
    QCOMPARE(dir, home.path() + QStringLiteral("/Documents/Orvanta2/Log"));
    QVERIFY(QFileInfo(dir).isDir());
}

void TestMyProgramLog::fileName()
{
    const QDateTime start(QDate(2026, 3, 4), QTime(5, 6, 7));
    QCOMPARE(MyProgramLog::fileNameFor(QStringLiteral("/tmp/x"), start),
             QStringLiteral("/tmp/x/brisalto-log-20260304-050607.log"));
}

void TestMyProgramLog::formatLine_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("line");
    const QString rest = QStringLiteral("20261216-101112: worker:42: void f() x\n");
    QTest::newRow("debug") << int(QtDebugMsg) << QStringLiteral("Debug: ") + rest;
    QTest::newRow("info") << int(QtInfoMsg) << QStringLiteral("Info: ") + rest;
    QTest::newRow("warning") << int(QtWarningMsg) << QStringLiteral("Warning: ") + rest;
    QTest::newRow("critical") << int(QtCriticalMsg) << QStringLiteral("Critical: ") + rest;
    QTest::newRow("fatal") << int(QtFatalMsg) << QStringLiteral("Fatal: ") + rest;
    QTest::newRow("unknown type") << 99 << QString();
}

void TestMyProgramLog::formatLine()
{
    QFETCH(int, type);
    QFETCH(QString, line);
    const QMessageLogContext ctx("tools/worker", 42, "void f()", "default");
    const QDateTime when(QDate(2026, 12, 16), QTime(10, 11, 12));
    QCOMPARE(MyProgramLog::formatLine(QtMsgType(type), ctx, QStringLiteral("x"), when), line);
}

void TestMyProgramLog::writesToFileUntilClosed()
{
    QTemporaryDir dir;
    const QString path = MyProgramLog::fileNameFor(dir.path(), QDateTime::currentDateTime());
    QVERIFY(MyProgramLog::open(path));
    const QtMessageHandler previous = qInstallMessageHandler(&MyProgramLog::messageHandler);
    qDebug("kept line");
    MyProgramLog::close();
    qDebug("after close");
    qInstallMessageHandler(previous);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().startsWith(QStringLiteral("Debug: ")));
    QVERIFY(lines.first().contains(QStringLiteral("tst_myprogramlog.cpp:")));
    QVERIFY(lines.first().endsWith(QStringLiteral(" kept line")));
}

void TestMyProgramLog::fatalIsLastLine()
{
    // A fatal message ends the program: run it in a child process.
    if (qEnvironmentVariableIsSet("BRISALTO_FATAL_CHILD")) {
        MyProgramLog::open(qEnvironmentVariable("BRISALTO_FATAL_CHILD"));
        MyProgramLog::install();
        qDebug("before");
        qFatal("the end");
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fatal.log"));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BRISALTO_FATAL_CHILD"), path);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("fatalIsLastLine")});
    QVERIFY(child.waitForFinished(30000));
    QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.last().startsWith(QStringLiteral("Fatal: ")));
    QVERIFY(lines.last().endsWith(QStringLiteral(" the end")));
}

QTEST_GUILESS_MAIN(TestMyProgramLog)
#include "tst_myprogramlog.moc"
