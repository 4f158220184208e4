/*
 * Pins down the built-in city list of QSun and the sun times worked out from it. Cities are
 * reached by position, 0 to 575, and compared with literal values or counted over the whole list.
 * North latitudes are positive, while longitudes and time zones count west as positive, the zones
 * in quarter hours. The data-driven tests come in pairs: a slot ending in _data fills a table, and
 * QtTest runs its partner once per row. The last two tests go on to the calculations, through QSun
 * for published times and MySunComp for polar days.
 */
#include <QtTest>
#include <cmath>

#include "Tools/mysuncomp.h"
#include "Tools/qsun.h"
#include "logcapture.h"

// Names as UTF-16 code units, so that the expectation does not depend on how
// this file is encoded.
static QString units(std::initializer_list<char16_t> codeUnits)
{
    // An initializer list carries no terminating zero, so the length is passed; without it
    // fromUtf16 would read on until it met a zero unit.
    return QString::fromUtf16(codeUnits.begin(), int(codeUnits.size()));
}

class TestQSunCityList : public QObject {
    Q_OBJECT

private slots:
    void identity();
    void shape();
    void storedRows_data();
    void storedRows();
    void namesLetterForLetter_data();
    void namesLetterForLetter();
    void coordinatesInRange();
    void publishedSunTimes_data();
    void publishedSunTimes();
    void polarCities();
};

void TestQSunCityList::identity()
{
    const QSun sun(QString(), QTimeZone::utc());
    QCOMPARE(sun.getCityCount(), 576);
    for (int i = 0; i < sun.getCityCount(); ++i) {
        const sCity city = sun.getCityAt(i);
        // The id repeats the position, so inserting or moving a city in the middle of the list
        // renumbers those behind it and fails here or in the rows below.
        QCOMPARE(city.id, i);
        QVERIFY(city.valid);
    }
    const sCity first = sun.getCityAt(0);
    QCOMPARE(first.name, QStringLiteral("Brussels"));
    QCOMPARE(first.country, QStringLiteral("Belgium"));
    QCOMPARE(first.continent, QStringLiteral("Europe"));
    const sCity last = sun.getCityAt(575);
    QCOMPARE(last.name, QStringLiteral("Pavlodar"));
    QCOMPARE(last.country, QStringLiteral("Kazakhstan"));
    QCOMPARE(last.continent, QStringLiteral("Asia"));

    // every object numbers the same way
    const QSun other(QStringLiteral("Paris"), QTimeZone("Europe/Paris"));
    QCOMPARE(other.getCityAt(300).name, sun.getCityAt(300).name);
}

void TestQSunCityList::shape()
{
    const QSun sun(QString(), QTimeZone::utc());
    // A list and not a set, because the order in which the continents first appear is compared as
    // well.
    QStringList continentsInOrder;
    QMap<QString, int> perCountry;
    QSet<QString> lowerNames;
    QStringList oceania;
    for (int i = 0; i < sun.getCityCount(); ++i) {
        const sCity city = sun.getCityAt(i);
        if (!continentsInOrder.contains(city.continent))
            continentsInOrder << city.continent;
        ++perCountry[city.country];
        // The set keeps one of several equal strings, so two names that differ only in case would
        // leave 575 entries instead of 576.
        lowerNames.insert(city.name.toLower());
        if (city.continent == QLatin1String("Oceania"))
            oceania << city.name;
    }
    QCOMPARE(continentsInOrder, QStringList({ "Europe", "North America", "South America", "Asia",
                                              "Africa", "Oceania" }));
    QCOMPARE(oceania, QStringList{ "Sydney" });
    QCOMPARE(perCountry.size(), 53);
    QCOMPARE(perCountry.value("Russia"), 212);
    int largest = 0;
    // Finding 212 again as the maximum shows that no country has more cities than Russia.
    for (int n : perCountry)
        largest = std::max(largest, n);
    QCOMPARE(largest, 212);
    QCOMPARE(std::count(perCountry.cbegin(), perCountry.cend(), 1), 21L);
    QCOMPARE(lowerNames.size(), 576);   // no two names alike, even ignoring case
}

void TestQSunCityList::storedRows_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    // Quarter hours, west positive: Brussels has -4, one hour east of UTC, and Albuquerque 28,
    // which is 28 * 15 = 420 minutes or seven hours west.
    QTest::addColumn<int>("timeZone");

    QTest::newRow("Brussels") << 0 << "Brussels" << 50.833333 << -4.333333 << -4;
    QTest::newRow("Albuquerque") << 1 << "Albuquerque, NM" << 35.083333 << 106.65 << 28;
    QTest::newRow("Buenos Aires") << 25 << "Buenos Aires" << -34.6 << 58.45 << 12;
    // A half-hour zone still fits the unit: -22 quarter hours are 5 hours 30 minutes east.
    QTest::newRow("New Delhi, half hour") << 35 << "New Delhi" << 28.6 << -77.333333 << -22;
    QTest::newRow("Tokyo") << 36 << "Tokyo" << 35.7 << -139.766667 << -36;
    QTest::newRow("London") << 37 << "London" << 51.5 << 0.16667 << 0;
    QTest::newRow("Sydney") << 44 << "Sydney" << -33.866667 << -151.216667 << -40;
    QTest::newRow("Madrid") << 46 << "Madrid" << 40.4 << 3.68333333 << -4;
    QTest::newRow("Greenwich") << 48 << "Greenwich" << 51.666667 << 0.0 << 0;
    QTest::newRow("Talnakh") << 435 << "Talnakh" << 69.53062 << -88.41894 << -28;
    QTest::newRow("Magadan") << 463 << "Magadan" << 60.20951 << -149.7294 << -44;
    QTest::newRow("Pavlodar") << 575 << "Pavlodar" << 52.3 << -76.95 << -24;
}

void TestQSunCityList::storedRows()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(int, timeZone);

    const sCity city = QSun(QString(), QTimeZone::utc()).getCityAt(position);
    QCOMPARE(city.name, name);
    // QCOMPARE takes doubles as equal within a tiny relative difference. Against the 0.0 of
    // Greenwich that leaves no room, so the stored longitude must be exactly zero.
    QCOMPARE(city.latitude, latitude);
    QCOMPARE(city.longitude, longitude);
    QCOMPARE(city.timeZone, timeZone);
}

void TestQSunCityList::namesLetterForLetter_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("continent");

    QTest::newRow("Mexico City in South America")
            << 27 << "Mexico City" << "Mexico" << "South America";
    QTest::newRow("accents") << 65 << units({ 'C', 'h', 'e', 'r', 'l', 'e', 'v', 'i', 'l', 'l', 'e', '-', 'M',
                                             0x00E9, 'z', 'i', 0x00E8, 'r', 'e', 's' })
                             << "France" << "Europe";
    // The expected name is what the list holds, control unit included. Tidying such a name in the
    // list changes what is looked up and written to the sun table, and fails here.
    QTest::newRow("control character inside") << 179 << units({ 'P', 'o', 0x009E, 'e', 'g', 'a' })
                                              << "Croatia" << "Europe";
    QTest::newRow("control character first") << 184 << units({ 0x008A, 'i', 'b', 'e', 'n', 'i', 'k' })
                                             << "Croatia" << "Europe";
    QTest::newRow("mis-encoded Polish") << 211 << units({ 'G', 'd', 'a', 0x0102, 0x0105, 's', 'k' })
                                        << "Poland" << "Europe";
    QTest::newRow("mis-encoded, control character last")
            << 218 << units({ 0x00C2, 0x0141, 0x0102, 0x0142, 'd', 0x00C2, 0x009F }) << "Poland" << "Europe";
    QTest::newRow("Nizhiy Novgorod") << 353 << "Nizhiy Novgorod" << "Russia" << "Europe";
    QTest::newRow("mis-encoded Swedish") << 520 << units({ 'G', 0x00C3, 0x00B6, 't', 'e', 'b', 'o', 'r', 'g' })
                                         << "Sweden" << "Europe";
    QTest::newRow("mis-encoded Swedish, control character")
            << 525 << units({ 0x00C3, 0x0096, 's', 't', 'e', 'r', 's', 'u', 'n', 'd' }) << "Sweden" << "Europe";
    QTest::newRow("comma in name") << 513 << "Pune, Maharashtra" << "India" << "Asia";
}

void TestQSunCityList::namesLetterForLetter()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, country);
    QFETCH(QString, continent);

    const sCity city = QSun(QString(), QTimeZone::utc()).getCityAt(position);
    QCOMPARE(city.name, name);
    QCOMPARE(city.country, country);
    QCOMPARE(city.continent, continent);
}

void TestQSunCityList::coordinatesInRange()
{
    const QSun sun(QString(), QTimeZone::utc());
    // Each bound starts at the far end of its range, so the first city already replaces it.
    double minLat = 90, maxLat = -90;
    int minZone = 48, maxZone = -48;
    for (int i = 0; i < sun.getCityCount(); ++i) {
        const sCity city = sun.getCityAt(i);
        QVERIFY2(std::fabs(city.longitude) <= 180, qPrintable(city.name));
        minLat = std::min(minLat, city.latitude);
        maxLat = std::max(maxLat, city.latitude);
        minZone = std::min(minZone, city.timeZone);
        maxZone = std::max(maxZone, city.timeZone);
        // the standard zone and the longitude agree within a few hours
        const double solarZone = city.longitude / 3.75;   // quarter hours west
        QVERIFY2(std::fabs(solarZone - city.timeZone) < 14, qPrintable(city.name));
    }
    QCOMPARE(minLat, -34.6);
    QCOMPARE(maxLat, 69.53062);
    QCOMPARE(minZone, -44);
    QCOMPARE(maxZone, 40);

    // The length, the first three letters and the Cyrillic unit after them identify this
    // mixed-script name. The sun table test uses the same city as its long text.
    const sCity kamyanets = sun.getCityAt(494);
    QCOMPARE(kamyanets.name.size(), 29);
    QCOMPARE(kamyanets.name.left(3), QStringLiteral("Kam"));
    QCOMPARE(kamyanets.name.at(3).unicode(), char16_t(0x0425));
}

void TestQSunCityList::publishedSunTimes_data()
{
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("sunrise");
    QTest::addColumn<QTime>("sunset");

    // almanac times, to the minute
    const QDate june(2021, 6, 21);
    QTest::newRow("Paris") << "Paris" << "Europe/Paris" << june << QTime(5, 46) << QTime(21, 58);
    QTest::newRow("Moscow") << "Moscow" << "Europe/Moscow" << june << QTime(3, 44) << QTime(21, 18);
    QTest::newRow("Saint Petersburg") << "Sankt-Peterburg" << "Europe/Moscow" << june << QTime(3, 35)
                                      << QTime(22, 26);
    QTest::newRow("Helsinki") << "Helsinki" << "Europe/Helsinki" << june << QTime(3, 54) << QTime(22, 50);
    QTest::newRow("Stockholm") << "Stockholm" << "Europe/Stockholm" << june << QTime(3, 30)
                               << QTime(22, 8);
    QTest::newRow("Rome") << "Roma" << "Europe/Rome" << june << QTime(5, 35) << QTime(20, 48);
    QTest::newRow("Chicago") << "Chicago, IL" << "America/Chicago" << june << QTime(5, 15)
                             << QTime(20, 29);
    QTest::newRow("Cape Town, winter") << "Cape Town" << "Africa/Johannesburg" << june << QTime(7, 51)
                                       << QTime(17, 44);
    QTest::newRow("Singapore") << "Singapore City" << "Asia/Singapore" << june << QTime(7, 0)
                               << QTime(19, 12);
    QTest::newRow("New York") << "New York City, NY" << "America/New_York" << june << QTime(5, 25)
                              << QTime(20, 31);
}

void TestQSunCityList::publishedSunTimes()
{
    QFETCH(QString, city);
    QFETCH(QString, zone);
    QFETCH(QDate, date);
    QFETCH(QTime, sunrise);
    QFETCH(QTime, sunset);

    const QSun sun(city, QTimeZone(zone.toUtf8()));
    // The city must be spelled as in the list, such as Roma or Sankt-Peterburg. This check stops
    // the test before it compares the times of some other city.
    QCOMPARE(sun.getCityName(), city);
    QTime rise, set;
    // Checked before the times, since secsTo returns 0 for an invalid QTime and times left unset
    // would pass the tolerance of 180 seconds.
    QCOMPARE(sun.getCityDailySunTzWithDate(date, rise, set, sun.getTimeZone()), 0);
    QVERIFY2(std::abs(sunrise.secsTo(rise)) <= 180, qPrintable(rise.toString()));
    QVERIFY2(std::abs(sunset.secsTo(set)) <= 180, qPrintable(set.toString()));
}

void TestQSunCityList::polarCities()
{
    // Norilsk and Talnakh have months of midnight sun and polar night; Inta
    // and Novyy-Urengoy, just south of the polar circle, some weeks of
    // midnight sun once refraction is counted
    const QSun sun(QString(), QTimeZone::utc());
    QMap<QString, int> polarDays;
    for (int i = 0; i < sun.getCityCount(); ++i) {
        const sCity city = sun.getCityAt(i);
        int days = 0;
        QTime noon;
        // Walks the 365 days of 2021 and stops when the year changes. Polar day and polar night
        // both count, as anything but NotPolar does.
        for (QDate d(2021, 1, 1); d.year() == 2021; d = d.addDays(1)) {
            if (MySunComp::getPolarCaseTz(d, city.latitude, city.longitude, QTimeZone::utc(), noon)
                != MySunComp::NotPolar)
                ++days;
        }
        if (days > 0)
            polarDays.insert(city.name, days);
    }
    // QMap returns its keys sorted, so the expected names are in alphabetical order. Cities
    // without a polar day were not inserted, which makes this the complete set.
    QCOMPARE(polarDays.keys(), QStringList({ "Inta", "Norilsk", "Novyy-Urengoy", "Talnakh" }));
    QVERIFY(polarDays.value("Norilsk") > 110);
    QVERIFY(polarDays.value("Talnakh") > 110);
    for (const char *city : { "Inta", "Novyy-Urengoy" })
        QVERIFY2(polarDays.value(city) >= 15 && polarDays.value(city) <= 30, city);
}

// Runs with a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class lives in a source file.
QTEST_GUILESS_MAIN(TestQSunCityList)
#include "tst_qsuncitylist.moc"
