/*
 * Ties the device status log to two Modbus registers, error and version, which are answered as
 * readable and not writable. The kind list decides which register items the constructor sets up,
 * and saving and loading go through the shared Modbus record helpers with MyDeviceStatusIo as the
 * parent part.
 */
#include "IoObj/mydevicestatusmodbusio.h"

MyDeviceStatusModbusIo::MyDeviceStatusModbusIo(QBaseModule *parent, quint8 ioIndex) : MyDeviceStatusIo(parent, ioIndex), MyBaseModbusIo(parent)
{
    // The qualified name binds the call to this class: during construction an override in a
    // derived class would not be reached anyway.
    MyDeviceStatusModbusIo::getModbusConfig();
    m_ioSubType = 2;
}

QDataStream &MyDeviceStatusModbusIo::serializeParam(QDataStream &s)
{
    return writeModbusRecord<MyDeviceStatusModbusIo, MyDeviceStatusIo>(s, this);
}

QDataStream &MyDeviceStatusModbusIo::deSerializeParam(QDataStream &s)
{
    return readModbusRecord<MyDeviceStatusModbusIo, MyDeviceStatusIo>(s, this, "MyDeviceStatusModbusIo");
}

QList<MyBaseModbusIo::Kind> MyDeviceStatusModbusIo::getDataKinds() const
{
    return {MyOvEnumBase::RegisterError, MyOvEnumBase::RegisterVersion};
}

bool MyDeviceStatusModbusIo::isDataReadable(const Kind &k) const
{
    return kindAnswer("MyDeviceStatusModbusIo", k, k == 4 || k == 35, true);
}

bool MyDeviceStatusModbusIo::isDataWritable(const Kind &k) const
{
    return kindAnswer("MyDeviceStatusModbusIo", k, k == 4 || k == 35, false);
}

void MyDeviceStatusModbusIo::getModbusConfig()
{
    // the two items carry the standard descriptions: every open gives them
    // those, so a new IO would otherwise change on its first reopen
    for (Kind kind : getDataKinds())
        setLuaModbusItem(defaultItem(kind));
    applyDefaultLuaConstants();
}
