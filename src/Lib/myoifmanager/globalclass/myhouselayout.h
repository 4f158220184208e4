#ifndef MYHOUSELAYOUT_H
#define MYHOUSELAYOUT_H

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVector>

#include "IoObj/myabstractobject.h"

class MyRoomObject;
class QAmbScene;
class QBaseIo;
class QBaseModule;
class QMemoObj;
class QVarObj;
class QVarSysObj;
class QZoneObj;

// A floor of the house and the ids of its rooms in display order.
struct sFloor {
    MyRoomObject *floor = nullptr;   // owned by the layout
    QList<int> roomIds;
};

// An object placed in the layout, shown in the room or floor `roomId`
// (0: top level).
struct sLayoutObject {
    MyAbstractObject *object = nullptr;   // owned by the layout
    int roomId = 0;
    int recordOffset = 0;                 // screen-data record, set by the file writer
};
Q_DECLARE_TYPEINFO(sLayoutObject, Q_MOVABLE_TYPE);

// An object to place in a layout and the room or floor it is shown in.
struct sPlacement {
    MyAbstractObject object;
    int roomId = 0;
};

// The floors and rooms of a house and the model objects placed in them. The
// installation owns one; every touch screen owns another for what it shows.
// Floor and room ids come from one counter that never goes back, so an id
// names a floor or a room, never both.
class MyHouseLayout
{
public:
    MyHouseLayout();
    MyHouseLayout(const MyHouseLayout &other);
    MyHouseLayout &operator=(const MyHouseLayout &other);
    ~MyHouseLayout();

    // Floors and rooms
    MyRoomObject *addnewFloor(QString name);
    MyRoomObject *addnewRoom(QString name, int floorId);
    int getNumberOfFloor() const { return m_floors.size(); }
    MyRoomObject *getFloor(int index) const;
    int getFloorIndex(int id) const;
    int getNumberOfRoom(int floorId) const;
    MyRoomObject *getRoomByOffset(int floorId, int position) const;
    MyRoomObject *getRoomById(int id) const;
    bool containsRoom(MyRoomObject *room) const;
    // Floors in floor order, then rooms by increasing id.
    QList<MyRoomObject *> getAllRooms() const;
    QList<int> getRoomIdsOfFloor(int floorId) const;
    QList<int> getFloorAndRoomIds(int floorId) const;
    int getFloorIdByNumber(int number) const;

    // Record indexes of floors and rooms in the installation file's room table
    quint16 getOv2_roomOffset(int id) const;
    int getOv2Offset(int id) const;
    void setOv2_roomOffset(int id, int offset);
    int getRoomIdByOv2Offset(int offset) const;

    // Placed objects
    bool addObject(QBaseIo *io, int roomId);
    bool addObject(QVarObj *variable, int roomId);
    bool addObject(QVarSysObj *varSys, int roomId);
    bool addObject(QMemoObj *memo, int roomId);
    bool addObject(QAmbScene *scene, int roomId);
    bool addObject(QZoneObj *zone, int roomId);
    bool addObject(MyRoomObject *room, int roomId);
    bool addRoomObjects();
    // The floors and rooms themselves, as addRoomObjects() places them.
    void appendRoomPlacements(QVector<sPlacement> &placements) const;
    // Places exactly these objects, in this order. Objects placed already are
    // kept when they are the same ones in the same rooms (their file records
    // forgotten, as a new placing has none): a layout made again from an
    // installation that did not change allocates nothing.
    void placeObjects(const QVector<sPlacement> &placements);

    MyAbstractObject *findObject(QBaseIo *io) const;
    MyAbstractObject *findObject(QVarObj *variable) const;
    MyAbstractObject *findObject(QVarSysObj *varSys) const;
    MyAbstractObject *findObject(QMemoObj *memo) const;
    MyAbstractObject *findObject(QAmbScene *scene) const;
    MyAbstractObject *findObject(QZoneObj *zone) const;

    // What the layout places, for a pass that asks about many objects: each
    // answer is whether findObject() would find the object, from a set made
    // once instead of a walk of the layout per object.
    class Placed
    {
    public:
        explicit Placed(const MyHouseLayout &layout);
        bool has(const QBaseIo *io) const { return m_ios.contains(io); }
        bool has(const QVarObj *variable) const { return m_variables.contains(variable); }
        bool has(const QMemoObj *memo) const { return m_memos.contains(memo); }
        bool has(const QAmbScene *scene) const { return m_scenes.contains(scene); }
        bool has(const QZoneObj *zone) const { return m_zones.contains(zone); }

    private:
        QSet<const QBaseIo *> m_ios;
        QSet<const QVarObj *> m_variables;
        QSet<const QMemoObj *> m_memos;
        QSet<const QAmbScene *> m_scenes;
        QSet<const QZoneObj *> m_zones;
    };

    int getNumberOfObjects() const { return m_objects.size(); }
    MyAbstractObject *getObject(int index) const;
    int getObjectRoomId(int index) const;
    QList<sLayoutObject> getObjectsInRoom(int roomId) const;
    QList<sLayoutObject> getObjectsOfIo(QBaseIo *io) const;
    void replaceIo(QBaseIo *oldIo, QBaseIo *replacement);
    int getObjectRecordOffset(MyAbstractObject *object) const;
    void setObjectRecordOffset(int index, int offset);
    int getScreenRecordOffset() const { return m_screenRecordOffset; }
    void setScreenRecordOffset(int offset) { m_screenRecordOffset = offset; }

    void removeObjectsOfModule(QBaseModule *module);
    void removeIo(QBaseIo *io);
    void removeMemo(QMemoObj *memo);
    void removeVariable(QVarObj *variable);
    void removeZone(QZoneObj *zone);
    void removeScene(QAmbScene *scene);
    // Every item of the object, whatever its kind.
    void removeObjectsNaming(const void *object);
    void clearObjects();

    // Deletes floors, rooms and placed objects; the id counter and the screen
    // record offset stay.
    void clear();

private:
    MyRoomObject *floorById(int id) const;
    bool appendObject(MyAbstractObject *object, int roomId);
    template <typename Match>
    void removeObjectsIf(Match match);
    void copyFrom(const MyHouseLayout &other);

    QHash<int, MyRoomObject *> m_rooms;
    QList<sFloor> m_floors;
    // in place, not one allocation per object: the default layout of a
    // large installation places thousands and is made again on every save
    QVector<sLayoutObject> m_objects;
    int m_nextId = 1;
    int m_screenRecordOffset = 0;
};

#endif // MYHOUSELAYOUT_H
