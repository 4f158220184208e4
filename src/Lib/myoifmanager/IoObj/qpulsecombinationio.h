#ifndef QPULSECOMBINATIONIO_H
#define QPULSECOMBINATIONIO_H

#include "IoObj/qpulseio.h"

// The combined meter of the pulse counter module: up to three of its inputs,
// each added or subtracted.
class QPulseCombinationIo : public QBaseIo
{
public:
    QPulseCombinationIo(QBaseModule *module, quint8 index);
    ~QPulseCombinationIo() override;

    bool setPulseType(int type);
    int getPulseType() const { return m_settings.pulseType; }
    bool setTimeUnit(int unit);
    int getTimeUnit() const { return m_settings.timeUnit; }
    void setCombinationSign(const int &sign) { m_settings.sign = sign; }
    int getCombinationSign() const { return m_settings.sign; }
    void setPulses(quint16 pulses) { m_settings.pulses = pulses; }
    quint16 getPulses() const { return m_settings.pulses; }
    void setAmount(quint16 amount) { m_settings.amount = amount; }
    quint16 getAmount() const { return m_settings.amount; }
    void setOptionByte(quint16 option) { m_settings.option = option; }
    quint16 getOptionByte() const { return m_settings.option; }
    void setUnit(const QString &unit) { m_settings.unit = unit; }
    QString getUnit() const { return m_settings.unit; }
    bool isMetering() const { return m_settings.pulseType > 1; }

    void setMember(quint8 inputIndex, int sign);
    void clearMembers();
    int getMemberCount() const;
    bool getMember(quint8 n, quint8 &inputIndex) const;

    bool setParamOv2Offset(int offset) override;
    bool getParamOv2Offset(int &offset) const override;
    bool fillOv2Table(SParamIODP *record, const QTextCodec *codec) const;
    bool ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec) override;
    bool ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const override;

    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

private:
    struct Member {
        quint8 input = 0;
        int sign = 0;   // 0: slot free
    };
    MyPulseSettings m_settings;
    int m_recordOffset = 0;
    Member m_members[3];
};

#endif // QPULSECOMBINATIONIO_H
