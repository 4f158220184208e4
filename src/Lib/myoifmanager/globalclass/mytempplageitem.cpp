/*
 * Compares, streams and prints one slot and registers its types with Qt. Default construction
 * triggers the registration, so the types are known once a first slot has been built that way. A
 * stored slot holds a version, the temperature and three time bytes.
 */
#include "globalclass/mytempplageitem.h"
#include "containers/mycontainerstream.h"

MyTempPlageItem::MyTempPlageItem()
{
    registerMetaTypes();
}

bool MyTempPlageItem::operator==(const MyTempPlageItem &other) const
{
    // Temperatures are compared exactly, with no tolerance.
    return m_temperature == other.m_temperature && m_startTime == other.m_startTime;
}

void MyTempPlageItem::registerMetaTypes()
{
    // Runs once. Nothing in this lambda may default-construct a MyTempPlageItem, since that
    // constructor would re-enter the static while it is still being initialised.
    static const bool registered = [] {
        qRegisterMetaType<MyTempPlageItem>("MyTempPlageItem");
        qRegisterMetaType<MyTempPlageItem *>("MyTempPlageItem *");
        qRegisterMetaType<QSharedPointer<MyTempPlageItem>>("QSharedPointer<MyTempPlageItem>");
        qRegisterMetaType<const MyTempPlageItem *>("const MyTempPlageItem *");
        qRegisterMetaType<QList<MyTempPlageItem>>("QList<MyTempPlageItem>");
        qRegisterMetaType<QList<MyTempPlageItem *>>("QList<MyTempPlageItem *>");
        qRegisterMetaType<QList<QSharedPointer<MyTempPlageItem>>>("QList<QSharedPointer<MyTempPlageItem>>");
        MyContainerStream::registerStreamOperators<MyTempPlageItem>("MyTempPlageItem");
        MyContainerStream::registerListStreamOperators<MyTempPlageItem>("QList<MyTempPlageItem>");
        return true;
    }();
    Q_UNUSED(registered)
}

// Only whole seconds are stored; milliseconds of the start time are dropped.
QDataStream &operator<<(QDataStream &s, const MyTempPlageItem &slot)
{
    // a null time gives -1 for each part, which reads back as a null time
    s << qint32(1) << slot.m_temperature << qint8(slot.m_startTime.hour())
      << qint8(slot.m_startTime.minute()) << qint8(slot.m_startTime.second());
    return s;
}

QDataStream &operator>>(QDataStream &s, MyTempPlageItem &slot)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 1) {
        qDebug() << "!! version of MyTempPlageItem not handled" << version;
        // the record's length is unknown: what follows cannot be read
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    double temperature = 0.0;
    // Unsigned here though written as signed: the -1 of a null time arrives as 255, which the
    // validity test below turns back into a null time.
    quint8 hour = 0, minute = 0, second = 0;
    s >> temperature >> hour >> minute >> second;
    if (s.status() != QDataStream::Ok)
        return s;
    slot.m_temperature = temperature;
    slot.m_startTime = QTime::isValid(hour, minute, second) ? QTime(hour, minute, second) : QTime();
    return s;
}

QDebug operator<<(QDebug d, const MyTempPlageItem &slot)
{
    QDebugStateSaver saver(d);
    d.nospace() << "(" << "Temp:" << slot.m_temperature << ", Time:" << slot.m_startTime << ")";
    return d;
}
