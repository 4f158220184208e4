#ifndef MYSUNCOMP_H
#define MYSUNCOMP_H

#include <QDate>
#include <QTime>
#include <QTimeZone>

// Sunrise and sunset of one date at one place, from the low-precision solar
// position equations (two passes, refraction-corrected zenith of 90.833°).
// Latitudes are north positive, longitudes west positive; a fixed time zone
// is given in quarter hours west of UTC (UTC+1 is -4).
class MySunComp {
public:
    // Why a date at a high latitude has no sunrise and sunset.
    enum PolarCase {
        NotPolar,      // the sun rises and sets
        PolarDay,      // the sun stays above the horizon all day
        PolarNight     // the sun stays below the horizon all day
    };

    MySunComp() = delete;

    // Clock times of the zone; the UTC offset in force at local noon applies.
    static bool getSunRiseDataTz(const QDate &date, const double &latitude, const double &longitude,
                                 const QTimeZone &zone, QTime &sunrise, QTime &sunset);
    // Clock times of a fixed zone; dst is checked but does not move the times.
    static bool getSunRiseData(const QDate &date, const double &latitude, const double &longitude,
                               const int &timeZone, const int &dst, QTime &sunrise, QTime &sunset);

    // For a date without sunrise and sunset: whether the sun stays up or down,
    // and the clock time of the zone at which it culminates (null unless
    // polar). NotPolar for a date on which both times exist or for invalid
    // arguments.
    static PolarCase getPolarCaseTz(const QDate &date, const double &latitude, const double &longitude,
                                    const QTimeZone &zone, QTime &solarNoon);
};

#endif // MYSUNCOMP_H
