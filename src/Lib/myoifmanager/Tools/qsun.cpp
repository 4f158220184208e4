/*
 * Keeps a list of cities with a current position in it, answers lookups by name, country or
 * position, and derives sun times for a day, for the extremes of a year and for the weekly table
 * of a binary record. The constructor takes the list from one built once per process and picks the
 * current city; the zone given there, or set later, serves the calls that are passed none.
 * MySunComp does the astronomy and OvClock says what today is. The record path writes the city at
 * fixed offsets, then adds weekly times from a process-wide cache guarded by a mutex.
 */
#include "Tools/qsun.h"

#include <QHash>
#include <QMutex>
#include <QTextCodec>
#include <QVector>
#include <QtDebug>
#include <algorithm>
#include <cmath>

#include "Tools/mysuncomp.h"
#include "ovbytes.h"
#include "ovclock.h"

namespace {

// Keeps the first occurrence and the order of arrival; the list functions below sort only after
// everything is collected.
void addOnce(QStringList &list, const QString &text)
{
    if (!list.contains(text))
        list.append(text);
}

// An invalid date-time, which yearExtreme gives when no day of the year qualifies, becomes an
// empty text.
QString dayTimeText(const QDateTime &dt)
{
    return dt.isValid() ? dt.toString(QStringLiteral("HH:mm:ss (yyyy/MM/dd)")) : QString();
}

// Whole degrees, minutes and seconds, each truncated, never rounded.
void putDms(QByteArray &rec, int offset, double coordinate, char positive, char negative)
{
    const double a = std::fabs(coordinate);
    const double degrees = std::trunc(a);
    const double m = (a - degrees) * 60;
    const double minutes = std::trunc(m);
    const double seconds = std::trunc((m - minutes) * 60);
    // The smallest unit goes first. 48.8566 splits into 48 degrees, 51 minutes (from 51.396) and
    // 23 seconds (from 23.76), and is stored as 23, 51, 48 and the letter.
    OvBytes::putU8(rec, offset, quint8(seconds));
    OvBytes::putU8(rec, offset + 1, quint8(minutes));
    OvBytes::putU8(rec, offset + 2, quint8(degrees));
    // The sign survives only in this letter, since the numbers come from the absolute value.
    // Exactly 0 takes the negative letter: S for a latitude, E for a longitude.
    OvBytes::putU8(rec, offset + 3, quint8(coordinate > 0 ? positive : negative));
}

// Seconds are dropped, not rounded: 06:41:59 is stored as 6 and 41.
void putHourMinute(QByteArray &rec, int offset, const QTime &time)
{
    OvBytes::putU8(rec, offset, quint8(time.hour()));
    OvBytes::putU8(rec, offset + 1, quint8(time.minute()));
}

// Sun table layout
constexpr int kCityCountOffset = 2;
constexpr int kTimeZoneOffset = 8;
constexpr int kIdOffset = 10;
// A coordinate takes the four bytes putDms writes, so latitude fills 12 to 15, longitude 16 to 19,
// and the name starts right behind at 20.
constexpr int kLatitudeOffset = 12;
constexpr int kLongitudeOffset = 16;
constexpr int kQSunNameOffset = 20;
constexpr int kCountryOffset = 52;
constexpr int kContinentOffset = 84;
constexpr int kLongTextWidth = 32;
// Two bytes per week: from 142 up to the short country at 248 there is room for 106 bytes, or 53
// weeks. The sunsets have the same room between 274 and 380, so a larger SSunData::kWeeks would
// run into the text fields.
constexpr int kSunriseOffset = 142;
constexpr int kShortCountryOffset = 248;
constexpr int kSunsetOffset = 274;
constexpr int kShortNameOffset = 380;
constexpr int kShortTextWidth = 20;


// Sunrise and sunset of each week of `year` at one place in one zone (empty
// when a week has neither, outside the polar cases).
QVector<QPair<QTime, QTime>> computeWeeklySunTimes(int year, double latitude, double longitude,
                                                   const QTimeZone &zone)
{
    QVector<QPair<QTime, QTime>> weeks;
    weeks.reserve(SSunData::kWeeks);
    const QDate firstDay(year, 1, 1);
    for (int week = 0; week < SSunData::kWeeks; ++week) {
        // Weeks are steps of seven days from 1 January, whatever weekday that is: week 0 is 1
        // January, week 1 is 8 January. The times of that one day stand for the whole week.
        const QDate date = firstDay.addDays(7 * week);
        if (!date.isValid())
            qWarning() << "error nowDate.isValid() != true";
        QTime sunrise;
        QTime sunset;
        if (!MySunComp::getSunRiseDataTz(date, latitude, longitude, zone, sunrise, sunset)) {
            // polar day and night have no sun events, yet the master needs
            // times: light all day, or a night broken only at culmination
            QTime solarNoon;
            switch (MySunComp::getPolarCaseTz(date, latitude, longitude, zone, solarNoon)) {
            case MySunComp::PolarDay:
                // The record holds hours and minutes only, so 23:59 is the last time of a day it
                // can express.
                sunrise = QTime(0, 0);
                sunset = QTime(23, 59);
                break;
            case MySunComp::PolarNight:
                // Equal times make a day of no length, placed at the culmination that
                // getPolarCaseTz handed back.
                sunrise = solarNoon;
                sunset = solarNoon;
                break;
            case MySunComp::NotPolar:
                qDebug() << "bad getSunRiseData()";
                // One failing week drops the weeks already collected, so a caller gets either the
                // full set or nothing and can test for failure with isEmpty().
                return {};
            }
        }
        weeks.append(qMakePair(sunrise, sunset));
    }
    return weeks;
}

// The same times for every save in a year: computed once per place, zone
// and year (the costliest part of saving a small installation).
QVector<QPair<QTime, QTime>> weeklySunTimes(int year, double latitude, double longitude, const QTimeZone &zone)
{
    // Both statics are shared by every caller in the process. The lock is held through the
    // computation too, so a second thread asking for the same place waits and then finds the
    // result instead of computing it again.
    static QMutex guard;
    static QHash<QString, QVector<QPair<QTime, QTime>>> known;
    // The key must name everything the times depend on. Seventeen significant digits keep any two
    // different doubles apart, and the 1 or 0 separates a valid zone from an invalid one. The
    // city's name is not part of it, so two cities at the same coordinates share an entry.
    const QString key = QStringLiteral("%1 %2 %3 %4 %5")
                            .arg(year)
                            .arg(latitude, 0, 'g', 17)
                            .arg(longitude, 0, 'g', 17)
                            .arg(zone.isValid() ? 1 : 0)
                            .arg(QString::fromLatin1(zone.id()));
    QMutexLocker lock(&guard);
    const auto found = known.constFind(key);
    if (found != known.constEnd())
        return found.value();
    const QVector<QPair<QTime, QTime>> weeks = computeWeeklySunTimes(year, latitude, longitude, zone);
    // The whole table is dropped, not the oldest entry: with 256 places known, the next new one
    // empties it and is then stored alone. Results handed out earlier are copies and stay usable.
    if (known.size() >= 256)   // a bound for a process that saves many places
        known.clear();
    // An empty result is stored as well, so a place whose computation failed is not tried again
    // while its entry lasts.
    known.insert(key, weeks);
    return weeks;
}

} // namespace

QSun::QSun(const QString &cityName, const QTimeZone &zone)
    : m_zone(zone)
{
    // The list is the same in every object and never changes: the first
    // object builds it, the others share it (the global parameters and every
    // astronomical clock hold one, and each file opened and saved makes them).
    static const QList<sCity> cities = [this] {
        // Fills the cityList of the object being constructed, which is why the lambda captures
        // this; the result is then copied into the static.
        loadCityList();
        return cityList;
    }();
    // found by name through a table made once as well: the global
    // parameters make an object (and look a city up) for each city asked
    static const QHash<QString, int> positions = [] {
        QHash<QString, int> byName;
        // Walking backwards lets a later insert replace an earlier one. With the names A, B, A the
        // position of A is first 2 and ends as 0, the same answer indexOfCity gives.
        for (int i = cities.size() - 1; i >= 0; --i)
            byName.insert(cities.at(i).name, i);   // the first of a name wins
        return byName;
    }();
    cityList = cities;
    // Ids go on from the end of the shared list, so the next city passed to addCity gets an id
    // equal to its position.
    m_counter = cityList.size();
    // A name the list does not have selects position 0 here, whereas setCity() with an unknown
    // name keeps the current city.
    myCity = positions.value(cityName, 0);
}

QSun::~QSun() = default;

// Appends without looking for an equal name. Lookups by name alone stop at the first match, so a
// later city of the same name is reached only by position or, if its country differs, through
// findCity. A city added after construction belongs to this object's list alone.
void QSun::addCity(const QString &continent, const QString &country, const QString &name,
                   double latitude, double longitude, int timeZone)
{
    sCity city;
    city.continent = continent;
    city.country = country;
    city.name = name;
    city.latitude = latitude;
    city.longitude = longitude;
    city.timeZone = timeZone;
    city.id = m_counter++;
    city.valid = true;
    cityList.append(city);
}

sCity QSun::getCity() const
{
    return getCityAt(myCity);
}

sCity QSun::getCityAt(int position) const
{
    return isInList(position) ? cityList.at(position) : sCity();
}

// Prefers the first city to a default-made one, so the latter comes back only when the list is
// empty.
sCity QSun::getCityOrDefault(int position) const
{
    if (isInList(position))
        return cityList.at(position);
    return cityList.isEmpty() ? sCity() : cityList.first();
}

void QSun::getDefaultCity(sCity &city) const
{
    // With an empty list the caller's `city` keeps what it held; the log line is the only sign.
    if (cityList.isEmpty()) {
        qWarning() << "Unable to get default city, cityList is empty";
        return;
    }
    city = cityList.first();
}

// An unknown name returns a default-made sCity and leaves the current city selected.
sCity QSun::setCity(const QString &name)
{
    const int position = indexOfCity(name);
    if (position < 0)
        return sCity();
    myCity = position;
    return cityList.at(position);
}

sCity QSun::setCity(int position)
{
    if (!isInList(position))
        return sCity();
    myCity = position;
    return cityList.at(position);
}

int QSun::getCityCount() const
{
    return cityList.size();
}

// Compares exactly, case included, and returns the first match. The -1 for an unknown name can go
// straight into the getters that take a position, because they treat it as outside the list.
int QSun::indexOfCity(const QString &name) const
{
    for (int i = 0; i < cityList.size(); ++i) {
        if (cityList.at(i).name == name)
            return i;
    }
    return -1;
}

sCity QSun::getCityByName(const QString &name) const
{
    return getCityAt(indexOfCity(name));
}

QString QSun::getCityName() const
{
    return getCityName(myCity);
}

QString QSun::getCountryName() const
{
    return getCountryName(myCity);
}

QString QSun::getContinentName() const
{
    return getContinentName(myCity);
}

QString QSun::getCityName(int position) const
{
    return isInList(position) ? cityList.at(position).name : QString();
}

// Outside the list this gives a fixed, untranslated placeholder, while getCityName gives an empty
// text; a caller testing for failure with isEmpty() would miss it.
QString QSun::getCountryName(int position) const
{
    return isInList(position) ? cityList.at(position).country : QStringLiteral("Country Name");
}

QString QSun::getContinentName(int position) const
{
    return isInList(position) ? cityList.at(position).continent : QStringLiteral("Continent Name");
}

QString QSun::getCountryName(const QString &cityName) const
{
    return getCountryName(indexOfCity(cityName));
}

QString QSun::getContinentName(const QString &cityName) const
{
    return getContinentName(indexOfCity(cityName));
}

// Ignores case in both texts, unlike indexOfCity, and needs the country to match as well, which
// tells cities of the same name in different countries apart.
int QSun::findCity(const QString &city, const QString &country) const
{
    for (int i = 0; i < cityList.size(); ++i) {
        const sCity &c = cityList.at(i);
        if (c.name.compare(city, Qt::CaseInsensitive) == 0
            && c.country.compare(country, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// `result` is written only on success, so a caller can preset it with a fallback.
bool QSun::getCitybyIndex(const QString &city, const QString &country, sCity &result) const
{
    const int position = findCity(city, country);
    if (position < 0) {
        qWarning() << "Unable to find city from index" << country << city;
        return false;
    }
    result = cityList.at(position);
    return true;
}

int QSun::getCityIndex(const QString &city, const QString &country) const
{
    const int position = findCity(city, country);
    if (position < 0)
        qWarning() << "Unable to find index of" << country << city;
    return position;
}

QTimeZone QSun::getTimeZone() const
{
    return m_zone;
}

// Changes the results of getCityDailySun, the year's extremes and the record of the current city.
// Calls that receive a zone of their own do not look at it.
void QSun::setTimeZone(const QTimeZone &zone)
{
    m_zone = zone;
}

// Gives the names as stored, sorted as stored: a list shown in translation may need sorting again.
void QSun::getContinentList(QStringList &list) const
{
    list.clear();
    for (const sCity &c : cityList)
        addOnce(list, c.continent);
    std::sort(list.begin(), list.end());
}

void QSun::getCountryList(QStringList &list, const QString &continent) const
{
    list.clear();
    for (const sCity &c : cityList) {
        if (c.continent == continent)
            addOnce(list, c.country);
    }
    std::sort(list.begin(), list.end());
}

void QSun::getCityList(QStringList &list, const QString &country) const
{
    list.clear();
    for (const sCity &c : cityList) {
        if (c.country == country)
            addOnce(list, c.name);
    }
    std::sort(list.begin(), list.end());
}

int QSun::getContinentCount() const
{
    QStringList list;
    getContinentList(list);
    return list.size();
}

int QSun::getCountryCount(const QString &continent) const
{
    QStringList list;
    getCountryList(list, continent);
    return list.size();
}

// The position refers to the sorted list of getContinentList, not to the order of the cities, so
// it can shift when a city of a new continent is added. Outside that list the count is 0.
int QSun::getCountryCount(int continentPosition) const
{
    QStringList continents;
    getContinentList(continents);
    if (continentPosition < 0 || continentPosition >= continents.size())
        return 0;
    return getCountryCount(continents.at(continentPosition));
}

// Counts entries, not names: two cities of one country with the same name count as 2 here but
// appear once in getCityList.
int QSun::getCityCount(const QString &country) const
{
    int count = 0;
    for (const sCity &c : cityList) {
        if (c.country == country)
            ++count;
    }
    return count;
}

int QSun::getCityDailySun(QTime &sunrise, QTime &sunset) const
{
    return getCityDailySunTzWithDate(OvClock::today(), sunrise, sunset, m_zone);
}

int QSun::getCityDailySunTz(QTime &sunrise, QTime &sunset, const QTimeZone &zone) const
{
    return getCityDailySunTzWithDate(OvClock::today(), sunrise, sunset, zone);
}

// Returns 0 on success and -1 on failure. The times are computed into locals first, so on failure
// the caller's sunrise and sunset keep their old values.
int QSun::getCityDailySunTzWithDate(const QDate &date, QTime &sunrise, QTime &sunset,
                                    const QTimeZone &zone) const
{
    if (!date.isValid()) {
        qWarning() << "error nowDate.isValid() != true";
        return -1;
    }
    const sCity city = getCity();
    QTime rise;
    QTime set;
    if (!MySunComp::getSunRiseDataTz(date, city.latitude, city.longitude, zone, rise, set)) {
        qWarning() << "bad getSunRiseData()";
        return -1;
    }
    sunrise = rise;
    sunset = set;
    return 0;
}

// Walks every day of the current year for the current city and keeps the day whose sunrise or
// sunset lies furthest in the wanted direction.
QDateTime QSun::yearExtreme(Extreme which) const
{
    const bool earliest = which == Extreme::EarliestSunrise || which == Extreme::EarliestSunset;
    const bool watchSunrise = which == Extreme::EarliestSunrise || which == Extreme::LatestSunrise;
    const int year = OvClock::today().year();
    const sCity city = getCity();

    // The search starts from the opposite end of the day, so that a real time replaces it:
    // 23:59:59 when looking for the earliest, 00:00:00 for the latest.
    QTime best = earliest ? QTime(23, 59, 59) : QTime(0, 0, 0);
    QDate bestDate;
    // no date has times without a zone; spare the log a line per day
    if (!m_zone.isValid())
        return QDateTime(bestDate, best, Qt::LocalTime);
    // Ending on the change of year covers 365 or 366 days without a leap-year test.
    for (QDate date(year, 1, 1); date.year() == year; date = date.addDays(1)) {
        QTime rise;
        QTime set;
        QTime culmination;
        // dates of polar day or night have no times and are skipped
        if (MySunComp::getPolarCaseTz(date, city.latitude, city.longitude, m_zone, culmination)
                    != MySunComp::NotPolar
            || !MySunComp::getSunRiseDataTz(date, city.latitude, city.longitude, m_zone, rise, set))
            continue;
        const QTime watched = watchSunrise ? rise : set;
        // The comparison is strict, so of several days with the same extreme time the first one is
        // kept.
        if (earliest ? watched < best : watched > best) {
            best = watched;
            bestDate = date;
        }
    }
    // The time is the clock reading in m_zone under the local-time label, and dayTimeText prints
    // it as it stands. If no day qualified, bestDate is still null and the result is invalid.
    return QDateTime(bestDate, best, Qt::LocalTime);
}

QDateTime QSun::getEarliestSunrise() const
{
    return yearExtreme(Extreme::EarliestSunrise);
}

QDateTime QSun::getLatestSunrise() const
{
    return yearExtreme(Extreme::LatestSunrise);
}

QDateTime QSun::getEarliestSunset() const
{
    return yearExtreme(Extreme::EarliestSunset);
}

QDateTime QSun::getLatestSunset() const
{
    return yearExtreme(Extreme::LatestSunset);
}

// The pair holds the stored name first and the text to show second. An unknown country is logged
// and stands for itself in both.
QPair<QString, QString> QSun::translateCountryName(const QString &country)
{
    QString shown;
    if (countryText(country, &shown))
        return qMakePair(country, shown);
    qWarning() << "Unknown country" << country;
    return qMakePair(country, country);
}

QPair<QString, QString> QSun::shownCountryName(const QString &country) const
{
    QString shown;
    if (countryText(country, &shown))
        return qMakePair(country, shown);
    // A country that has a city in the list but no row in the table is shown as stored, without
    // the warning; only a name found in neither place goes on to translateCountryName and is
    // logged.
    for (const sCity &c : cityList) {
        if (c.country == country)
            return qMakePair(country, country);
    }
    return translateCountryName(country);
}

bool QSun::countryText(const QString &country, QString *shown)
{
    // Built anew on each call so that tr() answers in the language installed at that moment; a
    // static table would keep the language of the first call.
    const QList<QPair<QString, QString>> table = {
        { QStringLiteral("Argentina"), tr("Argentina") },
        { QStringLiteral("Armenia"), tr("Armenia") },
        { QStringLiteral("Australia"), tr("Australia") },
        { QStringLiteral("Austria"), tr("Austria") },
        { QStringLiteral("Belgium"), tr("Belgium") },
        { QStringLiteral("Brazil"), tr("Brazil") },
        { QStringLiteral("Cameroon"), tr("Cameroon") },
        { QStringLiteral("Canada"), tr("Canada") },
        { QStringLiteral("China"), tr("China") },
        { QStringLiteral("Colombia"), tr("Colombia") },
        { QStringLiteral("Croatia"), tr("Croatia") },
        { QStringLiteral("Czech Republic"), tr("Czech Republic") },
        { QStringLiteral("Egypt"), tr("Egypt") },
        { QStringLiteral("Estonia"), tr("Estonia") },
        { QStringLiteral("Finland"), tr("Finland") },
        { QStringLiteral("France"), tr("France") },
        { QStringLiteral("Germany"), tr("Germany") },
        { QStringLiteral("Greece"), tr("Greece") },
        { QStringLiteral("Hungary"), tr("Hungary") },
        { QStringLiteral("India"), tr("India") },
        { QStringLiteral("Indonesia"), tr("Indonesia") },
        { QStringLiteral("Ireland"), tr("Ireland") },
        { QStringLiteral("Israel"), tr("Israel") },
        { QStringLiteral("Italy"), tr("Italy") },
        { QStringLiteral("Japan"), tr("Japan") },
        { QStringLiteral("Latvia"), tr("Latvia") },
        { QStringLiteral("Lithuania"), tr("Lithuania") },
        { QStringLiteral("Luxembourg"), tr("Luxembourg") },
        { QStringLiteral("Mexico"), tr("Mexico") },
        { QStringLiteral("Morocco"), tr("Morocco") },
        { QStringLiteral("Netherlands"), tr("Netherlands") },
        { QStringLiteral("Norway"), tr("Norway") },
        { QStringLiteral("Poland"), tr("Poland") },
        { QStringLiteral("Portugal"), tr("Portugal") },
        { QStringLiteral("Republic Of Macedonia"), tr("Republic Of Macedonia") },
        { QStringLiteral("Romania"), tr("Romania") },
        { QStringLiteral("Russia"), tr("Russia") },
        { QStringLiteral("Saudi Arabia"), tr("Saudi Arabia") },
        { QStringLiteral("Senegal"), tr("Senegal") },
        { QStringLiteral("Singapore"), tr("Singapore") },
        { QStringLiteral("Slovakia"), tr("Slovakia") },
        { QStringLiteral("Slovenia"), tr("Slovenia") },
        { QStringLiteral("South Africa"), tr("South Africa") },
        { QStringLiteral("Spain"), tr("Spain") },
        { QStringLiteral("Sweden"), tr("Sweden") },
        { QStringLiteral("Switzerland"), tr("Switzerland") },
        { QStringLiteral("Turkey"), tr("Turkey") },
        { QStringLiteral("Ukraine"), tr("Ukraine") },
        { QStringLiteral("Venezuela"), tr("Venezuela") },
        { QStringLiteral("Viet Nam"), tr("Viet Nam") },
    };
    for (const auto &row : table) {
        if (row.first == country) {
            *shown = row.second;
            return true;
        }
    }
    return false;
}

// Unlike countries, continents have no quiet fallback: a name without a row is logged and returned
// as its own shown text.
QPair<QString, QString> QSun::translateContinentName(const QString &continent)
{
    const QList<QPair<QString, QString>> table = {
        { QStringLiteral("Africa"), tr("Africa") },
        { QStringLiteral("Asia"), tr("Asia") },
        { QStringLiteral("Europe"), tr("Europe") },
        { QStringLiteral("North America"), tr("North America") },
        { QStringLiteral("Oceania"), tr("Oceania") },
        { QStringLiteral("South America"), tr("South America") },
    };
    for (const auto &row : table) {
        if (row.first == continent)
            return qMakePair(continent, row.second);
    }
    qWarning() << "Unkonw continent" << continent;
    return qMakePair(continent, continent);
}

QString QSun::getCityResume() const
{
    QString result = getCityName();
    QTime sunrise;
    QTime sunset;
    if (getCityDailySun(sunrise, sunset) != 0) {
        qDebug() << "bad getSunRiseData()";
        return result;
    }
    // Pads to two digits, so 6 becomes "06" and a finished line reads like "Name (Today, 06:12 -
    // 21:40)".
    const auto two = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    result += QStringLiteral(" (") + tr("Today")
            + QStringLiteral(", %1:%2 - %3:%4)")
                      .arg(two(sunrise.hour()), two(sunrise.minute()), two(sunset.hour()),
                           two(sunset.minute()));
    return result;
}

// Without sun times for today the result is empty, where getCityResume still gives the name. Each
// of the four extremes walks the whole year, so this costs far more than the short form.
QString QSun::getCityFullResume() const
{
    QTime sunrise;
    QTime sunset;
    if (getCityDailySun(sunrise, sunset) != 0) {
        qDebug() << "bad getSunRiseData()";
        return QString();
    }
    const QString tmpl = tr("<u>%1 - %2</u><br>- Today's sunrise: <i>%3</i><br>- Today's sunset: "
                            "<i>%4</i><br><br>- Earliest sunrise: <i>%5</i><br>- Latest sunset: "
                            "<i>%6</i><br><br>- Latest sunrise: <i>%7</i><br>- Earliest sunset: "
                            "<i>%8</i>");
    // one pass over the markers, so that no filled text is scanned again
    return tmpl.arg(getCityName(), shownCountryName(getCountryName()).second,
                    sunrise.toString(), sunset.toString(), dayTimeText(getEarliestSunrise()),
                    dayTimeText(getLatestSunset()), dayTimeText(getLatestSunrise()),
                    dayTimeText(getEarliestSunset()));
}

// A position outside the list returns false before `data` is touched. Failing weekly times return
// false after the city fields are written, so the record is complete only when the answer is true.
bool QSun::getSunApplicationData(int position, const QTimeZone &zone, SSunData &data,
                                 const QTextCodec *codec) const
{
    QTimeZone useZone = zone;
    // A negative position asks for the current city, and the object's own zone then replaces the
    // one passed in.
    if (position < 0) {
        position = myCity;
        useZone = m_zone;
    }
    if (!isInList(position)) {
        // a table for another city would be no answer: the caller chooses
        // what stands in for a city the list does not have
        qWarning() << "bad myCity";
        return false;
    }
    const sCity city = cityList.at(position);
    // text fields of the table default to Latin-1
    QTextCodec *textCodec = codec ? const_cast<QTextCodec *>(codec)
                                  : OvBytes::codecByName("ISO-8859-1");

    QByteArray &rec = data.bytes;
    // Starts from zeros each time, so bytes not written below are 0 and nothing of an earlier
    // record remains.
    rec = QByteArray(SSunData::kSize, '\0');
    OvBytes::putU8(rec, 0, 1);
    OvBytes::putU8(rec, 1, 0);
    OvBytes::putLe16(rec, kCityCountOffset, quint16(cityList.size()));
    OvBytes::putU8(rec, 4, 1);
    OvBytes::putU8(rec, 5, 1);
    // A zone west of Greenwich is stored in two's complement: -5 becomes 0xFB. This byte comes
    // from the city's entry, whereas the weekly times are computed with useZone.
    OvBytes::putU8(rec, kTimeZoneOffset, quint8(qint8(city.timeZone)));
    OvBytes::putU8(rec, 9, 0);
    OvBytes::putLe16(rec, kIdOffset, quint16(city.id));
    putDms(rec, kLatitudeOffset, city.latitude, 'N', 'S');
    // The letters set the sign rule for longitudes in the list: a positive one is written as W and
    // a negative one as E.
    putDms(rec, kLongitudeOffset, city.longitude, 'W', 'E');
    OvBytes::putText(rec, kQSunNameOffset, kLongTextWidth, city.name, textCodec);
    OvBytes::putText(rec, kCountryOffset, kLongTextWidth, city.country, textCodec);
    OvBytes::putText(rec, kContinentOffset, kLongTextWidth, city.continent, textCodec);
    OvBytes::putU8(rec, 136, 1);
    OvBytes::putU8(rec, 137, 2);
    // Country and name go in a second time, in fields of 20 bytes instead of 32, so a change to
    // either text has to reach both places.
    OvBytes::putText(rec, kShortCountryOffset, kShortTextWidth, city.country, textCodec);
    OvBytes::putU8(rec, 268, 1);
    OvBytes::putU8(rec, 269, 3);
    OvBytes::putText(rec, kShortNameOffset, kShortTextWidth, city.name, textCodec);

    // The year is the current one at the time of the call, so the same city can get a different
    // table next year.
    const QVector<QPair<QTime, QTime>> weeks
        = weeklySunTimes(OvClock::today().year(), city.latitude, city.longitude, useZone);
    if (weeks.isEmpty())
        return false;
    for (int week = 0; week < SSunData::kWeeks; ++week) {
        // Sunrise and sunset share the week's index but lie in separate blocks: week 3 has its
        // sunrise at 148 and 149, its sunset at 280 and 281.
        putHourMinute(rec, kSunriseOffset + 2 * week, weeks.at(week).first);
        putHourMinute(rec, kSunsetOffset + 2 * week, weeks.at(week).second);
    }
    return true;
}

bool QSun::getSunApplicationData(const QString &cityName, const QTimeZone &zone, SSunData &data,
                                 const QTextCodec *codec) const
{
    return getSunApplicationData(indexOfCity(cityName), zone, data, codec);
}
