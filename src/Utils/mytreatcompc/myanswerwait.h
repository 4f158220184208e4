#ifndef MYANSWERWAIT_H
#define MYANSWERWAIT_H

// What the bus and the master may do to a frame and to its answers, on any
// try of any frame, and nothing else (the rules below are drawn from it,
// and tests/simulator/badbus.h plays it):
// - lose the try before it reaches the module: nothing is done, nothing
//   answers it;
// - let the module carry it out and lose its answers;
// - let the module carry it out and hold its answers until the engine's
//   next frame reaches the peer (or a while, when none follows): they come
//   after that frame went out, before or after that frame's own answers;
// - let the module carry it out and double its answers;
// - have it refused at once (CONACK), nothing done;
// - have it refused, nothing done, the refusal held the same way.
// They never: carry out a try that was refused or lost; answer a frame
// never sent; make one frame's answer into another's (an answer cut short
// is still its own try's, refused by what it fails to carry); bring an
// answer back after a whole wait of its frame past its last try; hold an
// answer past a second frame of the engine; reorder the answers of one try
// among themselves.
// A frame carried out twice is carried out twice: neither the master nor a
// module keeps what it did to tell a resend from a new frame, the command
// id of a PC-active command included (it tells the commands apart to whoever
// reads them, not a repeat from a second press).
//
// Which received frame answers the one frame the engine waits for. Bus
// answers carry no request number: an answer of an earlier frame that comes
// late, a bus's repeat of one, or the answer to a frame the master heard
// twice is, byte for byte, what the next like frame awaits. Answers are told
// apart by what they carry (the region a memory or checksum answer repeats,
// the block a data answer names) and by counting within a frame's own wait,
// by these rules:
//
// - Where the bytes cannot decide, the engine makes them decide first: after
//   a try to a module went unanswered (its answer lost, late or still on its
//   way, or the frame given up), the next frame to that module waits while
//   the module is asked its version, then its hello, neither acknowledged
//   (`probeFirst`), where the frame could take what the earlier one owes
//   (its acknowledgement, or the same data): a version or a hello is no
//   answer either awaits, nor like each other. What the bus held comes as
//   the first probe reaches the module, before or after its answer, and is
//   not held past the second: whatever the module sends before the hello
//   comes belongs to the earlier frames, and what they owed is settled when
//   it comes. The frame then goes with nothing owed before it, and takes
//   its own answers: on a link that answered each of its tries it goes
//   once, and the data it is handed is its own request's. Where the module
//   does not answer a probe within its wait, the rules below decide, and
//   what they leave open is told as not known; a link whose loss is a whole
//   wait old is clean again, probes answered or not. A
//   sub-task checks what its writes did itself and is not probed. A frame
//   that goes once is probed too where its answer or a refusal would be,
//   byte for byte, one its module gave an earlier frame that a bus could
//   still repeat (`mayTakeARepeat` below): a second PUK code's
//   acknowledgement is the first one's, and after the probes it is its own.
//   A frame held back (`holdUntilMs`) is judged so again as its hold ends:
//   what its module sent meanwhile may leave its link unclean.
// - An answer read in the event-loop pass its frame was written in was in
//   this program before the frame left it (`setJustSent`): it is an earlier
//   frame's. No time is a bound of an answer: how soon an answer came, after
//   its frame or against another answer (a quicker one, the link's own
//   keep-alive, a socket's round trip), decides nothing, and a link whose
//   answers are slow or quick is not a faulty one.
// - Every try of a frame that its wait did not see answered (its answer
//   lost, late, or still on its way) may still be answered: when the next
//   frame's wait starts, each such try owes the answers it can be given, for
//   a whole wait after the frame's last try: its awaited answer, a refusal,
//   and an acknowledgement only where its module gave it one in its wait (a
//   request its module answers by data alone, a version request, owes
//   none, and an acknowledgement in the next frame's wait is no answer of
//   it). A like answer read meanwhile is counted to it first, oldest frame
//   first, whoever's frame is awaited, and whatever the earlier frame's own
//   wait counted: what a lost answer left
//   owed is handed on to the frames after it until its time is over. A
//   frame its caller replaced before any answer came (a poll that asks the
//   next page on its own clock, telling the pages by what they carry)
//   leaves its answers to the caller, but a write to a module, answered by
//   an acknowledgement alone, which carries nothing to tell it by, keeps
//   owing it, and the next frame to the module that takes one is probed
//   first; such a frame owes its refusals, and, where it
//   went to the master and awaits more than an acknowledgement, the
//   master's acknowledgements of its tries (the master acknowledges each
//   frame that asks for it, and an acknowledgement carries nothing of its
//   frame); a frame whose wait ran out leaves what it owes to the probes.
// - A wait that had more answers than tries had one answered twice: what it
//   counted to earlier frames may have been its own, and goes back to them.
// - A try's answers are never reordered, and its acknowledgement comes before
//   its data: an acknowledgement read once every try of a data request had
//   its data or a refusal seen is no try's own (a request its module answers
//   by data alone owes none). It is a stray, the bus's double or an earlier
//   frame's held one, and keeps its module's link unclean.
// - A frame read in the same pass as one counted to an earlier frame, byte
//   for byte the same, is the bus's double of it.
// - So an answer is taken for a frame only once more answers like it came
//   than the earlier frames may still owe, and once: a second answer in its
//   wait moves nothing on, and counts as one of its tries answered.
// - Counting keeps every answer apart, but a frame whose own answer may have
//   been counted to an earlier one (one it awaits, not only an
//   acknowledgement it does not) leaves an answer owed in turn, and so on
//   down a chain of like frames. So a frame whose wait counted an answer to
//   an earlier frame and still has tries it did not see answered holds back
//   the next frame to its module (`holdUntilMs`) until a whole wait after
//   its last try: the next frame then takes only its own answers, and a
//   lossy link costs a wait a loss, not a resend every frame. A frame held
//   back, or waiting behind its probes, that another send takes the place of
//   before its first try went never goes: its caller is told it was not sent
//   (`MyTreatComPc::ErrorTaskNotSent`), never left with neither an answer
//   nor an error.
// - A task that checks what its writes did (a checksum of the region, a
//   read-back, an end-of-chain answer) and sends a block again when the
//   check fails says so (`MyRetryParams::checkedByTask`): its writes take a
//   like answer an earlier frame may owe, and the check settles it.
// - A refusal reaches the caller while the frame's tries go on; it is no
//   answer and counts for no frame. For a frame that goes once, a refusal is
//   what sends it again: a refusal an earlier frame may still owe is
//   counted to that frame, so a late refusal sends no restart twice. A
//   refusal carries nothing of the frame it refuses, so the first try of a
//   frame that goes once waits (`holdUntilMs`) while a frame of its module
//   given up with no answer may still be refused (what it owes no answer
//   can settle): a refusal in its wait is then its own and sends it again,
//   however soon it came. Where its wait counted its kind of answer to an
//   earlier frame that owed an answer or a refusal and then reads a refusal,
//   or counted a refusal and then reads its answer, the two may be the
//   other way round (the earlier frame's held refusal, or its held answer):
//   the frame does not go again on that refusal, and that answer may be a
//   repeat (`answerMayBeARepeat`): its task's check or the installer settles it.
// - A bus repeats what a module gave only on a link that doubled or held one
//   of its answers: an answer byte for byte like one the module gave an
//   earlier frame may be that repeat (`answerMayBeARepeat`) only while a
//   frame to the module left a try unanswered, or its module sent more than
//   its tries asked (`waitWasClean`), within that frame's whole wait. Where
//   every earlier frame to the module got exactly its own answers, nothing
//   of them is left to come, and the answer is the frame's own: a refusal
//   then sends a frame that goes once again.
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
    // True when the task checks what the frame did (a checksum of the region
    // written, a read-back) and sends it again when the check fails: a like
    // answer that an earlier frame may still owe is taken, and the check
    // settles it (see MyAnswerWait).
    bool checkedByTask = false;
    // For a frame that does not resend: its first try waits while a frame of
    // its module given up with no answer may still be refused (see
    // MyAnswerWait::holdUntilMs).
    bool heldForEarlierRefusals = true;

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
    // The awaited frame's last try had its whole period unanswered: its
    // caller is told, and the frame is given up.
    void ranOut() { m_ranOut = true; }
    // A new request went out: its own answer is awaited again.
    void newRequest() { m_answerTaken = false; }
    bool answerTaken() const { return m_answerTaken; }
    void setAnswerTaken(bool taken) { m_answerTaken = taken; }
    // The awaited frame was written in the event-loop pass now running.
    void setJustSent(bool justSent) { m_justSent = justSent; }
    // A new pass of the event loop: what it reads came in a read of its own.
    void newPass();
    // Until when the first try of `next` is held back, so that it cannot take
    // an answer the awaited frame may still owe; 0 when it goes at once.
    qint64 holdUntilMs(const MyFrameDec &next, const MyRetryParams &params, qint64 nowMs) const;
    // The awaited frame's first try is held back: nothing answers it before
    // its first try is written.
    void holdFirstTry() { m_held = true; }

    // Bytes alone cannot tell an answer an earlier frame to `next`'s module
    // may still owe from `next`'s own: a try of it went unanswered (lost,
    // late, or given up) and its time is not over. The module is then asked
    // first something whose answer no other frame gets (`probeOf`).
    // `replacesTheWait`: the caller sends it while the awaited frame is
    // still awaited.
    bool probeFirst(const MyFrameDec &next, const MyRetryParams &params, bool replacesTheWait, qint64 nowMs) const;
    // The two probes of `next`'s module, its version asked, then its hello,
    // neither acknowledged, and how long each is awaited: one try, as a
    // second try's late answer would be like the first's.
    static constexpr int kProbes = 2;
    static MyFrameDec probeOf(const MyFrameDec &next, int probe);
    static MyRetryParams probeParams(const MyRetryParams &next, int probe);
    // Probe `probe` written at `nowMs`: until its own answer, whatever its
    // module sends is an earlier frame's; the last probe's answer settles
    // what they owed.
    void startProbe(const MyFrameDec &frame, const MyRetryParams &params, int probe, qint64 nowMs);
    bool probing() const { return m_probe >= 0; }

    Verdict judge(const MyFrameDec &received, MyFrameDecEnum::HDR_TxRxType pcType, qint64 nowMs);
    // The answer or refusal `judge` last handed over for the awaited frame
    // is, byte for byte, one its module gave an earlier frame within that
    // frame's whole wait: a bus's repeat of it cannot be told from it. Its
    // task's own check settles it, or the installer is told the outcome is
    // not known. False again when the next wait starts.
    bool answerMayBeARepeat() const { return m_mayBeARepeat; }
    static constexpr int kMaxGiven = 16;

    // What a received frame is to a frame awaiting `expected`, by the
    // addressing rules and the list of expected answers alone.
    static Verdict fit(const MyFrameDec &awaited, const QList<MyExpectedAnswer> &expected, const MyFrameDec &received,
                       MyFrameDecEnum::HDR_TxRxType pcType);

    static constexpr int kMaxEarlier = 8;

private:
    // An earlier frame whose answers may still come: so many of each kind.
    struct Earlier {
        MyFrameDec frame;
        QList<MyExpectedAnswer> expected; // its awaited answers
        int answers = 0;                  // awaited answers that may still come
        int acknowledgements = 0;         // acknowledgements that may still come
        int refusals = 0;                 // refusals that may still come
        qint64 untilMs = 0;               // past this none comes any more
        int countedNow = 0;               // counted to it in the running wait
        bool owesAny() const { return answers > 0 || acknowledgements > 0 || refusals > 0; }
    };
    bool countedToEarlier(const MyFrameDec &received, MyFrameDecEnum::HDR_TxRxType pcType, bool refusalsToo);
    qint64 answersOwedUntilMs() const;
    int unansweredTries() const;
    void keepEarlier(Earlier entry);
    void dropExpired(qint64 nowMs);

    MyFrameDec m_frame;
    MyRetryParams m_params;
    bool m_answerTaken = false;
    bool m_justSent = false;
    bool m_held = false;
    bool m_ranOut = false;
    int m_writes = 0;          // tries of the awaited frame written
    int m_ownAnswers = 0;      // its answers seen, refusals included; none counted to an earlier frame
    int m_acknowledgements = 0; // its module's acknowledgements seen, none counted to an earlier frame
    int m_countedToEarlier = 0; // answers like its own counted to earlier frames in this wait
    int m_refusalsCountedToEarlier = 0; // refusals counted to earlier frames in this wait
    qint64 m_lastTryMs = 0;
    QList<Earlier> m_earlier;
    QByteArray m_twin; // text form 0 of the frame counted to an earlier one in this pass
    // The frames the awaited frames' modules sent, as a bus could repeat them.
    struct Given {
        QByteArray text;  // text form 0
        quint64 wait = 0; // the wait it came in
        qint64 untilMs = 0;
    };
    void noteGiven(const MyFrameDec &received, qint64 nowMs);
    bool givenEarlier(const MyFrameDec &received, qint64 nowMs) const;
    // An answer `next` awaits, or a refusal, is byte for byte one its module
    // gave an earlier frame that may still come again (`givenEarlier`).
    bool mayTakeARepeat(const MyFrameDec &next, const MyRetryParams &params, qint64 nowMs) const;
    QList<Given> m_given;
    // A module whose link was not clean: one of its frames' tries went
    // unanswered, or it sent more than its frames' tries asked. It stays so
    // for a whole wait of that frame past its last try, and while what the
    // module gave until then may come again: a bus holds or repeats nothing
    // longer, and a module that answers no probe is not left unclean for
    // good by a loss older than what it gives next.
    struct Unclean {
        quint32 type = 0;
        int addressSize = 0;
        quint32 address = 0; // the absolute or local one, by the size
        qint64 untilMs = 0;
    };
    static Unclean moduleOf(const MyFrameDec &frame, bool sentToIt);
    bool waitWasClean() const;
    void markUnclean(Unclean module, qint64 untilMs);
    bool linkUnclean(const MyFrameDec &received, qint64 nowMs) const;
    void strayRead(const MyFrameDec &received, qint64 nowMs);
    QList<Unclean> m_unclean;
    MyFrameDec m_started; // the frame of the running wait, kept when released
    bool m_strayRead = false; // a module's answer no try of the running wait asked, or a try left unanswered
    int m_answersAtLastTry = 0;
    quint64 m_waitNumber = 0;
    bool m_mayBeARepeat = false;
    int m_probe = -1; // the probe awaited, -1 none
    void settleModule();
    Verdict judgeProbe(const MyFrameDec &received, MyFrameDecEnum::HDR_TxRxType pcType, qint64 nowMs);
};

#endif // MYANSWERWAIT_H
