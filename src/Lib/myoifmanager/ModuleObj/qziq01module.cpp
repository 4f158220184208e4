#include "ModuleObj/qziq01module.h"

#include "ParamObj/qparambacklight.h"

QZiq01Module::QZiq01Module(const TModule *record, const QTextCodec *codec) : MyZiq0xBaseModule(record, codec)
{
    installBacklight(new QParamBacklight(this));
    createIos();
}

QZiq01Module::QZiq01Module(quint32 serial, QVersionNumber version) : MyZiq0xBaseModule(serial, std::move(version))
{
    installBacklight(new QParamBacklight(this));
    createIos();
}

QZiq01Module::~QZiq01Module() = default;

void QZiq01Module::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOziq01);
    createKeys(kKeyCount,
               {QStringLiteral(":/Icons/Ziq1Off"), QStringLiteral(":/Icons/Ziq1ButOn"),
                QStringLiteral(":/Icons/Ziq1Off"), QStringLiteral(":/Icons/Ziq1LedOn"),
                147, 146, true},
               "QZiq01Module");
}

QString QZiq01Module::getNodeIcon() const { return getStaticNodeIcon(); }

QString QZiq01Module::getStaticNodeIcon() { return QStringLiteral(":/Icons/Ziq1Off"); }
