#include "Tools/hoviz_menu_generator/myhovizmenutemp.h"

#include <QDebug>
#include <QRect>

#include "IoObj/qhovizoutio.h"
#include "IoObj/qtempio.h"
#include "ModuleObj/qhovizmodule.h"
#include "ParamObj/qparamhoviz.h"
#include "ParamObj/qparamhovizout.h"
#include "Tools/myovenum.h"

namespace {
constexpr int kAlign = 0x11;
enum TempMode { Absence = 1, AutoTemp = 2, Comfort = 5, Frost = 6, NoTempMode = 0xFF };
enum RegulMode { Off = 0, Heating = 1, Cooling = 2, Mixed = 3, Dash = 4, AutoRegul = 5, Dry = 6, Fan = 7 };

QString degrees(double v) { return QStringLiteral("%1°C").arg(v, 0, 'f', 1); }
QString number(double v) { return QString::number(v, 'f', 1); }

void warn(const char *message) { qWarning() << "MyHovizMenuTemp" << message; }
} // namespace

MyHovizMenuTemp::MyHovizMenuTemp(int &frameCounter, const QHovizModule *module, QHovizOutIo *output)
    : MyHovizMenu(MenuThermostat)
{
    if (!module) {
        warn("hovizModule null");
        return;
    }
    if (!module->getScreenParam()) {
        warn("No paramHoViz associated to QHovizModule");
        return;
    }
    if (!output) {
        warn("Not a QHovizOutIo");
        return;
    }
    if (!output->getTileParam()) {
        warn("No paramHoVizOut associated to QHovizOutIo");
        return;
    }
    if (output->getHovizOutType() != QHovizOutIo::OutTemperature)
        return;
    QTempIo *sensor = dynamic_cast<QTempIo *>(output->getLinkedIo());
    if (!sensor) {
        warn("No QTempIo associated to QHovizOutIo. Use QtempIo from this QHovizModule.");
        sensor = module->getTemperatureSensor();
        if (!sensor) {
            qWarning().noquote() << "MyHovizMenuTemp" << "This QHovizModule do not have Temp sensor, abort."
                       << module->getModuleDescription(true, false);
            return;
        }
        output->setLinkedIo(sensor);
    }

    const int t = MenuThermostat;
    // the screen's short names ("Auto", "Off"), not the longer ones of the
    // sensor's own description
    const QString temperatureMode =
        MyOvEnum::getModeTemperatureString(MyOvEnum::ModeTemperature(sensor->getCurrentModeTemp()));
    const QString regulationMode = MyOvEnum::getModeRegulationString(MyOvEnum::ModeRegulation(sensor->getModeRegul()));
    addFrameRows(frameCounter, module,
                 {{8, t, nullptr, QRect(0, 0, 320, 240), 2, 1, kAlign, kAlign, nullptr, QString(), 0},
                  {9, t, sensor, QRect(1, 77, 318, 87), 3, 3, kAlign, kAlign, nullptr, degrees(sensor->getTemperature()), 0},
                  {10, t, sensor, QRect(1, 1, 159, 75), 3, 2, kAlign, kAlign, nullptr, temperatureMode, 0},
                  {11, t, sensor, QRect(161, 1, 158, 75), 3, 2, kAlign, kAlign, nullptr, regulationMode, 0},
                  {12, t, sensor, QRect(1, 165, 69, 74), 2, 1, kAlign, kAlign, "therm_02_moins", QString(), 0},
                  {13, t, sensor, QRect(1, 165, 98, 74), 1, 1, kAlign, kAlign, nullptr, QString(), 0},
                  {15, t, sensor, QRect(250, 165, 69, 74), 2, 1, kAlign, kAlign, "therm_01_plus", QString(), 0},
                  {16, t, sensor, QRect(220, 165, 99, 74), 1, 1, kAlign, kAlign, nullptr, QString(), 0},
                  {14, t, sensor, QRect(70, 165, 179, 74), 2, 2, kAlign, kAlign, nullptr, builtSetPointText(sensor), 0}});
}

MyHovizMenuTemp::~MyHovizMenuTemp() = default;

bool MyHovizMenuTemp::updatetFrameData(FramePtr frame, const QHovizModule *module)
{
    if (!frame || !module)
        return false;
    const QTempIo *sensor = dynamic_cast<const QTempIo *>(frame->getLinkedIo());
    if (!sensor)
        return false;
    const MyHovizFrame before = *frame;
    const QString display = sensor->isHighAccuracy() ? temperatureText(sensor) : setPointText(sensor);
    const int function = frame->getFunction();
    if (function >= 2 && function <= 7) {
        frame->setText(display);
        frame->setImgFatOffset(module->findPictureByName(iconName(sensor), false));
    } else {
        switch (function) {
        case 9:
            frame->setText(display);
            break;
        case 14:
            frame->setText(setPointText(sensor));
            break;
        case 10:
            frame->setText(temperatureModeText(sensor));
            break;
        case 11:
            frame->setText(regulationModeText(sensor));
            break;
        case 12:
        case 15:
        case 13:
        case 16:
            applySetPointLock(*frame, sensor, function == 12 || function == 15);
            break;
        default:
            break;
        }
    }
    return *frame != before;
}

QString MyHovizMenuTemp::builtSetPointText(const QTempIo *sensor)
{
    if (!sensor)
        return QStringLiteral("-.-°C");
    switch (sensor->getModeRegul()) {
    case Heating:
        return degrees(sensor->getHeatSetPoint());
    case Cooling:
        return degrees(sensor->getCoolSetPoint());
    case Mixed:
        return degrees(sensor->getCoolSetPoint()) + QLatin1Char('-') + degrees(sensor->getHeatSetPoint());
    default:
        return QStringLiteral("-.-°C");
    }
}

bool MyHovizMenuTemp::isSetPointLocked(const QTempIo *sensor)
{
    const int mode = sensor->getCurrentModeTemp();
    return sensor->getModeRegul() == Off || mode == Absence || mode == Frost;
}

void MyHovizMenuTemp::applySetPointLock(MyHovizFrame &frame, const QTempIo *sensor, bool picture)
{
    const int bit = picture ? MyHovizFrame::CapDrawn : MyHovizFrame::CapPressable;
    frame.setCaps(isSetPointLocked(sensor) ? (frame.getCaps() & ~bit) : (frame.getCaps() | bit));
}

QString MyHovizMenuTemp::temperatureText(const QTempIo *sensor)
{
    return sensor ? degrees(sensor->getTemperature()) : QStringLiteral("-.-°C");
}

QString MyHovizMenuTemp::setPointText(const QTempIo *sensor)
{
    if (!sensor)
        return QStringLiteral("-.-°C");
    if (sensor->getCurrentModeTemp() == Frost)
        return degrees(sensor->getHeatSetPoint());
    switch (sensor->getModeRegul()) {
    case Off:
        return QString();
    case Cooling:
        return degrees(sensor->getCoolSetPoint());
    case Heating:
    case AutoRegul:
    case Dry:
    case Fan:
        return degrees(sensor->getHeatSetPoint());
    default:
        return number(sensor->getHeatSetPoint()) + QLatin1Char('/') + number(sensor->getCoolSetPoint());
    }
}

QString MyHovizMenuTemp::temperatureModeText(const QTempIo *sensor)
{
    if (!sensor)
        return QStringLiteral("-");
    switch (sensor->getCurrentModeTemp()) {
    case Absence:
        //: String can not exceed 7 characters (sometime 8 characters are possible)
        return tr("Absence");
    case AutoTemp:
        //: String can not exceed 7 characters (sometime 8 characters are possible)
        return tr("Auto");
    case Comfort:
        //: String can not exceed 7 characters (sometime 8 characters are possible)
        return tr("Comfort");
    case Frost:
        //: String can not exceed 7 characters (sometime 8 characters are possible)
        return tr("Frost");
    case NoTempMode:
        return QStringLiteral("-");
    default:
        return QString();
    }
}

QString MyHovizMenuTemp::regulationModeText(const QTempIo *sensor)
{
    if (!sensor)
        return QStringLiteral("-");
    switch (sensor->getModeRegul()) {
    case Off:
        //: String can not exceed 7 characters (sometime 8 characters are possible)
        return tr("Off");
    case Heating:
        //: String can not exceed 7 characters (sometime 8 characters are possible)
        return tr("Heating");
    case Cooling:
        //: String can not exceed 7 characters (sometime 8 characters are possible)
        return tr("Cooling");
    case Mixed:
        //: String can not exceed 7 characters (sometime 8 characters are possible)
        return tr("Mixed");
    case Dash:
        return QStringLiteral("-");
    case AutoRegul:
        //: String can not exceed 7 characters (sometime 8 characters are possible)
        return tr("Auto");
    case Dry:
        //: This is the dry mode of an air conditioner. String can not exceed 7 characters (sometime 8 characters are possible)
        return tr("Dry");
    case Fan:
        //: String can not exceed 7 characters (sometime 8 characters are possible)
        return tr("Fan");
    default:
        return QString();
    }
}

QString MyHovizMenuTemp::iconName(const QTempIo *sensor)
{
    switch (sensor ? sensor->getRegulationState() : 0) {
    case 1:
        return QStringLiteral("therm_03_heat");
    case 2:
        return QStringLiteral("therm_04_cool");
    default:
        return QStringLiteral("therm_00_maxi");
    }
}

QStringList MyHovizMenuTemp::getImageNameList()
{
    static const QStringList kNames{QStringLiteral("therm_00_maxi"), QStringLiteral("therm_01_plus"),
                                    QStringLiteral("therm_02_moins"), QStringLiteral("therm_03_heat"),
                                    QStringLiteral("therm_04_cool")};
    return kNames;
}
