#include "Tools/hoviz_menu_generator/myhovizmenufanio.h"

#include <QDebug>
#include <QRect>

#include "IoObj/myfanio.h"
#include "IoObj/qhovizoutio.h"
#include "ModuleObj/qhovizmodule.h"
#include "ParamObj/qparamhoviz.h"

MyHovizMenuFanIo::MyHovizMenuFanIo(int &frameCounter, const QHovizModule *module, QHovizOutIo *output)
    : MyHovizMenu(MenuFan)
{
    const char *failure = nullptr;
    MyFanIo *fan = output ? dynamic_cast<MyFanIo *>(output->getLinkedIo()) : nullptr;
    if (!module)
        failure = "hovizModule null";
    else if (!output)
        failure = "hovizOutIo null";
    else if (!module->getScreenParam())
        failure = "No paramHoViz associated to QHovizModule";
    else if (!fan)
        failure = "OzqIo null";
    if (failure) {
        qWarning() << "MyHovizMenuFanIo" << failure;
        return;
    }
    const QParamHoViz *screen = module->getScreenParam();
    struct Row {
        int function, caps, font, textAlign;
        QRect rect;
        const char *picture;
    };
    const Row rows[] = {
        {37, 2, 1, 0x41, QRect(0, 0, 320, 240), nullptr},
        {38, 3, 2, 0x41, QRect(1, 1, 104, 238), "fan_08_moins"},
        {39, 3, 2, 0x11, QRect(212, 1, 104, 238), "fan_07_plus"},
        {40, 3, 1, 0x41, QRect(106, 1, 108, 238), "fan_00_speed0"},
    };
    for (const Row &row : rows) {
        FramePtr frame(new MyHovizFrame);
        frame->setId(++frameCounter);
        frame->setMenuType(MenuFan);
        frame->setFunction(row.function);
        frame->setLinkedIo(fan);
        frame->setCaps(row.caps);
        frame->setFont(row.font);
        frame->setTextAlign(row.textAlign);
        frame->setPosition(row.rect.topLeft());
        frame->setSize(row.rect.size());
        frame->setBG(screen->getBgColor());
        frame->setFG(screen->getTextColor());
        frame->setImgAlign(0x11);
        if (row.picture)
            frame->setImgFatOffset(module->getImageFatOffset(QLatin1String(row.picture)));
        addFrame(frame);
    }
}

MyHovizMenuFanIo::~MyHovizMenuFanIo() = default;

bool MyHovizMenuFanIo::updatetFrameData(FramePtr frame, const QHovizModule *module)
{
    if (!frame || !module)
        return false;
    const MyHovizFrame before = *frame;
    const int function = frame->getFunction();
    if ((function >= 2 && function <= 7) || function == 40) {
        const MyFanIo *fan = dynamic_cast<const MyFanIo *>(frame->getLinkedIo());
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
    default:
        return QStringLiteral("fan_03_speed3");
    }
}

QStringList MyHovizMenuFanIo::getImageNameList()
{
    static const QStringList kNames{QStringLiteral("fan_00_speed0"), QStringLiteral("fan_01_speed1"),
                                    QStringLiteral("fan_02_speed2"), QStringLiteral("fan_03_speed3"),
                                    QStringLiteral("fan_06_off"),    QStringLiteral("fan_07_plus"),
                                    QStringLiteral("fan_08_moins")};
    return kNames;
}
