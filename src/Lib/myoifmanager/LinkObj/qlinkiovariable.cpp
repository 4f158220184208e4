#include "LinkObj/qlinkiovariable.h"

#include <QDebug>

#include "IoObj/qvarobj.h"
#include "LinkObj/mylinkcommands.h"

using namespace MyLinkCommands;
using C = QBaseLinkDefs;

QlinkIoVariable::QlinkIoVariable(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                                 QVarObj *output)
    : QBaseLink(installation, record, ov2Offset), m_variable(output), m_inputIo(input)
{
    m_valid = false;
    if (!input || !output) {
        logMissingEnd("QlinkIoVariable");
        return;
    }
    m_inputObjectType = objectTypeOfIo(input);
    m_outputObjectType = LinkObjectVariable;
    int defaultCommand = C::CmdNone;
    const int type = int(output->getTypeofVariable());
    if (!commandsFor(type, m_actions, defaultCommand)) {
        if (!record) {
            qDebug() << "[WARNING] type of variable not initialize -> set VARBOOL ";
            output->setTypeofVariable(QVarObj::VarBoolean);
            commandsFor(QVarObj::VarBoolean, m_actions, defaultCommand);
            defaultCommand = C::CmdNone;
        } else {
            qDebug() << "Type of variable not handled" << type;
        }
    }
    if (!record) {
        if (defaultCommand != C::CmdNone)
            setAction(C::EnumCommand(defaultCommand));
        if (input->getTypeIo() == QBaseIoDefs::TypeGestureIo) {
            m_typeAction = TypeActionGesture;
            setGestureType(4);
        }
    }
    m_valid = true;
}

QlinkIoVariable::QlinkIoVariable(const QlinkIoVariable &other, QBaseIo *input, QVarObj *output)
    : QBaseLink(other), m_variable(output ? output : other.m_variable),
      m_inputIo(input ? input : other.m_inputIo)
{
}

bool QlinkIoVariable::commandsFor(int variableType, QList<QBaseLinkDefs::EnumCommand> &commands,
                                  int &defaultCommand) const
{
    Ends ends;
    ends.input = m_inputIo;
    commands.clear();
    switch (variableType) {
    case QVarObj::VarBoolean:
        commands = build({{C::CmdOnOff, Always},
                          {C::CmdOn, Always},
                          {C::CmdOff, Always},
                          {C::CmdMaintain, NotTextInput},
                          {C::CmdTimer, Always}},
                         ends);
        defaultCommand = C::CmdOnOff;
        return true;
    case QVarObj::VarValue:
        commands = {C::CmdIncrease, C::CmdDecrease, C::CmdValue, C::CmdValueOff};
        defaultCommand = C::CmdIncrease;
        return true;
    default:
        return false;
    }
}

QBaseLink *QlinkIoVariable::duplicateLink(QBaseIo *newInput) const
{
    return new QlinkIoVariable(*this, newInput, nullptr);
}

QBaseLink *QlinkIoVariable::duplicateLink(QHorlObj *) const { return nullptr; }
QBaseLink *QlinkIoVariable::duplicateLink(QPeriodicObj *) const { return nullptr; }

void QlinkIoVariable::replaceIo(QBaseIo *oldIo, QBaseIo *newIo)
{
    replaceEnd(m_inputIo, oldIo, newIo);
}

QString QlinkIoVariable::getNodeIcon(bool b) const
{
    return m_variable ? m_variable->getNodeIcon(b) : QBaseLink::getNodeIcon(b);
}

QBaseIo *QlinkIoVariable::getOutputIo() const { return m_variable; }

void QlinkIoVariable::refreshActionList()
{
    if (!m_variable) {
        qDebug() << "No variable provided";
        return;
    }
    int defaultCommand = 0;
    const int type = int(m_variable->getTypeofVariable());
    if (!commandsFor(type, m_actions, defaultCommand))
        qDebug() << "Type of variable not handled" << type;
}

QString QlinkIoVariable::getInputLinkText() const
{
    return inputKeyOrGestureText(*this, m_inputIo, "QlinkIoVariable", "QlinkIoVariable");
}
