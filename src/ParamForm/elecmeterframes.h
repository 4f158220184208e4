#ifndef ELECMETERFRAMES_H
#define ELECMETERFRAMES_H

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include "dialogsendhold.h"
#include "myframedec.h"
#include "myownframes.h"
#include "mytreatcompc.h"

class QAbstractButton;
class QBaseModule;
class QDialog;
class QWidget;

// The frames the single- and three-phase energy meters share with their
// dialogs: the counter block (block 7), its reset, the hello that tells the
// firmware version and the three-phase live values (block 6). Headless, so
// each layout is checked byte by byte without a bus.
namespace ElecMeterFrames {

constexpr quint8 kSinglePhaseType = 0x2E;
constexpr quint8 kThreePhaseType = 0x2F;
constexpr quint8 kLiveBlock = 6;
constexpr quint8 kCounterBlock = 7;

// What a counter reply tells: the date of the last reset and the energy
// counted since, in watt-hours.
struct CounterReading {
    quint8 year = 0;
    quint8 month = 0;
    quint8 day = 0;
    double energyWh = 0;

    // Null for a date the meter never set (0/0/0).
    QDate resetDate() const { return QDate(2000 + year, month, day); }
    // "356 Wh", "10 kWh": no decimals, prefix by the thousands.
    QString energyText() const;
    // The reset date in the system's short format; empty when it is invalid.
    QString dateText() const;
};

// Per-phase live values of the three-phase meter.
struct PhaseValues {
    double volts = 0;
    double amperes = 0;
    double degrees = 0;
    double watts = 0;
};

// Counter read: type, 7, and the channel count for the three-phase meter
// (a negative count sends none).
QByteArray counterRequest(quint8 moduleType, int channels = -1);
// The channel count the three-phase meter's counter request carries.
int channelsOfWiring(int wiring);
// Reset: type, 7, sequence, guard word, (4 for the three-phase meter),
// year of the century, month, day, 16 zeros: 27 or 28 bytes.
QByteArray resetRequest(quint8 moduleType, quint8 sequence, const QDate &date);

// True when the data are a counter reply of that meter, at least 20
// (single-phase) or 18 (three-phase) bytes long; fields the reply leaves out
// read as zero. `reading` is untouched otherwise.
bool decodeSinglePhaseCounter(const QByteArray &data, CounterReading *reading);
bool decodeThreePhaseCounter(const QByteArray &data, CounterReading *reading);

// True when the data are a three-phase live-values block of at least 20
// bytes, fields it leaves out reading as zero; power uses the voltage of phase 1 for every phase, as the meter
// measures one voltage.
bool decodeLiveValues(const QByteArray &data, PhaseValues phases[3]);
// "2300 W (PF = 1.00 / 0.0°)"
QString powerText(const PhaseValues &phase);
// A measure with 6 significant digits and its unit: "230 V".
QString measureText(double value, const char *unit);

// The firmware version a hello answer tells (a signed byte), or one of the
// two values outside that range: the module runs its loader, or the answer
// is too short to carry a version.
constexpr int kHelloLoader = 1000;
constexpr int kHelloNoVersion = 1001;
int helloVersion(const QByteArray &data);

// The engine's current retry timing, waiting for one answer.
MyTreatComPc::retryParams awaiting(const MyTreatComPc *com, int command, quint8 firstByte = 0,
                                   quint8 secondByte = 0);
// Sends one frame to the meter; failures come back through errorSendFrame.
// The frame as the send call numbered it.
MyFrameDec sendToMeter(MyTreatComPc *com, QBaseModule *module, int command, const QByteArray &data, int answer,
                 quint8 firstByte = 0, quint8 secondByte = 0);

// The counter reset: the meter clears its counters the moment it reads the
// request, so a resend after a lost acknowledgement would clear what it has
// counted since. It goes once and its wait only runs out; only a try the
// meter refused goes again. The frame as the send call numbered it.
MyFrameDec sendResetToMeter(MyTreatComPc *com, QBaseModule *module, const QByteArray &request);
// Tells the installer why a reset ended without its acknowledgement: once
// its request went (`requestSent`) an unanswered reset may have acted, one
// that ended before did not.
void tellResetFailed(QWidget *parent, MyTreatComPc::ComError error, bool requestSent);

// What a counter read after a reset tells of it, when the reset's
// acknowledgement may be a bus's repeat of an earlier frame's: the reset
// writes its date, and the counters start again from zero.
enum class ResetCheck { Taken, NotTaken, NotKnown };
// `before`: the counters read since the previous reset request, if any.
ResetCheck checkReset(const CounterReading *before, const CounterReading &after, const QDate &sent);
// Tells the installer what the read after an acknowledgement that may be a
// repeat showed (`after` null: the read itself failed); nothing when taken.
void tellResetCheck(QWidget *parent, ResetCheck check, const CounterReading *after);

// The question before a counter reset; true for Yes.
bool confirmCounterReset(QWidget *parent);
// The step machine state both meter dialogs keep: the step index, the last
// counter reading, the sequence byte of the reset requests, and the hold of
// the dialog while a reset its installer asked for runs.
class TaskState {
public:
    // `resetRuns`: a reset runs, its request not gone or its outcome not known
    TaskState(QDialog *dialog, int idleStep, const char *errorWord, std::function<bool()> resetRuns)
        : step(idleStep), hold(dialog, std::move(resetRuns)), m_idle(idleStep), m_errorWord(errorWord)
    {
    }

    int step;
    CounterReading reading;
    // the task's requests: a "not sent" is its own for these alone
    MyOwnFrames ownFrames;

    // A dialog asked to end while a reset runs: the request goes after the
    // meter's hello, and the answer tells whether the counters were reset,
    // so the dialog stays, its buttons off, until the reset is over (from
    // the dialog's done()). `buttons` are the dialog's buttons and `reset`
    // its Reset button, which says what the dialog waits for.
    DialogSendHold hold;
    void holdWhileResetting(const QList<QWidget *> &buttons, QAbstractButton *reset);
    // After each step: the engine let go when idle, a held end done.
    void settle()
    {
        letGoWhenIdle();
        hold.endIfDone();
    }

    // True when the step of `status` is to run; a failed status ends the task.
    bool proceeds(const MyTreatComPc *com, MyTreatComPc::returnOfTaskStatus status);
    void end() { step = m_idle; }

    // The dialog hears the engine's answers and errors while a task runs:
    // `links` holds those connections, dropped once the task has ended.
    QList<QMetaObject::Connection> links;
    void letGo()
    {
        for (const QMetaObject::Connection &link : qAsConst(links))
            QObject::disconnect(link);
        links.clear();
    }
    void letGoWhenIdle()
    {
        if (step == m_idle)
            letGo();
    }
    // The reset request takes today's date, from the program's clock.
    void stampToday();
    // The sequence byte of the next reset request; it wraps.
    quint8 nextSequence() { return m_resetSequence++; }
    // A counter reading decoded: what a later reset is compared with.
    void counterRead() { m_readSinceReset = true; }
    // A reset request goes: its date, and the reading it is compared with.
    void resetSent()
    {
        m_sentDate = reading.resetDate();
        m_beforeKnown = m_readSinceReset;
        m_before = reading;
        m_readSinceReset = false;
    }
    // The reset's acknowledgement may be a repeat: the next counter reading
    // tells whether it was taken.
    bool checkingReset = false;
    ResetCheck checkAgainst(const CounterReading &after) const
    {
        return checkReset(m_beforeKnown ? &m_before : nullptr, after, m_sentDate);
    }

    // No answer after the retries is a time-out, anything else an error.
    static MyTreatComPc::returnOfTaskStatus statusOfError(MyTreatComPc::ComError error);

private:
    int m_idle;
    const char *m_errorWord;
    quint8 m_resetSequence = 0;
    bool m_readSinceReset = false;
    bool m_beforeKnown = false;
    CounterReading m_before;
    QDate m_sentDate;
};

} // namespace ElecMeterFrames

#endif // ELECMETERFRAMES_H
