#ifndef QOUT10VIO_H
#define QOUT10VIO_H

#include "IoObj/qbaseio.h"
#include "mydimiostatus.h"

// The 0-10 V output of the analog output modules, driven like a dimmer with
// a level 0..100.
class QOut10VIo : public QBaseIo {
    Q_DECLARE_TR_FUNCTIONS(QOut10VIo)
public:
    // bit of the dim state that the module's status sets
    static constexpr int kStateFlagBit = 0x02;
    static constexpr quint8 kRecordLevel = 100;

    QOut10VIo(QBaseModule *module, quint8 index);

    bool is10VMode() const { return m_10VMode; }
    void set10VMode(bool on) { m_10VMode = on; }
    bool isRememberLastValue() const { return m_rememberLastValue; }
    void setRememberLastValue(bool on) { m_rememberLastValue = on; }

    virtual bool setStatus(const quint8 &level);
    quint8 getLevel() const { return m_status.getLevel(); }
    int getDimState() const { return int(m_status.getDimState()); }
    // Level and dim state together, as the module's status decoding has them.
    bool setDimStatus(const MyDimIoStatus &status);
    MyDimIoStatus getDimStatus() const { return m_status; }
    void setStateFlag(bool on);

    void setValueFormat(const QString &format) override;
    QString getValueFormat() const { return m_iconOnPattern; }
    bool ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec) override;
    bool ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const override;
    bool isStatusOn() const override;
    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

protected:
    // Icon step text ("010" .. "100") of a level on a scale whose top is `top`.
    static QString iconStep(int level, int top);
    // False when `level` is the stored level of a received status; otherwise
    // stores `stored` (the level as the scale keeps it) and its icon, true.
    bool storeLevel(quint8 level, quint8 stored, int top);

    MyDimIoStatus m_status;
    bool m_10VMode = false;
    bool m_rememberLastValue = true;

    ~QOut10VIo() override;
};

#endif // QOUT10VIO_H
