/*
 * Builds the link from an input IO to a system variable and supplies its action list and table
 * types to QBaseLink. The constructor refuses the link when either end is missing, and otherwise
 * records the object types, sets a default command for a new link and builds the commands. Copies
 * go through the second constructor, where a null end means keeping the old one.
 */
#include "LinkObj/qlinkiovarsys.h"

#include "IoObj/qvarsysobj.h"
#include "LinkObj/mylinkcommands.h"

using namespace MyLinkCommands;

QLinkIoVarSys::QLinkIoVarSys(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                             QVarSysObj *output)
    : QBaseLink(installation, record, ov2Offset), m_inputIo(input), m_output(output)
{
    m_valid = false;
    if (!input || !output) {
        logMissingEnd("QLinkIoVarSys");
        return;
    }
    m_inputObjectType = objectTypeOfIo(input);
    m_outputObjectType = LinkObjectVarSys;
    // Without a record the link is new and starts as on/off; a loaded link keeps the command the
    // base constructor gave it.
    if (!record)
        setAction(QBaseLinkDefs::CmdOnOff);
    Ends ends;
    ends.input = input;
    // CmdMaintain carries a condition on the input, so ends.input must be filled before build
    // runs.
    m_actions = build({{QBaseLinkDefs::CmdOnOff, Always},
                       {QBaseLinkDefs::CmdOn, Always},
                       {QBaseLinkDefs::CmdOff, Always},
                       {QBaseLinkDefs::CmdMaintain, NotTextInput},
                       {QBaseLinkDefs::CmdTimer, Always}},
                      ends);
    m_valid = true;
}

QLinkIoVarSys::QLinkIoVarSys(const QLinkIoVarSys &other, QBaseIo *input, QVarSysObj *output)
    : QBaseLink(other), m_inputIo(input ? input : other.m_inputIo), m_output(output ? output : other.m_output)
{
}

QBaseLink *QLinkIoVarSys::duplicateLink(QBaseIo *newInput) const
{
    // The null output keeps this link's own system variable.
    return new QLinkIoVarSys(*this, newInput, nullptr);
}

QBaseLink *QLinkIoVarSys::duplicateLink(QHorlObj *) const { return nullptr; }
QBaseLink *QLinkIoVarSys::duplicateLink(QPeriodicObj *) const { return nullptr; }

void QLinkIoVarSys::replaceIo(QBaseIo *oldIo, QBaseIo *newIo)
{
    replaceEnd(m_inputIo, oldIo, newIo);
}

QString QLinkIoVarSys::getNodeIcon(bool b) const
{
    return m_output ? m_output->getNodeIcon(b) : QBaseLink::getNodeIcon(b);
}

QBaseIo *QLinkIoVarSys::getOutputIo() const { return m_output; }

void QLinkIoVarSys::refreshActionList()
{
    m_actions = {QBaseLinkDefs::CmdOnOff, QBaseLinkDefs::CmdOn, QBaseLinkDefs::CmdOff};
}
