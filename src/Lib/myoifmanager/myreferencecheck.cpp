/*
 * Finds references in the installation's model that point at objects the installation no longer
 * holds. gatherLive() first collects the addresses, and for some kinds the ids, of what exists,
 * sorted by target kind. A table of row functions then walks the model, each row handing the
 * references of one kind to Walk, which records a Finding when the target is not in the matching
 * set. run() reports the dangling references, references() lists the kept ones too, and
 * checkObject() tests one object. Targets are compared by address and not dereferenced when
 * recorded, whereas the objects that hold the references are read.
 */
#include "myreferencecheck.h"

#include <QSet>
#include <functional>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/myabstractobject.h"
#include "IoObj/mytempslaveitem.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qcameraobj.h"
#include "IoObj/qcamio.h"
#include "IoObj/qgsmoutput.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qhovizoutio.h"
#include "IoObj/qiremitio.h"
#include "IoObj/qsoundio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/mycondition.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qlinkonchange.h"
#include "LinkObj/qparamlinkstation.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/mydoorstationmodule.h"
#include "ModuleObj/mybasehuvngmodule.h"
#include "ModuleObj/myokvo05module.h"
#include "ModuleObj/myscreenlayoutset.h"
#include "ModuleObj/qamplimodule.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qfanmodule.h"
#include "ModuleObj/qgsmmodule.h"
#include "ModuleObj/qhovizmodule.h"
#include "ModuleObj/qmodbusdevicemodule.h"
#include "ParamObj/qparamlinkcamera.h"
#include "ParamObj/qparamlinkir.h"
#include "ParamObj/qparamsound.h"
#include "Tools/hoviz_menu_generator/myhovizframe.h"
#include "Tools/hoviz_menu_generator/myhovizscreenlayout.h"
#include "globalclass/myhouselayout.h"
#include "globalclass/myroomobject.h"
#include "globalclass/mysceneitemdata.h"
#include "myglobaldata.h"
#include "myoifmanager.h"

using Finding = MyReferenceCheck::Finding;
using Target = MyReferenceCheck::Target;

// The objects of the installation, by what a reference can point at.
struct ReferenceCheckLive {
    // One set per target kind, indexed by Target. Entries are bare addresses, so an object must be
    // converted to the same base class when it is added and when it is looked up, or the addresses
    // may differ. For stations, station groups and IR code ids the entry is the id itself in
    // pointer form.
    QSet<const void *> objects[MyReferenceCheck::TargetCount];

    void add(Target target, const void *object)
    {
        // Null stands for no reference, so it is kept out of the sets.
        if (object)
            objects[target].insert(object);
    }
    bool has(Target target, const void *object) const { return objects[target].contains(object); }
};

namespace ReferenceCheckRows {

QString ioHolder(const QBaseModule *module, int index, const QBaseIo *io)
{
    // The index is the position in the module's IO list, as passed by the loops over getIoAt().
    return QStringLiteral("%1 IO %2 \"%3\"").arg(module->getModuleDescription(false, false)).arg(index).arg(io->getName());
}

QString quoted(const char *what, const QString &name)
{
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(what), name);
}

// The context handed to a row: the model, the live sets, the row's name and the list that receives
// findings. It is passed as const, so the two holder fields are mutable; the iteration helpers
// update them while visitors hold a const reference.
struct Walk {
    MyOifManager &oif;
    const ReferenceCheckLive &live;
    QString kind;
    QList<Finding> *found;
    // references() sets this, and then each non-null reference is recorded whatever the live sets
    // contain.
    bool everyReference = false;   // kept ones too
    // The module whose IO, link or record holds the references being walked;
    // null for the installation's own objects.
    mutable const QBaseModule *holderModule = nullptr;
    // The IO whose own references, or whose links, are being walked; null for other holders.
    mutable const QBaseIo *holderIo = nullptr;

    // Only the address is looked at, so a pointer to a deleted object can be passed. Null means
    // that nothing is referenced and yields no finding. Repeats are not merged: the same target
    // reached twice gives two findings.
    void refer(const QString &holder, Target target, const void *object) const
    {
        if (object && (everyReference || !live.has(target, object)))
            found->append(Finding{holder, kind, target, quintptr(object), holderModule, holderIo});
    }
    void referIo(const QString &holder, const QBaseIo *io) const { refer(holder, MyReferenceCheck::TargetIo, io); }
    void referObject(const QString &holder, const MyAbstractObject &object) const
    {
        // The type decides which getter holds the reference. Variables and system variables are
        // looked up as IOs, because gatherLive() adds them to the IO set. Types not listed record
        // nothing.
        switch (object.getType()) {
        case MyAbstractObject::KindIo:
            referIo(holder, object.getIo());
            break;
        case MyAbstractObject::KindVariable:
            referIo(holder, object.getVariable());
            break;
        case MyAbstractObject::KindVarSys:
            referIo(holder, object.getVarSys());
            break;
        case MyAbstractObject::KindMemo:
        case MyAbstractObject::KindFollowerMemo:
            refer(holder, MyReferenceCheck::TargetMemo, object.getObject());
            break;
        case MyAbstractObject::KindScene:
            refer(holder, MyReferenceCheck::TargetScene, object.getScene());
            break;
        case MyAbstractObject::KindZone:
            refer(holder, MyReferenceCheck::TargetZone, object.getZone());
            break;
        case MyAbstractObject::KindRoom:
            refer(holder, MyReferenceCheck::TargetRoom, object.getRoom());
            break;
        default:
            break;
        }
    }
    void referCondition(const QString &holder, const MyCondition &condition) const
    {
        // All three are asked whatever the condition is about; the unused ones are expected to be
        // null and are then skipped by refer().
        referIo(holder, condition.getIo());
        refer(holder, MyReferenceCheck::TargetMemo, condition.getMemo());
        refer(holder, MyReferenceCheck::TargetScene, condition.getAmbScene());
    }
};

// Every IO of every module, then the variables and the system variables.
void forEachIo(const Walk &w, const std::function<void(const QString &, QBaseIo *)> &visit)
{
    MyOifManager &oif = w.oif;
    for (QBaseModule *module : oif.getModuleList()) {
        // Set before the visit, so that a finding made inside the visitor carries this module and,
        // below, this IO.
        w.holderModule = module;
        // by position: the IO indexes of a Modbus device leave a gap once
        // one of its IOs went, and its last IO would not be walked
        for (int i = 0; i < module->getIoCount(); ++i)
            if (QBaseIo *io = module->getIoAt(i)) {
                w.holderIo = io;
                visit(ioHolder(module, i, io), io);
            }
    }
    // Variables and system variables belong to the installation, so the last module must not stay
    // behind as their holder.
    w.holderModule = nullptr;
    for (QVarObj *variable : oif.getVariableList()) {
        w.holderIo = variable;
        visit(quoted("variable", variable->getName()), variable);
    }
    for (QVarSysObj *varSys : oif.getVarSysList()) {
        w.holderIo = varSys;
        visit(quoted("system variable", varSys->getName()), varSys);
    }
    // Cleared for what a row walks next, such as the clocks in forEachLink().
    w.holderIo = nullptr;
}

// Every link with the object it belongs to: IOs, variables, clocks, periodic events.
void forEachLink(const Walk &w, const std::function<void(const QString &, QBaseLink *)> &visit)
{
    MyOifManager &oif = w.oif;
    // k is the place in the owner's list; a null link is skipped but still counts, so "link 2" is
    // the third entry.
    auto walk = [&visit](const QString &owner, const QList<QBaseLink *> &links) {
        for (int k = 0; k < links.size(); ++k)
            if (links.at(k))
                visit(QStringLiteral("link %1 of %2").arg(k).arg(owner), links.at(k));
    };
    // Going through forEachIo() also sets the holder module and IO for findings made on a link.
    forEachIo(w, [&walk](const QString &holder, QBaseIo *io) { walk(holder, io->getLinkList()); });
    w.holderModule = nullptr;
    for (QHorlObj *clock : oif.getHorlObjList())
        walk(quoted("clock", clock->getName()), clock->getLinkList());
    for (QPeriodicObj *event : oif.getPeriodicList())
        walk(quoted("periodic event", event->getName()), event->getLinkList());
}

void forEachRegulationLink(const Walk &w, const std::function<void(const QString &, QRegulationLink *)> &visit)
{
    for (QTempIo *sensor : w.oif.getTempIoList()) {
        // The sensors come from a flat list rather than from their modules, so the module is taken
        // from the sensor itself.
        w.holderModule = sensor->getParentModule();
        w.holderIo = sensor;
        const QList<QRegulationLink *> links = sensor->getRegulationLinkList();
        for (int k = 0; k < links.size(); ++k)
            if (links.at(k))
                visit(QStringLiteral("regulation link %1 of sensor \"%2\"").arg(k).arg(sensor->getName()), links.at(k));
    }
    // The sensor is no longer the holder once its links are done.
    w.holderIo = nullptr;
}

// Visits the modules that are also a T, chosen by dynamic_cast. The visitor gets the T pointer,
// while holderModule keeps the QBaseModule pointer for the findings.
template <typename T>
void forEachModuleOf(const Walk &w, const std::function<void(const QString &, T *)> &visit)
{
    for (QBaseModule *module : w.oif.getModuleList())
        if (auto *wanted = dynamic_cast<T *>(module)) {
            w.holderModule = module;
            visit(module->getModuleDescription(false, false), wanted);
        }
    w.holderModule = nullptr;
}

// The installation's default house layout, then each touch screen's own.
void forEachHouseLayout(const Walk &w, const std::function<void(const QString &, MyHouseLayout *)> &visit)
{
    // The default layout belongs to no module; forEachModuleOf() then sets the holder for each
    // screen in turn.
    w.holderModule = nullptr;
    visit(QStringLiteral("house layout"), &w.oif.getHouseLayout());
    forEachModuleOf<MyScreenLayoutSet>(w, [&visit](const QString &screen, MyScreenLayoutSet *set) {
        visit(QStringLiteral("house layout of %1").arg(screen), set->getHouseLayout());
    });
}


// --- the rows ---------------------------------------------------------------

void parentModules(const Walk &w)
{
    for (QBaseModule *module : w.oif.getModuleList()) {
        w.holderModule = module;
        // A module without a parent has null here and records nothing.
        w.refer(module->getModuleDescription(false, false), MyReferenceCheck::TargetModule, module->getParent().second);
    }
}

void childModules(const Walk &w)
{
    for (QBaseModule *module : w.oif.getModuleList()) {
        w.holderModule = module;
        // The children are held in a local copy, so both iterators belong to the same container.
        const QBaseModule::ChildHash children = module->getChildList();
        for (auto it = children.cbegin(); it != children.cend(); ++it)
            w.refer(module->getModuleDescription(false, false), MyReferenceCheck::TargetModule, it.value());
    }
}

void registry(const Walk &w)
{
    // These lists are the installation's own, so holderModule stays null and the holder text says
    // which of them has the entry. The module list is the reference: a module still in a hash but
    // gone from that list is reported.
    w.refer(QStringLiteral("installation"), MyReferenceCheck::TargetModule, w.oif.getMainMaster());
    for (QBaseModule *module : w.oif.getModuleHash())
        w.refer(QStringLiteral("module hash"), MyReferenceCheck::TargetModule, module);
    for (QBaseModule *module : w.oif.getModuleOv2Hash())
        w.refer(QStringLiteral("module OV2 hash"), MyReferenceCheck::TargetModule, module);
    // The cast gives the address of the QBaseModule part, the form in which gatherLive() stored
    // the modules.
    for (MyBaseHuvNgModule *master : w.oif.getMasterModuleHash())
        w.refer(QStringLiteral("master hash"), MyReferenceCheck::TargetModule, static_cast<const QBaseModule *>(master));
}

void ioModules(const Walk &w)
{
    for (QBaseModule *module : w.oif.getModuleList()) {
        w.holderModule = module;
        // Checks the IO's pointer back to its module. The question is whether that module exists,
        // not whether it is the one being walked: a pointer to another existing module gives no
        // finding.
        for (int i = 0; i < module->getIoCount(); ++i)
            if (QBaseIo *io = module->getIoAt(i))
                w.refer(ioHolder(module, i, io), MyReferenceCheck::TargetModule, io->getParentModule());
    }
}

void ioRooms(const Walk &w)
{
    // A room counts as existing if the default house layout or a screen's own layout has it.
    forEachIo(w, [&w](const QString &holder, QBaseIo *io) { w.refer(holder, MyReferenceCheck::TargetRoom, io->getRoom()); });
}

void followers(const Walk &w)
{
    // What an IO follows can be of several kinds, so the type switch in referObject() picks the
    // target.
    forEachIo(w, [&w](const QString &holder, QBaseIo *io) { w.referObject(holder, io->getFollowedObject()); });
}

void linkInputs(const Walk &w)
{
    forEachLink(w, [&w](const QString &holder, QBaseLink *link) {
        // Clocks and periodic events have their own target sets; other input types, variables
        // included, are looked up as IOs.
        switch (link->getInputType()) {
        case QBaseLink::LinkObjectClock:
            w.refer(holder, MyReferenceCheck::TargetClock, link->getInputClock());
            break;
        case QBaseLink::LinkObjectPeriodic:
            w.refer(holder, MyReferenceCheck::TargetPeriodic, link->getInputPeriodic());
            break;
        default:
            w.referIo(holder, link->getInputIo());
            break;
        }
    });
}

void linkOutputs(const Walk &w)
{
    forEachLink(w, [&w](const QString &holder, QBaseLink *link) {
        // Only the getter of the output's own type: some others look into the end.
        auto *onChange = dynamic_cast<QLinkOnChange *>(link);
        switch (link->getOutputType()) {
        case QBaseLink::LinkObjectIo:
            w.referIo(holder, link->getOutputIo());
            break;
        case QBaseLink::LinkObjectVariable:
        case QBaseLink::LinkObjectVarSys:
            // A variable output can be reached in more than one way. An on-change link gives its
            // end directly; other links are asked for an output IO first, and only if that is null
            // for the getter of the variable or system variable.
            if (onChange)
                w.referIo(holder, onChange->getOutputEnd());
            else if (QBaseIo *io = link->getOutputIo())
                w.referIo(holder, io);
            else if (link->getOutputType() == QBaseLink::LinkObjectVariable)
                w.referIo(holder, link->getOutputVariable());
            else
                w.referIo(holder, link->getOutputVarSys());
            break;
        case QBaseLink::LinkObjectMemo:
            w.refer(holder, MyReferenceCheck::TargetMemo, link->getOutputMemo());
            break;
        case QBaseLink::LinkObjectScene:
            w.refer(holder, MyReferenceCheck::TargetScene, link->getOutputAmbScene());
            break;
        case QBaseLink::LinkObjectZone:
            w.refer(holder, MyReferenceCheck::TargetZone, link->getOutputZone());
            break;
        case QBaseLink::LinkObjectNotif:
            w.refer(holder, MyReferenceCheck::TargetNotification, link->getOutputNotif());
            break;
        default:
            break;
        }
    });
}

void linkConditions(const Walk &w)
{
    forEachLink(w, [&w](const QString &holder, QBaseLink *link) {
        // One link can give several findings here, up to three for each condition.
        for (const MyCondition &condition : link->getConditionList())
            w.referCondition(holder, condition);
    });
}

void linkCameras(const Walk &w)
{
    forEachLink(w, [&w](const QString &holder, QBaseLink *link) {
        // The parameter type is tested before the parameter is fetched, and the cast must succeed
        // as well; otherwise the link is passed over.
        if (link->getParamType() != PcParamLinkCamera)
            return;
        if (const auto *param = dynamic_cast<const QParamLinkCamera *>(link->getParamLink()))
            w.refer(holder, MyReferenceCheck::TargetCamera, param->getCamera());
    });
}

void regulationEnds(const Walk &w)
{
    forEachRegulationLink(w, [&w](const QString &holder, QRegulationLink *link) {
        // Unlike linkOutputs(), this doesn't look at an output type: each end is asked for and the
        // null ones fall out in refer().
        w.referIo(holder, link->getInputIo());
        w.referIo(holder, link->getOutputIo());
        w.referIo(holder, link->getOutputVariable());
        w.referIo(holder, link->getOutputVarSys());
        w.refer(holder, MyReferenceCheck::TargetMemo, link->getOutputMemo());
    });
}

void regulationConditions(const Walk &w)
{
    forEachRegulationLink(w, [&w](const QString &holder, QRegulationLink *link) {
        // Conditions of regulation links are built like those of ordinary links and share
        // referCondition().
        for (const MyCondition &condition : link->getConditionList())
            w.referCondition(holder, condition);
    });
}

void slaveSensors(const Walk &w)
{
    for (QTempIo *sensor : w.oif.getTempIoList()) {
        // The owning sensor is the holder; the slave is the target being checked.
        w.holderModule = sensor->getParentModule();
        w.holderIo = sensor;
        for (const MyTempSlaveItem &slave : sensor->getSlaveList())
            w.referIo(quoted("sensor", sensor->getName()), slave.sensor);
    }
    w.holderIo = nullptr;
}

void memoIos(const Walk &w)
{
    // Memos belong to the installation, so these findings name the memo in the text and leave the
    // holder module and IO null.
    for (QMemoObj *memo : w.oif.getMemoList())
        for (QBaseIo *io : memo->getIoList())
            w.referIo(quoted("memo", memo->getName()), io);
}

void objectRooms(const Walk &w)
{
    // Three kinds of owner share this row, so the finding's kind is the same for all of them and
    // the holder text tells them apart.
    for (QMemoObj *memo : w.oif.getMemoList())
        w.refer(quoted("memo", memo->getName()), MyReferenceCheck::TargetRoom, memo->getRoom());
    for (QZoneObj *zone : w.oif.getZoneList())
        w.refer(quoted("zone", zone->getName()), MyReferenceCheck::TargetRoom, zone->getRoom());
    for (QAmbScene *scene : w.oif.getAllAmbScenes())
        w.refer(quoted("scene", scene->getName()), MyReferenceCheck::TargetRoom, scene->getRoom());
}

void sceneGroups(const Walk &w)
{
    // Follows each scene's pointer back to its group. As with IO modules, a scene listed in one
    // group but pointing at another existing group gives no finding.
    for (QAmbGroupObj *group : w.oif.getAmbGroupList())
        for (QAmbScene *scene : group->getSceneList())
            w.refer(quoted("scene", scene->getName()), MyReferenceCheck::TargetGroup, scene->getGroup());
}

void sceneItems(const Walk &w)
{
    // Items are numbered from 0 by position. An item that names no scene has a null target and
    // records nothing.
    for (QAmbScene *scene : w.oif.getAllAmbScenes())
        for (int i = 0; i < scene->getNumberOfSceneItem(); ++i)
            if (const MySceneItemData *item = scene->getSceneItemData(i))
                w.refer(QStringLiteral("item %1 of scene \"%2\"").arg(i).arg(scene->getName()),
                        MyReferenceCheck::TargetScene, item->getScene());
}

void groupIos(const Walk &w)
{
    // A group's IO list is separate from the modules' lists, so an IO gone from its module can
    // still be named here.
    for (QAmbGroupObj *group : w.oif.getAmbGroupList())
        for (QBaseIo *io : group->getIoList())
            w.referIo(quoted("scene group", group->getName()), io);
}

void zoneSensors(const Walk &w)
{
    // Sensors are checked against the set of all IOs, so this row doesn't test that the target is
    // a temperature sensor.
    for (QZoneObj *zone : w.oif.getZoneList())
        for (QBaseIo *io : zone->getTempIoList())
            w.referIo(quoted("zone", zone->getName()), io);
}

void layoutObjects(const Walk &w)
{
    forEachHouseLayout(w, [&w](const QString &holder, MyHouseLayout *layout) {
        // The holder text names the layout and not the position, so two dangling objects in one
        // layout differ just by kind of target and address.
        for (int i = 0; i < layout->getNumberOfObjects(); ++i)
            if (const MyAbstractObject *object = layout->getObject(i))
                w.referObject(holder, *object);
    });
}

void sensorPages(const Walk &w)
{
    // Shared by the installation's page and the screens' pages; null entries are passed over
    // because the visitor needs an object to read the type from.
    auto walk = [&w](const QString &holder, const QList<MyAbstractObject *> &entries) {
        for (const MyAbstractObject *entry : entries)
            if (entry)
                w.referObject(holder, *entry);
    };
    w.holderModule = nullptr;
    walk(QStringLiteral("sensor page"), w.oif.getSensorList());
    forEachModuleOf<MyScreenLayoutSet>(w, [&walk](const QString &screen, MyScreenLayoutSet *set) {
        walk(QStringLiteral("sensor page of %1").arg(screen), set->getSensorLayout());
    });
}

void clockPages(const Walk &w)
{
    // The page list is checked against the clocks of getHorlObjList(): a clock taken out of that
    // list but left on a page is reported.
    for (QHorlObj *clock : w.oif.getClockList())
        w.refer(QStringLiteral("clock page"), MyReferenceCheck::TargetClock, clock);
    forEachModuleOf<MyScreenLayoutSet>(w, [&w](const QString &screen, MyScreenLayoutSet *set) {
        for (QHorlObj *clock : set->getClockLayout())
            w.refer(QStringLiteral("clock page of %1").arg(screen), MyReferenceCheck::TargetClock, clock);
    });
}

void tileIos(const Walk &w)
{
    forEachIo(w, [&w](const QString &holder, QBaseIo *io) {
        // Other kinds of IO fail the cast and are skipped.
        if (auto *tile = dynamic_cast<QHovizOutIo *>(io))
            w.referIo(holder, tile->getLinkedIo());
    });
}

void lcdMenus(const Walk &w)
{
    forEachModuleOf<QHovizModule>(w, [&w](const QString &screen, QHovizModule *module) {
        // The shared pointer keeps the layout alive while its menus are walked.
        const QSharedPointer<MyHovizScreenLayout> layout = module->getScreenLayout();
        if (!layout)
            return;
        const QString holder = QStringLiteral("menus of %1").arg(screen);
        // In these tables the IO pointers are the hash keys, so the keys are the references to
        // check.
        const QHash<int, MyHovizScreenLayout::MenuList> byFunction = layout->getFunctionMenuList();
        for (const MyHovizScreenLayout::MenuList &menus : byFunction)
            for (auto it = menus.cbegin(); it != menus.cend(); ++it)
                w.referIo(holder, it.key());
        // The same IO can sit in the function table, in a menu's frame table and in a frame. Each
        // place is a reference of its own: one lost IO present in all three, as the linked IO of
        // one frame, gives three findings.
        for (const MyHovizScreenLayout::MenuPtr &menu : layout->getMenusInOrder()) {
            const QHash<QBaseIo *, QList<int>> framesByIo = menu->getFrameIdsByIo();
            for (auto it = framesByIo.cbegin(); it != framesByIo.cend(); ++it)
                w.referIo(holder, it.key());
            for (const QPair<int, MyHovizMenu::FramePtr> &frame : menu->getFrameList()) {
                // A frame entry can be empty, and the two getters need a frame to be called on.
                if (!frame.second)
                    continue;
                w.referIo(holder, frame.second->getLinkedIo());
                w.referIo(holder, frame.second->getOutputIo());
            }
        }
    });
}

void amplifierEmitters(const Walk &w)
{
    forEachModuleOf<QAmpliModule>(w, [&w](const QString &holder, QAmpliModule *amplifier) {
        // An amplifier without sound parameters has no emitters to check; unused source slots are
        // null and are dropped by refer().
        if (const QParamSound *sound = amplifier->getParamSound())
            for (int i = 0; i < QParamSound::kSourceCount; ++i)
                w.referIo(holder, sound->getEmitter(i));
    });
}

void irEmitterCodes(const Walk &w)
{
    // These references are pointers to code objects, checked by address; links name a code by id
    // instead and are checked in linkCodesAndStations().
    forEachIo(w, [&w](const QString &holder, QBaseIo *io) {
        if (auto *emitter = dynamic_cast<QIrEmitIo *>(io))
            for (const MyCodeIrClass *code : emitter->getIrCodes())
                w.refer(holder, MyReferenceCheck::TargetIrCode, code);
    });
}

// Stations and station groups are named by id: an id the global data does
// not hold is a dangling reference.
void referId(const Walk &w, const QString &holder, Target target, int id)
{
    // The id is turned into a pointer value and looked up like an address: id 7 becomes address 7,
    // the form in which gatherLive() stored it. Zero means that nothing is chosen. The pointer is
    // never followed.
    if (id != 0 && (w.everyReference || !w.live.has(target, reinterpret_cast<const void *>(quintptr(id)))))
        w.found->append(Finding{holder, w.kind, target, quintptr(id)});
}

// The code an IR link sends and the station a station link plays, by id.
void linkCodesAndStations(const Walk &w)
{
    forEachLink(w, [&w](const QString &holder, QBaseLink *link) {
        // The two parameter types exclude each other, so a link gives at most one finding in this
        // row.
        if (link->getParamType() == PcParamLinkIr) {
            if (const auto *ir = dynamic_cast<const QParamLinkIr *>(link->getParamLink()))
                if (ir->getIrCodeOffset() > 0)   // no code chosen yet
                    referId(w, holder, MyReferenceCheck::TargetIrCodeId, ir->getIrCodeOffset());
        } else if (link->getParamType() == PcParamLinkStation) {
            if (const auto *station = dynamic_cast<const QParamLinkStation *>(link->getParamLink()))
                referId(w, holder, MyReferenceCheck::TargetStation, station->getStation().getId());
        }
    });
}

// The items that play a station (actions 36 and 37) name it by id.
void sceneItemStations(const Walk &w)
{
    for (QAmbScene *scene : w.oif.getAllAmbScenes())
        for (int i = 0; i < scene->getNumberOfSceneItem(); ++i) {
            const MySceneItemData *item = scene->getSceneItemData(i);
            // The action is tested first, because the station id is of interest just for items
            // that play a station.
            if (item && MySceneItemData::playsStation(item->getAction()))
                referId(w, QStringLiteral("item %1 of scene \"%2\"").arg(i).arg(scene->getName()),
                        MyReferenceCheck::TargetStation, item->getStationId());
        }
}

void smsContacts(const Walk &w)
{
    forEachIo(w, [&w](const QString &holder, QBaseIo *io) {
        // Tested by type and then by cast, so the contact is read from a real SMS output.
        if (io->getTypeIo() == QBaseIoDefs::TypeGsmOutput)
            if (auto *output = dynamic_cast<QGsmOutput *>(io))
                w.refer(holder, MyReferenceCheck::TargetContact, output->getContact());
    });
}

void stationGroupStations(const Walk &w)
{
    // The pointer is used at once, so global data must exist before a check runs.
    const MyGlobalData *data = w.oif.getGlobalData();
    for (int i = 0; i < data->getNumberOfItem(MyGlobalData::TableStationGroup); ++i) {
        sStationGroup group;
        // A group that can't be read is skipped; its stations are then not checked.
        if (!data->getStationGroupByIndex(group, i))
            continue;
        // qAsConst keeps the loop from detaching, and so copying, a shared Qt container.
        for (int id : qAsConst(group.stations))
            referId(w, quoted("station group", group.name), MyReferenceCheck::TargetStation, id);
    }
}

void soundStationGroups(const Walk &w)
{
    forEachIo(w, [&w](const QString &holder, QBaseIo *io) {
        // An output without a station group has id 0, which referId() ignores.
        if (auto *sound = dynamic_cast<QSoundIo *>(io))
            referId(w, holder, MyReferenceCheck::TargetStationGroup, sound->getStationGroup());
    });
}

void modbusInterfaces(const Walk &w)
{
    forEachModuleOf<QModBusDeviceModule>(w, [&w](const QString &holder, QModBusDeviceModule *device) {
        // The device is the holder and the interface module the target, looked up in the set of
        // listed modules.
        w.refer(holder, MyReferenceCheck::TargetModule, device->getInterfaceModule());
    });
}

void shownSensors(const Walk &w)
{
    // Two unrelated module types share this row, each with its own getter for the one sensor it
    // uses.
    forEachModuleOf<MyOkvo05Module>(w, [&w](const QString &holder, MyOkvo05Module *screen) {
        w.referIo(holder, screen->getDisplayedSensor());
    });
    forEachModuleOf<QFanModule>(w, [&w](const QString &holder, QFanModule *fan) {
        w.referIo(holder, fan->getRegulationSensor());
    });
}

void doorStationItems(const Walk &w)
{
    forEachModuleOf<MyDoorStationModule>(w, [&w](const QString &holder, MyDoorStationModule *station) {
        // Button and IO are read with the same index, so one position can give two findings.
        for (int i = 0; i < station->getIoCount(); ++i) {
            w.referIo(holder, station->getInputItem(i));
            w.referIo(holder, station->getOutputItem(i));
        }
    });
}

// Ties the name that appears in a finding to the function that walks that kind. run(),
// references() and kindNames() loop over the table, so a new kind needs one function and one entry
// here. The order of the entries is the order of the findings and of the names.
struct Row {
    const char *kind;
    void (*walk)(const Walk &);
};

// One row per kind of reference the model holds.
const Row kRows[] = {
    {"parent module", parentModules},
    {"child module", childModules},
    {"module registry", registry},
    {"IO module", ioModules},
    {"IO room", ioRooms},
    {"follower", followers},
    {"link input", linkInputs},
    {"link output", linkOutputs},
    {"link condition", linkConditions},
    {"link camera", linkCameras},
    {"regulation link", regulationEnds},
    {"regulation condition", regulationConditions},
    {"slave sensor", slaveSensors},
    {"memo IO", memoIos},
    {"room of memo, zone or scene", objectRooms},
    {"scene group", sceneGroups},
    {"scene item", sceneItems},
    {"scene group IO", groupIos},
    {"zone sensor", zoneSensors},
    {"screen layout object", layoutObjects},
    {"sensor page", sensorPages},
    {"clock page", clockPages},
    {"LCD tile IO", tileIos},
    {"LCD menu", lcdMenus},
    {"amplifier emitter", amplifierEmitters},
    {"IR emitter code", irEmitterCodes},
    {"link IR code or station", linkCodesAndStations},
    {"scene item station", sceneItemStations},
    {"SMS output contact", smsContacts},
    {"station group station", stationGroupStations},
    {"amplifier output station group", soundStationGroups},
    {"Modbus interface", modbusInterfaces},
    {"shown or regulating sensor", shownSensors},
    {"door-station button or IO", doorStationItems},
};

// Collects what exists from the lists that own or register each kind. A kind left out here would
// make each reference to it look dangling, so a new Target needs its objects added here as well as
// a row.
ReferenceCheckLive gatherLive(MyOifManager &oif)
{
    ReferenceCheckLive live;
    for (QBaseModule *module : oif.getModuleList()) {
        live.add(MyReferenceCheck::TargetModule, module);
        for (int i = 0; i < module->getIoCount(); ++i) {
            QBaseIo *io = module->getIoAt(i);
            live.add(MyReferenceCheck::TargetIo, io);
            // Camera objects come from two places, the camera IOs and the installation's camera
            // list further down; both feed the same set.
            if (auto *camera = dynamic_cast<QCamIo *>(io))
                live.add(MyReferenceCheck::TargetCamera, camera->getCameraObj());
        }
    }
    // Converted to QBaseIo first, because refer() receives these objects as QBaseIo pointers and
    // compares plain addresses.
    for (QVarObj *variable : oif.getVariableList())
        live.add(MyReferenceCheck::TargetIo, static_cast<QBaseIo *>(variable));
    for (QVarSysObj *varSys : oif.getVarSysList())
        live.add(MyReferenceCheck::TargetIo, static_cast<QBaseIo *>(varSys));
    for (QMemoObj *memo : oif.getMemoList())
        live.add(MyReferenceCheck::TargetMemo, memo);
    for (QAmbGroupObj *group : oif.getAmbGroupList()) {
        live.add(MyReferenceCheck::TargetGroup, group);
        // Scenes count as existing through their group, so a scene that is in no group is reported
        // when something refers to it.
        for (QAmbScene *scene : group->getSceneList())
            live.add(MyReferenceCheck::TargetScene, scene);
    }
    for (QZoneObj *zone : oif.getZoneList())
        live.add(MyReferenceCheck::TargetZone, zone);
    for (QHorlObj *clock : oif.getHorlObjList())
        live.add(MyReferenceCheck::TargetClock, clock);
    for (QPeriodicObj *event : oif.getPeriodicList())
        live.add(MyReferenceCheck::TargetPeriodic, event);
    for (QCameraObj *camera : oif.getCameraList())
        live.add(MyReferenceCheck::TargetCamera, camera);
    for (MyCloudNotificationObj *notification : oif.getNotificationList())
        live.add(MyReferenceCheck::TargetNotification, notification);
    // Walk needs somewhere to put findings, but the visitor below just adds rooms, so this list
    // stays empty.
    QList<Finding> none;
    // Reusing the layout walk keeps both sides alike: rooms are gathered from the same layouts
    // whose objects are checked later. The Walk refers to live while the visitor fills it, which
    // works because nothing is looked up yet.
    forEachHouseLayout(Walk{oif, live, QString(), &none}, [&live](const QString &, MyHouseLayout *layout) {
        for (MyRoomObject *room : layout->getAllRooms())
            live.add(MyReferenceCheck::TargetRoom, room);
    });
    const MyGlobalData *data = oif.getGlobalData();
    // Bound by reference, since the address of the list's element is stored; a copy would give the
    // address of the loop variable.
    for (const MyCodeIrClass &code : data->getIrCodeList()) {
        live.add(MyReferenceCheck::TargetIrCode, &code);
        // IR codes are entered twice, by address for emitters and by id for links. Ids are
        // inserted directly, without the null test of add(); a 0 among them doesn't matter,
        // because referId() ignores 0.
        live.objects[MyReferenceCheck::TargetIrCodeId].insert(reinterpret_cast<const void *>(quintptr(code.getId())));
    }
    // Contacts are held by the GSM modules, so they are collected from there and not from the
    // global data.
    for (QBaseModule *module : oif.getModuleList())
        if (auto *gsm = dynamic_cast<QGsmModule *>(module))
            for (int c = 0; c < gsm->getContactCount(); ++c)
                live.add(MyReferenceCheck::TargetContact, gsm->getContact(c));
    for (int i = 0; i < data->getNumberOfItem(MyGlobalData::TableStation); ++i)
        live.objects[MyReferenceCheck::TargetStation].insert(
            reinterpret_cast<const void *>(quintptr(data->getStationIdByIndex(i))));
    for (int i = 0; i < data->getNumberOfItem(MyGlobalData::TableStationGroup); ++i) {
        sStationGroup group;
        // A group that can't be read is left out, so an output that names its id is reported.
        if (data->getStationGroupByIndex(group, i))
            live.objects[MyReferenceCheck::TargetStationGroup].insert(reinterpret_cast<const void *>(quintptr(group.id)));
    }
    return live;
}

} // namespace ReferenceCheckRows

// The live sets are gathered once and shared by the rows, so the model must not change during the
// run. Each row gets a new Walk, which starts with null holders and carries nothing over from the
// row before.
QList<Finding> MyReferenceCheck::run() const
{
    const ReferenceCheckLive live = ReferenceCheckRows::gatherLive(m_oif);
    QList<Finding> found;
    for (const ReferenceCheckRows::Row &row : ReferenceCheckRows::kRows)
        row.walk(ReferenceCheckRows::Walk{m_oif, live, QLatin1String(row.kind), &found});
    return found;
}

// Lists the references themselves, for example to see who uses an object. The live sets stay
// empty, and the last Walk argument makes refer() and referId() record without consulting them.
QList<Finding> MyReferenceCheck::references() const
{
    const ReferenceCheckLive live;
    QList<Finding> found;
    for (const ReferenceCheckRows::Row &row : ReferenceCheckRows::kRows)
        row.walk(ReferenceCheckRows::Walk{m_oif, live, QLatin1String(row.kind), &found, true});
    return found;
}

// Checks a single object with the same rules as the rows; holder and kind are the caller's own
// text and go into the finding unchanged. The result has at most one entry. The live sets are
// built anew on each call, so checking many objects this way walks the model each time.
QList<Finding> MyReferenceCheck::checkObject(const QString &holder, const QString &kind,
                                             const MyAbstractObject &object) const
{
    const ReferenceCheckLive live = ReferenceCheckRows::gatherLive(m_oif);
    QList<Finding> found;
    ReferenceCheckRows::Walk{m_oif, live, kind, &found}.referObject(holder, object);
    return found;
}

// The names equal the kind field of the findings from run() and references(), so they can be used
// to group or filter those.
QStringList MyReferenceCheck::kindNames()
{
    QStringList names;
    for (const ReferenceCheckRows::Row &row : ReferenceCheckRows::kRows)
        names << QLatin1String(row.kind);
    return names;
}

QString MyReferenceCheck::targetName(Target target)
{
    // The position in this array is the Target value, so the order must follow the enum. A new
    // target needs a name at its own place; an entry missing at the end would be a null pointer.
    static const char *const names[TargetCount] = {"module", "IO",    "memo",         "scene", "scene group",
                                                   "zone",   "clock", "periodic event", "camera",
                                                   "notification", "room", "IR code", "station",
                                                   "station group", "IR code", "contact"};
    // A value outside the enum's range gives an empty string instead of a read past the array.
    return target >= 0 && target < TargetCount ? QLatin1String(names[target]) : QString();
}

QString Finding::toString() const
{
    // For targets named by id the address field holds the id and is shown in decimal, otherwise it
    // is shown in hex: 26 reads "station id 26" for a station and "module at 0x1a" for a module.
    const QString what = target == MyReferenceCheck::TargetStation || target == MyReferenceCheck::TargetStationGroup
                                 || target == MyReferenceCheck::TargetIrCodeId
                             ? QStringLiteral("%1 id %2").arg(MyReferenceCheck::targetName(target)).arg(address)
                             : QStringLiteral("%1 at 0x%2").arg(MyReferenceCheck::targetName(target)).arg(address, 0, 16);
    // The three texts are filled in by one call, so a percent sign in an object's name is not
    // taken for a placeholder. The wording says that the target is missing, which suits run() and
    // checkObject(); references() also returns targets that exist.
    return QStringLiteral("%1: %2 points to a %3 not in the installation").arg(holder, kind, what);
}

// One line per finding without a newline at the end; an empty list gives an empty string.
QString MyReferenceCheck::describe(const QList<Finding> &findings)
{
    QStringList lines;
    for (const Finding &finding : findings)
        lines << finding.toString();
    return lines.join(QLatin1Char('\n'));
}

QDebug operator<<(QDebug debug, const MyReferenceCheck::Finding &finding)
{
    QDebugStateSaver saver(debug);
    // Without noquote() the text would be wrapped in quotes and the quotes around names escaped;
    // the saver restores the caller's setting afterwards.
    debug.noquote() << finding.toString();
    return debug;
}
