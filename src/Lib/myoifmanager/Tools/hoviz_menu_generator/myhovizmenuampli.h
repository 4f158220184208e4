#ifndef MYHOVIZMENUAMPLI_H
#define MYHOVIZMENUAMPLI_H

#include <QStringList>

#include "Tools/hoviz_menu_generator/myhovizmenu.h"

class QHovizModule;
class QHovizOutIo;
class QSoundIo;

// The amplifier page of an LCD output: source, volume and station with
// previous/next and up/down buttons.
class MyHovizMenuAmpli : public MyHovizMenu
{
public:
    MyHovizMenuAmpli(int &frameCounter, const QHovizModule *module, QHovizOutIo *output);
    ~MyHovizMenuAmpli() override;

    static bool updatetFrameData(FramePtr frame, const QHovizModule *module);
    static QString iconName(const QSoundIo *io);
    static QString volumeText(const QSoundIo *io);
    static QString sourceText(const QSoundIo *io);
    static QString stationText(const QSoundIo *io);
};

#endif // MYHOVIZMENUAMPLI_H
