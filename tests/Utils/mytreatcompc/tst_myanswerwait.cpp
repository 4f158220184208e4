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

// One step of a chain of like memory writes, on the wait's own clock: the
// next write's first try (its wait starts), a resend of the awaited write,
// or the module's acknowledgement read, with the verdict it must get.
struct Step {
    enum Kind { Send, Resend, Ack } kind;
    qint64 atMs;
    Verdict verdict = Verdict::None;
};

Step send(qint64 at) { return {Step::Send, at}; }
Step resend(qint64 at) { return {Step::Resend, at}; }
Step ack(qint64 at, Verdict v) { return {Step::Ack, at, v}; }

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

// Which acknowledgement of a chain of like writes is whose: told by counting
// the tries and by the link's round trip at rest, never by how soon one
// answer came compared with another.
class TestMyAnswerWait : public QObject {
    Q_OBJECT
private slots:
    void chains_data();
    void chains();
};

void TestMyAnswerWait::chains_data()
{
    QTest::addColumn<int>("timeUnit");
    QTest::addColumn<qint64>("roundTripMs");
    QTest::addColumn<QList<Step>>("steps");
    const Verdict taken = Verdict::Answer, none = Verdict::None;

    // a module that took 400 ms once answers the next write in 20
    QTest::newRow("quick answer after a slow one") << 20 << qint64(0)
                                                   << QList<Step>{send(0), ack(400, taken), send(400), ack(420, taken)};
    QTest::newRow("quick answer after a slow one, round trip known")
        << 20 << qint64(5) << QList<Step>{send(0), ack(400, taken), send(400), ack(420, taken)};
    // sooner than the link takes there and back: the earlier write's
    // answer again (the master heard it twice), not this one's
    QTest::newRow("answer sooner than the link's round trip")
        << 20 << qint64(30) << QList<Step>{send(0), ack(150, taken), send(150), ack(160, none), ack(190, taken)};
    // every answer 620 ms after its try, the tries 300 ms apart: the first
    // answer came 20 ms after the third try, too soon to be its own, so
    // it is the first try's, and the two tries after it owe theirs
    QTest::newRow("late write owes every unanswered try")
        << 6 << qint64(40)
        << QList<Step>{send(0),         resend(300),     resend(600),     ack(620, taken), send(620),
                       ack(920, none), ack(1220, none), ack(1240, taken)};
    // write 1's first answer lost; write 2's first answer may be write 1's
    // repeated, and write 2 is answered at its resend; no owed answer is
    // handed on to write 3 and after
    QTest::newRow("a lost answer costs one resend, not one a write")
        << 20 << qint64(0)
        << QList<Step>{send(0),          resend(1000),      ack(1001, taken), send(1001),
                       ack(1002, none), resend(2001),      ack(2002, taken), send(2002),
                       ack(2003, taken), send(2003),        ack(2004, taken)};
    // what the lossy write left owed ends with its wait: 4 s after its
    // last try the link is clean again
    QTest::newRow("lossy phase, then a clean one")
        << 20 << qint64(0)
        << QList<Step>{send(0), resend(1000), ack(1001, taken), send(5000), ack(5001, taken), send(5001),
                       ack(5002, taken)};
}

void TestMyAnswerWait::chains()
{
    QFETCH(int, timeUnit);
    QFETCH(qint64, roundTripMs);
    QFETCH(QList<Step>, steps);
    MyAnswerWait wait;
    wait.setRestRoundTripMs(roundTripMs);
    const MyRetryParams params(timeUnit, 3, E::COACKN);
    int writes = 0;
    for (int i = 0; i < steps.size(); ++i) {
        const Step &s = steps.at(i);
        // each step is read in a pass of its own
        wait.newPass();
        switch (s.kind) {
        case Step::Send:
            wait.newRequest();
            wait.startWait(write(++writes), params, s.atMs);
            wait.tryWritten(s.atMs);
            break;
        case Step::Resend:
            wait.tryWritten(s.atMs);
            break;
        case Step::Ack:
            QVERIFY2(wait.judge(acknowledgement(), kPcType, s.atMs) == s.verdict,
                     qPrintable(QStringLiteral("step %1, at %2 ms").arg(i).arg(s.atMs)));
            break;
        }
    }
}

QTEST_GUILESS_MAIN(TestMyAnswerWait)
#include "tst_myanswerwait.moc"
