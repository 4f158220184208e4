/*
 * Streams event entries out and back and then damages the bytes to see how the reader fails. The
 * helpers give a filled entry and its bytes, and the tests overwrite single bytes at offsets that
 * follow from the field order: version, seen flag, two IO numbers, level, data length and data,
 * then two times. A failed read must mark the stream corrupt and leave a default entry, not a
 * half-filled one. Lists and QVariant are covered as well.
 */
#include <QtTest>

#include "globalclass/myeventlogitem.h"
#include "logcapture.h"

// One event reported by a device.
class TestMyEventLogItem : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void roundTrip();
    void unknownLevelMarksCorrupt();
    void unknownVersion();
    void unknownVersionStopsAList();
    void badDataLength_data();
    void badDataLength();
    void variantStream();
};

namespace {
MyEventLogItem sample()
{
    MyEventLogItem e;
    e.setSeen(true);
    e.setLevel(MyEventLogItem::LvlCritical);
    e.setIoNumbers(qMakePair(3, -7));
    // The length is given because the data has a zero byte inside: 4 + 1 + 4 = 9. Without it
    // QByteArray would stop after \"pump\".
    e.setData(QByteArray("pump\0junk", 9));
    e.setTime(QDateTime(QDate(2024, 5, 31), QTime(12, 30), Qt::UTC));
    e.setTimeSeen(QDateTime(QDate(2024, 6, 1), QTime(8, 0), Qt::UTC));
    return e;
}

QByteArray streamed(const MyEventLogItem &e)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << e;
    return bytes;
}
} // namespace

void TestMyEventLogItem::defaults()
{
    const MyEventLogItem e;
    QCOMPARE(e.getLevel(), MyEventLogItem::LvlUnknown);
    QVERIFY(!e.isSeen());
    QVERIFY(e.getData().isEmpty());
}

void TestMyEventLogItem::roundTrip()
{
    MyEventLogItem back;
    QDataStream in(streamed(sample()));
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(back.isSeen());
    QCOMPARE(back.getLevel(), MyEventLogItem::LvlCritical);
    QCOMPARE(back.getIoNumbers(), qMakePair(3, -7));
    QCOMPARE(back.getData(), QByteArray("pump\0junk", 9));
    // The text form ends at the first zero byte, while the data keeps all nine.
    QCOMPARE(back.getDataText(), QStringLiteral("pump"));
    // The sample's times are in UTC but come back as local time, so the moments are compared in
    // milliseconds since the epoch and not by their clock fields.
    QCOMPARE(back.getTime().timeSpec(), Qt::LocalTime);
    QCOMPARE(back.getTime().toMSecsSinceEpoch(), sample().getTime().toMSecsSinceEpoch());
    QCOMPARE(back.getTimeSeen().toMSecsSinceEpoch(), sample().getTimeSeen().toMSecsSinceEpoch());
}

void TestMyEventLogItem::unknownLevelMarksCorrupt()
{
    QByteArray bytes = streamed(sample());
    // Version takes 4 bytes, the seen flag 1 and the IO numbers 8. The level follows with its high
    // byte first, so its low byte is at 4 + 1 + 8 + 3 = 16.
    bytes[4 + 1 + 8 + 3] = 3;   // level
    MyEventLogItem e;
    QDataStream in(bytes);
    in >> e;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(e.getLevel(), MyEventLogItem::LvlUnknown);
    // The IO numbers come before the level in the stream and were readable, yet they are dropped
    // too: the entry is reset as a whole.
    QCOMPARE(e.getIoNumbers(), qMakePair(0, 0));
    QVERIFY(e.getData().isEmpty());
    QVERIFY(e.getTime().isNull());
}

// An entry of a version this program does not know has a length it cannot
// tell: the stream is marked corrupt, so that neither this entry nor the
// ones after it are taken from its bytes.
void TestMyEventLogItem::unknownVersion()
{
    QByteArray bytes = streamed(sample());
    // Integers are stored high byte first, so byte 3 is the low byte of the version and turns it
    // into 2.
    bytes[3] = 2;
    MyEventLogItem e;
    LogCapture log;
    QDataStream in(bytes);
    in >> e;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QVERIFY(e == MyEventLogItem());
    QVERIFY(log.contains(QStringLiteral("!! version of MyEventLogItem not handled 2")));
}

void TestMyEventLogItem::unknownVersionStopsAList()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QList<MyEventLogItem>{sample(), sample()};
    }
    bytes[4 + 3] = 2;   // after the count, the first entry's version
    // The list starts with one entry, so finding it empty proves that old content is discarded
    // along with the unreadable entries.
    QList<MyEventLogItem> items{MyEventLogItem()};
    LogCapture log;
    QDataStream in(bytes);
    in >> items;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QVERIFY(items.isEmpty());
}

void TestMyEventLogItem::badDataLength_data()
{
    QTest::addColumn<qint32>("length");
    QTest::newRow("negative") << qint32(-2);
    // This length claims 2147483647 bytes, while only the two times, 16 bytes, follow it.
    QTest::newRow("beyond the stream") << qint32(0x7FFFFFFF);
}

// The length comes from a file or a peer: refused before any allocation.
void TestMyEventLogItem::badDataLength()
{
    QFETCH(qint32, length);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The fields before the length are acceptable ones, with version 1 and level 1, so the
        // read gets as far as the length and fails there.
        out << qint32(1) << quint8(0) << qint32(1) << qint32(2) << qint32(1) << length << qint64(0) << qint64(0);
    }
    MyEventLogItem e;
    LogCapture log;
    QDataStream in(bytes);
    in >> e;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QVERIFY(e.getData().isEmpty());
    QVERIFY(log.contains(QStringLiteral("Unable to extract data for MyEventLogItem !!")));
}

void TestMyEventLogItem::variantStream()
{
    // The second entry is a default one, so empty data and null times pass through the stream as
    // well.
    QList<MyEventLogItem> list{sample(), MyEventLogItem()};
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QVariant::fromValue(list);
    }
    QVariant back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    const auto items = back.value<QList<MyEventLogItem>>();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).getLevel(), MyEventLogItem::LvlCritical);
    QVERIFY(QMetaType::type("QExplicitlySharedDataPointer<MyEventLogItem>") != QMetaType::UnknownType);
}

QTEST_GUILESS_MAIN(TestMyEventLogItem)
#include "tst_myeventlogitem.moc"
