/*
 * Formats, compares and streams a radio station and registers its types with Qt. The write and
 * read operators must agree on the version and on the field order: id, offset, frequency, name.
 */
#include "globalclass/mystationclass.h"
#include "containers/mycontainerstream.h"

#include <QDebug>
#include <QtMath>

QString MyStationClass::getDisplayText() const
{
    // Both strings go into one arg() call, so a "%2" inside a station name is not taken for the
    // frequency's place.
    return QStringLiteral("%1 [%2MHz]").arg(m_name, QString::number(m_frequency, 'f', 2));
}

// The margin makes equality non-transitive: 101.50 equals 101.51 and 101.51 equals 101.52, but
// 101.50 and 101.52 differ. Id, offset and name must match exactly.
bool MyStationClass::operator==(const MyStationClass &other) const
{
    // a small margin above 0.01 so that values one hundredth apart, which
    // differ by slightly more than 0.01 in binary, still count as equal
    return m_id == other.m_id && qAbs(m_frequency - other.m_frequency) <= 0.01 + 1e-9
           && m_ov2Offset == other.m_ov2Offset && m_name == other.m_name;
}

void MyStationClass::registerMetaTypes()
{
    // The static's initialiser runs once, on the first call, so later calls cost almost nothing.
    static const bool registered = [] {
        qRegisterMetaType<MyStationClass>("MyStationClass");
        qRegisterMetaType<MyStationClass *>("MyStationClass *");
        qRegisterMetaType<const MyStationClass *>("const MyStationClass *");
        qRegisterMetaType<QSharedPointer<MyStationClass>>("QSharedPointer<MyStationClass>");
        qRegisterMetaType<QList<MyStationClass>>("QList<MyStationClass>");
        qRegisterMetaType<QList<MyStationClass *>>("QList<MyStationClass *>");
        qRegisterMetaType<QList<QSharedPointer<MyStationClass>>>("QList<QSharedPointer<MyStationClass>>");
        MyContainerStream::registerStreamOperators<MyStationClass>("MyStationClass");
        MyContainerStream::registerListStreamOperators<MyStationClass>("QList<MyStationClass>");
        return true;
    }();
    Q_UNUSED(registered)
}

QDataStream &operator<<(QDataStream &s, const MyStationClass &station)
{
    s << qint32(1) << station.m_id << station.m_ov2Offset << station.m_frequency << station.m_name;
    return s;
}

QDataStream &operator>>(QDataStream &s, MyStationClass &station)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 1) {
        qDebug() << "!! version of MyStationClass not handled" << version;
        // the record's length is unknown: what follows cannot be read
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    qint32 id = 0, offset = 0;
    double frequency = 0.0;
    QString name;
    // Read into locals, so that a truncated record leaves the station unchanged.
    s >> id >> offset >> frequency >> name;
    if (s.status() != QDataStream::Ok)
        return s;
    station.m_id = id;
    station.m_ov2Offset = offset;
    station.m_frequency = frequency;
    station.m_name = name;
    return s;
}
