// The Lua tools' readers of Modbus bytes: the data answer of the live test
// (an answer for the asked slave and address gives at most its count of
// items, and its display text or a reason), and a script's registers kept
// as the installation's flat list (read into records, written flat and read
// again, they are equal); and the numbers an installer types into their
// boxes (a text taken is the number its digits say, after one prefix at
// most).
#include "fuzzsupport.h"

#include "containers/mycontainerstream.h"
#include "mymodbusmodel.h"
#include "mymodbustestframes.h"
#include "typednumber.h"

using namespace FuzzSupport;

namespace {
using namespace MyModbusTestFrames;

// bytes 0-4: module type, slave, register type, address; byte 5 bit 0: a
// write; the rest is the answer after the command.
void testAnswer(const QByteArray &bytes)
{
    if (bytes.size() < 6)
        return;
    const quint8 type = quint8(bytes.at(0));
    const quint8 slave = quint8(bytes.at(1));
    const int registerType = quint8(bytes.at(2)) % 5;
    const quint16 address = quint16((quint8(bytes.at(3)) << 8) | quint8(bytes.at(4)));
    const bool writing = bytes.at(5) & 1;
    const QByteArray data = bytes.mid(6);
    const Answer answer = parseAnswer(data, type, slave, registerType, address, writing);
    if (answer.status == Answer::Dropped && !answer.items.isEmpty())
        fail("an answer that is not ours gives items");
    if (answer.status != Answer::Complete)
        return;
    if (answer.items.size() > quint8(data.at(3)))
        fail("an answer gives more items than its count");
    if (writing && !answer.items.isEmpty())
        fail("the answer to a write gives items");
    if (!answer.items.isEmpty() && answer.items.first().getAddress() != address)
        fail("an answer for another address is taken");
    QString error;
    const QString text = registerValuesText(answer.items, &error);
    if (text.isEmpty() == error.isEmpty() && !answer.items.isEmpty())
        fail("the values are neither shown nor refused with a reason");
}

void flatRegisters(const QByteArray &bytes)
{
    QList<MyModbusRegItem> flat;
    {
        QDataStream in(bytes);
        OvStream::prepare(in);
        // the bounded list reader of the program's records
        MyContainerStream::Detail::loadList<MyModbusRegItem>(in, &flat);
        if (in.status() != QDataStream::Ok)
            return;
    }
    const QList<MyModBusModel> records = modBusModelsFromRegItems(flat);
    const QList<MyModBusModel> again = modBusModelsFromRegItems(modBusModelsToRegItems(records));
    if (!(again == records))
        fail("registers written flat and read again differ", streamed(modBusModelsToRegItems(records)),
             streamed(modBusModelsToRegItems(again)));
}

// byte 0: how the text is read: in base 0 (the prefix tells: "0x"
// hexadecimal, a leading 0 octal), 10, 16, or as the hexadecimal digits
// after a box's own prefix; the rest: the text, in UTF-8.
void typedNumber(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    constexpr int kAfterPrefix = -1;
    const int bases[] = {0, 10, 16, kAfterPrefix};
    const int base = bases[quint8(bytes.at(0)) % 4];
    const QString text = QString::fromUtf8(bytes.mid(1));
    quint32 value = 0;
    const bool taken = base == kAfterPrefix ? TypedNumber::readHexDigits(text, value)
                                            : TypedNumber::readUnsigned(text, base, value);
    if (!taken)
        return;
    // the digits after the one prefix the base allows, and their base
    QString digits = text.toLower();
    int written = base == 10 ? 10 : 16;
    if ((base == 0 || base == 16) && digits.startsWith(QLatin1String("0x")))
        digits = digits.mid(2);
    else if (base == 0)
        written = digits.size() > 1 && digits.startsWith(QLatin1Char('0')) ? 8 : 10;
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    if (QString::number(value, written) != digits)
        fail("a typed number is taken for another than its digits say", bytes);
}

const QList<Reader> kReaders = {&testAnswer, &flatRegisters, &typedNumber};

MyModbusRegItem reg(MyModbusRegItem::EnumModbusRegType type, const char *name, quint16 address,
                    MyModbusRegItem::DataFormat format, quint16 count)
{
    MyModbusRegItem item;
    item.setRegisterType(type);
    item.setRegisterName(QString::fromLatin1(name));
    item.setAddress(address);
    item.setDataFormat(format);
    item.setNbrItem(count);
    return item;
}

QList<QByteArray> seeds()
{
    const QList<MyModbusRegItem> flat{
        reg(MyModbusRegItem::RegTypeHolding, "mb_power", 100, MyModbusRegItem::Format32Bits4321, 2),
        reg(MyModbusRegItem::RegTypeExtension, "mb_powerext1", 101, MyModbusRegItem::Format32Bits4321, 1),
        reg(MyModbusRegItem::RegTypeCoil, "mb_coils", 0, MyModbusRegItem::FormatBits, 17),
    };
    const auto typed = [](char how, const char *text) { return choice(2, QByteArray(1, how) + text); };
    return {
        // type 0x5A, slave 3, holding register 34, read; two items
        choice(0, QByteArray::fromHex("5A030100220000" "5A0603" "02" "01002212340000" "FF002356780000")),
        choice(0, QByteArray::fromHex("5A030100220001" "5A0603" "01" "01002200000002")),
        choice(1, streamed(flat)),
        // the prefix forms an installer types: doubled, upper case, signed
        typed(0, "0x0x10"), typed(2, "0x0x10"), typed(3, "0x10"), typed(3, "0x0xe17"), typed(0, "0X3EC"),
        typed(2, "0X0X22"), typed(0, "+0x22"), typed(2, "-0x22"), typed(3, "-22"), typed(0, "042"),
        typed(1, "0042"), typed(3, "C35F"),
    };
}

void test(const uint8_t *data, size_t size)
{
    dispatch(kReaders, data, size);
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
