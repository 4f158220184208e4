#ifndef OVCLOCK_H
#define OVCLOCK_H

#include <QDateTime>
#include <functional>

// The one place the program reads the current date and time. Tests replace
// the source to make dates, time windows and sun times deterministic.
class OvClock {
public:
    using Source = std::function<QDateTime()>;

    static QDateTime now();
    static QDate today() { return now().date(); }

    // Replaces the time source; an empty source restores the system clock.
    static void setSource(Source source);
    // Fixes the clock at one instant.
    static void setFixed(const QDateTime &instant);
    static void reset() { setSource(Source()); }
};

#endif // OVCLOCK_H
