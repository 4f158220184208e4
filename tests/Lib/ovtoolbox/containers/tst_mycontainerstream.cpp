/*
 * Feeds hand-made bytes to the shared readers for variants and date-times and checks what they
 * accept, what they refuse and what they leave in the target. The helpers build Qt's own stream
 * forms piece by piece, so a test can announce a huge count, name an unwanted type or give an
 * impossible time. A refusal shows as ReadCorruptData on the stream, and in the tests that start
 * with a known value that value must survive. The record types have to be registered before the
 * tests run, because a variant stream names them as text.
 */
#include <QtTest>

#include "containers/mycontainerstream.h"
#include "containers/myntpinfo.h"
#include "containers/myscannedcardinfo.h"
#include "logcapture.h"
#include "ovstream.h"

// Crafted outside bytes against the shared variant and date-time readers.
class TestMyContainerStream : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void refusesTypesNotAsked_data();
    void refusesTypesNotAsked();
    void readsRecordsAndListsOfRecords();
    void hugeRecordListCountIsCorrupt();
    void filterDecidesPerCaller();
    void depthHoldsAcrossRecordReaders();
    void dateTimes_data();
    void dateTimes();
    void unknownZoneReadsAsUtcAndWritesBack();
    void zoneIdsAreLookedUpNotOpened();
    void aHashWritesTheSameWhateverOrderItCameIn();
};

namespace {

QByteArray variantHeader(const QByteArray &typeName)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    // Qt's form of a user type: the User id, the null flag, the name with its zero
    s << quint32(QMetaType::User) << qint8(0) << QByteArray(typeName.constData(), typeName.size() + 1);
    return bytes;
}

template <typename T>
QByteArray streamOf(const T &value)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << value;
    return bytes;
}

// Reads with the default choice of accepted types, as no filter is passed. The result is reported
// through the stream status.
QDataStream::Status readBack(const QByteArray &bytes, QVariant &value)
{
    QDataStream s(bytes);
    OvStream::prepare(s);
    MyContainerStream::readVariant(s, value);
    return s.status();
}

QByteArray int32(qint32 v)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    // Four bytes, high byte first, which is the default byte order of QDataStream.
    s << v;
    return bytes;
}

// Qt's form of a date-time: Julian day, milliseconds, spec and what the spec needs.
QByteArray dateTimeBytes(qint64 day, quint32 msecs, qint8 spec, const QByteArray &tail = QByteArray())
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    // The fixed part is 8 + 4 + 1 = 13 bytes. The tail is empty for UTC and local time, a 32-bit
    // number of seconds for an offset, and the zone id as a string for a time zone.
    s << day << msecs << spec;
    return bytes + tail;
}

} // namespace

void TestMyContainerStream::initTestCase()
{
    // Qt Test calls this slot once before the tests. Without the registration the names of the
    // records and of their lists would not resolve, and the reading tests would fail.
    MyNtpInfo::registerMetaTypes();
    MyScannedCardInfo::registerMetaTypes();
    // a list type registered with Qt's own reader, as a careless caller would
    qRegisterMetaTypeStreamOperators<QList<int>>("QList<int>");
}

void TestMyContainerStream::refusesTypesNotAsked_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The count announces 2147483632 entries while 40 bytes follow. A reader that reserved memory
    // by the count would ask for gigabytes before noticing the end.
    const QByteArray hugeCount = int32(0x7FFFFFF0) + QByteArray(40, '\0');
    // A QVariantList is accepted under its own type id, as other tests show. Here it is named as a
    // user type, which would lead to Qt's reader, so it must be refused.
    QTest::newRow("Qt list by name") << variantHeader("QVariantList") + hugeCount;
    // This type has registered stream operators, so being loadable is not enough to be accepted.
    QTest::newRow("list with Qt's reader") << variantHeader("QList<int>") + hugeCount;
    QTest::newRow("unknown name") << variantHeader("NoSuchType") + QByteArray(8, '\0');
    QTest::newRow("picture by name") << variantHeader("QImage") + QByteArray(8, '\0');
    QByteArray bits;
    {
        QDataStream s(&bits, QIODevice::WriteOnly);
        // 4294967280 bits would need 536870910 bytes, yet nothing follows the count.
        s << quint32(QMetaType::QBitArray) << qint8(0) << quint32(0xFFFFFFF0u);
    }
    QTest::newRow("bit array") << bits;
    // Ids above User are handed out while a program runs, so such a number in a stream does not
    // identify a type. Just the name can.
    QTest::newRow("user id without name") << int32(QMetaType::User + 5) + QByteArray(8, '\0');
}

void TestMyContainerStream::refusesTypesNotAsked()
{
    QFETCH(QByteArray, bytes);
    // A valid value beforehand shows that a refused read leaves the target as it was and does not
    // reset it.
    QVariant value = 7;
    QCOMPARE(readBack(bytes, value), QDataStream::ReadCorruptData);
    QCOMPARE(value, QVariant(7));
}

void TestMyContainerStream::readsRecordsAndListsOfRecords()
{
    MyNtpInfo ntp;
    ntp.setServers({QStringLiteral("a.example"), QStringLiteral("b.example")});
    const QList<MyNtpInfo> list{ntp, MyNtpInfo()};
    // Mixes a record, a list of records, a date-time and a plain string, so the accepted kinds are
    // also tested as entries within a list.
    const QVariantList values{QVariant::fromValue(ntp), QVariant::fromValue(list),
                              QDateTime(QDate(2024, 3, 15), QTime(8, 30), Qt::UTC), QStringLiteral("x")};
    QVariant back;
    // The list is wrapped in a QVariant because readVariant() expects a type id in front; a bare
    // QVariantList would begin with its count.
    QCOMPARE(readBack(streamOf(QVariant(values)), back), QDataStream::Ok);
    const QVariantList read = back.toList();
    QCOMPARE(read.size(), 4);
    QVERIFY(read.at(0).value<MyNtpInfo>() == ntp);
    QVERIFY(read.at(1).value<QList<MyNtpInfo>>() == list);
    QCOMPARE(read.at(2), values.at(2));
    QCOMPARE(read.at(3), values.at(3));
}

void TestMyContainerStream::hugeRecordListCountIsCorrupt()
{
    // 65 bytes announcing 0x7FFFFFF0 records: Qt's list reader reserves them all
    QByteArray bytes = variantHeader("QList<MyNtpInfo>") + int32(0x7FFFFFF0);
    // The header takes 4 + 1 + 4 + 17 = 26 bytes, the name being 16 characters and its zero. The
    // count adds four, so 35 zero bytes fill up to 65.
    bytes += QByteArray(65 - bytes.size(), '\0');
    QCOMPARE(bytes.size(), 65);
    QVariant value;
    QCOMPARE(readBack(bytes, value), QDataStream::ReadCorruptData);
    QVERIFY(!value.isValid());

    // also when the list is read through its meta type directly
    QDataStream s(bytes.mid(26));
    OvStream::prepare(s);
    QList<MyNtpInfo> list;
    // load() returns true because the type has a stream operator to call. Whether the data was
    // good can be seen from the status alone.
    QVERIFY(QMetaType::load(s, qMetaTypeId<QList<MyNtpInfo>>(), &list));
    QCOMPARE(s.status(), QDataStream::ReadCorruptData);
    QVERIFY(list.isEmpty());
}

void TestMyContainerStream::filterDecidesPerCaller()
{
    const QByteArray bytes = streamOf(QVariant(QVariantList{1, QStringLiteral("text")}));
    // The filter must admit the list type too, otherwise the read would already stop at the outer
    // variant and say nothing about the entries.
    const auto numbersOnly = [](int typeId, const QByteArray &) {
        return typeId == QMetaType::Int || typeId == QMetaType::QVariantList;
    };
    QDataStream s(bytes);
    OvStream::prepare(s);
    QVariant value;
    // The number 1 passes and the string does not, so one refused entry fails the whole read.
    QVERIFY(!MyContainerStream::readVariant(s, value, numbersOnly));
    QCOMPARE(s.status(), QDataStream::ReadCorruptData);

    QVariant plain;
    // The same bytes are accepted without the filter, which shows that the refusal came from the
    // caller's choice and not from the data.
    QCOMPARE(readBack(bytes, plain), QDataStream::Ok);
    QCOMPARE(plain.toList().size(), 2);
}

void TestMyContainerStream::depthHoldsAcrossRecordReaders()
{
    // each record's data holds a list holding the next record: the variant
    // depth grows by two per record, whichever reader reads the variant
    MyScannedCardInfo info;
    info.setCard(1);
    // Forty wraps give 41 records inside one another. Counting the outermost variant as 1, its
    // list is 2 and the next record 3, so the innermost record sits at depth 81.
    for (int i = 0; i < 40; ++i) {
        MyScannedCardInfo outer;
        outer.setCard(quint32(i + 2));
        outer.setData(QVariantList{QVariant::fromValue(info)});
        info = outer;
    }
    QVariant back;
    QCOMPARE(readBack(streamOf(QVariant::fromValue(info)), back), QDataStream::ReadCorruptData);

    // a shallow chain reads, and a stream read after a refused one starts anew
    MyScannedCardInfo shallow;
    shallow.setData(QVariantList{QVariant::fromValue(MyScannedCardInfo())});
    // If the depth count were not taken back after the refused read, this short chain would fail
    // as well.
    QCOMPARE(readBack(streamOf(QVariant::fromValue(shallow)), back), QDataStream::Ok);
    QCOMPARE(back.value<MyScannedCardInfo>().getData().toList().size(), 1);
}

void TestMyContainerStream::dateTimes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("good");
    QTest::addColumn<QDateTime>("expected");
    const qint64 day = QDate(2024, 3, 15).toJulianDay();
    // 3600000 milliseconds are one hour after midnight.
    QTest::newRow("utc") << dateTimeBytes(day, 3600000, Qt::UTC) << true
                         << QDateTime(QDate(2024, 3, 15), QTime(1, 0), Qt::UTC);
    // The offset is 7200 seconds, or two hours. Day and time are those at that offset, so midnight
    // stays midnight and is not shifted.
    QTest::newRow("offset") << dateTimeBytes(day, 0, Qt::OffsetFromUTC, int32(7200)) << true
                            << QDateTime(QDate(2024, 3, 15), QTime(0, 0), Qt::OffsetFromUTC, 7200);
    // The smallest day together with the largest time stands for a null date-time. It must read as
    // a good value, although both numbers are far outside the ranges checked below.
    QTest::newRow("null") << dateTimeBytes(std::numeric_limits<qint64>::min(), 0xFFFFFFFFu, Qt::LocalTime)
                          << true << QDateTime();
    QTest::newRow("offset of 20 hours") << dateTimeBytes(day, 0, Qt::OffsetFromUTC, int32(72000)) << false
                                        << QDateTime();
    // 90000000 milliseconds are 25 hours, and a day has 86400000.
    QTest::newRow("time past the day") << dateTimeBytes(day, 90000000u, Qt::UTC) << false << QDateTime();
    QTest::newRow("day beyond year 9999") << dateTimeBytes(Q_INT64_C(784354017364), 0, Qt::UTC) << false
                                          << QDateTime();
    // Qt::TimeSpec ends at 3, so 9 names no kind of time and it is unknown what would follow in
    // the stream.
    QTest::newRow("spec 9") << dateTimeBytes(day, 0, 9) << false << QDateTime();
}

void TestMyContainerStream::dateTimes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, good);
    QFETCH(QDateTime, expected);
    QDataStream s(bytes);
    OvStream::prepare(s);
    const QDateTime kept(QDate(2000, 1, 1), QTime(12, 0), Qt::UTC);
    // Starts from a valid date-time, so a refused read that had stored a part of the value would
    // be noticed.
    QDateTime read = kept;
    QCOMPARE(MyContainerStream::readDateTime(s, read), good);
    QCOMPARE(s.status(), good ? QDataStream::Ok : QDataStream::ReadCorruptData);
    QCOMPARE(read, good ? expected : kept);
}

void TestMyContainerStream::unknownZoneReadsAsUtcAndWritesBack()
{
    const QByteArray zone = streamOf(QStringLiteral("Mars/Olympus_Mons"));
    const QByteArray bytes = dateTimeBytes(QDate(2024, 3, 15).toJulianDay(), 0, Qt::TimeZone, zone);
    QDataStream s(bytes);
    OvStream::prepare(s);
    QDateTime read;
    LogCapture log;
    // An unknown zone is not an error: the call succeeds with a warning, and the day and the time
    // are kept as they were but taken as UTC.
    QVERIFY(MyContainerStream::readDateTime(s, read));
    QVERIFY(log.containsPart(QStringLiteral("Unknown time zone")));
    QCOMPARE(read, QDateTime(QDate(2024, 3, 15), QTime(0, 0), Qt::UTC));

    // the value can be written and read again
    QDataStream in(streamOf(read));
    OvStream::prepare(in);
    QDateTime second;
    QVERIFY(MyContainerStream::readDateTime(in, second));
    QCOMPARE(second, read);

    // a known zone is kept
    QDataStream inZone(streamOf(QDateTime(QDate(2024, 7, 1), QTime(9, 0), QTimeZone("Europe/Brussels"))));
    OvStream::prepare(inZone);
    // For a known zone the local time is what counts: 9:00 is still 9:00 in Brussels after the
    // read.
    QVERIFY(MyContainerStream::readDateTime(inZone, second));
    QCOMPARE(second.timeZone().id(), QByteArray("Europe/Brussels"));
    QCOMPARE(second.time(), QTime(9, 0));
}

void TestMyContainerStream::zoneIdsAreLookedUpNotOpened()
{
    // Qt builds a zone from any file the id names
    const QByteArray traversal("../zoneinfo/Europe/Brussels");
    QVERIFY(!MyContainerStream::knownTimeZone(traversal).isValid());
    // This is a POSIX rule text and not the name of a zone.
    QVERIFY(!MyContainerStream::knownTimeZone("<+01>-1").isValid());
    QVERIFY(MyContainerStream::knownTimeZone("Europe/Brussels").isValid());
    QVERIFY(MyContainerStream::knownTimeZone("UTC").isValid());
    QVERIFY(!MyContainerStream::knownTimeZone("/usr/share/zoneinfo/UTC").isValid());
    // Qt computes with these although its list of available ids leaves them out
    QVERIFY(MyContainerStream::knownTimeZone("Etc/UTC").isValid());
    QVERIFY(MyContainerStream::knownTimeZone("Etc/GMT+1").isValid());

    MyNtpInfo ntp;
    const QDateTime before = ntp.getDateTime();
    ntp.setTimeZone(traversal);
    // The record keeps the text it was given, but its date-time goes on using the zone from
    // before, since the id does not resolve.
    QCOMPARE(ntp.getTimeZone(), traversal);
    QCOMPARE(ntp.getDateTime().timeZone(), before.timeZone());
}

// The test defined below still runs: the moc code needs its declaration in the class, and the
// definition may follow anywhere in the same source file.
QTEST_GUILESS_MAIN(TestMyContainerStream)
#include "tst_mycontainerstream.moc"

void TestMyContainerStream::aHashWritesTheSameWhateverOrderItCameIn()
{
    // The same entries as two writers may have met them, and a repeated key
    // whose last value is the one kept: read, each is written again as the
    // same bytes.
    QList<QPair<QString, QVariant>> entries;
    for (int i = 0; i < 40; ++i)
        entries.append({QStringLiteral("k%1").arg(i), i});
    const auto hashBytes = [](const QList<QPair<QString, QVariant>> &inOrder) {
        QByteArray bytes;
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        // A hash is written as type id, null flag and count, followed by pairs of key and variant.
        // The count is that of the written pairs, so a repeated key is counted twice.
        s << quint32(QMetaType::QVariantHash) << qint8(0) << quint32(inOrder.size());
        for (const auto &entry : inOrder)
            s << entry.first << entry.second;
        return bytes;
    };
    QList<QPair<QString, QVariant>> reversed(entries.crbegin(), entries.crend());
    QList<QPair<QString, QVariant>> repeated = entries;
    // The extra k7 goes in front, so the later pair with the value 7 has to win. The stream holds
    // 41 pairs and the hash ends up with 40 entries.
    repeated.prepend({QStringLiteral("k7"), QStringLiteral("replaced")});
    QVariant first;
    QVariant second;
    QVariant third;
    QCOMPARE(readBack(hashBytes(entries), first), QDataStream::Ok);
    QCOMPARE(readBack(hashBytes(reversed), second), QDataStream::Ok);
    QCOMPARE(readBack(hashBytes(repeated), third), QDataStream::Ok);
    QCOMPARE(first.toHash().size(), 40);
    QCOMPARE(third.toHash().value(QStringLiteral("k7")), QVariant(7));
    // QHash promises no order of iteration, so equal content does not lead to equal bytes by
    // itself; the writer has to put the keys in a fixed order.
    QCOMPARE(streamOf(second), streamOf(first));
    QCOMPARE(streamOf(third), streamOf(first));
}
