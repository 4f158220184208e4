/*
 * Checks how an application description is written to and read back from a 128-byte raw record, a
 * list of text lines and a versioned QDataStream. The tests start from one fixed sample object,
 * and the refusal tables damage a single field or length of its written form, so a failure points
 * at that field. Refused input must leave the target object equal to its earlier state, which is
 * why copies are compared after a failed read. Equality includes the modified flag, so it also
 * shows which readers clear that flag and which carry it over.
 */
#include <QtTest>

#include "globalclass/myappinformation.h"
#include "logcapture.h"
#include "ovbytes.h"
#include "ovclock.h"
#include "ovstream.h"

namespace {

MyAppInformation sample()
{
    MyAppInformation a;
    a.setName(QStringLiteral("Maison"));
    a.setDate(QDateTime(QDate(2024, 3, 15), QTime(8, 5, 9)));
    a.setVersion(QVersionNumber(42, 9, 1));
    // With true the size is stored as given. With false the 128 bytes of the record itself are
    // added, as clearedState shows with 10 becoming 138.
    a.setSize(0x1234, true);
    a.setMd5(QByteArray::fromHex("00112233445566778899aabbccddeeff"));
    return a;
}

// Overwrites the full width of a field, zero-filling after the text so that no byte of the
// sample's own value remains. For example, "08:05" at offset 56 with width 12 gives five
// characters and seven zeros. A text longer than the width is cut there, which protects the next
// field.
QByteArray rawWith(int offset, const QByteArray &field, int width)
{
    QByteArray raw = sample().toRaw();
    for (int i = 0; i < width; ++i)
        raw[offset + i] = i < field.size() ? field.at(i) : '\0';
    return raw;
}

// Puts the format number in front, because the reader expects it as entry 0 while appendTextLines
// does not write it. The indexes used by the tests follow from this: 1 marker, 2 name, 3 date, 4
// time, 5 numbers, 6 MD5.
QList<QString> textOf(const MyAppInformation &a, int format = 4)
{
    QStringList lines;
    lines << QString::number(format);
    a.appendTextLines(lines);
    return lines;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot of the same name and cleanup is a hook.
class TestMyAppInformation : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function, even a failed one, so the clock fixed in clearedState cannot
    // leak into later tests.
    void cleanup() { OvClock::reset(); }
    void clearedState();
    void rawLayout();
    void rawRoundTripKeepsAccents();
    void rawRefused_data();
    void rawRefused();
    void rawDateWithColons();
    void rawOldFormatHasZeroMd5();
    void rawNameWidth();
    void textLines();
    void textRoundTrip();
    void textRefused_data();
    void textRefused();
    void textFormat3KeepsMd5();
    void year2100();
    void setDateDropsMilliseconds();
    void streamRoundTrip();
    void streamUnknownVersion();
    void streamRefusesHostileVersionAndZone();
    void textYearTooLargeForTheSum();
    void equality();
};

void TestMyAppInformation::clearedState()
{
    OvClock::setFixed(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5, 600)));
    MyAppInformation a;
    QCOMPARE(a.getName(), QStringLiteral("Empty application"));
    // The default date is the current clock reading with its milliseconds, unlike a date passed to
    // setDate.
    QCOMPARE(a.getDate(), QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5, 600)));
    QCOMPARE(a.getVersion(), QVersionNumber(0, 0, 0));
    QCOMPARE(a.getSize(), 0);
    QVERIFY(!a.isModified());
    QVERIFY(a.getMd5().isEmpty());
    a.setMd5("0123456789abcdef");
    a.setSize(10, false);
    QCOMPARE(a.getSize(), 138);
    a.clear();
    // clear() resets the size but deliberately leaves the MD5 in place, so a caller that wants it
    // gone has to set it.
    QCOMPARE(a.getMd5(), QByteArray("0123456789abcdef"));
    QCOMPARE(a.getSize(), 0);
}

void TestMyAppInformation::rawLayout()
{
    const QByteArray raw = sample().toRaw();
    QCOMPARE(raw.size(), 128);
    // The zero after the eleven letters is part of the 12-byte marker, and the name starts
    // directly behind it at offset 12.
    QCOMPARE(raw.left(12), QByteArray("APPLICATION\0", 12));
    QCOMPARE(OvBytes::getText(raw, 12, 32, OvBytes::codecByName("ISO-8859-1")), QStringLiteral("Maison"));
    QCOMPARE(raw.mid(44, 9), QByteArray("24/03/15\0", 9));
    QCOMPARE(raw.mid(56, 9), QByteArray("08:05:09\0", 9));
    QCOMPARE(OvBytes::getLe32(raw, 68), 0x1234u);
    QCOMPARE(OvBytes::getLe16(raw, 72), quint16(0));
    // The version takes three little-endian words at 74, 76 and 78, and the last word of the
    // record, at 126, holds the format number.
    QCOMPARE(OvBytes::getLe16(raw, 74), quint16(42));
    QCOMPARE(OvBytes::getLe16(raw, 76), quint16(9));
    QCOMPARE(OvBytes::getLe16(raw, 78), quint16(1));
    QCOMPARE(raw.mid(80, 16), sample().getMd5());
    QCOMPARE(raw.mid(96, 30), QByteArray(30, '\0'));
    QCOMPARE(OvBytes::getLe16(raw, 126), quint16(4));

    MyAppInformation back;
    // The sample is unmodified and equality compares the flag, so the final check passes only if a
    // successful raw read clears it.
    back.setModified(true);
    QVERIFY(back.fillFromRaw(raw));
    QVERIFY(back == sample());
}

void TestMyAppInformation::rawRoundTripKeepsAccents()
{
    MyAppInformation a = sample();
    a.setName(QString::fromUtf8("Château d'été"));
    MyAppInformation back;
    QVERIFY(back.fillFromRaw(a.toRaw()));
    QCOMPARE(back.getName(), a.getName());
}

void TestMyAppInformation::rawRefused_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("message");
    QTest::newRow("127 bytes") << sample().toRaw().left(127) << "Blob's size 127 does not match size of SVApp 128";
    QTest::newRow("129 bytes") << sample().toRaw() + QByteArray(1, '\0') << "Blob's size 129 does not match size of SVApp 128";
    // The twelfth byte becomes X instead of the closing zero, so comparing just the eleven letters
    // would wrongly accept this record.
    QTest::newRow("marker runs into the name") << rawWith(0, "APPLICATIONX", 12) << "Invalid application header";
    QTest::newRow("lower-case marker") << rawWith(0, "application", 12) << "Invalid application header";
    QTest::newRow("date without separators") << rawWith(44, "240315", 12) << "Invalid date format \"240315\"";
    QTest::newRow("time with two parts") << rawWith(56, "08:05", 12) << "Invalid timestamp \"08:05\"";
    // written back, these would be empty fields that no reader takes
    QTest::newRow("month 0") << rawWith(44, "24/00/15", 12) << "Invalid date format \"24/00/15\"";
    QTest::newRow("hour 25") << rawWith(56, "25:05:09", 12) << "Invalid timestamp \"25:05:09\"";
}

void TestMyAppInformation::rawRefused()
{
    QFETCH(QByteArray, raw);
    QFETCH(QString, message);
    MyAppInformation a;
    a.setName(QStringLiteral("Before"));
    // A successful raw read clears this flag, so setting it first reveals a reader that clears it
    // before it has accepted the record.
    a.setModified(true);
    const MyAppInformation before = a;
    LogCapture cap;
    QVERIFY(!a.fillFromRaw(raw));
    QVERIFY2(cap.contains(message), qPrintable(cap.messages().join('|')));
    // nothing is taken from a refused record, also when it fails part-way
    QVERIFY(a == before);
}

void TestMyAppInformation::rawDateWithColons()
{
    MyAppInformation a;
    // Colons are accepted as date separators besides the slashes that the writer uses.
    QVERIFY(a.fillFromRaw(rawWith(44, "24:03:15", 12)));
    QCOMPARE(a.getDate().date(), QDate(2024, 3, 15));
}

void TestMyAppInformation::rawOldFormatHasZeroMd5()
{
    QByteArray raw = sample().toRaw();
    // Format 3 makes the reader ignore the sample's digest still present at offset 80 and store
    // sixteen zero bytes. The text reader differs: with format 3 it keeps the MD5 the object
    // already has.
    OvBytes::putLe16(raw, 126, 3);
    MyAppInformation a;
    QVERIFY(a.fillFromRaw(raw));
    QCOMPARE(a.getMd5(), QByteArray(16, '\0'));
}

void TestMyAppInformation::rawNameWidth()
{
    MyAppInformation a = sample();
    a.setName(QString(40, QLatin1Char('n')));
    const QByteArray raw = a.toRaw();
    QCOMPARE(raw.size(), 128);
    // A name of 32 or more characters fills its field with no closing zero, so the reader must
    // stop at the field width or it would run on into the date at offset 44.
    QCOMPARE(raw.mid(12, 32), QByteArray(32, 'n'));
    MyAppInformation back;
    QVERIFY(back.fillFromRaw(raw));
    QCOMPARE(back.getName(), QString(32, QLatin1Char('n')));
}

void TestMyAppInformation::textLines()
{
    QStringList lines{QStringLiteral("kept")};
    sample().appendTextLines(lines);
    // Entries already in the list stay in front. The numbers are hexadecimal and right-aligned, in
    // columns of 4, 8, 4, 4, 4 and 4 characters, so version part 42 appears as "  2a". The digest
    // has three leading blanks.
    const QStringList expected{
        "kept", "APPLICATION", "Maison", "24/03/15", "08:05:09",
        "   0    1234  2a   9   1   4", "   00112233445566778899aabbccddeeff"};
    QCOMPARE(lines, expected);
}

void TestMyAppInformation::textRoundTrip()
{
    MyAppInformation back;
    back.setModified(true);
    QVERIFY(back.fillFromRaw(textOf(sample())));
    // Fields are compared one by one because the text reader leaves the modified flag set, which
    // would make a comparison with the sample fail.
    QCOMPARE(back.getName(), sample().getName());
    QCOMPARE(back.getDate(), sample().getDate());
    QCOMPARE(back.getSize(), sample().getSize());
    QCOMPARE(back.getVersion(), sample().getVersion());
    QCOMPARE(back.getMd5(), sample().getMd5());
    QVERIFY(back.isModified());
}

void TestMyAppInformation::textRefused_data()
{
    QTest::addColumn<QList<QString>>("lines");
    QTest::addColumn<QString>("message");
    QList<QString> noMd5 = textOf(sample());
    noMd5.removeLast();
    // An empty message means that the refusal must be silent; textRefused then expects no log
    // entry at all.
    QTest::newRow("format 4 without MD5 line") << noMd5 << QString();
    QTest::newRow("format 2") << textOf(sample(), 2) << QString();
    QTest::newRow("five entries") << textOf(sample()).mid(0, 5) << QString();
    QList<QString> badMarker = textOf(sample());
    badMarker[1] = QStringLiteral("APPLICATION ");
    QTest::newRow("marker") << badMarker << "List does not begin with APPLICATION : \"APPLICATION \"";
    QList<QString> badDate = textOf(sample());
    badDate[3] = QStringLiteral("2024-03-15");
    QTest::newRow("date") << badDate << "Invalid date format \"2024-03-15\"";
    QList<QString> badTime = textOf(sample());
    badTime[4] = QStringLiteral("0805");
    QTest::newRow("time") << badTime << "Invalid timestamp \"0805\"";
}

void TestMyAppInformation::textRefused()
{
    QFETCH(QList<QString>, lines);
    QFETCH(QString, message);
    MyAppInformation a;
    a.setName(QStringLiteral("Before"));
    const MyAppInformation before = a;
    LogCapture cap;
    QVERIFY(!a.fillFromRaw(lines));
    if (message.isEmpty())
        QCOMPARE(cap.count(), 0);
    else
        QVERIFY2(cap.contains(message), qPrintable(cap.messages().join('|')));
    QVERIFY(a == before);
}

void TestMyAppInformation::textFormat3KeepsMd5()
{
    QList<QString> lines = textOf(sample(), 3);
    // Format 3 needs just six entries, so the list is complete without the digest line.
    lines.removeLast();
    MyAppInformation a;
    a.setMd5("keep");
    QVERIFY(a.fillFromRaw(lines));
    QCOMPARE(a.getMd5(), QByteArray("keep"));
    QCOMPARE(a.getName(), QStringLiteral("Maison"));
}

void TestMyAppInformation::year2100()
{
    MyAppInformation a = sample();
    a.setDate(QDateTime(QDate(2100, 1, 2), QTime(0, 0, 1)));
    const QList<QString> lines = textOf(a);
    // The text form writes the year minus 2000 and may use three digits, so 2100 becomes 100 and
    // reads back correctly. The raw record loses the century, and the same date returns as 2000.
    QCOMPARE(lines.at(3), QStringLiteral("100/01/02"));
    MyAppInformation back;
    QVERIFY(back.fillFromRaw(lines));
    QCOMPARE(back.getDate().date(), QDate(2100, 1, 2));
    MyAppInformation fromRaw;
    QVERIFY(fromRaw.fillFromRaw(a.toRaw()));
    QCOMPARE(fromRaw.getDate().date(), QDate(2000, 1, 2));
}

void TestMyAppInformation::setDateDropsMilliseconds()
{
    MyAppInformation a;
    a.setDate(QDateTime(QDate(2024, 1, 1), QTime(12, 0, 0, 750)));
    // Both the raw and the text form hold whole seconds, so a date with milliseconds would differ
    // after being saved and read.
    QCOMPARE(a.getDate(), QDateTime(QDate(2024, 1, 1), QTime(12, 0, 0)));
}

void TestMyAppInformation::streamRoundTrip()
{
    MyAppInformation a = sample();
    a.setModified(true);
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << a;
    }
    MyAppInformation back;
    QDataStream s(bytes);
    OvStream::prepare(s);
    s >> back;
    QCOMPARE(s.status(), QDataStream::Ok);
    // The modified flag was set before writing, so equality here shows that the stream carries it,
    // unlike the raw record.
    QVERIFY(back == a);
}

void TestMyAppInformation::streamUnknownVersion()
{
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << qint32(2) << QStringLiteral("Other");
    }
    MyAppInformation a = sample();
    LogCapture cap;
    QDataStream s(bytes);
    OvStream::prepare(s);
    s >> a;
    QVERIFY(cap.contains(QStringLiteral("!! version of MyAppInformation not handled 2")));
    QVERIFY(a == sample());

    // a record cut short leaves the object as it was
    QByteArray cut;
    {
        QDataStream w(&cut, QIODevice::WriteOnly);
        OvStream::prepare(w);
        w << qint32(1) << QStringLiteral("Other") << qint32(5);
    }
    QDataStream r(cut);
    OvStream::prepare(r);
    r >> a;
    QVERIFY(r.status() != QDataStream::Ok);
    // The name had already been read when the data ran out, so the reader must collect the values
    // first and assign them once the whole record has been read.
    QVERIFY(a == sample());
}

void TestMyAppInformation::streamRefusesHostileVersionAndZone()
{
    // a version announcing 0x7FFFFFF0 segments in a record of a few bytes
    QByteArray bytes;
    {
        QDataStream w(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(w);
        w << qint32(1) << QStringLiteral("Other") << qint32(5) << quint32(0x7FFFFFF0) << qint32(1);
    }
    MyAppInformation a = sample();
    QDataStream r(bytes);
    OvStream::prepare(r);
    r >> a;
    // The status must be ReadCorruptData, not merely a read past the end: the announced count has
    // to be rejected against the data at hand. At four bytes a segment it would ask for about 8
    // GB.
    QCOMPARE(r.status(), QDataStream::ReadCorruptData);
    QVERIFY(a == sample());

    // a date in a zone this system does not know is kept as UTC and the
    // object can be written again
    QByteArray zoned;
    {
        QDataStream w(&zoned, QIODevice::WriteOnly);
        OvStream::prepare(w);
        // The date is written as its separate parts (date, time, time spec, zone name), because a
        // QDateTime could not be built with an unknown zone.
        w << qint32(1) << QStringLiteral("Other") << qint32(5) << QVersionNumber(42, 9, 0)
          << QDate(2024, 3, 15) << QTime(10, 0) << qint8(Qt::TimeZone) << QStringLiteral("Nowhere/Atlantis")
          << QByteArray("md5") << qint8(0);
    }
    QDataStream z(zoned);
    OvStream::prepare(z);
    LogCapture cap;
    z >> a;
    QCOMPARE(z.status(), QDataStream::Ok);
    QCOMPARE(a.getDate(), QDateTime(QDate(2024, 3, 15), QTime(10, 0), Qt::UTC));
    QByteArray again;
    QDataStream w(&again, QIODevice::WriteOnly);
    OvStream::prepare(w);
    w << a;
    QCOMPARE(w.status(), QDataStream::Ok);
}

void TestMyAppInformation::textYearTooLargeForTheSum()
{
    MyAppInformation a = sample();
    QList<QString> lines = textOf(a);
    lines[3] = QStringLiteral("2147483647/03/15");
    QVERIFY(a.fillFromRaw(lines));
    // 2147483647 plus 2000 does not fit in a 32-bit int. The lines are still accepted, but the
    // date becomes invalid, whereas a text without proper separators makes the read fail.
    QVERIFY(!a.getDate().date().isValid());
    lines[3] = QStringLiteral("-2147483648/03/15");
    QVERIFY(a.fillFromRaw(lines));
    QVERIFY(!a.getDate().date().isValid());
    lines[3] = QStringLiteral("7999/03/15");
    QVERIFY(a.fillFromRaw(lines));
    // 7999 + 2000 = 9999 is still taken as a valid year.
    QCOMPARE(a.getDate().date(), QDate(9999, 3, 15));

    // signed numbers are no numbers: the writer writes unsigned digits
    lines[5] = QStringLiteral("   0    -234  2a -15   0   4");
    QVERIFY(a.fillFromRaw(lines));
    // Each signed number counts as 0 without failing the line: -234 gives size 0 and -15 gives a
    // middle version part of 0, while 2a is still read as 42.
    QCOMPARE(a.getSize(), 0);
    QCOMPARE(a.getVersion(), QVersionNumber(0x2a, 0, 0));
}

void TestMyAppInformation::equality()
{
    MyAppInformation a = sample();
    MyAppInformation b = sample();
    QVERIFY(a == b);
    b.setVersion(QVersionNumber({42, 9, 1, 0}));
    QVERIFY(a != b);
    b = sample();
    b.setModified(true);
    QVERIFY(a != b);
    b = sample();
    b.setMd5(QByteArray());
    QVERIFY(a != b);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestMyAppInformation)
#include "tst_myappinformation.moc"
