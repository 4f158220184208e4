#include "ModuleObj/myoyuk0xmodule.h"

#include <QDebug>

#include "IoObj/mypowersupplyio.h"

MyOyuk0xModule::MyOyuk0xModule(const TModule *record, const QTextCodec *codec) : MyIoListModule(record, codec)
{
    init();
}

MyOyuk0xModule::MyOyuk0xModule(quint32 serial, QVersionNumber version) : MyIoListModule(serial, std::move(version))
{
    init();
}

void MyOyuk0xModule::init()
{
    const quint32 code = getSerial() >> 24;
    setModuleType(code == QBaseModuleDefs::TypeOyuk04 || code == QBaseModuleDefs::TypeOyuk05
                      ? QBaseModuleDefs::ModuleType(code)
                      : QBaseModuleDefs::ModuleType(255));
    setIoKind(QBaseIoDefs::TypePowerSupplyIo);
    createIos();
}

void MyOyuk0xModule::createIos()
{
    appendIo(QBaseIo::make<MyPowerSupplyIo>(this, 0), QStringLiteral("%1").arg(getReferenceName()), 235, 233,
             QStringLiteral(":/Icons/Oyuk0xIco"), QStringLiteral(":/Icons/Oyuk0xAlertIco"));
}

MyStatusData MyOyuk0xModule::updateStatus(MyStatusData status)
{
    setAway(false);
    MyStatusData result;
    result.setAddress(status.getAddress());
    result.setStatusType(status.getStatusType());
    if (status.getAddress() != getSerial()) {
        qWarning() << "Wrong absolute address, abort";
        return result;
    }
    MyStatusData::ValueList changed;
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        QBaseIo *io = getIoOfKind(quint32(status.getStatusType()), entry.first);
        if (io && applyStatus(io, entry.second))
            changed.append(entry);
    }
    result.setValueList(changed);
    return result;
}

MyStatusData MyOyuk0xModule::getStatusData(const quint32 &kind) const
{
    if (kind != 0 && kind != 98)
        return MyStatusData();
    MyStatusData::ValueList values;
    for (QBaseIo *io : ioList())
        values.append(MyStatusData::Entry(io->getIoIndex(), statusValue(io)));
    if (values.isEmpty())
        return MyStatusData();
    MyStatusData result;
    result.setAddress(getSerial());
    result.setValueList(values);
    return result;
}

int MyOyuk0xModule::getIoTypeIndex(const QBaseIo *io) const
{
    if (!io || io->getTypeIo() != QBaseIoDefs::TypePowerSupplyIo)
        return -1;
    return MyIoListModule::getIoTypeIndex(io);
}

bool MyOyuk0xModule::applyStatus(QBaseIo *io, const QVariant &value)
{
    MyPowerSupplyIo *supply = dynamic_cast<MyPowerSupplyIo *>(io);
    if (!supply || qstrcmp(value.typeName(), "MyPowerSupplyIoStatus") != 0)
        return false;
    return supply->setPowerSupplyStatus(value.value<MyPowerSupplyIoStatus>());
}

QVariant MyOyuk0xModule::statusValue(const QBaseIo *io) const
{
    const MyPowerSupplyIo *supply = static_cast<const MyPowerSupplyIo *>(io);
    MyPowerSupplyIoStatus st;
    st.updateType = MyPowerSupplyIoStatus::UpdateAll;
    st.value = qint16(supply->getMeasureValue());
    st.voltage = supply->getVoltage();
    st.temperature = supply->getTemperature();
    st.load = supply->getLoad();
    st.alarmCode = supply->getAlarmCode();
    return QVariant::fromValue(st);
}
