#include "ModuleObj/qzev02module.h"

#include "ParamObj/qparambx.h"

QZev02Module::QZev02Module(const TModule *record, const QTextCodec *codec) : MyBaseZevxModule(record, codec)
{
    createIos();
}

QZev02Module::QZev02Module(quint32 serial, QVersionNumber version) : MyBaseZevxModule(serial, std::move(version))
{
    createIos();
}

QZev02Module::~QZev02Module() = default;

void QZev02Module::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOzev02);
    createKeys(kKeyCount,
               {QStringLiteral(":/Icons/Zev2ButOff"), QStringLiteral(":/Icons/Zev2ButOn"),
                QStringLiteral(":/Icons/Zev2LedOff"), QStringLiteral(":/Icons/Zev2LedOn"),
                178, 139, true},
               "QZev02Module");

    installBacklight(new QParamBx(this));
}

QString QZev02Module::getNodeIcon() const { return getStaticNodeIcon(); }

QString QZev02Module::getStaticNodeIcon() { return QStringLiteral(":/Icons/Zev2ButOff"); }
