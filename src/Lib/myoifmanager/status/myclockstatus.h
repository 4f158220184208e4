#ifndef MYCLOCKSTATUS_H
#define MYCLOCKSTATUS_H

#include <QDataStream>
#include <QDebug>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QTime>

class QHorlObj;

// The live state of a clock as the master reports it (status kind 45).
class MyClockStatus
{
public:
    static constexpr qint32 kStreamVersion = 1;

    MyClockStatus();
    // The clock's present settings: bit 7 of its day byte is the enable flag.
    explicit MyClockStatus(const QHorlObj &clock);

    QTime getTime() const { return m_time; }
    void setTime(const QTime &time) { m_time = time; }
    quint8 getWeekDayMask() const { return m_weekDayMask; }
    void setWeekDayMask(quint8 mask) { m_weekDayMask = mask; }
    quint8 getDay() const { return m_day; }
    void setDay(quint8 day) { m_day = day; }
    quint8 getMonth() const { return m_month; }
    void setMonth(quint8 month) { m_month = month; }
    quint8 getYear() const { return m_year; }
    void setYear(quint8 year) { m_year = year; }
    bool isEnable() const { return m_enable; }
    void setEnable(bool on) { m_enable = on; }

    bool operator==(const MyClockStatus &other) const;
    bool operator!=(const MyClockStatus &other) const { return !(*this == other); }

    static void registerMetaTypes();

    friend QDataStream &operator<<(QDataStream &s, const MyClockStatus &v);
    friend QDataStream &operator>>(QDataStream &s, MyClockStatus &v);
    friend QDebug operator<<(QDebug d, const MyClockStatus &v);

private:
    QTime m_time;
    quint8 m_weekDayMask = 0;
    quint8 m_day = 0;
    quint8 m_month = 0;
    quint8 m_year = 0;
    bool m_enable = false;
};

QDataStream &operator<<(QDataStream &s, const QList<MyClockStatus> &list);
QDataStream &operator>>(QDataStream &s, QList<MyClockStatus> &list);

Q_DECLARE_METATYPE(MyClockStatus)
Q_DECLARE_METATYPE(MyClockStatus *)
Q_DECLARE_METATYPE(const MyClockStatus *)
Q_DECLARE_METATYPE(QSharedPointer<MyClockStatus>)

#endif // MYCLOCKSTATUS_H
