/*
 * Writes fixed, mostly unusual values into the modules, IOs, links, scenes and global settings
 * reached through a MyOifManager. setForeignValues runs the kForeign table from top to bottom and
 * returns one text line per row with the number of objects the row reports. setTimedCommands has
 * to run before it, because the row for timed links picks links by the commands that function
 * assigns. retypedCases is a separate list: each entry pairs a function that sets values on one
 * object with a function that finds that object again and returns empty text when the expected
 * values are there. Small lookup and apply helpers in the unnamed namespaces serve both.
 */
#include "tst_dialogroundtrip_foreign.h"

#include <functional>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/myxwio.h"
#include "IoObj/qdaliio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/myokvo05module.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qhovizmodule.h"
#include "ModuleObj/qin10vmodule.h"
#include "ModuleObj/qhozmodule.h"
#include "globalclass/mysceneitemdata.h"
#include "ParamObj/mydyndnsitem.h"
#include "ParamObj/myparamglobal.h"
#include "ParamObj/qparambacklighthoviz.h"
#include "ParamObj/qparamhoviz.h"
#include "ParamObj/qparamhoz.h"
#include "ParamObj/qparamsensor.h"
#include "globalclass/myhouselayout.h"
#include "globalclass/myroomobject.h"
#include "containers/myethcfg.h"
#include "containers/myntpinfo.h"
#include "myoifmanager.h"
#include "ovbytes.h"
#include "tst_dialogroundtrip_offgrid.h"

namespace {

// Module IOs come first, in module and index order, then the variables, which are handled as IOs
// too. Callers that take the first match, such as relayLink or the dimmer search in the scene row,
// depend on this order. The list holds plain pointers to objects that belong elsewhere.
QList<QBaseIo *> everyIo(MyOifManager *oif)
{
    QList<QBaseIo *> out;
    // A null module ends the inner loop at once through its condition, and a null IO slot is
    // skipped, so callers may use the module IOs without a null test.
    for (QBaseModule *module : oif->getModuleList())
        for (int i = 0; module && i < module->getIoCount(); ++i)
            if (module->getIo(i))
                out << module->getIo(i);
    for (QVarObj *variable : oif->getVariableList())
        out << variable;
    return out;
}

// The links from an input to an on/off, shutter or dimmer output.
QList<QBaseLink *> outputLinks(MyOifManager *oif)
{
    QList<QBaseLink *> out;
    for (QBaseIo *input : everyIo(oif))
        for (QBaseLink *link : input->getLinkList()) {
            const QBaseIo *output = link->getOutputIo();
            // A link without an output gets type -1, which matches none of the three types, so it
            // is dropped here. Callers can therefore dereference getOutputIo() on every link
            // returned.
            const int type = output ? int(output->getTypeIo()) : -1;
            if (type == QBaseIoDefs::TypeTorIo || type == QBaseIoDefs::TypeDimIo || type == QBaseIoDefs::TypeWyzIo)
                out << link;
        }
    return out;
}

// Those of them that setTimedCommands made timed.
QList<QBaseLink *> timedLinks(MyOifManager *oif)
{
    // The selection rests on the current action alone. A link that has one of the three commands
    // from elsewhere is taken as well, and without a prior setTimedCommands call the result may be
    // empty.
    QList<QBaseLink *> out;
    for (QBaseLink *link : outputLinks(oif)) {
        const QBaseLinkDefs::EnumCommand command = link->getAction();
        if (command == QBaseLinkDefs::CmdTimer || command == QBaseLinkDefs::CmdDimmerTimer
            || command == QBaseLinkDefs::CmdUp)
            out << link;
    }
    return out;
}

// `give` applied to every module of class Module; the number of them.
template <typename Module>
int forEveryModule(MyOifManager *oif, const std::function<void(Module *)> &give)
{
    int count = 0;
    for (QBaseModule *module : oif->getModuleList())
        if (auto *wanted = dynamic_cast<Module *>(module)) {
            give(wanted);
            ++count;
        }
    return count;
}

// The same for every IO of class Io that `given` takes; given returns
// whether it gave the IO the values.
template <typename Io>
int forEveryIo(MyOifManager *oif, const std::function<bool(Io *)> &given)
{
    int count = 0;
    for (QBaseIo *io : everyIo(oif))
        if (auto *wanted = dynamic_cast<Io *>(io); wanted && given(wanted))
            ++count;
    return count;
}

// An OKVO05 screen's parameters changed by `change`.
void changeScreenParam(MyOkvo05Module *screen, const std::function<void(MyParamOkvoNg &)> &change)
{
    MyParamOkvoNg param = screen->getParam();
    change(param);
    screen->setParam(param);
}

// One step of setForeignValues. The label is read as UTF-8 and goes through QString::arg, so a
// percent sign in it must not be followed by a digit: the second arg call would take that as a
// placeholder. "150 %," is fine because a comma follows.
struct ForeignRow {
    const char *what;
    // the number of objects given the values
    std::function<int(MyOifManager *)> set;
};

// The order of the rows is part of the result. The later gateway and DNS row overwrites those two
// fields whatever an earlier row left in them, and the scene row appends a variable only after the
// rows for IOs and for the limit 0 have run, so that variable gets neither their pictures nor
// their limit.
const ForeignRow kForeign[] = {
    // As on the off-grid site: the first OK gives a voice device type of 0
    // the kind's default, as it should.
    {"voice device types: each IO's and scene's default, and the scene's spoken name", &setVoiceDefaults},
    {"OKVO05 screens: no manual gateway or DNS as 0.0.0.0", &setNoManualScreenAddresses},
    // Not another writer's: the sensor window's OK marks every regulation
    // mode the sensor does not offer as not displayed, bits no box shows.
    {"temperature sensors: the regulation modes they do not offer marked as not displayed",
     [](MyOifManager *oif) {
         int count = 0;
         for (QBaseIo *io : everyIo(oif))
             if (auto *sensor = dynamic_cast<QTempIo *>(io); sensor && sensor->getParamSensor()) {
                 QParamSensor *param = sensor->getParamSensor();
                 // Collects one bit for each mode the sensor offers; the complement is then every
                 // other bit, including those that belong to no mode.
                 int offered = 0;
                 for (MyOvEnum::ModeRegulation mode : param->getRegulationModes())
                     offered |= QParamSensor::getRegulationModeBit(mode);
                 // OR only adds bits, so the offered modes keep the setting they had. With offered
                 // = 011 and a mask of 001, the low three bits stay 001 and all higher bits become
                 // 1.
                 param->setRegulationModeMask(param->getRegulationModeMask() | ~offered);
                 ++count;
             }
         return count;
     }},
    // A temperature sensor keeps the fixed pictures the screens draw it
    // with: the icon selection gives them back whenever it opens.
    {"IOs and variables: restore, simulation, hidden and expanded set, pictures 401 to 404 but on temperature sensors",
     [](MyOifManager *oif) {
         const QList<QBaseIo *> ios = everyIo(oif);
         for (QBaseIo *io : ios) {
             io->setRestoreOn(true);
             io->setSimulationOn(true);
             io->setHiddenInHouseLayout(true);
             io->setExpanded(true);
             // The type test sits in the loop condition, so a temperature sensor runs zero passes
             // and still has the four flags above set. Other IOs get picture 401 for state 0 up to
             // 404 for state 3.
             for (int state = 0; state < 4 && io->getTypeIo() != QBaseIoDefs::TypeTempIo; ++state)
                 io->setImage(quint16(401 + state), state);
         }
         return ios.size();
     }},
    {"modules: tree nodes expanded",
     [](MyOifManager *oif) {
         for (QBaseModule *module : oif->getModuleList())
             module->setTreeExpanded(true);
         return oif->getModuleList().size();
     }},
    {"groups: expanded, shown on screens, pictures 411 to 414",
     [](MyOifManager *oif) {
         for (QMemoObj *memo : oif->getMemoList()) {
             memo->setExpanded(true);
             memo->setVisibleOnScreen(true);
             for (int i = 0; i < 4; ++i)
                 memo->setImage(quint16(411 + i), i);
         }
         return oif->getMemoList().size();
     }},
    {"zones: expanded, shown on screens, pictures 421 and 422",
     [](MyOifManager *oif) {
         for (QZoneObj *zone : oif->getZoneList()) {
             zone->setExpanded(true);
             zone->setVisibleOnScreen(true);
             zone->setImage(421, 0);
             zone->setImage(422, 1);
         }
         return oif->getZoneList().size();
     }},
    {"clocks: expanded, shown on screens, pictures 431 and 432",
     [](MyOifManager *oif) {
         for (QHorlObj *clock : oif->getHorlObjList()) {
             clock->setExpanded(true);
             clock->setVisibleOnScreen(true);
             clock->setImage(431, 0);
             clock->setImage(432, 1);
         }
         return oif->getHorlObjList().size();
     }},
    {"scene groups and periodic events: expanded",
     [](MyOifManager *oif) {
         for (QAmbGroupObj *group : oif->getAmbGroupList())
             group->setExpanded(true);
         for (QPeriodicObj *periodic : oif->getPeriodicList())
             periodic->setExpanded(true);
         return oif->getAmbGroupList().size() + oif->getPeriodicList().size();
     }},
    {"floors and rooms: one of each, pictures 71 and 72 at database 301 and 302, screen images, the room hidden",
     [](MyOifManager *oif) {
         // Bound as a reference so that the added floor and room and the changes below land in the
         // manager's own layout; a copy would be discarded at the end of the lambda.
         MyHouseLayout &house = oif->getHouseLayout();
         // Floor and room are added as a pair, and only to a house with no floor. The room needs
         // the id of the floor just made, so the floor comes first. A house that already has
         // floors goes straight to the loop with its own set.
         if (house.getNumberOfFloor() == 0) {
             MyRoomObject *floor = house.addnewFloor(QStringLiteral("Upstairs"));
             house.addnewRoom(QStringLiteral("Studio"), floor->getId());
         }
         int count = 0;
         for (MyRoomObject *room : house.getAllRooms()) {
             // Floors and rooms share one class and one list, and whatever is not TypeRoom counts
             // as a floor. A floor thus gets picture 71 at 301 and stays visible, while a room
             // gets 72 at 302 and is hidden.
             const bool isFloor = room->getType() != MyRoomObject::TypeRoom;
             room->setPicId(isFloor ? 71 : 72);
             room->setPicDbIdx(isFloor ? 301 : 302);
             room->setImgOkvo05(isFloor ? QStringLiteral("floor_b.png") : QStringLiteral("room_b.png"));
             room->setHidden(!isFloor);
             // numbered as the house editor's OK numbers them
             room->setLayoutPlace(0);
             ++count;
         }
         return count;
     }},
    {"a value variable with the limit 0",
     [](MyOifManager *oif) {
         // The return inside the loop makes this touch the first variable only; with no variables
         // the loop is skipped and the row reports 0.
         for (QVarObj *variable : oif->getVariableList()) {
             variable->setTypeofVariable(QVarObj::VarValue);
             variable->setMaxi(0);
             variable->setDefaultValue(0);
             variable->setLoop(true);
             variable->setMasterOnly(true);
             return 1;
         }
         return 0;
     }},
    // The link editor's time boxes end at 12 hours, a shutter's at 59:59,
    // and a timer starts at one second; the record keeps what the master
    // takes.
    {"links to on/off, shutter and dimmer outputs: timers of 0 s, shutters up for 1:06:40, delays of 12 hours",
     [](MyOifManager *oif) {
         int count = 0;
         for (QBaseLink *link : timedLinks(oif)) {
             // The times are in seconds: 4000 is 1:06:40 for the shutter command, and 43200 in the
             // next line is 12 hours. Links with either timer command get 0.
             link->setTimeTempo(link->getAction() == QBaseLinkDefs::CmdUp ? 4000 : 0);
             link->setDelay(43200);
             ++count;
         }
         return count;
     }},
    // a screen new to the installation has them so; the screen itself is
    // sent 0.0.0.0 for them
    {"OKVO05 screens: gateway and DNS not set",
     [](MyOifManager *oif) {
         return forEveryModule<MyOkvo05Module>(oif, [](MyOkvo05Module *screen) {
             changeScreenParam(screen, [](MyParamOkvoNg &param) {
                 MyEthCfg cfg = param.getEthCfg();
                 // A default-constructed QHostAddress is null, which differs from the all-zero
                 // IPv4 address: isNull() is true only for the former. Both the Ethernet settings
                 // and the parameters around them are copies, so each has to be set back in turn.
                 cfg.setGateway(QHostAddress());
                 cfg.setDns(QHostAddress());
                 param.setEthCfg(cfg);
             });
         });
     }},
    // The voltage lists keep 2 V between them: OK writes the pair as they
    // show it, and says so.
    {"0-10 V inputs: a minimum voltage of 8 V above a maximum of 2.5 V",
     [](MyOifManager *oif) {
         return forEveryModule<QIn10VModule>(oif, [](QIn10VModule *input) {
             input->setVoltMax(2.5f);
             input->setVoltMin(8.0f);
         });
     }},
    // Levels out of the output's order: OK writes them in order, and says so.
    {"DALI outputs: a reset value of 200 above a maximum level of 100",
     [](MyOifManager *oif) {
         return forEveryIo<QDaliIo>(oif, [](QDaliIo *dali) {
             OWosKEFAIO record;
             // The current record is read first so that the bytes not patched below go back
             // unchanged. The table call takes the buffer's address as an integer, which means the
             // compiler cannot check that the record type fits kParamTable; the two must be kept
             // in step by hand.
             if (!dali->ov2_getParamTable(QDaliIo::kParamTable, qintptr(&record), nullptr))
                 return false;
             OvBytes::putU8(record.bytes(), OWosKEFAIO::kMaxValue, 100);
             OvBytes::putU8(record.bytes(), OWosKEFAIO::kMinValue, 0);
             OvBytes::putU8(record.bytes(), OWosKEFAIO::kResetValue, 200);
             // The result of the write decides whether the output is counted, so an IO that
             // refuses the record does not appear in the row's number.
             return dali->ov2_setParamFromStruct(QDaliIo::kParamTable, qintptr(&record), nullptr);
         });
     }},
    // The reader keeps indexes up to 5; the lamp offers 0 to 2.
    {"light-bus lamps: a maximum current index 4, none of the lamp's choices",
     [](MyOifManager *oif) {
         return forEveryIo<MyXwIo>(oif, [](MyXwIo *lamp) {
             // A lamp with no list of currents is left alone and not counted.
             if (lamp->getMaxCurrentList().isEmpty())
                 return false;
             lamp->setMaxCurrent(4);
             return true;
         });
     }},
    // The screensaver's coupling gives a screensaver a delay: the LCD
    // screens' dialog writes the delay it shows and says so as it opens.
    {"LCD screens: a numerical clock screensaver with a delay of 0 s",
     [](MyOifManager *oif) {
         return forEveryModule<QHovizModule>(oif, [](QHovizModule *screen) {
             // Unlike the OKVO05 parameters, these are reached through pointers into the module's
             // own objects, so the setters take effect directly and there is no write-back step.
             QParamBacklightHoviz *backlight = screen->getScreenParam()->getBacklightParam();
             backlight->setScreensaverType(QParamBacklightHoviz::NumericalClock);
             backlight->setScreensaverDelay(0);
         });
     }},
    // A version without them (an OHOVIZ01 below 67, an OJEMVOT02 below 10)
    // writes push handling off and soft dimming on, and says so as the
    // dialog opens; the others keep them.
    {"LCD screens: push handling in screensaver mode on, soft dimming off, the OHOVIZ01 26fffffd at version 66, the OJEMVOT02 at 9",
     [](MyOifManager *oif) {
         return forEveryModule<QHovizModule>(oif, [](QHovizModule *screen) {
             screen->getScreenParam()->setPushInScreensaver(true);
             screen->getScreenParam()->setSoftDimming(false);
             // one OHOVIZ01 of the site's: the others keep the flags
             if (screen->getModuleType() == QBaseModuleDefs::TypeOhoviz01 && screen->getSerial() == 0x26fffffd)
                 screen->setVersion(QVersionNumber(66));
             else if (screen->getModuleType() == QBaseModuleDefs::TypeOjemvot02)
                 screen->setVersion(QVersionNumber(9));
         });
     }},
    {"OKVO05 screens: day intensity 150 %, night intensity 120 %",
     [](MyOifManager *oif) {
         return forEveryModule<MyOkvo05Module>(oif, [](MyOkvo05Module *screen) {
             changeScreenParam(screen, [](MyParamOkvoNg &param) {
                 MyParamBacklightOkvoNg backlight = param.getBacklight();
                 backlight.setDayIntensity(150);
                 backlight.setNightIntensity(120);
                 param.setBacklight(backlight);
             });
         });
     }},
    {"scenes: a dimmer at 37 % over 13:53:20 and a value variable set with two more bytes 5 and 6",
     [](MyOifManager *oif) {
         // Works on the first scene of the first group. The check comes before the variable is
         // created, so an installation without a group or scene is left unchanged and the row
         // reports 0.
         QAmbGroupObj *group = oif->getAmbGroupList().isEmpty() ? nullptr : oif->getAmbGroupList().first();
         QAmbScene *scene = group && group->getNumberOfScene() > 0 ? group->getScene(0) : nullptr;
         if (!scene)
             return 0;
         QBaseIo *dimmer = nullptr;
         for (QBaseIo *io : everyIo(oif))
             if (!dimmer && io->getTypeIo() == QBaseIoDefs::TypeDimIo)
                 dimmer = io;
         QVarObj *variable = QBaseIo::make<QVarObj>();
         variable->setName(QStringLiteral("Level"));
         variable->setTypeofVariable(QVarObj::VarValue);
         variable->setMaxi(50);
         oif->appendVariable(variable);
         int count = 0;
         // The first byte is the level, and for the dimmer the next two are the time in seconds,
         // low byte first. 50000 s is 13:53:20 and splits into 80 and 195, since 195 * 256 + 80 =
         // 50000. The variable's 20 lies within its limit of 50.
         const QList<QPair<QBaseIo *, QList<quint8>>> acts{{dimmer, {37, 50000 & 0xFF, 50000 >> 8}},
                                                          {variable, {20, 5, 6}}};
         for (const auto &act : acts) {
             // Without a dimmer its entry is skipped and the variable is still added, so the row
             // then reports 1 instead of 2.
             if (!act.first)
                 continue;
             group->addIo(act.first);
             // The item is looked up at the last index right after addIo, which relies on the
             // group putting the new IO at the end. Adding another IO between the two calls would
             // direct the action and parameters to the wrong item.
             MySceneItemData *item = scene->getSceneItemData(group->getNumberOfIo() - 1);
             if (!item)
                 continue;
             item->setAction(5);
             // The position in the list is the parameter index, so the order of the bytes in
             // `acts` matters.
             for (int i = 0; i < act.second.size(); ++i)
                 item->setParam(act.second.at(i), i);
             ++count;
         }
         return count;
     }},
    // The reader gives a station's camera the stream of the station's
    // module, not the file's: a station of a file with a fixed address has
    // its camera on the "any" host until its address is changed.
    {"video door stations: a fixed address in the station's record alone",
     [](MyOifManager *oif) {
         return forEveryModule<QHoz01Module>(oif, [](QHoz01Module *station) {
             station->getParamHoz()->setDhcp(false);
             station->getParamHoz()->setAddress(QHostAddress(QStringLiteral("192.168.1.20")));
         });
     }},
    {"dynamic DNS: enabled on the main master with No-IP, an account and a host name",
     [](MyOifManager *oif) {
         QBaseModule *master = oif->getMainMaster();
         if (!master)
             return 0;
         // Built from scratch instead of read from the global parameters, so any earlier dynamic
         // DNS settings are replaced as a whole. The NTP row below does the opposite: it alters
         // two values in the existing record.
         MyDynDnsItem dyn;
         dyn.setEnabled(true);
         // The entry refers to its module by serial number, which is why the row needs a main
         // master and reports 0 without one.
         dyn.setModule(master->getSerial());
         dyn.setService(MyDynDnsItem::Service(2));
         dyn.setUser(QStringLiteral("installer"));
         dyn.setPassword(QStringLiteral("s3cret"));
         dyn.setAlias(QStringLiteral("home.example.net"));
         dyn.setUpdateUrl(QUrl(QStringLiteral("https://dyn.example.net/update")));
         oif->getParamGlobal()->setDynDns(dyn);
         return 1;
     }},
    {"NTP: synchronised on 1 March 2025 at 04:05:06",
     [](MyOifManager *oif) {
         MyNtpInfo ntp = oif->getParamGlobal()->getNtpInfo();
         ntp.setSynchronised(true);
         // Given in UTC, so the stored moment does not depend on the time zone of the machine.
         ntp.setDateTime(QDateTime(QDate(2025, 3, 1), QTime(4, 5, 6), Qt::UTC));
         oif->getParamGlobal()->setNtpInfo(ntp);
         return 1;
     }},
};

} // namespace

// Finds the first on/off link whose input is named exactly "Input 1", or returns null. The output
// is used without a null test because outputLinks has already dropped links without one; the input
// is tested here. Both functions of the timer case in retypedCases call this, so renaming the
// input between them would lose the link.
QBaseLink *relayLink(MyOifManager *oif)
{
    for (QBaseLink *link : outputLinks(oif))
        if (link->getOutputIo()->getTypeIo() == QBaseIoDefs::TypeTorIo && link->getInputIo()
            && link->getInputIo()->getName() == QLatin1String("Input 1"))
            return link;
    return nullptr;
}

int setTimedCommands(MyOifManager *oif)
{
    const QList<QBaseLink *> links = outputLinks(oif);
    for (QBaseLink *link : links) {
        const int type = int(link->getOutputIo()->getTypeIo());
        // outputLinks lets through three types only, so the last branch stands for TypeWyzIo. A
        // type added to that filter would get CmdUp here unless it has its own branch.
        link->setAction(type == QBaseIoDefs::TypeTorIo   ? QBaseLinkDefs::CmdTimer
                            : type == QBaseIoDefs::TypeDimIo ? QBaseLinkDefs::CmdDimmerTimer
                                                             : QBaseLinkDefs::CmdUp);
    }
    return links.size();
}

// Applies every row and changes the manager as it goes. A row that found nothing still yields a
// line, ending in "(0 objects)", so the list has as many entries as the table.
QStringList setForeignValues(MyOifManager *oif)
{
    QStringList out;
    for (const ForeignRow &row : kForeign)
        out << QStringLiteral("%1 (%2 objects)").arg(QString::fromUtf8(row.what)).arg(row.set(oif));
    return out;
}

namespace {

// Module list order decides which screen is meant. The set and check functions in retypedCases
// each search anew, so they meet on the same screen as long as that order holds.
MyOkvo05Module *firstScreen(MyOifManager *oif)
{
    for (QBaseModule *module : oif->getModuleList())
        if (auto *screen = dynamic_cast<MyOkvo05Module *>(module))
            return screen;
    return nullptr;
}

QVarObj *firstVariable(MyOifManager *oif)
{
    return oif->getVariableList().isEmpty() ? nullptr : oif->getVariableList().first();
}

// Changes the parameters of the first OKVO05 screen; false without one.
bool withScreenParam(MyOifManager *oif, const std::function<void(MyParamOkvoNg &)> &change)
{
    // The screen is looked up before `change` is called, so without one the callback never runs.
    // Callers turn the bool into the object count, 0 or 1.
    MyOkvo05Module *screen = firstScreen(oif);
    if (!screen)
        return false;
    changeScreenParam(screen, change);
    return true;
}

// Empty text means equal, so results can be joined with + and the sum is empty only if every
// comparison held. A stored 150 against an expected 100 gives "day intensity 150, shown 100".
// Names used second in a sum begin with a space to separate the two parts.
QString unlessEqual(const char *what, int stored, int shown)
{
    return stored == shown ? QString() : QStringLiteral("%1 %2, shown %3").arg(QLatin1String(what)).arg(stored).arg(shown);
}

} // namespace

const QList<RetypedCase> &retypedCases()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The functions capture nothing and get the manager at each call, which lets the same
    // list serve several managers.
    static const QList<RetypedCase> cases{
        {"a value variable with the limit 0, shown as 1", "node kind 15",
         [](MyOifManager *oif) {
             QVarObj *variable = firstVariable(oif);
             if (!variable)
                 return 0;
             variable->setTypeofVariable(QVarObj::VarValue);
             variable->setMaxi(0);
             variable->setDefaultValue(0);
             return 1;
         },
         [](MyOifManager *oif) {
             QVarObj *variable = firstVariable(oif);
             // A missing object yields text rather than an empty string, so it cannot pass for a
             // match.
             return variable ? unlessEqual("limit", variable->getMaxi(), 1) : QStringLiteral("no variable");
         }},
        // the night intensity's box is closed in the screen's constant mode: it keeps its 120
        {"OKVO05 screens: day intensity 150 %, shown as 100 %", "OKVO05 ",
         [](MyOifManager *oif) {
             return int(withScreenParam(oif, [](MyParamOkvoNg &param) {
                 MyParamBacklightOkvoNg backlight = param.getBacklight();
                 backlight.setDayIntensity(150);
                 backlight.setNightIntensity(120);
                 param.setBacklight(backlight);
             }));
         },
         [](MyOifManager *oif) {
             MyOkvo05Module *screen = firstScreen(oif);
             if (!screen)
                 return QStringLiteral("no screen");
             const MyParamBacklightOkvoNg backlight = screen->getParam().getBacklight();
             // Only the day value is expected to move, from 150 to 100. The night value has to be
             // the same 120 that was set, so a change to it is reported too.
             return unlessEqual("day intensity", backlight.getDayIntensity(), 100)
                    + unlessEqual(" night intensity, closed", backlight.getNightIntensity(), 120);
         }},
        // the timer box starts at one second
        {"a link to a relay output: a timer of 0 s, shown as 1 s", "link Input 1 [257-1] -> Relay output 1 [257-1]",
         [](MyOifManager *oif) {
             QBaseLink *link = relayLink(oif);
             if (!link)
                 return 0;
             link->setAction(QBaseLinkDefs::CmdTimer);
             link->setTimeTempo(0);
             return 1;
         },
         [](MyOifManager *oif) {
             QBaseLink *link = relayLink(oif);
             // relayLink does not look at the action, so the link is found again even if its
             // command has changed in the meantime; only the time is compared.
             return link ? unlessEqual("timer", link->getTimeTempo(), 1) : QStringLiteral("no link");
         }},
        {"OKVO05 screens: touch volume 37 and call volume 45 %, shown on the tens", "OKVO05 ",
         [](MyOifManager *oif) {
             return int(withScreenParam(oif, [](MyParamOkvoNg &param) {
                 param.setTouchVolume(37);
                 param.setDoorbellVolume(45);
             }));
         },
         [](MyOifManager *oif) {
             MyOkvo05Module *screen = firstScreen(oif);
             if (!screen)
                 return QStringLiteral("no screen");
             // The expected values are the tens below, not the nearest ones: 37 becomes 30 and 45
             // becomes 40, where rounding to nearest would turn 37 into 40.
             return unlessEqual("touch volume", screen->getParam().getTouchVolume(), 30)
                    + unlessEqual(" call volume", screen->getParam().getDoorbellVolume(), 40);
         }},
    };
    return cases;
}
