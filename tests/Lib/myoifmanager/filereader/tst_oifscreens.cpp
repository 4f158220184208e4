#include <QtTest>

#include "IoObj/myabstractobject.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qzoneobj.h"
#include "ModuleObj/myokvo05module.h"
#include "ModuleObj/qokvo02module.h"
#include "filereader/myoiffilereader.h"
#include "globalclass/myhouselayout.h"
#include "globalclass/myroomobject.h"
#include "logcapture.h"
#include "myoifchanges.h"
#include "myoifmanager.h"
#include "oiffilebytes.h"
#include "ovbytes.h"
#include "ovclock.h"
#include "../tst_myoifmanager_fixture.h"

class TestOifScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void ownLayoutsRoundTrip();
    void displayedSensorFollowsANewSerial();
    void defaultLayoutScreenWritesDefaultWords();
    void wrongClassScreenIsSkippedAndReported();
    void hostileChainsEnd();
    void hiddenFloorsAndRoomsComeBack();
    void olderFileShowsEveryFloorAndRoom();
    void screenRoomRecordNamingNoRoomIsSkipped_data();
    void screenRoomRecordNamingNoRoomIsSkipped();
    void aCarriageReturnInARoomNameSavesTheSameTwice();
};

namespace {

constexpr quint32 kOkvo02 = (50u << 24) | 1;
constexpr quint32 kOkvo04 = (55u << 24) | 1;
constexpr quint32 kOkvo05 = (85u << 24) | 1;

// A screen's own layouts as text: each placed object with its room (sorted:
// the file keeps the tree, the byte compare checks the order), the sensor
// page, the clock page.
QStringList describe(MyScreenLayoutSet *screen)
{
    QStringList lines;
    const MyHouseLayout *house = screen->getHouseLayout();
    for (int i = 0; i < house->getNumberOfObjects(); ++i) {
        const MyAbstractObject *o = house->getObject(i);
        const MyRoomObject *in = house->getRoomById(house->getObjectRoomId(i));
        if (!in && house->getObjectRoomId(i) != 0)
            in = house->getFloor(house->getFloorIndex(house->getObjectRoomId(i)));
        lines << QStringLiteral("%1 in %2").arg(o->getNodeText(), in ? in->getName() : QStringLiteral("-"));
    }
    std::sort(lines.begin(), lines.end());
    for (const MyAbstractObject *o : screen->getSensorLayout())
        lines << QStringLiteral("sensor %1").arg(o->getNodeText());
    for (const QHorlObj *clock : screen->getClockLayout())
        lines << QStringLiteral("clock %1").arg(clock->getName());
    return lines;
}

struct Fixture {
    QOkvo02Module *okvo02;
    QOkvo02Module *okvo04;
    MyOkvo05Module *okvo05;
    QZoneObj *zone;
    QHorlObj *clock;
};

Fixture build(MyOifManager &oif)
{
    Fixture f;
    f.okvo02 = QBaseModule::make<QOkvo02Module>(kOkvo02, QVersionNumber(1), QVersionNumber(1));
    f.okvo04 = QBaseModule::make<QOkvo02Module>(kOkvo04, QVersionNumber(1), QVersionNumber(1));
    f.okvo05 = QBaseModule::make<MyOkvo05Module>(kOkvo05, QVersionNumber(2), QVersionNumber(2));
    f.okvo02->setName(QStringLiteral("Kitchen screen"));
    oif.addModule(f.okvo02);
    oif.addModule(f.okvo04);
    oif.addModule(f.okvo05);
    f.zone = oif.addZone();
    f.zone->setName(QStringLiteral("Day zone"));
    f.clock = new QHorlObj(0);
    f.clock->setName(QStringLiteral("Morning"));
    oif.appendClock(f.clock);
    QMemoObj *memo = oif.addMemo(QMemoObj::EnumMemoType(0));
    memo->setName(QStringLiteral("All lights"));

    f.okvo02->setUseDefaultLayout(false);
    MyHouseLayout *house = f.okvo02->getHouseLayout();
    MyRoomObject *floor = house->addnewFloor(QStringLiteral("Ground"));
    MyRoomObject *kitchen = house->addnewRoom(QStringLiteral("Kitchen"), floor->getId());
    MyRoomObject *hall = house->addnewRoom(QStringLiteral("Hall"), floor->getId());
    house->addObject(floor, 0);
    house->addObject(kitchen, floor->getId());
    house->addObject(hall, floor->getId());
    house->addObject(f.okvo04->getIo(4), kitchen->getId());
    house->addObject(f.okvo05->getIo(10), kitchen->getId());
    house->addObject(memo, floor->getId());
    house->addObject(f.zone, 0);
    f.okvo02->setSensorLayout({new MyAbstractObject(f.okvo02->getIo(4)), new MyAbstractObject(f.zone)});
    f.okvo02->setClockLayout({f.clock});

    f.okvo05->setUseDefaultLayout(false);
    MyHouseLayout *own = f.okvo05->getHouseLayout();
    MyRoomObject *upstairs = own->addnewFloor(QStringLiteral("Upstairs"));
    own->addObject(upstairs, 0);
    own->addObject(f.okvo02->getIo(13), upstairs->getId());
    f.okvo05->setSensorLayout({new MyAbstractObject(f.zone)});
    // the home screen shows another module's sensor
    f.okvo05->setDisplayedSensor(static_cast<QTempIo *>(f.okvo02->getSensorIo(0)));
    return f;
}

QList<MyScreenLayoutSet *> screensOf(MyOifManager &oif)
{
    return {dynamic_cast<QOkvo02Module *>(oif.getModuleBySerial(kOkvo02)),
            dynamic_cast<QOkvo02Module *>(oif.getModuleBySerial(kOkvo04)),
            dynamic_cast<MyOkvo05Module *>(oif.getModuleBySerial(kOkvo05))};
}

// Floors and rooms of the installation and of the screens' own layouts,
// hidden and shown, with a touch-screen image on one of each kind.
void hideSome(MyOifManager &oif, const Fixture &f)
{
    MyHouseLayout &house = oif.getHouseLayout();
    MyRoomObject *ground = house.addnewFloor(QStringLiteral("Ground"));
    MyRoomObject *attic = house.addnewFloor(QStringLiteral("Attic"));
    MyRoomObject *kitchen = house.addnewRoom(QStringLiteral("Kitchen"), ground->getId());
    house.addnewRoom(QStringLiteral("Hall"), ground->getId());
    house.addnewRoom(QStringLiteral("Loft"), attic->getId());
    ground->setHidden(true);
    kitchen->setHidden(true);
    kitchen->setImgOkvo05(QStringLiteral("kitchen.png"));

    // Ground with Kitchen and Hall on the OKVO02, and a shown Cellar
    MyHouseLayout *own = f.okvo02->getHouseLayout();
    MyRoomObject *cellar = own->addnewFloor(QStringLiteral("Cellar"));
    own->addObject(cellar, 0);
    own->getFloor(0)->setHidden(true);
    own->getRoomById(own->getRoomIdsOfFloor(own->getFloor(0)->getId()).at(1))->setHidden(true);   // Hall

    MyHouseLayout *upstairs = f.okvo05->getHouseLayout();
    MyRoomObject *bedroom = upstairs->addnewRoom(QStringLiteral("Bedroom"), upstairs->getFloor(0)->getId());
    upstairs->addObject(bedroom, upstairs->getFloor(0)->getId());
    bedroom->setHidden(true);
}

// "name: hidden" or "name: shown" for every floor and room of a layout,
// with its touch-screen image when it has one.
QStringList visibility(const MyHouseLayout &house)
{
    QStringList lines;
    for (const MyRoomObject *room : house.getAllRooms()) {
        QString line = QStringLiteral("%1: %2").arg(room->getName(), room->isHidden() ? "hidden" : "shown");
        if (!room->getImgOkvo05().isEmpty())
            line += QStringLiteral(", ") + room->getImgOkvo05();
        lines << line;
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The file with each parameter record given to `edit`, which may change its
// owner, IO type, IO offset and block, or drop it by answering false.
using RecordEdit = std::function<bool(qint32 &serial, qint32 &ioType, qint32 &ioOffset, QByteArray &block)>;
QByteArray editParamRecords(const QByteArray &file, const RecordEdit &edit)
{
    const QByteArray head = QByteArray::fromHex("00000400") + QByteArray(1, '\0') + QByteArray::fromHex("00000010")
                            + QByteArray("MyParamNgForOif", 16);
    QByteArray out;
    for (const QByteArray &line : file.split('\n')) {
        const QByteArray bytes = QByteArray::fromHex(line.trimmed());
        if (!bytes.startsWith(head)) {
            out += line + '\n';
            continue;
        }
        QDataStream in(bytes.mid(head.size()));
        qint32 version = 0, serial = 0, ioType = 0, ioOffset = 0;
        QByteArray block;
        in >> version >> serial >> ioType >> ioOffset >> block;
        if (!edit(serial, ioType, ioOffset, block))
            continue;
        QByteArray record = head;
        QDataStream(&record, QIODevice::Append) << version << serial << ioType << ioOffset << block;
        out += record.toHex() + "\r\n";
    }
    out.chop(1);   // the split gave an empty last piece after the final line end
    return out;
}

// The file as programs wrote it before floors and rooms could be hidden in
// it: each room's parameters in their first form, the image alone, and no
// parameters of the rooms of a screen's own layout.
QByteArray withoutHiddenFlags(const QByteArray &file)
{
    return editParamRecords(file, [](qint32 &serial, qint32 &ioType, qint32 &, QByteArray &block) {
        if (ioType == 48)
            return false;
        if (quint32(serial) >> 24 == 244) {
            QDataStream params(block);
            qint32 version = 0;
            QByteArray image;
            params >> version >> image;
            block.clear();
            QDataStream(&block, QIODevice::WriteOnly) << qint32(1) << image;
        }
        return true;
    });
}

} // namespace

void TestOifScreens::initTestCase()
{
    MyOifManager::registerMetaTypes();
    OvClock::setFixed(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
}

void TestOifScreens::cleanupTestCase() { OvClock::reset(); }

void TestOifScreens::ownLayoutsRoundTrip()
{
    MyOifManager a;
    const Fixture f = build(a);
    addMaster(a);
    a.createSystemClocks(true);   // as File > New makes them
    QStringList problems;
    const QByteArray first = saveOifBytes(a, &problems);
    QVERIFY(!first.isEmpty());
    QVERIFY(problems.isEmpty());

    MyOifManager b;
    QVERIFY(openOifBytes(b, first));
    const QList<MyScreenLayoutSet *> screens = screensOf(b);
    for (MyScreenLayoutSet *screen : screens)
        QVERIFY(screen);
    auto *okvo02 = static_cast<QOkvo02Module *>(screens.at(0));
    auto *okvo04 = static_cast<QOkvo02Module *>(screens.at(1));
    auto *okvo05 = static_cast<MyOkvo05Module *>(screens.at(2));
    QVERIFY(!okvo02->isUseDefaultLayout());
    QVERIFY(okvo04->isUseDefaultLayout());
    QVERIFY(!okvo05->isUseDefaultLayout());
    QCOMPARE(describe(okvo02), describe(f.okvo02));
    QCOMPARE(describe(okvo05), describe(f.okvo05));
    QVERIFY(describe(okvo04).isEmpty());
    // the reopened objects, not the saved ones
    QCOMPARE(okvo02->getSensorLayout().first()->getIo(), okvo02->getIo(4));
    QCOMPARE(okvo02->getClockLayout().first(), b.getHorlObjList().first());
    QCOMPARE(okvo05->getDisplayedSensor(), okvo02->getSensorIo(0));
    // a room of the screen's tree is also placed in its floor
    const MyHouseLayout *house = okvo02->getHouseLayout();
    const MyRoomObject *floor = house->getFloor(0);
    QCOMPARE(house->getNumberOfRoom(floor->getId()), 2);

    const QByteArray second = saveOifBytes(b);
    QCOMPARE(second, first);
}

// A scan that finds the sensor's module replaced, or the serial assignment,
// gives the module a new serial after the screen's sensor was chosen: the
// file names the sensor by the serial its module has when it is saved.
void TestOifScreens::displayedSensorFollowsANewSerial()
{
    MyOifManager a;
    const Fixture f = build(a);
    constexpr quint32 kReplaced = (kOkvo02 & 0xFF000000u) | 0x4242;
    QVERIFY(MyOifChanges(a).renumberModule(f.okvo02, kReplaced).done);

    MyOifManager b;
    QVERIFY(openOifBytes(b, saveOifBytes(a)));
    auto *okvo02 = dynamic_cast<QOkvo02Module *>(b.getModuleBySerial(kReplaced));
    auto *okvo05 = dynamic_cast<MyOkvo05Module *>(b.getModuleBySerial(kOkvo05));
    QVERIFY(okvo02);
    QVERIFY(okvo05);
    QCOMPARE(okvo05->getDisplayedSensor(), okvo02->getSensorIo(0));
}

void TestOifScreens::defaultLayoutScreenWritesDefaultWords()
{
    MyOifManager a;
    const Fixture f = build(a);
    MyOifFileReader reader(&a);
    QVERIFY(reader.createAllTables(nullptr));
    int offset = 0;
    QVERIFY(f.okvo04->getParamOv2Offset(offset));
    const QByteArray *param = reader.getTables().getItemInOif(OvTableParamTkvo, quint16(offset));
    QVERIFY(param);
    QCOMPARE(param->mid(6, 3), QByteArray("011"));
    QCOMPARE(OvBytes::getLe16(*param, 10), quint16(1));
    QCOMPARE(OvBytes::getLe16(*param, 12), quint16(1));
    QCOMPARE(OvBytes::getLe16(*param, 14), quint16(2));
    // the default display is the first screen record, named as such
    const QByteArray *display = reader.getTables().getItemInOif(OvTableOkvoScreen, 1);
    QVERIFY(display);
    QCOMPARE(display->mid(36, 16), QByteArray("Default display "));
    // the own screen's words name its records
    QVERIFY(f.okvo02->getParamOv2Offset(offset));
    param = reader.getTables().getItemInOif(OvTableParamTkvo, quint16(offset));
    QCOMPARE(int(OvBytes::getLe16(*param, 10)), f.okvo02->getHouseLayout()->getScreenRecordOffset());
    QVERIFY(OvBytes::getLe16(*param, 10) > 1);
    QCOMPARE(int(OvBytes::getLe16(*param, 12)), f.okvo02->getSensorLayoutOv2Offset());
    QCOMPARE(int(OvBytes::getLe16(*param, 14)), f.okvo02->getClockLayoutOv2Offset());
}

void TestOifScreens::wrongClassScreenIsSkippedAndReported()
{
    MyOifManager a;
    // a module of the older screens' code that is no screen, listed first
    a.addModule(QBaseModule::make<FakeModule>((50u << 24) | 9));
    const Fixture f = build(a);
    LogCapture log;
    QStringList problems;
    const QByteArray file = saveOifBytes(a, &problems);
    QVERIFY(!file.isEmpty());
    QVERIFY(log.contains(QStringLiteral("Unable to convert QBaseModule to QOkvo02Module")));
    QVERIFY(!problems.isEmpty());
    // the screens after it still have their layouts in the file
    MyOifManager b;
    QVERIFY(openOifBytes(b, file));
    auto *okvo02 = dynamic_cast<QOkvo02Module *>(b.getModuleBySerial(kOkvo02));
    QVERIFY(okvo02);
    QVERIFY(!okvo02->isUseDefaultLayout());
    QCOMPARE(describe(okvo02), describe(f.okvo02));
}

void TestOifScreens::hostileChainsEnd()
{
    MyOifManager a;
    const Fixture f = build(a);
    MyOifFileReader writer(&a);
    QVERIFY(writer.createAllTables(nullptr));
    // make the sensor page's last entry point back at its first, and a
    // display's first child name the display itself
    qOV2_TableManager &tables = writer.getTables();
    const int sensorFirst = f.okvo02->getSensorLayoutOv2Offset();
    QByteArray *firstEntry = tables.getItemInOif(OvTableOkvoScreenDetail, quint16(sensorFirst));
    QVERIFY(firstEntry);
    QByteArray *second = tables.getItemInOif(OvTableOkvoScreenDetail, OvBytes::getLe16(*firstEntry, 20));
    QVERIFY(second);
    OvBytes::putLe16(*second, 20, quint16(sensorFirst));
    QList<MyAbstractObject *> page = writer.createSensorLayout(sensorFirst);
    QCOMPARE(page.size(), 2);
    qDeleteAll(page);

    // a display whose entry names the display's own record again
    const int display = f.okvo02->getHouseLayout()->getScreenRecordOffset();
    QByteArray loop(24, '\0');
    OvBytes::putU8(loop, 0, 1);
    OvBytes::putU8(loop, 1, 48);
    OvBytes::putLe16(loop, 2, quint16(display));
    const int loopEntry = tables.AddInTable(OvTableOkvoScreenDetail, loop);
    OvBytes::putLe16(*tables.getItemInOif(OvTableOkvoScreen, quint16(display)), 2, quint16(loopEntry));
    MyHouseLayout layout;
    writer.createScreenRoomTree(layout, display);
    QCOMPARE(layout.getNumberOfFloor(), 1);
}

// Hidden floors and rooms come back hidden and shown ones shown, in the
// installation's house layout and in the screens' own layouts, and the file
// read back saves to the same bytes.
void TestOifScreens::hiddenFloorsAndRoomsComeBack()
{
    MyOifManager a;
    const Fixture f = build(a);
    addMaster(a);
    hideSome(a, f);
    a.createSystemClocks(true);   // as File > New makes them
    const QStringList house{"Attic: shown", "Ground: hidden", "Hall: shown", "Kitchen: hidden, kitchen.png",
                            "Loft: shown"};
    const QStringList okvo02{"Cellar: shown", "Ground: hidden", "Hall: hidden", "Kitchen: shown"};
    const QStringList okvo05{"Bedroom: hidden", "Upstairs: shown"};
    QCOMPARE(visibility(a.getHouseLayout()), house);
    QCOMPARE(visibility(*f.okvo02->getHouseLayout()), okvo02);
    QCOMPARE(visibility(*f.okvo05->getHouseLayout()), okvo05);
    LogCapture log;
    const QByteArray first = saveOifBytes(a);
    QVERIFY(!first.isEmpty());

    MyOifManager b;
    QVERIFY(openOifBytes(b, first));
    QVERIFY(!log.containsPart(QStringLiteral("not handled")));
    QVERIFY(!log.containsPart(QStringLiteral("No room found")));
    const QList<MyScreenLayoutSet *> screens = screensOf(b);
    QCOMPARE(visibility(b.getHouseLayout()), house);
    QCOMPARE(visibility(*screens.at(0)->getHouseLayout()), okvo02);
    QCOMPARE(visibility(*screens.at(2)->getHouseLayout()), okvo05);
    QCOMPARE(describe(screens.at(0)), describe(f.okvo02));

    QCOMPARE(saveOifBytes(b), first);
}

// A file written before floors and rooms could be hidden opens with every
// one of them shown, and its room images as they were.
void TestOifScreens::olderFileShowsEveryFloorAndRoom()
{
    MyOifManager a;
    const Fixture f = build(a);
    addMaster(a);
    hideSome(a, f);
    a.createSystemClocks(true);
    const QByteArray older = withoutHiddenFlags(saveOifBytes(a));
    QVERIFY(!older.isEmpty());

    MyOifManager b;
    LogCapture log;
    QVERIFY(openOifBytes(b, older));
    QVERIFY(!log.containsPart(QStringLiteral("not handled")));
    const QList<MyScreenLayoutSet *> screens = screensOf(b);
    QCOMPARE(visibility(b.getHouseLayout()),
             (QStringList{"Attic: shown", "Ground: shown", "Hall: shown", "Kitchen: shown, kitchen.png", "Loft: shown"}));
    QCOMPARE(visibility(*screens.at(0)->getHouseLayout()),
             (QStringList{"Cellar: shown", "Ground: shown", "Hall: shown", "Kitchen: shown"}));
    QCOMPARE(visibility(*screens.at(2)->getHouseLayout()), (QStringList{"Bedroom: shown", "Upstairs: shown"}));
    QCOMPARE(describe(screens.at(0)), describe(f.okvo02));
    // and with nothing hidden it saves in the form it was read in
    QCOMPARE(saveOifBytes(b), older);
}

// A record of a screen's floor or room that names no floor or room of that
// screen's own layout is skipped with a warning: it is given to no other.
void TestOifScreens::screenRoomRecordNamingNoRoomIsSkipped_data()
{
    QTest::addColumn<quint32>("screen");
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("warning");
    QTest::newRow("no such screen record") << kOkvo02 << 999
                                           << "No room found in a screen layout with serial 32000001 at record 999";
    QTest::newRow("screen on the default layout") << kOkvo04 << -1
                                                  << "No room found in a screen layout with serial 37000001 at record";
    QTest::newRow("no such module") << ((50u << 24) | 77) << -1
                                    << "No room found in a screen layout with serial 3200004d at record";
}

void TestOifScreens::screenRoomRecordNamingNoRoomIsSkipped()
{
    QFETCH(quint32, screen);
    QFETCH(int, record);
    QFETCH(QString, warning);
    MyOifManager a;
    const Fixture f = build(a);
    hideSome(a, f);
    a.createSystemClocks(true);
    const QByteArray file = editParamRecords(
        saveOifBytes(a), [screen, record](qint32 &serial, qint32 &ioType, qint32 &ioOffset, QByteArray &) {
            if (ioType == 48 && quint32(serial) == kOkvo02) {
                serial = qint32(screen);
                if (record >= 0)
                    ioOffset = record;
            }
            return true;
        });

    MyOifManager b;
    LogCapture log;
    QVERIFY(openOifBytes(b, file));
    QVERIFY2(log.containsPart(warning), qPrintable(log.messages().join('\n')));
    const QList<MyScreenLayoutSet *> screens = screensOf(b);
    QCOMPARE(visibility(*screens.at(0)->getHouseLayout()),
             (QStringList{"Cellar: shown", "Ground: shown", "Hall: shown", "Kitchen: shown"}));
    QCOMPARE(visibility(*screens.at(2)->getHouseLayout()), (QStringList{"Bedroom: hidden", "Upstairs: shown"}));
    QCOMPARE(visibility(b.getHouseLayout()).filter("hidden").size(), 2);
}

QTEST_GUILESS_MAIN(TestOifScreens)
#include "tst_oifscreens.moc"

// Another writer's room line holding a carriage return inside it (only the
// line's end is one): the touch screens repeat the room's name in their own
// records, which a save writes whole, while the room's line takes a space
// for it. The name is read as the save writes it, so a second save writes
// what the first did.
void TestOifScreens::aCarriageReturnInARoomNameSavesTheSameTwice()
{
    MyOifManager a;
    build(a);
    addMaster(a);
    MyHouseLayout &house = a.getHouseLayout();
    house.addnewRoom(QStringLiteral("Kitchen x"), house.addnewFloor(QStringLiteral("Ground"))->getId());
    QByteArray file = saveOifBytes(a);
    QCOMPARE(file.count("Kitchen x\r\n"), 1);
    file.replace("Kitchen x\r\n", "Kitchen\rx\r\n");

    MyOifManager b;
    QVERIFY(openOifBytes(b, file));
    QCOMPARE(b.getHouseLayout().getAllRooms().last()->getName(), QStringLiteral("Kitchen x"));
    const QByteArray once = saveOifBytes(b);
    MyOifManager c;
    QVERIFY(openOifBytes(c, once));
    QCOMPARE(saveOifBytes(c), once);
}
