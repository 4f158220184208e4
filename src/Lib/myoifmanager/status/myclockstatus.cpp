#include "containers/mycontainerstream.h"
#include "status/myclockstatus.h"

#include "IoObj/qhorlobj.h"
#include "Tools/mystreamlist.h"

MyClockStatus::MyClockStatus()
{
    registerMetaTypes();
}

MyClockStatus::MyClockStatus(const QHorlObj &clock)
    : m_time(clock.getTime(false)),
      m_weekDayMask(clock.getDaysOfWeek() & 0x7F),
      m_day(clock.getDay()),
      m_month(clock.getMonth()),
      m_year(clock.getYear()),
      m_enable(clock.getDaysOfWeek() & 0x80)
{
    registerMetaTypes();
}

void MyClockStatus::registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<MyClockStatus>("MyClockStatus");
        qRegisterMetaType<MyClockStatus *>("MyClockStatus *");
        qRegisterMetaType<QSharedPointer<MyClockStatus>>("QSharedPointer<MyClockStatus>");
        qRegisterMetaType<const MyClockStatus *>("const MyClockStatus *");
        qRegisterMetaType<QList<MyClockStatus>>("QList<MyClockStatus>");
        qRegisterMetaType<QList<MyClockStatus *>>("QList<MyClockStatus *>");
        qRegisterMetaType<QList<QSharedPointer<MyClockStatus>>>("QList<QSharedPointer<MyClockStatus>>");
        MyContainerStream::registerStreamOperators<MyClockStatus>("MyClockStatus");
        MyContainerStream::registerListStreamOperators<MyClockStatus>("QList<MyClockStatus>");
        return true;
    }();
    Q_UNUSED(registered)
}

bool MyClockStatus::operator==(const MyClockStatus &other) const
{
    return m_time == other.m_time && m_enable == other.m_enable && m_weekDayMask == other.m_weekDayMask &&
           m_day == other.m_day && m_month == other.m_month && m_year == other.m_year;
}

QDataStream &operator<<(QDataStream &s, const MyClockStatus &v)
{
    s << MyClockStatus::kStreamVersion << v.m_time << v.m_enable << qint8(v.m_weekDayMask) << qint8(v.m_day)
      << qint8(v.m_month) << qint8(v.m_year);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyClockStatus &v)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != MyClockStatus::kStreamVersion) {
        qDebug() << "!! version of MyClockStatus not handled" << quint32(version);
        return s;
    }
    QTime time;
    bool enable = false;
    qint8 mask = 0;
    qint8 day = 0;
    qint8 month = 0;
    qint8 year = 0;
    s >> time >> enable >> mask >> day >> month >> year;
    // a record cut short by the peer would otherwise read as zeros
    if (s.status() != QDataStream::Ok)
        return s;
    v.m_time = time;
    v.m_enable = enable;
    v.m_weekDayMask = quint8(mask);
    v.m_day = quint8(day);
    v.m_month = quint8(month);
    v.m_year = quint8(year);
    return s;
}

QDebug operator<<(QDebug d, const MyClockStatus &v)
{
    QDebugStateSaver saver(d);
    d.nospace() << "Time:" << v.m_time << ", enable:" << (v.m_enable ? "true" : "false")
                << ", weekDayMask:" << int(v.m_weekDayMask) << ", day mask:" << int(v.m_day)
                << ", month mask:" << int(v.m_month) << ", year mask:" << int(v.m_year);
    return d;
}

QDataStream &operator<<(QDataStream &s, const QList<MyClockStatus> &list)
{
    return MyStreamList::write(s, list);
}

QDataStream &operator>>(QDataStream &s, QList<MyClockStatus> &list)
{
    // version, time, enable and four bytes
    return MyStreamList::read(s, list, 4 + 4 + 1 + 4);
}
