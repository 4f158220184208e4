/*
 * Checks the conversions between program values and the bytes or characters of stored records:
 * temperatures, frequencies, fixed-width text, hexadecimal fields and pipe-separated text, and
 * also the IPv4 address checks. Qt Test runs each slot whose name ends in _data first, then calls
 * the matching test once for each row. Values are chosen at the edges, where rounding, sign, range
 * or field length changes the result. Where messages matter, a LogCapture is created before the
 * calls whose log lines are examined.
 */
#include <limits>
#include <QTextCodec>
#include <QtTest>

#include <QHostAddress>
#include <QNetworkAddressEntry>

#include "Tools/qoiftools.h"
#include "logcapture.h"

class TestQOifTools : public QObject
{
    Q_OBJECT

private slots:
    void temperatureToBytes_data();
    void temperatureToBytes();
    void temperatureOutOfRange_data();
    void temperatureOutOfRange();
    void bytesToTemperature_data();
    void bytesToTemperature();
    void frequency_data();
    void frequency();
    void compareFrequencies_data();
    void compareFrequencies();
    void textField();
    void hexFields_data();
    void hexFields();
    void hexFieldOfOneCharacter();
    void pipeText();
    void addressChecks_data();
    void addressChecks();
    void sameSubnet();
};

void TestQOifTools::temperatureToBytes_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("tenths");
    QTest::newRow("21.5") << 21.5 << 0x15 << 5;
    // The top bit of the first byte is the sign and the other seven bits hold the whole degrees:
    // -3.2 gives 0x80 + 3 = 0x83, with 2 in the tenths byte.
    QTest::newRow("-3.2") << -3.2 << 0x83 << 2;
    // 9.96 rounds to 10.0, so the carry must reach the whole degrees: 0x0A and 0, not 9 and 10.
    QTest::newRow("9.96 carries") << 9.96 << 0x0A << 0;
    QTest::newRow("127") << 127.0 << 0x7F << 0;
    QTest::newRow("-127") << -127.0 << 0xFF << 0;
    // Rounding leaves zero degrees and zero tenths, but the sign bit stays because the input was
    // below zero. Negative zero in the next row gives a plain 0.
    QTest::newRow("-0.04 keeps the sign") << -0.04 << 0x80 << 0;
    QTest::newRow("-0.0 has no sign") << -0.0 << 0 << 0;
    QTest::newRow("-2.5") << -2.5 << 0x82 << 5;
}

void TestQOifTools::temperatureToBytes()
{
    QFETCH(double, t);
    QFETCH(int, first);
    QFETCH(int, tenths);
    bool ok = false;
    const QPair<quint8, quint8> d = QOifTools::doubleToOvTemp(t, &ok);
    QVERIFY(ok);
    QCOMPARE(int(d.first), first);
    QCOMPARE(int(d.second), tenths);
    // The float form must give the same bytes although float(-3.2) differs slightly from the
    // double, and it accepts a null flag.
    const QPair<quint8, quint8> f = QOifTools::floatToOvTemp(float(t), nullptr);
    QCOMPARE(int(f.first), first);
    QCOMPARE(int(f.second), tenths);
}

void TestQOifTools::temperatureOutOfRange_data()
{
    QTest::addColumn<double>("t");
    // 127.01 would round to 127.0, yet it is refused, so the limit applies to the value before
    // rounding.
    QTest::newRow("127.01") << 127.01;
    QTest::newRow("-127.5") << -127.5;
    // NaN compares false with every number, so a test for "below -127 or above 127" alone would
    // let it through.
    QTest::newRow("nan") << std::nan("");
}

void TestQOifTools::temperatureOutOfRange()
{
    QFETCH(double, t);
    LogCapture cap;
    // Starts true so that the refusal has to clear it.
    bool ok = true;
    const QPair<quint8, quint8> d = QOifTools::doubleToOvTemp(t, &ok);
    QVERIFY(!ok);
    QCOMPARE(int(d.first), 0);
    QCOMPARE(int(d.second), 0);
    QVERIFY(cap.contains(QStringLiteral("Error Temperatur out of range (-127 to 127 °C) reset to 0")));
}

void TestQOifTools::bytesToTemperature_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("tenths");
    QTest::addColumn<double>("t");
    QTest::newRow("-3.2") << 0x83 << 2 << -3.2;
    // A tenths byte above 9 is added as it stands: 5 + 15/10 = 6.5.
    QTest::newRow("tenths not checked") << 0x05 << 15 << 6.5;
    QTest::newRow("-20.5") << 0x94 << 5 << -20.5;
    QTest::newRow("-0.0") << 0x80 << 0 << 0.0;
}

void TestQOifTools::bytesToTemperature()
{
    QFETCH(int, first);
    QFETCH(int, tenths);
    QFETCH(double, t);
    // A tolerance is needed because values such as 3.2 have no exact binary form; the float check
    // allows more, as float holds fewer digits.
    QVERIFY(qAbs(QOifTools::ovTempToDouble(quint8(first), quint8(tenths)) - t) < 1e-9);
    QVERIFY(qAbs(QOifTools::ovTempToFloat(quint8(first), quint8(tenths)) - float(t)) < 1e-5f);
}

void TestQOifTools::frequency_data()
{
    QTest::addColumn<double>("mhz");
    QTest::addColumn<int>("whole");
    QTest::addColumn<int>("fraction");
    QTest::addColumn<double>("readBack");
    QTest::newRow("101.75") << 101.75 << 101 << 7500 << 101.75;
    // The second number counts ten-thousandths of a MHz in steps of 100. Here 0.999 rounds to 100
    // hundredths, stored as 10000 while the whole part stays 99; reading back gives 99 + 1.0 =
    // 100.0.
    QTest::newRow("99.999 without carry") << 99.999 << 99 << 10000 << 100.0;
    // The double nearest to 104.55 lies slightly below it, so cutting off the fraction instead of
    // rounding would give 5400.
    QTest::newRow("104.55") << 104.55 << 104 << 5500 << 104.55;
    // damaged values from a file are held to what the record can say
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 0 << 0 << 0.0;
    // A finite value that is too large is capped at 255 and 9900, which reads back as 255.99,
    // while infinity becomes zero.
    QTest::newRow("huge") << 1e30 << 255 << 9900 << 255.99;
    QTest::newRow("negative") << -5.0 << 0 << 0 << 0.0;
}

void TestQOifTools::frequency()
{
    QFETCH(double, mhz);
    QFETCH(int, whole);
    QFETCH(int, fraction);
    QFETCH(double, readBack);
    const QPair<quint8, quint16> f = QOifTools::doubleToOvFrequency(mhz);
    QCOMPARE(int(f.first), whole);
    QCOMPARE(int(f.second), fraction);
    QVERIFY(qAbs(QOifTools::ovFrequencyToDouble(f.first, f.second) - readBack) < 1e-9);
}

void TestQOifTools::compareFrequencies_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("result");
    // The difference of 0.005 counts as equal; the 0.02 in the next rows decides the order.
    QTest::newRow("within 0.01") << 101.75 << 101.755 << 0;
    QTest::newRow("b greater") << 101.75 << 101.77 << -1;
    QTest::newRow("a greater") << 101.77 << 101.75 << 1;
}

void TestQOifTools::compareFrequencies()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, result);
    QCOMPARE(QOifTools::compareFrequencies(a, b), result);
}

void TestQOifTools::textField()
{
    QTextCodec *codec = QTextCodec::codecForName("Windows-1252");
    // a short text in a cleared 64-byte field ends with a zero after its last byte
    QByteArray rec(64, '\0');
    QVERIFY(QOifTools::stringToOvChar(QStringLiteral("Chambre é1"), rec, 0, 0, codec));
    // The literal is split after \xe9 because a hex escape takes in each hex digit that follows,
    // so the 1 would become part of it. The length 11 keeps the final zero in the comparison.
    QCOMPARE(rec.left(11), QByteArray("Chambre \xe9" "1\0", 11));

    // len 0 writes at most 63 bytes; a text as long as the field has no terminator
    QByteArray full(80, 'y');
    QVERIFY(QOifTools::stringToOvChar(QString(100, QLatin1Char('a')), full, 0, 0, codec));
    QCOMPARE(full.left(63), QByteArray(63, 'a'));
    QCOMPARE(full.at(63), 'y');

    QByteArray exact(4, 'y');
    // A null codec is accepted, and a text that exactly fills its field succeeds.
    QVERIFY(QOifTools::stringToOvChar(QStringLiteral("abcd"), exact, 0, 4, nullptr));
    QCOMPARE(exact, QByteArray("abcd"));

    // an embedded zero stops the copy and the rest of the field is cleared
    QByteArray zero(6, 'y');
    // The explicit length 7 carries the zero into the QString. The field covers bytes 0 to 4, so
    // after "ab" three zeros follow and the 'y' at byte 5 stays.
    QVERIFY(QOifTools::stringToOvChar(QString::fromLatin1("ab\0cdef", 7), zero, 0, 5, nullptr));
    QCOMPARE(zero, QByteArray("ab\0\0\0y", 6));

    // a field past the record's end is refused, nothing written
    LogCapture cap;
    QByteArray small(10, 'z');
    // The field would end at 8 + 4 = 12 in a record of 10 bytes.
    QVERIFY(!QOifTools::stringToOvChar(QStringLiteral("abc"), small, 8, 4, codec));
    QCOMPARE(small, QByteArray(10, 'z'));
    QCOMPARE(cap.count(), 1);
}

// One reader over its two sources: the value read, the result and what the
// source keeps after a consuming read.
void TestQOifTools::hexFields_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<bool>("okText");
    QTest::addColumn<bool>("okBytes");
    QTest::addColumn<QByteArray>("left");
    QTest::newRow("uchar") << "UChar" << QByteArray("a5ff") << qint64(0xa5) << true << true << QByteArray("ff");
    // The signed reader takes 0xff as -1, and the last two digits stay in the source.
    QTest::newRow("char keeps the low byte") << "Char" << QByteArray("ff01") << qint64(-1) << true << true
                                             << QByteArray("01");
    QTest::newRow("ushort") << "UShort" << QByteArray("beef12") << qint64(0xbeef) << true << true
                            << QByteArray("12");
    // The byte form takes " 1" as 0x01 and " 2" as 0x02, giving 0x0102; the text form refuses the
    // same characters. Both consume all four.
    QTest::newRow("ushort blanks only in bytes") << "UShort" << QByteArray(" 1 2") << qint64(0x0102) << false
                                                 << true << QByteArray();
    QTest::newRow("short") << "Short" << QByteArray("7fff") << qint64(0x7fff) << true << true << QByteArray();
    // 0xffff is 65535, above the signed maximum, so the read fails with 0 instead of wrapping to
    // -1.
    QTest::newRow("short above 32767") << "Short" << QByteArray("ffff") << qint64(0) << false << false
                                       << QByteArray();
    QTest::newRow("uint") << "UInt" << QByteArray("deadbeef00") << qint64(0xdeadbeef) << true << true
                          << QByteArray("00");
    // A failed read still removes its two characters, which keeps the following fields aligned.
    QTest::newRow("not a number, still consumed") << "UChar" << QByteArray("zz12") << qint64(0) << false << false
                                                  << QByteArray("12");
    QTest::newRow("empty") << "UInt" << QByteArray() << qint64(0) << false << false << QByteArray();
}

void TestQOifTools::hexFields()
{
    QFETCH(QString, reader);
    QFETCH(QByteArray, source);
    QFETCH(qint64, value);
    QFETCH(bool, okText);
    QFETCH(bool, okBytes);
    QFETCH(QByteArray, left);
    // The auto parameter lets one body call the QByteArray and the QString overloads. Each value
    // starts at 7, so the 0 expected after a failure must have been written by the reader. A name
    // not tested for, here "UInt", ends in the last branch.
    auto read = [&reader](auto &src, qint64 &out) {
        bool ok = false;
        if (reader == QLatin1String("UChar")) {
            quint8 v = 7;
            ok = QOifTools::getHexUChar(src, &v, true);
            out = v;
        } else if (reader == QLatin1String("Char")) {
            qint8 v = 7;
            ok = QOifTools::getHexChar(src, &v, true);
            out = v;
        } else if (reader == QLatin1String("UShort")) {
            quint16 v = 7;
            ok = QOifTools::getHexUShort(src, &v, true);
            out = v;
        } else if (reader == QLatin1String("Short")) {
            qint16 v = 7;
            ok = QOifTools::getHexShort(src, &v, true);
            out = v;
        } else {
            quint32 v = 7;
            ok = QOifTools::getHexUInt(src, &v, true);
            out = v;
        }
        return ok;
    };
    QByteArray bytes = source;
    qint64 fromBytes = -99;
    QCOMPARE(read(bytes, fromBytes), okBytes);
    QCOMPARE(fromBytes, value);
    QCOMPARE(bytes, left);
    QString text = QString::fromLatin1(source);
    qint64 fromText = -99;
    QCOMPARE(read(text, fromText), okText);
    // The table's value describes the byte form; where the text form refuses, it must give 0 even
    // if the byte form read a number.
    if (okText)
        QCOMPARE(fromText, value);
    else
        QCOMPARE(fromText, qint64(0));
    QCOMPARE(text, QString::fromLatin1(left));
}

void TestQOifTools::hexFieldOfOneCharacter()
{
    QByteArray source("7");
    quint8 v = 0;
    // A two-digit reader accepts a single remaining character, and consuming it empties the
    // source.
    QVERIFY(QOifTools::getHexUChar(source, &v, true));
    QCOMPARE(v, quint8(7));
    QVERIFY(source.isEmpty());
    QString kept = QStringLiteral("7a");
    // With the last argument false, the source keeps its characters.
    QVERIFY(QOifTools::getHexUChar(kept, &v, false));
    QCOMPARE(kept, QStringLiteral("7a"));
}

void TestQOifTools::pipeText()
{
    QString src = QStringLiteral("abc|def|");
    QString out;
    // The pipe is removed together with the text before it, and the later pipe stays for the next
    // read.
    QVERIFY(QOifTools::getPipeText(src, out, true));
    QCOMPARE(out, QStringLiteral("abc"));
    QCOMPARE(src, QStringLiteral("def|"));

    QString none = QStringLiteral("abc");
    LogCapture cap;
    // Without a pipe nothing is consumed, even though consuming was requested.
    QVERIFY(!QOifTools::getPipeText(none, out, true));
    QCOMPARE(none, QStringLiteral("abc"));
    QCOMPARE(out, QStringLiteral("abc"));
    QString empty;
    QVERIFY(!QOifTools::getPipeText(empty, out, true));
    QVERIFY(cap.containsPart(QStringLiteral("No pipe in text")));
    QVERIFY(cap.containsPart(QStringLiteral("Src is empty")));

    // the byte form reads UTF-8 up to a zero byte
    QByteArray bytes = QByteArray("caf\xc3\xa9\0junk|rest", 15);
    // The zero ends the text but not the consumption: the read removes everything up to and
    // including the pipe, so "junk" is dropped and "rest" remains. The explicit length 15 is
    // needed because the literal has a zero inside.
    QVERIFY(QOifTools::getPipeText(bytes, out, true));
    QCOMPARE(out, QString::fromUtf8("caf\xc3\xa9"));
    QCOMPARE(bytes, QByteArray("rest"));
}

void TestQOifTools::addressChecks_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("validIp");
    QTest::addColumn<bool>("validMask");
    QTest::newRow("host") << "192.168.1.10" << true << false;
    // A last byte of 0 or 255 is refused for a host, without reference to a netmask.
    QTest::newRow("network") << "192.168.1.0" << false << false;
    QTest::newRow("broadcast") << "192.168.1.255" << false << false;
    QTest::newRow("first byte 0") << "0.1.2.3" << false << false;
    QTest::newRow("first byte 255") << "255.1.2.3" << false << false;
    QTest::newRow("/24") << "255.255.255.0" << false << true;
    QTest::newRow("/31") << "255.255.255.254" << false << true;
    QTest::newRow("/1") << "128.0.0.0" << false << true;
    // A mask must be one unbroken run of ones from the top bit, and this one has ones after zeros.
    // Runs of 1 and 31 bits pass; the rows with 0 and 32 bits are refused.
    QTest::newRow("holes") << "255.255.0.255" << false << false;
    QTest::newRow("/0") << "0.0.0.0" << false << false;
    QTest::newRow("/32") << "255.255.255.255" << false << false;
    QTest::newRow("IPv6") << "fe80::1" << false << false;
}

void TestQOifTools::addressChecks()
{
    QFETCH(QString, address);
    QFETCH(bool, validIp);
    QFETCH(bool, validMask);
    QCOMPARE(QOifTools::isValidIpAddress(QHostAddress(address)), validIp);
    QCOMPARE(QOifTools::isValidNetmask(QHostAddress(address)), validMask);
}

void TestQOifTools::sameSubnet()
{
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QStringLiteral("192.168.1.10")));
    entry.setNetmask(QHostAddress(QStringLiteral("255.255.255.0")));
    QVERIFY(QOifTools::isSameSubnet(entry, QHostAddress(QStringLiteral("192.168.1.200"))));
    QVERIFY(!QOifTools::isSameSubnet(entry, QHostAddress(QStringLiteral("192.168.2.10"))));
    QVERIFY(!QOifTools::isSameSubnet(entry, QHostAddress(QStringLiteral("fe80::1"))));
}

// The moc file must be included here because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestQOifTools)
#include "tst_qoiftools.moc"
