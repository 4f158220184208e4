#ifndef MYSWINGMODBUSIO_H
#define MYSWINGMODBUSIO_H

#include "IoObj/mybasemodbusio.h"
#include "IoObj/myswingio.h"

// The vanes of a device of another maker, with the vanes-position register.
class MySwingModbusIo : public MySwingIo, public MyBaseModbusIo
{
public:
    MySwingModbusIo(QBaseModule *parent, quint8 ioIndex);

    MY_MODBUS_IO_OVERRIDES

protected:
    ~MySwingModbusIo() override = default;
};

#endif // MYSWINGMODBUSIO_H
