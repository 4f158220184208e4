#ifndef MYTORBASICTEMPOIO_H
#define MYTORBASICTEMPOIO_H

#include "IoObj/qtorio.h"

// An on/off output whose switching the device fixes: a fixed on-time, no
// status display and no conditions.
class MyTorBasicTempoIo : public QTorIo
{
public:
    MyTorBasicTempoIo(QBaseModule *module, quint8 ioIndex, int tempo);

    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;
    bool setOnState(quint8 state) override;

    int getTempo() const { return m_tempo; }

private:
    int m_tempo = 0;

protected:
    ~MyTorBasicTempoIo() override;
};

#endif // MYTORBASICTEMPOIO_H
