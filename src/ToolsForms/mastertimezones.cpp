#include "mastertimezones.h"

#include <QFile>
#include <QSet>
#include <QTextStream>
#include <QTimeZone>

static void initMasterTimeZonesResource()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(timezones);
        return true;
    }();
    Q_UNUSED(done)
}

QStringList MasterTimeZones::supported()
{
    initMasterTimeZonesResource();
    QStringList zones;
    QFile file(QStringLiteral(":/docs/ohuv02-tz.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return zones;
    QTextStream in(&file);
    while (in.status() == QTextStream::Ok) {
        const QString line = in.readLine();
        if (line.isNull())
            break;
        zones << line;
    }
    return zones;
}

QList<QByteArray> MasterTimeZones::offered()
{
    const QStringList list = supported();
    const QSet<QString> known(list.cbegin(), list.cend());
    QList<QByteArray> zones;
    for (const QByteArray &id : QTimeZone::availableTimeZoneIds()) {
        if (known.contains(QString::fromLatin1(id)))
            zones << id;
    }
    return zones;
}
