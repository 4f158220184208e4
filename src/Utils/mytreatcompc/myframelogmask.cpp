#include "myframelogmask.h"

#include "myframeconstants.h"

namespace MyFrameLogMask {

namespace {
using E = MyFrameDecEnum;
constexpr int kEthPasswordReply = 0x0C;
// A network gateway's door-station exchange: the logins sent to it, and its
// list and info answers, carry every button's user name and password.
constexpr int kDoorStationLogins = 0x0D;
constexpr int kDoorStationList = 0x0D;
constexpr int kDoorStationInfo = 0x0F;
constexpr int kGatewayHeaderBytes = 2; // module type, sub-command
// Data byte 0 of that exchange: the gateway's module type.
constexpr int kGatewayOjyw01 = 72;
constexpr int kGatewayOjyw02 = 93;
// Account records of an Ethernet master carry the password: the list answer
// keeps its count and index readable, the add/edit and remove requests only
// their sub-command.
constexpr int kEthAccountReply = 0x1D;
constexpr int kEthAccountWrite = 0x1E;
constexpr int kEthAccountRemove = 0x1F;
// A master's card log answers with the UUID of every card presented, and a
// UUID opens the door: past its module type, sub-command and three header
// bytes, nothing of it is logged.
constexpr int kCardLogReply = 0x05;
constexpr int kCardLogHeaderBytes = 5;
constexpr int kCardLogMasters[] = {82, 83, 84};

const SecretFrame *secretOf(const MyFrameDec &frame)
{
    const QByteArray &data = frame.getData();
    for (const SecretFrame &s : secretFrames()) {
        if (s.command != frame.getCommand())
            continue;
        if (s.firstByte >= 0 && (data.isEmpty() || quint8(data.at(0)) != s.firstByte))
            continue;
        if (s.secondByte >= 0 && (data.size() < 2 || quint8(data.at(1)) != s.secondByte))
            continue;
        return &s;
    }
    return nullptr;
}

// The first data byte of `frame` to mask, or -1 when it carries no secret.
// A master relays a module's answer inside its own copy frame, whose data
// end with the relayed frame's data: the secret is masked there too.
int secretFrom(const MyFrameDec &frame, int depth)
{
    if (const SecretFrame *secret = secretOf(frame))
        return secret->clearBytes;
    if (frame.getCommand() != E::COFRAMECOPY || depth >= MyFrameConstants::kMaxFrameCopyDepth)
        return -1;
    const MyFrameDec inner = MyFrameDec::innerFrameOfCopy(frame, depth);
    if (!inner.isValid())
        return -1;
    const int innerFrom = secretFrom(inner, depth + 1);
    if (innerFrom < 0)
        return -1;
    return qMax(0, frame.getData().size() - inner.getData().size() + innerFrom);
}
} // namespace

const QList<SecretFrame> &secretFrames()
{
    static const QList<SecretFrame> table{
        {E::COPINPUK, -1, 0},                   // the PUK typed for a SIM card
        {E::COETH, kEthPasswordReply, 1},       // an Ethernet module's session password
        {E::COASKDATA, kGatewayOjyw02, kGatewayHeaderBytes, kDoorStationLogins},
        {E::CODATA, kGatewayOjyw02, kGatewayHeaderBytes, kDoorStationList},
        {E::CODATA, kGatewayOjyw02, kGatewayHeaderBytes, kDoorStationInfo},
        {E::COASKDATA, kGatewayOjyw01, kGatewayHeaderBytes, kDoorStationLogins},
        {E::CODATA, kGatewayOjyw01, kGatewayHeaderBytes, kDoorStationList},
        {E::CODATA, kGatewayOjyw01, kGatewayHeaderBytes, kDoorStationInfo},
        {E::COETH, kEthAccountReply, 3},        // an account of a master's list
        {E::COETH, kEthAccountWrite, 1},        // an account added or edited
        {E::COETH, kEthAccountRemove, 1},       // an account removed
    };
    static const QList<SecretFrame> withCardLogs = [] {
        QList<SecretFrame> all = table;
        for (int master : kCardLogMasters)
            all.append({E::CODATA, master, kCardLogHeaderBytes, kCardLogReply});
        return all;
    }();
    return withCardLogs;
}

bool isSecret(const MyFrameDec &frame)
{
    return secretFrom(frame, 0) >= 0;
}

MyFrameDec masked(const MyFrameDec &frame)
{
    const int from = secretFrom(frame, 0);
    if (from < 0)
        return frame;
    QByteArray data = frame.getData();
    for (int i = from; i < data.size(); ++i)
        data[i] = '*';
    MyFrameDec copy(frame);
    copy.setCommandAndData(frame.getCommand(), data);
    copy.validateFrame(true);
    return copy;
}

QByteArray logText(const MyFrameDec &frame, const QByteArray &text)
{
    return isSecret(frame) ? masked(frame).getFrame(E::FORMAT_ASCII) : text;
}

} // namespace MyFrameLogMask
