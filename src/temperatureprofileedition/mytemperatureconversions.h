#ifndef MYTEMPERATURECONVERSIONS_H
#define MYTEMPERATURECONVERSIONS_H

#include <QPointF>
#include <QString>
#include <QTime>

// Day chart coordinates: a time is a double in hours (7.5 is 07:30) from 0 to
// 24, a temperature a double in degrees bounded to -20 .. 100.
namespace TemperatureChart {
constexpr double kMinTemperature = -20.0;
constexpr double kMaxTemperature = 100.0;
constexpr double kDayHours = 24.0;
} // namespace TemperatureChart

// "7:30" for 7.5: hours not padded, two-digit minutes.
QString hoursToText(double hours);
// "21.5 °C": three significant digits.
QString temperatureToText(double temperature);
// The number alone, as temperatures are compared.
QString temperatureToShortText(double temperature);
// Hours kept with two decimals rounded up, so that hoursToMinutes gives the
// same minutes back (5 min is 0.09 h).
double minutesToHours(int minutes);
int hoursToMinutes(double hours);
double timeToHours(const QTime &time);
// A slot's start as the chart keeps it: the two-decimal hours of its minutes,
// which hoursToText and getStartQTime read back as the same minutes.
double slotTimeToHours(const QTime &time);
// The multiple of step nearest to value, halfway rounded towards zero.
int roundToStep(int step, int value);

// Snapping to the chart's steps (minutes and whole degrees).
double snapTime(double hours, int timeStep);
double snapTemperature(double temperature, int temperatureStep);
QPointF clampPoint(const QPointF &point);

#endif // MYTEMPERATURECONVERSIONS_H
