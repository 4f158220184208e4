/*
 * Sets up an IR emitter output and keeps its ordered list of codes; the stream methods put a
 * version ahead of the base class's parameters, and a status condition is answered with "unknown"
 * whatever it asks.
 */
#include "IoObj/qiremitio.h"

#include "IoObj/myioparamstream.h"

QIrEmitIo::QIrEmitIo(QBaseModule *parent, quint8 ioIndex) : QBaseIo(parent, ioIndex)
{
    m_typeIo = QBaseIoDefs::TypeIrEmitIo;
    m_ov2Type = 2;
}

MyCondition::ConditionResult QIrEmitIo::isStatusMatches(MyCondition::EnumConditionAction, const QVariant &)
{
    return MyCondition::CondUnknown;
}

QDataStream &QIrEmitIo::serializeParam(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
    return QBaseIo::serializeParam(s);
}

QDataStream &QIrEmitIo::deSerializeParam(QDataStream &s)
{
    if (!MyIoParamStream::readVersion(s, "QIrEmitIo", getNameAndStatus(false)))
        return s;
    return QBaseIo::deSerializeParam(s);
}

void QIrEmitIo::resetStatus()
{
    m_statusReceived = false;
}

MyCodeIrClass *QIrEmitIo::getIrCode(int index) const
{
    return index >= 0 && index < m_irCodes.size() ? m_irCodes.at(index) : nullptr;
}

void QIrEmitIo::addIrCode(MyCodeIrClass *code)
{
    // Null and already listed codes are dropped silently, so no two indexes give the same code.
    if (code && !m_irCodes.contains(code))
        m_irCodes.append(code);
}
