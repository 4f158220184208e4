#ifndef MYHOVIZMENUFANIO_H
#define MYHOVIZMENUFANIO_H

#include <QStringList>

#include "Tools/hoviz_menu_generator/myhovizmenu.h"

class MyFanIo;
class QHovizModule;
class QHovizOutIo;

// The fan page of an LCD output: the speed between a minus and a plus.
class MyHovizMenuFanIo : public MyHovizMenu
{
public:
    MyHovizMenuFanIo(int &frameCounter, const QHovizModule *module, QHovizOutIo *output);
    ~MyHovizMenuFanIo() override;

    static bool updatetFrameData(FramePtr frame, const QHovizModule *module);
    static QString speedText(const MyFanIo *io);
    static QString iconName(const MyFanIo *io);
    static QStringList getImageNameList();
};

#endif // MYHOVIZMENUFANIO_H
