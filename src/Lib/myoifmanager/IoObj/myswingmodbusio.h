#ifndef MYSWINGMODBUSIO_H
#define MYSWINGMODBUSIO_H

#include "IoObj/mybasemodbusio.h"
#include "IoObj/myswingio.h"

// The vanes of a device of another maker, with the vanes-position register.
class MySwingModbusIo : public MySwingIo, public MyBaseModbusIo
{
public:
    MySwingModbusIo(QBaseModule *parent, quint8 ioIndex);
    ~MySwingModbusIo() override = default;

    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;

    QList<Kind> getDataKinds() const override;
    bool isDataReadable(const Kind &kind) const override;
    bool isDataWritable(const Kind &kind) const override;
    void getModbusConfig() override;
};

#endif // MYSWINGMODBUSIO_H
