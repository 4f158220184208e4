/*
 * Carries one device event that can be copied as a value or held by reference count, which the
 * QSharedData base supplies for QExplicitlySharedDataPointer. The setters store what they are
 * given without checking it, so a raw level number has to be tested with isKnownLevel() before it
 * is cast. The stream operators are friends and reach the fields directly, and the metatype
 * declarations at the end let the item and its pointer forms be stored in a QVariant.
 */
#ifndef MYEVENTLOGITEM_H
#define MYEVENTLOGITEM_H

#include <QByteArray>
#include <QDataStream>
#include <QDateTime>
#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QSharedData>
#include <QSharedPointer>

// One event reported by a device: severity, the two numbers of the IO it
// concerns, its text as raw bytes, when it happened and when it was seen.
class MyEventLogItem : public QSharedData
{
    Q_GADGET
public:
    // The underlying type matches the parameter of isKnownLevel(). The values have a gap: 3 to 254
    // name no level.
    enum LevelStatus : qint32 {
        LvlNormal = 0,
        LvlWarning = 1,
        LvlCritical = 2,
        LvlUnknown = 255
    };
    Q_ENUM(LevelStatus)

    MyEventLogItem();
    MyEventLogItem(const MyEventLogItem &other);
    // Has to be declared by hand, since QSharedData cannot be assigned and the class would
    // otherwise have no assignment.
    MyEventLogItem &operator=(const MyEventLogItem &other);

    bool isSeen() const { return m_seen; }
    void setSeen(bool seen) { m_seen = seen; }
    LevelStatus getLevel() const { return m_level; }
    void setLevel(LevelStatus level) { m_level = level; }
    QPair<qint32, qint32> getIoNumbers() const { return m_ioNumbers; }
    void setIoNumbers(const QPair<qint32, qint32> &numbers) { m_ioNumbers = numbers; }
    const QByteArray &getData() const { return m_data; }
    void setData(const QByteArray &data) { m_data = data; }
    // the text as shown: Latin-1 up to the first zero byte
    QString getDataText() const;
    const QDateTime &getTime() const { return m_time; }
    void setTime(const QDateTime &time) { m_time = time; }
    const QDateTime &getTimeSeen() const { return m_timeSeen; }
    void setTimeSeen(const QDateTime &time) { m_timeSeen = time; }

    static bool isKnownLevel(qint32 raw);

    bool operator==(const MyEventLogItem &other) const;
    bool operator!=(const MyEventLogItem &other) const { return !(*this == other); }

    static void registerMetaTypes();

    friend QDataStream &operator<<(QDataStream &s, const MyEventLogItem &v);
    friend QDataStream &operator>>(QDataStream &s, MyEventLogItem &v);

private:
    bool m_seen = false;
    LevelStatus m_level = LvlUnknown;
    QPair<qint32, qint32> m_ioNumbers{0, 0};
    QByteArray m_data;
    // Both times are null QDateTime values until they are set.
    QDateTime m_time;
    QDateTime m_timeSeen;
};

Q_DECLARE_METATYPE(MyEventLogItem)
Q_DECLARE_METATYPE(MyEventLogItem *)
Q_DECLARE_METATYPE(const MyEventLogItem *)
Q_DECLARE_METATYPE(QSharedPointer<MyEventLogItem>)
Q_DECLARE_METATYPE(QExplicitlySharedDataPointer<MyEventLogItem>)

#endif // MYEVENTLOGITEM_H
