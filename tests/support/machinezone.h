#ifndef MACHINEZONE_H
#define MACHINEZONE_H

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

// What `make` returns when the machine's zone is `zone` (the TZ variable),
// with TZ put back as it was afterwards: a test never depends on the zone of
// the machine it runs on.
template <typename F>
auto withMachineZone(const QByteArray &zone, F make) -> decltype(make())
{
    const QByteArray kept = qgetenv("TZ");
    const bool had = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", zone);
    tzset();
    auto made = make();
    if (had)
        qputenv("TZ", kept);
    else
        qunsetenv("TZ");
    tzset();
    return made;
}

#endif // MACHINEZONE_H
