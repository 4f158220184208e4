// The answers the DMX test dialogs read from a DMX module: the channel
// values of an output (a colour goes to its own control, a channel value
// names a channel the answer counts) and the configuration check, for both
// module models; and the frame line of the OKYB02 test console.
#include <memory>

#include "fuzzsupport.h"

#include "IoObj/qdmxio.h"
#include "dmxtestframes.h"
#include "kyb02testframes.h"
#include "myframedec.h"
#include "oiftestaccess.h"

using namespace FuzzSupport;

namespace {
using namespace DmxTestFrames;

const MyOvEnum::EnumDmxIoType kLayouts[] = {MyOvEnum::DMX_IO_RGB,     MyOvEnum::DMX_IO_RGBI,
                                            MyOvEnum::DMX_IO_RGBW,    MyOvEnum::DMX_IO_RGBWI,
                                            MyOvEnum::DMX_IO_CHANNEL, MyOvEnum::DMX_IO_OTHER,
                                            MyOvEnum::DMX_IO_UNDEFINED};

// byte 0: the module model (bit 0) and the output's layout; the rest is the
// answer.
void answer(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    const int kind = bytes.at(0) & 1 ? KindOkyb02 : KindOkyb01;
    const std::unique_ptr<QDmxIo, QBaseIo::Discard> made(QBaseIo::make<QDmxIo>(nullptr, 0));
    QDmxIo &io = *made;
    MyOifManagerTestAccess::setChannelsForType(io, kLayouts[(quint8(bytes.at(0)) >> 1) % std::size(kLayouts)]);
    const QByteArray data = bytes.mid(1);
    configMatches(kind, io, data);
    const QList<Value> values = decodeValues(kind, io, data);
    if (values.size() > data.size())
        fail("more values than the answer has bytes");
    for (const Value &value : values) {
        if (value.target != Channel && value.channel != 0)
            fail("a colour value names a channel");
        if (value.target == Channel && (value.channel < 0 || value.channel >= quint8(data.at(3))))
            fail("a channel value names a channel the answer does not count");
    }
}

void consoleLine(const QByteArray &bytes)
{
    Kyb02TestFrames::frameText(MyFrameDec(bytes, MyFrameDecEnum::FORMAT_RAW));
}

const QList<Reader> kReaders = {&answer, &consoleLine};

QList<QByteArray> seeds()
{
    return {
        choice(0, QByteArray::fromHex("00" "4A0800030000000000000A141E")),
        choice(0, QByteArray::fromHex("09" "4A08000304050607080910111213")),
        choice(0, QByteArray::fromHex("01" "4A1800030A141E")),
        choice(0, QByteArray::fromHex("05" "4A12000100010002")),
        choice(1, MyFrameDec(QByteArray::fromHex("2000000001000000001c0008"), MyFrameDecEnum::FORMAT_RAW)
                      .getFrame(MyFrameDecEnum::FORMAT_RAW)),
    };
}

void test(const uint8_t *data, size_t size)
{
    dispatch(kReaders, data, size);
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
