#include "ModuleObj/mygenmodbusmodule.h"

#include <QDebug>

#include "IoObj/myanaloginputio.h"
#include "IoObj/mypercentinputio.h"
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

QBaseIo *MyGenModbusModule::getIo(int index) const { return dynamicIoWithIndex(index); }

// The key is an IO index, found by the lookup: it is not compared with the
// number of IOs.
bool MyGenModbusModule::applyStatusValue(QBaseIo *io, const QVariant &value)
{
    switch (io->getTypeIo()) {
    case QBaseIoDefs::TypeTorIo:
        if (value.type() != QVariant::Bool) {
            qDebug() << "status must be a boolean" << value.typeName();
            return false;
        }
        return static_cast<QTorIo *>(io)->setOnState(value.toBool() ? 1 : 0);
    case QBaseIoDefs::TypeTempIo:
        return applyTemperatureValue(io, value);
    case QBaseIoDefs::TypeFanIo:
    case QBaseIoDefs::TypeSwingIo:
        return applyFanOrVanesValue(io, value);
    case QBaseIoDefs::TypeElecIo: {
        const int elecType = QMetaType::type("MyElecIoStatus");
        if (value.userType() != elecType && !value.canConvert(elecType)) {
            qDebug() << "status must be a MyElecIoStatus" << value.typeName();
            return false;
        }
        return static_cast<QElecIo *>(io)->setElecIoStatus(value.value<MyElecIoStatus>());
    }
    case QBaseIoDefs::TypeDeviceStatusIo:
        return applyDeviceStatusValue(io, value);
    case QBaseIoDefs::TypePercentInputIo:
        if (!value.canConvert<quint8>()) {
            qDebug() << "status must be a quint8" << value.typeName();
            return false;
        }
        return static_cast<MyPercentInputIo *>(io)->setPercentValue(quint8(value.toUInt() & 0xFF));
    case QBaseIoDefs::TypeAnalogInputIo:
        if (!value.canConvert<float>()) {
            qDebug() << "status must be a float" << value.typeName();
            return false;
        }
        return static_cast<MyAnalogInputIo *>(io)->setAnalogValue(value.toFloat());
    default:
        qDebug() << " status not handled" << io->getTypeIo();
        return false;
    }
}

MyStatusData MyGenModbusModule::getStatusData(const quint32 &kind) const
{
    MyStatusData::ValueList values;
    if (kind == 0 || kind == 4)
        appendTemperatureStatus(values);
    if (kind == 0 || kind == 2) {
        appendFanAndVanesStatus(values);
        for (QBaseIo *io : getDynamicIosOfKind(QBaseIoDefs::TypeTorIo))
            values.append(qMakePair(int(io->getIoIndex()), QVariant(io->isStatusOn())));
    }
    if (kind == 0 || kind == 101) {
        for (QBaseIo *io : getDynamicIosOfKind(QBaseIoDefs::TypeElecIo)) {
            if (auto *elec = dynamic_cast<QElecIo *>(io))
                values.append(qMakePair(int(io->getIoIndex()), QVariant::fromValue(elec->getElecIoStatus())));
        }
    }
    if (kind == 0 || kind == 97) {
        for (QBaseIo *io : getDynamicIosOfKind(QBaseIoDefs::TypePercentInputIo)) {
            if (auto *p = dynamic_cast<MyPercentInputIo *>(io))
                values.append(qMakePair(int(io->getIoIndex()), QVariant(int(p->getPercentValue()))));
        }
        for (QBaseIo *io : getDynamicIosOfKind(QBaseIoDefs::TypeAnalogInputIo)) {
            if (auto *a = dynamic_cast<MyAnalogInputIo *>(io))
                values.append(qMakePair(int(io->getIoIndex()), QVariant(a->getAnalogValue())));
        }
        if (kind == 0)
            appendDeviceStatus(values);
    }
    return statusAnswer(values);
}
