#ifndef MYPERCENTINMODBUSIO_H
#define MYPERCENTINMODBUSIO_H

#include "IoObj/mybasemodbusio.h"
#include "IoObj/mypercentinputio.h"

// A percentage input read from a Modbus device.
class MyPercentInModbusIo : public MyPercentInputIo, public MyBaseModbusIo
{
public:
    MyPercentInModbusIo(QBaseModule *parent, quint8 ioIndex);

    MY_MODBUS_IO_OVERRIDES

protected:
    ~MyPercentInModbusIo() override = default;
};

#endif // MYPERCENTINMODBUSIO_H
