#include "IoObj/myanaloginmodbusio.h"

MyAnalogInModbusIo::MyAnalogInModbusIo(QBaseModule *parent, quint8 ioIndex) : MyAnalogInputIo(parent, ioIndex), MyBaseModbusIo(parent)
{
    MyAnalogInModbusIo::getModbusConfig();
    m_ioSubType = 2;
}

QDataStream &MyAnalogInModbusIo::serializeParam(QDataStream &s)
{
    return writeModbusRecord<MyAnalogInModbusIo, MyAnalogInputIo>(s, this);
}

QDataStream &MyAnalogInModbusIo::deSerializeParam(QDataStream &s)
{
    return readModbusRecord<MyAnalogInModbusIo, MyAnalogInputIo>(s, this, "MyAnalogInModbusIo");
}

QList<MyBaseModbusIo::Kind> MyAnalogInModbusIo::getDataKinds() const
{
    return {MyOvEnumBase::RegisterAnalog};
}

bool MyAnalogInModbusIo::isDataReadable(const Kind &k) const
{
    return kindAnswer("MyAnalogInModbusIo", k, k == 4 || k == 37, true);
}

bool MyAnalogInModbusIo::isDataWritable(const Kind &k) const
{
    return kindAnswer("MyAnalogInModbusIo", k, k == 4 || k == 37, false);
}

void MyAnalogInModbusIo::getModbusConfig()
{
    buildRegisterSet();
}
