#include "ModuleObj/qziq02module.h"

#include "ParamObj/qparambacklight.h"

QZiq02Module::QZiq02Module(const TModule *record, const QTextCodec *codec) : MyZiq0xBaseModule(record, codec)
{
    installBacklight(new QParamBacklight(this));
    createIos();
}

QZiq02Module::QZiq02Module(quint32 serial, QVersionNumber version) : MyZiq0xBaseModule(serial, std::move(version))
{
    installBacklight(new QParamBacklight(this));
    createIos();
}

QZiq02Module::~QZiq02Module() = default;

void QZiq02Module::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOziq02);
    createKeys(kKeyCount,
               {QStringLiteral(":/Icons/Ziq2Off"), QStringLiteral(":/Icons/Ziq2ButOn"),
                QStringLiteral(":/Icons/Ziq2Off"), QStringLiteral(":/Icons/Ziq2LedOn"),
                149, 148, false},
               "QZiq02Module");
}

QString QZiq02Module::getNodeIcon() const { return getStaticNodeIcon(); }

QString QZiq02Module::getStaticNodeIcon() { return QStringLiteral(":/Icons/Ziq2Off"); }
