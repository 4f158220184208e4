#ifndef QVARSYSOBJ_H
#define QVARSYSOBJ_H

#include "IoObj/qvarobj.h"

// A true/false variable that every installation has: presence simulation or
// day/night. Addressed by its kind, which is also its OV2 offset.
class QVarSysObj : public QVarObj {
    Q_DECLARE_TR_FUNCTIONS(QVarSysObj)
public:
    enum EnumVarSys {
        VARSYS_SIMULATION = 0,
        VARSYS_DAY_NIGHT = 9,
        VARSYS_UNKNOWN = 255
    };

    static constexpr int kSerialKindVarSys = 253;

    explicit QVarSysObj(const EnumVarSys &kind);

    EnumVarSys getVarSysType() const { return m_kind; }
    int ov2_getOffset() const { return int(m_kind); }
    // The kind and the offset are fixed at construction.
    void setVarSysType(const EnumVarSys &kind);
    void ov2_setOffset(const int &offset);
    void setValue(const quint8 &value);

    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;

private:
    EnumVarSys m_kind = VARSYS_UNKNOWN;

protected:
    ~QVarSysObj() override;
};

#endif // QVARSYSOBJ_H
