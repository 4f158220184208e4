#include "ModuleObj/qziq04module.h"

#include "ParamObj/qparambacklight.h"

QZiq04Module::QZiq04Module(const TModule *record, const QTextCodec *codec) : MyZiq0xBaseModule(record, codec)
{
    installBacklight(new QParamBacklight(this));
    createIos();
}

QZiq04Module::QZiq04Module(quint32 serial, QVersionNumber version) : MyZiq0xBaseModule(serial, std::move(version))
{
    installBacklight(new QParamBacklight(this));
    createIos();
}

QZiq04Module::~QZiq04Module() = default;

void QZiq04Module::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOziq04);
    createKeys(kKeyCount,
               {QStringLiteral(":/Icons/Ziq4Off"), QStringLiteral(":/Icons/Ziq4ButOn"),
                QStringLiteral(":/Icons/Ziq4Off"), QStringLiteral(":/Icons/Ziq4LedOn"),
                151, 150, false},
               "QZiq04Module");
}

QString QZiq04Module::getNodeIcon() const { return getStaticNodeIcon(); }

QString QZiq04Module::getStaticNodeIcon() { return QStringLiteral(":/Icons/Ziq4Off"); }
