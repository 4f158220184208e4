// What a master sends over UDP, cut into received records as the link cuts
// it: the input is a run of datagrams, and the records must hold every byte
// once, in order, whatever the datagram boundaries; plus the record's own
// stream form.
#include "fuzzsupport.h"

#include "myrxframe.h"

using namespace FuzzSupport;

namespace {

constexpr quint32 kSerial = 0x0F000001;

QByteArray joined(const QList<MyRxFrame> &records, const QByteArray &rest)
{
    QByteArray all;
    for (const MyRxFrame &r : records)
        all += r.getData();
    return all + rest;
}

void checkRecord(const MyRxFrame &r)
{
    const QByteArray &d = r.getData();
    if (d.isEmpty())
        fail("an empty record", d);
    if (r.getSerial() != kSerial || r.isValid() != (r.getType() != MyRxFrame::RxUnrecognized))
        fail("a record with the wrong serial or validity", d);
    switch (r.getType()) {
    case MyRxFrame::RxInfoLine:
        if (!d.endsWith("\r\n") || d.indexOf("\r\n") != d.size() - 2 || d.contains('\x02'))
            fail("a line that is not one line", d);
        break;
    case MyRxFrame::RxBusFrame:
        if (!d.startsWith('\x02') || !d.endsWith('\x03') || d.count('\x02') != 1 || d.count('\x03') != 1
            || d.contains("\r\n"))
            fail("a bus frame that is not one frame", d);
        break;
    case MyRxFrame::RxUnrecognized:
        break;
    default:
        fail("a record of a type the link does not cut", d);
    }
}

// The first byte of each chunk is its length (0 to 63) and the bytes after
// it its content; the whole run is cut once as one datagram as well.
void split(const QByteArray &bytes)
{
    QByteArray whole;
    QByteArray buffer;
    QList<MyRxFrame> records;
    int at = 0;
    while (at < bytes.size()) {
        const int length = quint8(bytes.at(at)) & 0x3F;
        const QByteArray chunk = bytes.mid(at + 1, length);
        at += 1 + length;
        whole += chunk;
        buffer += chunk;
        records += MyRxFrame::takeRecords(buffer, kSerial);
    }
    if (joined(records, buffer) != whole)
        fail("records lose or repeat bytes", whole, joined(records, buffer));
    for (const MyRxFrame &r : records)
        checkRecord(r);
    // what stays can still become a record: an open frame, or bytes with
    // neither a line end nor a frame start
    if (buffer.startsWith('\x02') ? (buffer.contains('\x03') || buffer.indexOf('\x02', 1) != -1)
                                  : (buffer.contains('\x02') || buffer.contains("\r\n")))
        fail("a complete record was left in the buffer", buffer);

    QByteArray once = whole;
    const QList<MyRxFrame> inOne = MyRxFrame::takeRecords(once, kSerial);
    if (inOne != records || once != buffer)
        fail("records depend on the datagram boundaries", joined(inOne, once), joined(records, buffer));
}

const QList<Reader> kReaders = {&split, &streamRoundTrip<MyRxFrame>};

QList<QByteArray> seeds()
{
    const auto chunks = [](const QList<QByteArray> &parts) {
        QByteArray out;
        for (const QByteArray &p : parts)
            out += char(p.size()) + p;
        return out;
    };
    return {
        choice(0, chunks({"INFO:SESSION OPENED:INFO\r\n", "\x02" "A50122C8\x03\r\n"})),
        choice(0, chunks({"AB\x02" "A501", "22C8\x03", "\x02" "12\x02" "9A\x03"})),
        choice(0, chunks({"\x02" "A5\r", "\n01\x03", "ERROR:X:ERROR\r"})),
        choice(1, streamed(MyRxFrame(MyRxFrame::RxObject, true, kSerial, QByteArray("\x08" "ab\x09")))),
    };
}

void test(const uint8_t *data, size_t size)
{
    dispatch(kReaders, data, size);
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
