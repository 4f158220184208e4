#ifndef SIMETHMODULE_H
#define SIMETHMODULE_H

#include <QByteArray>
#include <QHash>

#include "simmodule.h"

// An Ethernet module behind the master, as it tells its session password
// (151 0x0D, answered 0x0C) and its MAC address (151 0x02, answered 0x01).
class SimEthModule : public SimModule {
public:
    SimEthModule(quint32 serial, const QVersionNumber &version);

    QByteArray password;  // empty: none set
    QByteArray mac = QByteArray::fromHex("001A2B3C4D5E");
    // Replaces the data of the answer to a sub-request when set.
    QHash<quint8, QByteArray> answerOverride;
    int requestsOf(quint8 sub) const { return m_requests.value(sub); }

    bool acknowledgesItself() const override { return true; }
    void handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers) override;

private:
    QHash<quint8, int> m_requests;
};

#endif // SIMETHMODULE_H
