/*
 * Keeps the level, dimming and hardware state of a ballast output and works out whether a new
 * level crosses between off and on. Assignment and stream reading both store the level through
 * setValue(), so the flag reflects the change from the target's own previous level. The validators
 * turn raw integers into flags, and the stream operators exchange a versioned record.
 */
#include "containers/mycontainerstream.h"
#include "myowoskefaiostatus.h"

namespace {
// Zero is off and anything else is on: 0 to 40 and 40 to 0 are switches, 40 to 80 is not.
bool owoskefaSwitchesOnOrOff(quint8 oldValue, quint8 newValue)
{
    return (oldValue == 0) != (newValue == 0);
}
} // namespace

MyOwoskefaIoStatus::MyOwoskefaIoStatus()
{
    registerMetaTypes();
}

MyOwoskefaIoStatus &MyOwoskefaIoStatus::operator=(const MyOwoskefaIoStatus &other)
{
    // Without this return, self-assignment would compare the level with itself and clear the
    // on/off flag.
    if (this == &other)
        return *this;
    setValue(other.m_value);
    m_dimState = other.m_dimState;
    m_hwState = other.m_hwState;
    return *this;
}

void MyOwoskefaIoStatus::setValue(quint8 value)
{
    // Must run before m_value is overwritten, as it needs the old level.
    m_onOffChanged = owoskefaSwitchesOnOrOff(m_value, value);
    m_value = value;
}

MyOwoskefaIoStatus::DimStates MyOwoskefaIoStatus::validateDimState(int raw, bool *ok)
{
    // 3 would be both dim flags at once and is refused, as are negative values.
    const bool good = raw >= 0 && raw <= 2;
    if (ok)
        *ok = good;
    return good ? DimStates(raw) : DimStates();
}

// A value with one bit shares no bit with its predecessor: 64 & 63 is 0, but 3 & 2 is 2, so 3 is
// refused. The sign test comes first, so raw - 1 can't overflow.
MyOwoskefaIoStatus::HwStates MyOwoskefaIoStatus::validateHwState(int raw, bool *ok)
{
    // zero or a single bit of the low byte
    const bool good = raw >= 0 && raw <= 128 && (raw & (raw - 1)) == 0;
    if (ok)
        *ok = good;
    return good ? HwStates(raw) : HwStates();
}

bool MyOwoskefaIoStatus::operator==(const MyOwoskefaIoStatus &o) const
{
    return m_value == o.m_value && m_dimState == o.m_dimState && m_hwState == o.m_hwState;
}

void MyOwoskefaIoStatus::registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<MyOwoskefaIoStatus>("MyOwoskefaIoStatus");
        qRegisterMetaType<MyOwoskefaIoStatus *>("MyOwoskefaIoStatus *");
        qRegisterMetaType<const MyOwoskefaIoStatus *>("const MyOwoskefaIoStatus *");
        qRegisterMetaType<QSharedPointer<MyOwoskefaIoStatus>>("QSharedPointer<MyOwoskefaIoStatus>");
        qRegisterMetaType<QList<MyOwoskefaIoStatus>>("QList<MyOwoskefaIoStatus>");
        qRegisterMetaType<QList<MyOwoskefaIoStatus *>>("QList<MyOwoskefaIoStatus *>");
        qRegisterMetaType<QList<QSharedPointer<MyOwoskefaIoStatus>>>("QList<QSharedPointer<MyOwoskefaIoStatus>>");
        MyContainerStream::registerStreamOperators<MyOwoskefaIoStatus>("MyOwoskefaIoStatus");
        MyContainerStream::registerListStreamOperators<MyOwoskefaIoStatus>("QList<MyOwoskefaIoStatus>");
        qRegisterMetaType<MyOwoskefaIoStatus::DimState>("MyOwoskefaIoStatus::DimState");
        qRegisterMetaType<MyOwoskefaIoStatus::DimStates>("MyOwoskefaIoStatus::DimStates");
        return true;
    }();
    Q_UNUSED(registered)
}

QDataStream &operator<<(QDataStream &s, const MyOwoskefaIoStatus &v)
{
    // The level travels as a signed byte: 200 is written as -56, and the reader's cast to quint8
    // gives 200 again.
    s << qint32(1) << qint8(v.m_value) << qint32(v.m_dimState) << qint32(v.m_hwState);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyOwoskefaIoStatus &v)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 1) {
        qDebug() << "!! version of MyOwoskefaIoStatus not handled" << quint32(version);
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    qint8 value = 0;
    qint32 dim = 0, hw = 0;
    s >> value >> dim >> hw;
    // a short stream stores nothing
    if (s.status() != QDataStream::Ok)
        return s;
    v.m_dimState = MyOwoskefaIoStatus::DimStates(dim);
    // The flag isn't in the stream; it is derived here from the level v held before the read.
    v.setValue(quint8(value));
    v.m_hwState = MyOwoskefaIoStatus::HwStates(hw);
    return s;
}

QDebug operator<<(QDebug d, const MyOwoskefaIoStatus &v)
{
    QDebugStateSaver saver(d);
    d.nospace() << "Value:" << int(v.m_value) << ", DimStat:" << v.m_dimState << ", HwStat:" << v.m_hwState;
    return d;
}
