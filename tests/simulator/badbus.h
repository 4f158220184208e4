#ifndef BADBUS_H
#define BADBUS_H

// The faults of a bad bus a bus task is run under, one row each, after a
// row on a clean link: answers dropped, doubled, late, out of order, cut
// short, the master going away in the middle of the task, the first try's
// answer coming after the retry, the first try refused, records of a newer
// version in the answers, and a retry's answers repeated just before the
// next frame is refused; a clean link whose answers take from 10 to 400 ms,
// one frame slow, the next quick; a lossy phase followed by a clean one;
// every answer held until the frame after its own came (later than the retry);
// a first try's refusal held until
// the next frame came; a retry's answers repeated just after the next frame,
// whose first try is lost; one request never answered, then a clean link;
// a keep-alive answered late by a busy master, the bus answers as quick as
// ever; answers quicker than the link's keep-alive, under load; the first try
// of each frame that goes once lost, the answers of the frame before it
// doubled and repeated just after it; and, where a
// table asks for it, every answer doubled while first tries are refused.
//
// Each row is an instance of the fault model the engine's answer rules are
// drawn from (myanswerwait.h): on a try, the bus or the master may
//   - lose it before the module (one request never answered, the master
//     going away, the first try of a frame that goes once lost);
//   - let it be carried out and lose its answers (every third answer lost,
//     a lossy phase);
//   - let it be carried out and hold its answers until the engine's next
//     frame reaches the peer (answers late, out of order, after the retry,
//     after the next frame, repeated before or after the next frame);
//   - let it be carried out and double its answers (every answer twice);
//   - refuse it at once, nothing done (first try refused);
//   - refuse it, nothing done, the refusal held the same way (a refusal
//     late, just after the next frame).
// They never carry out a refused or lost try, answer a frame never sent, or
// keep what was done to tell a resend from a new frame: the master carries
// out a PC-active command each time it reads it, whatever its command id.
// A row cut short or a newer record changes what an answer carries, not whose
// it is; the varied times and the late keep-alive are a clean link.
#include <QtTest>

#include "mastersimulator.h"
#include "myactsatonce.h"

enum class BadBusFault {
    None,
    DropEveryThird,
    Twice,
    Late,
    OutOfOrder,
    Short,
    MasterGone,
    Stale,
    RefusedOnce,
    NewerRecord,
    RepeatedLate,
    VariedTimes,
    LossyThenClean,
    TwiceAndRefused,
    AfterTheNextFrame,
    LateRefusal,
    RepeatBeforeALoss,
    OneUnanswered,
    LateKeepAlive,
    QuickerThanKeepAlive,
    RepeatAfterAFrameThatGoesOnce
};

// The request of the task OneUnanswered leaves unanswered.
constexpr int kUnansweredRequest = 2;

// Frames of the lossy phase of LossyThenClean: every third answer lost.
constexpr int kLossyPhaseFrames = 6;
Q_DECLARE_METATYPE(BadBusFault)

// `cutAt`: the bus frame the master goes away at, within the task.
inline void applyBadBusFault(MasterSimulator &master, BadBusFault fault, int cutAt = 2)
{
    MasterSimulator::Switches &sw = master.switches();
    switch (fault) {
    case BadBusFault::None:
        break;
    case BadBusFault::DropEveryThird:
        sw.dropEveryNth = 3;
        break;
    case BadBusFault::Twice:
        sw.answerTwice = true;
        break;
    case BadBusFault::Late:
        sw.delayMs = 1600; // past the 1 s and 1.5 s between the tries of the bus tasks
        break;
    case BadBusFault::OutOfOrder:
        sw.outOfOrder = true;
        break;
    case BadBusFault::Short:
        sw.shortAnswers = true;
        break;
    case BadBusFault::MasterGone:
        sw.closeAtFrame = cutAt;
        break;
    case BadBusFault::Stale:
        sw.staleAnswers = true;
        break;
    case BadBusFault::RefusedOnce:
        sw.refuseFirstTry = true;
        break;
    case BadBusFault::NewerRecord:
        sw.newerRecords = true;
        break;
    case BadBusFault::RepeatedLate:
        sw.repeatLateAnswers = true;
        break;
    case BadBusFault::VariedTimes:
        sw.variedMinMs = 10;
        sw.variedMaxMs = 400;
        break;
    case BadBusFault::LossyThenClean:
        sw.dropEveryNth = 3;
        sw.faultsForFrames = kLossyPhaseFrames;
        break;
    case BadBusFault::TwiceAndRefused:
        sw.answerTwice = true;
        sw.refuseFirstTry = true;
        break;
    case BadBusFault::AfterTheNextFrame:
        sw.answersAfterTheNextFrame = true;
        break;
    case BadBusFault::LateRefusal:
        sw.lateRefusals = true;
        break;
    case BadBusFault::RepeatBeforeALoss:
        sw.repeatBeforeALoss = true;
        break;
    case BadBusFault::OneUnanswered:
        sw.unansweredRequest = kUnansweredRequest;
        break;
    case BadBusFault::LateKeepAlive:
        sw.busyOnFirstKeepAliveMs = 100; // later than the bus answers come
        break;
    case BadBusFault::QuickerThanKeepAlive:
        master.loadCpu(2);
        break;
    case BadBusFault::RepeatAfterAFrameThatGoesOnce:
        sw.repeatAfterAFrameThatGoesOnce = [](const MyFrameDec &frame) { return MyActsAtOnce::actsAtOnce(frame); };
        break;
    }
}

// Every fault with the name of its row, the clean link first.
inline QList<QPair<const char *, BadBusFault>> badBusFaults()
{
    return {{"clean link", BadBusFault::None},
            {"every third answer lost", BadBusFault::DropEveryThird},
            {"every answer twice", BadBusFault::Twice},
            {"answers late", BadBusFault::Late},
            {"answers out of order", BadBusFault::OutOfOrder},
            {"answers cut short", BadBusFault::Short},
            {"master goes away", BadBusFault::MasterGone},
            {"answers after the retry", BadBusFault::Stale},
            {"first try refused", BadBusFault::RefusedOnce},
            {"records of a newer version", BadBusFault::NewerRecord},
            {"a retry's answers repeated before the next frame, refused", BadBusFault::RepeatedLate},
            {"answer times varying from 10 to 400 ms", BadBusFault::VariedTimes},
            {"a lossy phase, then a clean one", BadBusFault::LossyThenClean},
            {"every answer later than the retry, after the next frame", BadBusFault::AfterTheNextFrame},
            {"a refusal late, just after the next frame", BadBusFault::LateRefusal},
            {"a retry's answers repeated before the next frame, lost", BadBusFault::RepeatBeforeALoss},
            {"one request the peer never answers, then a clean link", BadBusFault::OneUnanswered},
            {"one keep-alive answer late", BadBusFault::LateKeepAlive},
            {"answers sooner than the smallest ping", BadBusFault::QuickerThanKeepAlive},
            {"an earlier frame's answers repeated after a frame that goes once",
             BadBusFault::RepeatAfterAFrameThatGoesOnce}};
}

// The rows on which every task ends as on a steady link.
inline bool endsAsOnASteadyLink(BadBusFault fault)
{
    return fault == BadBusFault::None || fault == BadBusFault::VariedTimes || fault == BadBusFault::LateKeepAlive
        || fault == BadBusFault::QuickerThanKeepAlive;
}

// Frames written again on a link that loses nothing: every frame after a
// first one byte for byte the same (the program's own acknowledgements
// aside), over the whole task on a steady link, over the clean phase of a
// lossy-then-clean one. There a frame first written in the lossy phase may
// be resent, and the frames after the last lost answer may go once more:
// their acknowledgements are byte for byte the earlier frame's possible
// repeats, which stay owed for a whole wait after its last try, so the
// clean phase is counted from the third distinct frame after it. After a
// request never answered, no frame goes twice: the clean phase begins with
// the first request after it. -1 on the rows with no clean phase.
inline int framesWrittenAgainOnACleanLink(const MasterSimulator &master, BadBusFault fault)
{
    const QList<MyFrameDec> &frames = master.receivedFrames();
    int from = 0;
    if (fault == BadBusFault::LossyThenClean) {
        from = master.cleanPhaseStart() < 0 ? frames.size() : master.cleanPhaseStart();
        for (int distinct = 0; from < frames.size() && distinct < 3; ++from)
            if (from + 1 < frames.size() && frames.at(from + 1) != frames.at(from)
                && frames.at(from + 1).getCommand() != MyFrameDecEnum::COACKN)
                ++distinct;
    } else if (fault == BadBusFault::OneUnanswered) {
        from = master.cleanPhaseStart() < 0 ? frames.size() : master.cleanPhaseStart();
    } else if (!endsAsOnASteadyLink(fault)) {
        return -1;
    }
    int again = 0;
    for (int i = from + 1; i < frames.size(); ++i)
        if (frames.at(i) == frames.at(i - 1) && frames.at(i).getCommand() != MyFrameDecEnum::COACKN)
            ++again;
    return again;
}

// The rows of a `fault` column; the clean row runs first, so a table can
// keep the frames every good run sends. `combined`: one more row, each
// answer doubled, the refusal of a first try included.
inline void addBadBusRows(bool combined = false)
{
    QTest::addColumn<BadBusFault>("fault");
    for (const auto &row : badBusFaults())
        QTest::newRow(row.first) << row.second;
    if (combined)
        QTest::newRow("every answer twice, first try refused") << BadBusFault::TwiceAndRefused;
}

#endif // BADBUS_H
