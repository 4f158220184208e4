/*
 * Both constructors end in createIos, so a module from either source has its sensor.
 */
#include "ModuleObj/qkafo01module.h"

QKafo01Module::QKafo01Module(const TModule *record, const QTextCodec *codec) : MySingleSensorModule(record, codec)
{
    createIos();
}

QKafo01Module::QKafo01Module(quint32 serial, QVersionNumber version)
    : MySingleSensorModule(serial, std::move(version))
{
    createIos();
}
