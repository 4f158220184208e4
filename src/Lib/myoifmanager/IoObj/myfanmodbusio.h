#ifndef MYFANMODBUSIO_H
#define MYFANMODBUSIO_H

#include "IoObj/mybasemodbusio.h"
#include "IoObj/myfanio.h"

// The fan of a device of another maker: takes any speed the device reports.
class MyFanModbusIo : public MyFanIo, public MyBaseModbusIo
{
public:
    MyFanModbusIo(QBaseModule *parent, quint8 ioIndex);
    ~MyFanModbusIo() override = default;

    bool setSpeed(const quint8 &speed) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;

    QList<Kind> getDataKinds() const override;
    bool isDataReadable(const Kind &kind) const override;
    bool isDataWritable(const Kind &kind) const override;
    void getModbusConfig() override;
};

#endif // MYFANMODBUSIO_H
