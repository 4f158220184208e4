#include "mytemperatureconversions.h"

#include <QtMath>

// Read through hoursToMinutes, which undoes minutesToHours exactly: a text
// of the decimal digits would show some two-decimal hours a minute early.
QString hoursToText(double hours)
{
    const int minutes = hoursToMinutes(hours);
    return QString::number(minutes / 60) + QLatin1Char(':') + QStringLiteral("%1").arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString temperatureToText(double temperature)
{
    return temperatureToShortText(temperature) + QStringLiteral(" °C");
}

QString temperatureToShortText(double temperature)
{
    return QString::number(temperature, 'G', 3);
}

double minutesToHours(int minutes)
{
    return minutes / 60 + qCeil(double(minutes % 60) / 60.0 * 100.0) / 100.0;
}

int hoursToMinutes(double hours)
{
    // The fraction of two-decimal hours is not exact in binary (1.15 h is
    // 1.1499...), so a hair is added before truncating to keep 69 minutes.
    const int whole = int(hours);
    return whole * 60 + int((hours - whole) * 60 + 1e-6);
}

double timeToHours(const QTime &time)
{
    return time.hour() + time.minute() / 60.0;
}

double slotTimeToHours(const QTime &time)
{
    return minutesToHours(time.hour() * 60 + time.minute());
}

int roundToStep(int step, int value)
{
    if (step <= 0)
        return value;
    const int lower = step * (value / step);
    return lower + step / 2.0 >= value ? lower : lower + step;
}

double snapTime(double hours, int timeStep)
{
    int minutes = 0;
    if (hours >= TemperatureChart::kDayHours)
        minutes = 1440;
    else if (hours > 0)
        minutes = hoursToMinutes(hours);
    return minutesToHours(roundToStep(timeStep, minutes));
}

double snapTemperature(double temperature, int temperatureStep)
{
    int value = int(temperature);
    if (temperature <= TemperatureChart::kMinTemperature)
        value = int(TemperatureChart::kMinTemperature);
    else if (temperature >= TemperatureChart::kMaxTemperature)
        value = int(TemperatureChart::kMaxTemperature);
    return roundToStep(temperatureStep, value);
}

QPointF clampPoint(const QPointF &point)
{
    return QPointF(qBound(0.0, point.x(), TemperatureChart::kDayHours),
                   qBound(TemperatureChart::kMinTemperature, point.y(), TemperatureChart::kMaxTemperature));
}
