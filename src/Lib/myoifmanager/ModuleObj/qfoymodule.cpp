#include "ModuleObj/qfoymodule.h"

QFoyModule::QFoyModule(const TModule *record, const QTextCodec *codec)
    : MyTorBaseModule(record, codec)
{
    createIos();
}

QFoyModule::QFoyModule(quint32 serial, QVersionNumber version)
    : MyTorBaseModule(serial, std::move(version))
{
    createIos();
}

QFoyModule::~QFoyModule() = default;

void QFoyModule::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOfoy01);
    // the power relay names are fixed, whatever the language
    for (int i = 1; i <= 4; ++i)
        addOutput(QStringLiteral("FOY %1").arg(i), 145, 144, QStringLiteral(":/Icons/FoyIcoOff"),
                  QStringLiteral(":/Icons/FoyIcoOn"));
}

QString QFoyModule::getNodeIcon() const { return getStaticNodeIcon(); }
QString QFoyModule::getStaticNodeIcon() { return QStringLiteral(":/Icons/FoyIcoOff"); }
