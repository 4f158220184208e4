#ifndef SIMDMXMODULE_H
#define SIMDMXMODULE_H

#include <QByteArray>
#include <QList>

#include "simbusmodule.h"

// A DMX module behind the simulated master: it acknowledges every DMX
// function, keeps the data of each, and answers a status request with a DMX
// frame of its own that repeats the request's sequence and output.
class SimDmxModule : public SimBusModule {
    Q_OBJECT
public:
    using SimBusModule::SimBusModule;

    static constexpr quint8 kReadStatus = 0x17;

    // The data of each DMX frame the module was sent, in order.
    QList<QByteArray> dmxFrames;

    void handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers) override;
};

#endif // SIMDMXMODULE_H
