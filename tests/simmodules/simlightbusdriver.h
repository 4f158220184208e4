#ifndef SIMLIGHTBUSDRIVER_H
#define SIMLIGHTBUSDRIVER_H

#include <QHash>

#include "simbusmodule.h"

// A light-bus dimmer driver behind the simulated master: besides what a bus
// module does, it tells the light-on duration of a device on its bus (data
// kind 4: driver type, kind, device serial, seconds, all big-endian) and
// resets it (kind 5, acknowledged). The devices are relayed modules.
class SimLightBusDriver : public SimBusModule {
    Q_OBJECT
public:
    using SimBusModule::SimBusModule;

    static constexpr quint8 kDurationKind = 4;
    static constexpr quint8 kResetKind = 5;

    void setLightOnSeconds(quint32 device, quint32 seconds) { m_seconds.insert(device, seconds); }
    quint32 lightOnSeconds(quint32 device) const { return m_seconds.value(device); }
    // The duration answer as the test wants it instead of the real one.
    QByteArray durationOverride;
    int resets = 0;

    void handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers) override;

private:
    QHash<quint32, quint32> m_seconds;
};

#endif // SIMLIGHTBUSDRIVER_H
