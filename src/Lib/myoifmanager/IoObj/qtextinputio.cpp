#include "IoObj/qtextinputio.h"

#include "IoObj/myioparamstream.h"


QTextInputIo::QTextInputIo(QBaseModule *module, quint8 index, const QString &name)
    : QBaseIo(module, index)
{
    m_typeIo = QBaseIoDefs::TypeTextInputIo;
    m_ov2Type = 3;
    // no memo, scene, restore, simulation or condition, and not in the house layout
    m_displayable = m_memoAllowed = m_restoreAllowed = m_simulationAllowed = false;
    m_conditionAllowed = m_sceneAllowed = false;
    m_hiddenInHouseLayout = true;
    m_iconOff = m_iconOn = QStringLiteral(":/Icons/TextInIco");
    m_name = name;
}

MyCondition::ConditionResult QTextInputIo::isStatusMatches(MyCondition::EnumConditionAction, const QVariant &)
{
    return MyCondition::CondUnknown;
}

QDataStream &QTextInputIo::serializeParam(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
    return QBaseIo::serializeParam(s);
}

QDataStream &QTextInputIo::deSerializeParam(QDataStream &s)
{
    if (!MyIoParamStream::readVersion(s, "QTextInputIo", getNameAndStatus(false)))
        return s;
    return QBaseIo::deSerializeParam(s);
}

void QTextInputIo::resetStatus()
{
    m_statusReceived = false;
}
