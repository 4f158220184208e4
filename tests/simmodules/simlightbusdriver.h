#ifndef SIMLIGHTBUSDRIVER_H
#define SIMLIGHTBUSDRIVER_H

#include <QHash>
#include <QList>

#include "simbusmodule.h"

// A light-bus dimmer driver behind the simulated master: besides what a bus
// module does, it tells the light-on duration of a device on its bus (data
// kind 4: driver type, kind, device serial, seconds, all big-endian) and
// resets it (kind 5, acknowledged). The devices are relayed modules. Asked to
// scan its light bus (set kind 6), it acknowledges, reports its progress and
// then the drivers found, each record ended by 'D'.
class SimLightBusDriver : public SimBusModule {
    Q_OBJECT
public:
    using SimBusModule::SimBusModule;

    static constexpr quint8 kDurationKind = 4;
    static constexpr quint8 kResetKind = 5;
    static constexpr quint8 kScanKind = 6;
    static constexpr quint8 kModuleType = 90;

    struct ScannedDriver {
        quint32 serial;
        quint8 version;
    };
    // The drivers on the light bus, reported in this order.
    QList<ScannedDriver> busDrivers;
    // The result's records as the test wants them instead of the real ones.
    QByteArray scanRecordsOverride;
    bool scanAcknowledged = true;
    bool holdScanResult = false;
    int scans = 0;
    // The result of the last scan, as the module sends it.
    QByteArray scanResultData() const;
    // A frame of this module to the program, answering the last scan.
    MyFrameDec scanReport(const QByteArray &data) const { return answerTo(m_lastScan, MyFrameDecEnum::CODATA, data); }

    void setLightOnSeconds(quint32 device, quint32 seconds) { m_seconds.insert(device, seconds); }
    quint32 lightOnSeconds(quint32 device) const { return m_seconds.value(device); }
    // The duration answer as the test wants it instead of the real one.
    QByteArray durationOverride;
    int resets = 0;

    void handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers) override;

private:
    void handleScan(const MyFrameDec &request, QList<MyFrameDec> &answers);

    QHash<quint32, quint32> m_seconds;
    MyFrameDec m_lastScan;
};

#endif // SIMLIGHTBUSDRIVER_H
