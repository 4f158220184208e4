/*
 * Gives the shared input-module base its type, input count, names and icons, with the names built
 * through MyLanguageCache.
 */
#include "ModuleObj/qkew20module.h"
#include "Tools/mylanguagecache.h"

QKew20Module::QKew20Module(const TModule *record, const QTextCodec *codec) : MyKew0xBaseModule(record, codec)
{
    createIos();
}

QKew20Module::QKew20Module(quint32 serial, QVersionNumber version) : MyKew0xBaseModule(serial, std::move(version))
{
    createIos();
}

QKew20Module::~QKew20Module() = default;

void QKew20Module::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOkew20);
    createInputs(
        kInputCount,
        [](int k) {
            // QT_TR_NOOP marks the text for extraction but does not translate it, so the context
            // is passed by hand and must match the class name.
            return MyLanguageCache::numbered("QKew20Module", QT_TR_NOOP("Input %1 %2"), k, QStringLiteral("KEW20"));
        },
        QStringLiteral(":/Icons/Kew20IcoOff"), QStringLiteral(":/Icons/Kew20IcoOn"));
}

QString QKew20Module::getNodeIcon() const { return getStaticNodeIcon(); }

QString QKew20Module::getStaticNodeIcon() { return QStringLiteral(":/Icons/Kew20IcoOff"); }
