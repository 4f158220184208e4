#include "ModuleObj/mygenmodbusmodule.h"

#include <QDebug>

#include "IoObj/myanaloginputio.h"
#include "IoObj/mydevicestatusio.h"
#include "IoObj/myfanio.h"
#include "IoObj/mypercentinputio.h"
#include "IoObj/myswingio.h"
#include "IoObj/qelecio.h"
#include "IoObj/qtempio.h"
#include "IoObj/qtorio.h"

MyGenModbusModule::MyGenModbusModule(const TModule *record, const QTextCodec *codec)
    : MyBaseModbusModule(record, codec)
{
    setUpDevice(QBaseModuleDefs::TypeModbus);
}

MyGenModbusModule::MyGenModbusModule(quint32 serial, QVersionNumber version)
    : MyBaseModbusModule(serial, std::move(version))
{
    setUpDevice(QBaseModuleDefs::TypeModbus);
}

MyGenModbusModule::~MyGenModbusModule() = default;

QList<int> MyGenModbusModule::getSupportedIoTypes()
{
    return {QBaseIoDefs::TypeTorIo, QBaseIoDefs::TypeTempIo, QBaseIoDefs::TypePercentInputIo,
            QBaseIoDefs::TypeAnalogInputIo, QBaseIoDefs::TypeFanIo, QBaseIoDefs::TypeSwingIo,
            QBaseIoDefs::TypeElecIo, QBaseIoDefs::TypeDeviceStatusIo};
}

QBaseIo *MyGenModbusModule::createDynamicIo(const quint32 &kind, const quint16 &index)
{
    if (!getSupportedIoTypes().contains(int(kind)))
        return QBaseModule::createDynamicIo(kind, index);
    return isFreeIoIndex(index) ? createModbusIo(kind, index) : nullptr;
}

QBaseIo *MyGenModbusModule::getIo(int index) const
{
    for (QBaseIo *io : getDynamicIos()) {
        if (int(io->getIoIndex()) == index)
            return io;
    }
    return nullptr;
}

MyStatusData MyGenModbusModule::updateStatus(MyStatusData status)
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
        const QVariant &value = entry.second;
        bool refused = false;
        bool changed = false;
        // the key is an IO index, found by the lookup above: it is not
        // compared with the number of IOs
        switch (io->getTypeIo()) {
        case QBaseIoDefs::TypeTorIo:
            if (value.type() != QVariant::Bool) {
                qDebug() << "status must be a boolean" << value.typeName();
                break;
            }
            changed = static_cast<QTorIo *>(io)->setOnState(value.toBool() ? 1 : 0);
            break;
        case QBaseIoDefs::TypeTempIo:
            changed = static_cast<QTempIo *>(io)->setStatusValue(value);
            break;
        case QBaseIoDefs::TypeFanIo:
        case QBaseIoDefs::TypeSwingIo:
            changed = applyFanOrVanesValue(io, value, &refused);
            break;
        case QBaseIoDefs::TypeElecIo: {
            const int elecType = QMetaType::type("MyElecIoStatus");
            if (value.userType() != elecType && !value.canConvert(elecType)) {
                qDebug() << "status must be a MyElecIoStatus" << value.typeName();
                break;
            }
            changed = static_cast<QElecIo *>(io)->setElecIoStatus(value.value<MyElecIoStatus>());
            break;
        }
        case QBaseIoDefs::TypeDeviceStatusIo:
            changed = applyDeviceStatusValue(io, value, &refused);
            break;
        case QBaseIoDefs::TypePercentInputIo:
            if (!value.canConvert<quint8>()) {
                qDebug() << "status must be a quint8" << value.typeName();
                break;
            }
            changed = static_cast<MyPercentInputIo *>(io)->setPercentValue(quint8(value.toUInt() & 0xFF));
            break;
        case QBaseIoDefs::TypeAnalogInputIo:
            if (!value.canConvert<float>()) {
                qDebug() << "status must be a float" << value.typeName();
                break;
            }
            changed = static_cast<MyAnalogInputIo *>(io)->setAnalogValue(value.toFloat());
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

MyStatusData MyGenModbusModule::getStatusData(const quint32 &kind) const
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
        for (QBaseIo *io : getDynamicIosOfKind(QBaseIoDefs::TypeTorIo))
            add(io, io->isStatusOn());
    }
    if (kind == 0 || kind == 101) {
        for (QBaseIo *io : getDynamicIosOfKind(QBaseIoDefs::TypeElecIo)) {
            if (auto *elec = dynamic_cast<QElecIo *>(io))
                add(io, QVariant::fromValue(elec->getElecIoStatus()));
        }
    }
    if (kind == 0 || kind == 97) {
        for (QBaseIo *io : getDynamicIosOfKind(QBaseIoDefs::TypePercentInputIo)) {
            if (auto *p = dynamic_cast<MyPercentInputIo *>(io))
                add(io, int(p->getPercentValue()));
        }
        for (QBaseIo *io : getDynamicIosOfKind(QBaseIoDefs::TypeAnalogInputIo)) {
            if (auto *a = dynamic_cast<MyAnalogInputIo *>(io))
                add(io, a->getAnalogValue());
        }
        if (kind == 0) {
            for (QBaseIo *io : getDynamicIosOfKind(QBaseIoDefs::TypeDeviceStatusIo)) {
                if (auto *s = dynamic_cast<MyDeviceStatusIo *>(io))
                    add(io, QVariant::fromValue(s->getCurrentStatusItem()));
            }
        }
    }
    return statusAnswer(values);
}
