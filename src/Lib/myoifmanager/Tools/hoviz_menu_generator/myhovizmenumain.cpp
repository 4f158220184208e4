/*
 * Builds a module's main page as a series of frames and can later rewrite one tile frame from the
 * model. The constructor picks a grid from the tile layout, and the grid methods hand their
 * rectangles to buildTiles, which adds a background and then one frame per rectangle. The frame
 * counter belongs to the caller and rises by one for each frame added, so ids continue from the
 * value passed in. setTileFrameData stores the output and the linked object in the frame, and
 * updatetFrameData needs both, because it receives nothing but the frame.
 */
#include "Tools/hoviz_menu_generator/myhovizmenumain.h"
#include "Tools/hoviz_menu_generator/myhovizmenuampli.h"
#include "Tools/hoviz_menu_generator/myhovizmenufanio.h"
#include "Tools/hoviz_menu_generator/myhovizmenuhvac.h"
#include "Tools/hoviz_menu_generator/myhovizmenuowej01.h"
#include "Tools/hoviz_menu_generator/myhovizmenutemp.h"

#include <QRect>

#include "IoObj/myfanio.h"
#include "IoObj/myout10vio255.h"
#include "IoObj/qdimio.h"
#include "IoObj/qhovizoutio.h"
#include "IoObj/qinputio.h"
#include "IoObj/qout10vio.h"
#include "IoObj/qsoundio.h"
#include "IoObj/myxwio.h"
#include "IoObj/qvarobj.h"
#include "ModuleObj/qhovizmodule.h"
#include "ParamObj/qparamhoviz.h"
#include "ParamObj/qparamhovizout.h"

namespace {
constexpr int kAlignTopLeft = 0x11;
constexpr int kAlignValue = 0x41;

// Only %1 is a place marker and the last % stays as text, so 40 gives "40%".
QString percent(int level) { return QStringLiteral("%1%").arg(level); }
} // namespace

MyHovizMenuMain::MyHovizMenuMain(int &frameCounter, const QHovizModule *module) : MyHovizMenu(MenuMain)
{
    if (!module)
        return;
    // A layout value other than 1, 2 or 3 falls back to a single tile, so a non-null module with
    // screen parameters still gets a page.
    switch (module->getTileLayout()) {
    case 1:
        buildTwoTiles(module, frameCounter);
        break;
    case 2:
        buildFourTiles(module, frameCounter);
        break;
    case 3:
        buildSixTiles(module, frameCounter);
        break;
    default:
        buildOneTile(module, frameCounter);
        break;
    }
}

MyHovizMenuMain::~MyHovizMenuMain() = default;

void MyHovizMenuMain::addBackgroundFrame(const QHovizModule *module, int &counter)
{
    // Without screen parameters there are no colours to use, so the method leaves before it raises
    // the counter and no id is used up.
    const QParamHoViz *screen = module ? module->getScreenParam() : nullptr;
    if (!screen)
        return;
    FramePtr frame(new MyHovizFrame);
    frame->setId(++counter);
    frame->setFunction(1);
    frame->setCaps(MyHovizFrame::CapDrawn);
    frame->setFont(1);
    frame->setTextAlign(kAlignTopLeft);
    frame->setPosition(QPoint(0, 0));
    frame->setSize(QSize(320, 240));
    frame->setBG(screen->getPartitionColor());
    frame->setFG(screen->getTextColor());
    frame->setImgAlign(kAlignTopLeft);
    frame->setImgFatOffset(0);
    addFrame(frame);
}

// Expects a non-null module, which the constructor has checked. The position of a rectangle in the
// list is also the index of the output and input looked up for it, so the order of the rectangles
// decides which output lands where.
void MyHovizMenuMain::buildTiles(const QHovizModule *module, int &counter, const QList<QRect> &tiles)
{
    if (!module->getScreenParam())
        return;
    addBackgroundFrame(module, counter);
    for (int i = 0; i < tiles.size(); ++i) {
        FramePtr frame(new MyHovizFrame);
        // This call may return early when the output, its input or its parameters are missing. The
        // id, function and rectangle are set afterwards in any case, so such a tile keeps its
        // place in the grid with otherwise default contents.
        setTileFrameData(frame, module, i);
        frame->setId(++counter);
        // The background has function 1 and tiles count from 2, so six tiles use 2 to 7. The
        // update methods of the thermostat and fan-coil pages recognise a tile by this same range,
        // and a seventh tile would run into code 8 of the thermostat page.
        frame->setFunction(2 + i);
        frame->setPosition(tiles.at(i).topLeft());
        frame->setSize(tiles.at(i).size());
        addFrame(frame);
    }
}

void MyHovizMenuMain::buildOneTile(const QHovizModule *module, int &counter)
{
    buildTiles(module, counter, {QRect(1, 1, 318, 238)});
}

void MyHovizMenuMain::buildTwoTiles(const QHovizModule *module, int &counter)
{
    // The first tile covers x 1 to 158 and the second starts at 161, which leaves two columns of
    // the background, in the partition colour, between them as a dividing line.
    buildTiles(module, counter, {QRect(1, 1, 158, 238), QRect(161, 1, 158, 238)});
}

void MyHovizMenuMain::buildFourTiles(const QHovizModule *module, int &counter)
{
    buildTiles(module, counter,
               {QRect(1, 1, 158, 118), QRect(161, 1, 158, 118), QRect(1, 121, 158, 118), QRect(161, 121, 158, 118)});
}

void MyHovizMenuMain::buildSixTiles(const QHovizModule *module, int &counter)
{
    // Three columns of 104 pixels start at 1, 107 and 213, again two pixels apart. The last one
    // ends at x 316, so the right margin is three pixels instead of one.
    buildTiles(module, counter,
               {QRect(1, 1, 104, 118), QRect(107, 1, 104, 118), QRect(213, 1, 104, 118), QRect(1, 121, 104, 118),
                QRect(107, 121, 104, 118), QRect(213, 121, 104, 118)});
}

void MyHovizMenuMain::setTileFrameData(FramePtr frame, const QHovizModule *module, const int &index)
{
    // The output and the input share one index: the output says what the tile shows, the input
    // whether a long push is selected. A null result or an object of another class gives null from
    // the cast and is caught by the check below.
    QHovizOutIo *out = dynamic_cast<QHovizOutIo *>(module->getIoOfKind(QBaseIoDefs::TypeHovizOutIo, index));
    const QInputIo *input = dynamic_cast<const QInputIo *>(module->getIoOfKind(QBaseIoDefs::TypeInputIo, index));
    const QParamHoViz *screen = module->getScreenParam();
    if (!frame || !out || !input || !out->getTileParam() || !screen)
        return;
    const QParamHoVizOut *tile = out->getTileParam();
    frame->setOutputIo(out);
    frame->setMenuType(out->getHovizOutType());
    frame->setCaps(MyHovizFrame::CapDrawn);
    frame->setLongPush(input->isLongPushSelected() ? 1 : 0);
    frame->setBG(screen->getBgColor());
    frame->setFG(screen->getTextColor());
    frame->setText(QString());
    frame->setImgFatOffset(0);
    // Kinds that set no link below, such as the clock, keep this null. updatetFrameData then
    // returns false for them and leaves their text alone.
    frame->setLinkedIo(nullptr);
    frame->setImgAlign(kAlignTopLeft);
    const int pressable = MyHovizFrame::CapDrawn | MyHovizFrame::CapPressable;
    switch (out->getHovizOutType()) {
    case QHovizOutIo::OutPictures: {
        // A picture tile is linked to its own output, not to the object behind it; hasLink() only
        // decides whether the tile can be pressed.
        frame->setLinkedIo(out);
        frame->setCaps(out->hasLink() ? pressable : int(MyHovizFrame::CapDrawn));
        frame->setText(tile->isNameDisplayed() ? out->getName() : QString());
        frame->setTextAlign(tile->getTextAlignment());
        frame->setFont(tile->getTextSize());
        const QList<HovizPicture> pictures = out->getPictureList();
        // The last picture is the one updatetFrameData uses for the off state, so the tile starts
        // as off. With fewer than two pictures the offset stays 0.
        if (pictures.size() > 1)
            frame->setImgFatOffset(pictures.last().position);
        break;
    }
    case QHovizOutIo::OutTemperature:
        frame->setLinkedIo(out->getLinkedIo());
        frame->setCaps(pressable);
        frame->setText(QStringLiteral("-.-°C"));
        frame->setTextAlign(kAlignValue);
        frame->setFont(1);
        // No sensor is read at this point: the null argument selects the neutral icon, and the
        // text above is a placeholder until an update fills in a value.
        frame->setImgFatOffset(module->findPictureByName(MyHovizMenuTemp::iconName(nullptr), false));
        break;
    case QHovizOutIo::OutClock:
        frame->setCaps(MyHovizFrame::CapDrawn);
        frame->setText(QStringLiteral("--:--"));
        frame->setTextAlign(kAlignTopLeft);
        frame->setFont(2);
        break;
    case QHovizOutIo::OutFanCoil:
        frame->setLinkedIo(out->getLinkedIo());
        frame->setCaps(pressable);
        frame->setText(QStringLiteral("-"));
        frame->setTextAlign(kAlignValue);
        frame->setFont(1);
        frame->setImgFatOffset(module->getImageFatOffset(MyHovizMenuOwej01::iconName(nullptr)));
        break;
    case QHovizOutIo::OutFan: {
        // The cast gives null when the linked object is missing or not a fan, and that null is
        // passed on to the text and icon helpers.
        const MyFanIo *fan = dynamic_cast<const MyFanIo *>(out->getLinkedIo());
        frame->setLinkedIo(out->getLinkedIo());
        frame->setCaps(pressable);
        frame->setText(MyHovizMenuFanIo::speedText(fan));
        frame->setTextAlign(kAlignValue);
        frame->setFont(1);
        frame->setImgFatOffset(module->getImageFatOffset(MyHovizMenuFanIo::iconName(fan)));
        break;
    }
    case QHovizOutIo::OutSound: {
        const QSoundIo *sound = dynamic_cast<const QSoundIo *>(out->getLinkedIo());
        frame->setLinkedIo(out->getLinkedIo());
        frame->setCaps(pressable);
        frame->setText(MyHovizMenuAmpli::volumeText(sound));
        frame->setTextAlign(kAlignValue);
        frame->setFont(1);
        frame->setImgFatOffset(module->getImageFatOffset(MyHovizMenuAmpli::iconName(sound)));
        break;
    }
    case QHovizOutIo::OutHvac:
        frame->setLinkedIo(out->getLinkedIo());
        frame->setCaps(pressable);
        frame->setText(QStringLiteral("-"));
        frame->setTextAlign(kAlignValue);
        frame->setFont(1);
        frame->setImgFatOffset(module->getImageFatOffset(MyHovizMenuHvac::iconName(nullptr)));
        break;
    default:
        frame->setTextAlign(0);
        frame->setFont(0);
        break;
    }
}

bool MyHovizMenuMain::updatetFrameData(FramePtr frame)
{
    if (!frame || !frame->getOutputIo() || !frame->getLinkedIo())
        return false;
    // A copy by value, since the frame is changed in place; comparing the two at the end tells the
    // caller whether anything really changed.
    const MyHovizFrame before = *frame;
    QHovizOutIo *out = frame->getOutputIo();
    QBaseIo *linked = frame->getLinkedIo();
    const bool on = linked == out ? out->isStatusOn() : linked->isStatusOn();
    const QList<HovizPicture> pictures = out->getPictureList();
    // The first picture stands for on and the last for off; any pictures between them are not used
    // here.
    if (pictures.size() > 1)
        frame->setImgFatOffset(on ? pictures.first().position : pictures.last().position);
    const QParamHoVizOut *tile = out->getTileParam();
    QString text = tile && tile->isNameDisplayed() ? out->getName() : QString();
    if (tile && tile->isValueDisplayed()) {
        // The separator is added only after a name. A dimmer at 40 named "Lamp" gives "Lamp :
        // 40%", and with the name hidden just "40%".
        if (!text.isEmpty())
            text += QStringLiteral(" : ");
        switch (linked->getTypeIo()) {
        case QBaseIoDefs::TypeDimIo: {
            const QDimIo *dim = dynamic_cast<const QDimIo *>(linked);
            text += dim ? percent(dim->getDimValue()) : QStringLiteral("-%");
            break;
        }
        case QBaseIoDefs::TypeVariable:
        case QBaseIoDefs::TypeVarSys: {
            const QVarObj *var = dynamic_cast<const QVarObj *>(linked);
            // A variable of kind VarValue shows its number; for other kinds zero reads as false
            // and anything else as true.
            if (!var)
                text += QStringLiteral("-");
            else if (var->getTypeofVariable() == QVarObj::VarValue)
                text += QString::number(var->getCurrentValue());
            else
                //: Keep it as short as possible due to reduce space on HOVIZ module (max 4 chars if possible).
                text += var->getCurrentValue() != 0 ? tr("true") : tr("false");
            break;
        }
        case QBaseIoDefs::TypeXwIo: {
            const MyXwIo *xw = dynamic_cast<const MyXwIo *>(linked);
            text += xw ? percent(xw->getLevel()) : QStringLiteral("-%");
            break;
        }
        case QBaseIoDefs::TypeOut10VIo:
        case QBaseIoDefs::TypeOut10VIo255: {
            const QOut10VIo *level = dynamic_cast<const QOut10VIo *>(linked);
            text += level ? percent(level->getLevel()) : QStringLiteral("-%");
            break;
        }
        // Objects without a level or value of their own show the on or off state worked out above.
        default:
            //: Keep it as short as possible due to reduce space on HOVIZ module (max 4 chars if possible).
            text += on ? tr("on") : tr("off");
            break;
        }
    }
    frame->setText(text);
    return *frame != before;
}
