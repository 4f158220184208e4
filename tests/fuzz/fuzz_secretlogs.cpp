// What the logs keep of the frames and records that carry secrets: a frame
// of the secret table, on its own or relayed inside one or two copy frames
// of a master, is logged the same whatever its secret bytes are; a door
// station read from a gateway's answer has a debug text that does not
// change with its passwords.
#include "fuzzsupport.h"

#include <QDebug>

#include "containers/mydoorstationitems/doorbird/mydoorbirditem.h"
#include "myframeconstants.h"
#include "myframedecenum.h"
#include "myframelogmask.h"

using namespace FuzzSupport;

namespace {
using E = MyFrameDecEnum;

MyFrameDec frameOf(int command, const QByteArray &data)
{
    MyFrameDec frame;
    frame.buildFrame(1, 0, 0x18, 0x40, E::TXRX_ADDRESSED, E::TXRX_ADDRESSED, 0x5D000007, 0, command, data);
    return frame;
}

// The frame as a master relays it: its bytes without the checksum.
MyFrameDec relayed(const MyFrameDec &inner)
{
    const QByteArray raw = inner.getFrame(E::FORMAT_RAW);
    return frameOf(E::COFRAMECOPY, raw.left(raw.size() - 1));
}

MyFrameDec carrierOf(int command, const QByteArray &data, int depth)
{
    MyFrameDec frame = frameOf(command, data);
    for (int i = 0; i < depth && frame.isValid(); ++i)
        frame = relayed(frame);
    return frame;
}

QByteArray logged(const MyFrameDec &frame)
{
    return MyFrameLogMask::logText(frame, frame.getFrame(E::FORMAT_ASCII));
}

// byte 0: the row of the secret table, byte 1: how often relayed; the rest
// follows the bytes that mark the row.
void secretFrame(const QByteArray &bytes)
{
    const QList<MyFrameLogMask::SecretFrame> &table = MyFrameLogMask::secretFrames();
    if (bytes.size() < 2)
        return;
    const MyFrameLogMask::SecretFrame &row = table.at(quint8(bytes.at(0)) % table.size());
    const int depth = quint8(bytes.at(1)) % (MyFrameConstants::kMaxFrameCopyDepth + 1);
    QByteArray data;
    if (row.firstByte >= 0)
        data.append(char(row.firstByte));
    if (row.secondByte >= 0)
        data.append(char(row.secondByte));
    // room for the two headers of the copies
    data += bytes.mid(2, 160);
    const MyFrameDec frame = carrierOf(row.command, data, depth);
    if (!frame.isValid())
        return;
    if (!MyFrameLogMask::isSecret(frame))
        fail("a frame of the secret table is not taken as secret", frame.getFrame(E::FORMAT_HEX));
    QByteArray other = data;
    for (int i = qMax(row.clearBytes, 0); i < other.size(); ++i)
        other[i] = char(~other.at(i));
    const MyFrameDec otherFrame = carrierOf(row.command, other, depth);
    if (!otherFrame.isValid())
        return;
    if (logged(frame) != logged(otherFrame))
        fail("the logged frame changes with its secret", logged(frame), logged(otherFrame));
}

QString debugText(const MyDoorStationItem &item)
{
    QString text;
    QDebug(&text) << item;
    return text;
}

void doorStation(const QByteArray &bytes)
{
    MyDoorBirdItem station;
    {
        QDataStream in(bytes);
        OvStream::prepare(in);
        in >> station;
        if (in.status() != QDataStream::Ok)
            return;
    }
    MyDoorBirdItem other = station;
    MyDoorStationItem::UserList users = other.getUsers();
    for (MyDoorStationItem::User &user : users)
        user.second = user.second.isEmpty() ? QStringLiteral("x") : QString(user.second.size() + 1, QLatin1Char('#'));
    other.setUsers(users);
    if (debugText(station) != debugText(other))
        fail("a door station's debug text changes with its passwords", debugText(station).toUtf8(),
             debugText(other).toUtf8());
}

const QList<Reader> kReaders = {&secretFrame, &doorStation};

QList<QByteArray> seeds()
{
    const QList<MyFrameLogMask::SecretFrame> &table = MyFrameLogMask::secretFrames();
    QList<QByteArray> seeds;
    for (int row = 0; row < table.size(); ++row)
        seeds << choice(0, QByteArray(1, char(row)) + char(row % 3) + QByteArray("\x00\x00\x00\x01S3cr3t!", 11));
    MyDoorBirdItem station;
    station.setMac(QStringLiteral("1C:CA:E3:72:00:01"));
    station.setHost(QStringLiteral("bha-1"));
    station.setModel(QStringLiteral("D2101V"));
    station.setUsers({{QStringLiteral("ghostuser"), QStringLiteral("Pz9qQw")}, {QStringLiteral("b"), QString()}});
    seeds << choice(1, streamed(station));
    return seeds;
}

void test(const uint8_t *data, size_t size)
{
    dispatch(kReaders, data, size);
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
