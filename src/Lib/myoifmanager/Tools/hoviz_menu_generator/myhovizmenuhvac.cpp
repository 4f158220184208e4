/*
 * Builds the air conditioner page and refreshes its frames, drawing on several IOs of one module.
 * The output links only to the temperature sensor; the constructor goes from there to the parent
 * module and picks its first swing, fan and status IO. Each frame is linked to the IO it shows,
 * and updatetFrameData casts that link back to the type its function code calls for. Temperature,
 * set point and mode texts are delegated to the thermostat page, so the two pages word them alike.
 */
#include "Tools/hoviz_menu_generator/myhovizmenuhvac.h"

#include <QDebug>

#include "IoObj/mydevicestatusio.h"
#include "IoObj/myfanio.h"
#include "IoObj/myswingio.h"
#include "IoObj/qhovizoutio.h"
#include "IoObj/qtempio.h"
#include "ModuleObj/myaircomodbusmodule.h"
#include "ModuleObj/qhovizmodule.h"
#include "Tools/hoviz_menu_generator/myhovizmenutemp.h"
#include "Tools/myovenum.h"

namespace {
// Speeds that fanSpeedText treats apart; the values between are shown as a number.
constexpr quint8 kSpeedOff = 0;
constexpr quint8 kSpeedAuto = 0xFE;
constexpr quint8 kSpeedUnknown = 0xFF;

// Chooses what a tile, or the temperature frame on an update, shows: the temperature of a
// high-accuracy sensor, otherwise the set point. The sensor must not be null, which
// updatetFrameData checks beforehand.
QString displayText(const QTempIo *sensor)
{
    return sensor->isHighAccuracy() ? MyHovizMenuHvac::temperatureText(sensor) : MyHovizMenuHvac::setPointText(sensor);
}
} // namespace

// All IOs must be found before the first row is built, because the table reads the fan speed and
// swing position directly. The minus and plus are each made of two frames: a picture that is drawn
// but not pressable (47, 50) and a larger press zone that is not drawn (48, 51). The zone for
// minus is 98 x 74 around a picture of 69 x 50, so a press beside the picture counts too.
MyHovizMenuHvac::MyHovizMenuHvac(int &frameCounter, const QHovizModule *module, QHovizOutIo *output)
    : MyHovizMenu(MenuHvac)
{
    QTempIo *sensor = output ? dynamic_cast<QTempIo *>(output->getLinkedIo()) : nullptr;
    // Null if the sensor belongs to another kind of module; the lookups below are then skipped and
    // the page is refused.
    QBaseModule *airco = sensor ? dynamic_cast<MyAircoModbusModule *>(sensor->getParentModule()) : nullptr;
    MySwingIo *swing = airco ? dynamic_cast<MySwingIo *>(airco->getIoOfKind(QBaseIoDefs::TypeSwingIo, 0)) : nullptr;
    MyFanIo *fan = airco ? dynamic_cast<MyFanIo *>(airco->getIoOfKind(QBaseIoDefs::TypeFanIo, 0)) : nullptr;
    MyDeviceStatusIo *status =
        airco ? dynamic_cast<MyDeviceStatusIo *>(airco->getIoOfKind(QBaseIoDefs::TypeDeviceStatusIo, 0)) : nullptr;
    const char *failure = checkPage(module, output);
    if (!failure)
        failure = !sensor   ? "fanIo null"
                  : !airco  ? "fanModule null"
                  : !swing  ? "swingIo null"
                  : !fan    ? "ozqIo null"
                  : !status ? "statusIo null"
                            : nullptr;
    // Leaves the page empty and the frame counter as it was.
    if (failure) {
        qWarning() << "MyHovizMenuHvac" << failure;
        return;
    }
    const int t = MenuHvac;
    // The sensor is known to be valid only from here on, so the mode texts cannot be fetched
    // earlier.
    const QString temperatureMode =
        MyOvEnum::getModeTemperatureString(MyOvEnum::ModeTemperature(sensor->getCurrentModeTemp()));
    const QString regulationMode = MyOvEnum::getModeRegulationString(MyOvEnum::ModeRegulation(sensor->getModeRegul()));
    // built in drawing order: the temperature (46) and set point (49) codes
    // lie elsewhere
    addFrameRows(frameCounter, module,
                 {{41, t, nullptr, QRect(0, 0, 320, 240), 2, 1, 0x11, 0x11, nullptr, QString(), 0},
                  {42, t, sensor, QRect(1, 1, 159, 75), 3, 2, 0x11, 0x11, nullptr, temperatureMode, 0},
                  {43, t, sensor, QRect(161, 1, 158, 75), 3, 2, 0x11, 0x11, nullptr, regulationMode, 0},
                  {44, t, fan, QRect(1, 82, 100, 77), 3, 1, 0x41, 0x21, "hvac_10_fan_crop",
                   MyFanIo::getSpeedText(fan->getSpeed()), 0},
                  {46, t, sensor, QRect(102, 77, 116, 87), 3, 2, 0x11, 0x11, nullptr,
                   MyHovizMenuTemp::temperatureText(sensor), 0},
                  {45, t, swing, QRect(219, 82, 100, 77), 3, 1, 0x41, 0x21, "hvac_08_swing",
                   MySwingIo::getPositionText(swing->getPosition()), 0},
                  {47, t, sensor, QRect(1, 165, 69, 50), 2, 1, 0x11, 0x11, "hvac_06_moins", QString(), 0},
                  {48, t, sensor, QRect(1, 165, 98, 74), 1, 1, 0x11, 0x11, nullptr, QString(), 0},
                  {50, t, sensor, QRect(250, 165, 69, 50), 2, 1, 0x11, 0x11, "hvac_07_plus", QString(), 0},
                  {51, t, sensor, QRect(220, 165, 99, 74), 1, 1, 0x11, 0x11, nullptr, QString(), 0},
                  {49, t, sensor, QRect(70, 165, 179, 50), 2, 2, 0x11, 0x11, nullptr,
                   MyHovizMenuTemp::builtSetPointText(sensor), 0},
                  {52, t, status, QRect(1, 215, 318, 24), 3, 1, 0x11, 0x11, nullptr, statusText(status), 0}});
}

MyHovizMenuHvac::~MyHovizMenuHvac() = default;

// Returns true only if the refresh altered the frame. A frame whose linked IO is not of the type
// its code needs gives false and keeps its content; codes without a case, such as the background
// (41), are left alone.
bool MyHovizMenuHvac::updatetFrameData(FramePtr frame, const QHovizModule *module)
{
    if (!frame || !module)
        return false;
    const MyHovizFrame before = *frame;
    const int function = frame->getFunction();
    QBaseIo *linked = frame->getLinkedIo();
    const QTempIo *sensor = dynamic_cast<const QTempIo *>(linked);
    // One test for all codes that read the sensor, so the branches below can use it without
    // checking again. Codes 44, 45 and 52 link to other IOs and check their own.
    const bool needsSensor = (function >= 2 && function <= 7) || function == 42 || function == 43 ||
                             (function >= 46 && function <= 51);
    if (needsSensor && !sensor)
        return false;
    // Tiles of the main page: an icon for the regulation mode with a temperature below the same
    // rule as frame 46.
    if (function >= 2 && function <= 7) {
        frame->setImgFatOffset(module->getImageFatOffset(iconName(sensor)));
        frame->setText(displayText(sensor));
    } else {
        switch (function) {
        case 44: {
            const MyFanIo *fan = dynamic_cast<const MyFanIo *>(linked);
            if (!fan)
                return false;
            frame->setText(fanSpeedText(fan));
            break;
        }
        case 45: {
            const MySwingIo *swing = dynamic_cast<const MySwingIo *>(linked);
            if (!swing)
                return false;
            frame->setText(swingText(swing));
            break;
        }
        case 46:
            frame->setText(displayText(sensor));
            break;
        case 49:
            frame->setText(setPointText(sensor));
            break;
        case 42:
            frame->setText(temperatureModeText(sensor));
            break;
        case 43:
            frame->setText(regulationModeText(sensor));
            break;
        case 47:
        case 50:
        case 48:
        case 51:
            // The flag separates the drawn pictures (47, 50) from the press zones (48, 51), so the
            // thermostat page's lock handling can treat the two differently.
            MyHovizMenuTemp::applySetPointLock(*frame, sensor, function == 47 || function == 50);
            break;
        case 52: {
            const MyDeviceStatusIo *status = dynamic_cast<const MyDeviceStatusIo *>(linked);
            if (!status)
                return false;
            // An empty text is set too when the device is back to normal, which clears an earlier
            // message.
            frame->setText(statusText(status));
            break;
        }
        default:
            break;
        }
    }
    return *frame != before;
}

// The shared texts of the thermostat page.
QString MyHovizMenuHvac::temperatureText(const QTempIo *sensor) { return MyHovizMenuTemp::temperatureText(sensor); }
QString MyHovizMenuHvac::setPointText(const QTempIo *sensor) { return MyHovizMenuTemp::setPointText(sensor); }
QString MyHovizMenuHvac::temperatureModeText(const QTempIo *sensor)
{
    return MyHovizMenuTemp::temperatureModeText(sensor, "MyHovizMenuHvac");
}
QString MyHovizMenuHvac::regulationModeText(const QTempIo *sensor)
{
    return MyHovizMenuTemp::regulationModeText(sensor, "MyHovizMenuHvac");
}

// Maps the regulation mode to a picture: 1 gives heat, 2 cool, 5 auto, 6 dry and 7 fan. Other
// modes and a missing sensor, taken as mode 0, give the off icon.
QString MyHovizMenuHvac::iconName(const QTempIo *sensor)
{
    switch (sensor ? sensor->getModeRegul() : 0) {
    case 1:
        return QStringLiteral("hvac_02_heat");
    case 2:
        return QStringLiteral("hvac_03_cool");
    case 5:
        return QStringLiteral("hvac_04_auto");
    case 6:
        return QStringLiteral("hvac_05_dry");
    case 7:
        return QStringLiteral("hvac_09_fan");
    default:
        return QStringLiteral("hvac_01_off");
    }
}

// Produces a short text for the narrow fan frame: 0xFE gives "Auto", 0 gives "Off" and 3 gives
// "Speed 3", each translated. A missing IO gives a dash.
QString MyHovizMenuHvac::fanSpeedText(const MyFanIo *io)
{
    if (!io)
        return QStringLiteral("-");
    const quint8 speed = io->getSpeed();
    switch (speed) {
    case kSpeedAuto:
        //: String can not exceed 7 characters (sometime 8 characters are possible)
        return tr("Auto");
    case kSpeedOff:
        //: String can not exceed 7 characters (sometime 8 characters are possible)
        return tr("Off");
    // Needs its own case, or the default below would show it as speed 255.
    case kSpeedUnknown:
        return MyFanIo::getSpeedText(speed);
    default:
        //: %1 will be the speed 1, 2, 3, .. e.g. 'Speed 1'. String can not exceed 7 characters (sometime 8 characters are possible)
        return tr("Speed %1").arg(int(speed));
    }
}

// A missing IO is shown as position 0.
QString MyHovizMenuHvac::swingText(const MySwingIo *io) { return MySwingIo::getPositionText(io ? io->getPosition() : 0); }

QString MyHovizMenuHvac::statusText(const MyDeviceStatusIo *io)
{
    // a null IO gives no text rather than a crash
    if (!io)
        return QString();
    const MyEventLogItem item = io->getCurrentStatusItem();
    // Only an abnormal status is worth a line on the page; a normal one leaves the bar at the
    // bottom empty.
    if (item.getLevel() == MyEventLogItem::LvlNormal)
        return QString();
    const QByteArray &data = item.getData();
    // The message ends at the first zero byte, if there is one: the bytes 'E', '5', 0, 0 give
    // "E5". Without the cut, the bytes behind it could end up in the text.
    const int end = data.indexOf('\0');
    return QString::fromUtf8(end < 0 ? data : data.left(end));
}

// Holds each picture name that the page table and iconName use. The names are matched as prefixes
// when a picture is looked up, so none of them may be the start of another.
QStringList MyHovizMenuHvac::getImageNameList()
{
    static const QStringList kNames{
        QStringLiteral("hvac_01_off"),   QStringLiteral("hvac_02_heat"),  QStringLiteral("hvac_03_cool"),
        QStringLiteral("hvac_04_auto"),  QStringLiteral("hvac_05_dry"),   QStringLiteral("hvac_06_moins"),
        QStringLiteral("hvac_07_plus"),  QStringLiteral("hvac_08_swing"), QStringLiteral("hvac_09_fan"),
        QStringLiteral("hvac_10_fan_crop")};
    return kNames;
}
