/*
 * Switches off the memo, restore, simulation, condition and scene options of a plain input and
 * puts a version ahead of the base parameters in its stream.
 */
#include "IoObj/qsingleinputio.h"

#include "IoObj/myioparamstream.h"

QSingleInputIo::QSingleInputIo(QBaseModule *module, quint8 index)
    : QBaseIo(module, index)
{
    m_typeIo = QBaseIoDefs::TypeSingleInputIo;
    m_ov2Type = 1;
    m_memoAllowed = m_restoreAllowed = m_simulationAllowed = false;
    m_conditionAllowed = m_sceneAllowed = false;
}

MyCondition::ConditionResult QSingleInputIo::isStatusMatches(MyCondition::EnumConditionAction, const QVariant &)
{
    return MyCondition::CondUnknown;
}

QDataStream &QSingleInputIo::serializeParam(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
    return QBaseIo::serializeParam(s);
}

// A refused version leaves the base parameters unread, because their layout is known only once the
// version has been accepted.
QDataStream &QSingleInputIo::deSerializeParam(QDataStream &s)
{
    if (!MyIoParamStream::readVersion(s, "QSingleInputIo", getNameAndStatus(false)))
        return s;
    return QBaseIo::deSerializeParam(s);
}

void QSingleInputIo::resetStatus()
{
    m_statusReceived = false;
}
