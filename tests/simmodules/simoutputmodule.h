#ifndef SIMOUTPUTMODULE_H
#define SIMOUTPUTMODULE_H

#include <QDateTime>
#include <QMap>
#include <QSet>

#include "simbusmodule.h"

// An output module behind the simulated master (relays, dimmer, pulse
// counter): besides what every bus module does (hello with its version byte,
// "LDR" in the loader, the ARM upload) it tells the minutes each output has
// been on and the counters of its pulse inputs. A test makes it refuse or
// stay silent for one command.
class SimOutputModule : public SimBusModule {
    Q_OBJECT
public:
    using SimBusModule::SimBusModule;

    // Minutes of outputs 0, 1, ... in the operating-time answer.
    void setOperatingMinutes(const QList<quint32> &minutes) { m_minutes = minutes; }
    // Counter `kind` (0 absolute, 1 partial) of pulse input `input` (1 to 3).
    void setCounter(int input, int kind, quint64 value, const QDateTime &when);
    // Whether a counter answer starts with the request's frame counter, or
    // with 00 as some firmwares send.
    void setRepeatsFrameCounter(bool repeats) { m_repeatsFrameCounter = repeats; }
    // The data of the answer to a request for counter `kind` of `input`, as
    // the test gives it, in place of the one built from the counter.
    void setCounterAnswer(int input, int kind, const QByteArray &data)
    {
        m_counterAnswers.insert(qMakePair(input, kind), data);
    }

    void setSilent(int command, bool silent = true);
    void setRefusing(int command, bool refusing = true);

    // The data of each frame of a command the module was sent, in order.
    QList<QByteArray> requestsOf(int command) const { return m_requests.value(command); }

    void handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers) override;

private:
    QByteArray operatingTimes(const QByteArray &request) const;
    QByteArray counter(const QByteArray &request) const;

    struct Counter {
        quint64 value = 0;
        QDateTime when;
    };
    QList<quint32> m_minutes;
    QMap<QPair<int, int>, Counter> m_counters;
    QMap<QPair<int, int>, QByteArray> m_counterAnswers;
    bool m_repeatsFrameCounter = true;
    QSet<int> m_silent;
    QSet<int> m_refusing;
    QMap<int, QList<QByteArray>> m_requests;
};

#endif // SIMOUTPUTMODULE_H
