#ifndef MYPARAMPERIODICRESET_H
#define MYPARAMPERIODICRESET_H

#include <QDataStream>
#include <QMetaType>
#include <QString>
#include <QTime>

// When a master resets itself periodically: on or off, the kind of period
// and its number, and the time of day of the reset.
class MyParamPeriodicReset
{
public:
    enum Granularity : quint8 {
        Undefined = 0,
        Hours = 1,
        Days = 2,
        Months = 3,
        Minutely = 4,
        Hourly = 5,
        Daily = 6,
        Monthly = 7,
        Weekly = 8,
        Yearly = 9
    };

    MyParamPeriodicReset() = default;
    MyParamPeriodicReset(const MyParamPeriodicReset &other) = default;
    MyParamPeriodicReset &operator=(const MyParamPeriodicReset &other);

    void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }
    void setPeriod(quint8 value, Granularity granularity);
    // The value; `granularity` (may be null) receives the kind of period.
    quint8 getPeriod(Granularity *granularity) const;
    void setTime(const QTime &time) { m_time = time; }
    QTime getTime() const { return m_time; }

    static Granularity validateGranularity(quint8 raw, bool *ok);
    static QString getGranularityText(quint8 granularity);
    // Whether the period's number, and its time of day, mean anything for
    // a granularity.
    static bool usesValue(quint8 granularity);
    static bool usesTime(quint8 granularity);

    bool operator==(const MyParamPeriodicReset &other) const;
    bool operator!=(const MyParamPeriodicReset &other) const { return !(*this == other); }

    static void registerMetaTypes();

    friend QDataStream &operator<<(QDataStream &s, const MyParamPeriodicReset &p);
    friend QDataStream &operator>>(QDataStream &s, MyParamPeriodicReset &p);

private:
    bool m_enabled = false;
    Granularity m_granularity = Undefined;
    quint8 m_value = 0;
    QTime m_time = QTime(3, 0);
};

Q_DECLARE_METATYPE(MyParamPeriodicReset)
Q_DECLARE_METATYPE(MyParamPeriodicReset::Granularity)

#endif // MYPARAMPERIODICRESET_H
