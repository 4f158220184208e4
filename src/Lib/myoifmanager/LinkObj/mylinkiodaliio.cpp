#include "LinkObj/mylinkiodaliio.h"

#include "IoObj/qbaseio.h"
#include "ModuleObj/qbasemodule.h"

MyLinkIoDaliIo::MyLinkIoDaliIo(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                               QBaseIo *output)
    : QLinkIoIo(installation, record, ov2Offset, input, output)
{
}

MyLinkIoDaliIo::~MyLinkIoDaliIo() = default;

void MyLinkIoDaliIo::setBroadcast(bool on)
{
    if (on)
        m_paramValue1 |= 0x01;
    else
        m_paramValue1 &= quint8(~0x01);
}

QString MyLinkIoDaliIo::getNodeIcon(bool b) const
{
    if (!m_outputIo)
        return QBaseLink::getNodeIcon(b);
    if (isBroadcast() && m_outputIo->getParentModule())
        return m_outputIo->getParentModule()->getNodeIcon();
    return m_outputIo->getNodeIcon(b);
}

QString MyLinkIoDaliIo::getOutputLinkText(bool flag1, bool flag2) const
{
    if (m_outputObjectType == LinkObjectIo && isBroadcast() && m_outputIo && m_outputIo->getParentModule())
        return QStringLiteral("%1 [%2]")
            .arg(m_outputIo->getParentModule()->getModuleDescription(flag1, flag2), tr("Broadcast"));
    return QBaseLink::getOutputLinkText(flag1, flag2);
}
