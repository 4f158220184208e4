#include "IoObj/mymeasuredio.h"

#include <QDebug>

#include "IoObj/myenvsensorvalue.h"
#include "IoObj/myioparamstream.h"

MyMeasuredIo::MyMeasuredIo(QBaseModule *module, quint8 index, QBaseIoDefs::TypeIo type, const char *className)
    : QBaseIo(module, index), m_className(className)
{
    m_typeIo = type;
    m_ov2Type = 1;
    m_memoAllowed = false;
    m_restoreAllowed = false;
    m_simulationAllowed = false;
    m_sceneAllowed = false;
    m_conditionActions = MyEnvSensorValue::valueConditionActions(m_typeIo);
}

QDataStream &MyMeasuredIo::serializeParam(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
    return QBaseIo::serializeParam(s);
}

QDataStream &MyMeasuredIo::deSerializeParam(QDataStream &s)
{
    if (!MyIoParamStream::readVersion(s, m_className, getNameAndStatus(false)))
        return s;
    return QBaseIo::deSerializeParam(s);
}

MyMeasuredValueIo::MyMeasuredValueIo(QBaseModule *module, quint8 index, QBaseIoDefs::TypeIo type,
                                     const char *className, const char *unit, const char *notUpdatedMessage)
    : MyMeasuredIo(module, index, type, className), m_unit(unit), m_notUpdatedMessage(notUpdatedMessage)
{
}

bool MyMeasuredValueIo::storeValue(double value)
{
    if (!MyEnvSensorValue::isNewValue(m_value, value, m_statusReceived))
        return false;
    m_value = value;
    m_statusReceived = true;
    return true;
}

QString MyMeasuredValueIo::getStatusText() const
{
    if (!m_statusReceived)
        return QStringLiteral("-.- ") + QLatin1String(m_unit);
    return QString::number(m_value, 'f', 1) + QLatin1Char(' ') + QLatin1String(m_unit);
}

MyCondition::ConditionResult MyMeasuredValueIo::isStatusMatches(MyCondition::EnumConditionAction action,
                                                                const QVariant &value)
{
    if (value.userType() != QMetaType::QByteArray)
        return MyCondition::CondUnknown;
    if (!m_statusReceived) {
        qDebug() << m_notUpdatedMessage;
        return MyCondition::CondUnknown;
    }
    double low = 0;
    double high = 0;
    if (!MyEnvSensorValue::tenthBounds(value, action, &low, &high))
        return MyCondition::CondUnknown;
    return MyEnvSensorValue::compare(action, m_value, low, high, 0.1);
}

void MyMeasuredValueIo::resetStatus()
{
    m_statusReceived = false;
    m_value = 0;
}
