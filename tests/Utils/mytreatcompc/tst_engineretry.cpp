#include <QtTest>

#include "ModuleObj/qdimmodule.h"
#include "badbus.h"
#include "myactsatonce.h"
#include "myframeconstants.h"
#include "enginetestfixture.h"
#include "logcapture.h"
#include "oiftestaccess.h"

using E = MyFrameDecEnum;

namespace {

constexpr quint32 kModule = 0x09000010;

MyFrameDec toModule(quint32 serial, int command, const QByteArray &data = QByteArray(), int ack = 4)
{
    MyFrameDec f;
    f.buildFrame(1, ack, 0x18, 0x20, E::TXRX_NOADDR_SECURE, E::TXRX_ADDRESSED, 0, serial, command, data);
    return f;
}

MyFrameDec fromModule(quint32 serial, int command, const QByteArray &data = QByteArray(),
                      int rxType = E::TXRX_NOADDR_SECURE)
{
    MyFrameDec f;
    f.buildFrame(1, 0, 0x18, 0x40, E::TXRX_ADDRESSED, rxType, serial, 0, command, data);
    return f;
}

MyFrameDec wrapped(quint32 carrier, const MyFrameDec &inner)
{
    return toModule(carrier, E::COFRAMECOPY, inner.getFrame(E::FORMAT_RAW), 0);
}

} // namespace

// Sending with retries, and which received frames answer the awaited one.
class TestEngineRetry : public QObject {
    Q_OBJECT
private slots:
    void matching_data();
    void matching();
    void noAnswerWithDefaultRetries();
    void aSendFromTheNoAnswerLeavesTheGivenUpFrameTold();
    void presetsWithoutRetryLeaveOrStopTheWait();
    void sendingBeforeTheSessionOpensWritesNothing();
    void aSendFromAToldErrorLeavesEachFrameItsNumber_data();
    void aSendFromAToldErrorLeavesEachFrameItsNumber();
    void answerEndsTheWaitAndReachesTheDialog();
    void repeatedAnswerOfARetryAnswersNoLaterFrame();
    void answersOfAnEarlierWriteAnswerNoLaterOne_data();
    void answersOfAnEarlierWriteAnswerNoLaterOne();
    void quickAnswerAfterASlowOneAnswersTheNextFrame();
    void memoryCommandsCheckTheLinkBuffer();
    void frameCopyAndOutputTimers();
    void releasingTheAwaitedFrame();
    void noWriteDoneWithoutItsAcknowledgement_data();
    void noWriteDoneWithoutItsAcknowledgement();
};

void TestEngineRetry::matching_data()
{
    QTest::addColumn<MyFrameDec>("awaited");
    QTest::addColumn<int>("expCommand");
    QTest::addColumn<int>("expFirst");
    QTest::addColumn<int>("expSecond");
    QTest::addColumn<MyFrameDec>("received");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<bool>("stillWaiting");

    const MyFrameDec write = toModule(kModule, E::COWRITEMEM, QByteArray::fromHex("0001000002AABB"));
    QTest::newRow("acknowledge from the module") << write << int(E::COACKN) << 0 << 0
                                                 << fromModule(kModule, E::COACKN) << true << false;
    QTest::newRow("acknowledge from another module") << write << int(E::COACKN) << 0 << 0
                                                     << fromModule(kModule + 1, E::COACKN) << false << true;
    QTest::newRow("addressed to another link type") << write << int(E::COACKN) << 0 << 0
                                                    << fromModule(kModule, E::COACKN, {}, E::TXRX_NOADDR_PLAIN)
                                                    << false << true;
    QTest::newRow("refusal reaches the caller, resends go on")
        << write << int(E::COACKN) << 0 << 0 << fromModule(kModule, E::CONACK, QByteArray(1, '\x0D')) << true << true;
    QTest::newRow("unexpected command") << write << int(E::COACKN) << 0 << 0 << fromModule(kModule, E::COHELLO)
                                        << false << true;
    QTest::newRow("not asked for an acknowledgement")
        << toModule(kModule, E::COWRITEMEM, {}, 0) << int(E::COACKN) << 0 << 0 << fromModule(kModule, E::COACKN)
        << false << true;

    const MyFrameDec ask = toModule(kModule, E::COASKDATA, QByteArray(1, '\x05'));
    QTest::newRow("data: any first byte, second 13") << ask << int(E::CODATA) << 0 << 13
                                                     << fromModule(kModule, E::CODATA, QByteArray::fromHex("420D"))
                                                     << true << false;
    QTest::newRow("data: second byte differs") << ask << int(E::CODATA) << 0 << 13
                                               << fromModule(kModule, E::CODATA, QByteArray::fromHex("420C"))
                                               << false << true;
    QTest::newRow("data: first byte differs") << ask << int(E::CODATA) << 5 << 13
                                              << fromModule(kModule, E::CODATA, QByteArray::fromHex("040D"))
                                              << false << true;

    const MyFrameDec eth = toModule(kModule, E::COETH, QByteArray(1, '\x04'));
    QTest::newRow("network answer 3") << eth << int(E::COETH) << 0 << 3
                                      << fromModule(kModule, E::COETH, QByteArray::fromHex("0301")) << true << false;
    QTest::newRow("network sub-code above 127") << eth << int(E::COETH) << 0 << 0x83
                                                << fromModule(kModule, E::COETH, QByteArray::fromHex("83")) << true
                                                << false;
    QTest::newRow("network answer of another kind") << eth << int(E::COETH) << 0 << 3
                                                    << fromModule(kModule, E::COETH, QByteArray::fromHex("0201"))
                                                    << false << true;

    // a memory answer counts only for the region that was asked
    const MyFrameDec read = toModule(kModule, E::COREADMEM, QByteArray::fromHex("0001000004"));
    QTest::newRow("memory: the asked region")
        << read << int(E::CODATAMEM) << 0 << 0
        << fromModule(kModule, E::CODATAMEM, QByteArray::fromHex("000100000401020304")) << true << false;
    QTest::newRow("memory: another address")
        << read << int(E::CODATAMEM) << 0 << 0
        << fromModule(kModule, E::CODATAMEM, QByteArray::fromHex("000200000401020304")) << false << true;
    QTest::newRow("memory: another length")
        << read << int(E::CODATAMEM) << 0 << 0
        << fromModule(kModule, E::CODATAMEM, QByteArray::fromHex("00010000050102030405")) << false << true;
    QTest::newRow("memory: fewer bytes than asked")
        << read << int(E::CODATAMEM) << 0 << 0
        << fromModule(kModule, E::CODATAMEM, QByteArray::fromHex("0001000004010203")) << false << true;

    // a checksum or an IR block read counts only for the region or block asked
    const MyFrameDec sum = toModule(kModule, E::COCHECKSUMEXT, QByteArray::fromHex("0001000000300000"));
    QTest::newRow("checksum: the asked region")
        << sum << int(E::COCHECKSUMEXT) << 0 << 0
        << fromModule(kModule, E::COCHECKSUMEXT, QByteArray::fromHex("00010000003011223344")) << true << false;
    QTest::newRow("checksum: another region")
        << sum << int(E::COCHECKSUMEXT) << 0 << 0
        << fromModule(kModule, E::COCHECKSUMEXT, QByteArray::fromHex("00000000013011223344")) << false << true;
    const MyFrameDec irRead = toModule(kModule, E::COPARAMIRCODE, QByteArray::fromHex("04008080"));
    QTest::newRow("IR read: the asked block")
        << irRead << int(E::COPARAMIRCODE) << 0 << 7
        << fromModule(kModule, E::COPARAMIRCODE, QByteArray::fromHex("07008080AABB")) << true << false;
    QTest::newRow("IR read: another block")
        << irRead << int(E::COPARAMIRCODE) << 0 << 7
        << fromModule(kModule, E::COPARAMIRCODE, QByteArray::fromHex("07000080AABB")) << false << true;

    MyFrameDec scan;
    scan.buildFrame(1, 4, 0, 0x20, E::TXRX_NOADDR_SECURE, E::TXRX_NOADDR_MASTER, 0, 0, E::COREADABSOLADR, {});
    QTest::newRow("broadcast hello") << scan << int(E::COACKN) << 0 << 0 << fromModule(kModule, E::COHELLO) << true
                                     << false;
    QTest::newRow("broadcast: anything else") << scan << int(E::COACKN) << 0 << 0 << fromModule(kModule, E::COACKN)
                                              << false << true;

    QTest::newRow("reset answered by the module")
        << toModule(kModule, E::CORESETSOFT) << int(E::CODIDRESET) << 0 << 0 << fromModule(kModule, E::CODIDRESET)
        << true << false;

    const quint32 carrier = 0x5A000001, target = 0x5B000002;
    MyFrameDec loader;
    loader.buildFrame(1, 4, 0x18, 0x20, E::TXRX_NOADDR_SECURE, E::TXRX_ADDRESSED, 0, target, E::COMODELOADER, "X");
    QTest::newRow("tunnel: loader switch acknowledged") << wrapped(carrier, loader) << int(E::COACKN) << 0 << 0
                                                        << fromModule(carrier, E::COACKN) << true << true;
    MyFrameDec erase;
    erase.buildFrame(1, 4, 0x18, 0x20, E::TXRX_NOADDR_SECURE, E::TXRX_ADDRESSED, 0, target, E::COERASEMEM, "X");
    QTest::newRow("tunnel: answer of the target") << wrapped(carrier, erase) << int(E::COACKN) << 0 << 0
                                                  << fromModule(target, E::COACKN) << true << false;
    QTest::newRow("tunnel: answer of the carrier") << wrapped(carrier, erase) << int(E::COACKN) << 0 << 0
                                                   << fromModule(carrier, E::COACKN) << false << true;
}

void TestEngineRetry::matching()
{
    QFETCH(MyFrameDec, awaited);
    QFETCH(int, expCommand);
    QFETCH(int, expFirst);
    QFETCH(int, expSecond);
    QFETCH(MyFrameDec, received);
    QFETCH(bool, answers);
    QFETCH(bool, stillWaiting);
    EngineFixture f; // no link: the program's own type is 2
    LogCapture log;
    f.engine().startRetryTimer(awaited, f.engine().getRetryDefault().expecting(expCommand, quint8(expFirst),
                                                                               quint8(expSecond)));
    QVERIFY(f.engine().isWaiting());
    QCOMPARE(f.engine().receiveAcknowledge(received), answers);
    QCOMPARE(f.engine().isWaiting(), stillWaiting);
}

// A listener that sends again as it hears a frame was given up: every later
// listener, and the time-out after, is still told of the frame given up.
void TestEngineRetry::aSendFromTheNoAnswerLeavesTheGivenUpFrameTold()
{
    EngineFixture f;
    QVERIFY(f.connect());
    f.addSimModule(kModule, 40)->failAt(E::COREADLOCALADR, 1, SimBusModule::Failure::NoAnswer, 10);
    LocalModule<QDimModule> silentHeld(kModule, QVersionNumber(40));
    QDimModule &silent = *silentHeld;
    MyTreatComPc::retryParams quick = f.engine().getRetryDefault();
    quick.timeUnit = 2;
    quick.maxRetries = 1;
    MyFrameDec given;
    MyFrameDec next;
    QObject::connect(&f.engine(), &MyTreatComPc::errorSendFrame, [&](MyTreatComPc::ComError e, const MyFrameDec &) {
        if (e == MyTreatComPc::ErrorTaskNoAnswer && !next.isValid())
            f.engine().sendFrameToModule(E::COASKVERSION, &silent, {}, f.engine().getRetryDefault(), next);
    });
    QList<MyFrameDec> told;
    QObject::connect(&f.engine(), &MyTreatComPc::errorSendFrame,
                     [&](MyTreatComPc::ComError e, const MyFrameDec &frame) {
                         if (e == MyTreatComPc::ErrorTaskNoAnswer && told.isEmpty())
                             told << frame;
                     });
    QObject::connect(&f.engine(), &MyTreatComPc::timeoutOccurs, [&](const MyFrameDec &frame) {
        if (told.size() == 1)
            told << frame;
    });
    QCOMPARE(f.engine().sendFrameToModule(E::COREADLOCALADR, &silent, {}, quick, given), MyTreatComPc::NoError);
    QTRY_COMPARE_WITH_TIMEOUT(told.size(), 2, 10000);
    QVERIFY(next.isValid());
    for (const MyFrameDec &frame : qAsConst(told)) {
        QCOMPARE(frame.getCommand(), int(E::COREADLOCALADR));
        QCOMPARE(frame.sendNumber(), given.sendNumber());
    }
}

void TestEngineRetry::noAnswerWithDefaultRetries()
{
    EngineFixture f;
    QVERIFY(f.connect());
    // a module that stays silent through every resend
    f.addSimModule(kModule, 40)->failAt(E::COREADLOCALADR, 1, SimBusModule::Failure::NoAnswer, 10);
    LocalModule<QDimModule> silentHeld(kModule, QVersionNumber(40));
    QDimModule &silent = *silentHeld;
    QElapsedTimer clock;
    QList<qint64> writes;
    QObject::connect(&f.master(), &MasterSimulator::frameReceived, [&] { writes.append(clock.elapsed()); });
    QStringList order;
    qint64 droppedAt = -1;
    QObject::connect(&f.engine(), &MyTreatComPc::errorSendFrame, [&](MyTreatComPc::ComError e, const MyFrameDec &) {
        order << QString("error %1").arg(int(e));
        droppedAt = clock.elapsed();
    });
    QObject::connect(&f.engine(), &MyTreatComPc::timeoutOccurs, [&] { order << "timeout"; });
    MyFrameDec sent;
    clock.start();
    QCOMPARE(f.engine().sendFrameToModule(E::COREADLOCALADR, &silent, {}, f.engine().getRetryDefault(), sent),
             MyTreatComPc::NoError);
    QTRY_VERIFY_WITH_TIMEOUT(!order.isEmpty(), 6000);
    QCOMPARE(order, (QStringList{"error 3", "timeout"}));
    QCOMPARE(writes.size(), 4);
    for (int i = 0; i < 4; ++i)
        QVERIFY2(qAbs(writes[i] - 1000 * i) < 300, qPrintable(QString::number(writes[i])));
    QVERIFY(qAbs(droppedAt - 4000) < 300);
    QTest::qWait(1200);
    QCOMPARE(writes.size(), 4);
    // the frame stands in the log once per write
    const QString logName = f.engine().getLogFileName();
    f.destroyEngine();
    QFile log(logName);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll().count(sent.getFrame(E::FORMAT_ASCII)), 4);
}

void TestEngineRetry::presetsWithoutRetryLeaveOrStopTheWait()
{
    EngineFixture f;
    QVERIFY(f.connect());
    SimBusModule *sim = f.addSimModule(kModule, 40);
    sim->failAt(E::COREADLOCALADR, 1, SimBusModule::Failure::NoAnswer, 10);
    sim->failAt(E::COHELLO, 1, SimBusModule::Failure::NoAnswer, 10);
    LocalModule<QDimModule> silentHeld(kModule, QVersionNumber(40));
    QDimModule &silent = *silentHeld;
    MyFrameDec first, second;
    QCOMPARE(f.engine().sendFrameToModule(E::COREADLOCALADR, &silent, {}, f.engine().getRetryDefault(), first),
             MyTreatComPc::NoError);
    QVERIFY(f.engine().isWaiting());
    // time unit 0: written, the wait in progress goes on for the first frame
    QCOMPARE(f.engine().sendFrameToModule(E::COHELLO, &silent, {}, f.engine().getRetryNone(), second),
             MyTreatComPc::NoError);
    QVERIFY(f.engine().isWaiting());
    QCOMPARE(f.engine().getAwaitedFrame(), first);
    QTRY_COMPARE(f.master().receivedFrames().size(), 2);
    // time unit 20 without retries: no wait, and the running one stops
    MyTreatComPc::retryParams noRetry(20, 0, E::COACKN);
    QCOMPARE(f.engine().sendFrameToModule(E::COHELLO, &silent, {}, noRetry, second), MyTreatComPc::NoError);
    QVERIFY(!f.engine().isWaiting());
    QCOMPARE(f.engine().getAwaitedFrame(), first);
}

void TestEngineRetry::sendingBeforeTheSessionOpensWritesNothing()
{
    EngineFixture f;
    f.master().switches().dropLogin = true; // the login is never answered
    QVERIFY(f.startMaster());
    QVERIFY(f.engine().connectPort(f.url()));
    QTRY_COMPARE(f.engine().getOhuvPort()->getSessionState(), MyOvFtdi::SessionOpening);
    QVERIFY(f.engine().isConnected());
    QSignalSpy errors(&f.engine(), &MyTreatComPc::errorSendFrame);
    LogCapture log;
    MyFrameDec frame;
    QCOMPARE(f.engine().sendFrameToMaster(E::COASKVERSION, {}, f.engine().getRetryDefault(), frame),
             MyTreatComPc::ErrorTaskComFail);
    QCOMPARE(errors.size(), 1);
    QVERIFY(log.contains("ErrorTaskComFail disconnected"));
    QVERIFY(!f.engine().isWaiting());
    QCOMPARE(f.engine().getLastComError(), MyTreatComPc::ErrorTaskComFail);
    const QString logName = f.engine().getLogFileName();
    f.destroyEngine();
    QCOMPARE(QFileInfo(logName).size(), 0);
}

// On a link that is not ready a send is told failed inside the call, and a
// listener may send again from that error: each send call's frame carries
// the number of its own send, the one told with its error.
void TestEngineRetry::aSendFromAToldErrorLeavesEachFrameItsNumber_data()
{
    QTest::addColumn<int>("entry");
    QTest::newRow("a frame") << 0;
    QTest::newRow("to the master") << 1;
    QTest::newRow("to a module") << 2;
}

void TestEngineRetry::aSendFromAToldErrorLeavesEachFrameItsNumber()
{
    QFETCH(int, entry);
    EngineFixture f;
    f.master().switches().dropLogin = true; // the session never opens
    QVERIFY(f.startMaster());
    QVERIFY(f.engine().connectPort(f.url()));
    QTRY_COMPARE(f.engine().getOhuvPort()->getSessionState(), MyOvFtdi::SessionOpening);
    LocalModule<QDimModule> module(kModule, QVersionNumber(40));
    const MyTreatComPc::retryParams params = f.engine().getRetryDefault();
    QList<quint32> told;
    MyFrameDec listenersFrame;
    QObject::connect(&f.engine(), &MyTreatComPc::errorSendFrame, &f.engine(),
                     [&](MyTreatComPc::ComError error, const MyFrameDec &frame) {
                         QCOMPARE(error, MyTreatComPc::ErrorTaskComFail);
                         told << frame.sendNumber();
                         if (told.size() == 1)
                             f.engine().sendFrameToMaster(E::COASKVERSION, {}, params, listenersFrame);
                     });
    MyFrameDec frame = toModule(kModule, E::COWRITEMEM, QByteArray::fromHex("0001000002AABB"));
    MyTreatComPc::ComError error = MyTreatComPc::NoError;
    if (entry == 0)
        error = f.engine().sendFrame(frame, params);
    else if (entry == 1)
        error = f.engine().sendFrameToMaster(E::COSETDATA, QByteArray::fromHex("0102"), params, frame);
    else
        error = f.engine().sendFrameToModule(E::COWRITEMEM, module.get(), QByteArray::fromHex("0001000002AABB"),
                                             params, frame);
    QCOMPARE(error, MyTreatComPc::ErrorTaskComFail);
    QCOMPARE(told.size(), 2);
    QVERIFY(told.at(0) != 0);
    QVERIFY(told.at(0) != told.at(1));
    QCOMPARE(frame.sendNumber(), told.at(0));
    QCOMPARE(listenersFrame.sendNumber(), told.at(1));
}

void TestEngineRetry::answerEndsTheWaitAndReachesTheDialog()
{
    EngineFixture f;
    QVERIFY(f.connect());
    f.addSimModule(kModule, 40);
    LocalModule<QDimModule> moduleHeld(kModule, QVersionNumber(40));
    QDimModule &module = *moduleHeld;
    QSignalSpy answers(&f.engine(), &MyTreatComPc::newFrameReceived);
    QSignalSpy seen(&f.engine(), &MyTreatComPc::transfertFrame);
    MyFrameDec frame;
    QCOMPARE(f.engine().sendFrameToModule(E::COREADLOCALADR, &module, {},
                                          f.engine().getRetryDefault().expecting(E::COHELLO), frame),
             MyTreatComPc::NoError);
    QVERIFY(frame.getData().isEmpty());
    QCOMPARE(frame.getRxLocalAddress(), module.getOv2Offset());
    QTRY_COMPARE(answers.size(), 1);
    QCOMPARE(answers.first().first().value<MyFrameDec>().getCommand(), int(E::COHELLO));
    QCOMPARE(seen.size(), 1);
    QVERIFY(!f.engine().isWaiting());
    QCOMPARE(f.engine().sendFrameToModule(E::COHELLO, nullptr, {}, f.engine().getRetryDefault(), frame),
             MyTreatComPc::ErrorTaskNoDataFrame);
}

// Four memory writes, each sent as soon as the one before is acknowledged.
// The third is answered only at its retry, so the module is asked its
// version before the fourth goes; that answer comes again just before the
// version request is refused and left undone: neither the repeat nor the
// refusal is the fourth write's, nor reaches the dialog, and the module
// holds every write once the fourth is acknowledged.
void TestEngineRetry::repeatedAnswerOfARetryAnswersNoLaterFrame()
{
    EngineFixture f;
    QVERIFY(f.connect());
    SimBusModule *sim = f.addSimModule(kModule, 40);
    LocalModule<QDimModule> moduleHeld(kModule, QVersionNumber(40));
    QDimModule &module = *moduleHeld;
    f.master().switches().repeatLateAnswers = true;
    f.master().restartFaultCount();
    LogCapture log;
    QList<int> answers;
    int sent = 0;
    auto sendNext = [&] {
        // 3 address bytes, a 16-bit length, the bytes
        const QByteArray data = QByteArray::fromHex("0000") + char(16 * sent) + QByteArray::fromHex("0010")
                              + QByteArray(16, char('a' + sent));
        ++sent;
        MyFrameDec frame;
        QCOMPARE(f.engine().sendFrameToModule(E::COWRITEMEM, &module, data, f.engine().getRetryDefault(), frame, 4),
                 MyTreatComPc::NoError);
    };
    QObject::connect(&f.engine(), &MyTreatComPc::newFrameReceived, [&](const MyFrameDec &answer) {
        answers << answer.getCommand();
        if (answer.getCommand() != E::CONACK && sent < 4)
            sendNext();
    });
    sendNext();
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 4, 15000);
    QCOMPARE(answers, (QList<int>{E::COACKN, E::COACKN, E::COACKN, E::COACKN}));
    QCOMPARE(sim->memory().left(64), QByteArray(16, 'a') + QByteArray(16, 'b') + QByteArray(16, 'c') + QByteArray(16, 'd'));
    QTest::qWait(200);
    QCOMPARE(answers.size(), 4);
    QVERIFY(!f.engine().isWaiting());
}

namespace {

// Memory writes to a module that answers nothing itself: the test hands the
// engine each answer the bus brings, as the receive path does.
struct WriteChain {
    EngineFixture f;
    LocalModule<QDimModule> moduleHeld{kModule, QVersionNumber(40)};
    QDimModule &module = *moduleHeld;
    // 150 ms between the tries
    const MyTreatComPc::retryParams quick{3, 3, E::COACKN};
    MyFrameDec ack;

    bool open()
    {
        if (!f.connect())
            return false;
        f.addSimModule(kModule, 40)->failAt(E::COWRITEMEM, 1, SimBusModule::Failure::NoAnswer, 100);
        ack = answer();
        return true;
    }
    // the module's acknowledgement, as the link brings it
    MyFrameDec answer(const QByteArray &data = QByteArray())
    {
        return fromModule(kModule, E::COACKN, data, f.engine().getPcComType());
    }
    MyFrameDec write(int n, const MyTreatComPc::retryParams &params)
    {
        MyFrameDec frame;
        const QByteArray data = QByteArray::fromHex("0000") + char(16 * n) + QByteArray::fromHex("0001") + char(n);
        if (f.engine().sendFrameToModule(E::COWRITEMEM, &module, data, params, frame) != MyTreatComPc::NoError)
            return MyFrameDec();
        return frame;
    }
    // the frames of a command the master heard
    int sent(int command)
    {
        int n = 0;
        for (const MyFrameDec &frame : f.master().receivedFrames())
            n += frame.getCommand() == command ? 1 : 0;
        return n;
    }
    int triesOf(const MyFrameDec &frame)
    {
        int n = 0;
        for (const MyFrameDec &sent : f.master().receivedFrames())
            n += sent == frame ? 1 : 0;
        return n;
    }
};

} // namespace

void TestEngineRetry::answersOfAnEarlierWriteAnswerNoLaterOne_data()
{
    QTest::addColumn<bool>("differently");
    // the bus repeats write 1's acknowledgement
    QTest::newRow("each acknowledgement repeated") << false;
    // write 1's try answered twice, the second answer unlike the first
    QTest::newRow("a try answered twice, differently") << true;
}

// Writes over a bus that loses and repeats, each sent once the one before is
// acknowledged. After a write one of whose tries went unanswered, the module
// is asked its version and hello before the next write goes: what the bus
// still brings of the earlier write comes before their answers and moves no
// frame on; the next write then takes its own acknowledgement at its first
// try, and the write after it goes at once.
void TestEngineRetry::answersOfAnEarlierWriteAnswerNoLaterOne()
{
    QFETCH(bool, differently);
    WriteChain c;
    QVERIFY(c.open());
    MyTreatComPc &engine = c.f.engine();
    // write 1: its first try lost, its retry acknowledged
    const MyFrameDec w1 = c.write(1, c.quick);
    QTRY_COMPARE(c.triesOf(w1), 2);
    QVERIFY(engine.receiveAcknowledge(c.ack));
    const MyFrameDec w2 = c.write(2, c.quick);
    // write 1's second answer, as the module is asked its version
    QVERIFY(!engine.receiveAcknowledge(differently ? c.answer(QByteArray(1, '\x01')) : c.ack));
    QTRY_COMPARE(c.triesOf(w2), 1);
    QCOMPARE(c.sent(E::COASKVERSION), 1);
    QCOMPARE(c.sent(E::COHELLO), 1);
    QVERIFY(engine.receiveAcknowledge(c.ack));
    QVERIFY(!engine.isWaiting());
    // write 3, nothing owed before it, is answered at its first try
    const MyFrameDec w3 = c.write(3, c.quick);
    QTRY_COMPARE(c.triesOf(w3), 1);
    QVERIFY(engine.receiveAcknowledge(c.ack));
    QVERIFY(!engine.isWaiting());
    QCOMPARE(c.triesOf(w2), 1);
    QCOMPARE(c.triesOf(w3), 1);
    QCOMPARE(c.sent(E::COASKVERSION), 1);
}

// A write answered after 150 ms, then the next one answered at once: the
// quick answer is the next write's own, taken without a resend: no time
// tells an earlier frame's answer.
void TestEngineRetry::quickAnswerAfterASlowOneAnswersTheNextFrame()
{
    WriteChain c;
    QVERIFY(c.open());
    MyTreatComPc &engine = c.f.engine();
    const MyFrameDec w1 = c.write(1, engine.getRetryDefault());
    QTRY_COMPARE(c.triesOf(w1), 1);
    QTest::qWait(150);
    QVERIFY(engine.receiveAcknowledge(c.ack));
    const MyFrameDec w2 = c.write(2, engine.getRetryDefault());
    // the frame has left: a later pass of the event loop
    QTRY_COMPARE(c.triesOf(w2), 1);
    QVERIFY(engine.receiveAcknowledge(c.ack));
    QVERIFY(!engine.isWaiting());
    QCOMPARE(c.triesOf(w2), 1);
}

void TestEngineRetry::memoryCommandsCheckTheLinkBuffer()
{
    EngineFixture f;
    QVERIFY(f.connect());
    SimBusModule *sim = f.addSimModule(kModule, 40);
    LocalModule<QDimModule> moduleHeld(kModule, QVersionNumber(40));
    QDimModule &module = *moduleHeld;
    const int buf = f.engine().getBufLen();
    QCOMPARE(buf, 700);
    QSignalSpy answers(&f.engine(), &MyTreatComPc::newFrameReceived);
    const QByteArray bytes(buf, '\x5A');
    QCOMPARE(f.engine().WriteModuleMemory(&module, 0x1000, quint16(buf), bytes, f.engine().getRetryDefault()),
             MyTreatComPc::NoError);
    QTRY_COMPARE(answers.size(), 1);
    QCOMPARE(sim->memory().mid(0x1000, buf), bytes);
    QCOMPARE(f.engine().WriteModuleMemory(&module, 0, quint16(buf + 1), bytes + "x", f.engine().getRetryDefault()),
             MyTreatComPc::ErrorLengthExceedMaxBuffer);
    // the read always waits for the external-memory answer
    QCOMPARE(f.engine().ReadModuleMemory(&module, 0x1000, 16, f.engine().getRetryDefault().expecting(E::COHELLO)),
             MyTreatComPc::NoError);
    QTRY_COMPARE(answers.size(), 2);
    const MyFrameDec read = answers.last().first().value<MyFrameDec>();
    QCOMPARE(read.getCommand(), int(E::CODATAMEMEXT));
    QCOMPARE(read.getData(), QByteArray::fromHex("0010000010") + QByteArray(16, '\x5A'));
    // the erase carries the guard word, the unit count and the address
    QCOMPARE(f.engine().EraseModuleExtMemory(&module, 0x10000, 64), MyTreatComPc::NoError);
    QTRY_COMPARE(answers.size(), 3);
    QCOMPARE(f.master().receivedFrames().last().getData().size(), 9);
    QCOMPARE(f.engine().AskModuleExtChecksum(&module, 0x1000, 0x20), MyTreatComPc::NoError);
    QTRY_COMPARE(answers.size(), 4);
    QCOMPARE(f.master().receivedFrames().last().getData(), QByteArray::fromHex("0010000000200000"));
    f.destroyEngine();
}

void TestEngineRetry::frameCopyAndOutputTimers()
{
    EngineFixture f;
    LocalObjects local;
    QDimModule &carrier = local.make<QDimModule>(0x5A000001, QVersionNumber(1));
    QDimModule &target = local.make<QDimModule>(0x5B000002, QVersionNumber(1));
    MyFrameDec sent;
    LogCapture log;
    // link down: the timer question sends nothing and still reports success
    QCOMPARE(f.engine().askTimeOutput(&target), MyTreatComPc::NoError);
    QCOMPARE(f.engine().askTimeOutput(nullptr), MyTreatComPc::ErrorTaskNoDataFrame);
    QCOMPARE(f.engine().sendFrameCopyToModule(E::COHELLO, nullptr, &target, {}, f.engine().getRetryDefault(), sent, 4),
             MyTreatComPc::ErrorTaskNoDataFrame);
    QVERIFY(f.connect());
    QCOMPARE(f.engine().sendFrameCopyToModule(E::COREADLOCALADR, &carrier, &target, {}, f.engine().getRetryNone(),
                                              sent, 4),
             MyTreatComPc::NoError);
    QCOMPARE(sent.getCommand(), int(E::COFRAMECOPY));
    QCOMPARE(sent.getRxAbsAddress(), carrier.getSerial());
    QCOMPARE(sent.getAckRequest(), 0);
    const MyFrameDec inner(sent.getData(), E::FORMAT_RAW);
    QVERIFY(inner.isValid());
    QCOMPARE(inner.getRxAbsAddress(), target.getSerial());
    QCOMPARE(inner.getAckRequest(), 4);
    QCOMPARE(inner.getRxLocalAddress(), quint16(0));
    const quint8 before = f.engine().getNextCommandId();
    QCOMPARE(f.engine().askTimeOutput(&target), MyTreatComPc::NoError);
    QTRY_COMPARE(f.master().receivedFrames().size(), 2);
    QCOMPARE(f.master().receivedFrames().last().getData(), QByteArray(1, char(before + 1)) + QByteArray(1, '\0'));
}

void TestEngineRetry::releasingTheAwaitedFrame()
{
    EngineFixture f;
    // numbered as their send calls number them
    MyFrameDec a = toModule(kModule, E::COREADLOCALADR);
    a.setSendNumber(7);
    MyFrameDec b = toModule(kModule, E::COHELLO);
    b.setSendNumber(8);
    // byte for byte the awaited one, from another send call
    MyFrameDec same = a;
    same.setSendNumber(9);
    f.engine().startRetryTimer(a, f.engine().getRetryDefault());
    for (const MyFrameDec &other : {b, same}) {
        f.engine().releaseAwaitedFrame(other); // not the awaited one: nothing changes
        QVERIFY(f.engine().isWaiting());
    }
    f.engine().releaseAwaitedFrame(a);
    QVERIFY(!f.engine().isWaiting());
    QVERIFY(f.engine().getAwaitedFrame().getMd5().isEmpty());
}

void TestEngineRetry::noWriteDoneWithoutItsAcknowledgement_data()
{
    addBadBusRows(true);
}

// A chain of memory writes, each sent as soon as the one before is done or
// given up, under each fault of the bus, every third frame one that goes
// once (a switch to the loader, each told from the others by a byte after
// the guard word): a frame the engine reports done is one the module took
// and acknowledged, whatever became of that acknowledgement on its way, and
// none is reported done twice. A frame that goes once counts as done only
// on an answer the engine does not flag as one its module gave an earlier
// frame (that one is "not known"), and the module takes none twice.
void TestEngineRetry::noWriteDoneWithoutItsAcknowledgement()
{
    QFETCH(BadBusFault, fault);
    EngineFixture f;
    QVERIFY(f.connect());
    f.addSimModule(kModule, 40);
    LocalModule<QDimModule> moduleHeld(kModule, QVersionNumber(40));
    QDimModule &module = *moduleHeld;
    f.master().restartFaultCount();
    applyBadBusFault(f.master(), fault, 4);
    constexpr int kWrites = 9;
    const auto goesOnce = [](int n) { return n % 3 == 2; };
    QList<MyFrameDec> sent;
    QList<MyFrameDec> done;
    QList<MyFrameDec> notKnown;
    bool waiting = false;
    const std::function<void()> sendNext = [&] {
        waiting = false;
        if (sent.size() >= kWrites || !f.engine().isConnected())
            return;
        const int n = sent.size();
        MyFrameDec frame;
        const bool once = goesOnce(n);
        const int command = once ? E::COMODELOADER : E::COWRITEMEM;
        const QByteArray data = once ? MyFrameConstants::guardWord() + char(n)
                                     : QByteArray::fromHex("0000") + char(16 * n) + QByteArray::fromHex("0001") + char(n);
        if (f.engine().sendFrameToModule(command, &module, data, f.engine().getRetryDefault(), frame)
            == MyTreatComPc::NoError) {
            sent << frame;
            waiting = true;
        }
    };
    QObject::connect(&f.engine(), &MyTreatComPc::newFrameReceived, [&](const MyFrameDec &answer) {
        if (!waiting || answer.getCommand() != E::COACKN)
            return; // a refusal: the write goes again
        if (MyActsAtOnce::actsAtOnce(sent.last()) && f.engine().answerMayBeARepeat())
            notKnown << sent.last();
        else
            done << sent.last();
        waiting = false;
        QMetaObject::invokeMethod(&f.engine(), sendNext, Qt::QueuedConnection);
    });
    QObject::connect(&f.engine(), &MyTreatComPc::errorSendFrame, [&](MyTreatComPc::ComError, const MyFrameDec &) {
        if (waiting)
            QMetaObject::invokeMethod(&f.engine(), sendNext, Qt::QueuedConnection);
        waiting = false;
    });
    sendNext();
    QVERIFY(QTest::qWaitFor([&] { return !waiting && (sent.size() >= kWrites || !f.engine().isConnected()); },
                            120000));
    for (int i = 0; i < done.size(); ++i) {
        QVERIFY2(f.master().acknowledgedFrames().contains(done.at(i)),
                 qPrintable(QStringLiteral("frame %1 reported done, never acknowledged").arg(sent.indexOf(done.at(i)))));
        QVERIFY2(done.indexOf(done.at(i)) == i, "a frame reported done twice");
    }
    for (int n = 0; n < sent.size(); ++n)
        if (goesOnce(n))
            QVERIFY2(f.master().acknowledgedFrames().count(sent.at(n)) <= 1,
                     qPrintable(QStringLiteral("frame %1 goes once, taken twice").arg(n)));
    if (endsAsOnASteadyLink(fault)) {
        for (const MyFrameDec &frame : qAsConst(sent))
            QVERIFY(done.contains(frame) != notKnown.contains(frame));
        // a frame after an acknowledged one can be told apart only by a check
        // of its task: here none
        for (const MyFrameDec &frame : qAsConst(notKnown))
            QVERIFY(MyActsAtOnce::actsAtOnce(frame));
    }
}

QTEST_GUILESS_MAIN(TestEngineRetry)
#include "tst_engineretry.moc"
