/*
 * Builds the links that a clock or a periodic event fires towards an IO, a memo, a variable, a
 * system variable or a cloud notification. QBaseLink first reads the record, if there is one; the
 * constructors here then check both ends, note the kind of output, fill the list of possible
 * commands from MyTimeLinkTables and, for a new link, choose a command. That output kind later
 * steers the getters, the icon and the refresh of the list. The templates are defined here and
 * instantiated at the end for the two input classes.
 */
#include "LinkObj/mytimelink.h"

#include <QDebug>

#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "LinkObj/mylinkcommands.h"
#include "ParamObj/qparamlinkdmx.h"
#include "ParamObj/qparamlinkir.h"

using C = QBaseLinkDefs;

// --- to an IO

template <class Input>
MyTimeLinkIo<Input>::MyTimeLinkIo(MyOifManager *installation, const TLink *record, int ov2Offset, Input *input,
                                  QBaseIo *output, const char *className)
    : Base(installation, record, ov2Offset, input), m_output(output)
{
    // The link counts as invalid until both ends are known. When an end is missing the constructor
    // returns early: the object exists, but without an action list, and m_valid stays false.
    this->m_valid = false;
    if (!input || !output) {
        MyLinkCommands::logMissingEnd(className);
        return;
    }
    this->m_outputObjectType = QBaseLink::LinkObjectIo;
    this->m_actions = MyTimeLinkTables::ioCommands(Base::kSource, output);
    // Only a new link gets the default command. With a record, QBaseLink has already set the
    // stored command, and a default here would overwrite it.
    if (!record) {
        this->setAction(C::EnumCommand(MyTimeLinkTables::ioDefaultCommand(Base::kSource, output)));
        if (output->getTypeIo() == QBaseIoDefs::TypeIrEmitIo)
            this->setParamLink(new QParamLinkIr());
    }
    this->m_valid = true;
}

template <class Input>
void MyTimeLinkIo<Input>::replaceIo(QBaseIo *oldIo, QBaseIo *newIo)
{
    QBaseLink::replaceEnd(m_output, oldIo, newIo);
}

// Text and GSM outputs are IO objects too, but records refer to them through tables of their own,
// so the class of the output picks the table.
template <class Input>
int MyTimeLinkIo<Input>::ov2_getOutputType() const
{
    if (!m_output) {
        qDebug() << "Error with output clock link";
        return QBaseLink::OvTableNone;
    }
    switch (m_output->getTypeIo()) {
    case QBaseIoDefs::TypeTextOutputIo: return QBaseLink::OvTableText;
    case QBaseIoDefs::TypeGsmOutput: return QBaseLink::OvTableGsm;
    default: return QBaseLink::OvTableIo;
    }
}

template <class Input>
QString MyTimeLinkIo<Input>::getNodeIcon(bool b) const
{
    return m_output ? m_output->getNodeIcon(b) : QBaseLink::getNodeIcon(b);
}

template <class Input>
void MyTimeLinkIo<Input>::refreshActionList()
{
    if (!m_output) {
        if (Base::kFromClock)
            qDebug() << "No output provided";
        return;
    }
    // Only the list is rebuilt; the command of the link stays as it was, even if the new list no
    // longer contains it.
    this->m_actions = MyTimeLinkTables::ioCommands(Base::kSource, m_output);
}

// --- to a memo, a variable, a system variable or a notification

template <class Input>
MyTimeLinkOutput<Input>::MyTimeLinkOutput(MyOifManager *installation, const TLink *record, int ov2Offset,
                                          Input *input, QMemoObj *memo, QVarObj *variable, QVarSysObj *varSys,
                                          MyCloudNotificationObj *notif, const char *className)
    : Base(installation, record, ov2Offset, input), m_memo(memo), m_variable(variable), m_varSys(varSys),
      m_notif(notif)
{
    this->m_valid = false;
    if (!input || !hasOutput()) {
        MyLinkCommands::logMissingEnd(className);
        return;
    }
    // The first pointer that is set wins, in the order memo, variable, system variable,
    // notification. The output kind is fixed here, and the getters below answer only for that
    // kind.
    if (memo) {
        this->m_outputObjectType = QBaseLink::LinkObjectMemo;
        this->m_actions = MyTimeLinkTables::memoCommands(Base::kSource, false, memo);
        if (!record) {
            this->setAction(C::EnumCommand(MyTimeLinkTables::memoDefaultCommand(Base::kSource, memo)));
            // a new periodic DMX link carries its channels in a block of its own
            if (!Base::kFromClock && memo->getMemoType() == QMemoObj::MemoDmx)
                this->setParamLink(new QParamLinkDmx());
        }
    } else if (variable || varSys) {
        // A system variable is handled through its QVarObj base, so both kinds share one command
        // table.
        QVarObj *v = variable ? variable : varSys;
        this->m_outputObjectType = variable ? QBaseLink::LinkObjectVariable : QBaseLink::LinkObjectVarSys;
        int defaultCommand = C::CmdNone;
        // variableCommands must stay on the left of the &&: it also fills m_actions, which a link
        // loaded from a record needs as much as a new one.
        if (MyTimeLinkTables::variableCommands(int(v->getTypeofVariable()), this->m_actions, defaultCommand) &&
            !record)
            this->setAction(C::EnumCommand(defaultCommand));
    } else {
        this->m_outputObjectType = QBaseLink::LinkObjectNotif;
        this->m_actions = {C::CmdSendText};
        // a notification link has one command, whatever the record says
        this->m_command = C::CmdSendText;
    }
    this->m_valid = true;
}

template <class Input>
int MyTimeLinkOutput<Input>::ov2_getOutputType() const
{
    switch (this->m_outputObjectType) {
    case QBaseLink::LinkObjectMemo: return QBaseLink::OvTableMemo;
    case QBaseLink::LinkObjectVariable: return QBaseLink::OvTableVariable;
    case QBaseLink::LinkObjectVarSys: return QBaseLink::OvTableVarSys;
    case QBaseLink::LinkObjectNotif: return QBaseLink::OvTableNotif;
    default: return QBaseLink::OvTableNone;
    }
}

template <class Input>
QString MyTimeLinkOutput<Input>::getNodeIcon(bool b) const
{
    // A missing object does not fail: the switch is left and the default icon of QBaseLink is
    // returned.
    switch (this->m_outputObjectType) {
    case QBaseLink::LinkObjectMemo:
        if (m_memo)
            return m_memo->getNodeIcon(b);
        break;
    case QBaseLink::LinkObjectVariable:
        if (m_variable)
            return m_variable->getNodeIcon(b);
        break;
    case QBaseLink::LinkObjectVarSys:
        if (m_varSys)
            return m_varSys->getNodeIcon(b);
        break;
    case QBaseLink::LinkObjectNotif:
        if (m_notif)
            return m_notif->getNodeIcon(b);
        break;
    default:
        break;
    }
    return QBaseLink::getNodeIcon(b);
}

template <class Input>
QMemoObj *MyTimeLinkOutput<Input>::getOutputMemo() const
{
    return this->m_outputObjectType == QBaseLink::LinkObjectMemo ? m_memo : nullptr;
}

template <class Input>
QVarObj *MyTimeLinkOutput<Input>::getOutputVariable() const
{
    return this->m_outputObjectType == QBaseLink::LinkObjectVariable ? m_variable : nullptr;
}

template <class Input>
QVarSysObj *MyTimeLinkOutput<Input>::getOutputVarSys() const
{
    return this->m_outputObjectType == QBaseLink::LinkObjectVarSys ? m_varSys : nullptr;
}

template <class Input>
MyCloudNotificationObj *MyTimeLinkOutput<Input>::getOutputNotif() const
{
    return this->m_outputObjectType == QBaseLink::LinkObjectNotif ? m_notif : nullptr;
}

// Passing true for refresh matters for periodic links, whose list can differ from the one made at
// construction. A new periodic link to a MemoMixed takes the row 1, 2, 3, 7, and after a refresh
// the row 2, 3, 7. The command and the parameter block are not touched.
template <class Input>
void MyTimeLinkOutput<Input>::refreshActionList()
{
    switch (this->m_outputObjectType) {
    case QBaseLink::LinkObjectMemo:
        if (m_memo)
            this->m_actions = MyTimeLinkTables::memoCommands(Base::kSource, true, m_memo);
        return;
    case QBaseLink::LinkObjectVariable:
    case QBaseLink::LinkObjectVarSys: {
        QVarObj *v = m_variable ? m_variable : m_varSys;
        if (!v)
            return;
        // Required by the call but not used: a refresh does not change the command.
        int defaultCommand = 0;
        MyTimeLinkTables::variableCommands(int(v->getTypeofVariable()), this->m_actions, defaultCommand);
        return;
    }
    case QBaseLink::LinkObjectNotif:
        this->m_actions = {C::CmdSendText};
        return;
    default:
        return;
    }
}

// The header declares these instantiations extern, so other sources rely on the code generated
// here. They must follow the member definitions, since only members already defined at this point
// are instantiated. Another input class needs a line here and one in the header for each template.
template class MyTimeLinkBase<QHorlObj>;
template class MyTimeLinkBase<QPeriodicObj>;
template class MyTimeLinkIo<QHorlObj>;
template class MyTimeLinkIo<QPeriodicObj>;
template class MyTimeLinkOutput<QHorlObj>;
template class MyTimeLinkOutput<QPeriodicObj>;
