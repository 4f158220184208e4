#ifndef MYPERCENTINMODBUSIO_H
#define MYPERCENTINMODBUSIO_H

#include "IoObj/mybasemodbusio.h"
#include "IoObj/mypercentinputio.h"

// A percentage input read from a Modbus device.
class MyPercentInModbusIo : public MyPercentInputIo, public MyBaseModbusIo
{
public:
    MyPercentInModbusIo(QBaseModule *parent, quint8 ioIndex);
    ~MyPercentInModbusIo() override = default;

    MY_MODBUS_IO_OVERRIDES
};

#endif // MYPERCENTINMODBUSIO_H
