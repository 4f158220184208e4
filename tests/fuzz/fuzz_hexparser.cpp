// A module firmware file (S-records) as the updater reads it. The blocks
// account for every data byte kept, lie in address order, are merged where
// adjacent and never give an address two values; written back as records
// they read back the same; and a file read without a refused overlap reads
// the same with its records in the reverse order.
#include "fuzzsupport.h"

#include <QBuffer>
#include <QMap>

#include <algorithm>

#include "myhexparser.h"

using namespace FuzzSupport;

namespace {

// The record the updater holds apart (the module's boot vector).
constexpr quint32 kSetAside = 0x47FFF0;

int g_refusedOverlaps = 0;

void countRefusals(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Overlapping record")))
        ++g_refusedOverlaps;
}

struct Parsed {
    QList<MyHexBlock> blocks;
    quint32 setAsideAddress = 0;
    QByteArray setAside;
    int refusedOverlaps = 0;
};

Parsed parse(const QByteArray &bytes)
{
    QByteArray text = bytes;
    QBuffer device(&text);
    device.open(QIODevice::ReadOnly);
    g_refusedOverlaps = 0;
    MyHexParser parser(&device, kSetAside);
    Parsed out;
    out.refusedOverlaps = g_refusedOverlaps;
    out.setAsideAddress = parser.getSetAsideAddress();
    out.setAside = parser.getSetAsideData();
    // records never carry less than one data byte, so an empty block ends
    // the walk
    for (int i = 0; i <= bytes.size(); ++i) {
        const MyHexBlock block = parser.getNextBlock();
        if (block.data.isEmpty())
            break;
        out.blocks.append(block);
    }
    int total = out.setAside.size();
    for (const MyHexBlock &b : qAsConst(out.blocks))
        total += b.data.size();
    if (total != parser.getDataSize())
        fail("the data size does not match the blocks");
    parser.rewind();
    if (parser.getNextBlock().address != parser.getFirstBlock().address)
        fail("rewind does not return to the first block");
    parser.getAddressSpan();
    parser.mergeBlocks();
    if (parser.getDataSize() != total)
        fail("merging again changes the data");
    return out;
}

// One S3 record with its count and checksum.
QByteArray record(quint32 address, const QByteArray &data)
{
    QByteArray bytes;
    bytes.append(char(4 + data.size() + 1));
    for (int i = 3; i >= 0; --i)
        bytes.append(char((address >> (8 * i)) & 0xFF));
    bytes.append(data);
    quint32 sum = 0;
    for (char c : bytes)
        sum += quint8(c);
    bytes.append(char(~sum & 0xFF));
    return "S3" + bytes.toHex().toUpper() + "\r\n";
}

QByteArray writtenBack(const Parsed &p)
{
    QByteArray text;
    for (const MyHexBlock &b : p.blocks) {
        for (int at = 0; at < b.data.size();) {
            // a record starting at the set-aside address would be held apart
            int length = 32;
            if (quint64(b.address) + quint64(at + length) == kSetAside)
                ++length;
            text += record(b.address + quint32(at), b.data.mid(at, length));
            at += length;
        }
    }
    if (!p.setAside.isEmpty())
        text += record(p.setAsideAddress, p.setAside);
    return text;
}

bool sameBlocks(const Parsed &a, const Parsed &b)
{
    if (a.setAside != b.setAside || a.blocks.size() != b.blocks.size())
        return false;
    for (int i = 0; i < a.blocks.size(); ++i) {
        if (a.blocks.at(i).address != b.blocks.at(i).address || a.blocks.at(i).data != b.blocks.at(i).data)
            return false;
    }
    return true;
}

void read(const QByteArray &bytes)
{
    const Parsed p = parse(bytes);
    int total = p.setAside.size();
    for (int i = 0; i < p.blocks.size(); ++i) {
        const MyHexBlock &b = p.blocks.at(i);
        total += b.data.size();
        const quint64 end = quint64(b.address) + quint64(b.data.size());
        if (i + 1 < p.blocks.size()) {
            if (end > p.blocks.at(i + 1).address)
                fail("blocks out of address order or overlapping");
            if (end == p.blocks.at(i + 1).address)
                fail("adjacent blocks left apart");
        }
        // the set-aside record and a block agree wherever they meet
        const quint64 from = qMax(quint64(b.address), quint64(p.setAsideAddress));
        const quint64 to = qMin(end, quint64(p.setAsideAddress) + quint64(p.setAside.size()));
        for (quint64 a = from; a < to; ++a) {
            if (b.data.at(int(a - b.address)) != p.setAside.at(int(a - p.setAsideAddress)))
                fail("an address with two values");
        }
    }
    if (total > bytes.size())
        fail("more data than the file holds");

    const QByteArray again = writtenBack(p);
    if (!sameBlocks(parse(again), p))
        fail("the blocks written back as records read back differently", again);

    if (p.refusedOverlaps == 0) {
        QList<QByteArray> lines = bytes.split('\n');
        std::reverse(lines.begin(), lines.end());
        if (!sameBlocks(parse(lines.join('\n')), p))
            fail("the records read in another order give other blocks");
    }
}

QList<QByteArray> seeds()
{
    return {
        QByteArray("S00600004844521B\n"
                   "S214400000000102030405060708090A0B0C0D0E0F33\n"
                   "S214400010101112131415161718191A1B1C1D1E1F23\n"
                   "S20847FFF0AA550102BF\n"
                   "S9030000FC\n"),
        QByteArray("S1070000285F245FEE\r\n"
                   "S30900001000DEADBEEFAE\r\n"
                   "S3060000100401E4\r\n"),
        // overlapping records: the same bytes twice, then another byte
        record(0x400000, QByteArray::fromHex("0102030405060708")) + record(0x400004, QByteArray::fromHex("05060708090A"))
            + record(0x400002, QByteArray::fromHex("03FF")),
    };
}

void test(const uint8_t *data, size_t size)
{
    static const bool installed = [] {
        qInstallMessageHandler(countRefusals);
        return true;
    }();
    Q_UNUSED(installed)
    read(bytesOf(data, size));
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
