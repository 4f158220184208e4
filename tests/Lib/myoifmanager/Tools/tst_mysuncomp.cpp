/*
 * Checks the sunrise and sunset times of MySunComp against fixed results and against a second
 * formula written here. Both entry points are covered: one takes a QTimeZone, the other an offset
 * in quarter hours and a dst number. They count longitudes and offsets west as positive, whereas
 * almanacUtcHours takes east as positive, so the sign is turned when the two are compared. Other
 * tests fix the order of the argument checks, the null times after a failure, the offset on a
 * clock-change day and the polar cases.
 */
#include <QtTest>
#include <cmath>

#include "Tools/mysuncomp.h"
#include "Tools/qsun.h"
#include "logcapture.h"

namespace {

// MySunComp counts west as positive, so Brussels, east of Greenwich, has a negative longitude and
// New York further down a positive one.
const double kBrusselsLat = 50.833333;
const double kBrusselsLon = -4.333333;

// A second, independent sunrise formula (the almanac method: mean anomaly,
// right ascension and local hour angle in hours). Longitude east positive;
// result in hours UTC, or NaN when the sun does not cross the horizon.
double almanacUtcHours(const QDate &date, double latitude, double longitudeEast, bool rising)
{
    const double toRad = M_PI / 180;
    const double lngHour = longitudeEast / 15;
    // t is the day of the year with a fraction, from a first guess of 6 or 18 hours local time.
    // For sunrise in Brussels on 21 June, day 172, it is 172 + (6 - 0.289) / 24, about 172.238.
    const double t = date.dayOfYear() + ((rising ? 6 : 18) - lngHour) / 24;
    const double m = 0.9856 * t - 3.289;
    double l = m + 1.916 * std::sin(m * toRad) + 0.020 * std::sin(2 * m * toRad) + 282.634;
    l = std::fmod(l + 360, 360);
    double ra = std::atan(0.91764 * std::tan(l * toRad)) / toRad;
    ra = std::fmod(ra + 360, 360);
    // atan can land in the wrong quadrant, so ra is moved into the quadrant of l. For l = 100, ra
    // comes out as 280.9 and the shift is 90 - 270, which gives 100.9.
    ra += std::floor(l / 90) * 90 - std::floor(ra / 90) * 90;
    ra /= 15;
    const double sinDec = 0.39782 * std::sin(l * toRad);
    const double cosDec = std::cos(std::asin(sinDec));
    // Above 1 the sun stays below the zenith angle of 90.833 degrees all day, and under -1 it
    // stays above it. Both are sorted out before acos, which is defined between -1 and 1 only.
    const double cosH = (std::cos(90.833 * toRad) - sinDec * std::sin(latitude * toRad))
            / (cosDec * std::cos(latitude * toRad));
    if (cosH > 1 || cosH < -1)
        return std::nan("");
    // acos yields 0 to 180 degrees, the afternoon side, so sunrise takes the mirrored angle 360 -
    // h.
    double h = std::acos(cosH) / toRad;
    if (rising)
        h = 360 - h;
    h /= 15;
    const double localMean = h + ra - 0.06571 * t - 6.622;
    // fmod keeps the sign of its first operand, hence the 48 hours added before it. The difference
    // can fall to about -43, which then becomes 5.
    return std::fmod(localMean - lngHour + 48, 24);
}

// Minutes between two times of day, across midnight.
double minutesApart(const QTime &time, double hours)
{
    // 23:55 and 0.1 hours are 1435 - 6 = 1429 minutes apart within one day but 11 across midnight,
    // and the smaller number counts.
    double diff = std::fabs(time.msecsSinceStartOfDay() / 60000.0 - hours * 60);
    return std::min(diff, 1440 - diff);
}

} // namespace

class TestMySunComp : public QObject {
    Q_OBJECT

private slots:
    void knownTimes_data();
    void knownTimes();
    void fixedZoneIgnoresDst();
    void checks_data();
    void checks();
    void zoneCheckedBeforeDate();
    void failureLeavesTimesNull();
    void offsetOfLocalNoonOnChangeDay();
    void polarDates_data();
    void polarDates();
    void agreesWithAlmanacForEveryCity();
};

void TestMySunComp::knownTimes_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QTime>("sunrise");
    QTest::addColumn<QTime>("sunset");

    QTest::newRow("Brussels midsummer, summer time")
            << QDate(2021, 6, 21) << kBrusselsLat << kBrusselsLon << "Europe/Brussels"
            << QTime(5, 29, 5) << QTime(22, 0, 8);
    QTest::newRow("Brussels midwinter, standard time")
            << QDate(2021, 12, 21) << kBrusselsLat << kBrusselsLon << "Europe/Brussels"
            << QTime(8, 42, 54) << QTime(16, 39, 18);
    QTest::newRow("New York equinox, UTC-4")
            << QDate(2021, 3, 20) << 40.716667 << 74.016667 << "America/New_York"
            << QTime(6, 58, 9) << QTime(19, 8, 59);
}

void TestMySunComp::knownTimes()
{
    QFETCH(QDate, date);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QString, zone);
    QFETCH(QTime, sunrise);
    QFETCH(QTime, sunset);

    QTime rise;
    QTime set;
    // The zone is looked up by name in the time zone data of the machine. An unknown name gives an
    // invalid QTimeZone, which the function refuses.
    QVERIFY(MySunComp::getSunRiseDataTz(date, latitude, longitude, QTimeZone(zone.toUtf8()), rise, set));
    QCOMPARE(rise, sunrise);
    QCOMPARE(set, sunset);
}

void TestMySunComp::fixedZoneIgnoresDst()
{
    // UTC+1 is 4 quarter hours east: one hour after the UTC times, summer or not
    for (const QDate &date : { QDate(2021, 1, 15), QDate(2021, 6, 21) }) {
        QTime utcRise, utcSet;
        QVERIFY(MySunComp::getSunRiseDataTz(date, kBrusselsLat, kBrusselsLon, QTimeZone::utc(),
                                            utcRise, utcSet));
        // The three accepted dst numbers must give the same times, in winter and in summer.
        for (int dst : { -1, 0, 1 }) {
            QTime rise, set;
            QVERIFY(MySunComp::getSunRiseData(date, kBrusselsLat, kBrusselsLon, -4, dst, rise, set));
            QCOMPARE(rise, utcRise.addSecs(3600));
            QCOMPARE(set, utcSet.addSecs(3600));
        }
    }
}

void TestMySunComp::checks_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<int>("timeZone");
    QTest::addColumn<int>("dst");
    QTest::addColumn<QString>("message");   // empty: passes the checks

    QTest::newRow("longitude 180") << 0.0 << 180.0 << 0 << 0 << QString();
    QTest::newRow("longitude -180") << 0.0 << -180.0 << 0 << 0 << QString();
    QTest::newRow("timeZone -48") << 10.0 << 0.0 << -48 << 0 << QString();
    QTest::newRow("timeZone 48") << 10.0 << 0.0 << 48 << 0 << QString();
    QTest::newRow("latitude 90") << 90.0 << 0.0 << 0 << 0 << QString();
    QTest::newRow("latitude -90") << -90.0 << 0.0 << 0 << 0 << QString();
    QTest::newRow("latitude 90.000001") << 90.000001 << 0.0 << 0 << 0 << "Bad Latitude value";
    QTest::newRow("latitude -91") << -91.0 << 0.0 << 0 << 0 << "Bad Latitude value";
    // NaN is neither below -90 nor above 90, so a check that only looks for values outside the
    // limits would let it pass.
    QTest::newRow("latitude NaN") << std::nan("") << 0.0 << 0 << 0 << "Bad Latitude value";
    QTest::newRow("longitude 180.5") << 0.0 << 180.5 << 0 << 0 << "Bad longitude value";
    // Two bad values at once show which check runs first.
    QTest::newRow("latitude before longitude") << 95.0 << 200.0 << 0 << 0 << "Bad Latitude value";
    QTest::newRow("timeZone 49") << 0.0 << 0.0 << 49 << 0 << "Bad timeZone value";
    QTest::newRow("timeZone -49") << 0.0 << 0.0 << -49 << 0 << "Bad timeZone value";
    QTest::newRow("dst 2") << 0.0 << 0.0 << 0 << 2 << "Bad dst value";
    QTest::newRow("dst -2") << 0.0 << 0.0 << 0 << -2 << "Bad dst value";
    QTest::newRow("timeZone before dst") << 0.0 << 0.0 << 50 << 5 << "Bad timeZone value";
}

void TestMySunComp::checks()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(int, timeZone);
    QFETCH(int, dst);
    QFETCH(QString, message);

    // Messages not in this list are left out of the comparison, so other debug lines from a
    // calculation do not disturb it.
    const QStringList checkMessages = { "Invalid Tz", "Invalid date", "Bad Latitude value",
                                        "Bad longitude value", "Bad timeZone value", "Bad dst value" };
    const QDate date(2021, 3, 20);
    QTime rise, set;
    LogCapture cap;
    const bool ok = MySunComp::getSunRiseData(date, latitude, longitude, timeZone, dst, rise, set);
    QStringList seen;
    for (const QString &line : cap.messages(QtDebugMsg)) {
        if (checkMessages.contains(line))
            seen << line;
    }
    if (message.isEmpty()) {
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join('|')));
        // the poles pass the checks but have no sunrise at the equinox
        QCOMPARE(ok, std::fabs(latitude) < 90);
    } else {
        QVERIFY(!ok);
        // Exactly one message is expected: the first failed check ends the call.
        QCOMPARE(seen, QStringList{ message });
    }

    // the zone form shares the coordinate checks
    if (timeZone == 0 && dst == 0) {
        // The zone form takes no offset or dst number, so rows that set one have no counterpart
        // here. Clearing the capture keeps a message of the first call from satisfying the check.
        cap.clear();
        const bool okTz = MySunComp::getSunRiseDataTz(date, latitude, longitude, QTimeZone::utc(), rise, set);
        QCOMPARE(okTz, ok);
        if (!message.isEmpty())
            QVERIFY(cap.messages(QtDebugMsg).contains(message));
    }
}

void TestMySunComp::zoneCheckedBeforeDate()
{
    QTime rise, set;
    LogCapture cap;
    // Zone and date are both invalid, and the zone alone is reported. The next two calls pair an
    // invalid date with latitude 100 and expect the date alone, so the order is zone, date,
    // latitude.
    QVERIFY(!MySunComp::getSunRiseDataTz(QDate(), kBrusselsLat, kBrusselsLon, QTimeZone(), rise, set));
    QCOMPARE(cap.messages(QtDebugMsg), QStringList{ "Invalid Tz" });

    cap.clear();
    QVERIFY(!MySunComp::getSunRiseDataTz(QDate(), 100, 0, QTimeZone::utc(), rise, set));
    QCOMPARE(cap.messages(QtDebugMsg), QStringList{ "Invalid date" });

    cap.clear();
    QVERIFY(!MySunComp::getSunRiseData(QDate(), 100, 0, 0, 0, rise, set));
    QCOMPARE(cap.messages(QtDebugMsg), QStringList{ "Invalid date" });
}

void TestMySunComp::failureLeavesTimesNull()
{
    // Real times are set beforehand, so a null time afterwards can only come from the call. A
    // caller that needs its earlier times after a failure must keep a copy.
    QTime rise(7, 0);
    QTime set(19, 0);
    LogCapture cap;
    QVERIFY(!MySunComp::getSunRiseDataTz(QDate(2021, 6, 21), 91, 0, QTimeZone::utc(), rise, set));
    QVERIFY(rise.isNull());
    QVERIFY(set.isNull());

    rise = QTime(7, 0);
    set = QTime(19, 0);
    QVERIFY(!MySunComp::getSunRiseData(QDate(2021, 6, 21), 0, 0, 0, 3, rise, set));
    QVERIFY(rise.isNull());
    QVERIFY(set.isNull());
}

void TestMySunComp::offsetOfLocalNoonOnChangeDay()
{
    // 28 March 2021: Brussels goes to summer time at 02:00, before sunrise and
    // after midnight, so both times are in UTC+2 (8 quarter hours east)
    const QDate changeDay(2021, 3, 28);
    QTime rise, set, fixedRise, fixedSet;
    QVERIFY(MySunComp::getSunRiseDataTz(changeDay, kBrusselsLat, kBrusselsLon,
                                        QTimeZone("Europe/Brussels"), rise, set));
    QVERIFY(MySunComp::getSunRiseData(changeDay, kBrusselsLat, kBrusselsLon, -8, 0, fixedRise, fixedSet));
    QCOMPARE(rise, fixedRise);
    QCOMPARE(set, fixedSet);
    // The offset in force at midnight, UTC+1, would give hour 6 instead.
    QCOMPARE(rise.hour(), 7);
}

void TestMySunComp::polarDates_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("polarCase");

    QTest::newRow("midsummer: midnight sun") << QDate(2021, 6, 21) << int(MySunComp::PolarDay);
    QTest::newRow("midwinter: polar night") << QDate(2021, 12, 21) << int(MySunComp::PolarNight);
    QTest::newRow("equinox: rises and sets") << QDate(2021, 3, 20) << int(MySunComp::NotPolar);
}

void TestMySunComp::polarDates()
{
    QFETCH(QDate, date);
    QFETCH(int, polarCase);
    const QTimeZone zone("Asia/Krasnoyarsk");
    const double lat = 69.53062;   // Talnakh
    // 88.41894 / 15 puts the place 5.89 hours ahead of UTC while its zone is 7 hours ahead, so the
    // sun is highest about 66 minutes after 12:00. The window checked below leaves some minutes on
    // either side.
    const double lon = -88.41894;

    QTime rise, set, noon;
    LogCapture cap;
    const bool ok = MySunComp::getSunRiseDataTz(date, lat, lon, zone, rise, set);
    QCOMPARE(ok, polarCase == MySunComp::NotPolar);
    QCOMPARE(rise.isValid(), ok);
    QCOMPARE(set.isValid(), ok);
    QCOMPARE(int(MySunComp::getPolarCaseTz(date, lat, lon, zone, noon)), polarCase);
    if (polarCase == MySunComp::NotPolar) {
        QVERIFY(noon.isNull());
    } else {
        // 88.4° east in a UTC+7 zone culminates about 1 h 06 min after 12:00
        QVERIFY2(noon >= QTime(12, 58) && noon <= QTime(13, 15), qPrintable(noon.toString()));
    }
}

void TestMySunComp::agreesWithAlmanacForEveryCity()
{
    // QSun serves here as the source of the city table. The times are compared in UTC, so no zone
    // rule enters the result.
    QSun sun(QString(), QTimeZone::utc());
    const QList<QDate> dates = { QDate(2021, 3, 20), QDate(2021, 6, 21), QDate(2021, 9, 22),
                                 QDate(2021, 12, 21), QDate(2022, 2, 10) };
    double worst = 0;
    QString worstCase;
    int compared = 0;
    for (int i = 0; i < sun.getCityCount(); ++i) {
        const sCity city = sun.getCityAt(i);
        for (const QDate &date : dates) {
            QTime rise, set;
            LogCapture quiet;
            const bool ok = MySunComp::getSunRiseDataTz(date, city.latitude, city.longitude,
                                                        QTimeZone::utc(), rise, set);
            // City longitudes count west as positive, as MySunComp expects, and the minus sign
            // converts them for the almanac formula.
            const double almanacRise = almanacUtcHours(date, city.latitude, -city.longitude, true);
            const double almanacSet = almanacUtcHours(date, city.latitude, -city.longitude, false);
            // A date on which either formula finds no sunrise or sunset is skipped, so the number
            // of cases really compared is checked at the end.
            if (!ok || std::isnan(almanacRise) || std::isnan(almanacSet))
                continue;
            ++compared;
            // near the polar circle a small difference in declination moves
            // the times more: compare the angle-equivalent there
            const double scale = std::cos(city.latitude * M_PI / 180);
            for (double diff : { minutesApart(rise, almanacRise), minutesApart(set, almanacSet) }) {
                // At latitude 60 the factor is 0.5, so a gap of 4 minutes counts as 2.
                diff *= scale;
                // Keeping the largest gap lets a failure name the worst city and date, not merely
                // the first one over the limit.
                if (diff > worst) {
                    worst = diff;
                    worstCase = city.name + QLatin1Char(' ') + date.toString(Qt::ISODate);
                }
            }
        }
    }
    // With five dates per city this takes a table of more than 560 cities, so the test cannot pass
    // when most cases were skipped.
    QVERIFY(compared > 2800);
    QVERIFY2(worst < 2, qPrintable(QStringLiteral("%1 min at %2").arg(worst).arg(worstCase)));
}

QTEST_GUILESS_MAIN(TestMySunComp)
#include "tst_mysuncomp.moc"
