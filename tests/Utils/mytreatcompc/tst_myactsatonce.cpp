#include <QtTest>

#include "ModuleObj/qdimmodule.h"
#include "enginetestfixture.h"
#include "myactsatonce.h"
#include "myframeconstants.h"
#include "oiftestaccess.h"

using E = MyFrameDecEnum;

namespace {

constexpr quint32 kSilent = 0x09000031; // no module answers this serial
constexpr quint32 kCarrier = 0x09000032;

MyFrameDec toModule(quint32 serial, int command, const QByteArray &data, int ack = 4)
{
    MyFrameDec f;
    f.buildFrame(1, ack, 0x18, 0x20, E::TXRX_NOADDR_SECURE, E::TXRX_ADDRESSED, 0, serial, command, data);
    return f;
}

} // namespace

// A command a module carries out the moment it reads it reaches the bus once,
// however many resends the caller's retry preset allows, and its wait still
// runs out; any other frame is resent as before.
class TestMyActsAtOnce : public QObject {
    Q_OBJECT
private slots:
    void sentOnceWhenNoAnswerComes_data();
    void sentOnceWhenNoAnswerComes();
    void refusedRestartGoesAgain();
    void pcActiveToggleCarriedOutOnce_data();
    void pcActiveToggleCarriedOutOnce();
};

void TestMyActsAtOnce::sentOnceWhenNoAnswerComes_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("carriers"); // how many frame copies carry it
    QTest::addColumn<int>("writes");
    const QByteArray guard = MyFrameConstants::guardWord();
    // a single-phase and a three-phase meter's counter reset, dated 2026-12-30
    const QByteArray singleReset = QByteArray::fromHex("2e0700") + guard + QByteArray::fromHex("1a0c1e")
                                 + QByteArray(16, '\0');
    const QByteArray threeReset = QByteArray::fromHex("2f0701") + guard + QByteArray::fromHex("041a0c1e")
                                + QByteArray(16, '\0');
    const QByteArray takeSettings = QByteArray(1, '\x20') + guard;
    struct Row {
        const char *name;
        int command;
        QByteArray data;
        int writes;
    };
    const QList<Row> rows{
        {"restart", E::CORESETSOFT, guard, 1},
        {"restart of every setting", E::CORESETSOFT, MyFrameConstants::guardWordResetAll(), 1},
        {"PUK code", E::COPINPUK, QByteArray("00012345"), 1},
        {"single-phase counter reset", E::COSETDATA, singleReset, 1},
        {"three-phase counter reset", E::COSETDATA, threeReset, 1},
        {"order to take the network settings", E::COETH, takeSettings, 1},
        {"infrared code emit", E::COIRACTION, QByteArray::fromHex("07002300030000"), 1},
        {"PC-active toggle", E::COTOGGLEOUTPUTNG, QByteArray::fromHex("0752000052000000040000000000000001"), 1},
        // each switch restarts the module
        {"switch to the loader", E::COMODELOADER, guard, 1},
        {"switch to the program", E::COMODEPROGRAM, guard, 1},
        // a read may be asked again, a setting written again holds what one
        // write leaves, and an erase repeated before any write leaves the
        // memory as one does: the first try and three resends
        {"memory erase", E::COERASEMEM, guard + QByteArray::fromHex("01000000"), 4},
        {"external memory erase", E::COERASEMEMEXT, guard + QByteArray::fromHex("40000000"), 4},
        {"read of a module's address", E::COREADLOCALADR, QByteArray(), 4},
        {"counter read", E::COASKDATA, QByteArray::fromHex("2f0703"), 4},
        {"setting of a meter's other block", E::COSETDATA, QByteArray::fromHex("2e0400") + guard, 4},
        {"network address written", E::COETH, QByteArray::fromHex("0300c0a80114ffffff00"), 4},
        // an account written again under its name holds what one write
        // leaves, one removed again stays removed
        {"account written", E::COETH, QByteArray(1, '\x1e') + guard + QByteArray::fromHex("00000010789c"), 4},
        {"account removed", E::COETH, QByteArray(1, '\x1f') + guard + QByteArray::fromHex("00000010789c"), 4},
        // without the guard word the module does not switch
        {"switch to the loader without the guard word", E::COMODELOADER, QByteArray(), 4},
    };
    for (const Row &row : rows) {
        QTest::newRow(row.name) << row.command << row.data << 0 << row.writes;
        QTest::newRow(qPrintable(QString::fromLatin1(row.name) + QStringLiteral(" through a carrier")))
            << row.command << row.data << 1 << row.writes;
        QTest::newRow(qPrintable(QString::fromLatin1(row.name) + QStringLiteral(" through two carriers")))
            << row.command << row.data << 2 << row.writes;
    }
}

void TestMyActsAtOnce::sentOnceWhenNoAnswerComes()
{
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QFETCH(int, carriers);
    QFETCH(int, writes);
    EngineFixture f;
    QVERIFY(f.connect());
    MyFrameDec frame = toModule(kSilent, command, data);
    for (int i = 0; i < carriers; ++i)
        frame = toModule(kCarrier + quint32(i), E::COFRAMECOPY, frame.getFrame(E::FORMAT_RAW), 0);
    QCOMPARE(MyActsAtOnce::actsAtOnce(frame), writes == 1);
    QList<MyTreatComPc::ComError> errors;
    QObject::connect(&f.engine(), &MyTreatComPc::errorSendFrame,
                     [&](MyTreatComPc::ComError e, const MyFrameDec &) { errors << e; });
    // the default preset's three resends, 150 ms apart
    MyTreatComPc::retryParams params = f.engine().getRetryDefault();
    params.timeUnit = 3;
    QCOMPARE(f.engine().sendFrame(frame, params), MyTreatComPc::NoError);
    QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), 10000);
    QCOMPARE(errors, QList<MyTreatComPc::ComError>{MyTreatComPc::ErrorTaskNoAnswer});
    QVERIFY(!f.engine().isWaiting());
    int written = 0;
    for (const MyFrameDec &received : f.master().receivedFrames())
        written += received == frame ? 1 : 0;
    QCOMPARE(written, writes);
    if (writes == 1)
        QVERIFY(MyActsAtOnce::noAnswerText(frame, QStringLiteral("DIM-31")).endsWith(
            QStringLiteral(": it may not have acted.")));
}

// A module that refuses the restart (busy, not done) did not act: the next
// period sends it again, and its acknowledgement ends the wait.
void TestMyActsAtOnce::refusedRestartGoesAgain()
{
    EngineFixture f;
    QVERIFY(f.connect());
    f.addSimModule(kSilent, 40)->failAt(E::CORESETSOFT, 1, SimBusModule::Failure::Refuse);
    LocalModule<QDimModule> moduleHeld(kSilent, QVersionNumber(40));
    QDimModule &module = *moduleHeld;
    QList<MyTreatComPc::ComError> errors;
    QObject::connect(&f.engine(), &MyTreatComPc::errorSendFrame,
                     [&](MyTreatComPc::ComError e, const MyFrameDec &) { errors << e; });
    MyFrameDec frame;
    QCOMPARE(f.engine().sendFrameToModule(E::CORESETSOFT, &module, MyFrameConstants::guardWord(),
                                          f.engine().getRetryDefault(), frame),
             MyTreatComPc::NoError);
    QTRY_VERIFY_WITH_TIMEOUT(!f.engine().isWaiting(), 10000);
    QVERIFY(errors.isEmpty());
    int written = 0;
    for (const MyFrameDec &received : f.master().receivedFrames())
        written += received == frame ? 1 : 0;
    QCOMPARE(written, 2);
}

void TestMyActsAtOnce::pcActiveToggleCarriedOutOnce_data()
{
    QTest::addColumn<QString>("fault"); // what the bus does to the toggle's first try
    QTest::addColumn<int>("writes");
    QTest::addColumn<bool>("answered");
    QTest::newRow("acknowledged") << "" << 1 << true;
    // the master switched the output: a resend would switch it back
    QTest::newRow("acknowledgement lost") << "lost" << 1 << false;
    // refused, nothing done: the next period sends it again
    QTest::newRow("refused") << "refused" << 2 << true;
}

// A press on an output in PC-active mode makes the master switch it each
// time the order reaches it, its command id the same or not.
void TestMyActsAtOnce::pcActiveToggleCarriedOutOnce()
{
    QFETCH(QString, fault);
    QFETCH(int, writes);
    QFETCH(bool, answered);
    EngineFixture f;
    QVERIFY(f.connect());
    MasterSimulator &master = f.master();
    master.restartFaultCount();
    master.switches().faultsForFrames = 1;
    master.switches().dropEveryNth = fault == "lost" ? 1 : 0;
    master.switches().refuseFirstTry = fault == "refused";
    QList<MyTreatComPc::ComError> errors;
    QObject::connect(&f.engine(), &MyTreatComPc::errorSendFrame,
                     [&](MyTreatComPc::ComError e, const MyFrameDec &) { errors << e; });
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out << qint8(f.engine().getNextCommandId()) << qint32(0x52000052) << qint32(4) << qint32(0) << qint32(1);
    MyTreatComPc::retryParams params = f.engine().getRetryDefault().expecting(E::COACKN);
    params.timeUnit = 3; // 150 ms between the tries
    MyFrameDec frame;
    QCOMPARE(f.engine().sendFrameToMaster(E::COTOGGLEOUTPUTNG, data, params, frame), MyTreatComPc::NoError);
    QTRY_VERIFY_WITH_TIMEOUT(!f.engine().isWaiting(), 10000);
    QCOMPARE(master.pcActiveCommands(), QList<QByteArray>{data});
    int written = 0;
    for (const MyFrameDec &received : master.receivedFrames())
        written += received == frame ? 1 : 0;
    QCOMPARE(written, writes);
    QCOMPARE(errors.isEmpty(), answered);
}

QTEST_GUILESS_MAIN(TestMyActsAtOnce)
#include "tst_myactsatonce.moc"
