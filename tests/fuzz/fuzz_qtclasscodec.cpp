// A serialised object from the master, framed (0x08 ... 0x09) or plain
// hexadecimal, and through the text stream; an object read well is written
// in its form and read again.
#include "fuzzsupport.h"

#include <QTextStream>

#include "myqtclasscodec.h"

using namespace FuzzSupport;

namespace {

// The input is never compared with what is written, only the first writing with the second, so an
// object may arrive spelled otherwise than getFrame spells it.
void readAs(const QByteArray &bytes, MyQtClassCodec::FrameFormat format)
{
    const MyQtClassCodec codec(bytes, format);
    if (!codec.isValid())
        return;
    const QByteArray once = codec.getFrame(format);
    const MyQtClassCodec back(once, format);
    // Qt's == takes a null and an empty string or byte array as equal, so isNull is compared apart
    // to catch one turning into the other.
    if (!back.isValid() || back.getClassName() != codec.getClassName() || back.getPayload() != codec.getPayload()
        || back.getClassName().isNull() != codec.getClassName().isNull()
        || back.getPayload().isNull() != codec.getPayload().isNull())
        fail("an object read well does not read back", once, back.getFrame(format));
    if (back.getFrame(format) != once)
        fail("an object read back is written differently", once, back.getFrame(format));
}

void framed(const QByteArray &b) { readAs(b, MyQtClassCodec::FRAMED_HEX); }
void plain(const QByteArray &b) { readAs(b, MyQtClassCodec::PLAIN_HEX); }

void text(const QByteArray &bytes)
{
    QString t = QString::fromLatin1(bytes);
    MyQtClassCodec codec;
    QTextStream in(&t);
    in >> codec;
    QString written;
    {
        // The block ends the stream's life: its destructor flushes what it still buffers, without
        // which the check below could see an incomplete text.
        QTextStream out(&written);
        out << codec;
    }
    if (codec.isValid() && MyQtClassCodec(written.toLatin1(), MyQtClassCodec::PLAIN_HEX) != codec)
        fail("an object read from text does not read back", written.toLatin1());
}

// The seeds pick a reader by its place here: 0 framed, 1 plain, 2 text. Another order would send
// them to the wrong one.
const QList<Reader> kReaders = {&framed, &plain, &text};

QList<QByteArray> seeds()
{
    const MyQtClassCodec status(QStringLiteral("MyStatusData"), QByteArray::fromHex("0000000100020003"));
    // Braces, since with parentheses this line would declare a function.
    const MyQtClassCodec empty{QString(), QByteArray()};
    return {
        choice(0, status.getFrame(MyQtClassCodec::FRAMED_HEX)),
        choice(0, empty.getFrame(MyQtClassCodec::FRAMED_HEX)),
        choice(1, status.getFrame(MyQtClassCodec::PLAIN_HEX)),
        choice(2, MyQtClassCodec(QStringLiteral("AB"), QByteArray("\x01\x02")).getFrame(MyQtClassCodec::PLAIN_HEX)),
    };
}

void test(const uint8_t *data, size_t size)
{
    dispatch(kReaders, data, size);
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
