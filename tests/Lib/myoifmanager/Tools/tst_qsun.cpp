/*
 * Checks city selection, lookups, sunrise and sunset times, and the texts shown for them.
 * Selection decides which city the getters without a city argument use, and the daily times feed
 * both the yearly extremes and the summaries. Tests that depend on today's date fix OvClock first,
 * and cleanup restores it afterwards. Expected positions such as 0 for Brussels, 41 for Paris and
 * 44 for Sydney follow the order of the city list, so inserting or moving a city changes them.
 */
#include <QtTest>

#include "Tools/qsun.h"
#include "logcapture.h"
#include "ovclock.h"

namespace {

// The expected clock times include this zone's offset, two hours ahead of UTC in summer and one in
// winter.
const QTimeZone kBrussels("Europe/Brussels");

// Answers a few texts of one context, as a loaded translation would.
class FakeTranslator : public QTranslator {
public:
    // Maps source text to translated text; a source that is not in it yields a null string.
    QHash<QString, QString> texts;
    QString context = QStringLiteral("QSun");

    // A QTranslator with no file loaded reports itself empty, so this override declares that it
    // has content.
    bool isEmpty() const override { return false; }
    QString translate(const char *ctx, const char *source, const char *, int) const override
    {
        // A null string tells Qt that this translator has no answer, and Qt then falls back to the
        // source text.
        if (context != QLatin1String(ctx))
            return QString();
        return texts.value(QString::fromUtf8(source));
    }
};

} // namespace

class TestQSun : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void constructorSelects_data();
    void constructorSelects();
    void lookupByNameAndCountry_data();
    void lookupByNameAndCountry();
    void outOfRangeLookups();
    void setCity();
    void choosers();
    void dailyTimes();
    void dailyTimesFailures();
    void yearExtremes();
    void yearExtremesWithoutTimes();

    void translateNames_data();
    void translateNames();
    void shownCountryName_data();
    void shownCountryName();
    void translationsUseContext();
    void shortSummary_data();
    void shortSummary();
    void fullSummary();
    void summariesWithoutTimes();
};

void TestQSun::cleanup()
{
    // Qt Test calls this after every test row, including one that failed, so a fixed date cannot
    // carry over into the next test.
    OvClock::reset();
}

void TestQSun::constructorSelects_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("position");

    // An empty or unknown name selects position 0, Brussels, rather than leaving no city selected.
    QTest::newRow("empty name") << QString() << 0;
    QTest::newRow("unknown name") << "Atlantis" << 0;
    QTest::newRow("Paris") << "Paris" << 41;
    // The constructor compares names exactly, so a difference in case or accent also ends at the
    // default city.
    QTest::newRow("case counts") << "paris" << 0;
    QTest::newRow("accents count") << "Quebec" << 0;
    QTest::newRow("accented name") << QStringLiteral("Qu\u00e9bec") << 53;
}

void TestQSun::constructorSelects()
{
    QFETCH(QString, name);
    QFETCH(int, position);
    const QSun sun(name, kBrussels);
    // A city's id equals its position in the list, which lets the tests compare the two directly.
    QCOMPARE(sun.getCity().id, position);
    QCOMPARE(sun.getCityName(), sun.getCityAt(position).name);
    QCOMPARE(sun.getTimeZone(), kBrussels);
}

void TestQSun::lookupByNameAndCountry_data()
{
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("country");
    QTest::addColumn<int>("position");

    QTest::newRow("exact") << "Paris" << "France" << 41;
    // This lookup ignores case in both names, unlike the constructor, and both city and country
    // must match.
    QTest::newRow("any case") << "pARIS" << "FRANCE" << 41;
    QTest::newRow("other country") << "Paris" << "Belgium" << -1;
    QTest::newRow("country missing") << "Paris" << QString() << -1;
}

void TestQSun::lookupByNameAndCountry()
{
    QFETCH(QString, city);
    QFETCH(QString, country);
    QFETCH(int, position);
    const QSun sun(QString(), kBrussels);

    LogCapture cap;
    QCOMPARE(sun.getCityIndex(city, country), position);
    sCity found;
    // A marker that must survive a failed lookup, showing that the output is written only on
    // success.
    found.name = QStringLiteral("untouched");
    QCOMPARE(sun.getCitybyIndex(city, country, found), position >= 0);
    if (position >= 0) {
        QCOMPARE(found.id, position);
        QCOMPARE(cap.count(), 0);
    } else {
        QCOMPARE(found.name, QStringLiteral("untouched"));
        // The messages quote the country before the city, although both calls take the city first.
        const QString quoted = QStringLiteral("\"%1\" \"%2\"").arg(country, city);
        QCOMPARE(cap.messages(QtWarningMsg),
                 QStringList({ "Unable to find index of " + quoted, "Unable to find city from index " + quoted }));
    }
}

void TestQSun::outOfRangeLookups()
{
    const QSun sun(QString(), kBrussels);
    // Positions run from 0 to 575, so -1 and 576 lie just outside. Country and continent then give
    // placeholder texts, while the city name is empty.
    QCOMPARE(sun.getCountryName(-1), QStringLiteral("Country Name"));
    QCOMPARE(sun.getContinentName(576), QStringLiteral("Continent Name"));
    QCOMPARE(sun.getCityName(576), QString());
    const sCity none = sun.getCityAt(576);
    QVERIFY(!none.valid);
    QVERIFY(none.name.isNull() && none.country.isNull() && none.continent.isNull());
    QCOMPARE(none.latitude, 0.0);
    // An invalid city has id 0, the same as Brussels, so callers must test valid and not the id.
    QCOMPARE(none.id, 0);
    QVERIFY(!sun.getCityAt(-1).valid);
    // This variant replaces a position outside the list, on either side, with the default city.
    QCOMPARE(sun.getCityOrDefault(576).name, QStringLiteral("Brussels"));
    QCOMPARE(sun.getCityOrDefault(-1).name, QStringLiteral("Brussels"));
    QCOMPARE(sun.getCityOrDefault(44).name, QStringLiteral("Sydney"));

    QCOMPARE(sun.getCountryName(QStringLiteral("Sydney")), QStringLiteral("Australia"));
    QCOMPARE(sun.getContinentName(QStringLiteral("Sydney")), QStringLiteral("Oceania"));
    // Lookups by city name alone are exact in case; "sydney" gives the placeholder, -1 or an
    // invalid city, depending on the method.
    QCOMPARE(sun.getCountryName(QStringLiteral("sydney")), QStringLiteral("Country Name"));
    QCOMPARE(sun.getContinentName(QStringLiteral("Atlantis")), QStringLiteral("Continent Name"));
    QCOMPARE(sun.indexOfCity(QStringLiteral("Sydney")), 44);
    QCOMPARE(sun.indexOfCity(QStringLiteral("sydney")), -1);
    QCOMPARE(sun.getCityByName(QStringLiteral("Sydney")).id, 44);
    QVERIFY(!sun.getCityByName(QStringLiteral("sydney")).valid);

    sCity def;
    sun.getDefaultCity(def);
    QCOMPARE(def.name, QStringLiteral("Brussels"));
    QVERIFY(def.valid);
}

void TestQSun::setCity()
{
    QSun sun(QString(), kBrussels);
    // setCity returns the chosen city and also makes it the selection that the getters without
    // arguments read.
    QCOMPARE(sun.setCity(QStringLiteral("Sydney")).id, 44);
    QCOMPARE(sun.getCityName(), QStringLiteral("Sydney"));
    QCOMPARE(sun.getCountryName(), QStringLiteral("Australia"));
    QCOMPARE(sun.getContinentName(), QStringLiteral("Oceania"));

    // A refused choice returns an invalid city and leaves the previous selection, Sydney at 44, in
    // place.
    QVERIFY(!sun.setCity(QStringLiteral("sydney")).valid);
    QVERIFY(!sun.setCity(576).valid);
    QVERIFY(!sun.setCity(-1).valid);
    QCOMPARE(sun.getCity().id, 44);

    // The last position, 575, is still accepted.
    QCOMPARE(sun.setCity(575).name, QStringLiteral("Pavlodar"));
    QCOMPARE(sun.getCity().id, 575);

    sun.setTimeZone(QTimeZone("Asia/Almaty"));
    QCOMPARE(sun.getTimeZone(), QTimeZone("Asia/Almaty"));

    // a copy keeps its own selection
    QSun copy = sun;
    copy.setCity(0);
    QCOMPARE(sun.getCity().id, 575);
    QCOMPARE(copy.getCity().id, 0);
}

void TestQSun::choosers()
{
    const QSun sun(QString(), kBrussels);
    // The old entry must disappear, since the list is replaced and not appended to.
    QStringList list = { "stale" };
    sun.getContinentList(list);
    QCOMPARE(list, QStringList({ "Africa", "Asia", "Europe", "North America", "Oceania", "South America" }));
    QCOMPARE(sun.getContinentCount(), 6);
    // The index refers to the sorted continent list above: Africa is 0, so Oceania is 4, and 6 is
    // one past the end.
    QCOMPARE(sun.getCountryCount(4), 1);   // Oceania
    QCOMPARE(sun.getCountryCount(6), 0);
    QCOMPARE(sun.getCountryCount(-1), 0);
    QCOMPARE(sun.getCountryCount(QStringLiteral("Oceania")), 1);
    // Continent names must match in case; otherwise the count is 0.
    QCOMPARE(sun.getCountryCount(QStringLiteral("oceania")), 0);

    sun.getCountryList(list, QStringLiteral("South America"));
    QCOMPARE(list, QStringList({ "Argentina", "Brazil", "Colombia", "Mexico", "Venezuela" }));
    sun.getCountryList(list, QStringLiteral("Europe"));
    QCOMPARE(list.size(), 30);
    // code-unit order: upper case before lower case
    QVERIFY(list.indexOf("UK") >= 0 && list.indexOf("UK") + 1 == list.indexOf("Ukraine"));

    sun.getCityList(list, QStringLiteral("Canada"));
    QCOMPARE(list, QStringList({ "Edmonton", "Ottawa", QStringLiteral("Qu\u00e9bec"), "Toronto", "Vancouver",
                                 "Victoria", "Winnipeg" }));
    // a name that starts with a control character sorts after the letters
    sun.getCityList(list, QStringLiteral("Croatia"));
    QCOMPARE(list.size(), 14);
    QCOMPARE(list.first(), QStringLiteral("Bjelovar"));
    QCOMPARE(list.at(12), QStringLiteral("Zagreb"));
    QCOMPARE(list.last(), QStringLiteral("\u008Aibenik"));

    QCOMPARE(sun.getCityCount(QStringLiteral("Russia")), 212);
    QCOMPARE(sun.getCityCount(QStringLiteral("Belgium")), 16);
    QCOMPARE(sun.getCityCount(QStringLiteral("Atlantis")), 0);
    // The list still holds the Croatian cities at this point, so the empty result shows that an
    // unknown country clears it too.
    sun.getCityList(list, QStringLiteral("Atlantis"));
    QVERIFY(list.isEmpty());
}

void TestQSun::dailyTimes()
{
    // getCityDailySun takes its date from this clock, which makes the times below repeatable.
    OvClock::setFixed(QDateTime(QDate(2021, 6, 21), QTime(10, 0), kBrussels));
    const QSun sun(QString(), kBrussels);
    QTime rise, set;
    // A result of 0 means that both times were written; -1 means failure.
    QCOMPARE(sun.getCityDailySun(rise, set), 0);
    QCOMPARE(rise, QTime(5, 29, 5));
    QCOMPARE(set, QTime(22, 0, 8));

    // The zone passed in replaces the object's own: 05:29:05 in Brussels is 03:29:05 in UTC.
    QCOMPARE(sun.getCityDailySunTz(rise, set, QTimeZone::utc()), 0);
    QCOMPARE(rise, QTime(3, 29, 5));
    QCOMPARE(set, QTime(20, 0, 8));

    // The given date is used instead of the fixed clock's, so these are December times with the
    // winter offset.
    QCOMPARE(sun.getCityDailySunTzWithDate(QDate(2021, 12, 21), rise, set, kBrussels), 0);
    QCOMPARE(rise, QTime(8, 42, 54));
    QCOMPARE(set, QTime(16, 39, 18));
}

void TestQSun::dailyTimesFailures()
{
    OvClock::setFixed(QDateTime(QDate(2021, 6, 21), QTime(10, 0), kBrussels));
    // These values are shared by the three failing cases and compared at the end, so a write in
    // any of them shows up.
    QTime rise(1, 2, 3), set(4, 5, 6);
    {
        const QSun sun(QString(), kBrussels);
        LogCapture cap;
        QCOMPARE(sun.getCityDailySunTzWithDate(QDate(), rise, set, kBrussels), -1);
        QCOMPARE(cap.messages(QtWarningMsg), QStringList{ "error nowDate.isValid() != true" });
    }
    {
        // Braces are needed: with parentheses, QString() and QTimeZone() would read as parameter
        // types and the line would declare a function.
        const QSun sun{ QString(), QTimeZone() };
        LogCapture cap;
        QCOMPARE(sun.getCityDailySun(rise, set), -1);
        // Both messages are logged, but only the second is a warning, as the filtered list on the
        // next line shows.
        QCOMPARE(cap.messages(), QStringList({ "Invalid Tz", "bad getSunRiseData()" }));
        QCOMPARE(cap.messages(QtWarningMsg), QStringList{ "bad getSunRiseData()" });
        // the lookups do not depend on the zone
        QCOMPARE(sun.getCityName(), QStringLiteral("Brussels"));
        QCOMPARE(sun.getCityIndex(QStringLiteral("Paris"), QStringLiteral("France")), 41);
    }
    {
        // midnight sun: no times that day
        const QSun sun(QStringLiteral("Norilsk"), QTimeZone("Asia/Krasnoyarsk"));
        LogCapture cap;
        // On 21 June the sun does not set this far north, and a day without times is reported in
        // the same way as bad input, with -1.
        QCOMPARE(sun.getCityDailySun(rise, set), -1);
        QVERIFY(cap.messages(QtWarningMsg).contains("bad getSunRiseData()"));
    }
    // callers keep what they had
    QCOMPARE(rise, QTime(1, 2, 3));
    QCOMPARE(set, QTime(4, 5, 6));
}

void TestQSun::yearExtremes()
{
    // The clock supplies the year 2021. The expected dates in June and December show that the
    // search is not limited to the days before 1 March.
    OvClock::setFixed(QDateTime(QDate(2021, 3, 1), QTime(10, 0), kBrussels));
    const QSun sun(QString(), kBrussels);

    // Describes one result and the window it must fall in: both dates are included, the earliest
    // time is included and the latest time is excluded. Near an extreme the times change by only
    // seconds from day to day, so a window suits the date better than a single day.
    struct Expect {
        QDateTime got;
        QDate from, to;
        QTime earliest, latest;
    };
    // The extremes do not all fall on the solstices: the earliest sunrise comes before the latest
    // sunset in June, and the earliest sunset comes weeks before the latest sunrise in December.
    const QList<Expect> expected = {
        { sun.getEarliestSunrise(), QDate(2021, 6, 14), QDate(2021, 6, 21), QTime(5, 28), QTime(5, 29) },
        { sun.getLatestSunset(), QDate(2021, 6, 21), QDate(2021, 6, 28), QTime(22, 0), QTime(22, 1) },
        { sun.getLatestSunrise(), QDate(2021, 12, 28), QDate(2021, 12, 31), QTime(8, 45), QTime(8, 46) },
        { sun.getEarliestSunset(), QDate(2021, 12, 8), QDate(2021, 12, 16), QTime(16, 36), QTime(16, 38) },
    };
    for (const Expect &e : expected) {
        // A failed check returns from the test, so the comparisons below do not run on an invalid
        // date.
        QVERIFY2(e.got.isValid(), "no date found");
        // The result is marked as local time, while its clock time is that of the zone given to
        // the object, as the comparison with rise and set shows.
        QCOMPARE(e.got.timeSpec(), Qt::LocalTime);
        QVERIFY2(e.got.date() >= e.from && e.got.date() <= e.to, qPrintable(e.got.toString(Qt::ISODate)));
        QVERIFY2(e.got.time() >= e.earliest && e.got.time() < e.latest, qPrintable(e.got.toString(Qt::ISODate)));
        // the extreme is the time of that very date
        QTime rise, set;
        QCOMPARE(sun.getCityDailySunTzWithDate(e.got.date(), rise, set, kBrussels), 0);
        // The table mixes sunrises and sunsets, so either one may match.
        QVERIFY(e.got.time() == rise || e.got.time() == set);
    }

    // a polar city: dates without times are skipped, the others still count
    const QSun norilsk(QStringLiteral("Norilsk"), QTimeZone("Asia/Krasnoyarsk"));
    LogCapture cap;
    const QDateTime latestSunset = norilsk.getLatestSunset();
    QVERIFY(latestSunset.isValid());
    QCOMPARE(latestSunset.date().year(), 2021);
    // The skipped polar dates log nothing here, whereas asking for the times of one such day gives
    // a warning.
    QCOMPARE(cap.count(), 0);
}

void TestQSun::yearExtremesWithoutTimes()
{
    OvClock::setFixed(QDateTime(QDate(2021, 3, 1), QTime(10, 0), kBrussels));
    const QSun sun{ QString(), QTimeZone() };
    LogCapture cap;
    // With an invalid zone no day yields a time, so the search ends with an invalid date and stays
    // silent.
    QVERIFY(!sun.getEarliestSunrise().isValid());
    QVERIFY(!sun.getLatestSunset().isValid());
    QCOMPARE(cap.count(), 0);
}

void TestQSun::translateNames_data()
{
    // Chooses between the continent and the country translation in the shared test body.
    QTest::addColumn<bool>("continent");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("warning");   // empty: none

    QTest::newRow("Belgium") << false << "Belgium" << QString();
    QTest::newRow("Viet Nam") << false << "Viet Nam" << QString();
    // A name without a translation row comes back unchanged, with one warning.
    QTest::newRow("USA has no row") << false << "USA" << "Unknown country \"USA\"";
    QTest::newRow("Kazakhstan has no row") << false << "Kazakhstan" << "Unknown country \"Kazakhstan\"";
    QTest::newRow("case counts") << false << "belgium" << "Unknown country \"belgium\"";
    QTest::newRow("Europe") << true << "Europe" << QString();
    QTest::newRow("South America") << true << "South America" << QString();
    QTest::newRow("Antarctica") << true << "Antarctica" << "Unkonw continent \"Antarctica\"";
}

void TestQSun::translateNames()
{
    QFETCH(bool, continent);
    QFETCH(QString, name);
    QFETCH(QString, warning);

    LogCapture cap;
    const QPair<QString, QString> pair = continent ? QSun::translateContinentName(name)
                                                   : QSun::translateCountryName(name);
    QCOMPARE(pair.first, name);
    // No translator is installed here, so the text to show equals the source name.
    QCOMPARE(pair.second, name);
    QCOMPARE(cap.messages(QtWarningMsg), warning.isEmpty() ? QStringList() : QStringList{ warning });
}

// A country of the city list is shown by its name when it has no text of
// its own, with nothing logged; a name outside the list is still a fault.
void TestQSun::shownCountryName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("warning");   // empty: none

    QTest::newRow("Belgium") << "Belgium" << QString();
    QTest::newRow("UK") << "UK" << QString();
    QTest::newRow("USA") << "USA" << QString();
    QTest::newRow("Kazakhstan") << "Kazakhstan" << QString();
    QTest::newRow("case counts") << "belgium" << "Unknown country \"belgium\"";
    QTest::newRow("not on the list") << "Atlantis" << "Unknown country \"Atlantis\"";
}

void TestQSun::shownCountryName()
{
    QFETCH(QString, name);
    QFETCH(QString, warning);

    // The zone is left invalid because only names are looked up and no sun times are computed.
    const QSun sun{QString(), QTimeZone()};
    LogCapture cap;
    const QPair<QString, QString> pair = sun.shownCountryName(name);
    QCOMPARE(pair.first, name);
    QCOMPARE(pair.second, name);
    QCOMPARE(cap.messages(QtWarningMsg), warning.isEmpty() ? QStringList() : QStringList{ warning });
}

void TestQSun::translationsUseContext()
{
    FakeTranslator translator;
    translator.texts = { { "Belgium", QStringLiteral("Belgique") }, { "Europe", QStringLiteral("Europa") } };
    QCoreApplication::installTranslator(&translator);
    const auto country = QSun::translateCountryName(QStringLiteral("Belgium"));
    const auto continent = QSun::translateContinentName(QStringLiteral("Europe"));
    // QCOMPARE returns from the test when it fails, so the results are stored and the translator
    // removed before the first comparison.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(country, qMakePair(QStringLiteral("Belgium"), QStringLiteral("Belgique")));
    QCOMPARE(continent, qMakePair(QStringLiteral("Europe"), QStringLiteral("Europa")));

    // The same texts under another context must not be used, so the English name comes back.
    translator.context = QStringLiteral("Other");
    QCoreApplication::installTranslator(&translator);
    const auto untranslated = QSun::translateCountryName(QStringLiteral("Belgium"));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(untranslated.second, QStringLiteral("Belgium"));
}

void TestQSun::shortSummary_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("summary");

    // Seconds are left out: the 05:29:05 and 22:00:08 seen in dailyTimes appear as 05:29 and
    // 22:00.
    QTest::newRow("midsummer") << QDate(2021, 6, 21) << "Brussels (Today, 05:29 - 22:00)";
    QTest::newRow("leading zeros") << QDate(2021, 9, 6) << "Brussels (Today, 07:05 - 20:15)";
    // Winter time still applies on this date, and a full hour keeps both zeros of its minutes.
    QTest::newRow("sunset on the hour") << QDate(2021, 3, 22) << "Brussels (Today, 06:39 - 19:00)";
}

void TestQSun::shortSummary()
{
    QFETCH(QDate, today);
    QFETCH(QString, summary);
    OvClock::setFixed(QDateTime(today, QTime(10, 0), kBrussels));
    QCOMPARE(QSun(QString(), kBrussels).getCityResume(), summary);
}

void TestQSun::fullSummary()
{
    OvClock::setFixed(QDateTime(QDate(2021, 6, 21), QTime(10, 0), kBrussels));
    const QSun sun(QString(), kBrussels);
    const QString text = sun.getCityFullResume();
    const QString prefix = QStringLiteral("<u>Brussels - Belgium</u><br>- Today's sunrise: <i>05:29:05</i>"
                                          "<br>- Today's sunset: <i>22:00:08</i>");
    // The fixed beginning is checked on its own first, so a failure prints the whole text.
    QVERIFY2(text.startsWith(prefix), qPrintable(text));

    const auto format = [](const QDateTime &dt) { return dt.toString(QStringLiteral("HH:mm:ss (yyyy/MM/dd)")); };
    // The four dates come from the object's own getters, so this checks their order and layout;
    // yearExtremes checks their values. The arg call applies to this literal only, not to the
    // prefix.
    const QString expected = prefix + QStringLiteral("<br><br>- Earliest sunrise: <i>%1</i><br>- Latest sunset: <i>%2</i>"
                                                     "<br><br>- Latest sunrise: <i>%3</i><br>- Earliest sunset: <i>%4</i>")
                                              .arg(format(sun.getEarliestSunrise()), format(sun.getLatestSunset()),
                                                   format(sun.getLatestSunrise()), format(sun.getEarliestSunset()));
    QCOMPARE(text, expected);
    // Invalid dates would format as empty text on both sides and still compare equal, so this
    // requires a real June date in the result.
    QVERIFY(text.contains(QStringLiteral("(2021/06/")));

    // the country is shown in the user's language
    FakeTranslator translator;
    // Only the country has a translation; the other texts fall back to their source.
    translator.texts = { { "Belgium", QStringLiteral("Belgique") } };
    QCoreApplication::installTranslator(&translator);
    const QString translated = sun.getCityFullResume();
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(translated.startsWith(QStringLiteral("<u>Brussels - Belgique</u>")));
}

void TestQSun::summariesWithoutTimes()
{
    OvClock::setFixed(QDateTime(QDate(2021, 6, 21), QTime(10, 0), kBrussels));
    const QSun sun(QStringLiteral("Paris"), QTimeZone());
    LogCapture cap;
    // Without times the short summary shrinks to the city name, while the full summary further
    // down becomes empty.
    QCOMPARE(sun.getCityResume(), QStringLiteral("Paris"));
    // The summaries log this message at debug level, whereas getCityDailySun logs the same text as
    // a warning.
    QVERIFY(cap.messages(QtDebugMsg).contains("bad getSunRiseData()"));
    // Cleared so that the message from the short summary cannot satisfy the check on the full one.
    cap.clear();
    QCOMPARE(sun.getCityFullResume(), QString());
    QVERIFY(cap.messages(QtDebugMsg).contains("bad getSunRiseData()"));
}

// This main creates a QCoreApplication, which the tests that install a translator need, and
// requires no display.
QTEST_GUILESS_MAIN(TestQSun)
#include "tst_qsun.moc"
