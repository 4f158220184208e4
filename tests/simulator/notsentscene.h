#ifndef NOTSENTSCENE_H
#define NOTSENTSCENE_H

// The two ways a dialog meets "not sent" on a module it shares with another
// sender.
// - Replaced::AnotherSenders (play): the module leaves a write unanswered, so
//   another sender's next write to it first asks the module what no earlier
//   frame awaits; while it waits so, what the dialog sends (`dialogSends`)
//   takes its place, and the engine tells every listener "not sent" for the
//   other sender's write. That leaves the dialog's work as it was.
// - Replaced::Own (tellOwnNotSent): the dialog's frame, the one the engine
//   awaits, is told "not sent", as when another sender's frame took its place
//   while it was held: the dialog's wait for it ends, and it says so.
#include <QtTest>

#include <functional>

#include "ModuleObj/qbasemodule.h"
#include "mastersimulator.h"
#include "myframedecenum.h"
#include "mytreatcompc.h"

namespace NotSentScene {

enum class Replaced { AnotherSenders, Own };

// Plays the other sender's scene on `module`; the frame told "not sent",
// invalid (and the test failed) when the scene did not come about. `module`
// is answered again afterwards.
inline MyFrameDec play(MyTreatComPc *engine, MasterSimulator &master, QBaseModule *module,
                       const std::function<void()> &dialogSends)
{
    using E = MyFrameDecEnum;
    // another sender's parameter write, of a block no dialog here writes
    const QByteArray kOtherWrite = QByteArrayLiteral("\x7e\x01");
    QList<MyFrameDec> notSent;
    MyFrameDec earlier;
    MyFrameDec other;
    bool held = false;
    bool sendFailed = false;
    QObject context;
    QObject::connect(engine, &MyTreatComPc::errorSendFrame, &context,
                     [&](MyTreatComPc::ComError error, const MyFrameDec &frame) {
                         if (error == MyTreatComPc::ErrorTaskNotSent)
                             notSent << frame;
                         if (error != MyTreatComPc::ErrorTaskNoAnswer || held || !(frame == earlier))
                             return;
                         held = true;
                         master.switches().dropFrames = false;
                         sendFailed = engine->sendFrameToModule(E::COSETDATA, module, kOtherWrite,
                                                                engine->getRetryDefault().expecting(E::COACKN),
                                                                other, 4)
                                      != MyTreatComPc::NoError;
                         dialogSends();
                     });
    MyTreatComPc::retryParams quick = engine->getRetryDefault().expecting(E::COACKN);
    quick.timeUnit = 2;
    quick.maxRetries = 1;
    master.switches().dropFrames = true;
    const auto answerAgain = qScopeGuard([&] { master.switches().dropFrames = false; });
    if (engine->sendFrameToModule(E::COSETDATA, module, kOtherWrite, quick, earlier, 4)
        != MyTreatComPc::NoError) {
        QTest::qFail("the unanswered frame could not be sent", __FILE__, __LINE__);
        return MyFrameDec();
    }
    if (!QTest::qWaitFor([&] { return !notSent.isEmpty(); }, 15000) || sendFailed) {
        QTest::qFail(held ? "no frame was told not sent" : "the unanswered frame was never given up", __FILE__,
                     __LINE__);
        return MyFrameDec();
    }
    if (!(notSent.first() == other && notSent.size() == 1)) {
        QTest::qFail("not the other sender's frame was told not sent", __FILE__, __LINE__);
        return MyFrameDec();
    }
    return notSent.first();
}

// Tells "not sent" for the frame the engine awaits, as the engine numbered
// it; false (and the test failed) when it awaits none of a send call's.
inline bool tellOwnNotSent(MyTreatComPc *engine)
{
    const MyFrameDec awaited = engine->getAwaitedFrame();
    if (!engine->isWaiting() || !awaited.isValid() || awaited.sendNumber() == 0) {
        QTest::qFail("the engine awaits no numbered frame", __FILE__, __LINE__);
        return false;
    }
    emit engine->errorSendFrame(MyTreatComPc::ErrorTaskNotSent, awaited);
    return true;
}

// Plays `replaced`: the frame told "not sent", invalid when the scene did
// not come about. `dialogSends` starts the dialog's work; for its own frame
// `awaiting` then says when the engine awaits the dialog's frame to tell.
inline MyFrameDec play(MyTreatComPc *engine, MasterSimulator &master, QBaseModule *module, Replaced replaced,
                       const std::function<void()> &dialogSends, const std::function<bool()> &awaiting)
{
    if (replaced == Replaced::AnotherSenders)
        return play(engine, master, module, dialogSends);
    dialogSends();
    if (!QTest::qWaitFor(awaiting, 15000)) {
        QTest::qFail("the dialog's frame was never awaited", __FILE__, __LINE__);
        return MyFrameDec();
    }
    const MyFrameDec awaited = engine->getAwaitedFrame();
    return tellOwnNotSent(engine) ? awaited : MyFrameDec();
}

inline QByteArray rowName(Replaced replaced)
{
    return replaced == Replaced::Own ? QByteArrayLiteral("its own frame replaced")
                                     : QByteArrayLiteral("another sender's frame replaced");
}

// The two scenes as rows of a column "replaced".
inline void addRows()
{
    QTest::addColumn<Replaced>("replaced");
    for (Replaced replaced : {Replaced::AnotherSenders, Replaced::Own})
        QTest::newRow(rowName(replaced).constData()) << replaced;
}

// The rows of a read of the hello, then the operating time, as an output
// module's dialog makes it at opening: a column "awaited", the request of
// the read's own that is told.
inline void addHelloAndTimeRows()
{
    using E = MyFrameDecEnum;
    QTest::addColumn<Replaced>("replaced");
    QTest::addColumn<int>("awaited");
    QTest::newRow("another sender's frame replaced by the hello") << Replaced::AnotherSenders << int(E::COREADLOCALADR);
    QTest::newRow("its own hello") << Replaced::Own << int(E::COREADLOCALADR);
    QTest::newRow("its own operating time request") << Replaced::Own << int(E::COTIMEOUTPUT);
}

} // namespace NotSentScene

Q_DECLARE_METATYPE(NotSentScene::Replaced)

#endif // NOTSENTSCENE_H
