#ifndef QVAROBJ_H
#define QVAROBJ_H

#include "IoObj/qbaseio.h"
#include "ParamObj/qbaseparam.h"

class MyStatusData;

// Row of the legacy variable tables (table 20 "Variable" and table 22
// "Variable systeme", 96 bytes).
class SVar : public QOv2Record
{
public:
    static constexpr int kSize = 96;
    static constexpr int kInUse = 0;
    static constexpr int kType = 1;
    static constexpr int kDefault = 2;
    static constexpr int kLimit = 6;
    static constexpr int kLoop = 8;
    static constexpr int kFlags = 9;
    static constexpr int kImages = 10;
    static constexpr int kRoom = 18;
    static constexpr int kMasterOnly = 28;
    static constexpr int kName = 32;
    static constexpr int kNameWidth = 64;
    SVar() : QOv2Record(kSize) {}
};

// A value the bus master keeps for the installation: a true/false flag or a
// number from 0 to a limit of at most 100. An IO without a parent module.
class QVarObj : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(QVarObj)
public:
    enum EnumVariableType {
        VarBoolean = 0,
        VarValue = 1
    };

    static constexpr int kSerialKind = 0xFE;
    static constexpr quint8 kMaxLimit = 100;

    QVarObj();
    QVarObj(SVar *record, const QTextCodec *codec);

    void setTypeofVariable(quint8 type);
    EnumVariableType getTypeofVariable() const { return m_variableType; }
    static int validateVariableType(int type);
    void setMaxi(quint8 maxi);
    quint8 getMaxi() const { return m_maxi; }
    void setDefaultValue(quint8 value);
    quint8 getDefaultValue() const { return m_defaultValue; }
    bool isLoop() const { return m_loop; }
    void setLoop(bool on) { m_loop = on; }
    bool isMasterOnly() const { return m_masterOnly; }
    void setMasterOnly(bool on) { m_masterOnly = on; }
    void fillConditionTexts(EnumVariableType type);

    quint8 getCurrentValue() const { return m_currentValue; }
    bool setCurrentValue(const quint8 &value);
    void forceCurrentValue(const quint8 &value) { m_currentValue = value; }
    quint8 getNextValue() const;
    quint8 getPreviousValue() const;
    MyStatusData updateStatus(const MyStatusData &in);
    MyStatusData getStatusData(const quint32 &kind) const;

    quint32 getSerial() const { return (quint32(m_serialKind) << 24) | quint32(m_ov2Offset); }
    int getSerialKind() const { return m_serialKind; }
    QString getNameAndStatus(bool withStatus) const;

    QString getAbsoluteAdrInString(bool hex) const override;
    QString getAbsoluteNumberInString(bool hex) const override;
    QString getNodeIcon(bool withState) const override;
    bool isStatusOn() const override;
    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

protected:
    // For the system variables, which use their own serial mark.
    void setSerialKind(int kind) { m_serialKind = kind; }

    int m_serialKind = kSerialKind;
    EnumVariableType m_variableType = VarBoolean;
    quint8 m_defaultValue = 0;
    quint8 m_maxi = 1;
    bool m_loop = false;
    bool m_masterOnly = false;
    quint8 m_currentValue = 0;

private:
    void setVariableDefaults();

protected:
    ~QVarObj() override;
};

#endif // QVAROBJ_H
