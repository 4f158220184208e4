// The floors and rooms editor: its name lists, the drops, keys and removal
// on the house tree, and the rebuild of the installation's house on OK.
#include <QApplication>
#include <QBuffer>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qzoneobj.h"
#include "ModuleObj/qbasemodule.h"
#include "ToolsForms/houselayoutrebuild.h"
#include "ToolsForms/myhousecreationform.h"
#include "filereader/myoiffilereader.h"
#include "globalclass/myhouselayout.h"
#include "globalclass/myroomobject.h"
#include "globalclass/qnodedata.h"
#include "myoifmanager.h"
#include "mytreewidget.h"
#include "referencesite.h"
#include "../Lib/myoifmanager/filereader/oiffilebytes.h"

namespace {

// Floors "A" (rooms "a1", "a2") and "B" (room "b1"), "C" empty; a relay
// output in a1, a group in b1, a zone on floor B and a clock in a2.
struct House {
    // These pointers are borrowed: House deletes none of them, and the floor and room pointers are
    // only good until the layout is rebuilt, so a test that goes on after OK looks rooms up again
    // by id.
    MyOifManager oif;
    MyRoomObject *a = nullptr, *b = nullptr, *c = nullptr;
    MyRoomObject *a1 = nullptr, *a2 = nullptr, *b1 = nullptr;
    QBaseIo *relay = nullptr;
    QMemoObj *memo = nullptr;
    QZoneObj *zone = nullptr;
    QHorlObj *clock = nullptr;

    // Builds the layout first because the objects placed below need finished rooms, either as a
    // pointer or as an id. Floors get places 0, 1 and 2; rooms count from 0 again within their own
    // floor, so a1 and b1 both have place 0.
    House()
    {
        MyHouseLayout &layout = oif.getHouseLayout();
        a = layout.addnewFloor("A");
        b = layout.addnewFloor("B");
        c = layout.addnewFloor("C");
        a1 = layout.addnewRoom("a1", a->getId());
        a2 = layout.addnewRoom("a2", a->getId());
        b1 = layout.addnewRoom("b1", b->getId());
        int place = 0;
        for (MyRoomObject *floor : {a, b, c})
            floor->setLayoutPlace(place++);
        a1->setLayoutPlace(0);
        a2->setLayoutPlace(1);
        b1->setLayoutPlace(0);
        oif.CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0), 0);
        // value(0) gives null for an empty list, so relay stays null if no module was created, and
        // the check below keeps the constructor from dereferencing it.
        if (QBaseModule *module = oif.getModuleList().value(0))
            relay = module->getOutputIo(0);
        if (relay)
            relay->setRoom(a1);
        memo = oif.addMemo(QMemoObj::MemoMixed);
        memo->setRoom(b1);
        zone = oif.addZone();
        zone->setRoom(b);
        // The clock refers to its room by a 16-bit id, where the relay, group and zone hold a room
        // object. A rebuild therefore has to keep the id itself for the clock to stay in a2; id 0
        // stands for no room.
        clock = new QHorlObj(0);
        clock->setRoomId(quint16(a2->getId()));
        oif.appendClock(clock);
    }
    MyHouseLayout &layout() { return oif.getHouseLayout(); }
};

// Looks the tree up by object name among the form's children; a name that matches no MyTreeWidget
// gives null, which the callers do not check.
MyTreeWidget *tree(MyHouseCreationForm &form, const char *name)
{
    return form.findChild<MyTreeWidget *>(QString::fromLatin1(name));
}

// "A[a1,a2] B[b1]": the house tree's floors with their rooms.
QString outline(MyHouseCreationForm &form)
{
    // Reads two levels, floors and their direct children, from column 0. A floor without rooms
    // still shows its brackets, as in "C[]", so an emptied floor can be told from a removed one.
    QStringList floors;
    MyTreeWidget *house = tree(form, "houseTree");
    for (int i = 0; i < house->topLevelItemCount(); ++i) {
        QTreeWidgetItem *floor = house->topLevelItem(i);
        QStringList rooms;
        for (int j = 0; j < floor->childCount(); ++j)
            rooms << floor->child(j)->text(0);
        floors << floor->text(0) + "[" + rooms.join(",") + "]";
    }
    return floors.join(" ");
}

// The same of the installation's house layout, in layout order.
QString outline(MyHouseLayout &layout)
{
    // Rooms are fetched by floor id and offset within that floor, not by room id. The text has the
    // same form as the tree's outline, so one expected string can serve for both sides.
    QStringList floors;
    for (int i = 0; i < layout.getNumberOfFloor(); ++i) {
        MyRoomObject *floor = layout.getFloor(i);
        QStringList rooms;
        for (int j = 0; j < layout.getNumberOfRoom(floor->getId()); ++j)
            rooms << layout.getRoomByOffset(floor->getId(), j)->getName();
        floors << floor->getName() + "[" + rooms.join(",") + "]";
    }
    return floors.join(" ");
}

QTreeWidgetItem *find(MyTreeWidget *t, const QString &text)
{
    // Matches the whole text of column 0 at every depth and takes the first hit, or null. The
    // names in a tree must therefore be unique for a test to reach the item it means; "A" does not
    // match "a1".
    const QList<QTreeWidgetItem *> found = t->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.value(0);
}

// Copies the extra data out of the item's node. With a null item or an item without a node, the
// struct comes back as it was default-constructed.
QNodeData::structTranslateRoomId roomData(QTreeWidgetItem *item)
{
    QNodeData::structTranslateRoomId data;
    if (item && MyTreeWidget::nodeData(item))
        MyTreeWidget::nodeData(item)->getExtraData(&data);
    return data;
}

// A drop of `names` from the tree `from` onto `target` (empty: empty space)
// as the house tree reports it: the source tree's current item and its
// selection.
void drop(MyHouseCreationForm &form, const char *from, const QStringList &names, const QString &target)
{
    MyTreeWidget *source = tree(form, from);
    MyTreeWidget *house = tree(form, "houseTree");
    // The selection carries the dragged names, so leftovers from an earlier drop on the same tree
    // have to go first.
    source->clearSelection();
    for (const QString &name : names)
        find(source, name)->setSelected(true);
    // NoUpdate makes the first name current without touching the selection; the default command
    // would reduce several selected names to this one.
    source->setCurrentItem(find(source, names.first()), 0, QItemSelectionModel::NoUpdate);
    // The mime data stays empty, since the receiver is expected to work from the source tree's
    // items. It and the event live on the stack, so whatever handles the signal has to be done
    // with them before this function returns.
    QMimeData mime;
    QDropEvent event(QPointF(1, 1), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Emitting the tree's signal replaces a real mouse drag, which makes the drop independent of
    // item positions and of the form being shown. The point (1, 1) in the event does not pick the
    // target; the last argument does.
    emit house->dragDropSignal(&event, find(source, names.first()),
                               target.isEmpty() ? nullptr : find(house, target));
}

// Sends a key through the tree's own signal with the current item, so no focus or visible window
// is needed. With out given, the caller gets a copy of the event after handling and can see
// whether it was accepted.
void press(MyHouseCreationForm &form, int key, QKeyEvent *out = nullptr)
{
    MyTreeWidget *house = tree(form, "houseTree");
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    // Starting from an accepted event means that a later "not accepted" can only come from the
    // handler calling ignore.
    event.accept();
    emit house->keyPressSignal(&event, house->currentItem());
    if (out)
        *out = event;
}

// Delete on the house tree with the named floors and rooms selected.
void removeSelected(MyHouseCreationForm &form, const QStringList &names)
{
    // Only the selection is set here, and the current item is left as it is. Names are looked up
    // before the key is sent, so each one must still be in the tree.
    MyTreeWidget *house = tree(form, "houseTree");
    house->clearSelection();
    for (const QString &name : names)
        find(house, name)->setSelected(true);
    press(form, Qt::Key_Delete);
}

void clickOk(MyHouseCreationForm &form)
{
    // click() runs the button's normal path without the form being shown or executed; a disabled
    // button would ignore it and leave the result unchanged.
    form.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one with the same stem. Each run builds its own installation, and the form is declared after it
// so that it is destroyed while the installation still exists.
class TestMyHouseCreationForm : public QObject {
    Q_OBJECT

private slots:
    void opensWithHouseAndNameLists()
    {
        House h;
        h.oif.setHouseName("Home");
        MyHouseCreationForm form(nullptr, &h.layout(), &h.oif);
        QCOMPARE(form.objectName(), QStringLiteral("myHouseCreationForm"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Control of rooms"));
        QCOMPARE(form.findChild<QLineEdit *>("editHouseName")->text(), QStringLiteral("Home"));
        QCOMPARE(tree(form, "houseTree")->headerItem()->text(0), QStringLiteral("Layout"));
        QCOMPARE(tree(form, "stageTree")->headerItem()->text(0), QStringLiteral("Floors"));
        QCOMPARE(tree(form, "roomTree")->headerItem()->text(0), QStringLiteral("Rooms"));
        QCOMPARE(tree(form, "stageTree")->topLevelItemCount(), 7);
        QCOMPARE(tree(form, "roomTree")->topLevelItemCount(), 12);
        QCOMPARE(outline(form), QStringLiteral("A[a1,a2] B[b1] C[]"));
        QTreeWidgetItem *a2 = find(tree(form, "houseTree"), "a2");
        QCOMPARE(roomData(a2).a, h.a2->getId());
        // Entries of the house tree can be renamed in place, while the offered names in the side
        // lists cannot.
        QVERIFY(a2->flags() & Qt::ItemIsEditable);
        QVERIFY(a2->parent()->isExpanded());
        QVERIFY(!(find(tree(form, "roomTree"), "Office")->flags() & Qt::ItemIsEditable));
    }

    // Floors and rooms that share a place are all shown.
    void sharedPlacesAllShown()
    {
        House h;
        // Worked case: A has place 5, B and C share 0, and a1 and a2 share 0 on their floor.
        // Sorting gives B, C, A, and equal places keep the order of creation, so a1 stays before
        // a2. Storing the entries under their place as a unique key would lose C and a2.
        h.a->setLayoutPlace(5);
        h.b->setLayoutPlace(0);
        h.c->setLayoutPlace(0);
        h.a2->setLayoutPlace(0);
        MyHouseCreationForm form(nullptr, &h.layout(), &h.oif);
        QCOMPARE(outline(form), QStringLiteral("B[b1] C[] A[a1,a2]"));
    }

    void drops_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");
        const QString same = "A[a1,a2] B[b1] C[]";
        // New floors go to the end whatever they land on, here a room of another floor, and both
        // selected names arrive in one drop.
        QTest::newRow("floor names on a room") << "stageTree" << QStringList{"Garden", "Attic"} << "b1"
                                               << "A[a1,a2] B[b1] C[] Garden[] Attic[]";
        QTest::newRow("floor names on empty space") << "stageTree" << QStringList{"Cellar"} << ""
                                                    << "A[a1,a2] B[b1] C[] Cellar[]";
        // A room needs a floor to belong to, so a drop of room names on empty space changes
        // nothing.
        QTest::newRow("room names on empty space") << "roomTree" << QStringList{"Hall"} << "" << same;
        // The target room only tells which floor is meant: new rooms are appended behind a2 and
        // not inserted at a1. WC is selected first, yet Hall comes first, so the result does not
        // follow the order of selection.
        QTest::newRow("room names on a room") << "roomTree" << QStringList{"WC", "Hall"} << "a1"
                                              << "A[a1,a2,Hall,WC] B[b1] C[]";
        QTest::newRow("room names on a floor") << "roomTree" << QStringList{"Office"} << "C"
                                               << "A[a1,a2] B[b1] C[Office]";
        // A moved floor takes the index its target had. A goes from 0 to 2 and ends up behind C;
        // in the next row C goes from 2 to 1 and ends up before B.
        QTest::newRow("floor two places down") << "houseTree" << QStringList{"A"} << "C" << "B[b1] C[] A[a1,a2]";
        QTest::newRow("floor one place up") << "houseTree" << QStringList{"C"} << "B" << "A[a1,a2] C[] B[b1]";
        // This row and the two after it must leave the tree as it was: a floor can only be dropped
        // on another floor.
        QTest::newRow("floor on a room") << "houseTree" << QStringList{"C"} << "a1" << same;
        QTest::newRow("floor on empty space") << "houseTree" << QStringList{"A"} << "" << same;
        QTest::newRow("floor on itself") << "houseTree" << QStringList{"A"} << "A" << same;
        // An existing room dropped on a room is inserted before it, a2 ahead of b1, unlike a new
        // room name, which goes to the end of the floor.
        QTest::newRow("room on a room of another floor") << "houseTree" << QStringList{"a2"} << "b1"
                                                         << "A[a1] B[a2,b1] C[]";
        QTest::newRow("room on a floor") << "houseTree" << QStringList{"a1"} << "C" << "A[a2] B[b1] C[a1]";
        QTest::newRow("room on empty space") << "houseTree" << QStringList{"a1"} << "" << same;
    }
    void drops()
    {
        QFETCH(QString, from);
        QFETCH(QStringList, names);
        QFETCH(QString, target);
        QFETCH(QString, expected);
        House h;
        MyHouseCreationForm form(nullptr, &h.layout(), &h.oif);
        // The temporary byte array lives until the end of this statement, so the pointer stays
        // valid for the whole call.
        drop(form, from.toLatin1().constData(), names, target);
        QCOMPARE(outline(form), expected);
    }

    void newEntriesCarryPicturesAndNoId()
    {
        House h;
        MyHouseCreationForm form(nullptr, &h.layout(), &h.oif);
        drop(form, "stageTree", {"Garden", "Attic"}, "A");
        drop(form, "roomTree", {"Hall"}, "Garden");
        MyTreeWidget *house = tree(form, "houseTree");
        // A, B and C take the indexes 0 to 2, so the two new floors are at 3 and 4 in the order in
        // which they were dropped.
        const auto garden = roomData(house->topLevelItem(3));
        const auto attic = roomData(house->topLevelItem(4));
        QCOMPARE(QList<int>({garden.a, garden.b, garden.c}), QList<int>({0, 10, 93}));
        QCOMPARE(QList<int>({attic.a, attic.b, attic.c}), QList<int>({0, 120, 86}));
        const auto hall = roomData(house->topLevelItem(3)->child(0));
        QCOMPARE(QList<int>({hall.a, hall.b, hall.c}), QList<int>({0, 127, 81}));
        QVERIFY(house->topLevelItem(3)->flags() & Qt::ItemIsEditable);
        // the names stay in their list
        QCOMPARE(tree(form, "stageTree")->topLevelItemCount(), 7);
    }

    void expandedFloorStaysExpandedWhenMoved()
    {
        House h;
        MyHouseCreationForm form(nullptr, &h.layout(), &h.oif);
        drop(form, "houseTree", {"A"}, "C");
        // Taking an item out of a QTreeWidget and inserting it again loses its expanded state, so
        // the move has to restore it explicitly.
        QVERIFY(find(tree(form, "houseTree"), "A")->isExpanded());
    }

    void keysAndRemoval()
    {
        House h;
        MyHouseCreationForm form(nullptr, &h.layout(), &h.oif);
        MyTreeWidget *house = tree(form, "houseTree");
        // Only a holder for the copy that press() hands back; its key 0 is overwritten.
        QKeyEvent seen(QEvent::KeyPress, 0, Qt::NoModifier);
        house->setCurrentItem(nullptr);
        house->clearSelection();
        press(form, Qt::Key_F2, &seen);
        // With no current item there is nothing to rename, so the key must be left unaccepted for
        // others to handle.
        QVERIFY(!seen.isAccepted());
        press(form, Qt::Key_Delete);
        QCOMPARE(outline(form), QStringLiteral("A[a1,a2] B[b1] C[]"));

        // a selected floor goes with its rooms; selected rooms of other floors go
        find(house, "A")->setSelected(true);
        // a1 goes with its selected floor A, so it is covered twice by this selection and must not
        // be deleted a second time. b1 is selected without its floor, which is why B stays, now
        // empty.
        find(house, "a1")->setSelected(true);
        find(house, "b1")->setSelected(true);
        press(form, Qt::Key_Delete);
        QCOMPARE(outline(form), QStringLiteral("B[] C[]"));
    }

    // A removal goes at once, whatever is placed in the floor or room, and
    // touches the installation only at OK. OK gives the names of exactly the
    // objects it left in no room, in the order it visits them; those of a
    // room moved to another floor before its floor went keep their room.
    void removalNamesWhatLosesItsRoom_data()
    {
        // An empty value means that no room is moved before the removal.
        QTest::addColumn<QString>("moved");   // a room dropped on floor C first
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("a room") << QString() << QStringList{"b1"} << QStringLiteral("A[a1,a2] B[] C[]")
                                << QStringList{"Lights"};
        QTest::newRow("a floor with its rooms")
            << QString() << QStringList{"A"} << QStringLiteral("B[b1] C[]") << QStringList{"Lamp", "Wake up"};
        // Removing B takes the group in b1 and the zone on the floor itself, and a2 takes the
        // clock. The expected order is group, zone, clock, which is the order of the object kinds
        // and not that of the selected names.
        QTest::newRow("a floor and a room of another")
            << QString() << QStringList{"B", "a2"} << QStringLiteral("A[a1] C[]")
            << QStringList{"Lights", "Upstairs", "Wake up"};
        // a1 is already under C when A goes, so the relay keeps its room and only the clock of a2
        // is named.
        QTest::newRow("a floor whose room moved to another")
            << QStringLiteral("a1") << QStringList{"A"} << QStringLiteral("B[b1] C[a1]") << QStringList{"Wake up"};
        QTest::newRow("an empty floor") << QString() << QStringList{"C"} << QStringLiteral("A[a1,a2] B[b1]")
                                        << QStringList();
    }
    void removalNamesWhatLosesItsRoom()
    {
        QFETCH(QString, moved);
        QFETCH(QStringList, selected);
        QFETCH(QString, after);
        QFETCH(QStringList, named);
        House h;
        h.relay->setName(QStringLiteral("Lamp"));
        h.memo->setName(QStringLiteral("Lights"));
        h.zone->setName(QStringLiteral("Upstairs"));
        h.clock->setName(QStringLiteral("Wake up"));
        // Taken before OK and used only for comparison while the old layout is still in place.
        MyRoomObject *const a1 = h.a1;
        MyHouseCreationForm form(nullptr, &h.layout(), &h.oif);
        if (!moved.isEmpty())
            drop(form, "houseTree", {moved}, "C");
        removeSelected(form, selected);
        QCOMPARE(outline(form), after);
        // Up to here only the tree has changed: the layout still has its full outline, the relay
        // still points to its room and the list of names is empty.
        QCOMPARE(outline(h.layout()), QStringLiteral("A[a1,a2] B[b1] C[]"));
        QCOMPARE(h.relay->getRoom(), a1);
        QVERIFY(form.leftInNoRoom().isEmpty());

        clickOk(form);
        QCOMPARE(form.leftInNoRoom(), named);
        // Comparing two truth values checks both directions: an object without a room must be
        // named, and a named object must be without a room. For the row "a room" only the group
        // may have lost its room.
        QCOMPARE(h.relay->getRoom() == nullptr, named.contains("Lamp"));
        QCOMPARE(h.memo->getRoom() == nullptr, named.contains("Lights"));
        QCOMPARE(h.zone->getRoom() == nullptr, named.contains("Upstairs"));
        QCOMPARE(h.clock->getRoomId() == 0, named.contains("Wake up"));
    }

    // OK without a change keeps every id and stored field: repeated OKs
    // never move ids toward the clocks' 16-bit limit.
    void okKeepsIdsAndStoredFields()
    {
        House h;
        h.a1->setHidden(true);
        h.b->setImgOkvo05("floor.png");
        h.a1->setPicId(7);
        // The list runs through the floors first and then the rooms, the same order in which the
        // ids are collected again below.
        const QList<int> ids{h.a->getId(), h.b->getId(), h.c->getId(), h.a1->getId(), h.a2->getId(),
                             h.b1->getId()};
        // Each round opens a new form on the layout that the last OK wrote, so an id that grows by
        // a little with each rebuild would show up after three rounds.
        for (int round = 0; round < 3; ++round) {
            MyHouseCreationForm form(nullptr, &h.layout(), &h.oif);
            clickOk(form);
            QCOMPARE(form.result(), int(QDialog::Accepted));
        }
        MyHouseLayout &layout = h.layout();
        QCOMPARE(outline(layout), QStringLiteral("A[a1,a2] B[b1] C[]"));
        QList<int> after;
        for (int i = 0; i < layout.getNumberOfFloor(); ++i)
            after << layout.getFloor(i)->getId();
        // getAllRooms() lists the floors as well; mid(3) skips A, B and C, whose ids were
        // collected just above.
        for (MyRoomObject *room : layout.getAllRooms().mid(3))
            after << room->getId();
        QCOMPARE(after, ids);
        // Found by id and not through h.a1, so the checks hold whether or not the rebuild kept the
        // same object.
        MyRoomObject *a1 = layout.getRoomById(ids.at(3));
        QVERIFY(a1->isHidden());
        QCOMPARE(a1->getPicId(), 7);
        QCOMPARE(layout.getRoomById(ids.at(1))->getImgOkvo05(), QStringLiteral("floor.png"));
        QCOMPARE(h.relay->getRoom(), a1);
        QCOMPARE(h.memo->getRoom(), layout.getRoomById(ids.at(5)));
        QCOMPARE(h.zone->getRoom(), layout.getRoomById(ids.at(1)));
        QCOMPARE(int(h.clock->getRoomId()), ids.at(4));
    }

    // A room moved to another floor keeps its objects; those of a removed
    // floor or room go to no room; new floors take unused ids.
    void okMovesAndRemoves()
    {
        House h;
        const int a1Id = h.a1->getId();
        // b1 was the last room created, so its id is taken as the highest one in use before the
        // rebuild.
        const int highest = h.b1->getId();
        h.memo->setName(QStringLiteral("Lights"));
        h.clock->setName(QStringLiteral("Wake up"));
        MyHouseCreationForm form(nullptr, &h.layout(), &h.oif);
        MyTreeWidget *house = tree(form, "houseTree");
        // Moving a1 to C before A is deleted is what saves it and its relay; a2 stays behind and
        // goes with A.
        drop(form, "houseTree", {"a1"}, "C");
        house->clearSelection();
        find(house, "A")->setSelected(true);
        find(house, "b1")->setSelected(true);
        press(form, Qt::Key_Delete);
        drop(form, "stageTree", {"Garden"}, "");
        // An empty name must not drop the floor or its room: C is expected as "[a1]" in the
        // rebuilt layout.
        find(house, "C")->setText(0, "");
        form.findChild<QLineEdit *>("editHouseName")->setText("New home");
        clickOk(form);

        MyHouseLayout &layout = h.layout();
        QCOMPARE(form.leftInNoRoom(), (QStringList{"Lights", "Wake up"}));
        QCOMPARE(outline(layout), QStringLiteral("B[] [a1] Garden[]"));
        QCOMPARE(h.oif.getHouseName(), QStringLiteral("New home"));
        QCOMPARE(h.relay->getRoom(), layout.getRoomById(a1Id));
        // Needed beside the comparison above, which would also succeed if both the relay's room
        // and the lookup were null.
        QVERIFY(h.relay->getRoom());
        QCOMPARE(h.memo->getRoom(), nullptr);
        QCOMPARE(int(h.clock->getRoomId()), 0);
        QVERIFY(h.zone->getRoom());
        // The rebuilt floors are B, the unnamed C and Garden, so Garden has index 2, and its
        // layout place is written to match.
        MyRoomObject *garden = layout.getFloor(2);
        // A new floor must not take over the id of a removed one, as a clock or another holder of
        // a plain id could then point to the wrong place.
        QVERIFY(garden->getId() > highest);
        // 10 and 93 are the picture numbers the entry carried in the tree, as checked in
        // newEntriesCarryPicturesAndNoId; OK has to pass them on to the layout.
        QCOMPARE(garden->getPicId(), 10);
        QCOMPARE(garden->getPicDbIdx(), 93);
        QCOMPARE(garden->getLayoutPlace(), 2);
    }

    void emptyHouseLeavesEveryObjectInNoRoom()
    {
        House h;
        // Calls the rebuild directly, without the dialog. An empty list is a valid house without
        // floors, and the rebuild has to detach the objects before their rooms are gone.
        HouseLayoutRebuild::apply(&h.oif, {});
        QCOMPARE(h.layout().getNumberOfFloor(), 0);
        QCOMPARE(h.relay->getRoom(), nullptr);
        QCOMPARE(h.memo->getRoom(), nullptr);
        QCOMPARE(h.zone->getRoom(), nullptr);
        QCOMPARE(int(h.clock->getRoomId()), 0);
    }

    // Floors and rooms kept, removed or all gone: no object, layout item
    // or page of the installation is left naming a floor or room deleted.
    void rebuildLeavesNoDanglingReference_data()
    {
        QTest::addColumn<int>("kept");   // 2: floor and room, 1: the floor alone, 0: nothing
        QTest::newRow("floor and room kept") << 2;
        QTest::newRow("room removed") << 1;
        QTest::newRow("empty house") << 0;
    }

    void rebuildLeavesNoDanglingReference()
    {
        QFETCH(int, kept);
        ReferenceSite s;
        QVERIFY2(s.complete(), qPrintable(s.missing().join(QLatin1Char(' '))));
        // Read before the rebuild, since s.room may no longer exist afterwards.
        const int roomId = s.room->getId();
        QList<HouseRoomEntry> floors;
        if (kept > 0) {
            // The entry carries the existing id, which is how the rebuild can match it to the
            // floor that is already there.
            HouseRoomEntry floor{s.floor->getName(), s.floor->getId(), -1, -1, {}};
            if (kept > 1)
                floor.rooms.append(HouseRoomEntry{s.room->getName(), roomId, -1, -1, {}});
            floors.append(floor);
        }
        const QStringList leftOut = HouseLayoutRebuild::apply(&s.oif, floors);
        VERIFY_NO_DANGLING_REFERENCES(s.oif);
        // Names are expected exactly when the room goes. Keeping the floor alone is not enough, as
        // the objects do not move up to the floor of their lost room.
        QCOMPARE(leftOut.isEmpty(), kept > 1);
        if (kept > 1) {
            QVERIFY(s.push->getRoom() && s.memo->getRoom() && s.zone->getRoom() && s.scene->getRoom());
            // Compared by id, so the check does not depend on the room object being the same one
            // as before.
            QCOMPARE(s.push->getRoom()->getId(), roomId);
        } else {
            QVERIFY(!s.push->getRoom() && !s.memo->getRoom() && !s.zone->getRoom() && !s.scene->getRoom());
        }
    }

    // Rows: every reference to a room the reference check lists on the
    // reference site, with each way the editor takes the room away (the room
    // itself, its floor with it). After OK the holder keeps the room, or is
    // among what OK names as left in no room, or went with the room (the
    // layout's own node of it); nothing names a removed room, and a save
    // and reopen finds the same.
    void removingARoomNamesWhatLosesIt_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<bool>("withItsFloor");
        ReferenceSite s;
        QVERIFY2(s.complete(), qPrintable(s.missing().join(QLatin1Char(' '))));
        // A holder can name the same room several times under one kind; the set keeps such a pair
        // from producing rows with the same name.
        QSet<QString> rows;
        // Rows come from the reference check itself, so a new kind of room reference on the site
        // gets its rows without an edit here. The comma expression records the pair and yields
        // true, and each new pair gives two rows, one ending in "the room" and one in "its floor".
        // Only the texts are passed on, because the test builds its own site with other addresses.
        for (const MyReferenceCheck::Finding &f : MyReferenceCheck(s.oif).references())
            if (f.target == MyReferenceCheck::TargetRoom && f.address == quintptr(s.room)
                && !rows.contains(f.kind + f.holder) && (rows.insert(f.kind + f.holder), true))
                for (bool withItsFloor : {false, true})
                    QTest::newRow(qPrintable(QStringLiteral("%1: %2, %3")
                                                 .arg(f.kind, f.holder, withItsFloor ? "its floor" : "the room")))
                        << f.kind << f.holder << withItsFloor;
    }
    void removingARoomNamesWhatLosesIt()
    {
        QFETCH(QString, kind);
        QFETCH(QString, holder);
        QFETCH(bool, withItsFloor);
        ReferenceSite s;
        QVERIFY(s.complete());
        MyRoomObject *const room = s.room;
        // Tells whether this holder still names the removed room under this kind. The room is
        // compared as an address and never dereferenced, so the lambda can also be called after OK
        // has deleted it.
        const auto names = [&s, &kind, &holder, room]() {
            for (const MyReferenceCheck::Finding &f : MyReferenceCheck(s.oif).references())
                if (f.kind == kind && f.holder == holder && f.target == MyReferenceCheck::TargetRoom
                    && f.address == quintptr(room))
                    return true;
            return false;
        };
        // The reference must exist beforehand, or its absence after OK would prove nothing.
        QVERIFY(names());
        // the holder's own name, as OK lists it
        const int open = holder.indexOf(QLatin1Char('"'));
        // Takes the text between the first pair of quotes. For a holder text such as output "Lamp"
        // the quotes are at 7 and 12, so mid(8, 4) gives Lamp; a holder without quotes is used
        // whole.
        const QString name = open >= 0 ? holder.mid(open + 1, holder.indexOf(QLatin1Char('"'), open + 1) - open - 1) : holder;
        // Declared outside the block so that the names outlive the form, which is destroyed before
        // the installation is checked.
        QStringList leftOut;
        {
            MyHouseCreationForm form(nullptr, &s.oif.getHouseLayout(), &s.oif);
            removeSelected(form, {withItsFloor ? s.floor->getName() : s.room->getName()});
            clickOk(form);
            QCOMPARE(form.result(), int(QDialog::Accepted));
            leftOut = form.leftInNoRoom();
        }
        // Looks for the holder under any kind and target. A holder that no longer appears in the
        // list at all is not required to be among the names.
        const bool holds = [&s, &holder]() {
            for (const MyReferenceCheck::Finding &f : MyReferenceCheck(s.oif).references())
                if (f.holder == holder)
                    return true;
            return false;
        }();
        // the edited layout's own node of the room goes with the room
        const bool editedLayout = holder == QLatin1String("house layout");
        // The name is demanded only if the holder is still listed, no longer names the room and is
        // not the edited layout. In the other cases either the reference was kept or there is
        // nobody left to report.
        if (holds && !names() && !editedLayout)
            QVERIFY2(leftOut.contains(name), qPrintable(name + QStringLiteral(" left in no room untold: ") + leftOut.join(", ")));
        VERIFY_NO_DANGLING_REFERENCES(s.oif);
        QStringList problems;
        MyOifManager back;
        // Saving and opening again covers references stored as ids, which could come back pointing
        // to a room that no longer exists.
        QVERIFY2(reopenOif(s.oif, back, &problems), qPrintable(problems.join(QLatin1Char('\n'))));
        VERIFY_NO_DANGLING_REFERENCES(back);
    }

    // A floor or room name typed in place is what the reopened file holds:
    // the editor takes no more than the file keeps of a name.
    void typedNamesComeBackFromTheFile()
    {
        House h;
        // 70 letters are meant to exceed what a name may hold, so that a limit in the editor comes
        // into play.
        const QString typed(70, QLatin1Char('n'));
        {
            MyHouseCreationForm form(nullptr, &h.layout(), &h.oif);
            // The in-place editor needs a visible view, so this form is really shown and waited
            // for.
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            MyTreeWidget *house = tree(form, "houseTree");
            house->editItem(find(house, "C"), 0);
            // Item views make their editors children of the viewport, which is where the open line
            // edit is found.
            auto *editor = house->viewport()->findChild<QLineEdit *>();
            QVERIFY(editor);
            // Selecting the old text makes the typed letters replace "C"; otherwise the name could
            // start with it and fail the check at the end.
            editor->selectAll();
            QTest::keyClicks(editor, typed);
            QTest::keyClick(editor, Qt::Key_Return);
            clickOk(form);
        }
        QBuffer file;
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(MyOifFileReader(&h.oif).saveOifToDisk(file, QStringLiteral("house.oif"), false, true, false));
        file.close();
        // Closing and opening the buffer again puts the position back to the start, so the reader
        // gets what was just written.
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        MyOifManager reopened;
        QVERIFY(MyOifFileReader(&reopened).openOif(file, QStringLiteral("house.oif"), true));
        // Compares the file with the layout in memory, not with the typed text: a cut is allowed,
        // but it has to happen before the file is written.
        QCOMPARE(outline(reopened.getHouseLayout()), outline(h.layout()));
        // Makes sure the typing arrived at all, as the two outlines would also agree with the name
        // still "C". The first 60 of the 70 letters must have survived.
        QVERIFY(h.layout().getFloor(2)->getName().startsWith(typed.left(60)));
    }

    void cancelWritesNothing()
    {
        House h;
        h.oif.setHouseName("Home");
        MyHouseCreationForm form(nullptr, &h.layout(), &h.oif);
        MyRoomObject *a = h.a;
        drop(form, "stageTree", {"Garden"}, "");
        form.findChild<QLineEdit *>("editHouseName")->setText("Other");
        form.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(h.oif.getHouseName(), QStringLiteral("Home"));
        QCOMPARE(outline(h.layout()), QStringLiteral("A[a1,a2] B[b1] C[]"));
        // The same address shows that Cancel did not rebuild the layout, which an equal outline
        // alone would not tell.
        QCOMPARE(h.layout().getFloor(0), a);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file has to be included
// below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestMyHouseCreationForm)
#include "tst_myhousecreationform.moc"
