#include "IoObj/mytormodbusio.h"

MyTorModbusIo::MyTorModbusIo(QBaseModule *parent, quint8 ioIndex) : QTorIo(parent, ioIndex), MyBaseModbusIo(parent)
{
    MyTorModbusIo::getModbusConfig();
    m_ioSubType = 2;
}

QDataStream &MyTorModbusIo::serializeParam(QDataStream &s)
{
    return writeModbusRecord<MyTorModbusIo, QTorIo>(s, this);
}

QDataStream &MyTorModbusIo::deSerializeParam(QDataStream &s)
{
    return readModbusRecord<MyTorModbusIo, QTorIo>(s, this, "MyTorModbusIo");
}

QList<MyBaseModbusIo::Kind> MyTorModbusIo::getDataKinds() const
{
    return {MyOvEnumBase::RegisterRelayState};
}

bool MyTorModbusIo::isDataReadable(const Kind &k) const
{
    return kindAnswer("MyTorModbusIo", k, k == 4 || k == 34, true);
}

bool MyTorModbusIo::isDataWritable(const Kind &k) const
{
    return kindAnswer("MyTorModbusIo", k, k == 4 || k == 34, k == 34);
}

void MyTorModbusIo::getModbusConfig()
{
    buildRegisterSet();
}
