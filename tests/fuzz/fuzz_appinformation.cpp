// The application header in its stream, text and 128-byte forms.
#include "fuzzsupport.h"

#include "globalclass/myappinformation.h"

using namespace FuzzSupport;

namespace {

// The text and byte readers fill a MyAppInformation from arbitrary bytes, and input it refuses
// ends the run quietly. Accepted input is written out, read into a second object and written
// again. The two writings must match, while the input itself may differ from the first one. The
// seeds are one filled-in header written in each form.
QList<QString> linesOf(const QByteArray &bytes)
{
    QList<QString> lines;
    for (const QByteArray &line : bytes.split('\n'))
        lines.append(QString::fromLatin1(line));
    return lines;
}

QByteArray textOf(const MyAppInformation &info)
{
    QStringList lines{QString::number(MyAppInformation::getTextFormatVersion())};
    info.appendTextLines(lines);
    return lines.join(QLatin1Char('\n')).toLatin1();
}

void streamForm(const QByteArray &bytes) { streamRoundTrip<MyAppInformation>(bytes); }

void textForm(const QByteArray &bytes)
{
    MyAppInformation first;
    if (!first.fillFromRaw(linesOf(bytes)))
        return;
    const QByteArray once = textOf(first);
    MyAppInformation second;
    if (!second.fillFromRaw(linesOf(once)))
        fail("text form does not read back");
    if (textOf(second) != once)
        fail("text form read back differs", once, textOf(second));
}

void rawForm(const QByteArray &bytes)
{
    MyAppInformation first;
    if (!first.fillFromRaw(bytes))
        return;
    const QByteArray once = first.toRaw();
    MyAppInformation second;
    // The writings are compared only once the second read has succeeded.
    if (!second.fillFromRaw(once) || second.toRaw() != once)
        fail("byte form does not read back", once, second.toRaw());
}

// A reader's index here is the number the seeds pass to choice, so reordering the list would
// mismatch them.
const QList<Reader> kReaders = {&streamForm, &textForm, &rawForm};

QList<QByteArray> seeds()
{
    MyAppInformation info;
    info.setName(QStringLiteral("Maison"));
    info.setDate(QDateTime(QDate(2024, 3, 15), QTime(8, 5, 9)));
    info.setVersion(QVersionNumber(42, 9, 0));
    info.setSize(0x1234, true);
    info.setMd5(QByteArray::fromHex("00112233445566778899aabbccddeeff"));
    return {choice(0, streamed(info)), choice(1, textOf(info)), choice(2, info.toRaw())};
}

void test(const uint8_t *data, size_t size)
{
    dispatch(kReaders, data, size);
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
