#include "ojyw01exchange.h"

#include <QDataStream>
#include <QDebug>

#include "containers/myaceitem.h"
#include "containers/myethcfg.h"
#include "status/mycloudstatus.h"
#include "myframeconstants.h"
#include "myframedecenum.h"
#include "ohuv02steps.h"

namespace Ojyw01Exchange {
namespace {
using E = MyFrameDecEnum;

// Retry timings of the steps that do not use the engine's default.
constexpr int kSlowUnit = 40;
constexpr int kVerySlowUnit = 100;
constexpr quint8 kConfigByte = 39;
constexpr quint8 kAskServiceData = 6;
constexpr quint8 kServiceDataAnswer = 7;
constexpr quint8 kAskCloud = 19;
constexpr quint8 kCloudAnswer = 21;

// The version gates of the steps compare the segments as they stand (5.0 is
// below 5.0.0); the step order compares normalised versions.
bool below(const QVersionNumber &version, const QVersionNumber &gate)
{
    return QVersionNumber::compare(version, gate) < 0;
}

bool atLeastNormalised(const QVersionNumber &version, const QVersionNumber &gate)
{
    return QVersionNumber::compare(version.normalized(), gate.normalized()) >= 0;
}

quint32 ipv4(const QHostAddress &address)
{
    return address.isNull() ? 0 : address.toIPv4Address();
}

StepRequest request(int command, const QByteArray &data, int answer, quint8 firstByte = 0, quint8 sub = 0,
                    int unit = 0, quint8 retries = 0)
{
    StepRequest r;
    r.command = command;
    r.data = data;
    r.answerCommand = answer;
    r.answerFirstByte = firstByte;
    r.answerSubCommand = sub;
    r.timeUnit = unit;
    r.retries = retries;
    return r;
}

StepRequest eth(const QByteArray &data, quint8 answerSub, int unit = 0, quint8 retries = 0)
{
    return request(E::COETH, data, E::COETH, 0, answerSub, unit, retries);
}

StepRequest ethAcknowledged(const QByteArray &data, int unit, quint8 retries)
{
    return request(E::COETH, data, E::COACKN, 0, 0, unit, retries);
}

QByteArray ethBytes(std::initializer_list<int> values)
{
    QByteArray data;
    for (int v : values)
        data.append(char(v));
    return data;
}

QByteArray withAddress(QByteArray data, const QHostAddress &address)
{
    QDataStream out(&data, QIODevice::Append);
    out << ipv4(address);
    return data;
}

QByteArray askData(quint8 moduleType, quint8 sub, std::initializer_list<qint32> values)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out << moduleType << sub;
    for (qint32 v : values)
        out << v;
    return data;
}
} // namespace

bool isEndMark(int step)
{
    switch (step) {
    case 0:
    case 20:
    case 27:
    case 30:
    case 33:
    case 35:
    case 37:
    case 39:
        return true;
    default:
        return false;
    }
}

int getNextTaskIndex(int step, const QVersionNumber &version)
{
    const bool hasGateway = atLeastNormalised(version, QVersionNumber(8));
    const bool hasIpv6 = atLeastNormalised(version, QVersionNumber(16, 1));
    switch (step) {
    case 1:
    case 2:
    case 3:
    case 4:
        return step + 1;
    case 5:
    case 6:
    case 7:
        return hasIpv6 ? step + 1 : (hasGateway ? 9 : 11);
    case 8:
        return hasGateway ? 9 : 11;
    case 9:
        return hasGateway ? 10 : 11;
    case 10:
        return 11;
    default:
        break;
    }
    if ((step >= 11 && step <= 18) || (step >= 21 && step <= 26))
        return step + 1;
    switch (step) {
    case 28:
    case 29:
    case 31:
    case 32:
    case 34:
    case 36:
    case 38:
        return step + 1;
    default:
        return 0;
    }
}

bool isStepSkipped(int step, const QVersionNumber &version, const AccountProgress &accounts)
{
    switch (step) {
    case 13:
        return below(version, QVersionNumber(5, 0, 0)) || (accounts.accountsRead && accounts.index >= accounts.count);
    case 16:
        return below(version, QVersionNumber(4, 4, 0));
    case 17:
    case 18:
        return below(version, QVersionNumber(5, 0, 0));
    case 19:
        return !atLeastNormalised(version, QVersionNumber(15, 1));
    default:
        return false;
    }
}

StepRequest statusRequest(int step, quint8 moduleType, const AccountProgress &accounts)
{
    switch (step) {
    case 2: return request(E::COASKVERSION, QByteArray(), E::COVERSION);
    case 3: return eth(ethBytes({2}), 1);
    case 4: return request(E::COETHSTAT, QByteArray(), E::COETHSTAT);
    case 5: return eth(ethBytes({4, 1}), 3);
    case 6: return eth(ethBytes({4, 2}), 3);
    case 7: return eth(ethBytes({4, 4}), 3);
    case 8: return eth(ethBytes({4, 8}), 3);
    case 9: return eth(ethBytes({17, 12}), 16);
    case 10: return eth(ethBytes({17, 1}), 16);
    case 11: return eth(ethBytes({11}), 10);
    case 12: return eth(ethBytes({22}), 23);
    case 13: {
        QByteArray data = ethBytes({28});
        if (accounts.count != 0)
            data.append(char(accounts.index + 1));
        return eth(data, 29);
    }
    case 14: return eth(ethBytes({25}), 24);
    case 15: return eth(ethBytes({27}), 26);
    case 16: return eth(ethBytes({6, 15}), 5, kSlowUnit, 3);
    case 17:
        return request(E::COASKDATA, askData(moduleType, kAskServiceData, {1, 17}), E::CODATA, moduleType,
                       kServiceDataAnswer, kSlowUnit, 2);
    case 18:
        return request(E::COASKDATA, askData(moduleType, kAskServiceData, {1, 6}), E::CODATA, moduleType,
                       kServiceDataAnswer, kSlowUnit, 2);
    case 19:
        return request(E::COASKDATA, askData(moduleType, kAskCloud, {}), E::CODATA, moduleType, kCloudAnswer,
                       kSlowUnit, 2);
    default:
        return StepRequest();
    }
}

StepRequest applyIpRequest(int step, const IpSettings &ip)
{
    switch (step) {
    case 22: {
        const QByteArray data = ethBytes({3, 0});
        return ethAcknowledged(withAddress(withAddress(data, ip.dhcp ? QHostAddress() : ip.address),
                                           ip.dhcp ? QHostAddress() : ip.netmask),
                               kSlowUnit, 3);
    }
    case 23: return ethAcknowledged(withAddress(ethBytes({16, 12, 0}), ip.gateway), kSlowUnit, 3);
    case 24: return ethAcknowledged(withAddress(ethBytes({16, 1, 0}), ip.dns), kSlowUnit, 3);
    case 25: return ethAcknowledged(ethBytes({10, ip.dhcp ? 1 : 0}), kVerySlowUnit, 3);
    case 26: return ethAcknowledged(ethBytes({32}) + MyFrameConstants::guardWord(), kVerySlowUnit, 3);
    default: return StepRequest();
    }
}

// The Ethernet master's accounts travel in the same block.
QByteArray accountBlock(const MyAceItem &account)
{
    return Ohuv02Steps::compressedAccount(account);
}

StepRequest accountRequest(int step, const MyAceItem &account)
{
    const int op = step == 29 ? 30 : 31;
    return ethAcknowledged(ethBytes({op}) + MyFrameConstants::guardWord() + accountBlock(account), kVerySlowUnit, 2);
}

StepRequest readConfigRequest()
{
    return eth(ethBytes({38}), 40);
}

StepRequest writeConfigRequest(const MyEthCfg &config)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out << kConfigByte << QString::fromLatin1(MyFrameConstants::guardWord()) << quint8(1) << config;
    return request(E::COETH, data, E::COACKN);
}

StepRequest restartRequest()
{
    return request(E::CORESETSOFT, MyFrameConstants::guardWordResetAll(), E::COACKN);
}

AccountAnswer readAccountAnswer(const QByteArray &data, AccountProgress &progress,
                                QMap<QString, MyAceItem> &accounts)
{
    constexpr quint8 kAccountAnswer = 29;
    if (data.size() < 2 || quint8(data.at(0)) != kAccountAnswer)
        return AccountAnswer::Refused;
    const int count = qint8(data.at(1));
    const int index = data.size() > 2 ? qint8(data.at(2)) : 0;
    // A device that repeats or jumps an index would be asked for ever; so
    // would one that answers index 0 (the count alone) again once the read
    // has asked for accounts by number.
    const bool inOrder = (index == 0 && progress.count == 0) || (index == progress.index + 1 && index <= count);
    progress.count = count;
    progress.accountsRead = true;
    if (!inOrder)
        return AccountAnswer::Done;
    progress.index = index;
    MyAceItem read;
    if (index != 0 && Ohuv02Steps::readAccount(Ohuv02Steps::uncompressBlock(data.mid(3)), read)) {
        MyAceItem kept;
        kept.setUser(read.getUser());
        kept.setService(read.getService());
        accounts.insert(kept.getUser(), kept);
    }
    return count != 0 && count > index ? AccountAnswer::AskNext : AccountAnswer::Done;
}

std::optional<QByteArray> macAnswer(const QByteArray &data)
{
    if (data.size() <= 6 || quint8(data.at(0)) != 1 || data.mid(1, 5) == MyFrameConstants::guardWord())
        return std::nullopt;
    return data.mid(1);
}

std::optional<bool> cableAnswer(const QByteArray &data)
{
    if (data.isEmpty())
        return std::nullopt;
    return bool(data.at(0) & 0x01);
}

std::optional<QNetworkAddressEntry> addressAnswer(int step, const QByteArray &data)
{
    if (step < 5 || step > 8)
        return std::nullopt;
    QDataStream in(data);
    in.setByteOrder(QDataStream::BigEndian);
    qint8 answer = 0;
    quint8 kind = 0;
    in >> answer >> kind;
    constexpr quint8 kIsAnswer = 0x80;
    const quint8 wanted = quint8(1 << (step - 5));
    // the module's own address may come without its kind bit
    const bool fits = (kind & kIsAnswer) && ((kind & wanted) || (step == 5 && kind == kIsAnswer));
    if (in.status() != QDataStream::Ok || answer != 3 || !fits)
        return std::nullopt;
    QNetworkAddressEntry entry;
    if (step <= 6) {
        quint32 address = 0;
        in >> address;
        if (in.status() != QDataStream::Ok)
            return std::nullopt;
        entry.setIp(QHostAddress(address));
        quint32 netmask = 0;
        in >> netmask;
        if (step == 5 && in.status() == QDataStream::Ok)
            entry.setNetmask(QHostAddress(netmask));
        return entry;
    }
    quint8 raw[16];
    if (in.readRawData(reinterpret_cast<char *>(raw), 16) != 16)
        return std::nullopt;
    entry.setIp(QHostAddress(raw));
    return entry;
}

std::optional<QHostAddress> optionAddressAnswer(const QByteArray &data, quint8 option)
{
    if (data.size() <= 3 || quint8(data.at(0)) != 16 || quint8(data.at(1)) != option)
        return std::nullopt;
    const quint8 flags = quint8(data.at(2));
    if (!(flags & 0x80) || (!(flags & 0x01) && (flags & 0x7F)) || data.size() < 7)
        return std::nullopt;
    return QHostAddress(quint32(quint8(data.at(3))) << 24 | quint32(quint8(data.at(4))) << 16
                        | quint32(quint8(data.at(5))) << 8 | quint32(quint8(data.at(6))));
}

std::optional<int> dhcpAnswer(const QByteArray &data)
{
    if (data.size() <= 1 || quint8(data.at(0)) != 10)
        return std::nullopt;
    return int(qint8(data.at(1)));
}

namespace {

// An answer longer than `shortest` bytes whose first two bytes are the
// module's type and the awaited subcommand; each refusal is logged.
bool answerHeaderFits(const QByteArray &data, int shortest, quint8 moduleType, quint8 subCommand)
{
    if (data.size() <= shortest) {
        qWarning() << "Not enough param";
        return false;
    }
    if (quint8(data.at(0)) != moduleType) {
        qWarning().noquote() << "Incorrect module type" << data.toHex();
        return false;
    }
    if (quint8(data.at(1)) != subCommand) {
        qWarning().noquote() << "Incorrect subcommand" << data.toHex();
        return false;
    }
    return true;
}

} // namespace

std::optional<MyCloudStatus> cloudAnswer(const QByteArray &data, quint8 moduleType)
{
    if (!answerHeaderFits(data, 3, moduleType, kCloudAnswer))
        return std::nullopt;
    MyCloudStatus status;
    if (!MyCloudStatus::readAnswer(data.mid(2), status)) {
        qWarning() << "Malformed CODATA-CLOUDINFO frame";
        return std::nullopt;
    }
    return status;
}

std::optional<quint16> serviceStatesAnswer(const QByteArray &data)
{
    if (data.size() <= 2 || quint8(data.at(0)) != 23)
        return std::nullopt;
    return quint16(quint8(data.at(1)) << 8 | quint8(data.at(2)));
}

std::optional<QString> upnpAddressAnswer(const QByteArray &data, quint8 subCommand)
{
    if (data.size() <= 2 || quint8(data.at(0)) != subCommand)
        return std::nullopt;
    if (quint8(data.at(1)) & 0x01)
        return QString();
    if (data.size() < 6)
        return std::nullopt;
    return QStringLiteral("%1.%2.%3.%4")
        .arg(quint8(data.at(2)))
        .arg(quint8(data.at(3)))
        .arg(quint8(data.at(4)))
        .arg(quint8(data.at(5)));
}

std::optional<quint16> servicePortAnswer(const QByteArray &data)
{
    if (data.size() <= 3) {
        qWarning() << "Not enough param";
        return std::nullopt;
    }
    if (quint8(data.at(0)) != 5) {
        qWarning().noquote() << "Incorrect command" << QByteArray(1, data.at(0)).toHex();
        return std::nullopt;
    }
    if (quint8(data.at(1)) != 15) {
        qWarning().noquote() << "Incorrect port type" << QByteArray(1, data.at(1)).toHex();
        return std::nullopt;
    }
    return quint16(quint8(data.at(2)) * 256 + quint8(data.at(3)));
}

std::optional<SessionCount> sessionCountAnswer(const QByteArray &data, quint8 moduleType, qint32 protocol)
{
    if (!answerHeaderFits(data, 17, moduleType, kServiceDataAnswer))
        return std::nullopt;
    QDataStream in(data.mid(2));
    in.setByteOrder(QDataStream::BigEndian);
    qint32 service = 0;
    qint32 answered = 0;
    SessionCount count;
    in >> service;
    if (in.status() == QDataStream::Ok && service != 1) {
        qWarning() << "OHUV_SESSIONSCOUNT : Unhandled service" << service;
        return std::nullopt;
    }
    in >> answered;
    if (in.status() == QDataStream::Ok && answered != protocol) {
        qWarning() << "OHUV_SESSIONSCOUNT : Unhandled protocol" << answered;
        return std::nullopt;
    }
    in >> count.limit >> count.used;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return count;
}

bool TaskQueue::add(int code)
{
    if (isAccountTask(code) || m_codes.contains(code))
        return false;
    m_codes.append(code);
    return true;
}

void TaskQueue::addAccountTask(int code, const MyAceItem &account)
{
    if (!isAccountTask(code))
        return;
    m_codes.append(code);
    m_accounts.append(account);
}

int TaskQueue::takeFirst(MyAceItem *account)
{
    const int code = m_codes.takeFirst();
    if (isAccountTask(code) && !m_accounts.isEmpty()) {
        const MyAceItem taken = m_accounts.takeFirst();
        if (account)
            *account = taken;
    }
    return code;
}

} // namespace Ojyw01Exchange
