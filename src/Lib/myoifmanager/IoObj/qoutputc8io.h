#ifndef QOUTPUTC8IO_H
#define QOUTPUTC8IO_H

#include <QColor>

#include "IoObj/myonoffledio.h"

// LED output of one key of the two-colour push-button modules. Its two
// colours travel as one byte inline in the IO's own record (one bit per
// channel), not as a parameter record.
class QOutputC8Io : public MyOnOffLedIo
{
public:
    QOutputC8Io(QBaseModule *parent, quint8 ioIndex);

    // The colour byte: bits 4-6 red/green/blue of colour 1, bits 1-3 of
    // colour 2; a channel counts from 128 on.
    static quint8 colorByte(const QColor &color1, const QColor &color2);

    bool ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec) override;
    bool ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const override;

    void setLedColor1(const QColor &color) { m_ledColor1 = color; }
    void setLedColor2(const QColor &color) { m_ledColor2 = color; }
    QColor getLedColor1() const { return m_ledColor1; }
    QColor getLedColor2() const { return m_ledColor2; }


private:
    QColor m_ledColor1 = QColor(Qt::red);
    QColor m_ledColor2 = QColor(Qt::blue);

protected:
    ~QOutputC8Io() override;
};

#endif // QOUTPUTC8IO_H
