/*
 * Checks the helpers that place numbers and text in fixed-width records, carry texts and URLs over
 * a QDataStream, and convert bytes to and from hex digits. Where Qt offers the same conversion,
 * its answer is the expected value, including for malformed hex. Marker characters around the
 * target areas reveal writes outside a field or past the end of the output. The stream tests also
 * check that a failed read leaves the caller's variable as it was.
 */
#include <QtTest>

#include "hexdigitrows.h"
#include "ovbytes.h"
#include "ovstream.h"
#include "streamed.h"

class TestOvBytes : public QObject {
    Q_OBJECT
private slots:
    void endianFields();
    void outOfRangeIsHarmless();
    void textField_data();
    void textField();
    void utf8Stream();
    void utf8StreamBytes_data();
    void utf8StreamBytes();
    void utf8StreamHugeLengthIsCorrupt();
    void urlKeptAsItReadsBack_data();
    void urlKeptAsItReadsBack();
    void urlFromCutStreamLeavesUrl();
    void hexReadAsQtReadsIt_data();
    void hexReadAsQtReadsIt();
    void hexWrittenAsQtWritesIt();
    void hexOfAnyLengthAndStart();
};

void TestOvBytes::endianFields()
{
    QByteArray rec(8, '\0');
    OvBytes::putLe16(rec, 0, 0x1234);
    OvBytes::putBe16(rec, 2, 0x1234);
    OvBytes::putLe32(rec, 4, 0xA1B2C3D4);
    QCOMPARE(rec.toHex(), QByteArray("34121234d4c3b2a1"));
    QCOMPARE(OvBytes::getLe16(rec, 0), quint16(0x1234));
    QCOMPARE(OvBytes::getBe16(rec, 2), quint16(0x1234));
    QCOMPARE(OvBytes::getLe32(rec, 4), 0xA1B2C3D4u);
    // The same four bytes read in the opposite order give the reversed value, so the stored order
    // is what counts.
    QCOMPARE(OvBytes::getBe32(rec, 4), 0xD4C3B2A1u);
}

void TestOvBytes::outOfRangeIsHarmless()
{
    // Offset 2 plus 4 bytes would end at 6, past the 4 available. A negative offset is refused as
    // well, while a range that fills the array exactly fits.
    QVERIFY(!OvBytes::fits(QByteArray(4, '\0'), 2, 4));
    QVERIFY(!OvBytes::fits(QByteArray(4, '\0'), -1, 1));
    QVERIFY(OvBytes::fits(QByteArray(4, '\0'), 0, 4));
}

void TestOvBytes::textField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("short, zero-terminated") << QStringLiteral("ab") << QByteArray("ab\0\0", 4);
    QTest::newRow("exact width, no terminator") << QStringLiteral("abcd") << QByteArray("abcd");
    QTest::newRow("cut to width") << QStringLiteral("abcdef") << QByteArray("abcd");
    // Each of the two characters takes one byte in this code page, so two zero bytes remain to
    // fill the field.
    QTest::newRow("code page 1252") << QStringLiteral("é€") << QByteArray("\xE9\x80\0\0", 4);
}

void TestOvBytes::textField()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, field);
    QTextCodec *codec = OvBytes::codecForCodePage(1252);
    // The field covers positions 1 to 4. The x on either side must survive the write.
    QByteArray rec(6, 'x');
    OvBytes::putText(rec, 1, 4, text, codec);
    QCOMPARE(rec.mid(1, 4), field);
    QCOMPARE(rec.at(0), 'x');
    QCOMPARE(rec.at(5), 'x');
    // Reading stops at the first zero or at the field's width, so a cut text comes back as its
    // first four characters.
    QCOMPARE(OvBytes::getText(rec, 1, 4, codec), text.left(4));
}

void TestOvBytes::utf8Stream()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(out);
        OvStream::writeUtf8(out, QStringLiteral("Zoë"));
        // This text is written by hand, with its length and then five raw bytes, to place a zero
        // inside it. The reader ends the string there and gives "ab".
        out << qint32(5);
        out.writeRawData("ab\0cd", 5);
    }
    QDataStream in(bytes);
    OvStream::prepare(in);
    QString a, b;
    QVERIFY(OvStream::readUtf8(in, a));
    QVERIFY(OvStream::readUtf8(in, b));
    QCOMPARE(a, QStringLiteral("Zoë"));
    QCOMPARE(b, QStringLiteral("ab"));
    QCOMPARE(in.status(), QDataStream::Ok);
}

// A text is written as its int32 length in the stream's byte order and its
// UTF-8 bytes, whatever its length or characters.
void TestOvBytes::utf8StreamBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("littleEndian");
    // A null string and an empty one are both written as length 0, so the stream does not tell
    // them apart.
    QTest::newRow("null") << QString() << false;
    QTest::newRow("empty") << QStringLiteral("") << true;
    QTest::newRow("ascii") << QStringLiteral("lamp_on.bmp") << false;
    QTest::newRow("ascii, little-endian") << QStringLiteral("lamp_on.bmp") << true;
    QTest::newRow("60 ascii") << QString(60, QLatin1Char('a')) << false;
    QTest::newRow("61 ascii") << QString(61, QLatin1Char('b')) << true;
    QTest::newRow("accent last") << QStringLiteral("Zo\u00eb") << false;
    QTest::newRow("accent first, little-endian") << QStringLiteral("\u00e9t\u00e9") << true;
    QTest::newRow("euro sign") << QStringLiteral("12 \u20ac") << false;
    // The writer keeps the embedded zero and counts it, giving length 3.
    QTest::newRow("zero inside") << QString::fromLatin1("a\0b", 3) << false;
    // The length counts UTF-8 bytes, not characters: 70 letters and a two-byte accent give 72 for
    // 71 characters.
    QTest::newRow("long with accent") << QString(70, QLatin1Char('c')) + QChar(0xe8) << true;
}

void TestOvBytes::utf8StreamBytes()
{
    QFETCH(QString, text);
    QFETCH(bool, littleEndian);
    const QDataStream::ByteOrder order = littleEndian ? QDataStream::LittleEndian : QDataStream::BigEndian;
    QByteArray written;
    {
        QDataStream out(&written, QIODevice::WriteOnly);
        out.setByteOrder(order);
        OvStream::writeUtf8(out, text);
        QCOMPARE(out.status(), QDataStream::Ok);
    }
    const QByteArray utf8 = text.toUtf8();
    QByteArray expected;
    {
        QDataStream out(&expected, QIODevice::WriteOnly);
        // The byte order changes only the length; the UTF-8 bytes that follow are the same either
        // way.
        out.setByteOrder(order);
        out << qint32(utf8.size());
    }
    expected += utf8;
    QCOMPARE(written, expected);
}

void TestOvBytes::utf8StreamHugeLengthIsCorrupt()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // A positive length of almost 2 GiB is announced, but only three bytes follow. The read
        // must fail and mark the stream as corrupt.
        out << qint32(0x7FFFFFF0);
        out.writeRawData("abc", 3);
    }
    QDataStream in(bytes);
    QString text = QStringLiteral("kept");
    QVERIFY(!OvStream::readUtf8(in, text));
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(text, QStringLiteral("kept"));
}

namespace {

QUrl readUrlFrom(const QByteArray &bytes)
{
    QDataStream in(bytes);
    OvStream::prepare(in);
    // The preset address makes a read that succeeds without assigning anything visible, because
    // the old value would come back.
    QUrl url(QStringLiteral("http://kept.example/"));
    // QVERIFY returns without a value and so cannot be used in a function that returns a QUrl;
    // qFatal ends the run instead.
    if (!OvStream::readUrl(in, url) || in.status() != QDataStream::Ok)
        qFatal("the URL was not read");
    return url;
}

} // namespace

void TestOvBytes::urlKeptAsItReadsBack_data()
{
    // the spelling on the stream (Qt's form is the encoded bytes) and the URL
    // it must give
    QTest::addColumn<QByteArray>("spelling");
    QTest::addColumn<QString>("kept");
    QTest::newRow("plain") << QByteArray("ftp://192.168.2.1/dudeva.oif") << "ftp://192.168.2.1/dudeva.oif";
    QTest::newRow("soft hyphen in the host") << QByteArray("ftp://192.\xad.2.1/dudeva.oif") << "ftp:///dudeva.oif";
    QTest::newRow("does not parse") << QByteArray("http://[zz]/x") << "";
    QTest::newRow("empty") << QByteArray() << "";
}

void TestOvBytes::urlKeptAsItReadsBack()
{
    QFETCH(QByteArray, spelling);
    QFETCH(QString, kept);
    const QUrl url = readUrlFrom(streamed(spelling));
    QCOMPARE(url.toString(), kept);
    // Writing the URL and reading it again must change nothing, so one pass through the reader
    // already gives the final form.
    QCOMPARE(readUrlFrom(streamed(url)), url);
}

void TestOvBytes::urlFromCutStreamLeavesUrl()
{
    // Three bytes are too few even for the four-byte length in front of the URL.
    QDataStream in(QByteArray::fromHex("000000"));
    QUrl url(QStringLiteral("http://kept.example/"));
    QVERIFY(!OvStream::readUrl(in, url));
    QCOMPARE(url, QUrl(QStringLiteral("http://kept.example/")));
}

void TestOvBytes::hexReadAsQtReadsIt_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("pairs") << QByteArray("0000040000000e4d79");
    QTest::newRow("upper case") << QByteArray("ABCDEF0a");
    // Qt pairs digits from the end, so "abc" gives 0A BC.
    QTest::newRow("odd count") << QByteArray("abc");
    QTest::newRow("blank inside") << QByteArray("ab cd");
    QTest::newRow("blank cell") << QByteArray(" 5ff");
    // Qt skips characters that are not hex digits, so the digits left are 0, 1 and 2, which give
    // 00 12.
    QTest::newRow("no digit in a pair") << QByteArray("0g12");
    QTest::newRow("trailing line end") << QByteArray("0102\r\n");
    QTest::newRow("high bytes") << QByteArray("\xff\xfe" "01");
    // every character in either half of a pair, among pairs of digits of
    // both cases, at each place of a line of records
    addEveryCharacterInEitherHalf("0a1B2c3D4e5F67890aBcDeF0123456789abcdef0");
}

void TestOvBytes::hexReadAsQtReadsIt()
{
    QFETCH(QByteArray, text);
    // a buffer that held a longer record before is reused
    QByteArray out(64, 'x');
    OvBytes::fromHex(text.constData(), text.size(), out);
    QCOMPARE(out, QByteArray::fromHex(text));
}

void TestOvBytes::hexWrittenAsQtWritesIt()
{
    QByteArray every;
    for (int b = 0; b < 256; ++b)
        every.append(char(b));
    for (const QByteArray &bytes : {QByteArray(), QByteArray("\x00\x0f\xf0", 3), every}) {
        // The extra character shows that exactly two digits per byte are written and no
        // terminating zero follows them.
        QByteArray text(2 * bytes.size() + 1, '#');
        char *end = OvBytes::toHex(bytes.constData(), bytes.size(), text.data());
        QCOMPARE(int(end - text.constData()), 2 * bytes.size());
        QCOMPARE(text.left(2 * bytes.size()), bytes.toHex());
        QCOMPARE(text.at(2 * bytes.size()), '#');
    }
}

// Bytes are written sixteen at a time and the rest one by one: every length
// around those blocks, from starts off any alignment, gives Qt's digits, and
// as cells a blank for the leading 0 of a byte below 0x10.
void TestOvBytes::hexOfAnyLengthAndStart()
{
    QByteArray every;
    // As 7 is odd, the 256 steps produce each byte value once, in an order that mixes values below
    // 0x10 with larger ones.
    for (int b = 0; b < 256; ++b)
        every.append(char((b * 7 + 3) % 256));
    for (int start = 0; start < 4; ++start) {
        for (int size = 0; size <= 70; ++size) {
            // The last start is 183, and 183 + 70 = 253 stays within the 256 bytes, so no slice
            // comes out shorter than size.
            const QByteArray bytes = every.mid(start * 61, size);
            QByteArray cells = bytes.toHex();
            for (int i = 0; i < cells.size(); i += 2) {
                // Only the first digit of each pair is examined: 05 becomes a blank and 5, 00
                // becomes a blank and 0, and 50 stays as it is.
                if (cells.at(i) == '0')
                    cells[i] = ' ';
            }
            QByteArray text(2 * size + 1, '#');
            QCOMPARE(int(OvBytes::toHex(bytes.constData(), size, text.data()) - text.constData()), 2 * size);
            QCOMPARE(text, bytes.toHex() + '#');
            // The cells overwrite the digits from the previous call in the same buffer, and the
            // marker at the end must still be intact.
            QCOMPARE(int(OvBytes::toCells(bytes.constData(), size, text.data()) - text.constData()), 2 * size);
            QCOMPARE(text, cells + '#');
        }
    }
}

QTEST_GUILESS_MAIN(TestOvBytes)
#include "tst_ovbytes.moc"
