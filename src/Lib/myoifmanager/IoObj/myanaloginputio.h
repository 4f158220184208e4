#ifndef MYANALOGINPUTIO_H
#define MYANALOGINPUTIO_H

#include "IoObj/myvalueinputio.h"
#include "IoObj/myscreenscale.h"

// An input carrying one measured value (a pH, a weight), with a unit, an
// optional linear scale to a percentage and a three-band display scale.
class MyAnalogInputIo : public MyValueInputIo
{
public:
    MyAnalogInputIo(QBaseModule *parent, quint8 ioIndex);

    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

    void setMinimum(const float &v) { m_minimum = v; }
    void setMaximum(const float &v) { m_maximum = v; }
    void setUnit(const QString &unit) { m_unit = unit; }
    void setScreenScale(const float &low, const float &high, const MyOvEnum::ScreenScaleRangeType &lowType,
                        const MyOvEnum::ScreenScaleRangeType &middleType,
                        const MyOvEnum::ScreenScaleRangeType &highType);
    // False when the value moved by less than 0.001 since the last one.
    bool setAnalogValue(float value);
    float getAnalogValue() const { return m_analogValue; }
    const float &getMinimum() const { return m_minimum; }
    const float &getMaximum() const { return m_maximum; }
    const QString &getUnit() const { return m_unit; }
    const float &getScaleLow() const { return m_scale.low; }
    const float &getScaleHigh() const { return m_scale.high; }
    const MyOvEnum::ScreenScaleRangeType &getLowRangeType() const { return m_scale.lowType; }
    const MyOvEnum::ScreenScaleRangeType &getMiddleRangeType() const { return m_scale.middleType; }
    const MyOvEnum::ScreenScaleRangeType &getHighRangeType() const { return m_scale.highType; }
    bool hasPercentScale() const;
    int getPercent() const;

private:
    QString m_unit;
    float m_minimum = 0.0f;
    float m_maximum = 0.0f;
    MyScreenScale<float> m_scale;
    float m_analogValue = 0.0f;

protected:
    ~MyAnalogInputIo() override;
};

#endif // MYANALOGINPUTIO_H
