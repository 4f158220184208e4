#ifndef MYTEMPPROFILEITEM_H
#define MYTEMPPROFILEITEM_H

#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSharedData>
#include <QSharedPointer>
#include <QString>

#include "globalclass/mytempplageitem.h"

// The day programme of a thermostat: time slots in ascending start time.
// Shared through QExplicitlySharedDataPointer, so a change made by one holder
// (the editor, a sensor, the global data) is seen by all.
class MyTempProfileItem : public QSharedData
{
    Q_GADGET
public:
    MyTempProfileItem();
    MyTempProfileItem(const MyTempProfileItem &other);
    MyTempProfileItem &operator=(const MyTempProfileItem &other);

    int getId() const { return m_id; }
    void setId(const int &id) { m_id = id; }
    int getOv2Offset() const { return m_ov2Offset; }
    void setOv2Offset(const int &offset) { m_ov2Offset = offset; }
    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QDateTime getLastModification() const { return m_lastModification; }
    void setLastModification(const QDateTime &when) { m_lastModification = when; }

    int getNumberOfPlage() const { return m_plages.size(); }
    const QList<MyTempPlageItem> &getPlages() const { return m_plages; }
    MyTempPlageItem getPlage(int index, bool *ok) const;
    void setPlages(const QList<MyTempPlageItem> &plages);
    // Keeps the list in start-time order with one slot per start time.
    void addPlage(const MyTempPlageItem &plage);
    void clearPlages();

    // The set point in force at a time of day; 0.0 without slots.
    double getSetPoint(const QTime &time) const;
    // The same, with the time until which it holds in result's start time.
    // With timeOnly the result's temperature is left as it is.
    bool getSetPointAndTimeValidTo(const QTime &time, MyTempPlageItem &result, bool timeOnly) const;

    bool operator==(const MyTempProfileItem &other) const;
    bool operator!=(const MyTempProfileItem &other) const { return !(*this == other); }

    static void registerMetaTypes();

    friend QDataStream &operator<<(QDataStream &s, const MyTempProfileItem &profile);
    friend QDataStream &operator>>(QDataStream &s, MyTempProfileItem &profile);
    friend QDebug operator<<(QDebug d, const MyTempProfileItem &profile);

private:
    void touch();

    int m_id = -1;
    int m_ov2Offset = -1;
    QList<MyTempPlageItem> m_plages;
    QString m_name;
    QDateTime m_lastModification;
};

Q_DECLARE_METATYPE(MyTempProfileItem)
Q_DECLARE_METATYPE(MyTempProfileItem *)
Q_DECLARE_METATYPE(const MyTempProfileItem *)
Q_DECLARE_METATYPE(QSharedPointer<MyTempProfileItem>)
Q_DECLARE_METATYPE(QList<MyTempProfileItem *>)
Q_DECLARE_METATYPE(QList<QSharedPointer<MyTempProfileItem>>)

#endif // MYTEMPPROFILEITEM_H
