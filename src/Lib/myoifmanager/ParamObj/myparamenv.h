#ifndef MYPARAMENV_H
#define MYPARAMENV_H

#include "ParamObj/qbaseparam.h"

// Thresholds of a link whose input is a measured value of an environment
// sensor (humidity, pressure, CO2, wind, light level). Record SData16 of
// table 13; the comparison itself belongs to the link.
class MyParamEnv : public QBaseParam
{
public:
    // Largest value the three-byte form holds: a 16-bit integer part and a tenth.
    static constexpr double kMaxValue = 65535.9;

    MyParamEnv();
    MyParamEnv(const MyParamEnv &other);
    MyParamEnv &operator=(const MyParamEnv &other);
    ~MyParamEnv() override;

    double getLowValue() const { return m_lowValue; }
    void setLowValue(double value) { m_lowValue = value; }
    double getHighValue() const { return m_highValue; }
    void setHighValue(double value) { m_highValue = value; }
    quint16 getLowLux() const { return m_lowLux; }
    void setLowLux(const quint16 &lux) { m_lowLux = lux; }
    quint16 getHighLux() const { return m_highLux; }
    void setHighLux(const quint16 &lux) { m_highLux = lux; }
    bool isWindDirection() const { return m_windDirection; }
    void setWindDirection(bool on) { m_windDirection = on; }

    // The three-byte form: big-endian integer part, then the tenth (value x 10
    // truncated, modulo 10). Values outside 0..65535.9 are clamped first, so
    // that a negative threshold does not come back as 65535.
    static bool encodeValue(double value, quint8 *bytes);
    static double decodeValue(const quint8 *bytes);

    using QBaseParam::fillOv2Table;
    bool fillOv2Table(SData16 *rec, const QTextCodec *codec = nullptr) const override;
    bool fillParamFromStruct(const SData16 *rec, const QTextCodec *codec = nullptr);

    bool operator==(const MyParamEnv &other) const;
    bool operator!=(const MyParamEnv &other) const { return !(*this == other); }

private:
    double m_lowValue = 0;
    double m_highValue = 0;
    quint16 m_lowLux = 0;
    quint16 m_highLux = 0;
    bool m_windDirection = false;
};

#endif // MYPARAMENV_H
