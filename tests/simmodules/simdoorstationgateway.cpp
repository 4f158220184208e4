/*
 * COASKDATA requests are recorded, then answered by their second byte: a list request returns the
 * scripted stations, while a login request is decoded, kept in logins and either refused or
 * answered with station details. answerData() and readStations() share one QDataStream layout of a
 * count followed by typed records. Other commands go to SimModule.
 */
#include "simdoorstationgateway.h"

#include <QDataStream>

#include "containers/mydoorstationitems/doorbird/mydoorbirditem.h"

namespace {
using E = MyFrameDecEnum;
constexpr quint8 kAskList = 0x0C;
constexpr quint8 kLogins = 0x0D;
// Same value as kLogins but for the opposite direction: one is read from requests, the other
// written into answers.
constexpr quint8 kListAnswer = 0x0D;
constexpr quint8 kInfoAnswer = 0x0F;
} // namespace

SimDoorStationGateway::SimDoorStationGateway(quint32 serial, const QVersionNumber &version)
    : SimModule(serial, 1, version)
{
}

QByteArray SimDoorStationGateway::answerData(quint8 type, quint8 subCommand,
                                             const QList<QSharedPointer<MyDoorStationItem>> &list)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    // QDataStream writes big-endian by default, so after the two single bytes a count of 2 is 00
    // 00 00 02.
    out << qint8(type) << qint8(subCommand) << qint32(list.size());
    for (const QSharedPointer<MyDoorStationItem> &station : list)
        out << qint32(station->getDoorStationType()) << *station;
    return data;
}

QList<QSharedPointer<MyDoorStationItem>> SimDoorStationGateway::readStations(const QByteArray &data, int offset)
{
    QList<QSharedPointer<MyDoorStationItem>> list;
    QDataStream in(data.mid(offset));
    qint32 count = 0;
    in >> count;
    // The status is tested first, so a missing count gives an empty list, as does a zero or
    // negative one. A record cut short ends the loop and is dropped, keeping those before it.
    while (in.status() == QDataStream::Ok && count-- > 0) {
        qint32 type = 0;
        in >> type;
        // The type is read only to move the stream on; each record is decoded as a MyDoorBirdItem.
        QSharedPointer<MyDoorBirdItem> station(new MyDoorBirdItem);
        in >> *station;
        if (in.status() != QDataStream::Ok)
            break;
        list.append(station);
    }
    return list;
}

void SimDoorStationGateway::handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    answers.clear();
    if (request.getCommand() != E::COASKDATA) {
        SimModule::handleFrame(request, answers);
        return;
    }
    const QByteArray &d = request.getData();
    requests.append(d);
    if (silent || d.size() < 2)
        return;
    const quint8 type = quint8(d.at(0));
    if (quint8(d.at(1)) == kAskList) {
        answers.append(answerTo(request, E::CODATA, answerData(type, kListAnswer, stations)));
    } else if (quint8(d.at(1)) == kLogins) {
        const QList<QSharedPointer<MyDoorStationItem>> sent = readStations(d, 2);
        // Logins are kept before the password decision, so refused ones are recorded too.
        logins.append(sent);
        if (refusePassword)
            answers.append(answerTo(request, E::CONACK, QByteArray(1, char(E::ERRPASSWORD))));
        else
            answers.append(answerTo(request, E::CODATA,
                                    answerData(type, kInfoAnswer, infoStations.isEmpty() ? sent : infoStations)));
    }
}
