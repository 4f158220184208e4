/*
 * Fills an installation with rooms, modules, free objects, links and global data, most field
 * values drawn from m_rng. The steps feed each other through two members: addRooms() fills m_rooms
 * and addModules() files the IOs it keeps by type in m_iosByType, and the later steps draw from
 * both. Links come after the objects they join, because both ends and the conditions are picked
 * from what already exists. The values depend on the sequence of draws, so adding, dropping or
 * moving one m_rng call changes what follows for the same seed.
 */
#include "tst_oifroundtrip_generator.h"

#include <QVersionNumber>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/myhorlastroobj.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qcameraobj.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qiremitio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qpulseio.h"
#include "IoObj/qtempio.h"
#include "IoObj/qtextoutputio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/mybaseanaloglink.h"
#include "LinkObj/mycondition.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qhovizmodule.h"
#include "ParamObj/qparamhoviz.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "ParamObj/myparamglobal.h"
#include "globalclass/mycodeirclass.h"
#include "globalclass/myfunctionclass.h"
#include "globalclass/myroomobject.h"
#include "globalclass/mysceneitemdata.h"
#include "globalclass/mytempplageitem.h"
#include "globalclass/mytextitem.h"
#include "myglobaldata.h"
#include "myoifmanager.h"

// Runs the steps in dependency order: IOs are given rooms, memos and scenes are given IOs, and
// links need all of these. It clears neither m_rooms nor m_iosByType, so a second call on the same
// generator would mix objects of both runs.
void OifRoundTripGenerator::build()
{
    // what File > New makes before the installer starts
    m_oif.createSystemClocks(true);
    m_oif.setAppName(QStringLiteral("Generated"));
    addRooms();
    addModules();
    addFreeObjects();
    addLinks();
    addRegulationLinks();
    addGlobalData();
    addFunctionLinks();
    // Comes last, so that whatever the steps above did to the modified flag does not outlast the
    // build.
    m_oif.setModified(false);
}

void OifRoundTripGenerator::addRooms()
{
    MyHouseLayout &house = m_oif.getHouseLayout();
    // floors and rooms made in turn, so that model ids and creation order part
    MyRoomObject *ground = house.addnewFloor(QStringLiteral("Ground"));
    // m_rooms takes rooms only, not the floors, so a later pick(m_rooms) cannot put an object on a
    // floor. Its order is that of creation: Kitchen and Hall share the ground floor but have
    // Bedroom between them.
    m_rooms << house.addnewRoom(QStringLiteral("Kitchen"), ground->getId());
    MyRoomObject *upstairs = house.addnewFloor(QStringLiteral("Upstairs"));
    m_rooms << house.addnewRoom(QStringLiteral("Bedroom"), upstairs->getId());
    m_rooms << house.addnewRoom(QStringLiteral("Hall"), ground->getId());
    MyRoomObject *cellar = house.addnewFloor(QStringLiteral("Cellar"));
    m_rooms << house.addnewRoom(QStringLiteral("Wine"), cellar->getId());
    m_rooms << house.addnewRoom(QStringLiteral("Bath"), upstairs->getId());
    for (MyRoomObject *floor : {ground, upstairs, cellar})
        floor->setImgOkvo05(QStringLiteral("floor-%1.png").arg(m_rng.bounded(1000u)));
    for (MyRoomObject *room : m_rooms) {
        // The upper bound of bounded() is excluded, here and below: picture ids run from 1 to 39.
        room->setPicId(int(m_rng.bounded(1u, 40u)));
        // the touch screens' image of the room, kept in the room's own record
        room->setImgOkvo05(QStringLiteral("room-%1.png").arg(m_rng.bounded(1000u)));
    }
}

// Creates at least one module for each usable code, then prepares its IOs and files them in
// m_iosByType. A code goes first through CreateModuleItem(); if that yields nothing, the module is
// built from the class table and added by hand. Both ways must leave the new module at the end of
// the module list, where the second half of the loop fetches it.
void OifRoundTripGenerator::addModules()
{
    QList<int> codes;
    for (int code = 1; code < 250; ++code) {
        // Codes without a class in the table are dropped here, so the rest of the method works
        // only with codes the table knows.
        if (QModuleClassTable::hasModuleClass(QBaseModuleDefs::ModuleType(code)))
            codes << code;
    }
    // every code once, in a seeded order, a few twice
    for (int i = codes.size() - 1; i > 0; --i)
        codes.swapItemsAt(i, int(m_rng.bounded(quint32(i + 1))));
    // Taken before the repeats are appended, so that they are drawn from the first full set only.
    // It also guards the loop below: with no codes at all, the draw would have an empty range.
    const int distinct = codes.size();
    for (int i = 0; i < 6 && distinct > 0; ++i)
        codes << codes.at(int(m_rng.bounded(quint32(distinct))));
    // Incremented before use, so the first module gets 101. The count moves on for each code, even
    // one that yields no module, which keeps the numbers of repeated codes apart.
    quint32 number = 100;
    for (int code : codes) {
        const auto type = QBaseModuleDefs::ModuleType(code);
        // The increment happens whether or not the call succeeds, so the branch below uses the
        // same number. It builds a serial with the code in the top byte: code 37 with number 101
        // would give 0x25000065. The cast to quint32 matters, since codes from 128 up would not
        // fit a signed int after the shift.
        if (!m_oif.CreateModuleItem(type, ++number, QVersionNumber(3, 0, 0))) {
            // a model the add-module menu does not offer comes from a bus scan
            QBaseModule *scanned = QModuleClassTable::createModule(type, (quint32(code) << 24) | number,
                                                                   QVersionNumber(3, 0, 0));
            // Nothing was added in this case. Going on would fetch the previous module as the last
            // one and file its IOs a second time.
            if (!scanned)
                continue;
            m_oif.addModule(scanned);
            // found on the bus of the installation's first master
            for (QBaseModule *master : m_oif.getModuleList()) {
                // The scanned module is already in the list at this point, so it must be ruled out
                // as its own parent. The first module found in the master hash wins; if there is
                // none, no parent is set here.
                if (master != scanned && m_oif.getMasterModuleHash().contains(master->getSerial())) {
                    scanned->setParentModule(master);
                    break;
                }
            }
        }
        QBaseModule *module = m_oif.getModuleList().last();
        // an LCD push button's collection, and a module byte its screen
        // record may bring from another writer
        if (auto *lcd = dynamic_cast<QHovizModule *>(module)) {
            // The collection is set for this one type, while the module byte (0 to 2) is set for
            // each module that passes the cast.
            if (module->getModuleType() == QBaseModuleDefs::TypeOjemvot02)
                lcd->setCollection(QJemvotCollection::EnumType(m_rng.bounded(2u)));
            lcd->getScreenParam()->setModuleByte(quint8(m_rng.bounded(3u)));
        }
        for (int k = 0; k < module->getIoCount(); ++k) {
            QBaseIo *io = module->getIo(k);
            if (!io)
                continue;
            // placeholder IOs fill empty slots of a module: no tree offers them
            if (io->getTypeIo() == QBaseIoDefs::TypeDummyIo)
                continue;
            // Filing an IO here is what makes it available to memos, groups, zones, links and
            // conditions. An IO skipped above therefore appears in none of them.
            m_iosByType[int(io->getTypeIo())] << io;
            // About one IO in three gets a room and, by a separate draw, about half get a picture,
            // so IOs with both, one or neither can occur.
            if (m_rng.bounded(3u) == 0)
                io->setRoom(pick(m_rooms));
            // the touch screens' picture, one of the IO's versioned parameters
            if (m_rng.bounded(2u) == 0)
                io->setImgOkvo05(QStringLiteral("io-%1.png").arg(m_rng.bounded(1000u)), 1);
            // what the pulse counters' dialog sets: the metered quantity, its
            // scale and unit, and the time base
            if (auto *pulse = dynamic_cast<MyPulseSettingsIo *>(io)) {
                // Ranges after the excluded bound: type 2 to 6, pulses 1 to 4999, amount 1 to 99,
                // time unit 1 to 3. Pulses and amount are thus never zero.
                pulse->setPulseType(int(m_rng.bounded(2u, 7u)));
                pulse->setPulses(quint16(m_rng.bounded(1u, 5000u)));
                pulse->setAmount(quint16(m_rng.bounded(1u, 100u)));
                pulse->setUnit(QStringLiteral("u%1").arg(m_rng.bounded(100u)));
                pulse->setTimeUnit(int(m_rng.bounded(1u, 4u)));
            }
        }
    }
}

// Flattens m_iosByType into a new list on each call. It holds module IOs only: variables are IOs
// by type too, but are not filed there.
QList<QBaseIo *> OifRoundTripGenerator::allIos() const
{
    QList<QBaseIo *> all;
    for (const QList<QBaseIo *> &ios : m_iosByType)
        all << ios;
    return all;
}

// Adds the objects that belong to no module. It must run after addModules(), whose IOs go into
// memos, groups and zones, and before addLinks(), which uses the memos, variables, scenes, zones,
// notifications, clocks and periodic events made here.
void OifRoundTripGenerator::addFreeObjects()
{
    const QList<QBaseIo *> ios = allIos();
    for (int type : {0, 1, 2}) {
        QMemoObj *memo = m_oif.addMemo(QMemoObj::EnumMemoType(type));
        memo->setName(QStringLiteral("Memo %1").arg(type));
        memo->setRoom(pick(m_rooms));
        memo->setParamNg(QStringLiteral("memo %1").arg(m_rng.bounded(1000u)));
        // The three draws are independent, so the same IO can come up more than once.
        for (int i = 0; i < 3; ++i)
            memo->addIo(pick(ios));
    }
    for (int i = 0; i < 3; ++i) {
        auto *variable = QBaseIo::make<QVarObj>();
        // as the trees make it
        variable->fillConditionTexts(variable->getTypeofVariable());
        variable->setName(QStringLiteral("Variable %1").arg(i));
        variable->setRoom(pick(m_rooms));
        m_oif.appendVariable(variable);
    }
    for (int g = 0; g < 2; ++g) {
        auto *group = new QAmbGroupObj;
        group->setName(QStringLiteral("Atmosphere %1").arg(g));
        m_oif.appendAmbGroup(group);
        for (int i = 0; i < 3; ++i)
            group->addIo(pick(ios));
        for (int s = 0; s < 2; ++s) {
            QAmbScene *scene = group->addNewScene();
            scene->setName(QStringLiteral("Scene %1.%2").arg(g).arg(s));
            scene->setRoom(pick(m_rooms));
            // The bound is the scene's own item count rather than the three draws above, so the
            // loop stays in range however many items the scene has. Actions run from 0 to 2,
            // parameters from 0 to 100.
            for (int k = 0; k < scene->getNumberOfSceneItem(); ++k) {
                MySceneItemData *act = scene->getSceneItemData(k);
                act->setAction(quint8(m_rng.bounded(0u, 3u)));
                act->setParam(quint8(m_rng.bounded(101u)), 0);
            }
        }
    }
    for (int z = 0; z < 2; ++z) {
        QZoneObj *zone = m_oif.addZone();
        zone->setName(QStringLiteral("Zone %1").arg(z));
        zone->setRoom(pick(m_rooms));
        zone->setParamNg(QStringLiteral("zone %1").arg(m_rng.bounded(1000u)));
        // Without a temperature input in the installation the zone simply stays without a sensor.
        if (QBaseIo *sensor = pickIo(QBaseIoDefs::TypeTempIo))
            zone->addTempIo(sensor);
    }
    for (int n = 0; n < 2; ++n) {
        MyCloudNotificationObj *notification = m_oif.addCloudNotification();
        notification->setName(QStringLiteral("Notification %1").arg(n));
        notification->setTitle(QStringLiteral("Title %1").arg(n));
        notification->setMessage(QStringLiteral("Message %1").arg(m_rng.bounded(1000u)));
        notification->setPushEnabled(m_rng.bounded(2u));
        notification->setMailEnabled(m_rng.bounded(2u));
        notification->setSmsEnabled(m_rng.bounded(2u));
    }
    for (quint8 kind : {quint8(QHorlObj::KindClock), quint8(QHorlObj::KindStartup)}) {
        auto *clock = new QHorlObj(kind);
        clock->setName(QStringLiteral("Clock %1").arg(kind));
        clock->setTime(QTime(int(m_rng.bounded(24u)), int(m_rng.bounded(60u))));
        // Draws 1 to 127, that is any non-empty combination of seven bits; zero, with no day set,
        // is left out.
        clock->setDaysOfWeek(quint8(m_rng.bounded(1u, 128u)));
        clock->setParamNg(QStringLiteral("clock %1").arg(m_rng.bounded(1000u)));
        m_oif.appendClock(clock);
    }
    const MyParamGlobal *global = m_oif.getParamGlobal();
    for (quint8 kind : {quint8(QHorlObj::KindSunrise), quint8(QHorlObj::KindSunset)}) {
        // Unlike the two clocks above, these take the city name and time zone from the
        // installation's global parameters and are given no time or days here.
        auto *clock = new MyHorlAstroObj(kind, global->getCity().name, global->getTimeZone(), false);
        clock->setName(QStringLiteral("Astro %1").arg(kind));
        m_oif.appendClock(clock);
    }
    for (int p = 0; p < 2; ++p) {
        auto *periodic = new QPeriodicObj;
        periodic->setName(QStringLiteral("Event %1").arg(p));
        periodic->setPeriod(int(m_rng.bounded(1u, 3600u)));
        m_oif.appendPeriodic(periodic);
    }
    auto *camera = new QCameraObj;
    camera->setName(QStringLiteral("Porch"));
    camera->setUrl(QUrl(QStringLiteral("http://192.168.1.%1:8080/video").arg(m_rng.bounded(2u, 250u))));
    m_oif.appendCamera(camera);
}

// Gives a link an optional delay and up to two conditions. The callers in addLinks() run it before
// they attach the link to its input.
void OifRoundTripGenerator::dress(QBaseLink *link)
{
    if (m_rng.bounded(2u))
        link->setDelay(quint16(m_rng.bounded(600u)));
    // Zero, one or two attempts. Each picks an IO, a memo or a variable, and an attempt that finds
    // no object adds nothing, so the link may end up with fewer.
    const int conditions = int(m_rng.bounded(3u));
    for (int c = 0; c < conditions; ++c) {
        switch (m_rng.bounded(3u)) {
        case 0:
            if (QBaseIo *io = pick(allIos()))
                link->addCondition(MyCondition(io));
            break;
        case 1:
            if (QMemoObj *memo = pick(m_oif.getMemoList()))
                link->addCondition(MyCondition(memo));
            break;
        default:
            if (QVarObj *variable = pick(m_oif.getVariableList()))
                link->addCondition(MyCondition(variable));
            break;
        }
    }
}

void OifRoundTripGenerator::addLinks()
{
    // A type becomes a key only when an IO is filed under it, so each type listed here has at
    // least one IO to pick. The input loop below relies on this, as it uses the picked IO without
    // a null test.
    const QList<int> types = m_iosByType.keys();
    // Tries one output of each IO type, then one memo, variable, scene, zone, system variable and
    // notification: with 10 IO types, 16 attempts per input. A pairing for which
    // CreateNewLinkItem() returns null is skipped. The input type is left open because IOs, clocks
    // and periodic events all pass through here, and attach() hands the link to the right one.
    auto linkTo = [this, &types](auto *input, auto attach) {
        for (int outType : types)
            if (QBaseLink *link = m_oif.CreateNewLinkItem(input, pickIo(outType)))
                attach(link);
        if (QBaseLink *link = m_oif.CreateNewLinkItem(input, pick(m_oif.getMemoList())))
            attach(link);
        if (QBaseLink *link = m_oif.CreateNewLinkItem(input, pick(m_oif.getVariableList())))
            attach(link);
        if (QBaseLink *link = m_oif.CreateNewLinkItem(input, pick(m_oif.getAllAmbScenes())))
            attach(link);
        if (QBaseLink *link = m_oif.CreateNewLinkItem(input, pick(m_oif.getZoneList())))
            attach(link);
        if (QBaseLink *link = m_oif.CreateNewLinkItem(input, pick(m_oif.getVarSysList())))
            attach(link);
        if (QBaseLink *link = m_oif.CreateNewLinkItem(input, pick(m_oif.getCloudNotificationList())))
            attach(link);
    };
    // One IO stands for its whole type as input, whereas the loops below take each variable, clock
    // and periodic event in turn.
    for (int inType : types) {
        QBaseIo *input = pickIo(inType);
        linkTo(input, [this, input](QBaseLink *link) {
            dress(link);
            input->addLink(link, false);
        });
    }
    for (QBaseIo *input : m_oif.getVariableList()) {
        linkTo(input, [this, input](QBaseLink *link) {
            dress(link);
            input->addLink(link, false);
        });
    }
    for (QHorlObj *clock : m_oif.getHorlObjList()) {
        linkTo(clock, [this, clock](QBaseLink *link) {
            dress(link);
            clock->addLink(link, false);
        });
    }
    for (QPeriodicObj *periodic : m_oif.getPeriodicList()) {
        linkTo(periodic, [this, periodic](QBaseLink *link) {
            dress(link);
            periodic->addLink(link, false);
        });
    }
}

// Regulation links are constructed directly and attached through addRegulationLink(), apart from
// the ordinary links of addLinks(). The output is a relay-type IO, a memo or a variable, by draw.
void OifRoundTripGenerator::addRegulationLinks()
{
    const QList<QBaseIo *> sensors = m_iosByType.value(QBaseIoDefs::TypeTempIo);
    for (QBaseIo *io : sensors) {
        auto *sensor = dynamic_cast<QTempIo *>(io);
        // About one sensor in three goes on. The draw is made only when the cast succeeds, because
        // the test on the left is evaluated first.
        if (!sensor || m_rng.bounded(3u) != 0)
            continue;
        QRegulationLink *regulation = nullptr;
        switch (m_rng.bounded(3u)) {
        case 0:
            if (QBaseIo *output = pickIo(QBaseIoDefs::TypeTorIo))
                regulation = new QRegulationLink(&m_oif, sensor, output);
            break;
        case 1:
            if (QMemoObj *memo = pick(m_oif.getMemoList()))
                regulation = new QRegulationLink(&m_oif, sensor, memo);
            break;
        default:
            if (QVarObj *variable = pick(m_oif.getVariableList()))
                regulation = new QRegulationLink(&m_oif, sensor, variable);
            break;
        }
        // The chosen kind of output may not exist, in which case the sensor is left without a
        // regulation.
        if (!regulation)
            continue;
        // what the regulation dialog asks for before the link is made
        const int kinds[] = {QRegulationLink::RegulationDirect, QRegulationLink::RegulationInverted,
                             QRegulationLink::RegulationMixed};
        // The draw selects a position in the array, so it does not depend on the numeric values of
        // the constants.
        regulation->setAction(kinds[m_rng.bounded(3u)]);
        // Whole multiples of 60 from 60 to 540: a draw of 4 gives 240.
        regulation->setPeriod(quint16(60 * m_rng.bounded(1u, 10u)));
        sensor->addRegulationLink(regulation);
    }
}

namespace {
// The IR emitter module: the codes it learnt are kept with its emitters.
constexpr int kIrEmitterModule = 37;
} // namespace

void OifRoundTripGenerator::addGlobalData()
{
    MyGlobalData *data = m_oif.getGlobalData();
    // texts live with the text outputs that show them
    for (QBaseIo *io : m_iosByType.value(QBaseIoDefs::TypeTextOutputIo)) {
        // A failed cast leaves output null, and the condition of the inner loop then skips the
        // texts.
        auto *output = dynamic_cast<QTextOutputIo *>(io);
        for (int t = 0; output && t < 2; ++t)
            output->addTextItem(data->getOrAddItemText(QStringLiteral("Text %1").arg(m_rng.bounded(10000u))));
    }
    // IR codes are learnt by an emitter and kept with it
    QIrEmitIo *emitter = nullptr;
    // Keeps the first emitter that sits in a module of type 37. If there is none, emitter stays
    // null and the next loop adds no codes at all.
    for (QBaseIo *io : m_iosByType.value(QBaseIoDefs::TypeIrEmitIo))
        if (!emitter && int(io->getParentModule()->getModuleType()) == kIrEmitterModule)
            emitter = dynamic_cast<QIrEmitIo *>(io);
    for (int c = 0; emitter && c < 2; ++c) {
        MyCodeIrClass code;
        code.setName(QStringLiteral("IR %1").arg(c));
        code.setCodeByte19(quint8(m_rng.bounded(256u)));
        // A new code has offset 0 until the save gives it its record; the
        // emitter is handed the stored code through a number of its own.
        const int id = data->addIrCode(code);
        MyCodeIrClass stored;
        if (!data->getIrCodeById(stored, id))
            continue;
        // The two codes get 60000 and 60001. The numbers must differ, because the lookup below
        // finds the code by this value alone.
        stored.setOv2Offset(60000 + c);
        data->updateIrCode(stored, id);
        // The pointer is fetched again from the global data after the update, since stored is a
        // local that ends with this pass of the loop.
        emitter->addIrCode(data->getIrCodePtrByOv2Offset(60000 + c));
    }
    QList<MyTempPlageItem> plages;
    // Four entries in ascending time order, each with a temperature from 15 to 24.
    for (int h : {6, 9, 17, 22}) {
        MyTempPlageItem plage;
        plage.setTime(QTime(h, 0));
        plage.setTemp(15 + int(m_rng.bounded(10u)));
        plages << plage;
    }
    data->addTempProfile(QStringLiteral("Profile"), plages, 0);
}

// Adds one function and links that use it. The function is stored first, because the links refer
// to it by the id that addFunction() returns.
void OifRoundTripGenerator::addFunctionLinks()
{
    MyFunctionClass function;
    function.setName(QStringLiteral("Curve %1").arg(m_rng.bounded(100u)));
    function.setFunctionType(quint8(MyFunctionClass::FunctionLine));
    const int id = m_oif.getGlobalData()->addFunction(function);
    // Prefers a 0-10 V output and falls back to a relay-type one.
    QBaseIo *output = pickIo(QBaseIoDefs::TypeOut10VIo);
    if (!output)
        output = pickIo(QBaseIoDefs::TypeTorIo);
    for (int type : {int(QBaseIoDefs::TypeIn10VIo), int(QBaseIoDefs::TypeLuxIo)}) {
        QBaseIo *input = pickIo(type);
        auto *link = dynamic_cast<MyBaseAnalogLink *>(m_oif.CreateNewLinkItem(input, output));
        // Covers both a pairing that gives no link and a link of another class. Input is used only
        // past this point, so a missing input type ends here as long as no link comes back for it.
        if (!link)
            continue;
        // Event and function id are set before the link is attached. These links do not pass
        // through dress(), so they get no drawn delay or conditions.
        link->setInputEvent(QBaseLink::EventAnalogFunction);
        link->setFunctionId(id);
        input->addLink(link, false);
    }
}
