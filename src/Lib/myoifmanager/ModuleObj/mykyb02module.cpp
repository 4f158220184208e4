#include "ModuleObj/mykyb02module.h"

#include <QDebug>

#include "IoObj/qdmxio.h"

MyKyb02Module::MyKyb02Module(const TModule *record, const QTextCodec *codec)
    : MyBaseDmxModule(record, codec, kMaxOutputs)
{
    setModuleType(QBaseModuleDefs::TypeOkyb02);
}

MyKyb02Module::MyKyb02Module(quint32 serial, QVersionNumber version)
    : MyBaseDmxModule(serial, std::move(version), kMaxOutputs)
{
    setModuleType(QBaseModuleDefs::TypeOkyb02);
}

QDmxIo *MyKyb02Module::addItem(MyOvEnum::EnumDmxIoType type, quint16 baseAddress)
{
    if (getIoCount() >= kMaxOutputs) {
        qDebug() << "max dmxio reached !!!";
        return nullptr;
    }
    const int raw = int(type);
    if (raw != 1 && raw != 2 && raw != 3 && raw != 4 && raw != 6)
        return nullptr;
    QDmxIo *io = QBaseIo::make<QDmxIo>(this, quint8(nextIoIndex()));
    io->setChannelsForType(type);
    io->setBaseAddress(baseAddress);
    appendOutput(io);
    return io;
}
