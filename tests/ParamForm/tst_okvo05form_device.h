#ifndef TST_OKVO05FORM_DEVICE_H
#define TST_OKVO05FORM_DEVICE_H

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QSet>

#include "containers/myethcfg.h"
#include "simfilemodule.h"
#include "status/mycloudstatus.h"

// The OKVO05 touch screen behind the simulated master: it reports its
// version, MAC, cable and addresses, its gateway, DNS and DHCP client state,
// its cloud state, keeps a stored network configuration that the program
// reads and writes, plays test sounds, restarts, and takes the wallpaper
// through its file manager.
class SimOkvo05Module : public SimFileModule {
public:
    SimOkvo05Module(quint32 serial, const QVersionNumber &version, const QString &dataDir, quint16 dataPort);

    QByteArray mac = QByteArray::fromHex("001a2b3c4d5e");
    QByteArray macAnswerOverride;  // the whole COETH data of the MAC answer when set
    bool cableConnected = true;
    QNetworkAddressEntry address;
    quint8 ipv4FlagsOverride = 0;  // the flags byte of the IPv4 answer when not 0
    QHostAddress ipv4LinkLocal{QStringLiteral("169.254.10.20")};
    QHostAddress ipv6{QStringLiteral("2001:db8::5")};
    QHostAddress ipv6LinkLocal{QStringLiteral("fe80::21a:2bff:fe3c:4d5e")};
    QHostAddress gateway{QStringLiteral("192.168.1.1")};
    QHostAddress dns{QStringLiteral("192.168.1.2")};
    qint8 dhcpState = 0;
    MyCloudStatus cloud;
    // The configuration the screen keeps and starts with.
    MyEthCfg stored;
    // First data bytes of the COETH requests it leaves unanswered.
    QSet<quint8> silentEthRequests;

    // What it was asked to do.
    QList<MyEthCfg> writtenConfigs;
    QList<QByteArray> soundTests;  // (which, volume) per test
    int restarts = 0;

    void handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers) override;

private:
    void handleEth(const MyFrameDec &request, QList<MyFrameDec> &answers);
    QByteArray addressAnswer(quint8 flag) const;
};

#endif // TST_OKVO05FORM_DEVICE_H
