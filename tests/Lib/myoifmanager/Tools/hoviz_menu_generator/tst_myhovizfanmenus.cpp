/*
 * Builds the fan-coil page and the fan page for one output tile of a QJemvot02Module and checks
 * their frames. The tile gets its output type and linked IO first, then the page constructor turns
 * them into numbered frames, which the tests look up by function number. A later change of the IO
 * reaches a frame when the static updatetFrameData is called on it, and its result is false when
 * nothing changed. Pages built from an unsuitable IO must log a message and stay empty.
 */
#include <QtTest>

#include "oiftestaccess.h"
#include "Tools/hoviz_menu_generator/myhovizmenuhvac.h"

#include "IoObj/myfanio.h"
#include "IoObj/myowejcomboio.h"
#include "IoObj/qhovizoutio.h"
#include "IoObj/qtempio.h"
#include "ModuleObj/qfanmodule.h"
#include "ModuleObj/qjemvot02module.h"
#include "Tools/hoviz_menu_generator/myhovizmenufanio.h"
#include "Tools/hoviz_menu_generator/myhovizmenuowej01.h"
#include "Tools/hoviz_menu_generator/myhovizmenutemp.h"
#include "hovizpages.h"
#include "logcapture.h"

using namespace HovizPages;

// Qt Test runs each private slot as a test of its own. The objects are made anew inside each one,
// so the slots do not depend on their order.
class TestMyHovizFanMenus : public QObject
{
    Q_OBJECT
private slots:
    void fanCoilWithoutSensorGivesAnEmptyPage();
    void fanCoilSetPoints();
    void fanCoilModeTexts();
    void fanPageSpeed();
    void fanPageNeedsAFan();
};

void TestMyHovizFanMenus::fanCoilWithoutSensorGivesAnEmptyPage()
{
    LocalObjects local;
    QJemvot02Module &m = local.make<QJemvot02Module>(0x29000201, QVersionNumber(3));
    // This fan module gets no regulation sensor. The page reaches its temperature IO through the
    // fan, so a linked combo IO alone is not enough to build frames.
    QFanModule &fan = local.make<QFanModule>(0x27000001, QVersionNumber(1));
    tile(m, 0)->setHovizOutType(6);
    tile(m, 0)->setLinkedIo(fan.getComboIo());
    LogCapture log;
    int counter = -1;
    MyHovizMenuOwej01 page(counter, &m, tile(m, 0));
    QVERIFY(log.contains("MyHovizMenuOwej01 tempIo null"));
    QCOMPARE(page.getType(), 6);
    QVERIFY(page.getFrameList().isEmpty());
    // A page that gives up must not use up ids, or the frames of the next page built with this
    // counter would start too high.
    QCOMPARE(counter, -1);
}

void TestMyHovizFanMenus::fanCoilSetPoints()
{
    LocalObjects local;
    QJemvot02Module &m = local.make<QJemvot02Module>(0x29000202, QVersionNumber(3));
    QFanModule &fan = local.make<QFanModule>(0x27000002, QVersionNumber(1));
    QTempIo &sensor = local.make<QTempIo>(nullptr, 0);
    // Regulation mode 3 makes the page show both set points, so 20 and 26 must differ for the
    // order in the text to be seen.
    sensor.setModeRegul(3);
    sensor.setHeatSetPoint(20);
    sensor.setCoolSetPoint(26);
    fan.setRegulationSensor(&sensor);
    tile(m, 0)->setHovizOutType(6);
    tile(m, 0)->setLinkedIo(fan.getComboIo());
    int counter = -1;
    MyHovizMenuOwej01 page(counter, &m, tile(m, 0));
    // The counter holds the last id used: from -1, ten frames get the ids 0 to 9.
    QCOMPARE(page.getFrameList().size(), 10);
    QCOMPARE(page.getFrameIdList().last(), 9);
    // The constructor writes cooling before heating, with units, while a refresh writes heating
    // before cooling without them. The first refresh therefore returns true although the sensor
    // did not change.
    QCOMPARE(frameOf(page, 34)->getText(), QStringLiteral("26.0°C-20.0°C"));
    QVERIFY(MyHovizMenuOwej01::updatetFrameData(frameOf(page, 34), &m));
    QCOMPARE(frameOf(page, 34)->getText(), QStringLiteral("20.0/26.0"));

    // In mode 5 the two pages differ for the same sensor: the fan-coil page gives both set points,
    // the thermostat page just the heating one.
    sensor.setModeRegul(5);
    QCOMPARE(MyHovizMenuOwej01::setPointText(&sensor), QStringLiteral("20.0/26.0"));
    QCOMPARE(MyHovizMenuTemp::setPointText(&sensor), QStringLiteral("20.0°C"));
    QCOMPARE(MyHovizMenuOwej01::iconName(nullptr), QStringLiteral("fan_06_off"));
    QCOMPARE(MyHovizMenuOwej01::speedText(nullptr), MyOwejComboIo::getSpeedText(0));
}

namespace {
// Shows the context each text is looked up in.
class ContextTranslator : public QTranslator {
public:
    // Returning context and source joined by a colon makes the lookup context part of the text, so
    // a string moved to another context fails the comparisons.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QStringLiteral("%1:%2").arg(QLatin1String(context), QLatin1String(source));
    }
};
} // namespace

// The fan-coil page is built with the short mode names of the modes
// themselves and refreshed with its own texts.
void TestMyHovizFanMenus::fanCoilModeTexts()
{
    LocalObjects local;
    QJemvot02Module &m = local.make<QJemvot02Module>(0x29000202, QVersionNumber(3));
    QFanModule &fan = local.make<QFanModule>(0x27000002, QVersionNumber(1));
    QTempIo &sensor = local.make<QTempIo>(nullptr, 0);
    sensor.setModeRegul(0);
    sensor.setCurrentModeTemp(MyOvEnum::ModeAuto, true, false);
    fan.setRegulationSensor(&sensor);
    tile(m, 0)->setHovizOutType(6);
    tile(m, 0)->setLinkedIo(fan.getComboIo());
    int counter = -1;
    MyHovizMenuOwej01 page(counter, &m, tile(m, 0));
    QCOMPARE(frameOf(page, 28)->getText(), QStringLiteral("Auto"));
    QCOMPARE(frameOf(page, 29)->getText(), QStringLiteral("Off"));

    // Installed after the page is built, so the two comparisons above see the untranslated names
    // and the refresh below has a different text to write.
    ContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QVERIFY(MyHovizMenuOwej01::updatetFrameData(frameOf(page, 29), &m));
    QCOMPARE(frameOf(page, 29)->getText(), QStringLiteral("MyHovizMenuOwej:Off"));
    QCOMPARE(MyHovizMenuOwej01::temperatureModeText(&sensor), QStringLiteral("MyHovizMenuOwej:Auto"));
    QCOMPARE(MyHovizMenuHvac::regulationModeText(&sensor), QStringLiteral("MyHovizMenuHvac:Off"));
    QCOMPARE(MyHovizMenuTemp::regulationModeText(&sensor), QStringLiteral("MyHovizMenuTemp:Off"));
    QCoreApplication::removeTranslator(&translator);
}

void TestMyHovizFanMenus::fanPageSpeed()
{
    LocalObjects local;
    QJemvot02Module &m = local.make<QJemvot02Module>(0x29000203, QVersionNumber(3));
    // The picture comparisons below look names up in the module's list, so it has to hold the
    // names this page uses before the page is built.
    m.setPictureList(pictures(MyHovizMenuFanIo::getImageNameList()));
    MyFanIo &fan = local.make<MyFanIo>(nullptr, 0);
    tile(m, 0)->setHovizOutType(9);
    tile(m, 0)->setLinkedIo(&fan);
    int counter = 4;
    MyHovizMenuFanIo page(counter, &m, tile(m, 0));
    QCOMPARE(page.getFrameIdList(), (QList<int>{5, 6, 7, 8}));
    // The frame is shared with the page, so refreshing it through this pointer changes the page's
    // own frame.
    const MyHovizMenu::FramePtr speed = frameOf(page, 40);
    QCOMPARE(speed->getImgFatOffset(), m.findPictureByName(QStringLiteral("fan_00_speed0"), false));

    struct Case {
        quint8 speed;
        const char *picture;
        QString text;
    };
    // Speed 0xFE has a text of its own but shares the picture of speed 3.
    const QList<Case> cases{{2, "fan_02_speed2", MyFanIo::getSpeedText(2)},
                            {0xFE, "fan_03_speed3", MyFanIo::getSpeedText(0xFE)}};
    for (const Case &c : cases) {
        // A false return is accepted as long as the fan already holds the wanted speed.
        QVERIFY(fan.setSpeed(c.speed) || fan.getSpeed() == c.speed);
        MyHovizMenuFanIo::updatetFrameData(speed, &m);
        QCOMPARE(speed->getImgFatOffset(), m.findPictureByName(QLatin1String(c.picture), false));
        QCOMPARE(speed->getText(), c.text);
    }
    // The speed is unchanged since the last pass of the loop, so there is nothing left to write.
    QVERIFY(!MyHovizMenuFanIo::updatetFrameData(speed, &m));
}

void TestMyHovizFanMenus::fanPageNeedsAFan()
{
    LocalModule<QJemvot02Module> mHeld(0x29000204, QVersionNumber(3));
    QJemvot02Module &m = *mHeld;
    tile(m, 0)->setHovizOutType(9);
    // A temperature sensor is a valid IO but not a fan, which the page must notice before it
    // builds frames.
    tile(m, 0)->setLinkedIo(m.getTemperatureSensor());
    LogCapture log;
    int counter = -1;
    MyHovizMenuFanIo page(counter, &m, tile(m, 0));
    QVERIFY(log.contains("MyHovizMenuFanIo OzqIo null"));
    QCOMPARE(page.getType(), 9);
    QVERIFY(page.getFrameList().isEmpty());
}

// Supplies a main with a QCoreApplication and no GUI. The class with Q_OBJECT lives in a .cpp, so
// its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestMyHovizFanMenus)
#include "tst_myhovizfanmenus.moc"
