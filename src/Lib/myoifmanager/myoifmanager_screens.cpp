// Touch-screen layouts of the installation: the default layout built from the
// installation's objects, the removal of deleted objects from the screens'
// own layouts, and the room queries the layout dialogs use.
#include "myoifmanager.h"

#include <QDebug>

#include <algorithm>

#include "IoObj/myabstractobject.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qzoneobj.h"
#include "ModuleObj/myokvo05module.h"
#include "ModuleObj/qokvo02module.h"
#include "globalclass/myroomobject.h"

namespace {

// No room counts as id 0, so objects without a room can be placed and compared like the others.
int roomIdOf(const MyRoomObject *room) { return room ? room->getId() : 0; }

} // namespace

// Gathers the layouts of the touch-screen modules in module order. The deleteFromScreen overloads
// and isInScreenLayout all go through this list.
QList<MyScreenLayoutSet *> MyOifManager::screenLayoutSets() const
{
    QList<MyScreenLayoutSet *> sets;
    for (QBaseModule *module : m_modules) {
        switch (module->getModuleType()) {
        case QBaseModuleDefs::TypeOkvo02:
        case QBaseModuleDefs::TypeOkvo04:
            // The type chooses the class and the cast confirms it. A module whose class does not
            // fit its type is reported and left out, so the list holds no null.
            if (QOkvo02Module *screen = dynamic_cast<QOkvo02Module *>(module))
                sets.append(screen);
            else
                qWarning() << "Unable to convert QBaseModule to QOkvo02Module";
            break;
        case QBaseModuleDefs::TypeOkvo05:
            if (MyOkvo05Module *screen = dynamic_cast<MyOkvo05Module *>(module))
                sets.append(screen);
            else
                qWarning() << "Unable to convert QBaseModule to MyOkvo05Module";
            break;
        default:
            break;
        }
    }
    return sets;
}

void MyOifManager::createDefaultScreenLayout()
{
    // Made again for every save of an installation with a screen that shows
    // the default layout: what is placed already stays when nothing it is
    // made from changed, so that thousands of objects are not freed and
    // made again each time. One walk of the IOs gives both the layout's
    // objects and the sensors.
    QVector<sPlacement> placed;
    QVector<MyAbstractObject> sensors;
    // Rooms come first, then IOs, variables, system variables and memos. The order is the same
    // each time, so an unchanged installation gives an equal list.
    m_houseLayout.appendRoomPlacements(placed);
    for (QBaseModule *module : qAsConst(m_modules)) {
        const int count = module->getIoCount();
        for (int i = 0; i < count; ++i) {
            QBaseIo *io = module->getIo(i);
            // A hidden IO is left out of both the house layout and the sensors. The two tests
            // below are independent: one IO can land in both lists, and a temperature IO need not
            // be displayable to be a sensor.
            if (!io || io->isHiddenInHouseLayout())
                continue;
            if (io->isDisplayable())
                placed.append(sPlacement{MyAbstractObject(io), roomIdOf(io->getRoom())});
            if (io->getTypeIo() == QBaseIoDefs::TypeTempIo)
                sensors.append(MyAbstractObject(io));
        }
    }
    for (QVarObj *variable : qAsConst(m_variables)) {
        if (!variable->isHiddenInHouseLayout())
            placed.append(sPlacement{MyAbstractObject(variable), roomIdOf(variable->getRoom())});
    }
    for (QVarSysObj *variable : qAsConst(m_varSys)) {
        if (!variable->isHiddenInHouseLayout())
            placed.append(sPlacement{MyAbstractObject(variable), roomIdOf(variable->getRoom())});
    }
    for (QMemoObj *memo : qAsConst(m_memos)) {
        if (memo->isVisibleOnScreen())
            placed.append(sPlacement{MyAbstractObject(memo), roomIdOf(memo->getRoom())});
    }
    // Hands over the whole list at once, so the layout can compare it with what it already holds.
    m_houseLayout.placeObjects(placed);

    // Zones follow the temperature IOs in the sensor list and have no place in the house layout
    // list made above.
    for (QZoneObj *zone : qAsConst(m_zones)) {
        if (zone->isVisibleOnScreen())
            sensors.append(MyAbstractObject(zone));
    }
    // Lists of different length are unequal, and so is a changed order: kept A, B against made B,
    // A leads to a rebuild.
    const bool sameSensors = std::equal(m_sensorList.cbegin(), m_sensorList.cend(), sensors.cbegin(), sensors.cend(),
                                        [](const MyAbstractObject *kept, const MyAbstractObject &made) {
                                            return *kept == made;
                                        });
    // Pointers to the old entries become invalid here. When nothing changed, the entries and their
    // addresses stay.
    if (!sameSensors) {
        qDeleteAll(m_sensorList);
        m_sensorList.clear();
        m_sensorList.reserve(sensors.size());
        for (const MyAbstractObject &sensor : qAsConst(sensors))
            m_sensorList.append(new MyAbstractObject(sensor));
    }

    // This list only points at clocks held in m_clocks, so clearing it frees nothing and it can be
    // refilled each time.
    m_clockList.clear();
    for (QHorlObj *clock : qAsConst(m_clocks)) {
        if (clock->isVisibleOnScreen())
            m_clockList.append(clock);
    }
}

// Removes the IO from the screens' own layouts. The default layout is separate and is cleaned by
// releaseConditionsAndDefaultLayout.
void MyOifManager::deleteFromScreen(QBaseIo *io)
{
    for (MyScreenLayoutSet *screen : screenLayoutSets()) {
        screen->deleteInSensorLayout(io);
        screen->deleteInHouseLayout(io);
    }
}

bool MyOifManager::deleteFromScreen(QBaseModule *module)
{
    for (MyScreenLayoutSet *screen : screenLayoutSets()) {
        screen->deleteInSensorLayout(module);
        screen->deleteInHouseLayout(module);
    }
    // The result is true even when no screen exists or none showed the module, so it does not tell
    // whether something was removed. The overloads below do the same.
    return true;
}

bool MyOifManager::deleteFromScreen(QMemoObj *memo)
{
    // Memos, scenes and variables are taken from the house layout only, while IOs, modules and
    // zones are taken from the sensor layout too.
    for (MyScreenLayoutSet *screen : screenLayoutSets())
        screen->deleteInHouseLayout(memo);
    return true;
}

bool MyOifManager::deleteFromScreen(QZoneObj *zone)
{
    for (MyScreenLayoutSet *screen : screenLayoutSets()) {
        screen->deleteInHouseLayout(zone);
        screen->deleteInSensorLayout(zone);
    }
    return true;
}

bool MyOifManager::deleteFromScreen(QAmbScene *scene)
{
    for (MyScreenLayoutSet *screen : screenLayoutSets())
        screen->deleteInHouseLayout(scene);
    return true;
}

bool MyOifManager::deleteFromScreen(QVarObj *variable)
{
    for (MyScreenLayoutSet *screen : screenLayoutSets())
        screen->deleteInHouseLayout(variable);
    return true;
}

bool MyOifManager::deleteFromScreen(QHorlObj *clock)
{
    // Clocks have a layout of their own, so neither the house nor the sensor layout is touched.
    for (MyScreenLayoutSet *screen : screenLayoutSets())
        screen->deleteInClockLayout(clock);
    return true;
}

bool MyOifManager::isInScreenLayout(QBaseIo *io) const
{
    for (MyScreenLayoutSet *screen : screenLayoutSets()) {
        // Looks in the house layout only: an IO that is shown just on a sensor page gives false.
        if (screen->getHouseLayout()->findObject(io))
            return true;
    }
    return false;
}

QList<QBaseModule *> MyOifManager::screensShowing(QMemoObj *memo) const
{
    QList<QBaseModule *> screens;
    // Casts the module itself instead of using screenLayoutSets, because the result must name the
    // modules and not their layouts.
    for (QBaseModule *module : m_modules)
        if (auto *screen = dynamic_cast<MyScreenLayoutSet *>(module); screen && screen->getHouseLayout()->findObject(memo))
            screens.append(module);
    return screens;
}

QList<QBaseIo *> MyOifManager::collectIoInRoom(const MyRoomObject &room) const
{
    QList<QBaseIo *> ios;
    for (QBaseModule *module : m_modules) {
        for (int i = 0; i < module->getIoCount(); ++i) {
            QBaseIo *io = module->getIo(i);
            if (!io) {
                qWarning() << "IO @ offset" << i << "of module" << module->getModuleDescription(false, true)
                           << "is nullptr !";
                continue;
            }
            // Rooms are matched by id, not by address, so a copy of a room works. A room with id 0
            // collects the IOs that have no room.
            if (roomIdOf(io->getRoom()) == room.getId())
                ios.append(io);
        }
    }
    return ios;
}
