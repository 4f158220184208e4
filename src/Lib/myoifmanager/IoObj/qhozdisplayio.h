#ifndef QHOZDISPLAYIO_H
#define QHOZDISPLAYIO_H

#include <QCoreApplication>

#include "IoObj/qbaseio.h"

// The small display of a video door station: up to three text lines, each
// with its alignment (table 50).
class QHozDisplayIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(QHozDisplayIo)
public:
    enum EnumTextAlignement { ALIGN_CENTER = 0, ALIGN_LEFT = 1, ALIGN_RIGHT = 2 };
    static constexpr int kLabels = 3;
    static constexpr int kTable = 50;

    QHozDisplayIo(QBaseModule *module, quint8 index);

    void setLabelCount(int count);
    quint8 getLabelCount() const { return m_labelCount; }
    void setLabelText(int index, const QString &text);
    QString getLabelText(int index) const;
    void setTextAlignment(int index, EnumTextAlignement alignment);
    EnumTextAlignement getAlignment(int index) const;
    static bool validateAlignment(int value, EnumTextAlignement &out);

    bool ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec) override;
    bool ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const override;
    bool setParamOv2Offset(int offset) override;
    bool getParamOv2Offset(int &offset) const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

private:
    QString m_labels[kLabels];
    EnumTextAlignement m_alignments[kLabels] = {ALIGN_CENTER, ALIGN_CENTER, ALIGN_CENTER};
    quint8 m_labelCount = 2;
    int m_paramOv2Offset = 0;

protected:
    ~QHozDisplayIo() override;
};

#endif // QHOZDISPLAYIO_H
