#ifndef QPARAMWYZJO_H
#define QPARAMWYZJO_H

#include "ParamObj/qbaseparam.h"

// Parameters of a shutter output with current sensing: travel times, motor
// power and supply voltage, sensitivity and end-of-travel options. From power
// and voltage it computes the current threshold the module receives.
class QParamWyzjo : public QBaseParam
{
public:
    QParamWyzjo();

    quint16 getRiseTime() const { return m_riseTime; }
    void setRiseTime(quint16 seconds) { m_riseTime = qMin<quint16>(seconds, 600); }
    quint16 getDownTime() const { return m_downTime; }
    void setDownTime(quint16 seconds) { m_downTime = qMin<quint16>(seconds, 600); }
    quint8 getSensitivity() const { return m_sensitivity; }
    void setSensitivity(quint8 v) { m_sensitivity = qMin<quint8>(v, 10); }
    quint8 getVoltage() const { return m_voltage; }
    // a motor is fed at 24 V at least: 230 V mains motors too
    static constexpr quint8 kMinVoltage = 24;
    void setVoltage(quint8 volts) { m_voltage = qMax<quint8>(volts, kMinVoltage); }
    quint8 getPower() const { return m_power; }
    void setPower(quint8 v) { m_power = qMin<quint8>(v, 200); }
    bool getBackUp() const { return m_backUp; }
    void setBackUp(bool on) { m_backUp = on; }
    bool getBackDown() const { return m_backDown; }
    void setBackDown(bool on) { m_backDown = on; }
    bool getConsumptionCheck() const { return m_consumptionCheck; }
    void setConsumptionCheck(bool on) { m_consumptionCheck = on; }

    quint8 CalcIntensity() const;

    using QBaseParam::fillOv2Table;
    bool fillOv2Table(SParamWYZJO *rec, const QTextCodec *codec = nullptr) const override;
    bool fillParamFromStruct(const SParamWYZJO *rec, const QTextCodec *codec = nullptr);

protected:
    // Stores a voltage without the setter's limit (records of older files).
    void setRawVoltage(quint8 volts) { m_voltage = volts; }

private:
    quint16 m_riseTime = 300;
    quint16 m_downTime = 300;
    quint8 m_sensitivity = 5;
    quint8 m_voltage = 24;
    quint8 m_power = 60;
    bool m_backUp = false;
    bool m_backDown = false;
    bool m_consumptionCheck = false;
};

#endif // QPARAMWYZJO_H
