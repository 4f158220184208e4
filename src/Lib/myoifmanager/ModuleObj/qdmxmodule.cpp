#include "ModuleObj/qdmxmodule.h"

#include "IoObj/qdmxio.h"

QDmxModule::QDmxModule(const TModule *record, const QTextCodec *codec)
    : MyBaseDmxModule(record, codec, kMaxOutputs)
{
    setModuleType(QBaseModuleDefs::TypeOkyb01);
}

QDmxModule::QDmxModule(quint32 serial, QVersionNumber version)
    : MyBaseDmxModule(serial, std::move(version), kMaxOutputs)
{
    setModuleType(QBaseModuleDefs::TypeOkyb01);
}

int QDmxModule::addDmxIo(QDmxIo *io)
{
    if (!io || getIoCount() >= kMaxOutputs)
        return -1;
    appendOutput(io);
    return getIoCount() - 1;
}
