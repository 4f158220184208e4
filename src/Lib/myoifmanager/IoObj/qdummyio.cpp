/*
 * Switches off the base class permissions in the constructor, answers status conditions with
 * unknown, and stores nothing of its own beyond a version ahead of the base class parameters.
 */
#include "IoObj/qdummyio.h"

#include "IoObj/myioparamstream.h"

QDummyIo::QDummyIo(QBaseModule *module, quint8 index) : QBaseIo(module, index)
{
    m_typeIo = QBaseIoDefs::TypeDummyIo;
    m_ov2Type = 0;
    m_displayable = false;
    m_memoAllowed = false;
    m_simulationAllowed = false;
    m_restoreAllowed = false;
    m_conditionAllowed = false;
    m_sceneAllowed = false;
}

MyCondition::ConditionResult QDummyIo::isStatusMatches(MyCondition::EnumConditionAction, const QVariant &)
{
    return MyCondition::CondUnknown;
}

QDataStream &QDummyIo::serializeParam(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
    return QBaseIo::serializeParam(s);
}

QDataStream &QDummyIo::deSerializeParam(QDataStream &s)
{
    // If the version is not accepted, the base class parameters stay unread and unchanged.
    if (!MyIoParamStream::readVersion(s, "QDummyIo", getNameAndStatus(false)))
        return s;
    return QBaseIo::deSerializeParam(s);
}

void QDummyIo::resetStatus()
{
    m_statusReceived = false;
}
