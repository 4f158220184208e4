/*
 * Plays the touch screen's side of the protocol for the form tests and records what it was asked
 * to do. handleFrame chooses by command: COETH goes to handleEth and is finished there, while
 * requests it does not recognise fall through to SimFileModule. Answers are built from public
 * fields that a test sets beforehand and are appended to the caller's list. A configuration the
 * program writes replaces the stored one, so a later read returns it.
 */
#include "tst_okvo05form_device.h"

#include <QDataStream>

#include "myframeconstants.h"

using E = MyFrameDecEnum;

namespace {

QByteArray streamed(const std::function<void(QDataStream &)> &write)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    write(out);
    return data;
}

// The raw 16 bytes in network order. Streaming the QHostAddress itself would put a protocol byte
// in front of them.
QByteArray ipv6Bytes(const QHostAddress &address)
{
    const Q_IPV6ADDR raw = address.toIPv6Address();
    return QByteArray(reinterpret_cast<const char *>(raw.c), 16);
}

} // namespace

SimOkvo05Module::SimOkvo05Module(quint32 serial, const QVersionNumber &version, const QString &dataDir,
                                 quint16 dataPort)
    : SimFileModule(serial, dataDir, dataPort)
{
    setVersion(version);
    address.setIp(QHostAddress(QStringLiteral("127.0.0.1")));
    address.setNetmask(QHostAddress(QStringLiteral("255.0.0.0")));
    mapPath(QStringLiteral("/usr/local/data/wallpaper/wallpaper.png"), QStringLiteral("wallpaper.png"));
    allowWrite(QStringLiteral("wallpaper.png"));
}

void SimOkvo05Module::handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    const QByteArray &data = request.getData();
    // The top byte of the serial is the type: 0x12000310 gives 0x12. Data requests must begin with
    // it to be answered here.
    const quint8 type = quint8(serial() >> 24);
    switch (request.getCommand()) {
    case E::COETH:
        handleEth(request, answers);
        return;
    case E::COETHSTAT:
        answers.append(answerTo(request, E::COETHSTAT, QByteArray(1, char(cableConnected ? 1 : 0))));
        return;
    case E::COASKDATA:
        if (data.size() >= 2 && quint8(data.at(0)) == type && data.at(1) == 0x01) {
            answers.append(answerTo(request, E::CODATA, data.left(2) + streamed([&](QDataStream &s) { s << cloud; })));
            return;
        }
        break;
    case E::COSETDATA:
        // a sound test: type, 1, frame counter, which sound, volume
        if (data.size() == 5 && quint8(data.at(0)) == type && data.at(1) == 0x01) {
            // Type and frame counter are dropped, so two tests of the same sound and volume
            // compare equal: xx 01 07 02 50 is kept as 02 50.
            soundTests.append(data.mid(3));
            answers.append(answerTo(request, E::COACKN, QByteArray()));
            return;
        }
        break;
    case E::CORESETSOFT:
        // Without the exact guard word the restart is refused and the count stays as it was.
        if (data == MyFrameConstants::guardWordResetAll()) {
            ++restarts;
            answers.append(answerTo(request, E::COACKN, QByteArray()));
        } else {
            answers.append(answerTo(request, E::CONACK, QByteArray()));
        }
        return;
    default:
        break;
    }
    SimFileModule::handleFrame(request, answers);
}

QByteArray SimOkvo05Module::addressAnswer(quint8 flag) const
{
    // An override of 0 means none, and it replaces the flags byte of the IPv4 answer only; the
    // address bytes behind it stay the same.
    const quint8 flags = flag == E::ETH_IP4 && ipv4FlagsOverride ? ipv4FlagsOverride : quint8(E::ETH_ISANSWER | flag);
    QByteArray data;
    data.append(char(0x03)).append(char(flags));
    switch (flag) {
    case E::ETH_IP4:
        return data + streamed([&](QDataStream &s) {
                   s << address.ip().toIPv4Address() << address.netmask().toIPv4Address();
               });
    case E::ETH_IP4LL:
        return data + streamed([&](QDataStream &s) { s << ipv4LinkLocal.toIPv4Address(); });
    case E::ETH_IP6:
        return data + ipv6Bytes(ipv6);
    default:
        return data + ipv6Bytes(ipv6LinkLocal);
    }
}

void SimOkvo05Module::handleEth(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    const QByteArray &data = request.getData();
    // Leaving here means silence: the base class does not get to see the request either.
    if (data.isEmpty() || silentEthRequests.contains(quint8(data.at(0))))
        return;
    auto answer = [&](const QByteArray &bytes) { answers.append(answerTo(request, E::COETH, bytes)); };
    switch (quint8(data.at(0))) {
    case 0x02:
        answer(macAnswerOverride.isEmpty() ? QByteArray(1, char(0x01)) + mac : macAnswerOverride);
        break;
    case 0x04:
        if (data.size() >= 2)
            answer(addressAnswer(quint8(data.at(1))));
        break;
    case 0x11: {
        if (data.size() < 2)
            break;
        const QHostAddress &value = data.at(1) == 0x0C ? gateway : dns;
        answer(data.left(2).replace(0, 1, QByteArray(1, char(0x10))) + char(0x81)
               + streamed([&](QDataStream &s) { s << value.toIPv4Address(); }));
        break;
    }
    case 0x0B:
        answer(QByteArray(1, char(0x0A)) + char(dhcpState));
        break;
    case 0x26:
        answer(QByteArray(1, char(0x28)) + streamed([&](QDataStream &s) { s << stored; }));
        break;
    case 0x27: {
        QDataStream in(data.mid(1));
        in.setByteOrder(QDataStream::BigEndian);
        QString guard;
        qint8 one = 0;
        MyEthCfg cfg;
        in >> guard >> one >> cfg;
        // A frame cut short leaves the stream status other than Ok. It is refused before stored or
        // writtenConfigs change, so a test that counts writes sees accepted ones only.
        if (in.status() != QDataStream::Ok || guard.toLatin1() != MyFrameConstants::guardWord() || one != 1) {
            answers.append(answerTo(request, E::CONACK, QByteArray()));
            break;
        }
        stored = cfg;
        writtenConfigs.append(cfg);
        answers.append(answerTo(request, E::COACKN, QByteArray()));
        break;
    }
    default:
        break;
    }
}
