#include "ModuleObj/mykyz02module.h"

namespace {
const char *const kMyKyz02ModuleNotHandled = "Type of Io not handled in MyKyz02Module";
} // namespace

MyKyz02Module::MyKyz02Module(const TModule *record, const QTextCodec *codec)
    : MyBaseKyzModule(record, codec, kMyKyz02ModuleNotHandled)
{
    createIos();
}

MyKyz02Module::MyKyz02Module(quint32 serial, QVersionNumber version)
    : MyBaseKyzModule(serial, std::move(version), kMyKyz02ModuleNotHandled)
{
    createIos();
}

MyKyz02Module::~MyKyz02Module() = default;

void MyKyz02Module::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOkyz02);
    MyBaseKyzModule::createIos("MyKyz02Module",
                               {{QBaseIoDefs::TypeCo2Io, QT_TRANSLATE_NOOP("MyKyz02Module", "Air Quality %1"),
                                 ":/Icons/Okyz02Co2"},
                                {QBaseIoDefs::TypeTempIo, QT_TRANSLATE_NOOP("MyKyz02Module", "Sensor %1"),
                                 ":/Icons/OyokTemp"},
                                {QBaseIoDefs::TypeHumidityIo, QT_TRANSLATE_NOOP("MyKyz02Module", "Humidity %1"),
                                 ":/Icons/OkyzHum"}});
}

QString MyKyz02Module::getNodeIcon() const { return getStaticIcon(); }
QString MyKyz02Module::getStaticIcon() { return QStringLiteral(":/Icons/Okyz02"); }
