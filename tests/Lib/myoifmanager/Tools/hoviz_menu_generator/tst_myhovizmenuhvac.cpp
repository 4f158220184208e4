/*
 * Checks the air conditioner page, which is built from a single tile linked to the temperature
 * sensor of a MyAircoModbusModule. From that sensor the page reaches the module and its fan,
 * louvre and status IOs, and it stays empty if one of them is missing. The shared fixture prepares
 * the screen module and the sensor. Tests then build a page, change an IO and call
 * updatetFrameData on one frame, since the text given at build time can differ from the refreshed
 * one. The last test covers the tile on the main page and the links between both pages.
 */
#include <QtTest>

#include "IoObj/mydevicestatusio.h"
#include "IoObj/myfanio.h"
#include "IoObj/myswingio.h"
#include "IoObj/qhovizoutio.h"
#include "IoObj/qtempio.h"
#include "ModuleObj/myaircomodbusmodule.h"
#include "ModuleObj/qjemvot02module.h"
#include "Tools/hoviz_menu_generator/myhovizmenuhvac.h"
#include "Tools/hoviz_menu_generator/myhovizmenumain.h"
#include "Tools/hoviz_menu_generator/myhovizmenugenerator.h"
#include "Tools/hoviz_menu_generator/myhovizscreenlayout.h"
#include "hovizpages.h"
#include "logcapture.h"
#include "oiftestaccess.h"

using namespace HovizPages;

namespace {
constexpr quint32 kAirco = 0x5A000001;

// The casts here are unchecked: they rely on the kind asked for matching the class. A kind the
// module does not have must not be dereferenced.
QTempIo *sensorOf(MyAircoModbusModule &a) { return static_cast<QTempIo *>(a.getIoOfKind(QBaseIoDefs::TypeTempIo, 0)); }
MyFanIo *fanOf(MyAircoModbusModule &a) { return static_cast<MyFanIo *>(a.getIoOfKind(QBaseIoDefs::TypeFanIo, 0)); }
MyDeviceStatusIo *statusOf(MyAircoModbusModule &a)
{
    return static_cast<MyDeviceStatusIo *>(a.getIoOfKind(QBaseIoDefs::TypeDeviceStatusIo, 0));
}

// An LCD push button whose only tile is the air conditioner's sensor, in
// Auto regulation at 21.5 °C with set points 20 / 26.
struct Fixture {
    // Members are initialised in the order of declaration. The two references below call make on
    // this object, so it has to come first, and it is destroyed last.
    LocalObjects local;
    QJemvot02Module &lcd = local.make<QJemvot02Module>(0x29000301, QVersionNumber(3));
    MyAircoModbusModule &airco = local.make<MyAircoModbusModule>(kAirco, QVersionNumber(1));

    Fixture()
    {
        // Without a picture list the lookups by name could not tell one picture from another, so
        // it is filled before a page is built.
        lcd.setPictureList(pictures(MyHovizMenuHvac::getImageNameList()));
        // Tile 0 gets type 10 and the other five get 0, so no default output adds a page of its
        // own.
        for (int i = 0; i < 6; ++i)
            tile(lcd, i)->setHovizOutType(i == 0 ? 10 : 0);
        QTempIo *sensor = sensorOf(airco);
        sensor->setTemperature(21.5);
        sensor->setModeRegul(5);
        // The measured 21.5 and the set points 20 and 26 all differ, so a text shows which value
        // it was made from.
        sensor->setHeatSetPoint(20);
        sensor->setCoolSetPoint(26);
        tile(lcd, 0)->setLinkedIo(sensor);
    }
    int picture(const char *name) const { return lcd.findPictureByName(QLatin1String(name), false); }
};

// The fixed UTC time keeps the item independent of the clock and time zone of the machine.
MyEventLogItem statusItem(MyEventLogItem::LevelStatus level, const QByteArray &data)
{
    MyEventLogItem item;
    item.setLevel(level);
    item.setData(data);
    item.setTime(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
    return item;
}
} // namespace

// A slot whose name ends in _data is not a test: Qt Test calls it to fill the table for the slot
// of the same name.
class TestMyHovizMenuHvac : public QObject
{
    Q_OBJECT
private slots:
    void pageFrames();
    void missingPartsGiveAnEmptyPage_data();
    void missingPartsGiveAnEmptyPage();
    void temperatureFrameFollowsTheAccuracyFlag();
    void autoModeSetPoint();
    void fanSpeedTexts();
    void statusLine();
    void buttonsLockedInOffAndFrost();
    void refreshNeedsItsIo();
    void tileAndGenerator();
};

void TestMyHovizMenuHvac::pageFrames()
{
    Fixture f;
    int counter = 3;
    // The page adds twelve frames, so the counter goes from 3 to 15 and the ids are 4 to 15.
    MyHovizMenuHvac page(counter, &f.lcd, tile(f.lcd, 0));
    QCOMPARE(page.getType(), 10);
    QCOMPARE(counter, 15);
    // Frames are numbered in the order they are added, which is not the order of the function
    // numbers: 46 comes before 45, and 49 after 51.
    const QList<int> functions{41, 42, 43, 44, 46, 45, 47, 48, 50, 51, 49, 52};
    const QList<QPair<int, MyHovizMenu::FramePtr>> frames = page.getFrameList();
    // Must stay before the loop: a failed comparison leaves the test, so the loop cannot read past
    // the end of the expected list.
    QCOMPARE(frames.size(), functions.size());
    for (int i = 0; i < frames.size(); ++i) {
        QCOMPARE(frames.at(i).first, 4 + i);
        QCOMPARE(frames.at(i).second->getFunction(), functions.at(i));
        QCOMPARE(frames.at(i).second->getMenuType(), 10);
    }
    // Frame 41 shows no IO state. The others are linked to the IO they display, which a refresh
    // later relies on.
    QCOMPARE(frameOf(page, 41)->getLinkedIo(), static_cast<QBaseIo *>(nullptr));
    QCOMPARE(frameOf(page, 44)->getLinkedIo(), static_cast<QBaseIo *>(fanOf(f.airco)));
    QCOMPARE(frameOf(page, 45)->getLinkedIo(), f.airco.getIoOfKind(QBaseIoDefs::TypeSwingIo, 0));
    QCOMPARE(frameOf(page, 52)->getLinkedIo(), static_cast<QBaseIo *>(statusOf(f.airco)));
    QCOMPARE(frameOf(page, 44)->getImgFatOffset(), f.picture("hvac_10_fan_crop"));
    QCOMPARE(frameOf(page, 45)->getImgFatOffset(), f.picture("hvac_08_swing"));
    QCOMPARE(frameOf(page, 47)->getImgFatOffset(), f.picture("hvac_06_moins"));
    QCOMPARE(frameOf(page, 50)->getImgFatOffset(), f.picture("hvac_07_plus"));
    // Frame 46 shows text and has no picture, which is stored as offset 0.
    QCOMPARE(frameOf(page, 46)->getImgFatOffset(), 0);
    // pictures 50 high over touch areas 74 high
    QCOMPARE(frameOf(page, 47)->getSize(), QSize(69, 50));
    QCOMPARE(frameOf(page, 48)->getSize(), QSize(98, 74));
    QCOMPARE(frameOf(page, 52)->getPosition(), QPoint(1, 215));
    QCOMPARE(frameOf(page, 44)->getTextAlign(), 0x41);
    QCOMPARE(frameOf(page, 44)->getImgAlign(), 0x21);
    QCOMPARE(frameOf(page, 44)->getText(), MyFanIo::getSpeedText(fanOf(f.airco)->getSpeed()));
    // The louvres have not reported a position yet, so the page shows the text for 0xFF.
    QCOMPARE(frameOf(page, 45)->getText(), MySwingIo::getPositionText(0xFF));
}

void TestMyHovizMenuHvac::missingPartsGiveAnEmptyPage_data()
{
    QTest::addColumn<int>("missing");
    QTest::addColumn<QString>("message");
    // The tile has to point at the sensor. Linking it to the fan ends in the fan message even
    // though the module does have a fan.
    QTest::newRow("linked to the fan") << int(QBaseIoDefs::TypeFanIo) << "fanIo null";
    QTest::newRow("no louvres") << int(QBaseIoDefs::TypeSwingIo) << "swingIo null";
    QTest::newRow("no status IO") << int(QBaseIoDefs::TypeDeviceStatusIo) << "statusIo null";
    // A sensor that belongs to no module gives the page no way to reach the fan, louvres and
    // status.
    QTest::newRow("sensor elsewhere") << int(QBaseIoDefs::TypeTempIo) << "fanModule null";
}

void TestMyHovizMenuHvac::missingPartsGiveAnEmptyPage()
{
    QFETCH(int, missing);
    QFETCH(QString, message);
    Fixture f;
    // Held for the whole test, because in one row the tile is linked to it.
    LocalIo<QTempIo> looseSensorHeld(nullptr, 0);
    QTempIo &looseSensor = *looseSensorHeld;
    // Two rows relink the tile and the other two take an IO out of the module. An IO taken out is
    // no longer owned by the module, so it has to be discarded here.
    if (missing == QBaseIoDefs::TypeFanIo)
        tile(f.lcd, 0)->setLinkedIo(fanOf(f.airco));
    else if (missing == QBaseIoDefs::TypeTempIo)
        tile(f.lcd, 0)->setLinkedIo(&looseSensor);
    else
        QBaseIo::discard(MyOifManagerTestAccess::takeDynamicIo(f.airco, f.airco.getIoOfKind(quint32(missing), 0)));
    // The capture starts just before the build, so messages from the fixture cannot satisfy the
    // check.
    LogCapture log;
    int counter = -1;
    MyHovizMenuHvac page(counter, &f.lcd, tile(f.lcd, 0));
    QVERIFY2(log.contains(QStringLiteral("MyHovizMenuHvac ") + message), qPrintable(log.messages().join(QLatin1Char('|'))));
    QCOMPARE(page.getType(), 10);
    QVERIFY(page.getFrameList().isEmpty());
    // No ids may be used up by a page that was not built.
    QCOMPARE(counter, -1);
}

void TestMyHovizMenuHvac::temperatureFrameFollowsTheAccuracyFlag()
{
    Fixture f;
    QTempIo *sensor = sensorOf(f.airco);
    sensor->setModeRegul(1);
    int counter = -1;
    MyHovizMenuHvac page(counter, &f.lcd, tile(f.lcd, 0));
    const MyHovizMenu::FramePtr temperature = frameOf(page, 46);
    // A new page shows the measured 21.5 whatever the accuracy flag says.
    QCOMPARE(temperature->getText(), QStringLiteral("21.5°C"));
    sensor->setHighAccuracy(true);
    // With the flag on, the refresh makes the same 21.5 again and reports no change. With it off,
    // the text becomes 20.0, the same number as the heating set point.
    QVERIFY(!MyHovizMenuHvac::updatetFrameData(temperature, &f.lcd));
    sensor->setHighAccuracy(false);
    QVERIFY(MyHovizMenuHvac::updatetFrameData(temperature, &f.lcd));
    QCOMPARE(temperature->getText(), QStringLiteral("20.0°C"));
}

void TestMyHovizMenuHvac::autoModeSetPoint()
{
    Fixture f;
    int counter = -1;
    MyHovizMenuHvac page(counter, &f.lcd, tile(f.lcd, 0));
    const MyHovizMenu::FramePtr setPoint = frameOf(page, 49);
    // In mode 5 a new page has a placeholder here, and the first refresh puts in the heating set
    // point. The set point therefore stays blank until a refresh has run.
    QCOMPARE(setPoint->getText(), QStringLiteral("-.-°C"));
    QVERIFY(MyHovizMenuHvac::updatetFrameData(setPoint, &f.lcd));
    QCOMPARE(setPoint->getText(), QStringLiteral("20.0°C"));

    sensorOf(f.airco)->setModeRegul(3);
    // The counter is shared with the page above, which ended at 11, so this page gets the ids 12
    // to 23. Its mode 3 text has cooling first.
    MyHovizMenuHvac mixed(counter, &f.lcd, tile(f.lcd, 0));
    QCOMPARE(frameOf(mixed, 49)->getText(), QStringLiteral("26.0°C-20.0°C"));
}

void TestMyHovizMenuHvac::fanSpeedTexts()
{
    Fixture f;
    MyFanIo *fan = fanOf(f.airco);
    // Set before the build, so the constructor itself meets the unknown speed. The second half
    // accepts a fan that already had this value.
    QVERIFY(fan->setSpeed(0xFF) || fan->getSpeed() == 0xFF);
    int counter = -1;
    MyHovizMenuHvac page(counter, &f.lcd, tile(f.lcd, 0));
    const MyHovizMenu::FramePtr speed = frameOf(page, 44);
    QCOMPARE(speed->getText(), QStringLiteral("Unknown"));
    QVERIFY(!MyHovizMenuHvac::updatetFrameData(speed, &f.lcd));
    QCOMPARE(speed->getText(), QStringLiteral("Unknown"));

    // 0xFE stands for automatic speed and 0 for off. Each step differs from the one before, so the
    // text has to change every time.
    const QList<QPair<quint8, QString>> cases{{0xFE, "Auto"}, {3, "Speed 3"}, {0, "Off"}};
    for (const auto &c : cases) {
        fan->setSpeed(c.first);
        // The result of setSpeed is ignored above, so this confirms that the fan took the value
        // before its text is compared.
        QCOMPARE(fan->getSpeed(), c.first);
        MyHovizMenuHvac::updatetFrameData(speed, &f.lcd);
        QCOMPARE(speed->getText(), c.second);
    }
    // The two helpers treat null differently: no fan gives a dash, no louvre IO gives the text of
    // position 0.
    QCOMPARE(MyHovizMenuHvac::fanSpeedText(nullptr), QStringLiteral("-"));
    QCOMPARE(MyHovizMenuHvac::swingText(nullptr), MySwingIo::getPositionText(0));
}

void TestMyHovizMenuHvac::statusLine()
{
    Fixture f;
    MyDeviceStatusIo *status = statusOf(f.airco);
    // The length is passed because the data contains a zero byte: 2 characters, the zero and 4
    // more make 7. The text must stop at the zero and give E4.
    status->setStatusItem(statusItem(MyEventLogItem::LvlWarning, QByteArray("E4\0junk", 7)));
    int counter = -1;
    MyHovizMenuHvac page(counter, &f.lcd, tile(f.lcd, 0));
    const MyHovizMenu::FramePtr line = frameOf(page, 52);
    QCOMPARE(line->getText(), QStringLiteral("E4"));

    // The data is the same as before, so it is the normal level alone that empties the line.
    status->setStatusItem(statusItem(MyEventLogItem::LvlNormal, QByteArray("E4\0junk", 7)));
    QVERIFY(MyHovizMenuHvac::updatetFrameData(line, &f.lcd));
    QCOMPARE(line->getText(), QString());

    // no terminator: every byte, read as UTF-8
    status->setStatusItem(statusItem(MyEventLogItem::LvlCritical, QByteArray("Filtre à nettoyer")));
    QCOMPARE(MyHovizMenuHvac::statusText(status), QStringLiteral("Filtre à nettoyer"));
    // Empty data gives an empty line even at the critical level.
    status->setStatusItem(statusItem(MyEventLogItem::LvlCritical, QByteArray()));
    QCOMPARE(MyHovizMenuHvac::statusText(status), QString());
}

void TestMyHovizMenuHvac::buttonsLockedInOffAndFrost()
{
    Fixture f;
    QTempIo *sensor = sensorOf(f.airco);
    int counter = -1;
    MyHovizMenuHvac page(counter, &f.lcd, tile(f.lcd, 0));
    // A button is made of two frames, a picture that is drawn and an area that can be pressed.
    // Both have to be locked and released together, or a button would be visible without working
    // or the reverse.
    const MyHovizMenu::FramePtr minus = frameOf(page, 47);
    const MyHovizMenu::FramePtr plusArea = frameOf(page, 51);
    sensor->setModeRegul(0);
    QVERIFY(MyHovizMenuHvac::updatetFrameData(minus, &f.lcd));
    QVERIFY(MyHovizMenuHvac::updatetFrameData(plusArea, &f.lcd));
    QCOMPARE(minus->getCaps(), 0);
    QCOMPARE(plusArea->getCaps(), 0);
    // Leaving mode 0 gives each frame its own capability back, not the same one for both.
    sensor->setModeRegul(2);
    QVERIFY(MyHovizMenuHvac::updatetFrameData(minus, &f.lcd));
    QVERIFY(MyHovizMenuHvac::updatetFrameData(plusArea, &f.lcd));
    QCOMPARE(minus->getCaps(), int(MyHovizFrame::CapDrawn));
    QCOMPARE(plusArea->getCaps(), int(MyHovizFrame::CapPressable));
}

void TestMyHovizMenuHvac::refreshNeedsItsIo()
{
    Fixture f;
    int counter = -1;
    MyHovizMenuHvac page(counter, &f.lcd, tile(f.lcd, 0));
    // The page was built in mode 5, so there is a new text to write. A false result below then
    // comes from the missing frame, IO or module and not from an unchanged value.
    sensorOf(f.airco)->setModeRegul(2);
    QVERIFY(!MyHovizMenuHvac::updatetFrameData(frameOf(page, 41), &f.lcd));
    QVERIFY(!MyHovizMenuHvac::updatetFrameData(MyHovizMenu::FramePtr(), &f.lcd));
    QVERIFY(!MyHovizMenuHvac::updatetFrameData(frameOf(page, 43), nullptr));
    // a frame pointing at a foreign IO is left as it is
    const MyHovizMenu::FramePtr mode = frameOf(page, 43);
    const QString before = mode->getText();
    // The fan is a valid IO of the wrong class for the mode frame, so the refresh must give up
    // before writing the text.
    mode->setLinkedIo(fanOf(f.airco));
    QVERIFY(!MyHovizMenuHvac::updatetFrameData(mode, &f.lcd));
    QCOMPARE(mode->getText(), before);
    mode->setLinkedIo(sensorOf(f.airco));
    // True shows that the new mode was still waiting to be written, so the refused call had not
    // touched the frame.
    QVERIFY(MyHovizMenuHvac::updatetFrameData(mode, &f.lcd));
    QCOMPARE(mode->getText(), MyHovizMenuHvac::regulationModeText(sensorOf(f.airco)));
}

void TestMyHovizMenuHvac::tileAndGenerator()
{
    Fixture f;
    // Puts a second tile in use. A screen with one thermostat tile alone gets no main page, and
    // this test needs one.
    tile(f.lcd, 1)->setHovizOutType(1);
    const QSharedPointer<MyHovizScreenLayout> layout = MyHovizMenuGenerator::generateScreenLayout(&f.lcd);
    QVERIFY(layout);
    // Pages are stored by type and then by IO: type 10 under the sensor, and the main page, type
    // 11, under null because it belongs to no single IO.
    const MyHovizScreenLayout::MenuPtr hvac = layout->getFunctionMenuList().value(10).value(sensorOf(f.airco));
    QVERIFY(hvac);
    QCOMPARE(hvac->getFrameList().size(), 12);
    const MyHovizScreenLayout::MenuPtr main = layout->getFunctionMenuList().value(11).value(nullptr);
    QVERIFY(main);

    MyHovizMenu::FramePtr tileFrame;
    for (const auto &entry : main->getFrameList()) {
        // The tile is recognised by the page type it opens, since its id depends on the order of
        // generation.
        if (entry.second->getMenuType() == 10)
            tileFrame = entry.second;
    }
    QVERIFY(tileFrame);
    // A new tile starts with the off picture even though the sensor is in mode 5. The real icon
    // comes with the first refresh.
    QCOMPARE(tileFrame->getImgFatOffset(), f.picture("hvac_01_off"));
    // The links have to work both ways: the tile opens the air conditioner page, and a frame of
    // that page leads back to the main one.
    QCOMPARE(layout->getMenuBehindFrame(tileFrame), hvac);
    QCOMPARE(layout->getMenuBehindFrame(frameOf(*hvac, 46)), main);

    sensorOf(f.airco)->setModeRegul(6);
    sensorOf(f.airco)->setHighAccuracy(false);
    // One call updates the picture and the text of the tile. The accuracy flag picks the number as
    // it does on the page: 20.0 when off, the measured 21.5 when on.
    QVERIFY(MyHovizMenuHvac::updatetFrameData(tileFrame, &f.lcd));
    QCOMPARE(tileFrame->getImgFatOffset(), f.picture("hvac_05_dry"));
    QCOMPARE(tileFrame->getText(), QStringLiteral("20.0°C"));
    sensorOf(f.airco)->setHighAccuracy(true);
    QVERIFY(MyHovizMenuHvac::updatetFrameData(tileFrame, &f.lcd));
    QCOMPARE(tileFrame->getText(), QStringLiteral("21.5°C"));

    // Modes 3 and 0 share the off icon, so the icon alone does not tell them apart.
    const QList<QPair<int, const char *>> icons{{1, "hvac_02_heat"}, {2, "hvac_03_cool"}, {5, "hvac_04_auto"},
                                                {7, "hvac_09_fan"},  {3, "hvac_01_off"},  {0, "hvac_01_off"}};
    for (const auto &c : icons) {
        sensorOf(f.airco)->setModeRegul(c.first);
        QCOMPARE(MyHovizMenuHvac::iconName(sensorOf(f.airco)), QLatin1String(c.second));
    }
    QCOMPARE(MyHovizMenuHvac::iconName(nullptr), QStringLiteral("hvac_01_off"));
}

QTEST_GUILESS_MAIN(TestMyHovizMenuHvac)
#include "tst_myhovizmenuhvac.moc"
