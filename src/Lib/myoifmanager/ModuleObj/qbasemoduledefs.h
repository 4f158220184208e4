#ifndef QBASEMODULEDEFS_H
#define QBASEMODULEDEFS_H

#include <QCoreApplication>
#include <QMetaType>
#include <QString>
#include <QVersionNumber>

// The vocabulary of module kinds: the type codes carried in the high byte of
// every module serial and in the module records of the installation file, and
// the model names shown for them.
class QBaseModuleDefs {
    Q_DECLARE_TR_FUNCTIONS(QBaseModuleDefs)
public:
    enum ModuleType : quint32 {
        TypeOhuv01 = 0,
        TypeOkew08 = 1,
        TypeB1 = 2,
        TypeB2 = 3,
        TypeB4 = 4,
        TypeB6 = 5,
        TypeOkuj01 = 6,
        TypeOwyz01 = 7,
        TypeOfoy01 = 8,
        TypeOjoq01 = 9,
        TypeOkaf01 = 10,
        TypeOkaf02 = 11,
        TypeOvoh01 = 12,
        TypeOyeb01 = 13,
        TypeOqaf01 = 14,
        TypeOkew04 = 15,
        TypeOkvo01 = 17,
        TypeOwaxelu01 = 19,
        TypeOhyx01 = 20,
        TypeOkyw01 = 21,
        TypeOzw23201 = 22,
        TypeOzq01 = 23,
        TypeOpyv01 = 24,
        TypeObrelk01 = 25,
        TypeOvoskelum01 = 26,
        TypeOkyf01 = 27,
        TypeOzw23202 = 28,
        TypeOwyzjo01 = 30,
        TypeOza10j02 = 31,
        TypeOvoh03 = 33,
        TypeOfoy02 = 34,
        TypeOvorux01 = 35,
        TypeOkep10y02 = 36,
        TypeOfolkaz01 = 37,
        TypeOhoviz01 = 38,
        TypeOwej01 = 39,
        TypeOxj01 = 40,
        TypeOjemvot02 = 41,
        TypeOzev02 = 42,
        TypeOqol02 = 43,
        TypeOqol03 = 44,
        TypeOqol04 = 45,
        TypeOkruvasip01 = 46,
        TypeOwunosax01 = 47,
        TypeOqol07 = 49,
        TypeOkvo02 = 50,
        TypeOqol08 = 51,
        TypeOkyb01 = 52,
        TypeOvoxal01 = 53,
        TypeOzw23203 = 54,
        TypeOkvo04 = 55,
        TypeOkvo35 = 56,
        TypeOkvo100 = 57,
        TypeOhoz01 = 58,
        TypeOyuk02 = 59,
        TypeOzev04 = 60,
        TypeOkrota01 = 61,
        TypeOhoz02 = 62,
        TypeOwoskefa01 = 63,
        TypeOziq01 = 65,
        TypeOziq02 = 66,
        TypeOziq04 = 67,
        TypeOziq06 = 68,
        TypeOzev06 = 69,
        TypeOkew20 = 70,
        TypeModbusDevice = 71,
        TypeOjyw01 = 72,
        TypeObryx01 = 73,
        TypeOkyb02 = 74,
        TypeOfoyl01 = 75,
        TypeOyok01 = 76,
        TypeOyok02 = 77,
        TypeOyok04 = 78,
        TypeOyok06 = 79,
        TypeOxwn500 = 81,
        TypeOhuv02 = 82,
        TypeOhuv03 = 83,
        TypeOhuv04 = 84,
        TypeOkvo05 = 85,
        TypeOkyz01 = 86,
        TypeOkyz02 = 87,
        TypeOpyv06 = 88,
        TypeOjoqew01 = 90,
        TypeOvezk01 = 92,
        TypeOjyw02 = 93,
        TypeOyuk04 = 94,
        TypeOyuk05 = 95,
        TypeOvoxal02 = 97,
        TypeKitovuno = 98,
        TypeOpyv07 = 101,
        TypeOkusaveno01 = 102,
        TypeOzobu01 = 104,
        TypeKitozub = 105,
        TypeOxj02 = 106,
        TypeBaseIo = 239,
        TypeModbus = 241,
        TypeModbusEnergyMeter = 242,
        TypeModbusHvac = 243,
        TypeRoom = 244,
        TypeDoorStation = 245,
        TypeTempProfile = 246,
        TypeTempZone = 247,
        TypeClock = 248,
        TypeScene = 251,
        TypeGroup = 252,
        TypeSystemVariable = 253,
        TypeAmbiance = 254,
        TypeUnknown = 255
    };

    static bool validateModuleType(quint8 code, ModuleType &out);
    static bool validateModuleTypeFromSerial(quint32 serial, ModuleType &out);
    // Module records of the installation file are accepted for these codes only.
    static bool isValidModuleType(const ModuleType &type);
    static bool isMasterModule(const ModuleType &type);

    static QString getReferenceName(ModuleType type, const QVersionNumber &version);
    static QString getReferenceNameFromSerial(quint32 serial, const QVersionNumber &version);
    static QString getModuleNameWithSerial(quint32 serial, const QVersionNumber &version);

    // Product line of a push-button firmware version, 0 to 5.
    static int getPushButtonFamily(const QVersionNumber &version);
};

Q_DECLARE_METATYPE(QBaseModuleDefs::ModuleType)

#endif // QBASEMODULEDEFS_H
