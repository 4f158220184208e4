#ifndef MYBASESMARTRUZMODULE_H
#define MYBASESMARTRUZMODULE_H

#include "ModuleObj/mybaseruzmodule.h"

// Base of the smart motion detectors: the smart-detector timer with its
// notice time, and the light-level cut-off with its hysteresis.
class MyBaseSmartRuzModule : public MyBaseRuzModule
{
public:
    MyBaseSmartRuzModule(const TModule *record, const QTextCodec *codec);
    MyBaseSmartRuzModule(quint32 serial, QVersionNumber version);

    bool isUpdatable() const override;
    bool isStm32Updatable() const override;
    QDataStream &serializeParam(QDataStream &s) const override;
    QDataStream &deSerializeParam(QDataStream &s) override;

    // Seconds; 0 means the smart detector is off.
    quint16 getSmartDetectorTempo() const { return m_smartTimer; }
    void setSmartDetectorTempo(const quint16 &seconds) { m_smartTimer = seconds; }
    quint16 getSmartDetectorPreavis() const { return m_smartNotice; }
    void setSmartDetectorPreavis(const quint16 &seconds) { m_smartNotice = seconds; }
    bool isLuxDisableActive() const { return m_luxDisable; }
    void setLuxDisableActive(const bool &on) { m_luxDisable = on; }
    quint16 getLuxDisableLevel() const { return m_luxDisableLevel; }
    void setLuxDisableLevel(const quint16 &lux) { m_luxDisableLevel = lux; }
    quint16 getLuxHysteresis() const { return m_luxHysteresis; }
    void setLuxHysteresis(const quint16 &lux) { m_luxHysteresis = lux; }

protected:
    // The five settings of the smart detector as one value, so that a reader
    // stores them only once all were read.
    struct SmartSettings {
        bool luxDisable = false;
        quint16 luxDisableLevel = 0;
        quint16 luxHysteresis = 0;
        quint16 timer = 0;
        quint16 notice = 0;
    };
    void setSmartSettings(const SmartSettings &settings);
    // Runs the rest of the stream after the concrete class's own version.
    QDataStream &readSmartBlock(QDataStream &s);
    // Builds the motion input and the light sensor of a one-detector module,
    // named in the translation context of the concrete class.
    void createMotionAndLuxIos(const char *context);

private:
    quint16 m_smartTimer = 0;
    quint16 m_smartNotice = 0;
    bool m_luxDisable = false;
    quint16 m_luxDisableLevel = 0;
    quint16 m_luxHysteresis = 0;

protected:
    ~MyBaseSmartRuzModule() override;
};

#endif // MYBASESMARTRUZMODULE_H
