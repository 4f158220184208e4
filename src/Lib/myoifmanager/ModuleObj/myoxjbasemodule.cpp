#include "ModuleObj/myoxjbasemodule.h"

MyOxjBaseModule::MyOxjBaseModule(const TModule *record, const QTextCodec *codec)
    : MyTorBaseModule(record, codec)
{
}

MyOxjBaseModule::MyOxjBaseModule(quint32 serial, QVersionNumber version)
    : MyTorBaseModule(serial, std::move(version))
{
}

MyOxjBaseModule::~MyOxjBaseModule() = default;

QString MyOxjBaseModule::getNodeIcon() const { return getStaticIcon(); }
bool MyOxjBaseModule::isStm32Updatable() const { return false; }
QString MyOxjBaseModule::getStaticIcon() { return QStringLiteral(":/Icons/TorMonOff"); }
