#include "ModuleObj/myfoyl01module.h"

MyFoyl01Module::MyFoyl01Module(const TModule *record, const QTextCodec *codec) : QBaseModule(record, codec)
{
    setModuleType(QBaseModuleDefs::TypeOfoyl01);
}

MyFoyl01Module::MyFoyl01Module(quint32 serial, QVersionNumber version) : QBaseModule(serial, std::move(version))
{
    setModuleType(QBaseModuleDefs::TypeOfoyl01);
}

MyFoyl01Module::~MyFoyl01Module() = default;

QString MyFoyl01Module::getNodeIcon() const { return QStringLiteral(":/Icons/Ofoyl01"); }
bool MyFoyl01Module::isIpModule() const { return false; }

MyStatusData MyFoyl01Module::updateStatus(MyStatusData)
{
    setAway(false);
    return MyStatusData();
}

MyStatusData MyFoyl01Module::getStatusData(const quint32 &) const { return MyStatusData(); }
int MyFoyl01Module::getIoCount() const { return 0; }
int MyFoyl01Module::getIoCountOfKind(const quint32 &) const { return 0; }
QBaseIo *MyFoyl01Module::getIo(int) const { return nullptr; }
QBaseIo *MyFoyl01Module::getIoOfKind(const quint32 &, int) const { return nullptr; }
int MyFoyl01Module::getIoTypeIndex(const QBaseIo *) const { return -1; }
bool MyFoyl01Module::isUpdatable() const { return !isVirtualModule() && isStm32Updatable(); }
bool MyFoyl01Module::isStm32Updatable() const { return !isVirtualModule(); }
