/*
 * Computes sunrise, sunset and solar noon in minutes after 00:00 UTC and turns them into clock
 * times as the last step. The public methods check their arguments, riseAndSet converts the date
 * to Julian centuries and runs eventMinutes once per event, and clockTime adds the zone's offset.
 * A polar result in either pass ends the calculation without times. Angles are held in degrees and
 * converted by rad where a trigonometric function needs them. No state is kept between calls.
 */
#include "Tools/mysuncomp.h"

#include <QDateTime>
#include <QtDebug>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kJ2000 = 2451545;
constexpr double kDaysPerCentury = 36525;
// cosine of the 90.833° zenith distance: the sun's upper limb on the horizon,
// refraction included
constexpr double kCosZenith = -0.01453808050249674;
constexpr qint64 kSecondsPerDay = 86400;

double rad(double x) { return x * kPi / 180; }
double deg(double x) { return x * 180 / kPi; }

// Equation of time (minutes) and declination (degrees) at t Julian centuries.
struct SolarTerms {
    // Positive when the sun is ahead of the mean clock, so it is subtracted: +10 puts solar noon
    // at longitude 0 at 710 minutes, 11:50 UTC.
    double equationOfTime;
    double declination;
};

// Corrects the mean longitude l0 to the apparent longitude lambda, then combines that with the
// tilt eps of the earth's axis to get the declination. t is negative for dates before 2000.
SolarTerms solarTerms(double t)
{
    double l0 = 280.46646 + t * (36000.76983 + 0.0003032 * t);
    // Because of trunc, a value such as 360.5 stays as it is; this does not matter, since l0 is
    // used only inside sines and cosines. The loops take about 100 turns per century away from
    // 2000.
    while (std::trunc(l0) > 360)
        l0 -= 360;
    while (l0 < 0)
        l0 += 360;
    const double m = 357.52911 + t * (35999.05029 - 0.0001537 * t);
    const double e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
    const double c = std::sin(rad(m)) * (1.914602 - t * (0.004817 + 0.000014 * t))
            + std::sin(2 * rad(m)) * (0.019993 - 0.000101 * t)
            + std::sin(3 * rad(m)) * 0.000289;
    const double omega = 125.04 - 1934.136 * t;
    const double lambda = (l0 + c) - 0.00569 - 0.00478 * std::sin(rad(omega));
    const double eps0 = 23 + (26 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60;
    const double eps = eps0 + 0.00256 * std::cos(rad(omega));
    const double decl = deg(std::asin(std::sin(rad(eps)) * std::sin(rad(lambda))));
    const double y = std::pow(std::tan(rad(eps) / 2), 2);
    // The bracketed sum is in radians; deg and the factor 4 turn it into minutes, as 360 degrees
    // correspond to 1440 minutes.
    const double eot = 4 * deg(y * std::sin(2 * rad(l0)) - 2 * e * std::sin(rad(m))
                               + 4 * e * y * std::sin(rad(m)) * std::cos(2 * rad(l0))
                               - 0.5 * y * y * std::sin(4 * rad(l0))
                               - 1.25 * e * e * std::sin(2 * rad(m)));
    return { eot, decl };
}

// The argument of acos for the hour angle; outside -1..1 the sun does not
// cross the horizon that day.
double hourAngleCosine(double latitude, double declination)
{
    // At latitude 0 and declination 0 this gives about -0.0145, an hour angle of 90.833 degrees,
    // so the day is slightly longer than 12 hours.
    return kCosZenith / (std::cos(rad(latitude)) * std::cos(rad(declination)))
            - std::tan(rad(latitude)) * std::tan(rad(declination));
}

MySunComp::PolarCase polarCaseOf(double cosH)
{
    // Has to be checked before acos, which gives NaN outside -1..1. At latitude 70, a declination
    // of -23.44 gives about 1.14 (night) and +23.44 about -1.24 (day).
    if (cosH > 1)
        return MySunComp::PolarNight;
    if (cosH < -1)
        return MySunComp::PolarDay;
    return MySunComp::NotPolar;
}

// One event (sign +1 sunrise, -1 sunset), two passes; minutes after 00:00 UTC.
MySunComp::PolarCase eventMinutes(double t, double latitude, double longitude, double sign, double &minutes)
{
    SolarTerms terms = solarTerms(t);
    double cosH = hourAngleCosine(latitude, terms.declination);
    if (polarCaseOf(cosH) != MySunComp::NotPolar)
        return polarCaseOf(cosH);
    // 720 is noon, and the earth turns one degree in 4 minutes. With longitude 0, an hour angle of
    // 90 and no equation of time, sign +1 gives 360 (06:00) and -1 gives 1080 (18:00).
    const double t1 = 720 + 4 * (longitude - sign * deg(std::acos(cosH))) - terms.equationOfTime;

    // Shifts t by the first estimate as a fraction of a day (360 minutes are 0.25), so the second
    // pass uses the declination and equation of time of the shifted moment.
    const double t2 = ((t * kDaysPerCentury + kJ2000) + t1 / 1440 - kJ2000) / kDaysPerCentury;
    terms = solarTerms(t2);
    cosH = hourAngleCosine(latitude, terms.declination);
    // The shifted declination can carry a borderline date across the polar limit, so the test is
    // repeated; minutes then stays unwritten.
    if (polarCaseOf(cosH) != MySunComp::NotPolar)
        return polarCaseOf(cosH);
    minutes = 720 + 4 * (longitude - sign * deg(std::acos(cosH))) - terms.equationOfTime;
    return MySunComp::NotPolar;
}

double centuriesOf(const QDate &date)
{
    return (double(date.toJulianDay()) - kJ2000) / kDaysPerCentury;
}

QTime clockTime(double minutesUtc, qint64 offsetSeconds)
{
    const qint64 s = qint64(minutesUtc * 60) + offsetSeconds;
    // The minutes can fall outside 0..1440 far from longitude 0, and % keeps the sign of a
    // negative value, hence the second modulo: -600 seconds become 85800, which is 23:50. The
    // change of date is not reported.
    const qint64 inDay = ((s % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
    return QTime::fromMSecsSinceStartOfDay(int(inDay * 1000));
}

qint64 offsetAtLocalNoon(const QDate &date, const QTimeZone &zone)
{
    // One offset serves both events. If the clocks change early in the morning, noon already has
    // the new offset.
    return QDateTime(date, QTime(12, 0), zone).offsetFromUtc();
}

// Both times in minutes after 00:00 UTC, or the reason there are none.
MySunComp::PolarCase riseAndSet(const QDate &date, double latitude, double longitude,
                                double &rise, double &set)
{
    const double t = centuriesOf(date);
    const MySunComp::PolarCase riseCase = eventMinutes(t, latitude, longitude, 1, rise);
    if (riseCase != MySunComp::NotPolar)
        return riseCase;
    // Sunset can still turn out polar after rise has been written, so callers must go by the
    // result and not by the values.
    return eventMinutes(t, latitude, longitude, -1, set);
}

bool coordinatesValid(double latitude, double longitude)
{
    // The negated range also rejects NaN, for which both comparisons are false.
    if (!(latitude >= -90 && latitude <= 90)) {
        qDebug() << "Bad Latitude value";
        return false;
    }
    if (!(longitude >= -180 && longitude <= 180)) {
        qDebug() << "Bad longitude value";
        return false;
    }
    return true;
}

bool computeTimes(const QDate &date, double latitude, double longitude, qint64 offsetSeconds,
                  QTime &sunrise, QTime &sunset)
{
    double rise = 0;
    double set = 0;
    if (riseAndSet(date, latitude, longitude, rise, set) != MySunComp::NotPolar) {
        qDebug().noquote() << "No sunrise or sunset on" << date.toString(Qt::ISODate)
                           << "at latitude" << latitude;
        return false;
    }
    sunrise = clockTime(rise, offsetSeconds);
    sunset = clockTime(set, offsetSeconds);
    return true;
}

} // namespace

bool MySunComp::getSunRiseDataTz(const QDate &date, const double &latitude, const double &longitude,
                                 const QTimeZone &zone, QTime &sunrise, QTime &sunset)
{
    // Cleared before the checks, so a refused argument or a polar date leaves null times.
    sunrise = QTime();
    sunset = QTime();
    if (!zone.isValid()) {
        qDebug() << "Invalid Tz";
        return false;
    }
    if (!date.isValid()) {
        qDebug() << "Invalid date";
        return false;
    }
    if (!coordinatesValid(latitude, longitude))
        return false;
    return computeTimes(date, latitude, longitude, offsetAtLocalNoon(date, zone), sunrise, sunset);
}

bool MySunComp::getSunRiseData(const QDate &date, const double &latitude, const double &longitude,
                               const int &timeZone, const int &dst, QTime &sunrise, QTime &sunset)
{
    sunrise = QTime();
    sunset = QTime();
    if (!date.isValid()) {
        qDebug() << "Invalid date";
        return false;
    }
    if (!coordinatesValid(latitude, longitude))
        return false;
    // 48 quarter hours are 12 hours, so a zone such as UTC+13 is refused here. An accepted -4
    // becomes +3600 seconds below.
    if (timeZone < -48 || timeZone > 48) {
        qDebug() << "Bad timeZone value";
        return false;
    }
    if (dst < -1 || dst > 1) {
        qDebug() << "Bad dst value";
        return false;
    }
    // quarter hours west of UTC: the clock is behind UTC by that much
    return computeTimes(date, latitude, longitude, -qint64(timeZone) * 900, sunrise, sunset);
}

MySunComp::PolarCase MySunComp::getPolarCaseTz(const QDate &date, const double &latitude,
                                               const double &longitude, const QTimeZone &zone,
                                               QTime &solarNoon)
{
    // Stays null for bad arguments and for ordinary dates, which both return NotPolar.
    solarNoon = QTime();
    if (!zone.isValid() || !date.isValid() || !(latitude >= -90 && latitude <= 90)
        || !(longitude >= -180 && longitude <= 180))
        return NotPolar;
    double rise = 0;
    double set = 0;
    const PolarCase polar = riseAndSet(date, latitude, longitude, rise, set);
    if (polar == NotPolar)
        return NotPolar;

    // culmination: the hour angle is zero, two passes as for the events
    const double t = centuriesOf(date);
    // Latitude plays no part here. Longitude -15, which is 15 degrees east, gives 660 minutes or
    // 11:00 UTC before the equation of time is subtracted.
    const double firstPass = 720 + 4 * longitude - solarTerms(t).equationOfTime;
    const double t2 = ((t * kDaysPerCentury + kJ2000) + firstPass / 1440 - kJ2000) / kDaysPerCentury;
    const double noon = 720 + 4 * longitude - solarTerms(t2).equationOfTime;
    solarNoon = clockTime(noon, offsetAtLocalNoon(date, zone));
    return polar;
}
