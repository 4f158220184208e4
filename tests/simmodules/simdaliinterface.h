#ifndef SIMDALIINTERFACE_H
#define SIMDALIINTERFACE_H

#include <QList>

#include "simbusmodule.h"

// A DALI interface behind the simulated master. Asked to commission its DALI
// bus, it reports how many devices it found, one record per scripted device
// and the end; asked to stop, it acknowledges. A test holds the end back to
// cancel in between, and sends further reports itself.
class SimDaliInterface : public SimBusModule {
    Q_OBJECT
public:
    static constexpr quint8 kModuleType = 63;

    using SimBusModule::SimBusModule;

    static constexpr quint8 kStart = 0x81, kStop = 0x82;
    static constexpr quint8 kFoundCount = 0x82, kSlave = 0x86, kDone = 0x88;

    // The device reports of the DALI bus (from the module type byte on), sent in this order.
    QList<QByteArray> slaveReports;
    // The end report's data after its two header bytes (count, spare, bus error).
    QByteArray doneTail;
    bool useDefaultDone = true;
    bool holdDone = false;
    // Each start's data, in order; the stops received.
    QList<QByteArray> starts;
    int stops = 0;

    // A report of this module to the program, as the last start asked.
    MyFrameDec report(const QByteArray &data) const;

    void handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers) override;

private:
    MyFrameDec m_lastStart;
};

#endif // SIMDALIINTERFACE_H
