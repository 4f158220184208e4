#ifndef STATUSAGE_H
#define STATUSAGE_H

#include <QString>

// How long ago a module reported its update status: m:ss, with the hours in
// front (h:mm:ss) from one hour on, so the minutes never wrap unseen.
inline QString statusAgeText(qint64 seconds)
{
    if (seconds < 0)
        seconds = 0;
    const qint64 hours = seconds / 3600;
    const QString minutesAndSeconds = QStringLiteral("%1:%2")
                                          .arg((seconds / 60) % 60, hours ? 2 : 1, 10, QLatin1Char('0'))
                                          .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return hours ? QStringLiteral("%1:%2").arg(hours).arg(minutesAndSeconds) : minutesAndSeconds;
}

#endif // STATUSAGE_H
