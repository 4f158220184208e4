/*
 * Checks the value behaviour of a station: equality with a frequency tolerance, the text shown for
 * it, and its passage through QDataStream and QVariant. station() builds the samples in one call,
 * and a failed read is judged by comparing the target with a freshly built twin. operator>> is
 * expected to change its target after a whole record of a known version has been read, not before.
 */
#include <QtTest>

#include "globalclass/mystationclass.h"
#include "logcapture.h"

namespace {

MyStationClass station(int id, int offset, double mhz, const QString &name)
{
    MyStationClass s;
    s.setId(id);
    s.setOv2Offset(offset);
    s.setFrequency(mhz);
    s.setName(name);
    return s;
}

} // namespace

class TestMyStationClass : public QObject
{
    Q_OBJECT
private slots:
    void equality_data();
    void equality();
    void displayText();
    void streamRoundTrip();
    void unknownVersionLeavesStation();
    void travelsInVariant();
};

void TestMyStationClass::equality_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("equal");
    // Frequencies 0.009 or 0.01 MHz apart count as the same station, 0.02 apart do not.
    QTest::newRow("101.5 / 101.509") << 101.5 << 101.509 << true;
    QTest::newRow("101.5 / 101.51") << 101.5 << 101.51 << true;
    QTest::newRow("101.5 / 101.52") << 101.5 << 101.52 << false;
}

void TestMyStationClass::equality()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, equal);
    QCOMPARE(station(3, 1, a, "Classic") == station(3, 1, b, "Classic"), equal);
    QCOMPARE(station(3, 1, a, "Classic") != station(3, 1, b, "Classic"), !equal);
    // The frequency is the same on both sides, so the id here, and the offset below, makes the
    // difference alone; a step of 1 is enough.
    QVERIFY(station(3, 1, a, "Classic") != station(4, 1, a, "Classic"));
    QVERIFY(station(3, 1, a, "Classic") != station(3, 2, a, "Classic"));
}

void TestMyStationClass::displayText()
{
    QCOMPARE(station(2, 0, 101.5, "Classic").getDisplayText(), QStringLiteral("Classic [101.50MHz]"));
    QCOMPARE(station(2, 0, 87.6, QString()).getDisplayText(), QStringLiteral(" [87.60MHz]"));
    // a name is shown as typed, place markers included
    QCOMPARE(station(2, 0, 99.1, "Hits %2 %1").getDisplayText(), QStringLiteral("Hits %2 %1 [99.10MHz]"));
}

void TestMyStationClass::streamRoundTrip()
{
    const MyStationClass source = station(5, 9, 104.55, QString::fromUtf8("Radio \u00e9t\u00e9"));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << source;
    }
    MyStationClass back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(back.getId(), 5);
    QCOMPARE(back.getOv2Offset(), 9);
    // Compared by itself, since operator== would let a deviation of 0.01 MHz pass.
    QCOMPARE(back.getFrequency(), 104.55);
    QCOMPARE(back.getName(), source.getName());
}

void TestMyStationClass::unknownVersionLeavesStation()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The values after the version are well formed, so it is the number 2 alone that stops the
        // reader.
        out << qint32(2) << qint32(8) << qint32(8) << 90.0 << QStringLiteral("New");
    }
    MyStationClass target = station(1, 2, 99.9, "Old");
    LogCapture cap;
    QDataStream in(bytes);
    in >> target;
    QVERIFY(cap.contains("!! version of MyStationClass not handled 2"));
    QVERIFY(target == station(1, 2, 99.9, "Old"));
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);

    // a stream that ends inside the record changes nothing either
    QByteArray good;
    {
        QDataStream out(&good, QIODevice::WriteOnly);
        out << station(7, 7, 88.0, "Cut");
    }
    good.chop(2);
    QDataStream shortIn(good);
    shortIn >> target;
    QVERIFY(target == station(1, 2, 99.9, "Old"));
}

void TestMyStationClass::travelsInVariant()
{
    // Has to come first: QVariant streams a custom type under its registered name and needs the
    // registered stream operators to save and load the content.
    MyStationClass::registerMetaTypes();
    QVERIFY(QMetaType::type("MyStationClass") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QList<MyStationClass>") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QSharedPointer<MyStationClass>") != QMetaType::UnknownType);

    // a list of stations streams through QVariant in its registered form
    const QVariant value = QVariant::fromValue(QList<MyStationClass>{station(2, 0, 95.0, "A")});
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << value;
    }
    QDataStream in(bytes);
    QVariant back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    const auto list = back.value<QList<MyStationClass>>();
    // QCOMPARE leaves the function on a mismatch, so first() is not reached with the empty list
    // that value() returns when the types do not fit.
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().getName(), QStringLiteral("A"));
}

QTEST_GUILESS_MAIN(TestMyStationClass)
#include "tst_mystationclass.moc"
