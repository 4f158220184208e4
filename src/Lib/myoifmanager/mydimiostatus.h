#ifndef MYDIMIOSTATUS_H
#define MYDIMIOSTATUS_H

#include <QDataStream>
#include <QDebug>
#include <QFlags>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>

// Live status of a dimmed output with a level (the 0-10 V outputs). The
// changed flag tells whether the last level change switched the output on or
// off; it is neither streamed nor compared.
class MyDimIoStatus
{
public:
    enum DimState : int { DimStateNone = 0, DimStateValue1 = 1, DimStateValue2 = 2 };
    Q_DECLARE_FLAGS(DimStates, DimState)

    MyDimIoStatus();
    MyDimIoStatus(const MyDimIoStatus &other) = default;
    // Takes level and dim state; the changed flag follows the level change.
    MyDimIoStatus &operator=(const MyDimIoStatus &other);

    quint8 getLevel() const { return m_level; }
    void setLevel(const quint8 &level);
    DimStates getDimState() const { return m_dimState; }
    void setDimState(DimStates state) { m_dimState = state; }
    bool isChanged() const { return m_changed; }

    // 0, 1 or 2 as given; anything else gives 0.
    static DimStates validateDimStates(int raw);

    bool operator==(const MyDimIoStatus &other) const;
    bool operator!=(const MyDimIoStatus &other) const { return !(*this == other); }

    static void registerMetaTypes();

    friend QDataStream &operator<<(QDataStream &s, const MyDimIoStatus &v);
    friend QDataStream &operator>>(QDataStream &s, MyDimIoStatus &v);
    friend QDebug operator<<(QDebug d, const MyDimIoStatus &v);

private:
    quint8 m_level = 0;
    DimStates m_dimState;
    bool m_changed = true;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MyDimIoStatus::DimStates)
Q_DECLARE_METATYPE(MyDimIoStatus)
Q_DECLARE_METATYPE(MyDimIoStatus *)
Q_DECLARE_METATYPE(const MyDimIoStatus *)
Q_DECLARE_METATYPE(QSharedPointer<MyDimIoStatus>)
Q_DECLARE_METATYPE(QList<MyDimIoStatus *>)
Q_DECLARE_METATYPE(QList<QSharedPointer<MyDimIoStatus>>)
Q_DECLARE_METATYPE(MyDimIoStatus::DimState)
Q_DECLARE_METATYPE(MyDimIoStatus::DimStates)

#endif // MYDIMIOSTATUS_H
