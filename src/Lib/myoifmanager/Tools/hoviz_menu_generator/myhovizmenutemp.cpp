/*
 * Builds the thermostat page of a temperature output, refreshes its frames and its main-page tile,
 * and supplies texts that other thermostat pages share. The constructor finds a sensor and lays
 * out frames 8 to 16; updatetFrameData then reads the sensor from the frame and picks the text or
 * capability to change by function code. Build and update format some values differently, so a
 * first update can report a change although the sensor has not moved. Mode texts come from tables
 * and are translated in the context the calling page passes in.
 */
#include "Tools/hoviz_menu_generator/myhovizmenutemp.h"

#include <QCoreApplication>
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
// These values are compared with what getCurrentModeTemp() returns. The names are private to this
// file, so the fan-coil page writes the same modes as plain numbers.
enum TempMode { Absence = 1, AutoTemp = 2, Comfort = 5, Frost = 6, NoTempMode = 0xFF };
// The counterpart for getModeRegul(). Dash has no entry in the text table and is shown as "-".
enum RegulMode { Off = 0, Heating = 1, Cooling = 2, Mixed = 3, Dash = 4, AutoRegul = 5, Dry = 6, Fan = 7 };

// One decimal is always kept, so 19 gives "19.0°C" and 20.46 gives "20.5°C".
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
    // An output of another kind is not reported; the page simply gets no frames.
    if (output->getHovizOutType() != QHovizOutIo::OutTemperature)
        return;
    // The result is also null when the linked object is not a temperature sensor, so the fallback
    // below covers a wrong link as well as a missing one.
    QTempIo *sensor = dynamic_cast<QTempIo *>(output->getLinkedIo());
    if (!sensor) {
        warn("No QTempIo associated to QHovizOutIo. Use QtempIo from this QHovizModule.");
        sensor = module->getTemperatureSensor();
        if (!sensor) {
            qWarning().noquote() << "MyHovizMenuTemp" << "This QHovizModule do not have Temp sensor, abort."
                       << module->getModuleDescription(true, false);
            return;
        }
        // Building the page changes the model here: the output stays linked to the module's own
        // sensor, and later readers of the link get that sensor.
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
    // The background frame has no linked object, so it ends here and is never reported as changed.
    const QTempIo *sensor = dynamic_cast<const QTempIo *>(frame->getLinkedIo());
    if (!sensor)
        return false;
    const MyHovizFrame before = *frame;
    // Without high accuracy the main value and the tile show the set point instead of the measured
    // temperature. With regulation off that text is empty, unless the frost mode is active.
    const QString display = sensor->isHighAccuracy() ? temperatureText(sensor) : setPointText(sensor);
    const int function = frame->getFunction();
    // These are the codes the main page gives its tiles; a tile has both a text and an icon to
    // refresh, while a page frame changes in one respect only.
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

// The set point as first drawn. It differs from setPointText: with heating 19 and cooling 25,
// mixed mode gives "25.0°C-19.0°C" here and "19.0/25.0" there, and off gives dashes here but an
// empty text there.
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

// The set point cannot be changed while regulation is off or the mode is absence or frost. The
// sensor must not be null, as the callers ensure.
bool MyHovizMenuTemp::isSetPointLocked(const QTempIo *sensor)
{
    const int mode = sensor->getCurrentModeTemp();
    return sensor->getModeRegul() == Off || mode == Absence || mode == Frost;
}

void MyHovizMenuTemp::applySetPointLock(MyHovizFrame &frame, const QTempIo *sensor, bool picture)
{
    // A button consists of two frames, one that is drawn and one that is pressed, so each call
    // touches a single bit and keeps the others. Going from comfort to frost while heating clears
    // the bit; going back sets it again.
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
    // Frost is tested before the regulation mode, so its set point shows even when regulation is
    // off.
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
    // Mixed, Dash and unknown modes show both values, heating first and without the unit:
    // "19.0/25.0".
    default:
        return number(sensor->getHeatSetPoint()) + QLatin1Char('/') + number(sensor->getCoolSetPoint());
    }
}

namespace {
// The mode texts of the pages that show a thermostat; each page translates
// them in a context of its own.
struct ModeText {
    int mode;
    // The untranslated text. QT_TRANSLATE_NOOP only marks it for extraction and leaves the literal
    // as it is; the translation happens in modeText.
    const char *source;
    const char *comment;
};
// This is more than a note to translators: modeText passes it to translate() as the
// disambiguation, so it is part of the lookup key and rewording it affects which entries match.
const char kShort[] = "String can not exceed 7 characters (sometime 8 characters are possible)";
const ModeText kTemperatureModeTexts[] = {
    {Absence, QT_TRANSLATE_NOOP("MyHovizMenuTemp", "Absence"), kShort},
    {AutoTemp, QT_TRANSLATE_NOOP("MyHovizMenuTemp", "Auto"), kShort},
    {Comfort, QT_TRANSLATE_NOOP("MyHovizMenuTemp", "Comfort"), kShort},
    {Frost, QT_TRANSLATE_NOOP("MyHovizMenuTemp", "Frost"), kShort},
};
const char kDry[] = "This is the dry mode of an air conditioner. String can not exceed 7 characters (sometime 8 "
                    "characters are possible)";
const ModeText kRegulationModeTexts[] = {
    {Off, QT_TRANSLATE_NOOP("MyHovizMenuTemp", "Off"), kShort},
    {Heating, QT_TRANSLATE_NOOP("MyHovizMenuTemp", "Heating"), kShort},
    {Cooling, QT_TRANSLATE_NOOP("MyHovizMenuTemp", "Cooling"), kShort},
    {Mixed, QT_TRANSLATE_NOOP("MyHovizMenuTemp", "Mixed"), kShort},
    {AutoRegul, QT_TRANSLATE_NOOP("MyHovizMenuTemp", "Auto"), kShort},
    {Dry, QT_TRANSLATE_NOOP("MyHovizMenuTemp", "Dry"), kDry},
    {Fan, QT_TRANSLATE_NOOP("MyHovizMenuTemp", "Fan"), kShort},
};

// The table is taken as a reference to an array so that its length is deduced, and rows can be
// added without keeping a count. A mode that is not in the table gives an empty string.
template <size_t N>
QString modeText(const ModeText (&table)[N], int mode, const char *context)
{
    for (const ModeText &entry : table)
        if (entry.mode == mode)
            return QCoreApplication::translate(context, entry.source, entry.comment);
    return QString();
}
} // namespace

QString MyHovizMenuTemp::temperatureModeText(const QTempIo *sensor, const char *context)
{
    // No sensor and "no mode" both read "-". An unlisted mode such as 3 is different: it passes
    // this check and gives an empty text.
    if (!sensor || sensor->getCurrentModeTemp() == NoTempMode)
        return QStringLiteral("-");
    return modeText(kTemperatureModeTexts, sensor->getCurrentModeTemp(), context);
}

QString MyHovizMenuTemp::regulationModeText(const QTempIo *sensor, const char *context)
{
    if (!sensor || sensor->getModeRegul() == Dash)
        return QStringLiteral("-");
    return modeText(kRegulationModeTexts, sensor->getModeRegul(), context);
}

QString MyHovizMenuTemp::iconName(const QTempIo *sensor)
{
    // The icon follows the regulation state, not the selected mode. Null counts as state 0 and
    // gets the neutral icon, which the main page relies on for its placeholder tile.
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
    // Covers the icons of iconName and the plus and minus pictures of the page rows.
    static const QStringList kNames{QStringLiteral("therm_00_maxi"), QStringLiteral("therm_01_plus"),
                                    QStringLiteral("therm_02_moins"), QStringLiteral("therm_03_heat"),
                                    QStringLiteral("therm_04_cool")};
    return kNames;
}
