// The touch-screen layout rules that need no window: the drop table of the
// house tree, the component list of an IO type, and the walk that turns the
// edited trees into a screen's layouts.
#include <QTreeWidgetItem>
#include <QtTest>

#include "IoObj/myabstractobject.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qzoneobj.h"
#include "ModuleObj/qbasemodule.h"
#include "ToolsForms/screenlayoutrules.h"
#include "globalclass/myhouselayout.h"
#include "globalclass/myroomobject.h"
#include "globalclass/qnodedata.h"
#include "myoifmanager.h"
#include "mytreewidget.h"

using Place = ScreenLayoutRules::DropPlace;
Q_DECLARE_METATYPE(ScreenLayoutRules::DropPlace)

namespace {

// Items of a house tree without a tree; the test deletes the top item, the
// nodes and the floor and room copies.
struct HouseItems {
    QList<QNodeData *> nodes;
    QList<MyRoomObject *> rooms;
    ~HouseItems()
    {
        qDeleteAll(nodes);
        qDeleteAll(rooms);
    }
    QTreeWidgetItem *add(QTreeWidgetItem *parent, QNodeData *node, const QString &text)
    {
        nodes << node;
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem;
        item->setText(0, text);
        item->setData(0, MyTreeWidget::kNodeRole, QVariant::fromValue(node));
        return item;
    }
    QTreeWidgetItem *room(QTreeWidgetItem *parent, const QString &name, int type, int picId = -1, int picDbIdx = -1)
    {
        auto *copy = new MyRoomObject;
        copy->setName(name);
        copy->setType(type);
        copy->setPicId(picId);
        copy->setPicDbIdx(picDbIdx);
        copy->setHidden(true);
        rooms << copy;
        return add(parent, new QNodeData(ScreenLayoutRules::NodeRoom, copy, 0), name);
    }
};

// "Floor[Room[io]]" with the parent room's name for every entry.
QStringList entries(const MyHouseLayout &layout)
{
    QStringList out;
    for (int i = 0; i < layout.getNumberOfObjects(); ++i) {
        MyAbstractObject *object = layout.getObject(i);
        const int parent = layout.getObjectRoomId(i);
        const MyRoomObject *in = layout.getRoomById(parent);
        const QString where = parent == 0 ? QStringLiteral("-") : (in ? in->getName() : QStringLiteral("?"));
        QString what;
        switch (object->getType()) {
        case MyAbstractObject::KindRoom: what = object->getRoom()->getName(); break;
        case MyAbstractObject::KindIo: what = QStringLiteral("io"); break;
        case MyAbstractObject::KindMemo: what = QStringLiteral("memo"); break;
        case MyAbstractObject::KindZone: what = QStringLiteral("zone"); break;
        default: what = QString::number(object->getType()); break;
        }
        out << what + '@' + where;
    }
    return out;
}

} // namespace

class TestScreenLayoutRules : public QObject {
    Q_OBJECT

private slots:
    // Rows: target (room-like, holds rooms, depth), dragged room-like, a
    // dragged item held rooms, floor-rule flag before, Shift; the place and
    // the flag after.
    void dropTable_data()
    {
        QTest::addColumn<bool>("roomLike");
        QTest::addColumn<bool>("holdsRooms");
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("dragged");
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("rule");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<Place>("place");
        QTest::addColumn<bool>("ruleAfter");
        // object targets: before it, a target holding rooms sets the rule
        QTest::newRow("object on object in room") << false << false << 2 << false << false << false << false
                                                   << Place::BeforeTarget << false;
        QTest::newRow("object on top-level object") << false << false << 0 << false << false << false << false
                                                     << Place::BeforeTarget << false;
        // floor rule: the target holds rooms or an earlier item set it
        QTest::newRow("floor with rooms on floor") << true << true << 0 << true << true << false << false
                                                   << Place::TopLevelAtTarget << true;
        QTest::newRow("floor with rooms on room, rule") << true << false << 1 << true << true << true << false
                                                        << Place::BeforeTarget << true;
        QTest::newRow("room on floor with rooms") << true << true << 0 << true << false << false << false
                                                  << Place::LastChildOfTarget << true;
        QTest::newRow("room on floor with rooms, shift") << true << true << 0 << true << false << false << true
                                                         << Place::TopLevelAtTarget << true;
        QTest::newRow("object on floor with rooms") << true << true << 0 << false << false << false << true
                                                    << Place::LastChildOfTarget << true;
        // room rule: the target holds no rooms
        QTest::newRow("floor with rooms on empty floor") << true << false << 0 << true << true << false << false
                                                         << Place::TopLevelAtTarget << false;
        QTest::newRow("room on room") << true << false << 1 << true << false << false << false
                                      << Place::BeforeTarget << false;
        QTest::newRow("empty floor on empty floor") << true << false << 0 << true << false << false << false
                                                    << Place::LastChildOfTarget << false;
        QTest::newRow("room on empty floor, shift") << true << false << 0 << true << false << false << true
                                                    << Place::TopLevelAtTarget << false;
        QTest::newRow("object on room") << true << false << 1 << false << false << false << false
                                        << Place::LastChildOfTarget << false;
        QTest::newRow("object on empty floor, shift") << true << false << 0 << false << false << false << true
                                                      << Place::TopLevelAtTarget << false;
        // a floor or room never lands under a room
        QTest::newRow("room on object in room") << false << false << 2 << true << false << false << false
                                                << Place::Refused << false;
        QTest::newRow("room on room once the rule is set") << true << false << 1 << true << false << true << false
                                                           << Place::Refused << true;
        QTest::newRow("room on object under floor") << false << false << 1 << true << false << false << false
                                                    << Place::BeforeTarget << false;
    }
    void dropTable()
    {
        QFETCH(bool, roomLike);
        QFETCH(bool, holdsRooms);
        QFETCH(int, depth);
        QFETCH(bool, dragged);
        QFETCH(bool, held);
        QFETCH(bool, rule);
        QFETCH(bool, shift);
        QFETCH(Place, place);
        QFETCH(bool, ruleAfter);
        ScreenLayoutRules::DropTarget target;
        target.roomLike = roomLike;
        target.holdsRooms = holdsRooms;
        target.depth = depth;
        const ScreenLayoutRules::DropDecision d = ScreenLayoutRules::decideDrop(target, dragged, held, rule, shift);
        QCOMPARE(int(d.place), int(place));
        QCOMPARE(d.floorRule, ruleAfter);
    }

    void componentOfIoType_data()
    {
        using C = ScreenLayoutRules::Component;
        QTest::addColumn<int>("typeIo");
        QTest::addColumn<int>("component");
        QTest::newRow("relay") << 1 << int(C::Outputs);
        QTest::newRow("RGBW") << 46 << int(C::Outputs);
        QTest::newRow("push button") << 2 << int(C::Inputs);
        QTest::newRow("device status") << 55 << int(C::Inputs);
        QTest::newRow("analog input") << 57 << int(C::Sensors);
        QTest::newRow("temperature") << 8 << int(C::TempSensors);
        QTest::newRow("LED") << 10 << int(C::Leds);
        QTest::newRow("coloured LED") << 15 << int(C::Leds);
        QTest::newRow("system variable") << 17 << int(C::Variables);
        QTest::newRow("motion sensor") << 34 << int(C::None);
        QTest::newRow("placeholder") << 11 << int(C::None);
        QTest::newRow("past the last type") << 58 << int(C::None);
    }
    void componentOfIoType()
    {
        QFETCH(int, typeIo);
        QFETCH(int, component);
        QCOMPARE(int(ScreenLayoutRules::componentOfIoType(typeIo)), component);
    }

    // The walk writes parents before children, a top-level floor or room as
    // a floor and one under a floor as a room, carries the pictures and the
    // hidden flag, leaves out follower memos and whatever stands under an
    // object, and renumbers the copies.
    void writeHouseItem()
    {
        MyOifManager oif;
        oif.CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0), 0);
        QBaseIo *relay = oif.getModuleList().value(0)->getOutputIo(0);
        QVERIFY(relay);
        QMemoObj group(QMemoObj::MemoMixed);
        QMemoObj follower(QMemoObj::MemoFollower);
        QZoneObj zone;

        HouseItems h;
        QTreeWidgetItem *ground = h.room(nullptr, "Ground", MyRoomObject::TypeRoom, 82, 20);
        QTreeWidgetItem *hall = h.room(ground, "Hall", MyRoomObject::TypeFloor, 127, 81);
        h.rooms.at(1)->setHidden(false);
        h.add(hall, new QNodeData(ScreenLayoutRules::NodeIo, relay, 0), "relay");
        h.add(hall, new QNodeData(ScreenLayoutRules::NodeFollowerMemo, &follower, 0), "followed");
        h.add(hall, new QNodeData(ScreenLayoutRules::NodeMemo, &follower, 0), "follower as memo");
        h.add(ground, new QNodeData(ScreenLayoutRules::NodeMemo, &group, 0), "group");
        QTreeWidgetItem *zoneItem = h.add(ground, new QNodeData(ScreenLayoutRules::NodeZone, &zone, 0), "zone");
        h.room(zoneItem, "lost", MyRoomObject::TypeRoom);
        QTreeWidgetItem *top = h.add(nullptr, new QNodeData(ScreenLayoutRules::NodeZone, &zone, 0), "zone");

        MyHouseLayout layout;
        layout.addnewFloor("old");   // the counter goes on from here
        layout.clear();
        ScreenLayoutRules::writeHouseItem(ground, &layout);
        ScreenLayoutRules::writeHouseItem(top, &layout);
        QCOMPARE(entries(layout), QStringList({"Ground@-", "Hall@Ground", "io@Hall", "memo@Ground", "zone@Ground",
                                               "zone@-"}));
        QCOMPARE(layout.getNumberOfFloor(), 1);
        MyRoomObject *floor = layout.getFloor(0);
        MyRoomObject *room = layout.getRoomByOffset(floor->getId(), 0);
        QCOMPARE(floor->getType(), int(MyRoomObject::TypeFloor));
        QCOMPARE(room->getType(), int(MyRoomObject::TypeRoom));
        QCOMPARE(floor->getId(), 2);
        QCOMPARE(h.rooms.at(0)->getId(), floor->getId());
        QCOMPARE(h.rooms.at(1)->getId(), room->getId());
        QCOMPARE(floor->getPicId(), 82);
        QCOMPARE(room->getPicDbIdx(), 81);
        QVERIFY(floor->isHidden());
        QVERIFY(!room->isHidden());
        delete ground;
        delete top;
    }

    void sensorEntryOf()
    {
        MyOifManager oif;
        oif.CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0), 0);
        QBaseIo *relay = oif.getModuleList().value(0)->getOutputIo(0);
        QZoneObj zone;
        QHorlObj clock(0);
        HouseItems h;
        QScopedPointer<QTreeWidgetItem> io(h.add(nullptr, new QNodeData(relay), "io"));
        QScopedPointer<QTreeWidgetItem> z(h.add(nullptr, new QNodeData(22, &zone, 0), "zone"));
        QScopedPointer<QTreeWidgetItem> c(h.add(nullptr, new QNodeData(16, &clock, 0), "clock"));
        QScopedPointer<MyAbstractObject> a(ScreenLayoutRules::sensorEntryOf(io.data()));
        QScopedPointer<MyAbstractObject> b(ScreenLayoutRules::sensorEntryOf(z.data()));
        QVERIFY(a && a->getIo() == relay);
        QVERIFY(b && b->getZone() == &zone);
        QVERIFY(!ScreenLayoutRules::sensorEntryOf(c.data()));
    }
};

QTEST_MAIN(TestScreenLayoutRules)
#include "tst_screenlayoutrules.moc"
