#ifndef MYHOVIZMENUMAIN_H
#define MYHOVIZMENUMAIN_H

#include <QCoreApplication>

#include "Tools/hoviz_menu_generator/myhovizmenu.h"

class QHovizModule;

// The main page of an LCD push-button module: a background in the partition
// colour and one tile per visible LCD output.
class MyHovizMenuMain : public MyHovizMenu
{
    Q_DECLARE_TR_FUNCTIONS(MyHovizMenuMain)
public:
    MyHovizMenuMain(int &frameCounter, const QHovizModule *module);
    ~MyHovizMenuMain() override;

    // Refreshes a tile from the model; true when the frame changed.
    static bool updatetFrameData(FramePtr frame);

private:
    void addBackgroundFrame(const QHovizModule *module, int &counter);
    void buildOneTile(const QHovizModule *module, int &counter);
    void buildTwoTiles(const QHovizModule *module, int &counter);
    void buildFourTiles(const QHovizModule *module, int &counter);
    void buildSixTiles(const QHovizModule *module, int &counter);
    void buildTiles(const QHovizModule *module, int &counter, const QList<QRect> &tiles);
    static void setTileFrameData(FramePtr frame, const QHovizModule *module, const int &index);
};

#endif // MYHOVIZMENUMAIN_H
