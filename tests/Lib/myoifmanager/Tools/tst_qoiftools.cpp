#include <limits>
#include <QTextCodec>
#include <QtTest>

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
};

void TestQOifTools::temperatureToBytes_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("tenths");
    QTest::newRow("21.5") << 21.5 << 0x15 << 5;
    QTest::newRow("-3.2") << -3.2 << 0x83 << 2;
    QTest::newRow("9.96 carries") << 9.96 << 0x0A << 0;
    QTest::newRow("127") << 127.0 << 0x7F << 0;
    QTest::newRow("-127") << -127.0 << 0xFF << 0;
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
    const QPair<quint8, quint8> f = QOifTools::floatToOvTemp(float(t), nullptr);
    QCOMPARE(int(f.first), first);
    QCOMPARE(int(f.second), tenths);
}

void TestQOifTools::temperatureOutOfRange_data()
{
    QTest::addColumn<double>("t");
    QTest::newRow("127.01") << 127.01;
    QTest::newRow("-127.5") << -127.5;
    QTest::newRow("nan") << std::nan("");
}

void TestQOifTools::temperatureOutOfRange()
{
    QFETCH(double, t);
    LogCapture cap;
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
    QTest::newRow("tenths not checked") << 0x05 << 15 << 6.5;
    QTest::newRow("-20.5") << 0x94 << 5 << -20.5;
    QTest::newRow("-0.0") << 0x80 << 0 << 0.0;
}

void TestQOifTools::bytesToTemperature()
{
    QFETCH(int, first);
    QFETCH(int, tenths);
    QFETCH(double, t);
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
    QTest::newRow("99.999 without carry") << 99.999 << 99 << 10000 << 100.0;
    QTest::newRow("104.55") << 104.55 << 104 << 5500 << 104.55;
    // damaged values from a file are held to what the record can say
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 0 << 0 << 0.0;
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
    QCOMPARE(rec.left(11), QByteArray("Chambre \xe9" "1\0", 11));

    // len 0 writes at most 63 bytes; a text as long as the field has no terminator
    QByteArray full(80, 'y');
    QVERIFY(QOifTools::stringToOvChar(QString(100, QLatin1Char('a')), full, 0, 0, codec));
    QCOMPARE(full.left(63), QByteArray(63, 'a'));
    QCOMPARE(full.at(63), 'y');

    QByteArray exact(4, 'y');
    QVERIFY(QOifTools::stringToOvChar(QStringLiteral("abcd"), exact, 0, 4, nullptr));
    QCOMPARE(exact, QByteArray("abcd"));

    // an embedded zero stops the copy and the rest of the field is cleared
    QByteArray zero(6, 'y');
    QVERIFY(QOifTools::stringToOvChar(QString::fromLatin1("ab\0cdef", 7), zero, 0, 5, nullptr));
    QCOMPARE(zero, QByteArray("ab\0\0\0y", 6));

    // a field past the record's end is refused, nothing written
    LogCapture cap;
    QByteArray small(10, 'z');
    QVERIFY(!QOifTools::stringToOvChar(QStringLiteral("abc"), small, 8, 4, codec));
    QCOMPARE(small, QByteArray(10, 'z'));
    QCOMPARE(cap.count(), 1);
}

QTEST_GUILESS_MAIN(TestQOifTools)
#include "tst_qoiftools.moc"
