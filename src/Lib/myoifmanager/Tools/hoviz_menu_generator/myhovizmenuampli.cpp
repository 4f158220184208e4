/*
 * Lays out the amplifier page and refreshes its frames from the state of the sound IO. The
 * constructor builds ten frames with function codes 17 to 26, most of them without text;
 * updatetFrameData later fills in source, volume and station according to the code. The same
 * method serves tiles with codes 2 to 7, which show the amplifier as an icon with its volume. The
 * static text methods accept a null IO, so they can be called without a page.
 */
#include "Tools/hoviz_menu_generator/myhovizmenuampli.h"

#include <QDebug>

#include "IoObj/qhovizoutio.h"
#include "IoObj/qsoundio.h"
#include "ModuleObj/qamplimodule.h"
#include "ModuleObj/qhovizmodule.h"
#include "ParamObj/qparamsound.h"

namespace {
// Same value as QParamSound::kTunerIndex; the auxiliary inputs are 0 to 3.
constexpr int kMyHovizMenuAmpliTunerSource = 4;
} // namespace

MyHovizMenuAmpli::MyHovizMenuAmpli(int &frameCounter, const QHovizModule *module, QHovizOutIo *output)
    : MyHovizMenu(MenuAmpli)
{
    // Resolved before the checks, so each step must tolerate a null from the one before it.
    QSoundIo *sound = output ? dynamic_cast<QSoundIo *>(output->getLinkedIo()) : nullptr;
    const QAmpliModule *ampli = sound ? dynamic_cast<const QAmpliModule *>(sound->getParentModule()) : nullptr;
    const char *failure = checkPage(module, output);
    if (!failure)
        failure = !sound ? "OzqIo null" : !ampli ? "OzqModule null" : nullptr;
    // The page then stays without frames and the counter is unchanged, so the next page continues
    // the IDs without a gap.
    if (failure) {
        qWarning() << "MyHovizMenuAmpli" << failure;
        return;
    }
    // Without an enabled auxiliary input there is no source to switch to, so the source buttons
    // (21 and 22) are neither drawn nor pressable.
    const int sourceCaps = ampli->hasEnabledAuxInput() ? 3 : 0;
    const int t = MenuAmpli;
    addFrameRows(frameCounter, module,
                 {{17, t, sound, QRect(0, 0, 320, 240), 2, 1, 0x41, 0x11, nullptr, QString(), 0},
                  {18, t, sound, QRect(60, 35, 200, 46), 2, 2, 0x11, 0x11, nullptr, QString(), 0},
                  {19, t, sound, QRect(60, 80, 200, 80), 3, 3, 0x11, 0x11, nullptr, volumeText(sound), 0},
                  {20, t, sound, QRect(60, 160, 200, 44), 2, 2, 0x11, 0x11, nullptr, QString(), 0},
                  {21, t, sound, QRect(1, 1, 58, 118), sourceCaps, 2, 0x41, 0x11, "sound_04_prev", QString(), 0},
                  {22, t, sound, QRect(261, 1, 58, 118), sourceCaps, 2, 0x41, 0x11, "sound_05_next", QString(), 0},
                  {23, t, sound, QRect(1, 120, 58, 118), 3, 2, 0x41, 0x11, "sound_04_prev", QString(), 0},
                  {24, t, sound, QRect(261, 120, 58, 118), 3, 2, 0x41, 0x11, "sound_05_next", QString(), 0},
                  {25, t, sound, QRect(60, 1, 200, 34), 3, 2, 0x41, 0x11, "sound_02_volume_up", QString(), 8},
                  {26, t, sound, QRect(60, 206, 200, 34), 3, 2, 0x41, 0x11, "sound_03_volume_down", QString(), 8}});
}

MyHovizMenuAmpli::~MyHovizMenuAmpli() = default;

// Returns true only if the frame really differs afterwards, so a caller can skip frames whose
// refresh brought nothing new. A wrong or missing IO returns false before the frame is touched.
bool MyHovizMenuAmpli::updatetFrameData(FramePtr frame, const QHovizModule *module)
{
    if (!frame || !module)
        return false;
    // A copy by value; a second pointer to the same frame would always compare equal.
    const MyHovizFrame before = *frame;
    const int function = frame->getFunction();
    const QSoundIo *sound = dynamic_cast<const QSoundIo *>(frame->getLinkedIo());
    // Tiles need the amplifier module behind the IO as well, while the page's own frames below
    // need only the sound IO.
    if (function >= 2 && function <= 7) {
        if (!sound || !dynamic_cast<const QAmpliModule *>(sound->getParentModule()))
            return false;
        frame->setImgFatOffset(module->getImageFatOffset(iconName(sound)));
        frame->setText(volumeText(sound));
    } else if (function >= 17 && function <= 24 && function != 21 && function != 22) {
        // Codes 21 and 22 are left out of this branch because their caps were settled when the
        // page was built; 25 and 26 have nothing that varies.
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
            // The station buttons exist only for the tuner. Caps 3 turns to 0 when an auxiliary
            // input is chosen and back to 3 when source 4 returns; other bits are kept.
            const int bits = MyHovizFrame::CapPressable | MyHovizFrame::CapDrawn;
            frame->setCaps(sound->getSource() == kMyHovizMenuAmpliTunerSource ? (frame->getCaps() | bits)
                                                                              : (frame->getCaps() & ~bits));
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

// Prefers the name configured in the amplifier's parameters; without a module, parameters or a
// name, the IO's own text for the source is used.
QString MyHovizMenuAmpli::sourceText(const QSoundIo *io)
{
    if (!io)
        return QStringLiteral("-");
    const QAmpliModule *ampli = dynamic_cast<const QAmpliModule *>(io->getParentModule());
    const QString name = ampli && ampli->getParamSound() ? ampli->getParamSound()->getSourceName(io->getSource())
                                                         : QString();
    return name.isEmpty() ? io->getSourceText() : name;
}

// Empty for a source other than the tuner, which clears a station name left from before; the dash
// is kept for a missing IO.
QString MyHovizMenuAmpli::stationText(const QSoundIo *io)
{
    if (!io)
        return QStringLiteral("-");
    return io->getSource() == kMyHovizMenuAmpliTunerSource ? io->getStationText(false) : QString();
}
