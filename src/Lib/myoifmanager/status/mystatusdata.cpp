#include "status/mystatusdata.h"

#include <QDebug>
#include <QHash>
#include <QSet>

#include "containers/mycontainerstream.h"
#include "ovstream.h"

namespace {

// Bytes of the smallest entry on the stream: key, type id and null flag.
constexpr qint64 kMyStatusDataMinEntryBytes = 4 + 4 + 1;

// Plain values a status entry may carry (levels, on/off states, counters).
bool isAcceptedScalar(int typeId)
{
    return MyContainerStream::isNumberType(typeId);
}

struct AcceptedTypes {
    QSet<QByteArray> anyModule;
    QHash<int, QSet<QByteArray>> byKind;
};

// Kinds that carry one record type only: clocks, temperature profiles and the
// DMX, DALI and audio outputs. Scenes (44) are ignored and carry nothing.
bool isStrictKind(int kind)
{
    return kind == 44 || kind == 45 || kind == 50 || kind == 25 || kind == 29 || kind == 18;
}

AcceptedTypes &acceptedTypes()
{
    static AcceptedTypes types = [] {
        AcceptedTypes t;
        const char *const moduleTypes[] = {
            "MyOvEnum::InputPushStatusEvent", "MyOvEnum::TelecoPushStatusEvent",
            "MyOvEnum::WyzOutputStatus", "MyOvEnum::DoorStationStatuses",
            "MyDimIoStatus", "MyElecIoStatus", "MyOwejComboIoStatus",
            "QList<MyDmxChannelData>", "MyOwoskefaIoStatus", "MySoundIoStatus",
            "MyPowerSupplyIoStatus",
            "MytemperatureUpdateType", "MyTemperatureUpdateRawType", "MyHeatingSetPointType",
            "MyCoolingSetPointType", "MyModeRegulType", "MyModeTemperatureType",
            "MytemperatureFullUpdateType", "MyCardAccessItem", "MyXwIoStatusType",
            "MyWindUpdateType", "MyWindUpdateWinDirType", "MyWindUpdateErrorType", "MyWindUpdateSpeedType",
            "MyWindUpdateAngleType", "MyRgbwUpdateType", "MyOvEnum::GestureType",
            // a door station sends its whole item with the camera's status
            "MyDoorBirdItem",
        };
        for (const char *name : moduleTypes)
            t.anyModule.insert(QByteArray(name));
        t.byKind[45].insert("MyClockStatus");
        t.byKind[50].insert("MyTempProfileItem");
        t.byKind[25].insert("QList<MyDmxChannelData>");
        t.byKind[29].insert("MyOwoskefaIoStatus");
        t.byKind[18].insert("MySoundIoStatus");
        return t;
    }();
    return types;
}

// Reads one QVariant in Qt's stream form, refusing any type the kind does not
// expect before an object of that type is built. The shared variant reader
// reads lists and records through their bounded readers.
bool readStatusDataValue(QDataStream &s, int statusKind, QVariant &value)
{
    return MyContainerStream::readVariant(s, value, [statusKind](int typeId, const QByteArray &typeName) {
        return MyStatusData::isAcceptedValueType(statusKind, typeId, typeName);
    });
}

} // namespace

MyStatusData::MyStatusData()
{
    registerMetaTypes();
}

MyStatusData::MyStatusData(const QByteArray &streamForm)
    : MyStatusData()
{
    QDataStream s(streamForm);
    OvStream::prepare(s);
    s >> *this;
}

void MyStatusData::registerMetaTypes()
{
    // once per program: the type may already be known by name (Q_DECLARE_METATYPE
    // registers it on first use) without its other forms and stream operators
    static const bool registered = [] {
        qRegisterMetaType<MyStatusData>("MyStatusData");
        qRegisterMetaType<MyStatusData *>("MyStatusData *");
        qRegisterMetaType<QSharedPointer<MyStatusData>>("QSharedPointer<MyStatusData>");
        qRegisterMetaType<const MyStatusData *>("const MyStatusData *");
        qRegisterMetaType<QList<MyStatusData>>("QList<MyStatusData>");
        qRegisterMetaType<QList<MyStatusData *>>("QList<MyStatusData *>");
        qRegisterMetaType<QList<QSharedPointer<MyStatusData>>>("QList<QSharedPointer<MyStatusData> >");
        MyContainerStream::registerStreamOperators<MyStatusData>("MyStatusData");
        MyContainerStream::registerListStreamOperators<MyStatusData>("QList<MyStatusData>");
        return true;
    }();
    Q_UNUSED(registered)
}

qint8 MyStatusData::getLeadingByte() const { return m_leadingByte; }
void MyStatusData::setLeadingByte(const qint8 &value) { m_leadingByte = value; }
int MyStatusData::getStatusType() const { return m_statusType; }
void MyStatusData::setStatusType(const int &type) { m_statusType = type; }
quint32 MyStatusData::getAddress() const { return m_address; }
void MyStatusData::setAddress(const quint32 &address) { m_address = address; }
const MyStatusData::ValueList &MyStatusData::getValueList() const { return m_valueList; }
MyStatusData::ValueList &MyStatusData::getValueList() { return m_valueList; }
void MyStatusData::setValueList(const ValueList &values) { m_valueList = values; }
void MyStatusData::appendValue(int key, const QVariant &value) { m_valueList.append(Entry(key, value)); }

bool MyStatusData::operator==(const MyStatusData &other) const
{
    return m_address == other.m_address && m_leadingByte == other.m_leadingByte
        && m_statusType == other.m_statusType && m_valueList == other.m_valueList;
}

bool MyStatusData::operator!=(const MyStatusData &other) const { return !(*this == other); }

bool MyStatusData::isAcceptedValueType(int statusKind, int typeId, const QByteArray &typeName)
{
    const AcceptedTypes &types = acceptedTypes();
    if (statusKind == 16 || statusKind == 17)
        return isAcceptedScalar(typeId);   // variables take an integer value
    if (isStrictKind(statusKind))
        return !typeName.isEmpty() && types.byKind.value(statusKind).contains(typeName);
    if (typeName.isEmpty())
        return isAcceptedScalar(typeId) || typeId == QMetaType::QByteArray;   // event texts of devices
    return types.anyModule.contains(typeName) || types.byKind.value(statusKind).contains(typeName);
}

void MyStatusData::acceptValueType(const QByteArray &typeName, int statusKind)
{
    if (statusKind < 0)
        acceptedTypes().anyModule.insert(typeName);
    else
        acceptedTypes().byKind[statusKind].insert(typeName);
}

QDataStream &operator<<(QDataStream &s, const MyStatusData &v)
{
    s << qint32(3) << v.m_leadingByte << qint32(v.m_statusType) << qint32(v.m_address)
      << qint32(v.m_valueList.size());
    for (const MyStatusData::Entry &entry : v.m_valueList)
        s << qint32(entry.first) << entry.second;
    return s;
}

QDataStream &operator>>(QDataStream &s, MyStatusData &v)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 2 && version != 3) {
        if (version == 1)
            qDebug() << "Version 1 of MyStatusData is broken and not handled";
        else
            qDebug() << "Version of MyStatusData not handled" << quint32(version);
        // the rest of the payload cannot be delimited: nothing after it can be trusted
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    qint8 leadingByte = v.m_leadingByte;
    qint32 kind = 0;
    qint32 address = 0;
    qint32 count = 0;
    if (version == 3)
        s >> leadingByte;
    s >> kind >> address >> count;
    if (!OvStream::checkCount(s, count, kMyStatusDataMinEntryBytes))
        return s;
    MyStatusData::ValueList values;
    values.reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        qint32 key = 0;
        s >> key;
        QVariant value;
        if (s.status() != QDataStream::Ok || !readStatusDataValue(s, kind, value))
            return s;
        values.append(MyStatusData::Entry(key, value));
    }
    v.m_leadingByte = leadingByte;
    v.m_statusType = kind;
    v.m_address = quint32(address);
    v.m_valueList = values;
    return s;
}

// ---------------------------------------------------------------- power supply

MyPowerSupplyIoStatus::UpdateType MyPowerSupplyIoStatus::validateUpdateType(int raw, bool *ok)
{
    const bool good = raw >= 0 && raw <= UpdateAlarm;
    if (ok)
        *ok = good;
    return good ? UpdateType(raw) : UpdateNone;
}

MyPowerSupplyIoStatus::PowerSupplyAlarmCode MyPowerSupplyIoStatus::validatePowerSupplyAlarmCode(int raw, bool *ok)
{
    const bool good = raw >= AlarmNone && raw <= Alarm164;
    if (ok)
        *ok = good;
    return good ? PowerSupplyAlarmCode(raw) : AlarmNone;
}

bool MyPowerSupplyIoStatus::operator==(const MyPowerSupplyIoStatus &o) const
{
    return updateType == o.updateType && value == o.value && voltage == o.voltage
           && temperature == o.temperature && load == o.load && alarmCode == o.alarmCode;
}

void MyPowerSupplyIoStatus::registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<MyPowerSupplyIoStatus>("MyPowerSupplyIoStatus");
        qRegisterMetaType<MyPowerSupplyIoStatus *>("MyPowerSupplyIoStatus *");
        qRegisterMetaType<const MyPowerSupplyIoStatus *>("const MyPowerSupplyIoStatus *");
        qRegisterMetaType<QSharedPointer<MyPowerSupplyIoStatus>>("QSharedPointer<MyPowerSupplyIoStatus>");
        qRegisterMetaType<QList<MyPowerSupplyIoStatus>>("QList<MyPowerSupplyIoStatus>");
        qRegisterMetaType<QList<MyPowerSupplyIoStatus *>>("QList<MyPowerSupplyIoStatus *>");
        qRegisterMetaType<QList<QSharedPointer<MyPowerSupplyIoStatus>>>(
            "QList<QSharedPointer<MyPowerSupplyIoStatus>>");
        MyContainerStream::registerStreamOperators<MyPowerSupplyIoStatus>("MyPowerSupplyIoStatus");
        MyContainerStream::registerListStreamOperators<MyPowerSupplyIoStatus>("QList<MyPowerSupplyIoStatus>");
        qRegisterMetaType<MyPowerSupplyIoStatus::UpdateType>("MyPowerSupplyIoStatus::UpdateType");
        qRegisterMetaType<MyPowerSupplyIoStatus::PowerSupplyAlarmCode>("MyPowerSupplyIoStatus::PowerSupplyAlarmCode");
        return true;
    }();
    Q_UNUSED(registered)
}

QDataStream &operator<<(QDataStream &s, const MyPowerSupplyIoStatus &v)
{
    s << qint32(1) << qint8(v.updateType) << qint16(v.value) << qint8(v.voltage) << qint8(v.temperature)
      << qint8(v.load) << qint8(v.alarmCode);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyPowerSupplyIoStatus &v)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 1) {
        // the record's bytes stay unread and would be taken for the next value
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    qint8 type = 0;
    qint16 value = 0;
    qint8 voltage = 0, temperature = 0, load = 0, alarm = 0;
    s >> type >> value >> voltage >> temperature >> load >> alarm;
    if (s.status() != QDataStream::Ok)
        return s;
    bool ok = false;
    const MyPowerSupplyIoStatus::UpdateType updateType =
        MyPowerSupplyIoStatus::validateUpdateType(quint8(type), &ok);
    if (!ok) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    v.updateType = updateType;
    v.value = value;
    v.voltage = quint8(voltage);
    v.temperature = quint8(temperature);
    v.load = quint8(load);
    const MyPowerSupplyIoStatus::PowerSupplyAlarmCode code =
        MyPowerSupplyIoStatus::validatePowerSupplyAlarmCode(quint8(alarm), &ok);
    if (!ok) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    v.alarmCode = code;
    return s;
}

QDebug operator<<(QDebug d, const MyPowerSupplyIoStatus &v)
{
    QDebugStateSaver saver(d);
    d.nospace() << "(Type:" << int(v.updateType) << ")";
    return d;
}

// ---------------------------------------------------------------- DMX channel

MyDmxChannelData::MyDmxChannelData()
{
    registerMetaTypes();
}

bool MyDmxChannelData::operator==(const MyDmxChannelData &o) const
{
    return channel == o.channel && value == o.value && state == o.state;
}

void MyDmxChannelData::registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<MyDmxChannelData>("MyDmxChannelData");
        qRegisterMetaType<MyDmxChannelData *>("MyDmxChannelData *");
        qRegisterMetaType<const MyDmxChannelData *>("const MyDmxChannelData *");
        qRegisterMetaType<QSharedPointer<MyDmxChannelData>>("QSharedPointer<MyDmxChannelData>");
        qRegisterMetaType<QList<MyDmxChannelData>>("QList<MyDmxChannelData>");
        qRegisterMetaType<QList<MyDmxChannelData *>>("QList<MyDmxChannelData *>");
        qRegisterMetaType<QList<QSharedPointer<MyDmxChannelData>>>("QList<QSharedPointer<MyDmxChannelData>>");
        MyContainerStream::registerStreamOperators<MyDmxChannelData>("MyDmxChannelData");
        MyContainerStream::registerListStreamOperators<MyDmxChannelData>("QList<MyDmxChannelData>");
        qRegisterMetaType<MyDmxChannelData::DmxStates>("MyDmxChannelData::DmxStates");
        return true;
    }();
    Q_UNUSED(registered)
}

QDataStream &operator<<(QDataStream &s, const MyDmxChannelData &v)
{
    s << qint8(v.channel) << qint8(v.value) << qint32(v.state);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyDmxChannelData &v)
{
    qint8 channel = 0, value = 0;
    qint32 state = 0;
    s >> channel >> value >> state;
    if (s.status() != QDataStream::Ok)
        return s;
    v.channel = quint8(channel);
    v.value = quint8(value);
    v.state = MyDmxChannelData::DmxStates(state);
    return s;
}

QDataStream &operator<<(QDataStream &s, const QList<MyDmxChannelData> &list)
{
    s << quint32(list.size());
    for (const MyDmxChannelData &c : list)
        s << c;
    return s;
}

QDataStream &operator>>(QDataStream &s, QList<MyDmxChannelData> &list)
{
    quint32 count = 0;
    s >> count;
    if (s.status() != QDataStream::Ok || !OvStream::checkCount(s, qint64(count), 6))
        return s;
    QList<MyDmxChannelData> read;
    for (quint32 i = 0; i < count; ++i) {
        MyDmxChannelData c;
        s >> c;
        if (s.status() != QDataStream::Ok)
            return s;
        read.append(c);
    }
    list = read;
    return s;
}
