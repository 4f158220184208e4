/*
 * Holds the rules for arranging floors, rooms and objects in a screen's tree, apart from the
 * widget that shows it. decideDrop works only on its arguments and says where a dragged item may
 * land. writeHouseItem and writeRoomItem call each other to copy a tree, parents first, into a
 * house layout, where parent id 0 stands for the top level. Items whose data cannot be found are
 * logged and left out.
 */
#include "screenlayoutrules.h"

#include <QDebug>
#include <QTreeWidgetItem>

#include "AmbianceObj/qambscene.h"
#include "IoObj/myabstractobject.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "globalclass/myhouselayout.h"
#include "globalclass/myroomobject.h"
#include "globalclass/qnodedata.h"
#include "mytreewidget.h"

namespace ScreenLayoutRules {

// Depth 0 is the top level. Shift asks for the top level where a drop on a room-like target would
// otherwise nest, and the returned floorRule is the state to go on with after the drop.
DropDecision decideDrop(const DropTarget &target, bool draggedRoomLike, bool anyHeldRooms, bool floorRule,
                        bool shift)
{
    DropDecision d;
    d.floorRule = floorRule;
    if (!target.roomLike) {
        d.place = DropPlace::BeforeTarget;
        if (target.holdsRooms)
            d.floorRule = true;
    } else if (target.holdsRooms || floorRule) {
        d.floorRule = true;
        // Something that brings rooms along is not nested in the target: it goes to the top level,
        // or beside a target that is itself nested.
        if (draggedRoomLike && anyHeldRooms)
            d.place = (target.depth == 0 || shift) ? DropPlace::TopLevelAtTarget : DropPlace::BeforeTarget;
        else if (draggedRoomLike)
            d.place = shift ? DropPlace::TopLevelAtTarget : DropPlace::LastChildOfTarget;
        else
            d.place = DropPlace::LastChildOfTarget;
    } else if (draggedRoomLike && anyHeldRooms) {
        d.place = DropPlace::TopLevelAtTarget;
    } else if (draggedRoomLike) {
        d.floorRule = false;
        if (target.depth > 0)
            d.place = DropPlace::BeforeTarget;
        else
            d.place = shift ? DropPlace::TopLevelAtTarget : DropPlace::LastChildOfTarget;
    } else {
        d.place = shift ? DropPlace::TopLevelAtTarget : DropPlace::LastChildOfTarget;
    }
    // The screen knows floors and rooms only: a floor or room under a room
    // would be found by no search and lost on save with all it holds.
    if (draggedRoomLike) {
        // Dropping before a target lands at its depth, dropping into it lands one deeper; either
        // way depth 2 is too deep. A room dropped without Shift into a target at depth 1 would
        // reach depth 2 and is refused, while with Shift it goes to the top level.
        const bool underRoom = (d.place == DropPlace::BeforeTarget && target.depth >= 2)
            || (d.place == DropPlace::LastChildOfTarget && target.depth >= 1);
        // Hands back the floorRule passed in, not the one worked out above, since a refused drop
        // changes nothing.
        if (underRoom)
            return DropDecision{DropPlace::Refused, floorRule};
    }
    return d;
}

Component componentOfIoType(int typeIo)
{
    // A number belongs to one group at most, as a repeated case label does not compile. Numbers
    // not listed, such as 4 or 11, give None.
    switch (typeIo) {
    case 1: case 3: case 6: case 7: case 12: case 13: case 18: case 19: case 23: case 25: case 29: case 30:
    case 35: case 42: case 46: case 51: case 52: case 54:
        return Component::Outputs;
    case 2: case 9: case 20: case 22: case 53: case 55:
        return Component::Inputs;
    case 21: case 24: case 26: case 27: case 36: case 37: case 38: case 39: case 41: case 56: case 57:
        return Component::Sensors;
    case 8:
        return Component::TempSensors;
    case 10: case 15:
        return Component::Leds;
    case 16: case 17:
        return Component::Variables;
    default:
        return Component::None;
    }
}

namespace {

template <typename T>
T *objectOfItem(const QNodeData *node)
{
    // The type of the pointer selects what getData looks for. A missing node and a failed lookup
    // both come back as null, so callers need a single test.
    T *object = nullptr;
    return node && node->getData(&object) ? object : nullptr;
}

void logMissing(const char *what, const QTreeWidgetItem *item)
{
    qDebug() << what << item->text(0);
}

// A floor or room item: made anew in the layout under `parentId`, its copy
// renumbered so that its children find the new id, then its children.
void writeRoomItem(QTreeWidgetItem *item, MyRoomObject *copy, int parentId, MyHouseLayout *layout)
{
    qDebug() << item->text(0);
    MyRoomObject *made = parentId == 0 ? layout->addnewFloor(copy->getName())
                                       : layout->addnewRoom(copy->getName(), parentId);
    // Without the new room there is no id for the children to hang on, so the whole branch is
    // skipped.
    if (!made)
        return;
    made->setPicId(copy->getPicId());
    made->setPicDbIdx(copy->getPicDbIdx());
    // hidden on the screen by "Select image", on the copy
    made->setHidden(copy->isHidden());
    // Must happen before the loop, because writeHouseItem reads the parent id from this copy. If
    // the copy had id 3 and the new room got 12, the children are added under 12. The tree's own
    // object keeps the new number.
    copy->setId(made->getId());
    layout->addObject(made, parentId);
    for (int i = 0; i < item->childCount(); ++i)
        writeHouseItem(item->child(i), layout);
}

} // namespace

void writeHouseItem(QTreeWidgetItem *item, MyHouseLayout *layout)
{
    if (!item || !layout)
        return;
    // Stays 0 for an item without a parent. An item whose parent is not a readable room is not
    // written at all.
    int parentId = 0;
    if (QTreeWidgetItem *parent = item->parent()) {
        const QNodeData *parentNode = MyTreeWidget::nodeData(parent);
        MyRoomObject *room = parentNode && parentNode->getNodeType() == NodeRoom
            ? objectOfItem<MyRoomObject>(parentNode) : nullptr;
        if (!room)
            return;
        parentId = room->getId();
    }
    const QNodeData *node = MyTreeWidget::nodeData(item);
    if (!node)
        return;
    switch (node->getNodeType()) {
    case NodeMemo:
        if (QMemoObj *memo = objectOfItem<QMemoObj>(node)) {
            // Followers are passed over on purpose and without a log line, unlike a memo whose
            // data is missing.
            if (memo->getMemoType() != QMemoObj::MemoFollower)
                layout->addObject(memo, parentId);
        } else {
            logMissing("Unable to find Memo data :", item);
        }
        break;
    case NodeScene:
        if (QAmbScene *scene = objectOfItem<QAmbScene>(node))
            layout->addObject(scene, parentId);
        else
            logMissing("Unable to find Memo data :", item);
        break;
    case NodeVariable:
        if (QVarObj *variable = objectOfItem<QVarObj>(node))
            layout->addObject(variable, parentId);
        else
            logMissing("Unable to find BaseIo data :", item);
        break;
    case NodeIo:
        if (QBaseIo *io = objectOfItem<QBaseIo>(node))
            layout->addObject(io, parentId);
        else
            logMissing("Unable to find BaseIo data :", item);
        break;
    case NodeZone:
        if (QZoneObj *zone = objectOfItem<QZoneObj>(node))
            layout->addObject(zone, parentId);
        else
            logMissing("Unable to find Memo data :", item);
        break;
    case NodeVarSys:
        if (QVarSysObj *varSys = objectOfItem<QVarSysObj>(node))
            layout->addObject(varSys, parentId);
        else
            logMissing("Unable to find BaseIo data :", item);
        break;
    case NodeRoom:
        // Only rooms lead on to their children, so one call for a top-level item writes its whole
        // branch.
        if (MyRoomObject *copy = objectOfItem<MyRoomObject>(node))
            writeRoomItem(item, copy, parentId, layout);
        else
            logMissing("Unable to find roomFloor data :", item);
        break;
    default:
        break;
    }
}

MyAbstractObject *sensorEntryOf(QTreeWidgetItem *item)
{
    const QNodeData *node = MyTreeWidget::nodeData(item);
    if (!node)
        return nullptr;
    // Chosen by the kind of data and not by the node type used above. Kinds other than IO and zone
    // give null without a message.
    if (node->getDataType() == QNodeData::DataIo) {
        // The wrapper is new on each call and no pointer to it is kept here, so the caller has to
        // take it over.
        if (QBaseIo *io = objectOfItem<QBaseIo>(node))
            return new MyAbstractObject(io);
        logMissing("Unable to find Io data :", item);
    } else if (node->getDataType() == QNodeData::DataZone) {
        if (QZoneObj *zone = objectOfItem<QZoneObj>(node))
            return new MyAbstractObject(zone);
        logMissing("Unable to find Io data :", item);
    }
    return nullptr;
}

} // namespace ScreenLayoutRules
