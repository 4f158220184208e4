#include "IoObj/myswingmodbusio.h"

MySwingModbusIo::MySwingModbusIo(QBaseModule *parent, quint8 ioIndex) : MySwingIo(parent, ioIndex), MyBaseModbusIo(parent)
{
    MySwingModbusIo::getModbusConfig();
    m_ioSubType = 2;
}

QDataStream &MySwingModbusIo::serializeParam(QDataStream &s)
{
    return writeModbusRecord<MySwingModbusIo, MySwingIo>(s, this);
}

QDataStream &MySwingModbusIo::deSerializeParam(QDataStream &s)
{
    return readModbusRecord<MySwingModbusIo, MySwingIo>(s, this, "MySwingModbusIo");
}

QList<MyBaseModbusIo::Kind> MySwingModbusIo::getDataKinds() const
{
    return {MyOvEnumBase::RegisterVanesPos};
}

bool MySwingModbusIo::isDataReadable(const Kind &k) const
{
    return kindAnswer("MySwingModbusIo", k, k == 4 || k == 6, true);
}

bool MySwingModbusIo::isDataWritable(const Kind &k) const
{
    return kindAnswer("MySwingModbusIo", k, k == 4 || k == 6, k == 6);
}

void MySwingModbusIo::getModbusConfig()
{
    buildRegisterSet();
}
