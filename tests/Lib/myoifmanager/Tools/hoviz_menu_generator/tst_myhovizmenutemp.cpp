/*
 * Checks the thermostat page and the layout a module builds around it. Most tests link a prepared
 * QTempIo to tile 0, build the page and compare frame texts, then change the sensor and refresh
 * single frames. Others leave the tile unlinked, so that the page has to fall back on the sensor
 * of the module or give up. The last two go through rebuildScreenLayout and check which pages
 * exist and which one is shown.
 */
#include <QtTest>

#include "IoObj/qhovizoutio.h"
#include "IoObj/qtempio.h"
#include "ModuleObj/qhoviz01module.h"
#include "ModuleObj/qjemvot02module.h"
#include "oiftestaccess.h"
#include "Tools/hoviz_menu_generator/myhovizmenutemp.h"
#include "Tools/hoviz_menu_generator/myhovizscreenlayout.h"
#include "Tools/myovenum.h"
#include "hovizpages.h"
#include "logcapture.h"

using namespace HovizPages;

namespace {
// Heating at 20, cooling at 26 and a measured 21.5 are all different, so each text shows which
// value it was made from.
void setSensor(QTempIo &s, int regulation)
{
    s.setTemperature(21.5);
    s.setModeRegul(regulation);
    s.setHeatSetPoint(20);
    s.setCoolSetPoint(26);
}

void onlyTile(QHovizModule &m, int kind)
{
    // The other five tiles are set to 0 so that default outputs cannot add pages to the layout.
    for (int i = 0; i < 6; ++i)
        tile(m, i)->setHovizOutType(i == 0 ? kind : 0);
}
} // namespace

class TestMyHovizMenuTemp : public QObject
{
    Q_OBJECT
private slots:
    void heatingTexts();
    void modeTextsOfANewPage_data();
    void modeTextsOfANewPage();
    void mixedModeBuiltAndRefreshedDifferently();
    void frostLocksTheButtons();
    void unknownRegulationMode();
    void outputTakesTheModuleSensor();
    void moduleWithoutSensorGivesAnEmptyPage();
    void singleThermostatIsTheOnlyPage();
    void shownPageIsTheFirstInOutputOrder();
};

void TestMyHovizMenuTemp::heatingTexts()
{
    LocalObjects local;
    QJemvot02Module &m = local.make<QJemvot02Module>(0x29000101, QVersionNumber(3));
    onlyTile(m, 2);
    QTempIo &sensor = local.make<QTempIo>(nullptr, 0);
    setSensor(sensor, 1);
    tile(m, 0)->setLinkedIo(&sensor);
    int counter = -1;
    MyHovizMenuTemp page(counter, &m, tile(m, 0));
    // Nine frames numbered from 0 leave the counter at 8, the last id used.
    QCOMPARE(page.getFrameList().size(), 9);
    QCOMPARE(counter, 8);
    QCOMPARE(frameOf(page, 9)->getText(), QStringLiteral("21.5°C"));
    QCOMPARE(frameOf(page, 14)->getText(), QStringLiteral("20.0°C"));
    QVERIFY(!frameOf(page, 8)->getLinkedIo());
    QCOMPARE(frameOf(page, 14)->getLinkedIo(), static_cast<QBaseIo *>(&sensor));
    // In mode 1 the built text and the refreshed one have the same form, so the refresh reports no
    // change.
    QVERIFY(!MyHovizMenuTemp::updatetFrameData(frameOf(page, 14), &m));
    QCOMPARE(frameOf(page, 14)->getText(), QStringLiteral("20.0°C"));
    // Frame 8 is linked to no IO, so there is nothing to refresh it from.
    QVERIFY(!MyHovizMenuTemp::updatetFrameData(frameOf(page, 8), &m));
}

// A new page shows the screen's short mode names.
void TestMyHovizMenuTemp::modeTextsOfANewPage_data()
{
    QTest::addColumn<int>("temperatureMode");
    QTest::addColumn<int>("regulation");
    QTest::addColumn<QString>("temperatureText");
    QTest::addColumn<QString>("regulationText");
    // Each row pairs a temperature mode with a regulation mode, then gives the two expected texts.
    // The number 5 is in both columns of the second row and means Comfort in one and Auto HVAC in
    // the other.
    QTest::newRow("auto, off") << 2 << 0 << "Auto" << "Off";
    QTest::newRow("comfort, auto HVAC") << 5 << 5 << "Comfort" << "Auto HVAC";
    QTest::newRow("frost, heating") << 6 << 1 << "Frost" << "Heating";
}

void TestMyHovizMenuTemp::modeTextsOfANewPage()
{
    QFETCH(int, temperatureMode);
    QFETCH(int, regulation);
    QFETCH(QString, temperatureText);
    QFETCH(QString, regulationText);
    LocalObjects local;
    QJemvot02Module &m = local.make<QJemvot02Module>(0x29000105, QVersionNumber(3));
    onlyTile(m, 2);
    QTempIo &sensor = local.make<QTempIo>(nullptr, 0);
    setSensor(sensor, regulation);
    // The test table holds plain numbers, hence the cast to the enum. The mode has to be set
    // before the page is built, because this test does no refresh.
    sensor.setCurrentModeTemp(MyOvEnum::ModeTemperature(temperatureMode), true, true);
    tile(m, 0)->setLinkedIo(&sensor);
    int counter = -1;
    MyHovizMenuTemp page(counter, &m, tile(m, 0));
    QCOMPARE(frameOf(page, 10)->getText(), temperatureText);
    QCOMPARE(frameOf(page, 11)->getText(), regulationText);
}

void TestMyHovizMenuTemp::mixedModeBuiltAndRefreshedDifferently()
{
    LocalObjects local;
    QJemvot02Module &m = local.make<QJemvot02Module>(0x29000102, QVersionNumber(3));
    onlyTile(m, 2);
    QTempIo &sensor = local.make<QTempIo>(nullptr, 0);
    setSensor(sensor, 3);
    tile(m, 0)->setLinkedIo(&sensor);
    int counter = -1;
    MyHovizMenuTemp page(counter, &m, tile(m, 0));
    // A new page gives cooling then heating with units, a refresh gives heating then cooling
    // without them. The refresh returns true although the sensor is unchanged, so code that
    // compares the two texts must not expect them to match.
    QCOMPARE(frameOf(page, 14)->getText(), QStringLiteral("26.0°C-20.0°C"));
    QVERIFY(MyHovizMenuTemp::updatetFrameData(frameOf(page, 14), &m));
    QCOMPARE(frameOf(page, 14)->getText(), QStringLiteral("20.0/26.0"));
}

void TestMyHovizMenuTemp::frostLocksTheButtons()
{
    LocalObjects local;
    QJemvot02Module &m = local.make<QJemvot02Module>(0x29000103, QVersionNumber(3));
    onlyTile(m, 2);
    QTempIo &sensor = local.make<QTempIo>(nullptr, 0);
    setSensor(sensor, 2);
    tile(m, 0)->setLinkedIo(&sensor);
    int counter = -1;
    MyHovizMenuTemp page(counter, &m, tile(m, 0));
    // Changed after the build, so the page still has its buttons enabled and the refresh has
    // something to lock. Temperature mode 6 is frost.
    sensor.setCurrentModeTemp(MyOvEnum::ModeTemperature(6), true, true);
    // Makes sure the sensor accepted the mode, as the checks below would otherwise test another
    // one.
    QCOMPARE(sensor.getCurrentModeTemp(), 6);
    // Written again after the mode change so that the set point text compared at the end starts
    // from a known value.
    sensor.setHeatSetPoint(20);
    // The four frames make up the minus and plus buttons. Each must report a change and lose all
    // its capabilities, so that neither is drawn or can be pressed.
    for (int f : {12, 13, 15, 16})
        QVERIFY(MyHovizMenuTemp::updatetFrameData(frameOf(page, f), &m));
    QCOMPARE(frameOf(page, 12)->getCaps(), 0);
    QCOMPARE(frameOf(page, 15)->getCaps(), 0);
    QCOMPARE(frameOf(page, 13)->getCaps(), 0);
    QCOMPARE(frameOf(page, 16)->getCaps(), 0);
    MyHovizMenuTemp::updatetFrameData(frameOf(page, 14), &m);
    // The text is the heating set point just written, although the sensor was set up in regulation
    // mode 2.
    QCOMPARE(frameOf(page, 14)->getText(), QStringLiteral("20.0°C"));
}

void TestMyHovizMenuTemp::unknownRegulationMode()
{
    LocalIo<QTempIo> sensorHeld(nullptr, 0);
    QTempIo &sensor = *sensorHeld;
    // Mode 9 is not a known regulation mode. Its name is then empty, and the set point text falls
    // back to showing both values.
    setSensor(sensor, 9);
    QCOMPARE(MyHovizMenuTemp::regulationModeText(&sensor), QString());
    QCOMPARE(MyHovizMenuTemp::setPointText(&sensor), QStringLiteral("20.0/26.0"));
    // The helpers accept null and give a placeholder with the usual unit, so a page without a
    // reading keeps its layout.
    QCOMPARE(MyHovizMenuTemp::temperatureText(nullptr), QStringLiteral("-.-°C"));
    QCOMPARE(MyHovizMenuTemp::iconName(nullptr), QStringLiteral("therm_00_maxi"));
}

void TestMyHovizMenuTemp::outputTakesTheModuleSensor()
{
    LocalModule<QJemvot02Module> mHeld(0x29000104, QVersionNumber(3));
    QJemvot02Module &m = *mHeld;
    // The tile is deliberately left without a linked IO. The constructor then links the module's
    // own sensor to it and logs one warning, so building a page can change the output it is given.
    onlyTile(m, 2);
    LogCapture log;
    int counter = -1;
    MyHovizMenuTemp page(counter, &m, tile(m, 0));
    QCOMPARE(log.messages(QtWarningMsg).size(), 1);
    QCOMPARE(tile(m, 0)->getLinkedIo(), static_cast<QBaseIo *>(m.getTemperatureSensor()));
    QCOMPARE(page.getFrameList().size(), 9);
}

void TestMyHovizMenuTemp::moduleWithoutSensorGivesAnEmptyPage()
{
    // This module type has no sensor of its own to fall back on, so an unlinked tile cannot be
    // completed.
    LocalModule<QHoViz01Module> mHeld(0x26000101, QVersionNumber(254));
    QHoViz01Module &m = *mHeld;
    onlyTile(m, 2);
    LogCapture log;
    int counter = -1;
    MyHovizMenuTemp page(counter, &m, tile(m, 0));
    const QStringList warnings = log.messages(QtWarningMsg);
    // The first warning is for the missing link, the second for giving up. The second ends with
    // the module description, which tells the reader of a log which screen is concerned.
    QCOMPARE(warnings.size(), 2);
    QVERIFY(warnings.at(1).contains(QStringLiteral("This QHovizModule do not have Temp sensor, abort.")));
    QVERIFY(warnings.at(1).endsWith(m.getModuleDescription(true, false)));
    // The type is set even when the page is abandoned, so an empty page has to be recognised by
    // its frame list.
    QCOMPARE(page.getType(), 2);
    QVERIFY(page.getFrameList().isEmpty());
}

void TestMyHovizMenuTemp::singleThermostatIsTheOnlyPage()
{
    LocalModule<QJemvot02Module> mHeld(0x29000105, QVersionNumber(3));
    QJemvot02Module &m = *mHeld;
    onlyTile(m, 2);
    LogCapture log;
    const QSharedPointer<MyHovizScreenLayout> layout = m.rebuildScreenLayout();
    QVERIFY(layout);
    // The thermostat page is the only one: with a single tile in use there is no main page to
    // choose from.
    QCOMPARE(layout->getFunctionMenuList().keys(), QList<int>{2});
    // The layout holds the shown page weakly, so the pointer must be made strong before use and is
    // null once the page is gone.
    QCOMPARE(layout->getCurrentMenuShown().toStrongRef()->getType(), 2);
    QCOMPARE(layout->getShownFrameIdList().first(), 0);
}

void TestMyHovizMenuTemp::shownPageIsTheFirstInOutputOrder()
{
    // one tile visible, two thermostat outputs on two sensors: one menu kind
    LocalObjects local;
    QJemvot02Module &m = local.make<QJemvot02Module>(0x29000106, QVersionNumber(3));
    QTempIo &first = local.make<QTempIo>(nullptr, 0);
    QTempIo &second = local.make<QTempIo>(nullptr, 1);
    // Tiles 0 and 2 are both thermostats, which gives two pages of the same type that differ by
    // their sensor.
    for (int i = 0; i < 6; ++i)
        tile(m, i)->setHovizOutType(i == 0 || i == 2 ? 2 : 0);
    tile(m, 0)->setLinkedIo(&first);
    tile(m, 2)->setLinkedIo(&second);
    // The layout is built anew in each run. The page of the first output must win every time, so
    // the choice cannot rest on the order in which the map by IO pointer happens to return its
    // pages.
    for (int run = 0; run < 5; ++run) {
        const QSharedPointer<MyHovizScreenLayout> layout = m.rebuildScreenLayout();
        QCOMPARE(layout->getFunctionMenuList().value(2).size(), 2);
        const auto shown = layout->getCurrentMenuShown().toStrongRef();
        QCOMPARE(shown, layout->getFunctionMenuList().value(2).value(&first));
        // The second sensor is not on show but is still linked to an output, so the module must go
        // on counting it as used.
        QVERIFY(m.isUsingIo(&second));
    }
}

QTEST_GUILESS_MAIN(TestMyHovizMenuTemp)
#include "tst_myhovizmenutemp.moc"
