#include "myvirtualoxwiomodule.h"

#include "IoObj/myxwio.h"
#include "status/mystatusdata.h"

MyVirtualOxwioModule::MyVirtualOxwioModule(MyXwIo *io)
    : QBaseModule(io->getSerial(), io->getVersion())
    , m_io(io)
{
    setModuleType(QBaseModuleDefs::ModuleType(io->getSerial() >> 24));
    setName(io->getName());
    setParent(io->getParentModule());
}

QString MyVirtualOxwioModule::getNodeIcon() const { return m_io->getNodeIcon(false); }

MyStatusData MyVirtualOxwioModule::updateStatus(MyStatusData status)
{
    Q_UNUSED(status)
    return MyStatusData();
}

MyStatusData MyVirtualOxwioModule::getStatusData(const quint32 &kind) const
{
    Q_UNUSED(kind)
    return MyStatusData();
}

int MyVirtualOxwioModule::getIoCountOfKind(const quint32 &kind) const
{
    return kind == quint32(m_io->getTypeIo()) ? 1 : 0;
}

QBaseIo *MyVirtualOxwioModule::getIo(int index) const { return index == 0 ? m_io : nullptr; }

QBaseIo *MyVirtualOxwioModule::getIoOfKind(const quint32 &kind, int index) const
{
    return index == 0 && kind == quint32(m_io->getTypeIo()) ? m_io : nullptr;
}

int MyVirtualOxwioModule::getIoTypeIndex(const QBaseIo *io) const { return io == m_io ? 0 : -1; }
