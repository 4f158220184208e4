#include "ModuleObj/qzev06module.h"

#include "ParamObj/qparambx.h"

QZev06Module::QZev06Module(const TModule *record, const QTextCodec *codec) : MyBaseZevxModule(record, codec)
{
    createIos();
}

QZev06Module::QZev06Module(quint32 serial, QVersionNumber version) : MyBaseZevxModule(serial, std::move(version))
{
    createIos();
}

QZev06Module::~QZev06Module() = default;

void QZev06Module::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOzev06);
    createKeys(kKeyCount,
               {QStringLiteral(":/Icons/Zev6ButOff"), QStringLiteral(":/Icons/Zev6ButOn"),
                QStringLiteral(":/Icons/Zev6LedOff"), QStringLiteral(":/Icons/Zev6LedOn"),
                178, 139, true},
               "QZev06Module");

    installBacklight(new QParamBx(this));
}

QString QZev06Module::getNodeIcon() const { return getStaticNodeIcon(); }

QString QZev06Module::getStaticNodeIcon() { return QStringLiteral(":/Icons/Zev6ButOff"); }
