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

    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;

    QList<Kind> getDataKinds() const override;
    bool isDataReadable(const Kind &kind) const override;
    bool isDataWritable(const Kind &kind) const override;
    void getModbusConfig() override;
};

#endif // MYTORMODBUSIO_H
