#ifndef MYOIFROOMNUMBERS_H
#define MYOIFROOMNUMBERS_H

#include <QList>

#include "globalclass/myhouselayout.h"
#include "globalclass/myroomobject.h"

// The installation file numbers floors and rooms from 1: the floors in their
// order, then the rooms floor by floor, which is the order the reader makes
// them in. Their ids in a session follow the order they were made in, so the
// file names them by this number, never by id.
namespace MyOifRoomNumbers {

inline QList<MyRoomObject *> inFileOrder(const MyHouseLayout &house)
{
    QList<MyRoomObject *> all;
    for (int f = 0; f < house.getNumberOfFloor(); ++f)
        if (MyRoomObject *floor = house.getFloor(f))
            all.append(floor);
    for (int f = 0; f < house.getNumberOfFloor(); ++f) {
        if (const MyRoomObject *floor = house.getFloor(f)) {
            for (int id : house.getRoomIdsOfFloor(floor->getId()))
                if (MyRoomObject *room = house.getRoomById(id))
                    all.append(room);
        }
    }
    return all;
}

} // namespace MyOifRoomNumbers

#endif // MYOIFROOMNUMBERS_H
