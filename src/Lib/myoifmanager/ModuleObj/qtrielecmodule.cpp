#include "ModuleObj/qtrielecmodule.h"

#include <QDebug>

#include "IoObj/qelecio.h"
#include "status/mystatusdata.h"

namespace {
constexpr qint32 kQTriElecModuleStreamVersion = 2;
constexpr int kDefaultWiring = 12;
} // namespace

QTriElecModule::QTriElecModule(const TModule *record, const QTextCodec *codec) : MyElecMeterModule(record, codec)
{
    createIos();
}

QTriElecModule::QTriElecModule(quint32 serial, QVersionNumber version)
    : MyElecMeterModule(serial, std::move(version))
{
    createIos();
}

void QTriElecModule::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOwunosax01);
    m_wiring = kDefaultWiring;
    //: 'Meter' is for 'Energy meter'
    createIo(tr("Polyphase meter"), getStaticNodeIcon(), updateFlagsOfWiring(m_wiring));
}

bool QTriElecModule::isValidWiring(int wiring)
{
    return (wiring >= 0 && wiring <= 4) || wiring == 8 || wiring == 12;
}

int QTriElecModule::updateFlagsOfWiring(int wiring)
{
    if (wiring == 4)
        return kFlagsSinglePhase;
    if (wiring == 8)
        return kFlagsTwoPhases;
    return kFlagsThreePhases;
}

void QTriElecModule::setWiring(int wiring)
{
    m_wiring = wiring;
    if (QElecIo *io = firstIo())
        io->setUpdateElecType(MyElecIoStatus::UpdateElecTypes(updateFlagsOfWiring(wiring)));
}

void QTriElecModule::readWiring(quint8 wiring)
{
    if (isValidWiring(wiring)) {
        setWiring(wiring);
    } else {
        qDebug() << "Bad Wiring config -> reset to 3 phase mono";
        setWiring(kDefaultWiring);
    }
}

MyStatusData QTriElecModule::getStatusData(const quint32 &) const
{
    return MyStatusData();
}

QDataStream &QTriElecModule::serializeParam(QDataStream &s) const
{
    s << kQTriElecModuleStreamVersion;
    return QBaseModule::serializeParam(s);
}

QDataStream &QTriElecModule::deSerializeParam(QDataStream &s)
{
    s.startTransaction();
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "QTriElecModule : Unable to deSerializeParam version";
        s.abortTransaction();
        return s;
    }
    if (version == 0 || version == 1) {
        // old files wrote the base stream alone
        qWarning() << "QTriElecModule::deSerializeParam : unhandled old version. Rollback.";
        s.rollbackTransaction();
        s.resetStatus();
        return QBaseModule::deSerializeParam(s);
    }
    s.commitTransaction();
    if (version != kQTriElecModuleStreamVersion) {
        qWarning() << "QTriElecModule: Unexpected version, unable to read param";
        return s;
    }
    return QBaseModule::deSerializeParam(s);
}
