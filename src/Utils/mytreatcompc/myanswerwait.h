#ifndef MYANSWERWAIT_H
#define MYANSWERWAIT_H

// Which received frame answers the one frame the engine waits for. Bus
// answers carry no request number: an answer of an earlier frame that comes
// late, a bus's repeat of one, or the answer to a frame the master heard
// twice is, byte for byte, what the next like frame awaits. What the wait
// knows of the tries written and of the answers still on their way decides,
// by these rules:
//
// - An answer read in the event-loop pass its frame was written in left the
//   module before the frame could reach it (`setJustSent`); so did one that
//   comes sooner after the frame's first try than the link itself takes
//   there and back at rest (`setRestRoundTripMs`, measured apart from any
//   module's processing): it is an earlier frame's. No rule compares one
//   answer's delay with another's: a quick answer after a slow one is taken.
// - A frame whose first answer, whoever's, came late (250 ms or more after
//   the last try it can answer, a try at least a round trip before it)
//   still owes the answers of its unanswered tries: so many like answers of
//   the next waits are counted to it, for a whole wait after its last try.
// - A frame answered promptly after tries left unanswered came over a bus
//   that loses: each frame its module sent in that wait (answer,
//   acknowledgement) may come once more within a whole wait after its last
//   try, and is counted to it first. A wait that itself counted an answer to an
//   earlier frame keeps none: what a lost answer left owed ends with the
//   wait of the frame that lost it, and is not handed on from frame to frame.
//   A repeat of a write's acknowledgement that comes after the next write
//   went out is, byte for byte, the next write's own: it is taken, and the
//   task's own check (checksums, read-backs) decides.
// - A wait that had more answers than tries had one answered twice: what it
//   counted to earlier frames may have been its own, and goes back to them.
// - A frame read in the same pass as one counted to an earlier frame, byte
//   for byte the same, is the bus's double of it.
// - So an answer is taken for a frame only once more answers like it came
//   than the earlier frames may still owe, and once: a second answer in its
//   wait moves nothing on.
// - A refusal reaches the caller while the frame's tries go on; it is no
//   answer and counts for no frame.
//
// What the bus may do within these rules is what tests/fuzz/fuzz_enginewait
// runs the rules under.
// No event loop, link or clock of its own: every call is told the time, in
// milliseconds on one steady clock.
#include <QByteArray>
#include <QList>

#include "myframedec.h"
#include "myframedecenum.h"

// One answer that ends the wait for a frame. The two bytes matter only for
// the commands that are compared byte-wise (see MyAnswerWait).
struct MyExpectedAnswer {
    int command = 0;
    quint8 firstByte = 0;
    quint8 secondByte = 0;
};

// How long and how often a frame is resent, and what answers it.
struct MyRetryParams {
    int timeUnit = 0;      // units of 50 ms; 0: no retry timer
    quint8 maxRetries = 0; // resends after the first send; 0: no retry timer
    QList<MyExpectedAnswer> expectedAnswers;
    bool answered = false;
    // False for a frame the module must not take twice: one a module appends
    // without an offset, or one that acts at once (a restart). A resend after
    // a lost answer would act twice, so the wait runs out instead.
    bool resend = true;

    MyRetryParams() = default;
    MyRetryParams(int unit, quint8 retries, int command)
        : timeUnit(unit), maxRetries(retries), expectedAnswers{MyExpectedAnswer{command, 0, 0}} {}
    // The same timing with a single expected answer of its own.
    MyRetryParams expecting(int command, quint8 firstByte = 0, quint8 secondByte = 0) const;

    static constexpr int kTimeUnitMs = 50;
    static constexpr int kMinIntervalMs = 120;
    // Interval of the retry timer for a time unit: unit x 50 ms, at least 120.
    static int intervalMs(int timeUnit);
    // The whole wait: the first try and every resend's period.
    qint64 wholeWaitMs() const { return qint64(intervalMs(timeUnit)) * (maxRetries + 1); }
};

class MyAnswerWait {
public:
    enum class Verdict {
        None,          // no answer of the awaited frame (or one counted to an earlier frame)
        Answer,        // the awaited frame's answer: the wait ends
        AnswerAndStop, // an answer that ends the wait without the list (broadcast hello), each one heard
        AnswerOnly,    // an answer that leaves the wait running (loader switch through a carrier)
        Refusal,       // the addressee refused: the caller hears it, the tries go on
    };

    // A new awaited frame, its first try written at `nowMs`.
    void startWait(const MyFrameDec &frame, const MyRetryParams &params, qint64 nowMs);
    // A try of the awaited frame written.
    void tryWritten(qint64 nowMs);
    // Nothing is awaited any more (the caller gave the frame up).
    void release();
    // A new request went out: its own answer is awaited again.
    void newRequest() { m_answerTaken = false; }
    bool answerTaken() const { return m_answerTaken; }
    void setAnswerTaken(bool taken) { m_answerTaken = taken; }
    // The awaited frame was written in the event-loop pass now running.
    void setJustSent(bool justSent) { m_justSent = justSent; }
    // How long the link takes there and back at rest, without any module's
    // processing; 0 while unknown.
    void setRestRoundTripMs(qint64 ms) { m_restRoundTripMs = qMax<qint64>(0, ms); }
    // The round trip the rules use: the link's, unless a frame sent once was
    // answered sooner than that (the link's was measured while the program
    // was busy).
    qint64 roundTripMs() const;
    // A new pass of the event loop: what it reads came in a read of its own.
    void newPass();

    Verdict judge(const MyFrameDec &received, MyFrameDecEnum::HDR_TxRxType pcType, qint64 nowMs);

    // What a received frame is to a frame awaiting `expected`, by the
    // addressing rules and the list of expected answers alone.
    static Verdict fit(const MyFrameDec &awaited, const QList<MyExpectedAnswer> &expected, const MyFrameDec &received,
                       MyFrameDecEnum::HDR_TxRxType pcType);

    // An answer this soon after the last try it can answer is that try's:
    // the earlier tries' answers were lost, not late.
    static constexpr qint64 kPromptAnswerMs = 250;
    static constexpr int kMaxEarlier = 8;

private:
    // An earlier frame whose answers may still come.
    struct Earlier {
        MyFrameDec frame;
        QList<MyExpectedAnswer> expected; // its answers and its acknowledgement
        int count = 0;                    // how many may still come
        qint64 untilMs = 0;               // past this none comes any more
        bool late = false;                // owed by unanswered tries, not repeats
        int countedNow = 0;               // counted to it in the running wait
    };
    bool countedToEarlier(const MyFrameDec &received, MyFrameDecEnum::HDR_TxRxType pcType, qint64 nowMs,
                          bool refusalsToo);
    bool soonerThanTheLink(qint64 nowMs) const;
    qint64 lagFromAnswerableTry(qint64 nowMs) const;
    bool answeredLate() const;
    qint64 answersOwedUntilMs() const;
    int triesInFlight(qint64 nowMs) const;
    void noteOwnAnswer(qint64 nowMs);
    void keepEarlier(Earlier entry);
    void dropExpired(qint64 nowMs);

    MyFrameDec m_frame;
    MyRetryParams m_params;
    bool m_answerTaken = false;
    bool m_justSent = false;
    int m_writes = 0;        // tries of the awaited frame written
    int m_ownAnswers = 0;    // its answers seen, refusals included; none counted to an earlier frame
    int m_moduleFrames = 0;  // what its module sent in this wait (answers, acknowledgements)
    bool m_sawEarlier = false; // this wait counted a frame to an earlier one
    qint64 m_restRoundTripMs = 0;
    qint64 m_quickestAnswerMs = -1; // of the frames answered at their first and only try
    qint64 m_firstTryMs = 0;
    QList<qint64> m_tryTimes;  // when each try was written, the last ones kept
    qint64 m_answerLagMs = -1; // from the try it can answer to the first own answer
    qint64 m_firstLagMs = -1;  // the same for the first answer, whoever's
    QList<Earlier> m_earlier;
    QByteArray m_twin; // text form 0 of the frame counted to an earlier one in this pass
};

#endif // MYANSWERWAIT_H
