/*
 * Exercises a card value through its setters, its equality and its binary stream form. Two helpers
 * supply the input: one builds a card in memory, the other writes a record field by field, so the
 * reader can be given versions and bus numbers of the test's choosing. Readers and writers of
 * these records go through OvStream::prepare first, so both ends use the same stream settings. Log
 * messages are checked along with the values read.
 */
#include <QtTest>

#include "globalclass/mycardaccessitem.h"
#include "logcapture.h"
#include "ovstream.h"

namespace {
MyCardAccessItem makeCard(const QByteArray &uuid, const QString &name, MyCardAccessItem::BusSource source)
{
    MyCardAccessItem card;
    card.setUuid(uuid);
    card.setName(name);
    card.setBusSource(source);
    return card;
}

// The order of the fields is the record format: version, uuid, name, then the bus source as a
// 32-bit number. The source is a plain qint32 and not the enum, so values outside the enum can be
// stored.
QByteArray cardRecord(qint32 version, const QByteArray &uuid, const QString &name, qint32 source)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << version << uuid << name << source;
    return bytes;
}
} // namespace

class TestMyCardAccessItem : public QObject
{
    Q_OBJECT

private slots:
    void fullUuidStartsWithBus();
    void equalityCoversBus();
    void roundTrip();
    void storedBusSource_data();
    void storedBusSource();
    void unknownVersionLeavesCard();
    void metaTypes();
};

void TestMyCardAccessItem::fullUuidStartsWithBus()
{
    const MyCardAccessItem card = makeCard(QByteArray::fromHex("04A1B2"), QStringLiteral("Front"),
                                           MyCardAccessItem::BusWiegand);
    // The bus goes in front as one byte: BusWiegand is 1, so 04A1B2 becomes 0104A1B2.
    QCOMPARE(card.getFullUuid(), QByteArray::fromHex("0104A1B2"));
}

void TestMyCardAccessItem::equalityCoversBus()
{
    const QByteArray uuid = QByteArray::fromHex("0102");
    const MyCardAccessItem wire = makeCard(uuid, QStringLiteral("n"), MyCardAccessItem::BusWire1);
    const MyCardAccessItem wiegand = makeCard(uuid, QStringLiteral("n"), MyCardAccessItem::BusWiegand);
    QVERIFY(wire != wiegand);
    QVERIFY(wire == makeCard(uuid, QStringLiteral("n"), MyCardAccessItem::BusWire1));
    QVERIFY(wire != makeCard(QByteArray::fromHex("010203"), QStringLiteral("n"), MyCardAccessItem::BusWire1));
}

void TestMyCardAccessItem::roundTrip()
{
    const MyCardAccessItem card = makeCard(QByteArray::fromHex("DEADBEEF00"), QStringLiteral("Garage é"),
                                           MyCardAccessItem::BusWiegand);
    QByteArray bytes;
    {
        // The writer lives in its own scope, so it is gone before the bytes are read.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(out);
        out << card;
    }
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyCardAccessItem back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(back == card);
    // Reaching the end shows that the reader takes exactly the bytes the writer put, which matters
    // when further items follow a card in a stream.
    QVERIFY(in.atEnd());
}

void TestMyCardAccessItem::storedBusSource_data()
{
    QTest::addColumn<qint32>("stored");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("logged");
    QTest::newRow("wire") << 0 << int(MyCardAccessItem::BusWire1) << false;
    QTest::newRow("wiegand") << 1 << int(MyCardAccessItem::BusWiegand) << false;
    // 257 is 0x0101. Its low byte is 1, which is BusWiegand, so nothing is logged.
    QTest::newRow("257 reads as its low byte") << 257 << int(MyCardAccessItem::BusWiegand) << false;
    // 2 matches no bus. The card keeps the bus it was constructed with, and the stream status
    // stays Ok although a message is logged.
    QTest::newRow("2 keeps the card's bus") << 2 << int(MyCardAccessItem::BusWire1) << true;
}

void TestMyCardAccessItem::storedBusSource()
{
    QFETCH(qint32, stored);
    QFETCH(int, expected);
    QFETCH(bool, logged);
    QDataStream in(cardRecord(1, "id", QStringLiteral("name"), stored));
    OvStream::prepare(in);
    MyCardAccessItem card;
    LogCapture cap;
    in >> card;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(int(card.getBusSource()), expected);
    QCOMPARE(card.getUuid(), QByteArray("id"));
    QCOMPARE(card.getName(), QStringLiteral("name"));
    // The message names the low byte, hence the mask. Comparing with the flag also proves that no
    // such message appears for the accepted values.
    QCOMPARE(cap.contains(QStringLiteral("Bad bus source %1").arg(stored & 0xFF)), logged);
}

void TestMyCardAccessItem::unknownVersionLeavesCard()
{
    // This record differs from the card below in uuid, name and bus, so a partly applied read
    // would break the equality.
    QDataStream in(cardRecord(2, "other", QStringLiteral("x"), 1));
    OvStream::prepare(in);
    MyCardAccessItem card = makeCard("mine", QStringLiteral("kept"), MyCardAccessItem::BusWire1);
    const MyCardAccessItem before = card;
    LogCapture cap;
    in >> card;
    QVERIFY(card == before);
    QVERIFY(cap.contains(QStringLiteral("!! version of MyCardAccessItem not handled 2")));
    // The record's bytes stay unread, so what follows cannot be trusted.
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
}

void TestMyCardAccessItem::metaTypes()
{
    MyCardAccessItem card;
    // QMetaType::type() gives UnknownType for a name that is not registered. A QVariant stream
    // stores a custom type under its name, so loading one depends on that registration.
    QVERIFY(QMetaType::type("MyCardAccessItem") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QList<QSharedPointer<MyCardAccessItem>>") != QMetaType::UnknownType);
    QCOMPARE(QByteArray(MyCardAccessItem::getTypeName()), QByteArray("MyCardAccessItem"));

    // Cards travel through QVariant streams by name.
    card.setUuid("abc");
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(out);
        out << QVariant::fromValue(card);
    }
    QDataStream in(bytes);
    OvStream::prepare(in);
    QVariant back;
    in >> back;
    QCOMPARE(back.value<MyCardAccessItem>().getUuid(), QByteArray("abc"));
}

QTEST_GUILESS_MAIN(TestMyCardAccessItem)
#include "tst_mycardaccessitem.moc"
