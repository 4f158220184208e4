/*
 * Keeps the level and dim state of a dimmed output and carries them through Qt's meta-type system
 * and QDataStream. Each level change, whether by assignment, setLevel or stream extraction,
 * compares the old level with the new one, so the changed flag tells on/off switching apart from
 * mere dimming. The default constructor triggers the registration of the meta types, which runs
 * once per process. A streamed record starts with a version number, and extraction alters the
 * target only after the whole record has been read.
 */
#include "containers/mycontainerstream.h"
#include "mydimiostatus.h"

#include "status/mystatusdata.h"

namespace {
constexpr qint32 kMyDimIoStatusStreamVersion = 1;

// True when one of the two levels is off and the other is not.
bool dimSwitchesOnOrOff(quint8 oldLevel, quint8 newLevel)
{
    // From 0 to 40 or from 40 to 0 gives true; from 40 to 80 or from 0 to 0 gives false.
    return (oldLevel == 0) != (newLevel == 0);
}
} // namespace

MyDimIoStatus::MyDimIoStatus()
{
    registerMetaTypes();
}

MyDimIoStatus &MyDimIoStatus::operator=(const MyDimIoStatus &other)
{
    // Self-assignment must keep the flag: comparing the level with itself would reset it to false.
    if (this == &other)
        return *this;
    // This has to come before m_level is overwritten, as it needs the old level. The flag of the
    // other object is not taken over, while the defaulted copy constructor does copy it.
    m_changed = dimSwitchesOnOrOff(m_level, other.m_level);
    m_level = other.m_level;
    m_dimState = other.m_dimState;
    return *this;
}

void MyDimIoStatus::setLevel(const quint8 &level)
{
    m_changed = dimSwitchesOnOrOff(m_level, level);
    m_level = level;
}

MyDimIoStatus::DimStates MyDimIoStatus::validateDimStates(int raw)
{
    if (raw == DimStateNone || raw == DimStateValue1 || raw == DimStateValue2)
        return DimStates(raw);
    return DimStates();
}

bool MyDimIoStatus::operator==(const MyDimIoStatus &other) const
{
    return m_level == other.m_level && m_dimState == other.m_dimState;
}

void MyDimIoStatus::registerMetaTypes()
{
    // The static initialiser runs the lambda on the first call only. Nothing inside it may
    // default-construct a MyDimIoStatus, since the constructor would enter this initialiser again.
    static const bool registered = [] {
        qRegisterMetaType<MyDimIoStatus>("MyDimIoStatus");
        qRegisterMetaType<MyDimIoStatus *>("MyDimIoStatus *");
        qRegisterMetaType<const MyDimIoStatus *>("const MyDimIoStatus *");
        qRegisterMetaType<QSharedPointer<MyDimIoStatus>>("QSharedPointer<MyDimIoStatus>");
        qRegisterMetaType<QList<MyDimIoStatus>>("QList<MyDimIoStatus>");
        qRegisterMetaType<QList<MyDimIoStatus *>>("QList<MyDimIoStatus *>");
        qRegisterMetaType<QList<QSharedPointer<MyDimIoStatus>>>("QList<QSharedPointer<MyDimIoStatus>>");
        MyContainerStream::registerStreamOperators<MyDimIoStatus>("MyDimIoStatus");
        // modules receive it as a status value from the bus
        MyStatusData::acceptValueType(QByteArrayLiteral("MyDimIoStatus"));
        MyContainerStream::registerListStreamOperators<MyDimIoStatus>("QList<MyDimIoStatus>");
        qRegisterMetaType<MyDimIoStatus::DimState>("MyDimIoStatus::DimState");
        qRegisterMetaType<MyDimIoStatus::DimStates>("MyDimIoStatus::DimStates");
        return true;
    }();
    Q_UNUSED(registered)
}

QDataStream &operator<<(QDataStream &s, const MyDimIoStatus &v)
{
    // The level goes out as a signed byte: 200 is written as -56, and the cast back to quint8 on
    // extraction restores 200.
    s << kMyDimIoStatusStreamVersion << qint8(v.m_level) << qint32(v.m_dimState);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyDimIoStatus &v)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != kMyDimIoStatusStreamVersion) {
        qDebug() << "!! version of MyDimIoStatus not handled" << version;
        // the record's length is unknown: what follows cannot be read
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    qint8 level = 0;
    qint32 state = 0;
    s >> level >> state;
    if (s.status() != QDataStream::Ok)
        return s;
    // Going through setLevel makes the changed flag reflect the step from the level v held before.
    v.setLevel(quint8(level));
    v.m_dimState = MyDimIoStatus::DimStates(state);
    return s;
}

QDebug operator<<(QDebug d, const MyDimIoStatus &v)
{
    // Restores the caller's spacing on return, since nospace() alters the stream's settings.
    QDebugStateSaver saver(d);
    d.nospace() << "Value:" << int(v.m_level) << ", DimStat:" << v.m_dimState;
    return d;
}
