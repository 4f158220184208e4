#ifndef MYANALOGINMODBUSIO_H
#define MYANALOGINMODBUSIO_H

#include "IoObj/mybasemodbusio.h"
#include "IoObj/myanaloginputio.h"

// An analog input read from a Modbus device.
class MyAnalogInModbusIo : public MyAnalogInputIo, public MyBaseModbusIo
{
public:
    MyAnalogInModbusIo(QBaseModule *parent, quint8 ioIndex);

    MY_MODBUS_IO_OVERRIDES

protected:
    ~MyAnalogInModbusIo() override = default;
};

#endif // MYANALOGINMODBUSIO_H
