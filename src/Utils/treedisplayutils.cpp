#include "treedisplayutils.h"

#include <QDebug>

#include "ModuleObj/myovezk01module.h"
#include "ModuleObj/qbasemodule.h"

namespace {

constexpr int kRgbwDimmer = 92;

// The module types that can join a group of a type; the RGBW dimmer joins in
// the one of its operating modes.
struct MemoModules {
    int memoType;
    QList<int> moduleTypes;
    int rgbwMode;   // 0: the RGBW dimmer never joins
};

const QList<MemoModules> &memoModules()
{
    static const QList<MemoModules> table{
        {1, {7, 30, 34, 82}, 0},
        {2, {9, 36, 82}, MyOvezk01Module::Classic4Channel},
        {3, {35}, 0},
        {4, {39}, 0},
        {6, {52, 74}, 0},
        {8, {55, 85}, 0},
        {9, {42, 60, 65, 66, 67, 68, 69}, 0},
        {10, {23}, 0},
        {11, {63}, 0},
        {13, {90}, 0},
        {14, {}, MyOvezk01Module::RgbwMode},
    };
    return table;
}

bool matches(const MemoModules &row, const QBaseModule *module)
{
    const int type = int(module->getModuleType());
    if (row.moduleTypes.contains(type))
        return true;
    if (row.rgbwMode == 0 || type != kRgbwDimmer)
        return false;
    const auto *dimmer = dynamic_cast<const MyOvezk01Module *>(module);
    return dimmer && int(dimmer->getCurrentMode()) == row.rgbwMode;
}

} // namespace

bool TreeDisplayUtils::canCreateMemo(QMemoObj::EnumMemoType type, const QHash<quint32, QBaseModule *> &modules)
{
    if (modules.isEmpty())
        return false;
    for (const MemoModules &row : memoModules()) {
        if (row.memoType != int(type))
            continue;
        for (const QBaseModule *module : modules) {
            if (module && matches(row, module))
                return true;
        }
        return false;
    }
    qWarning() << "EnumMemoType not handled" << int(type);
    return false;
}

QString TreeDisplayUtils::getIoTypeIcon(const QBaseIoDefs::TypeIo &type)
{
    static const QHash<int, QString> icons{
        {0, ":/Icons/InterroAway"}, {11, ":/Icons/InterroAway"}, {1, ":/Icons/TorBipOff"},
        {2, ":/Icons/Kew04IcoOff"}, {53, ":/Icons/Kew04IcoOff"}, {3, ":/Icons/DimIco000"},
        {4, ":/Icons/TextInIco"}, {5, ":/Icons/TextOutIco"}, {6, ":/Icons/WyzIcoOff"},
        {7, ":/Icons/WyzjoIcoDown"}, {8, ":/Icons/T1Ico"}, {9, ":/Icons/IrIcoOff"},
        {10, ":/Icons/OQafIcoOff"},
        // the fan regulator shows the ventilation's icon
        {12, ":/Icons/FanOff"}, {13, ":/Icons/FanOff"}, {14, ":/Icons/Ohoz"},
        {15, ":/Icons/Ziq1Off"}, {16, ":/Icons/VarIcoOff"}, {17, ":/Icons/VarIcoOn"},
        {18, ":/Icons/AmpliIcoOff"}, {19, ":/Icons/IrEmit"}, {20, ":/Icons/JemvotOutOff"},
        {21, ":/Icons/In10VIco"}, {23, ":/Icons/Out10VIco000"}, {35, ":/Icons/Out10VIco000"},
        {24, ":/Icons/RazaDazoIco"}, {25, ":/Icons/DmxModuleIco"}, {26, ":/Icons/PulseIco"},
        {27, ":/Icons/PulseIco"}, {29, ":/Icons/DaliIco"}, {30, ":/Icons/RtdModuleIco"},
        {31, ":/Icons/OkvoVidOutput"}, {32, ":/Icons/GsmIn"}, {33, ":/Icons/GsmOut"},
        {34, ":/Icons/RuzIcoOff"}, {36, ":/Icons/OkyzLux"}, {37, ":/Icons/OkyzHum"},
        {38, ":/Icons/OkyzPre"}, {39, ":/Icons/Okyz02Co2"}, {40, ":/Icons/Ohuv02AccessOff"},
        {41, ":/Icons/Obryx01"}, {42, ":/Icons/Oxw01Dim000"}, {44, ":/Icons/SceneIco"},
        {45, ":/Icons/HorlIco"}, {46, ":/Icons/RgbwOutOnIco"}, {49, ":/Icons/Okvo05GestureIco"},
        {51, ":/Icons/Oyuk0xIco"}, {52, ":/Icons/TorMonTempoOff"}, {54, ":/Icons/RtdDeflecteurIco"},
        {55, ":/Icons/SettingsVertIco"}, {56, ":/Icons/InPercentIco"}, {57, ":/Icons/InAnalogIco"},
    };
    return icons.value(int(type));
}
