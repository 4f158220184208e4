#ifndef MASTERTIMEZONES_H
#define MASTERTIMEZONES_H

#include <QByteArray>
#include <QList>
#include <QStringList>

// The time zones a master can be set to: the list its firmware was built
// with (":/docs/ohuv02-tz.txt"), as far as this machine knows them too.
class MasterTimeZones {
public:
    // The identifiers of the list, in its order.
    static QStringList supported();
    // Those of QTimeZone::availableTimeZoneIds() that the master supports,
    // in the order that call gives them.
    static QList<QByteArray> offered();
};

#endif // MASTERTIMEZONES_H
