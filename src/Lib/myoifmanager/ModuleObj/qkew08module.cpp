/*
 * Gives the shared input-module base its type, input count, names and icons; both constructors do
 * this through createIos.
 */
#include "ModuleObj/qkew08module.h"

QKew08Module::QKew08Module(const TModule *record, const QTextCodec *codec) : MyKew0xBaseModule(record, codec)
{
    createIos();
}

QKew08Module::QKew08Module(quint32 serial, QVersionNumber version) : MyKew0xBaseModule(serial, std::move(version))
{
    createIos();
}

QKew08Module::~QKew08Module() = default;

void QKew08Module::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOkew08);
    // The lambda names one input from its number k: 5 gives "Input KEW8 5" before translation.
    createInputs(
        kInputCount, [](int k) { return tr("Input %1 %2").arg(QStringLiteral("KEW8")).arg(k); },
        QStringLiteral(":/Icons/Kew08Off"), QStringLiteral(":/Icons/Kew08On"));
}

QString QKew08Module::getNodeIcon() const { return getStaticNodeIcon(); }

QString QKew08Module::getStaticNodeIcon() { return QStringLiteral(":/Icons/Kew08Off"); }
