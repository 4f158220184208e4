#include "Tools/hoviz_menu_generator/myhovizmenuampli.h"

#include <QDebug>
#include <QRect>

#include "IoObj/qhovizoutio.h"
#include "IoObj/qsoundio.h"
#include "ModuleObj/qamplimodule.h"
#include "ModuleObj/qhovizmodule.h"
#include "ParamObj/qparamhoviz.h"
#include "ParamObj/qparamsound.h"

namespace {
constexpr int kTunerSource = 4;
} // namespace

MyHovizMenuAmpli::MyHovizMenuAmpli(int &frameCounter, const QHovizModule *module, QHovizOutIo *output)
    : MyHovizMenu(MenuAmpli)
{
    QSoundIo *sound = output ? dynamic_cast<QSoundIo *>(output->getLinkedIo()) : nullptr;
    const QAmpliModule *ampli = sound ? dynamic_cast<const QAmpliModule *>(sound->getParentModule()) : nullptr;
    const char *failure = nullptr;
    if (!module)
        failure = "hovizModule null";
    else if (!output)
        failure = "hovizOutIo null";
    else if (!module->getScreenParam())
        failure = "No paramHoViz associated to QHovizModule";
    else if (!sound)
        failure = "OzqIo null";
    else if (!ampli)
        failure = "OzqModule null";
    if (failure) {
        qWarning() << "MyHovizMenuAmpli" << failure;
        return;
    }
    const QParamHoViz *screen = module->getScreenParam();
    const int sourceCaps = ampli->hasEnabledAuxInput() ? 3 : 0;
    struct Row {
        int function;
        QRect rect;
        int caps, font, textAlign;
        const char *picture;
        QString text;
        quint8 longPush;
    };
    const QList<Row> rows{
        {17, QRect(0, 0, 320, 240), 2, 1, 0x41, nullptr, QString(), 0},
        {18, QRect(60, 35, 200, 46), 2, 2, 0x11, nullptr, QString(), 0},
        {19, QRect(60, 80, 200, 80), 3, 3, 0x11, nullptr, volumeText(sound), 0},
        {20, QRect(60, 160, 200, 44), 2, 2, 0x11, nullptr, QString(), 0},
        {21, QRect(1, 1, 58, 118), sourceCaps, 2, 0x41, "sound_04_prev", QString(), 0},
        {22, QRect(261, 1, 58, 118), sourceCaps, 2, 0x41, "sound_05_next", QString(), 0},
        {23, QRect(1, 120, 58, 118), 3, 2, 0x41, "sound_04_prev", QString(), 0},
        {24, QRect(261, 120, 58, 118), 3, 2, 0x41, "sound_05_next", QString(), 0},
        {25, QRect(60, 1, 200, 34), 3, 2, 0x41, "sound_02_volume_up", QString(), 8},
        {26, QRect(60, 206, 200, 34), 3, 2, 0x41, "sound_03_volume_down", QString(), 8},
    };
    for (const Row &row : rows) {
        FramePtr frame(new MyHovizFrame);
        frame->setId(++frameCounter);
        frame->setMenuType(MenuAmpli);
        frame->setFunction(row.function);
        frame->setLinkedIo(sound);
        frame->setCaps(row.caps);
        frame->setFont(row.font);
        frame->setTextAlign(row.textAlign);
        frame->setLongPush(row.longPush);
        frame->setText(row.text);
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

MyHovizMenuAmpli::~MyHovizMenuAmpli() = default;

bool MyHovizMenuAmpli::updatetFrameData(FramePtr frame, const QHovizModule *module)
{
    if (!frame || !module)
        return false;
    const MyHovizFrame before = *frame;
    const int function = frame->getFunction();
    const QSoundIo *sound = dynamic_cast<const QSoundIo *>(frame->getLinkedIo());
    if (function >= 2 && function <= 7) {
        if (!sound || !dynamic_cast<const QAmpliModule *>(sound->getParentModule()))
            return false;
        frame->setImgFatOffset(module->getImageFatOffset(iconName(sound)));
        frame->setText(volumeText(sound));
    } else if (function >= 17 && function <= 24 && function != 21 && function != 22) {
        if (!sound)
            return false;
        switch (function) {
        case 18:
            frame->setText(sourceText(sound));
            break;
        case 19:
            frame->setText(volumeText(sound));
            break;
        case 20:
            frame->setText(stationText(sound));
            break;
        case 23:
        case 24: {
            const int bits = MyHovizFrame::CapPressable | MyHovizFrame::CapDrawn;
            frame->setCaps(sound->getSource() == kTunerSource ? (frame->getCaps() | bits) : (frame->getCaps() & ~bits));
            break;
        }
        default:
            break;
        }
    }
    qDebug() << "update frame data: " << function;
    return *frame != before;
}

QString MyHovizMenuAmpli::iconName(const QSoundIo *io)
{
    if (!io)
        return QStringLiteral("fan_06_off");
    return io->isStatusOn() ? QStringLiteral("sound_00_menu_on") : QStringLiteral("sound_01_menu_off");
}

QString MyHovizMenuAmpli::volumeText(const QSoundIo *io)
{
    return io ? QStringLiteral("%1%").arg(io->getVolume()) : QStringLiteral("-");
}

QString MyHovizMenuAmpli::sourceText(const QSoundIo *io)
{
    if (!io)
        return QStringLiteral("-");
    const QAmpliModule *ampli = dynamic_cast<const QAmpliModule *>(io->getParentModule());
    const QString name = ampli && ampli->getParamSound() ? ampli->getParamSound()->getSourceName(io->getSource())
                                                         : QString();
    return name.isEmpty() ? io->getSourceText() : name;
}

QString MyHovizMenuAmpli::stationText(const QSoundIo *io)
{
    if (!io)
        return QStringLiteral("-");
    return io->getSource() == kTunerSource ? io->getStationText(false) : QString();
}
