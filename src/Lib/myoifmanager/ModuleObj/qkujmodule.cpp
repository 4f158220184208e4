/*
 * Fills the shared on/off output base with eight relay outputs; both constructors do this through
 * createIos.
 */
#include "ModuleObj/qkujmodule.h"

QKujModule::QKujModule(const TModule *record, const QTextCodec *codec)
    : MyTorBaseModule(record, codec)
{
    createIos();
}

QKujModule::QKujModule(quint32 serial, QVersionNumber version)
    : MyTorBaseModule(serial, std::move(version))
{
    createIos();
}

QKujModule::~QKujModule() = default;

void QKujModule::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOkuj01);
    // Counting starts at 1 because i is the number shown: the names run from "Output KUJ 1" to
    // "Output KUJ 8" before translation.
    for (int i = 1; i <= 8; ++i)
        addOutput(tr("Output %1 %2").arg(QStringLiteral("KUJ")).arg(i), 69, 68, QStringLiteral(":/Icons/TorBipOff"),
                  QStringLiteral(":/Icons/TorBipOn"));
}

QString QKujModule::getNodeIcon() const { return getStaticNodeIcon(); }
QString QKujModule::getStaticNodeIcon() { return QStringLiteral(":/Icons/TorBipOff"); }
