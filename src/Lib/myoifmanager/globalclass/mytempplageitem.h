/*
 * Declares a small value type that pairs a temperature with a start time. A slot has no end of its
 * own; MyTempProfileItem finds it from the next slot in its list.
 */
#ifndef MYTEMPPLAGEITEM_H
#define MYTEMPPLAGEITEM_H

#include <QDataStream>
#include <QDebug>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QTime>

// One time slot of a temperature profile: the set point that holds from its
// start time on.
class MyTempPlageItem
{
    Q_GADGET
public:
    // Also registers the meta types; the defaulted copy constructor does not.
    MyTempPlageItem();
    MyTempPlageItem(const MyTempPlageItem &other) = default;
    MyTempPlageItem &operator=(const MyTempPlageItem &other) = default;

    double getTemp() const { return m_temperature; }
    void setTemp(const double &temperature) { m_temperature = temperature; }
    QTime getTime() const { return m_startTime; }
    void setTime(const QTime &time) { m_startTime = time; }

    bool operator==(const MyTempPlageItem &other) const;
    bool operator!=(const MyTempPlageItem &other) const { return !(*this == other); }

    // May be called repeatedly, as only the first call registers. MyTempProfileItem calls it
    // before registering its own types.
    static void registerMetaTypes();

    friend QDataStream &operator<<(QDataStream &s, const MyTempPlageItem &slot);
    friend QDataStream &operator>>(QDataStream &s, MyTempPlageItem &slot);
    friend QDebug operator<<(QDebug d, const MyTempPlageItem &slot);

private:
    double m_temperature = 0.0;
    // Null until set; a profile sorts a null time ahead of midnight.
    QTime m_startTime;
};

Q_DECLARE_METATYPE(MyTempPlageItem)
Q_DECLARE_METATYPE(MyTempPlageItem *)
Q_DECLARE_METATYPE(const MyTempPlageItem *)
Q_DECLARE_METATYPE(QSharedPointer<MyTempPlageItem>)
Q_DECLARE_METATYPE(QList<MyTempPlageItem *>)
Q_DECLARE_METATYPE(QList<QSharedPointer<MyTempPlageItem>>)

#endif // MYTEMPPLAGEITEM_H
