/*
 * Builds the fan page and refreshes the frames that follow the fan's speed. The constructor lays a
 * minus and a plus button on either side of the speed frame, whose text stays empty until
 * updatetFrameData fills it. That method also serves fan tiles (codes 2 to 7) with the same text
 * and icon.
 */
#include "Tools/hoviz_menu_generator/myhovizmenufanio.h"

#include <QDebug>

#include "IoObj/myfanio.h"
#include "IoObj/qhovizoutio.h"
#include "ModuleObj/qhovizmodule.h"

MyHovizMenuFanIo::MyHovizMenuFanIo(int &frameCounter, const QHovizModule *module, QHovizOutIo *output)
    : MyHovizMenu(MenuFan)
{
    // Stays null for an output linked to another kind of IO, which is then reported like a missing
    // one.
    MyFanIo *fan = output ? dynamic_cast<MyFanIo *>(output->getLinkedIo()) : nullptr;
    const char *failure = checkPage(module, output);
    if (!failure && !fan)
        failure = "OzqIo null";
    // On failure the page has no frames and the frame counter keeps its value.
    if (failure) {
        qWarning() << "MyHovizMenuFanIo" << failure;
        return;
    }
    const int t = MenuFan;
    addFrameRows(frameCounter, module,
                 {{37, t, fan, QRect(0, 0, 320, 240), 2, 1, 0x41, 0x11, nullptr, QString(), 0},
                  {38, t, fan, QRect(1, 1, 104, 238), 3, 2, 0x41, 0x11, "fan_08_moins", QString(), 0},
                  {39, t, fan, QRect(212, 1, 104, 238), 3, 2, 0x11, 0x11, "fan_07_plus", QString(), 0},
                  {40, t, fan, QRect(106, 1, 108, 238), 3, 1, 0x41, 0x11, "fan_00_speed0", QString(), 0}});
}

MyHovizMenuFanIo::~MyHovizMenuFanIo() = default;

bool MyHovizMenuFanIo::updatetFrameData(FramePtr frame, const QHovizModule *module)
{
    if (!frame || !module)
        return false;
    const MyHovizFrame before = *frame;
    const int function = frame->getFunction();
    // Only the speed frame and the tiles vary; the background (37) and the buttons (38, 39) pass
    // through unchanged and give false.
    if ((function >= 2 && function <= 7) || function == 40) {
        const MyFanIo *fan = dynamic_cast<const MyFanIo *>(frame->getLinkedIo());
        // speedText and iconName would accept a null, but returning here keeps the frame's last
        // content.
        if (!fan)
            return false;
        frame->setText(speedText(fan));
        frame->setImgFatOffset(module->getImageFatOffset(iconName(fan)));
    }
    qDebug() << "update frame data: " << function;
    return *frame != before;
}

QString MyHovizMenuFanIo::speedText(const MyFanIo *io) { return MyFanIo::getSpeedText(io ? io->getSpeed() : 0); }

QString MyHovizMenuFanIo::iconName(const MyFanIo *io)
{
    if (!io)
        return QStringLiteral("fan_06_off");
    switch (io->getSpeed()) {
    case 0:
        return QStringLiteral("fan_00_speed0");
    case 1:
        return QStringLiteral("fan_01_speed1");
    case 2:
        return QStringLiteral("fan_02_speed2");
    // Speeds of 3 and above share one icon: both 3 and 5 give fan_03_speed3.
    default:
        return QStringLiteral("fan_03_speed3");
    }
}

// Holds each picture name that the page table and iconName use; the list is built once and
// returned as a shared copy.
QStringList MyHovizMenuFanIo::getImageNameList()
{
    static const QStringList kNames{QStringLiteral("fan_00_speed0"), QStringLiteral("fan_01_speed1"),
                                    QStringLiteral("fan_02_speed2"), QStringLiteral("fan_03_speed3"),
                                    QStringLiteral("fan_06_off"),    QStringLiteral("fan_07_plus"),
                                    QStringLiteral("fan_08_moins")};
    return kNames;
}
