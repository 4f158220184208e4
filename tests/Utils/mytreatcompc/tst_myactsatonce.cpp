#include <QtTest>

#include "ModuleObj/qdimmodule.h"
#include "enginetestfixture.h"
#include "myactsatonce.h"
#include "myframeconstants.h"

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
};

void TestMyActsAtOnce::sentOnceWhenNoAnswerComes_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("carried");
    QTest::addColumn<int>("writes");
    const QByteArray guard = MyFrameConstants::guardWord();
    QTest::newRow("restart") << int(E::CORESETSOFT) << guard << false << 1;
    QTest::newRow("restart of every setting") << int(E::CORESETSOFT) << MyFrameConstants::guardWordResetAll()
                                              << false << 1;
    QTest::newRow("PUK code") << int(E::COPINPUK) << QByteArray("00012345") << false << 1;
    QTest::newRow("restart through a carrier") << int(E::CORESETSOFT) << guard << true << 1;
    // a read may be asked again, and an erase repeated before any write
    // leaves the memory as one does: the first try and three resends
    QTest::newRow("memory erase") << int(E::COERASEMEM) << guard + QByteArray::fromHex("01000000") << false << 4;
    QTest::newRow("external memory erase") << int(E::COERASEMEMEXT) << guard + QByteArray::fromHex("40000000")
                                           << false << 4;
    QTest::newRow("read of a module's address") << int(E::COREADLOCALADR) << QByteArray() << false << 4;
    QTest::newRow("read through a carrier") << int(E::COREADLOCALADR) << QByteArray() << true << 4;
}

void TestMyActsAtOnce::sentOnceWhenNoAnswerComes()
{
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QFETCH(bool, carried);
    QFETCH(int, writes);
    EngineFixture f;
    QVERIFY(f.connect());
    MyFrameDec frame = toModule(kSilent, command, data);
    if (carried)
        frame = toModule(kCarrier, E::COFRAMECOPY, frame.getFrame(E::FORMAT_RAW), 0);
    QCOMPARE(MyActsAtOnce::actsAtOnce(frame), writes == 1);
    QList<MyTreatComPc::ComError> errors;
    QObject::connect(&f.engine(), &MyTreatComPc::errorSendFrame,
                     [&](MyTreatComPc::ComError e, const MyFrameDec &) { errors << e; });
    QCOMPARE(f.engine().sendFrame(frame, f.engine().getRetryDefault()), MyTreatComPc::NoError);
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
    QDimModule module(kSilent, QVersionNumber(40));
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

QTEST_GUILESS_MAIN(TestMyActsAtOnce)
#include "tst_myactsatonce.moc"
