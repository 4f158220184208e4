/*
 * Provides clocks that follow sunrise or sunset, with the day's times kept in one cache for all of
 * them. Constructors and setSun force a computation, while getTime(false) reuses the cache until
 * the date changes. The offset is kept apart from the sun time: it appears in the description and
 * in the packed record field, but getTime does not add it. Setters of a system clock ignore the
 * call without telling the caller.
 */
#include "IoObj/myhorlastroobj.h"

#include <QDebug>

#include "ovbytes.h"
#include "ovclock.h"

namespace {
// Today's sun times, computed by the astronomical clock that asked last.
struct SunCache {
    QDate date;
    QTime sunrise;
    QTime sunset;
};
SunCache &sunCache()
{
    // A function-local static is built on first use, so it does not depend on the order in which
    // other static objects are set up.
    static SunCache cache;
    return cache;
}
} // namespace

void MyHorlAstroObj::resetSunCache()
{
    sunCache() = SunCache();
}

MyHorlAstroObj::MyHorlAstroObj(quint8 kind, const QString &cityName, const QTimeZone &zone, bool system)
    : QHorlObj(kind), m_sun(cityName, zone)
{
    // With a wrong kind the constructor stops early, leaving the name and system flag as the base
    // class set them.
    if (kind != KindSunrise && kind != KindSunset) {
        qWarning() << "Error wrong type of clock got this: " << kind;
        return;
    }
    m_name = kind == KindSunrise ? QHorlObj::tr("Sunrise clock") : QHorlObj::tr("Sunset clock");
    m_systemClock = system;
    // The result is dropped: the call is made to refresh the shared cache with this clock's sun.
    getTime(true);
}

MyHorlAstroObj::MyHorlAstroObj(const THorloge *record, const QTextCodec *codec, const QString &cityName,
                               const QTimeZone &zone)
    : QHorlObj(record, codec), m_sun(cityName, zone)
{
    if (!record)
        return;
    // A field of 0x8E10 has bit 15 set and 0x0E10 = 3600 below it, which means one hour before the
    // sun time.
    const quint16 field = OvBytes::getLe16(record->bytes(), THorloge::AstroOffset);
    m_before = field & kBeforeBit;
    m_timeOffset = field & kOffsetMask;
    getTime(true);
}

MyHorlAstroObj::~MyHorlAstroObj() = default;

QTime MyHorlAstroObj::getTime(bool recompute) const
{
    SunCache &cache = sunCache();
    // An invalid date marks the cache as stale, so the test below is sure to compute again.
    if (recompute)
        cache.date = QDate();
    const QDate today = OvClock::today();
    // The validity test covers the case where both dates are invalid and therefore compare equal.
    if (today != cache.date || !cache.date.isValid()) {
        // The copies start from the last cached times, so a time that the computation does not set
        // keeps its earlier value.
        QTime sunrise = cache.sunrise;
        QTime sunset = cache.sunset;
        const int result = m_sun.getCityDailySun(sunrise, sunset);
        cache.sunrise = sunrise;
        cache.sunset = sunset;
        // only a successful computation stands for the whole day; after a
        // failure the next call asks again
        cache.date = result == 0 ? today : QDate();
    }
    // Every kind other than sunset gets the sunrise time.
    return m_kind == KindSunset ? cache.sunset : cache.sunrise;
}

QString MyHorlAstroObj::getOffsetText() const
{
    // A zero offset needs no text, and one above 8 hours is not shown although it stays stored.
    if (m_timeOffset < 1 || m_timeOffset > kMaxShownOffset)
        return QString();
    // 5400 seconds with the before flag gives " -01h30". Left-over seconds are cut off, so 5430
    // shows the same.
    const QTime shown = QTime(0, 0, 0).addSecs(m_timeOffset);
    return QHorlObj::tr(" %1%2h%3")
        .arg(m_before ? QStringLiteral("-") : QStringLiteral("+"), shown.toString(QStringLiteral("HH")),
             shown.toString(QStringLiteral("mm")));
}

QString MyHorlAstroObj::getDescription() const
{
    QString text;
    const QString time = getTime(false).toString(QStringLiteral("HH:mm:ss"));
    if (m_kind == KindSunrise || m_kind == KindSunset) {
        text = m_name + QStringLiteral(" [") + (m_kind == KindSunrise ? tr("Sunrise") : tr("Sunset")) +
               QLatin1Char(' ') + time + getOffsetText() + QStringLiteral("]") + getDaysOfWeekText();
    } else {
        text = QStringLiteral("%1 [%2]%3").arg(m_name, time, getDaysOfWeekText());
    }
    if (m_systemClock)
        text += QStringLiteral(" [%1]").arg(tr("System"));
    return text;
}

// The time comes from the sun computation and the kind from construction, so values passed to
// these two setters are dropped.
void MyHorlAstroObj::setTime(QTime) {}
void MyHorlAstroObj::setOvTable(quint8) {}

void MyHorlAstroObj::setDaysOfWeek(quint8 days)
{
    if (!m_systemClock)
        QHorlObj::setDaysOfWeek(days);
}

void MyHorlAstroObj::setDay(quint8 day)
{
    if (!m_systemClock)
        QHorlObj::setDay(day);
}

void MyHorlAstroObj::setMonth(quint8 month)
{
    if (!m_systemClock)
        QHorlObj::setMonth(month);
}

void MyHorlAstroObj::setYear(quint8 year)
{
    if (!m_systemClock)
        QHorlObj::setYear(year);
}

void MyHorlAstroObj::setActive(quint8 active)
{
    if (!m_systemClock)
        QHorlObj::setActive(active);
}

MyStatusData MyHorlAstroObj::updateStatus(MyStatusData)
{
    // The incoming status is ignored and a default one returned.
    return MyStatusData();
}

void MyHorlAstroObj::setSun(const QSun &sun)
{
    m_sun = sun;
    // The cache may already be valid for today with the times of the former sun, so it has to be
    // computed again.
    getTime(true);
}

quint16 MyHorlAstroObj::getRecordOffsetField() const
{
    // The mask keeps a large offset out of the direction bit: 40000 is 0x9C40 and is written as
    // 0x1C40, or 7232.
    return quint16((m_timeOffset & kOffsetMask) | (m_before ? kBeforeBit : 0));
}
