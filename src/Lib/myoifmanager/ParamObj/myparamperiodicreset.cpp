/*
 * Stores, describes and streams the periodic reset setting of a master. The granularity decides
 * which of the other fields count: usesValue and usesTime answer that from the numeric order of
 * the enum, so renumbering it would change both them and the stored format. Reading goes through
 * local variables and validateGranularity before the object is touched.
 */
#include "ParamObj/myparamperiodicreset.h"
#include "containers/mycontainerstream.h"

#include <QDebug>

namespace {
// Written first in the record; the reader compares it before it takes the remaining five bytes.
constexpr qint32 kMyParamPeriodicResetStreamVersion = 1;
} // namespace

MyParamPeriodicReset &MyParamPeriodicReset::operator=(const MyParamPeriodicReset &other)
{
    if (this != &other) {
        m_enabled = other.m_enabled;
        m_granularity = other.m_granularity;
        m_value = other.m_value;
        m_time = other.m_time;
    }
    return *this;
}

void MyParamPeriodicReset::setPeriod(quint8 value, Granularity granularity)
{
    m_value = value;
    m_granularity = granularity;
}

quint8 MyParamPeriodicReset::getPeriod(Granularity *granularity) const
{
    // The pointer is optional, so a caller that needs only the number can pass null.
    if (granularity)
        *granularity = m_granularity;
    return m_value;
}

MyParamPeriodicReset::Granularity MyParamPeriodicReset::validateGranularity(quint8 raw, bool *ok)
{
    // One comparison is enough because the enumerators run from 0 to 9 without a gap.
    const bool valid = raw <= Yearly;
    if (ok)
        *ok = valid;
    // Undefined is also the valid result for 0, so only ok tells the two apart: 0 gives Undefined
    // with true, 10 gives Undefined with false.
    return valid ? Granularity(raw) : Undefined;
}

QString MyParamPeriodicReset::getGranularityText(quint8 granularity)
{
    switch (granularity) {
    case Undefined: return QStringLiteral("Undefined");
    case Hours: return QStringLiteral("Hours");
    case Days: return QStringLiteral("Days");
    case Months: return QStringLiteral("Months");
    case Minutely: return QStringLiteral("Minutely");
    case Hourly: return QStringLiteral("Hourly");
    case Daily: return QStringLiteral("Daily");
    case Monthly: return QStringLiteral("Monthly");
    case Weekly: return QStringLiteral("Weekly");
    case Yearly: return QStringLiteral("Yearly");
    // A number outside the enum gives a null string, unlike 0, which has a text of its own.
    default: return QString();
    }
}

bool MyParamPeriodicReset::usesValue(quint8 granularity)
{
    // True for Hours, Days, Months, Monthly, Weekly and Yearly; false for Undefined, Minutely,
    // Hourly and Daily. Expects a number that validateGranularity accepts.
    return (granularity >= Hours && granularity <= Months) || granularity >= Monthly;
}

bool MyParamPeriodicReset::usesTime(quint8 granularity)
{
    // True from Daily upwards (6 to 9); Hours, Days and Months lie below and take no time of day.
    return granularity > Hourly;
}

bool MyParamPeriodicReset::operator==(const MyParamPeriodicReset &other) const
{
    return m_enabled == other.m_enabled && m_value == other.m_value && m_granularity == other.m_granularity
        && m_time == other.m_time;
}

void MyParamPeriodicReset::registerMetaTypes()
{
    // A granularity is the item data of the period combo boxes.
    qRegisterMetaType<MyParamPeriodicReset::Granularity>("MyParamPeriodicReset::Granularity");
    // The name is known once registered, so a second call returns here and does not register the
    // stream operators again.
    if (QMetaType::type("MyParamPeriodicReset") != QMetaType::UnknownType)
        return;
    qRegisterMetaType<MyParamPeriodicReset>("MyParamPeriodicReset");
    MyContainerStream::registerStreamOperators<MyParamPeriodicReset>("MyParamPeriodicReset");
}

QDataStream &operator<<(QDataStream &s, const MyParamPeriodicReset &p)
{
    // Only hour and minute are kept: 03:00:30 comes back as 03:00:00 and then compares unequal. An
    // invalid time has hour and minute -1, stored as 255, and reads back as invalid.
    s << kMyParamPeriodicResetStreamVersion << quint8(p.m_enabled ? 1 : 0) << p.m_value << quint8(p.m_granularity)
      << quint8(p.m_time.hour()) << quint8(p.m_time.minute());
    return s;
}

QDataStream &operator>>(QDataStream &s, MyParamPeriodicReset &p)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != kMyParamPeriodicResetStreamVersion) {
        qDebug() << "!! version of MyParamPeriodicReset not handled" << version;
        return s;
    }
    quint8 enabled = 0, value = 0, granularity = 0, hour = 0, minute = 0;
    s >> enabled >> value >> granularity >> hour >> minute;
    // A truncated record ends here with p unchanged.
    if (s.status() != QDataStream::Ok)
        return s;
    bool ok = false;
    const MyParamPeriodicReset::Granularity checked = MyParamPeriodicReset::validateGranularity(granularity, &ok);
    if (!ok) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    p.m_enabled = enabled != 0;
    p.m_granularity = checked;
    p.m_value = value;
    p.m_time = QTime(hour, minute);
    return s;
}
