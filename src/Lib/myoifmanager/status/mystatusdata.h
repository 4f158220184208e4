#ifndef MYSTATUSDATA_H
#define MYSTATUSDATA_H

#include <QByteArray>
#include <QDataStream>
#include <QDebug>
#include <QFlags>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QSharedPointer>
#include <QVariant>

// One live status update: the object it addresses (kind and address) and one
// (key, value) entry per IO or object value. Travels from the bus into the
// model and, as the answer of a module, from the model to the windows.
class MyStatusData {
public:
    typedef QPair<int, QVariant> Entry;
    typedef QList<Entry> ValueList;

    MyStatusData();
    explicit MyStatusData(const QByteArray &streamForm);

    qint8 getLeadingByte() const;
    void setLeadingByte(const qint8 &value);

    int getStatusType() const;
    void setStatusType(const int &type);

    quint32 getAddress() const;
    void setAddress(const quint32 &address);

    const ValueList &getValueList() const;
    ValueList &getValueList();
    void setValueList(const ValueList &values);
    void appendValue(int key, const QVariant &value);

    bool operator==(const MyStatusData &other) const;
    bool operator!=(const MyStatusData &other) const;

    // Value types a status of the given kind may carry on the stream (registered
    // type names for user types, plain scalars otherwise). Anything else makes
    // the reader refuse the stream before a value is built.
    static bool isAcceptedValueType(int statusKind, int typeId, const QByteArray &typeName);
    // Lets the owner of a status record type admit it on the stream, for every
    // module kind (statusKind -1) or for one kind.
    static void acceptValueType(const QByteArray &typeName, int statusKind = -1);

    static void registerMetaTypes();

    friend QDataStream &operator<<(QDataStream &s, const MyStatusData &v);
    friend QDataStream &operator>>(QDataStream &s, MyStatusData &v);

private:
    qint8 m_leadingByte = 0;
    int m_statusType = 0;
    quint32 m_address = 0;
    ValueList m_valueList;
};

Q_DECLARE_METATYPE(MyStatusData)
Q_DECLARE_METATYPE(MyStatusData *)
Q_DECLARE_METATYPE(const MyStatusData *)
Q_DECLARE_METATYPE(QSharedPointer<MyStatusData>)

// Live state of the bus power supply of a DALI module: which values the
// record brings (update type), the measures and the alarm code.
class MyPowerSupplyIoStatus {
public:
    // A fixed underlying type, so that a value outside the list stays a
    // defined value that the IOs ignore.
    enum UpdateType : int {
        UpdateNone = 0,
        UpdateInfo = 1,
        UpdateAll = 2,
        UpdateValue = 3,
        UpdateTemperature = 4,
        UpdateVoltage = 5,
        UpdateLoad = 6,
        UpdateAlarm = 7
    };
    enum PowerSupplyAlarmCode { AlarmNone = 160, Alarm161 = 161, Alarm162 = 162, Alarm163 = 163, Alarm164 = 164 };

    UpdateType updateType = UpdateNone;
    qint16 value = 0;
    quint8 voltage = 0;      // tenths of a volt
    quint8 temperature = 0;  // degrees Celsius
    quint8 load = 0;         // percent
    PowerSupplyAlarmCode alarmCode = AlarmNone;

    static UpdateType validateUpdateType(int raw, bool *ok);
    static PowerSupplyAlarmCode validatePowerSupplyAlarmCode(int raw, bool *ok);

    bool operator==(const MyPowerSupplyIoStatus &other) const;
    bool operator!=(const MyPowerSupplyIoStatus &other) const { return !(*this == other); }

    // Not called by the constructor: the power-supply IO and the installation
    // object register the record.
    static void registerMetaTypes();

    friend QDataStream &operator<<(QDataStream &s, const MyPowerSupplyIoStatus &v);
    friend QDataStream &operator>>(QDataStream &s, MyPowerSupplyIoStatus &v);
    friend QDebug operator<<(QDebug d, const MyPowerSupplyIoStatus &v);
};

// One channel of a DMX output. Streams without a version, six bytes.
class MyDmxChannelData {
public:
    enum DmxState { DmxStateNone = 0, DmxState1 = 1, DmxState2 = 2, DmxStateColorCycle = 4 };
    Q_DECLARE_FLAGS(DmxStates, DmxState)

    MyDmxChannelData();

    quint8 channel = 0;
    quint8 value = 0;
    DmxStates state;

    bool operator==(const MyDmxChannelData &other) const;
    bool operator!=(const MyDmxChannelData &other) const { return !(*this == other); }

    static void registerMetaTypes();

    friend QDataStream &operator<<(QDataStream &s, const MyDmxChannelData &v);
    friend QDataStream &operator>>(QDataStream &s, MyDmxChannelData &v);
};

// The list form of a whole DMX output: the count is checked against the bytes
// left before a single element is allocated.
QDataStream &operator<<(QDataStream &s, const QList<MyDmxChannelData> &list);
QDataStream &operator>>(QDataStream &s, QList<MyDmxChannelData> &list);

Q_DECLARE_OPERATORS_FOR_FLAGS(MyDmxChannelData::DmxStates)
Q_DECLARE_METATYPE(MyPowerSupplyIoStatus)
Q_DECLARE_METATYPE(MyPowerSupplyIoStatus *)
Q_DECLARE_METATYPE(const MyPowerSupplyIoStatus *)
Q_DECLARE_METATYPE(QSharedPointer<MyPowerSupplyIoStatus>)
Q_DECLARE_METATYPE(QList<MyPowerSupplyIoStatus *>)
Q_DECLARE_METATYPE(QList<QSharedPointer<MyPowerSupplyIoStatus>>)
Q_DECLARE_METATYPE(MyPowerSupplyIoStatus::UpdateType)
Q_DECLARE_METATYPE(MyPowerSupplyIoStatus::PowerSupplyAlarmCode)
Q_DECLARE_METATYPE(MyDmxChannelData)
Q_DECLARE_METATYPE(MyDmxChannelData *)
Q_DECLARE_METATYPE(const MyDmxChannelData *)
Q_DECLARE_METATYPE(QSharedPointer<MyDmxChannelData>)
Q_DECLARE_METATYPE(QList<MyDmxChannelData *>)
Q_DECLARE_METATYPE(QList<QSharedPointer<MyDmxChannelData>>)
Q_DECLARE_METATYPE(MyDmxChannelData::DmxStates)

#endif // MYSTATUSDATA_H
