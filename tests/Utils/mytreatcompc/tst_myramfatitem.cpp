#include <QtTest>

#include "logcapture.h"
#include "myramfatitem.h"

class TestMyRamFatItem : public QObject {
    Q_OBJECT
private slots:
    void parseRawList_data();
    void parseRawList();
    void factorsAreUnsigned();
    void entriesPastTheLastNumberShareIt();
    void streamRoundTrip();
    void unknownStreamVersionLeavesRecord();
};

void TestMyRamFatItem::parseRawList_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << QByteArray() << true << 0;
    QTest::newRow("two entries") << QByteArray::fromHex("0001000000020003" "FFFFFFFE00040005") << true << 2;
    QTest::newRow("12 bytes") << QByteArray(12, '\1') << false << 0;
}

void TestMyRamFatItem::parseRawList()
{
    QFETCH(QByteArray, raw);
    QFETCH(bool, ok);
    QFETCH(int, count);
    QList<MyRamFatItem> list{MyRamFatItem()};
    QCOMPARE(MyRamFatItem::parseRawList(list, raw), ok);
    QCOMPARE(list.size(), count);
    QCOMPARE(MyRamFatItem::fromRaw(raw).size(), count);
    if (count == 2) {
        QCOMPARE(list[0].getIndex(), 0);
        QCOMPARE(list[0].getAddress(), 0x10000);
        QCOMPARE(list[0].getFactorB(), 2);
        QCOMPARE(list[0].getFactorA(), 3);
        QCOMPARE(list[0].getSize(), 6);
        QCOMPARE(list[1].getIndex(), 1);
        QCOMPARE(list[1].getAddress(), -2); // the address is signed
        QCOMPARE(list[1].getSize(), 20);
    }
}

void TestMyRamFatItem::factorsAreUnsigned()
{
    const QList<MyRamFatItem> list = MyRamFatItem::fromRaw(QByteArray::fromHex("00000000FFFFFFFF"));
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0].getFactorA(), 65535);
    QCOMPARE(list[0].getFactorB(), 65535);
    // the size is their product, also where it does not fit an int
    QCOMPARE(list[0].getSize(), Q_INT64_C(65535) * 65535);
}

void TestMyRamFatItem::entriesPastTheLastNumberShareIt()
{
    QByteArray raw;
    for (int i = 0; i < 40; ++i)
        raw += QByteArray::fromHex("00000000") + char(0) + char(1) + char(0) + char(i);
    const QList<MyRamFatItem> list = MyRamFatItem::fromRaw(raw);
    QCOMPARE(list.size(), 40);
    QCOMPARE(list[34].getIndex(), 34);
    for (int i = 35; i < 40; ++i)
        QCOMPARE(list[i].getIndex(), 35);
    // the 36th entry is the first that carries the number 35
    QCOMPARE(MyRamFatItem::findByIndex(list, 35).getFactorA(), 35);
    QCOMPARE(MyRamFatItem::findByIndex(list, 99), MyRamFatItem());
    QCOMPARE(MyRamFatItem::clampIndex(36u), 35u);
}

void TestMyRamFatItem::streamRoundTrip()
{
    MyRamFatItem item;
    item.setIndex(7);
    item.setAddress(0x123456);
    item.setFactorA(12);
    item.setFactorB(256);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << item;
    }
    QCOMPARE(bytes.size(), 20);
    MyRamFatItem back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(back, item);
    QCOMPARE(back.getSize(), 12 * 256);

    // factors of the stream span 32 bits each; the size stays their product
    item.setFactorA(-70000);
    item.setFactorB(70000);
    bytes.clear();
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << item;
    }
    QDataStream again(bytes);
    again >> back;
    QCOMPARE(back, item);
    QCOMPARE(back.getSize(), Q_INT64_C(-4900000000));
}

void TestMyRamFatItem::unknownStreamVersionLeavesRecord()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(2) << qint32(1) << qint32(2) << qint32(3) << qint32(4);
    }
    LogCapture log;
    MyRamFatItem item;
    QDataStream in(bytes);
    in >> item;
    QCOMPARE(item, MyRamFatItem());
    QVERIFY(log.contains("!! version of MyRamFatItem not handled 2"));
}

QTEST_GUILESS_MAIN(TestMyRamFatItem)
#include "tst_myramfatitem.moc"
