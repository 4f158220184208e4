#ifndef MYTORMODBUSIO_H
#define MYTORMODBUSIO_H

#include "IoObj/mybasemodbusio.h"
#include "IoObj/qtorio.h"

// A relay output of a device of another maker: a QTorIo with the relay-state register.
class MyTorModbusIo : public QTorIo, public MyBaseModbusIo
{
public:
    MyTorModbusIo(QBaseModule *parent, quint8 ioIndex);
    ~MyTorModbusIo() override = default;

    MY_MODBUS_IO_OVERRIDES
};

#endif // MYTORMODBUSIO_H
