/*
 * Both constructors end in createIos, so a module from either source has its sensor.
 */
#include "ModuleObj/qkafo02module.h"

QKafo02Module::QKafo02Module(const TModule *record, const QTextCodec *codec) : MySingleSensorModule(record, codec)
{
    createIos();
}

QKafo02Module::QKafo02Module(quint32 serial, QVersionNumber version)
    : MySingleSensorModule(serial, std::move(version))
{
    createIos();
}
