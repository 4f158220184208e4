/*
 * Describes one DALI output as a level plus two sets of flags, and remembers whether the latest
 * level change switched it on or off. The level changes through setValue(), which updates that
 * memory, while the two state setters just store. Copy construction takes the flag over from the
 * source, whereas assignment recomputes it against the target's old level.
 */
#ifndef MYOWOSKEFAIOSTATUS_H
#define MYOWOSKEFAIOSTATUS_H

#include <QDataStream>
#include <QDebug>
#include <QFlags>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>

// Live state of one DALI output (ballast): level in percent, dimming and
// hardware state. The on/off flag tells whether the last stored level
// switched the output on or off; it is neither streamed nor compared.
class MyOwoskefaIoStatus
{
public:
    enum DimState { DimStateNone = 0, DimStateValue1 = 1, DimStateValue2 = 2 };
    // QFlags can hold combinations, but validateDimState() lets through just one enumerator at a
    // time.
    Q_DECLARE_FLAGS(DimStates, DimState)
    enum HwState {
        HwStateNone = 0,
        HwState1 = 1,
        HwState2 = 2,
        HwState4 = 4,
        HwState8 = 8,
        HwState16 = 16,
        HwState32 = 32,
        HwState64 = 64,
        HwState128 = 128
    };
    // Each enumerator is one bit of a byte, so states could be combined; validateHwState() accepts
    // zero or a single bit.
    Q_DECLARE_FLAGS(HwStates, HwState)

    MyOwoskefaIoStatus();
    MyOwoskefaIoStatus(const MyOwoskefaIoStatus &other) = default;
    MyOwoskefaIoStatus &operator=(const MyOwoskefaIoStatus &other);

    quint8 getValue() const { return m_value; }
    // Storing the same level again clears the on/off flag, so read isOnOffChanged() before the
    // next call.
    void setValue(quint8 value);
    DimStates getDimState() const { return m_dimState; }
    void setDimState(DimStates state) { m_dimState = state; }
    HwStates getHwState() const { return m_hwState; }
    void setHwState(HwStates state) { m_hwState = state; }
    bool isOnOffChanged() const { return m_onOffChanged; }

    static DimStates validateDimState(int raw, bool *ok);
    static HwStates validateHwState(int raw, bool *ok);

    // Two statuses can be equal while their isOnOffChanged() differs.
    bool operator==(const MyOwoskefaIoStatus &other) const;
    bool operator!=(const MyOwoskefaIoStatus &other) const { return !(*this == other); }

    static void registerMetaTypes();

    friend QDataStream &operator<<(QDataStream &s, const MyOwoskefaIoStatus &v);
    friend QDataStream &operator>>(QDataStream &s, MyOwoskefaIoStatus &v);
    friend QDebug operator<<(QDebug d, const MyOwoskefaIoStatus &v);

private:
    quint8 m_value = 0;
    DimStates m_dimState;
    HwStates m_hwState;
    // A new object reports a change until the first setValue(), which replaces this: storing 0
    // first gives false, storing 50 gives true.
    bool m_onOffChanged = true;
};

// Lets two enumerators be joined with | into the flag type instead of a plain int.
Q_DECLARE_OPERATORS_FOR_FLAGS(MyOwoskefaIoStatus::DimStates)
Q_DECLARE_OPERATORS_FOR_FLAGS(MyOwoskefaIoStatus::HwStates)
Q_DECLARE_METATYPE(MyOwoskefaIoStatus)
Q_DECLARE_METATYPE(MyOwoskefaIoStatus *)
Q_DECLARE_METATYPE(const MyOwoskefaIoStatus *)
Q_DECLARE_METATYPE(QSharedPointer<MyOwoskefaIoStatus>)
Q_DECLARE_METATYPE(QList<MyOwoskefaIoStatus *>)
Q_DECLARE_METATYPE(QList<QSharedPointer<MyOwoskefaIoStatus>>)
Q_DECLARE_METATYPE(MyOwoskefaIoStatus::DimState)
Q_DECLARE_METATYPE(MyOwoskefaIoStatus::DimStates)

#endif // MYOWOSKEFAIOSTATUS_H
