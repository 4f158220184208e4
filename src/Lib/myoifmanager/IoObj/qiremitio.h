#ifndef QIREMITIO_H
#define QIREMITIO_H

#include <QList>

#include "IoObj/qbaseio.h"

class MyCodeIrClass;

// The output of an IR emitter: the IR codes it can send, in order. The
// codes belong to the installation's global data; the IO only points at them.
class QIrEmitIo : public QBaseIo
{
public:
    QIrEmitIo(QBaseModule *parent, quint8 ioIndex);

    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

    int getNumberOfIrCode() const { return m_irCodes.size(); }
    MyCodeIrClass *getIrCode(int index) const;
    void addIrCode(MyCodeIrClass *code);
    void clearIrCodes() { m_irCodes.clear(); }
    const QList<MyCodeIrClass *> &getIrCodes() const { return m_irCodes; }

private:
    QList<MyCodeIrClass *> m_irCodes;
};

#endif // QIREMITIO_H
