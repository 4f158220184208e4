#ifndef HOUSELAYOUTREBUILD_H
#define HOUSELAYOUTREBUILD_H

#include <QList>
#include <QStringList>
#include <QString>

class MyOifManager;

// One floor or room as the house editor leaves it: `id` is the one it had in
// the installation's layout, 0 for a new one.
struct HouseRoomEntry {
    QString name;
    int id = 0;
    int picId = -1;
    int picDbIdx = -1;
    QList<HouseRoomEntry> rooms;   // only for floors
};

// Replaces the floors and rooms of the installation's house layout by
// `floors`, in that order. Floors and rooms that stay keep their id and every
// stored field (hidden flag, touch-screen image...); new ones take new ids.
// Objects placed in a floor or room that is gone go to no room: their names
// are returned. The installation's default layouts are made again from the
// new house.
class HouseLayoutRebuild
{
public:
    static QStringList apply(MyOifManager *oif, const QList<HouseRoomEntry> &floors);
};

#endif // HOUSELAYOUTREBUILD_H
