#ifndef MYLUXIO_H
#define MYLUXIO_H

#include "IoObj/mymeasuredio.h"

// The light-level sensor of a motion detector or environment module, in lux.
class MyLuxIo : public MyMeasuredIo
{
public:
    MyLuxIo(QBaseModule *module, quint8 index);

    // False when the level is the one already received.
    bool setLux(quint16 lux);
    quint16 getLux() const { return m_lux; }

    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    void resetStatus() override;

private:
    quint16 m_lux = 0;

protected:
    ~MyLuxIo() override;
};

#endif // MYLUXIO_H
