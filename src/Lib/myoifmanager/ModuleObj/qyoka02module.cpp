#include "ModuleObj/qyoka02module.h"

#include "ParamObj/qparambacklight.h"

QYoka02Module::QYoka02Module(const TModule *record, const QTextCodec *codec) : MyYoka0xBaseModule(record, codec)
{
    installBacklight(new QParamBacklight(this));
    createIos();
}

QYoka02Module::QYoka02Module(quint32 serial, QVersionNumber version) : MyYoka0xBaseModule(serial, std::move(version))
{
    installBacklight(new QParamBacklight(this));
    createIos();
}

QYoka02Module::~QYoka02Module() = default;

void QYoka02Module::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOyok02);
    createKeys(kKeyCount,
               {QStringLiteral(":/Icons/Oyok02InOff"), QStringLiteral(":/Icons/Oyok02InOn"),
                QStringLiteral(":/Icons/LedIcoOff"), QStringLiteral(":/Icons/LedIcoOn"),
                149, 148, true},
               "QYoka02Module");
    addSensor(tr("Sensor %1").arg(getReferenceName()), QStringLiteral(":/Icons/OyokTemp"));
}

QString QYoka02Module::getNodeIcon() const { return getStaticNodeIcon(); }

QString QYoka02Module::getStaticNodeIcon() { return QStringLiteral(":/Icons/Oyok02InOff"); }
