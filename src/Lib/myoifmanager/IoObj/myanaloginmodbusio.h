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

    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;

    QList<Kind> getDataKinds() const override;
    bool isDataReadable(const Kind &kind) const override;
    bool isDataWritable(const Kind &kind) const override;
    void getModbusConfig() override;
};

#endif // MYANALOGINMODBUSIO_H
