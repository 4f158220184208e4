#include "IoObj/qvarsysobj.h"

#include <QDebug>

#include "IoObj/myioparamstream.h"

QVarSysObj::QVarSysObj(const EnumVarSys &kind)
{
    m_typeIo = QBaseIoDefs::TypeVarSys;
    setSerialKind(kSerialKindVarSys);
    m_canFollow = true;
    m_onChangeAllowed = false;
    m_conditionActions.clear();

    if (kind == VARSYS_SIMULATION) {
        m_kind = VARSYS_SIMULATION;
        m_ov2Offset = VARSYS_SIMULATION;
        m_variableType = VarBoolean;
        setName(tr("Presence Simulation"));
        m_conditionActions.insert(tr("True"), MyCondition::CondOn);
        m_conditionActions.insert(tr("False"), MyCondition::CondOff);
        m_memoAllowed = true;
        m_simulationAllowed = false;
        m_sceneAllowed = false;
        setNodeIconOn(QStringLiteral(":/Icons/SimulOnIco"));
        setNodeIconOff(QStringLiteral(":/Icons/SimulOffIco"));
        setImage(34, 0);
        setImage(21, 1);
    } else if (kind == VARSYS_DAY_NIGHT) {
        m_kind = VARSYS_DAY_NIGHT;
        m_ov2Offset = VARSYS_DAY_NIGHT;
        m_variableType = VarBoolean;
        setName(tr("Day/Night"));
        m_conditionActions.insert(tr("Day"), MyCondition::CondOn);
        m_conditionActions.insert(tr("Night"), MyCondition::CondOff);
        m_memoAllowed = false;
        m_simulationAllowed = false;
        m_sceneAllowed = false;
        setNodeIconOn(QStringLiteral(":/Icons/SunIco"));
        setNodeIconOff(QStringLiteral(":/Icons/MoonIco"));
        setImage(36, 0);
        setImage(21, 1);
    } else {
        m_kind = VARSYS_UNKNOWN;
        m_ov2Offset = VARSYS_UNKNOWN;
        setName(QStringLiteral("???"));
        return;
    }
    m_hiddenInHouseLayout = true;
    m_onChangeAllowed = true;
}

QVarSysObj::~QVarSysObj() = default;

void QVarSysObj::setVarSysType(const EnumVarSys &)
{
    qDebug() << "VarSys type can not be modified, abort";
}

void QVarSysObj::ov2_setOffset(const int &)
{
    qDebug() << "Error offset can not be set for VarSys !";
}

void QVarSysObj::setValue(const quint8 &value)
{
    if (m_currentValue != value)
        m_currentValue = value;
}

QString QVarSysObj::getStatusText() const
{
    if (m_kind == VARSYS_DAY_NIGHT)
        return m_currentValue != 0 ? tr("Day") : tr("Night");
    if (m_variableType != VarBoolean)
        return QString::number(m_currentValue);
    return m_currentValue != 0 ? tr("True") : tr("False");
}

MyCondition::ConditionResult QVarSysObj::isStatusMatches(MyCondition::EnumConditionAction action,
                                                         const QVariant &value)
{
    const int v = m_currentValue;
    const int n = value.toInt();
    bool met = false;
    switch (action) {
    case MyCondition::CondOn: met = v == 1; break;
    case MyCondition::CondOff: met = v == 0; break;
    case MyCondition::CondBefore:
    case MyCondition::CondVarLower: met = v < n; break;
    case MyCondition::CondAfter:
    case MyCondition::CondVarHigher: met = v > n; break;
    case MyCondition::CondVarEqual:
    case MyCondition::CondEqual: met = v == n; break;
    case MyCondition::CondVarNotEqual: met = v != n; break;
    default:
        qWarning() << "Action" << int(action) << "not handled for type QVarSysObj";
        return MyCondition::CondUnknown;
    }
    return met ? MyCondition::CondMet : MyCondition::CondNotMet;
}

QDataStream &QVarSysObj::serializeParam(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
    return QVarObj::serializeParam(s);
}

QDataStream &QVarSysObj::deSerializeParam(QDataStream &s)
{
    if (!MyIoParamStream::readVersion(s, "QVarSysObj", QVarObj::getNameAndStatus(false)))
        return s;
    return QVarObj::deSerializeParam(s);
}
