/*
 * Builds the links that start at a GSM input and works out which commands each kind of output
 * offers. The public constructors all delegate to one private constructor, which checks both ends,
 * stores them, asks commands() for the list and, for a link without a record, sets the default
 * command. For IOs and memos, commands() looks up a row in one of two static tables; scenes and
 * variables are handled in the switch itself. The later methods branch on m_outputObjectType, so
 * it has to agree with the one output pointer that is set.
 */
#include "LinkObj/qlinkgsm.h"

#include <QDebug>

#include "AmbianceObj/qambscene.h"
#include "IoObj/qgsminput.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "LinkObj/mytimelinktables.h"
#include "ParamObj/qparamlinkir.h"

using namespace MyLinkCommands;
using C = QBaseLinkDefs;
using D = QBaseIoDefs;

namespace {

// One table row: the outputs it covers, the commands they may offer and the command a new link
// starts with.
struct QLinkGsmRow {
    // The meaning depends on the table: gsmIoRows() is searched by getTypeIo(), gsmMemoRows() by
    // getMemoType(), so a row must not move from one table to the other.
    QList<int> kinds;           // IO classes or memo types
    QList<Item> commands;
    // With -1 a new link gets no setAction() call, as for a TypeDmxIo output.
    int defaultCommand;         // -1: none
};

const QList<QLinkGsmRow> &gsmIoRows()
{
    // Built once and kept until the program ends, which lets findGsmRow() hand out pointers into
    // it.
    static const QList<QLinkGsmRow> rows = {
        {{D::TypeTorIo}, items({1, 2, 3, 7}), 2},
        {{D::TypeDimIo}, items({1, 2, 3, 7, 5, 15}), 2},
        {{D::TypeTextOutputIo}, items({18}), 18},
        {{D::TypeWyzIo}, items({10, 11, 3, 48, 49}), 10},
        {{D::TypeWyzjoIo}, items({10, 11, 3}), 10},
        {{D::TypeLedIndicatorIo, D::TypeOutputC8Io},
         {{C::EnumCommand(2), Always}, {C::EnumCommand(3), Always}, {C::EnumCommand(4), Always},
          {C::EnumCommand(7), Always}, {C::CmdBlinking, TargetBlinks}, {C::CmdSendColor, TargetColour}},
         2},
        {{D::TypeOwejComboIo}, items({5, 16, 17, 58, 3}), 3},
        {{D::TypeFanIo}, {{C::EnumCommand(5), Always}, {C::EnumCommand(16), Always}, {C::EnumCommand(17), Always},
                          {C::EnumCommand(3), FanModule}},
         5},
        {{D::TypeIrEmitIo}, items({42, 43}), 42},
        {{D::TypeDmxIo}, items({67, 68, 69, 71, 74, 73, 77}), -1},
        {{D::TypeVideoIo}, {{C::EnumCommand(80), Always}, {C::EnumCommand(102), VideoModule}}, 80},
        {{D::TypeGsmOutput}, items({19}), 19},
        {{D::TypeTorBasicTempoIo}, items({7}), 7},
    };
    return rows;
}

const QList<QLinkGsmRow> &gsmMemoRows()
{
    static const QList<QLinkGsmRow> rows = {
        {{QMemoObj::MemoMixed}, items({2, 3, 7}), 2},
        {{QMemoObj::MemoShutters}, items({10, 11, 3, 48, 49}), 10},
        {{QMemoObj::MemoDimmers, QMemoObj::MemoDali}, items({2, 3, 7, 5}), 2},
        {{QMemoObj::MemoOwej}, items({5, 58, 3}), 3},
        {{QMemoObj::MemoDmx}, items({67, 68, 69, 71, 73, 77}), 71},
        {{QMemoObj::MemoVideo}, items({80}), 80},
        {{QMemoObj::MemoColorLed},
         {{C::EnumCommand(2), Always}, {C::EnumCommand(3), Always}, {C::EnumCommand(7), Always},
          {C::CmdBlinking, TargetBlinks}, {C::CmdSendColor, TargetColour}},
         2},
        {{QMemoObj::MemoFan}, items({5, 16, 17, 3}), 5},
    };
    return rows;
}

// The first row that lists the kind wins, so a kind entered in two rows of a table would get the
// earlier one. Null means that the output has no commands here.
const QLinkGsmRow *findGsmRow(const QList<QLinkGsmRow> &rows, int kind)
{
    for (const QLinkGsmRow &row : rows) {
        if (row.kinds.contains(kind))
            return &row;
    }
    return nullptr;
}

} // namespace

QLinkGsm::QLinkGsm(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                   const Ends &output, int outputType)
    : QBaseLink(installation, record, ov2Offset)
{
    // Stays false on both early returns below, so a link with a wrong input or no output is left
    // marked invalid.
    m_valid = false;
    m_linkKind = LinkClassGsm;
    // The cast gives null both for a null input and for an IO of another class, so one test covers
    // the two cases.
    m_input = dynamic_cast<QGsmInput *>(input);
    if (!m_input) {
        qWarning() << "Error. Unable to convert QBaseIo to QGsmInput";
        return;
    }
    if (!output.io && !output.memo && !output.scene && !output.variable && !output.varSys) {
        qWarning() << "Error. Output is null";
        return;
    }
    m_outIo = output.io;
    m_outMemo = output.memo;
    m_outScene = output.scene;
    m_outVariable = output.variable;
    m_outVarSys = output.varSys;
    m_inputObjectType = LinkObjectIo;
    m_outputObjectType = outputType;
    m_inputEvent = EventPush;
    int defaultCommand = -1;
    // commands() reads m_input, m_outputObjectType and the output pointers, so it has to run after
    // they are stored.
    m_actions = commands(&defaultCommand);
    // A default applies just to a link made without a record. For example, a new link to a
    // TypeDimIo gets command 2, while one to a TypeDmxIo has a list of commands but a default of
    // -1, so no action is set.
    if (!record) {
        if (defaultCommand >= 0)
            setAction(C::EnumCommand(defaultCommand));
        else if (m_outMemo)
            qDebug() << " default action not handle ";
        // A new link to an IR emitter also gets a fresh parameter object, whatever its default
        // command.
        if (m_outIo && m_outIo->getTypeIo() == D::TypeIrEmitIo)
            setParamLink(new QParamLinkIr());
    }
    m_valid = true;
}

QLinkGsm::QLinkGsm(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input, QBaseIo *output)
    : QLinkGsm(installation, record, ov2Offset, input, Ends{output, nullptr, nullptr, nullptr, nullptr}, LinkObjectIo)
{
}

QLinkGsm::QLinkGsm(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input, QMemoObj *output)
    : QLinkGsm(installation, record, ov2Offset, input, Ends{nullptr, output, nullptr, nullptr, nullptr},
               LinkObjectMemo)
{
}

QLinkGsm::QLinkGsm(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input, QAmbScene *output)
    : QLinkGsm(installation, record, ov2Offset, input, Ends{nullptr, nullptr, output, nullptr, nullptr},
               LinkObjectScene)
{
}

QLinkGsm::QLinkGsm(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input, QVarObj *output)
    : QLinkGsm(installation, record, ov2Offset, input, Ends{nullptr, nullptr, nullptr, output, nullptr},
               LinkObjectVariable)
{
}

QLinkGsm::QLinkGsm(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                   QVarSysObj *output)
    : QLinkGsm(installation, record, ov2Offset, input, Ends{nullptr, nullptr, nullptr, nullptr, output},
               LinkObjectVarSys)
{
}

// A null input keeps the source's input. The output pointers are copied as they are, so the
// duplicate drives the same output object as the source.
QLinkGsm::QLinkGsm(const QLinkGsm &source, QGsmInput *input)
    : QBaseLink(source)
    , m_input(input ? input : source.m_input)
    , m_outIo(source.m_outIo)
    , m_outMemo(source.m_outMemo)
    , m_outScene(source.m_outScene)
    , m_outVariable(source.m_outVariable)
    , m_outVarSys(source.m_outVarSys)
{
}

// The end pointers are plain and are not deleted here: the link refers to its input and output
// without owning them.
QLinkGsm::~QLinkGsm() = default;

// Returns the commands for the current output and writes the default through the pointer, which
// must not be null. The default is reset to -1 first, so the paths that find no row or no variable
// leave it at -1 and return an empty list.
QList<QBaseLinkDefs::EnumCommand> QLinkGsm::commands(int *defaultCommand) const
{
    *defaultCommand = -1;
    // The qualified name is needed: inside this class plain Ends means the private struct
    // QLinkGsm::Ends, not the type that build() takes.
    MyLinkCommands::Ends ends;
    ends.input = m_input;
    switch (m_outputObjectType) {
    case LinkObjectIo: {
        const QLinkGsmRow *row = m_outIo ? findGsmRow(gsmIoRows(), m_outIo->getTypeIo()) : nullptr;
        if (!row)
            return {};
        ends.target = m_outIo;
        *defaultCommand = row->defaultCommand;
        return build(row->commands, ends);
    }
    case LinkObjectMemo: {
        const QLinkGsmRow *row = m_outMemo ? findGsmRow(gsmMemoRows(), int(m_outMemo->getMemoType())) : nullptr;
        if (!row)
            return {};
        ends.memo = m_outMemo;
        // A memo is not an IO, so its IO at index 0 is handed over as the target beside the memo
        // itself.
        ends.target = m_outMemo->getIo(0);
        *defaultCommand = row->defaultCommand;
        return build(row->commands, ends);
    }
    case LinkObjectScene:
        *defaultCommand = C::EnumCommand(23);
        // Scenes need no table: the two commands are the same for each scene, and the first is the
        // default.
        return {C::EnumCommand(23), C::EnumCommand(24)};
    case LinkObjectVariable:
    case LinkObjectVarSys: {
        // Both kinds go through one QVarObj pointer, as the choice of commands depends only on
        // getTypeofVariable().
        const QVarObj *variable = m_outVariable ? m_outVariable : m_outVarSys;
        QList<QBaseLinkDefs::EnumCommand> list;
        int fallback = -1;
        // The default is taken over only when the lookup succeeds; otherwise it stays -1.
        if (variable && MyTimeLinkTables::variableCommands(variable->getTypeofVariable(), list, fallback))
            *defaultCommand = fallback;
        return list;
    }
    default:
        return {};
    }
}

QBaseLink *QLinkGsm::duplicateLink(QBaseIo *newInput) const
{
    if (!m_outIo && !m_outMemo && !m_outVariable && !m_outVarSys && !m_outScene) {
        qWarning() << "Unhandled output";
        return nullptr;
    }
    // If newInput is null or not a QGsmInput, the cast gives null and the copy stays on this
    // link's own input.
    return new QLinkGsm(*this, dynamic_cast<QGsmInput *>(newInput));
}

QBaseLink *QLinkGsm::duplicateLink(QHorlObj *) const { return nullptr; }
QBaseLink *QLinkGsm::duplicateLink(QPeriodicObj *) const { return nullptr; }

void QLinkGsm::replaceIo(QBaseIo *oldIo, QBaseIo *newIo)
{
    // the GSM input is never replaced
    replaceEnd(m_outIo, oldIo, newIo);
}

// An output IO does not settle the table by itself: text outputs and GSM outputs have tables of
// their own, the other IOs share OvTableIo. An IO link without its IO gives 0.
int QLinkGsm::ov2_getOutputType() const
{
    switch (m_outputObjectType) {
    case LinkObjectIo:
        if (!m_outIo)
            return 0;
        if (m_outIo->getTypeIo() == D::TypeTextOutputIo)
            return OvTableText;
        if (m_outIo->getTypeIo() == D::TypeGsmOutput)
            return OvTableGsm;
        return OvTableIo;
    case LinkObjectMemo: return OvTableMemo;
    case LinkObjectScene: return OvTableScene;
    case LinkObjectVariable: return OvTableVariable;
    case LinkObjectZone: return OvTableZone;
    case LinkObjectVarSys: return OvTableVarSys;
    default: return 0;
    }
}

// Shows the icon of the output. An output pointer that is null leaves the switch and ends at the
// default icon.
QString QLinkGsm::getNodeIcon(bool b) const
{
    switch (m_outputObjectType) {
    case LinkObjectIo:
        if (m_outIo)
            return m_outIo->getNodeIcon(b);
        break;
    case LinkObjectVariable:
        if (m_outVariable)
            return m_outVariable->getNodeIcon(b);
        break;
    case LinkObjectVarSys:
        if (m_outVarSys)
            return m_outVarSys->getNodeIcon(b);
        break;
    case LinkObjectMemo:
        if (m_outMemo)
            return m_outMemo->getNodeIcon(b);
        break;
    case LinkObjectScene:
        if (m_outScene)
            return m_outScene->getNodeIcon(b);
        break;
    default:
        break;
    }
    return QStringLiteral(":/Icons/DefaultIco");
}

QBaseIo *QLinkGsm::getInputIo() const { return m_input; }

// Appends the delay and the conditions only when there are some. A delay counts in seconds: 90 is
// shown as " [delay 00:01:30]", before translation.
QString QLinkGsm::getDescription(bool flag1, bool flag2) const
{
    QString text = getOutputLinkText(flag1, flag2);
    text += QStringLiteral(" [") + getActionText() + QLatin1Char(']');
    if (m_delay != 0)
        text += QStringLiteral(" [") + tr("delay ") + QTime(0, 0).addSecs(m_delay).toString(QStringLiteral("hh:mm:ss"))
            + QLatin1Char(']');
    if (!m_conditions.isEmpty())
        text += QStringLiteral(" [") + tr("conditions") + QLatin1Char(']');
    return text;
}

// Rebuilds the list for the present state of the output and leaves the chosen action alone.
// Without an output that matches m_outputObjectType the old list is kept.
void QLinkGsm::refreshActionList()
{
    const bool hasOutput = (m_outputObjectType == LinkObjectIo && m_outIo)
        || (m_outputObjectType == LinkObjectMemo && m_outMemo) || (m_outputObjectType == LinkObjectScene && m_outScene)
        || (m_outputObjectType == LinkObjectVariable && m_outVariable)
        || (m_outputObjectType == LinkObjectVarSys && m_outVarSys);
    if (!hasOutput)
        return;
    // commands() needs somewhere to write the default, which matters just for new links.
    int ignored = -1;
    m_actions = commands(&ignored);
}
