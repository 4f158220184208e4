#ifndef QIN10VIO_H
#define QIN10VIO_H

#include "IoObj/qbaseio.h"

// The 0-10 V input of an analog input module. Its value is a percentage,
// shown in the physical unit of its parameter record.
class QParamAnalogInput;

class QIn10VIo : public QBaseIo {
    Q_DECLARE_TR_FUNCTIONS(QIn10VIo)
public:
    static constexpr int kParamTable = 21;

    QIn10VIo(QBaseModule *module, quint8 index);

    bool setValue(quint8 percent);
    quint8 getValue() const { return m_value; }
    QString getValueText(int percent) const;
    QString getValueAndPercentText(int percent) const;

    // The physical value of a percentage on the scale min..max, one decimal,
    // the unit right after it ("5.0V").
    static QString formatValue(int percent, double min, double max, const QString &unit);

    QBaseParam *getParam() const override;
    // The input's own block: range, values, unit and report criteria.
    QParamAnalogInput *getAnalogParam() const;
    bool ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec) override;
    bool ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const override;
    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

private:
    quint8 m_value = 0;

protected:
    ~QIn10VIo() override;
};

#endif // QIN10VIO_H
