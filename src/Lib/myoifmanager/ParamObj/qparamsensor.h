#ifndef QPARAMSENSOR_H
#define QPARAMSENSOR_H

#include <QSet>

#include "ParamObj/qbaseparam.h"
#include "Tools/myovenum.h"

// The parameter block of a temperature sensor or thermostat: calibration,
// hysteresis, set-point step and limits, the regulation modes it offers and
// the modes the screens hide. Written as a 132-byte record whose
// temperatures take three bytes each: a zero, then the bus temperature.
class QParamSensor : public QBaseParam
{
public:
    QParamSensor();
    QParamSensor(const QParamSensor &other);
    QParamSensor &operator=(const QParamSensor &other);

    void setAdjustment(const double &v) { m_adjustment = v; }
    const double &getAdjustment() const { return m_adjustment; }
    void setHysteresis(const double &v) { m_hysteresis = v; }
    const double &getHysteresis() const { return m_hysteresis; }
    // Not above 0: the installation's global step applies.
    void setSetPointIncrement(const double &v) { m_setPointIncrement = v; }
    const double &getSetPointIncrement() const { return m_setPointIncrement; }
    void setMaxHeatSetPoint(const double &v) { m_maxHeatSetPoint = v; }
    const double &getMaxHeatSetPoint() const { return m_maxHeatSetPoint; }
    void setMinHeatSetPoint(const double &v) { m_minHeatSetPoint = v; }
    const double &getMinHeatSetPoint() const { return m_minHeatSetPoint; }
    void setMaxCoolSetPoint(const double &v) { m_maxCoolSetPoint = v; }
    const double &getMaxCoolSetPoint() const { return m_maxCoolSetPoint; }
    void setMinCoolSetPoint(const double &v) { m_minCoolSetPoint = v; }
    const double &getMinCoolSetPoint() const { return m_minCoolSetPoint; }
    void setRegulationModeMask(const int &mask) { m_regulationModeMask = mask; }
    const int &getRegulationModeMask() const { return m_regulationModeMask; }
    void setTemperatureModeMask(const int &mask) { m_temperatureModeMask = mask; }
    const int &getTemperatureModeMask() const { return m_temperatureModeMask; }
    void setProfileSetPointAtMidnight(bool on) { m_profileSetPointAtMidnight = on; }
    bool isProfileSetPointAtMidnight() const { return m_profileSetPointAtMidnight; }
    void setRegulationModes(const QSet<MyOvEnum::ModeRegulation> &modes) { m_regulationModes = modes; }
    const QSet<MyOvEnum::ModeRegulation> &getRegulationModes() const { return m_regulationModes; }

    // Whether the screens offer the mode. A mode that has no bit is never shown.
    bool isRegulationModeDisplayed(int mode) const;
    bool isTemperatureModeDisplayed(int mode) const;

    // Bit of a mode in the masks and in the record's mode byte; 0 for a mode
    // without one.
    static int getRegulationModeBit(int mode);
    static int getTemperatureModeBit(int mode);

    using QBaseParam::fillOv2Table;
    bool fillOv2Table(SParamTempSensor *rec, const QTextCodec *codec = nullptr) const override;
    bool fillParamFromStruct(const SParamTempSensor *rec, const QTextCodec *codec = nullptr);

private:
    double m_adjustment = 0.0;
    double m_hysteresis = 0.5;
    double m_setPointIncrement = 0.5;
    double m_maxHeatSetPoint = 30.0;
    double m_minHeatSetPoint = 10.0;
    double m_maxCoolSetPoint = 40.0;
    double m_minCoolSetPoint = 20.0;
    int m_regulationModeMask = 0;
    int m_temperatureModeMask = 0;
    bool m_profileSetPointAtMidnight = true;
    QSet<MyOvEnum::ModeRegulation> m_regulationModes;
};

#endif // QPARAMSENSOR_H
