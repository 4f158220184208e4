#ifndef MYOVENUM_H
#define MYOVENUM_H

#include <QDataStream>
#include <QFlags>
#include <QHash>
#include <QMetaType>
#include <QObject>

#include "myovenumbase.h"

// Enumerations shared by the model, the communication code and the dialogs,
// each with a validator that turns a raw number from a frame, a file or a
// stream into a valid value (or a fixed default, with *ok false).
// The register kinds of devices of other makers, with their validator
// validateThirdPartySensorRegisterType, come from MyOvEnumBase.
class MyOvEnum : public MyOvEnumBase
{
    Q_GADGET
public:
    MyOvEnum() = delete;

    enum ModeRegulation : qint32 {
        ModeOff = 0,
        ModeHeat = 1,
        ModeCool = 2,
        ModeMix = 3,
        ModeRegulUnkown = 4,
        ModeAutoHvac = 5,
        ModeDry = 6,
        ModeFan = 7
    };
    Q_ENUM(ModeRegulation)

    enum ModeTemperature : qint32 {
        ModeAbsence = 1,
        ModeAuto = 2,
        ModeComfort = 5,
        ModeFrost = 6,
        ModeTempUnknown = 255
    };
    Q_ENUM(ModeTemperature)

    enum InputPushStatus : qint32 {
        NO_ACTION = 0,
        DEB_COURT = 1,
        FIN_COURT = 2,
        DEB_LONG = 3,
        FIN_LONG = 4,
        PRESSED_WAIT = 5,
        TRIGGERED = 6
    };
    Q_ENUM(InputPushStatus)

    enum DoorStationStatus : qint32 {
        Online = 1,
        Calling = 2,
        Catched = 4,
        Talking = 8,
        Playing = 16,
        Manual = 32
    };
    Q_DECLARE_FLAGS(DoorStationStatuses, DoorStationStatus)
    Q_FLAG(DoorStationStatuses)

    enum ScreenMenuType : qint32 {
        MenuUndefined = 0,
        MenuHouse = 1,
        MenuSettings = 2,
        MenuTempSensors = 4,
        MenuTempProfiles = 8,
        MenuClocks = 16,
        MenuCameras = 32,
        MenuWebradios = 64
    };
    Q_DECLARE_FLAGS(ScreenMenuTypes, ScreenMenuType)
    Q_FLAG(ScreenMenuTypes)

    enum ScreenSpecialPopupType : qint32 {
        PopupUndefined = 0,
        PopupNetwork = 1,
        PopupDate = 2,
        PopupRestart = 4,
        PopupAbout = 8,
        PopupClean = 16,
        PopupBacklight = 32,
        PopupProfile = 64,
        PopupClock = 128
    };
    Q_DECLARE_FLAGS(ScreenSpecialPopupTypes, ScreenSpecialPopupType)
    Q_FLAG(ScreenSpecialPopupTypes)

    enum Ovoxal02ModbusError : qint32 {
        MB_ERROR_UNDEF = 0,
        MB_SLAVE_AWAY = 1,
        MB_SERIAL_NOT_INIT = 2,
        MB_TX_ERROR = 4,
        MB_ERROR_FRAME = 8
    };
    Q_ENUM(Ovoxal02ModbusError)

    // Sub-commands of the CODATAPULSE bus command.
    enum EnumCoDataPulseSubCmd : qint32 {
        CODP_0 = 0,
        CODP_DATAOFFSET = 4,
        CODP_9 = 9,
        CODP_REFUSED = 254,
        CODP_255 = 255
    };

    // Movement status of a shutter output.
    enum WyzOutputStatus : qint32 {
        WyzUndefined = 0,
        WyzStop = 1,
        WyzGoingUp = 2,
        WyzGoingDown = 3,
        WyzUp = 4,
        WyzDown = 5
    };
    Q_ENUM(WyzOutputStatus)

    enum GestureType : qint32 {
        GestureUp = 0,
        Gesture4 = 4,
        Gesture5 = 5
    };
    Q_ENUM(GestureType)

    // Days of a week profile, Monday first.
    enum OneWeekOfProfile : qint32 {
        Monday = 0,
        Tuesday = 1,
        Wednesday = 2,
        Thursday = 3,
        Friday = 4,
        Saturday = 5,
        Sunday = 6,
        NoDay = 8
    };

    // The two counters of a pulse input (0, 1) and the other counter kinds.
    enum EnumCoDataPulseCounterType : qint32 {
        PulseCounter0 = 0,
        PulseCounter1 = 1,
        COUNTER_ABSOLUTE = PulseCounter0,
        COUNTER_PARTIAL = PulseCounter1,
        PulseCounter6 = 6,
        PulseCounterOther = 255
    };

    enum EnumFrequency : qint32 { Frequency50Hz = 0, Frequency60Hz = 1 };

    enum EnumPulseIoType : qint32 {
        PulseUnused = 0,
        PulseInputCombination = 1,
        PulseWater = 2,
        PulseElectricity = 3,
        PulseGas = 4,
        PulseFuelOil = 5,
        PulseWind = 6,
        PulseOther = 255
    };
    enum EnumPulseTimeUnit : qint32 {
        PulseSecond = 0,
        PulseMinute = 1,
        PulseHour = 2,
        PulseDay = 3,
        PulseOptimized = 254,
        PulseGlobalOptimized = 255
    };
    enum EnumPulseSigma : qint32 { PulseSigmaNone = 0, PulseSigmaPlus = 1, PulseSigmaMinus = 2 };

    // Phase of a three-phase energy meter: 1, 2 or 3.
    enum ElecPhaseNumber : qint32 { PhaseUnknown = 0, Phase1 = 1, Phase2 = 2, Phase3 = 3 };
    Q_ENUM(ElecPhaseNumber)

    // Kind of a status source; the values are IO kinds and object kinds.
    enum StatusType : qint32 { StatusUndefined = 0 };
    Q_ENUM(StatusType)

    // Colour layout of a DMX output.
    enum EnumDmxIoType : qint32 {
        DMX_IO_UNDEFINED = 0,
        DMX_IO_RGB = 1,
        DMX_IO_RGBI = 2,
        DMX_IO_RGBW = 3,
        DMX_IO_CHANNEL = 4,
        DMX_IO_OTHER = 5,
        DMX_IO_RGBWI = 6
    };

    // Kind of a band of a display scale.
    enum ScreenScaleRangeType : quint8 {
        ScaleRangeNone = 0,
        ScaleRangeNormal = 1,
        ScaleRangeWarning = 2,
        ScaleRangeCritical = 3
    };

    // Device types offered to the voice assistant; 0 in a settings record
    // means that no type has been chosen.
    enum VoiceAssistantType : qint32 {
        VA_OTHER = 0,
        VA_LIGHT,
        VA_DIM_LIGHT,
        VA_OUTLET,
        VA_SCENE,
        VA_TEMPERATURE_SENSOR,
        VA_THERMOSTAT,
        VA_RGB_LIGHT,
        VA_SHUTTER,
        VA_SWITCH,
        VA_CONTACT_SENSOR,
        VA_MOTION_SENSOR,
        VA_DOORBELL
    };

    struct InputPushStatusEvent {
        InputPushStatus status = NO_ACTION;
        bool flag = false;
        bool operator==(const InputPushStatusEvent &o) const
        {
            return status == o.status && flag == o.flag;
        }
    };

    struct TelecoPushStatusEvent {
        int first = 0;
        int second = 0;
        bool operator==(const TelecoPushStatusEvent &o) const
        {
            return first == o.first && second == o.second;
        }
    };

    // Validators: the value and *ok true when accepted, else the default and
    // *ok false. `ok` may be null. Only the low byte counts for quint8 raws.
    static EnumCoDataPulseSubCmd validateCoDataPulseSubCmd(quint8 raw, bool *ok);
    static WyzOutputStatus validateWyzOutStatus(quint8 raw, bool *ok);
    static InputPushStatus validateInputPushStatus(quint32 raw, bool *ok);
    static ModeRegulation validateModeRegulation(quint8 raw, bool *ok);
    static ModeTemperature validateModeTemperature(quint8 raw, bool *ok);
    static EnumDmxIoType validateDmxIoType(quint32 raw, bool *ok);
    static GestureType validateGestureType(quint8 raw, bool *ok);
    static OneWeekOfProfile validateOneWeekOfProfile(quint8 raw, bool *ok);
    static ScreenMenuType validateScreenMenuType(quint8 raw, bool *ok);
    static ScreenSpecialPopupType validateScreenSpecialPopupType(quint8 raw, bool *ok);
    static ScreenScaleRangeType validateScreenScaleRangeType(quint8 raw, bool *ok);
    static Ovoxal02ModbusError validateOvoxal02ModbusError(quint8 raw, bool *ok);
    static VoiceAssistantType validateVoiceAssistantType(quint8 raw, bool *ok);
    static EnumCoDataPulseCounterType validateCoDataPulseCounterType(quint8 raw, bool *ok);

    // Display texts of the enumerations; a value without text gives an empty
    // string. A register kind of RegisterUnknown is a caller's fault and is
    // logged.
    static QString getThirdPartyRegisterTypeString(const EnumThirdPartySensorRegisterType &type);
    static QString getModeRegulationString(const ModeRegulation &mode);
    static QString getModeTemperatureString(const ModeTemperature &mode);
    static QString getVoiceAssistantTypeString(int type);
    // The identifier of a voice-assistant device type ("VA_LIGHT" ...).
    static QString getVoiceAssistantTypeId(int type);

    // Choice lists of the editors, text to value.
    static QHash<QString, int> getDimmingCurveHash();
    static QHash<QString, int> getFrequencyHash();

    // The six-byte MAC address of an IP module: the manufacturer prefix
    // kMacOui, then the MAC type byte of the module's type and the low 16
    // bits of its serial, high byte first.
    static QByteArray getMacAddress(const quint8 &typeByte, const quint16 &number);
    // The IPv6 link-local address of a MAC address, in modified EUI-64 form;
    // empty for fewer than six bytes.
    static QString getIpv6LinkLocalAddress(const QByteArray &mac);
    static constexpr quint8 kMacOui[3] = {0x02, 0x4F, 0x56};

    // Texts of the pulse-counter dialog: metered quantity (the raw pulse
    // type, EnumPulseIoType), time base and the sign of an input in the
    // combined meter.
    static QString getPulseCounterTypeString(int type);
    static QString getPulsePeriodString(int period);
    static QString getSigmaString(int sigma);

    // QDate::dayOfWeek numbering (1 Monday .. 7 Sunday) to 0..6; else NoDay.
    static OneWeekOfProfile getOneWeekOfProfile(int dayOfWeek);

    // Registers the enumerations and push-status events that travel in
    // QVariants under their names, with their stream operators. Runs once.
    static void registerMetaTypes();
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MyOvEnum::DoorStationStatuses)
Q_DECLARE_OPERATORS_FOR_FLAGS(MyOvEnum::ScreenMenuTypes)
Q_DECLARE_OPERATORS_FOR_FLAGS(MyOvEnum::ScreenSpecialPopupTypes)

// Every enumeration streams as one qint32. A value that is none of the type's
// enumerators reads as the type's default, with a debug line; readers that
// need the narrower values of a validator still pass it through.
QDataStream &operator<<(QDataStream &s, const MyOvEnum::InputPushStatusEvent &v);
QDataStream &operator>>(QDataStream &s, MyOvEnum::InputPushStatusEvent &v);
QDataStream &operator<<(QDataStream &s, const MyOvEnum::TelecoPushStatusEvent &v);
QDataStream &operator>>(QDataStream &s, MyOvEnum::TelecoPushStatusEvent &v);

#define MYOVENUM_DECLARE_STREAM(Type)                                          \
    QDataStream &operator<<(QDataStream &s, const Type &v);                    \
    QDataStream &operator>>(QDataStream &s, Type &v);

MYOVENUM_DECLARE_STREAM(MyOvEnum::WyzOutputStatus)
MYOVENUM_DECLARE_STREAM(MyOvEnum::InputPushStatus)
MYOVENUM_DECLARE_STREAM(MyOvEnum::StatusType)
MYOVENUM_DECLARE_STREAM(MyOvEnum::ModeTemperature)
MYOVENUM_DECLARE_STREAM(MyOvEnum::ModeRegulation)
MYOVENUM_DECLARE_STREAM(MyOvEnum::GestureType)
MYOVENUM_DECLARE_STREAM(MyOvEnum::DoorStationStatus)
MYOVENUM_DECLARE_STREAM(MyOvEnum::DoorStationStatuses)
MYOVENUM_DECLARE_STREAM(MyOvEnum::ScreenMenuType)
MYOVENUM_DECLARE_STREAM(MyOvEnum::ScreenMenuTypes)
MYOVENUM_DECLARE_STREAM(MyOvEnum::ScreenSpecialPopupType)
MYOVENUM_DECLARE_STREAM(MyOvEnum::ScreenSpecialPopupTypes)
MYOVENUM_DECLARE_STREAM(MyOvEnum::ElecPhaseNumber)
MYOVENUM_DECLARE_STREAM(MyOvEnum::ScreenScaleRangeType)
MYOVENUM_DECLARE_STREAM(MyOvEnum::EnumDmxIoType)

Q_DECLARE_METATYPE(MyOvEnum::InputPushStatusEvent)
Q_DECLARE_METATYPE(MyOvEnum::TelecoPushStatusEvent)
Q_DECLARE_METATYPE(MyOvEnum::EnumDmxIoType)
Q_DECLARE_METATYPE(MyOvEnum::ScreenScaleRangeType)

#endif // MYOVENUM_H
