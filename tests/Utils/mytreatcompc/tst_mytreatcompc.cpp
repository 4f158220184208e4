#include <QtTest>

#include "enginetestfixture.h"
#include "ModuleObj/qdimmodule.h"
#include "logcapture.h"
#include "myframelog.h"
#include "myoifmanager.h"
#include "oiftestaccess.h"

// The engine's identity, texts and lifecycle; sending and receiving have
// their own tests.
class TestMyTreatComPc : public QObject {
    Q_OBJECT
private slots:
    void retryInterval_data();
    void retryInterval();
    void commandIdsWrapAfter255();
    void pcComTypeFromScheme_data();
    void pcComTypeFromScheme();
    void installationPointer();
    void comErrorTexts();
    void taskNames();
    void osStepTexts();
    void closingASubTaskLeavesTheWait();
    void decodePrj4Version_data();
    void decodePrj4Version();
    void frameLogTakesTheNextNumber_data();
    void frameLogTakesTheNextNumber();
    void sessionOpenSendsTimeoutAndKeepAlive();
    void destructionDisconnectsTheLink();
    void frameDebugLinesFollowTheDebugSwitch_data();
    void frameDebugLinesFollowTheDebugSwitch();
};

void TestMyTreatComPc::retryInterval_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("ms");
    QTest::newRow("1") << 1 << 120;
    QTest::newRow("2") << 2 << 120;
    QTest::newRow("3") << 3 << 150;
    QTest::newRow("default preset") << 20 << 1000;
    QTest::newRow("very long preset") << 100 << 5000;
}

void TestMyTreatComPc::retryInterval()
{
    QFETCH(int, unit);
    QFETCH(int, ms);
    QCOMPARE(MyTreatComPc::retryIntervalMs(unit), ms);
}

void TestMyTreatComPc::commandIdsWrapAfter255()
{
    EngineFixture f;
    QList<int> ids;
    for (int i = 0; i < 256; ++i)
        ids.append(f.engine().getNextCommandId());
    QCOMPARE(ids.first(), 1);
    QCOMPARE(ids.at(254), 255);
    QCOMPARE(ids.last(), 0);
}

void TestMyTreatComPc::pcComTypeFromScheme_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("logged");
    QTest::newRow("wss") << "wss://127.0.0.1:9" << 2 << false;
    QTest::newRow("ws") << "ws://127.0.0.1:9" << 1 << false;
    QTest::newRow("udp") << "udp://127.0.0.1:9" << 1 << false;
    QTest::newRow("serial") << "serial://ttyS0" << 2 << true;
    QTest::newRow("empty") << "" << 2 << false;
}

void TestMyTreatComPc::pcComTypeFromScheme()
{
    QFETCH(QString, url);
    QFETCH(int, type);
    QFETCH(bool, logged);
    EngineFixture f;
    MyOvComDevice device;
    device.setUrl(QUrl(url), true);
    QVERIFY(f.engine().getOhuvPort()->setComDevice(device));
    LogCapture log;
    QCOMPARE(int(f.engine().getPcComType()), type);
    QCOMPARE(log.contains("unknown scheme ??"), logged);
}

void TestMyTreatComPc::installationPointer()
{
    EngineFixture f;
    MyOifManager oif;
    QVERIFY(!f.engine().hasOif());
    f.engine().setOif(&oif);
    f.engine().setOif(nullptr);
    QCOMPARE(f.engine().getOif(), &oif);
    f.engine().clearOif();
    QVERIFY(!f.engine().hasOif());
}

void TestMyTreatComPc::comErrorTexts()
{
    EngineFixture f;
    QCOMPARE(f.engine().getComErrorText(MyTreatComPc::ErrorTaskComFail),
             QString("Communication Failure, master not connected "));
    QCOMPARE(f.engine().getComErrorText(MyTreatComPc::NoError), QString("Succes"));
    QCOMPARE(f.engine().getComErrorText(MyTreatComPc::ErrorLengthExceedMaxBuffer),
             QString("Error length exceed maximum buffer's length"));
    QCOMPARE(f.engine().getComErrorText(MyTreatComPc::ErrorNoSubTask), QString("unknown MyTreatComPc::ComError15"));
}

void TestMyTreatComPc::taskNames()
{
    EngineFixture f;
    QCOMPARE(f.engine().taskToString(1), QString("MyFrameDecEnum::TASKNORMAL"));
    QCOMPARE(f.engine().taskToString(40), QString("MyFrameDecEnum::TASKASKQOL03STAT"));
    QCOMPARE(f.engine().taskToString(48), QString("MyFrameDecEnum::TASKHOVIZRESETAT91"));
    QCOMPARE(f.engine().taskToString(49), QString("unknown MyTreatComPc::OhuvTask49"));
    MyTreatComPc::OhuvTask task = MyTreatComPc::TASKSCAN;
    QVERIFY(MyTreatComPc::validateOhuvTask(char(1), task));
    QCOMPARE(task, MyTreatComPc::TASKNORMAL);
    QVERIFY(MyTreatComPc::validateOhuvTask(char(48), task));
    LogCapture log;
    QVERIFY(!MyTreatComPc::validateOhuvTask(char(0), task));
    QVERIFY(!MyTreatComPc::validateOhuvTask(char(49), task));
    QCOMPARE(task, MyTreatComPc::TASKHOVIZRESETAT91);
    QVERIFY(log.containsPart("Enum OhuvTask not handled"));
}

void TestMyTreatComPc::osStepTexts()
{
    EngineFixture f;
    QCOMPARE(f.engine().osStepText(0), QString("Swicth to loader mode"));
    QCOMPARE(f.engine().osStepText(6), QString("Swicth to normal mode"));
    QCOMPARE(f.engine().osStepText(7), QString("Invalid index"));
}

void TestMyTreatComPc::closingASubTaskLeavesTheWait()
{
    EngineFixture f;
    MyFrameDec frame;
    frame.buildFrame(1, 4, 0x18, 0x20, 2, 3, 0, 0x09000010, 52, QByteArray());
    f.engine().startRetryTimer(frame, f.engine().getRetryDefault());
    QSignalSpy ends(&f.engine(), &MyTreatComPc::endofSubTask);
    f.engine().cb_closeSubTask(MyTreatComPc::TaskOk);
    QCOMPARE(ends.size(), 1);
    QVERIFY(f.engine().isWaiting());
    f.engine().stopSubTask();
    QVERIFY(!f.engine().isWaiting());
    QCOMPARE(ends.size(), 1); // stopping says nothing
}

void TestMyTreatComPc::decodePrj4Version_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<QString>("line");
    QTest::newRow("PROG C two pieces") << QByteArray("PROG C 2.5") << QVersionNumber(2, 5, 0) << QString();
    QTest::newRow("PROG C three pieces") << QByteArray("PROG C 2.5.7") << QVersionNumber(2, 5, 7) << QString();
    QTest::newRow("PROG C with a build word after the version")
        << QByteArray("PROG C 2.5.7 b12") << QVersionNumber(2, 5, 7) << QString();
    QTest::newRow("PROG C one piece") << QByteArray("PROG C 7") << QVersionNumber(0, 0, 0)
                                      << "[ERROR] bad COVERSION format received";
    QTest::newRow("PROG C alone") << QByteArray("PROG C") << QVersionNumber(0, 0, 0)
                                  << "[ERROR] bad COVERSION format received";
    QTest::newRow("PROG C, the version not third") << QByteArray("PROG C x 2.5") << QVersionNumber(0, 0, 0)
                                                   << "[ERROR] bad COVERSION format received";
    QTest::newRow("PROG_C") << QByteArray("PROG_C_3.1") << QVersionNumber(3, 1, 0) << QString();
    QTest::newRow("PROG M") << QByteArray("PROG M 4.2") << QVersionNumber(4, 2, 0) << QString();
    QTest::newRow("loader") << QByteArray("LOAD V 1.0") << QVersionNumber(0, 0, 0)
                            << "[ERROR] Master is in loader mode";
    QTest::newRow("plain") << QByteArray("1.4.2") << QVersionNumber(1, 4, 2) << QString();
}

void TestMyTreatComPc::decodePrj4Version()
{
    QFETCH(QByteArray, text);
    QFETCH(QVersionNumber, version);
    QFETCH(QString, line);
    LogCapture log;
    QCOMPARE(MyTreatComPc::decodePrj4Version(text), version);
    if (!line.isEmpty())
        QVERIFY(log.contains(line));
}

void TestMyTreatComPc::frameLogTakesTheNextNumber_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("used");
    QTest::addColumn<int>("next");
    QTest::newRow("fresh settings") << 0 << 1 << 2;
    QTest::newRow("20 wraps") << 20 << 20 << 1;
}

void TestMyTreatComPc::frameLogTakesTheNextNumber()
{
    QFETCH(int, stored);
    QFETCH(int, used);
    QFETCH(int, next);
    EngineFixture f; // a fresh documents folder; its own engine took number 1
    const QString ini = f.settings().getFilePath();
    if (stored == 0) {
        QCOMPARE(f.engine().getLogFileName(), MyFrameLog::fileNameFor(QIniSettings::getLogPath(), used));
        QVERIFY(QFileInfo::exists(f.engine().getLogFileName()));
        QCOMPARE(QSettings(ini, QSettings::IniFormat).value("logFileNumber").toInt(), next);
        return;
    }
    QSettings(ini, QSettings::IniFormat).setValue("logFileNumber", stored);
    QIniSettings settings;
    MyTreatComPc engine(&settings);
    QCOMPARE(engine.getLogFileName(), MyFrameLog::fileNameFor(QIniSettings::getLogPath(), used));
    QCOMPARE(QSettings(ini, QSettings::IniFormat).value("logFileNumber").toInt(), next);
}

void TestMyTreatComPc::sessionOpenSendsTimeoutAndKeepAlive()
{
    EngineFixture f;
    QList<QByteArray> order;
    QObject::connect(&f.engine(), &MyTreatComPc::connectStateChanged, [&](bool, MyOvFtdi::SessionState state, QString) {
        if (state == MyOvFtdi::SessionOpened)
            order.append("state");
    });
    QVERIFY(f.connect());
    QTRY_VERIFY(!order.isEmpty());
    QCOMPARE(f.engine().getOhuvPort()->getHelloInterval(), 5);
}

void TestMyTreatComPc::destructionDisconnectsTheLink()
{
    EngineFixture f;
    QVERIFY(f.connect());
    QPointer<MyOvFtdi> link = f.engine().getOhuvPort();
    f.releaseEngine();
    // gone with the engine, without an event loop: a program that has left
    // its last one must not leak the link
    QVERIFY(link.isNull());
    QTRY_COMPARE(f.master().logouts(), 1);
}

void TestMyTreatComPc::frameDebugLinesFollowTheDebugSwitch_data()
{
    QTest::addColumn<bool>("debug");
    QTest::newRow("debug logged") << true;
    QTest::newRow("debug off") << false;
}

// The lines of each frame are there whenever debug messages are logged, and
// only then.
void TestMyTreatComPc::frameDebugLinesFollowTheDebugSwitch()
{
    QFETCH(bool, debug);
    constexpr quint32 kSerial = 0x09000010;
    EngineFixture f;
    QVERIFY(f.connect());
    f.addSimModule(kSerial, 40);
    LocalModule<QDimModule> moduleHeld(kSerial, QVersionNumber(40));
    QDimModule &module = *moduleHeld;
    QSignalSpy answers(&f.engine(), &MyTreatComPc::newFrameReceived);
    struct RulesBack {
        ~RulesBack() { QLoggingCategory::setFilterRules(QString()); }
    } rulesBack;
    if (!debug)
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    LogCapture log;
    QCOMPARE(f.engine().ReadModuleMemory(&module, 0x10, 16, f.engine().getRetryDefault()), MyTreatComPc::NoError);
    QVERIFY(answers.wait());
    for (const char *part : {"read adr:", "Sent", "Start retry timer for 1000", "Stop retry timer"})
        QVERIFY2(log.containsPart(QLatin1String(part)) == debug, part);
}

QTEST_GUILESS_MAIN(TestMyTreatComPc)
#include "tst_mytreatcompc.moc"
