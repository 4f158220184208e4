/*
 * Checks the tree of floors and rooms in a house and the separate list of objects placed in them.
 * Floors and rooms share one type and one id counter, so an id alone names either of them. Placed
 * entries refer to rooms, IOs, memos or variables, and are found by position or by the object they
 * stand for. The copy tests matter most for changes: a copy needs its own rooms and entries, with
 * room entries redirected to the copied rooms, while other objects stay shared.
 */
#include <QtTest>

#include "IoObj/myabstractobject.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "globalclass/myhouselayout.h"
#include "globalclass/myroomobject.h"
#include "logcapture.h"
#include "../tst_myoifmanager_fixture.h"
#include "oiftestaccess.h"

class TestMyHouseLayout : public QObject
{
    Q_OBJECT

private slots:
    void idsComeFromOneCounter();
    void roomOfMissingFloor();
    void roomsByPosition();
    void roomLookups();
    void roomOffsets();
    void placedObjects();
    void removeAllEntriesOfAnObject();
    void copyIsDeep();
    void copyDropsEntriesOfLostRooms();
    void copyFindsRoomsByTheirOwnIds();
};

void TestMyHouseLayout::idsComeFromOneCounter()
{
    MyHouseLayout layout;
    MyRoomObject *ground = layout.addnewFloor(QStringLiteral("Ground floor"));
    QCOMPARE(ground->getId(), 1);
    QCOMPARE(ground->getType(), 0);
    MyRoomObject *kitchen = layout.addnewRoom(QStringLiteral("Kitchen"), 1);
    QCOMPARE(kitchen->getId(), 2);
    QCOMPARE(kitchen->getType(), 1);
    QCOMPARE(kitchen->getParentId(), 1);
    QCOMPARE(kitchen->getName(), QStringLiteral("Kitchen"));
    QCOMPARE(layout.addnewFloor(QStringLiteral("First floor"))->getId(), 3);

    // Ids are never given twice, not even after the layout was emptied.
    layout.clear();
    QCOMPARE(layout.getNumberOfFloor(), 0);
    QCOMPARE(layout.addnewFloor(QStringLiteral("Again"))->getId(), 4);
}

void TestMyHouseLayout::roomOfMissingFloor()
{
    MyHouseLayout layout;
    layout.addnewFloor(QStringLiteral("Ground floor"));
    LogCapture cap;
    QVERIFY(!layout.addnewRoom(QStringLiteral("Nowhere"), 9));
    QVERIFY(cap.contains(QStringLiteral("Floor not found 9")));
    // The failed call used up no id: the next room gets 2, right after the floor.
    QCOMPARE(layout.addnewRoom(QStringLiteral("Hall"), 1)->getId(), 2);
}

void TestMyHouseLayout::roomsByPosition()
{
    MyHouseLayout layout;
    layout.addnewFloor(QStringLiteral("Ground floor"));
    MyRoomObject *kitchen = layout.addnewRoom(QStringLiteral("Kitchen"), 1);
    MyRoomObject *hall = layout.addnewRoom(QStringLiteral("Hall"), 1);
    QCOMPARE(layout.getNumberOfRoom(1), 2);
    QCOMPARE(layout.getRoomByOffset(1, 0), kitchen);
    QCOMPARE(layout.getRoomByOffset(1, 1), hall);

    LogCapture cap;
    QVERIFY(!layout.getRoomByOffset(1, 2));
    QVERIFY(cap.contains(QStringLiteral("offset out of range 2")));
    QVERIFY(!layout.getRoomByOffset(5, 0));
    QCOMPARE(layout.getNumberOfRoom(5), 0);
    // Both calls with floor 5 log the same message, one from getRoomByOffset() and one from
    // getNumberOfRoom().
    QCOMPARE(cap.messages().count(QStringLiteral("Floor not found by id: 5")), 2);
}

void TestMyHouseLayout::roomLookups()
{
    MyHouseLayout layout;
    MyRoomObject *ground = layout.addnewFloor(QStringLiteral("Ground floor"));
    MyRoomObject *first = layout.addnewFloor(QStringLiteral("First floor"));
    // Bath is added before Kitchen but to the second floor, so the ids are 3 and 4 and do not
    // follow the order of the floors.
    MyRoomObject *bath = layout.addnewRoom(QStringLiteral("Bath"), 2);
    MyRoomObject *kitchen = layout.addnewRoom(QStringLiteral("Kitchen"), 1);
    // The floor number is separate from the id and from the position: this floor has id 2, index 1
    // and number 1.
    first->setFloorNumber(1);

    QCOMPARE(layout.getRoomById(1), ground);
    QCOMPARE(layout.getRoomById(4), kitchen);
    QVERIFY(!layout.getRoomById(9));
    // A floor is found by getRoomById() but does not count as a room here, although both have the
    // same type.
    QVERIFY(!layout.containsRoom(ground));
    QVERIFY(layout.containsRoom(bath));
    QVERIFY(!layout.containsRoom(nullptr));
    QCOMPARE(layout.getFloorIndex(2), 1);
    QCOMPARE(layout.getFloorIdByNumber(1), 2);
    QCOMPARE(layout.getFloorIdByNumber(7), -1);
    // The floor's own id comes first, then those of its rooms. An id that is no floor, such as 8,
    // comes back alone.
    QCOMPARE(layout.getFloorAndRoomIds(2), (QList<int>{2, 3}));
    QCOMPARE(layout.getFloorAndRoomIds(8), QList<int>{8});
    // Floors in order, then the rooms by id, whatever the hash does.
    QCOMPARE(layout.getAllRooms(), (QList<MyRoomObject *>{ground, first, bath, kitchen}));
}

void TestMyHouseLayout::roomOffsets()
{
    MyHouseLayout layout;
    layout.addnewFloor(QStringLiteral("Ground floor"));
    layout.addnewRoom(QStringLiteral("Kitchen"), 1);
    layout.setOv2_roomOffset(1, 5);
    layout.setOv2_roomOffset(2, 6);
    // No floor or room has id 42, so this offset is not kept and looking up 7 gives 0.
    layout.setOv2_roomOffset(42, 7);
    QCOMPARE(layout.getOv2_roomOffset(1), quint16(5));
    QCOMPARE(layout.getOv2Offset(2), 6);
    // The two getters report a missing id differently: this one gives -1, while
    // getOv2_roomOffset() gives 0, which can't be told from a real offset of 0.
    QCOMPARE(layout.getOv2Offset(42), -1);
    QCOMPARE(layout.getRoomIdByOv2Offset(6), 2);
    QCOMPARE(layout.getRoomIdByOv2Offset(7), 0);

    LogCapture cap;
    // Id 0 stands for no room and is answered quietly; only an unknown id other than 0 is logged.
    QCOMPARE(layout.getOv2_roomOffset(0), quint16(0));
    QCOMPARE(cap.count(), 0);
    QCOMPARE(layout.getOv2_roomOffset(42), quint16(0));
    QVERIFY(cap.contains(QStringLiteral("RoomFloor id not found 42")));
}

void TestMyHouseLayout::placedObjects()
{
    MyHouseLayout layout;
    layout.addnewFloor(QStringLiteral("Ground floor"));
    layout.addnewRoom(QStringLiteral("Kitchen"), 1);
    layout.addnewRoom(QStringLiteral("Hall"), 1);
    // One entry is made for the floor and one for each room, 1 + 2 = 3. The floor's entry is
    // placed in 0 and the room entries in their floor, so floor 1 holds two.
    layout.addRoomObjects();
    QCOMPARE(layout.getNumberOfObjects(), 3);
    QCOMPARE(layout.getObject(0)->getType(), int(MyAbstractObject::KindRoom));
    QCOMPARE(layout.getObjectRoomId(0), 0);
    QCOMPARE(layout.getObjectRoomId(2), 1);
    QCOMPARE(layout.getObjectsInRoom(1).size(), 2);

    LocalModule<FakeModule> moduleHeld(0x09000001);
    FakeModule &module = *moduleHeld;
    FakeIo *io = module.addIo(QBaseIoDefs::TypeDimIo, 1);
    QMemoObj follower(QMemoObj::MemoFollower);
    LocalIo<QVarObj> variableHeld;
    QVarObj &variable = *variableHeld;
    // These entries follow the three room entries, so the IO is at index 3, the memo at 4 and the
    // variable at 5.
    layout.addObject(io, 2);
    layout.addObject(&follower, 2);
    layout.addObject(&variable, 3);
    QCOMPARE(layout.findObject(&follower)->getType(), int(MyAbstractObject::KindFollowerMemo));
    QCOMPARE(layout.findObject(&variable)->getVariable(), &variable);
    QCOMPARE(layout.findObject(io)->getIo(), io);
    QCOMPARE(layout.getObjectsInRoom(2).size(), 2);

    FakeIo *other = module.addIo(QBaseIoDefs::TypeDimIo, 2);
    layout.replaceIo(io, other);
    QVERIFY(!layout.findObject(io));
    QCOMPARE(layout.getObjectsOfIo(other).size(), 1);
    // A null replacement changes nothing; the entry still points at the old IO.
    layout.replaceIo(other, nullptr);
    QCOMPARE(layout.getObjectsOfIo(other).size(), 1);

    // Index 3 is still the IO's entry, since replacing the IO kept its place. Index 99 does not
    // exist and is ignored.
    layout.setObjectRecordOffset(3, 77);
    layout.setObjectRecordOffset(99, 1);
    QCOMPARE(layout.getObjectRecordOffset(layout.getObject(3)), 77);
    QVERIFY(!layout.getObject(-1));
    QCOMPARE(layout.getObjectRoomId(99), 0);

    // Entries go by the module that owns their IO, so the one that was switched to the other IO
    // disappears too.
    layout.removeObjectsOfModule(&module);
    QVERIFY(!layout.findObject(other));
    layout.removeMemo(&follower);
    layout.removeVariable(&variable);
    QCOMPARE(layout.getNumberOfObjects(), 3);
    // Only the placed entries are cleared; the floors and rooms they referred to remain.
    layout.clearObjects();
    QCOMPARE(layout.getNumberOfObjects(), 0);
    QCOMPARE(layout.getNumberOfFloor(), 1);
}

void TestMyHouseLayout::removeAllEntriesOfAnObject()
{
    MyHouseLayout layout;
    LocalModule<FakeModule> moduleHeld(0x09000001);
    FakeModule &module = *moduleHeld;
    FakeIo *io = module.addIo(QBaseIoDefs::TypeDimIo, 1);
    FakeIo *kept = module.addIo(QBaseIoDefs::TypeDimIo, 2);
    layout.addObject(io, 0);
    layout.addObject(kept, 0);
    // The same IO is placed a second time, with another entry in between. Removal has to go on
    // after the first match and must not skip an entry when the list shrinks.
    layout.addObject(io, 4);
    layout.removeIo(io);
    QCOMPARE(layout.getNumberOfObjects(), 1);
    QCOMPARE(layout.getObject(0)->getIo(), kept);
}

void TestMyHouseLayout::copyIsDeep()
{
    MyHouseLayout source;
    source.addnewFloor(QStringLiteral("Ground floor"));
    source.addnewRoom(QStringLiteral("Kitchen"), 1);
    source.addRoomObjects();
    LocalModule<FakeModule> moduleHeld(0x09000001);
    FakeModule &module = *moduleHeld;
    FakeIo *io = module.addIo(QBaseIoDefs::TypeDimIo, 1);
    source.addObject(io, 2);
    // Index 2 is the IO's entry, behind those of the floor and the kitchen.
    source.setObjectRecordOffset(2, 12);
    source.setScreenRecordOffset(40);

    MyHouseLayout copy;
    copy = source;
    QCOMPARE(copy.getNumberOfFloor(), 1);
    QVERIFY(copy.getRoomById(2) != source.getRoomById(2));
    QCOMPARE(copy.getRoomById(2)->getName(), QStringLiteral("Kitchen"));
    QCOMPARE(copy.getNumberOfObjects(), 3);
    // Room entries point at the copied rooms, other entries at the same objects.
    QCOMPARE(copy.getObject(1)->getRoom(), copy.getRoomById(2));
    QCOMPARE(copy.getObject(2)->getIo(), io);
    // The entry itself is a new object even though the IO behind it is shared, so changing a
    // placement in one layout leaves the other alone.
    QVERIFY(copy.getObject(2) != source.getObject(2));
    QCOMPARE(copy.getObjectRecordOffset(copy.getObject(2)), 12);
    QCOMPARE(copy.getScreenRecordOffset(), 40);
    // The id counter is copied as well: ids 1 and 2 are taken, so the next floor gets 3. Starting
    // again at 1 would give an id twice.
    QCOMPARE(copy.addnewFloor(QStringLiteral("Next"))->getId(), 3);

    const MyHouseLayout &self = copy;
    // Assigning a layout to itself must keep its content; clearing the target before reading the
    // source would empty both.
    copy = self;
    QCOMPARE(copy.getNumberOfObjects(), 3);
}

// A room given back an earlier id is found by that id in a copy, in its
// floor's place.
void TestMyHouseLayout::copyFindsRoomsByTheirOwnIds()
{
    MyHouseLayout layout;
    MyRoomObject *floor = layout.addnewFloor("F");
    MyRoomObject *first = layout.addnewRoom("a", floor->getId());
    layout.addnewRoom("b", floor->getId());
    // The id is changed on the room itself, after the layout had given it 2. A copy must therefore
    // go by the id the room has now, not by the one it was added under.
    first->setId(100);
    const MyHouseLayout copy(layout);
    QVERIFY(copy.getRoomById(100));
    QCOMPARE(copy.getRoomById(100)->getName(), QStringLiteral("a"));
    // Position follows the order of adding and not the id, so room 100 still comes before \"b\".
    QCOMPARE(copy.getRoomByOffset(floor->getId(), 0)->getId(), 100);
    QCOMPARE(copy.getRoomByOffset(floor->getId(), 1)->getName(), QStringLiteral("b"));
}

void TestMyHouseLayout::copyDropsEntriesOfLostRooms()
{
    MyHouseLayout source;
    source.addnewFloor(QStringLiteral("Ground floor"));
    MyRoomObject stray;
    stray.setId(50);
    // The stray room belongs to no floor of the layout, yet the source accepts an entry for it.
    source.addObject(&stray, 1);
    source.addRoomObjects();
    MyHouseLayout copy(source);
    // The source has two entries, the stray room's and the floor's. No copied room has id 50, so
    // the stray entry is left out; kept, it would point at a room outside the copy.
    QCOMPARE(copy.getNumberOfObjects(), 1);
    QCOMPARE(copy.getObject(0)->getRoom(), copy.getRoomById(1));
}

QTEST_GUILESS_MAIN(TestMyHouseLayout)
#include "tst_myhouselayout.moc"
