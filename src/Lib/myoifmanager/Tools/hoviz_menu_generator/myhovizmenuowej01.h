#ifndef MYHOVIZMENUOWEJ01_H
#define MYHOVIZMENUOWEJ01_H

#include <QCoreApplication>
#include <QStringList>

#include "Tools/hoviz_menu_generator/myhovizmenu.h"

class MyOwejComboIo;
class QHovizModule;
class QHovizOutIo;
class QTempIo;

// The fan-coil page of an LCD output: the regulation sensor's modes,
// temperature and set point with minus and plus, and the fan-coil speed.
class MyHovizMenuOwej01 : public MyHovizMenu
{
    Q_DECLARE_TR_FUNCTIONS(MyHovizMenuOwej)
public:
    MyHovizMenuOwej01(int &frameCounter, const QHovizModule *module, QHovizOutIo *output);
    ~MyHovizMenuOwej01() override;

    static bool updatetFrameData(FramePtr frame, const QHovizModule *module);
    static QString temperatureText(const QTempIo *sensor);
    static QString setPointText(const QTempIo *sensor);
    static QString temperatureModeText(const QTempIo *sensor);
    static QString regulationModeText(const QTempIo *sensor);
    static QString speedText(const MyOwejComboIo *io);
    static QString iconName(const MyOwejComboIo *io);
    static QStringList getImageNameList();
};

#endif // MYHOVIZMENUOWEJ01_H
