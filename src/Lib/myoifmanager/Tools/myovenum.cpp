#include "Tools/myovenum.h"
#include "containers/mycontainerstream.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

template <typename E>
E acceptEnumValue(E value, bool *ok)
{
    if (ok)
        *ok = true;
    return value;
}

template <typename E>
E refuseEnumValue(E fallback, bool *ok)
{
    if (ok)
        *ok = false;
    return fallback;
}

} // namespace

MyOvEnum::EnumCoDataPulseSubCmd MyOvEnum::validateCoDataPulseSubCmd(quint8 raw, bool *ok)
{
    if (raw <= 9 || raw == 255)
        return acceptEnumValue(EnumCoDataPulseSubCmd(raw), ok);
    qDebug() << "Bad EnumCoDataPulseSubCmd" << raw;
    return refuseEnumValue(CODP_REFUSED, ok);
}

MyOvEnum::WyzOutputStatus MyOvEnum::validateWyzOutStatus(quint8 raw, bool *ok)
{
    if (raw <= 5)
        return acceptEnumValue(WyzOutputStatus(raw), ok);
    qDebug() << "Bad WyzOutputStatus" << raw;
    return refuseEnumValue(WyzUndefined, ok);
}

MyOvEnum::InputPushStatus MyOvEnum::validateInputPushStatus(quint32 raw, bool *ok)
{
    if (raw <= 5)
        return acceptEnumValue(InputPushStatus(raw), ok);
    qDebug() << "Bad input push status" << raw;
    return refuseEnumValue(NO_ACTION, ok);
}

MyOvEnum::ModeRegulation MyOvEnum::validateModeRegulation(quint8 raw, bool *ok)
{
    if (raw <= 7 && raw != ModeRegulUnkown)
        return acceptEnumValue(ModeRegulation(raw), ok);
    return refuseEnumValue(ModeRegulUnkown, ok);
}

MyOvEnum::ModeTemperature MyOvEnum::validateModeTemperature(quint8 raw, bool *ok)
{
    switch (raw) {
    case ModeAbsence:
    case ModeAuto:
    case ModeComfort:
    case ModeFrost:
        return acceptEnumValue(ModeTemperature(raw), ok);
    default:
        return refuseEnumValue(ModeTempUnknown, ok);
    }
}

MyOvEnum::EnumDmxIoType MyOvEnum::validateDmxIoType(quint32 raw, bool *ok)
{
    if (raw >= 1 && raw <= 6)
        return acceptEnumValue(EnumDmxIoType(raw), ok);
    return refuseEnumValue(DMX_IO_UNDEFINED, ok);
}

MyOvEnum::GestureType MyOvEnum::validateGestureType(quint8 raw, bool *ok)
{
    if (raw == GestureUp || raw == Gesture4 || raw == Gesture5)
        return acceptEnumValue(GestureType(raw), ok);
    qWarning("gesture not handled reset to UP ");
    return refuseEnumValue(GestureUp, ok);
}

MyOvEnum::OneWeekOfProfile MyOvEnum::validateOneWeekOfProfile(quint8 raw, bool *ok)
{
    // 7 is accepted too: older profiles stored it for "no day"
    if (raw <= 8)
        return acceptEnumValue(OneWeekOfProfile(raw), ok);
    return refuseEnumValue(Monday, ok);
}

MyOvEnum::ScreenMenuType MyOvEnum::validateScreenMenuType(quint8 raw, bool *ok)
{
    // a single menu: 0 or one bit of 1..64
    if (raw == 0 || (raw <= MenuWebradios && (raw & (raw - 1)) == 0))
        return acceptEnumValue(ScreenMenuType(raw), ok);
    return refuseEnumValue(MenuUndefined, ok);
}

MyOvEnum::ScreenSpecialPopupType MyOvEnum::validateScreenSpecialPopupType(quint8 raw, bool *ok)
{
    if ((raw & (raw - 1)) == 0)
        return acceptEnumValue(ScreenSpecialPopupType(raw), ok);
    return refuseEnumValue(PopupUndefined, ok);
}

MyOvEnum::ScreenScaleRangeType MyOvEnum::validateScreenScaleRangeType(quint8 raw, bool *ok)
{
    if (raw <= ScaleRangeCritical)
        return acceptEnumValue(ScreenScaleRangeType(raw), ok);
    return refuseEnumValue(ScaleRangeNone, ok);
}

MyOvEnum::Ovoxal02ModbusError MyOvEnum::validateOvoxal02ModbusError(quint8 raw, bool *ok)
{
    switch (raw) {
    case MB_ERROR_UNDEF:
    case MB_SLAVE_AWAY:
    case MB_SERIAL_NOT_INIT:
    case MB_TX_ERROR:
    case MB_ERROR_FRAME:
        return acceptEnumValue(Ovoxal02ModbusError(raw), ok);
    default:
        return refuseEnumValue(MB_ERROR_UNDEF, ok);
    }
}

MyOvEnum::VoiceAssistantType MyOvEnum::validateVoiceAssistantType(quint8 raw, bool *ok)
{
    if (raw <= VA_DOORBELL)
        return acceptEnumValue(VoiceAssistantType(raw), ok);
    return refuseEnumValue(VA_OTHER, ok);
}

MyOvEnum::EnumCoDataPulseCounterType MyOvEnum::validateCoDataPulseCounterType(quint8 raw, bool *ok)
{
    if (raw <= 6 || raw == 255)
        return acceptEnumValue(EnumCoDataPulseCounterType(raw), ok);
    return refuseEnumValue(PulseCounter0, ok);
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
    MyContainerStream::registerStreamOperators<T>(name);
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

namespace {

// Stream values are checked against the enumerators before they become an
// enumeration: a value read from a peer or a file is replaced by the type's
// default, with a log line, so that no enumeration holds a stray number.
bool isSingleBit(qint32 raw, qint32 highest) { return raw > 0 && raw <= highest && (raw & (raw - 1)) == 0; }

bool isStreamValue(MyOvEnum::WyzOutputStatus, qint32 raw) { return raw >= 0 && raw <= MyOvEnum::WyzDown; }
bool isStreamValue(MyOvEnum::InputPushStatus, qint32 raw) { return raw >= 0 && raw <= MyOvEnum::TRIGGERED; }
// status kinds are IO and object kinds: any number is one
bool isStreamValue(MyOvEnum::StatusType, qint32) { return true; }
bool isStreamValue(MyOvEnum::ModeTemperature, qint32 raw)
{
    return raw == MyOvEnum::ModeAbsence || raw == MyOvEnum::ModeAuto || raw == MyOvEnum::ModeComfort
        || raw == MyOvEnum::ModeFrost || raw == MyOvEnum::ModeTempUnknown;
}
bool isStreamValue(MyOvEnum::ModeRegulation, qint32 raw) { return raw >= 0 && raw <= MyOvEnum::ModeFan; }
bool isStreamValue(MyOvEnum::GestureType, qint32 raw)
{
    return raw == MyOvEnum::GestureUp || raw == MyOvEnum::Gesture4 || raw == MyOvEnum::Gesture5;
}
bool isStreamValue(MyOvEnum::DoorStationStatus, qint32 raw) { return isSingleBit(raw, MyOvEnum::Manual); }
bool isStreamValue(MyOvEnum::ScreenMenuType, qint32 raw) { return raw == 0 || isSingleBit(raw, MyOvEnum::MenuWebradios); }
bool isStreamValue(MyOvEnum::ScreenSpecialPopupType, qint32 raw) { return raw == 0 || isSingleBit(raw, MyOvEnum::PopupClock); }
bool isStreamValue(MyOvEnum::ElecPhaseNumber, qint32 raw) { return raw >= 0 && raw <= MyOvEnum::Phase3; }
bool isStreamValue(MyOvEnum::ScreenScaleRangeType, qint32 raw) { return raw >= 0 && raw <= MyOvEnum::ScaleRangeCritical; }
bool isStreamValue(MyOvEnum::EnumDmxIoType, qint32 raw) { return raw >= 0 && raw <= MyOvEnum::DMX_IO_RGBWI; }

template <typename E>
E streamValue(qint32 raw, E fallback, const char *name)
{
    if (isStreamValue(fallback, raw))
        return E(raw);
    qDebug() << "Bad" << name << "in stream" << raw;
    return fallback;
}

} // namespace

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
        v.status = streamValue(status, MyOvEnum::NO_ACTION, "InputPushStatus");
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

#define MYOVENUM_DEFINE_STREAM(Type, Fallback)                                 \
    QDataStream &operator<<(QDataStream &s, const Type &v)                     \
    {                                                                          \
        return s << qint32(v);                                                 \
    }                                                                          \
    QDataStream &operator>>(QDataStream &s, Type &v)                           \
    {                                                                          \
        qint32 raw = 0;                                                        \
        s >> raw;                                                              \
        if (s.status() == QDataStream::Ok)                                     \
            v = streamValue<Type>(raw, Fallback, #Type);                       \
        return s;                                                              \
    }

MYOVENUM_DEFINE_STREAM(MyOvEnum::WyzOutputStatus, MyOvEnum::WyzUndefined)
MYOVENUM_DEFINE_STREAM(MyOvEnum::InputPushStatus, MyOvEnum::NO_ACTION)
MYOVENUM_DEFINE_STREAM(MyOvEnum::StatusType, MyOvEnum::StatusUndefined)
MYOVENUM_DEFINE_STREAM(MyOvEnum::ModeTemperature, MyOvEnum::ModeTempUnknown)
MYOVENUM_DEFINE_STREAM(MyOvEnum::ModeRegulation, MyOvEnum::ModeRegulUnkown)
MYOVENUM_DEFINE_STREAM(MyOvEnum::GestureType, MyOvEnum::GestureUp)
// a door station with no status bit set
MYOVENUM_DEFINE_STREAM(MyOvEnum::DoorStationStatus, MyOvEnum::DoorStationStatus(0))
MYOVENUM_DEFINE_STREAM(MyOvEnum::ScreenMenuType, MyOvEnum::MenuUndefined)
MYOVENUM_DEFINE_STREAM(MyOvEnum::ScreenSpecialPopupType, MyOvEnum::PopupUndefined)
MYOVENUM_DEFINE_STREAM(MyOvEnum::ElecPhaseNumber, MyOvEnum::PhaseUnknown)
MYOVENUM_DEFINE_STREAM(MyOvEnum::ScreenScaleRangeType, MyOvEnum::ScaleRangeNone)
MYOVENUM_DEFINE_STREAM(MyOvEnum::EnumDmxIoType, MyOvEnum::DMX_IO_UNDEFINED)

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

QString MyOvEnum::getThirdPartyRegisterTypeString(const EnumThirdPartySensorRegisterType &type)
{
    struct Text {
        const char *source;
        const char *comment;
    };
    static const Text kTexts[] = {
        QT_TRANSLATE_NOOP3("MyOvEnum", "Measured temperature", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Temperature set-point", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Mode of temperature", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Error", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Speed of fan", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Position of vanes", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Frequency", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Power factor L1", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Power factor L2", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Power factor L3", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Voltage L1", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Voltage L2", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Voltage L3", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Current L1", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Current L2", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Current L3", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Power L1", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Power L2", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Power L3", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Consumed power", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Produced power", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Total power", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Energy L1", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Energy L2", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Energy L3", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Forward energy", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Reverse energy", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Total energy", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Total energy (tariff 1)", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Total energy (tariff 2)", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Total energy (tariff 3)", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Total energy (tariff 4)", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Tariff indicator", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "State of relay", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Version", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Percentage input", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Analog input", "Keep it as short as possible (25 chars max)"),
        QT_TRANSLATE_NOOP3("MyOvEnum", "Serial number", "Keep it as short as possible (25 chars max)"),
    };
    constexpr int kTranslated = int(sizeof(kTexts) / sizeof(kTexts[0]));
    const int value = int(type);
    if (value == RegisterUnknown) {
        qCritical() << "Type MyOvEnum::RegisterUnknown can not be used !";
        return QString();
    }
    if (value >= 1 && value <= kTranslated)
        return QCoreApplication::translate("MyOvEnum", kTexts[value - 1].source, kTexts[value - 1].comment);
    if (value == RegisterAll)
        return QStringLiteral("All");
    if (value == RegisterAllButAutoTx)
        return QStringLiteral("All but TX on-change");
    return QString();
}

QString MyOvEnum::getModeRegulationString(const ModeRegulation &mode)
{
    switch (mode) {
    case ModeOff: return QCoreApplication::translate("MyOvEnum", "Off");
    case ModeHeat: return QCoreApplication::translate("MyOvEnum", "Heating");
    case ModeCool: return QCoreApplication::translate("MyOvEnum", "Cooling");
    case ModeMix: return QCoreApplication::translate("MyOvEnum", "Mixed");
    case ModeAutoHvac:
        return QCoreApplication::translate("MyOvEnum", "Auto HVAC",
                                           "HVAC stands for 'Heating, ventilation, and air conditioning'");
    case ModeDry: return QCoreApplication::translate("MyOvEnum", "Dry", "This is the dry mode of an air conditioner");
    case ModeFan: return QCoreApplication::translate("MyOvEnum", "Fan");
    default: return QString();
    }
}

QString MyOvEnum::getModeTemperatureString(const ModeTemperature &mode)
{
    switch (mode) {
    case ModeAbsence: return QCoreApplication::translate("MyOvEnum", "Absence");
    case ModeAuto: return QCoreApplication::translate("MyOvEnum", "Auto");
    case ModeComfort: return QCoreApplication::translate("MyOvEnum", "Comfort");
    case ModeFrost: return QCoreApplication::translate("MyOvEnum", "Frost");
    default: return QString();
    }
}

namespace {
struct VoiceAssistantText {
    const char *text;
    const char *id;
};
// By device type, from VA_OTHER on.
const VoiceAssistantText kVoiceAssistantTexts[] = {
    {QT_TRANSLATE_NOOP("MyOvEnum", "Unknown"), "VA_OTHER"},
    {QT_TRANSLATE_NOOP("MyOvEnum", "Light"), "VA_LIGHT"},
    {QT_TRANSLATE_NOOP("MyOvEnum", "Dimmable light"), "VA_DIM_LIGHT"},
    {QT_TRANSLATE_NOOP("MyOvEnum", "Outlet"), "VA_OUTLET"},
    {QT_TRANSLATE_NOOP("MyOvEnum", "Scene"), "VA_SCENE"},
    {QT_TRANSLATE_NOOP("MyOvEnum", "Temperature sensor"), "VA_TEMPERATURE_SENSOR"},
    {QT_TRANSLATE_NOOP("MyOvEnum", "Thermostat"), "VA_THERMOSTAT"},
    {QT_TRANSLATE_NOOP("MyOvEnum", "Colored light"), "VA_RGB_LIGHT"},
    {QT_TRANSLATE_NOOP("MyOvEnum", "Shutter"), "VA_SHUTTER"},
    {QT_TRANSLATE_NOOP("MyOvEnum", "Switch"), "VA_SWITCH"},
    {QT_TRANSLATE_NOOP("MyOvEnum", "Contact sensor"), "VA_CONTACT_SENSOR"},
    {QT_TRANSLATE_NOOP("MyOvEnum", "Motion detector"), "VA_MOTION_SENSOR"},
    {QT_TRANSLATE_NOOP("MyOvEnum", "Doorbell"), "VA_DOORBELL"},
};
const VoiceAssistantText *voiceAssistantText(int type)
{
    constexpr int count = int(sizeof(kVoiceAssistantTexts) / sizeof(kVoiceAssistantTexts[0]));
    return type >= 0 && type < count ? &kVoiceAssistantTexts[type] : nullptr;
}
} // namespace

QString MyOvEnum::getVoiceAssistantTypeString(int type)
{
    const VoiceAssistantText *t = voiceAssistantText(type);
    return t ? QCoreApplication::translate("MyOvEnum", t->text) : QString();
}

QString MyOvEnum::getVoiceAssistantTypeId(int type)
{
    const VoiceAssistantText *t = voiceAssistantText(type);
    return t ? QString::fromLatin1(t->id) : QString();
}

QHash<QString, int> MyOvEnum::getDimmingCurveHash()
{
    return {{QCoreApplication::translate("MyOvEnum", "Logarithmic"), 0},
            {QCoreApplication::translate("MyOvEnum", "Linear"), 1}};
}

QHash<QString, int> MyOvEnum::getFrequencyHash()
{
    return {{QStringLiteral("50Hz"), Frequency50Hz}, {QStringLiteral("60Hz"), Frequency60Hz}};
}

QByteArray MyOvEnum::getMacAddress(const quint8 &typeByte, const quint16 &number)
{
    QByteArray mac(reinterpret_cast<const char *>(kMacOui), 3);
    mac.append(char(typeByte));
    mac.append(char(number >> 8));
    mac.append(char(number & 0xFF));
    return mac;
}

QString MyOvEnum::getIpv6LinkLocalAddress(const QByteArray &mac)
{
    if (mac.size() < 6)
        return QString();
    auto byte = [&mac](int i) { return uint(quint8(mac.at(i))); };
    auto bare = [](uint b) { return QString::number(b, 16); };
    auto twoDigits = [](uint b) { return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')); };
    // the universal/local bit of the first byte is inverted
    return QStringLiteral("fe80::%1%2:%3ff:fe%4:%5%6")
        .arg(bare(byte(0) ^ 0x02), twoDigits(byte(1)), bare(byte(2)), twoDigits(byte(3)), bare(byte(4)),
             twoDigits(byte(5)));
}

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
