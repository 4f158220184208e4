// The answers of a network gateway and of an Ethernet master as their
// dialogs read them. Whatever the module sends: an account list keeps no
// password or salt and its read ends (the index only moves on within the
// count); an address is of the family its step asks for; a cloud state that
// is taken reads back equal; a network configuration read back streams back
// the same.
#include "fuzzsupport.h"

#include <QMap>

#include "containers/myaceitem.h"
#include "containers/myethcfg.h"
#include "ohuv02steps.h"
#include "ojyw01exchange.h"
#include "status/mycloudstatus.h"

using namespace FuzzSupport;
using namespace Ojyw01Exchange;

namespace {

// Answers one after another: each a length byte and that many bytes.
QList<QByteArray> answersOf(const QByteArray &bytes)
{
    // A zero length byte gives an empty answer, and a length past the end gives a shortened last
    // one, since mid() stops at the end. The bytes 02 AA BB 00 05 CC thus give AA BB, an empty
    // answer and CC.
    QList<QByteArray> answers;
    for (int at = 0; at < bytes.size();) {
        // Read as unsigned: 0x80 has to mean 128, because a negative length could move the
        // position backwards.
        const int length = quint8(bytes.at(at));
        answers << bytes.mid(at + 1, length);
        at += 1 + length;
    }
    return answers;
}

// Progress and the account map are carried from one answer to the next, as in a single dialog
// session.
void gatewayAccounts(const QByteArray &bytes)
{
    AccountProgress progress;
    QMap<QString, MyAceItem> accounts;
    const QList<QByteArray> answers = answersOf(bytes);
    int asked = 0;
    for (const QByteArray &answer : answers) {
        const int before = progress.index;
        const AccountAnswer outcome = readAccountAnswer(answer, progress, accounts);
        // An index of 0 is exempt, so a read may ask while still at 0; asking again at index 1
        // after index 1 fails.
        if (outcome == AccountAnswer::AskNext && progress.index <= before && progress.index != 0)
            fail("the account read asks again without moving on");
        if (outcome == AccountAnswer::AskNext && ++asked > 128)
            fail("the account read asks for more accounts than a count can give");
        if (outcome == AccountAnswer::Done)
            break;
    }
    // Checked after the loop, so accounts gathered before the answers ran out count too, even if
    // the read was never done.
    for (const MyAceItem &account : qAsConst(accounts)) {
        if (!account.getPassword().isEmpty() || !account.getSalt().isEmpty())
            fail("an account read from the gateway keeps its password");
    }
}

// The first byte supplies the extra argument some readers take, the rest is the answer. The
// readers whose result is dropped are only run on the data.
void gatewayStatus(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    const quint8 choice = quint8(bytes.at(0));
    const QByteArray data = bytes.mid(1);
    macAnswer(data);
    cableAnswer(data);
    dhcpAnswer(data);
    serviceStatesAnswer(data);
    servicePortAnswer(data);
    optionAddressAnswer(data, choice);
    upnpAddressAnswer(data, choice);
    sessionCountAnswer(data, choice, choice % 2 ? 17 : 6);
    for (int step = 5; step <= 8; ++step) {
        const std::optional<QNetworkAddressEntry> entry = addressAnswer(step, data);
        const QAbstractSocket::NetworkLayerProtocol wanted =
            step <= 6 ? QAbstractSocket::IPv4Protocol : QAbstractSocket::IPv6Protocol;
        // Steps 5 and 6 must give IPv4, 7 and 8 IPv6. No entry, or an entry with a null address,
        // is accepted at each step.
        if (entry && !entry->ip().isNull() && entry->ip().protocol() != wanted)
            fail("an address of another family than its step asks for");
    }
    if (const std::optional<MyCloudStatus> cloud = cloudAnswer(data, choice)) {
        MyCloudStatus back;
        // The stream is prepared before the first read, because its settings decide how the bytes
        // are taken.
        QDataStream in(streamed(*cloud));
        OvStream::prepare(in);
        in >> back;
        if (!(back == *cloud))
            fail("a cloud state read from the gateway does not read back equal");
    }
}

// Here the caller keeps the position: `asked` is the last index requested and goes into each page
// read.
void masterAccounts(const QByteArray &bytes)
{
    int asked = 0;
    for (const QByteArray &answer : answersOf(bytes)) {
        const Ohuv02Steps::AccountPage page = Ohuv02Steps::accountPage(answer, asked);
        if (page.outcome == Ohuv02Steps::AccountPage::AskNext) {
            // From 0 the next index may be 0 or 1; from 1 it can only be 2. With a count of 2,
            // asking for 3 then fails below.
            if (page.index != asked + 1 && !(asked == 0 && page.index == 0))
                fail("the master's account read moves out of turn");
            if (page.index > page.count)
                fail("the master's account read goes past its count");
            asked = page.index;
        } else if (page.outcome != Ohuv02Steps::AccountPage::NotAnAccountAnswer) {
            // An answer of another kind is passed over with `asked` unchanged; an outcome other
            // than that or AskNext ends the read.
            break;
        }
    }
}

void masterStatus(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    const quint8 choice = quint8(bytes.at(0));
    const QByteArray data = bytes.mid(1);
    Ohuv02Steps::BusGatewayView view;
    Ohuv02Steps::busGatewayView(data, choice, view);
    quint16 port = 0;
    if (Ohuv02Steps::servicePort(data, choice, port))
        Ohuv02Steps::portText(port);
    Ohuv02Steps::cardIdText(data);
    MyEthCfg config;
    if (Ohuv02Steps::deviceConfig(data, config)) {
        MyEthCfg back;
        QDataStream in(streamed(config));
        OvStream::prepare(in);
        in >> back;
        // The stream status is tested as well as equality, so a read that ran short fails too.
        if (in.status() != QDataStream::Ok || !(back == config))
            fail("a network configuration read back from the master does not stream back");
    }
}

// The seeds name a reader by its position here, so a new one belongs at the end, or the seed
// numbers must change with it.
const QList<Reader> kReaders = {&gatewayAccounts, &gatewayStatus, &masterAccounts, &masterStatus};

QByteArray accountAnswer(quint8 first, int count, int index, const MyAceItem &account)
{
    // The leading QByteArray makes each + append a byte; char(count) + char(index) alone would add
    // two numbers.
    QByteArray data = QByteArray(1, char(first)) + char(count) + char(index) + Ohuv02Steps::compressedAccount(account);
    // The length byte holds at most 255; longer data would make answersOf() split the list in the
    // wrong places.
    return QByteArray(1, char(data.size())) + data;
}

QList<QByteArray> seeds()
{
    MyAceItem account;
    account.setUser(QStringLiteral("installer"));
    account.setService(3);
    // Set on purpose: with an empty password and salt the check in gatewayAccounts() could not
    // fail on this seed.
    account.setPassword("5f73bbd8c810d082", "s4lt");
    const QByteArray list = accountAnswer(29, 2, 1, account) + accountAnswer(29, 2, 2, account);
    const QByteArray masterList = accountAnswer(0x1D, 2, 1, account) + accountAnswer(0x1D, 2, 2, account);
    // For readers 1 and 3 the byte put in front is the one they take off as their choice.
    return {
        choice(0, list),
        choice(1, QByteArray(1, '\x0c') + QByteArray::fromHex("0301c0a80114ffffff00")),
        choice(1, QByteArray(1, '\x04') + QByteArray::fromHex("030420010db8000000000000000000000001")),
        choice(2, masterList),
        choice(3, QByteArray(1, '\x05') + QByteArray::fromHex("050501bb")),
        choice(3, QByteArray(1, '\x00') + streamed(MyEthCfg())),
    };
}

void test(const uint8_t *data, size_t size)
{
    dispatch(kReaders, data, size);
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
