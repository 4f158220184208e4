#ifndef MYHOVIZMENUHVAC_H
#define MYHOVIZMENUHVAC_H

#include <QCoreApplication>
#include <QStringList>

#include "Tools/hoviz_menu_generator/myhovizmenu.h"

class MyDeviceStatusIo;
class MyFanIo;
class MySwingIo;
class QHovizModule;
class QHovizOutIo;
class QTempIo;

// The air-conditioning page of an LCD output: the modes, fan speed,
// temperature and louvres of an air conditioner, its set point between a
// minus and a plus, and a status line.
class MyHovizMenuHvac : public MyHovizMenu
{
    Q_DECLARE_TR_FUNCTIONS(MyHovizMenuHvac)
public:
    MyHovizMenuHvac(int &frameCounter, const QHovizModule *module, QHovizOutIo *output);
    ~MyHovizMenuHvac() override;

    static bool updatetFrameData(FramePtr frame, const QHovizModule *module);

    static QString temperatureText(const QTempIo *sensor);
    static QString setPointText(const QTempIo *sensor);
    static QString temperatureModeText(const QTempIo *sensor);
    static QString regulationModeText(const QTempIo *sensor);
    static QString iconName(const QTempIo *sensor);
    static QString fanSpeedText(const MyFanIo *io);
    static QString swingText(const MySwingIo *io);
    static QString statusText(const MyDeviceStatusIo *io);
    static QStringList getImageNameList();
};

#endif // MYHOVIZMENUHVAC_H
