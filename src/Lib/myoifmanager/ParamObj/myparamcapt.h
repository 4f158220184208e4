#ifndef MYPARAMCAPT_H
#define MYPARAMCAPT_H

#include "ParamObj/qbaseparam.h"

// Six motion-detector settings in a table-13 record (SData16). The smart
// motion module fills one from an older file's record and copies the values.
class MyParamCapt : public QBaseParam
{
public:
    MyParamCapt();
    ~MyParamCapt() override;

    quint8 getLevel() const { return m_level; }
    void setLevel(quint8 level) { m_level = level; }
    bool isLightLimitOn() const { return m_lightLimitOn; }
    void setLightLimitOn(bool on) { m_lightLimitOn = on; }
    quint16 getLightLimit() const { return m_lightLimit; }
    void setLightLimit(quint16 lux) { m_lightLimit = lux; }
    quint16 getLightHysteresis() const { return m_lightHysteresis; }
    void setLightHysteresis(quint16 lux) { m_lightHysteresis = lux; }
    quint16 getSmartTimer() const { return m_smartTimer; }
    void setSmartTimer(quint16 seconds) { m_smartTimer = seconds; }
    quint16 getPreWarningTime() const { return m_preWarningTime; }
    void setPreWarningTime(quint16 seconds) { m_preWarningTime = seconds; }

    using QBaseParam::fillOv2Table;
    bool fillOv2Table(SData16 *rec, const QTextCodec *codec = nullptr) const override;
    bool fillParamFromStruct(const SData16 *rec, const QTextCodec *codec = nullptr);

private:
    quint8 m_level = 50;
    bool m_lightLimitOn = false;
    quint16 m_lightLimit = 0;
    quint16 m_lightHysteresis = 0;
    quint16 m_smartTimer = 0;
    quint16 m_preWarningTime = 0;
};

#endif // MYPARAMCAPT_H
