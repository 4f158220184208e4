#include "ModuleObj/qzevovemodule.h"

#include <QDebug>

#include "IoObj/qtempio.h"
#include "IoObj/qzevoveio.h"
#include "ovbytes.h"
#include "status/mystatusdata.h"

QZevOveModule::QZevOveModule(const TModule *record, const QTextCodec *codec) : QModBusDeviceModule(record, codec)
{
    createIos();
}

QZevOveModule::QZevOveModule(quint32 serial, QVersionNumber version)
    : QModBusDeviceModule(serial, std::move(version))
{
    createIos();
}

QZevOveModule::~QZevOveModule()
{
    freeIo(m_sensor);
    freeIo(m_fanSpeed);
    freeIo(m_deflector);
}

void QZevOveModule::createIos()
{
    setModuleType(QBaseModuleDefs::TypeModbusDevice);
    setDeviceKind(kRtdNetKind);
    m_sensor = QBaseIo::make<QTempIo>(this, 0);
    m_sensor->setName(tr("RTD-NET Sensor"));
    m_sensor->setNodeIconOff(QStringLiteral(":/Icons/RtdSensorIco"));
    m_sensor->setNodeIconOn(QStringLiteral(":/Icons/RtdSensorIco"));
    m_sensor->setImage(32, 0);
    m_sensor->setImage(165, 1);
    m_sensor->setImage(164, 2);
    m_fanSpeed = QBaseIo::make<QZevOveIo>(this, 1);
    m_fanSpeed->setName(QStringLiteral("RTD_NET ") + tr("fan speed"));
    m_deflector = QBaseIo::make<QZevOveIo>(this, 2);
    m_deflector->setName(QStringLiteral("RTD_NET ") + tr("deflector"));
}

MyStatusData QZevOveModule::updateStatus(MyStatusData)
{
    setAway(false);
    return MyStatusData();
}

MyStatusData QZevOveModule::getStatusData(const quint32 &) const
{
    return MyStatusData();
}

int QZevOveModule::getIoCountOfKind(const quint32 &kind) const
{
    switch (kind) {
    case 0: return getIoCount();
    case QBaseIoDefs::TypeTempIo: return 1;
    case QBaseIoDefs::TypeZevOveIo: return 2;
    default: return 0;
    }
}

QBaseIo *QZevOveModule::getIo(int index) const
{
    switch (index) {
    case 0: return m_sensor;
    case 1: return m_fanSpeed;
    case 2: return m_deflector;
    default: return nullptr;
    }
}

QBaseIo *QZevOveModule::getIoOfKind(const quint32 &kind, int index) const
{
    if (index < 0 || index >= getIoCountOfKind(kind))
        return nullptr;
    switch (kind) {
    case 0: return getIo(index);
    case QBaseIoDefs::TypeTempIo: return m_sensor;
    case QBaseIoDefs::TypeZevOveIo: return index == 0 ? m_fanSpeed : m_deflector;
    default: return nullptr;
    }
}

int QZevOveModule::getIoTypeIndex(const QBaseIo *io) const
{
    if (io && io == m_fanSpeed)
        return 0;
    if (io && io == m_deflector)
        return 1;
    if (io && io == m_sensor)
        return 0;
    return -1;
}

QString QZevOveModule::getModuleDescription(bool, bool) const
{
    return getName() + QStringLiteral("[Address MODBUS :%1]").arg(getModBusAdr());
}

bool QZevOveModule::setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *)
{
    if (versionFlag == 0)
        qDebug() << "WARNING Can't test version of param table";
    if (table != kParamTable) {
        qDebug() << "ERROR with type of param Rtd_net module";
        return false;
    }
    const QOv2Record *rec = reinterpret_cast<const QOv2Record *>(record);
    if (!rec || rec->size() < SMBDev_Params::kSize) {
        qDebug() << "Error param SMBDev_Params = NULL";
        return false;
    }
    const QByteArray &b = rec->bytes();
    setModBusAdr(OvBytes::getU8(b, SMBDev_Params::kAddress));
    m_option = OvBytes::getU8(b, SMBDev_Params::kOption) != 0;
    const int type = OvBytes::getU8(b, SMBDev_Params::kDeviceType);
    if (type != kRtdNetKind)
        qWarning().noquote() << "Error in modbus type Zevove expected :" << type;
    return true;
}

bool QZevOveModule::fillOv2Table(SData127 *record, const QTextCodec *) const
{
    if (!record || record->size() < SMBDev_Params::kSize)
        return false;
    record->clear();
    QByteArray &b = record->bytes();
    OvBytes::putU8(b, 0, 1);
    OvBytes::putU8(b, 1, 11);
    OvBytes::putU8(b, SMBDev_Params::kDeviceType, kRtdNetKind);
    OvBytes::putU8(b, SMBDev_Params::kAddress, getModBusAdr());
    OvBytes::putU8(b, SMBDev_Params::kOption, m_option ? 1 : 0);
    return true;
}

bool QZevOveModule::setParamOv2Offset(int offset)
{
    m_paramIndex = offset;
    return true;
}

bool QZevOveModule::getParamOv2Offset(int &offset) const
{
    offset = m_paramIndex;
    return true;
}
