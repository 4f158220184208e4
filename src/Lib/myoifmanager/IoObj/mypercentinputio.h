#ifndef MYPERCENTINPUTIO_H
#define MYPERCENTINPUTIO_H

#include "IoObj/myvalueinputio.h"
#include "IoObj/myscreenscale.h"

// An input carrying one whole percentage, with a three-band display scale.
class MyPercentInputIo : public MyValueInputIo
{
public:
    MyPercentInputIo(QBaseModule *parent, quint8 ioIndex);

    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

    void setScreenScale(const quint8 &low, const quint8 &high, const MyOvEnum::ScreenScaleRangeType &lowType,
                        const MyOvEnum::ScreenScaleRangeType &middleType,
                        const MyOvEnum::ScreenScaleRangeType &highType);
    // False when it is the percentage already received.
    bool setPercentValue(quint8 value);
    quint8 getPercentValue() const { return m_percentValue; }
    const quint8 &getScaleLow() const { return m_scale.low; }
    const quint8 &getScaleHigh() const { return m_scale.high; }
    const MyOvEnum::ScreenScaleRangeType &getLowRangeType() const { return m_scale.lowType; }
    const MyOvEnum::ScreenScaleRangeType &getMiddleRangeType() const { return m_scale.middleType; }
    const MyOvEnum::ScreenScaleRangeType &getHighRangeType() const { return m_scale.highType; }

private:
    MyScreenScale<quint8> m_scale;
    quint8 m_percentValue = 0;

protected:
    ~MyPercentInputIo() override;
};

#endif // MYPERCENTINPUTIO_H
