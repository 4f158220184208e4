#ifndef QZEVOVEIO_H
#define QZEVOVEIO_H

#include "IoObj/qbaseio.h"

// An auxiliary output of an RTD-NET interface (fan speed or deflector):
// no state of its own, no condition.
class QZevOveIo : public QBaseIo
{
public:
    QZevOveIo(QBaseModule *module, quint8 index);

    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override { m_statusReceived = false; }

protected:
    ~QZevOveIo() override;
};

#endif // QZEVOVEIO_H
