/*
 * Checks, compares, streams and prints the speed and regulation pair of a fan-coil status. Raw
 * integers go through the validators, which return a matching enumerator or zero together with a
 * success flag. The stream operators put a version before the two values, and the reader changes
 * its target only after a complete record has arrived. Constructing a status from scratch also
 * registers its types with Qt's meta-type system, once per process.
 */
#include "containers/mycontainerstream.h"
#include "myowejcomboiostatus.h"

#include "status/mystatusdata.h"

namespace {
constexpr qint32 kMyOwejComboIoStatusStreamVersion = 1;

// The flag is optional: callers that don't need the verdict pass null.
template <typename T>
T acceptComboStatus(int raw, bool *ok)
{
    if (ok)
        *ok = true;
    return T(raw);
}

// Zero is also a valid status, so only the flag tells a refused value from a real 0.
template <typename T>
T refuseComboStatus(bool *ok)
{
    if (ok)
        *ok = false;
    return T(0);
}
} // namespace

MyOwejComboIoStatus::MyOwejComboIoStatus()
{
    registerMetaTypes();
}

MyOwejComboIoStatus::SpeedStatus MyOwejComboIoStatus::validateSpeedStatus(int raw, bool *ok)
{
    // Speeds are single bits and can't be combined: 4 is accepted as Speed3, while 3 (Speed1 and
    // Speed2 together) is refused and comes back as SpeedOff.
    if (raw == SpeedOff || raw == Speed1 || raw == Speed2 || raw == Speed3)
        return acceptComboStatus<SpeedStatus>(raw, ok);
    return refuseComboStatus<SpeedStatus>(ok);
}

MyOwejComboIoStatus::RegulationStatus MyOwejComboIoStatus::validateRegulationStatus(int raw, bool *ok)
{
    if (raw == RegulationNone || raw == RegulationHeating || raw == RegulationCooling)
        return acceptComboStatus<RegulationStatus>(raw, ok);
    return refuseComboStatus<RegulationStatus>(ok);
}

bool MyOwejComboIoStatus::operator==(const MyOwejComboIoStatus &other) const
{
    return m_speed == other.m_speed && m_regulation == other.m_regulation;
}

void MyOwejComboIoStatus::registerMetaTypes()
{
    // A function-local static runs its initializer once, even with several threads, so later
    // constructor calls cost just a check.
    static const bool registered = [] {
        qRegisterMetaType<MyOwejComboIoStatus>("MyOwejComboIoStatus");
        qRegisterMetaType<MyOwejComboIoStatus *>("MyOwejComboIoStatus *");
        qRegisterMetaType<const MyOwejComboIoStatus *>("const MyOwejComboIoStatus *");
        qRegisterMetaType<QSharedPointer<MyOwejComboIoStatus>>("QSharedPointer<MyOwejComboIoStatus>");
        qRegisterMetaType<QList<MyOwejComboIoStatus>>("QList<MyOwejComboIoStatus>");
        qRegisterMetaType<QList<MyOwejComboIoStatus *>>("QList<MyOwejComboIoStatus *>");
        qRegisterMetaType<QList<QSharedPointer<MyOwejComboIoStatus>>>(
            "QList<QSharedPointer<MyOwejComboIoStatus>>");
        MyContainerStream::registerStreamOperators<MyOwejComboIoStatus>("MyOwejComboIoStatus");
        // modules receive it as a status value from the bus
        MyStatusData::acceptValueType(QByteArrayLiteral("MyOwejComboIoStatus"));
        MyContainerStream::registerListStreamOperators<MyOwejComboIoStatus>("QList<MyOwejComboIoStatus>");
        qRegisterMetaType<MyOwejComboIoStatus::SpeedStatus>("MyOwejComboIoStatus::SpeedStatus");
        qRegisterMetaType<MyOwejComboIoStatus::RegulationStatus>("MyOwejComboIoStatus::RegulationStatus");
        return true;
    }();
    Q_UNUSED(registered)
}

QDataStream &operator<<(QDataStream &s, const MyOwejComboIoStatus &v)
{
    // The reader expects this order and these widths: three qint32, the version first. A changed
    // layout needs a new version number and a reader that handles it.
    s << kMyOwejComboIoStatusStreamVersion << qint32(v.m_speed) << qint32(v.m_regulation);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyOwejComboIoStatus &v)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != kMyOwejComboIoStatusStreamVersion) {
        qDebug() << "!! version of MyOwejComboIoStatus not handled" << version;
        // the record's length is unknown: what follows cannot be read
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    // Read into locals first, so a record cut off after the speed leaves v as it was.
    qint32 speed = 0;
    qint32 regulation = 0;
    s >> speed >> regulation;
    if (s.status() != QDataStream::Ok)
        return s;
    // stored as read: only the validators refuse values
    v.m_speed = MyOwejComboIoStatus::SpeedStatus(speed);
    v.m_regulation = MyOwejComboIoStatus::RegulationStatus(regulation);
    return s;
}

QDebug operator<<(QDebug d, const MyOwejComboIoStatus &v)
{
    QDebugStateSaver saver(d);
    d.nospace() << "Speed:" << int(v.m_speed) << ", Regul:" << int(v.m_regulation);
    return d;
}
