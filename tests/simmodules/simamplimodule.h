#ifndef SIMAMPLIMODULE_H
#define SIMAMPLIMODULE_H

#include <QByteArray>
#include <QList>

#include "simbusmodule.h"

// An audio amplifier behind the simulated master: four outputs, each with a
// volume and a tuned frequency. It answers a state request, a new frequency
// and a new volume with the output's state frame, and a scan to the next or
// previous station with an acknowledgement, then the state frame of the
// station it reached (`scanStep` away). `silent` makes it ignore every sound
// frame.
class SimAmpliModule : public SimBusModule {
    Q_OBJECT
public:
    using SimBusModule::SimBusModule;

    struct Output {
        qint8 volume = 0;
        quint8 mhz = 88;
        quint16 tenThousandths = 0;
    };
    Output outputs[4];
    double scanStep = 0.4;
    bool silent = false;
    // The data of each sound frame the module was sent, in order.
    QList<QByteArray> soundFrames;

    void handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers) override;

private:
    QByteArray stateFrame(quint8 output) const;
};

#endif // SIMAMPLIMODULE_H
