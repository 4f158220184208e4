#ifndef MYLEDINDICATORIO_H
#define MYLEDINDICATORIO_H

#include "IoObj/qtorio.h"

// The indicator LED of a push button or panel: an on/off output like a relay,
// with its own IO kind, that can follow an input of its module.
class MyLedIndicatorIo : public QTorIo
{
public:
    MyLedIndicatorIo(QBaseModule *module, quint8 index);

    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;

protected:
    ~MyLedIndicatorIo() override;
};

#endif // MYLEDINDICATORIO_H
