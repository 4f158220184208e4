// A module's RAM allocation table as it answers it, and the entry's stream
// form: every entry's size is the product of its factors, the entries are
// numbered in order up to the unset number, and a streamed entry reads back
// equal.
#include "fuzzsupport.h"

#include "myramfatitem.h"

using namespace FuzzSupport;

namespace {

void checkSize(const MyRamFatItem &item)
{
    if (item.getSize() != qint64(item.getFactorA()) * item.getFactorB())
        fail("an entry's size is not the product of its factors");
}

void rawTable(const QByteArray &bytes)
{
    QList<MyRamFatItem> table{MyRamFatItem()};
    const bool read = MyRamFatItem::parseRawList(table, bytes);
    if (read != (bytes.size() % MyRamFatItem::kRawEntrySize == 0))
        fail("a table is refused or taken against its length");
    if (!read) {
        if (!table.isEmpty())
            fail("a refused table keeps entries");
        return;
    }
    if (table.size() != bytes.size() / MyRamFatItem::kRawEntrySize)
        fail("a table holds another number of entries than its bytes");
    for (int i = 0; i < table.size(); ++i) {
        checkSize(table.at(i));
        if (table.at(i).getIndex() != qMin(i, int(MyRamFatItem::kUnsetIndex)))
            fail("entries are not numbered in order");
        if (table.at(i).getFactorA() < 0 || table.at(i).getFactorA() > 0xFFFF || table.at(i).getFactorB() < 0
            || table.at(i).getFactorB() > 0xFFFF)
            fail("a factor is not a 16-bit unsigned value");
    }
    if (!(MyRamFatItem::fromRaw(bytes) == table))
        fail("the two readers of a table differ");
}

void streamForm(const QByteArray &bytes)
{
    streamDecodesEqual<MyRamFatItem>(bytes);
    MyRamFatItem item;
    QDataStream in(bytes);
    OvStream::prepare(in);
    in >> item;
    checkSize(item);
}

const QList<Reader> kReaders = {&rawTable, &streamForm};

QList<QByteArray> seeds()
{
    MyRamFatItem item;
    item.setIndex(7);
    item.setAddress(0x123456);
    item.setFactorA(65535);
    item.setFactorB(65535);
    return {choice(0, QByteArray::fromHex("0001000000020003FFFFFFFEFFFFFFFF")), choice(1, streamed(item))};
}

void test(const uint8_t *data, size_t size)
{
    dispatch(kReaders, data, size);
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
