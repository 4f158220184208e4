/*
 * Checks what MyOifManager does to screen layouts: the default layout it builds from visibility
 * flags, and the clean-up when something is deleted. Most tests start from an Installation, which
 * holds one manager, a sensor module and three screens, then set flags or fill layouts and read
 * the result back through the manager or the screens. The default layout is only made when
 * createDefaultScreenLayout() is called, so a test that changes a flag must call it again before
 * looking. The last tests look up IOs by layout and by room, and create screens through the
 * manager's own factory call.
 */
#include <QtTest>

#include "IoObj/myabstractobject.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qzoneobj.h"
#include "ModuleObj/myokvo05module.h"
#include "ModuleObj/qokvo02module.h"
#include "globalclass/myroomobject.h"
#include "logcapture.h"
#include "myoifmanager.h"
#include "tst_myoifmanager_fixture.h"
#include "oiftestaccess.h"

class TestOifManagerScreens : public QObject {
    Q_OBJECT
private slots:
    void defaultLayoutFollowsFlags();
    void defaultLayoutFollowsEachChange_data();
    void defaultLayoutFollowsEachChange();
    void deletionCleansEveryScreen();
    void deletionRemovesEveryCopy();
    void zoneLeavesBothLayouts();
    void screenOfTheWrongClass();
    void isInScreenLayout();
    void collectIoInRoom();
    void screensFromTheFactory();
};

namespace {

// A manager with four modules already added: FakeModule with two temperature IOs at positions 0
// and 1, two QOkvo02Module screens and one MyOkvo05Module screen. The raw pointers are shortcuts
// to modules that the manager also holds, and the struct never deletes them itself. A test that
// takes a module out of the manager has to look after it from then on.
struct Installation {
    MyOifManager oif;
    FakeModule *sensors = nullptr;
    QOkvo02Module *okvo02 = nullptr;
    QOkvo02Module *okvo04 = nullptr;
    MyOkvo05Module *okvo05 = nullptr;

    Installation()
    {
        // A serial carries the module type in its top byte and a number below it, so type 24 with
        // number 1 gives 0x18000001. Modules of the same type therefore need different numbers to
        // keep their serials apart.
        sensors = QBaseModule::make<FakeModule>((24u << 24) | 1);
        sensors->addIo(QBaseIoDefs::TypeTempIo);
        sensors->addIo(QBaseIoDefs::TypeTempIo);
        okvo02 = QBaseModule::make<QOkvo02Module>((50u << 24) | 1, QVersionNumber(1), QVersionNumber(1));
        okvo04 = QBaseModule::make<QOkvo02Module>((55u << 24) | 1, QVersionNumber(1), QVersionNumber(1));
        okvo05 = QBaseModule::make<MyOkvo05Module>((85u << 24) | 1, QVersionNumber(1), QVersionNumber(1));
        oif.addModule(sensors);
        oif.addModule(okvo02);
        oif.addModule(okvo04);
        oif.addModule(okvo05);
    }
    // Returns the three screens through their common MyScreenLayoutSet base, so a test can loop
    // over both screen classes. The sensor module is left out because it carries no layouts.
    QList<MyScreenLayoutSet *> screens() const { return {okvo02, okvo04, okvo05}; }
};

} // namespace

// Sets up shown and hidden examples of several kinds of object, builds the default layout once and
// checks where each one landed. IOs, variables and memos are looked for in the house layout, zones
// in the sensor list and clocks in the clock list, while a shown sensor must be in both the house
// layout and the sensor list.
void TestOifManagerScreens::defaultLayoutFollowsFlags()
{
    Installation inst;
    MyOifManager &oif = inst.oif;
    MyRoomObject *floor = oif.getHouseLayout().addnewFloor(QStringLiteral("Ground"));
    MyRoomObject *kitchen = oif.getHouseLayout().addnewRoom(QStringLiteral("Kitchen"), floor->getId());
    QBaseIo *shown = inst.sensors->getIo(0);
    shown->setRoom(kitchen);
    inst.sensors->getIo(1)->setHiddenInHouseLayout(true);
    QVarObj *variable = QBaseIo::make<QVarObj>();
    variable->setHiddenInHouseLayout(false);
    oif.appendVariable(variable);
    // No flag is set on this variable. Its expected absence further down shows that a new variable
    // starts hidden, which is why the one above has to be switched to shown.
    QVarObj *hiddenVariable = QBaseIo::make<QVarObj>();
    oif.appendVariable(hiddenVariable);
    QMemoObj *memo = oif.addMemo(QMemoObj::EnumMemoType(0));
    memo->setVisibleOnScreen(false);
    QZoneObj *zone = oif.addZone();
    zone->setVisibleOnScreen(true);
    QZoneObj *hiddenZone = oif.addZone();
    hiddenZone->setVisibleOnScreen(false);
    QHorlObj *clock = new QHorlObj(0);
    clock->setVisibleOnScreen(true);
    QHorlObj *hiddenClock = new QHorlObj(0);
    hiddenClock->setVisibleOnScreen(false);
    oif.appendClock(clock);
    oif.appendClock(hiddenClock);

    oif.createDefaultScreenLayout();
    MyHouseLayout &house = oif.getHouseLayout();
    QVERIFY(house.findObject(shown));
    // The entry must carry the room set on the IO itself, so the builder has to read getRoom-style
    // data from the IO and not just place everything at the top level.
    QCOMPARE(house.getObjectsOfIo(shown).first().roomId, kitchen->getId());
    QVERIFY(!house.findObject(inst.sensors->getIo(1)));
    QVERIFY(house.findObject(variable));
    QVERIFY(!house.findObject(hiddenVariable));
    QVERIFY(!house.findObject(memo));
    // the screens' buttons and locks are not displayable
    QVERIFY(!house.findObject(inst.okvo05->getIo(0)));
    QVERIFY(!house.findObject(inst.okvo02->getIo(20)));

    QList<MyAbstractObject *> sensors = oif.getSensorList();
    QVERIFY(MyAbstractObject::listHasIo(shown, sensors));
    QVERIFY(!MyAbstractObject::listHasIo(inst.sensors->getIo(1), sensors));
    // Nothing in this test configures IO 4 of the screen, so a screen's own sensor reaches the
    // list without any set-up.
    QVERIFY(MyAbstractObject::listHasIo(inst.okvo02->getIo(4), sensors));
    QVERIFY(MyAbstractObject::listHasZone(zone, sensors));
    QVERIFY(!MyAbstractObject::listHasZone(hiddenZone, sensors));
    QCOMPARE(oif.getClockList(), (QList<QHorlObj *>{clock}));

    // a rebuild starts again rather than adding
    const int objects = house.getNumberOfObjects();
    // Only the counts are kept for the comparison. A rebuild that appended to the earlier result
    // would give larger numbers on the second call.
    const int entries = sensors.size();
    oif.createDefaultScreenLayout();
    QCOMPARE(house.getNumberOfObjects(), objects);
    QCOMPARE(oif.getSensorList().size(), entries);
}

// The default layout is made again on every save: once made, it shows each
// change made since to what it is made from, and only that.
void TestOifManagerScreens::defaultLayoutFollowsEachChange_data()
{
    QTest::addColumn<QString>("change");
    // Each string is both the row name and the value that the test compares against in its if
    // chain, so the two places must be kept in step. A name without a branch there would run
    // exactly like "nothing" and expect no difference.
    for (const char *change : {"nothing", "sensor hidden", "sensor shown", "sensor moved", "variable hidden",
                               "memo shown", "room added", "zone shown", "module added", "module removed"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

// Builds the layout, notes its counts, makes the one change named by the row, builds again and
// compares. The branches only record by how much each count should move; the checks after the
// second build run for every row, so they also show that the objects not concerned stayed as they
// were.
void TestOifManagerScreens::defaultLayoutFollowsEachChange()
{
    QFETCH(QString, change);
    Installation inst;
    MyOifManager &oif = inst.oif;
    MyHouseLayout &house = oif.getHouseLayout();
    MyRoomObject *floor = house.addnewFloor(QStringLiteral("Ground"));
    MyRoomObject *kitchen = house.addnewRoom(QStringLiteral("Kitchen"), floor->getId());
    MyRoomObject *bedroom = house.addnewRoom(QStringLiteral("Bedroom"), floor->getId());
    QBaseIo *shown = inst.sensors->getIo(0);
    QBaseIo *hidden = inst.sensors->getIo(1);
    shown->setRoom(kitchen);
    hidden->setHiddenInHouseLayout(true);
    QVarObj *variable = QBaseIo::make<QVarObj>();
    variable->setHiddenInHouseLayout(false);
    oif.appendVariable(variable);
    QMemoObj *memo = oif.addMemo(QMemoObj::EnumMemoType(0));
    memo->setVisibleOnScreen(false);
    QZoneObj *zone = oif.addZone();
    zone->setVisibleOnScreen(false);
    oif.createDefaultScreenLayout();
    const int objects = house.getNumberOfObjects();
    const int sensors = oif.getSensorList().size();

    // Both differences start at zero, which is already right for "nothing" and for "sensor moved",
    // where an entry changes room but none comes or goes.
    int addedObjects = 0;
    int addedSensors = 0;
    MyRoomObject *attic = nullptr;
    FakeModule *module = nullptr;
    // Holds the module taken out by "module removed" until the end of the test. The lookups after
    // the second build still use pointers to its IOs, so it must not be released earlier.
    QScopedPointer<QBaseModule, QBaseModule::Discard> removed;
    if (change == QLatin1String("sensor hidden")) {
        shown->setHiddenInHouseLayout(true);
        // A shown sensor has one entry in the house layout and one in the sensor list, so hiding
        // it lowers both counts.
        addedObjects = addedSensors = -1;
    } else if (change == QLatin1String("sensor shown")) {
        hidden->setHiddenInHouseLayout(false);
        addedObjects = addedSensors = 1;
    } else if (change == QLatin1String("sensor moved")) {
        shown->setRoom(bedroom);
    } else if (change == QLatin1String("variable hidden")) {
        variable->setHiddenInHouseLayout(true);
        // A variable appears in the house layout only, so the sensor count is expected to stay the
        // same. The memo below behaves likewise.
        addedObjects = -1;
    } else if (change == QLatin1String("memo shown")) {
        memo->setVisibleOnScreen(true);
        addedObjects = 1;
    } else if (change == QLatin1String("room added")) {
        attic = house.addnewRoom(QStringLiteral("Attic"), floor->getId());
        // A room is itself an object of the layout, placed on its floor, so an empty new room
        // still adds one.
        addedObjects = 1;
    } else if (change == QLatin1String("zone shown")) {
        zone->setVisibleOnScreen(true);
        // Showing a zone adds to the sensor list but leaves the number of house objects unchanged.
        addedSensors = 1;
    } else if (change == QLatin1String("module added")) {
        module = QBaseModule::make<FakeModule>((24u << 24) | 2);
        module->addIo(QBaseIoDefs::TypeTempIo);
        oif.addModule(module);
        addedObjects = addedSensors = 1;
    } else if (change == QLatin1String("module removed")) {
        removed.reset(MyOifManagerTestAccess::takeModule(oif, inst.sensors));
        QVERIFY(removed);
        // The module has two IOs, but the second was hidden and had no entry, so the counts drop
        // by one and not by two.
        addedObjects = addedSensors = -1;
    }
    oif.createDefaultScreenLayout();

    QCOMPARE(house.getNumberOfObjects(), objects + addedObjects);
    QCOMPARE(oif.getSensorList().size(), sensors + addedSensors);
    const bool sensorGone = change == QLatin1String("sensor hidden") || change == QLatin1String("module removed");
    QCOMPARE(house.findObject(shown) != nullptr, !sensorGone);
    QCOMPARE(MyAbstractObject::listHasIo(shown, oif.getSensorList()), !sensorGone);
    // With the sensor gone, the list of its entries would be empty, and first() must not be called
    // on an empty QList.
    if (!sensorGone)
        QCOMPARE(house.getObjectsOfIo(shown).first().roomId,
                 (change == QLatin1String("sensor moved") ? bedroom : kitchen)->getId());
    const bool hiddenShown = change == QLatin1String("sensor shown");
    QCOMPARE(house.findObject(hidden) != nullptr, hiddenShown);
    QCOMPARE(MyAbstractObject::listHasIo(hidden, oif.getSensorList()), hiddenShown);
    QCOMPARE(house.findObject(variable) != nullptr, change != QLatin1String("variable hidden"));
    QCOMPARE(house.findObject(memo) != nullptr, change == QLatin1String("memo shown"));
    QCOMPARE(MyAbstractObject::listHasZone(zone, oif.getSensorList()), change == QLatin1String("zone shown"));
    if (attic) {
        // The attic counts as placed only if the floor holds an entry of kind KindRoom that points
        // at this very room. The kind is tested first, so getRoom() is asked only of room entries.
        bool placed = false;
        for (const sLayoutObject &e : house.getObjectsInRoom(floor->getId()))
            placed = placed || (e.object->getType() == MyAbstractObject::KindRoom && e.object->getRoom() == attic);
        QVERIFY(placed);
    }
    if (module) {
        QVERIFY(house.findObject(module->getIo(0)));
        QVERIFY(MyAbstractObject::listHasIo(module->getIo(0), oif.getSensorList()));
    }
}

// Puts the same IO, variable and memo on all three screens, deletes each through the manager and
// expects none left anywhere. One screen is set to use the default layout, which must not exempt
// its own stored layout from the clean-up.
void TestOifManagerScreens::deletionCleansEveryScreen()
{
    Installation inst;
    QBaseIo *io = inst.sensors->getIo(0);
    QVarObj *variable = QBaseIo::make<QVarObj>();
    inst.oif.appendVariable(variable);
    QMemoObj *memo = inst.oif.addMemo(QMemoObj::EnumMemoType(0));
    // a screen showing the default layout still keeps its own for later
    inst.okvo04->setUseDefaultLayout(true);
    inst.okvo02->setUseDefaultLayout(false);
    inst.okvo05->setUseDefaultLayout(false);
    for (MyScreenLayoutSet *screen : inst.screens()) {
        screen->getHouseLayout()->addObject(io, 0);
        screen->getHouseLayout()->addObject(variable, 0);
        screen->getHouseLayout()->addObject(memo, 0);
        // Every screen gets a new wrapper around the same IO, so no two sensor layouts share one
        // MyAbstractObject.
        screen->setSensorLayout({new MyAbstractObject(io)});
    }
    inst.oif.deleteFromScreen(io);
    QVERIFY(inst.oif.deleteFromScreen(variable));
    QVERIFY(inst.oif.deleteFromScreen(memo));
    for (MyScreenLayoutSet *screen : inst.screens()) {
        QVERIFY(!screen->getHouseLayout()->findObject(io));
        QVERIFY(!screen->getHouseLayout()->findObject(variable));
        QVERIFY(!screen->getHouseLayout()->findObject(memo));
        QVERIFY(screen->getSensorLayout().isEmpty());
    }
}

// Covers objects that occur more than once. The first sensor is listed twice with another between
// its copies, and the clock is on one screen twice and on a second screen once, so a removal that
// stopped at the first match would leave something behind.
void TestOifManagerScreens::deletionRemovesEveryCopy()
{
    Installation inst;
    QBaseIo *first = inst.sensors->getIo(0);
    QBaseIo *second = inst.sensors->getIo(1);
    QHorlObj *clock = new QHorlObj(0);
    inst.oif.appendClock(clock);
    inst.okvo05->setSensorLayout({new MyAbstractObject(first), new MyAbstractObject(second),
                                  new MyAbstractObject(first)});
    inst.okvo05->setClockLayout({clock, clock});
    inst.okvo02->setClockLayout({clock});
    inst.okvo05->getHouseLayout()->addObject(first, 0);
    inst.okvo05->getHouseLayout()->addObject(first, 0);
    // deleteFromScreen() is overloaded by pointer type, and the cast names the module version. It
    // has to remove the entries of all the module's IOs, here three sensor entries for two IOs.
    QVERIFY(inst.oif.deleteFromScreen(static_cast<QBaseModule *>(inst.sensors)));
    QVERIFY(inst.okvo05->getSensorLayout().isEmpty());
    QVERIFY(!inst.okvo05->getHouseLayout()->findObject(first));
    // deleting the clock takes it off every page it is on
    QVERIFY(inst.oif.deleteClock(clock));
    QVERIFY(inst.okvo05->getClockLayout().isEmpty());
    QVERIFY(inst.okvo02->getClockLayout().isEmpty());
}

// A zone can sit in the house layout and in the sensor layout, and one deletion must clear both.
// The second zone is there to show that only the matching entry goes: each sensor layout shrinks
// from two entries to one.
void TestOifManagerScreens::zoneLeavesBothLayouts()
{
    Installation inst;
    QZoneObj *zone = inst.oif.addZone();
    QZoneObj *other = inst.oif.addZone();
    for (MyScreenLayoutSet *screen : inst.screens()) {
        screen->getHouseLayout()->addObject(zone, 0);
        screen->setSensorLayout({new MyAbstractObject(zone), new MyAbstractObject(other)});
    }
    QVERIFY(inst.oif.deleteFromScreen(zone));
    for (MyScreenLayoutSet *screen : inst.screens()) {
        QVERIFY(!screen->getHouseLayout()->findObject(zone));
        QCOMPARE(screen->getSensorLayout().size(), 1);
        QVERIFY(MyAbstractObject::listHasZone(other, screen->getSensorLayout()));
    }
}

// A module is taken for a screen by its type code and then cast to the class. When the cast fails,
// the manager logs it and carries on, so the real screen is still cleaned.
void TestOifManagerScreens::screenOfTheWrongClass()
{
    Installation inst;
    // a module of a screen's type code that is not a screen
    FakeModule *impostor = QBaseModule::make<FakeModule>((55u << 24) | 9);
    inst.oif.addModule(impostor);
    QBaseIo *io = inst.sensors->getIo(0);
    inst.okvo05->setSensorLayout({new MyAbstractObject(io)});
    LogCapture log;
    inst.oif.deleteFromScreen(io);
    QVERIFY(log.contains(QStringLiteral("Unable to convert QBaseModule to QOkvo02Module")));
    QVERIFY(inst.okvo05->getSensorLayout().isEmpty());
}

// An object counts as being on a screen when it is in the screen's own layout, even while that
// screen is set to use the default one. The first check runs before anything is placed, and the
// last one asks about a neighbouring IO that never was.
void TestOifManagerScreens::isInScreenLayout()
{
    Installation inst;
    QBaseIo *io = inst.sensors->getIo(0);
    QVERIFY(!inst.oif.isInScreenLayout(io));
    inst.okvo05->setUseDefaultLayout(true);
    inst.okvo05->getHouseLayout()->addObject(io, 0);
    QVERIFY(inst.oif.isInScreenLayout(io));
    QVERIFY(!inst.oif.isInScreenLayout(inst.sensors->getIo(1)));
}

void TestOifManagerScreens::collectIoInRoom()
{
    Installation inst;
    MyRoomObject *floor = inst.oif.getHouseLayout().addnewFloor(QStringLiteral("Ground"));
    MyRoomObject *hall = inst.oif.getHouseLayout().addnewRoom(QStringLiteral("Hall"), floor->getId());
    MyRoomObject *empty = inst.oif.getHouseLayout().addnewRoom(QStringLiteral("Attic"), floor->getId());
    inst.sensors->getIo(1)->setRoom(hall);
    inst.okvo05->getIo(10)->setRoom(hall);
    // The two temperature IOs occupy offsets 0 and 1, so the empty position is offset 2, the
    // number expected in the log. The collection must report it and go on to the next module.
    inst.sensors->addEmptyPosition();
    LogCapture log;
    // Comparing lists also fixes the order: the sensor module was added before the screen, so its
    // IO comes first.
    QCOMPARE(inst.oif.collectIoInRoom(*hall), (QList<QBaseIo *>{inst.sensors->getIo(1), inst.okvo05->getIo(10)}));
    QVERIFY(log.containsPart(QStringLiteral("IO @ offset 2 of module")));
    QVERIFY(inst.oif.collectIoInRoom(*empty).isEmpty());
}

// The menu adds a screen with the virtual version: it must stay virtual, not
// become a real screen of firmware 0.0.0 that the updater would offer.
void TestOifManagerScreens::screensFromTheFactory()
{
    MyOifManager oif;
    // Each code goes through the same steps. For 50, the serial to look up is 0x32000003, made
    // from the code and the number 3 passed to the factory.
    for (int code : {50, 55, 85}) {
        const auto type = QBaseModuleDefs::ModuleType(code);
        QVERIFY(oif.CreateModuleItem(type, 3, QOkvo02Module::createVirtualVersion()));
        QBaseModule *module = oif.getModuleBySerial((quint32(code) << 24) | 3);
        QVERIFY(module);
        QCOMPARE(int(module->getModuleType()), code);
        QVERIFY(module->isVirtualModule());
        QVERIFY(!module->isFtpUpdatable());
    }
    // The type code alone does not prove which class was created, so the casts check it: 85 must
    // give a MyOkvo05Module, although the version passed in came from QOkvo02Module, and 55 a
    // QOkvo02Module.
    QVERIFY(dynamic_cast<MyOkvo05Module *>(oif.getModuleBySerial((85u << 24) | 3)));
    QVERIFY(dynamic_cast<QOkvo02Module *>(oif.getModuleBySerial((55u << 24) | 3)));
}

QTEST_GUILESS_MAIN(TestOifManagerScreens)
#include "tst_oifmanagerscreens.moc"
