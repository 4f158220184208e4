#ifndef MYDEVICESTATUSMODBUSIO_H
#define MYDEVICESTATUSMODBUSIO_H

#include "IoObj/mybasemodbusio.h"
#include "IoObj/mydevicestatusio.h"

// The device status of a Modbus device: its error and version registers.
class MyDeviceStatusModbusIo : public MyDeviceStatusIo, public MyBaseModbusIo
{
public:
    MyDeviceStatusModbusIo(QBaseModule *parent, quint8 ioIndex);

    MY_MODBUS_IO_OVERRIDES

protected:
    ~MyDeviceStatusModbusIo() override = default;
};

#endif // MYDEVICESTATUSMODBUSIO_H
