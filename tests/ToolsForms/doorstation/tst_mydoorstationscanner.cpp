#include <QSignalSpy>
#include <QtTest>

#include "doorstationfixture.h"
#include "logcapture.h"
#include "myframedecenum.h"
#include "myframelogmask.h"

namespace {
using E = MyFrameDecEnum;
constexpr quint8 kGatewayType = QBaseModuleDefs::TypeOjyw02;

// An engine that claims a link and whose every module frame fails on the
// wire, reporting the failure while it is being sent.
class FailingEngine : public MyTreatComPc {
public:
    using MyTreatComPc::MyTreatComPc;
    bool isConnected() const override { return true; }
    ComError sendFrameToModule(int, QBaseModule *, const QByteArray &, retryParams, MyFrameDec &frame,
                               int) override
    {
        emit errorSendFrame(ErrorTaskComFail, frame);
        return ErrorTaskComFail;
    }
};

MyFrameDec frameFrom(quint32 serial, int command, const QByteArray &data)
{
    MyFrameDec f;
    f.buildFrame(1, 0, 0x18, 0x40, E::TXRX_ADDRESSED, E::TXRX_ADDRESSED, serial, 0, command, data);
    return f;
}
} // namespace

class TestMyDoorstationScanner : public QObject {
    Q_OBJECT
private slots:
    void scanAsksTheGatewayAndHandsOverItsStations_data();
    void scanAsksTheGatewayAndHandsOverItsStations();
    void secondStartIsRefusedWhileATaskRuns();
    void scanEndsByItsOwnLimitWhenTheGatewayIsSilent();
    void loginsCarryEveryUserAndEndWithTheInfoAnswer();
    void refusedPasswordEndsTheLogins();
    void loginsEndOnTheAnswerOfTheirOwnRequestOnly();
    void framesOfAnotherModuleAreNotTheGateways();
    void sendErrorEndsTheTaskThatWasAnnounced_data();
    void sendErrorEndsTheTaskThatWasAnnounced();
    void entriesOfUnknownTypeOrCutShort();
    void noPasswordReachesTheLogs();
    void noPasswordOfAScanReachesTheLogs_data();
    void noPasswordOfAScanReachesTheLogs();
};

void TestMyDoorstationScanner::scanAsksTheGatewayAndHandsOverItsStations_data()
{
    QTest::addColumn<int>("stations");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("no station") << 0 << QStringList{"started", "ended"};
    QTest::newRow("two stations") << 2 << QStringList{"started", "ended", "found", "found"};
}

// The scan ends at the list answer, before its stations are handed over.
void TestMyDoorstationScanner::scanAsksTheGatewayAndHandsOverItsStations()
{
    QFETCH(int, stations);
    QFETCH(QStringList, events);
    DoorStationFixture f;
    QVERIFY(f.setUp());
    for (int i = 0; i < stations; ++i)
        f.peer->stations << doorBird(QStringLiteral("1CCAE372000%1").arg(i), QStringLiteral("bha-%1").arg(i));
    MyDoorstationScanner scanner(nullptr, f.engine(), f.gateway);
    ScannerTrace trace(&scanner);
    scanner.cb_myDoorStationScanForm_startDoorStationScan();
    QTRY_VERIFY_WITH_TIMEOUT(trace.events.contains("ended"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(trace.events, events, 5000);
    QCOMPARE(f.peer->requests.first(), QByteArray::fromHex("5D0C"));
    QVERIFY(!scanner.isRunning());
    QCOMPARE(scanner.currentTask(), MyDoorstationScanner::TaskIdle);
    for (int i = 0; i < stations; ++i) {
        QCOMPARE(trace.found.at(i)->getMac(), QStringLiteral("1CCAE372000%1").arg(i));
        QCOMPARE(trace.found.at(i)->getDoorStationType(), MyDoorStationItem::DOORBIRD);
    }
}

void TestMyDoorstationScanner::secondStartIsRefusedWhileATaskRuns()
{
    DoorStationFixture f;
    QVERIFY(f.setUp());
    f.peer->silent = true;
    MyDoorstationScanner scanner(nullptr, f.engine(), f.gateway);
    ScannerTrace trace(&scanner);
    scanner.cb_myDoorStationScanForm_startDoorStationScan();
    scanner.cb_myDoorStationScanForm_pbSendLogins({doorBird("AABBCC000001", "h")});
    QCOMPARE(trace.events, (QStringList{"started", "error"}));
    QCOMPARE(trace.errors, QStringList{"A task is already in progress!"});
    QVERIFY(scanner.isRunning());
    QCOMPARE(scanner.currentTask(), MyDoorstationScanner::TaskScan);
}

void TestMyDoorstationScanner::scanEndsByItsOwnLimitWhenTheGatewayIsSilent()
{
    DoorStationFixture f;
    QVERIFY(f.setUp());
    f.peer->silent = true;
    MyDoorstationScanner scanner(nullptr, f.engine(), f.gateway);
    scanner.setTaskLimits(300, 300);
    ScannerTrace trace(&scanner);
    scanner.cb_myDoorStationScanForm_startDoorStationScan();
    QTRY_COMPARE_WITH_TIMEOUT(trace.events, (QStringList{"started", "timeout"}), 10000);
    QVERIFY(!scanner.isRunning());
    // a new task can start at once
    scanner.cb_myDoorStationScanForm_startDoorStationScan();
    QVERIFY(scanner.isRunning());
}

void TestMyDoorstationScanner::loginsCarryEveryUserAndEndWithTheInfoAnswer()
{
    DoorStationFixture f;
    QVERIFY(f.setUp());
    const MyDoorStationItem::UserList firstUsers{{"ghost", "pw1"}, {"ghost2", "pw2"}};
    const MyDoorStationItem::UserList secondUsers{{"other", "pw3"}};
    QList<QSharedPointer<MyDoorStationItem>> sent{doorBird("AABBCC000001", "a", firstUsers),
                                                  doorBird("AABBCC000002", "b", secondUsers)};
    MyDoorstationScanner scanner(nullptr, f.engine(), f.gateway);
    ScannerTrace trace(&scanner);
    scanner.cb_myDoorStationScanForm_pbSendLogins(sent);
    QTRY_COMPARE_WITH_TIMEOUT(trace.events, (QStringList{"loginStart", "loginEnd", "info"}), 10000);
    QCOMPARE(f.peer->requests.first().left(2), QByteArray::fromHex("5D0D"));
    QCOMPARE(f.peer->requests.first(), MyDoorstationScanner::loginRequestData(kGatewayType, sent));
    QCOMPARE(f.peer->logins.size(), 1);
    QCOMPARE(f.peer->logins.first().size(), 2);
    QCOMPARE(f.peer->logins.first().at(0)->getUsers(), firstUsers);
    QCOMPARE(f.peer->logins.first().at(1)->getUsers(), secondUsers);
    QCOMPARE(trace.info.first().size(), 2);
    QCOMPARE(trace.info.first().at(1)->getMac(), QStringLiteral("AABBCC000002"));
    QVERIFY(!scanner.isRunning());
}

void TestMyDoorstationScanner::refusedPasswordEndsTheLogins()
{
    DoorStationFixture f;
    QVERIFY(f.setUp());
    f.peer->refusePassword = true;
    MyDoorstationScanner scanner(nullptr, f.engine(), f.gateway);
    ScannerTrace trace(&scanner);
    scanner.cb_myDoorStationScanForm_pbSendLogins({doorBird("AABBCC000001", "a", {{"u", "p"}})});
    QTRY_COMPARE_WITH_TIMEOUT(trace.events, (QStringList{"loginStart", "loginEnd", "error"}), 10000);
    QCOMPARE(trace.errors, QStringList{"Wrong username/password!"});
    QVERIFY(!scanner.isRunning());
}

// The first logins' first try is lost and their retry answered; the bus
// repeats that answer just as the next frame to the gateway goes out (a
// question the engine asks first, or the next logins), and the gateway never
// takes the next logins. The repeat is the first logins' answer: the second
// logins are not told sent, and end on the engine's no-answer once their
// tries are over.
void TestMyDoorstationScanner::loginsEndOnTheAnswerOfTheirOwnRequestOnly()
{
    DoorStationFixture f;
    QVERIFY(f.setUp());
    const QList<QSharedPointer<MyDoorStationItem>> first{doorBird("AABBCC000001", "a", {{"u", "p"}})};
    const QList<QSharedPointer<MyDoorStationItem>> second{doorBird("AABBCC000002", "b", {{"v", "q"}})};
    // the same gateway's answer to the first logins, built by a twin of it
    SimNetworkGateway twin(f.peer->serial(), f.peer->version());
    int loginTries = 0;
    bool firstEnded = false;
    bool repeated = false;
    MyFrameDec firstLogins;
    QObject::connect(&f.master(), &MasterSimulator::frameReceived, &f.master(), [&](const MyFrameDec &request) {
        if (firstEnded && !repeated) { // the first logins' answer comes again
            repeated = true;
            QList<MyFrameDec> answers;
            twin.handleFrame(firstLogins, answers);
            f.master().sendFrame(answers.value(0));
        }
        const QByteArray &d = request.getData();
        if (request.getCommand() != E::COASKDATA || d.size() < 2 || quint8(d.at(1)) != MyDoorstationScanner::kLogins)
            return;
        switch (++loginTries) {
        case 1: // the first logins' first try is lost
            firstLogins = request;
            f.peer->silent = true;
            break;
        case 2: // their retry is answered
            f.peer->silent = false;
            break;
        case 3: // the second logins are lost
            f.peer->silent = true;
            break;
        default:
            break;
        }
    });
    MyDoorstationScanner scanner(nullptr, f.engine(), f.gateway);
    ScannerTrace trace(&scanner);
    scanner.cb_myDoorStationScanForm_pbSendLogins(first);
    QTRY_COMPARE_WITH_TIMEOUT(trace.events, (QStringList{"loginStart", "loginEnd", "info"}), 60000);
    QCOMPARE(loginTries, 2);
    firstEnded = true;
    scanner.cb_myDoorStationScanForm_pbSendLogins(second);
    QTRY_VERIFY_WITH_TIMEOUT(trace.events.size() > 4, 90000);
    QVERIFY(repeated);
    QCOMPARE(trace.events, (QStringList{"loginStart", "loginEnd", "info", "loginStart", "error"}));
    QCOMPARE(trace.errors, QStringList{f.engine()->getComErrorText(MyTreatComPc::ErrorTaskNoAnswer)});
    QCOMPARE(trace.info.size(), 1);
    QCOMPARE(trace.info.first().first()->getMac(), QStringLiteral("AABBCC000001"));
    // the gateway took the first logins only
    QCOMPARE(f.peer->logins.size(), 1);
    QCOMPARE(loginTries, 4);
    QVERIFY(!scanner.isRunning());
}

// Only the gateway's own frames are its answers: a list from another module
// neither ends the scan nor becomes door stations.
void TestMyDoorstationScanner::framesOfAnotherModuleAreNotTheGateways()
{
    DoorStationFixture f;
    QVERIFY(f.setUp());
    f.peer->silent = true;
    MyDoorstationScanner scanner(nullptr, f.engine(), f.gateway);
    ScannerTrace trace(&scanner);
    scanner.cb_myDoorStationScanForm_startDoorStationScan();
    QTRY_COMPARE_WITH_TIMEOUT(f.peer->requests.size(), 1, 10000);
    const quint32 stranger = f.gateway->getSerial() + 1;
    f.master().sendFrame(frameFrom(stranger, E::CODATA,
                                   SimNetworkGateway::answerData(kGatewayType, 0x0D, {doorBird("AABBCC0000FF", "x")})));
    f.master().sendFrame(frameFrom(stranger, E::CONACK, QByteArray(1, char(E::ERRPASSWORD))));
    // the gateway's own list, sent after them, is read
    f.master().sendFrame(frameFrom(f.gateway->getSerial(), E::CODATA,
                                   SimNetworkGateway::answerData(kGatewayType, 0x0D, {doorBird("AABBCC000001", "y")})));
    QTRY_COMPARE_WITH_TIMEOUT(trace.events, (QStringList{"started", "ended", "found"}), 10000);
    QCOMPARE(trace.found.first()->getMac(), QStringLiteral("AABBCC000001"));
}

void TestMyDoorstationScanner::sendErrorEndsTheTaskThatWasAnnounced_data()
{
    QTest::addColumn<bool>("logins");
    QTest::newRow("scan") << false;
    QTest::newRow("logins") << true;
}

// An error while the request is sent ends the task at once, after its start
// was told: the owner never stays on "Scanning..." or waits for the limit.
void TestMyDoorstationScanner::sendErrorEndsTheTaskThatWasAnnounced()
{
    QFETCH(bool, logins);
    ParamFormFixture f;
    QBaseModule *gateway = f.addModule(QBaseModuleDefs::TypeOjyw02, 7, QVersionNumber(16, 1));
    QVERIFY(gateway);
    FailingEngine engine(&f.settings(), &f.oif());
    MyDoorstationScanner scanner(nullptr, &engine, gateway);
    ScannerTrace trace(&scanner);
    if (logins)
        scanner.cb_myDoorStationScanForm_pbSendLogins({doorBird("AABBCC000001", "a", {{"u", "p"}})});
    else
        scanner.cb_myDoorStationScanForm_startDoorStationScan();
    QCOMPARE(trace.events, (QStringList{logins ? "loginStart" : "started", "error"}));
    QCOMPARE(trace.errors, QStringList{engine.getComErrorText(MyTreatComPc::ErrorTaskComFail)});
    QVERIFY(!scanner.isRunning());
}

void TestMyDoorstationScanner::entriesOfUnknownTypeOrCutShort()
{
    DoorStationFixture f;
    QVERIFY(f.setUp());
    f.peer->silent = true;
    MyDoorstationScanner scanner(nullptr, f.engine(), f.gateway);
    ScannerTrace trace(&scanner);
    LogCapture log;
    scanner.cb_myDoorStationScanForm_startDoorStationScan();
    QTRY_COMPARE_WITH_TIMEOUT(f.peer->requests.size(), 1, 10000);
    // count 3: a DoorBird, an entry of type 5, then nothing
    QByteArray data = SimNetworkGateway::answerData(kGatewayType, 0x0D,
                                                        {doorBird("AABBCC000001", "a"), doorBird("AABBCC000002", "b")});
    QDataStream patch(&data, QIODevice::ReadWrite);
    patch.device()->seek(2);
    patch << qint32(3);
    const int secondType = data.indexOf(QByteArray::fromHex("00000001"), 10 + 4);
    QVERIFY(secondType > 6);
    data[secondType + 3] = 5;
    f.master().sendFrame(frameFrom(f.gateway->getSerial(), E::CODATA, data));
    QTRY_COMPARE_WITH_TIMEOUT(trace.found.size(), 2, 10000);
    QVERIFY(trace.found.at(0));
    QVERIFY(trace.found.at(1).isNull());
    QVERIFY(log.containsPart("Unkown DevType"));
    QVERIFY(log.containsPart("Not enough data"));
}

// The logins and the gateway's answers carry passwords: neither the
// program's log nor the engine's frame log shows them.
void TestMyDoorstationScanner::noPasswordReachesTheLogs()
{
    LogCapture log;
    DoorStationFixture f;
    QVERIFY(f.setUp());
    MyDoorstationScanner scanner(nullptr, f.engine(), f.gateway);
    ScannerTrace trace(&scanner);
    scanner.cb_myDoorStationScanForm_pbSendLogins({doorBird("AABBCC000001", "a", {{"ghostuser", "Pz9qQw"}})});
    QTRY_VERIFY_WITH_TIMEOUT(trace.events.contains("info"), 10000);
    QVERIFY(log.containsPart("ghostuser"));
    const QByteArray utf16 = QByteArray::fromHex("0050007A0039007100510077"); // "Pz9qQw", UTF-16BE
    for (const QString &line : log.messages())
        QVERIFY2(!line.contains("Pz9qQw") && !line.toUpper().contains(utf16.toHex().toUpper()), qPrintable(line));
    const QByteArray frameLog = f.closeEngineAndReadFrameLog();
    QVERIFY(frameLog.size() > 0);
    QVERIFY(!frameLog.contains(utf16));
    QVERIFY(!frameLog.toUpper().contains(utf16.toHex().toUpper()));
    // the frames are still logged with their command and length
    MyFrameDec login = frameFrom(1, E::COASKDATA, QByteArray::fromHex("5D0D0000"));
    QVERIFY(MyFrameLogMask::isSecret(login));
    QCOMPARE(MyFrameLogMask::masked(login).getData(), QByteArray::fromHex("5D0D2A2A"));
    QVERIFY(!MyFrameLogMask::isSecret(frameFrom(1, E::COASKDATA, QByteArray::fromHex("5D0C"))));
}

void TestMyDoorstationScanner::noPasswordOfAScanReachesTheLogs_data()
{
    QTest::addColumn<bool>("relayed");
    QTest::newRow("from the gateway") << false;
    QTest::newRow("relayed by the master") << true;
}

// The list answer of a scan names every station's accounts with their
// passwords: as with the logins, no log shows them, whether the gateway's
// frame comes on its own or inside the master's copy of it.
void TestMyDoorstationScanner::noPasswordOfAScanReachesTheLogs()
{
    QFETCH(bool, relayed);
    LogCapture log;
    DoorStationFixture f;
    QVERIFY(f.setUp());
    f.peer->silent = true;
    MyDoorstationScanner scanner(nullptr, f.engine(), f.gateway);
    ScannerTrace trace(&scanner);
    scanner.cb_myDoorStationScanForm_startDoorStationScan();
    QTRY_COMPARE_WITH_TIMEOUT(f.peer->requests.size(), 1, 10000);
    const QByteArray data = SimNetworkGateway::answerData(
        kGatewayType, 0x0D, {doorBird("AABBCC000001", "a", {{"ghostuser", "Pz9qQw"}})});
    MyFrameDec answer = frameFrom(f.gateway->getSerial(), E::CODATA, data);
    if (relayed) {
        const QByteArray raw = answer.getFrame(E::FORMAT_RAW);
        answer = frameFrom(f.gateway->getSerial(), E::COFRAMECOPY, raw.left(raw.size() - 1));
    }
    f.master().sendFrame(answer);
    QTRY_COMPARE_WITH_TIMEOUT(trace.found.size(), 1, 10000);
    QCOMPARE(trace.found.first()->getPassword(0), QStringLiteral("Pz9qQw"));
    const QByteArray utf16 = QByteArray::fromHex("0050007A0039007100510077"); // "Pz9qQw", UTF-16BE
    for (const QString &line : log.messages())
        QVERIFY2(!line.contains("Pz9qQw") && !line.toUpper().contains(utf16.toHex().toUpper()), qPrintable(line));
    const QByteArray frameLog = f.closeEngineAndReadFrameLog();
    QVERIFY(frameLog.size() > 0);
    QVERIFY(!frameLog.contains(utf16));
    QVERIFY2(!frameLog.toUpper().contains(utf16.toHex().toUpper()), frameLog.constData());
}

QTEST_MAIN(TestMyDoorstationScanner)
#include "tst_mydoorstationscanner.moc"
