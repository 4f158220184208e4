#ifndef TST_OHUV02FORM_DEVICE_H
#define TST_OHUV02FORM_DEVICE_H

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QSet>

#include "containers/myaceitem.h"
#include "containers/myethcfg.h"
#include "globalclass/mycardaccessitem.h"
#include "simmodule.h"
#include "status/mycloudstatus.h"

// An Ethernet master on its own serial, answering the status read of its
// dialog from a scripted state (version, bus gateway, MAC, cable, addresses,
// DHCP client and server, services, UPnP, ports, accounts, sessions, cloud),
// keeping the stored network configuration the dialog reads back and
// writes, and counting restarts. Older firmware refuses what it lacks.
class SimOhuv02Master : public SimModule {
public:
    SimOhuv02Master(quint32 serial, const QVersionNumber &version);

    QByteArray mac = QByteArray::fromHex("001a2b3c4d5e");
    bool cable = true;
    QNetworkAddressEntry address;
    // the address and netmask written (sub-command 0x03), taken as `address`
    // on the order to take the settings (0x20); a zero address is DHCP's
    QNetworkAddressEntry written;
    bool hasWritten = false;
    QHostAddress gateway{QStringLiteral("192.168.1.1")};
    QHostAddress dns{QStringLiteral("192.168.1.2")};
    qint8 dhcpClient = 0;
    quint8 dhcpServerConfigured = 0;
    quint8 services = 0x14;
    QByteArray wanAddress = QByteArray::fromHex("5DB8D822");
    QByteArray gatewayDevice = QByteArray::fromHex("C0A80101");
    quint16 appPort = 443;
    quint16 programPort = 17483;
    // bus gateway: state, running, available
    QByteArray busGateway = QByteArray::fromHex("070109");
    QList<MyAceItem> accounts;
    // the answer for the account before goes out ahead of each account
    // answer, as when the answer to the first try comes after the retry
    bool staleAccountAnswers = false;
    // max, used, and the connected clients
    qint32 maxSessions = 4;
    QList<QPair<QString, quint32>> sessions;
    MyCloudStatus cloud;
    // the access events it keeps for its access-control input
    QList<QPair<MyCardAccessItem, QDateTime>> cardLog;
    // the whole data of a CODATA answer after the module type, by the kind it answers
    QHash<quint8, QByteArray> dataAnswerOverride;
    MyEthCfg stored;
    // the whole data of the configuration answer when set
    QByteArray configAnswerOverride;
    // first data bytes of the COETH requests it leaves unanswered
    QSet<quint8> silentEth;
    // the whole data of the answer to a COETH request, by the request's first data byte
    QHash<quint8, QByteArray> ethAnswerOverride;

    // what it was asked
    QList<quint8> ethRequests;
    QList<QByteArray> writes;
    QList<MyEthCfg> writtenConfigs;
    QList<MyAceItem> accountRecords;  // as added, edited or removed
    int restarts = 0;
    // restarts without acknowledging
    bool silentRestart = false;

    bool acknowledgesItself() const override { return true; }
    void handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers) override;

private:
    void handleEth(const MyFrameDec &request, QList<MyFrameDec> &answers);
    void handleData(const MyFrameDec &request, QList<MyFrameDec> &answers);
};

#endif // TST_OHUV02FORM_DEVICE_H
