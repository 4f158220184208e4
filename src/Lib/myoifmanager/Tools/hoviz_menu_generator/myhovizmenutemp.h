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
    static QString temperatureModeText(const QTempIo *sensor);
    static QString regulationModeText(const QTempIo *sensor);
    static QString iconName(const QTempIo *sensor);
    static QStringList getImageNameList();
};

#endif // MYHOVIZMENUTEMP_H
