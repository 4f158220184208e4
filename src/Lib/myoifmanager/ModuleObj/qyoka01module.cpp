#include "ModuleObj/qyoka01module.h"

#include "ParamObj/qparambacklight.h"

QYoka01Module::QYoka01Module(const TModule *record, const QTextCodec *codec) : MyYoka0xBaseModule(record, codec)
{
    installBacklight(new QParamBacklight(this));
    createIos();
}

QYoka01Module::QYoka01Module(quint32 serial, QVersionNumber version) : MyYoka0xBaseModule(serial, std::move(version))
{
    installBacklight(new QParamBacklight(this));
    createIos();
}

QYoka01Module::~QYoka01Module() = default;

void QYoka01Module::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOyok01);
    createKeys(kKeyCount,
               {QStringLiteral(":/Icons/Oyok01InOff"), QStringLiteral(":/Icons/Oyok01InOn"),
                QStringLiteral(":/Icons/LedIcoOff"), QStringLiteral(":/Icons/LedIcoOn"),
                147, 146, true},
               "QYoka01Module");
    addSensor(tr("Sensor %1").arg(getReferenceName()), QStringLiteral(":/Icons/OyokTemp"));
}

QString QYoka01Module::getNodeIcon() const { return getStaticNodeIcon(); }

QString QYoka01Module::getStaticNodeIcon() { return QStringLiteral(":/Icons/Oyok01InOff"); }
