#ifndef MYOVENUMBASE_H
#define MYOVENUMBASE_H

#include <QObject>
#include <QtGlobal>

// The shared enumerations that the toolbox records need themselves. The
// model's MyOvEnum derives from this class, so they are also reached as
// MyOvEnum::...
class MyOvEnumBase {
    Q_GADGET
public:
    // Register kinds of a device of another maker: which value of a bus IO a
    // group of Modbus registers serves.
    enum EnumThirdPartySensorRegisterType : qint32 {
        RegisterUnknown = 0,   // may not be used
        RegisterTemperature = 1,
        RegisterSetpoint = 2,
        RegisterMode = 3,
        RegisterError = 4,
        RegisterFanSpeed = 5,
        RegisterVanesPos = 6,
        RegisterElecFreq = 7,
        RegisterElecPFactor1 = 8,
        RegisterElecPFactor2 = 9,
        RegisterElecPFactor3 = 10,
        RegisterElecVolt1 = 11,
        RegisterElecVolt2 = 12,
        RegisterElecVolt3 = 13,
        RegisterElecCurrent1 = 14,
        RegisterElecCurrent2 = 15,
        RegisterElecCurrent3 = 16,
        RegisterElecPower1 = 17,
        RegisterElecPower2 = 18,
        RegisterElecPower3 = 19,
        RegisterElecConsumedPower = 20,
        RegisterElecProducedPower = 21,
        RegisterElecTotalPower = 22,
        RegisterElecEnergy1 = 23,
        RegisterElecEnergy2 = 24,
        RegisterElecEnergy3 = 25,
        RegisterElecFwdEnergy = 26,
        RegisterElecRevEnergy = 27,
        RegisterElecTotEnergy = 28,
        RegisterElecTotEnergyT1 = 29,
        RegisterElecTotEnergyT2 = 30,
        RegisterElecTotEnergyT3 = 31,
        RegisterElecTotEnergyT4 = 32,
        RegisterElecTIndicator = 33,
        RegisterRelayState = 34,
        RegisterVersion = 35,
        RegisterPercent = 36,
        RegisterAnalog = 37,
        RegisterSerial = 38,
        RegisterAll = 39,
        RegisterAllButAutoTx = 40
    };

    // 0 to 40 are accepted; anything else gives RegisterUnknown, silently.
    static EnumThirdPartySensorRegisterType validateThirdPartySensorRegisterType(quint32 raw, bool *ok);

    // IO types (QBaseIoDefs::TypeIo) a Modbus slave record may name.
    static bool isModbusIoTypeAccepted(qint32 ioType);
};

#endif // MYOVENUMBASE_H
