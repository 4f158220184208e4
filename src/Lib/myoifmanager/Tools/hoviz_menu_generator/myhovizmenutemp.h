#ifndef MYHOVIZMENUTEMP_H
#define MYHOVIZMENUTEMP_H

#include <QCoreApplication>
#include <QStringList>

#include "Tools/hoviz_menu_generator/myhovizmenu.h"

class QHovizModule;
class QHovizOutIo;
class QTempIo;

// The thermostat page of an LCD output: measured temperature, temperature
// and regulation modes, set point, minus and plus buttons.
class MyHovizMenuTemp : public MyHovizMenu
{
    Q_DECLARE_TR_FUNCTIONS(MyHovizMenuTemp)
public:
    MyHovizMenuTemp(int &frameCounter, const QHovizModule *module, QHovizOutIo *output);
    ~MyHovizMenuTemp() override;

    static bool updatetFrameData(FramePtr frame, const QHovizModule *module);

    static QString temperatureText(const QTempIo *sensor);
    static QString setPointText(const QTempIo *sensor);
    // The texts in the translation context of the page that shows them.
    static QString temperatureModeText(const QTempIo *sensor, const char *context = "MyHovizMenuTemp");
    static QString regulationModeText(const QTempIo *sensor, const char *context = "MyHovizMenuTemp");
    static QString iconName(const QTempIo *sensor);
    // The set point as the pages build it (cooling first in Mixed mode).
    static QString builtSetPointText(const QTempIo *sensor);
    // Minus and plus neither drawn nor pressable: regulation Off, Absence, Frost.
    static bool isSetPointLocked(const QTempIo *sensor);
    // Refreshes the minus/plus frame bit (drawn for pictures, pressable for
    // touch areas) from the sensor's modes.
    static void applySetPointLock(MyHovizFrame &frame, const QTempIo *sensor, bool picture);
    static QStringList getImageNameList();
};

#endif // MYHOVIZMENUTEMP_H
