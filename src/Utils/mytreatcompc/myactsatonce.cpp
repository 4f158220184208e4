#include "myactsatonce.h"

#include <QCoreApplication>

#include "myframeconstants.h"

using E = MyFrameDecEnum;

namespace MyActsAtOnce {

namespace {

// An energy meter's counter reset: the meter's type, the counter block, a
// sequence byte, then the guard word. A counter read (type, block and at
// most a channel count) carries no guard word.
bool isCounterReset(const QByteArray &data)
{
    constexpr quint8 kSinglePhaseMeter = 0x2E, kThreePhaseMeter = 0x2F, kCounterBlock = 7;
    constexpr int kGuardAt = 3;
    const QByteArray guard = MyFrameConstants::guardWord();
    if (data.size() < kGuardAt + guard.size())
        return false;
    const quint8 type = quint8(data.at(0));
    return (type == kSinglePhaseMeter || type == kThreePhaseMeter) && quint8(data.at(1)) == kCounterBlock
        && data.mid(kGuardAt, guard.size()) == guard;
}

// The network module's order to take the settings written before it: the
// sub-command 0x20 and the guard word.
bool isTakeNetworkSettings(const QByteArray &data)
{
    constexpr quint8 kTakeSettings = 0x20;
    return !data.isEmpty() && quint8(data.at(0)) == kTakeSettings && data.mid(1) == MyFrameConstants::guardWord();
}

// A switch to the loader or to the program: the command guard word, without
// which the module does not switch.
bool isGuardedSwitch(const QByteArray &data)
{
    return data.startsWith(MyFrameConstants::guardWord());
}

// A carrier may relay a frame to another carrier: the chain is followed this
// deep, the bytes of a frame bounding it long before.
constexpr int kMaxCarriers = 8;

} // namespace

const QList<Command> &commands()
{
    static const QList<Command> table{
        {E::CORESETSOFT, QT_TRANSLATE_NOOP("MyActsAtOnce", "restart request"), nullptr},
        {E::COPINPUK, QT_TRANSLATE_NOOP("MyActsAtOnce", "PUK code"), nullptr},
        {E::COSETDATA, QT_TRANSLATE_NOOP("MyActsAtOnce", "counter reset"), isCounterReset},
        {E::COETH, QT_TRANSLATE_NOOP("MyActsAtOnce", "order to take the network settings"), isTakeNetworkSettings},
        // the master acts on the pressed output, group, scene or variable
        // each time it reads the order: a resend after a lost
        // acknowledgement switches the output back
        {E::COTOGGLEOUTPUTNG, QT_TRANSLATE_NOOP("MyActsAtOnce", "order to act on the pressed object"), nullptr,
         false, true},
        // an infrared emitter plays the code each time it reads the order
        {E::COIRACTION, QT_TRANSLATE_NOOP("MyActsAtOnce", "infrared code emit"), nullptr},
        // each switch restarts the module, into its loader or its program:
        // a repeat restarts it again while it starts; within a firmware
        // upload the upload's own steps settle a repeat (see actsAtOnce)
        {E::COMODELOADER, QT_TRANSLATE_NOOP("MyActsAtOnce", "switch to the loader"), isGuardedSwitch, true},
        {E::COMODEPROGRAM, QT_TRANSLATE_NOOP("MyActsAtOnce", "switch to the program"), isGuardedSwitch, true},
    };
    return table;
}

namespace {

const Command *find(const MyFrameDec &frame, bool inUpload = false)
{
    MyFrameDec carried = frame;
    for (int depth = 0; carried.getCommand() == E::COFRAMECOPY; ++depth) {
        if (depth >= kMaxCarriers)
            return nullptr;
        const MyFrameDec inner(carried.getData(), E::FORMAT_RAW);
        if (!inner.isValid())
            return nullptr;
        carried = inner;
    }
    for (const Command &c : commands())
        if (c.command == carried.getCommand() && (!c.carries || c.carries(carried.getData()))
            && !(inUpload && c.settledByUpload))
            return &c;
    return nullptr;
}

} // namespace

bool actsAtOnce(const MyFrameDec &frame, bool inUpload)
{
    return find(frame, inUpload) != nullptr;
}

bool heldForEarlierRefusals(const MyFrameDec &frame)
{
    const Command *c = find(frame);
    return !c || !c->goesWhenAsked;
}

namespace {

QString requestName(const MyFrameDec &frame)
{
    const Command *c = find(frame);
    return c ? QCoreApplication::translate("MyActsAtOnce", c->request)
             : QCoreApplication::translate("MyActsAtOnce", "request");
}

} // namespace

QString notKnownText(const MyFrameDec &frame, const QString &module)
{
    return QCoreApplication::translate("MyActsAtOnce",
                                       "%1 answered the %2 only as it had answered an earlier frame: whether it "
                                       "received the %2 is not known.")
        .arg(module, requestName(frame));
}

QString noAnswerText(const MyFrameDec &frame, const QString &module)
{
    const QString request = requestName(frame);
    return QCoreApplication::translate("MyActsAtOnce", "%1 did not answer the %2: it may not have acted.")
        .arg(module, request);
}

} // namespace MyActsAtOnce
