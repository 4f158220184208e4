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
    void defaultLayoutScreenWritesDefaultWords();
    void wrongClassScreenIsSkippedAndReported();
    void hostileChainsEnd();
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
    f.okvo02 = new QOkvo02Module(kOkvo02, QVersionNumber(1), QVersionNumber(1));
    f.okvo04 = new QOkvo02Module(kOkvo04, QVersionNumber(1), QVersionNumber(1));
    f.okvo05 = new MyOkvo05Module(kOkvo05, QVersionNumber(2), QVersionNumber(2));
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
    a.addModule(new FakeModule((50u << 24) | 9));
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

QTEST_GUILESS_MAIN(TestOifScreens)
#include "tst_oifscreens.moc"
