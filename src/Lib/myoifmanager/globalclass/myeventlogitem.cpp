#include "globalclass/myeventlogitem.h"

#include <QDebug>

#include "containers/mymodbusitems/mymodbusmetatype.h"
#include "status/mystatusdata.h"

namespace {
constexpr qint32 kMyEventLogItemStreamVersion = 1;
// version, seen, two IO numbers, level, data length and two times
constexpr int kMyEventLogItemMinStreamBytes = 4 + 1 + 4 + 4 + 4 + 4 + 8 + 8;
} // namespace

MyEventLogItem::MyEventLogItem()
{
    registerMetaTypes();
}

MyEventLogItem::MyEventLogItem(const MyEventLogItem &other)
    : QSharedData(other), m_seen(other.m_seen), m_level(other.m_level), m_ioNumbers(other.m_ioNumbers),
      m_data(other.m_data), m_time(other.m_time), m_timeSeen(other.m_timeSeen)
{
}

MyEventLogItem &MyEventLogItem::operator=(const MyEventLogItem &other)
{
    if (this != &other) {
        m_seen = other.m_seen;
        m_level = other.m_level;
        m_ioNumbers = other.m_ioNumbers;
        m_data = other.m_data;
        m_time = other.m_time;
        m_timeSeen = other.m_timeSeen;
    }
    return *this;
}

QString MyEventLogItem::getDataText() const
{
    const int zero = m_data.indexOf('\0');
    return QString::fromLatin1(zero >= 0 ? m_data.left(zero) : m_data);
}

bool MyEventLogItem::isKnownLevel(qint32 raw)
{
    return raw == LvlNormal || raw == LvlWarning || raw == LvlCritical || raw == LvlUnknown;
}

bool MyEventLogItem::operator==(const MyEventLogItem &other) const
{
    return m_seen == other.m_seen && m_level == other.m_level && m_ioNumbers == other.m_ioNumbers
        && m_data == other.m_data && m_time == other.m_time && m_timeSeen == other.m_timeSeen;
}

void MyEventLogItem::registerMetaTypes()
{
    static const bool registered = [] {
        MyModbusMetaType::registerValueType<MyEventLogItem, kMyEventLogItemMinStreamBytes>("MyEventLogItem");
        qRegisterMetaType<QExplicitlySharedDataPointer<MyEventLogItem>>();
        qRegisterMetaType<QList<QExplicitlySharedDataPointer<MyEventLogItem>>>();
        qRegisterMetaType<MyEventLogItem::LevelStatus>("MyEventLogItem::LevelStatus");
        MyStatusData::acceptValueType(QByteArrayLiteral("MyEventLogItem"));
        return true;
    }();
    Q_UNUSED(registered)
}

QDataStream &operator<<(QDataStream &s, const MyEventLogItem &v)
{
    s << kMyEventLogItemStreamVersion << quint8(v.m_seen ? 1 : 0) << v.m_ioNumbers.first << v.m_ioNumbers.second
      << qint32(v.m_level) << qint32(v.m_data.size());
    if (!v.m_data.isEmpty())
        s.writeRawData(v.m_data.constData(), v.m_data.size());
    s << qint64(v.m_time.isValid() ? v.m_time.toMSecsSinceEpoch() : 0)
      << qint64(v.m_timeSeen.isValid() ? v.m_timeSeen.toMSecsSinceEpoch() : 0);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyEventLogItem &v)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != kMyEventLogItemStreamVersion) {
        qDebug() << "!! version of MyEventLogItem not handled" << version;
        // the entry's length is unknown: what follows cannot be read
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    quint8 seen = 0;
    qint32 first = 0;
    qint32 second = 0;
    qint32 level = 0;
    s >> seen >> first >> second >> level;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "Unable to extract MyEventLogItem in version" << version << "!!";
        return s;
    }
    v.m_seen = seen != 0;
    if (!MyEventLogItem::isKnownLevel(level)) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    v.m_ioNumbers = qMakePair(first, second);
    v.m_level = MyEventLogItem::LevelStatus(level);

    qint32 length = 0;
    s >> length;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "Unable to extract data length for MyEventLogItem !!";
        return s;
    }
    // a negative or oversized length would drive the allocation below
    if (length < 0 || !OvStream::checkCount(s, length, 1)) {
        s.setStatus(QDataStream::ReadCorruptData);
        qWarning() << "Unable to extract data for MyEventLogItem !!";
        return s;
    }
    QByteArray data(length, Qt::Uninitialized);
    if (length > 0 && s.readRawData(data.data(), length) != length) {
        s.setStatus(QDataStream::ReadPastEnd);
        qWarning() << "Unable to extract data for MyEventLogItem !!";
        return s;
    }
    v.m_data = length > 0 ? data : QByteArray();
    qint64 time = 0;
    qint64 timeSeen = 0;
    s >> time >> timeSeen;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "Unable to extract timestamps for MyEventLogItem !!";
        return s;
    }
    v.m_time = QDateTime::fromMSecsSinceEpoch(time, Qt::LocalTime);
    v.m_timeSeen = QDateTime::fromMSecsSinceEpoch(timeSeen, Qt::LocalTime);
    return s;
}
