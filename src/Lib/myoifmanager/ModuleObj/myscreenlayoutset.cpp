/*
 * Removes objects from a screen's layouts when they go away. Sensor page removals share one loop
 * that takes a match test and deletes the entries it accepts; house removals are passed on to
 * MyHouseLayout, and clocks are just dropped from their list.
 */
#include "ModuleObj/myscreenlayoutset.h"

#include <QDebug>

#include "IoObj/myabstractobject.h"
#include "IoObj/qbaseio.h"

MyScreenLayoutSet::~MyScreenLayoutSet()
{
    qDeleteAll(m_sensors);
    m_sensors.clear();
    m_clocks.clear();
}

template <typename Match>
bool MyScreenLayoutSet::removeSensors(Match match)
{
    bool removed = false;
    // Runs backwards because takeAt shifts later entries down: after entry 1 of three is removed,
    // the old entry 2 moves to 1 and has already been tested.
    for (int i = m_sensors.size() - 1; i >= 0; --i) {
        if (match(*m_sensors.at(i))) {
            delete m_sensors.takeAt(i);
            removed = true;
        }
    }
    return removed;
}

bool MyScreenLayoutSet::deleteInSensorLayout(QBaseModule *module)
{
    return removeSensors([module](const MyAbstractObject &entry) {
        QBaseIo *io = entry.getIo();
        if (!io) {
            qDebug() << "Can't get io data" << entry.getType();
            return false;
        }
        // Reads the parent through the IO, so the module's IOs must still be alive when this is
        // called.
        return io->getParentModule() == module;
    });
}

bool MyScreenLayoutSet::deleteInSensorLayout(QBaseIo *io)
{
    return removeSensors([io](const MyAbstractObject &entry) {
        QBaseIo *own = entry.getIo();
        if (!own) {
            qDebug() << "Can't get io data" << entry.getType();
            return false;
        }
        // Compares addresses alone, so the IO passed in is not dereferenced.
        return own == io;
    });
}

bool MyScreenLayoutSet::deleteInSensorLayout(QZoneObj *zone)
{
    return removeSensors([zone](const MyAbstractObject &entry) {
        // The type is tested first, so entries of other types are passed over without a log line.
        if (entry.getType() != MyAbstractObject::KindZone)
            return false;
        QZoneObj *own = entry.getZone();
        if (!own) {
            qDebug() << "Can't get zone data" << entry.getType();
            return false;
        }
        return own == zone;
    });
}

bool MyScreenLayoutSet::deleteInHouseLayout(QBaseModule *module)
{
    m_house.removeObjectsOfModule(module);
    return true;
}

bool MyScreenLayoutSet::deleteInHouseLayout(QBaseIo *io)
{
    m_house.removeIo(io);
    return true;
}

bool MyScreenLayoutSet::deleteInHouseLayout(QMemoObj *memo)
{
    m_house.removeMemo(memo);
    return true;
}

bool MyScreenLayoutSet::deleteInHouseLayout(QVarObj *variable)
{
    m_house.removeVariable(variable);
    return true;
}

bool MyScreenLayoutSet::deleteInHouseLayout(QAmbScene *scene)
{
    m_house.removeScene(scene);
    return true;
}

bool MyScreenLayoutSet::deleteInHouseLayout(QZoneObj *zone)
{
    m_house.removeZone(zone);
    return true;
}

void MyScreenLayoutSet::deleteInClockLayout(QHorlObj *clock)
{
    // Takes out duplicates as well and leaves the clock object itself alive.
    m_clocks.removeAll(clock);
}
