/*
 * Gives the shared input-module base its type, input count, names and icons; both constructors do
 * this through createIos.
 */
#include "ModuleObj/qkew04module.h"

QKew04Module::QKew04Module(const TModule *record, const QTextCodec *codec) : MyKew0xBaseModule(record, codec)
{
    createIos();
}

QKew04Module::QKew04Module(quint32 serial, QVersionNumber version) : MyKew0xBaseModule(serial, std::move(version))
{
    createIos();
}

QKew04Module::~QKew04Module() = default;

void QKew04Module::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOkew04);
    // The lambda names one input from its number k: 3 gives "Input KEW4 3" before translation.
    createInputs(
        kInputCount, [](int k) { return tr("Input %1 %2").arg(QStringLiteral("KEW4")).arg(k); },
        QStringLiteral(":/Icons/Kew04IcoOff"), QStringLiteral(":/Icons/Kew04IcoOn"));
}

QString QKew04Module::getNodeIcon() const { return getStaticNodeIcon(); }

QString QKew04Module::getStaticNodeIcon() { return QStringLiteral(":/Icons/Kew04IcoOff"); }
