/*
 * Answers as a network gateway from state that a test presets and that written accounts, addresses
 * and logins add to. handleFrame records the frame first, then answers by command: COETH by its
 * operation byte, COASKDATA by its kind byte, and commands it doesn't know through SimModule. Door
 * stations and accounts travel as Qt data streams, the accounts compressed as well.
 */
#include "simnetworkgateway.h"

#include <QDataStream>
#include <QHash>

#include "containers/mydoorstationitems/doorbird/mydoorbirditem.h"

namespace {
using E = MyFrameDecEnum;
constexpr quint8 kAskList = 0x0C;
constexpr quint8 kLogins = 0x0D;
constexpr quint8 kListAnswer = 0x0D;
constexpr quint8 kInfoAnswer = 0x0F;
} // namespace

SimNetworkGateway::SimNetworkGateway(quint32 serial, const QVersionNumber &version)
    : SimModule(serial, 1, version)
{
}

QByteArray SimNetworkGateway::answerData(quint8 type, quint8 subCommand,
                                             const QList<QSharedPointer<MyDoorStationItem>> &list)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    // readStations expects this same layout from the count on, with a 32-bit type ahead of each
    // station, so the two must change together.
    out << qint8(type) << qint8(subCommand) << qint32(list.size());
    for (const QSharedPointer<MyDoorStationItem> &station : list)
        out << qint32(station->getDoorStationType()) << *station;
    return data;
}

QList<QSharedPointer<MyDoorStationItem>> SimNetworkGateway::readStations(const QByteArray &data, int offset)
{
    QList<QSharedPointer<MyDoorStationItem>> list;
    QDataStream in(data.mid(offset));
    qint32 count = 0;
    in >> count;
    // The count comes from the sender, so the stream status ends the loop when the bytes run out:
    // a count of 5 followed by two full records gives two stations. A record cut short is not
    // added.
    while (in.status() == QDataStream::Ok && count-- > 0) {
        qint32 type = 0;
        in >> type;
        QSharedPointer<MyDoorBirdItem> station(new MyDoorBirdItem);
        in >> *station;
        if (in.status() != QDataStream::Ok)
            break;
        list.append(station);
    }
    return list;
}

// The account read: [29, count, index, compressed record].
QByteArray SimNetworkGateway::accountAnswer(const QByteArray &request) const
{
    QByteArray data;
    data.append(char(29)).append(char(accounts.size()));
    if (accounts.isEmpty())
        return data.append(char(0));
    // The index counts from 1, and a request without one gets the first account. An index out of
    // range is sent back without a record.
    const int index = request.size() > 1 ? quint8(request.at(1)) : 1;
    data.append(char(index));
    if (index >= 1 && index <= accounts.size()) {
        QByteArray record;
        QDataStream out(&record, QIODevice::WriteOnly);
        out << accounts.at(index - 1);
        data += qCompress(record);
    }
    return data;
}

// [30 or 31, guard word, compressed record]: the account of that name is
// written or removed.
void SimNetworkGateway::storeAccount(bool write, const QByteArray &request)
{
    // qUncompress gives an empty array for data it can't unpack; the read then runs past the end
    // and the status check leaves the accounts as they were.
    QDataStream in(qUncompress(request.mid(6)));
    MyAceItem account;
    in >> account;
    if (in.status() != QDataStream::Ok)
        return;
    // Going from the end keeps a removal from shifting entries still to be checked. A rewritten
    // account loses its old place and is appended, so the index it is read by can change.
    for (int i = accounts.size() - 1; i >= 0; --i)
        if (accounts.at(i).getUser() == account.getUser())
            accounts.removeAt(i);
    if (write)
        accounts.append(account);
}

void SimNetworkGateway::handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    answers.clear();
    commands.append(request.getCommand());
    const QByteArray &d = request.getData();
    if (request.getCommand() == E::COASKDATA)
        requests.append(d);
    // The command and any data request are recorded by now, but a silent gateway takes in no
    // writes.
    if (silent)
        return;
    switch (request.getCommand()) {
    case E::COASKVERSION:
        answers.append(answerTo(request, E::COVERSION, versionData()));
        return;
    case E::COETHSTAT:
        answers.append(answerTo(request, E::COETHSTAT, QByteArray(1, '\1')));
        return;
    case E::CORESETSOFT:
        if (!silentRestart)
            answers.append(answerTo(request, E::COACKN, QByteArray()));
        return;
    case E::COETH: {
        ethFrames.append(d);
        // status reads answer with their own sub-command; writes are acknowledged
        static const QHash<int, int> reads{{2, 1}, {4, 3}, {17, 16}, {11, 10}, {22, 23},
                                           {25, 24}, {27, 26}, {6, 5}, {38, 40}};
        const int op = d.isEmpty() ? -1 : quint8(d.at(0));
        const int asked = d.size() > 1 ? quint8(d.at(1)) : -1;
        // Bytes 2 to 9 are kept, byte 1 is not looked at. If the first four of them are zero, an
        // earlier written address stays.
        if (op == 3 && d.size() >= 10 && d.mid(2, 4) != QByteArray(4, '\0'))
            writtenAddress = d.mid(2, 8);
        // The write takes effect only now, under key 1, where operation 4 with 1 in its second
        // byte finds it. This comes before the unanswered check, so the address changes even if no
        // answer is sent.
        if (op == 32 && !writtenAddress.isEmpty())
            addresses.insert(1, writtenAddress); // the module takes what was written
        // An account write listed as unanswered is not stored either, since storeAccount is called
        // further down.
        if (unansweredEth.contains(op))
            return;
        // The first match wins. Filled preset fields come ahead of ethReplies, and an entry there
        // for 28, 30 or 31 is never reached. After those, an operation in reads gets its answer
        // code with the rest of the request repeated, so 22, 5 returns 23, 5; what is left is
        // acknowledged.
        if (op == 28)
            answers.append(answerTo(request, E::COETH, accountAnswer(d)));
        else if (op == 30 || op == 31) {
            storeAccount(op == 30, d);
            answers.append(answerTo(request, E::COACKN, QByteArray()));
        }
        else if (op == 2 && !mac.isEmpty())
            answers.append(answerTo(request, E::COETH, QByteArray(1, char(1)) + mac));
        else if (op == 4 && addresses.contains(asked))
            answers.append(answerTo(request, E::COETH, QByteArray(1, char(3)) + char(0x80 | asked) + addresses.value(asked)));
        else if (op == 17 && options.contains(asked)) {
            QByteArray data = QByteArray(1, char(16)) + char(asked) + char(0x80);
            // Append puts the four address bytes, high byte first, after the three already in the
            // array.
            QDataStream out(&data, QIODevice::Append);
            out << options.value(asked).toIPv4Address();
            answers.append(answerTo(request, E::COETH, data));
        }
        else if (ethReplies.contains(op))
            answers.append(answerTo(request, E::COETH, ethReplies.value(op)));
        else if (op == 38 && !configAnswer.isEmpty())
            answers.append(answerTo(request, E::COETH, QByteArray(1, char(40)) + configAnswer));
        else if (reads.contains(op))
            answers.append(answerTo(request, E::COETH, QByteArray(1, char(reads.value(op))) + d.mid(1)));
        else
            answers.append(answerTo(request, E::COACKN, QByteArray()));
        return;
    }
    case E::COASKDATA:
        break;
    default:
        SimModule::handleFrame(request, answers);
        return;
    }
    // Both the type and the kind byte are needed below; a shorter request gets no answer.
    if (d.size() < 2)
        return;
    const quint8 type = quint8(d.at(0));
    if (quint8(d.at(1)) == 6) { // session data
        QByteArray data = QByteArray(1, char(type)) + char(7) + d.mid(2);
        // The service is read only to reach the protocol behind it, which selects the session. An
        // unknown protocol gets the request's data back with nothing appended.
        QDataStream in(d.mid(2));
        qint32 service = 0, protocol = 0;
        in >> service >> protocol;
        if (sessions.contains(protocol)) {
            QDataStream out(&data, QIODevice::Append);
            out << sessions.value(protocol).first << sessions.value(protocol).second;
        }
        answers.append(answerTo(request, E::CODATA, data));
        return;
    }
    if (quint8(d.at(1)) == 19) { // cloud state
        answers.append(answerTo(request, E::CODATA, QByteArray(1, char(type)) + char(21) + cloudState));
        return;
    }
    if (quint8(d.at(1)) == kAskList) {
        answers.append(answerTo(request, E::CODATA, answerData(type, kListAnswer, stations)));
    } else if (quint8(d.at(1)) == kLogins) {
        const QList<QSharedPointer<MyDoorStationItem>> sent = readStations(d, 2);
        // Logins are recorded before the refusal, so a test sees them in both cases. When
        // accepted, they are sent back themselves unless infoStations is filled.
        logins.append(sent);
        if (refusePassword)
            answers.append(answerTo(request, E::CONACK, QByteArray(1, char(E::ERRPASSWORD))));
        else
            answers.append(answerTo(request, E::CODATA,
                                    answerData(type, kInfoAnswer, infoStations.isEmpty() ? sent : infoStations)));
    }
}
