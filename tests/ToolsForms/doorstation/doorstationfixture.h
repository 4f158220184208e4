/*
 * Supplies the door station tests with station items, an installation whose engine talks to a
 * simulated gateway, and a recorder for scanner signals. A test calls setUp() first, then fills
 * peer->stations or sets the peer's flags, and runs a scanner or a panel on engine() and gateway.
 * Here gateway is the module as the installation knows it and peer is its counterpart behind the
 * master; both carry the same serial and version. A ScannerTrace has to exist before the scanner
 * is started, as it records just what is emitted after its construction.
 */
#ifndef DOORSTATIONFIXTURE_H
#define DOORSTATIONFIXTURE_H

#include <QSharedPointer>
#include <QStringList>

#include "../../ParamForm/paramformfixture.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "containers/mydoorstationitems/doorbird/mydoorbirditem.h"
#include "mydoorstationscanner.h"
#include "simnetworkgateway.h"

// A DoorBird station as a gateway reports it.
inline QSharedPointer<MyDoorStationItem> doorBird(const QString &mac, const QString &host,
                                                  const MyDoorStationItem::UserList &users = {}, int buttons = 2)
{
    QSharedPointer<MyDoorBirdItem> item(new MyDoorBirdItem);
    item->setMac(mac);
    item->setHost(host);
    item->setModel(QStringLiteral("D2101V"));
    item->setIp(QHostAddress(QStringLiteral("192.168.1.40")));
    // Names count from 1 and values from 0: with buttons = 2 the map holds button1 -> 0 and
    // button2 -> 1.
    MyDoorStationItem::ButtonHash map;
    for (int i = 0; i < buttons; ++i)
        map.insert(QStringLiteral("button%1").arg(i + 1), qint16(i));
    item->setButtons(map);
    item->setMaxButtonCount(qint16(buttons));
    item->setUsers(users);
    return item;
}

// An installation with a network gateway (OJYW02), an engine connected to
// the simulated master and the gateway behind it.
class DoorStationFixture : public ParamFormFixture {
public:
    static constexpr quint32 kGatewayNumber = 7;
    QBaseModule *gateway = nullptr;
    SimNetworkGateway *peer = nullptr;

    // False if the gateway cannot be added or the link does not come up; gateway and peer are
    // usable only after true.
    bool setUp()
    {
        gateway = addModule(QBaseModuleDefs::TypeOjyw02, kGatewayNumber, QVersionNumber(16, 1));
        if (!gateway)
            return false;
        peer = new SimNetworkGateway(gateway->getSerial(), QVersionNumber(16, 1));
        master().addModule(peer);
        // Adding the gateway must not count as an edit, since tests read isModified() later to
        // judge the panel alone.
        oif().setModified(false);
        return connect();
    }
};

// The scanner's signals in the order they came.
class ScannerTrace : public QObject {
public:
    explicit ScannerTrace(MyDoorstationScanner *scanner)
    {
        connect(scanner, &MyDoorstationScanner::scanDoorStationStarted, this, [this] { events << "started"; });
        connect(scanner, &MyDoorstationScanner::scanDoorStationEnded, this, [this] { events << "ended"; });
        connect(scanner, &MyDoorstationScanner::pbSendLoginStart, this, [this] { events << "loginStart"; });
        connect(scanner, &MyDoorstationScanner::pbSendLoginEnd, this, [this] { events << "loginEnd"; });
        connect(scanner, &MyDoorstationScanner::timeout, this, [this] { events << "timeout"; });
        connect(scanner, &MyDoorstationScanner::scanError, this, [this](const QString &text) {
            events << "error";
            errors << text;
        });
        // A null item is recorded too, so found has one entry per signal.
        connect(scanner, &MyDoorstationScanner::doorStationFound, this,
                [this](QSharedPointer<MyDoorStationItem> item) {
                    events << "found";
                    found << item;
                });
        connect(scanner, &MyDoorstationScanner::doorStationInfo, this,
                [this](QList<QSharedPointer<MyDoorStationItem>> items) {
                    events << "info";
                    info << items;
                });
    }
    QStringList events;
    QStringList errors;
    QList<QSharedPointer<MyDoorStationItem>> found;
    // One inner list per signal: info.size() counts the answers, info.first().size() the stations
    // in the first.
    QList<QList<QSharedPointer<MyDoorStationItem>>> info;
};

#endif // DOORSTATIONFIXTURE_H
