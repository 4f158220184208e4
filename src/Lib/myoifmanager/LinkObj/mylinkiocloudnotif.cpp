#include "LinkObj/mylinkiocloudnotif.h"

#include "IoObj/mycloudnotificationobj.h"
#include "LinkObj/mylinkcommands.h"

MyLinkIoCloudNotif::MyLinkIoCloudNotif(MyOifManager *installation, const TLink *record, int ov2Offset,
                                       QBaseIo *input, MyCloudNotificationObj *notification)
    : QBaseLink(installation, record, ov2Offset), m_inputIo(input), m_notification(notification)
{
    m_valid = false;
    if (!input || !notification) {
        MyLinkCommands::logMissingEnd("MyLinkIoCloudNotif");
        return;
    }
    m_inputObjectType = LinkObjectIo;
    m_outputObjectType = LinkObjectNotif;
    m_actions = {QBaseLinkDefs::CmdSendText};
    // set directly: the one command of the link forces no input event
    m_command = QBaseLinkDefs::CmdSendText;
    m_valid = true;
}

MyLinkIoCloudNotif::MyLinkIoCloudNotif(const MyLinkIoCloudNotif &other, QBaseIo *input,
                                       MyCloudNotificationObj *notification)
    : QBaseLink(other), m_inputIo(input ? input : other.m_inputIo),
      m_notification(notification ? notification : other.m_notification)
{
}

QBaseLink *MyLinkIoCloudNotif::duplicateLink(QBaseIo *newInput) const
{
    return new MyLinkIoCloudNotif(*this, newInput, nullptr);
}

QBaseLink *MyLinkIoCloudNotif::duplicateLink(QHorlObj *) const { return nullptr; }
QBaseLink *MyLinkIoCloudNotif::duplicateLink(QPeriodicObj *) const { return nullptr; }

QString MyLinkIoCloudNotif::getNodeIcon(bool b) const
{
    return m_notification ? m_notification->getNodeIcon(b) : QString();
}

void MyLinkIoCloudNotif::refreshActionList()
{
    m_actions = {QBaseLinkDefs::CmdSendText};
}

void MyLinkIoCloudNotif::replaceIo(QBaseIo *oldIo, QBaseIo *newIo)
{
    replaceEnd(m_inputIo, oldIo, newIo);
}
