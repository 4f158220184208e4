#ifndef QDUMMYIO_H
#define QDUMMYIO_H

#include "IoObj/qbaseio.h"

// A placeholder at an IO position of a module that has no usable IO there.
// It is never shown, tested, used in scenes or simulated.
class QDummyIo : public QBaseIo
{
public:
    QDummyIo(QBaseModule *module, quint8 index);

    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

protected:
    ~QDummyIo() override = default;
};

#endif // QDUMMYIO_H
