#ifndef QPARAMRSBUS_H
#define QPARAMRSBUS_H

#include "ParamObj/qbaseparam.h"

// Serial line settings of the RS232 interface (table 13).
class QParamRsBus : public QBaseParam
{
public:
    enum Mode : int { Mode0 = 0, Mode1 = 1 };
    // int-based, so a stored code the boxes do not offer can be kept
    enum Parity : int { ParityNone = 0, ParityOdd = 1, ParityEven = 2 };

    QParamRsBus();
    explicit QParamRsBus(QBaseModule *owner);
    ~QParamRsBus() override;

    void setBaudRate(quint32 baud) { m_baudRate = baud; }
    quint32 getBaudRate() const { return m_baudRate; }
    void setParity(Parity parity) { m_parity = parity; }
    Parity getParity() const { return m_parity; }
    // True for 0 to 2; `out` gets the parity, or none for any other value.
    static bool validateParity(int raw, Parity &out)
    {
        const bool known = raw >= ParityNone && raw <= ParityEven;
        out = known ? Parity(raw) : ParityNone;
        return known;
    }
    void setExtendedMode(bool on) { m_extendedMode = on ? 1 : 0; }
    bool isExtendedMode() const { return m_extendedMode != 0; }
    quint8 getDataBits() const { return m_dataBits; }
    Mode getMode() const { return m_mode; }
    quint8 getLineByte() const { return m_lineByte; }

    using QBaseParam::fillOv2Table;
    bool fillOv2Table(SRS_Param *rec, const QTextCodec *codec) const override;
    bool fillParamFromStruct(const SRS_Param *rec, const QTextCodec *codec = nullptr);

private:
    void init();

    quint32 m_baudRate = 9600;
    quint8 m_dataBits = 8;
    Mode m_mode = Mode1;
    Parity m_parity = ParityNone;
    quint8 m_lineByte = 1;
    quint8 m_extendedMode = 0;
};

#endif // QPARAMRSBUS_H
