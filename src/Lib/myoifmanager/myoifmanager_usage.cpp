#include "myoifmanager.h"
#include "myiousageindex.h"
#include "myreferenceindex.h"

#include <QDebug>

#include <algorithm>

#include "AmbianceObj/qambgroupobj.h"
#include "IoObj/myabstractobject.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qcameraobj.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/mylinklist.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qregulationlink.h"
#include "IoObj/qhovizoutio.h"
#include "IoObj/qiremitio.h"
#include "ModuleObj/mybasemodbusmodule.h"
#include "ModuleObj/myokvo05module.h"
#include "ModuleObj/qamplimodule.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qfanmodule.h"
#include "ModuleObj/qhovizmodule.h"
#include "ModuleObj/qmodbusdevicemodule.h"
#include "ParamObj/qparamsound.h"
#include "Tools/hoviz_menu_generator/myhovizscreenlayout.h"
#include "ParamObj/myparamlinkaccessctrl.h"
#include "ParamObj/qparamlinkcamera.h"

// The touch-screen classes come with their own layouts; where they are built
// into the library their layouts are kept in step by replaceIo.
#include "ModuleObj/myscreenlayoutset.h"

namespace {

// Every search reports the owners of links in one order: the module IOs
// (module by module, IO by IO), the clocks, the periodic events, then, for
// the objects variables can refer to, the variables and system variables.
template <typename T>
QList<QBaseLink *> acrossOwners(const MyOifManager &oif, T *object, bool variablesToo,
                                QList<QBaseLink *> (QBaseModule::*moduleSearch)(const T *) const,
                                QList<QBaseLink *> (MyLinkOwner::*ownerSearch)(const T *) const,
                                QList<QBaseLink *> (*listSearch)(const QList<QBaseLink *> &, const T *))
{
    QList<QBaseLink *> result;
    if (!object)
        return result;
    for (const QBaseModule *m : oif.getModuleList())
        result.append((m->*moduleSearch)(object));
    for (const QHorlObj *clock : oif.getHorlObjList())
        result.append((clock->*ownerSearch)(object));
    for (const QPeriodicObj *event : oif.getPeriodicList())
        result.append((event->*ownerSearch)(object));
    if (variablesToo) {
        for (const QVarObj *variable : oif.getVariableList())
            result.append(listSearch(variable->getLinkList(), object));
        for (const QVarSysObj *varSys : oif.getVarSysList())
            result.append(listSearch(varSys->getLinkList(), object));
    }
    return result;
}

// An IO owner lists a link once however many of its conditions test the IO,
// as the modules do.
QList<QBaseLink *> linksTestingIo(const QList<QBaseLink *> &links, const QBaseIo *io)
{
    QList<QBaseLink *> result;
    for (QBaseLink *link : MyLinkList::searchCondition(links, io))
        if (!result.contains(link))
            result.append(link);
    return result;
}

// Visits every link of the module IOs, clocks and periodic events (and of the
// variables and system variables when asked); `visit` answers true to stop.
template <typename Visit>
bool anyLink(const MyOifManager &oif, bool variablesToo, Visit visit)
{
    auto walk = [&visit](const QList<QBaseLink *> &links) {
        for (QBaseLink *link : links)
            if (link && visit(link))
                return true;
        return false;
    };
    for (const QBaseModule *m : oif.getModuleList()) {
        const int count = m->getIoCount();
        for (int i = 0; i < count; ++i) {
            const QBaseIo *io = m->getIoAt(i);
            if (io && walk(io->getLinkList()))
                return true;
        }
    }
    for (const QHorlObj *clock : oif.getHorlObjList())
        if (walk(clock->getLinkList()))
            return true;
    for (const QPeriodicObj *event : oif.getPeriodicList())
        if (walk(event->getLinkList()))
            return true;
    if (variablesToo) {
        for (const QVarObj *variable : oif.getVariableList())
            if (walk(variable->getLinkList()))
                return true;
        for (const QVarSysObj *varSys : oif.getVarSysList())
            if (walk(varSys->getLinkList()))
                return true;
    }
    return false;
}

// The modules' own answers, concatenated in module order.
template <typename R, typename T>
QList<R *> fromModules(const QList<QBaseModule *> &modules, QList<R *> (QBaseModule::*search)(const T *) const,
                       const T *object)
{
    QList<R *> result;
    for (const QBaseModule *m : modules)
        result.append((m->*search)(object));
    return result;
}

template <typename T>
bool anyModule(const QList<QBaseModule *> &modules, bool (QBaseModule::*test)(const T *) const, const T *object)
{
    for (const QBaseModule *m : modules)
        if ((m->*test)(object))
            return true;
    return false;
}

bool followsAsIo(const QBaseIo *owner, const QBaseIo *io)
{
    const MyAbstractObject followed = owner->getFollowedObject();
    return followed.getType() == MyAbstractObject::KindIo && followed.getIo() == io;
}

// Touch screens keep layouts of their own beside the installation's.
bool builtInScreenLayouts(QBaseModule *module, MyOifManager::ScreenLayouts &layouts)
{
    auto *screen = dynamic_cast<MyScreenLayoutSet *>(module);
    if (!screen)
        return false;
    layouts.houseLayout = screen->getHouseLayout();
    for (MyAbstractObject *entry : screen->getSensorLayout())
        layouts.sensorLayout.append(entry);
    return true;
}

MyOifManager::ScreenLayoutFinder g_screenLayoutFinder = nullptr;

void replaceInSensorEntries(const QList<MyAbstractObject *> &entries, QBaseIo *oldIo, QBaseIo *newIo)
{
    for (MyAbstractObject *entry : entries)
        if (entry && entry->getType() == MyAbstractObject::KindIo && entry->getIo() == oldIo)
            entry->setIo(newIo);
}

// The house layout or sensor page a touch screen keeps of its own shows the IO.
bool onOwnLayouts(QBaseModule *module, const QBaseIo *io)
{
    MyOifManager::ScreenLayouts layouts;
    if (!MyOifManager::findScreenLayouts(module, layouts))
        return false;
    if (layouts.houseLayout && layouts.houseLayout->findObject(const_cast<QBaseIo *>(io)))
        return true;
    for (const MyAbstractObject *entry : qAsConst(layouts.sensorLayout))
        if (entry && entry->getType() == MyAbstractObject::KindIo && entry->getIo() == io)
            return true;
    return false;
}

// What modules keep of other modules' IOs besides their own answer
// (QBaseModule::isUsingIo): the house layouts and sensor pages touch screens
// keep of their own (when asked), the sensor a touch screen shows and the
// one a fan coil regulates on. The installation's default layouts are made
// again from the IOs themselves: they are released with an IO, not a use of it.
bool keptByScreensOrFans(const QList<QBaseModule *> &modules, QBaseIo *io, bool screenLayoutsToo)
{
    for (QBaseModule *m : modules) {
        if (io->getParentModule() == m)
            continue;
        if (auto *screen = dynamic_cast<MyOkvo05Module *>(m))
            if (screen->getDisplayedSensor() && static_cast<QBaseIo *>(screen->getDisplayedSensor()) == io)
                return true;
        if (auto *fan = dynamic_cast<QFanModule *>(m))
            if (fan->getRegulationSensor() && static_cast<QBaseIo *>(fan->getRegulationSensor()) == io)
                return true;
        if (screenLayoutsToo && onOwnLayouts(m, io))
            return true;
    }
    return false;
}

bool usedByModules(const QList<QBaseModule *> &modules, QBaseIo *io, bool screenLayoutsToo)
{
    for (QBaseModule *m : modules)
        if (m->isUsingIo(io) || m->getModuleUsingIo(io))
            return true;
    return keptByScreensOrFans(modules, io, screenLayoutsToo);
}

// The IOs modules keep of others: the tiles of the LCD push-button screens
// (and the menus built from them), the amplifiers' IR emitters, the sensor a
// touch screen shows and the one a fan coil regulates on. A reference whose
// new IO cannot serve is cleared rather than left to the old one.
void replaceInModules(const QList<QBaseModule *> &modules, QBaseIo *oldIo, QBaseIo *newIo)
{
    for (QBaseModule *m : modules) {
        if (auto *lcd = dynamic_cast<QHovizModule *>(m)) {
            bool moved = false;
            for (int i = 0; i < lcd->getIoCount(); ++i) {
                auto *tile = dynamic_cast<QHovizOutIo *>(lcd->getIo(i));
                if (tile && tile->getLinkedIo() == oldIo) {
                    tile->setLinkedIo(newIo);
                    moved = true;
                }
            }
            if (moved || (lcd->getScreenLayout() && lcd->getScreenLayout()->isServingIo(oldIo)))
                lcd->rebuildScreenLayout();
        } else if (auto *amplifier = dynamic_cast<QAmpliModule *>(m)) {
            QParamSound *sound = amplifier->getParamSound();
            for (int i = 0; sound && i < QParamSound::kSourceCount; ++i)
                if (static_cast<QBaseIo *>(sound->getEmitter(i)) == oldIo)
                    sound->setEmitter(i, dynamic_cast<QIrEmitIo *>(newIo));
        } else if (auto *screen = dynamic_cast<MyOkvo05Module *>(m)) {
            if (screen->getDisplayedSensor() && static_cast<QBaseIo *>(screen->getDisplayedSensor()) == oldIo)
                screen->setDisplayedSensor(dynamic_cast<QTempIo *>(newIo));
        } else if (auto *fan = dynamic_cast<QFanModule *>(m)) {
            if (fan->getRegulationSensor() && static_cast<QBaseIo *>(fan->getRegulationSensor()) == oldIo)
                fan->setRegulationSensor(dynamic_cast<QTempIo *>(newIo));
        }
    }
}

} // namespace

// --- boolean queries ------------------------------------------------------------

const MyIoUsageIndex &MyOifManager::usageIndex() const
{
    if (!m_usageIndex)
        m_usageIndex.reset(new MyIoUsageIndex(*this));
    return *m_usageIndex;
}

const MyReferenceIndex &MyOifManager::referenceIndex() const
{
    // the check reads the installation only
    if (!m_referenceIndex)
        m_referenceIndex.reset(new MyReferenceIndex(const_cast<MyOifManager &>(*this)));
    return *m_referenceIndex;
}

void MyOifManager::dropUsageIndex() const
{
    m_usageIndex.reset();
    m_referenceIndex.reset();
}

bool MyOifManager::isIoUsed(const QBaseIo *io) const
{
    return usageIndex().isIoUsed(io, true);
}

bool MyOifManager::isIoUsedApartFromScreens(const QBaseIo *io) const
{
    return usageIndex().isIoUsed(io, false);
}

bool MyOifManager::ioUsed(QBaseIo *io, bool screenLayoutsToo) const
{
    if (io->getTypeIo() == QBaseIoDefs::TypeTempIo) {
        auto *sensor = dynamic_cast<QTempIo *>(io);
        if (!sensor) {
            qWarning() << "Unable to convert QBaseIo to QTempIo";
            return false;
        }
        if (sensor->getNumberOfRegulationLink() > 0 || isIoInZone(io) || isSlaveSensor(sensor))
            return true;
    } else if (io->getNumberOfLink() > 0) {
        return true;
    }
    if (io->isFollower())
        return true;
    if (isIoUsedInLinks(io) || isIoInRegulLinks(io) || isIoInCondition(io) || isIoInAmbGroup(io) || isIoInMemo(io) ||
        isIoInPeriodicLinks(io))
        return true;
    return usedByModules(m_modules, io, screenLayoutsToo);
}

bool MyOifManager::isIoUsedInLinks(QBaseIo *io) const
{
    if (!io)
        return false;
    for (const QBaseModule *m : m_modules) {
        const int count = m->getIoCount();
        for (int i = 0; i < count; ++i) {
            const QBaseIo *owner = m->getIoAt(i);
            if (owner && (owner->getFirstLinkUsingIo(io) || followsAsIo(owner, io)))
                return true;
        }
    }
    for (const QHorlObj *clock : m_clocks)
        if (clock->hasLinkUsingIo(io))
            return true;
    for (const QPeriodicObj *event : m_periodics)
        if (event->hasLinkUsingIo(io))
            return true;
    for (const QVarObj *variable : m_variables)
        if (variable->getFirstLinkUsingIo(io))
            return true;
    for (const QVarSysObj *varSys : m_varSys)
        if (varSys->getFirstLinkUsingIo(io))
            return true;
    return false;
}

bool MyOifManager::isIoInRegulLinks(QBaseIo *io) const
{
    return anyModule<QBaseIo>(m_modules, &QBaseModule::isIoInRegulLinks, io);
}

bool MyOifManager::isSlaveSensor(QTempIo *sensor) const
{
    return anyModule<QTempIo>(m_modules, &QBaseModule::isSlaveSensor, sensor);
}

bool MyOifManager::isIoInCondition(QBaseIo *io) const
{
    if (!io)
        return false;
    for (const QBaseModule *m : m_modules)
        if (m->isInCondition(static_cast<const QBaseIo *>(io)) || m->isInRegulCondition(io))
            return true;
    for (const QHorlObj *clock : m_clocks)
        if (clock->hasConditionOnIo(io))
            return true;
    for (const QPeriodicObj *event : m_periodics)
        if (event->hasConditionOnIo(io))
            return true;
    for (const QVarObj *variable : m_variables)
        if (MyLinkList::isInCondition(variable->getLinkList(), static_cast<const QBaseIo *>(io)))
            return true;
    for (const QVarSysObj *varSys : m_varSys)
        if (MyLinkList::isInCondition(varSys->getLinkList(), static_cast<const QBaseIo *>(io)))
            return true;
    return false;
}

bool MyOifManager::isIoInMemo(QBaseIo *io) const
{
    return std::any_of(m_memos.cbegin(), m_memos.cend(),
                       [io](const QMemoObj *memo) { return memo->containsIo(io); });
}

bool MyOifManager::isIoInAmbGroup(QBaseIo *io) const
{
    return std::any_of(m_ambGroups.cbegin(), m_ambGroups.cend(),
                       [io](const QAmbGroupObj *group) { return group->containsIo(io); });
}

bool MyOifManager::isIoInZone(QBaseIo *io) const
{
    return std::any_of(m_zones.cbegin(), m_zones.cend(),
                       [io](const QZoneObj *zone) { return zone->isInList(io); });
}

bool MyOifManager::isIoInPeriodicLinks(QBaseIo *io) const
{
    return std::any_of(m_periodics.cbegin(), m_periodics.cend(),
                       [io](const QPeriodicObj *event) { return event->hasLinkUsingIo(io); });
}

bool MyOifManager::isIoUsedByModule(QBaseIo *io) const
{
    if (!io)
        return false;
    return usedByModules(m_modules, io, true);
}

bool MyOifManager::isModuleUsed(QBaseModule *module) const
{
    return usageIndex().isModuleUsed(module, true);
}

bool MyOifManager::isModuleUsedApartFromScreens(QBaseModule *module) const
{
    return usageIndex().isModuleUsed(module, false);
}

bool MyOifManager::isInterfaceOfModbusDevices(const QBaseModule *module) const
{
    if (!module || module->getModuleType() != QBaseModuleDefs::TypeOvoxal01)
        return false;
    for (const QBaseModule *m : m_modules)
        if (const auto *device = dynamic_cast<const QModBusDeviceModule *>(m))
            if (device->getInterfaceModule() == module)
                return true;
    return false;
}

QList<QBaseModule *> MyOifManager::screensShowing(const QBaseIo *io) const
{
    QList<QBaseModule *> screens;
    if (!io)
        return screens;
    for (QBaseModule *m : m_modules)
        if (m != io->getParentModule() && onOwnLayouts(m, io))
            screens.append(m);
    return screens;
}

QStringList MyOifManager::descriptionsOf(const QList<QBaseModule *> &modules)
{
    QStringList descriptions;
    for (const QBaseModule *module : modules)
        descriptions << module->getModuleDescription(false, false);
    return descriptions;
}

QList<QBaseModule *> MyOifManager::screensShowingIosOf(const QBaseModule *module) const
{
    QList<QBaseModule *> screens;
    if (!module)
        return screens;
    for (int i = 0; i < module->getIoCount(); ++i)
        for (QBaseModule *screen : screensShowing(module->getIoAt(i)))
            if (!screens.contains(screen))
                screens.append(screen);
    return screens;
}

bool MyOifManager::isEmpty(bool masterInUse) const
{
    if (m_modules.isEmpty())
        return true;
    if (m_modules.size() > 1)
        return false;
    QBaseModule *only = m_modules.first();
    switch (only->getModuleType()) {
    case 0:
    case 84:
        return true;
    case 82:
    case 83:
        return !isModuleUsed(only) && !masterInUse;
    default:
        return false;
    }
}

bool MyOifManager::isVariableUsed(QVarObj *variable) const
{
    if (!variable)
        return false;
    return !searchLinksWithVar(variable).isEmpty() || !searchRegulLinksWithVar(variable).isEmpty() ||
           !getMemosContainingIo(variable).isEmpty() || !getAmbGroupsContainingIo(variable).isEmpty() ||
           !searchCondition(variable).isEmpty() || variable->getNumberOfLink() > 0;
}

bool MyOifManager::isCameraUsed(QCameraObj *camera) const
{
    if (!camera)
        return false;
    // a clock or a periodic event can switch a screen to the camera as well
    return anyLink(*this, true, [camera](const QBaseLink *link) {
        if (link->getParamType() != PcParamLinkCamera)
            return false;
        const auto *param = dynamic_cast<const QParamLinkCamera *>(link->getParamLink());
        return param && param->getCamera() == camera;
    });
}

bool MyOifManager::isCardUsed(const QPair<QByteArray, QBaseIo *> &keyAndIo) const
{
    const QByteArray &key = keyAndIo.first;
    if (key.isEmpty())
        return false;
    // Only links that carry an access-control block have a key to compare.
    auto ioUsesKey = [&key](const QBaseIo *io) {
        for (const QBaseLink *link : io->getLinkList()) {
            const MyParamLinkAccessCtrl *param = link ? link->getAccessCtrlParam() : nullptr;
            if (param && !param->getCardUuid().isEmpty() && param->getCardUuid() == key)
                return true;
        }
        return false;
    };
    if (keyAndIo.second)
        return ioUsesKey(keyAndIo.second);
    for (const QBaseModule *m : m_modules) {
        const int count = m->getIoCount();
        for (int i = 0; i < count; ++i) {
            const QBaseIo *io = m->getIoAt(i);
            if (io && io->getTypeIo() == QBaseIoDefs::TypeAccessControlIo && ioUsesKey(io))
                return true;
        }
    }
    return false;
}

// --- searches ---------------------------------------------------------------------

QList<QBaseLink *> MyOifManager::searchLinksWithIo(QBaseIo *io) const
{
    return acrossOwners<QBaseIo>(*this, io, true, &QBaseModule::searchLinksWithIo, &MyLinkOwner::searchLinksWithIo,
                                 &MyLinkList::linksWithOutput);
}

QList<QBaseLink *> MyOifManager::searchLinksWithMemo(QMemoObj *memo) const
{
    return acrossOwners<QMemoObj>(*this, memo, true, &QBaseModule::searchLinksWithMemo,
                                  &MyLinkOwner::searchLinksWithMemo, &MyLinkList::linksWithOutput);
}

QList<QBaseLink *> MyOifManager::searchLinksWithAmbScene(QAmbScene *scene) const
{
    return acrossOwners<QAmbScene>(*this, scene, true, &QBaseModule::searchLinksWithAmbScene,
                                   &MyLinkOwner::searchLinksWithAmbScene, &MyLinkList::linksWithOutput);
}

QList<QBaseLink *> MyOifManager::searchLinksWithVar(QVarObj *variable) const
{
    return acrossOwners<QVarObj>(*this, variable, true, &QBaseModule::searchLinksWithVariable,
                                 &MyLinkOwner::searchLinksWithVar, &MyLinkList::linksWithOutput);
}

QList<QBaseLink *> MyOifManager::searchLinksWithVarSys(QVarSysObj *varSys) const
{
    return acrossOwners<QVarSysObj>(*this, varSys, true, &QBaseModule::searchLinksWithVarSys,
                                    &MyLinkOwner::searchLinksWithVarSys, &MyLinkList::linksWithOutput);
}

QList<QBaseLink *> MyOifManager::searchLinksWithZone(QZoneObj *zone) const
{
    return acrossOwners<QZoneObj>(*this, zone, true, &QBaseModule::searchLinksWithZone,
                                  &MyLinkOwner::searchLinksWithZone, &MyLinkList::linksWithOutput);
}

QList<QBaseLink *> MyOifManager::searchLinksWithCloudNotif(MyCloudNotificationObj *notif) const
{
    return acrossOwners<MyCloudNotificationObj>(*this, notif, true, &QBaseModule::searchLinksWithCloudNotif,
                                                &MyLinkOwner::searchLinksWithCloudNotif,
                                                &MyLinkList::linksWithOutput);
}

QList<QBaseLink *> MyOifManager::searchCondition(QBaseIo *io) const
{
    return acrossOwners<QBaseIo>(*this, io, true, &QBaseModule::searchCondition, &MyLinkOwner::searchCondition,
                                 &linksTestingIo);
}

QList<QBaseLink *> MyOifManager::searchCondition(QVarObj *variable) const
{
    return acrossOwners<QVarObj>(*this, variable, true, &QBaseModule::searchCondition,
                                 &MyLinkOwner::searchCondition, &MyLinkList::searchCondition);
}

QList<QBaseLink *> MyOifManager::searchCondition(QVarSysObj *varSys) const
{
    return acrossOwners<QVarSysObj>(*this, varSys, true, &QBaseModule::searchCondition,
                                    &MyLinkOwner::searchCondition, &MyLinkList::searchCondition);
}

QList<QBaseLink *> MyOifManager::searchCondition(QMemoObj *memo) const
{
    return acrossOwners<QMemoObj>(*this, memo, false, &QBaseModule::searchCondition, &MyLinkOwner::searchCondition,
                                  &MyLinkList::searchCondition);
}

QList<QBaseLink *> MyOifManager::searchCondition(QAmbScene *scene) const
{
    return acrossOwners<QAmbScene>(*this, scene, false, &QBaseModule::searchCondition,
                                   &MyLinkOwner::searchCondition, &MyLinkList::searchCondition);
}

QList<QRegulationLink *> MyOifManager::searchRegulLinksWithIo(QBaseIo *io) const
{
    return fromModules<QRegulationLink, QBaseIo>(m_modules, &QBaseModule::searchRegulLinksWithIo, io);
}

QList<QRegulationLink *> MyOifManager::searchRegulLinksWithMemo(QMemoObj *memo) const
{
    return fromModules<QRegulationLink, QMemoObj>(m_modules, &QBaseModule::searchRegulLinksWithMemo, memo);
}

QSet<const QMemoObj *> MyOifManager::memosNamedByLinks() const
{
    QSet<const QMemoObj *> named;
    anyLink(*this, true, [&named](const QBaseLink *link) {
        named << link->getOutputMemo();
        return false;
    });
    // conditions on a memo are looked for as searchCondition does: not on the
    // links of variables
    anyLink(*this, false, [&named](const QBaseLink *link) {
        for (int i = 0; i < link->getNumberOfCondition(); ++i)
            named << link->getConditionAt(i).getMemo();
        return false;
    });
    for (const QBaseModule *m : m_modules) {
        const int count = m->getIoCount();
        for (int i = 0; i < count; ++i) {
            const QBaseIo *io = m->getIoAt(i);
            if (!io || io->getTypeIo() != QBaseIoDefs::TypeTempIo)
                continue;
            const auto *sensor = dynamic_cast<const QTempIo *>(io);
            if (!sensor) {
                qWarning() << "Unable to cast QBaseIo to QTempIo";
                continue;
            }
            for (const QRegulationLink *link : sensor->getRegulationLinkList())
                if (link)
                    named << link->getOutputMemo();
        }
    }
    named.remove(nullptr);
    return named;
}

QList<QRegulationLink *> MyOifManager::searchRegulLinksWithVar(QVarObj *variable) const
{
    return fromModules<QRegulationLink, QVarObj>(m_modules, &QBaseModule::searchRegulLinksWithVar, variable);
}

QList<QRegulationLink *> MyOifManager::searchRegulCondition(QBaseIo *io) const
{
    return fromModules<QRegulationLink, QBaseIo>(m_modules, &QBaseModule::searchRegulCondition, io);
}

QList<QTempIo *> MyOifManager::searchSlaveSensor(QTempIo *sensor) const
{
    return fromModules<QTempIo, QTempIo>(m_modules, &QBaseModule::searchSlaveSensor, sensor);
}

QList<QBaseLink *> MyOifManager::searchOtherLinksWithOutputIo(QBaseIo *io, QBaseLink *leftOut) const
{
    QList<QBaseLink *> result;
    if (!io)
        return result;
    anyLink(*this, false, [&](QBaseLink *link) {
        if (link != leftOut && link->getOutputType() == QBaseLink::LinkObjectIo && link->getOutputIo() == io)
            result.append(link);
        return false;
    });
    return result;
}

QList<QBaseLink *> MyOifManager::searchLinksOfType(int linkType) const
{
    QList<QBaseLink *> result;
    anyLink(*this, false, [&](QBaseLink *link) {
        if (link->getLinkType() == linkType)
            result.append(link);
        return false;
    });
    return result;
}

// --- replacement ------------------------------------------------------------------

bool MyOifManager::findScreenLayouts(QBaseModule *module, ScreenLayouts &layouts)
{
    return g_screenLayoutFinder ? g_screenLayoutFinder(module, layouts) : builtInScreenLayouts(module, layouts);
}

void MyOifManager::setScreenLayoutFinder(ScreenLayoutFinder finder)
{
    g_screenLayoutFinder = finder;
}

bool MyOifManager::replaceIo(QBaseIo *oldIo, QBaseIo *newIo)
{
    if (!oldIo || !newIo) {
        qWarning() << "one io is nullptr";
        return false;
    }

    // Everything is gathered first: moving one reference must not hide another.
    const QList<QBaseLink *> outputLinks = searchLinksWithIo(oldIo);
    const QList<QMemoObj *> memos = getMemosContainingIo(oldIo);
    const QList<QBaseLink *> conditionLinks = searchCondition(oldIo);
    const QList<QAmbGroupObj *> groups = getAmbGroupsContainingIo(oldIo);
    const QList<QZoneObj *> zones = getZonesContainingIo(oldIo);
    const QList<QRegulationLink *> regulationLinks = searchRegulLinksWithIo(oldIo);
    const QList<QRegulationLink *> regulationConditions = searchRegulCondition(oldIo);
    auto *oldSensor = dynamic_cast<QTempIo *>(oldIo);
    const QList<QTempIo *> masters = oldSensor ? searchSlaveSensor(oldSensor) : QList<QTempIo *>();
    QList<QBaseIo *> followedByOld;   // outputs whose follower is the old IO
    auto collectFollowed = [&](QBaseIo *owner) {
        if (owner && owner != oldIo && followsAsIo(owner, oldIo))
            followedByOld.append(owner);
    };
    for (const QBaseModule *m : qAsConst(m_modules)) {
        const int count = m->getIoCount();
        for (int i = 0; i < count; ++i)
            collectFollowed(m->getIoAt(i));
    }
    for (QVarObj *variable : qAsConst(m_variables))
        collectFollowed(variable);
    for (QVarSysObj *varSys : qAsConst(m_varSys))
        collectFollowed(varSys);

    for (QBaseLink *link : outputLinks)
        link->replaceIo(oldIo, newIo);
    for (QMemoObj *memo : memos)
        memo->replaceIo(oldIo, newIo);
    for (QAmbGroupObj *group : groups)
        group->replaceIo(oldIo, newIo);
    for (QZoneObj *zone : zones)
        zone->replaceTempIo(oldIo, newIo);
    for (QBaseLink *link : conditionLinks)
        link->replaceIoInConditions(oldIo, newIo);
    for (QRegulationLink *link : regulationLinks)
        link->replaceIo(oldIo, newIo);
    for (QRegulationLink *link : regulationConditions)
        link->replaceIoInConditions(oldIo, newIo);

    if (!masters.isEmpty()) {
        auto *newSensor = dynamic_cast<QTempIo *>(newIo);
        if (!newSensor) {
            qWarning() << "Unable to convert QBaseIo to QTempIo";
        } else {
            for (QTempIo *master : masters)
                for (MyTempSlaveItem &slave : master->getSlaveList())
                    if (slave.sensor == oldSensor)
                        slave.sensor = newSensor;
        }
    }
    for (QBaseIo *owner : qAsConst(followedByOld))
        owner->setFollowedIo(newIo);

    // The follow reference moves: two IOs naming one follower memo would
    // leave one of them pointing at a deleted memo after deleteFollower.
    if (oldIo->isFollower()) {
        const MyAbstractObject followed = oldIo->getFollowedObject();
        if (newIo->setFollowedObject(followed)) {
            oldIo->clearFollowedObject();
            if (followed.getType() == MyAbstractObject::KindFollowerMemo && followed.getMemo())
                followed.getMemo()->setName(newIo->getName() + QLatin1Char(' ') + tr("Followers"));
        }
    }

    replaceInModules(m_modules, oldIo, newIo);

    // The default layout of the touch screens, then the screens' own ones.
    m_houseLayout.replaceIo(oldIo, newIo);
    replaceInSensorEntries(m_sensorList, oldIo, newIo);
    for (QBaseModule *m : qAsConst(m_modules)) {
        ScreenLayouts layouts;
        if (!findScreenLayouts(m, layouts))
            continue;
        if (layouts.houseLayout)
            layouts.houseLayout->replaceIo(oldIo, newIo);
        replaceInSensorEntries(layouts.sensorLayout, oldIo, newIo);
    }
    return true;
}

// --- Modbus devices -------------------------------------------------------------

int MyOifManager::countLuaModbusItems(const QList<QBaseModule *> &modules, const QBaseModule *leftOut)
{
    int count = 0;
    for (const QBaseModule *m : modules) {
        if (m == leftOut)
            continue;
        if (const auto *device = dynamic_cast<const MyBaseModbusModule *>(m))
            count += device->getLuaModbusItemList().size();
    }
    return count;
}
