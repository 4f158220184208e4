#ifndef METERRESETPRESSES_H
#define METERRESETPRESSES_H

// What the presses of an energy meter's Reset did, as the meter and the
// installer met them. A meter clears its counters the moment it reads the
// request: each press reaches it once at most, whatever the bus loses, and a
// press whose acknowledgement did not come is told, as one that may have
// acted once its request went and as one that did not before.
#include <functional>

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QTimer>
#include <QPushButton>
#include <QtTest>

#include "badbus.h"
#include "notsentscene.h"
#include "ovclock.h"
#include "repeatedacknowledgement.h"
#include "paramformfixture.h"
#include "simelecmetermodule.h"

namespace MeterResetPresses {

inline const QString &question()
{
    static const QString text = QStringLiteral("Do you really want to reset counters ?");
    return text;
}
inline const QString &mayNotHaveActed()
{
    static const QString text =
        QStringLiteral("The meter did not answer the reset request: its counters may not have been reset.");
    return text;
}
inline const QString &notResetNoAnswer()
{
    static const QString text = QStringLiteral("The counters were not reset: the meter did not answer.");
    return text;
}
inline const QString &notResetNotSent()
{
    static const QString text = QStringLiteral("The counters were not reset: the request could not be sent.");
    return text;
}

// What a read after an acknowledgement that may be a repeat tells: the
// counters not reset, or the outcome not known.
inline bool toldNotTakenByTheRead(const QStringList &told)
{
    return told.size() == 1 && told.first().startsWith(QLatin1String("The counters were not reset: the meter reads "));
}
inline bool toldNotKnownAfterTheRead(const QStringList &told)
{
    return told.size() == 1
        && told.first().startsWith(QLatin1String("The reset request's acknowledgement may repeat an earlier frame's"))
        && told.first().endsWith(QLatin1String("is not known."));
}

// One press: "reset" (the meter took the request, nothing told), "maybe
// reset, told" (the request went, at most once, and no acknowledgement came:
// told it may not have acted), "not reset, told" (no request went, told so),
// or what went otherwise.
inline QString outcome(int requests, const QStringList &told)
{
    if (requests == 1 && told.isEmpty())
        return QStringLiteral("reset");
    if (requests <= 1 && (told == QStringList{mayNotHaveActed()} || toldNotKnownAfterTheRead(told)))
        return QStringLiteral("maybe reset, told");
    if (requests == 0 && toldNotTakenByTheRead(told))
        return QStringLiteral("not reset, told");
    if (requests == 0 && (told == QStringList{notResetNoAnswer()} || told == QStringList{notResetNotSent()}))
        return QStringLiteral("not reset, told");
    return QStringLiteral("%1 request(s), told: %2").arg(requests).arg(told.join(QStringLiteral(" / ")));
}

// Presses Reset `times` times, each once the task before has ended, and
// gives each press's outcome; an empty entry for a press whose task did not end.
inline QStringList press(QPushButton *reset, RecordingPrompts &prompts, const SimElecMeterModule &meter,
                         const std::function<bool()> &idle, int times)
{
    QStringList outcomes;
    for (int i = 0; i < times; ++i) {
        const int before = meter.resetRequests.size();
        prompts.answer = QMessageBox::Yes;
        prompts.shown.clear();
        reset->click();
        if (!QTest::qWaitFor(idle, 40000)) {
            outcomes << QString();
            return outcomes;
        }
        const QStringList told = prompts.shown.mid(1);
        outcomes << (prompts.shown.value(0) == question() ? outcome(meter.resetRequests.size() - before, told)
                                                          : QStringLiteral("not asked"));
    }
    return outcomes;
}

// Every press kept to the rule, whatever the bus did.
inline bool keptToTheRule(const QString &outcome)
{
    return outcome == QLatin1String("reset") || outcome == QLatin1String("maybe reset, told")
        || outcome == QLatin1String("not reset, told");
}

// The question of one press and what it was told, over a bus with `fault`.
inline void checkOnePress(const RecordingPrompts &prompts, int requests, BadBusFault fault)
{
    QCOMPARE(prompts.shown.value(0), question());
    QVERIFY2(keptToTheRule(outcome(requests, prompts.shown.mid(1))), qPrintable(prompts.shown.join(" / ")));
    if (endsAsOnASteadyLink(fault))
        QCOMPARE(prompts.shown, QStringList{question()});
}

// The rows of a reset test: every fault of the bad-bus table, the
// acknowledgement of the first reset lost, the hello before it unanswered;
// with the outcome of each of two presses where a row settles it
// (`everyThirdLost` for that row, where the meter's frames put the lost answer).
inline void addRows(const QStringList &everyThirdLost)
{
    QTest::addColumn<BadBusFault>("fault");
    QTest::addColumn<int>("unacknowledged"); // resets the meter takes without acknowledging
    QTest::addColumn<bool>("silentHello");   // the meter leaves the hello before the first reset unanswered
    QTest::addColumn<QStringList>("expected"); // of each press; empty: only the rule
    const QStringList steady{QStringLiteral("reset"), QStringLiteral("reset")};
    for (const auto &row : badBusFaults()) {
        QStringList expected;
        if (endsAsOnASteadyLink(row.second))
            expected = steady;
        else if (row.second == BadBusFault::DropEveryThird)
            expected = everyThirdLost;
        QTest::newRow(row.first) << row.second << 0 << false << expected;
    }
    QTest::newRow("every answer twice, first try refused") << BadBusFault::TwiceAndRefused << 0 << false
                                                           << QStringList();
    QTest::newRow("the first reset's acknowledgement lost")
        << BadBusFault::None << 1 << false << QStringList{QStringLiteral("maybe reset, told"), QStringLiteral("reset")};
    QTest::newRow("the hello before the first reset unanswered")
        << BadBusFault::None << 0 << true << QStringList{QStringLiteral("not reset, told"), QStringLiteral("reset")};
}

// Two presses of `reset`, each kept to the rule, with the outcomes the row expects.
inline void pressTwiceAndCheck(const char *meter, QPushButton *reset, RecordingPrompts &prompts,
                               const SimElecMeterModule &sim, const std::function<bool()> &idle,
                               const QStringList &expected)
{
    const QStringList outcomes = press(reset, prompts, sim, idle, 2);
    qInfo().noquote() << "TABLE" << meter << "resets |" << QTest::currentDataTag() << "|"
                      << outcomes.join(QStringLiteral(" ; "));
    QCOMPARE(outcomes.size(), 2);
    for (const QString &outcome : outcomes)
        QVERIFY2(keptToTheRule(outcome), qPrintable(outcome));
    if (!expected.isEmpty())
        QCOMPARE(outcomes, expected);
    QCOMPARE(sim.counters[0] == 0, !sim.resetRequests.isEmpty());
}

// The rows of pressAfterALostRequest: the second press dated the same day
// as the first reset, or the next, and what the installer is told, "%1"
// standing for the date the meter reads. The engine asks the meter before
// the request whose acknowledgement could be a repeat of the first's, so
// the repeat is counted to the first reset and the lost request is told
// unanswered, whatever the counters read. Where those questions are lost
// before the meter, the acknowledgement may be a repeat: the counters read
// back tell the installer.
inline void addRepeatRows()
{
    QTest::addColumn<bool>("nextDay");
    QTest::addColumn<bool>("probesLost");
    QTest::addColumn<QString>("told");
    const QString unanswered =
        QStringLiteral("The meter did not answer the reset request: its counters may not have been reset.");
    QTest::newRow("the same day") << false << false << unanswered;
    QTest::newRow("the next day") << true << false << unanswered;
    // the counters, reset the same day, counted on since: no read tells
    QTest::newRow("the same day, the engine's questions lost before the meter")
        << false << true
        << QStringLiteral("The reset request's acknowledgement may repeat an earlier frame's and the meter reads 2 kWh "
                          "since %1: whether its counters were reset is not known.");
    // the date the meter reads is not the one the second reset carried
    QTest::newRow("the next day, the engine's questions lost before the meter")
        << true << true << QStringLiteral("The counters were not reset: the meter reads 2 kWh since %1.");
}

inline QString withDate(const QString &told, const QDate &date)
{
    return told.contains(QLatin1String("%1")) ? told.arg(QLocale::system().toString(date, QLocale::ShortFormat))
                                               : told;
}

// A reset taken, then a second press whose request is lost before the meter
// while the bus repeats the last acknowledgement the program got from it:
// the second press is told. `nextDay`: the second
// press is dated a day later than the first reset. `probesLost`: the
// version and hello the engine asks the meter before the second request
// are lost before it, and the repeat comes only as the request goes. Gives
// what was told.
inline QStringList pressAfterALostRequest(QPushButton *reset, RecordingPrompts &prompts, SimElecMeterModule &sim,
                                          ParamFormFixture &f, const std::function<bool()> &idle, bool nextDay,
                                          bool probesLost = false)
{
    RepeatedAcknowledgement bus(
        f.engine(), f.master(), sim.serial(),
        [](const MyFrameDec &frame) { return frame.getCommand() == MyFrameDecEnum::COSETDATA; }, false);
    const QStringList first = press(reset, prompts, sim, idle, 1);
    if (first != QStringList{QStringLiteral("reset")})
        return QStringList{QStringLiteral("first press: ") + first.join(QString())};
    // counted since the reset
    sim.counters[0] = 7200000;
    if (nextDay)
        OvClock::setFixed(OvClock::now().addDays(1));
    bus.loseNextRequest();
    if (probesLost)
        bus.loseProbes();
    prompts.answer = QMessageBox::Yes;
    prompts.shown.clear();
    reset->click();
    if (!QTest::qWaitFor(idle, 40000))
        return QStringList{QStringLiteral("did not end")};
    if (!bus.repeated() || sim.resetRequests.size() != 1)
        return QStringList{QStringLiteral("no repeat, or the request not lost")};
    return prompts.shown.mid(1);
}

// The ways the installer ends a dialog at once after pressing Reset; with
// `unansweredHello` each again where the meter leaves the hello before the
// reset unanswered.
inline void addEndingRows(bool unansweredHello = false)
{
    QTest::addColumn<int>("ending"); // a QDialogButtonBox::StandardButton, or 0 for the window's close
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("silentHello");
    const struct {
        const char *name;
        int ending;
        int result;
    } endings[] = {
        {"OK", int(QDialogButtonBox::Ok), int(QDialog::Accepted)},
        {"Cancel", int(QDialogButtonBox::Cancel), int(QDialog::Rejected)},
        {"window closed", 0, int(QDialog::Rejected)},
    };
    for (bool silent : {false, true}) {
        if (silent && !unansweredHello)
            break;
        for (const auto &e : endings)
            QTest::newRow(silent ? qPrintable(QStringLiteral("%1, the hello unanswered").arg(e.name)) : e.name)
                << e.ending << e.result << silent;
    }
}

// Reset pressed, then the dialog ended at once by `ending`, run and deleted
// as the main window runs its dialogs: the meter takes the reset all the
// same (`requests`: the reset requests it meets, 0 where its hello goes
// unanswered), and the dialog ends once, with the installer's result, when
// the reset is over and told (`told`: what follows the question).
inline void resetThenEnd(QDialog *dialog, QDialogButtonBox *box, QPushButton *reset, RecordingPrompts &prompts,
                         const SimElecMeterModule &sim, int ending, int result, int requests = 1,
                         const QStringList &told = {})
{
    prompts.answer = QMessageBox::Yes;
    QTimer::singleShot(0, dialog, [=] {
        reset->click();
        if (ending)
            box->button(QDialogButtonBox::StandardButton(ending))->click();
        else
            dialog->close();
    });
    QSignalSpy finished(dialog, &QDialog::finished);
    const int endedWith = dialog->exec();
    const int endings = finished.count();
    delete dialog;
    QTRY_COMPARE_WITH_TIMEOUT(sim.resetRequests.size(), requests, 5000);
    QCOMPARE(endedWith, result);
    QCOMPARE(endings, 1);
    QCOMPARE(prompts.shown, QStringList{question()} + told);
}

// Refresh or Reset pressed beside another sender to the meter: rows of
// which press and which frame is told "not sent".
inline void addNotSentRows()
{
    QTest::addColumn<bool>("reset");
    QTest::addColumn<NotSentScene::Replaced>("replaced");
    for (bool reset : {false, true})
        for (NotSentScene::Replaced replaced : {NotSentScene::Replaced::AnotherSenders, NotSentScene::Replaced::Own})
            QTest::newRow(QByteArray(reset ? "Reset, " : "Refresh, ") + NotSentScene::rowName(replaced)) << reset
                                                                                                         << replaced;
}

// Plays the row on the meter's dialog, at rest (`idle`), its counters
// reading 10 kWh since `counted`. Another sender's frame told "not sent"
// leaves the press to its end: the counters read, the reset done. Its own
// frame told "not sent" ends the press at once: a reset is told as not
// done, a reading leaves the counters shown as they were.
inline void checkNotSent(QDialog &dialog, ParamFormFixture &f, QBaseModule *module, SimElecMeterModule &sim,
                         RecordingPrompts &prompts, const std::function<bool()> &idle)
{
    QFETCH(bool, reset);
    QFETCH(NotSentScene::Replaced, replaced);
    auto *consumption = dialog.findChild<QLabel *>(QStringLiteral("labelReadingConsumption"));
    QVERIFY(consumption);
    const QString before = consumption->text();
    sim.counters[0] = 36000000;
    prompts.answer = QMessageBox::Yes;
    prompts.shown.clear();
    MyTreatComPc *engine = f.engine();
    const auto press = [&] {
        dialog.findChild<QPushButton *>(QLatin1String(reset ? "pushButtonReset" : "pushButtonRefresh"))->click();
    };
    // a reset's own frame told is the request itself, after the hello
    const auto awaiting = [&] {
        const MyFrameDec awaited = engine->getAwaitedFrame();
        return engine->isWaiting() && awaited.getRxAbsAddress() == module->getSerial()
               && (!reset || awaited.getCommand() == MyFrameDecEnum::COSETDATA);
    };
    const bool own = replaced == NotSentScene::Replaced::Own;
    QVERIFY(NotSentScene::play(engine, f.master(), module, replaced, press, awaiting).isValid());
    if (own)
        QVERIFY2(idle(), "the press still waits for a frame that was not sent");
    QVERIFY(QTest::qWaitFor(idle, 40000));
    const QStringList asked = reset ? QStringList{question()} : QStringList();
    if (own) {
        QCOMPARE(prompts.shown, reset ? asked + QStringList{notResetNotSent()} : asked);
        QCOMPARE(consumption->text(), before);
        return;
    }
    QCOMPARE(prompts.shown, asked);
    if (reset) {
        QCOMPARE(sim.resetRequests.size(), 1);
        QCOMPARE(sim.counters[0], quint64(0));
    } else {
        QVERIFY(consumption->text().startsWith(QStringLiteral("10 kWh since ")));
    }
}

} // namespace MeterResetPresses

#endif // METERRESETPRESSES_H
