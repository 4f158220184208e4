#ifndef QSINGLEINPUTIO_H
#define QSINGLEINPUTIO_H

#include "IoObj/qbaseio.h"

// A plain input of an Ethernet module, without condition actions or status.
class QSingleInputIo : public QBaseIo
{
public:
    QSingleInputIo(QBaseModule *module, quint8 index);

    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

protected:
    ~QSingleInputIo() override = default;
};

#endif // QSINGLEINPUTIO_H
