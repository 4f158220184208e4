/*
 * Builds the fan-coil page and refreshes its frames, as well as the main-page tile of a fan coil.
 * The output is linked to the fan coil's combo object, while temperature, modes and set point come
 * from the regulation sensor of that object's parent module. Each page frame is linked to one of
 * these two objects, and updatetFrameData uses the function code to decide which of them it needs.
 * Most sensor texts and the set-point lock are shared with MyHovizMenuTemp.
 */
#include "Tools/hoviz_menu_generator/myhovizmenuowej01.h"

#include <QDebug>

#include "IoObj/myowejcomboio.h"
#include "IoObj/qhovizoutio.h"
#include "IoObj/qtempio.h"
#include "ModuleObj/qfanmodule.h"
#include "ModuleObj/qhovizmodule.h"
#include "Tools/hoviz_menu_generator/myhovizmenutemp.h"
#include "Tools/myovenum.h"

namespace {
// Goes from the object to its parent module and on to that module's sensor. A null object, or a
// parent that is not a fan module, gives null.
const QTempIo *regulationSensorOf(const QBaseIo *io)
{
    const QFanModule *fanModule = io ? dynamic_cast<const QFanModule *>(io->getParentModule()) : nullptr;
    return fanModule ? fanModule->getRegulationSensor() : nullptr;
}
} // namespace

MyHovizMenuOwej01::MyHovizMenuOwej01(int &frameCounter, const QHovizModule *module, QHovizOutIo *output)
    : MyHovizMenu(MenuFanCoil)
{
    // Each step accepts null from the one before, so the whole chain can be resolved before
    // anything is checked. The first missing link then names the failure, and the page stays
    // without frames.
    MyOwejComboIo *combo = output ? dynamic_cast<MyOwejComboIo *>(output->getLinkedIo()) : nullptr;
    const QFanModule *fanModule = combo ? dynamic_cast<const QFanModule *>(combo->getParentModule()) : nullptr;
    QTempIo *sensor = fanModule ? fanModule->getRegulationSensor() : nullptr;
    const char *failure = checkPage(module, output);
    if (!failure)
        failure = !combo ? "fanIo null" : !fanModule ? "fanModule null" : !sensor ? "tempIo null" : nullptr;
    if (failure) {
        qWarning() << "MyHovizMenuOwej01" << failure;
        return;
    }
    const QString temperatureMode =
        MyOvEnum::getModeTemperatureString(MyOvEnum::ModeTemperature(sensor->getCurrentModeTemp()));
    const QString regulationMode = MyOvEnum::getModeRegulationString(MyOvEnum::ModeRegulation(sensor->getModeRegul()));
    const QString speed = MyOwejComboIo::getSpeedText(combo->getSpeed());
    // the set point comes last although its code lies between the buttons'
    addFrameRows(
        frameCounter, module,
        {{27, 6, nullptr, QRect(0, 0, 320, 240), 2, 1, 0x11, 0x11, nullptr, QString(), 0},
         {28, 2, sensor, QRect(1, 1, 159, 75), 3, 2, 0x11, 0x11, nullptr, temperatureMode, 0},
         {29, 2, sensor, QRect(161, 1, 158, 75), 3, 2, 0x11, 0x11, nullptr, regulationMode, 0},
         {30, 6, combo, QRect(1, 77, 110, 87), 3, 1, 0x41, 0x21, "fan_06_off", speed, 0},
         {31, 2, sensor, QRect(112, 77, 207, 87), 3, 3, 0x11, 0x11, nullptr, MyHovizMenuTemp::temperatureText(sensor), 0},
         {32, 2, sensor, QRect(1, 165, 69, 74), 2, 1, 0x11, 0x11, "fan_08_moins", QString(), 0},
         {33, 2, sensor, QRect(1, 165, 98, 74), 1, 1, 0x11, 0x11, nullptr, QString(), 0},
         {35, 2, sensor, QRect(250, 165, 69, 74), 2, 1, 0x11, 0x11, "fan_07_plus", QString(), 0},
         {36, 2, sensor, QRect(220, 165, 99, 74), 1, 1, 0x11, 0x11, nullptr, QString(), 0},
         {34, 2, sensor, QRect(70, 165, 179, 74), 2, 2, 0x11, 0x11, nullptr, MyHovizMenuTemp::builtSetPointText(sensor), 0}});
}

MyHovizMenuOwej01::~MyHovizMenuOwej01() = default;

bool MyHovizMenuOwej01::updatetFrameData(FramePtr frame, const QHovizModule *module)
{
    if (!frame || !module)
        return false;
    const MyHovizFrame before = *frame;
    const int function = frame->getFunction();
    // One linked object is tried as both types, because the page mixes frames of the combo object
    // with frames of the sensor. Each branch checks the pointer it needs.
    const MyOwejComboIo *combo = dynamic_cast<const MyOwejComboIo *>(frame->getLinkedIo());
    const QTempIo *sensor = dynamic_cast<const QTempIo *>(frame->getLinkedIo());
    // A main-page tile is linked to the combo object, so its temperature has to be fetched through
    // the parent module. Its icon still follows the combo object.
    if (function >= 2 && function <= 7) {
        const QTempIo *regulation = regulationSensorOf(combo);
        if (!combo || !regulation)
            return false;
        frame->setImgFatOffset(module->getImageFatOffset(iconName(combo)));
        frame->setText(temperatureText(regulation));
    } else if (function == 30) {
        if (!combo)
            return false;
        frame->setText(speedText(combo));
        frame->setImgFatOffset(module->getImageFatOffset(iconName(combo)));
    } else if (function >= 28 && function <= 36) {
        if (!sensor)
            return false;
        switch (function) {
        case 31:
            frame->setText(temperatureText(sensor));
            break;
        case 34:
            frame->setText(setPointText(sensor));
            break;
        case 28:
            frame->setText(temperatureModeText(sensor));
            break;
        case 29:
            frame->setText(regulationModeText(sensor));
            break;
        case 32:
        case 35:
        case 33:
        case 36:
            // 32 and 35 are the minus and plus pictures, 33 and 36 the wider areas without a
            // picture over the same corners. A lock therefore hides the first pair and makes the
            // second pair unpressable.
            MyHovizMenuTemp::applySetPointLock(*frame, sensor, function == 32 || function == 35);
            break;
        default:
            break;
        }
    }
    return *frame != before;
}

// The shared texts of the thermostat page.
QString MyHovizMenuOwej01::temperatureText(const QTempIo *sensor) { return MyHovizMenuTemp::temperatureText(sensor); }
QString MyHovizMenuOwej01::temperatureModeText(const QTempIo *sensor)
{
    // The context is the name given in the class's translation macro, which differs from the class
    // name. Lookup goes by this exact string, and without a match the source text is shown.
    return MyHovizMenuTemp::temperatureModeText(sensor, "MyHovizMenuOwej");
}
QString MyHovizMenuOwej01::regulationModeText(const QTempIo *sensor)
{
    return MyHovizMenuTemp::regulationModeText(sensor, "MyHovizMenuOwej");
}

// Only Off, Cooling and Heating have a form of their own on a fan coil.
QString MyHovizMenuOwej01::setPointText(const QTempIo *sensor)
{
    // Temperature mode 6 is frost, which the shared method handles with the heating set point
    // alone. Otherwise regulation modes 5, 6 and 7 show both values here: heating 19 and cooling
    // 25 give "19.0/25.0", where the shared method would give "19.0°C".
    if (sensor && sensor->getCurrentModeTemp() != 6) {
        const int mode = sensor->getModeRegul();
        if (mode == 5 || mode == 6 || mode == 7)
            return QStringLiteral("%1/%2").arg(sensor->getHeatSetPoint(), 0, 'f', 1).arg(sensor->getCoolSetPoint(), 0, 'f', 1);
    }
    return MyHovizMenuTemp::setPointText(sensor);
}

QString MyHovizMenuOwej01::speedText(const MyOwejComboIo *io)
{
    // A null object is shown with the text of speed 0.
    return MyOwejComboIo::getSpeedText(io ? int(io->getSpeed()) : 0);
}

QString MyHovizMenuOwej01::iconName(const MyOwejComboIo *io)
{
    // The icon follows the regulation value, not the speed; null and values other than 8 and 16
    // get the off icon.
    switch (io ? int(io->getRegulation()) : 0) {
    case 8:
        return QStringLiteral("fan_05_heating");
    case 16:
        return QStringLiteral("fan_04_cooling");
    default:
        return QStringLiteral("fan_06_off");
    }
}

QStringList MyHovizMenuOwej01::getImageNameList()
{
    // Includes the names used by iconName and by the page rows, so a picture added there belongs
    // in this list too.
    static const QStringList kNames{
        QStringLiteral("fan_00_speed0"),  QStringLiteral("fan_01_speed1"), QStringLiteral("fan_02_speed2"),
        QStringLiteral("fan_03_speed3"),  QStringLiteral("fan_04_cooling"), QStringLiteral("fan_05_heating"),
        QStringLiteral("fan_06_off"),     QStringLiteral("fan_07_plus"),   QStringLiteral("fan_08_moins"),
        QStringLiteral("fan_09_toggle"),  QStringLiteral("fan_10_mix")};
    return kNames;
}
