#include "ModuleObj/qbasemoduledefs.h"

#include <QHash>

namespace {

struct ModuleName {
    quint32 code;
    const char *name;
};

// Model reference names of the fixed (non-family) codes.
const ModuleName kQBaseModuleDefsNames[] = {
    {0, "OHUV01"}, {1, "OKEW08"}, {6, "OKUJ01"}, {7, "OWYZ01"}, {8, "OFOY01"},
    {9, "OJOQ01"}, {10, "OKAF01"}, {11, "OKAF02"}, {12, "OVOH01"}, {13, "OYEB01"},
    {14, "OQAF01"}, {15, "OKEW04"}, {17, "OKVO01/OKVO03"}, {19, "OWAXELU01"}, {20, "OHYX01"},
    {21, "OKYW01"}, {22, "OZW23201"}, {23, "OZQ01"}, {24, "OPYV01"}, {25, "OBRELK01"},
    {26, "OVOSKELUM01"}, {27, "OKYF01"}, {28, "OZW23202"}, {30, "OWYZJO01"}, {31, "OZA10J02"},
    {33, "OVOH03"}, {34, "OFOY02"}, {35, "OVORUX01"}, {36, "OKEP10Y02"}, {37, "OFOLKAZ01"},
    {39, "OWEJ01"}, {40, "OXJ01"}, {41, "OJEMVOT02"}, {42, "OZEV02"}, {43, "OQOL02"},
    {44, "OQOL03"}, {45, "OQOL04"}, {46, "OKRUVASIP01"}, {47, "OWUNOSAX01"}, {49, "OQOL07"},
    {50, "OKVO02"}, {51, "OQOL08"}, {52, "OKYB01"}, {53, "OVOXAL01"}, {54, "OZW23203"},
    {55, "OKVO04"}, {56, "OKVO35"}, {57, "OKVO100"}, {58, "OHOZ01"}, {59, "OYUK02"},
    {60, "OZEV04"}, {61, "OKROTA01"}, {62, "OHOZ02"}, {63, "OWOSKEFA01"}, {65, "OZIQ01"},
    {66, "OZIQ02"}, {67, "OZIQ04"}, {68, "OZIQ06"}, {69, "OZEV06"}, {70, "OKEW20"},
    {71, "ModBus device"}, {72, "OJYW01"}, {73, "OBRYX01"}, {74, "OKYB02"}, {75, "OFOYL01"},
    {76, "OYOK01"}, {77, "OYOK02"}, {78, "OYOK04"}, {79, "OYOK06"}, {81, "OXWN500"},
    {82, "OHUV02"}, {83, "OHUV03"}, {84, "OHUV04"}, {85, "OKVO05"}, {86, "OKYZ01"},
    {87, "OKYZ02"}, {88, "OPYV06"}, {90, "OJOQEW01"}, {92, "OVEZK01"}, {93, "OJYW02"},
    {94, "OYUK04"}, {95, "OYUK05"}, {97, "OVOXAL02"}, {98, "KITOVUNO"}, {101, "OPYV07"},
    {102, "OKUSAVENO01"}, {104, "OZOBU01"}, {105, "KITOZUB"}, {106, "OXJ02"},
    {239, "BASE IO"}, {241, "MODBUS"}, {242, "MODBUS ENERGY METER"}, {243, "MODBUS HVAC"},
    {244, "ROOM"}, {245, "DOORSTATION"}, {246, "TEMP. PROFILE"}, {247, "TEMP. ZONE"},
    {248, "CLOCK"}, {251, "SCENE"}, {252, "GROUP"}, {253, "SYSTEM VARIABLE"}, {254, "AMBIANCE"},
};

const QHash<quint32, const char *> &nameTable()
{
    static const QHash<quint32, const char *> table = [] {
        QHash<quint32, const char *> t;
        for (const ModuleName &n : kQBaseModuleDefsNames)
            t.insert(n.code, n.name);
        return t;
    }();
    return table;
}

bool isPushButtonCode(quint32 code) { return code >= 2 && code <= 5; }
bool isKnownCode(quint32 code) { return isPushButtonCode(code) || code == 38 || nameTable().contains(code); }

QString pushButtonName(quint32 code, const QVersionNumber &version)
{
    static const char *const kLines[] = {"OVEQ", "OJEX", "OJULF", "OMULDA", "OFUMZ", "OVESK"};
    static const char *const kKeys[] = {"01", "02", "04", "06"};
    const int family = QBaseModuleDefs::getPushButtonFamily(version);
    if (family < 0 || family > 5)
        return QStringLiteral("OJQ???");
    return QLatin1String(kLines[family]) + QLatin1String(kKeys[code - 2]);
}

} // namespace

bool QBaseModuleDefs::validateModuleType(quint8 code, ModuleType &out)
{
    out = TypeUnknown;
    if (!isKnownCode(code))
        return false;
    out = ModuleType(code);
    return true;
}

bool QBaseModuleDefs::validateModuleTypeFromSerial(quint32 serial, ModuleType &out)
{
    return validateModuleType(quint8(serial >> 24), out);
}

bool QBaseModuleDefs::isValidModuleType(const ModuleType &type)
{
    const quint32 code = type;
    if (code <= 106)
        return isKnownCode(code);
    return code == 241 || code == 242 || code == 243 || code == 245;
}

bool QBaseModuleDefs::isMasterModule(const ModuleType &type)
{
    return type == TypeOhuv01 || type == TypeOhuv02 || type == TypeOhuv03 || type == TypeOhuv04;
}

QString QBaseModuleDefs::getReferenceName(ModuleType type, const QVersionNumber &version)
{
    const quint32 code = type;
    if (isPushButtonCode(code))
        return pushButtonName(code, version);
    if (code == TypeOhoviz01) {
        // the LCD push button's firmware line is told by the parity of its major number
        const bool odd = version.segmentCount() > 0 && (version.majorVersion() % 2) != 0;
        return odd ? QStringLiteral("OHOVIZ02") : QStringLiteral("OHOVIZ01");
    }
    const char *name = nameTable().value(code, nullptr);
    return name ? QString::fromLatin1(name) : QStringLiteral("Unknown module");
}

QString QBaseModuleDefs::getReferenceNameFromSerial(quint32 serial, const QVersionNumber &version)
{
    ModuleType type;
    if (!validateModuleTypeFromSerial(serial, type))
        return QStringLiteral("Unknown module");
    return getReferenceName(type, version);
}

QString QBaseModuleDefs::getModuleNameWithSerial(quint32 serial, const QVersionNumber &version)
{
    const quint32 number = serial & 0xFFFFFF;
    const QString numberText = number > 0x800000 ? tr("Virtual module-%1").arg(0xFFFFFF - number)
                                                 : QString::number(number);
    return getReferenceNameFromSerial(serial, version) + QLatin1Char('[') + numberText + QLatin1Char(']');
}

int QBaseModuleDefs::getPushButtonFamily(const QVersionNumber &version)
{
    if (version.segmentCount() == 0)
        return 0;
    const int major = version.majorVersion();
    if (major <= 3)
        return 0;
    if (major <= 15) {
        static const int kByLow2[] = {0, 1, 2, 4};
        return kByLow2[major & 3];
    }
    static const int kByLow3[] = {0, 1, 2, 4, 5, 3, 0, 0};
    return kByLow3[major & 7];
}
