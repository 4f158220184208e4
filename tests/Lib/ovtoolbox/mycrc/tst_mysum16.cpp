/*
 * Checks a 16-bit sum whose overflow is folded back in by adding the upper half to the lower. Each
 * row is summed once in a single call and once byte by byte, and both must agree. The last test
 * covers the byte order of the output and the return to the start value.
 */
#include <QtTest>

#include "mycrc/mysum16.h"

class TestMySum16 : public QObject {
    Q_OBJECT
private slots:
    void sum_data();
    void sum();
    void sumBytesAndReset();
};

void TestMySum16::sum_data()
{
    QTest::addColumn<quint16>("init");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<quint16>("sum");
    QTest::newRow("no data") << quint16(0x1234) << QByteArray() << quint16(0x1234);
    // 0x61 + 0x62 + 0x63 = 0x126, which needs no folding.
    QTest::newRow("abc") << quint16(0) << QByteArray("abc") << quint16(0x0126);
    // 70000 * 0xFF = 0x1105E90: folded 0x5E90 + 0x110.
    QTest::newRow("carry folded") << quint16(0) << QByteArray(70000, '\xFF') << quint16(0x5FA0);
    // 0xFFFF + 1 folds to 0x10000, whose carry the second fold absorbs.
    QTest::newRow("second fold") << quint16(0xFFFF) << QByteArray(1, '\x01') << quint16(0x0001);
}

void TestMySum16::sum()
{
    QFETCH(quint16, init);
    QFETCH(QByteArray, input);
    QFETCH(quint16, sum);
    MySum16 s(init);
    s.addData(input);
    QCOMPARE(s.getSum(), sum);

    // A fresh object with the same start value is needed, as the first one already holds the sum.
    MySum16 bytewise(init);
    for (char c : input)
        bytewise.addByte(quint8(c));
    QCOMPARE(bytewise.getSum(), sum);
}

void TestMySum16::sumBytesAndReset()
{
    MySum16 s(0);
    s.addData(QByteArray(70000, '\xFF'));
    QCOMPARE(s.getSumBytes(true), QByteArray::fromHex("5FA0"));
    QCOMPARE(s.getSumBytes(false), QByteArray::fromHex("A05F"));
    s.reset();
    QCOMPARE(s.getSum(), quint16(0));
}

QTEST_GUILESS_MAIN(TestMySum16)
#include "tst_mysum16.moc"
