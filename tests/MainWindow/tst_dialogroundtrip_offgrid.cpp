/*
 * Puts chosen values into a configuration already held by a MyOifManager, straight into its
 * modules, IOs, links, scenes, clocks, variables and profiles through their setters. A table pairs
 * a line of text with a function that changes the matching objects and returns how many it
 * counted. setOffGridValues() runs the rows from top to bottom on the same manager, so a later row
 * works on what the earlier ones left, and reports one line a row. Nothing is saved for undoing.
 */
#include "tst_dialogroundtrip_offgrid.h"

#include <functional>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/myhorlastroobj.h"
#include "IoObj/mytempmodbusio.h"
#include "IoObj/qsoundio.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/myokvo05module.h"
#include "ModuleObj/qin10vmodule.h"
#include "ParamObj/qparamsensor.h"
#include "globalclass/mysceneitemdata.h"
#include "globalclass/mytempplageitem.h"
#include "globalclass/mytempprofileitem.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "myvoiceassistantioconfig.h"

namespace {

// Matches by dynamic_cast, so an IO of a class derived from T counts too, and a null IO fails the
// cast and is left out. The order is that of the modules, then of the index within each, which
// makes first() on the result repeatable.
template <typename T>
QList<T *> iosOf(MyOifManager *oif)
{
    QList<T *> out;
    for (QBaseModule *module : oif->getModuleList())
        for (int i = 0; module && i < module->getIoCount(); ++i)
            if (auto *io = dynamic_cast<T *>(module->getIo(i)))
                out << io;
    return out;
}

// A null module fails the cast and is skipped, so callers may use each pointer without a check.
template <typename T>
QList<T *> modulesOf(MyOifManager *oif)
{
    QList<T *> out;
    for (QBaseModule *module : oif->getModuleList())
        if (auto *typed = dynamic_cast<T *>(module))
            out << typed;
    return out;
}

} // namespace

// Touches just the IOs and scenes whose voice type is 0; a type already chosen stays. The result
// adds both kinds: three such IOs and two such scenes give 5.
int setVoiceDefaults(MyOifManager *oif)
{
    int count = 0;
    for (QBaseModule *module : oif->getModuleList())
        for (int i = 0; module && i < module->getIoCount(); ++i)
            if (QBaseIo *io = module->getIo(i); io && io->getParamVoiceControl()->getType() == 0) {
                // The configuration object is built from the IO and its present voice parameters,
                // and what it then returns goes back into the IO. Both temporaries live until the
                // end of the statement, so they still exist while the setter runs.
                io->setParamVoiceControl(
                    MyVoiceAssistantIoConfig(MyAbstractObject(io), *io->getParamVoiceControl())
                        .getParamVoiceControl());
                ++count;
            }
    for (QAmbGroupObj *group : oif->getAmbGroupList())
        for (int i = 0; group && i < group->getNumberOfScene(); ++i)
            if (QAmbScene *scene = group->getScene(i); scene && scene->getParamVoiceControl()->getType() == 0) {
                // the scene editor keeps the spoken name it shows: the
                // scene's name, "#" read as a blank
                scene->getParamVoiceControl()->setType(MyOvEnum::VA_SCENE);
                // One character replaces one, so the length stays: "Evening#2" is spoken as
                // "Evening 2".
                scene->getParamVoiceControl()->setName(scene->getName().replace(QLatin1Char('#'), QLatin1Char(' ')));
                ++count;
            }
    return count;
}

int setNoManualScreenAddresses(MyOifManager *oif)
{
    const QList<MyOkvo05Module *> screens = modulesOf<MyOkvo05Module>(oif);
    for (MyOkvo05Module *screen : screens) {
        MyParamOkvoNg param = screen->getParam();
        // param and cfg are local copies, so the changes must go back from the inside out: cfg
        // into param, then param into the screen. Without either step the screen keeps its old
        // addresses.
        MyEthCfg cfg = param.getEthCfg();
        cfg.setGateway(QHostAddress(QHostAddress::AnyIPv4));
        cfg.setDns(QHostAddress(QHostAddress::AnyIPv4));
        param.setEthCfg(cfg);
        screen->setParam(param);
    }
    return screens.size();
}

namespace {

// The function type takes both the named functions above and the lambdas in the table. A row that
// finds nothing to change returns 0.
struct OffGridRow {
    const char *what;
    // the number of objects given the values
    std::function<int(MyOifManager *)> set;
};

const OffGridRow kOffGrid[] = {
    // Not off a grid: a voice device type of 0 is "none yet", which the
    // voice page of the first OK turns into the kind's default, as it should.
    // Given here, the first OK is not taken for a lost value.
    {"voice device types: each IO's and scene's default, and the scene's spoken name", &setVoiceDefaults},
    {"scenes: an amplifier output at volume 37 in the first scene",
     [](MyOifManager *oif) {
         // Needs an amplifier output, a group and a scene in the first group; if one is missing,
         // the row returns 0 before changing anything.
         const QList<QSoundIo *> outputs = iosOf<QSoundIo>(oif);
         if (outputs.isEmpty() || oif->getAmbGroupList().isEmpty())
             return 0;
         QAmbGroupObj *group = oif->getAmbGroupList().first();
         QAmbScene *scene = group->getNumberOfScene() > 0 ? group->getScene(0) : nullptr;
         if (!scene)
             return 0;
         group->addIo(outputs.first());
         // The count is read after addIo(), so the index is that of the group's last IO: with five
         // IOs it is 4.
         MySceneItemData *act = scene->getSceneItemData(group->getNumberOfIo() - 1);
         if (!act)
             return 0;
         act->setAction(31);
         act->setParam(37, 0);
         return 1;
     }},
    // 32 characters, the longest name the dialogs take; the record keeps 63
    {"IO names of 32 characters",
     [](MyOifManager *oif) {
         int count = 0;
         for (QBaseModule *module : oif->getModuleList())
             for (int i = 0; module && i < module->getIoCount(); ++i)
                 if (QBaseIo *io = module->getIo(i)) {
                     // Pads with "n" or cuts to exactly 32: "Lamp" at index 2 becomes "Lamp 2 "
                     // and 25 times "n". A name of 32 or more characters keeps its first 32 and
                     // shows no index.
                     io->setName(QStringLiteral("%1 %2 ").arg(io->getName()).arg(i).leftJustified(32, QLatin1Char('n'), true));
                     ++count;
                 }
         return count;
     }},
    {"0-10 V input: voltages 3.1 and 9.3 V, physical values -12.34 and 987.65",
     [](MyOifManager *oif) {
         const QList<QIn10VModule *> modules = modulesOf<QIn10VModule>(oif);
         for (QIn10VModule *module : modules) {
             // None of these four decimals has an exact binary form, so what is stored is the
             // nearest float, not the decimal itself.
             module->setVoltMin(3.1f);
             module->setVoltMax(9.3f);
             module->setMinValue(-12.34f);
             module->setMaxValue(987.65f);
         }
         return modules.size();
     }},
    {"Modbus air-conditioner: set-point step 0.25 °C, heating from 16.25 °C",
     [](MyOifManager *oif) {
         const QList<MyTempModbusIo *> ios = iosOf<MyTempModbusIo>(oif);
         for (MyTempModbusIo *io : ios) {
             // Quarters are exact in binary but need two decimals: a box with one decimal cannot
             // show 0.25 or 16.25.
             io->setDeviceIncrement(0.25);
             io->setDeviceMinHeatSetPoint(16.25);
         }
         return ios.size();
     }},
    {"regulation links: deltas of 2.25 and 3.75 °C, offset 0.25 °C",
     [](MyOifManager *oif) {
         int count = 0;
         // Counts links, not sensors: two sensors with three links each give 6. The two deltas
         // differ, so a mix-up between them would show.
         for (QTempIo *sensor : iosOf<QTempIo>(oif))
             for (QRegulationLink *link : sensor->getRegulationLinkList()) {
                 link->setPositiveDelta(2.25f);
                 link->setNegativeDelta(3.75f);
                 link->setTemperatureOffset(0.25f);
                 ++count;
             }
         return count;
     }},
    {"temperature sensors: adjustment 0.25, hysteresis 0.75, heating 5.25 to 29.75 °C",
     [](MyOifManager *oif) {
         int count = 0;
         // A sensor without parameters is skipped and not counted.
         for (QTempIo *sensor : iosOf<QTempIo>(oif))
             if (QParamSensor *param = sensor->getParamSensor()) {
                 param->setAdjustment(0.25);
                 param->setHysteresis(0.75);
                 param->setMinHeatSetPoint(5.25);
                 param->setMaxHeatSetPoint(29.75);
                 ++count;
             }
         return count;
     }},
    // Not off a grid: OK on the variable dialog shows the variable's tree
    // node expanded, tree state the file keeps in bit 7 of the variable's
    // flag byte, not a setting. Given here, that OK is not taken for a lost
    // value.
    {"variables: tree nodes expanded",
     [](MyOifManager *oif) {
         for (QVarObj *variable : oif->getVariableList())
             variable->setExpanded(true);
         return oif->getVariableList().size();
     }},
    // a record carries up to 32767 s, the dialog's time edit shows 8 hours
    {"sunrise and sunset clocks: a shift of 30000 s, before the sun",
     [](MyOifManager *oif) {
         const QList<MyHorlAstroObj *> clocks = oif->getAstroClocks();
         for (MyHorlAstroObj *clock : clocks) {
             // 30000 s is 8 h 20 min: 1200 s past the 28800 s the time edit shows, yet below the
             // record's 32767.
             clock->setTimeOffset(30000);
             clock->setBefore(true);
         }
         return clocks.size();
     }},
    // The gateway and DNS as 0.0.0.0 are not off a grid: that is how the
    // screen's dialog stores "no manual address", also over an empty one.
    {"OKVO05 screens: no manual gateway or DNS as 0.0.0.0", &setNoManualScreenAddresses},
    {"OKVO05 screens: touch volume 37 and call volume 45 %",
     [](MyOifManager *oif) {
         const QList<MyOkvo05Module *> screens = modulesOf<MyOkvo05Module>(oif);
         for (MyOkvo05Module *screen : screens) {
             MyParamOkvoNg param = screen->getParam();
             param.setTouchVolume(37);
             param.setDoorbellVolume(45);
             screen->setParam(param);
         }
         return screens.size();
     }},
    {"temperature profiles: slots at 0:00, 7:05, 10:11 and 21:20 at 20.5 °C and 17.25 °C",
     [](MyOifManager *oif) {
         MyGlobalData *global = oif->getGlobalData();
         int count = 0;
         for (int i = 0; i < global->getNumberOfItem(3); ++i) {
             // This pointer type does not detach on write, so setPlages() below changes the very
             // object the lookup handed out, not a private copy. Declared inside the loop, it
             // starts null for each index.
             QExplicitlySharedDataPointer<MyTempProfileItem> profile;
             if (!global->getTempProfileByIndex(profile, i) || !profile)
                 continue;
             QList<MyTempPlageItem> plages;
             // The times rise from midnight. 7:05 and 21:20 lie between quarter hours, 10:11 also
             // between five-minute steps. The first and last slots hold 16.
             const QList<QPair<QTime, double>> day{
                 {QTime(0, 0), 16}, {QTime(7, 5), 20.5}, {QTime(10, 11), 17.25}, {QTime(21, 20), 16}};
             for (const auto &slot : day) {
                 MyTempPlageItem plage;
                 plage.setTime(slot.first);
                 plage.setTemp(slot.second);
                 plages << plage;
             }
             profile->setPlages(plages);
             ++count;
         }
         return count;
     }},
};

} // namespace

// Each row gives a line even when it changed nothing, so "(0 objects)" shows a configuration
// without that kind of object. A row's text must not contain a place marker such as %1, because
// the second arg() would put the count there; the "45 %" of the volume row is followed by a blank
// and stays as it is.
QStringList setOffGridValues(MyOifManager *oif)
{
    QStringList out;
    for (const OffGridRow &row : kOffGrid)
        out << QStringLiteral("%1 (%2 objects)").arg(QString::fromUtf8(row.what)).arg(row.set(oif));
    return out;
}
