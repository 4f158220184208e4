#ifndef SIMDOORSTATIONGATEWAY_H
#define SIMDOORSTATIONGATEWAY_H

#include <QByteArray>
#include <QList>
#include <QSharedPointer>

#include "containers/mydoorstationitems/mydoorstationitem.h"
#include "simmodule.h"

// A network gateway behind the master that reports the IP door stations it
// sees: the list request (COASKDATA, type, 0x0C) gets CODATA 0x0D with the
// scripted stations; the logins (COASKDATA, type, 0x0D, stations) get CODATA
// 0x0F with the stations sent, as the gateway read them, or CONACK 23 when
// the password is refused. Records are written by the program's own writer.
class SimDoorStationGateway : public SimModule {
public:
    SimDoorStationGateway(quint32 serial, const QVersionNumber &version);

    QList<QSharedPointer<MyDoorStationItem>> stations; // the list answer
    QList<QSharedPointer<MyDoorStationItem>> infoStations; // when set, the info answer instead of the logins
    bool silent = false;        // answers nothing
    bool refusePassword = false; // the logins get CONACK 23
    QList<QByteArray> requests;  // the data of each COASKDATA
    // The stations of each login request, as read back.
    QList<QList<QSharedPointer<MyDoorStationItem>>> logins;

    bool acknowledgesItself() const override { return true; }
    void handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers) override;

    static QByteArray answerData(quint8 type, quint8 subCommand,
                                 const QList<QSharedPointer<MyDoorStationItem>> &stations);
    static QList<QSharedPointer<MyDoorStationItem>> readStations(const QByteArray &data, int offset);
};

#endif // SIMDOORSTATIONGATEWAY_H
