#ifndef REFERENCESITE_H
#define REFERENCESITE_H

// An installation in which a push button, a relay output and a temperature
// sensor are named by every kind of reference the model holds, for tests
// that run the reference check after an operation that deletes, replaces or
// moves objects. Needs the installation library.

#include <QtTest>

#include <memory>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/myabstractobject.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/mytempslaveitem.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qcameraobj.h"
#include "IoObj/qgsmoutput.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qhovizoutio.h"
#include "IoObj/qiremitio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qsoundio.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/mycondition.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qparamlinkstation.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/mydoorbirdmodule.h"
#include "ModuleObj/myokvo05module.h"
#include "ModuleObj/qamplimodule.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qgsmmodule.h"
#include "ModuleObj/qhovizmodule.h"
#include "ParamObj/qparamlinkcamera.h"
#include "ParamObj/qparamlinkir.h"
#include "Tools/hoviz_menu_generator/myhovizscreenlayout.h"
#include "ParamObj/qparamsound.h"
#include "globalclass/myhouselayout.h"
#include "globalclass/myroomobject.h"
#include "globalclass/mysceneitemdata.h"
#include "myglobaldata.h"
#include "myoifchanges.h"
#include "myoifmanager.h"
#include "myreferencecheck.h"
#include "containers/mydoorstationitems/doorbird/mydoorbirditem.h"

// Fails the test with every dangling reference, one per line.
#define VERIFY_NO_DANGLING_REFERENCES(oif)                                                                    \
    do {                                                                                                       \
        const QList<MyReferenceCheck::Finding> danglingFound = MyReferenceCheck(oif).run();                  \
        QVERIFY2(danglingFound.isEmpty(), qPrintable(MyReferenceCheck::describe(danglingFound)));             \
    } while (false)

// Built in an installation of its own, or in the one given (a window's).
struct ReferenceSite {
    std::unique_ptr<MyOifManager> owned;
    MyOifManager &oif;
    QBaseModule *inputs = nullptr;      // OKEW08
    QBaseModule *inputs20 = nullptr;    // OKEW20, the free dry contacts of a conversion
    QBaseModule *relays = nullptr;      // OKUJ01
    QBaseModule *relays2 = nullptr;     // OXJ01, the free relays of a conversion
    QHovizModule *lcd = nullptr;        // LCD push-button screen
    QAmpliModule *amplifier = nullptr;
    QBaseModule *irModule = nullptr;
    MyOkvo05Module *screen = nullptr;   // touch screen with layouts of its own
    QBaseModule *probe = nullptr;       // temperature probes
    QBaseModule *probe2 = nullptr;
    MyDoorBirdModule *doorStation = nullptr;
    QBaseIo *bell = nullptr;            // the door station's call button
    QBaseIo *push = nullptr;
    QBaseIo *lamp = nullptr;
    QBaseIo *spareRelay = nullptr;
    QTempIo *sensor = nullptr;
    QTempIo *otherSensor = nullptr;
    QIrEmitIo *emitter = nullptr;
    QMemoObj *memo = nullptr;
    QVarObj *variable = nullptr;
    QAmbGroupObj *group = nullptr;
    QAmbScene *scene = nullptr;
    QZoneObj *zone = nullptr;
    QHorlObj *clock = nullptr;
    QPeriodicObj *periodic = nullptr;
    QCameraObj *camera = nullptr;
    MyCloudNotificationObj *notification = nullptr;
    MyRoomObject *floor = nullptr;
    MyRoomObject *room = nullptr;
    QBaseLink *pushLink = nullptr;      // push -> lamp
    QRegulationLink *regulation = nullptr;
    int stationGroup = 0;
    // made by nameCodesStationAndContact()
    QParamLinkIr *irParam = nullptr;    // of a link of the push button to the IR emitter
    int linkStation = 0;                // played by its link to the amplifier
    int sceneStation = 0;               // played by the scene's first item
    QGsmModule *gsm = nullptr;
    QGsmOutput *sms = nullptr;          // sent to the GSM module's first contact

    ReferenceSite() : ReferenceSite(nullptr) {}
    explicit ReferenceSite(MyOifManager *into) : owned(into ? nullptr : new MyOifManager), oif(into ? *into : *owned)
    {
        // numbers no other fixture takes, so the site can join one
        inputs = add(QBaseModuleDefs::TypeOkew08, 0x6A01);
        inputs20 = add(QBaseModuleDefs::TypeOkew20, 0x6A02);
        relays = add(QBaseModuleDefs::TypeOkuj01, 0x6A03);
        relays2 = add(QBaseModuleDefs::TypeOxj01, 0x6A04);
        lcd = dynamic_cast<QHovizModule *>(add(QBaseModuleDefs::TypeOhoviz01, 0x6A05));
        amplifier = dynamic_cast<QAmpliModule *>(add(QBaseModuleDefs::TypeOvorux01, 0x6A06));
        irModule = add(QBaseModuleDefs::TypeOfolkaz01, 0x6A07);
        screen = dynamic_cast<MyOkvo05Module *>(add(QBaseModuleDefs::TypeOkvo05, 0x6A08));
        probe = add(QBaseModuleDefs::TypeOkaf01, 0x6A09);
        probe2 = add(QBaseModuleDefs::TypeOkaf01, 0x6A0A);
        addDoorStation();
        if (!inputs || !relays || !probe || !probe2)
            return;
        push = inputs->getIoOfKind(QBaseIoDefs::TypeInputIo, 0);
        lamp = relays->getOutputIo(0);
        spareRelay = relays->getOutputIo(1);
        sensor = dynamic_cast<QTempIo *>(probe->getSensorIo(0));
        otherSensor = dynamic_cast<QTempIo *>(probe2->getSensorIo(0));
        for (int i = 0; irModule && i < irModule->getIoCount() && !emitter; ++i)
            emitter = dynamic_cast<QIrEmitIo *>(irModule->getIo(i));
        if (!complete())
            return;
        placeInRooms();
        linkEverything();
        groupEverything();
        showEverything();
        oif.setModified(false);
    }

    // The parts the site could not build, by name; empty when it is whole.
    QStringList missing() const
    {
        const QList<QPair<const char *, const void *>> parts{
            {"OKEW08", inputs},    {"OKEW20", inputs20},     {"OKUJ01", relays},   {"OXJ01", relays2},
            {"LCD", lcd},          {"amplifier", amplifier}, {"IR emitter", emitter}, {"touch screen", screen},
            {"push", push},        {"lamp", lamp},           {"spare relay", spareRelay}, {"sensor", sensor},
            {"other sensor", otherSensor}, {"door-station button", bell}};
        QStringList names;
        for (const auto &part : parts)
            if (!part.second)
                names << QLatin1String(part.first);
        return names;
    }
    bool complete() const { return missing().isEmpty(); }

    QBaseModule *add(QBaseModuleDefs::ModuleType type, quint32 number)
    {
        if (!oif.CreateModuleItem(type, number, QVersionNumber(2, 0), 0))
            return nullptr;
        return oif.getModuleList().last();
    }

    // A door station with one call button, which switches the lamp.
    void addDoorStation()
    {
        QSharedPointer<MyDoorBirdItem> item(new MyDoorBirdItem);
        item->setButtons({{QStringLiteral("Call"), qint16(0)}});
        item->setMac(QStringLiteral("1CCAE3726A0B"));
        doorStation = QBaseModule::make<MyDoorBirdModule>((245u << 24) | 0x6A0B, item);
        oif.addModule(doorStation);
        bell = doorStation->getInputItem(0);
    }

    QBaseLink *link(QBaseIo *input, QBaseLink *made)
    {
        if (made)
            input->addLink(made, false);
        return made;
    }

    void placeInRooms()
    {
        MyHouseLayout &house = oif.getHouseLayout();
        floor = house.addnewFloor(QStringLiteral("Ground floor"));
        room = house.addnewRoom(QStringLiteral("Kitchen"), floor->getId());
        push->setRoom(room);
        lamp->setRoom(room);
        sensor->setRoom(room);
    }

    void linkEverything()
    {
        memo = oif.addMemo(QMemoObj::MemoMixed);
        memo->setName(QStringLiteral("Lights"));
        memo->addIo(lamp);
        memo->setRoom(room);
        variable = QBaseIo::make<QVarObj>();
        variable->setName(QStringLiteral("Away"));
        oif.appendVariable(variable);
        group = new QAmbGroupObj;
        oif.appendAmbGroup(group);
        scene = new QAmbScene(nullptr, group, nullptr);
        group->addScene(scene);
        scene->setRoom(room);
        scene->addSceneItem();
        zone = oif.addZone();
        zone->addTempIo(sensor);
        zone->setRoom(room);
        notification = oif.addCloudNotification();
        camera = new QCameraObj;
        oif.appendCamera(camera);

        pushLink = link(push, oif.CreateNewLinkItem(push, lamp));
        pushLink->addCondition(MyCondition(memo));
        pushLink->addCondition(MyCondition(scene));
        pushLink->addCondition(MyCondition(variable));
        pushLink->addCondition(MyCondition(sensor));
        QBaseLink *toMemo = link(push, oif.CreateNewLinkItem(push, memo));
        auto *param = new QParamLinkCamera;
        param->setCamera(camera);
        toMemo->setParamLink(param);
        link(push, oif.CreateNewLinkItem(push, scene));
        link(push, oif.CreateNewLinkItem(push, variable));
        link(push, oif.CreateNewLinkItem(push, notification));
        link(lamp, oif.CreateNewLinkItem(lamp, zone));
        if (bell) {
            link(bell, oif.CreateNewLinkItem(bell, lamp));
            pushLink->addCondition(MyCondition(bell));
        }

        clock = new QHorlObj(5);
        oif.appendClock(clock);
        QBaseLink *fromClock = oif.CreateNewLinkItem(clock, lamp);
        fromClock->addCondition(MyCondition(push));
        clock->addLink(fromClock, false);
        periodic = new QPeriodicObj;
        oif.appendPeriodic(periodic);
        periodic->addLink(oif.CreateNewLinkItem(periodic, memo), false);

        // as its dialog makes one: a new link has no regulation type until
        // the dialog gives it one, and a file keeps only links that have one
        regulation = new QRegulationLink(&oif, sensor, lamp);
        regulation->setAction(QRegulationLink::RegulationDirect);
        regulation->addCondition(MyCondition(push));
        sensor->addRegulationLink(regulation);
        otherSensor->addSlave(MyTempSlaveItem(sensor, true, false, false));
        spareRelay->setFollowedIo(lamp);
    }

    void groupEverything()
    {
        group->addIo(lamp);
        MyGlobalData *data = oif.getGlobalData();
        MyCodeIrClass code;
        emitter->addIrCode(data->getIrCodePtrById(data->addIrCode(code)));
        const int station = data->addStation(QStringLiteral("Radio"), 101.1);
        stationGroup = data->addStationGroup(QStringLiteral("Favourites"));
        data->addStationToGroup(stationGroup, station);
        amplifier->getParamSound()->setEmitter(0, emitter);
        for (int i = 0; i < amplifier->getIoCount(); ++i)
            if (auto *sound = dynamic_cast<QSoundIo *>(amplifier->getIo(i)))
                sound->setStationGroup(quint16(stationGroup));
    }

    void showEverything()
    {
        oif.createDefaultScreenLayout();
        MyHouseLayout &house = oif.getHouseLayout();
        for (QBaseIo *io : {push, lamp, static_cast<QBaseIo *>(sensor)})
            house.addObject(io, room->getId());
        house.addObject(memo, room->getId());
        house.addObject(scene, room->getId());
        house.addObject(zone, room->getId());
        house.addObject(variable, room->getId());
        house.addObject(room, floor->getId());
        if (bell) {
            house.addObject(bell, room->getId());
            screen->getHouseLayout()->addObject(bell, 0);
        }
        screen->setUseDefaultLayout(false);
        screen->getHouseLayout()->addObject(lamp, 0);
        screen->getHouseLayout()->addObject(push, 0);
        screen->setSensorLayout({new MyAbstractObject(static_cast<QBaseIo *>(sensor))});
        screen->setClockLayout({clock});
        screen->setDisplayedSensor(sensor);
        // Tiles of the LCD screen show the relay and the push button; the
        // sensor's tile opens a menu of its own.
        tile(0)->setHovizOutType(QHovizOutIo::OutAnyIo7);
        tile(0)->setLinkedIo(lamp);
        tile(1)->setHovizOutType(QHovizOutIo::OutAnyIo7);
        tile(1)->setLinkedIo(push);
        tile(2)->setHovizOutType(QHovizOutIo::OutTemperature);
        tile(2)->setLinkedIo(sensor);
        lcd->rebuildScreenLayout();
    }

    // What the file names by id or by record besides: a link's IR code and
    // station, a scene item's station and an SMS output's contact.
    bool nameCodesStationAndContact()
    {
        MyGlobalData *data = oif.getGlobalData();
        // as the link dialog makes them: the code on a link to the IR
        // emitter, the station on one to an amplifier's output
        QBaseLink *irLink = link(push, oif.CreateNewLinkItem(push, emitter));
        QBaseLink *stationLink = link(push, oif.CreateNewLinkItem(push, amplifier->getIoOfKind(QBaseIoDefs::TypeSoundIo, 0)));
        MySceneItemData *item = scene->getSceneItemData(0);
        if (!irLink || !stationLink || !item || data->getIrCodeList().isEmpty())
            return false;
        // a station each, so that a deleted one names its one user
        linkStation = data->addStation(QStringLiteral("Talk"), 94.2);
        sceneStation = data->addStation(QStringLiteral("News"), 105.5);
        irParam = new QParamLinkIr;
        irParam->setIrCodeOffset(data->getIrCodeList().first().getId());
        irLink->setParamLink(irParam);
        auto *played = new QParamLinkStation;
        MyStationClass radio;
        radio.setId(linkStation);
        played->setStation(radio);
        stationLink->setParamLink(played);
        item->setAction(MySceneItemData::kActionStation);
        item->setStationId(sceneStation);
        gsm = dynamic_cast<QGsmModule *>(add(QBaseModuleDefs::TypeOhyx01, 0x6A0C));
        if (!gsm)
            return false;
        gsm->addContact(sContactItem{QStringLiteral("+33600000001"), 1, QStringLiteral("Guard"), 0});
        sms = MyOifChanges::addSmsOutput(gsm, QStringLiteral("Door open"), gsm->getContact(0));
        return sms && sms->getContact();
    }

    QHovizOutIo *tile(int index) const
    {
        return dynamic_cast<QHovizOutIo *>(lcd->getIo(QHovizModule::kFirstOutputIndex + index));
    }
};

#endif // REFERENCESITE_H
