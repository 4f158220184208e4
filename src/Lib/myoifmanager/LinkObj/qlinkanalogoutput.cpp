#include "LinkObj/qlinkanalogoutput.h"

#include <QDebug>

#include "AmbianceObj/qambscene.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/myco2io.h"
#include "IoObj/myhumidityio.h"
#include "IoObj/myluxio.h"
#include "IoObj/mypressureio.h"
#include "IoObj/mywindio.h"
#include "IoObj/qin10vio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"

namespace {

using C = QBaseLinkDefs;
using B = MyBaseAnalogLink;
using Items = QList<B::ActionItem>;

Items analogOutputAlways(std::initializer_list<C::EnumCommand> commands)
{
    return B::always(commands);
}

// The commands of a memo type: at construction, the default of a new link,
// and at refresh (empty: the same as at construction).
struct QLinkAnalogOutputMemoRow {
    QList<int> memoTypes;
    Items atConstruction;
    C::EnumCommand defaultCommand;
    Items onRefresh;
};

const QList<QLinkAnalogOutputMemoRow> &analogOutputMemoRows()
{
    using M = QMemoObj;
    static const QList<QLinkAnalogOutputMemoRow> rows = {
        {{M::MemoMixed}, analogOutputAlways({C::CmdOn, C::CmdOff, C::CmdTimer}), C::CmdOn,
         {{C::CmdOn, B::Always}, {C::CmdOff, B::Always}, {C::CmdTimer, B::WhenTempo}}},
        {{M::MemoShutters},
         analogOutputAlways({C::CmdUp, C::CmdDown, C::CmdOff, C::CmdUpPulse, C::CmdDownPulse}), C::CmdUp, {}},
        {{M::MemoDimmers, M::MemoDali}, analogOutputAlways({C::CmdOn, C::CmdOff, C::CmdTimer, C::CmdValue}), C::CmdOn,
         {{C::CmdOn, B::Always}, {C::CmdOff, B::Always}, {C::CmdTimer, B::WhenTempo}, {C::CmdValue, B::Always}}},
        {{M::MemoOwej}, analogOutputAlways({C::CmdValue, C::CmdAutomaticMode, C::CmdOff}), C::CmdOff, {}},
        {{M::MemoDmx},
         analogOutputAlways({C::CmdDmxOnOff, C::CmdDmxOn, C::CmdDmxOff, C::CmdDmxValue, C::CmdDmxTimer,
                             C::CmdDmxColorCycle}),
         C::CmdDmxOn,
         {{C::CmdDmxOnOff, B::Always}, {C::CmdDmxOn, B::Always}, {C::CmdDmxOff, B::Always}, {C::CmdDmxValue, B::Always},
          {C::CmdDmxTimer, B::WhenTempo}, {C::CmdDmxColorCycle, B::Always}}},
        {{M::MemoVideo}, analogOutputAlways({C::CmdStartCamera}), C::CmdStartCamera, {}},
        {{M::MemoColorLed},
         {{C::CmdOn, B::Always}, {C::CmdOff, B::Always}, {C::CmdTimer, B::Always}, {C::CmdBlinking, B::WhenBlink},
          {C::CmdSendColor, B::WhenColour}},
         C::CmdOn,
         {{C::CmdOn, B::Always}, {C::CmdOff, B::Always}, {C::CmdTimer, B::WhenTempo}, {C::CmdBlinking, B::WhenBlink},
          {C::CmdSendColor, B::WhenColour}}},
        {{M::MemoFan}, analogOutputAlways({C::CmdValue, C::CmdIncrease, C::CmdDecrease, C::CmdOff}), C::CmdValue, {}},
    };
    return rows;
}

} // namespace

// ---- construction ----------------------------------------------------------

QLinkAnalogOutput::QLinkAnalogOutput(MyOifManager *installation, const TLink *record, int ov2Offset,
                                     const MyAnalogInputs &inputs, const Outputs &outputs)
    : MyBaseAnalogLink(installation, record, ov2Offset, inputs, "QLinkAnalogOutput"), m_outputs(outputs)
{
    m_linkKind = LinkClassAnalogOutput;
    m_outputObjectType = outputs.objectType;
    C::EnumCommand command = C::CmdNone;
    m_actions = actionsFor(false, &command);
    if (m_outputObjectType == LinkObjectNotif) {
        // a notification link always sends its text
        setAction(C::CmdSendText);
        if (!record)
            m_inputEvent = EventValueAbove;
    } else if (!record) {
        if (command != C::CmdNone)
            setActionWithEvent(EventValueAbove, command);
        else if (m_outputObjectType == LinkObjectMemo)
            qDebug() << " default action not handle ";
    }
    m_valid = true;
}

template <class Input, class Output>
QLinkAnalogOutput::QLinkAnalogOutput(MyOifManager *installation, const TLink *record, int ov2Offset, Input *input,
                                     Output *output)
    : QLinkAnalogOutput(installation, record, ov2Offset, MyAnalogInputs(input), Outputs(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput &link, const MyAnalogInputs &inputs,
                                     const Outputs &outputs)
    : MyBaseAnalogLink(link, inputs), m_outputs(outputs)
{
}

template <class Input, class Output>
QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput &link, Input *newInput, Output *newOutput)
    : QLinkAnalogOutput(link, inputsOf(link, newInput), outputsOf(link, newOutput))
{
}

QLinkAnalogOutput::~QLinkAnalogOutput() = default;

MyAnalogInputs QLinkAnalogOutput::inputsOf(const QLinkAnalogOutput &l, QIn10VIo *io)
{
    return MyAnalogInputs(io ? io : l.m_inputs.in10V);
}
MyAnalogInputs QLinkAnalogOutput::inputsOf(const QLinkAnalogOutput &l, MyWindIo *io)
{
    return MyAnalogInputs(io ? io : l.m_inputs.wind);
}
MyAnalogInputs QLinkAnalogOutput::inputsOf(const QLinkAnalogOutput &l, MyHumidityIo *io)
{
    return MyAnalogInputs(io ? io : l.m_inputs.humidity);
}
MyAnalogInputs QLinkAnalogOutput::inputsOf(const QLinkAnalogOutput &l, MyPressureIo *io)
{
    return MyAnalogInputs(io ? io : l.m_inputs.pressure);
}
MyAnalogInputs QLinkAnalogOutput::inputsOf(const QLinkAnalogOutput &l, MyLuxIo *io)
{
    return MyAnalogInputs(io ? io : l.m_inputs.lux);
}
MyAnalogInputs QLinkAnalogOutput::inputsOf(const QLinkAnalogOutput &l, MyCo2Io *io)
{
    return MyAnalogInputs(io ? io : l.m_inputs.co2);
}

QLinkAnalogOutput::Outputs QLinkAnalogOutput::outputsOf(const QLinkAnalogOutput &l, QVarObj *o)
{
    return Outputs(o ? o : l.m_outputs.variable);
}
QLinkAnalogOutput::Outputs QLinkAnalogOutput::outputsOf(const QLinkAnalogOutput &l, QVarSysObj *o)
{
    return Outputs(o ? o : l.m_outputs.varSys);
}
QLinkAnalogOutput::Outputs QLinkAnalogOutput::outputsOf(const QLinkAnalogOutput &l, QMemoObj *o)
{
    return Outputs(o ? o : l.m_outputs.memo);
}

template <class Output>
QLinkAnalogOutput *QLinkAnalogOutput::create(MyOifManager *installation, const TLink *record, int ov2Offset,
                                             QBaseIo *input, Output *output)
{
    const MyAnalogInputs inputs = MyAnalogInputs::fromIo(input);
    if (!inputs.io() || !output)
        return nullptr;
    return new QLinkAnalogOutput(installation, record, ov2Offset, inputs, Outputs(output));
}

// The thirty pairs and the eighteen copy forms.
#define ANALOG_OUTPUT_PAIR(Input, Output)                                                                            \
    template QLinkAnalogOutput::QLinkAnalogOutput(MyOifManager *, const TLink *, int, Input *, Output *);
#define ANALOG_OUTPUT_COPY(Input, Output)                                                                            \
    template QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput &, Input *, Output *);
#define ANALOG_OUTPUT_INPUT(Input)                                                                                   \
    ANALOG_OUTPUT_PAIR(Input, QVarObj)                                                                               \
    ANALOG_OUTPUT_PAIR(Input, QVarSysObj)                                                                            \
    ANALOG_OUTPUT_PAIR(Input, QMemoObj)                                                                              \
    ANALOG_OUTPUT_PAIR(Input, QAmbScene)                                                                             \
    ANALOG_OUTPUT_PAIR(Input, MyCloudNotificationObj)                                                                \
    ANALOG_OUTPUT_COPY(Input, QVarObj)                                                                               \
    ANALOG_OUTPUT_COPY(Input, QVarSysObj)                                                                            \
    ANALOG_OUTPUT_COPY(Input, QMemoObj)
ANALOG_OUTPUT_INPUT(QIn10VIo)
ANALOG_OUTPUT_INPUT(MyWindIo)
ANALOG_OUTPUT_INPUT(MyHumidityIo)
ANALOG_OUTPUT_INPUT(MyPressureIo)
ANALOG_OUTPUT_INPUT(MyLuxIo)
ANALOG_OUTPUT_INPUT(MyCo2Io)
template QLinkAnalogOutput *QLinkAnalogOutput::create(MyOifManager *, const TLink *, int, QBaseIo *, QVarObj *);
template QLinkAnalogOutput *QLinkAnalogOutput::create(MyOifManager *, const TLink *, int, QBaseIo *, QVarSysObj *);
template QLinkAnalogOutput *QLinkAnalogOutput::create(MyOifManager *, const TLink *, int, QBaseIo *, QMemoObj *);
template QLinkAnalogOutput *QLinkAnalogOutput::create(MyOifManager *, const TLink *, int, QBaseIo *, QAmbScene *);
template QLinkAnalogOutput *QLinkAnalogOutput::create(MyOifManager *, const TLink *, int, QBaseIo *,
                                                      MyCloudNotificationObj *);

// ---- actions -----------------------------------------------------------------

QList<QBaseLinkDefs::EnumCommand> QLinkAnalogOutput::actionsFor(bool refresh, C::EnumCommand *defaultCommand) const
{
    *defaultCommand = C::CmdNone;
    switch (m_outputObjectType) {
    case LinkObjectVariable:
    case LinkObjectVarSys: {
        const QVarObj *variable = m_outputs.variable ? m_outputs.variable : m_outputs.varSys;
        if (!variable)
            return {};
        if (variable->getTypeofVariable() == QVarObj::VarValue) {
            *defaultCommand = C::CmdIncrease;
            return {C::CmdIncrease, C::CmdDecrease, C::CmdValue, C::CmdValueOff};
        }
        if (variable->getTypeofVariable() == QVarObj::VarBoolean) {
            *defaultCommand = C::CmdOff;
            return {C::CmdOnOff, C::CmdOn, C::CmdOff, C::CmdTimer};
        }
        return {};
    }
    case LinkObjectMemo: {
        if (!m_outputs.memo)
            return {};
        const int type = m_outputs.memo->getMemoType();
        for (const QLinkAnalogOutputMemoRow &row : analogOutputMemoRows()) {
            if (!row.memoTypes.contains(type))
                continue;
            *defaultCommand = row.defaultCommand;
            QBaseIo *first = m_outputs.memo->getIo(0);
            const Items &items = refresh && !row.onRefresh.isEmpty() ? row.onRefresh : row.atConstruction;
            return buildActions(items, first, first);
        }
        return {};
    }
    case LinkObjectScene:
        if (!m_outputs.scene)
            return {};
        *defaultCommand = C::CmdExecuteScene;
        return {C::CmdExecuteScene, C::CmdMemoriseScene};
    case LinkObjectNotif:
        *defaultCommand = C::CmdSendText;
        return {C::CmdSendText};
    default:
        return {};
    }
}

void QLinkAnalogOutput::refreshActionList()
{
    if (!getInputIo()) {
        qWarning() << "no input for this link)";
        return;
    }
    // a notification link keeps its one command
    if (m_outputObjectType == LinkObjectNotif || !m_outputs.isSet())
        return;
    C::EnumCommand unused = C::CmdNone;
    m_actions = actionsFor(true, &unused);
}

// ---- the rest of the link ----------------------------------------------------

QBaseLink *QLinkAnalogOutput::duplicateLink(QBaseIo *newInput) const
{
    const MyAnalogInputs inputs = MyAnalogInputs::fromIo(newInput);
    Outputs outputs;
    if (m_outputs.variable)
        outputs = Outputs(m_outputs.variable);
    else if (m_outputs.varSys)
        outputs = Outputs(m_outputs.varSys);
    else if (m_outputs.memo)
        outputs = Outputs(m_outputs.memo);
    if (!inputs.io() || !outputs.isSet()) {
        qWarning() << "Unhandled output";
        return nullptr;
    }
    return new QLinkAnalogOutput(*this, inputs, outputs);
}

QBaseLink *QLinkAnalogOutput::duplicateLink(QHorlObj *) const { return nullptr; }
QBaseLink *QLinkAnalogOutput::duplicateLink(QPeriodicObj *) const { return nullptr; }

void QLinkAnalogOutput::replaceIo(QBaseIo *oldIo, QBaseIo *newIo)
{
    // the output is a virtual object and is never replaced here
    replaceInput(oldIo, newIo);
}

int QLinkAnalogOutput::ov2_getOutputType() const
{
    switch (m_outputObjectType) {
    case LinkObjectMemo: return OvTableMemo;
    case LinkObjectScene: return OvTableScene;
    case LinkObjectVariable: return OvTableVariable;
    case LinkObjectVarSys: return OvTableVarSys;
    case LinkObjectNotif: return OvTableNotif;
    default: return OvTableNone;
    }
}

QString QLinkAnalogOutput::getNodeIcon(bool b) const
{
    switch (m_outputObjectType) {
    case LinkObjectMemo:
        if (m_outputs.memo)
            return m_outputs.memo->getNodeIcon(b);
        break;
    case LinkObjectScene:
        if (m_outputs.scene)
            return m_outputs.scene->getNodeIcon(b);
        break;
    case LinkObjectVariable:
        if (m_outputs.variable)
            return m_outputs.variable->getNodeIcon(b);
        break;
    case LinkObjectVarSys:
        if (m_outputs.varSys)
            return m_outputs.varSys->getNodeIcon(b);
        break;
    case LinkObjectNotif:
        if (m_outputs.notif)
            return m_outputs.notif->getNodeIcon(b);
        break;
    default:
        break;
    }
    return QStringLiteral(":/Icons/DefaultIco");
}

QMemoObj *QLinkAnalogOutput::getOutputMemo() const
{
    return m_outputObjectType == LinkObjectMemo ? m_outputs.memo : nullptr;
}

QVarObj *QLinkAnalogOutput::getOutputVariable() const
{
    return m_outputObjectType == LinkObjectVariable ? m_outputs.variable : nullptr;
}

QAmbScene *QLinkAnalogOutput::getOutputAmbScene() const
{
    return m_outputObjectType == LinkObjectScene ? m_outputs.scene : nullptr;
}

QVarSysObj *QLinkAnalogOutput::getOutputVarSys() const
{
    return m_outputObjectType == LinkObjectVarSys ? m_outputs.varSys : nullptr;
}

MyCloudNotificationObj *QLinkAnalogOutput::getOutputNotif() const
{
    return m_outputObjectType == LinkObjectNotif ? m_outputs.notif : nullptr;
}
