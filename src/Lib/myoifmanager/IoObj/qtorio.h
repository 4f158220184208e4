#ifndef QTORIO_H
#define QTORIO_H

#include "IoObj/qbaseio.h"

// One relay (on/off) output of a bus module.
class QTorIo : public QBaseIo
{
public:
    QTorIo(QBaseModule *module, quint8 ioIndex);

    bool isStatusOn() const override;
    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;
    // Applies the state the bus reported (0 or 1); true when the IO changed
    // or had no status yet.
    virtual bool setOnState(quint8 state);

    quint8 getOnState() const { return m_onState; }

protected:
    quint8 m_onState = 0;

    ~QTorIo() override;
};

#endif // QTORIO_H
