/*
 * Decides which commands a link between two IOs offers and which one a new link starts with. The
 * constructor reads how the input is used, then findRow() picks a row of actionTable() from the
 * output type and the class of the input, and buildActions() drops the commands whose condition
 * fails. refreshActionList() repeats the last two steps with the list meant for refreshing. Links
 * with the same row and the same conditions share one cached list, and the cache identifies a
 * row's list by its address, so the table must stay in place once built.
 */
#include "LinkObj/qlinkioio.h"

#include <QDebug>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QPair>

#include "IoObj/qbaseio.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qinputio.h"
#include "ParamObj/qparamlinkdmx.h"

namespace {

using C = QBaseLinkDefs;
using IoIo = QLinkIoIo;

// fan output module whose fans may be switched off; video module with a file player
constexpr int kQLinkIoIoFanModuleType = 23;
// Compared with the module type of the output's parent, not with the type of the IO.
constexpr int kQLinkIoIoVideoModuleType = 85;

// Shorthand for rows whose commands carry no condition.
QList<IoIo::ActionItem> ioIoItems(std::initializer_list<C::EnumCommand> commands)
{
    QList<IoIo::ActionItem> list;
    for (C::EnumCommand c : commands)
        list.append({c, IoIo::Always});
    return list;
}

// Special inputs get shorter lists for dimmers, shutters and DMX outputs. An input trigger counts
// as special only during construction. To a TypeDimIo it starts from the SpecialInput row, with
// six commands and CmdValueOff as default; after a refresh it falls under OtherInput, with ten
// commands.
bool isSpecialInput(int typeIo, bool refresh)
{
    if (typeIo == QBaseIoDefs::TypeAccessControlIo || typeIo == QBaseIoDefs::TypeGestureIo)
        return true;
    // the editor treats an input trigger like an ordinary input
    return !refresh && typeIo == QBaseIoDefs::TypeInputTriggerIo;
}

// Used by three rows. It is set up when the program starts, so actionTable() must not be called
// from the static initialisation of another source file, where this list could still be empty.
const QList<int> kDimmerOutputs = {QBaseIoDefs::TypeDimIo, QBaseIoDefs::TypeOut10VIo, QBaseIoDefs::TypeDaliIo,
                                   QBaseIoDefs::TypeOut10VIo255, QBaseIoDefs::TypeXwIo};

} // namespace

// Each row gives the output types, the class of input, the commands at construction, the default
// command and the commands on refresh. An empty last list means that a refresh uses the
// construction list again. An output type needs either one AnyInput row or a row per class, else
// some inputs find no commands.
const QList<QLinkIoIo::ActionRow> &QLinkIoIo::actionTable()
{
    // Static so that the lists keep their addresses: isInActionTable() and the cache in
    // buildActions() compare addresses, not contents.
    static const QList<ActionRow> table = {
        {{QBaseIoDefs::TypeTorIo, QBaseIoDefs::TypeHovizOutIo}, AnyInput,
         ioIoItems({C::CmdOnOff, C::CmdOn, C::CmdOff, C::CmdTimer}), C::CmdOnOff,
         {{C::CmdOnOff, Always}, {C::CmdOn, Always}, {C::CmdOff, Always}, {C::CmdMaintain, UnlessAccessOrGesture},
          {C::CmdTimer, WhenTempo}}},

        {kDimmerOutputs, SpecialInput,
         ioIoItems({C::CmdOnOff, C::CmdOn, C::CmdOff, C::CmdDimmerTimer, C::CmdValue, C::CmdValueOff}), C::CmdValueOff,
         {}},
        {kDimmerOutputs, MotionInput,
         ioIoItems({C::CmdOnOff, C::CmdOn, C::CmdOff, C::CmdMaintain, C::CmdDimmerTimer, C::CmdValue, C::CmdValueOff}),
         C::CmdOn,
         {{C::CmdOnOff, Always}, {C::CmdOn, Always}, {C::CmdOff, Always}, {C::CmdMaintain, Always},
          {C::CmdDimmerTimer, WhenTempo}, {C::CmdValue, Always}, {C::CmdValueOff, Always}}},
        {kDimmerOutputs, OtherInput,
         ioIoItems({C::CmdOnOff, C::CmdOn, C::CmdOff, C::CmdMaintain, C::CmdDimmerTimer, C::CmdDimmerFunction,
                    C::CmdValue, C::CmdValueOff, C::CmdDimmerRaise, C::CmdDimmerDrop}),
         C::CmdDimmerFunction, {}},

        {{QBaseIoDefs::TypeTextOutputIo}, AnyInput, ioIoItems({C::CmdSendText}), C::CmdSendText, {}},

        {{QBaseIoDefs::TypeWyzIo}, SpecialInput,
         ioIoItems({C::CmdUp, C::CmdDown, C::CmdOff, C::CmdUpPulse, C::CmdDownPulse, C::CmdUsShutterRaise,
                    C::CmdUsShutterDrop}),
         C::CmdUp, {}},
        {{QBaseIoDefs::TypeWyzIo}, MotionInput,
         ioIoItems({C::CmdUp, C::CmdDown, C::CmdUpHold, C::CmdDownHold, C::CmdOff, C::CmdUpPulse, C::CmdDownPulse}),
         C::CmdUp, {}},
        {{QBaseIoDefs::TypeWyzIo}, OtherInput,
         ioIoItems({C::CmdUp, C::CmdDown, C::CmdUpHold, C::CmdDownHold, C::CmdShutterFunction, C::CmdOff, C::CmdUpPulse,
                    C::CmdDownPulse, C::CmdUsShutterRaise, C::CmdUsShutterDrop, C::CmdUsShutterFunction}),
         C::CmdShutterFunction, {}},

        {{QBaseIoDefs::TypeWyzjoIo}, SpecialInput, ioIoItems({C::CmdUp, C::CmdDown, C::CmdOff}), C::CmdUp, {}},
        {{QBaseIoDefs::TypeWyzjoIo}, MotionInput,
         ioIoItems({C::CmdUp, C::CmdDown, C::CmdUpHold, C::CmdDownHold, C::CmdOff}), C::CmdUp, {}},
        {{QBaseIoDefs::TypeWyzjoIo}, OtherInput,
         ioIoItems({C::CmdUp, C::CmdDown, C::CmdUpHold, C::CmdDownHold, C::CmdShutterFunction, C::CmdOff}),
         C::CmdShutterFunction, {}},

        {{QBaseIoDefs::TypeLedIndicatorIo}, AnyInput,
         {{C::CmdOnOff, Always}, {C::CmdOn, Always}, {C::CmdOff, Always}, {C::CmdBlinking, WhenBlink},
          {C::CmdSendColor, WhenColour}, {C::CmdTimer, Always}},
         C::CmdOnOff,
         {{C::CmdOnOff, Always}, {C::CmdOn, Always}, {C::CmdOff, Always}, {C::CmdMaintain, UnlessAccessOrGesture},
          {C::CmdBlinking, WhenBlink}, {C::CmdSendColor, WhenColour}, {C::CmdTimer, WhenTempo}}},

        {{QBaseIoDefs::TypeOwejComboIo}, AnyInput,
         ioIoItems({C::CmdValue, C::CmdIncrease, C::CmdDecrease, C::CmdAutomaticMode, C::CmdOff}), C::CmdOff, {}},

        // the default command of a fan output depends on its module (handled in the constructor)
        {{QBaseIoDefs::TypeFanIo}, AnyInput,
         {{C::CmdValue, Always}, {C::CmdIncrease, Always}, {C::CmdDecrease, Always}, {C::CmdOff, WhenFanModule}},
         C::CmdValue, {}},

        {{QBaseIoDefs::TypeOutputC8Io}, AnyInput,
         ioIoItems({C::CmdOnOff, C::CmdOn, C::CmdOff, C::CmdTimer, C::CmdBlinking, C::CmdSendColor}), C::CmdOnOff,
         {{C::CmdOnOff, Always}, {C::CmdOn, Always}, {C::CmdOff, Always}, {C::CmdMaintain, UnlessAccessOrGesture},
          {C::CmdTimer, WhenTempo}, {C::CmdBlinking, Always}, {C::CmdSendColor, Always}}},

        {{QBaseIoDefs::TypeSoundIo}, AnyInput,
         ioIoItems({C::CmdAudioOff, C::CmdAudioOn, C::CmdVolume, C::CmdVolumeOff, C::CmdFrequency, C::CmdStation,
                    C::CmdSelectSource, C::CmdNextSource, C::CmdPreviousSource}),
         C::CmdAudioOn, {}},

        {{QBaseIoDefs::TypeIrEmitIo}, AnyInput, ioIoItems({C::CmdIrSend, C::CmdIrMaintain}), C::CmdIrSend, {}},

        {{QBaseIoDefs::TypeDmxIo}, SpecialInput,
         ioIoItems({C::CmdDmxOnOff, C::CmdDmxOn, C::CmdDmxOff, C::CmdDmxValue, C::CmdDmxValueOff, C::CmdDmxTimer,
                    C::CmdDmxColorCycle}),
         C::CmdDmxTimer, {}},
        {{QBaseIoDefs::TypeDmxIo}, MotionInput,
         ioIoItems({C::CmdDmxOnOff, C::CmdDmxOn, C::CmdDmxOff, C::CmdDmxMaintain, C::CmdDmxValue, C::CmdDmxValueOff,
                    C::CmdDmxTimer, C::CmdDmxColorCycle}),
         C::CmdDmxOn,
         {{C::CmdDmxOnOff, Always}, {C::CmdDmxOn, Always}, {C::CmdDmxOff, Always}, {C::CmdDmxMaintain, Always},
          {C::CmdDmxValue, Always}, {C::CmdDmxValueOff, Always}, {C::CmdDmxTimer, WhenTempo},
          {C::CmdDmxColorCycle, Always}}},
        {{QBaseIoDefs::TypeDmxIo}, OtherInput,
         ioIoItems({C::CmdDmxOnOff, C::CmdDmxOn, C::CmdDmxOff, C::CmdDmxMaintain, C::CmdDmxValue, C::CmdDmxValueOff,
                    C::CmdDmxDimmerFunction, C::CmdDmxRaise, C::CmdDmxDrop, C::CmdDmxTimer, C::CmdDmxColorCycle}),
         C::CmdDmxDimmerFunction, {}},

        {{QBaseIoDefs::TypeVideoIo}, AnyInput,
         {{C::CmdStartCamera, Always}, {C::CmdStartNextVideo, WhenVideoModule}}, C::CmdStartCamera, {}},

        {{QBaseIoDefs::TypeGsmOutput}, AnyInput, ioIoItems({C::CmdSendSms}), C::CmdSendSms, {}},

        // a new RGBW link from a special input starts like the DMX one, with the timer
        {{QBaseIoDefs::TypeRgbwIo}, SpecialInput,
         ioIoItems({C::CmdDmxOnOff, C::CmdDmxOn, C::CmdDmxOff, C::CmdDmxMaintain, C::CmdDmxValue, C::CmdDmxValueOff,
                    C::CmdDmxTimer, C::CmdColorCycle}),
         C::CmdDmxTimer, {}},
        {{QBaseIoDefs::TypeRgbwIo}, MotionInput,
         ioIoItems({C::CmdDmxOnOff, C::CmdDmxOn, C::CmdDmxOff, C::CmdDmxMaintain, C::CmdDmxValue, C::CmdDmxValueOff,
                    C::CmdDmxTimer, C::CmdColorCycle}),
         C::CmdDmxOn,
         {{C::CmdDmxOnOff, Always}, {C::CmdDmxOn, Always}, {C::CmdDmxOff, Always}, {C::CmdDmxMaintain, Always},
          {C::CmdDmxValue, Always}, {C::CmdDmxValueOff, Always}, {C::CmdDmxTimer, WhenTempo},
          {C::CmdColorCycle, Always}}},
        {{QBaseIoDefs::TypeRgbwIo}, OtherInput,
         ioIoItems({C::CmdDmxOnOff, C::CmdDmxOn, C::CmdDmxOff, C::CmdDmxMaintain, C::CmdDmxValue, C::CmdDmxValueOff,
                    C::CmdDmxTimer, C::CmdColorCycle, C::CmdDmxDimmerFunction, C::CmdDmxRaise, C::CmdDmxDrop}),
         C::CmdDmxOnOff, {}},

        {{QBaseIoDefs::TypeTorBasicTempoIo}, AnyInput, ioIoItems({C::CmdTimer}), C::CmdTimer, {}},
    };
    return table;
}

QLinkIoIo::QLinkIoIo(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                     QBaseIo *output)
    : QBaseLink(installation, record, ov2Offset), m_inputIo(input), m_outputIo(output)
{
    // Stays false only if an input of type TypeInputIo turns out not to be a QInputIo. A null end
    // or an output without a row still leads to a valid link, with an empty list in the second
    // case.
    m_valid = false;
    m_linkKind = LinkClassIoIo;
    setObjectTypes();

    // A null input counts as type 0 and ends in the default branch with a warning.
    const int inputType = input ? int(input->getTypeIo()) : 0;
    switch (inputType) {
    case QBaseIoDefs::TypeInputIo: {
        QInputIo *push = dynamic_cast<QInputIo *>(input);
        if (!push) {
            qWarning() << "Unable to convert QBaseIo to QInputIo";
            return;
        }
        // Without a record there is no event to translate, so the type of action stays as the base
        // class set it.
        if (!record)
            break;
        const bool longPush = push->isLongPushSelected();
        // Translates the event byte of the record into the type of action on the input. The four
        // press events map one to one, and the events for functions that follow the button all
        // become TypeActionFunction.
        switch (record->u8(TLink::InputEvent)) {
        case EventPush: m_typeAction = TypeActionDebutCourt; break;
        case EventEndPush: m_typeAction = TypeActionFinCourt; break;
        case EventLongPush: m_typeAction = TypeActionDebutLong; break;
        case EventEndLongPush: m_typeAction = TypeActionFinLong; break;
        case EventDimmerFunction:
        case EventUpDownHold:
        case EventShutterFunction:
        case EventVolumeUp:
        case EventVolumeDown:
        case EventVolumeFunction:
        case EventIrMaintain:
        case EventUsShutterRaise:
        case EventUsShutterDrop:
        case EventUsShutterFunction:
        case EventRaise:
        case EventDrop:
        case EventFunction:
            m_typeAction = TypeActionFunction;
            break;
        // This event does not tell a short press from a long one, so the setting of the input
        // decides: with long push selected it becomes TypeActionMaintainLong, otherwise
        // TypeActionMaintainCourt.
        case EventMaintain:
            m_typeAction = longPush ? TypeActionMaintainLong : TypeActionMaintainCourt;
            break;
        // An unknown event is treated as the start of a press, and the link goes on being built.
        default:
            qWarning() << "[ERROR]  Unexpected Type action ->Set TypeActionDebutCourt or TypeActionDebutLong ";
            m_typeAction = longPush ? TypeActionDebutLong : TypeActionDebutCourt;
            break;
        }
        break;
    }
    case QBaseIoDefs::TypeRuzIo:
    case QBaseIoDefs::TypeAccessControlIo:
    case QBaseIoDefs::TypeInputTriggerIo:
        // With a record, m_typeAction is left untouched for these inputs.
        if (!record)
            m_typeAction = TypeActionDebutCourt;
        break;
    case QBaseIoDefs::TypeGestureIo:
        if (!record) {
            m_typeAction = TypeActionGesture;
            m_inputData1 = MyOvEnum::Gesture4;
        }
        break;
    default:
        qWarning() << "InputIo not handled for Type action";
        break;
    }

    // Emptied first, since nothing fills the list when no row is found.
    m_actions.clear();
    const ActionRow *row = findRow(false);
    if (!row) {
        // said of thousands of links as a file opens: put together only
        // when someone reads it
        if (QLoggingCategory::defaultCategory()->isDebugEnabled())
            qDebug() << "No action for this link on output" << (output ? output->getName() : QString())
                     << (output ? int(output->getTypeIo()) : 0);
    } else {
        m_actions = buildActions(row->atConstruction);
        // A link with a record keeps its own action, even if the list does not offer it.
        if (!record) {
            QBaseLinkDefs::EnumCommand command = row->defaultCommand;
            // The table gives CmdValue for fans. On a fan module the same condition also adds
            // CmdOff to the list, so the default set here is one of the commands offered.
            if (output && output->getTypeIo() == QBaseIoDefs::TypeFanIo && isConditionTrue(WhenFanModule))
                command = QBaseLinkDefs::CmdOff;
            setAction(command);
        }
    }
    m_valid = true;
}

QLinkIoIo::QLinkIoIo(const QLinkIoIo &other)
    : QBaseLink(other), m_inputIo(other.m_inputIo), m_outputIo(other.m_outputIo)
{
}

// A null argument keeps that end of the other link; the remaining state is copied by the base
// class.
QLinkIoIo::QLinkIoIo(const QLinkIoIo &other, QBaseIo *input, QBaseIo *output)
    : QBaseLink(other), m_inputIo(input ? input : other.m_inputIo), m_outputIo(output ? output : other.m_outputIo)
{
}

QLinkIoIo::~QLinkIoIo() = default;

// Variables and system variables can appear as IOs here, so the object type follows from the IO
// type. A null end counts as an IO.
void QLinkIoIo::setObjectTypes()
{
    auto typeOf = [](QBaseIo *io) {
        if (io && io->getTypeIo() == QBaseIoDefs::TypeVariable)
            return int(LinkObjectVariable);
        if (io && io->getTypeIo() == QBaseIoDefs::TypeVarSys)
            return int(LinkObjectVarSys);
        return int(LinkObjectIo);
    };
    m_inputObjectType = typeOf(m_inputIo);
    m_outputObjectType = typeOf(m_outputIo);
}

// Returns null without an output or when no row fits. The refresh flag changes nothing but the
// class of an input trigger.
const QLinkIoIo::ActionRow *QLinkIoIo::findRow(bool refresh) const
{
    if (!m_outputIo)
        return nullptr;
    const int outputType = m_outputIo->getTypeIo();
    // Type 0 for a missing input leads to OtherInput, the class of ordinary inputs.
    const int inputType = m_inputIo ? int(m_inputIo->getTypeIo()) : 0;
    InputClass input = OtherInput;
    if (isSpecialInput(inputType, refresh))
        input = SpecialInput;
    else if (inputType == QBaseIoDefs::TypeRuzIo)
        input = MotionInput;

    // The first row that fits wins. For a TypeRuzIo input and a TypeWyzIo output, the SpecialInput
    // row is passed over and the MotionInput row is returned, with CmdUp as default.
    for (const ActionRow &row : actionTable()) {
        if (!row.outputs.contains(outputType))
            continue;
        if (row.input == AnyInput || row.input == input)
            return &row;
    }
    return nullptr;
}

// Some conditions look at the input and others at the output, so the answer holds for the present
// ends and may change when one is replaced.
bool QLinkIoIo::isConditionTrue(ActionCondition condition) const
{
    switch (condition) {
    case Always:
        return true;
    case UnlessAccessOrGesture: {
        // A missing input gives 0, which is neither of the two types, so the command is offered.
        const int type = m_inputIo ? int(m_inputIo->getTypeIo()) : 0;
        return type != QBaseIoDefs::TypeAccessControlIo && type != QBaseIoDefs::TypeGestureIo;
    }
    case WhenTempo:
        return isInputHandleTempoCmd(m_inputIo);
    case WhenBlink:
        return isBlinkingAllowed(m_outputIo);
    case WhenColour:
        return isColorAllowed(m_outputIo);
    case WhenFanModule:
        return m_outputIo && m_outputIo->getTypeModuleOfParent() == kQLinkIoIoFanModuleType;
    case WhenVideoModule:
        return m_outputIo && m_outputIo->getTypeModuleOfParent() == kQLinkIoIoVideoModuleType;
    }
    // A condition without a case above hides its command.
    return false;
}

// Keeps the commands whose condition holds, in the order of the row. The result for a list of the
// table is cached under the address of the list and a bit mask of the conditions that hold.
QList<QBaseLinkDefs::EnumCommand> QLinkIoIo::buildActions(const QList<ActionItem> &list) const
{
    QList<QBaseLinkDefs::EnumCommand> actions;
    // The mask has 64 bits, so a longer list cannot be described by it. A list outside the table
    // may be a temporary whose address is used again later, which would bring back the wrong
    // commands from the cache; both cases are built afresh.
    if (list.size() > 64 || !isInActionTable(list)) {
        actions.reserve(list.size());
        for (const ActionItem &item : list)
            if (isConditionTrue(item.condition))
                actions.append(item.command);
        return actions;
    }
    // The commands offered are the row's whose conditions hold: links of the
    // same row and conditions share one list, made once.
    static QMutex guard;
    // Grows by one entry for each pair of list and mask met and is not emptied here. That works
    // because the commands in a table list do not change.
    static QHash<QPair<quintptr, quint64>, QList<QBaseLinkDefs::EnumCommand>> made;
    // Bit i stands for item i. For a TypeLedIndicatorIo at construction, with blinking allowed and
    // colour not, bits 0, 1, 2, 3 and 5 are set, which makes 47, and CmdSendColor at index 4 is
    // left out.
    quint64 held = 0;
    for (int i = 0; i < list.size(); ++i)
        if (isConditionTrue(list.at(i).condition))
            held |= quint64(1) << i;
    const auto key = qMakePair(quintptr(&list), held);
    // Taken after the conditions are evaluated, so no call on an IO runs under the lock. It is
    // held from the lookup to the insert, so two threads cannot both add the same key.
    QMutexLocker lock(&guard);
    const auto found = made.constFind(key);
    // Returns a copy, but QList shares its data until one side writes, so the links use one block
    // of memory, and clearing m_actions in one link leaves the others as they were.
    if (found != made.constEnd())
        return found.value();
    actions.reserve(list.size());
    for (int i = 0; i < list.size(); ++i)
        if (held & (quint64(1) << i))
            actions.append(list.at(i).command);
    made.insert(key, actions);
    return actions;
}

// Compares addresses on purpose: an equal copy of a table list is not in the table.
bool QLinkIoIo::isInActionTable(const QList<ActionItem> &list)
{
    for (const ActionRow &row : actionTable())
        if (&list == &row.atConstruction || &list == &row.onRefresh)
            return true;
    return false;
}

// Rebuilds the list from the present ends without changing the chosen action. If no row fits, the
// list is left empty.
void QLinkIoIo::refreshActionList()
{
    m_actions.clear();
    const ActionRow *row = findRow(true);
    if (!row) {
        if (QLoggingCategory::defaultCategory()->isDebugEnabled())
            qDebug() << "No action for this link on output" << (m_outputIo ? m_outputIo->getName() : QString())
                     << (m_outputIo ? int(m_outputIo->getTypeIo()) : 0);
        return;
    }
    // Both branches are members of the row, so the expression refers to the list itself and makes
    // no copy; a copy would have another address and miss the cache.
    m_actions = buildActions(row->onRefresh.isEmpty() ? row->atConstruction : row->onRefresh);
}

QBaseLink *QLinkIoIo::duplicateLink(QBaseIo *newInput) const
{
    // The null output keeps the output of this link, and a null newInput keeps its input too.
    return new QLinkIoIo(*this, newInput, nullptr);
}

QBaseLink *QLinkIoIo::duplicateLink(QHorlObj *) const
{
    // The input of this link is an IO, so a clock cannot take its place; the periodic overload
    // refuses for the same reason.
    return nullptr;
}

QBaseLink *QLinkIoIo::duplicateLink(QPeriodicObj *) const
{
    return nullptr;
}

void QLinkIoIo::replaceIo(QBaseIo *oldIo, QBaseIo *newIo)
{
    if (!oldIo || !newIo)
        return;
    // IOs of different types are refused with a warning, and the link keeps both its ends.
    if (oldIo->getOv2Type() != newIo->getOv2Type()) {
        warnTypeMismatch(oldIo, newIo);
        return;
    }
    // The two tests are independent, so a link that has the same IO at both ends is changed at
    // both. The list of commands is not rebuilt here.
    if (m_inputIo == oldIo)
        m_inputIo = newIo;
    if (m_outputIo == oldIo)
        m_outputIo = newIo;
}

// Goes by the type of the IO at the time of the call and not by m_outputObjectType. A missing
// output falls under OvTableIo.
int QLinkIoIo::ov2_getOutputType() const
{
    switch (m_outputIo ? int(m_outputIo->getTypeIo()) : 0) {
    case QBaseIoDefs::TypeTextOutputIo: return OvTableText;
    case QBaseIoDefs::TypeVariable: return OvTableVariable;
    case QBaseIoDefs::TypeVarSys: return OvTableVarSys;
    case QBaseIoDefs::TypeGsmOutput: return OvTableGsm;
    default: return OvTableIo;
    }
}

// Mirrors ov2_getOutputType(), with the text and GSM types of the input side.
int QLinkIoIo::ov2_getInputType() const
{
    switch (m_inputIo ? int(m_inputIo->getTypeIo()) : 0) {
    case QBaseIoDefs::TypeTextInputIo: return OvTableText;
    case QBaseIoDefs::TypeVariable: return OvTableVariable;
    case QBaseIoDefs::TypeVarSys: return OvTableVarSys;
    case QBaseIoDefs::TypeGsmInput: return OvTableGsm;
    default: return OvTableIo;
    }
}

QString QLinkIoIo::getNodeIcon(bool b) const
{
    // The link wears the icon of its output; without one the base class supplies it.
    return m_outputIo ? m_outputIo->getNodeIcon(b) : QBaseLink::getNodeIcon(b);
}

bool QLinkIoIo::setOutputIo(QBaseIo *io)
{
    // Swaps the pointer alone: m_outputObjectType and m_actions stay as they were, so the commands
    // for the new output appear after refreshActionList(). Null is accepted.
    m_outputIo = io;
    return true;
}

QString QLinkIoIo::getGestureName(int gestureType)
{
    // the gesture names of the gesture sensor
    switch (gestureType) {
    // The first argument is the translation context, so these texts have to match the entries
    // filed under "MyGestureIo". Numbers other than 0, 4 and 5 give an empty string.
    case 0: return QCoreApplication::translate("MyGestureIo", "No gesture");
    case 4: return QCoreApplication::translate("MyGestureIo", "Up");
    case 5: return QCoreApplication::translate("MyGestureIo", "Down");
    default: return QString();
    }
}

// Only an IR input and a gesture input have a text of their own, such as "Key 3 " for key 3, with
// the space at the end kept. Other inputs give an empty string.
QString QLinkIoIo::getInputLinkText() const
{
    if (!m_inputIo) {
        qDebug() << "Input is null";
        return QString();
    }
    switch (m_inputIo->getTypeIo()) {
    case QBaseIoDefs::TypeIrIo:
        return QCoreApplication::translate("QLinkIoMemo", "Key %1 ").arg(m_key);
    case QBaseIoDefs::TypeGestureIo:
        return QCoreApplication::translate("QLinkIoMemo", "Gesture %1 ").arg(getGestureName(getGestureType()));
    default:
        return QString();
    }
}

QString QLinkIoIo::getDmxChannelMaskText() const
{
    // An empty string is returned here because there is no output whose channels could be named.
    if (!m_outputIo) {
        qDebug() << "outputIo is nullptr";
        return QString();
    }
    return dmxChannelMaskTextFor(m_outputIo);
}
