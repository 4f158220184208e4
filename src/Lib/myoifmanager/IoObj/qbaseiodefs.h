#ifndef QBASEIODEFS_H
#define QBASEIODEFS_H

#include <QObject>
#include <QString>

// Class codes of the IOs. The numbers are stored in the installation file and
// in the status records exchanged with the master, so every value is fixed.
class QBaseIoDefs
{
    Q_GADGET
public:
    // A fixed underlying type: a kind read from outside that names no IO
    // stays a defined value.
    enum TypeIo : int {
        TypeUnknown = 0,
        TypeTorIo = 1,
        TypeInputIo = 2,
        TypeDimIo = 3,
        TypeTextInputIo = 4,
        TypeTextOutputIo = 5,
        TypeWyzIo = 6,
        TypeWyzjoIo = 7,
        TypeTempIo = 8,
        TypeIrIo = 9,
        TypeLedIndicatorIo = 10,
        TypeDummyIo = 11,
        TypeOwejComboIo = 12,
        TypeFanIo = 13,
        TypeCamIo = 14,
        TypeOutputC8Io = 15,
        TypeVariable = 16,
        TypeVarSys = 17,
        TypeSoundIo = 18,
        TypeIrEmitIo = 19,
        TypeHovizOutIo = 20,
        TypeIn10VIo = 21,
        TypeSingleInputIo = 22,
        TypeOut10VIo = 23,
        TypeElecIo = 24,
        TypeDmxIo = 25,
        TypePulseIo = 26,
        TypePulseCombinationIo = 27,
        TypeHozDisplayIo = 28,
        TypeDaliIo = 29,
        TypeZevOveIo = 30,
        TypeVideoIo = 31,
        TypeGsmInput = 32,
        TypeGsmOutput = 33,
        TypeRuzIo = 34,
        TypeOut10VIo255 = 35,
        TypeLuxIo = 36,
        TypeHumidityIo = 37,
        TypePressureIo = 38,
        TypeCo2Io = 39,
        TypeAccessControlIo = 40,
        TypeWindIo = 41,
        TypeXwIo = 42,
        TypeScene = 44,
        TypeClock = 45,
        TypeRgbwIo = 46,
        TypeGestureIo = 49,
        TypeTempProfile = 50,
        TypePowerSupplyIo = 51,
        TypeTorBasicTempoIo = 52,
        TypeInputTriggerIo = 53,
        TypeSwingIo = 54,
        TypeDeviceStatusIo = 55,
        TypePercentInputIo = 56,
        TypeAnalogInputIo = 57
    };
    Q_ENUM(TypeIo)

    // Fixed English display name of an IO type (never translated); a null
    // text for a type without one.
    static QString getTypeIoText(const TypeIo &type);
    // Untranslated English name of a type, empty for a type without one.
    static QString getTypeIoName(const TypeIo &type);
};

#endif // QBASEIODEFS_H
