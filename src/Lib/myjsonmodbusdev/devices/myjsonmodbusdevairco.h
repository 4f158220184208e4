#ifndef MYJSONMODBUSDEVAIRCO_H
#define MYJSONMODBUSDEVAIRCO_H

#include "devices/myjsonmodbusdev.h"

// The description of an air conditioner: the header and scripts of every
// description, plus the settings of its sensor, fan and vanes. The initial
// values stand for keys a description leaves out.
class MyJsonModbusDevAirco : public MyJsonModbusDev
{
public:
    bool getHasAccurateMeasTemp() const { return m_hasAccurateMeasTemp; }
    void setHasAccurateMeasTemp(bool on) { m_hasAccurateMeasTemp = on; }
    bool getHasAutoMode() const { return m_hasAutoMode; }
    void setHasAutoMode(bool on) { m_hasAutoMode = on; }
    bool getHasHeatMode() const { return m_hasHeatMode; }
    void setHasHeatMode(bool on) { m_hasHeatMode = on; }
    bool getHasCoolMode() const { return m_hasCoolMode; }
    void setHasCoolMode(bool on) { m_hasCoolMode = on; }
    bool getHasFanMode() const { return m_hasFanMode; }
    void setHasFanMode(bool on) { m_hasFanMode = on; }
    bool getHasDryMode() const { return m_hasDryMode; }
    void setHasDryMode(bool on) { m_hasDryMode = on; }
    bool getHasOffMode() const { return m_hasOffMode; }
    void setHasOffMode(bool on) { m_hasOffMode = on; }
    float getMinSetpointStep() const { return m_minSetpointStep; }
    void setMinSetpointStep(float value) { m_minSetpointStep = value; }
    float getMinCoolTemp() const { return m_minCoolTemp; }
    void setMinCoolTemp(float value) { m_minCoolTemp = value; }
    float getMaxCoolTemp() const { return m_maxCoolTemp; }
    void setMaxCoolTemp(float value) { m_maxCoolTemp = value; }
    float getMinHeatTemp() const { return m_minHeatTemp; }
    void setMinHeatTemp(float value) { m_minHeatTemp = value; }
    float getMaxHeatTemp() const { return m_maxHeatTemp; }
    void setMaxHeatTemp(float value) { m_maxHeatTemp = value; }
    qint32 getFanSpeedMax() const { return m_fanSpeedMax; }
    void setFanSpeedMax(qint32 value) { m_fanSpeedMax = value; }
    bool getFanHasOffState() const { return m_fanHasOffState; }
    void setFanHasOffState(bool on) { m_fanHasOffState = on; }
    bool getFanHasAutoState() const { return m_fanHasAutoState; }
    void setFanHasAutoState(bool on) { m_fanHasAutoState = on; }
    qint32 getVanesPosMax() const { return m_vanesPosMax; }
    void setVanesPosMax(qint32 value) { m_vanesPosMax = value; }
    bool getVanesHasOffState() const { return m_vanesHasOffState; }
    void setVanesHasOffState(bool on) { m_vanesHasOffState = on; }
    bool getVanesHasAutoState() const { return m_vanesHasAutoState; }
    void setVanesHasAutoState(bool on) { m_vanesHasAutoState = on; }
    bool getVanesHasSwingState() const { return m_vanesHasSwingState; }
    void setVanesHasSwingState(bool on) { m_vanesHasSwingState = on; }

private:
    bool m_hasAccurateMeasTemp = true;
    bool m_hasAutoMode = true;
    bool m_hasHeatMode = true;
    bool m_hasCoolMode = true;
    bool m_hasFanMode = true;
    bool m_hasDryMode = true;
    bool m_hasOffMode = true;
    float m_minSetpointStep = 0.5f;
    float m_minCoolTemp = 18.0f;
    float m_maxCoolTemp = 32.0f;
    float m_minHeatTemp = 10.0f;
    float m_maxHeatTemp = 30.0f;
    qint32 m_fanSpeedMax = 0;
    bool m_fanHasOffState = true;
    bool m_fanHasAutoState = true;
    qint32 m_vanesPosMax = 0;
    bool m_vanesHasOffState = false;
    bool m_vanesHasAutoState = false;
    bool m_vanesHasSwingState = true;
};

#endif // MYJSONMODBUSDEVAIRCO_H
