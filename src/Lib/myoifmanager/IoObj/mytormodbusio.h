#ifndef MYTORMODBUSIO_H
#define MYTORMODBUSIO_H

#include "IoObj/mybasemodbusio.h"
#include "IoObj/qtorio.h"

// A relay output of a device of another maker: a QTorIo with the relay-state register.
class MyTorModbusIo : public QTorIo, public MyBaseModbusIo
{
public:
    MyTorModbusIo(QBaseModule *parent, quint8 ioIndex);

    MY_MODBUS_IO_OVERRIDES

protected:
    ~MyTorModbusIo() override = default;
};

#endif // MYTORMODBUSIO_H
