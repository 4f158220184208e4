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

    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;

    QList<Kind> getDataKinds() const override;
    bool isDataReadable(const Kind &kind) const override;
    bool isDataWritable(const Kind &kind) const override;
    void getModbusConfig() override;
};

#endif // MYPERCENTINMODBUSIO_H
