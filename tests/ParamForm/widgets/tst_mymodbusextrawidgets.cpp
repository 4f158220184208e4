/*
 * Exercises the widgets that edit the extra settings of Modbus IOs: load from an IO, change some
 * boxes, save and compare. The analog, percent, fan and vanes tests save into a second IO, so the
 * values found there must have come through the widget, while the HVAC tests save back into the IO
 * they loaded. LocalObjects and LocalModule supply modules and IOs and are declared before the
 * widgets, so the widgets are destroyed first. Two tests stand apart: one checks the translation
 * contexts of the range names, and the last converts editor registers to the flat list and back.
 */
#include <QtTest>

#include <cmath>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "IoObj/myanaloginmodbusio.h"
#include "IoObj/myfanmodbusio.h"
#include "IoObj/mypercentinmodbusio.h"
#include "IoObj/myswingmodbusio.h"
#include "IoObj/mytempmodbusio.h"
#include "ModuleObj/myaircomodbusmodule.h"
#include "oiftestaccess.h"
#include "ParamObj/qparamsensor.h"
#include "IoObj/mytormodbusio.h"
#include "ModuleObj/mygenmodbusmodule.h"
#include "myanaloginioextrawidget.h"
#include "myfanioextrawidget.h"
#include "mypercentinioextrawidget.h"
#include "mytempmodbushvacioextrawidget.h"
#include "myvanesioextrawidget.h"

#include <QCheckBox>

#include "mybasemodbusiowidget.h"
#include "translationsource.h"
#include "mymodbusopeners.h"

namespace {

// A register as the script editor hands it back, with its extension
// registers as it makes them.
MyModbusLuaEditRegister editorRegister(const QString &name, int type, quint16 address, quint8 format, int count,
                                       quint8 access = 0)
{
    MyModbusLuaEditRegister r;
    r.name = name;
    r.registerType = type;
    r.address = address;
    r.dataFormat = format;
    r.itemCount = count;
    r.access = access;
    r.description = QStringLiteral("Puissance \u00e9lectrique");
    // Types 3 and 4 get no extensions, whatever their count. For the others a count of n makes n -
    // 1 of them: mb_power at address 34 with count 2 gets one, mb_powerext1 at address 35.
    for (int k = 1; type != 3 && type != 4 && k < count; ++k) {
        MyModbusLuaEditRegister ext;
        ext.name = QStringLiteral("%1ext%2").arg(name).arg(k);
        // Extensions carry type 255 whatever the type of their parent, and their itemCount holds
        // the position k, not a length.
        ext.registerType = 255;
        // The sum is an int and is cut back to 16 bits: for the record at 65535 the extension
        // lands on address 0.
        ext.address = quint16(address + k);
        ext.dataFormat = format;
        ext.access = access;
        ext.itemCount = k;
        r.extensions.append(ext);
    }
    return r;
}

// Turns records into text, one line each, so that two lists can be compared with QCOMPARE and a
// difference can be read. A field missing from the dump is not compared, so a new field of the
// record has to be added here as well.
QString describe(const QList<MyModbusLuaEditRegister> &records)
{
    QStringList lines;
    for (const MyModbusLuaEditRegister &r : records) {
        lines << QStringLiteral("%1 t%2 @%3 a%4 f%5 n%6 %7")
                     .arg(r.name)
                     .arg(r.registerType)
                     .arg(r.address)
                     .arg(r.access)
                     .arg(r.dataFormat)
                     .arg(r.itemCount)
                     .arg(r.description);
        // The same function describes the extensions, indented by two spaces so that the nesting
        // counts in the comparison. A record without extensions gives an empty string, which
        // split() would turn into one empty part, hence SkipEmptyParts.
        for (const QString &ext : describe(r.extensions).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            lines << QStringLiteral("  ") + ext;
    }
    return lines.join(QLatin1Char('\n'));
}

// A missing child stops the run through qFatal, so the tests use the pointer without checking it.
template <typename T>
T *child(const QWidget &w, const char *name)
{
    T *found = w.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

using Kind = MyOvEnum::ScreenScaleRangeType;

// Low, middle, high, as plain numbers, to match the order of the savedKinds column.
QList<int> kinds(const MyAnalogInputIo &io)
{
    return {io.getLowRangeType(), io.getMiddleRangeType(), io.getHighRangeType()};
}

} // namespace

// Has to stand at global scope and before the first use of the list as a test column: QMetaType
// handles QList<T> by itself once T is declared.
Q_DECLARE_METATYPE(MyModbusLuaEditRegister)

class TestMyModbusExtraWidgets : public QObject
{
    Q_OBJECT
private slots:
    void analogLoadsAndSaves_data();
    void analogLoadsAndSaves();
    void analogLimitsBoundTheScale();
    void analogBandColoursAndUnknownKind();
    void rangeKindsAreOfferedWhereLookedUp();
    void percentEqualBoundsDropTheMiddle();
    void fanAndVanesRoundTrip();
    void hvacTemperatureNarrowsTheSensor_data();
    void hvacTemperatureNarrowsTheSensor();
    void hvacStepNeverReachesZero();
    void hvacUntouchedSaveKeepsTheDevice_data();
    void hvacUntouchedSaveKeepsTheDevice();
    void editorRegistersSurviveTheFlatList_data();
    void editorRegistersSurviveTheFlatList();
};

void TestMyModbusExtraWidgets::analogLoadsAndSaves_data()
{
    QTest::addColumn<float>("min");
    QTest::addColumn<float>("max");
    QTest::addColumn<float>("low");
    QTest::addColumn<float>("high");
    QTest::addColumn<bool>("scaleEnabled");
    QTest::addColumn<bool>("middleEnabled");
    // The test sets Normal, Warning and Critical on the IO in each row. So 1, 2, 3 means that all
    // were kept, and a 0 that the kind in that place was dropped.
    QTest::addColumn<QList<int>>("savedKinds");

    QTest::newRow("span with three ranges") << 0.f << 100.f << 20.f << 80.f << true << true << QList<int>{1, 2, 3};
    // Equal limits leave no span, so the scale group is disabled and the save drops the three
    // kinds.
    QTest::newRow("no limits: no scale kinds") << 0.f << 0.f << 0.f << 0.f << false << false << QList<int>{0, 0, 0};
    // At three decimals both 5 and 5.0004 are 5.000, which leaves no room between them: the middle
    // box is disabled and its kind is saved as 0, while low and high keep theirs.
    QTest::newRow("low and high within 0.001") << 0.f << 10.f << 5.f << 5.0004f << true << false
                                               << QList<int>{1, 0, 3};
}

void TestMyModbusExtraWidgets::analogLoadsAndSaves()
{
    QFETCH(float, min);
    QFETCH(float, max);
    QFETCH(float, low);
    QFETCH(float, high);
    QFETCH(bool, scaleEnabled);
    QFETCH(bool, middleEnabled);
    QFETCH(QList<int>, savedKinds);

    LocalObjects local;
    MyGenModbusModule &device = local.make<MyGenModbusModule>(241u << 24 | 1, QVersionNumber(1));
    MyAnalogInModbusIo &io = local.make<MyAnalogInModbusIo>(&device, 0);
    io.setMinimum(min);
    io.setMaximum(max);
    io.setUnit(QStringLiteral("bar"));
    io.setScreenScale(low, high, MyOvEnum::ScaleRangeNormal, MyOvEnum::ScaleRangeWarning, MyOvEnum::ScaleRangeCritical);

    MyAnalogInIoExtraWidget w(nullptr, &io);
    w.loadDataFromIo(&io);   // as the IO widget does once it holds the widget
    QCOMPARE(w.objectName(), QStringLiteral("MyAnalogInIoExtraWidget"));
    QCOMPARE(child<QGroupBox>(w, "grpScale")->isEnabled(), scaleEnabled);
    QCOMPARE(child<QComboBox>(w, "cbMiddle")->isEnabled(), middleEnabled);
    QCOMPARE(child<QDoubleSpinBox>(w, "sbLow")->value(), double(std::round(low * 1000) / 1000));
    QVERIFY(child<QLabel>(w, "lbLowVal")->text().endsWith(QStringLiteral("bar")));

    // The unit is edited and the limits are left alone, so one save covers both a changed value
    // and untouched ones.
    child<QLineEdit>(w, "leUnit")->setText(QStringLiteral("kPa"));
    MyAnalogInModbusIo &out = local.make<MyAnalogInModbusIo>(&device, 1);
    w.saveDataToIo(&out);
    QCOMPARE(out.getUnit(), QStringLiteral("kPa"));
    QCOMPARE(out.getMinimum(), min);
    QCOMPARE(out.getMaximum(), max);
    QCOMPARE(kinds(out), savedKinds);
    // Has to hold for the row without a span too: disabled scale boxes are no issue.
    QVERIFY(!w.hasIssues());

    // a relay is no analog input: logged, nothing changes
    MyTorModbusIo &relay = local.make<MyTorModbusIo>(&device, 2);
    // Has to come before the call that logs. An announced message that does not arrive fails the
    // test, so this also proves that the load was refused.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Given IO is not a MyAnalogInputIo"));
    w.loadDataFromIo(&relay);
    QCOMPARE(child<QLineEdit>(w, "leUnit")->text(), QStringLiteral("kPa"));
}

void TestMyModbusExtraWidgets::analogLimitsBoundTheScale()
{
    LocalObjects local;
    MyGenModbusModule &device = local.make<MyGenModbusModule>(241u << 24 | 1, QVersionNumber(1));
    MyAnalogInModbusIo &io = local.make<MyAnalogInModbusIo>(&device, 0);
    io.setMinimum(0.f);
    io.setMaximum(100.f);
    io.setScreenScale(20.f, 80.f, MyOvEnum::ScaleRangeNormal, MyOvEnum::ScaleRangeNormal, MyOvEnum::ScaleRangeNormal);
    MyAnalogInIoExtraWidget w(nullptr, &io);
    w.loadDataFromIo(&io);
    auto *sbLow = child<QDoubleSpinBox>(w, "sbLow");
    auto *sbHigh = child<QDoubleSpinBox>(w, "sbHigh");
    // The bounds give way to the limits: a minimum of 30 pushes the low bound up from 20 to 30,
    // and a maximum of 60 then pulls the high bound down from 80 to 60.
    child<QDoubleSpinBox>(w, "sbMin")->setValue(30.0);
    QCOMPARE(sbLow->value(), 30.0);
    child<QDoubleSpinBox>(w, "sbMax")->setValue(60.0);
    QCOMPARE(sbHigh->value(), 60.0);
    // Minimum and maximum are now both 30, so the scale is disabled while editing, just as it is
    // when equal limits are loaded.
    child<QDoubleSpinBox>(w, "sbMax")->setValue(30.0);
    QVERIFY(!child<QGroupBox>(w, "grpScale")->isEnabled());
}

void TestMyModbusExtraWidgets::analogBandColoursAndUnknownKind()
{
    LocalObjects local;
    MyGenModbusModule &device = local.make<MyGenModbusModule>(241u << 24 | 1, QVersionNumber(1));
    MyAnalogInModbusIo &io = local.make<MyAnalogInModbusIo>(&device, 0);
    io.setMinimum(0.f);
    io.setMaximum(10.f);
    // 7 is a kind the combo box does not offer, so the low box is expected to have no selection.
    io.setScreenScale(2.f, 8.f, static_cast<Kind>(7), MyOvEnum::ScaleRangeNone, MyOvEnum::ScaleRangeWarning);
    MyAnalogInIoExtraWidget w(nullptr, &io);
    w.loadDataFromIo(&io);
    QCOMPARE(child<QComboBox>(w, "cbLow")->currentIndex(), -1);
    // An unknown kind gives "none" while the regular None kind gives "transparent", so the two
    // stay distinct on screen.
    QCOMPARE(child<QLabel>(w, "lbLowColor")->styleSheet(), QStringLiteral("background-color: none;"));
    QCOMPARE(child<QLabel>(w, "lbMiddleColor")->styleSheet(), QStringLiteral("background-color: transparent;"));
    QCOMPARE(child<QLabel>(w, "lbHighColor")->styleSheet(), QStringLiteral("background-color: orange;"));
    MyAnalogInModbusIo &out = local.make<MyAnalogInModbusIo>(&device, 1);
    w.saveDataToIo(&out);
    // A box without a selection is saved as 0, so the unknown 7 is not passed on; the Warning of
    // the high range comes back as 2.
    QCOMPARE(kinds(out), (QList<int>{0, 0, 2}));
}

// The range kinds are looked up in each widget's own context, and the
// translation source offers them there, so a translation shows.
void TestMyModbusExtraWidgets::rangeKindsAreOfferedWhereLookedUp()
{
    TranslationSource ts;
    // TRANSLATION_SOURCE has to expand to a string literal, as QStringLiteral takes nothing else.
    QVERIFY(ts.load(QStringLiteral(TRANSLATION_SOURCE)));
    LookupRecorder recorder;
    // Installed before the widgets exist, because the lookups to be recorded happen while they are
    // constructed. Lookups from other contexts are left out later by recorder.in().
    QCoreApplication::installTranslator(&recorder);
    LocalObjects local;
    MyGenModbusModule &device = local.make<MyGenModbusModule>(241u << 24 | 1, QVersionNumber(1));
    MyAnalogInModbusIo &analog = local.make<MyAnalogInModbusIo>(&device, 0);
    MyPercentInModbusIo &percent = local.make<MyPercentInModbusIo>(&device, 1);
    {
        // Construction alone has to look up the kinds: the widgets are neither loaded nor shown,
        // and are gone at the end of this scope.
        MyAnalogInIoExtraWidget a(nullptr, &analog);
        MyPercentInIoExtraWidget p(nullptr, &percent);
    }
    // Removed before the results are read, so the checks add no lookups of their own.
    QCoreApplication::removeTranslator(&recorder);
    const QList<LookupRecorder::Lookup> lookups
        = recorder.in({QStringLiteral("MyAnalogInIoExtraWidget"), QStringLiteral("MyPercentInIoExtraWidget")});
    // Collects what was looked up for a second check in the other direction. The loop below would
    // also pass with an empty list, so the set has to prove that the four kinds were asked for in
    // both contexts.
    QSet<QString> kinds;
    for (const LookupRecorder::Lookup &l : lookups) {
        QVERIFY2(ts.offers(l.context, l.source, l.disambiguation), qPrintable(l.context + ": " + l.source));
        kinds << l.context + ':' + l.source;
    }
    for (const char *context : {"MyAnalogInIoExtraWidget", "MyPercentInIoExtraWidget"})
        for (const char *kind : {"None", "Normal", "Warning", "Critical"})
            QVERIFY2(kinds.contains(QString("%1:%2").arg(context, kind)), kind);
}

void TestMyModbusExtraWidgets::percentEqualBoundsDropTheMiddle()
{
    LocalObjects local;
    MyGenModbusModule &device = local.make<MyGenModbusModule>(241u << 24 | 1, QVersionNumber(1));
    MyPercentInModbusIo &io = local.make<MyPercentInModbusIo>(&device, 0);
    // Both bounds at 40 leave no middle range, so its box stays disabled until the high bound
    // moves to 70 below.
    io.setScreenScale(40, 40, MyOvEnum::ScaleRangeNormal, MyOvEnum::ScaleRangeWarning, MyOvEnum::ScaleRangeCritical);
    MyPercentInIoExtraWidget w(nullptr, &io);
    w.loadDataFromIo(&io);
    QCOMPARE(child<QSpinBox>(w, "sbLow")->value(), 40);
    QCOMPARE(child<QSpinBox>(w, "sbHigh")->value(), 40);
    QVERIFY(!child<QComboBox>(w, "cbMiddle")->isEnabled());
    QCOMPARE(child<QLabel>(w, "lbLowVal")->text(), QStringLiteral("40%"));

    child<QSpinBox>(w, "sbHigh")->setValue(70);
    QVERIFY(child<QComboBox>(w, "cbMiddle")->isEnabled());
    // Entry 2 of the box has to be saved as kind 2, so the order of the entries matters here.
    child<QComboBox>(w, "cbMiddle")->setCurrentIndex(2);
    MyPercentInModbusIo &out = local.make<MyPercentInModbusIo>(&device, 1);
    w.saveDataToIo(&out);
    QCOMPARE(int(out.getScaleLow()), 40);
    QCOMPARE(int(out.getScaleHigh()), 70);
    QCOMPARE(int(out.getMiddleRangeType()), 2);
}

void TestMyModbusExtraWidgets::fanAndVanesRoundTrip()
{
    LocalObjects local;
    MyGenModbusModule &device = local.make<MyGenModbusModule>(241u << 24 | 1, QVersionNumber(1));
    MyFanModbusIo &fan = local.make<MyFanModbusIo>(&device, 0);
    fan.setMaxSpeed(3);
    fan.setOffAvailable(true);
    fan.setAutoAvailable(true);
    // The constructor fills the boxes from the IO; unlike the analog and percent tests, no load
    // call follows.
    MyFanIoExtraWidget fanWidget(nullptr, &fan);
    QCOMPARE(fanWidget.objectName(), QStringLiteral("MyFanIoExtraWidget"));
    QVERIFY(child<QCheckBox>(fanWidget, "cbSpeedEnableOff")->isChecked());
    QVERIFY(child<QCheckBox>(fanWidget, "cbSpeedEnableAuto")->isChecked());
    QCOMPARE(child<QSpinBox>(fanWidget, "spMaxSpeed")->value(), 3);
    child<QSpinBox>(fanWidget, "spMaxSpeed")->setValue(300);   // the box stops at 99
    child<QCheckBox>(fanWidget, "cbSpeedEnableAuto")->setChecked(false);
    MyFanModbusIo &fanOut = local.make<MyFanModbusIo>(&device, 1);
    fanWidget.saveDataToIo(&fanOut);
    QCOMPARE(int(fanOut.getMaxSpeed()), 99);
    QVERIFY(fanOut.isOffAvailable());
    QVERIFY(!fanOut.isAutoAvailable());

    MySwingModbusIo &vanes = local.make<MySwingModbusIo>(&device, 2);
    vanes.setPositionCount(5);
    // Swing differs from the two settings around it, so mixing it up with either of them shows.
    vanes.setFrozenAvailable(true);
    vanes.setSwingAvailable(false);
    vanes.setAutoAvailable(true);
    MyVanesIoExtraWidget vanesWidget(nullptr, &vanes);
    MySwingModbusIo &vanesOut = local.make<MySwingModbusIo>(&device, 3);
    vanesWidget.saveDataToIo(&vanesOut);
    QCOMPARE(int(vanesOut.getPositionCount()), 5);
    QVERIFY(vanesOut.isFrozenAvailable());
    QVERIFY(!vanesOut.isSwingAvailable());
    QVERIFY(vanesOut.isAutoAvailable());

    // the other's IO is refused with a line, and changes nothing
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Given IO is not a MyFanIo"));
    fanWidget.loadDataFromIo(&vanes);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Given IO is not a MyVanesIo"));
    // The target is the fan loaded at the start. Its speed of 3 was not touched by the 99 saved
    // into fanOut, so any change now would come from this call.
    vanesWidget.saveDataToIo(&fan);
    QCOMPARE(int(fan.getMaxSpeed()), 3);
}

void TestMyModbusExtraWidgets::hvacTemperatureNarrowsTheSensor_data()
{
    QTest::addColumn<bool>("ownLimits");
    QTest::addColumn<double>("sensorMin");
    QTest::addColumn<double>("sensorMax");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("increment");
    QTest::addColumn<QList<double>>("expected");   // sensor min, max, increment

    // The boxes are set to 16 and 28 in the test. Against a sensor of 5 to 30 the tighter value
    // wins at each end, giving 16 to 28. The increment of 1.0 is above the step of 0.5 and stays.
    QTest::newRow("own limits narrow a wide sensor") << true << 5.0 << 30.0 << 0.5 << 1.0
                                                     << QList<double>{16.0, 28.0, 1.0};
    // 18 to 25 already lies within 16 to 28, so the sensor's limits must not be widened.
    QTest::newRow("own limits keep a narrow sensor") << true << 18.0 << 25.0 << 0.5 << 1.0
                                                     << QList<double>{18.0, 25.0, 1.0};
    // Here the sensor is widened from 18 to 25 to the 16 to 28 of the boxes, and its increment of
    // 0.5 is raised to the step of 1.0.
    QTest::newRow("no own limits: the sensor takes them") << false << 18.0 << 25.0 << 1.0 << 0.5
                                                          << QList<double>{16.0, 28.0, 1.0};
}

void TestMyModbusExtraWidgets::hvacTemperatureNarrowsTheSensor()
{
    QFETCH(bool, ownLimits);
    QFETCH(double, sensorMin);
    QFETCH(double, sensorMax);
    QFETCH(double, step);
    QFETCH(double, increment);
    QFETCH(QList<double>, expected);

    LocalModule<MyAircoModbusModule> deviceHeld(243u << 24 | 1, QVersionNumber(1));
    MyAircoModbusModule &device = *deviceHeld;
    auto *temp = dynamic_cast<MyTempModbusIo *>(device.getIoOfKind(QBaseIoDefs::TypeTempIo, 0));
    // dynamic_cast gives null for an IO of another class, so the pointer is checked before the
    // sensor is used.
    QVERIFY(temp && temp->getParamSensor());
    // Decides whether the save narrows the sensor's limits or replaces them, as the rows expect.
    temp->setFlag(ownLimits);
    QParamSensor *sensor = temp->getParamSensor();
    sensor->setMinHeatSetPoint(sensorMin);
    sensor->setMaxHeatSetPoint(sensorMax);
    sensor->setSetPointIncrement(increment);
    sensor->setRegulationModes({MyOvEnum::ModeHeat, MyOvEnum::ModeMix});

    MyTempModbusHvacIoExtraWidget w(nullptr, temp);
    QVERIFY(child<QCheckBox>(w, "cbHeatMode")->isChecked());
    QVERIFY(!child<QCheckBox>(w, "cbCoolMode")->isChecked());
    // Edited after construction, so the limits and the step saved below come from the boxes and
    // not from the device.
    child<QDoubleSpinBox>(w, "SpinboxMinHeatTemp")->setValue(16.0);
    child<QDoubleSpinBox>(w, "spinBoxMaxHeat")->setValue(28.0);
    child<QDoubleSpinBox>(w, "SpinboxStep")->setValue(step);
    child<QCheckBox>(w, "cbHeatMode")->setChecked(false);
    w.saveDataToIo(temp);

    QCOMPARE((QList<double>{sensor->getMinHeatSetPoint(), sensor->getMaxHeatSetPoint(),
                            sensor->getSetPointIncrement()}),
             expected);
    // no box left checked: no mode, and the mixed mode without a box is gone too
    QVERIFY(sensor->getRegulationModes().isEmpty());
}

void TestMyModbusExtraWidgets::hvacStepNeverReachesZero()
{
    LocalModule<MyAircoModbusModule> deviceHeld(243u << 24 | 1, QVersionNumber(1));
    MyAircoModbusModule &device = *deviceHeld;
    auto *temp = dynamic_cast<MyTempModbusIo *>(device.getIoOfKind(QBaseIoDefs::TypeTempIo, 0));
    MyTempModbusHvacIoExtraWidget w(nullptr, temp);
    auto *step = child<QDoubleSpinBox>(w, "SpinboxStep");
    // The box is expected to settle on 0.1, and the same value then has to reach the device.
    step->setValue(0.0);
    QCOMPARE(step->value(), 0.1);
    w.saveDataToIo(temp);   // a zero step would be refused with a warning
    QCOMPARE(temp->getDeviceIncrement(), 0.1);
    // Dividing by a zero step would give infinity or NaN, which isfinite() rejects.
    QVERIFY(std::isfinite(temp->getParamSensor()->getSetPointIncrement()));
}

void TestMyModbusExtraWidgets::hvacUntouchedSaveKeepsTheDevice_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("minHeat");
    QTest::addColumn<double>("increment");
    QTest::addColumn<QString>("shown");   // the heating minimum's box
    // A step of 0.25 calls for two decimals, whereas with the 0.5 of the last row one is enough.
    QTest::newRow("quarter step") << 0.25 << 16.25 << 1.0 << "16.25°C";
    // The step sets the number of decimals, not the value: 16.0 is shown as 16.00. The increment
    // of 0.5 is twice the step and has to be kept as it is.
    QTest::newRow("half a degree on a quarter step") << 0.25 << 16.0 << 0.5 << "16.00°C";
    QTest::newRow("tenths") << 0.5 << 16.5 << 1.0 << "16.5°C";
}

// What the boxes show is what an untouched save writes back: the device's
// step and limits, and the thermostat's increment that fits the step.
void TestMyModbusExtraWidgets::hvacUntouchedSaveKeepsTheDevice()
{
    QFETCH(double, step);
    QFETCH(double, minHeat);
    QFETCH(double, increment);
    QFETCH(QString, shown);
    LocalModule<MyAircoModbusModule> deviceHeld(243u << 24 | 1, QVersionNumber(1));
    MyAircoModbusModule &device = *deviceHeld;
    auto *temp = dynamic_cast<MyTempModbusIo *>(device.getIoOfKind(QBaseIoDefs::TypeTempIo, 0));
    QVERIFY(temp && temp->getParamSensor());
    temp->setFlag(true);
    // The setter reports whether it took the step, so a refused one stops the test here and not in
    // a later comparison.
    QVERIFY(temp->setDeviceIncrement(step));
    temp->setDeviceMinHeatSetPoint(minHeat);
    temp->getParamSensor()->setSetPointIncrement(increment);
    // Built once the IO is fully set up, since the constructor fills the boxes and no load
    // follows. No box is touched before the save.
    MyTempModbusHvacIoExtraWidget w(nullptr, temp);
    QCOMPARE(child<QDoubleSpinBox>(w, "SpinboxMinHeatTemp")->text(), shown);
    w.saveDataToIo(temp);
    QCOMPARE(temp->getDeviceIncrement(), step);
    QCOMPARE(temp->getMinHeatSetPointLimit(), minHeat);
    QCOMPARE(temp->getParamSensor()->getSetPointIncrement(), increment);
}

void TestMyModbusExtraWidgets::editorRegistersSurviveTheFlatList_data()
{
    QTest::addColumn<QList<MyModbusLuaEditRegister>>("records");
    QTest::newRow("32-bit holding") << QList<MyModbusLuaEditRegister>{editorRegister("mb_power", 1, 34, 2, 2)};
    QTest::newRow("read-only input") << QList<MyModbusLuaEditRegister>{editorRegister("mb_t", 2, 7, 1, 1, 1)};
    // Differs from the row above in access alone, so the access of an input register has to be
    // stored and cannot be derived from its type.
    QTest::newRow("writable input") << QList<MyModbusLuaEditRegister>{editorRegister("mb_t", 2, 7, 1, 1, 0)};
    QTest::newRow("write-only discrete") << QList<MyModbusLuaEditRegister>{editorRegister("mb_d", 4, 7, 0, 8, 2)};
    // 1968 items in a single record: type 3 takes no extensions.
    QTest::newRow("coils") << QList<MyModbusLuaEditRegister>{editorRegister("mb_c", 3, 10, 0, 1968)};
    // A count of 123 makes 122 extensions, at addresses 101 to 222.
    QTest::newRow("raw text") << QList<MyModbusLuaEditRegister>{editorRegister("mb_s", 1, 100, 5, 123)};
    QTest::newRow("float at the top") << QList<MyModbusLuaEditRegister>{editorRegister("mb_f", 1, 65535, 4, 2)};
    // The three records all start at address 1, so the way back has to group the flat list by
    // record and not by address alone.
    QTest::newRow("several") << QList<MyModbusLuaEditRegister>{editorRegister("mb_a", 1, 1, 3, 2),
                                                              editorRegister("mb_b", 2, 1, 5, 3, 1),
                                                              editorRegister("mb_c", 3, 1, 0, 4)};
    // names an imported description gave, outside the editor's own rule
    QTest::newRow("imported names") << QList<MyModbusLuaEditRegister>{editorRegister("Temperature", 1, 5, 1, 1),
                                                                     editorRegister("mb_1st", 2, 6, 1, 1)};
}

// What the editor hands back is kept as the IO's flat list, and the next
// opening shows it again as it was.
void TestMyModbusExtraWidgets::editorRegistersSurviveTheFlatList()
{
    QFETCH(QList<MyModbusLuaEditRegister>, records);
    // The flat list is all that the way back receives, so a field it cannot carry shows up as a
    // difference between the two dumps.
    const QList<MyModbusRegItem> flat = MyBaseModbusIoWidget::fromEditorRegisters(records);
    QCOMPARE(describe(MyBaseModbusIoWidget::toEditorRegisters(flat)), describe(records));
}

QTEST_MAIN(TestMyModbusExtraWidgets)
#include "tst_mymodbusextrawidgets.moc"
