// A module firmware file (S-records) as the updater reads it; the blocks
// must account for every data byte kept, lie in address order and be merged
// where adjacent.
#include "fuzzsupport.h"

#include <QBuffer>

#include "myhexparser.h"

using namespace FuzzSupport;

namespace {

// The record the updater holds apart (the module's boot vector).
constexpr quint32 kSetAside = 0x47FFF0;

void read(const QByteArray &bytes)
{
    QByteArray text = bytes;
    QBuffer device(&text);
    device.open(QIODevice::ReadOnly);
    MyHexParser parser(&device, kSetAside);
    int total = parser.getSetAsideData().size();
    // a default block ends the walk; a record without data at address 0 is
    // a block of its own, and can only come first
    const MyHexBlock head = parser.getFirstBlock();
    const bool emptyHead = head.address == 0 && head.data.isEmpty();
    QList<MyHexBlock> blocks;
    for (int i = 0; i <= bytes.size(); ++i) {
        const MyHexBlock block = parser.getNextBlock();
        if (block.address == 0 && block.data.isEmpty() && !(i == 0 && emptyHead))
            break;
        blocks.append(block);
    }
    for (int i = 0; i < blocks.size(); ++i) {
        total += blocks.at(i).data.size();
        if (i == 0)
            continue;
        const quint64 previousEnd = quint64(blocks.at(i - 1).address) + quint64(blocks.at(i - 1).data.size());
        if (blocks.at(i).address <= blocks.at(i - 1).address)
            fail("blocks out of address order");
        if (previousEnd == blocks.at(i).address)
            fail("adjacent blocks left apart");
    }
    if (total > bytes.size())
        fail("more data than the file holds");
    if (total != parser.getDataSize())
        fail("the data size does not match the blocks");
    parser.rewind();
    if (parser.getNextBlock().address != parser.getFirstBlock().address)
        fail("rewind does not return to the first block");
    parser.getAddressSpan();
    parser.mergeBlocks();
    if (parser.getDataSize() != total)
        fail("merging again changes the data");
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
    };
}

void test(const uint8_t *data, size_t size)
{
    read(bytesOf(data, size));
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
