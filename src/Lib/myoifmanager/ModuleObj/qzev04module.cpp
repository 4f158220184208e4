#include "ModuleObj/qzev04module.h"

#include "ParamObj/qparambx.h"

QZev04Module::QZev04Module(const TModule *record, const QTextCodec *codec) : MyBaseZevxModule(record, codec)
{
    createIos();
}

QZev04Module::QZev04Module(quint32 serial, QVersionNumber version) : MyBaseZevxModule(serial, std::move(version))
{
    createIos();
}

QZev04Module::~QZev04Module() = default;

void QZev04Module::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOzev04);
    createKeys(kKeyCount,
               {QStringLiteral(":/Icons/Zev4ButOff"), QStringLiteral(":/Icons/Zev4ButOn"),
                QStringLiteral(":/Icons/Zev4LedOff"), QStringLiteral(":/Icons/Zev4LedOn"),
                178, 139, true},
               "QZev04Module");

    installBacklight(new QParamBx(this));
}

QString QZev04Module::getNodeIcon() const { return getStaticNodeIcon(); }

QString QZev04Module::getStaticNodeIcon() { return QStringLiteral(":/Icons/Zev4ButOff"); }
