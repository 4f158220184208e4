#include "ModuleObj/qyoka04module.h"

#include "ParamObj/qparambacklight.h"

QYoka04Module::QYoka04Module(const TModule *record, const QTextCodec *codec) : MyYoka0xBaseModule(record, codec)
{
    installBacklight(new QParamBacklight(this));
    createIos();
}

QYoka04Module::QYoka04Module(quint32 serial, QVersionNumber version) : MyYoka0xBaseModule(serial, std::move(version))
{
    installBacklight(new QParamBacklight(this));
    createIos();
}

QYoka04Module::~QYoka04Module() = default;

void QYoka04Module::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOyok04);
    createKeys(kKeyCount,
               {QStringLiteral(":/Icons/Oyok04InOff"), QStringLiteral(":/Icons/Oyok04InOn"),
                QStringLiteral(":/Icons/LedIcoOff"), QStringLiteral(":/Icons/LedIcoOn"),
                151, 150, true},
               "QYoka04Module");
    addSensor(tr("Sensor %1").arg(getReferenceName()), QStringLiteral(":/Icons/OyokTemp"));
}

QString QYoka04Module::getNodeIcon() const { return getStaticNodeIcon(); }

QString QYoka04Module::getStaticNodeIcon() { return QStringLiteral(":/Icons/Oyok04InOff"); }
