#include <QtTest>

#include "myanswerwait.h"

using E = MyFrameDecEnum;
using Verdict = MyAnswerWait::Verdict;

namespace {

constexpr quint32 kModule = 0x09000010;
constexpr auto kPcType = E::TXRX_NOADDR_SECURE;

MyFrameDec write(int n)
{
    MyFrameDec f;
    f.buildFrame(1, 4, 0x18, 0x20, kPcType, E::TXRX_ADDRESSED, 0, kModule, E::COWRITEMEM,
                 QByteArray::fromHex("0000") + char(16 * n) + QByteArray::fromHex("0001") + char(n));
    return f;
}

MyFrameDec acknowledgement()
{
    MyFrameDec f;
    f.buildFrame(1, 0, 0x18, 0x40, E::TXRX_ADDRESSED, kPcType, kModule, 0, E::COACKN, {});
    return f;
}

// A version request, answered by the version text alone.
MyFrameDec versionRequest()
{
    MyFrameDec f;
    f.buildFrame(1, 4, 0x18, 0x20, kPcType, E::TXRX_ADDRESSED, 0, kModule, E::COASKVERSION, {});
    return f;
}

MyFrameDec versionAnswer()
{
    MyFrameDec f;
    f.buildFrame(1, 0, 0x18, 0x40, E::TXRX_ADDRESSED, kPcType, kModule, 0, E::COVERSION, QByteArray("PROG C 4.2"));
    return f;
}

// A PUK code, a frame that goes once, to `module`.
MyFrameDec puk(quint32 module = kModule)
{
    MyFrameDec f;
    f.buildFrame(1, 4, 0x18, 0x20, kPcType, E::TXRX_ADDRESSED, 0, module, E::COPINPUK, QByteArray("00001234"));
    return f;
}

// How a write is resent and answered: 1 s a try, four tries in all.
const MyRetryParams kWriteParams(20, 3, E::COACKN);

// A wait started with write 1 at 0 ms, its first try written in the pass
// that ends, as the module's answers find it.
MyAnswerWait writeWritten()
{
    MyAnswerWait wait;
    wait.newRequest();
    wait.startWait(write(1), kWriteParams, 0);
    wait.tryWritten(0);
    wait.newPass();
    return wait;
}

MyFrameDec refusal()
{
    MyFrameDec f;
    f.buildFrame(1, 0, 0x18, 0x40, E::TXRX_ADDRESSED, kPcType, kModule, 0, E::CONACK,
                 QByteArray(1, char(E::ERRBUSY)));
    return f;
}

// One step of a chain of like memory writes, on the wait's own clock: the
// next write's first try (its wait starts), a resend of the awaited frame,
// or the module's acknowledgement or refusal read, with the verdict it must
// get; or a version request's first try, and its answer read.
struct Step {
    enum Kind { Send, Resend, Ack, Nack, Ask, Version } kind;
    qint64 atMs;
    Verdict verdict = Verdict::None;
    bool samePass = false; // read in the pass of the step before
};

Step send(qint64 at) { return {Step::Send, at}; }
Step resend(qint64 at) { return {Step::Resend, at}; }
Step ack(qint64 at, Verdict v) { return {Step::Ack, at, v}; }
Step nack(qint64 at, Verdict v) { return {Step::Nack, at, v}; }
Step ask(qint64 at) { return {Step::Ask, at}; }
Step version(qint64 at, Verdict v) { return {Step::Version, at, v}; }
Step ackInPass(qint64 at, Verdict v) { return {Step::Ack, at, v, true}; }

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

// Which acknowledgement of a chain of like writes is whose: told by counting
// the tries and the answers each frame can be given, never by how soon an
// answer came.
class TestMyAnswerWait : public QObject {
    Q_OBJECT
private slots:
    void chains_data();
    void chains();
    void aFrameSentOnceWaitsForEarlierRefusals_data();
    void aFrameSentOnceWaitsForEarlierRefusals();
    void anAnswerLikeAnEarlierFramesMayBeARepeat_data();
    void anAnswerLikeAnEarlierFramesMayBeARepeat();
    void aRefusalAfterAnAnswerCountedToAnEarlierFrame();
    void aLinkIsUncleanForAWholeWaitOfItsLossOnly_data();
    void aLinkIsUncleanForAWholeWaitOfItsLossOnly();
    void anAcknowledgementAfterTheDataIsAStray_data();
    void anAcknowledgementAfterTheDataIsAStray();
    void aFrameReplacingAnUnansweredWriteIsProbedFirst_data();
    void aFrameReplacingAnUnansweredWriteIsProbedFirst();
    void theMastersAcknowledgementOfAReplacedRead_data();
    void theMastersAcknowledgementOfAReplacedRead();
};

void TestMyAnswerWait::chains_data()
{
    QTest::addColumn<int>("timeUnit");
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<bool>("once"); // the writes go once (a restart): a refusal resends them
    const Verdict taken = Verdict::Answer, none = Verdict::None, refused = Verdict::Refusal;

    // a module that took 400 ms once answers the next write in 20
    QTest::newRow("quick answer after a slow one")
        << 20 << QList<Step>{send(0), ack(400, taken), send(400), ack(420, taken)} << false;
    // an answer in the millisecond its frame went, in a later pass, is its
    // own: nothing owes one, and no time sets an answer aside
    QTest::newRow("answer in the millisecond of its frame")
        << 20 << QList<Step>{send(0), ack(0, taken), send(0), ack(0, taken), send(1), ack(1, taken)} << false;
    // as quick after the next write as the first write's was: with nothing
    // owed it is the next write's, and one more is a repeat
    QTest::newRow("answer quicker than every one before")
        << 20 << QList<Step>{send(0), ack(150, taken), send(150), ack(160, taken), ack(190, none)} << false;
    // every answer 620 ms after its try, the tries 300 ms apart: the first
    // answer may be any try's, so the two tries it leaves owe theirs
    QTest::newRow("late write owes every unanswered try")
        << 6
        << QList<Step>{send(0),         resend(300),     resend(600),     ack(620, taken), send(620),
                       ack(920, none), ack(1220, none), ack(1240, taken)} << false;
    // write 1's answer at its resend, doubled, the double read in the pass
    // write 2 went out in: counted to write 1, it would let write 2 take write
    // 1's late first answer as its own where write 2 never reached the module
    // (the engine-wait fuzz target's seeds 07 and 08): it is left uncounted,
    // so the next answer is still write 1's and write 2 goes again
    QTest::newRow("a double read as the next write goes counts to nobody")
        << 20
        << QList<Step>{send(0), resend(1000), ack(1001, taken), send(1001), ackInPass(1001, none), ack(1002, none)}
        << false;
    // write 1's first answer lost; write 2's first answer may be write 1's
    // late or repeated, and write 2 is answered at its resend; write 2's
    // own first answer may be the one counted to write 1, so the first
    // acknowledgement in write 3's wait (write 2's repeated as write 3 went
    // out, for all the wait can tell) is counted to write 2 in turn: a lost
    // answer is owed on until a whole wait after the last try that may owe it
    QTest::newRow("a lost answer is owed on until its time is over")
        << 20
        << QList<Step>{send(0),          resend(1000),    ack(1001, taken), send(1001),      ack(1002, none),
                       resend(2001),     ack(2002, taken), send(2002),      ack(2003, none), resend(3002),
                       ack(3003, taken), send(7002),      ack(7003, taken)}
        << false;
    // every answer 400 ms after its try, the tries 150 ms apart: the first
    // write's second and third tries are still answered in the next write's
    // wait, which takes the answer of its own first try, never one of the
    // write before
    QTest::newRow("answers later than the retry interval on every write")
        << 3
        << QList<Step>{send(0),         resend(150),     resend(300),     ack(400, taken), send(400),
                       ack(550, none), resend(550),     ack(700, none),  resend(700),     ack(800, taken)}
        << false;
    // the first try's answer lost, the second acknowledged, and the bus
    // repeats that acknowledgement just after the next write went out: the
    // repeat is the first write's, and the next write, never answered at
    // its first try, is answered at its resend
    QTest::newRow("a held acknowledgement repeated after the next write")
        << 20
        << QList<Step>{send(0), resend(1000), ack(1001, taken), send(1500), ack(1501, none), resend(2500),
                       ack(2501, taken)}
        << false;
    // a restart sent while another request of the module still waits; that
    // request's refusal comes late, in the restart's wait: it is not the
    // restart's, which is not written again; the restart's acknowledgement
    // then ends its wait
    QTest::newRow("a late refusal of an earlier request during a restart's wait")
        << 20 << QList<Step>{send(0), send(300), nack(600, none), ack(700, taken)} << true;
    // the restart's own refusal, with no earlier request owing one, sends it again
    QTest::newRow("a restart refused")
        << 20 << QList<Step>{send(0), nack(100, refused), resend(1000), ack(1010, taken)} << true;
    // however soon the refusal came: with no earlier request owing one, it
    // is the restart's own, and it goes again
    QTest::newRow("a restart refused at once")
        << 20 << QList<Step>{send(0), nack(5, refused), resend(1000), ack(1010, taken)} << true;
    // a request its module answers by data alone is given its answer or a
    // refusal, never an acknowledgement: the next write's acknowledgement is
    // that write's, whether the request's first try was lost and its retry
    // answered, or it was never heard at all
    QTest::newRow("a version request answered at its retry, then a write")
        << 20
        << QList<Step>{ask(0), resend(1000), version(1001, taken), send(1001), ack(1002, taken), send(1002),
                       ack(1003, taken)}
        << false;
    QTest::newRow("a version request never heard, then a write")
        << 20 << QList<Step>{ask(0), resend(1000), resend(2000), resend(3000), send(4000), ack(4001, taken)} << false;
    // a module that acknowledged the request's other tries may still
    // acknowledge the one it was not seen to: the next write's first
    // acknowledgement may be that one, and its retry's is its own
    QTest::newRow("a version request acknowledged, one try not, then a write")
        << 20
        << QList<Step>{ask(0), resend(1000), ack(1001, none), resend(2000), ack(2001, none), resend(3000),
                       ack(3001, none), send(4000), ack(4001, none), resend(5000), ack(5001, taken)}
        << false;
    // its own answer, late, is still counted to it
    QTest::newRow("a version request's late answer in the next write's wait")
        << 20
        << QList<Step>{ask(0), resend(1000), version(1001, taken), send(1001), version(1100, none), ack(1101, taken)}
        << false;
    // write 2 sent while write 1 still waited, before any answer: write 1's
    // acknowledgement, which carries nothing its caller could tell it by, is
    // still its own, and write 2 takes only the one after it
    QTest::newRow("a write replaced before its acknowledgement came")
        << 20 << QList<Step>{send(0), send(100), ack(150, none), ack(200, taken)} << false;
    // what the lossy write left owed ends with its wait: 4 s after its
    // last try the link is clean again
    QTest::newRow("lossy phase, then a clean one")
        << 20
        << QList<Step>{send(0), resend(1000), ack(1001, taken), send(5000), ack(5001, taken), send(5001),
                       ack(5002, taken)} << false;
}

void TestMyAnswerWait::chains()
{
    QFETCH(int, timeUnit);
    QFETCH(QList<Step>, steps);
    QFETCH(bool, once);
    MyAnswerWait wait;
    MyRetryParams params(timeUnit, 3, E::COACKN);
    params.resend = !once;
    int writes = 0;
    for (int i = 0; i < steps.size(); ++i) {
        const Step &s = steps.at(i);
        // each step is read in a pass of its own, unless it says otherwise
        if (!s.samePass)
            wait.newPass();
        switch (s.kind) {
        case Step::Send:
            wait.newRequest();
            wait.startWait(write(++writes), params, s.atMs);
            wait.tryWritten(s.atMs);
            wait.setJustSent(true);
            break;
        case Step::Ask:
            wait.newRequest();
            wait.startWait(versionRequest(), params.expecting(E::COVERSION), s.atMs);
            wait.tryWritten(s.atMs);
            break;
        case Step::Resend:
            wait.tryWritten(s.atMs);
            break;
        case Step::Ack:
        case Step::Nack:
        case Step::Version: {
            const MyFrameDec read = s.kind == Step::Ack  ? acknowledgement()
                                  : s.kind == Step::Nack ? refusal()
                                                         : versionAnswer();
            QVERIFY2(wait.judge(read, kPcType, s.atMs) == s.verdict,
                     qPrintable(QStringLiteral("step %1, at %2 ms").arg(i).arg(s.atMs)));
            break;
        }
        }
    }
}

void TestMyAnswerWait::aFrameSentOnceWaitsForEarlierRefusals_data()
{
    QTest::addColumn<QList<Step>>("before"); // the writes before the next frame, resent when not answered
    QTest::addColumn<bool>("once");          // the next frame goes once (a restart)
    QTest::addColumn<bool>("sameModule");
    QTest::addColumn<qint64>("heldUntilMs"); // 0: its first try goes at once
    // a write with no answer at all (the caller went on) may still be
    // refused until a whole wait (4 x 1 s) after its try
    QTest::newRow("after a write left unanswered") << QList<Step>{send(0)} << true << true << qint64(4000);
    // what an answered write owes, a late or repeated answer of it settles
    // by counting (the bus repeats it as the next frame goes out)
    QTest::newRow("after a write answered at its second try")
        << QList<Step>{send(0), resend(1000), ack(1001, Verdict::Answer)} << true << true << qint64(0);
    // what the unanswered write may owe stays owed behind the write after
    // it: the acknowledgement is the first write's, which the second
    // replaced, and the frame waits until the second's can no longer come
    QTest::newRow("after a write left unanswered and one answered")
        << QList<Step>{send(0), send(300), ack(310, Verdict::None)} << true << true << qint64(4300);
    QTest::newRow("after a write answered at once") << QList<Step>{send(0), ack(10, Verdict::Answer)} << true << true
                                                    << qint64(0);
    // a frame that is resent takes no refusal for its own: it goes again anyway
    QTest::newRow("a frame that is resent") << QList<Step>{send(0)} << false << true << qint64(0);
    QTest::newRow("to another module") << QList<Step>{send(0)} << true << false << qint64(0);
}

// A refusal carries nothing of the frame it refuses: a frame that goes once
// (and goes again only on its own refusal) waits while an earlier frame of
// its module may still be refused.
void TestMyAnswerWait::aFrameSentOnceWaitsForEarlierRefusals()
{
    QFETCH(QList<Step>, before);
    QFETCH(bool, once);
    QFETCH(bool, sameModule);
    QFETCH(qint64, heldUntilMs);
    MyAnswerWait wait;
    const MyRetryParams params(20, 3, E::COACKN);
    int writes = 0;
    qint64 now = 0;
    for (const Step &s : qAsConst(before)) {
        wait.newPass();
        now = s.atMs;
        if (s.kind == Step::Send) {
            wait.newRequest();
            wait.startWait(write(++writes), params, now);
        }
        if (s.kind == Step::Send || s.kind == Step::Resend)
            wait.tryWritten(now);
        else
            QCOMPARE(wait.judge(acknowledgement(), kPcType, now), s.verdict);
    }
    MyFrameDec next;
    next.buildFrame(1, 4, 0x18, 0x20, kPcType, E::TXRX_ADDRESSED, 0, sameModule ? kModule : kModule + 1,
                    E::CORESETSOFT, QByteArray("GUARD"));
    MyRetryParams nextParams(20, 3, E::COACKN);
    nextParams.resend = !once;
    QCOMPARE(wait.holdUntilMs(next, nextParams, now + 1), heldUntilMs);
}

void TestMyAnswerWait::anAnswerLikeAnEarlierFramesMayBeARepeat_data()
{
    QTest::addColumn<bool>("earlierAcknowledged"); // else refused, then acknowledged at its retry
    QTest::addColumn<bool>("doubled");             // the earlier write's acknowledgement read twice
    QTest::addColumn<qint64>("nextAtMs");          // the frame that goes once, its first try
    QTest::addColumn<bool>("sameModule");
    QTest::addColumn<bool>("refused"); // the frame that goes once is refused, not acknowledged
    QTest::addColumn<bool>("mayBeARepeat");
    QTest::addColumn<bool>("probed"); // the module is asked first, and the answer is the frame's own
    // the earlier write was acknowledged at its first try, and the bus
    // doubled that acknowledgement: a repeat of it reads byte for byte as
    // the next frame's
    QTest::newRow("acknowledgement within the earlier write's whole wait") << true << true << qint64(20) << true << false
                                                                          << true << true;
    QTest::newRow("acknowledgement a whole wait after") << true << true << qint64(4020) << true << false << false << false;
    QTest::newRow("acknowledgement from another module") << true << true << qint64(20) << false << false << false << false;
    QTest::newRow("refusal like the earlier write's") << false << true << qint64(1020) << true << true << true << true;
    // the acknowledgement it would take may be a repeat: probed all the same
    QTest::newRow("refusal, the earlier write only acknowledged") << true << true << qint64(20) << true << true << false
                                                                  << true;
    // every try of the earlier write had exactly its own answers: nothing
    // of it is left to come, and no answer is a repeat
    QTest::newRow("acknowledgement like the earlier write's, on a clean link")
        << true << false << qint64(20) << true << false << false << false;
    QTest::newRow("refusal like the earlier write's, on a clean link")
        << false << false << qint64(1020) << true << true << false << false;
}

// Counting cannot tell a bus's repeat of an answer the module already gave
// an earlier frame from the next frame's own: where the bus doubled one of
// the module's answers, the wait says so, and what it hands over is still
// handed over. Where every try had exactly its own answers, none is a repeat.
// A frame that goes once asks its module first where its answer may be a
// repeat: what comes before the probes' answers is the earlier frames', and
// its answer after them its own.
void TestMyAnswerWait::anAnswerLikeAnEarlierFramesMayBeARepeat()
{
    QFETCH(bool, earlierAcknowledged);
    QFETCH(bool, doubled);
    QFETCH(qint64, nextAtMs);
    QFETCH(bool, sameModule);
    QFETCH(bool, refused);
    QFETCH(bool, mayBeARepeat);
    QFETCH(bool, probed);
    const MyRetryParams &params = kWriteParams;
    MyAnswerWait wait = writeWritten();
    if (!earlierAcknowledged) {
        QCOMPARE(wait.judge(refusal(), kPcType, 10), Verdict::Refusal);
        wait.tryWritten(1000);
        wait.newPass();
    }
    QCOMPARE(wait.judge(acknowledgement(), kPcType, earlierAcknowledged ? 10 : 1010), Verdict::Answer);
    QVERIFY(!wait.answerMayBeARepeat());
    if (doubled)
        QCOMPARE(wait.judge(acknowledgement(), kPcType, earlierAcknowledged ? 11 : 1011), Verdict::None);

    const MyFrameDec next = puk(sameModule ? kModule : kModule + 1);
    MyRetryParams nextParams = params;
    nextParams.resend = false;
    QCOMPARE(wait.probeFirst(next, nextParams, false, nextAtMs), probed);
    // a frame that is resent takes a like answer by counting
    QVERIFY(!wait.probeFirst(next, params, false, nextAtMs));
    if (probed) {
        for (int probe = 0; probe < MyAnswerWait::kProbes; ++probe) {
            const MyFrameDec asked = MyAnswerWait::probeOf(next, probe);
            wait.startProbe(asked, MyAnswerWait::probeParams(nextParams, probe), probe, nextAtMs);
            wait.newPass();
            MyFrameDec given;
            given.buildFrame(1, 0, 0x18, 0x40, E::TXRX_ADDRESSED, kPcType, sameModule ? kModule : kModule + 1, 0,
                             probe == 0 ? E::COVERSION : E::COHELLO, QByteArray("PROG C 4.2"));
            QCOMPARE(wait.judge(given, kPcType, nextAtMs + 1), Verdict::Answer);
        }
        mayBeARepeat = false;
    }
    wait.newRequest();
    wait.startWait(next, nextParams, nextAtMs);
    wait.tryWritten(nextAtMs);
    wait.newPass();
    MyFrameDec answer = refused ? refusal() : acknowledgement();
    if (!sameModule)
        answer.buildFrame(1, 0, 0x18, 0x40, E::TXRX_ADDRESSED, kPcType, kModule + 1, 0, answer.getCommand(),
                          answer.getData());
    QCOMPARE(wait.judge(answer, kPcType, nextAtMs + 10), refused ? Verdict::Refusal : Verdict::Answer);
    QCOMPARE(wait.answerMayBeARepeat(), mayBeARepeat);
    // the next wait starts with nothing of it
    wait.startWait(write(2), params, nextAtMs + 20);
    QVERIFY(!wait.answerMayBeARepeat());
}

// A write whose first try went unanswered leaves its module's link unclean
// while its answers may still come (a whole wait past its last try): a
// second write answered exactly then, and a frame that goes once after it
// awaiting the same acknowledgement, is asked its module first. Long after,
// on a module that answered no probe since, nothing of the loss can come:
// the frame goes at once and its acknowledgement is its own.
void TestMyAnswerWait::aLinkIsUncleanForAWholeWaitOfItsLossOnly_data()
{
    QTest::addColumn<qint64>("cleanWriteAtMs");
    QTest::addColumn<bool>("unclean");
    QTest::newRow("within the lossy write's whole wait") << qint64(2000) << true;
    QTest::newRow("long after it") << qint64(20000) << false;
}

void TestMyAnswerWait::aLinkIsUncleanForAWholeWaitOfItsLossOnly()
{
    QFETCH(qint64, cleanWriteAtMs);
    QFETCH(bool, unclean);
    const MyRetryParams &params = kWriteParams;
    MyAnswerWait wait = writeWritten();
    wait.tryWritten(1000);
    wait.newPass();
    QCOMPARE(wait.judge(acknowledgement(), kPcType, 1010), Verdict::Answer);
    wait.newRequest();
    wait.startWait(write(2), params, cleanWriteAtMs);
    wait.tryWritten(cleanWriteAtMs);
    wait.newPass();
    QCOMPARE(wait.judge(acknowledgement(), kPcType, cleanWriteAtMs + 10),
             unclean ? Verdict::None : Verdict::Answer); // within the wait, counted to write 1 first
    if (unclean) {
        wait.tryWritten(cleanWriteAtMs + 1000);
        wait.newPass();
        QCOMPARE(wait.judge(acknowledgement(), kPcType, cleanWriteAtMs + 1010), Verdict::Answer);
    }
    const MyFrameDec next = puk();
    MyRetryParams nextParams = params;
    nextParams.resend = false;
    const qint64 at = cleanWriteAtMs + (unclean ? 1020 : 20);
    QCOMPARE(wait.probeFirst(next, nextParams, false, at), unclean);
    if (unclean)
        return; // the probes settle it (anAnswerLikeAnEarlierFramesMayBeARepeat)
    wait.newRequest();
    wait.startWait(next, nextParams, at);
    wait.tryWritten(at);
    wait.newPass();
    QCOMPARE(wait.judge(acknowledgement(), kPcType, at + 10), Verdict::Answer);
    QVERIFY(!wait.answerMayBeARepeat());
}

// A write acknowledged at once, then a request its module answers by data
// (its version): the module acknowledges the request before its data, so an
// acknowledgement read after the data is no answer of it but the bus's
// double of the write's. That link doubles answers: a frame that goes once
// next, awaiting the same acknowledgement, is asked its module first.
void TestMyAnswerWait::anAcknowledgementAfterTheDataIsAStray_data()
{
    QTest::addColumn<bool>("afterTheData");
    QTest::newRow("acknowledgement before the version") << false;
    QTest::newRow("acknowledgement after the version") << true;
}

void TestMyAnswerWait::anAcknowledgementAfterTheDataIsAStray()
{
    QFETCH(bool, afterTheData);
    MyAnswerWait wait = writeWritten();
    QCOMPARE(wait.judge(acknowledgement(), kPcType, 10), Verdict::Answer);
    wait.newRequest();
    wait.startWait(versionRequest(), kWriteParams.expecting(E::COVERSION), 20);
    wait.tryWritten(20);
    wait.newPass();
    if (!afterTheData)
        QCOMPARE(wait.judge(acknowledgement(), kPcType, 25), Verdict::None);
    QCOMPARE(wait.judge(versionAnswer(), kPcType, 30), Verdict::Answer);
    if (afterTheData)
        QCOMPARE(wait.judge(acknowledgement(), kPcType, 35), Verdict::None);
    MyRetryParams onceParams = kWriteParams;
    onceParams.resend = false;
    QCOMPARE(wait.probeFirst(puk(), onceParams, false, 40), afterTheData);
}

// A write answered once for two tries still owes an answer or a refusal.
// The next frame's acknowledgement is counted to it; a refusal after that
// may then be the write's late one, and the acknowledgement the next
// frame's own: a frame that goes once is told so, and not sent on it.
void TestMyAnswerWait::aRefusalAfterAnAnswerCountedToAnEarlierFrame()
{
    const MyRetryParams &params = kWriteParams;
    MyAnswerWait wait = writeWritten();
    wait.tryWritten(1000);
    wait.newPass();
    QCOMPARE(wait.judge(acknowledgement(), kPcType, 1001), Verdict::Answer);
    for (const bool once : {true, false}) {
        MyAnswerWait next = wait;
        MyRetryParams nextParams = params;
        nextParams.resend = !once;
        next.newPass();
        next.newRequest();
        next.startWait(write(2), nextParams, 1002);
        next.tryWritten(1002);
        next.newPass();
        QCOMPARE(next.judge(acknowledgement(), kPcType, 1003), Verdict::None);
        next.newPass();
        QCOMPARE(next.judge(refusal(), kPcType, 1004), Verdict::Refusal);
        QCOMPARE(next.answerMayBeARepeat(), once);
    }
}

// The master acknowledges its address read, then sends its hello; the read
// awaits the hello alone. A frame to the master awaiting an acknowledgement
// that replaces the read while it is awaited takes its own acknowledgement,
// not the read's, which carries nothing to tell them apart; once the read
// was acknowledged, or its whole wait ran out, the first acknowledgement is
// the next frame's.
// A frame sent while a write to its module is still awaited, before any
// answer came: the write's acknowledgement is no different from the frame's
// own, so the module is asked first; a frame that takes no acknowledgement,
// one to another module, or one after a write already answered goes at once.
void TestMyAnswerWait::aFrameReplacingAnUnansweredWriteIsProbedFirst_data()
{
    QTest::addColumn<bool>("writeAcknowledged");
    QTest::addColumn<bool>("nextTakesAcknowledgement");
    QTest::addColumn<bool>("sameModule");
    QTest::addColumn<bool>("probed");
    QTest::newRow("a write after it") << false << true << true << true;
    QTest::newRow("a data request after it") << false << false << true << false;
    QTest::newRow("a write to another module") << false << true << false << false;
    QTest::newRow("a write after it was acknowledged") << true << true << true << false;
}

void TestMyAnswerWait::aFrameReplacingAnUnansweredWriteIsProbedFirst()
{
    QFETCH(bool, writeAcknowledged);
    QFETCH(bool, nextTakesAcknowledgement);
    QFETCH(bool, sameModule);
    QFETCH(bool, probed);
    const MyRetryParams &params = kWriteParams;
    MyAnswerWait wait = writeWritten();
    if (writeAcknowledged)
        QCOMPARE(wait.judge(acknowledgement(), kPcType, 10), Verdict::Answer);
    MyFrameDec next = write(2);
    if (!sameModule)
        next.buildFrame(1, 4, 0x18, 0x20, kPcType, E::TXRX_ADDRESSED, 0, kModule + 1, E::COWRITEMEM, next.getData());
    const MyRetryParams nextParams = nextTakesAcknowledgement ? params : params.expecting(E::CODATA, 0, 3);
    QCOMPARE(wait.probeFirst(next, nextParams, !writeAcknowledged, 20), probed);
}

void TestMyAnswerWait::theMastersAcknowledgementOfAReplacedRead_data()
{
    QTest::addColumn<bool>("readAcknowledged"); // before it is replaced
    QTest::addColumn<bool>("readRanOut");
    QTest::addColumn<QList<int>>("verdicts"); // of the acknowledgements read in the next frame's wait
    const int none = int(Verdict::None), taken = int(Verdict::Answer);
    QTest::newRow("replaced before its acknowledgement") << false << false << QList<int>{none, taken};
    QTest::newRow("replaced once acknowledged") << true << false << QList<int>{taken, none};
    QTest::newRow("its wait ran out") << false << true << QList<int>{taken, none};
}

void TestMyAnswerWait::theMastersAcknowledgementOfAReplacedRead()
{
    QFETCH(bool, readAcknowledged);
    QFETCH(bool, readRanOut);
    QFETCH(QList<int>, verdicts);
    const auto toMaster = [](int command) {
        MyFrameDec f;
        f.buildFrame(1, 4, 0, 0x20, kPcType, E::TXRX_NOADDR_MASTER, 0, 0, command, {});
        return f;
    };
    MyFrameDec masterAck;
    masterAck.setAnswerHeader(toMaster(E::COREADABSOLADR).getHeader(), kModule);
    masterAck.setHdrBits56(0x60);
    masterAck.setCommandAndData(E::COACKN, {});
    masterAck.validateFrame(true);
    const MyRetryParams params(20, 1, E::COACKN);
    MyAnswerWait wait;
    wait.newPass();
    wait.newRequest();
    wait.startWait(toMaster(E::COREADABSOLADR), params.expecting(E::COHELLO), 0);
    wait.tryWritten(0);
    qint64 now = 10;
    if (readAcknowledged) {
        wait.newPass();
        QCOMPARE(int(wait.judge(masterAck, kPcType, now)), int(Verdict::None));
    }
    if (readRanOut) {
        wait.tryWritten(1000);
        wait.ranOut();
        now = 2000;
    }
    wait.newPass();
    wait.newRequest();
    wait.startWait(toMaster(E::COREADSTATE), params, now);
    wait.tryWritten(now);
    for (int i = 0; i < verdicts.size(); ++i) {
        wait.newPass();
        QVERIFY2(int(wait.judge(masterAck, kPcType, now + 5 + i)) == verdicts.at(i), qPrintable(QString::number(i)));
    }
}

QTEST_GUILESS_MAIN(TestMyAnswerWait)
#include "tst_myanswerwait.moc"
