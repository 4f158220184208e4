/*
 * Runs the engine's sub-tasks (ARM, light-bus, ESP and IR uploads) against simulated bus modules
 * and checks both what the engine reports and what the module ends up holding. A typical test
 * connects an EngineFixture, adds a simulator and the matching module object, hangs signal spies
 * on the engine, starts a sub-task and waits for endofSubTask. Failures are planted beforehand
 * with failAt, which picks a command, the occurrence of it that fails and the way it fails. The
 * result is then read from three sides: the end status and signals, the frames the master
 * received, and the simulator's memory. The tests share no engine state, since each builds its own
 * fixture; only m_table carries lines from the bad-bus rows to the printout at the end.
 */
#include <QtTest>

#include "ModuleObj/qdimmodule.h"
#include "badbus.h"
#include "enginetestfixture.h"
#include "logcapture.h"
#include "mycrc/mycrc32.h"
#include "testmodules.h"
#include "oiftestaccess.h"

using E = MyFrameDecEnum;
using Failure = SimBusModule::Failure;
// Lets Failure travel through QTest::addColumn and QFETCH, which store values as QVariant. The
// macro specialises a Qt template, so it has to stand at global scope, before the first use of the
// type as a column.
Q_DECLARE_METATYPE(SimBusModule::Failure)

namespace {

// The same size and seed give the same bytes on every call. irWrite relies on this: its data
// function and its body both call randomImage(300, 12) and must get identical content. Varied
// bytes also make a swapped, shifted or repeated chunk show up in a comparison, which a constant
// fill would hide.
QByteArray randomImage(int size, quint32 seed)
{
    QRandomGenerator rng(seed);
    // The buffer can start uninitialised because the loop below writes every byte before the array
    // is returned.
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char(rng.bounded(256));
    return b;
}

// Takes the first argument of each recorded emission, in emission order, so a whole progress
// sequence can be compared in one QCOMPARE.
QList<int> ints(const QSignalSpy &spy)
{
    QList<int> out;
    for (const QList<QVariant> &args : spy)
        out.append(args.first().toInt());
    return out;
}

// Frames of one command the program sent, in order.
QList<MyFrameDec> sentOf(const MasterSimulator &master, int command)
{
    QList<MyFrameDec> out;
    for (const MyFrameDec &f : master.receivedFrames())
        if (f.getCommand() == command)
            out.append(f);
    return out;
}

constexpr quint32 kArmSerial = 0x09000010;
constexpr quint32 kCarrierSerial = 0x5A000001; // the light-bus driver
constexpr quint32 kLightBusSerial = 0x5B000002;
constexpr quint32 kEspSerial = 0x09000020;
constexpr quint32 kIrSerial = 0x25000030;

// Selects the branch in UploadRun::start() and UploadRun::done(); a new value needs a case in
// both, and a row in uploadUnderABadBus_data to be run at all.
enum class Upload { Arm, LightBus, Esp, Ir };

} // namespace

// Placed after the anonymous namespace is closed because the macro must be used at global scope;
// the enum is still visible here, as it belongs to the same translation unit.
Q_DECLARE_METATYPE(Upload)

// Each sub-task end to end against the simulated modules: to TaskOk, and to
// the end each failing step must give.
class TestEngineSubTasks : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this slot before the others. QSignalSpy keeps signal arguments as QVariant, so
    // the status type of endofSubTask must be registered before the first spy on that signal is
    // built.
    void initTestCase() { qRegisterMetaType<MyTreatComPc::returnOfTaskStatus>(); }

    void armUploadOk();
    void armUploadFails_data();
    void armUploadFails();
    void armUploadResendsALoaderSwitchLeftUnanswered();
    void failedSendEndsAtOnce_data();
    void failedSendEndsAtOnce();
    void startWithLinkDownOrAwayModule();
    void abortStopsTheResends();
    void nextSubTaskStartsFromTheEndSignal();
    void sendDuringASubTaskIsRefused_data();
    void sendDuringASubTaskIsRefused();
    void sendFromTheTimeOutOfASubTaskGoes();

    void lightBusUploadOk();
    void lightBusUploadFails_data();
    void lightBusUploadFails();
    void lightBusChecksumCutShortWaitsOn_data();
    void lightBusChecksumCutShortWaitsOn();

    void espUploadOk_data();
    void espUploadOk();
    void espChunkNotAnswered_data();
    void espChunkNotAnswered();
    void espRefusals_data();
    void espRefusals();

    void espUploadTakesOnlyItsOwnAnswers_data();
    void espUploadTakesOnlyItsOwnAnswers();

    void irWrite_data();
    void irWrite();
    void irWriteTakesOnlyItsOwnAnswers_data();
    void irWriteTakesOnlyItsOwnAnswers();
    void irReadsPerCodeCount_data();
    void irReadsPerCodeCount();

    void uploadUnderABadBus_data();
    void uploadUnderABadBus();
    void cleanupTestCase();

private:
    // QTest runs all rows on one object of this class, so lines added by uploadUnderABadBus
    // survive from row to row until cleanupTestCase prints them.
    QStringList m_table; // upload | fault | end, printed at the end
};

// Follows a clean run through the whole sequence whose steps armUploadFails_data breaks one by
// one: loader switch, erase, body writes, body checksum, header write, whole checksum, program
// switch, and the read that brings the new version.
void TestEngineSubTasks::armUploadOk()
{
    EngineFixture f;
    QVERIFY(f.connect());
    SimBusModule *sim = f.addSimModule(kArmSerial, 40);
    // The module object below starts at version 40 while the simulator reports 41 once
    // reprogrammed. Finding 41 in the object at the end therefore shows that the engine read the
    // version again after the upload.
    sim->setVersionAfterProgram(41);
    LocalModule<QDimModule> moduleHeld(kArmSerial, QVersionNumber(40));
    QDimModule &module = *moduleHeld;
    const int buf = f.engine().getBufLen();
    // The size gives a 256-byte header and a body of three full buffers plus 100 bytes. That makes
    // four body writes and one header write, the 5 frames expected below.
    const QByteArray image = randomImage(256 + 3 * buf + 100, 1);
    // The spies are created before the start because a sub-task can also end inside the start
    // call, as startWithLinkDownOrAwayModule shows; a later spy would miss that signal.
    QSignalSpy ends(&f.engine(), &MyTreatComPc::endofSubTask);
    QSignalSpy progress(&f.engine(), &MyTreatComPc::subtask_upDateProcent);
    QSignalSpy steps(&f.engine(), &MyTreatComPc::taskIndexDescription);
    QCOMPARE(f.engine().subTask_sendArmOSFile(&module, image), MyTreatComPc::NoError);
    QCOMPARE(f.engine().getCurrentSubTask(), MyTreatComPc::SubTaskSendArmOs);
    QCOMPARE(EngineFixture::waitEnd(ends), int(MyTreatComPc::TaskOk));
    QCOMPARE(f.engine().getCurrentSubTask(), MyTreatComPc::SubTaskNone);
    QCOMPARE(sim->memory().left(image.size()), image);
    QCOMPARE(module.getVersion(), QVersionNumber(41));
    QVERIFY(!sim->inLoader());
    // body in chunks of the link's buffer, the header last
    const QList<MyFrameDec> writes = sentOf(f.master(), E::COWRITEMEM);
    QCOMPARE(writes.size(), 5);
    // A write payload opens with a three-byte address and a two-byte length, high byte first. The
    // first write starts at 0x000100, which is 256, just past the header; the last one has address
    // 0 and length 0x0100, the header itself.
    QCOMPARE(writes.first().getData().left(5), QByteArray::fromHex("000100") + char(buf >> 8) + char(buf & 0xFF));
    QCOMPARE(writes.last().getData().left(5), QByteArray::fromHex("0000000100"));
    const int size = image.size();
    // Each value is the end address of a body chunk over the image size, so the 256 header bytes
    // count from the first chunk on. With a buffer of 304, for example, the size is 1268 and the
    // list reads 0, 44, 68, 92, 100: 560 * 100 / 1268 is 44 in integer arithmetic. The fourth
    // chunk reaches the full size, and the header write adds no value of its own.
    QCOMPARE(ints(progress), (QList<int>{0, (256 + buf) * 100 / size, (256 + 2 * buf) * 100 / size,
                                         (256 + 3 * buf) * 100 / size, 100}));
    QCOMPARE(steps.first().first().toString(), QString("Swicth to loader mode"));
}

void TestEngineSubTasks::armUploadFails_data()
{
    QTest::addColumn<int>("command");
    // Counts frames of the given command from 1. The numbers depend on the image built in
    // armUploadFails: with four body writes, COWRITEMEM 2 is the second body chunk and COWRITEMEM
    // 5 is the header. Changing the image size there shifts these rows to other steps.
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<int>("status");
    QTest::newRow("loader switch refused") << int(E::COMODELOADER) << 1 << Failure::Refuse << int(MyTreatComPc::TaskError);
    QTest::newRow("erase refused") << int(E::COERASEMEM) << 1 << Failure::Refuse << int(MyTreatComPc::TaskError);
    QTest::newRow("body write refused") << int(E::COWRITEMEM) << 2 << Failure::Refuse << int(MyTreatComPc::TaskError);
    QTest::newRow("body checksum wrong") << int(E::COCHECKSUMEXT) << 1 << Failure::WrongChecksum
                                         << int(MyTreatComPc::TaskError);
    QTest::newRow("header write refused") << int(E::COWRITEMEM) << 5 << Failure::Refuse << int(MyTreatComPc::TaskError);
    // The checksum is asked twice, first for the body and then for the whole image once the header
    // is in, so occurrence 2 fails only after everything has been written.
    QTest::newRow("whole checksum wrong") << int(E::COCHECKSUMEXT) << 2 << Failure::WrongChecksum
                                          << int(MyTreatComPc::TaskError);
    QTest::newRow("program switch refused") << int(E::COMODEPROGRAM) << 1 << Failure::Refuse
                                            << int(MyTreatComPc::TaskError);
    QTest::newRow("stays in loader") << int(E::COMODEPROGRAM) << 1 << Failure::StayInLoader
                                     << int(MyTreatComPc::TaskError);
    // The one row that expects a time-out. The other rows get an answer that says no or does not
    // fit, and end with TaskError; here there is only silence, so the engine has to run through
    // its tries first.
    QTest::newRow("no hello") << int(E::COREADLOCALADR) << 1 << Failure::NoAnswer << int(MyTreatComPc::TaskTimeout);
}

void TestEngineSubTasks::armUploadFails()
{
    QFETCH(int, command);
    QFETCH(int, occurrence);
    QFETCH(Failure, failure);
    QFETCH(int, status);
    EngineFixture f;
    QVERIFY(f.connect());
    SimBusModule *sim = f.addSimModule(kArmSerial, 40);
    // The simulator would report 41 after a completed upload, which makes the 40 checked at the
    // end meaningful: the failed run did not take over a new version.
    sim->setVersionAfterProgram(41);
    // a module that does not answer stays silent through the resends
    sim->failAt(command, occurrence, failure, failure == Failure::NoAnswer ? 4 : 1);
    LocalModule<QDimModule> moduleHeld(kArmSerial, QVersionNumber(40));
    QDimModule &module = *moduleHeld;
    const QByteArray image = randomImage(256 + 3 * f.engine().getBufLen() + 100, 2);
    QSignalSpy ends(&f.engine(), &MyTreatComPc::endofSubTask);
    QSignalSpy infos(&f.engine(), &MyTreatComPc::taskInfo);
    LogCapture log;
    QCOMPARE(f.engine().subTask_sendArmOSFile(&module, image), MyTreatComPc::NoError);
    QCOMPARE(EngineFixture::waitEnd(ends), status);
    // Keeps the event loop running a little longer, so that a second end signal arriving late
    // would be caught by the size check below.
    QTest::qWait(50);
    QCOMPARE(ends.size(), 1);
    // a refused step is named with what the module said
    if (failure == Failure::Refuse) {
        QCOMPARE(infos.size(), 1);
        QVERIFY2(infos.first().first().toString().endsWith(QLatin1String(": refused by the module (ERRPARAM)")),
                 qPrintable(infos.first().first().toString()));
    }
    // A module that acknowledges the program switch but stays in its loader is the only failure
    // here that changes the module object: its version must become 0. After the other failures the
    // object must still hold the 40 it was built with.
    if (failure == Failure::StayInLoader)
        QCOMPARE(module.getVersion(), QVersionNumber(0));
    else
        QCOMPARE(module.getVersion(), QVersionNumber(40));
}

// Outside an upload a loader switch goes once (a repeat restarts the module
// again); within one it is repeated before anything is written, and the
// upload goes on from its acknowledgement.
void TestEngineSubTasks::armUploadResendsALoaderSwitchLeftUnanswered()
{
    EngineFixture f;
    QVERIFY(f.connect());
    SimBusModule *sim = f.addSimModule(kArmSerial, 40);
    sim->setVersionAfterProgram(41);
    // The simulator carries out the switch but keeps its answer to itself, so to the engine this
    // looks like a lost frame. The second COMODELOADER counted below is the repeat, and its
    // acknowledgement lets the upload go on.
    sim->failAt(E::COMODELOADER, 1, Failure::TakeButNoAnswer);
    LocalModule<QDimModule> moduleHeld(kArmSerial, QVersionNumber(40));
    QDimModule &module = *moduleHeld;
    const QByteArray image = randomImage(256 + f.engine().getBufLen() + 100, 3);
    QSignalSpy ends(&f.engine(), &MyTreatComPc::endofSubTask);
    QCOMPARE(f.engine().subTask_sendArmOSFile(&module, image), MyTreatComPc::NoError);
    QCOMPARE(EngineFixture::waitEnd(ends), int(MyTreatComPc::TaskOk));
    QCOMPARE(sim->framesOf(E::COMODELOADER), 2);
    QCOMPARE(sim->memory().left(image.size()), image);
    QCOMPARE(module.getVersion(), QVersionNumber(41));
}

void TestEngineSubTasks::failedSendEndsAtOnce_data()
{
    // Holds a SubTask value as a plain int, used by the switch in the test to choose the start
    // function. The row names say which step the second frame belongs to in each kind of upload.
    QTest::addColumn<int>("kind");
    QTest::newRow("ARM: the erase") << int(MyTreatComPc::SubTaskSendArmOs);
    QTest::newRow("light bus: the erase") << int(MyTreatComPc::SubTaskSendOxwArmOs);
    QTest::newRow("ESP: the first chunk") << int(MyTreatComPc::SubTaskSendEspOs);
    QTest::newRow("IR: the first read") << int(MyTreatComPc::SubTaskWriteIr);
}

void TestEngineSubTasks::failedSendEndsAtOnce()
{
    // The second frame of each upload cannot be sent: the sub-task ends at
    // once instead of waiting for an answer to a frame that never went out.
    QFETCH(int, kind);
    EngineFixture f;
    QVERIFY(f.connect());
    SimBusModule *carrierSim = f.addSimModule(kCarrierSerial, 10);
    // The light-bus module is reached through the carrier, so it is added to the carrier as a
    // relayed module and not to the fixture.
    carrierSim->addRelayed(new SimBusModule(kLightBusSerial, 3, carrierSim));
    f.addSimModule(kArmSerial, 40);
    f.addSimModule(kIrSerial, 1);
    LocalObjects local;
    QDimModule &arm = local.make<QDimModule>(kArmSerial, QVersionNumber(40));
    QDimModule &carrier = local.make<QDimModule>(kCarrierSerial, QVersionNumber(10));
    TestIrEmitter &emitter = local.make<TestIrEmitter>(kIrSerial, 2);
    // The first frame goes out and the second fails. This is why the start functions still return
    // NoError below and the failure is seen only in the signals.
    f.engine().failSendNumber = 2;
    QSignalSpy ends(&f.engine(), &MyTreatComPc::endofSubTask);
    QSignalSpy errors(&f.engine(), &MyTreatComPc::errorSendFrame);
    const QByteArray image = randomImage(1000, 3);
    // Starting from an error value means that the NoError check below can pass only if one of the
    // start functions really ran.
    MyTreatComPc::ComError started = MyTreatComPc::ErrorTaskUndefined;
    switch (kind) {
    case MyTreatComPc::SubTaskSendArmOs:
        started = f.engine().subTask_sendArmOSFile(&arm, image);
        break;
    case MyTreatComPc::SubTaskSendOxwArmOs:
        started = f.engine().subTask_SendOxwArmOSFile(&carrier, kLightBusSerial, image);
        break;
    case MyTreatComPc::SubTaskSendEspOs:
        started = f.engine().subTask_SendEspOsFile(&arm, image);
        break;
    default:
        started = f.engine().subTask_WriteIrCode(&emitter, image);
        break;
    }
    QCOMPARE(started, MyTreatComPc::NoError);
    // The limit is 900 instead of the default wait. A sub-task that sat waiting for an answer to
    // the unsent frame would not have ended by then, and the check would fail.
    QCOMPARE(EngineFixture::waitEnd(ends, 900), int(MyTreatComPc::TaskError));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().value<MyTreatComPc::ComError>(), MyTreatComPc::ErrorTaskComFail);
}

// Covers three ways a start can be turned down. With no session the sub-task begins and ends
// within the call, with an end signal; an away module or a null module is rejected by the return
// value alone. A caller that waits for endofSubTask must therefore look at the return value first.
void TestEngineSubTasks::startWithLinkDownOrAwayModule()
{
    EngineFixture f;
    LocalModule<QDimModule> moduleHeld(kArmSerial, QVersionNumber(40));
    QDimModule &module = *moduleHeld;
    QSignalSpy ends(&f.engine(), &MyTreatComPc::endofSubTask);
    LogCapture log;
    // no session: the first frame cannot go, the sub-task ends at once
    QCOMPARE(f.engine().subTask_sendArmOSFile(&module, randomImage(1000, 4)), MyTreatComPc::ErrorTaskComFail);
    // Checked without running the event loop: the end signal has already been emitted when the
    // start function returns, and the engine is idle again.
    QCOMPARE(ends.size(), 1);
    QCOMPARE(ends.first().first().value<MyTreatComPc::returnOfTaskStatus>(), MyTreatComPc::TaskTimeout);
    QCOMPARE(f.engine().getCurrentSubTask(), MyTreatComPc::SubTaskNone);
    module.setAway(true);
    // The count of end signals stays at 1 through this call and the null-module call after it, so
    // neither rejection emits endofSubTask.
    QCOMPARE(f.engine().subTask_sendArmOSFile(&module, randomImage(1000, 4)), MyTreatComPc::ErrorTaskNoAnswer);
    QVERIFY(log.contains("Module sets as away"));
    QCOMPARE(f.engine().subTask_SendEspOsFile(nullptr, "x"), MyTreatComPc::ErrorTaskNoDataFrame);
    QVERIFY(log.contains("No module given"));
    QCOMPARE(ends.size(), 1);
    // Aborting with nothing running gives an error code and, as the last count shows, no end
    // signal either.
    QCOMPARE(f.engine().abortSubTask(), MyTreatComPc::ErrorNoSubTask);
    QCOMPARE(ends.size(), 1);
}

void TestEngineSubTasks::abortStopsTheResends()
{
    EngineFixture f;
    QVERIFY(f.connect());
    SimBusModule *sim = f.addSimModule(kArmSerial, 40);
    // The module ignores four loader switches, more than the test lets the engine send. Only the
    // abort can stop the resends here, not an answer.
    sim->failAt(E::COMODELOADER, 1, Failure::NoAnswer, 4);
    LocalModule<QDimModule> moduleHeld(kArmSerial, QVersionNumber(40));
    QDimModule &module = *moduleHeld;
    // Both signals write into one list, so their relative order can be checked, which two separate
    // spies would not show.
    QStringList order;
    QObject::connect(&f.engine(), &MyTreatComPc::endofSubTask,
                     [&](MyTreatComPc::returnOfTaskStatus s) { order << QString("end %1").arg(int(s)); });
    QObject::connect(&f.engine(), &MyTreatComPc::taskIndexDescription, [&](const QString &t) { order << t; });
    QCOMPARE(f.engine().subTask_sendArmOSFile(&module, randomImage(1000, 5)), MyTreatComPc::NoError);
    // Waits until the first frame has reached the module. Aborting earlier could stop the upload
    // before it sent anything, and the count of 1 at the end would prove nothing.
    QTRY_COMPARE(sim->framesOf(E::COMODELOADER), 1);
    QCOMPARE(f.engine().abortSubTask(), MyTreatComPc::NoError);
    // The end signal comes before the text, and both are there as soon as abortSubTask returns.
    // The exact match also shows that no step text was emitted: the loader switch, whose text
    // comes first in armUploadOk, was not acknowledged here.
    QCOMPARE(order, (QStringList{"end 4", "Task aborted by user"}));
    QTest::qWait(1300); // past the first resend period
    // Still one frame after a full resend period, so the abort also stopped the retry timer and
    // not just the sub-task's state.
    QCOMPARE(sim->framesOf(E::COMODELOADER), 1);
    QCOMPARE(f.engine().getCurrentSubTask(), MyTreatComPc::SubTaskNone);
}

void TestEngineSubTasks::nextSubTaskStartsFromTheEndSignal()
{
    // A dialog starts its next step from the end of the previous one: the
    // engine is idle by then and the second upload runs to its end too.
    EngineFixture f;
    QVERIFY(f.connect());
    f.addSimModule(kEspSerial, 5);
    LocalModule<QDimModule> moduleHeld(kEspSerial, QVersionNumber(5));
    QDimModule &module = *moduleHeld;
    QList<int> ends;
    // The slot runs inside the emission of endofSubTask, so the second upload is started from
    // within the engine's own signal. The status is appended first, so the size test is true only
    // for the first end; without that test every end would start another upload. A failed QCOMPARE
    // in here leaves the lambda, not the test function.
    QObject::connect(&f.engine(), &MyTreatComPc::endofSubTask, [&](MyTreatComPc::returnOfTaskStatus s) {
        ends.append(int(s));
        if (ends.size() == 1) {
            QCOMPARE(f.engine().getCurrentSubTask(), MyTreatComPc::SubTaskNone);
            QCOMPARE(f.engine().subTask_SendEspOsFile(&module, randomImage(100, 14)), MyTreatComPc::NoError);
        }
    });
    QCOMPARE(f.engine().subTask_SendEspOsFile(&module, randomImage(100, 15)), MyTreatComPc::NoError);
    // Waits for both ends. If the nested start were rejected, the list would stay at one entry and
    // this would run into its time limit.
    QTRY_COMPARE(ends.size(), 2);
    QCOMPARE(ends, (QList<int>{0, 0}));
}

void TestEngineSubTasks::sendDuringASubTaskIsRefused_data()
{
    QTest::addColumn<int>("send");
    // What decides is whether the frame would wait for an answer, not who it goes to. The second
    // row has no retries but does have a time unit of 20, so it would occupy the engine's wait and
    // is refused; the last row uses neither and may pass.
    QTest::addColumn<bool>("refused");
    QTest::newRow("to the master, default retries") << 0 << true;
    QTest::newRow("to a module, no retry but a time unit") << 1 << true;
    QTest::newRow("a memory write of a dialog") << 2 << true;
    QTest::newRow("without retry timer") << 3 << false;
}

void TestEngineSubTasks::sendDuringASubTaskIsRefused()
{
    // While an upload waits for its module, a frame from elsewhere that
    // awaits an answer would take the upload's wait and hand its answer to
    // the upload's step: it is refused, nothing is written, and the upload
    // runs to its end with the frames of a clean run.
    QFETCH(int, send);
    QFETCH(bool, refused);
    EngineFixture f;
    QVERIFY(f.connect());
    SimBusModule *sim = f.addSimModule(kArmSerial, 40);
    sim->setVersionAfterProgram(41);
    SimBusModule *other = f.addSimModule(kEspSerial, 5);
    // the first body write goes unanswered: the upload waits for its resend
    sim->failAt(E::COWRITEMEM, 1, Failure::NoAnswer);
    LocalObjects local;
    QDimModule &module = local.make<QDimModule>(kArmSerial, QVersionNumber(40));
    QDimModule &otherModule = local.make<QDimModule>(kEspSerial, QVersionNumber(5));
    // Two full body chunks and the header make three writes in a clean run. The planted silence on
    // the first one adds a fourth.
    const QByteArray image = randomImage(256 + 2 * f.engine().getBufLen(), 16);
    QSignalSpy ends(&f.engine(), &MyTreatComPc::endofSubTask);
    QSignalSpy errors(&f.engine(), &MyTreatComPc::errorSendFrame);
    QCOMPARE(f.engine().subTask_sendArmOSFile(&module, image), MyTreatComPc::NoError);
    // Once the unanswered write has reached the module, the engine is sure to be in its wait,
    // which is the state the foreign frame has to meet.
    QTRY_COMPARE(sim->framesOf(E::COWRITEMEM), 1);
    // Kept for comparison after the foreign send. Whether refused or sent, that frame must leave
    // the awaited frame as it was, or the upload would go on with the wrong answer.
    const MyFrameDec awaited = f.engine().getAwaitedFrame();
    MyFrameDec frame;
    MyTreatComPc::ComError result = MyTreatComPc::ErrorTaskUndefined;
    switch (send) {
    case 0:
        result = f.engine().sendFrameToMaster(E::COASKVERSION, QByteArray(), f.engine().getRetryDefault(), frame);
        break;
    case 1:
        result = f.engine().sendFrameToModule(E::COREADLOCALADR, &otherModule, QByteArray(),
                                              MyTreatComPc::retryParams(20, 0, E::COHELLO), frame);
        break;
    case 2:
        result = f.engine().WriteModuleExtMemory(&otherModule, 0, 2, QByteArray("ab"), 2);
        break;
    default:
        result = f.engine().sendFrameToModule(E::COREADLOCALADR, &otherModule, QByteArray(),
                                              f.engine().getRetryNone(), frame, 0);
        break;
    }
    QCOMPARE(result, refused ? MyTreatComPc::ErrorTaskBusy : MyTreatComPc::NoError);
    QCOMPARE(f.engine().getAwaitedFrame(), awaited);
    QVERIFY(f.engine().isWaiting());
    QCOMPARE(EngineFixture::waitEnd(ends), int(MyTreatComPc::TaskOk));
    // Counts what the foreign send put on the bus: version requests plus any frame addressed to
    // the second module. Refused sends must leave 0, and the frame without a retry timer exactly
    // 1.
    int strays = sentOf(f.master(), E::COASKVERSION).size();
    for (const MyFrameDec &sent : f.master().receivedFrames())
        strays += sent.getRxAbsAddress() == kEspSerial ? 1 : 0;
    QCOMPARE(strays, refused ? 0 : 1);
    QCOMPARE(other->framesOf(E::COWRITEMEMEXT), 0);
    QCOMPARE(sim->memory().left(image.size()), image);
    QCOMPARE(module.getVersion(), QVersionNumber(41));
    // the first body write resent once; the write after it takes its own
    // first acknowledgement, though it is byte for byte one the first write
    // may still owe: the body's checksum, asked once it is written, settles
    // it; the header goes once
    QCOMPARE(sim->framesOf(E::COWRITEMEM), 2 + 1 + 1);
    QVERIFY(errors.isEmpty());
    // the upload over, the same frame goes
    if (refused)
        QCOMPARE(f.engine().sendFrameToMaster(E::COASKVERSION, QByteArray(), f.engine().getRetryDefault(), frame),
                 MyTreatComPc::NoError);
}

void TestEngineSubTasks::sendFromTheTimeOutOfASubTaskGoes()
{
    // The upload's wait has run out and its end is on its way: the dialog
    // that hears of the time-out may send at once, and its frame is answered.
    EngineFixture f;
    QVERIFY(f.connect());
    SimBusModule *sim = f.addSimModule(kArmSerial, 40);
    // Four silent answers outlast the resends of the loader switch, so the wait runs out and
    // timeoutOccurs is emitted.
    sim->failAt(E::COMODELOADER, 1, Failure::NoAnswer, 4);
    LocalModule<QDimModule> moduleHeld(kArmSerial, QVersionNumber(40));
    QDimModule &module = *moduleHeld;
    QSignalSpy ends(&f.engine(), &MyTreatComPc::endofSubTask);
    QSignalSpy answers(&f.engine(), &MyTreatComPc::newFrameReceived);
    MyTreatComPc::ComError sent = MyTreatComPc::ErrorTaskUndefined;
    // The lambda runs while timeoutOccurs is being emitted, ahead of the end signal awaited below.
    // The request must be accepted at this point, where a send during a running sub-task gives
    // ErrorTaskBusy. Its result is stored and checked later, in the test function itself.
    QObject::connect(&f.engine(), &MyTreatComPc::timeoutOccurs, [&] {
        MyFrameDec frame;
        sent = f.engine().sendFrameToMaster(E::COASKVERSION, QByteArray(), f.engine().getRetryDefault(), frame);
    });
    QCOMPARE(f.engine().subTask_sendArmOSFile(&module, randomImage(1000, 18)), MyTreatComPc::NoError);
    // The longer limit leaves room for every resend of the unanswered switch before the time-out
    // is reported.
    QCOMPARE(EngineFixture::waitEnd(ends, 10000), int(MyTreatComPc::TaskTimeout));
    QCOMPARE(sent, MyTreatComPc::NoError);
    QTRY_VERIFY(!answers.isEmpty());
    // One frame only: the request sent from the time-out slot was answered at its first try and
    // was not dropped or repeated when the sub-task closed.
    QCOMPARE(sentOf(f.master(), E::COASKVERSION).size(), 1);
}

void TestEngineSubTasks::lightBusUploadOk()
{
    EngineFixture f;
    QVERIFY(f.connect());
    SimBusModule *carrierSim = f.addSimModule(kCarrierSerial, 10);
    auto *target = new SimBusModule(kLightBusSerial, 3, carrierSim);
    carrierSim->addRelayed(target);
    LocalModule<QDimModule> carrierHeld(kCarrierSerial, QVersionNumber(10));
    QDimModule &carrier = *carrierHeld;
    // Three body chunks of 304 bytes plus the 256-byte header. The chunk size is fixed here and
    // does not come from getBufLen() as in the ARM upload; it gives the 3 + 1 writes checked at
    // the end.
    const QByteArray image = randomImage(256 + 304 * 3, 6);
    QSignalSpy ends(&f.engine(), &MyTreatComPc::endofSubTask);
    QCOMPARE(f.engine().subTask_SendOxwArmOSFile(&carrier, kLightBusSerial, image), MyTreatComPc::NoError);
    QCOMPARE(EngineFixture::waitEnd(ends), int(MyTreatComPc::TaskOk));
    QCOMPARE(target->memory().left(image.size()), image);
    QCOMPARE(target->framesOf(E::COREADLOCALADR), 0); // no version read at the end
    // every frame went to the carrier, wrapped; the first inner frame is the
    // loader switch for the target, sent as the secure type
    const QList<MyFrameDec> copies = sentOf(f.master(), E::COFRAMECOPY);
    QCOMPARE(copies.first().getRxAbsAddress(), kCarrierSerial);
    // The payload of a COFRAMECOPY frame is itself a complete frame, so it is parsed again as raw
    // bytes. The outer frame is addressed to the carrier, the inner one to the light-bus module.
    const MyFrameDec inner(copies.first().getData(), E::FORMAT_RAW);
    QVERIFY(inner.isValid());
    QCOMPARE(inner.getCommand(), int(E::COMODELOADER));
    QCOMPARE(inner.getRxAbsAddress(), kLightBusSerial);
    QCOMPARE(int(inner.getTxType()), 2);
    QCOMPARE(target->framesOf(E::COWRITEMEM), 3 + 1);
}

void TestEngineSubTasks::lightBusUploadFails_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<Failure>("failure");
    // Text expected in the log; an empty string means that the row checks only the status. The
    // address in the mismatch line is 256, where the body starts after the header.
    QTest::addColumn<QString>("line");
    QTest::newRow("erase refused") << int(E::COERASEMEM) << 1 << Failure::Refuse << QString();
    QTest::newRow("body checksum wrong") << int(E::COCHECKSUMEXT) << 1 << Failure::WrongChecksum
                                         << "STM32 CRC mismatch from 0x000100";
    QTest::newRow("program switch refused") << int(E::COMODEPROGRAM) << 1 << Failure::Refuse << QString();
}

void TestEngineSubTasks::lightBusUploadFails()
{
    QFETCH(int, command);
    QFETCH(int, occurrence);
    QFETCH(Failure, failure);
    QFETCH(QString, line);
    EngineFixture f;
    QVERIFY(f.connect());
    SimBusModule *carrierSim = f.addSimModule(kCarrierSerial, 10);
    auto *target = new SimBusModule(kLightBusSerial, 3, carrierSim);
    carrierSim->addRelayed(target);
    // The failure is planted on the target behind the carrier, so the refusal has to travel back
    // through the relay before the engine can end the upload.
    target->failAt(command, occurrence, failure);
    LocalModule<QDimModule> carrierHeld(kCarrierSerial, QVersionNumber(10));
    QDimModule &carrier = *carrierHeld;
    QSignalSpy ends(&f.engine(), &MyTreatComPc::endofSubTask);
    LogCapture log;
    QCOMPARE(f.engine().subTask_SendOxwArmOSFile(&carrier, kLightBusSerial, randomImage(900, 7)),
             MyTreatComPc::NoError);
    QCOMPARE(EngineFixture::waitEnd(ends), int(MyTreatComPc::TaskError));
    if (!line.isEmpty())
        QVERIFY2(log.containsPart(line), qPrintable(log.messages().join('\n')));
}

void TestEngineSubTasks::lightBusChecksumCutShortWaitsOn_data()
{
    // 1 is the checksum over the body, 2 the one over the whole image. Both must survive a
    // truncated answer.
    QTest::addColumn<int>("occurrence");
    QTest::newRow("body checksum") << 1;
    QTest::newRow("whole checksum") << 2;
}

void TestEngineSubTasks::lightBusChecksumCutShortWaitsOn()
{
    // A checksum answer that lost its last byte carries no CRC to compare:
    // the request is asked again at its next try, and the whole answer that
    // follows decides.
    QFETCH(int, occurrence);
    EngineFixture f;
    QVERIFY(f.connect());
    SimBusModule *carrierSim = f.addSimModule(kCarrierSerial, 10);
    auto *target = new SimBusModule(kLightBusSerial, 3, carrierSim);
    carrierSim->addRelayed(target);
    target->failAt(E::COCHECKSUMEXT, occurrence, Failure::ShortAnswer);
    LocalModule<QDimModule> carrierHeld(kCarrierSerial, QVersionNumber(10));
    QDimModule &carrier = *carrierHeld;
    const QByteArray image = randomImage(256 + 304 * 2, 17);
    QSignalSpy ends(&f.engine(), &MyTreatComPc::endofSubTask);
    LogCapture log;
    QCOMPARE(f.engine().subTask_SendOxwArmOSFile(&carrier, kLightBusSerial, image), MyTreatComPc::NoError);
    QCOMPARE(EngineFixture::waitEnd(ends), int(MyTreatComPc::TaskOk));
    QCOMPARE(target->memory().left(image.size()), image);
    // Two checksum requests belong to a clean run and the third is the repeat of the one cut
    // short. The single program switch below shows that the repeat did not make the upload go
    // through its last step twice.
    QCOMPARE(target->framesOf(E::COCHECKSUMEXT), 3);
    QCOMPARE(target->framesOf(E::COMODEPROGRAM), 1);
    QVERIFY(log.containsPart("Checksum answer too short 9"));
    // A truncated answer must be reported as too short and nothing more. Comparing its remaining
    // bytes as a CRC would log a mismatch and end an upload that was in fact good.
    QVERIFY(!log.containsPart("STM32 CRC mismatch"));
}

void TestEngineSubTasks::espUploadOk_data()
{
    // The sizes sit around the chunk limit of 592 bytes. With 593 the first chunk gives 592 * 100
    // / 593, which is 99 in integer arithmetic, and the single remaining byte gives 100; with 1184
    // the steps are 50 and 100. Unlike the ARM upload, there is no 0 at the start.
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("chunks");
    QTest::addColumn<QList<int>>("progress");
    QTest::newRow("one chunk") << 592 << QList<int>{592} << QList<int>{100};
    QTest::newRow("two chunks, the second of one byte") << 593 << QList<int>{592, 1} << QList<int>{99, 100};
    QTest::newRow("two full chunks") << 1184 << QList<int>{592, 592} << QList<int>{50, 100};
}

void TestEngineSubTasks::espUploadOk()
{
    QFETCH(int, size);
    QFETCH(QList<int>, chunks);
    QFETCH(QList<int>, progress);
    EngineFixture f;
    QVERIFY(f.connect());
    SimBusModule *sim = f.addSimModule(kEspSerial, 5);
    LocalModule<QDimModule> moduleHeld(kEspSerial, QVersionNumber(5));
    QDimModule &module = *moduleHeld;
    const QByteArray file = randomImage(size, 8);
    QSignalSpy ends(&f.engine(), &MyTreatComPc::endofSubTask);
    QSignalSpy percent(&f.engine(), &MyTreatComPc::subtask_upDateProcent);
    QCOMPARE(f.engine().subTask_SendEspOsFile(&module, file), MyTreatComPc::NoError);
    QCOMPARE(EngineFixture::waitEnd(ends), int(MyTreatComPc::TaskOk));
    QVERIFY(sim->espValidated());
    QCOMPARE(sim->espReceived(), file);
    // The first 6 bytes of an ESP write payload come before the file data and are taken off. For
    // the 593-byte file, payloads of 598 and 7 bytes become 592 and 1.
    QList<int> sizes;
    for (const MyFrameDec &w : sentOf(f.master(), E::COWRITEMEM))
        sizes.append(w.getData().size() - 6);
    QCOMPARE(sizes, chunks);
    QCOMPARE(ints(percent), progress);
    const QList<MyFrameDec> start = sentOf(f.master(), E::COASKDATA);
    // The start request carries two fixed bytes, the file size as four bytes with the high byte
    // first, and a zero byte. A size of 592 is 250 in hex, padded to 00000250; without the padding
    // fromHex would give fewer than four bytes and the field would be too short.
    QCOMPARE(start.first().getData(), QByteArray::fromHex("09AD") + QByteArray::fromHex(
                                          QByteArray::number(size, 16).rightJustified(8, '0')) + QByteArray(1, '\0'));
    const QList<MyFrameDec> reset = sentOf(f.master(), E::CORESETSOFT);
    QCOMPARE(reset.size(), 1);
    QVERIFY(reset.first().getData().isEmpty());
    // The reset asks for no acknowledgement, so the upload can finish without an answer from a
    // module that is restarting.
    QCOMPARE(reset.first().getAckRequest(), 0);
}

void TestEngineSubTasks::espChunkNotAnswered_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("writes");
    QTest::addColumn<int>("received"); // chunks the module holds at the end
    // Taken but the answer is lost: sent again, the chunk would be appended
    // twice, so the upload runs out of time instead.
    QTest::newRow("answer lost") << Failure::TakeButNoAnswer << int(MyTreatComPc::TaskTimeout) << 2 << 2;
    // Refused: the module did not append it, so it goes again.
    QTest::newRow("refused") << Failure::Refuse << int(MyTreatComPc::TaskOk) << 4 << 3;
}

void TestEngineSubTasks::espChunkNotAnswered()
{
    QFETCH(Failure, failure);
    QFETCH(int, status);
    QFETCH(int, writes);
    QFETCH(int, received);
    EngineFixture f;
    QVERIFY(f.connect());
    SimBusModule *sim = f.addSimModule(kEspSerial, 5);
    sim->failAt(E::COWRITEMEM, 2, failure);
    LocalModule<QDimModule> moduleHeld(kEspSerial, QVersionNumber(5));
    QDimModule &module = *moduleHeld;
    const QByteArray file = randomImage(3 * 592, 9);
    QSignalSpy ends(&f.engine(), &MyTreatComPc::endofSubTask);
    QCOMPARE(f.engine().subTask_SendEspOsFile(&module, file), MyTreatComPc::NoError);
    QCOMPARE(EngineFixture::waitEnd(ends, 10000), status);
    QCOMPARE(sim->framesOf(E::COWRITEMEM), writes);
    // The received bytes must be an exact prefix of the file: 2 * 592 = 1184 bytes after the
    // time-out, all 1776 after the refusal. A chunk appended twice would break the match even if
    // the count of writes were right.
    QCOMPARE(sim->espReceived(), file.left(received * 592));
    QCOMPARE(sim->espValidated(), status == int(MyTreatComPc::TaskOk));
}

void TestEngineSubTasks::espRefusals_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("occurrence");
    // COASKDATA both opens the upload and asks for the validation at its end, so the occurrence
    // alone tells the two steps apart.
    QTest::newRow("start refused") << int(E::COASKDATA) << 1;
    QTest::newRow("validation refused") << int(E::COASKDATA) << 2;
}

void TestEngineSubTasks::espRefusals()
{
    QFETCH(int, command);
    QFETCH(int, occurrence);
    EngineFixture f;
    QVERIFY(f.connect());
    SimBusModule *sim = f.addSimModule(kEspSerial, 5);
    sim->failAt(command, occurrence, Failure::Refuse);
    LocalModule<QDimModule> moduleHeld(kEspSerial, QVersionNumber(5));
    QDimModule &module = *moduleHeld;
    QSignalSpy ends(&f.engine(), &MyTreatComPc::endofSubTask);
    // 700 bytes make two chunks, 592 and 108, so the refused validation comes after a complete
    // transfer and the refused start before any data.
    QCOMPARE(f.engine().subTask_SendEspOsFile(&module, randomImage(700, 11)), MyTreatComPc::NoError);
    QCOMPARE(EngineFixture::waitEnd(ends), int(MyTreatComPc::TaskError));
    // After a refusal the module must not be reset, since it has not accepted the new image.
    QCOMPARE(sim->framesOf(E::CORESETSOFT), 0);
}

void TestEngineSubTasks::espUploadTakesOnlyItsOwnAnswers_data()
{
    QTest::addColumn<bool>("twice");     // every answer twice, else 2.5 s late
    QTest::addColumn<int>("validation"); // the COASKDATA that validates (the start is resent when late)
    QTest::addColumn<bool>("refused");   // the module refuses the validation
    QTest::newRow("doubled") << true << 2 << false;
    QTest::newRow("doubled, validation refused") << true << 2 << true;
    QTest::newRow("late") << false << 3 << false;
    QTest::newRow("late, validation refused") << false << 3 << true;
}

void TestEngineSubTasks::espUploadTakesOnlyItsOwnAnswers()
{
    QFETCH(bool, twice);
    QFETCH(int, validation);
    QFETCH(bool, refused);
    EngineFixture f;
    QVERIFY(f.connect());
    SimBusModule *sim = f.addSimModule(kEspSerial, 5);
    // The failure is planted by occurrence, so the count must include the resent start. With late
    // answers the start goes twice and the validation is the third COASKDATA; with doubled answers
    // nothing is resent and it is the second.
    if (refused)
        sim->failAt(E::COASKDATA, validation, Failure::Refuse);
    if (twice)
        f.master().switches().answerTwice = true;
    else
        f.master().switches().delayMs = 2500;
    LocalModule<QDimModule> moduleHeld(kEspSerial, QVersionNumber(5));
    QDimModule &module = *moduleHeld;
    const QByteArray file = randomImage(3 * 592, 15);
    QSignalSpy ends(&f.engine(), &MyTreatComPc::endofSubTask);
    QSignalSpy infos(&f.engine(), &MyTreatComPc::taskInfo);
    QCOMPARE(f.engine().subTask_SendEspOsFile(&module, file), MyTreatComPc::NoError);
    // The limit has to cover the late rows: the start, three chunks and the validation, each
    // answered 2.5 s late, already take 12.5 s.
    const int status = EngineFixture::waitEnd(ends, 40000);
    // each chunk went once, in order
    QCOMPARE(sim->espReceived(), file);
    // Three writes for three chunks under both kinds of trouble. A second answer to chunk 1 taken
    // for that of chunk 2 would let the upload run ahead, and a resent chunk would be appended
    // twice.
    QCOMPARE(sentOf(f.master(), E::COWRITEMEM).size(), 3);
    if (!refused) {
        QCOMPARE(status, int(MyTreatComPc::TaskOk));
        QVERIFY(sim->espValidated());
        return;
    }
    QCOMPARE(status, int(MyTreatComPc::TaskError));
    QCOMPARE(sentOf(f.master(), E::CORESETSOFT).size(), 0);
    QVERIFY(!infos.isEmpty());
    // The last message must name the validation step together with the module's error. A refusal
    // credited to an earlier step would fail here even though the status is TaskError.
    const QString text = infos.last().first().toString();
    QVERIFY2(text.startsWith(QLatin1String("Update validation")) && text.contains(QLatin1String("ERRPARAM")),
             qPrintable(text));
}

void TestEngineSubTasks::irWrite_data()
{
    QTest::addColumn<int>("codes");
    QTest::addColumn<QByteArray>("memory"); // the module's IR memory before
    // The reads are the first COPARAMIRCODE frames of the sub-task, so the occurrence passed to
    // failAt is also the number of the read.
    QTest::addColumn<int>("refuseRead");     // the read answer that is refused, 0 none
    QTest::addColumn<bool>("written");
    // Must stay the same call as in irWrite, which builds the content again instead of fetching it
    // from a column. With another seed or size the "same" row would no longer match.
    const QByteArray content = randomImage(300, 12);
    QTest::newRow("differs: written") << 2 << QByteArray(300, '\0') << 0 << true;
    QTest::newRow("same: left as it is") << 2 << content << 0 << false;
    // The memory already equals the content, yet a write is expected: when the comparison cannot
    // be completed, the engine writes instead of assuming a match.
    QTest::newRow("read refused: written") << 2 << content << 1 << true;
    // 25 codes span two reads; the first matches, the second is refused
    QTest::newRow("partial read: written") << 25 << content.left(128) + QByteArray(172, '\0') << 2 << true;
    // the table is the same, the codes read back after it are not
    QTest::newRow("same table, other codes: written") << 2 << content.left(16) + QByteArray(284, '\0') << 0 << true;
}

void TestEngineSubTasks::irWrite()
{
    QFETCH(int, codes);
    QFETCH(QByteArray, memory);
    QFETCH(int, refuseRead);
    QFETCH(bool, written);
    const QByteArray content = randomImage(300, 12);
    EngineFixture f;
    QVERIFY(f.connect());
    SimBusModule *sim = f.addSimModule(kIrSerial, 1);
    // Only the start of the simulator's IR memory is replaced, before the upload begins; the
    // engine's reads then see the content that the row describes.
    sim->irMemory().replace(0, memory.size(), memory);
    if (refuseRead)
        sim->failAt(E::COPARAMIRCODE, refuseRead, Failure::Refuse);
    LocalModule<TestIrEmitter> emitterHeld(kIrSerial, codes);
    TestIrEmitter &emitter = *emitterHeld;
    QSignalSpy ends(&f.engine(), &MyTreatComPc::endofSubTask);
    QSignalSpy percent(&f.engine(), &MyTreatComPc::subtask_upDateProcent);
    QCOMPARE(f.engine().subTask_WriteIrCode(&emitter, content), MyTreatComPc::NoError);
    QCOMPARE(EngineFixture::waitEnd(ends), int(MyTreatComPc::TaskOk));
    QCOMPARE(sim->irMemory().left(300), content);
    QList<int> writeSizes;
    for (const MyFrameDec &fr : sentOf(f.master(), E::COPARAMIRCODE)) {
        // The first payload byte tells the block writes from the other IR frames, such as the
        // reads, which start with 0x04. Four leading bytes are taken off to get the block size.
        if (fr.getData().at(0) == 0x05) {
            writeSizes.append(fr.getData().size() - 4);
            // The fourth byte is 0x80 in the short last block of 44 bytes too. Both sides are cast
            // to quint8 because char may be signed, and 0x80 would then compare as a negative
            // number.
            QCOMPARE(quint8(fr.getData().at(3)), quint8(0x80));
        }
    }
    if (written) {
        // 300 bytes are split into blocks of 128: two full ones and a remainder of 44. The
        // end-of-write frame has another first byte and adds no entry.
        QCOMPARE(writeSizes, (QList<int>{128, 128, 44}));
        // Only the last five values are compared, so anything emitted before them does not matter.
        // After the first block the value is 128 * 100 / 300 = 42, after the second 256 * 100 /
        // 300 = 85, and 100 closes the run.
        QCOMPARE(ints(percent).mid(ints(percent).size() - 5), (QList<int>{0, 0, 42, 85, 100}));
    } else {
        // When the module already holds the content no block goes out at all, but the progress
        // still has to reach 100 so that a listener sees the work as finished.
        QVERIFY(writeSizes.isEmpty());
        QCOMPARE(ints(percent).last(), 100);
    }
}

// A second acknowledgement of a frame, or one of its first try coming after
// the retry, is no answer to the frame sent after it: a refused step is seen
// as refused and named, however the answers come.
void TestEngineSubTasks::irWriteTakesOnlyItsOwnAnswers_data()
{
    QTest::addColumn<bool>("twice");   // every answer twice, else 1.6 s late
    QTest::addColumn<int>("refused"); // the IR code frame refused, 0 none
    QTest::addColumn<QString>("told");
    // one read, three blocks, the end of write: frames 1 to 5
    QTest::newRow("doubled, clean") << true << 0 << QString();
    // Frame 4 is the third block, which starts at 2 * 128 = 256, the offset named in the expected
    // text. A leftover answer to the second block, if taken for this one, would hide the refusal
    // or put it on another step.
    QTest::newRow("doubled, last block refused") << true << 4 << QStringLiteral("IR code block at 256");
    QTest::newRow("doubled, end of write refused") << true << 5 << QStringLiteral("IR code end of write");
    QTest::newRow("late, clean") << false << 0 << QString();
}

void TestEngineSubTasks::irWriteTakesOnlyItsOwnAnswers()
{
    QFETCH(bool, twice);
    QFETCH(int, refused);
    QFETCH(QString, told);
    const QByteArray content = randomImage(300, 14);
    EngineFixture f;
    QVERIFY(f.connect());
    SimBusModule *sim = f.addSimModule(kIrSerial, 1);
    if (refused)
        sim->failAt(E::COPARAMIRCODE, refused, Failure::Refuse);
    if (twice)
        f.master().switches().answerTwice = true;
    else
        f.master().switches().delayMs = 1600;
    LocalModule<TestIrEmitter> emitterHeld(kIrSerial, 2);
    TestIrEmitter &emitter = *emitterHeld;
    QSignalSpy ends(&f.engine(), &MyTreatComPc::endofSubTask);
    QSignalSpy infos(&f.engine(), &MyTreatComPc::taskInfo);
    QCOMPARE(f.engine().subTask_WriteIrCode(&emitter, content), MyTreatComPc::NoError);
    // Five frames answered 1.6 s late take at least 8 s, so the limit is set well above that.
    const int status = EngineFixture::waitEnd(ends, 30000);
    if (told.isEmpty()) {
        QCOMPARE(status, int(MyTreatComPc::TaskOk));
        QCOMPARE(sim->irMemory().left(300), content);
        return;
    }
    QCOMPARE(status, int(MyTreatComPc::TaskError));
    QVERIFY(!infos.isEmpty());
    const QString text = infos.last().first().toString();
    // The text must start with the step that was refused and also carry the module's error name,
    // so both the place and the cause of the failure are checked.
    QVERIFY2(text.startsWith(told) && text.contains(QLatin1String("ERRPARAM")), qPrintable(text));
}

void TestEngineSubTasks::irReadsPerCodeCount_data()
{
    QTest::addColumn<int>("codes");
    QTest::addColumn<int>("reads");
    // One read happens even with no codes, and one read serves up to 16 of them; the 17th needs a
    // second. The last two rows sit on both sides of that limit.
    QTest::newRow("no code") << 0 << 1;
    QTest::newRow("16 codes") << 16 << 1;
    QTest::newRow("17 codes") << 17 << 2;
}

void TestEngineSubTasks::irReadsPerCodeCount()
{
    QFETCH(int, codes);
    QFETCH(int, reads);
    EngineFixture f;
    QVERIFY(f.connect());
    SimBusModule *sim = f.addSimModule(kIrSerial, 1);
    // The content has 8 bytes per code plus 16 more, 152 bytes for 17 codes. It is also loaded
    // into the module, so the memory matches and the run consists of reads without blocks to
    // write.
    const QByteArray content = randomImage(codes * 8 + 16, 13);
    sim->irMemory().replace(0, content.size(), content);
    LocalModule<TestIrEmitter> emitterHeld(kIrSerial, codes);
    TestIrEmitter &emitter = *emitterHeld;
    QSignalSpy ends(&f.engine(), &MyTreatComPc::endofSubTask);
    QCOMPARE(f.engine().subTask_WriteIrCode(&emitter, content), MyTreatComPc::NoError);
    QCOMPARE(EngineFixture::waitEnd(ends), int(MyTreatComPc::TaskOk));
    int readFrames = 0;
    for (const MyFrameDec &fr : sentOf(f.master(), E::COPARAMIRCODE))
        readFrames += fr.getData().at(0) == 0x04 ? 1 : 0;
    QCOMPARE(readFrames, reads);
}

namespace {

// One upload against its simulated module, and whether the module holds
// what it was sent.
struct UploadRun {
    // Keeps a reference, so the fixture must outlive this object. uploadUnderABadBus declares the
    // fixture first, and the run is therefore destroyed before it.
    UploadRun(EngineFixture &fixture, Upload upload) : f(fixture), kind(upload) {}
    EngineFixture &f;
    Upload kind;
    // Null until start() has run. done() uses it without a check, so it may be called only after
    // start().
    SimBusModule *sim = nullptr;
    // Set only for the light-bus upload, where the image lands in this module and sim is merely
    // the carrier that relays the frames.
    SimBusModule *target = nullptr; // behind the carrier
    // Owns the module object through the class's own deleter. The engine is handed the bare
    // pointer, so the run has to stay alive until the sub-task has ended.
    QScopedPointer<QBaseModule, QBaseModule::Discard> module;
    QByteArray bytes;

    // Sets up the simulator, the module object and the bytes, then starts the sub-task. A failing
    // QCOMPARE returns from this function only: the row is marked as failed, but the caller goes
    // on to wait for the end.
    void start()
    {
        switch (kind) {
        case Upload::Arm:
            sim = f.addSimModule(kArmSerial, 40);
            sim->setVersionAfterProgram(41);
            module.reset(QBaseModule::make<QDimModule>(kArmSerial, QVersionNumber(40)));
            // Every upload is sized to need several frames of data and to finish with a partial
            // one, so a fault can strike between chunks. Here the body is two full buffers and 100
            // bytes; the ESP file below is two chunks of 592 and 10 bytes.
            bytes = randomImage(256 + 2 * f.engine().getBufLen() + 100, 21);
            QCOMPARE(f.engine().subTask_sendArmOSFile(module.data(), bytes), MyTreatComPc::NoError);
            break;
        case Upload::LightBus:
            sim = f.addSimModule(kCarrierSerial, 10);
            target = new SimBusModule(kLightBusSerial, 3, sim);
            sim->addRelayed(target);
            module.reset(QBaseModule::make<QDimModule>(kCarrierSerial, QVersionNumber(10)));
            bytes = randomImage(256 + 304 * 2 + 50, 22);
            QCOMPARE(f.engine().subTask_SendOxwArmOSFile(module.data(), kLightBusSerial, bytes), MyTreatComPc::NoError);
            break;
        case Upload::Esp:
            sim = f.addSimModule(kEspSerial, 5);
            module.reset(QBaseModule::make<QDimModule>(kEspSerial, QVersionNumber(5)));
            bytes = randomImage(2 * 592 + 10, 23);
            QCOMPARE(f.engine().subTask_SendEspOsFile(module.data(), bytes), MyTreatComPc::NoError);
            break;
        case Upload::Ir:
            sim = f.addSimModule(kIrSerial, 1);
            // 20 codes are more than the 16 that one read serves, so the comparison before the
            // write takes two reads.
            module.reset(QBaseModule::make<TestIrEmitter>(kIrSerial, 20));
            bytes = randomImage(300, 24);
            QCOMPARE(f.engine().subTask_WriteIrCode(module.data(), bytes), MyTreatComPc::NoError);
            break;
        }
    }
    // Judges the result from the module's side alone, without looking at the status the engine
    // gave. That independence is what lets the caller detect a TaskOk for unfinished work.
    bool done() const
    {
        switch (kind) {
        case Upload::Arm:
            // The ARM module must also have left its loader, and its object must show the new
            // version. The light-bus case leaves the version out, since that upload does not read
            // it at the end.
            return sim->memory().left(bytes.size()) == bytes && !sim->inLoader()
                && module->getVersion() == QVersionNumber(41);
        case Upload::LightBus:
            return target->memory().left(bytes.size()) == bytes && !target->inLoader();
        case Upload::Esp:
            // Compares everything received and not just a prefix, so a chunk appended twice fails
            // as surely as a missing one.
            return sim->espReceived() == bytes && sim->espValidated();
        case Upload::Ir:
            return sim->irMemory().left(bytes.size()) == bytes;
        }
        // Reached only if kind holds a value without a case above; such an upload counts as not
        // done.
        return false;
    }
};

} // namespace

void TestEngineSubTasks::uploadUnderABadBus_data()
{
    QTest::addColumn<Upload>("upload");
    QTest::addColumn<BadBusFault>("fault");
    // Crossed with every entry of badBusFaults(), so a fault added there is tried on all four
    // uploads without a change here. The row name built below is also the label in the printed
    // table.
    const QList<QPair<const char *, Upload>> uploads{
        {"ARM", Upload::Arm}, {"light-bus ARM", Upload::LightBus}, {"ESP", Upload::Esp}, {"IR codes", Upload::Ir}};
    for (const auto &upload : uploads)
        for (const auto &fault : badBusFaults())
            QTest::addRow("%s: %s", upload.first, fault.first) << upload.second << fault.second;
}

// Each upload on a clean link and under each fault of a bad bus: it ends
// within its own time-outs, with TaskOk only when the module holds every
// byte sent (and validated or restarted it), else with a failure status; a
// refusal that ends it is named.
void TestEngineSubTasks::uploadUnderABadBus()
{
    QFETCH(Upload, upload);
    QFETCH(BadBusFault, fault);
    EngineFixture f;
    QVERIFY(f.connect());
    LogCapture log;
    // Applied after the connection is up and before the upload starts, so the fault strikes the
    // sub-task's frames and not the connection.
    applyBadBusFault(f.master(), fault, 4);
    UploadRun run(f, upload);
    QSignalSpy ends(&f.engine(), &MyTreatComPc::endofSubTask);
    QSignalSpy infos(&f.engine(), &MyTreatComPc::taskInfo);
    QElapsedTimer clock;
    clock.start();
    run.start();
    const int status = EngineFixture::waitEnd(ends, 120000);
    // Delivers events still pending when the end signal came, so the messages and the module's
    // state read below are complete.
    QCoreApplication::processEvents();
    QStringList told;
    for (const QList<QVariant> &args : qAsConst(infos))
        told << args.first().toString();
    const bool done = run.done();
    // The line is stored before any check, so a row that fails still shows up in the table. It
    // holds the row name, the status key with done or not done, the seconds taken and the
    // messages, for example "TaskOk, done (3.2 s)". A negative status has no key and is written as
    // "did not end".
    m_table << QStringLiteral("%1 | %2 (%3 s)%4")
                   .arg(QString::fromLatin1(QTest::currentDataTag()),
                        status < 0 ? QStringLiteral("did not end")
                                   : QString::fromLatin1(QMetaEnum::fromType<MyTreatComPc::returnOfTaskStatus>()
                                                             .valueToKey(status)) + (done ? ", done" : ", not done"))
                   .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
                   .arg(told.isEmpty() ? QString() : QStringLiteral(", told: ") + told.join(QStringLiteral(" / ")));
    // waitEnd gives a negative number when no end signal came in time. This has to be checked
    // first, as the comparisons below expect a real status.
    QVERIFY2(status >= 0, "the upload did not end");
    if (endsAsOnASteadyLink(fault))
        QCOMPARE(status, int(MyTreatComPc::TaskOk));
    // where the link loses nothing, nothing is written twice
    QCOMPARE(qMax(0, framesWrittenAgainOnACleanLink(f.master(), fault)), 0);
    // The rule works in one direction only. TaskOk requires that the module holds everything, but
    // a failure status is accepted even if it does, as when only the last answer was lost.
    if (status == int(MyTreatComPc::TaskOk))
        QVERIFY2(done, "TaskOk for work not done");
    else
        QVERIFY2(status == int(MyTreatComPc::TaskError) || status == int(MyTreatComPc::TaskTimeout),
                 qPrintable(QString::number(status)));
    // A message about a refusal may appear only when the upload failed. A refused step that was
    // repeated with success must not be reported to the user as the cause of an end.
    for (const QString &text : qAsConst(told))
        if (text.contains(QLatin1String("refused")))
            QVERIFY2(status != int(MyTreatComPc::TaskOk), qPrintable(text));
    // what a refusal ended is named
    if (fault == BadBusFault::RefusedOnce && status != int(MyTreatComPc::TaskOk))
        QVERIFY2(told.join(' ').contains(QLatin1String("refused by the module")), "a refusal without a word");
}

void TestEngineSubTasks::cleanupTestCase()
{
    // Runs once after the last test, so the table appears in one piece and not scattered between
    // the results. noquote() keeps the lines free of quotation marks.
    for (const QString &line : qAsConst(m_table))
        qInfo().noquote() << "TABLE" << line;
}

// Provides a main with a QCoreApplication and so an event loop, which the timers and signal waits
// need, without a display. The moc include below is required because the Q_OBJECT class is defined
// in this .cpp file.
QTEST_GUILESS_MAIN(TestEngineSubTasks)
#include "tst_enginesubtasks.moc"
