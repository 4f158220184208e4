#ifndef QZEVIO_H
#define QZEVIO_H

#include "IoObj/myonoffledio.h"

class QParamLedColor;

// LED output of one key of the colour push-button modules; its on and off
// colours are a parameter block with its own record in table 6.
class QZevIo : public MyOnOffLedIo
{
public:
    QZevIo(QBaseModule *parent, quint8 ioIndex);

    bool ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec) override;
    bool ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const override;
    QBaseParam *getParam() const override;
    bool setParamOv2Offset(int offset) override;
    bool getParamOv2Offset(int &offset) const override;
    using QBaseIo::fillOv2Table;
    bool fillOv2Table(SParamLedColor *record, const QTextCodec *codec) const override;

    QParamLedColor *getLedColorParam() const { return m_ledParam; }

private:
    QParamLedColor *m_ledParam = nullptr;

protected:
    ~QZevIo() override;
};

#endif // QZEVIO_H
