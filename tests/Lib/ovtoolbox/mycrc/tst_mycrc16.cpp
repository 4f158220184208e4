/*
 * Checks the 16-bit CRC against known results for several start values and polynomials, with and
 * without reflection, then the bit-reversal helpers, the byte output and the reset. QtTest calls
 * the _data slot first and then runs the test once for each row it added.
 */
#include <QtTest>

#include "mycrc/mycrc16.h"

class TestMyCrc16 : public QObject {
    Q_OBJECT
private slots:
    void knownCrcs_data();
    void knownCrcs();
    void reflect();
    void crcBytesAndReset();
};

void TestMyCrc16::knownCrcs_data()
{
    QTest::addColumn<quint16>("init");
    QTest::addColumn<quint16>("poly");
    QTest::addColumn<bool>("reflect");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<quint16>("crc");
    QTest::newRow("CCITT-FALSE") << quint16(0xFFFF) << quint16(0x1021) << false
                                 << QByteArray("123456789") << quint16(0x29B1);
    // Input and output reflected: the ARC variant.
    QTest::newRow("ARC") << quint16(0) << quint16(0x8005) << true
                         << QByteArray("123456789") << quint16(0xBB3D);
    // With no input the start value comes back unchanged.
    QTest::newRow("no data") << quint16(0x1D0F) << quint16(0x1021) << false
                             << QByteArray() << quint16(0x1D0F);
}

void TestMyCrc16::knownCrcs()
{
    QFETCH(quint16, init);
    QFETCH(quint16, poly);
    QFETCH(bool, reflect);
    QFETCH(QByteArray, input);
    QFETCH(quint16, crc);
    MyCrc16 c(init, poly, reflect);
    c.addData(input);
    QCOMPARE(c.getCrc(reflect), crc);
    // The reflected result is the bit reversal of the plain register, whichever way the input was
    // fed.
    QCOMPARE(c.getReflectedCrc(), MyCrc16::reflect16(c.getCrc(false)));
}

void TestMyCrc16::reflect()
{
    QCOMPARE(MyCrc16::reflect8(0x01), quint8(0x80));
    QCOMPARE(MyCrc16::reflect8(0xF0), quint8(0x0F));
    // 1010 0011 read backwards is 1100 0101, so a swap of the two hex digits alone would not pass.
    QCOMPARE(MyCrc16::reflect8(0xA3), quint8(0xC5));
    QCOMPARE(MyCrc16::reflect16(0x0001), quint16(0x8000));
    QCOMPARE(MyCrc16::reflect16(0x1234), quint16(0x2C48));
}

void TestMyCrc16::crcBytesAndReset()
{
    MyCrc16 c(0xFFFF, 0x1021, false);
    c.addData("123456789");
    QCOMPARE(c.getCrcBytes(true), QByteArray::fromHex("29B1"));
    QCOMPARE(c.getCrcBytes(false), QByteArray::fromHex("B129"));
    // The first argument selects the high byte first, the second reverses all 16 bits beforehand:
    // 0x29B1 becomes 0x8D94.
    QCOMPARE(c.getCrcBytes(true, true), QByteArray::fromHex("8D94"));
    c.reset();
    QCOMPARE(c.getCrc(), quint16(0xFFFF));
}

QTEST_GUILESS_MAIN(TestMyCrc16)
#include "tst_mycrc16.moc"
