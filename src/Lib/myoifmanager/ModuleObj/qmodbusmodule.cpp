/*
 * Represents an interface that carries no values of its own: it makes one placeholder IO, returns
 * empty status data and frees the IO at the end.
 */
#include "ModuleObj/qmodbusmodule.h"

#include "IoObj/qdummyio.h"
#include "status/mystatusdata.h"

QModBusModule::QModBusModule(const TModule *record, const QTextCodec *codec) : QBaseModule(record, codec)
{
    createIos();
}

QModBusModule::QModBusModule(quint32 serial, QVersionNumber version) : QBaseModule(serial, std::move(version))
{
    createIos();
}

QModBusModule::~QModBusModule()
{
    // The module owns the placeholder made in createIos.
    freeIo(m_interfaceIo);
}

void QModBusModule::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOvoxal01);
    m_interfaceIo = QBaseIo::make<QDummyIo>(this, 0);
    m_interfaceIo->setName(tr("ModBus interface"));
}

MyStatusData QModBusModule::updateStatus(MyStatusData)
{
    // The status content is ignored, but its arrival still clears the away flag.
    setAway(false);
    return MyStatusData();
}

MyStatusData QModBusModule::getStatusData(const quint32 &) const
{
    return MyStatusData();
}

QBaseIo *QModBusModule::getIo(int index) const
{
    return index == 0 ? m_interfaceIo : nullptr;
}
