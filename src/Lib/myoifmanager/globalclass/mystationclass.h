#ifndef MYSTATIONCLASS_H
#define MYSTATIONCLASS_H

#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

// One FM radio station of the installation's audio amplifiers.
class MyStationClass
{
public:
    MyStationClass() = default;
    MyStationClass(const MyStationClass &other) = default;
    MyStationClass &operator=(const MyStationClass &other) = default;

    const int &getId() const { return m_id; }
    void setId(const int &id) { m_id = id; }
    const int &getOv2Offset() const { return m_ov2Offset; }
    void setOv2Offset(const int &offset) { m_ov2Offset = offset; }
    const double &getFrequency() const { return m_frequency; }
    void setFrequency(const double &mhz) { m_frequency = mhz; }
    const QString &getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    // "name [101.50MHz]"
    QString getDisplayText() const;

    // Frequencies within 0.01 MHz are the same station.
    bool operator==(const MyStationClass &other) const;
    bool operator!=(const MyStationClass &other) const { return !(*this == other); }

    // Registers the value, pointer, list and shared forms with their stream
    // operators; a type already known is skipped.
    static void registerMetaTypes();

    friend QDataStream &operator<<(QDataStream &s, const MyStationClass &station);
    friend QDataStream &operator>>(QDataStream &s, MyStationClass &station);

private:
    qint32 m_id = 0;
    qint32 m_ov2Offset = 0;
    double m_frequency = 0.0;
    QString m_name;
};

// A named group of stations, by station id.
struct sStationGroup {
    qint32 ov2Offset = 0;
    QString name;
    qint32 id = 0;
    QList<int> stations;
};

Q_DECLARE_METATYPE(MyStationClass)
Q_DECLARE_METATYPE(MyStationClass *)
Q_DECLARE_METATYPE(const MyStationClass *)
Q_DECLARE_METATYPE(QSharedPointer<MyStationClass>)
Q_DECLARE_METATYPE(QList<MyStationClass *>)
Q_DECLARE_METATYPE(QList<QSharedPointer<MyStationClass>>)

#endif // MYSTATIONCLASS_H
