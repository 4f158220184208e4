#ifndef SIMNETWORKGATEWAY_H
#define SIMNETWORKGATEWAY_H

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QSet>
#include <QSharedPointer>

#include "containers/myaceitem.h"
#include "containers/mydoorstationitems/mydoorstationitem.h"
#include "simmodule.h"

// A network gateway (OJYW02) behind the master. Its status requests (COETH,
// COETHSTAT, the version, the session and cloud data) get an answer of the
// awaited kind, with the accounts of `accounts` one by one; its IP, account,
// configuration and restart frames are acknowledged and kept in `ethFrames`.
// It reports the IP door stations it sees: the list request (COASKDATA, type, 0x0C) gets CODATA 0x0D with the
// scripted stations; the logins (COASKDATA, type, 0x0D, stations) get CODATA
// 0x0F with the stations sent, as the gateway read them, or CONACK 23 when
// the password is refused. Records are written by the program's own writer.
class SimNetworkGateway : public SimModule {
public:
    SimNetworkGateway(quint32 serial, const QVersionNumber &version);

    QList<QSharedPointer<MyDoorStationItem>> stations; // the list answer
    QList<QSharedPointer<MyDoorStationItem>> infoStations; // when set, the info answer instead of the logins
    bool silent = false;        // answers nothing
    bool refusePassword = false; // the logins get CONACK 23
    QList<QByteArray> requests;  // the data of each COASKDATA
    // The stations of each login request, as read back.
    QList<QList<QSharedPointer<MyDoorStationItem>>> logins;

    QList<MyAceItem> accounts;  // what the account read answers; account writes and removals change it
    QList<QByteArray> ethFrames; // the data of each COETH
    QSet<int> unansweredEth;     // COETH frames of these first bytes are carried out and get no answer
    QList<int> commands;         // the command of every frame, in order
    bool silentRestart = false;  // the restart gets no acknowledgement
    QHash<int, QByteArray> ethReplies; // a COETH read's answer data by its request byte 0, instead of the echo
    QHash<qint32, QPair<quint32, quint32>> sessions; // limit and sessions used by protocol
    QByteArray configAnswer;     // the stream of its network configuration (COETH 38 gets 40 and it)
    // Its network as the status reads ask for it; what is not set answers
    // the echo of the request, which the dialog passes over.
    QByteArray mac;                    // six bytes (COETH 2 gets 1 and them)
    QByteArray writtenAddress; // address and netmask written (op 3), taken on the order (op 32)
    QHash<int, QByteArray> addresses;  // raw address by kind bit: 1 IPv4 (with netmask), 2, 4, 8 (COETH 4 gets 3)
    QHash<int, QHostAddress> options;  // by option, 12 gateway, 1 DNS (COETH 17 gets 16)
    QByteArray cloudState;             // the stream of its cloud state (the CODATA 21 after type and 21)

    bool acknowledgesItself() const override { return true; }
    void handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers) override;

    QByteArray accountAnswer(const QByteArray &request) const;
    void storeAccount(bool write, const QByteArray &request);
    static QByteArray answerData(quint8 type, quint8 subCommand,
                                 const QList<QSharedPointer<MyDoorStationItem>> &stations);
    static QList<QSharedPointer<MyDoorStationItem>> readStations(const QByteArray &data, int offset);
};

#endif // SIMNETWORKGATEWAY_H
