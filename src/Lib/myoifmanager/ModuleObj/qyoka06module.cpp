#include "ModuleObj/qyoka06module.h"

#include "ParamObj/qparambacklight.h"

QYoka06Module::QYoka06Module(const TModule *record, const QTextCodec *codec) : MyYoka0xBaseModule(record, codec)
{
    installBacklight(new QParamBacklight(this));
    createIos();
}

QYoka06Module::QYoka06Module(quint32 serial, QVersionNumber version) : MyYoka0xBaseModule(serial, std::move(version))
{
    installBacklight(new QParamBacklight(this));
    createIos();
}

QYoka06Module::~QYoka06Module() = default;

void QYoka06Module::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOyok06);
    createKeys(kKeyCount,
               {QStringLiteral(":/Icons/Oyok06InOff"), QStringLiteral(":/Icons/Oyok06InOn"),
                QStringLiteral(":/Icons/LedIcoOff"), QStringLiteral(":/Icons/LedIcoOn"),
                153, 152, true},
               "QYoka06Module");
    addSensor(tr("Sensor %1").arg(getReferenceName()), QStringLiteral(":/Icons/OyokTemp"));
}

QString QYoka06Module::getNodeIcon() const { return getStaticNodeIcon(); }

QString QYoka06Module::getStaticNodeIcon() { return QStringLiteral(":/Icons/Oyok06InOff"); }
