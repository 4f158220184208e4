#ifndef MYANALOGINMODBUSIO_H
#define MYANALOGINMODBUSIO_H

#include "IoObj/mybasemodbusio.h"
#include "IoObj/myanaloginputio.h"

// An analog input read from a Modbus device.
class MyAnalogInModbusIo : public MyAnalogInputIo, public MyBaseModbusIo
{
public:
    MyAnalogInModbusIo(QBaseModule *parent, quint8 ioIndex);
    ~MyAnalogInModbusIo() override = default;

    MY_MODBUS_IO_OVERRIDES
};

#endif // MYANALOGINMODBUSIO_H
