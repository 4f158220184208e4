#ifndef QDIMIO_H
#define QDIMIO_H

#include "IoObj/qbaseio.h"

class QParamDimmer;

// One dimmer output: the level last reported by the bus, in percent, and the
// output's dimmer parameters, which it owns.
class QDimIo : public QBaseIo
{
public:
    QDimIo(QBaseModule *module, quint8 ioIndex);

    void setValueFormat(const QString &pattern) override;
    // Table type '5': `record` is the address of an SParamDimmer record.
    bool ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec) override;
    bool ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const override;
    QBaseParam *getParam() const override;
    bool setParamOv2Offset(int offset) override;
    bool getParamOv2Offset(int &offset) const override;
    using QBaseIo::fillOv2Table;
    bool fillOv2Table(SParamDimmer *record, const QTextCodec *codec) const override;
    bool isStatusOn() const override;
    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

    // The firmware generation of the module (0, 1 or 2): which of the
    // output's settings the file carries, and where.
    void setDimmerGeneration(int generation);

    bool setDimValue(quint8 level);
    quint8 getDimValue() const { return m_level; }
    void setMaskStatus(bool on) { m_maskStatus = on; }
    bool getMaskStatus() const { return m_maskStatus; }

    // Three-digit code of a level in the on-icon pattern, in steps of ten.
    static QString levelIconCode(quint8 level);

private:
    QParamDimmer *m_paramDimmer = nullptr;
    quint8 m_level = 0;
    bool m_maskStatus = false;

protected:
    ~QDimIo() override;
};

#endif // QDIMIO_H
