#include "ModuleObj/qoxjmodule.h"

QOxjModule::QOxjModule(const TModule *record, const QTextCodec *codec)
    : MyOxjBaseModule(record, codec)
{
    createIos();
}

QOxjModule::QOxjModule(quint32 serial, QVersionNumber version)
    : MyOxjBaseModule(serial, std::move(version))
{
    createIos();
}

QOxjModule::~QOxjModule() = default;

void QOxjModule::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOxj01);
    for (int i = 1; i <= 5; ++i)
        addOutput(QStringLiteral("OXJ %1").arg(i), 69, 68, QStringLiteral(":/Icons/TorMonOff"),
                  QStringLiteral(":/Icons/TorMonOn"));
}
