#include "ModuleObj/myoxj02module.h"

MyOxj02Module::MyOxj02Module(const TModule *record, const QTextCodec *codec)
    : MyOxjBaseModule(record, codec)
{
    createIos();
}

MyOxj02Module::MyOxj02Module(quint32 serial, QVersionNumber version)
    : MyOxjBaseModule(serial, std::move(version))
{
    createIos();
}

MyOxj02Module::~MyOxj02Module() = default;

void MyOxj02Module::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOxj02);
    for (int i = 1; i <= 8; ++i)
        addOutput(QStringLiteral("OXJ02 %1").arg(i), 69, 68, QStringLiteral(":/Icons/TorMonOff"),
                  QStringLiteral(":/Icons/TorMonOn"));
}

bool MyOxj02Module::isStm32Updatable() const { return true; }
