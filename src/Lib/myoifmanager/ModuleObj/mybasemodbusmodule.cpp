#include "ModuleObj/mybasemodbusmodule.h"

#include <QDebug>

#include "IoObj/myanaloginmodbusio.h"
#include "IoObj/mybasemodbusio.h"
#include "IoObj/mydevicestatusmodbusio.h"
#include "IoObj/myelecmodbusio.h"
#include "IoObj/myfanmodbusio.h"
#include "IoObj/mypercentinmodbusio.h"
#include "IoObj/myswingmodbusio.h"
#include "IoObj/mytempmodbusio.h"
#include "IoObj/mytormodbusio.h"
#include "IoObj/qtempiostatustypes.h"
#include "IoObj/qbaseio.h"

namespace {
constexpr qint32 kBaseModbusModuleStreamVersion = 1;
} // namespace

MyBaseModbusModule::MyBaseModbusModule(const TModule *record, const QTextCodec *codec)
    : MyBaseVirtualModule(record, codec)
{
    setVersionedParam(true);
}

MyBaseModbusModule::MyBaseModbusModule(quint32 serial, QVersionNumber version)
    : MyBaseVirtualModule(serial, std::move(version))
{
    setVersionedParam(true);
}

MyBaseModbusModule::~MyBaseModbusModule()
{
    QBaseModule::setParam(nullptr);
    delete m_param;
    m_param = nullptr;
}

void MyBaseModbusModule::setUpDevice(QBaseModuleDefs::ModuleType type)
{
    setModuleType(type);
    setExcludedFromScan(true);
    setModbusDevice(true);
    m_param = new MyParamBaseModbusModule();
    QBaseModule::setParam(m_param);
}

void MyBaseModbusModule::setSlaveId(quint16 id)
{
    if (!m_param) {
        qCritical() << "setSlaveId: m_param not initialized !! ";
        return;
    }
    m_param->setSlaveId(id);
}

quint16 MyBaseModbusModule::getSlaveId() const
{
    if (!m_param) {
        qCritical() << "getSlaveId: m_param not initialized !! ";
        return 0;
    }
    return m_param->getSlaveId();
}

void MyBaseModbusModule::setParam(const MyParamBaseModbusModule &param)
{
    if (!m_param) {
        qCritical() << "setParam: m_param not initialized !! ";
        return;
    }
    *m_param = param;
}

MyBaseModbusIo *MyBaseModbusModule::modbusIo(QBaseIo *io)
{
    return dynamic_cast<MyBaseModbusIo *>(io);
}

int MyBaseModbusModule::countModbusRegisters(const QList<QBaseModule *> &modules, const MyBaseModbusModule *leftOut)
{
    int count = 0;
    for (QBaseModule *module : modules) {
        const auto *device = dynamic_cast<const MyBaseModbusModule *>(module);
        if (device && device != leftOut)
            count += device->getLuaModbusItemList().size();
    }
    return count;
}

QList<MyLuaModbusItem> MyBaseModbusModule::getLuaModbusItemList() const
{
    QList<MyLuaModbusItem> items;
    for (QBaseIo *io : getDynamicIos()) {
        if (MyBaseModbusIo *m = modbusIo(io))
            items.append(m->getLuaModbusItemList());
    }
    return items;
}

QHash<QBaseIo *, MyLuaModbusItem *>
MyBaseModbusModule::getLuaModbusItemsOfType(MyOvEnumBase::EnumThirdPartySensorRegisterType type) const
{
    QHash<QBaseIo *, MyLuaModbusItem *> items;
    for (QBaseIo *io : getDynamicIos()) {
        MyBaseModbusIo *m = modbusIo(io);
        if (m && m->hasRegisterType(type))
            items.insert(io, &m->getLuaModbusItemRef(type));
    }
    return items;
}

MyLuaModbusItem *MyBaseModbusModule::getLuaModbusItemRef(const quint32 &kind, const int &index,
                                                         MyOvEnumBase::EnumThirdPartySensorRegisterType type)
{
    MyBaseModbusIo *m = modbusIo(getIoOfKind(kind, index));
    return m ? &m->getLuaModbusItemRef(type) : nullptr;
}

MyLuaModbusItem MyBaseModbusModule::getLuaModbusItem(const quint32 &kind, const int &index,
                                                     MyOvEnumBase::EnumThirdPartySensorRegisterType type) const
{
    const MyBaseModbusIo *m = modbusIo(getIoOfKind(kind, index));
    return m ? m->getLuaModbusItem(type) : MyLuaModbusItem();
}

int MyBaseModbusModule::getIoCountOfKind(const quint32 &kind) const
{
    return kind == 0 ? 0 : getDynamicIoCount(int(kind));
}

QBaseIo *MyBaseModbusModule::getIo(int index) const
{
    return dynamicIoAt(index);
}

QBaseIo *MyBaseModbusModule::getIoOfKind(const quint32 &kind, int index) const
{
    if (kind == 0)
        return getIo(index);
    const QList<QBaseIo *> ios = getDynamicIosOfKind(int(kind));
    return (index >= 0 && index < ios.size()) ? ios.at(index) : nullptr;
}

int MyBaseModbusModule::getIoTypeIndex(const QBaseIo *io) const
{
    return dynamicIoPositionInKind(io);
}

bool MyBaseModbusModule::isFreeIoIndex(const quint16 &index) const
{
    if (index > 0xFF) {
        qWarning() << "IO index" << index << "does not fit in 8 bits";
        return false;
    }
    for (QBaseIo *io : getDynamicIos()) {
        if (io->getIoIndex() == index) {
            qWarning() << "IO index" << index << "is already in use";
            return false;
        }
    }
    return true;
}

QDataStream &MyBaseModbusModule::serializeParam(QDataStream &s) const
{
    s << kBaseModbusModuleStreamVersion << (m_param ? *m_param : MyParamBaseModbusModule());
    return MyBaseVirtualModule::serializeParam(s);
}

QDataStream &MyBaseModbusModule::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "MyBaseModbusModule : Unable to deSerializeParam version";
        return s;
    }
    if (version != kBaseModbusModuleStreamVersion) {
        qWarning() << "Unexpected version, unable to read param";
        return s;
    }
    MyParamBaseModbusModule param;
    s >> param;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "MyBaseModbusModule : Unable to deSerializeParam version";
        return s;
    }
    setParam(param);
    return MyBaseVirtualModule::deSerializeParam(s);
}

QBaseIo *MyBaseModbusModule::createModbusIo(const quint32 &type, const quint16 &index)
{
    QBaseIo *io = nullptr;
    const quint8 i = quint8(index);
    switch (type) {
    case QBaseIoDefs::TypeTorIo: io = QBaseIo::make<MyTorModbusIo>(this, i); break;
    case QBaseIoDefs::TypeTempIo: io = QBaseIo::make<MyTempModbusIo>(this, i); break;
    case QBaseIoDefs::TypeFanIo: io = QBaseIo::make<MyFanModbusIo>(this, i); break;
    case QBaseIoDefs::TypeElecIo: io = QBaseIo::make<MyElecModbusIo>(this, i); break;
    case QBaseIoDefs::TypeSwingIo: io = QBaseIo::make<MySwingModbusIo>(this, i); break;
    case QBaseIoDefs::TypeDeviceStatusIo: io = QBaseIo::make<MyDeviceStatusModbusIo>(this, i); break;
    case QBaseIoDefs::TypePercentInputIo: io = QBaseIo::make<MyPercentInModbusIo>(this, i); break;
    case QBaseIoDefs::TypeAnalogInputIo: io = QBaseIo::make<MyAnalogInModbusIo>(this, i); break;
    default: return nullptr;
    }
    addDynamicIo(io);
    return io;
}

MyStatusData MyBaseModbusModule::updateStatus(MyStatusData status)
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
        if (applyStatusValue(io, entry.second))
            reported.append(entry);
    }
    if (!reported.isEmpty())
        result.setValueList(reported);
    return result;
}

bool MyBaseModbusModule::applyTemperatureValue(QBaseIo *io, const QVariant &value)
{
    auto *temp = dynamic_cast<QTempIo *>(io);
    return temp && temp->setStatusValue(value);
}

bool MyBaseModbusModule::applyFanOrVanesValue(QBaseIo *io, const QVariant &value)
{
    if (!value.canConvert<quint8>()) {
        qDebug() << "status must be a quint8" << value.typeName();
        return false;
    }
    const quint8 raw = quint8(value.toUInt() & 0xFF);
    if (auto *fan = dynamic_cast<MyFanIo *>(io))
        return fan->setSpeed(raw);
    if (auto *swing = dynamic_cast<MySwingIo *>(io))
        return swing->setPosition(raw);
    return false;
}

bool MyBaseModbusModule::applyDeviceStatusValue(QBaseIo *io, const QVariant &value)
{
    auto *status = dynamic_cast<MyDeviceStatusIo *>(io);
    if (!status)
        return false;
    const int eventType = QMetaType::type("MyEventLogItem");
    if (value.userType() == eventType || value.canConvert(eventType)) {
        status->addStatusItem(value.value<MyEventLogItem>());
        return true;
    }
    if (value.userType() == QMetaType::QByteArray) {
        status->setRawStatus(value.toByteArray());
        return true;
    }
    qWarning() << "Unexpected status for TypeDeviceStatusIo" << value.typeName();
    return false;
}

void MyBaseModbusModule::appendTemperatureStatus(MyStatusData::ValueList &values) const
{
    for (QBaseIo *io : getDynamicIosOfKind(QBaseIoDefs::TypeTempIo)) {
        const auto *temp = dynamic_cast<const QTempIo *>(io);
        if (!temp)
            continue;
        MytemperatureFullUpdateType full;
        full.temperature = temp->getTemperature();
        full.heatSetPoint = temp->getHeatSetPoint();
        full.coolSetPoint = temp->getCoolSetPoint();
        full.scheduledHeatSetPoint = temp->getScheduledHeatSetPoint();
        full.scheduledCoolSetPoint = temp->getScheduledCoolSetPoint();
        full.modeRegulation = temp->getModeRegul();
        full.modeTemperature = temp->getCurrentModeTemp();
        values.append(qMakePair(int(io->getIoIndex()), QVariant::fromValue(full)));
    }
}

void MyBaseModbusModule::appendFanAndVanesStatus(MyStatusData::ValueList &values) const
{
    for (QBaseIo *io : getDynamicIosOfKind(QBaseIoDefs::TypeFanIo)) {
        if (auto *fan = dynamic_cast<MyFanIo *>(io))
            values.append(qMakePair(int(io->getIoIndex()), QVariant(int(fan->getSpeed()))));
    }
    for (QBaseIo *io : getDynamicIosOfKind(QBaseIoDefs::TypeSwingIo)) {
        if (auto *swing = dynamic_cast<MySwingIo *>(io))
            values.append(qMakePair(int(io->getIoIndex()), QVariant(int(swing->getPosition()))));
    }
}

void MyBaseModbusModule::appendDeviceStatus(MyStatusData::ValueList &values) const
{
    for (QBaseIo *io : getDynamicIosOfKind(QBaseIoDefs::TypeDeviceStatusIo)) {
        if (auto *status = dynamic_cast<MyDeviceStatusIo *>(io))
            values.append(qMakePair(int(io->getIoIndex()), QVariant::fromValue(status->getCurrentStatusItem())));
    }
}

MyStatusData MyBaseModbusModule::statusAnswer(const MyStatusData::ValueList &values) const
{
    if (values.isEmpty())
        return MyStatusData();
    MyStatusData result;
    result.setStatusType(0);
    result.setAddress(getSerial());
    result.setValueList(values);
    return result;
}
