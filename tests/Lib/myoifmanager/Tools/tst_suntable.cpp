/*
 * Checks the 400-byte record that QSun::getSunApplicationData fills for one city: its position,
 * zone, coordinates, texts and two tables of weekly sunrise and sunset times. The clock is fixed
 * before each test, because the tables run from 1 January of the current year in steps of seven
 * days. Small helpers cut fields and table entries out of the bytes, and the expected times come
 * from MySunComp or from literal bytes. Other tests cover how city and zone are chosen, what a
 * failure leaves behind and what polar weeks hold.
 */
#include <QtTest>
#include <QTextCodec>

#include "Tools/mysuncomp.h"
#include "Tools/qsun.h"
#include "logcapture.h"
#include "ovbytes.h"
#include "ovclock.h"

namespace {

const QTimeZone kBrussels("Europe/Brussels");
// Byte offsets of the two tables. Each has 53 weeks of two bytes, 106 in all, so sunrise fills 142
// to 247 and sunset 274 to 379.
const int kSunrise = 142;
const int kSunset = 274;

QByteArray field(const SSunData &data, int offset, int size)
{
    return data.bytes.mid(offset, size);
}

// An entry is an hour byte followed by a minute byte. Week 25 of sunrise sits at 142 + 50 = 192,
// where 05 1e reads as 05:30. Bytes outside the clock's range give an invalid QTime, which the
// callers test for.
QTime entry(const SSunData &data, int tableOffset, int week)
{
    return QTime(OvBytes::getU8(data.bytes, tableOffset + 2 * week),
                 OvBytes::getU8(data.bytes, tableOffset + 2 * week + 1));
}

// Drops the seconds without rounding, as the record does: 08:44:59 becomes 08:44.
QTime toMinute(const QTime &t)
{
    return QTime(t.hour(), t.minute());
}

QTextCodec *windows1252()
{
    return QTextCodec::codecForName("Windows-1252");
}

} // namespace

class TestSunTable : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void brusselsTable();
    void weeklyTimesFollowTheZone();
    void weeksOfALeapYear();
    void coordinates_data();
    void coordinates();
    void texts_data();
    void texts();
    void selectedCityAndName();
    void unknownPositionFailsAndKeepsTheRecord();
    void polarDatesKeepTheTable_data();
    void polarDatesKeepTheTable();
    void everyCityInItsZone();
    void invalidZoneFails();
};

void TestSunTable::init()
{
    // Makes 2021 the year of the tables. The leap year test sets the clock again for itself.
    OvClock::setFixed(QDateTime(QDate(2021, 5, 10), QTime(9, 0), kBrussels));
}

void TestSunTable::cleanup()
{
    // Keeps the fixed time from reaching code that runs after the test.
    OvClock::reset();
}

void TestSunTable::brusselsTable()
{
    const QSun sun(QString(), kBrussels);
    SSunData data;
    LogCapture cap;
    QVERIFY(sun.getSunApplicationData(0, kBrussels, data, windows1252()));
    QCOMPARE(cap.count(), 0);
    const QByteArray &b = data.bytes;
    QCOMPARE(b.size(), 400);

    // Offset 8 holds the zone as a signed byte, fc being -4, and offset 10 the position in two
    // bytes, low byte first. From offset 12 come latitude and longitude, each as seconds, minutes,
    // degrees and a letter for the direction.
    QCOMPARE(field(data, 0, 20), QByteArray::fromHex("01004002" "0101" "0000" "fc00" "0000"
                                                     "3b3132" "4e" "3b1304" "45"));
    // The length is given so that the terminating zero belongs to the comparison.
    QCOMPARE(field(data, 20, 9), QByteArray("Brussels\0", 9));
    QCOMPARE(field(data, 52, 8), QByteArray("Belgium\0", 8));
    QCOMPARE(field(data, 84, 7), QByteArray("Europe\0", 7));
    QCOMPARE(field(data, 136, 2), QByteArray::fromHex("0102"));
    QCOMPARE(field(data, 248, 8), QByteArray("Belgium\0", 8));
    QCOMPARE(field(data, 268, 2), QByteArray::fromHex("0103"));
    QCOMPARE(field(data, 380, 9), QByteArray("Brussels\0", 9));

    // 1 January and 25 June 2021, to the minute, seconds dropped
    QCOMPARE(field(data, kSunrise, 2), QByteArray::fromHex("082c"));     // 08:44:59
    QCOMPARE(field(data, kSunset, 2), QByteArray::fromHex("1030"));      // 16:48:21
    QCOMPARE(field(data, kSunrise + 50, 2), QByteArray::fromHex("051e")); // 05:30:26
    QCOMPARE(field(data, kSunset + 50, 2), QByteArray::fromHex("1600"));  // 22:00:22

    // nothing else is written
    QByteArray rest = b;
    // Pairs of offset and length. Once these spans are blanked the rest must be zero, so a byte
    // written between two fields shows up, for example at offsets 6 and 7.
    const QList<QPair<int, int>> written = { { 0, 6 }, { 8, 12 }, { 20, 9 }, { 52, 8 }, { 84, 7 },
                                             { 136, 2 }, { 142, 106 }, { 248, 8 }, { 268, 2 },
                                             { 274, 106 }, { 380, 9 } };
    for (const auto &span : written)
        rest.replace(span.first, span.second, QByteArray(span.second, '\0'));
    QCOMPARE(rest, QByteArray(400, '\0'));
    for (int week = 0; week < 53; ++week) {
        QVERIFY(entry(data, kSunrise, week).isValid());
        QVERIFY(entry(data, kSunset, week).isValid());
    }
}

void TestSunTable::weeklyTimesFollowTheZone()
{
    const QSun sun(QString(), kBrussels);
    const sCity city = sun.getCity();
    SSunData data;
    QVERIFY(sun.getSunApplicationData(0, kBrussels, data, nullptr));
    for (int week = 0; week < 53; ++week) {
        // Week 12 is 26 March and week 13 is 2 April, on either side of the change to summer time.
        // Expected times use fixed offsets, -8 or -4 quarter hours, so the table's own handling of
        // the zone is what is tested.
        const QDate date = QDate(2021, 1, 1).addDays(7 * week);
        // summer time from 28 March to 31 October 2021
        const bool summer = date >= QDate(2021, 3, 28) && date < QDate(2021, 10, 31);
        QTime rise, set;
        QVERIFY(MySunComp::getSunRiseData(date, city.latitude, city.longitude, summer ? -8 : -4, 0, rise, set));
        QCOMPARE(entry(data, kSunrise, week), toMinute(rise));
        QCOMPARE(entry(data, kSunset, week), toMinute(set));
    }
    QCOMPARE(entry(data, kSunrise, 12), QTime(6, 30));   // 26 March, standard time
    QCOMPARE(entry(data, kSunrise, 13), QTime(7, 15));   // 2 April, summer time
}

void TestSunTable::weeksOfALeapYear()
{
    OvClock::setFixed(QDateTime(QDate(2024, 2, 29), QTime(9, 0), kBrussels));
    const QSun sun(QString(), kBrussels);
    const sCity city = sun.getCity();
    SSunData data;
    QVERIFY(sun.getSunApplicationData(0, kBrussels, data, nullptr));
    // the last week falls on 30 December in a leap year
    QTime rise, set;
    QVERIFY(MySunComp::getSunRiseDataTz(QDate(2024, 12, 30), city.latitude, city.longitude, kBrussels, rise, set));
    QCOMPARE(entry(data, kSunrise, 52), toMinute(rise));
    QCOMPARE(entry(data, kSunset, 52), toMinute(set));
}

void TestSunTable::coordinates_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QByteArray>("bytes");   // offsets 8 to 19

    QTest::newRow("Brussels, north and east") << 0 << QByteArray::fromHex("fc000000" "3b31324e" "3b130445");
    // Fractions are cut, not rounded: 35.083333 degrees leave 4.99998 minutes, stored as 4 minutes
    // (04) and 59 seconds (3b) before 35 degrees (23) and N (4e). The longitude 106.65 is positive
    // and so gets W (57), with 27 for 39 minutes.
    QTest::newRow("Albuquerque, west, zone +28") << 1 << QByteArray::fromHex("1c000100" "3b04234e" "00276a57");
    QTest::newRow("Sydney, south") << 44 << QByteArray::fromHex("d8002c00" "00342153" "000d9745");
    QTest::newRow("London, just west") << 37 << QByteArray::fromHex("00002500" "001e334e" "000a0057");
    QTest::newRow("Greenwich, longitude 0 is east") << 48 << QByteArray::fromHex("00003000" "0028334e" "00000045");
    QTest::newRow("Magadan, zone -44, position > 255") << 463 << QByteArray::fromHex("d400cf01" "220c3c4e" "2d2b9545");
}

void TestSunTable::coordinates()
{
    QFETCH(int, position);
    QFETCH(QByteArray, bytes);
    const QSun sun(QString(), kBrussels);
    SSunData data;
    QVERIFY(sun.getSunApplicationData(position, kBrussels, data, nullptr));
    QCOMPARE(field(data, 8, 12).toHex(), bytes.toHex());
}

void TestSunTable::texts_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QByteArray>("codec");   // empty: none given
    QTest::addColumn<QByteArray>("name32");
    QTest::addColumn<QByteArray>("name20");

    // The literals are split after the hex escape because the next letters are hex digits too and
    // would be taken into it. Seven bytes are six letters and the zero.
    QTest::newRow("no codec: Latin-1") << 53 << QByteArray() << QByteArray("Qu\xe9" "bec\0", 7)
                                       << QByteArray("Qu\xe9" "bec\0", 7);
    QTest::newRow("no codec: control character kept") << 179 << QByteArray() << QByteArray("Po\x9e" "ega\0", 7)
                                                       << QByteArray("Po\x9e" "ega\0", 7);
    QTest::newRow("Windows-1252: replacement byte") << 179 << QByteArray("Windows-1252")
                                                    << QByteArray("Po?ega\0", 7) << QByteArray("Po?ega\0", 7);
    // Cutting by bytes fills both fields to their end, 32 and 20 bytes, so no zero follows and a
    // reader must go by the field size.
    const QByteArray longUtf8 = QSun(QString(), kBrussels).getCityName(494).toUtf8();
    QTest::newRow("UTF-8: 37 bytes, cut without terminator")
            << 494 << QByteArray("UTF-8") << longUtf8.left(32) << longUtf8.left(20);
}

void TestSunTable::texts()
{
    QFETCH(int, position);
    QFETCH(QByteArray, codec);
    QFETCH(QByteArray, name32);
    QFETCH(QByteArray, name20);

    const QSun sun(QString(), kBrussels);
    SSunData data;
    QVERIFY(sun.getSunApplicationData(position, kBrussels, data,
                                      codec.isEmpty() ? nullptr : QTextCodec::codecForName(codec)));
    QCOMPARE(field(data, 20, name32.size()), name32);
    QCOMPARE(field(data, 380, name20.size()), name20);
    // A full name ends at 20 + 32 = 52. The country still being intact there shows that the name
    // did not run over it.
    if (name32.size() == 32) {
        // the field ends where the country begins
        QCOMPARE(field(data, 52, 7), QByteArray("Ukraine"));
    }
}

void TestSunTable::selectedCityAndName()
{
    const QSun paris(QStringLiteral("Paris"), QTimeZone("Europe/Paris"));
    SSunData bySelection, byName, expected;
    // a negative position takes the selected city and the object's own zone
    QVERIFY(paris.getSunApplicationData(-1, QTimeZone(), bySelection, nullptr));
    QVERIFY(paris.getSunApplicationData(41, QTimeZone("Europe/Paris"), expected, nullptr));
    QCOMPARE(bySelection.bytes, expected.bytes);
    QCOMPARE(OvBytes::getLe16(bySelection.bytes, 10), quint16(41));

    QVERIFY(paris.getSunApplicationData(QStringLiteral("Sydney"), QTimeZone("Australia/Sydney"), byName, nullptr));
    QCOMPARE(OvBytes::getLe16(byName.bytes, 10), quint16(44));
    // an unknown name falls back to the selected city
    QVERIFY(paris.getSunApplicationData(QStringLiteral("Atlantis"), QTimeZone(), byName, nullptr));
    QCOMPARE(byName.bytes, expected.bytes);
}

void TestSunTable::unknownPositionFailsAndKeepsTheRecord()
{
    const QSun sun(QStringLiteral("Paris"), QTimeZone("Europe/Paris"));
    SSunData data;
    // A pattern that is not zero, so that a record cleared or partly written before the failure
    // would differ.
    data.bytes.fill('\x77');
    const QByteArray before = data.bytes;
    LogCapture cap;
    QVERIFY(!sun.getSunApplicationData(576, kBrussels, data, nullptr));
    QCOMPARE(cap.messages(QtWarningMsg), QStringList{ "bad myCity" });
    QCOMPARE(data.bytes, before);
}

void TestSunTable::polarDatesKeepTheTable_data()
{
    QTest::addColumn<QString>("city");
    QTest::newRow("Norilsk") << "Norilsk";
    QTest::newRow("Talnakh") << "Talnakh";
    QTest::newRow("Novyy-Urengoy") << "Novyy-Urengoy";
}

void TestSunTable::polarDatesKeepTheTable()
{
    QFETCH(QString, city);
    // The zone is that of Norilsk and Talnakh, and the third city is worked out in it as well; the
    // table and the expected times only need to share it.
    const QTimeZone zone("Asia/Krasnoyarsk");
    const QSun sun(city, zone);
    const sCity c = sun.getCity();
    QCOMPARE(c.name, city);

    SSunData data;
    LogCapture cap;
    QVERIFY(sun.getSunApplicationData(-1, QTimeZone(), data, windows1252()));
    QVERIFY(!cap.messages().contains("bad getSunRiseData()"));

    int polarWeeks = 0;
    for (int week = 0; week < 53; ++week) {
        const QDate date = QDate(2021, 1, 1).addDays(7 * week);
        const QTime rise = entry(data, kSunrise, week);
        const QTime set = entry(data, kSunset, week);
        QVERIFY(rise.isValid() && set.isValid());
        QTime realRise, realSet, noon;
        // False means that the sun does not both rise and set on this date. The polar case then
        // decides what the table must hold.
        if (MySunComp::getSunRiseDataTz(date, c.latitude, c.longitude, zone, realRise, realSet)) {
            QCOMPARE(rise, toMinute(realRise));
            QCOMPARE(set, toMinute(realSet));
            continue;
        }
        ++polarWeeks;
        switch (MySunComp::getPolarCaseTz(date, c.latitude, c.longitude, zone, noon)) {
        // A polar day is written as 00:00 to 23:59, the widest span two clock times of one day can
        // express.
        case MySunComp::PolarDay:   // light the whole day
            QCOMPARE(rise, QTime(0, 0));
            QCOMPARE(set, QTime(23, 59));
            QVERIFY(date.month() >= 5 && date.month() <= 8);
            break;
        case MySunComp::PolarNight:   // dark but for the sun's culmination
            QCOMPARE(rise, toMinute(noon));
            QCOMPARE(set, toMinute(noon));
            QVERIFY(date.month() <= 1 || date.month() >= 11);
            break;
        case MySunComp::NotPolar:
            QFAIL("a date without times must be polar");
        }
    }
    // Guards against a loop that passes without having met a polar week.
    QVERIFY(polarWeeks >= 2);
}

void TestSunTable::everyCityInItsZone()
{
    const QSun sun(QString(), kBrussels);
    LogCapture quiet;
    for (int i = 0; i < sun.getCityCount(); ++i) {
        const sCity city = sun.getCityAt(i);
        SSunData data;
        // QTimeZone counts seconds east, the list quarter hours west, hence the sign: -4 becomes
        // 3600 and -22 becomes 19800. A fixed offset has no summer time.
        const QTimeZone standard(-city.timeZone * 900);
        QVERIFY2(sun.getSunApplicationData(i, standard, data, windows1252()), qPrintable(city.name));
        QCOMPARE(OvBytes::getLe16(data.bytes, 10), quint16(i));
        // Both sides are narrowed to a signed byte, so that a stored d4 compares as -44.
        QCOMPARE(qint8(OvBytes::getU8(data.bytes, 8)), qint8(city.timeZone));
    }
}

void TestSunTable::invalidZoneFails()
{
    const QSun sun(QString(), kBrussels);
    SSunData data;
    LogCapture cap;
    // With a position of 0 or more the zone passed in is used as it is. The fallback to the
    // object's own zone belongs to the negative position, tested above.
    QVERIFY(!sun.getSunApplicationData(0, QTimeZone(), data, nullptr));
    QCOMPARE(cap.messages(QtDebugMsg), QStringList({ "Invalid Tz", "bad getSunRiseData()" }));
}

QTEST_GUILESS_MAIN(TestSunTable)
#include "tst_suntable.moc"
