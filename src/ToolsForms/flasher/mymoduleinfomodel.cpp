#include "mymoduleinfomodel.h"

#include "ModuleObj/mybaseipmodule.h"
#include "ModuleObj/qbasemodule.h"
#include "ovclock.h"

MyModuleInfoModel::MyModuleInfoModel(QBaseModule *module)
    : m_module(module)
{
    m_version = module->isFtpUpdatable() ? module->getDefaultVersion() : module->getVersion();
    if (auto *ip = dynamic_cast<MyBaseIpModule *>(module)) {
        m_updateStatus = ip->getUpdateStatus();
        m_updateStatusTime = ip->getUpdateStatusTime();
    }
}

void MyModuleInfoModel::setUpdateStatus(const QString &text)
{
    // A null and an empty text are the same text.
    if (text.isEmpty() && m_updateStatus.isEmpty())
        return;
    if (text == m_updateStatus)
        return;
    const QDateTime now = OvClock::now();
    m_updateStatus = text;
    m_updateStatusTime = now;
}
