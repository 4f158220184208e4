#include "ModuleObj/myaircomodbusmodule.h"

#include <QDebug>

#include "IoObj/qtempio.h"
#include "ParamObj/qparamsensor.h"

MyAircoModbusModule::MyAircoModbusModule(const TModule *record, const QTextCodec *codec)
    : MyBaseModbusModule(record, codec)
{
    setUpDevice(QBaseModuleDefs::TypeModbusHvac);
}

MyAircoModbusModule::MyAircoModbusModule(quint32 serial, QVersionNumber version)
    : MyBaseModbusModule(serial, std::move(version))
{
    setUpDevice(QBaseModuleDefs::TypeModbusHvac);
    createIos();
}

MyAircoModbusModule::~MyAircoModbusModule() = default;

void MyAircoModbusModule::createIos()
{
    const QString ref = getReferenceName();
    //: %1 will be replaced by the reference name of the module (eg. HVAC)
    QBaseIo *sensor = createDynamicIo(QBaseIoDefs::TypeTempIo, 0);
    if (sensor)
        sensor->setName(tr("Sensor %1").arg(ref));
    if (auto *temp = dynamic_cast<QTempIo *>(sensor)) {
        temp->setFlag(true);
        if (temp->getParamSensor())
            temp->getParamSensor()->setRegulationModes({MyOvEnum::ModeOff, MyOvEnum::ModeHeat, MyOvEnum::ModeCool,
                                                        MyOvEnum::ModeAutoHvac, MyOvEnum::ModeDry,
                                                        MyOvEnum::ModeFan});
    } else {
        qWarning() << "IO is not a QTempIo" << (sensor ? sensor->getName() : QString());
    }
    //: %1 will be replaced by the reference name of the module (eg. HVAC)
    if (QBaseIo *fan = createDynamicIo(QBaseIoDefs::TypeFanIo, 1))
        fan->setName(tr("Fan %1").arg(ref));
    //: %1 will be replaced by the reference name of the module (eg. HVAC)
    if (QBaseIo *vanes = createDynamicIo(QBaseIoDefs::TypeSwingIo, 2))
        vanes->setName(tr("Vanes %1").arg(ref));
    //: %1 will be replaced by the reference name of the module (eg. HVAC)
    if (QBaseIo *status = createDynamicIo(QBaseIoDefs::TypeDeviceStatusIo, 3))
        status->setName(tr("Status %1").arg(ref));
}

QBaseIo *MyAircoModbusModule::createDynamicIo(const quint32 &kind, const quint16 &index)
{
    switch (kind) {
    case QBaseIoDefs::TypeTempIo:
    case QBaseIoDefs::TypeFanIo:
    case QBaseIoDefs::TypeSwingIo:
    case QBaseIoDefs::TypeDeviceStatusIo:
        return isFreeIoIndex(index) ? createModbusIo(kind, index) : nullptr;
    default:
        return nullptr;
    }
}

bool MyAircoModbusModule::applyStatusValue(QBaseIo *io, const QVariant &value)
{
    switch (io->getTypeIo()) {
    case QBaseIoDefs::TypeTempIo: return applyTemperatureValue(io, value);
    case QBaseIoDefs::TypeFanIo:
    case QBaseIoDefs::TypeSwingIo: return applyFanOrVanesValue(io, value);
    case QBaseIoDefs::TypeDeviceStatusIo: return applyDeviceStatusValue(io, value);
    default:
        qDebug() << " status not handled" << io->getTypeIo();
        return false;
    }
}

MyStatusData MyAircoModbusModule::getStatusData(const quint32 &kind) const
{
    MyStatusData::ValueList values;
    if (kind == 0 || kind == 4)
        appendTemperatureStatus(values);
    if (kind == 0 || kind == 2)
        appendFanAndVanesStatus(values);
    if (kind == 0)
        appendDeviceStatus(values);
    return statusAnswer(values);
}
