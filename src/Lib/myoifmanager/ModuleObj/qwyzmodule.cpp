#include "ModuleObj/qwyzmodule.h"

#include "IoObj/qwyzio.h"

QWyzModule::QWyzModule(const TModule *record, const QTextCodec *codec) : MyWyzBaseModule(record, codec)
{
    createIos();
}

QWyzModule::QWyzModule(quint32 serial, QVersionNumber version) : MyWyzBaseModule(serial, std::move(version))
{
    createIos();
}

void QWyzModule::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOwyz01);
    setIoKind(QBaseIoDefs::TypeWyzIo);
    for (int i = 0; i < 4; ++i)
        appendIo(QBaseIo::make<QWyzIo>(this, quint8(i)), tr("Shutter %1 %2").arg(QStringLiteral("WYZ")).arg(i + 1), 0, 23,
                 QStringLiteral(":/Icons/WyzIcoOff"), QStringLiteral(":/Icons/WyzIcoUp"));
}
