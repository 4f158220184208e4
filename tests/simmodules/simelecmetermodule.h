#ifndef SIMELECMETERMODULE_H
#define SIMELECMETERMODULE_H

#include <QByteArray>
#include <QDate>
#include <QList>

#include "simbusmodule.h"

// A single- or three-phase energy meter behind the simulated master: it
// answers its live values (block 6) and its counters (block 7) from what the
// test scripts, and resets its counters only when the request carries the
// guard word. Hello, memory and loader are those of every bus module.
class SimElecMeterModule : public SimBusModule {
    Q_OBJECT
public:
    SimElecMeterModule(quint32 serial, quint8 version, QObject *parent = nullptr);

    quint8 type() const { return quint8(serial() >> 24); }

    // Counters in watt-seconds, one per channel; the date of the last reset.
    quint64 counters[3] = {0, 0, 0};
    QDate resetDate{2024, 3, 1};
    quint8 counterMode = 0;           // three-phase: 0 sums the channels
    // Per phase: volts, hundredths of an ampere, tenths of a degree.
    quint16 volts[3] = {0, 0, 0};
    quint16 centiAmperes[3] = {0, 0, 0};
    qint16 deciDegrees[3] = {0, 0, 0};
    // Replaces the whole data of the counter or hello answer when set.
    QByteArray counterAnswerOverride;
    QByteArray helloOverride;
    // The next so many reset requests clear the counters, their
    // acknowledgement lost on the way.
    int unacknowledgedResets = 0;

    // What the program asked.
    QList<QByteArray> counterRequests;
    QList<QByteArray> resetRequests;

    void handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers) override;

private:
    QByteArray counterData() const;
    QByteArray liveData() const;
};

#endif // SIMELECMETERMODULE_H
