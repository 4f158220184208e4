#ifndef SIMETHSCREEN_H
#define SIMETHSCREEN_H

#include <QByteArray>
#include <QList>

#include "simmodule.h"

// A touch screen or door station on IP behind the master, as it answers its
// network status: its version, its cable, its current address and netmask
// and its DHCP state; it keeps the address and DHCP writes it acknowledges.
class SimEthScreen : public SimModule {
public:
    SimEthScreen(quint32 serial, const QVersionNumber &version);

    bool cable = true;
    bool dhcp = false;
    quint32 address = 0xC0A80114;   // 192.168.1.20
    quint32 netmask = 0xFFFFFF00;
    quint8 addressFlags = 0;        // bit 0: no address to tell
    // Replaces the whole answer of a command (its data bytes) when set.
    QHash<int, QByteArray> answerOverride;
    // Commands it leaves unanswered, as a screen away from the bus.
    QList<int> silentOn;
    // How many times each sub-command of 151 is refused (CONACK) before it
    // is taken.
    QHash<quint8, int> refusals;
    // The data of every address (sub-command 3) and DHCP (10) write, in order.
    QList<QByteArray> writes;
    int framesOf(int command) const { return m_counts.value(command); }

    bool acknowledgesItself() const override { return true; }
    void handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers) override;

private:
    QHash<int, int> m_counts;
};

#endif // SIMETHSCREEN_H
