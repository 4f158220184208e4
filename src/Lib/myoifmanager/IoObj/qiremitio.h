#ifndef QIREMITIO_H
#define QIREMITIO_H

#include <QList>
#include <QMap>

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
    // The file gives a code a record on each output that holds it: the
    // number the last save gave the code here (by code id), or `otherwise`
    // for a code this output did not hold then.
    int getIrCodeRecord(int codeId, int otherwise) const { return m_irCodeRecords.value(codeId, otherwise); }
    void setIrCodeRecord(int codeId, int record) { m_irCodeRecords.insert(codeId, record); }
    void clearIrCodeRecords() { m_irCodeRecords.clear(); }

private:
    QList<MyCodeIrClass *> m_irCodes;
    QMap<int, int> m_irCodeRecords;

protected:
    ~QIrEmitIo() override = default;
};

#endif // QIREMITIO_H
