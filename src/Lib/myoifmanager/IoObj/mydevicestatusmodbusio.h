#ifndef MYDEVICESTATUSMODBUSIO_H
#define MYDEVICESTATUSMODBUSIO_H

#include "IoObj/mybasemodbusio.h"
#include "IoObj/mydevicestatusio.h"

// The device status of a Modbus device: its error and version registers.
class MyDeviceStatusModbusIo : public MyDeviceStatusIo, public MyBaseModbusIo
{
public:
    MyDeviceStatusModbusIo(QBaseModule *parent, quint8 ioIndex);
    ~MyDeviceStatusModbusIo() override = default;

    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;

    QList<Kind> getDataKinds() const override;
    bool isDataReadable(const Kind &kind) const override;
    bool isDataWritable(const Kind &kind) const override;
    void getModbusConfig() override;
};

#endif // MYDEVICESTATUSMODBUSIO_H
