#ifndef MYFANMODBUSIO_H
#define MYFANMODBUSIO_H

#include "IoObj/mybasemodbusio.h"
#include "IoObj/myfanio.h"

// The fan of a device of another maker: takes any speed the device reports.
class MyFanModbusIo : public MyFanIo, public MyBaseModbusIo
{
public:
    MyFanModbusIo(QBaseModule *parent, quint8 ioIndex);

    bool setSpeed(const quint8 &speed) override;
    MY_MODBUS_IO_OVERRIDES

protected:
    ~MyFanModbusIo() override = default;
};

#endif // MYFANMODBUSIO_H
