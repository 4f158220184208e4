#include "Tools/myovenum.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

template <typename E>
E accept(E value, bool *ok)
{
    if (ok)
        *ok = true;
    return value;
}

template <typename E>
E refuse(E fallback, bool *ok)
{
    if (ok)
        *ok = false;
    return fallback;
}

} // namespace

MyOvEnum::EnumCoDataPulseSubCmd MyOvEnum::validateCoDataPulseSubCmd(quint8 raw, bool *ok)
{
    if (raw <= 9 || raw == 255)
        return accept(EnumCoDataPulseSubCmd(raw), ok);
    qDebug() << "Bad EnumCoDataPulseSubCmd" << raw;
    return refuse(CODP_REFUSED, ok);
}

MyOvEnum::WyzOutputStatus MyOvEnum::validateWyzOutStatus(quint8 raw, bool *ok)
{
    if (raw <= 5)
        return accept(WyzOutputStatus(raw), ok);
    qDebug() << "Bad WyzOutputStatus" << raw;
    return refuse(WyzUndefined, ok);
}

MyOvEnum::InputPushStatus MyOvEnum::validateInputPushStatus(quint32 raw, bool *ok)
{
    if (raw <= 5)
        return accept(InputPushStatus(raw), ok);
    qDebug() << "Bad input push status" << raw;
    return refuse(NO_ACTION, ok);
}

MyOvEnum::ModeRegulation MyOvEnum::validateModeRegulation(quint8 raw, bool *ok)
{
    if (raw <= 7 && raw != ModeRegulUnkown)
        return accept(ModeRegulation(raw), ok);
    return refuse(ModeRegulUnkown, ok);
}

MyOvEnum::ModeTemperature MyOvEnum::validateModeTemperature(quint8 raw, bool *ok)
{
    switch (raw) {
    case ModeAbsence:
    case ModeAuto:
    case ModeComfort:
    case ModeFrost:
        return accept(ModeTemperature(raw), ok);
    default:
        return refuse(ModeTempUnknown, ok);
    }
}

MyOvEnum::EnumDmxIoType MyOvEnum::validateDmxIoType(quint32 raw, bool *ok)
{
    if (raw >= 1 && raw <= 6)
        return accept(EnumDmxIoType(raw), ok);
    return refuse(DMX_IO_UNDEFINED, ok);
}

MyOvEnum::GestureType MyOvEnum::validateGestureType(quint8 raw, bool *ok)
{
    if (raw == GestureUp || raw == Gesture4 || raw == Gesture5)
        return accept(GestureType(raw), ok);
    qWarning("gesture not handled reset to UP ");
    return refuse(GestureUp, ok);
}

MyOvEnum::OneWeekOfProfile MyOvEnum::validateOneWeekOfProfile(quint8 raw, bool *ok)
{
    // 7 is accepted too: older profiles stored it for "no day"
    if (raw <= 8)
        return accept(OneWeekOfProfile(raw), ok);
    return refuse(Monday, ok);
}

MyOvEnum::ScreenMenuType MyOvEnum::validateScreenMenuType(quint8 raw, bool *ok)
{
    // a single menu: 0 or one bit of 1..64
    if (raw == 0 || (raw <= MenuWebradios && (raw & (raw - 1)) == 0))
        return accept(ScreenMenuType(raw), ok);
    return refuse(MenuUndefined, ok);
}

MyOvEnum::ScreenSpecialPopupType MyOvEnum::validateScreenSpecialPopupType(quint8 raw, bool *ok)
{
    if ((raw & (raw - 1)) == 0)
        return accept(ScreenSpecialPopupType(raw), ok);
    return refuse(PopupUndefined, ok);
}

MyOvEnum::ScreenScaleRangeType MyOvEnum::validateScreenScaleRangeType(quint8 raw, bool *ok)
{
    if (raw <= ScaleRangeCritical)
        return accept(ScreenScaleRangeType(raw), ok);
    return refuse(ScaleRangeNone, ok);
}

MyOvEnum::Ovoxal02ModbusError MyOvEnum::validateOvoxal02ModbusError(quint8 raw, bool *ok)
{
    switch (raw) {
    case MB_ERROR_UNDEF:
    case MB_SLAVE_AWAY:
    case MB_SERIAL_NOT_INIT:
    case MB_TX_ERROR:
    case MB_ERROR_FRAME:
        return accept(Ovoxal02ModbusError(raw), ok);
    default:
        return refuse(MB_ERROR_UNDEF, ok);
    }
}

MyOvEnum::VoiceAssistantType MyOvEnum::validateVoiceAssistantType(quint8 raw, bool *ok)
{
    if (raw <= VA_DOORBELL)
        return accept(VoiceAssistantType(raw), ok);
    return refuse(VA_OTHER, ok);
}

MyOvEnum::EnumCoDataPulseCounterType MyOvEnum::validateCoDataPulseCounterType(quint8 raw, bool *ok)
{
    if (raw <= 6 || raw == 255)
        return accept(EnumCoDataPulseCounterType(raw), ok);
    return refuse(PulseCounter0, ok);
}

MyOvEnum::OneWeekOfProfile MyOvEnum::getOneWeekOfProfile(int dayOfWeek)
{
    if (dayOfWeek >= 1 && dayOfWeek <= 7)
        return OneWeekOfProfile(dayOfWeek - 1);
    return NoDay;
}

namespace {

template <typename T>
void registerStreamed(const char *name)
{
    qRegisterMetaType<T>(name);
    qRegisterMetaTypeStreamOperators<T>(name);
}

// Status records compare their QVariant values: records holding these pairs
// only compare equal once QVariant knows their operator==.
template <typename T>
void registerStreamedComparable(const char *name)
{
    registerStreamed<T>(name);
    QMetaType::registerEqualsComparator<T>();
}

} // namespace

void MyOvEnum::registerMetaTypes()
{
    static const bool registered = [] {
        registerStreamedComparable<InputPushStatusEvent>("MyOvEnum::InputPushStatusEvent");
        registerStreamedComparable<TelecoPushStatusEvent>("MyOvEnum::TelecoPushStatusEvent");
        registerStreamed<WyzOutputStatus>("MyOvEnum::WyzOutputStatus");
        registerStreamed<InputPushStatus>("MyOvEnum::InputPushStatus");
        registerStreamed<StatusType>("MyOvEnum::StatusType");
        registerStreamed<ModeTemperature>("MyOvEnum::ModeTemperature");
        registerStreamed<ModeRegulation>("MyOvEnum::ModeRegulation");
        registerStreamed<GestureType>("MyOvEnum::GestureType");
        registerStreamed<DoorStationStatus>("MyOvEnum::DoorStationStatus");
        registerStreamed<DoorStationStatuses>("MyOvEnum::DoorStationStatuses");
        registerStreamed<ScreenMenuType>("MyOvEnum::ScreenMenuType");
        registerStreamed<ScreenMenuTypes>("MyOvEnum::ScreenMenuTypes");
        registerStreamed<ScreenSpecialPopupType>("MyOvEnum::ScreenSpecialPopupType");
        registerStreamed<ScreenSpecialPopupTypes>("MyOvEnum::ScreenSpecialPopupTypes");
        registerStreamed<ElecPhaseNumber>("MyOvEnum::ElecPhaseNumber");
        return true;
    }();
    Q_UNUSED(registered)
}

QDataStream &operator<<(QDataStream &s, const MyOvEnum::InputPushStatusEvent &v)
{
    return s << qint32(v.status) << v.flag;
}

QDataStream &operator>>(QDataStream &s, MyOvEnum::InputPushStatusEvent &v)
{
    qint32 status = 0;
    bool flag = false;
    s >> status >> flag;
    if (s.status() == QDataStream::Ok) {
        v.status = MyOvEnum::InputPushStatus(status);
        v.flag = flag;
    }
    return s;
}

QDataStream &operator<<(QDataStream &s, const MyOvEnum::TelecoPushStatusEvent &v)
{
    return s << qint32(v.first) << qint32(v.second);
}

QDataStream &operator>>(QDataStream &s, MyOvEnum::TelecoPushStatusEvent &v)
{
    qint32 first = 0;
    qint32 second = 0;
    s >> first >> second;
    if (s.status() == QDataStream::Ok) {
        v.first = first;
        v.second = second;
    }
    return s;
}

#define MYOVENUM_DEFINE_STREAM(Type)                                           \
    QDataStream &operator<<(QDataStream &s, const Type &v)                     \
    {                                                                          \
        return s << qint32(v);                                                 \
    }                                                                          \
    QDataStream &operator>>(QDataStream &s, Type &v)                           \
    {                                                                          \
        qint32 raw = 0;                                                        \
        s >> raw;                                                              \
        if (s.status() == QDataStream::Ok)                                     \
            v = Type(raw);                                                     \
        return s;                                                              \
    }

MYOVENUM_DEFINE_STREAM(MyOvEnum::WyzOutputStatus)
MYOVENUM_DEFINE_STREAM(MyOvEnum::InputPushStatus)
MYOVENUM_DEFINE_STREAM(MyOvEnum::StatusType)
MYOVENUM_DEFINE_STREAM(MyOvEnum::ModeTemperature)
MYOVENUM_DEFINE_STREAM(MyOvEnum::ModeRegulation)
MYOVENUM_DEFINE_STREAM(MyOvEnum::GestureType)
MYOVENUM_DEFINE_STREAM(MyOvEnum::DoorStationStatus)
MYOVENUM_DEFINE_STREAM(MyOvEnum::ScreenMenuType)
MYOVENUM_DEFINE_STREAM(MyOvEnum::ScreenSpecialPopupType)
MYOVENUM_DEFINE_STREAM(MyOvEnum::ElecPhaseNumber)
MYOVENUM_DEFINE_STREAM(MyOvEnum::ScreenScaleRangeType)
MYOVENUM_DEFINE_STREAM(MyOvEnum::EnumDmxIoType)

#define MYOVENUM_DEFINE_FLAGS_STREAM(Type)                                     \
    QDataStream &operator<<(QDataStream &s, const Type &v)                     \
    {                                                                          \
        return s << qint32(v);                                                 \
    }                                                                          \
    QDataStream &operator>>(QDataStream &s, Type &v)                           \
    {                                                                          \
        qint32 raw = 0;                                                        \
        s >> raw;                                                              \
        if (s.status() == QDataStream::Ok)                                     \
            v = Type(QFlag(raw));                                              \
        return s;                                                              \
    }

MYOVENUM_DEFINE_FLAGS_STREAM(MyOvEnum::DoorStationStatuses)
MYOVENUM_DEFINE_FLAGS_STREAM(MyOvEnum::ScreenMenuTypes)
MYOVENUM_DEFINE_FLAGS_STREAM(MyOvEnum::ScreenSpecialPopupTypes)

QString MyOvEnum::getPulseCounterTypeString(int type)
{
    switch (type) {
    case PulseUnused: return QCoreApplication::translate("MyOvEnum", "Unused");
    case PulseInputCombination: return QCoreApplication::translate("MyOvEnum", "Input combination");
    case PulseWater: return QCoreApplication::translate("MyOvEnum", "Water");
    case PulseElectricity: return QCoreApplication::translate("MyOvEnum", "Electricity");
    case PulseGas: return QCoreApplication::translate("MyOvEnum", "Gas");
    case PulseFuelOil: return QCoreApplication::translate("MyOvEnum", "Fuel oil");
    case PulseWind: return QCoreApplication::translate("MyOvEnum", "Wind");
    case PulseOther: return QCoreApplication::translate("MyOvEnum", "Other");
    default: return QCoreApplication::translate("MyOvEnum", "Unknown Type");
    }
}

QString MyOvEnum::getPulsePeriodString(int period)
{
    switch (period) {
    case PulseSecond: return QCoreApplication::translate("MyOvEnum", "Second");
    case PulseMinute: return QCoreApplication::translate("MyOvEnum", "Minute");
    case PulseHour: return QCoreApplication::translate("MyOvEnum", "Hour");
    case PulseDay: return QCoreApplication::translate("MyOvEnum", "Day");
    case PulseOptimized: return QCoreApplication::translate("MyOvEnum", "optimized");
    case PulseGlobalOptimized: return QCoreApplication::translate("MyOvEnum", "Global optimized");
    default: return QCoreApplication::translate("MyOvEnum", "Type unknown");
    }
}

QString MyOvEnum::getSigmaString(int sigma)
{
    switch (sigma) {
    case PulseSigmaNone: return QStringLiteral("None");
    case PulseSigmaPlus: return QStringLiteral("+");
    case PulseSigmaMinus: return QStringLiteral("-");
    default: return QStringLiteral("unknown sigma");
    }
}
