#include "IoObj/mypercentinmodbusio.h"

MyPercentInModbusIo::MyPercentInModbusIo(QBaseModule *parent, quint8 ioIndex) : MyPercentInputIo(parent, ioIndex), MyBaseModbusIo(parent)
{
    MyPercentInModbusIo::getModbusConfig();
    m_ioSubType = 2;
}

QDataStream &MyPercentInModbusIo::serializeParam(QDataStream &s)
{
    return writeModbusRecord<MyPercentInModbusIo, MyPercentInputIo>(s, this);
}

QDataStream &MyPercentInModbusIo::deSerializeParam(QDataStream &s)
{
    return readModbusRecord<MyPercentInModbusIo, MyPercentInputIo>(s, this, "MyPercentInModbusIo");
}

QList<MyBaseModbusIo::Kind> MyPercentInModbusIo::getDataKinds() const
{
    return {MyOvEnumBase::RegisterPercent};
}

bool MyPercentInModbusIo::isDataReadable(const Kind &k) const
{
    return kindAnswer("MyPercentInModbusIo", k, k == 4 || k == 36, true);
}

bool MyPercentInModbusIo::isDataWritable(const Kind &k) const
{
    return kindAnswer("MyPercentInModbusIo", k, k == 4 || k == 36, false);
}

void MyPercentInModbusIo::getModbusConfig()
{
    buildRegisterSet();
}
