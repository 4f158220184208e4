/*
 * Builds links that fire when a parent object changes state, and works out which commands such a
 * link may send to its output. A constructor stores the ends and their object types, takes the
 * action list from ioActions, memoActions or sceneActions, and then checks the input event; a
 * notification output skips these steps. With a null record the link is new, and startNewLink
 * gives it a first event and, where there is one, a default command. refreshActionList recomputes
 * the list without touching the chosen command. The objects at the ends are held as plain pointers
 * and are not deleted here.
 */
#include "LinkObj/qlinkonchange.h"

#include <QDebug>
#include <QTime>

#include "AmbianceObj/qambscene.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "myoifmanager.h"

namespace {
using C = QBaseLinkDefs;
using Commands = QList<QBaseLinkDefs::EnumCommand>;
constexpr int kMigrationWarningOnChange = 1;
// A fan output must sit on a module of this type for ioActions to offer CmdOff.
constexpr int kQLinkOnChangeFanModuleType = 23;
// A video output must sit on a module of this type for ioActions to offer CmdStartNextVideo.
constexpr int kQLinkOnChangeVideoModuleType = 85;

// Both bounds are included: 30, 31 and 32 pass, while 29 and 33 do not.
bool isOnChangeEvent(int event)
{
    return event >= QBaseLink::EventOnChangeFirst && event <= QBaseLink::EventOnChangeLast;
}

// Commands for an LED-like output: the base list, then blinking and colour
// where the output takes them.
Commands withLedOptions(Commands list, QBaseIo *io)
{
    // The list was taken by value, so appending here leaves the caller's list, and any static list
    // behind it, unchanged.
    if (QBaseLink::isBlinkingAllowed(io))
        list << C::CmdBlinking;
    if (QBaseLink::isColorAllowed(io))
        list << C::CmdSendColor;
    return list;
}

// An action list together with the command a new link starts with. defaultCommand counts only
// while hasDefault is true; startNewLink ignores it otherwise.
struct ActionChoice {
    Commands list;
    bool hasDefault = false;
    C::EnumCommand defaultCommand = C::CmdNone;
};

ActionChoice choice(const Commands &list, C::EnumCommand defaultCommand)
{
    return {list, true, defaultCommand};
}

// For outputs where no command is preselected: startNewLink then sets the event but leaves the
// command as the base constructor set it.
ActionChoice noDefault(const Commands &list)
{
    return {list, false, C::CmdNone};
}

// The commands a new link to the IO offers, and the command it starts with.
// The lists every output of a kind offers alike are made once and shared by
// the links.
ActionChoice ioActions(QBaseIo *io)
{
    // The static lists are built on first use and handed out through QList's implicit sharing, so
    // links to the same kind of output hold one buffer until one of them changes its list. Lists
    // that depend on the IO itself, such as those for LEDs, fans and variables, are built on each
    // call and must not become static.
    switch (io->getTypeIo()) {
    case QBaseIoDefs::TypeTorIo:
    case QBaseIoDefs::TypeHovizOutIo: {
        static const Commands relay{C::CmdOnOff, C::CmdOn, C::CmdOff, C::CmdTimer};
        return choice(relay, C::CmdOn);
    }
    case QBaseIoDefs::TypeDimIo:
    case QBaseIoDefs::TypeOut10VIo:
    case QBaseIoDefs::TypeDaliIo:
    case QBaseIoDefs::TypeOut10VIo255:
    case QBaseIoDefs::TypeXwIo: {
        static const Commands dimmer{C::CmdOnOff, C::CmdOn, C::CmdOff, C::CmdTimer, C::CmdValue, C::CmdValueOff};
        return choice(dimmer, C::CmdOn);
    }
    case QBaseIoDefs::TypeTextOutputIo:
        return choice({C::CmdSendText}, C::CmdSendText);
    case QBaseIoDefs::TypeWyzIo: {
        static const Commands shutter{C::CmdUp, C::CmdDown, C::CmdOff, C::CmdUpPulse, C::CmdDownPulse};
        return choice(shutter, C::CmdUp);
    }
    case QBaseIoDefs::TypeWyzjoIo:
        return choice({C::CmdUp, C::CmdDown, C::CmdShutterFunction, C::CmdOff}, C::CmdUp);
    case QBaseIoDefs::TypeLedIndicatorIo:
    case QBaseIoDefs::TypeOutputC8Io:
        return choice(withLedOptions({C::CmdOnOff, C::CmdOn, C::CmdOff, C::CmdTimer}, io), C::CmdOn);
    case QBaseIoDefs::TypeOwejComboIo:
        return choice({C::CmdValue, C::CmdIncrease, C::CmdDecrease, C::CmdAutomaticMode, C::CmdOff}, C::CmdOff);
    case QBaseIoDefs::TypeFanIo: {
        Commands list{C::CmdValue, C::CmdIncrease, C::CmdDecrease};
        // A fan on module type 23 gets four commands, one on another module gets three. The
        // default is CmdValue in both cases.
        if (io->getTypeModuleOfParent() == kQLinkOnChangeFanModuleType)
            list << C::CmdOff;
        return choice(list, C::CmdValue);
    }
    case QBaseIoDefs::TypeVariable:
    case QBaseIoDefs::TypeVarSys: {
        // System variables take this path too, since QVarSysObj derives from QVarObj. The cast
        // guards against an IO whose type says variable while its class is another one; it then
        // gets an empty list and no default.
        const QVarObj *variable = dynamic_cast<const QVarObj *>(io);
        if (!variable) {
            qWarning() << "Unable to convert QBaseIo to QVarObj";
            return noDefault({});
        }
        const Commands list = variable->getTypeofVariable() == QVarObj::VarBoolean
                                  ? Commands{C::CmdOnOff, C::CmdOn, C::CmdOff, C::CmdTimer}
                                  : Commands{C::CmdIncrease, C::CmdDecrease, C::CmdValue, C::CmdValueOff};
        // The default follows from the order of the list: CmdOnOff for a boolean variable,
        // CmdIncrease for another kind. Reordering either list changes what new links start with.
        return choice(list, list.first());
    }
    case QBaseIoDefs::TypeSoundIo:
        return noDefault({C::EnumCommand(25), C::EnumCommand(26), C::EnumCommand(27), C::EnumCommand(28),
                          C::EnumCommand(79), C::EnumCommand(29), C::EnumCommand(30), C::EnumCommand(31),
                          C::EnumCommand(32), C::EnumCommand(33), C::EnumCommand(34), C::EnumCommand(35),
                          C::EnumCommand(36), C::EnumCommand(37), C::EnumCommand(38), C::EnumCommand(39)});
    case QBaseIoDefs::TypeIrEmitIo:
        return choice({C::CmdIrSend, C::EnumCommand(43)}, C::CmdIrSend);
    case QBaseIoDefs::TypeDmxIo:
        return noDefault({C::CmdDmxOnOff, C::EnumCommand(68), C::EnumCommand(69), C::EnumCommand(71),
                          C::EnumCommand(74), C::EnumCommand(73), C::EnumCommand(77)});
    case QBaseIoDefs::TypeVideoIo: {
        Commands list{C::CmdStartCamera};
        if (io->getTypeModuleOfParent() == kQLinkOnChangeVideoModuleType)
            list << C::CmdStartNextVideo;
        return choice(list, C::CmdStartCamera);
    }
    case QBaseIoDefs::TypeGsmOutput:
        return choice({C::CmdSendSms}, C::CmdSendSms);
    case QBaseIoDefs::TypeRgbwIo:
        return noDefault({C::CmdDmxOnOff, C::EnumCommand(68), C::EnumCommand(69), C::EnumCommand(70),
                          C::EnumCommand(71), C::EnumCommand(74), C::EnumCommand(73), C::EnumCommand(98)});
    case QBaseIoDefs::TypeTorBasicTempoIo:
        return choice({C::CmdTimer}, C::CmdTimer);
    // An IO type without a case yields no commands, and a new link to it gets no default.
    default:
        return noDefault({});
    }
}

ActionChoice memoActions(QMemoObj *memo)
{
    // The sums below make new lists, so onOff itself stays at four commands for the branches that
    // use it alone.
    const Commands onOff{C::CmdOnOff, C::CmdOn, C::CmdOff, C::CmdTimer};
    // The memo type is compared as a plain int, because some kinds have no enum name; those reach
    // the default branch.
    switch (int(memo->getMemoType())) {
    case QMemoObj::MemoMixed:
        return choice(onOff, C::CmdOn);
    case QMemoObj::MemoShutters:
        return choice({C::CmdUp, C::CmdDown, C::CmdShutterFunction, C::CmdOff, C::CmdUpPulse, C::CmdDownPulse},
                      C::CmdUp);
    case QMemoObj::MemoDimmers:
    case QMemoObj::MemoDali:
        return choice(onOff + Commands{C::CmdValue, C::CmdValueOff}, C::CmdOn);
    case QMemoObj::MemoXw:
        return noDefault(onOff + Commands{C::CmdValue, C::CmdValueOff});
    case QMemoObj::MemoAudio:
        return noDefault({C::EnumCommand(28), C::EnumCommand(31), C::EnumCommand(36), C::EnumCommand(37),
                          C::EnumCommand(25)});
    case QMemoObj::MemoOwej:
        return choice({C::CmdValue, C::CmdIncrease, C::CmdDecrease, C::CmdAutomaticMode, C::CmdOff}, C::CmdOff);
    case QMemoObj::MemoDmx:
        return noDefault({C::CmdDmxOnOff, C::EnumCommand(68), C::EnumCommand(69), C::EnumCommand(71),
                          C::EnumCommand(74), C::EnumCommand(73), C::EnumCommand(77)});
    case QMemoObj::MemoVideo:
        return choice({C::CmdStartCamera}, C::CmdStartCamera);
    case QMemoObj::MemoColorLed: {
        // The first IO speaks for the whole memo when blinking and colour are decided. value(0)
        // yields a null pointer for an empty memo, where at(0) would be out of range.
        const QList<QBaseIo *> ios = memo->getIoList();
        return choice(withLedOptions(onOff, ios.value(0)), C::CmdOn);
    }
    case QMemoObj::MemoFan:
        return choice({C::CmdValue, C::CmdIncrease, C::CmdDecrease, C::CmdOff}, C::CmdValue);
    default: // follower memos and the kinds without a name
        return noDefault(onOff);
    }
}

// Returning a reference is sound because the list is static and lives until the program ends;
// callers assign it to m_actions, which makes a shared copy.
const Commands &sceneActions()
{
    static const Commands list{C::CmdExecuteScene, C::CmdMemoriseScene};
    return list;
}
} // namespace

// The list is closed: a new IO type counts as no source until it gets a case here.
// ov2_getInputType relies on this answer in its default branch.
bool QLinkOnChange::isOnChangeSource(int typeIo)
{
    switch (typeIo) {
    case QBaseIoDefs::TypeTorIo:
    case QBaseIoDefs::TypeDimIo:
    case QBaseIoDefs::TypeWyzIo:
    case QBaseIoDefs::TypeWyzjoIo:
    case QBaseIoDefs::TypeLedIndicatorIo:
    case QBaseIoDefs::TypeFanIo:
    case QBaseIoDefs::TypeOutputC8Io:
    case QBaseIoDefs::TypeVariable:
    case QBaseIoDefs::TypeVarSys:
    case QBaseIoDefs::TypeOut10VIo:
    case QBaseIoDefs::TypeDmxIo:
    case QBaseIoDefs::TypeDaliIo:
    case QBaseIoDefs::TypeOut10VIo255:
        return true;
    default:
        return false;
    }
}

// The caller passes its own translation context, so another class can reuse the text under its own
// entries. Each non-empty result starts with a space and can be appended directly to a
// description: event 31, untranslated, gives " [Parent -> Off]".
QString QLinkOnChange::onChangeEventText(const char *context, int event)
{
    const auto tr = [context](const char *text) { return QCoreApplication::translate(context, text); };
    switch (event) {
    case EventOnChangeFirst:
        return QStringLiteral(" [") + tr("Parent") + QStringLiteral(" -> ") + tr("On") + QLatin1Char(']');
    case EventOnChangeFirst + 1:
        return QStringLiteral(" [") + tr("Parent") + QStringLiteral(" -> ") + tr("Off") + QLatin1Char(']');
    case EventOnChangeLast:
        return QStringLiteral(" [") + tr("On every parent changes") + QLatin1Char(']');
    default:
        return QString();
    }
}

// A null IO counts as LinkObjectIo, so the constructors may call this before anything has checked
// their ends.
int QLinkOnChange::objectTypeOf(const QBaseIo *io)
{
    if (io && io->getTypeIo() == QBaseIoDefs::TypeVariable)
        return LinkObjectVariable;
    if (io && io->getTypeIo() == QBaseIoDefs::TypeVarSys)
        return LinkObjectVarSys;
    return LinkObjectIo;
}

QLinkOnChange::QLinkOnChange(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                             QBaseIo *output)
    : QBaseLink(installation, record, ov2Offset), m_inputIo(input), m_outputIo(output)
{
    m_linkKind = LinkClassOnChange;
    m_inputObjectType = objectTypeOf(input);
    m_outputObjectType = objectTypeOf(output);
    // The action list comes before the event check, because for a new link startNewLink sets event
    // 30 on the way. Checked first, the event would still be the one the base constructor left.
    setActionListIo(record);
    migrateInputEvent(record, EventOnChangeLast);
    m_valid = true;
}

QLinkOnChange::QLinkOnChange(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                             QMemoObj *output)
    : QBaseLink(installation, record, ov2Offset), m_inputIo(input), m_outputMemo(output)
{
    m_linkKind = LinkClassOnChange;
    m_inputObjectType = objectTypeOf(input);
    m_outputObjectType = LinkObjectMemo;
    // The same order as for an IO output: the list and the first event, then the check of the
    // event.
    setActionListMemo(record);
    migrateInputEvent(record, EventOnChangeLast);
    m_valid = true;
}

QLinkOnChange::QLinkOnChange(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                             QAmbScene *output)
    : QBaseLink(installation, record, ov2Offset), m_inputIo(input), m_outputScene(output)
{
    m_linkKind = LinkClassOnChange;
    m_inputObjectType = objectTypeOf(input);
    m_outputObjectType = LinkObjectScene;
    setActionListScene(record);
    migrateInputEvent(record, EventOnChangeLast);
    m_valid = true;
}

QLinkOnChange::QLinkOnChange(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                             MyCloudNotificationObj *output)
    : QBaseLink(installation, record, ov2Offset), m_inputIo(input), m_outputNotif(output)
{
    m_linkKind = LinkClassOnChange;
    m_inputObjectType = objectTypeOf(input);
    m_outputObjectType = LinkObjectNotif;
    // Neither startNewLink nor migrateInputEvent runs for a notification, so the input event stays
    // as the base constructor left it.
    m_actions = {C::CmdSendText};
    // set directly, so that the command forces no input event
    m_command = C::CmdSendText;
    m_valid = true;
}

// The three copy constructors differ in which output they can replace. The remaining outputs are
// taken over from the other link, as are the action list, command and event held by the base
// class.
QLinkOnChange::QLinkOnChange(const QLinkOnChange &other, QBaseIo *input, QBaseIo *output)
    : QBaseLink(other), m_inputIo(input ? input : other.m_inputIo), m_outputIo(output ? output : other.m_outputIo),
      m_outputMemo(other.m_outputMemo), m_outputScene(other.m_outputScene), m_outputNotif(other.m_outputNotif)
{
}

QLinkOnChange::QLinkOnChange(const QLinkOnChange &other, QBaseIo *input, QMemoObj *output)
    : QBaseLink(other), m_inputIo(input ? input : other.m_inputIo), m_outputIo(other.m_outputIo),
      m_outputMemo(output ? output : other.m_outputMemo), m_outputScene(other.m_outputScene),
      m_outputNotif(other.m_outputNotif)
{
}

QLinkOnChange::QLinkOnChange(const QLinkOnChange &other, QBaseIo *input, QAmbScene *output)
    : QBaseLink(other), m_inputIo(input ? input : other.m_inputIo), m_outputIo(other.m_outputIo),
      m_outputMemo(other.m_outputMemo), m_outputScene(output ? output : other.m_outputScene),
      m_outputNotif(other.m_outputNotif)
{
}

QLinkOnChange::~QLinkOnChange() = default;

void QLinkOnChange::reportEventMigration(MyOifManager *installation, const TLink *record, const QBaseIo *input)
{
    // A new link has no record and nothing was migrated from storage, so there is nothing to tell
    // the user. Without an installation there is no warning list to add to.
    if (!record || !installation)
        return;
    // The name shown is that of the parent, the link's input, which is itself an output of the
    // installation. A null input leaves the name empty.
    const QString text = input ? input->getIoText(false, false, false) : QString();
    // The warning carries at most the first kSize bytes of the record, which identify the link it
    // concerns.
    installation->getMigrationWarningList().addWarning(
        kMigrationWarningOnChange,
        tr("Type of action of On-change link on output %1 has been modified. Please check !").arg(text),
        record->bytes().left(TLink::kSize));
}

void QLinkOnChange::migrateInputEvent(const TLink *record, int newEvent)
{
    // An event from 30 to 32 is left alone, so a second call after a migration does nothing and
    // reports nothing.
    if (isOnChangeEvent(m_inputEvent))
        return;
    // Reported before the event is overwritten, so the debug line below can still print the old
    // value.
    reportEventMigration(m_installation, record, m_inputIo);
    qDebug() << "unexpected type action for on-change events" << m_inputEvent;
    m_inputEvent = newEvent;
}

void QLinkOnChange::startNewLink(const TLink *record, QBaseLinkDefs::EnumCommand defaultCommand, bool hasDefault)
{
    // A loaded link keeps its stored command and event; only a new one receives defaults.
    if (record)
        return;
    // The event is set before the action, because setting a command can itself force an input
    // event. In the other order this line would overwrite that forced event.
    m_inputEvent = EventOnChangeFirst;
    if (hasDefault)
        setAction(defaultCommand);
    else
        qDebug() << " no default action for this link";
}

void QLinkOnChange::setActionListIo(const TLink *record)
{
    // With no output of this kind the action list stays as it was and no defaults are set. The
    // memo and scene variants behave alike.
    if (!m_outputIo)
        return;
    const ActionChoice c = ioActions(m_outputIo);
    // The list is in place before startNewLink calls setAction, so the default command is chosen
    // with its list already known.
    m_actions = c.list;
    startNewLink(record, c.defaultCommand, c.hasDefault);
}

void QLinkOnChange::setActionListMemo(const TLink *record)
{
    if (!m_outputMemo)
        return;
    const ActionChoice c = memoActions(m_outputMemo);
    m_actions = c.list;
    startNewLink(record, c.defaultCommand, c.hasDefault);
}

void QLinkOnChange::setActionListScene(const TLink *record)
{
    if (!m_outputScene)
        return;
    m_actions = sceneActions();
    // A scene has a default in all cases, so a new link executes the scene unless the user picks
    // memorising.
    startNewLink(record, C::CmdExecuteScene, true);
}

// The outputs are tried in a fixed order: notification, scene, memo, then IO. The command the link
// already has is not compared with the new list, so a caller cannot assume that it is still among
// the actions.
void QLinkOnChange::refreshActionList()
{
    if (m_outputNotif) {
        m_actions = {C::CmdSendText};
        return;
    }
    if (m_outputScene) {
        m_actions = sceneActions();
        return;
    }
    if (m_outputMemo) {
        // Refreshed memo lists leave out the toggle that memoActions offers. A dimmer memo, for
        // example, goes from six commands on a new link (on/off, on, off, timer, value, value off)
        // to four: on, off, timer and value.
        const Commands onOffNoToggle{C::CmdOn, C::CmdOff, C::CmdTimer};
        // The cast to int lets the label 12, which is written as a bare number, stand beside the
        // named kinds.
        switch (int(m_outputMemo->getMemoType())) {
        case QMemoObj::MemoMixed: m_actions = onOffNoToggle; break;
        case QMemoObj::MemoShutters:
            m_actions = {C::CmdUp, C::CmdDown, C::CmdOff, C::CmdUpPulse, C::CmdDownPulse};
            break;
        case QMemoObj::MemoDimmers:
        case QMemoObj::MemoDali: m_actions = onOffNoToggle + Commands{C::CmdValue}; break;
        case QMemoObj::MemoOwej: m_actions = {C::CmdValue, C::CmdAutomaticMode, C::CmdOff}; break;
        case QMemoObj::MemoDmx:
            m_actions = {C::CmdDmxOnOff,        C::EnumCommand(68), C::EnumCommand(69),
                         C::EnumCommand(71),    C::EnumCommand(73), C::EnumCommand(77)};
            break;
        case QMemoObj::MemoColorLed:
            m_actions = withLedOptions(onOffNoToggle, m_outputMemo->getIoList().value(0));
            break;
        case QMemoObj::MemoVideo:
        case QMemoObj::MemoFan:
        // the kinds a refresh used to leave empty keep the commands of a new link
        case QMemoObj::MemoAudio:
        case QMemoObj::MemoFollower:
        case QMemoObj::MemoNone7:
        case 12:
        case QMemoObj::MemoXw:
            // Only the list is taken from the choice; its default belongs to new links and would
            // overwrite the user's command here.
            m_actions = memoActions(m_outputMemo).list;
            break;
        default: m_actions.clear(); break;
        }
        // Ends the memo case here, so that the IO switch below cannot replace the list just made.
        return;
    }
    if (!m_outputIo)
        return;
    // These kinds get a list that differs from the one for a new link. A TypeWyzjoIo output loses
    // CmdShutterFunction, for instance: up, down and off remain of the four. A kind added to
    // ioActions needs a case here only if its refreshed list must differ.
    switch (m_outputIo->getTypeIo()) {
    case QBaseIoDefs::TypeWyzjoIo: m_actions = {C::CmdUp, C::CmdDown, C::CmdOff}; break;
    case QBaseIoDefs::TypeLedIndicatorIo:
    case QBaseIoDefs::TypeOutputC8Io:
        m_actions = withLedOptions({C::CmdOn, C::CmdOff, C::EnumCommand(4), C::CmdTimer}, m_outputIo);
        break;
    case QBaseIoDefs::TypeFanIo: m_actions = {C::CmdValue, C::CmdIncrease, C::CmdDecrease, C::CmdOff}; break;
    default:
        // every other output, variables included, offers what a new link offers
        m_actions = ioActions(m_outputIo).list;
        break;
    }
}

QBaseLink *QLinkOnChange::duplicateLink(QBaseIo *newInput) const
{
    // The type of the output pointer selects the copy constructor. A null newInput is allowed and
    // keeps the input of this link. The caller receives a new object.
    if (m_outputIo)
        return new QLinkOnChange(*this, newInput, m_outputIo);
    if (m_outputMemo)
        return new QLinkOnChange(*this, newInput, m_outputMemo);
    if (m_outputScene)
        return new QLinkOnChange(*this, newInput, m_outputScene);
    qWarning() << "Unhandled output";
    return nullptr;
}

QBaseLink *QLinkOnChange::duplicateLink(QHorlObj *) const
{
    // An on-change link needs an object with a state as its input, so no copy can be made for a
    // clock; callers must expect null.
    return nullptr;
}

QBaseLink *QLinkOnChange::duplicateLink(QPeriodicObj *) const
{
    return nullptr;
}

void QLinkOnChange::replaceIo(QBaseIo *oldIo, QBaseIo *newIo)
{
    if (!oldIo || !newIo)
        return;
    // Both ends must agree in their stored type, otherwise the link is left as it was and a
    // warning is given.
    if (oldIo->getOv2Type() != newIo->getOv2Type()) {
        warnTypeMismatch(oldIo, newIo);
        return;
    }
    // The two tests are independent, so a link with the same IO at both ends has both replaced.
    // Memo, scene and notification outputs are not touched.
    if (m_inputIo == oldIo)
        m_inputIo = newIo;
    if (m_outputIo == oldIo)
        m_outputIo = newIo;
}

// The order of the tests matters little while one output is set; 255 stands for no output at all.
// Variables, system variables, text and GSM outputs are held in m_outputIo like other IOs, but
// each has a table of its own.
int QLinkOnChange::ov2_getOutputType() const
{
    if (m_outputScene)
        return OvTableScene;
    if (m_outputNotif)
        return OvTableNotif;
    if (m_outputMemo)
        return OvTableMemo;
    if (!m_outputIo)
        return 255;
    switch (m_outputIo->getTypeIo()) {
    case QBaseIoDefs::TypeVariable: return OvTableVariable;
    case QBaseIoDefs::TypeVarSys: return OvTableVarSys;
    case QBaseIoDefs::TypeTextOutputIo: return OvTableText;
    case QBaseIoDefs::TypeGsmOutput: return OvTableGsm;
    default: return OvTableIo;
    }
}

int QLinkOnChange::ov2_getInputType() const
{
    if (!m_inputIo)
        return 255;
    // The two variable kinds must be handled before the default branch: isOnChangeSource accepts
    // them as well, and they would then be reported as OvTableIo.
    const int typeIo = m_inputIo->getTypeIo();
    switch (typeIo) {
    case QBaseIoDefs::TypeVariable: return OvTableVariable;
    case QBaseIoDefs::TypeVarSys: return OvTableVarSys;
    case QBaseIoDefs::TypeTorBasicTempoIo: return 255;
    // These two kinds are accepted as inputs here although isOnChangeSource answers false for
    // them.
    case QBaseIoDefs::TypeXwIo:
    case QBaseIoDefs::TypeRgbwIo: return OvTableIo;
    default:
        if (isOnChangeSource(typeIo))
            return OvTableIo;
        qDebug() << "unexpected type of input in on change link";
        return 255;
    }
}

// Takes the icon of whichever output is set, and falls back to the base class when there is none.
QString QLinkOnChange::getNodeIcon(bool b) const
{
    if (m_outputIo)
        return m_outputIo->getNodeIcon(b);
    if (m_outputMemo)
        return m_outputMemo->getNodeIcon(b);
    if (m_outputScene)
        return m_outputScene->getNodeIcon(b);
    if (m_outputNotif)
        return m_outputNotif->getNodeIcon(b);
    return QBaseLink::getNodeIcon(b);
}

QBaseIo *QLinkOnChange::getInputIo() const
{
    // Variables and system variables are returned as well, unlike in getOutputIo, which answers
    // for plain IOs alone.
    switch (m_inputObjectType) {
    case LinkObjectIo:
    case LinkObjectVariable:
    case LinkObjectVarSys:
        return m_inputIo;
    default:
        return nullptr;
    }
}

QBaseIo *QLinkOnChange::getOutputIo() const
{
    // A variable or system variable output also sits in m_outputIo, but gives null here. Use
    // getOutputVariable, getOutputVarSys or getOutputEnd for those.
    return m_outputObjectType == LinkObjectIo ? m_outputIo : nullptr;
}

QMemoObj *QLinkOnChange::getOutputMemo() const
{
    return m_outputObjectType == LinkObjectMemo ? m_outputMemo : nullptr;
}

QVarObj *QLinkOnChange::getOutputVariable() const
{
    // Judged by the type of the IO itself and not by m_outputObjectType. The cast still yields
    // null if the class does not match the type.
    if (m_outputIo && m_outputIo->getTypeIo() == QBaseIoDefs::TypeVariable)
        return dynamic_cast<QVarObj *>(m_outputIo);
    return nullptr;
}

QAmbScene *QLinkOnChange::getOutputAmbScene() const
{
    return m_outputObjectType == LinkObjectScene ? m_outputScene : nullptr;
}

QVarSysObj *QLinkOnChange::getOutputVarSys() const
{
    // Works like getOutputVariable, for the system variable type; for one output at most one of
    // the two gives a result.
    if (m_outputIo && m_outputIo->getTypeIo() == QBaseIoDefs::TypeVarSys)
        return dynamic_cast<QVarSysObj *>(m_outputIo);
    return nullptr;
}

MyCloudNotificationObj *QLinkOnChange::getOutputNotif() const
{
    return m_outputObjectType == LinkObjectNotif ? m_outputNotif : nullptr;
}

QString QLinkOnChange::getDescription(bool flag1, bool flag2) const
{
    // The parts follow in a fixed order: input, output, action, delay, event, conditions. Delay
    // and conditions appear only when set.
    QString text = getInputLinkText() + getOutputLinkText(flag1, flag2);
    text += QStringLiteral(" [") + getActionText() + QLatin1Char(']');
    // The delay is in seconds and is shown as a time of day counted from midnight: 90 becomes
    // 00:01:30.
    if (m_delay != 0)
        text += QStringLiteral(" [") + tr("delay ") + QTime(0, 0).addSecs(m_delay).toString(Qt::TextDate)
                + QLatin1Char(']');
    if (isOnChangeEvent(m_inputEvent)) {
        text += onChangeEventText("QLinkOnChange", m_inputEvent);
    } else if (m_inputEvent != EventMaintain) {
        qDebug() << "unexpected type action for on-change events" << m_inputEvent;
        text += QStringLiteral(" [???]");
    }
    if (!m_conditions.isEmpty())
        text += QStringLiteral(" [") + tr("conditions") + QLatin1Char(']');
    return text;
}
