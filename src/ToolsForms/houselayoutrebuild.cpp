#include "houselayoutrebuild.h"

#include <QHash>
#include <QSet>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qzoneobj.h"
#include "globalclass/myhouselayout.h"
#include "globalclass/myroomobject.h"
#include "myoifmanager.h"

namespace {

// The objects that point at a floor or room, with the id they point at
// taken before the old floors and rooms are deleted.
struct RoomReferences {
    QList<QPair<QBaseIo *, int>> ios;
    QList<QPair<QMemoObj *, int>> memos;
    QList<QPair<QZoneObj *, int>> zones;
    QList<QPair<QAmbScene *, int>> scenes;
    QList<QPair<QHorlObj *, int>> clocks;
};

int idOf(const MyRoomObject *room)
{
    return room ? room->getId() : 0;
}

// Variables and system variables are taken apart from the modules' IOs; one
// met twice is simply set twice to the same room.
RoomReferences collectReferences(MyOifManager *oif)
{
    RoomReferences refs;
    for (QBaseIo *io = oif->GetNextBaseIo(true); io; io = oif->GetNextBaseIo(false))
        refs.ios.append({io, idOf(io->getRoom())});
    for (QVarObj *variable : oif->getVariableList())
        refs.ios.append({variable, idOf(variable->getRoom())});
    for (QVarSysObj *varSys : oif->getVarSysList())
        refs.ios.append({varSys, idOf(varSys->getRoom())});
    for (QMemoObj *memo : oif->getMemoList())
        refs.memos.append({memo, idOf(memo->getRoom())});
    for (QZoneObj *zone : oif->getZoneList())
        refs.zones.append({zone, idOf(zone->getRoom())});
    for (QHorlObj *clock : oif->getHorlObjList())
        refs.clocks.append({clock, clock->getRoomId()});
    for (QAmbGroupObj *group : oif->getAmbGroupList()) {
        for (QAmbScene *scene : group->getSceneList())
            refs.scenes.append({scene, idOf(scene->getRoom())});
    }
    return refs;
}

template <typename T>
void reattach(const QList<QPair<T *, int>> &refs, const MyHouseLayout &layout)
{
    for (const auto &ref : refs) {
        if (ref.second != 0)
            ref.first->setRoom(layout.getRoomById(ref.second));
    }
}

// Name, picture and place from the editor; the rest of a kept floor or room
// from what it was.
void fill(MyRoomObject *target, const HouseRoomEntry &entry, int place, const QHash<int, MyRoomObject> &old)
{
    const auto it = old.constFind(entry.id);
    if (it != old.constEnd()) {
        const int id = target->getId();
        const int type = target->getType();
        const int parent = target->getParentId();
        *target = it.value();
        target->setId(id);
        target->setType(type);
        target->setParentId(parent);
    }
    target->setName(entry.name);
    target->setPicId(entry.picId);
    target->setPicDbIdx(entry.picDbIdx);
    target->setLayoutPlace(place);
}

// The names of the objects whose floor or room the rebuilt layout no longer
// has, in the order the references were taken; one met twice is named once.
QStringList namesLeftOut(const RoomReferences &refs, const MyHouseLayout &layout)
{
    QStringList names;
    QSet<const void *> seen;
    const auto add = [&](const auto &list) {
        for (const auto &ref : list) {
            if (ref.second == 0 || layout.getRoomById(ref.second) || seen.contains(ref.first))
                continue;
            seen.insert(ref.first);
            names << ref.first->getName();
        }
    };
    add(refs.ios);
    add(refs.memos);
    add(refs.zones);
    add(refs.clocks);
    add(refs.scenes);
    return names;
}

} // namespace

QStringList HouseLayoutRebuild::apply(MyOifManager *oif, const QList<HouseRoomEntry> &floors)
{
    MyHouseLayout &layout = oif->getHouseLayout();
    QHash<int, MyRoomObject> old;
    for (MyRoomObject *room : layout.getAllRooms())
        old.insert(room->getId(), *room);
    const RoomReferences refs = collectReferences(oif);

    // The new house is made apart, with the installation's id counter, then
    // copied in: a kept floor or room takes its id back, which the copy keys
    // it by.
    MyHouseLayout rebuilt(layout);
    rebuilt.clear();
    for (int i = 0; i < floors.size(); ++i) {
        const HouseRoomEntry &floorEntry = floors.at(i);
        MyRoomObject *floor = rebuilt.addnewFloor(floorEntry.name);
        if (old.contains(floorEntry.id))
            floor->setId(floorEntry.id);
        fill(floor, floorEntry, i, old);
        for (int j = 0; j < floorEntry.rooms.size(); ++j) {
            const HouseRoomEntry &roomEntry = floorEntry.rooms.at(j);
            MyRoomObject *room = rebuilt.addnewRoom(roomEntry.name, floor->getId());
            if (!room)
                continue;
            if (old.contains(roomEntry.id))
                room->setId(roomEntry.id);
            fill(room, roomEntry, j, old);
        }
    }
    layout = rebuilt;
    const QStringList leftOut = namesLeftOut(refs, layout);

    // A kept id names the same floor or room as before; any other id is gone.
    reattach(refs.ios, layout);
    reattach(refs.memos, layout);
    reattach(refs.zones, layout);
    reattach(refs.scenes, layout);
    for (const auto &ref : refs.clocks) {
        if (ref.second != 0 && !layout.getRoomById(ref.second))
            ref.first->setRoomId(0);
    }
    oif->createDefaultScreenLayout();
    return leftOut;
}
