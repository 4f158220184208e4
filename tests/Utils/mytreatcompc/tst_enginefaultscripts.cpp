#include <QtTest>

#include <functional>
#include <memory>

#include "enginetestfixture.h"
#include "myactsatonce.h"
#include "myframeconstants.h"

using E = MyFrameDecEnum;

namespace {

constexpr quint32 kModule = 0x2E000010;
constexpr quint8 kMeter = 0x2E, kSettingsBlock = 0x04, kDataBlock = 0x03;

// What the bus and the master may do to one try of a frame (the fault model
// of the engine's answer rules): each script gives every try one of them.
enum class Behaviour {
    Done,
    AnswersLost,
    AnswersHeld,
    AnswersHeldPastNext,
    AnswersTwice,
    Refused,
    RefusalHeld,
    RefusalHeldPastNext,
    LostBefore
};

// What reaches the engine, and when: at once, as the engine's next frame
// reaches the module (before that frame's answers), or after that frame's
// answers.
enum class Goes { Nothing, Answers, Refusal };
enum class When { Now, WithTheNext, AfterTheNext };

struct BehaviourRow {
    Behaviour behaviour;
    const char *name;
    bool reaches;    // the try reaches the module
    bool carriedOut; // the module carries the try out
    Goes goes;
    int copies;
    When when;
};

const BehaviourRow kModel[] = {
    {Behaviour::Done, "answered", true, true, Goes::Answers, 1, When::Now},
    {Behaviour::AnswersLost, "answers lost", true, true, Goes::Nothing, 0, When::Now},
    {Behaviour::AnswersHeld, "answers held until the next frame", true, true, Goes::Answers, 1, When::WithTheNext},
    {Behaviour::AnswersHeldPastNext, "answers held until the next frame was answered", true, true, Goes::Answers, 1,
     When::AfterTheNext},
    {Behaviour::AnswersTwice, "answers doubled", true, true, Goes::Answers, 2, When::Now},
    {Behaviour::Refused, "refused", true, false, Goes::Refusal, 1, When::Now},
    {Behaviour::RefusalHeld, "refusal held until the next frame", true, false, Goes::Refusal, 1, When::WithTheNext},
    {Behaviour::RefusalHeldPastNext, "refusal held until the next frame was answered", true, false, Goes::Refusal, 1,
     When::AfterTheNext},
    {Behaviour::LostBefore, "lost before the module", false, false, Goes::Nothing, 0, When::Now},
};

const BehaviourRow &rowOf(Behaviour behaviour)
{
    for (const BehaviourRow &row : kModel)
        if (row.behaviour == behaviour)
            return row;
    return kModel[0];
}

// The frames a task sends one module: a setting written, data asked, and a
// frame the module carries out the moment it reads it.
enum class Kind { Write, Data, Once };
const Kind kKinds[] = {Kind::Write, Kind::Data, Kind::Once};

const char *kindName(Kind kind)
{
    switch (kind) {
    case Kind::Write:
        return "write";
    case Kind::Data:
        return "data";
    case Kind::Once:
        return "restart";
    }
    return "";
}

MyFrameDec frameOf(Kind kind, int index, E::HDR_TxRxType pcType)
{
    MyFrameDec f;
    QByteArray data;
    int command = E::CORESETSOFT;
    switch (kind) {
    case Kind::Write:
        command = E::COSETDATA;
        data = QByteArray(1, char(kMeter)) + char(kSettingsBlock) + char(index) + MyFrameConstants::guardWord();
        break;
    case Kind::Data:
        command = E::COASKDATA;
        data = QByteArray(1, char(kMeter)) + char(kDataBlock);
        break;
    case Kind::Once:
        data = MyFrameConstants::guardWord();
        break;
    }
    f.buildFrame(1, 4, 0x18, 0x20, pcType, E::TXRX_ADDRESSED, 0, kModule, command, data);
    f.fillMissingRxAddress(1, kModule);
    f.validateFrame(true);
    return f;
}

struct Script {
    QList<Kind> kinds;
    QList<QList<Behaviour>> tries; // per frame, per try; a try past the list is answered
    // the second frame goes as soon as the first one's first try went,
    // before any answer came (a caller that goes on without waiting)
    bool replaced = false;
    // the module answers neither its version nor its hello (the probes)
    bool probesUnanswered = false;
    QString name() const
    {
        QStringList parts;
        for (int i = 0; i < kinds.size(); ++i) {
            QStringList t;
            for (Behaviour b : tries.at(i))
                t << QString::fromLatin1(rowOf(b).name);
            parts << QStringLiteral("%1 (%2)").arg(QString::fromLatin1(kindName(kinds.at(i))), t.join(QLatin1String(", ")));
        }
        return parts.join(replaced ? QLatin1String(" / replaced by ") : QLatin1String(" / "))
             + (probesUnanswered ? QStringLiteral(", probes unanswered") : QString());
    }
};

// A try the module answered at once ends its frame's tries; every other
// behaviour leaves the engine a try to send again.
bool answeredAtOnce(const BehaviourRow &row)
{
    return row.goes == Goes::Answers && row.when == When::Now && row.copies > 0;
}

// The tries of a frame that asks or writes, as the engine's default gives
// them (the test checks it against the engine).
constexpr int kTriesOfAFrame = 4;

// The small scope of the model, every script of it once (a try a script
// does not name is answered):
// - one to three frames of any kind, each one's first try in every
//   behaviour;
// - one or two frames, the first one's first two tries in every behaviour
//   that leaves a second, the next one's first in every behaviour;
// - one frame that asks or writes, each of its tries in every behaviour
//   that leaves another.
QList<Script> allScripts()
{
    QList<Script> scripts;
    std::function<void(Script)> grow = [&](Script s) {
        if (!s.kinds.isEmpty())
            scripts << s;
        if (s.kinds.size() == 3)
            return;
        for (Kind kind : kKinds)
            for (const BehaviourRow &row : kModel) {
                Script next = s;
                next.kinds << kind;
                next.tries << QList<Behaviour>{row.behaviour};
                grow(next);
            }
    };
    grow(Script());
    for (Kind kind : kKinds)
        for (const BehaviourRow &first : kModel)
            for (const BehaviourRow &second : kModel) {
                // a second try answered at once is the script of one try
                if (answeredAtOnce(first) || second.behaviour == Behaviour::Done)
                    continue;
                scripts << Script{{kind}, {{first.behaviour, second.behaviour}}};
                for (Kind then : kKinds)
                    for (const BehaviourRow &next : kModel)
                        scripts << Script{{kind, then}, {{first.behaviour, second.behaviour}, {next.behaviour}}};
            }
    std::function<void(Kind, QList<Behaviour>)> everyTry = [&](Kind kind, QList<Behaviour> tries) {
        if (tries.size() == kTriesOfAFrame) {
            scripts << Script{{kind}, {tries}};
            return;
        }
        for (const BehaviourRow &row : kModel)
            if (!answeredAtOnce(row))
                everyTry(kind, tries + QList<Behaviour>{row.behaviour});
    };
    for (Kind kind : kKinds)
        if (kind != Kind::Once)
            everyTry(kind, {});
    return scripts;
}

// The module as the script plays it: every try of the engine's is taken by
// the behaviour the script gives it, and what the module carried out is
// counted, frame by frame.
class ScriptedModule : public QObject {
public:
    explicit ScriptedModule(MasterSimulator &master) : m_master(master)
    {
        master.switches().dropFrames = true; // the simulator's own answers stay out
        connect(&master, &MasterSimulator::frameReceived, this, &ScriptedModule::onFrame);
    }

    void start(const Script &script)
    {
        m_script = script;
        m_current = -1;
        m_texts = QVector<QByteArray>(script.kinds.size());
        m_held.clear();
        m_heldPastNext.clear();
        ++m_holdRun;
        tries = QVector<int>(script.kinds.size(), 0);
        executed = QVector<int>(script.kinds.size(), 0);
    }
    void frameGoes(int index, const MyFrameDec &frame)
    {
        m_current = index;
        m_texts[index] = frame.getFrame(E::FORMAT_ASCII);
    }
    void stop()
    {
        m_current = -1;
        m_held.clear();
        m_heldPastNext.clear();
        ++m_holdRun;
    }

    QVector<int> tries;
    QVector<int> executed;

private:
    static constexpr int kHoldMs = 250; // when no frame follows

    MyFrameDec answer(const MyFrameDec &request, int command, const QByteArray &data) const
    {
        MyFrameDec a;
        a.setAnswerHeader(request.getHeader(), kModule);
        a.setHdrBits56(0x60);
        a.setCommandAndData(command, data);
        a.validateFrame(true);
        return a;
    }

    void send(const QList<MyFrameDec> &frames)
    {
        for (const MyFrameDec &f : frames)
            m_master.sendFrame(f);
    }

    // held until the next frame comes, or a while when none follows
    void hold(QList<MyFrameDec> &into, const QList<MyFrameDec> &frames)
    {
        into += frames;
        const int run = ++m_holdRun;
        QTimer::singleShot(kHoldMs, this, [this, &into, run] {
            if (run != m_holdRun)
                return;
            const QList<MyFrameDec> held = into;
            into.clear();
            send(held);
        });
    }

    void releaseHeld()
    {
        const QList<MyFrameDec> held = m_held;
        m_held.clear();
        ++m_holdRun;
        send(held);
    }

    void onFrame(const MyFrameDec &request)
    {
        if (request.getCommand() == E::COACKN || request.getRxType() != E::TXRX_ADDRESSED
            || request.getRxAbsAddress() != kModule || m_current < 0)
            return;
        if (request.getCommand() == E::COASKVERSION || request.getCommand() == E::COHELLO) {
            // the module's version or hello, asked before a frame whose
            // module may still answer an earlier one: it reaches the module
            // as any frame, and what was held comes with its answer
            releaseHeld();
            const QList<MyFrameDec> late = m_heldPastNext;
            m_heldPastNext.clear();
            const auto sendLate = qScopeGuard([this, late] { send(late); });
            if (m_script.probesUnanswered)
                return;
            if (request.getCommand() == E::COASKVERSION)
                send({answer(request, E::COVERSION, QByteArrayLiteral("2.1.0"))});
            else
                send({answer(request, E::COHELLO, QByteArray::fromHex("0001") + QByteArrayLiteral("2.1.0"))});
            return;
        }
        // a try is the latest frame's of its bytes: a frame replaced before
        // its answers came is still tried after the one that took its place
        int k = m_current;
        const QByteArray text = request.getFrame(E::FORMAT_ASCII);
        while (k > 0 && m_texts.at(k) != text)
            --k;
        if (m_texts.at(k) != text)
            k = m_current;
        const int t = tries[k]++;
        const QList<Behaviour> &given = m_script.tries.at(k);
        const BehaviourRow &b = rowOf(t < given.size() ? given.at(t) : Behaviour::Done);
        if (!b.reaches)
            return;
        // what was held goes out as this frame comes, before its own answers
        // or after them
        releaseHeld();
        const QList<MyFrameDec> late = m_heldPastNext;
        m_heldPastNext.clear();
        const auto sendLate = qScopeGuard([this, late] { send(late); });
        executed[k] += b.carriedOut ? 1 : 0;
        QList<MyFrameDec> one;
        if (b.goes == Goes::Refusal)
            one << answer(request, E::CONACK, QByteArray(1, char(E::ERRBUSY)));
        if (b.goes == Goes::Answers) {
            one << answer(request, E::COACKN, QByteArray());
            if (m_script.kinds.at(k) == Kind::Data)
                one << answer(request, E::CODATA,
                              QByteArray(1, char(kMeter)) + char(kDataBlock) + char(k) + char(t));
        }
        QList<MyFrameDec> out;
        for (int i = 0; i < b.copies; ++i)
            out += one;
        switch (b.when) {
        case When::Now:
            send(out);
            break;
        case When::WithTheNext:
            hold(m_held, out);
            break;
        case When::AfterTheNext:
            hold(m_heldPastNext, out);
            break;
        }
    }

    MasterSimulator &m_master;
    Script m_script;
    int m_current = -1;
    QVector<QByteArray> m_texts; // each frame's bytes, once it went
    QList<MyFrameDec> m_held;
    QList<MyFrameDec> m_heldPastNext;
    int m_holdRun = 0;
};

// How each frame of a script ended, as its caller heard it.
struct FrameEnd {
    bool ended = false;
    bool done = false;      // its awaited answer reached the caller
    bool notKnown = false;  // that answer may be a repeat of an earlier one's
    bool noAnswer = false;  // the wait ran out
    QString told;           // what the engine tells of it then
    QByteArray data;        // the data handed over
};

// One engine and its module, running scripts one after the other as a task
// would: each frame goes once the one before it ended, from the slot that
// heard its end.
class Lane : public QObject {
public:
    Lane() : module(fixture.master()) {}

    bool connect()
    {
        if (!fixture.connect())
            return false;
        QObject::connect(&fixture.engine(), &MyTreatComPc::newFrameReceived, this, &Lane::onAnswer);
        QObject::connect(&fixture.engine(), &MyTreatComPc::errorSendFrame, this,
                         [this](MyTreatComPc::ComError error, const MyFrameDec &frame) {
                             if (error == MyTreatComPc::ErrorTaskNoAnswer && m_frame >= 0) {
                                 ends[m_frame].told = fixture.engine().getComErrorText(error, frame);
                                 endFrame(false);
                             }
                         });
        return true;
    }

    // Runs `script`; `finished` is called once its last frame ended and the
    // answers it left owed can no longer come.
    void run(const Script &script, std::function<void()> finished)
    {
        m_script = script;
        m_finished = std::move(finished);
        ends = QVector<FrameEnd>(script.kinds.size());
        module.start(script);
        m_frame = -1;
        next();
    }

    EngineFixture fixture;
    ScriptedModule module;
    QVector<FrameEnd> ends;

    static MyTreatComPc::retryParams paramsOf(Kind kind, const MyTreatComPc::retryParams &preset)
    {
        MyTreatComPc::retryParams p = kind == Kind::Data ? preset.expecting(E::CODATA, kMeter, kDataBlock)
                                                         : preset.expecting(E::COACKN);
        p.timeUnit = 2; // 120 ms between the tries
        return p;
    }

private:
    void next()
    {
        ++m_frame;
        if (m_frame >= m_script.kinds.size()) {
            m_frame = -1;
            // what the last frames owe can no longer come after this
            QTimer::singleShot(800, this, [this] {
                module.stop();
                m_finished();
            });
            return;
        }
        // far past the frame's whole wait and a hold for an earlier one's
        const int frame = m_frame;
        const int run = ++m_run;
        QTimer::singleShot(kBoundMs, this, [this, frame, run] {
            if (run == m_run && m_frame == frame && !ends.at(frame).ended) {
                m_frame = -1;
                module.stop();
                m_finished();
            }
        });
        const Kind kind = m_script.kinds.at(m_frame);
        m_awaited = frameOf(kind, m_frame, fixture.engine().getPcComType());
        module.frameGoes(m_frame, m_awaited);
        if (fixture.engine().sendFrame(m_awaited, paramsOf(kind, fixture.engine().getRetryDefault()))
            != MyTreatComPc::NoError) {
            endFrame(false);
            return;
        }
        // its caller goes on at once: told neither done nor failed
        if (m_frame == 0 && m_script.replaced && m_script.kinds.size() > 1) {
            ends[0].ended = true;
            next();
        }
    }

    void onAnswer(const MyFrameDec &frame)
    {
        if (m_frame < 0 || frame.getCommand() == E::CONACK)
            return;
        const Kind kind = m_script.kinds.at(m_frame);
        const bool awaited = kind == Kind::Data ? frame.getCommand() == E::CODATA : frame.getCommand() == E::COACKN;
        if (!awaited || fixture.engine().isWaiting())
            return;
        FrameEnd &end = ends[m_frame];
        end.data = frame.getData();
        end.notKnown = fixture.engine().answerMayBeARepeat();
        endFrame(true);
    }

    void endFrame(bool done)
    {
        FrameEnd &end = ends[m_frame];
        if (end.ended)
            return;
        end.ended = true;
        end.done = done;
        end.noAnswer = !done;
        next();
    }

    static constexpr int kBoundMs = 5000;
    Script m_script;
    std::function<void()> m_finished;
    int m_frame = -1;
    int m_run = 0;
    MyFrameDec m_awaited;
};

// What broke in one script, empty when it kept every promise.
QStringList brokenPromises(const Script &s, const Lane &lane)
{
    QStringList broken;
    // every try so far answered at once, exactly: nothing the bytes leave open
    bool cleanSoFar = true;
    for (int k = 0; k < s.kinds.size(); ++k) {
        const FrameEnd &end = lane.ends.at(k);
        const int executed = lane.module.executed.at(k);
        const QString frame = QStringLiteral("frame %1 (%2)").arg(k + 1).arg(QString::fromLatin1(kindName(s.kinds.at(k))));
        if (!end.ended) {
            broken << frame + QStringLiteral(" never ended");
            continue;
        }
        if (s.kinds.at(k) == Kind::Once && executed > 1)
            broken << frame + QStringLiteral(" carried out %1 times").arg(executed);
        if (end.done && !end.notKnown && executed == 0)
            broken << frame + QStringLiteral(" told done, never carried out");
        // a frame that acts, carried out with every answer lost, is told it
        // may have been (a request answered by nothing did nothing)
        if (s.kinds.at(k) != Kind::Data && executed > 0 && end.noAnswer && !end.told.contains(QLatin1String("may"))
            && !end.told.contains(QLatin1String("not known")))
            broken << frame + QStringLiteral(" carried out, told \"%1\"").arg(end.told);
        // the data handed over is its own request's: the module names the
        // frame it answers in the third byte
        if (s.kinds.at(k) == Kind::Data && end.done && !end.notKnown
            && (end.data.size() < 4 || end.data.at(1) != char(kDataBlock) || end.data.at(2) != char(k)))
            broken << frame + QStringLiteral(" handed another request's data");
        // a frame whose every try was answered at once goes no more than once
        const QList<Behaviour> &given = s.tries.at(k);
        bool everyTryAnswered = true;
        for (int t = 0; t < lane.module.tries.at(k) && t < given.size(); ++t)
            everyTryAnswered = everyTryAnswered && given.at(t) == Behaviour::Done;
        // (a module that answers no probe leaves an acknowledgement the
        // earlier frame may still owe undecided: the frame goes again)
        if (everyTryAnswered && lane.module.tries.at(k) > 1 && !s.probesUnanswered)
            broken << frame + QStringLiteral(" answered at once, written %1 times").arg(lane.module.tries.at(k));
        cleanSoFar = cleanSoFar && everyTryAnswered && lane.module.tries.at(k) > 0;
        if (cleanSoFar && end.notKnown)
            broken << frame + QStringLiteral(" told not known on a link that answered every try at once");
    }
    return broken;
}

constexpr int kLanes = 64;

// Runs `scripts` side by side, each on a lane once the one before on it
// finished: what each script broke, or why they could not run.
QStringList runScripts(const QList<Script> &scripts)
{
    // the scripts mostly wait on the engine's retry periods: many run side by side
    const int lanes = qMin(kLanes, int(scripts.size()));
    const int limit = scripts.size();
    std::vector<std::unique_ptr<Lane>> pool;
    for (int i = 0; i < lanes; ++i) {
        pool.emplace_back(new Lane);
        if (!pool.back()->connect())
            return {QStringLiteral("a lane could not connect")};
    }
    if (pool.front()->fixture.engine().getRetryDefault().maxRetries + 1 != kTriesOfAFrame)
        return {QStringLiteral("the engine's tries are not the scripts' %1").arg(kTriesOfAFrame)};
    int nextScript = 0;
    int finished = 0;
    QStringList failures;
    std::function<void(Lane *)> feed = [&](Lane *lane) {
        if (nextScript >= limit)
            return;
        const int index = nextScript++;
        lane->run(scripts.at(index), [&, lane, index] {
            const QStringList broken = brokenPromises(scripts.at(index), *lane);
            if (!broken.isEmpty())
                failures << scripts.at(index).name() + QStringLiteral(": ") + broken.join(QLatin1String("; "));
            ++finished;
            QTimer::singleShot(0, lane, [&, lane] { feed(lane); });
        });
    };
    for (auto &lane : pool)
        feed(lane.get());
    if (!QTest::qWaitFor([&] { return finished == limit; }, 3600000))
        failures << QStringLiteral("%1 of %2 scripts did not finish").arg(limit - finished).arg(limit);
    for (const QString &f : qAsConst(failures))
        fprintf(stderr, "%s\n", qPrintable(f));
    return failures;
}

// The scripts run, each one checked: the test fails on any broken promise.
void keepThePromises(const QList<Script> &scripts)
{
    const QStringList failures = runScripts(scripts);
    QVERIFY2(failures.isEmpty(),
             qPrintable(QStringLiteral("%1 of %2 scripts broke a promise").arg(failures.size()).arg(scripts.size())));
}

} // namespace

// Every script of a small scope of the fault model through the real engine:
// a frame that goes once is carried out at most once, nothing is told done
// that was not carried out, nothing carried out is told failed without
// "may" or "not known", the data handed over is its own request's, a frame
// whose every try was answered at once is written once, and every frame
// ends.
class TestEngineFaultScripts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyScriptKeepsThePromises_data();
    void everyScriptKeepsThePromises();
    void aWriteReplacedBeforeAnyAnswerKeepsItsAnswers_data();
    void aWriteReplacedBeforeAnyAnswerKeepsItsAnswers();
    void aModuleSilentToTheProbesLeavesTheRulesToDecide_data();
    void aModuleSilentToTheProbesLeavesTheRulesToDecide();
    void aGivenUpFramesLateAnswerIsNoLaterFramesOwn_data();
    void aGivenUpFramesLateAnswerIsNoLaterFramesOwn();
    void aFrameReplacedBeforeItWentIsToldNotSent_data();
    void aFrameReplacedBeforeItWentIsToldNotSent();
};

void TestEngineFaultScripts::initTestCase()
{
    // thousands of frames: the engine's line for each would drown the report
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg && type != QtWarningMsg)
            fprintf(stderr, "%s\n", qPrintable(text));
    });
}

// A row for each kind of first frame, what its first try meets, and the
// kind of frame after it (none: the frame alone).
void TestEngineFaultScripts::everyScriptKeepsThePromises_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<int>("then");
    for (Kind kind : kKinds)
        for (const BehaviourRow &row : kModel)
            for (int then = -1; then < int(sizeof(kKinds) / sizeof(kKinds[0])); ++then)
                QTest::newRow(qPrintable(QStringLiteral("%1 first, %2, %3")
                                             .arg(QString::fromLatin1(kindName(kind)), QString::fromLatin1(row.name),
                                                  then < 0 ? QStringLiteral("alone")
                                                           : QStringLiteral("then ")
                                                               + QString::fromLatin1(kindName(kKinds[then])))))
                    << int(kind) << int(row.behaviour) << (then < 0 ? -1 : int(kKinds[then]));
}

void TestEngineFaultScripts::everyScriptKeepsThePromises()
{
    QFETCH(int, kind);
    QFETCH(int, behaviour);
    QFETCH(int, then);
    QList<Script> scripts;
    static const QList<Script> all = allScripts();
    for (const Script &s : all)
        if (int(s.kinds.first()) == kind && int(s.tries.first().first()) == behaviour
            && (s.kinds.size() == 1 ? then < 0 : int(s.kinds.at(1)) == then))
            scripts << s;
    QVERIFY(!scripts.isEmpty());
    keepThePromises(scripts);
}

// A write whose caller went on as its first try went: the next frame to the
// module took its place before any answer came. The write's answers, as
// every behaviour of the model gives them, are the write's, not the next
// frame's, whatever the next frame's own first try meets.
void TestEngineFaultScripts::aWriteReplacedBeforeAnyAnswerKeepsItsAnswers_data()
{
    QTest::addColumn<int>("then");
    for (Kind then : kKinds)
        QTest::newRow(qPrintable(QStringLiteral("write replaced by %1").arg(QString::fromLatin1(kindName(then)))))
            << int(then);
}

void TestEngineFaultScripts::aWriteReplacedBeforeAnyAnswerKeepsItsAnswers()
{
    QFETCH(int, then);
    QList<Script> scripts;
    for (const BehaviourRow &first : kModel)
        for (const BehaviourRow &next : kModel) {
            Script s{{Kind::Write, Kind(then)}, {{first.behaviour}, {next.behaviour}}};
            s.replaced = true;
            scripts << s;
        }
    keepThePromises(scripts);
}

// A module that answers neither probe: what the earlier frame owes is left
// to the rules under the probes, and every promise still holds (a frame the
// bytes cannot settle is told not known, never done or failed on a guess).
void TestEngineFaultScripts::aModuleSilentToTheProbesLeavesTheRulesToDecide_data()
{
    QTest::addColumn<int>("first");
    for (Kind first : kKinds)
        QTest::newRow(qPrintable(QStringLiteral("%1 first").arg(QString::fromLatin1(kindName(first))))) << int(first);
}

void TestEngineFaultScripts::aModuleSilentToTheProbesLeavesTheRulesToDecide()
{
    QFETCH(int, first);
    QList<Script> scripts;
    for (Kind then : kKinds)
        for (const BehaviourRow &firstTry : kModel)
            for (const BehaviourRow &next : kModel) {
                Script s{{Kind(first), then}, {{firstTry.behaviour}, {next.behaviour}}};
                s.probesUnanswered = true;
                scripts << s;
            }
    keepThePromises(scripts);
}

// A frame that resends, given up: its tries but the last lost before the
// module, the last one's answers held until the next frame comes (or a
// while); the next frame's first tries lost before the module. The late
// answer is the given-up frame's, not the next one's, which goes again (a
// restart, which goes once, is left not done).
void TestEngineFaultScripts::aGivenUpFramesLateAnswerIsNoLaterFramesOwn_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("then");
    for (Kind first : kKinds)
        for (Kind then : kKinds)
            if (first != Kind::Once)
                QTest::newRow(qPrintable(QStringLiteral("%1 given up, then %2")
                                             .arg(QString::fromLatin1(kindName(first)), QString::fromLatin1(kindName(then)))))
                    << int(first) << int(then);
}

void TestEngineFaultScripts::aGivenUpFramesLateAnswerIsNoLaterFramesOwn()
{
    QFETCH(int, first);
    QFETCH(int, then);
    Lane lane;
    QVERIFY(lane.connect());
    const int tries = Lane::paramsOf(Kind(first), lane.fixture.engine().getRetryDefault()).maxRetries + 1;
    QList<Behaviour> givenUp;
    for (int t = 0; t + 1 < tries; ++t)
        givenUp << Behaviour::LostBefore;
    givenUp << Behaviour::AnswersHeld;
    // the next frame's tries lost until the held answers come on their own
    const Script script{{Kind(first), Kind(then)},
                        {givenUp, {Behaviour::LostBefore, Behaviour::LostBefore, Behaviour::LostBefore}}};
    bool finished = false;
    lane.run(script, [&] { finished = true; });
    QTRY_VERIFY_WITH_TIMEOUT(finished, 15000);
    QVERIFY(lane.ends.at(0).noAnswer);
    // the next frame is done by its own retry's answer, the data its own; a
    // restart, which goes once, is not done
    const FrameEnd &next = lane.ends.at(1);
    const bool once = Kind(then) == Kind::Once;
    QCOMPARE(next.done, !once);
    QCOMPARE(lane.module.executed.at(1), once ? 0 : 1);
    if (Kind(then) == Kind::Data)
        QCOMPARE(next.data.mid(1, 3), QByteArray(1, char(kDataBlock)) + char(1) + char(3));
}

// A frame given up unanswered, then a frame that goes once: it waits (behind
// probes of its module, or held while the given-up frame may still be
// refused) and another send takes its place before its first try went. It
// never goes, and its caller hears so; the frame that took its place goes,
// also where it is byte for byte the same, from another caller.
void TestEngineFaultScripts::aFrameReplacedBeforeItWentIsToldNotSent_data()
{
    QTest::addColumn<bool>("toTheMaster");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("replacing");
    for (Kind first : {Kind::Write, Kind::Data})
        for (Kind replacing : {Kind::Write, Kind::Data, Kind::Once})
            QTest::newRow(qPrintable(QStringLiteral("module, %1 given up, restart replaced by %2")
                                         .arg(QString::fromLatin1(kindName(first)), QString::fromLatin1(kindName(replacing)))))
                << false << int(first) << int(replacing);
    // the master's frames are not probed: the frame that goes once is held
    QTest::newRow("master, write given up, held write replaced by another") << true << int(Kind::Write) << int(Kind::Write);
}

void TestEngineFaultScripts::aFrameReplacedBeforeItWentIsToldNotSent()
{
    QFETCH(bool, toTheMaster);
    QFETCH(int, first);
    QFETCH(int, replacing);
    Lane lane;
    QVERIFY(lane.connect());
    FlakyEngine &engine = lane.fixture.engine();
    const E::HDR_TxRxType pc = engine.getPcComType();
    const MyTreatComPc::retryParams preset = engine.getRetryDefault();
    // the master simulator's own answers stay out: its frames go unanswered
    const auto toMaster = [pc](int index) {
        MyFrameDec f;
        f.buildFrame(1, 4, 0, 0x20, pc, E::TXRX_NOADDR_MASTER, 0, 0, E::COSETDATA,
                     QByteArray(1, char(kSettingsBlock)) + char(index) + MyFrameConstants::guardWord());
        return f;
    };
    MyTreatComPc::retryParams onceParams = Lane::paramsOf(toTheMaster ? Kind::Write : Kind::Once, preset);
    onceParams.resend = false;
    // numbered by its send
    MyFrameDec unsent = toTheMaster ? toMaster(1) : frameOf(Kind::Once, 1, pc);
    const MyFrameDec other = toTheMaster ? toMaster(2) : frameOf(Kind(replacing), 2, pc);
    const bool same = other.getFrame(E::FORMAT_ASCII) == unsent.getFrame(E::FORMAT_ASCII);
    int unsentWent = 0, otherWent = 0;
    QObject::connect(&lane.fixture.master(), &MasterSimulator::frameReceived, &lane, [&](const MyFrameDec &f) {
        const QByteArray text = f.getFrame(E::FORMAT_ASCII);
        otherWent += text == other.getFrame(E::FORMAT_ASCII) ? 1 : 0;
        unsentWent += !same && text == unsent.getFrame(E::FORMAT_ASCII) ? 1 : 0;
    });
    QList<MyFrameDec> notSent;
    bool replaced = false;
    QObject::connect(&engine, &MyTreatComPc::errorSendFrame, &lane,
                     [&](MyTreatComPc::ComError error, const MyFrameDec &frame) {
                         if (error == MyTreatComPc::ErrorTaskNotSent)
                             notSent << frame;
                         if (error != MyTreatComPc::ErrorTaskNoAnswer || replaced)
                             return;
                         // the first frame given up: the frame that goes once, then another in its place
                         replaced = true;
                         QCOMPARE(engine.sendFrame(unsent, onceParams), MyTreatComPc::NoError);
                         QVERIFY(engine.isWaiting());
                         QCOMPARE(engine.sendFrame(other, Lane::paramsOf(Kind(replacing), preset)), MyTreatComPc::NoError);
                     });
    bool finished = false;
    if (toTheMaster) {
        QCOMPARE(engine.sendFrame(toMaster(0), Lane::paramsOf(Kind::Write, preset)), MyTreatComPc::NoError);
        finished = true;
    } else {
        QList<Behaviour> lost;
        for (int t = 0; t < kTriesOfAFrame; ++t)
            lost << Behaviour::LostBefore;
        lane.run(Script{{Kind(first)}, {lost}}, [&] { finished = true; });
    }
    QTRY_VERIFY_WITH_TIMEOUT(replaced && !notSent.isEmpty() && finished, 15000);
    // the frame that took its place went and its wait is over: nothing is
    // left that could still send the one replaced
    QTRY_VERIFY_WITH_TIMEOUT(otherWent > 0 && !engine.isWaiting(), 5000);
    QCOMPARE(notSent.size(), 1);
    QCOMPARE(notSent.first().sendNumber(), unsent.sendNumber());
    QCOMPARE(notSent.first().getFrame(E::FORMAT_ASCII), unsent.getFrame(E::FORMAT_ASCII));
    QCOMPARE(unsentWent, 0);
    if (same)
        QCOMPARE(otherWent, 1);
    QCOMPARE(engine.getComErrorText(MyTreatComPc::ErrorTaskNotSent), QStringLiteral("Error Task Not Sent"));
}

QTEST_GUILESS_MAIN(TestEngineFaultScripts)
#include "tst_enginefaultscripts.moc"
