#include "ModuleObj/myaircomodbusmodule.h"

#include <QDebug>

#include "IoObj/mydevicestatusio.h"
#include "IoObj/myfanio.h"
#include "IoObj/myswingio.h"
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

// A value an IO cannot take skips that entry only: the entries already
// applied are still reported.
MyStatusData MyAircoModbusModule::updateStatus(MyStatusData status)
{
    MyStatusData result;
    result.setStatusType(status.getStatusType());
    result.setAddress(getSerial());
    MyStatusData::ValueList reported;
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        QBaseIo *io = getIoOfKind(quint32(status.getStatusType()), entry.first);
        if (!io) {
            qDebug() << "io not found" << status.getStatusType() << entry.first;
            continue;
        }
        bool refused = false;
        bool changed = false;
        switch (io->getTypeIo()) {
        case QBaseIoDefs::TypeTempIo:
            changed = static_cast<QTempIo *>(io)->setStatusValue(entry.second);
            break;
        case QBaseIoDefs::TypeFanIo:
        case QBaseIoDefs::TypeSwingIo:
            changed = applyFanOrVanesValue(io, entry.second, &refused);
            break;
        case QBaseIoDefs::TypeDeviceStatusIo:
            changed = applyDeviceStatusValue(io, entry.second, &refused);
            break;
        default:
            qDebug() << " status not handled" << status.getStatusType();
            break;
        }
        if (changed)
            reported.append(entry);
    }
    if (!reported.isEmpty())
        result.setValueList(reported);
    return result;
}

MyStatusData MyAircoModbusModule::getStatusData(const quint32 &kind) const
{
    MyStatusData::ValueList values;
    auto add = [&values](const QBaseIo *io, const QVariant &v) {
        if (v.isValid())
            values.append(qMakePair(int(io->getIoIndex()), v));
    };
    if (kind == 0 || kind == 4) {
        for (QBaseIo *io : getDynamicIosOfKind(QBaseIoDefs::TypeTempIo))
            add(io, fullTemperatureStatus(io));
    }
    if (kind == 0 || kind == 2) {
        for (QBaseIo *io : getDynamicIosOfKind(QBaseIoDefs::TypeFanIo)) {
            if (auto *fan = dynamic_cast<MyFanIo *>(io))
                add(io, int(fan->getSpeed()));
        }
        for (QBaseIo *io : getDynamicIosOfKind(QBaseIoDefs::TypeSwingIo)) {
            if (auto *swing = dynamic_cast<MySwingIo *>(io))
                add(io, int(swing->getPosition()));
        }
    }
    if (kind == 0) {
        for (QBaseIo *io : getDynamicIosOfKind(QBaseIoDefs::TypeDeviceStatusIo)) {
            if (auto *s = dynamic_cast<MyDeviceStatusIo *>(io))
                add(io, QVariant::fromValue(s->getCurrentStatusItem()));
        }
    }
    return statusAnswer(values);
}
