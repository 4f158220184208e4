// A bus frame in each of the text forms the link hands over (ASCII between
// STX and ETX, raw, 16-bit words, plain hexadecimal) and through the text
// stream; a frame read well is written in its form and read again, and the
// frame it carries when it is a copy is read too. The debug record and the
// file-transfer payload read back equal to what was read.
#include "fuzzsupport.h"

#include <QTextStream>

#include "myframedebug.h"
#include "myframedec.h"
#include "myframefiledata.h"

using namespace FuzzSupport;

namespace {

// Written in `format` and read back, a frame that was read well gives the
// same frame and the same text.
void rewrite(const MyFrameDec &frame, MyFrameDecEnum::Frame_Format format)
{
    const QByteArray once = frame.getFrame(format);
    const MyFrameDec back(once, format);
    if (!back.isValid())
        fail("a frame read well does not read back from its own text");
    if (back != frame || back.getCommand() != frame.getCommand() || back.getData() != frame.getData())
        fail("a frame read back differs", once, back.getFrame(format));
    if (back.getFrame(format) != once)
        fail("a frame read back is written differently", once, back.getFrame(format));
}

void readAs(const QByteArray &bytes, MyFrameDecEnum::Frame_Format format)
{
    MyFrameDec frame(bytes, format);
    // every written form, whatever was read
    for (const auto f : {MyFrameDecEnum::FORMAT_ASCII, MyFrameDecEnum::FORMAT_RAW, MyFrameDecEnum::FORMAT_WORD16_LE,
                         MyFrameDecEnum::FORMAT_WORD16_BE, MyFrameDecEnum::FORMAT_HEX})
        frame.getFrame(f);
    MyFrameDec::dateTimeFromFrame(frame);
    if (!frame.isValid())
        return;
    for (const auto f : {MyFrameDecEnum::FORMAT_ASCII, MyFrameDecEnum::FORMAT_RAW, MyFrameDecEnum::FORMAT_WORD16_LE,
                         MyFrameDecEnum::FORMAT_HEX})
        rewrite(frame, f);

    // the frames a chain of copies carries, as deep as the relay allows
    MyFrameDec carrier = frame;
    for (int depth = 0; depth < 4 && carrier.getCommand() == MyFrameDecEnum::COFRAMECOPY; ++depth) {
        carrier = MyFrameDec::innerFrameOfCopy(carrier, depth);
        if (carrier.isValid())
            rewrite(carrier, MyFrameDecEnum::FORMAT_RAW);
    }

    // an address completed by the engine, then the frame rebuilt
    MyFrameDec filled = frame;
    if (filled.fillMissingTxAddress(filled.getTxLocalAddress(), 0x12345678) ||
        filled.fillMissingRxAddress(filled.getRxLocalAddress(), 0x01000001)) {
        filled.validateFrame(true);
        rewrite(filled, MyFrameDecEnum::FORMAT_RAW);
    }
}

void readText(const QByteArray &bytes)
{
    QString text = QString::fromLatin1(bytes);
    MyFrameDec frame;
    {
        QTextStream in(&text);
        in >> frame;
    }
    if (!frame.isValid())
        return;
    QString written;
    {
        QTextStream out(&written);
        out << frame;
    }
    MyFrameDec back;
    QTextStream in(&written);
    in >> back;
    if (!back.isValid() || back != frame)
        fail("a frame read from text does not read back", written.toLatin1());
}

void ascii(const QByteArray &b) { readAs(b, MyFrameDecEnum::FORMAT_ASCII); }
void raw(const QByteArray &b) { readAs(b, MyFrameDecEnum::FORMAT_RAW); }
void word16(const QByteArray &b) { readAs(b, MyFrameDecEnum::FORMAT_WORD16_LE); }
void hex(const QByteArray &b) { readAs(b, MyFrameDecEnum::FORMAT_HEX); }

// The operation is not part of the written form: a read leaves the target's.
void fileData(const QByteArray &b)
{
    streamDecodesEqual<MyFrameFileData>(b, [](const MyFrameFileData &first, MyFrameFileData &second) {
        second.setOps(first.getOps());
    });
}

const QList<Reader> kReaders = {&ascii, &raw, &word16, &hex, &readText, &streamDecodesEqual<MyFrameDebug>, &fileData};

QList<QByteArray> seeds()
{
    MyFrameDec status;
    status.buildFrame(1, 4, 0x18, 0x60, MyFrameDecEnum::TXRX_ADDRESSED, MyFrameDecEnum::TXRX_ADDRESSED, 0x0F000001,
                      0x12000042, MyFrameDecEnum::COTIME, QByteArray("240101120000"));
    const MyFrameDec reset = MyFrameDec::softResetFrame(0x12000042, true);
    MyFrameDec copy;
    copy.buildFrame(1, 0, 0x10, 0, MyFrameDecEnum::TXRX_ADDRESSED, MyFrameDecEnum::TXRX_NOADDR_SECURE, 0x0102, 0,
                    MyFrameDecEnum::COFRAMECOPY, reset.getFrame(MyFrameDecEnum::FORMAT_RAW).chopped(1));
    MyFrameDebug debug;
    debug.setValue64(42);
    debug.setTextA(QByteArray("A\0B", 3));
    MyFrameFileData file;
    file.setSource(QUrl(QStringLiteral("file:///a.oif")));
    file.setData(QByteArray("abc"));
    MyFrameFileData withOps = file;
    withOps.setDest(QUrl(QStringLiteral("ftp://192.0.2.1/dudeva.oif")));
    withOps.setOps(2);
    return {
        choice(0, status.getFrame(MyFrameDecEnum::FORMAT_ASCII)),
        choice(1, reset.getFrame(MyFrameDecEnum::FORMAT_RAW)),
        choice(1, copy.getFrame(MyFrameDecEnum::FORMAT_RAW)),
        choice(2, status.getFrame(MyFrameDecEnum::FORMAT_WORD16_LE)),
        choice(3, copy.getFrame(MyFrameDecEnum::FORMAT_HEX)),
        choice(4, reset.getFrame(MyFrameDecEnum::FORMAT_HEX)),
        choice(5, streamed(debug)),
        choice(6, streamed(file)),
        choice(6, streamed(withOps)),
    };
}

void test(const uint8_t *data, size_t size)
{
    dispatch(kReaders, data, size);
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
