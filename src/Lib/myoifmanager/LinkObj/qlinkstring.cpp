/*
 * Builds links that fire on a text received by a text input and act on an IO, memo, variable,
 * system variable or scene. The public constructors put their output into one slot of Outputs and
 * delegate to a common constructor, which derives the object type and calls construct. There the
 * ends are checked and buildActions looks up the commands in the two static tables, or asks
 * MyTimeLinkTables for variables. m_outputObjectType decides which output pointer the other
 * methods use, so it must match the slot that is filled.
 */
#include "LinkObj/qlinkstring.h"

#include <QDebug>
#include <QTime>

#include "AmbianceObj/qambscene.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qtextinputio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "LinkObj/mylinkcommands.h"
#include "LinkObj/mytimelinktables.h"
#include "ParamObj/myparamlinktext.h"
#include "ParamObj/qparamlinkir.h"

using namespace MyLinkCommands;
using C = QBaseLinkDefs;

namespace {

// One table row: the output kinds that share it, the commands with their conditions, and the
// command a new link starts with. Where a row lists plain numbers, the default is one of them;
// keep it so when editing.
struct QLinkStringRow {
    QList<int> kinds;
    QList<Item> commands;
    int defaultCommand;
};

// A kind without a row gets an empty action list. The rows for LEDs, fans and video carry
// conditions, so the final list depends on the actual output and is worked out by build on each
// call.
const QList<QLinkStringRow> &stringIoRows()
{
    static const QList<QLinkStringRow> rows = {
        {{QBaseIoDefs::TypeTorIo}, items({1, 2, 3, 7}), 2},
        {{QBaseIoDefs::TypeDimIo}, items({1, 2, 3, 7, 5, 15}), 2},
        {{QBaseIoDefs::TypeTextOutputIo}, items({18}), 18},
        {{QBaseIoDefs::TypeWyzIo}, items({10, 11, 3, 48, 49}), 10},
        {{QBaseIoDefs::TypeWyzjoIo}, items({10, 11, 3}), 10},
        {{QBaseIoDefs::TypeLedIndicatorIo, QBaseIoDefs::TypeOutputC8Io},
         {{C::CmdOnOff, Always}, {C::CmdOn, Always}, {C::CmdOff, Always}, {C::CmdTimer, Always},
          {C::CmdBlinking, TargetBlinks}, {C::CmdSendColor, TargetColour}},
         2},
        {{QBaseIoDefs::TypeOwejComboIo}, items({5, 16, 17, 58, 3}), 3},
        {{QBaseIoDefs::TypeFanIo},
         {{C::CmdValue, Always}, {C::CmdIncrease, Always}, {C::CmdDecrease, Always}, {C::CmdOff, FanModule}},
         5},
        {{QBaseIoDefs::TypeIrEmitIo}, items({42, 43}), 42},
        {{QBaseIoDefs::TypeDmxIo}, items({68, 69, 71, 74, 73, 77}), 68},
        {{QBaseIoDefs::TypeVideoIo}, {{C::CmdStartCamera, Always}, {C::CmdStartNextVideo, VideoModule}}, 80},
        {{QBaseIoDefs::TypeGsmOutput}, items({19}), 19},
        {{QBaseIoDefs::TypeTorBasicTempoIo}, items({7}), 7},
    };
    return rows;
}

// Keyed by memo type, not IO type, so the two tables must not be mixed up: both kinds are plain
// ints and the compiler would not object.
const QList<QLinkStringRow> &stringMemoRows()
{
    static const QList<QLinkStringRow> rows = {
        {{QMemoObj::MemoMixed}, items({1, 2, 3, 7}), 2},
        {{QMemoObj::MemoShutters}, items({10, 11, 3, 48, 49}), 10},
        {{QMemoObj::MemoDimmers, QMemoObj::MemoDali}, items({1, 2, 3, 7, 5}), 2},
        {{QMemoObj::MemoOwej}, items({5, 58, 3}), 3},
        {{QMemoObj::MemoDmx}, items({67, 68, 69, 71, 73, 77}), 71},
        {{QMemoObj::MemoVideo}, items({80}), 80},
        {{QMemoObj::MemoColorLed},
         {{C::CmdOn, Always}, {C::CmdOff, Always}, {C::CmdTimer, Always}, {C::CmdBlinking, TargetBlinks},
          {C::CmdSendColor, TargetColour}},
         2},
        {{QMemoObj::MemoFan}, items({5, 16, 17, 3}), 5},
    };
    return rows;
}

// The first row that names the kind wins. The result points into the list passed in, so that list
// must outlive it; the static tables do.
const QLinkStringRow *findStringRow(const QList<QLinkStringRow> &rows, int kind)
{
    for (const QLinkStringRow &row : rows)
        if (row.kinds.contains(kind))
            return &row;
    return nullptr;
}

} // namespace

// A null output leaves all five slots empty, which construct detects and refuses. The same holds
// for the four overloads below.
QLinkString::QLinkString(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                         QBaseIo *output)
    : QLinkString(installation, record, ov2Offset, input, Outputs{output, nullptr, nullptr, nullptr, nullptr})
{
}

QLinkString::QLinkString(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                         QMemoObj *output)
    : QLinkString(installation, record, ov2Offset, input, Outputs{nullptr, output, nullptr, nullptr, nullptr})
{
}

QLinkString::QLinkString(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                         QVarObj *output)
    : QLinkString(installation, record, ov2Offset, input, Outputs{nullptr, nullptr, output, nullptr, nullptr})
{
}

QLinkString::QLinkString(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                         QVarSysObj *output)
    : QLinkString(installation, record, ov2Offset, input, Outputs{nullptr, nullptr, nullptr, output, nullptr})
{
}

QLinkString::QLinkString(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                         QAmbScene *output)
    : QLinkString(installation, record, ov2Offset, input, Outputs{nullptr, nullptr, nullptr, nullptr, output})
{
}

QLinkString::QLinkString(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                         const Outputs &outputs)
    : QBaseLink(installation, record, ov2Offset), m_outputIo(outputs.io), m_memo(outputs.memo),
      m_variable(outputs.variable), m_varSys(outputs.varSys), m_scene(outputs.scene)
{
    // The first filled slot decides the type. With all slots empty this yields LinkObjectScene,
    // but construct then refuses the link before the value is stored.
    const int type = m_outputIo ? LinkObjectIo
                     : m_memo ? LinkObjectMemo
                     : m_variable ? LinkObjectVariable
                     : m_varSys ? LinkObjectVarSys
                                : LinkObjectScene;
    construct(record, input, type);
}

// A null input keeps that of the link copied. construct is not run again, so the actions and
// object types come with the base class copy.
QLinkString::QLinkString(const QLinkString &other, QTextInputIo *input)
    : QBaseLink(other), m_input(input ? input : other.m_input), m_outputIo(other.m_outputIo), m_memo(other.m_memo),
      m_variable(other.m_variable), m_varSys(other.m_varSys), m_scene(other.m_scene)
{
}

void QLinkString::construct(const TLink *record, QBaseIo *input, int outputObjectType)
{
    // Must be false before setInputIo is called: that method logs a refused change only for a
    // valid link, and construct prints its own message.
    m_valid = false;
    m_linkKind = LinkClassText;
    const bool hasOutput = m_outputIo || m_memo || m_variable || m_varSys || m_scene;
    bool accepted = input && hasOutput;
    if (!accepted) {
        logMissingEnd("QLinkString");
    } else if (!setInputIo(input)) {
        accepted = false;
        // An input of the wrong type also takes the link out of the text class. If the type is
        // right but the cast fails, the link keeps LinkClassText and is merely not valid.
        if (input->getTypeIo() != QBaseIoDefs::TypeTextInputIo) {
            qDebug() << "Input is not a StringIo can't create a QLinkString";
            m_linkKind = LinkClassBase;
        }
    }
    if (!accepted) {
        // a refused link has no ends
        m_outputIo = nullptr;
        m_memo = nullptr;
        m_variable = nullptr;
        m_varSys = nullptr;
        m_scene = nullptr;
        return;
    }
    m_inputObjectType = LinkObjectIo;
    // Set before buildActions, which switches on this type.
    m_outputObjectType = outputObjectType;
    // A link without a record is new and needs a default command; a loaded one keeps its own.
    buildActions(!record);
    m_valid = true;
}

// Changes m_input only after both the type and the cast have been checked, so a refused IO leaves
// the former input in place.
bool QLinkString::setInputIo(QBaseIo *io)
{
    if (!io)
        return false;
    if (io->getTypeIo() != QBaseIoDefs::TypeTextInputIo) {
        if (m_valid)
            qDebug() << "Error input is not a stringinput , can't change input";
        return false;
    }
    auto *text = dynamic_cast<QTextInputIo *>(io);
    if (!text) {
        qWarning() << "Unable to convert QBaseIo to QTextInputIo";
        return false;
    }
    m_input = text;
    return true;
}

QBaseIo *QLinkString::getInputIo() const { return m_input; }

// Returns false, with m_actions unchanged, when the output for the current type is missing. An
// output kind without a table row is no failure: the list becomes empty and the method returns
// true.
bool QLinkString::buildActions(bool setDefault)
{
    Ends ends;
    ends.input = m_input;
    int defaultCommand = C::CmdNone;
    QList<QBaseLinkDefs::EnumCommand> commands;
    switch (m_outputObjectType) {
    case LinkObjectIo: {
        if (!m_outputIo)
            return false;
        ends.target = m_outputIo;
        if (const QLinkStringRow *row = findStringRow(stringIoRows(), int(m_outputIo->getTypeIo()))) {
            commands = build(row->commands, ends);
            defaultCommand = row->defaultCommand;
        }
        break;
    }
    case LinkObjectMemo: {
        if (!m_memo)
            return false;
        ends.memo = m_memo;
        // The first IO of the memo stands for all of them when conditions such as TargetBlinks are
        // judged.
        ends.target = m_memo->getIo(0);
        if (const QLinkStringRow *row = findStringRow(stringMemoRows(), int(m_memo->getMemoType()))) {
            commands = build(row->commands, ends);
            defaultCommand = row->defaultCommand;
        } else if (setDefault) {
            qDebug() << " default action not handle ";
        }
        break;
    }
    case LinkObjectVariable:
    case LinkObjectVarSys: {
        // At most one of the two pointers is set. QVarSysObj is a QVarObj, so both can be asked
        // for their variable type in the same way.
        QVarObj *v = m_variable ? m_variable : m_varSys;
        if (!v)
            return false;
        // the same commands as a clock's
        MyTimeLinkTables::variableCommands(int(v->getTypeofVariable()), commands, defaultCommand);
        break;
    }
    case LinkObjectScene:
        if (!m_scene)
            return false;
        commands = {C::CmdExecuteScene, C::CmdMemoriseScene};
        defaultCommand = C::CmdExecuteScene;
        break;
    default:
        return false;
    }
    m_actions = commands;
    if (setDefault) {
        // Runs after m_actions is assigned. Without a matching row the command set here is
        // CmdNone.
        setAction(C::EnumCommand(defaultCommand));
        // A new infrared link also gets its parameter object. This stays inside the setDefault
        // branch so that a refresh does not replace parameters already entered.
        if (m_outputObjectType == LinkObjectIo && m_outputIo->getTypeIo() == QBaseIoDefs::TypeIrEmitIo)
            setParamLink(new QParamLinkIr());
    }
    return true;
}

void QLinkString::refreshActionList()
{
    // False keeps the user's command and parameters; the list alone is renewed.
    buildActions(false);
}

QBaseLink *QLinkString::duplicateLink(QBaseIo *newInput) const
{
    if (!m_outputIo && !m_memo && !m_variable && !m_varSys && !m_scene) {
        qWarning() << "Unhandled output";
        return nullptr;
    }
    // A newInput that is null or no text input becomes null in the cast, and the copy then keeps
    // the input of this link.
    return new QLinkString(*this, dynamic_cast<QTextInputIo *>(newInput));
}

QBaseLink *QLinkString::duplicateLink(QHorlObj *) const { return nullptr; }
QBaseLink *QLinkString::duplicateLink(QPeriodicObj *) const { return nullptr; }

void QLinkString::replaceIo(QBaseIo *oldIo, QBaseIo *newIo)
{
    if (!oldIo || !newIo)
        return;
    if (oldIo->getOv2Type() != newIo->getOv2Type()) {
        warnTypeMismatch(oldIo, newIo);
        return;
    }
    // The input is replaced only by another text input; if the cast fails, the old one stays.
    if (m_input == oldIo)
        if (auto *text = dynamic_cast<QTextInputIo *>(newIo))
            m_input = text;
    // Covers an IO output. Memo, variable, system variable and scene outputs are not changed by
    // this method.
    replaceEnd(m_outputIo, oldIo, newIo);
}

int QLinkString::ov2_getOutputType() const
{
    switch (m_outputObjectType) {
    case LinkObjectIo:
        if (!m_outputIo)
            return OvTableNone;
        // Text and GSM outputs are IOs in memory but have tables of their own in the stored form.
        if (m_outputIo->getTypeIo() == QBaseIoDefs::TypeTextOutputIo)
            return OvTableText;
        if (m_outputIo->getTypeIo() == QBaseIoDefs::TypeGsmOutput)
            return OvTableGsm;
        return OvTableIo;
    case LinkObjectMemo: return OvTableMemo;
    case LinkObjectScene: return OvTableScene;
    case LinkObjectVariable: return OvTableVariable;
    case LinkObjectVarSys: return OvTableVarSys;
    default: return OvTableNone;
    }
}

QString QLinkString::getNodeIcon(bool b) const
{
    // A missing object leaves the switch and falls back to the icon of the base class.
    switch (m_outputObjectType) {
    case LinkObjectIo:
        if (m_outputIo)
            return m_outputIo->getNodeIcon(b);
        break;
    case LinkObjectMemo:
        if (m_memo)
            return m_memo->getNodeIcon(b);
        break;
    case LinkObjectVariable:
        if (m_variable)
            return m_variable->getNodeIcon(b);
        break;
    case LinkObjectVarSys:
        if (m_varSys)
            return m_varSys->getNodeIcon(b);
        break;
    case LinkObjectScene:
        if (m_scene)
            return m_scene->getNodeIcon(b);
        break;
    default:
        break;
    }
    return QBaseLink::getNodeIcon(b);
}

QMemoObj *QLinkString::getOutputMemo() const
{
    // A mismatch is logged, not refused. The pointer returned is then null, as a link made by a
    // public constructor fills one slot. The three getters below follow the same pattern.
    if (m_outputObjectType != LinkObjectMemo)
        qDebug() << "Error output is not a memo ";
    return m_memo;
}

QVarObj *QLinkString::getOutputVariable() const
{
    if (m_outputObjectType != LinkObjectVariable)
        qDebug() << "Error output is not a Variable ";
    return m_variable;
}

QVarSysObj *QLinkString::getOutputVarSys() const
{
    if (m_outputObjectType != LinkObjectVarSys)
        qDebug() << "Error output is not a VarSys";
    return m_varSys;
}

QAmbScene *QLinkString::getOutputAmbScene() const
{
    if (m_outputObjectType != LinkObjectScene)
        qDebug() << "Error output is not a Scene ";
    return m_scene;
}

QString QLinkString::getDescription(bool flag1, bool flag2) const
{
    QString text;
    // The text to match lives in the input parameter. With no parameter, or one of another class,
    // the description says that no text is selected.
    if (auto *param = dynamic_cast<const MyParamLinkText *>(m_paramInputLink))
        text = QStringLiteral("[") + param->getText() + QStringLiteral("]");
    else
        text = tr("no text selected");
    text += QLatin1Char(' ') + QBaseLink::getOutputLinkText(flag1, flag2);
    text += QStringLiteral(" [") + getActionText() + QStringLiteral("]");
    // Seconds shown as a clock time: 3725 gives 01:02:05.
    if (m_delay != 0)
        text += QStringLiteral(" [") + tr("delay ") +
                QTime(0, 0, 0).addSecs(m_delay).toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("]");
    if (!m_conditions.isEmpty())
        text += QStringLiteral(" [") + tr("conditions") + QStringLiteral("]");
    return text;
}

QString QLinkString::getDmxChannelMaskText() const
{
    if (m_outputObjectType == LinkObjectIo) {
        if (!m_outputIo) {
            qDebug() << "output = nullptr";
            return QString();
        }
        return dmxChannelMaskTextFor(m_outputIo);
    }
    if (m_outputObjectType == LinkObjectMemo) {
        // A memo is described by its first IO; an empty memo or a missing one gives an empty text.
        QBaseIo *first = m_memo ? m_memo->getIo(0) : nullptr;
        if (!first) {
            qDebug() << "output memo = nullptr";
            return QString();
        }
        return dmxChannelMaskTextFor(first);
    }
    qDebug() << "output is not a dmxio or memo dmx";
    return QString();
}
