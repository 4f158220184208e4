#include "IoObj/myonoffledio.h"

#include <QDebug>

#include "IoObj/myioparamstream.h"

MyOnOffLedIo::MyOnOffLedIo(QBaseModule *parent, quint8 ioIndex, const char *className)
    : QBaseIo(parent, ioIndex), m_className(className)
{
}

MyOnOffLedIo::~MyOnOffLedIo() = default;

void MyOnOffLedIo::addOnOffConditionActions()
{
    addConditionActions({MyCondition::CondOn, MyCondition::CondOff}, m_typeIo);
}

bool MyOnOffLedIo::setStatus(bool on)
{
    const quint8 state = on ? 1 : 0;
    const bool changed = state != m_state || !isStatusReceived();
    m_state = state;
    setStatusReceived(true);
    return changed;
}

bool MyOnOffLedIo::isStatusOn() const { return m_state != 0; }
QString MyOnOffLedIo::getStatusText() const { return QString(); }

MyCondition::ConditionResult MyOnOffLedIo::isStatusMatches(MyCondition::EnumConditionAction action, const QVariant &)
{
    switch (action) {
    case MyCondition::CondOn:
        return m_state ? MyCondition::CondMet : MyCondition::CondNotMet;
    case MyCondition::CondOff:
        return m_state ? MyCondition::CondNotMet : MyCondition::CondMet;
    default:
        qWarning().noquote() << "Action" << int(action) << QStringLiteral("not handled for %1").arg(QLatin1String(m_className));
        return MyCondition::CondUnknown;
    }
}

QDataStream &MyOnOffLedIo::serializeParam(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
    return QBaseIo::serializeParam(s);
}

QDataStream &MyOnOffLedIo::deSerializeParam(QDataStream &s)
{
    if (!MyIoParamStream::readVersion(s, m_className, getName()))
        return s;
    return QBaseIo::deSerializeParam(s);
}

void MyOnOffLedIo::resetStatus()
{
    m_state = 0;
    setStatusReceived(false);
}
