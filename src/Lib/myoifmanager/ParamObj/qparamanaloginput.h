#ifndef QPARAMANALOGINPUT_H
#define QPARAMANALOGINPUT_H

#include <QString>

#include "ParamObj/qbaseparam.h"

// Parameters of a 0-10 V input: the working voltage range, the physical
// values it maps to, the unit, and when a new value is reported (a change of
// so many percent, or so much time).
class QParamAnalogInput : public QBaseParam
{
public:
    enum InputKind { TemperatureInput = 0, AnalogInput = 1 };

    QParamAnalogInput();

    quint16 getRefreshOffset() const { return m_refreshOffset; }
    void setRefreshOffset(quint16 percent) { m_refreshOffset = qMin<quint16>(percent, 100); }
    quint16 getRefreshPeriod() const { return m_refreshPeriod; }
    void setRefreshPeriod(quint16 seconds) { m_refreshPeriod = seconds; }
    // Never below 3; a smaller stored value is raised on reading.
    quint16 getThirdWord();
    void setThirdWord(quint16 v) { m_thirdWord = qMax<quint16>(v, 3); }
    double getMinVoltage() const { return m_minVoltage; }
    void setMinVoltage(double volts) { m_minVoltage = qBound(0.0, volts, 8.0); }
    double getMaxVoltage() const { return m_maxVoltage; }
    void setMaxVoltage(double volts) { m_maxVoltage = qBound(2.0, volts, 10.0); }
    double getMinValue() const { return double(float(m_minValue)); }
    void setMinValue(double v) { m_minValue = qBound(-3250.0, v, 3250.0); }
    double getMaxValue() const { return double(float(m_maxValue)); }
    void setMaxValue(double v) { m_maxValue = qBound(-3250.0, v, 3250.0); }
    QString getUnit() const { return m_unit; }
    void setUnit(const QString &unit) { m_unit = unit.left(7); }
    int getInputKind() const { return m_inputKind; }
    void setInputKind(int kind) { m_inputKind = kind == TemperatureInput ? TemperatureInput : AnalogInput; }

    using QBaseParam::fillOv2Table;
    bool fillOv2Table(SParamAnalogInput *rec, const QTextCodec *codec = nullptr) const override;
    bool fillParamFromStruct(const SParamAnalogInput *rec, const QTextCodec *codec = nullptr);

private:
    quint16 m_refreshOffset = 0;
    quint16 m_refreshPeriod = 60;
    quint16 m_thirdWord = 3;
    double m_minVoltage = 0.0;
    double m_maxVoltage = 10.0;
    double m_minValue = 0.0;
    double m_maxValue = 100.0;
    QString m_unit = QStringLiteral("%");
    int m_inputKind = AnalogInput;
};

#endif // QPARAMANALOGINPUT_H
