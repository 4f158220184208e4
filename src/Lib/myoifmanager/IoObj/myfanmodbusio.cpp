/*
 * Represents a fan whose speed is one Modbus register kind. Reports skip the range checks of
 * MyFanIo and go straight to storeSpeed, so even 255 is stored.
 */
#include "IoObj/myfanmodbusio.h"

MyFanModbusIo::MyFanModbusIo(QBaseModule *parent, quint8 ioIndex) : MyFanIo(parent, ioIndex), MyBaseModbusIo(parent)
{
    MyFanModbusIo::getModbusConfig();
    // These replace the defaults of MyFanIo, which starts at off with an off step and no automatic
    // speed. Here the speed stays unknown until one is stored.
    m_speed = kSpeedUnknown;
    m_offAvailable = false;
    m_autoAvailable = true;
    m_ioSubType = 2;
}

// the device knows its own speeds: no check against this fan's range
bool MyFanModbusIo::setSpeed(const quint8 &speed)
{
    return storeSpeed(speed);
}

QDataStream &MyFanModbusIo::serializeParam(QDataStream &s)
{
    return writeModbusRecord<MyFanModbusIo, MyFanIo>(s, this);
}

QDataStream &MyFanModbusIo::deSerializeParam(QDataStream &s)
{
    return readModbusRecord<MyFanModbusIo, MyFanIo>(s, this, "MyFanModbusIo");
}

QList<MyBaseModbusIo::Kind> MyFanModbusIo::getDataKinds() const
{
    return {MyOvEnumBase::RegisterFanSpeed};
}

bool MyFanModbusIo::isDataReadable(const Kind &k) const
{
    return kindAnswer("MyFanModbusIo", k, k == 4 || k == 5, true);
}

bool MyFanModbusIo::isDataWritable(const Kind &k) const
{
    return kindAnswer("MyFanModbusIo", k, k == 4 || k == 5, k == 5);
}

void MyFanModbusIo::getModbusConfig()
{
    buildRegisterSet();
}
