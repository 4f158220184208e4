/*
 * Plays the Ethernet master for the form tests: a request frame is dispatched on its command,
 * answered from public fields that a test can set beforehand, and noted in lists that the test can
 * inspect afterwards. COETH requests are told apart by their first data byte, COASKDATA and
 * COSETDATA requests by their second, the first being the module type. Accepted write orders are
 * acknowledged with COACKN after their payload went into `writes`. An address change takes two
 * requests: 0x03 parks it in `written`, and 0x20 makes it the current one.
 */
#include "tst_ohuv02form_device.h"

#include <QDataStream>

#include "myframeconstants.h"
#include "ohuv02steps.h"

namespace {
using E = MyFrameDecEnum;

// Most significant byte first: 0xC0A8010A gives C0 A8 01 0A.
QByteArray be32(quint32 value)
{
    QByteArray b;
    for (int shift = 24; shift >= 0; shift -= 8)
        b.append(char((value >> shift) & 0xFF));
    return b;
}

QByteArray stream(const std::function<void(QDataStream &)> &write)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    write(out);
    return data;
}

// Segments are compared as numbers, so 27.10 ranks above 27.2. A version with a single segment
// ranks below the same one with a zero minor: 8.0 passes atLeast(v, 8), a bare 8 does not.
bool atLeast(const QVersionNumber &version, int major, int minor = 0)
{
    return QVersionNumber::compare(version, QVersionNumber(major, minor)) >= 0;
}
} // namespace

// The stored configuration starts from the same values as the single address, gateway and DNS
// answers. Later they can differ: 0x27 replaces only `stored`, 0x20 only `address`.
SimOhuv02Master::SimOhuv02Master(quint32 serial, const QVersionNumber &version) : SimModule(serial, 1, version)
{
    address.setIp(QHostAddress(QStringLiteral("192.168.1.10")));
    address.setNetmask(QHostAddress(QStringLiteral("255.255.255.0")));
    stored.setDhcp(false);
    stored.setAddressEntry(address);
    stored.setGateway(gateway);
    stored.setDns(dns);
}

void SimOhuv02Master::handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    answers.clear();
    switch (request.getCommand()) {
    case E::COETH:
        handleEth(request, answers);
        return;
    case E::COETHSTAT:
        answers.append(answerTo(request, E::COETHSTAT, QByteArray(1, cable ? '\x01' : '\x00')));
        return;
    case E::COASKDATA:
    case E::COSETDATA:
        handleData(request, answers);
        return;
    case E::CORESETSOFT:
        // A restart order with another payload is neither counted nor answered. With silentRestart
        // it is still counted, so a test can tell an order that arrived from one that was
        // confirmed.
        if (request.getData() == MyFrameConstants::guardWordResetAll()) {
            ++restarts;
            if (!silentRestart)
                answers.append(answerTo(request, E::COACKN, QByteArray()));
        }
        return;
    default:
        SimModule::handleFrame(request, answers);
        return;
    }
}

namespace {
// The caller must make sure that four bytes exist from `at` on. The cast to quint8 keeps a byte
// such as 0xC0 from being sign-extended over the bytes already collected.
quint32 be32At(const QByteArray &d, int at)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | quint8(d.at(at + i));
    return v;
}
} // namespace

void SimOhuv02Master::handleEth(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    const QByteArray &d = request.getData();
    // An empty request becomes 0xFF, which has no case below and so ends in the CONACK of the
    // default branch.
    const quint8 sub = d.isEmpty() ? 0xFF : quint8(d.at(0));
    // Noted before the silence check, so a test can also count the requests that got no answer.
    ethRequests.append(sub);
    if (silentEth.contains(sub))
        return;
    auto reply = [&](const QByteArray &data) { answers.append(answerTo(request, E::COETH, data)); };
    if (ethAnswerOverride.contains(sub)) {
        reply(ethAnswerOverride.value(sub));
        return;
    }
    auto ack = [&] {
        writes.append(d);
        answers.append(answerTo(request, E::COACKN, QByteArray()));
    };
    const QVersionNumber &v = version();
    switch (sub) {
    case 0x02:
        reply(QByteArray("\x01", 1) + mac);
        return;
    // Any selector but 0x01 gets filler bytes, 4 for 0x02 and 16 otherwise, and the selector comes
    // back with its high bit set: 0x08 returns as 0x88. Below 27.2 these stay unanswered.
    case 0x04: {
        const quint8 which = d.size() > 1 ? quint8(d.at(1)) : 0;
        if (which == 0x01)
            reply(QByteArray::fromHex("0381") + be32(address.ip().toIPv4Address())
                  + be32(address.netmask().toIPv4Address()));
        else if (atLeast(v, 27, 2))
            reply(QByteArray::fromHex("03") + char(0x80 | which) + QByteArray(which == 0x02 ? 4 : 16, '\x01'));
        return;
    }
    case 0x11:
        if (!atLeast(v, 8))
            return;
        reply(QByteArray::fromHex("10") + d.mid(1, 1) + QByteArray::fromHex("81")
              + be32(((d.size() > 1 && quint8(d.at(1)) == 0x0C) ? gateway : dns).toIPv4Address()));
        return;
    case 0x0B:
        reply(QByteArray("\x0A", 1) + char(dhcpClient));
        return;
    case 0x21:
        reply(QByteArray("\x22", 1) + char(dhcpServerConfigured) + char(dhcpServerConfigured));
        return;
    case 0x16:
        reply(QByteArray("\x17\x00", 2) + char(services));
        return;
    // Indexes count from 1, and index 0 returns only the header with the count. With three
    // accounts, index 2 gives 1D 03 02 and the block of accounts.at(1).
    case 0x1C: {
        const int index = d.size() > 1 ? quint8(d.at(1)) : 0;
        const auto accountAnswer = [this](int i) {
            QByteArray block;
            if (i >= 1 && i <= accounts.size())
                block = Ohuv02Steps::compressedAccount(accounts.at(i - 1));
            return QByteArray("\x1D", 1) + char(accounts.size()) + char(i) + block;
        };
        if (staleAccountAnswers && index > 0)
            reply(accountAnswer(index - 1));
        reply(accountAnswer(index));
        return;
    }
    case 0x19:
        reply(QByteArray("\x18\x00", 2) + wanAddress);
        return;
    case 0x1B:
        reply(QByteArray("\x1A\x00", 2) + gatewayDevice);
        return;
    case 0x06: {
        const quint8 type = d.size() > 1 ? quint8(d.at(1)) : 0;
        const quint16 port = type == 0x0F ? appPort : programPort;
        reply(QByteArray("\x05", 1) + char(type) + char(port >> 8) + char(port & 0xFF));
        return;
    }
    case 0x24:
        if (!atLeast(v, 14)) {
            answers.append(answerTo(request, E::CONACK, QByteArray(1, char(E::ERRPARAM))));
            return;
        }
        reply(QByteArray("\x25", 1) + stream([&](QDataStream &out) {
                  for (const auto &s : sessions)
                      out << qint8(0) << s.first << s.second;
              }));
        return;
    case 0x26:
        reply(configAnswerOverride.isEmpty() ? QByteArray("\x28", 1) + stream([&](QDataStream &out) { out << stored; })
                                             : configAnswerOverride);
        return;
    // The guard travels here as a streamed QString, not as raw bytes. A payload cut short leaves
    // the stream status off Ok, and then nothing is stored or acknowledged.
    case 0x27: {
        QDataStream in(d);
        in.setByteOrder(QDataStream::BigEndian);
        quint8 code = 0, one = 0;
        QString guard;
        MyEthCfg cfg;
        in >> code >> guard >> one >> cfg;
        if (in.status() == QDataStream::Ok && guard == QString::fromLatin1(MyFrameConstants::guardWord())) {
            writtenConfigs.append(cfg);
            stored = cfg;
            ack();
        }
        return;
    }
    case 0x1E:
    // Five guard bytes follow the sub-command, and the compressed account starts at byte 6. Both
    // orders first drop the entries of that user, so 0x1E on a known user replaces the account
    // instead of doubling it.
    case 0x1F: {
        MyAceItem item;
        const QByteArray plain = Ohuv02Steps::uncompressBlock(d.mid(6));
        if (d.mid(1, 5) != MyFrameConstants::guardWord() || !Ohuv02Steps::readAccount(plain, item))
            return;
        // Runs from the end so that removeAt does not shift entries still to be checked.
        for (int i = accounts.size() - 1; i >= 0; --i) {
            if (accounts.at(i).getUser() == item.getUser())
                accounts.removeAt(i);
        }
        if (sub == 0x1E)
            accounts.append(item);
        accountRecords.append(item);
        ack();
        return;
    }
    case 0x03:
        if (d.size() >= 10) {
            written.setIp(QHostAddress(quint32(be32At(d, 2))));
            written.setNetmask(QHostAddress(quint32(be32At(d, 6))));
            hasWritten = true;
        }
        ack();
        return;
    case 0x20:
        // the master takes what was written: a fixed address at once
        if (hasWritten && written.ip().toIPv4Address() != 0)
            address = written;
        ack();
        return;
    // Acknowledged without changing any state: after 0x0A, a read with 0x0B still returns the
    // scripted dhcpClient.
    case 0x10:
    case 0x0A:
    case 0x23:
        ack();
        return;
    default:
        answers.append(answerTo(request, E::CONACK, QByteArray(1, char(E::ERRPARAM))));
        return;
    }
}

void SimOhuv02Master::handleData(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    const QByteArray &d = request.getData();
    const QByteArray type = d.left(1);
    const quint8 kind = d.size() > 1 ? quint8(d.at(1)) : 0;
    auto reply = [&](quint8 answerKind, const QByteArray &data) {
        answers.append(answerTo(request, E::CODATA, type + char(answerKind) + data));
    };
    // Kind 0x0A is an order even when it comes as COASKDATA. It is handled before the override
    // lookup, so dataAnswerOverride has no effect on it.
    if (request.getCommand() == E::COSETDATA || kind == 0x0A) {
        writes.append(d);
        answers.append(answerTo(request, E::COACKN, QByteArray()));
        return;
    }
    // The override has to begin with the answer kind, since only the module type is put in front
    // of it.
    if (dataAnswerOverride.contains(kind)) {
        answers.append(answerTo(request, E::CODATA, type + dataAnswerOverride.value(kind)));
        return;
    }
    switch (kind) {
    case 0x09:
        reply(0x0A, busGateway);
        return;
    case 0x04:
        reply(0x05, QByteArray::fromHex("280000") + stream([&](QDataStream &out) {
                        out << quint32(cardLog.size());
                        for (const auto &event : cardLog)
                            out << event.first << event.second;
                    }));
        return;
    case 0x06:
        reply(0x07, be32(1) + be32(6) + be32(quint32(maxSessions)) + be32(quint32(sessions.size())));
        return;
    case 0x13:
        reply(0x15, stream([&](QDataStream &out) { out << cloud; }));
        return;
    default:
        return;
    }
}
