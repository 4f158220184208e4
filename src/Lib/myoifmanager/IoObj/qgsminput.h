#ifndef QGSMINPUT_H
#define QGSMINPUT_H

#include "IoObj/qbaseio.h"

class QGsmModule;

// An SMS text the GSM module can receive: the input side of GSM links. Its
// name is its text.
class QGsmInput : public QBaseIo
{
public:
    QGsmInput(QGsmModule *module, const QString &text);

    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

    QString getSmsText() const { return m_smsText; }
    void setSmsText(const QString &text);
    // Record index in the file being read; -1 for an input not read from one.
    void setFileIndex(int index) { m_fileIndex = index; }
    int getFileIndex() const { return m_fileIndex; }

private:
    QString m_smsText;
    int m_fileIndex = -1;

protected:
    ~QGsmInput() override;
};

#endif // QGSMINPUT_H
