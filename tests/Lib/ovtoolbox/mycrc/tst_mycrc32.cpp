/*
 * Checks a 32-bit CRC that consumes its input as little-endian words, each processed from its
 * highest byte down. Fixed results anchor the basic cases, and a slow bit-by-bit function serves
 * as the yardstick for random data, odd sizes and shifted start addresses. The tests also fix how
 * an incomplete last word is handled: it is padded with zeros, and a message is logged for the
 * call that supplied it. Blocks can therefore be chained only when every block but the last holds
 * whole words.
 */
#include <QtTest>
#include <QRandomGenerator>

#include "logcapture.h"
#include "mycrc/mycrc32.h"

namespace {

const char kWarning[] = "Warning image size not a multiple of 4";

// The word-wise CRC computed literally, one bit at a time, as the modules do.
quint32 referenceCrc(quint32 crc, quint32 poly, const QByteArray &data)
{
    // Each pass handles one word. "abcd" becomes 0x64636261, so the bytes enter the CRC in the
    // order d, c, b, a.
    for (int i = 0; i < data.size(); i += 4) {
        quint32 word = 0;
        // Stopping at the end of the data leaves the missing high bytes of the word zero. They are
        // processed first, so the padding affects the result even though its bits are zero.
        for (int k = 0; k < 4 && i + k < data.size(); ++k)
            word |= quint32(quint8(data.at(i + k))) << (8 * k);
        for (int b = 0; b < 4; ++b) {
            // Only the top byte is mixed in. After its eight shifts the word moves up by eight
            // bits to bring the next lower byte into place.
            crc ^= word & 0xFF000000u;
            for (int s = 0; s < 8; ++s)
                crc = (crc & 0x80000000u) ? (crc << 1) ^ poly : (crc << 1);
            word <<= 8;
        }
    }
    return crc;
}

QByteArray randomBytes(QRandomGenerator &rng, int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char(rng.bounded(256));
    return data;
}

} // namespace

class TestMyCrc32 : public QObject {
    Q_OBJECT
private slots:
    void addData_data();
    void addData();
    void crcBytes();
    void partialWordIsZeroPadded_data();
    void partialWordIsZeroPadded();
    void eachCallCompletesItsOwnWord();
    void wordEqualsLittleEndianData();
    void byteStepIsPlainMsbFirstCrc();
    void resetAndRepeatedReads();
    void matchesBitByBitReference_data();
    void matchesBitByBitReference();
    void chunkedFeedMatchesSingleCall();
    void fastPathBoundariesAndAlignment();
};

void TestMyCrc32::addData_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<quint32>("crc");
    QTest::newRow("empty") << QByteArray() << 0xFFFFFFFFu;
    QTest::newRow("abc, padded") << QByteArray("abc") << 0xE1208697u;
    QTest::newRow("abcd") << QByteArray("abcd") << 0xA62F1C36u;
}

void TestMyCrc32::addData()
{
    QFETCH(QByteArray, input);
    QFETCH(quint32, crc);
    MyCrc32 c(0xFFFFFFFF, 0x04C11DB7);
    LogCapture cap;
    c.addData(input);
    QCOMPARE(c.getCrc(), crc);
    // The message must appear for "abc" and stay absent for "abcd" and for empty input, since 0 is
    // a multiple of 4.
    QCOMPARE(cap.contains(kWarning), input.size() % 4 != 0);
}

void TestMyCrc32::crcBytes()
{
    MyCrc32 c(0xFFFFFFFF, 0x04C11DB7);
    c.addData("abcd");
    QCOMPARE(c.getCrcBytes(true), QByteArray::fromHex("A62F1C36"));
    QCOMPARE(c.getCrcBytes(false), QByteArray::fromHex("361C2FA6"));
}

void TestMyCrc32::partialWordIsZeroPadded_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("1 byte") << QByteArray::fromHex("7F");
    QTest::newRow("2 bytes") << QByteArray::fromHex("0102");
    QTest::newRow("3 bytes") << QByteArray::fromHex("FFFEFD");
    QTest::newRow("7 bytes") << QByteArray::fromHex("01020304050607");
}

void TestMyCrc32::partialWordIsZeroPadded()
{
    QFETCH(QByteArray, input);
    QByteArray padded = input;
    // Appending zeros puts them in the high bytes of the last little-endian word: 01 02 becomes 01
    // 02 00 00, the word 0x00000201.
    while (padded.size() % 4)
        padded.append('\0');

    MyCrc32 c(0xFFFFFFFF, 0x04C11DB7);
    MyCrc32 p(0xFFFFFFFF, 0x04C11DB7);
    LogCapture cap;
    c.addData(input);
    // Exactly one debug message is expected, however many bytes are missing.
    QCOMPARE(cap.messages(QtDebugMsg), QStringList{kWarning});
    cap.clear();
    p.addData(padded);
    QCOMPARE(cap.count(), 0);
    QCOMPARE(c.getCrc(), p.getCrc());
}

void TestMyCrc32::eachCallCompletesItsOwnWord()
{
    const QByteArray twelve = QByteArray::fromHex("0102030405060708090A0B0C");
    MyCrc32 once(0xFFFFFFFF, 0x04C11DB7);
    MyCrc32 twice(0xFFFFFFFF, 0x04C11DB7);
    LogCapture cap;
    once.addData(twelve);
    QCOMPARE(cap.count(), 0);
    // Six bytes are one whole word and half of another. Each call pads its own half, so the two
    // calls process four words where the single call processes three, and each logs a message.
    twice.addData(twelve.left(6));
    twice.addData(twelve.mid(6));
    QCOMPARE(cap.count(), 2);
    QVERIFY(once.getCrc() != twice.getCrc());
}

void TestMyCrc32::wordEqualsLittleEndianData()
{
    MyCrc32 w(0xFFFFFFFF, 0x04C11DB7);
    w.addWord(0x64636261);
    // The word 0x64636261 has the bytes of "abcd" in little-endian order, so the result equals
    // that of the "abcd" row above.
    QCOMPARE(w.getCrc(), 0xA62F1C36u);

    MyCrc32 other(0x12345678, 0x1EDC6F41);   // table-less path
    other.addWord(0x64636261);
    QCOMPARE(other.getCrc(), referenceCrc(0x12345678, 0x1EDC6F41, "abcd"));
}

void TestMyCrc32::byteStepIsPlainMsbFirstCrc()
{
    // Fed byte by byte the engine is the classic CRC-32/MPEG-2.
    const QByteArray check("123456789");
    for (quint32 poly : {0x04C11DB7u, 0x1EDC6F41u}) {
        MyCrc32 c(0xFFFFFFFF, poly);
        quint32 expected = 0xFFFFFFFF;
        for (char ch : check) {
            c.addByte(quint8(ch));
            // A single byte goes straight into the top of the register. No word is assembled here,
            // so the bytes count in the order they are fed.
            expected ^= quint32(quint8(ch)) << 24;
            for (int s = 0; s < 8; ++s)
                expected = (expected & 0x80000000u) ? (expected << 1) ^ poly : (expected << 1);
        }
        QCOMPARE(c.getCrc(), expected);
        if (poly == 0x04C11DB7u)
            QCOMPARE(c.getCrc(), 0x0376E6E7u);
    }
}

void TestMyCrc32::resetAndRepeatedReads()
{
    MyCrc32 c(0xCAFEBABE, 0x04C11DB7);
    QCOMPARE(c.getCrc(), 0xCAFEBABEu);
    c.addData("abcdefgh");
    const quint32 first = c.getCrc();
    // Reading the CRC must not finalise or alter the register.
    QCOMPARE(c.getCrc(), first);
    c.reset();
    // Reset returns to the start value given to the constructor, not to a fixed default.
    QCOMPARE(c.getCrc(), 0xCAFEBABEu);
    c.addData("abcdefgh");
    QCOMPARE(c.getCrc(), first);
}

void TestMyCrc32::matchesBitByBitReference_data()
{
    QTest::addColumn<quint32>("poly");
    QTest::newRow("module polynomial") << 0x04C11DB7u;
    QTest::newRow("other polynomial") << 0x1EDC6F41u;
}

void TestMyCrc32::matchesBitByBitReference()
{
    QFETCH(quint32, poly);
    // The fixed seed yields the same inputs and start values on every run, so a failure can be
    // repeated.
    QRandomGenerator rng(20261216);
    QList<QByteArray> inputs = {QByteArray(64, '\0'), QByteArray(67, '\xFF'),
                                QByteArray(4096, '\x80')};
    for (int i = 0; i < 200; ++i)
        inputs.append(randomBytes(rng, rng.bounded(300)));
    inputs.append(randomBytes(rng, 1 << 20));

    LogCapture cap;
    for (const QByteArray &data : qAsConst(inputs)) {
        const quint32 init = rng.generate();
        MyCrc32 c(init, poly);
        c.addData(data);
        QCOMPARE(c.getCrc(), referenceCrc(init, poly, data));
    }
}

void TestMyCrc32::chunkedFeedMatchesSingleCall()
{
    // Firmware is checked block by block: blocks of whole words, any
    // alignment relative to the eight-byte steps, chain exactly.
    QRandomGenerator rng(7);
    const QByteArray image = randomBytes(rng, 10000);
    MyCrc32 whole(0xFFFFFFFF, 0x04C11DB7);
    whole.addData(image);
    // All sizes are multiples of 4, and so is 10000, so even the shorter last block needs no
    // padding: 39 blocks of 252 leave 172 bytes.
    for (int block : {4, 12, 20, 252, 1024}) {
        MyCrc32 chunked(0xFFFFFFFF, 0x04C11DB7);
        for (int pos = 0; pos < image.size(); pos += block)
            chunked.addData(image.mid(pos, block));
        QCOMPARE(chunked.getCrc(), whole.getCrc());
    }
}

void TestMyCrc32::fastPathBoundariesAndAlignment()
{
    // Large inputs are folded 64 bytes at a time and the rest 16 at a time;
    // sizes around those steps and data that does not start on a word
    // boundary must give the byte-table result.
    QRandomGenerator rng(99);
    // The spare 16 bytes cover the largest start offset: 13 + 4096 = 4109 of 4112 bytes.
    const QByteArray pool = randomBytes(rng, 4096 + 16);
    LogCapture cap;
    // The sizes sit on and beside the step limits. For example 79 is 64 + 15, just too short for a
    // 16-byte step after the first fold, while 80 allows exactly one.
    for (int size : {60, 63, 64, 65, 68, 79, 80, 124, 127, 128, 132, 143, 144, 1020, 4096}) {
        for (int start : {0, 1, 2, 3, 5, 13}) {
            // raw data keeps the misaligned start a copy would lose
            const QByteArray data = QByteArray::fromRawData(pool.constData() + start, size);
            const quint32 init = rng.generate();
            MyCrc32 c(init, 0x04C11DB7);
            c.addData(data);
            QCOMPARE(c.getCrc(), referenceCrc(init, 0x04C11DB7, data));
        }
    }
}

QTEST_GUILESS_MAIN(TestMyCrc32)
#include "tst_mycrc32.moc"
