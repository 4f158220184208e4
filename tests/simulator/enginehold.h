#ifndef ENGINEHOLD_H
#define ENGINEHOLD_H

// What a dialog's bus task leaves behind once it has ended, whatever the
// ending: no receiver of the engine's signals beyond those there were before
// the dialog opened, and no frame sent when the master's answers of the task
// come again afterwards (a doubled, late or stale answer after the end).
//
// Made before the dialog; `leftOver` once the task has ended.
#include <QMetaMethod>
#include <QScopeGuard>
#include <QSet>
#include <QtTest>

#include "mastersimulator.h"
#include "myframedecenum.h"
#include "mytreatcompc.h"

class EngineHold {
public:
    explicit EngineHold(MyTreatComPc *engine)
        : m_engine(engine), m_answers(engine, &MyTreatComPc::transfertFrame),
          m_links(engine, &MyTreatComPc::connectStateChanged), m_before(receivers(engine))
    {
    }

    // The receivers of each signal of the engine, by signature.
    static QMap<QByteArray, int> receivers(const MyTreatComPc *engine)
    {
        // QObject::receivers is protected; a member pointer taken through a
        // subclass reads it on any object.
        struct Peek : QObject {
            using QObject::receivers;
        };
        const auto count = &Peek::receivers;
        QMap<QByteArray, int> out;
        const QMetaObject &meta = MyTreatComPc::staticMetaObject;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            if (method.methodType() == QMetaMethod::Signal)
                out.insert(method.methodSignature(), (engine->*count)(QByteArray('2' + method.methodSignature())));
        }
        return out;
    }

    // A listener the dialog keeps for as long as it lives (one that shows
    // every frame, or the link's state), by the signal's signature.
    void keepsForItsLife(const char *signature) { ++m_before[QByteArray(signature)]; }

    // The engine signals that have more receivers than before the dialog.
    QStringList connectionsLeft() const
    {
        QStringList out;
        const QMap<QByteArray, int> now = receivers(m_engine);
        for (auto it = now.cbegin(); it != now.cend(); ++it)
            if (it.value() > m_before.value(it.key()))
                out << QStringLiteral("%1 +%2").arg(QString::fromLatin1(it.key())).arg(it.value() - m_before.value(it.key()));
        return out;
    }

    // Sends the master's frames of the task once more, waits until the
    // engine has passed them on and the program has run what they started,
    // then returns what the program sent for them. Frames of the test's own,
    // sent without retry before and after, bound the wait: the link keeps
    // the order, so everything sent before one has reached the master when
    // it arrives.
    QStringList sentAfterReplay(MasterSimulator &master)
    {
        // a master gone sends nothing more (over UDP the program may not know yet)
        if (!m_engine->isConnected() || master.openSessions() == 0)
            return {};
        for (const QList<QVariant> &change : qAsConst(m_links))
            if (!change.at(0).toBool())
                return {}; // the link the task ran on is gone: its answers cannot come again

        QList<MyFrameDec> replay;
        QSet<QByteArray> seen;
        for (const QList<QVariant> &args : qAsConst(m_answers)) {
            const MyFrameDec frame = args.at(0).value<MyFrameDec>();
            const QByteArray text = frame.getFrame(MyFrameDecEnum::FORMAT_ASCII);
            if (!seen.contains(text)) {
                seen.insert(text);
                replay << frame;
            }
        }
        // the test's frames leave the bad bus's counts and tries as they are:
        // a fault due at a later frame of the task stays there
        quint32 &faulty = master.switches().faultySerial;
        const quint32 kept = faulty;
        faulty = 0xFFFFFFFFu;
        const auto restore = qScopeGuard([&] { faulty = kept; });
        const int start = settle(master);
        if (start < 0)
            return {QStringLiteral("<the closing frame did not arrive>")};
        const int heard = m_answers.size();
        for (const MyFrameDec &frame : qAsConst(replay))
            master.sendFrame(frame);
        if (!QTest::qWaitFor([&] { return m_answers.size() >= heard + replay.size(); }, 10000))
            return {QStringLiteral("<the engine did not hear the frames again>")};
        // queued steps and zero timers of the dialog run now
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        const int end = settle(master);
        if (end < 0)
            return {QStringLiteral("<the closing frame did not arrive>")};
        QStringList out;
        const QList<MyFrameDec> &frames = master.receivedFrames();
        for (int i = start; i < end - 1; ++i) {
            const MyFrameDec &f = frames.at(i);
            if (f.getCommand() != MyFrameDecEnum::COACKN && !isMark(f)) // the engine's own acknowledgements
                out << MyFrameDecEnum::commandToString(f.getCommand())
                           + (f.getRxType() == MyFrameDecEnum::TXRX_ADDRESSED
                                  ? QStringLiteral(" to %1").arg(f.getRxAbsAddress(), 8, 16, QLatin1Char('0'))
                                  : QString());
        }
        return out;
    }

    // Asks the master for its version without retry, as another task would,
    // and waits for the answer: an answer the dialog's first step awaits.
    bool askMasterVersion()
    {
        const int heard = m_answers.size();
        MyFrameDec asked;
        if (m_engine->sendFrameToMaster(MyFrameDecEnum::COASKVERSION, QByteArray(), m_engine->getRetryNone(), asked)
            != MyTreatComPc::NoError)
            return false;
        return QTest::qWaitFor([&] {
            for (int i = heard; i < m_answers.size(); ++i)
                if (m_answers.at(i).at(0).value<MyFrameDec>().getCommand() == MyFrameDecEnum::COVERSION)
                    return true;
            return false;
        }, 10000);
    }

    // Both checks, as one text for a failing row: empty when the task let
    // go. `replay` false: the master went away, there is nothing to replay.
    QString leftOver(MasterSimulator &master, bool replay = true)
    {
        QStringList faults;
        const QStringList links = connectionsLeft();
        if (!links.isEmpty())
            faults << QStringLiteral("still connected: ") + links.join(QStringLiteral(", "));
        const QStringList sent = replay ? sentAfterReplay(master) : QStringList();
        if (!sent.isEmpty())
            faults << QStringLiteral("sent after its end: ") + sent.join(QStringLiteral(", "));
        return faults.join(QStringLiteral("; "));
    }

private:
    static QByteArray markData() { return QByteArrayLiteral("\x45\x4e\x44"); }
    static bool isMark(const MyFrameDec &f)
    {
        return f.getCommand() == MyFrameDecEnum::CODEBUGFRAME && f.getData() == markData();
    }
    // Sends a mark and waits for it: the master's frame count just after
    // it, -1 when it did not come.
    int settle(MasterSimulator &master)
    {
        const int from = master.receivedFrames().size();
        MyFrameDec mark;
        if (m_engine->sendFrameToMaster(MyFrameDecEnum::CODEBUGFRAME, markData(), m_engine->getRetryNone(), mark)
            != MyTreatComPc::NoError)
            return -1;
        int at = -1;
        auto arrived = [&] {
            const QList<MyFrameDec> &frames = master.receivedFrames();
            for (int i = from; i < frames.size(); ++i)
                if (isMark(frames.at(i))) {
                    at = i + 1;
                    return true;
                }
            return false;
        };
        return QTest::qWaitFor(arrived, 10000) ? at : -1;
    }

    MyTreatComPc *m_engine;
    QSignalSpy m_answers; // these two before the count, which takes them in
    QSignalSpy m_links;
    QMap<QByteArray, int> m_before;
};

// Fails the row with what the ended task left behind.
#define QVERIFY_LET_GO(hold, master)                                                                                   \
    do {                                                                                                               \
        const QString left_ = (hold).leftOver(master);                                                                 \
        QVERIFY2(left_.isEmpty(), qPrintable(left_));                                                                  \
    } while (false)

// The connections alone, checked at once: for a dialog that reads its module
// again every few seconds by design, where a frame sent later may be the next
// read's.
#define QVERIFY_NO_CONNECTION_LEFT(hold)                                                                              \
    do {                                                                                                               \
        const QStringList left_ = (hold).connectionsLeft();                                                            \
        QVERIFY2(left_.isEmpty(), qPrintable(left_.join(QStringLiteral(", "))));                                       \
    } while (false)

#endif // ENGINEHOLD_H
