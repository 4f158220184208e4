#ifndef SCREENLAYOUTRULES_H
#define SCREENLAYOUTRULES_H

class MyAbstractObject;
class MyHouseLayout;
class QTreeWidgetItem;

// The rules of a touch screen's layout editor that need no window: where a
// dropped floor, room or object lands in the house tree, which list an IO
// goes back to, and how the edited trees become the screen's layouts.
namespace ScreenLayoutRules {

// Node types of the layout trees' items.
enum NodeType {
    NodeMemo = 5,
    NodeFollowerMemo = 6,
    NodeScene = 13,
    NodeVariable = 15,
    NodeClock = 16,
    NodeIo = 19,
    NodeZone = 22,
    NodeRoom = 25,
    NodeVarSys = 31
};

// The item under the drop point.
struct DropTarget {
    bool roomLike = false;    // a floor or a room
    bool holdsRooms = false;  // one of its children is a floor or a room
    int depth = 0;            // 0 at the top level, 1 under a floor...
};

enum class DropPlace {
    BeforeTarget,       // just before the target, among its siblings
    TopLevelAtTarget,   // into the top level, at the target's position
    LastChildOfTarget,  // appended under the target
    Refused             // would put a floor or room under a room
};

struct DropDecision {
    DropPlace place = DropPlace::Refused;
    bool floorRule = false;   // the drop's floor-rule flag afterwards
};

// Where one dragged item goes. `draggedRoomLike`: it is a floor or room;
// `anyHeldRooms`: a dragged item of this drop held rooms; `floorRule`: the
// flag as the previous dragged items left it; `shift`: Shift alone held.
DropDecision decideDrop(const DropTarget &target, bool draggedRoomLike, bool anyHeldRooms, bool floorRule,
                        bool shift);

// The component list an IO of that type goes to, none for types the touch
// screen does not show.
enum class Component { None, Outputs, Inputs, Sensors, TempSensors, Leds, Variables };
Component componentOfIoType(int typeIo);

// Writes one house-tree item (a floor or room with its whole subtree) into
// `layout`, parents before children. A floor or room becomes a floor at the
// top level and a room under a floor; its node's copy takes the new id.
void writeHouseItem(QTreeWidgetItem *item, MyHouseLayout *layout);

// A new sensor-page entry for a sensor-tree item (a temperature IO or a
// zone), null for any other item.
MyAbstractObject *sensorEntryOf(QTreeWidgetItem *item);

} // namespace ScreenLayoutRules

#endif // SCREENLAYOUTRULES_H
