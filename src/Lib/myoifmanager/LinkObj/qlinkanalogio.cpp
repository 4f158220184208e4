#include "LinkObj/qlinkanalogio.h"

#include <QDebug>

#include "IoObj/myco2io.h"
#include "IoObj/myhumidityio.h"
#include "IoObj/myluxio.h"
#include "IoObj/mypressureio.h"
#include "IoObj/mywindio.h"
#include "IoObj/qin10vio.h"

namespace {

using C = QBaseLinkDefs;
using B = MyBaseAnalogLink;
using Items = QList<B::ActionItem>;

constexpr int kQLinkAnalogIoFanModuleType = 23;

Items analogIoAlways(std::initializer_list<C::EnumCommand> commands)
{
    return B::always(commands);
}

// The commands offered for an output kind: at construction, the default of
// a new link (before the input-dependent cases), and at refresh (empty:
// the same as at construction).
struct ActionRow {
    QList<int> outputs;
    Items atConstruction;
    C::EnumCommand defaultCommand;
    Items onRefresh;
};

const QList<ActionRow> &actionRows()
{
    static const QList<ActionRow> rows = {
        {{QBaseIoDefs::TypeTorIo}, analogIoAlways({C::CmdOn, C::CmdOff, C::CmdTimer}), C::CmdOn,
         {{C::CmdOn, B::Always}, {C::CmdOff, B::Always}, {C::CmdTimer, B::WhenTempo}}},
        {{QBaseIoDefs::TypeDimIo, QBaseIoDefs::TypeOut10VIo, QBaseIoDefs::TypeDaliIo},
         analogIoAlways({C::CmdOn, C::CmdOff, C::CmdTimer, C::CmdValue}), C::CmdOn,
         {{C::CmdOn, B::Always}, {C::CmdOff, B::Always}, {C::CmdTimer, B::WhenTempo}, {C::CmdValue, B::Always}}},
        {{QBaseIoDefs::TypeWyzIo},
         analogIoAlways({C::CmdUp, C::CmdDown, C::CmdOff, C::CmdUpPulse, C::CmdDownPulse}), C::CmdUp, {}},
        {{QBaseIoDefs::TypeWyzjoIo}, analogIoAlways({C::CmdUp, C::CmdDown, C::CmdOff}), C::CmdUp, {}},
        {{QBaseIoDefs::TypeLedIndicatorIo, QBaseIoDefs::TypeOutputC8Io},
         {{C::CmdOn, B::Always}, {C::CmdOff, B::Always}, {C::CmdTimer, B::Always}, {C::CmdBlinking, B::WhenBlink},
          {C::CmdSendColor, B::WhenColour}},
         C::CmdOn,
         {{C::CmdOn, B::Always}, {C::CmdOff, B::Always}, {C::CmdTimer, B::WhenTempo}, {C::CmdBlinking, B::WhenBlink},
          {C::CmdSendColor, B::WhenColour}}},
        {{QBaseIoDefs::TypeOwejComboIo}, analogIoAlways({C::CmdValue, C::CmdAutomaticMode, C::CmdOff}), C::CmdOff, {}},
        {{QBaseIoDefs::TypeFanIo}, {{C::CmdValue, B::Always}, {C::CmdOff, B::WhenFanModule}}, C::CmdValue, {}},
        {{QBaseIoDefs::TypeDmxIo},
         analogIoAlways({C::CmdDmxOn, C::CmdDmxOff, C::CmdDmxValue, C::CmdDmxValueOff, C::CmdDmxTimer,
                         C::CmdDmxColorCycle}),
         C::CmdDmxOn,
         {{C::CmdDmxOn, B::Always}, {C::CmdDmxOff, B::Always}, {C::CmdDmxValue, B::Always},
          {C::CmdDmxValueOff, B::Always}, {C::CmdDmxTimer, B::WhenTempo}, {C::CmdDmxColorCycle, B::Always}}},
        {{QBaseIoDefs::TypeRgbwIo},
         analogIoAlways({C::CmdDmxOn, C::CmdDmxOff, C::CmdDmxValue, C::CmdDmxTimer, C::CmdColorCycle}), C::CmdDmxOn, {}},
        {{QBaseIoDefs::TypeTorBasicTempoIo}, analogIoAlways({C::CmdTimer}), C::CmdTimer, {}},
    };
    return rows;
}

const ActionRow *rowFor(const QBaseIo *output)
{
    if (!output)
        return nullptr;
    for (const ActionRow &row : actionRows())
        if (row.outputs.contains(int(output->getTypeIo())))
            return &row;
    return nullptr;
}

} // namespace

QLinkAnalogIo::QLinkAnalogIo(MyOifManager *installation, const TLink *record, int ov2Offset,
                             const MyAnalogInputs &inputs, QBaseIo *output)
    : MyBaseAnalogLink(installation, record, ov2Offset, inputs, "QLinkAnalogIo"), m_output(output)
{
    m_linkKind = LinkClassAnalogInput;
    m_outputObjectType = LinkObjectIo;

    const ActionRow *row = rowFor(output);
    const int outputType = output ? int(output->getTypeIo()) : 0;
    if (row && handlesOutput(outputType)) {
        Items items = row->atConstruction;
        // the editor offers no DMX "value off" from a 0-10 V input
        if (outputType == QBaseIoDefs::TypeDmxIo && m_inputs.in10V)
            items.removeAt(3);
        m_actions = buildActions(items, output, output);
        if (!record) {
            C::EnumCommand command = row->defaultCommand;
            if (outputType == QBaseIoDefs::TypeOwejComboIo && m_inputs.humidity)
                command = C::CmdValue;
            if (outputType == QBaseIoDefs::TypeFanIo && (m_inputs.in10V || m_inputs.lux)
                && output->getTypeModuleOfParent() == kQLinkAnalogIoFanModuleType)
                command = C::CmdOff;
            setActionWithEvent(EventValueAbove, command);
        }
    } else if (m_inputs.humidity || m_inputs.pressure) {
        qWarning() << "type of output not handled" << outputType;
    }
    m_valid = true;
}

QLinkAnalogIo::QLinkAnalogIo(MyOifManager *installation, const TLink *record, int ov2Offset, QIn10VIo *input,
                             QBaseIo *output)
    : QLinkAnalogIo(installation, record, ov2Offset, MyAnalogInputs(input), output)
{
}

QLinkAnalogIo::QLinkAnalogIo(MyOifManager *installation, const TLink *record, int ov2Offset, MyHumidityIo *input,
                             QBaseIo *output)
    : QLinkAnalogIo(installation, record, ov2Offset, MyAnalogInputs(input), output)
{
}

QLinkAnalogIo::QLinkAnalogIo(MyOifManager *installation, const TLink *record, int ov2Offset, MyPressureIo *input,
                             QBaseIo *output)
    : QLinkAnalogIo(installation, record, ov2Offset, MyAnalogInputs(input), output)
{
}

QLinkAnalogIo::QLinkAnalogIo(MyOifManager *installation, const TLink *record, int ov2Offset, MyLuxIo *input,
                             QBaseIo *output)
    : QLinkAnalogIo(installation, record, ov2Offset, MyAnalogInputs(input), output)
{
}

QLinkAnalogIo::QLinkAnalogIo(MyOifManager *installation, const TLink *record, int ov2Offset, MyCo2Io *input,
                             QBaseIo *output)
    : QLinkAnalogIo(installation, record, ov2Offset, MyAnalogInputs(input), output)
{
}

QLinkAnalogIo::QLinkAnalogIo(MyOifManager *installation, const TLink *record, int ov2Offset, MyWindIo *input,
                             QBaseIo *output)
    : QLinkAnalogIo(installation, record, ov2Offset, MyAnalogInputs(input), output)
{
}

QLinkAnalogIo::QLinkAnalogIo(const QLinkAnalogIo &link, const MyAnalogInputs &inputs, QBaseIo *newOutput)
    : MyBaseAnalogLink(link, inputs), m_output(newOutput ? newOutput : link.m_output)
{
}

QLinkAnalogIo::QLinkAnalogIo(const QLinkAnalogIo &link, QIn10VIo *newInput, QBaseIo *newOutput)
    : QLinkAnalogIo(link, MyAnalogInputs(newInput ? newInput : link.m_inputs.in10V), newOutput)
{
}

QLinkAnalogIo::QLinkAnalogIo(const QLinkAnalogIo &link, MyHumidityIo *newInput, QBaseIo *newOutput)
    : QLinkAnalogIo(link, MyAnalogInputs(newInput ? newInput : link.m_inputs.humidity), newOutput)
{
}

QLinkAnalogIo::QLinkAnalogIo(const QLinkAnalogIo &link, MyPressureIo *newInput, QBaseIo *newOutput)
    : QLinkAnalogIo(link, MyAnalogInputs(newInput ? newInput : link.m_inputs.pressure), newOutput)
{
}

QLinkAnalogIo::QLinkAnalogIo(const QLinkAnalogIo &link, MyLuxIo *newInput, QBaseIo *newOutput)
    : QLinkAnalogIo(link, MyAnalogInputs(newInput ? newInput : link.m_inputs.lux), newOutput)
{
}

QLinkAnalogIo::QLinkAnalogIo(const QLinkAnalogIo &link, MyCo2Io *newInput, QBaseIo *newOutput)
    : QLinkAnalogIo(link, MyAnalogInputs(newInput ? newInput : link.m_inputs.co2), newOutput)
{
}

QLinkAnalogIo::QLinkAnalogIo(const QLinkAnalogIo &link, MyWindIo *newInput, QBaseIo *newOutput)
    : QLinkAnalogIo(link, MyAnalogInputs(newInput ? newInput : link.m_inputs.wind), newOutput)
{
}

QLinkAnalogIo::~QLinkAnalogIo() = default;

QLinkAnalogIo *QLinkAnalogIo::create(MyOifManager *installation, const TLink *record, int ov2Offset,
                                     QBaseIo *input, QBaseIo *output)
{
    const MyAnalogInputs inputs = MyAnalogInputs::fromIo(input);
    if (!inputs.io())
        return nullptr;
    return new QLinkAnalogIo(installation, record, ov2Offset, inputs, output);
}

bool QLinkAnalogIo::handlesOutput(int outputType) const
{
    using D = QBaseIoDefs;
    static const QList<int> all = {D::TypeTorIo,   D::TypeDimIo,       D::TypeWyzIo,          D::TypeWyzjoIo,
                                   D::TypeLedIndicatorIo, D::TypeOwejComboIo, D::TypeFanIo,  D::TypeOutputC8Io,
                                   D::TypeOut10VIo, D::TypeDmxIo,      D::TypeDaliIo,         D::TypeRgbwIo,
                                   D::TypeTorBasicTempoIo};
    if (!all.contains(outputType))
        return false;
    if (m_inputs.pressure)
        return outputType != D::TypeOwejComboIo && outputType != D::TypeRgbwIo;
    if (m_inputs.co2 || m_inputs.wind)
        return outputType != D::TypeOwejComboIo && outputType != D::TypeRgbwIo && outputType != D::TypeOut10VIo;
    return true;
}

QBaseLink *QLinkAnalogIo::duplicateLink(QBaseIo *newInput) const
{
    const MyAnalogInputs inputs = MyAnalogInputs::fromIo(newInput);
    if (!inputs.io())
        return nullptr;
    return new QLinkAnalogIo(*this, inputs, nullptr);
}

QBaseLink *QLinkAnalogIo::duplicateLink(QHorlObj *) const { return nullptr; }
QBaseLink *QLinkAnalogIo::duplicateLink(QPeriodicObj *) const { return nullptr; }

void QLinkAnalogIo::replaceIo(QBaseIo *oldIo, QBaseIo *newIo)
{
    if (!replaceInput(oldIo, newIo))
        return;
    if (m_output == oldIo)
        m_output = newIo;
}

int QLinkAnalogIo::ov2_getOutputType() const
{
    return OvTableIo;
}

QString QLinkAnalogIo::getNodeIcon(bool b) const
{
    return m_output ? m_output->getNodeIcon(b) : QBaseLink::getNodeIcon(b);
}

void QLinkAnalogIo::refreshActionList()
{
    if (!m_output)
        return;
    m_actions.clear();
    const ActionRow *row = rowFor(m_output);
    if (!row)
        return;
    m_actions = buildActions(row->onRefresh.isEmpty() ? row->atConstruction : row->onRefresh, m_output, m_output);
}
