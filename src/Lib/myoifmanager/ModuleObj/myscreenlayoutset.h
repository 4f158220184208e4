#ifndef MYSCREENLAYOUTSET_H
#define MYSCREENLAYOUTSET_H

#include <QList>

#include "globalclass/myhouselayout.h"

class MyAbstractObject;
class QAmbScene;
class QBaseIo;
class QBaseModule;
class QHorlObj;
class QMemoObj;
class QVarObj;
class QZoneObj;

// The layouts a touch screen keeps of its own: its house (floors, rooms and
// the objects placed in them), its sensor page and its clock page. Owns the
// sensor entries; the clocks belong to the installation. Removals take every
// entry that names the object, so nothing is left pointing at it.
class MyScreenLayoutSet
{
public:
    MyScreenLayoutSet() = default;
    MyScreenLayoutSet(const MyScreenLayoutSet &) = delete;
    MyScreenLayoutSet &operator=(const MyScreenLayoutSet &) = delete;
    ~MyScreenLayoutSet();

    MyHouseLayout *getHouseLayout() { return &m_house; }
    const MyHouseLayout *getHouseLayout() const { return &m_house; }
    QList<MyAbstractObject *> getSensorLayout() const { return m_sensors; }
    // The entries of the replaced list are the caller's.
    void setSensorLayout(const QList<MyAbstractObject *> &layout) { m_sensors = layout; }
    QList<QHorlObj *> getClockLayout() const { return m_clocks; }
    void setClockLayout(const QList<QHorlObj *> &layout) { m_clocks = layout; }

    // True when at least one entry left the sensor page.
    bool deleteInSensorLayout(QBaseModule *module);
    bool deleteInSensorLayout(QBaseIo *io);
    bool deleteInSensorLayout(QZoneObj *zone);
    // Always true.
    bool deleteInHouseLayout(QBaseModule *module);
    bool deleteInHouseLayout(QBaseIo *io);
    bool deleteInHouseLayout(QMemoObj *memo);
    bool deleteInHouseLayout(QVarObj *variable);
    bool deleteInHouseLayout(QAmbScene *scene);
    bool deleteInHouseLayout(QZoneObj *zone);
    void deleteInClockLayout(QHorlObj *clock);

protected:
    // Position of an IO in one of the screen's IO lists, compared as a base
    // pointer; -1 when it is not there.
    template <typename List, typename Io>
    static int positionOf(const List &list, const Io *io)
    {
        for (int i = 0; io && i < list.size(); ++i) {
            if (static_cast<const void *>(static_cast<const Io *>(list.at(i))) == static_cast<const void *>(io))
                return i;
        }
        return -1;
    }

private:
    template <typename Match>
    bool removeSensors(Match match);

    MyHouseLayout m_house;
    QList<MyAbstractObject *> m_sensors;   // owned
    QList<QHorlObj *> m_clocks;            // not owned
};

#endif // MYSCREENLAYOUTSET_H
