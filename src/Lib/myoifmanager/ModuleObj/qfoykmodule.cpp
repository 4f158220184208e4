#include "ModuleObj/qfoykmodule.h"

#include "IoObj/qwyzio.h"

QFoykModule::QFoykModule(const TModule *record, const QTextCodec *codec) : MyWyzBaseModule(record, codec)
{
    createIos();
}

QFoykModule::QFoykModule(quint32 serial, QVersionNumber version) : MyWyzBaseModule(serial, std::move(version))
{
    createIos();
}

void QFoykModule::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOfoy02);
    setIoKind(QBaseIoDefs::TypeWyzIo);
    for (int i = 0; i < 2; ++i)
        appendIo(QBaseIo::make<QWyzIo>(this, quint8(i)), tr("Shutter %1 %2").arg(QStringLiteral("FOYK")).arg(i + 1), 0, 23,
                 QStringLiteral(":/Icons/FoykIcoUp"), QStringLiteral(":/Icons/FoykIcoDown"));
}
