#include "ModuleObj/mykyz01module.h"

namespace {
const char *const kMyKyz01ModuleNotHandled = "Type of Io not handled in myKyz01 module";
} // namespace

MyKyz01Module::MyKyz01Module(const TModule *record, const QTextCodec *codec)
    : MyBaseKyzModule(record, codec, kMyKyz01ModuleNotHandled)
{
    createIos();
}

MyKyz01Module::MyKyz01Module(quint32 serial, QVersionNumber version)
    : MyBaseKyzModule(serial, std::move(version), kMyKyz01ModuleNotHandled)
{
    createIos();
}

MyKyz01Module::~MyKyz01Module() = default;

void MyKyz01Module::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOkyz01);
    MyBaseKyzModule::createIos("MyKyz01Module",
                               {{QBaseIoDefs::TypeTempIo, QT_TRANSLATE_NOOP("MyKyz01Module", "Sensor %1"),
                                 ":/Icons/OyokTemp"},
                                {QBaseIoDefs::TypeHumidityIo, QT_TRANSLATE_NOOP("MyKyz01Module", "Humidity %1"),
                                 ":/Icons/OkyzHum"},
                                {QBaseIoDefs::TypePressureIo, QT_TRANSLATE_NOOP("MyKyz01Module", "Pressure %1"),
                                 ":/Icons/OkyzPre"},
                                {QBaseIoDefs::TypeLuxIo, QT_TRANSLATE_NOOP("MyKyz01Module", "Luminosity %1"),
                                 ":/Icons/OkyzLux"}});
}

QString MyKyz01Module::getNodeIcon() const { return getStaticIcon(); }
QString MyKyz01Module::getStaticIcon() { return QStringLiteral(":/Icons/Okyz01"); }
