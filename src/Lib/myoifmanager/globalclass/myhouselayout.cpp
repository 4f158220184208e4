/*
 * Owns the floors, the rooms and an ordered list of entries, each pairing a reference to a model
 * object with the room it is shown in. Rooms live in a hash for lookup by id, while each floor's
 * id list gives their display order, so adding a room updates both. The addObject() overloads wrap
 * their argument and end in appendObject(), and the selective removals share removeObjectsIf().
 * Pointers handed out still belong to the layout and dangle once the entry, room or floor is
 * deleted.
 */
#include "globalclass/myhouselayout.h"

#include <QDebug>
#include <algorithm>

#include "AmbianceObj/qambscene.h"
#include "IoObj/myabstractobject.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "globalclass/myroomobject.h"

namespace {
constexpr int kFloorType = 0;
constexpr int kRoomType = 1;

// A new object of the same kind that refers to the same model object.
MyAbstractObject *cloneReference(const MyAbstractObject &source)
{
    auto *copy = new MyAbstractObject;
    *copy = source;
    return copy;
}
} // namespace

MyHouseLayout::MyHouseLayout() = default;

MyHouseLayout::MyHouseLayout(const MyHouseLayout &other)
{
    copyFrom(other);
}

MyHouseLayout &MyHouseLayout::operator=(const MyHouseLayout &other)
{
    // Without this test, clear() would delete the very objects that are about to be copied.
    if (this == &other)
        return *this;
    // copyFrom() only adds to the containers, so they have to be empty first.
    clear();
    copyFrom(other);
    return *this;
}

MyHouseLayout::~MyHouseLayout()
{
    clear();
}

// The order matters: rooms, then floors, then entries, because an entry for a room or floor is
// pointed at the copy made in the earlier steps.
void MyHouseLayout::copyFrom(const MyHouseLayout &other)
{
    // Rooms are keyed by their own id: a layout whose rooms were given back
    // the ids they had before (the house editor's rebuild) copies into one
    // that finds them by those ids.
    for (auto it = other.m_rooms.constBegin(); it != other.m_rooms.constEnd(); ++it) {
        auto *room = new MyRoomObject;
        *room = *it.value();
        m_rooms.insert(room->getId(), room);
    }
    for (const sFloor &f : other.m_floors) {
        auto *floor = new MyRoomObject;
        *floor = *f.floor;
        QList<int> roomIds;
        for (int key : f.roomIds) {
            // The list holds keys of the other layout's hash, so each is translated to the id the
            // room carries now. If key 5 leads to a room whose id is 9, the copy lists 9. A key
            // without a room is dropped.
            if (const MyRoomObject *room = other.m_rooms.value(key))
                roomIds.append(room->getId());
        }
        m_floors.append(sFloor{floor, roomIds});
    }
    for (const sLayoutObject &entry : other.m_objects) {
        MyAbstractObject *object = nullptr;
        // These entries need the copied room or floor; a plain clone would refer to one that the
        // other layout owns and may delete.
        if (entry.object->getType() == MyAbstractObject::KindRoom) {
            MyRoomObject *source = entry.object->getRoom();
            MyRoomObject *target = source ? m_rooms.value(source->getId()) : nullptr;
            if (!target && source)
                target = floorById(source->getId());
            if (!target)
                continue;   // the room left the layout: its entry goes too
            object = new MyAbstractObject(target);
        } else {
            // Model objects of the other kinds are shared by both layouts; just the entry is new.
            object = cloneReference(*entry.object);
        }
        m_objects.append(sLayoutObject{object, entry.roomId, entry.recordOffset});
    }
    // Carried over so that the next floor or room added to the copy does not reuse an id already
    // handed out in the source.
    m_nextId = other.m_nextId;
    m_screenRecordOffset = other.m_screenRecordOffset;
}

// --- floors and rooms ------------------------------------------------------

MyRoomObject *MyHouseLayout::addnewFloor(QString name)
{
    auto *floor = new MyRoomObject;
    floor->setName(name);
    // Counting starts at 1, which leaves 0 free to mean the top level in entries and "none" in
    // getRoomIdByOv2Offset().
    floor->setId(m_nextId++);
    floor->setType(kFloorType);
    m_floors.append(sFloor{floor, {}});
    return floor;
}

MyRoomObject *MyHouseLayout::addnewRoom(QString name, int floorId)
{
    // Checked before anything is created, so an unknown floor uses up no id and the caller gets
    // null.
    const int index = getFloorIndex(floorId);
    if (index < 0) {
        qDebug() << "Floor not found" << floorId;
        return nullptr;
    }
    auto *room = new MyRoomObject;
    room->setName(name);
    room->setId(m_nextId++);
    room->setType(kRoomType);
    room->setParentId(floorId);
    m_rooms.insert(room->getId(), room);
    // The hash owns the room, and this list gives its place on the floor. A room missing here
    // would not be counted, placed by appendRoomPlacements() or returned by getRoomByOffset().
    m_floors[index].roomIds.append(room->getId());
    return room;
}

MyRoomObject *MyHouseLayout::getFloor(int index) const
{
    if (index < 0 || index >= m_floors.size())
        return nullptr;
    return m_floors.at(index).floor;
}

int MyHouseLayout::getFloorIndex(int id) const
{
    for (int i = 0; i < m_floors.size(); ++i) {
        if (m_floors.at(i).floor->getId() == id)
            return i;
    }
    return -1;
}

MyRoomObject *MyHouseLayout::floorById(int id) const
{
    const int index = getFloorIndex(id);
    return index < 0 ? nullptr : m_floors.at(index).floor;
}

int MyHouseLayout::getNumberOfRoom(int floorId) const
{
    const int index = getFloorIndex(floorId);
    if (index < 0) {
        qDebug().nospace() << "Floor not found by id: " << floorId;
        return 0;
    }
    return m_floors.at(index).roomIds.size();
}

MyRoomObject *MyHouseLayout::getRoomByOffset(int floorId, int position) const
{
    const int index = getFloorIndex(floorId);
    if (index < 0) {
        qDebug().nospace() << "Floor not found by id: " << floorId;
        return nullptr;
    }
    const QList<int> &ids = m_floors.at(index).roomIds;
    if (position < 0 || position >= ids.size()) {
        qDebug().nospace() << "offset out of range " << position;
        return nullptr;
    }
    // The position counts within the floor's display order and is unrelated to the room's id.
    return m_rooms.value(ids.at(position));
}

MyRoomObject *MyHouseLayout::getRoomById(int id) const
{
    // Despite the name, the result can be a floor; floors are tried first.
    if (MyRoomObject *floor = floorById(id))
        return floor;
    return m_rooms.value(id);
}

bool MyHouseLayout::containsRoom(MyRoomObject *room) const
{
    // Compares ids, not addresses: the copy of a room in another layout also counts as contained.
    // Floors are not looked at.
    return room && m_rooms.contains(room->getId());
}

QList<MyRoomObject *> MyHouseLayout::getAllRooms() const
{
    QList<MyRoomObject *> all;
    for (const sFloor &f : m_floors)
        all.append(f.floor);
    // QHash gives its keys in no fixed order, so they are sorted to make the result repeatable.
    QList<int> ids = m_rooms.keys();
    std::sort(ids.begin(), ids.end());
    for (int id : ids)
        all.append(m_rooms.value(id));
    return all;
}

QList<int> MyHouseLayout::getRoomIdsOfFloor(int floorId) const
{
    const int index = getFloorIndex(floorId);
    return index < 0 ? QList<int>() : m_floors.at(index).roomIds;
}

QList<int> MyHouseLayout::getFloorAndRoomIds(int floorId) const
{
    // An unknown floor id still gives a list with that id alone, not an empty one.
    QList<int> ids{floorId};
    ids.append(getRoomIdsOfFloor(floorId));
    return ids;
}

int MyHouseLayout::getFloorIdByNumber(int number) const
{
    // When several floors share a number, the first in floor order answers.
    for (const sFloor &f : m_floors) {
        if (f.floor->getFloorNumber() == number)
            return f.floor->getId();
    }
    return -1;
}

// --- record indexes in the room table ----------------------------------------

quint16 MyHouseLayout::getOv2_roomOffset(int id) const
{
    // The cast keeps the low 16 bits, so a stored -1 would read as 65535 here, while
    // getOv2Offset() returns the int unchanged.
    if (MyRoomObject *floor = floorById(id))
        return quint16(floor->getOv2Offset());
    if (MyRoomObject *room = m_rooms.value(id))
        return quint16(room->getOv2Offset());
    // Id 0 is accepted silently as the top level. It and an unknown id both give 0, so the caller
    // cannot tell them from record 0.
    if (id != 0)
        qDebug() << "RoomFloor id not found" << id;
    return 0;
}

int MyHouseLayout::getOv2Offset(int id) const
{
    if (MyRoomObject *room = m_rooms.value(id))
        return room->getOv2Offset();
    if (MyRoomObject *floor = floorById(id))
        return floor->getOv2Offset();
    // Unlike getOv2_roomOffset(), an unknown id is distinguishable here from record 0.
    return -1;
}

void MyHouseLayout::setOv2_roomOffset(int id, int offset)
{
    if (MyRoomObject *room = m_rooms.value(id))
        room->setOv2Offset(offset);
    else if (MyRoomObject *floor = floorById(id))
        floor->setOv2Offset(offset);
}

int MyHouseLayout::getRoomIdByOv2Offset(int offset) const
{
    // Floors come first, so a floor wins over a room with the same offset.
    for (const sFloor &f : m_floors) {
        if (f.floor->getOv2Offset() == offset)
            return f.floor->getId();
    }
    // Rooms in id order, so that a duplicated offset always answers the same.
    QList<int> ids = m_rooms.keys();
    std::sort(ids.begin(), ids.end());
    for (int id : ids) {
        if (m_rooms.value(id)->getOv2Offset() == offset)
            return id;
    }
    return 0;
}

// --- placed objects ----------------------------------------------------------

bool MyHouseLayout::appendObject(MyAbstractObject *object, int roomId)
{
    // Takes ownership of the wrapper. Neither the room id nor an earlier entry for the same object
    // is checked, so adding twice places it twice. The offset is 0 until setObjectRecordOffset()
    // is called.
    m_objects.append(sLayoutObject{object, roomId, 0});
    return true;
}

bool MyHouseLayout::addObject(QBaseIo *io, int roomId) { return appendObject(new MyAbstractObject(io), roomId); }
bool MyHouseLayout::addObject(QVarObj *variable, int roomId)
{
    return appendObject(new MyAbstractObject(variable), roomId);
}
bool MyHouseLayout::addObject(QVarSysObj *varSys, int roomId)
{
    return appendObject(new MyAbstractObject(varSys), roomId);
}
bool MyHouseLayout::addObject(QMemoObj *memo, int roomId) { return appendObject(new MyAbstractObject(memo), roomId); }
bool MyHouseLayout::addObject(QAmbScene *scene, int roomId)
{
    return appendObject(new MyAbstractObject(scene), roomId);
}
bool MyHouseLayout::addObject(QZoneObj *zone, int roomId) { return appendObject(new MyAbstractObject(zone), roomId); }
bool MyHouseLayout::addObject(MyRoomObject *room, int roomId)
{
    return appendObject(new MyAbstractObject(room), roomId);
}

bool MyHouseLayout::addRoomObjects()
{
    // The placements are collected first and then appended to whatever is already placed; a second
    // call would add the floors and rooms again.
    QVector<sPlacement> rooms;
    appendRoomPlacements(rooms);
    for (const sPlacement &p : qAsConst(rooms))
        appendObject(new MyAbstractObject(p.object), p.roomId);
    return true;
}

void MyHouseLayout::appendRoomPlacements(QVector<sPlacement> &placements) const
{
    for (const sFloor &f : m_floors) {
        // Each floor goes to the top level, followed directly by its rooms. Floor 1 with rooms 2
        // and 3 gives the pairs (1, 0), (2, 1), (3, 1) of object id and room id.
        placements.append(sPlacement{MyAbstractObject(f.floor), 0});
        for (int id : f.roomIds) {
            if (MyRoomObject *room = m_rooms.value(id))
                placements.append(sPlacement{MyAbstractObject(room), f.floor->getId()});
        }
    }
}

void MyHouseLayout::placeObjects(const QVector<sPlacement> &placements)
{
    // The form of std::equal with both end iterators also compares the lengths, so a shorter or
    // longer list counts as different and is never read past its end.
    const bool same = std::equal(m_objects.cbegin(), m_objects.cend(), placements.cbegin(), placements.cend(),
                                 [](const sLayoutObject &e, const sPlacement &p) {
                                     return *e.object == p.object && e.roomId == p.roomId;
                                 });
    if (same) {
        // The wrappers survive on this path, and pointers to them stay valid; just the offsets
        // start afresh.
        for (sLayoutObject &e : m_objects)
            e.recordOffset = 0;
        return;
    }
    // One difference anywhere rebuilds the whole list, which invalidates every pointer got earlier
    // from getObject() or findObject().
    clearObjects();
    m_objects.reserve(placements.size());
    for (const sPlacement &p : placements)
        appendObject(new MyAbstractObject(p.object), p.roomId);
}

MyAbstractObject *MyHouseLayout::findObject(QBaseIo *io) const
{
    // Gives the first matching entry when the object is placed more than once; getObjectsOfIo()
    // collects them all.
    for (const sLayoutObject &e : m_objects) {
        if (e.object->getType() == MyAbstractObject::KindIo && e.object->getIo() == io)
            return e.object;
    }
    return nullptr;
}

MyAbstractObject *MyHouseLayout::findObject(QVarObj *variable) const
{
    for (const sLayoutObject &e : m_objects) {
        if (e.object->getType() == MyAbstractObject::KindVariable && e.object->getVariable() == variable)
            return e.object;
    }
    return nullptr;
}

MyAbstractObject *MyHouseLayout::findObject(QVarSysObj *varSys) const
{
    for (const sLayoutObject &e : m_objects) {
        if (e.object->getType() == MyAbstractObject::KindVarSys && e.object->getVarSys() == varSys)
            return e.object;
    }
    return nullptr;
}

MyAbstractObject *MyHouseLayout::findObject(QMemoObj *memo) const
{
    // A memo is matched on any kind of entry. The null test keeps a search for null from matching
    // entries that have no memo.
    for (const sLayoutObject &e : m_objects) {
        if (e.object->getMemo() && e.object->getMemo() == memo)
            return e.object;
    }
    return nullptr;
}

MyAbstractObject *MyHouseLayout::findObject(QAmbScene *scene) const
{
    for (const sLayoutObject &e : m_objects) {
        if (e.object->getType() == MyAbstractObject::KindScene && e.object->getScene() == scene)
            return e.object;
    }
    return nullptr;
}

MyAbstractObject *MyHouseLayout::findObject(QZoneObj *zone) const
{
    for (const sLayoutObject &e : m_objects) {
        if (e.object->getType() == MyAbstractObject::KindZone && e.object->getZone() == zone)
            return e.object;
    }
    return nullptr;
}

// Each kind as its findObject() matches it; a memo of any kind of entry.
MyHouseLayout::Placed::Placed(const MyHouseLayout &layout)
{
    // A snapshot: placing or removing objects afterwards does not change the answers, so it must
    // be made again after such a change. System variables and rooms are not collected as such.
    for (const sLayoutObject &e : layout.m_objects) {
        switch (e.object->getType()) {
        case MyAbstractObject::KindIo: m_ios.insert(e.object->getIo()); break;
        case MyAbstractObject::KindVariable: m_variables.insert(e.object->getVariable()); break;
        case MyAbstractObject::KindScene: m_scenes.insert(e.object->getScene()); break;
        case MyAbstractObject::KindZone: m_zones.insert(e.object->getZone()); break;
        default: break;
        }
        // Outside the switch because an entry of another kind can carry a memo too.
        if (e.object->getMemo())
            m_memos.insert(e.object->getMemo());
    }
}

MyAbstractObject *MyHouseLayout::getObject(int index) const
{
    if (index < 0 || index >= m_objects.size())
        return nullptr;
    return m_objects.at(index).object;
}

int MyHouseLayout::getObjectRoomId(int index) const
{
    // An index out of range gives the same 0 as an object at the top level.
    if (index < 0 || index >= m_objects.size())
        return 0;
    return m_objects.at(index).roomId;
}

QList<sLayoutObject> MyHouseLayout::getObjectsInRoom(int roomId) const
{
    // The entries are copies, but their object pointers still belong to the layout and must not be
    // deleted by the caller.
    QList<sLayoutObject> found;
    for (const sLayoutObject &e : m_objects) {
        if (e.roomId == roomId)
            found.append(e);
    }
    return found;
}

QList<sLayoutObject> MyHouseLayout::getObjectsOfIo(QBaseIo *io) const
{
    QList<sLayoutObject> found;
    for (const sLayoutObject &e : m_objects) {
        if (e.object->getType() == MyAbstractObject::KindIo && e.object->getIo() == io)
            found.append(e);
    }
    return found;
}

void MyHouseLayout::replaceIo(QBaseIo *oldIo, QBaseIo *replacement)
{
    // A null old IO would otherwise match IO entries that hold none. Matching entries keep their
    // position, room and record offset.
    if (!oldIo || !replacement)
        return;
    for (sLayoutObject &e : m_objects) {
        if (e.object->getType() == MyAbstractObject::KindIo && e.object->getIo() == oldIo)
            e.object->setIo(replacement);
    }
}

int MyHouseLayout::getObjectRecordOffset(MyAbstractObject *object) const
{
    for (const sLayoutObject &e : m_objects) {
        // Looks for the wrapper itself by address, not for another wrapper that refers to the same
        // model object.
        if (e.object == object)
            return e.recordOffset;
    }
    return 0;
}

void MyHouseLayout::setObjectRecordOffset(int index, int offset)
{
    if (index >= 0 && index < m_objects.size())
        m_objects[index].recordOffset = offset;
}

template <typename Match>
void MyHouseLayout::removeObjectsIf(Match match)
{
    // Walks backwards because removeAt() shifts the later entries down. After entry 2 is removed,
    // the old entry 3 sits at 2 but has been tested already, and the walk goes on at 1.
    for (int i = m_objects.size() - 1; i >= 0; --i) {
        if (match(*m_objects.at(i).object)) {
            // Deleted while the entry still holds the pointer, since removeAt() drops the entry
            // without freeing what it points to.
            delete m_objects.at(i).object;
            m_objects.removeAt(i);
        }
    }
}

void MyHouseLayout::removeObjectsOfModule(QBaseModule *module)
{
    // Reads the parent module through each IO, so it has to run while the IOs of the layout still
    // exist.
    removeObjectsIf([module](const MyAbstractObject &o) {
        return o.getType() == MyAbstractObject::KindIo && o.getIo() && o.getIo()->getParentModule() == module;
    });
}

void MyHouseLayout::removeObjectsNaming(const void *object)
{
    // With a null argument nothing is removed, even if some entry refers to nothing.
    removeObjectsIf([object](const MyAbstractObject &o) { return object && o.getObject() == object; });
}

void MyHouseLayout::removeIo(QBaseIo *io)
{
    removeObjectsIf([io](const MyAbstractObject &o) {
        return o.getType() == MyAbstractObject::KindIo && o.getIo() == io;
    });
}

void MyHouseLayout::removeMemo(QMemoObj *memo)
{
    // Drops the whole entry of any kind that carries the memo, not just the memo reference.
    removeObjectsIf([memo](const MyAbstractObject &o) { return o.getMemo() && o.getMemo() == memo; });
}

void MyHouseLayout::removeVariable(QVarObj *variable)
{
    removeObjectsIf([variable](const MyAbstractObject &o) {
        return o.getType() == MyAbstractObject::KindVariable && o.getVariable() == variable;
    });
}

void MyHouseLayout::removeZone(QZoneObj *zone)
{
    removeObjectsIf([zone](const MyAbstractObject &o) {
        return o.getType() == MyAbstractObject::KindZone && o.getZone() == zone;
    });
}

void MyHouseLayout::removeScene(QAmbScene *scene)
{
    removeObjectsIf([scene](const MyAbstractObject &o) {
        return o.getType() == MyAbstractObject::KindScene && o.getScene() == scene;
    });
}

void MyHouseLayout::clearObjects()
{
    for (const sLayoutObject &e : m_objects)
        delete e.object;
    m_objects.clear();
}

void MyHouseLayout::clear()
{
    // Entries go first because some refer to the rooms and floors deleted below.
    clearObjects();
    // qDeleteAll() frees the rooms but leaves their pointers in the hash, so the hash is emptied
    // right after. The layout can then be filled again, as the assignment operator does.
    qDeleteAll(m_rooms);
    m_rooms.clear();
    for (const sFloor &f : m_floors)
        delete f.floor;
    m_floors.clear();
}
