#include "IoObj/mypercentinputio.h"

#include <QDebug>

#include "IoObj/myioparamstream.h"

MyPercentInputIo::MyPercentInputIo(QBaseModule *parent, quint8 ioIndex)
    : MyValueInputIo(parent, ioIndex, QBaseIoDefs::TypePercentInputIo, QStringLiteral(":/Icons/InPercentIco"))
{
}

MyPercentInputIo::~MyPercentInputIo() = default;

void MyPercentInputIo::setScreenScale(const quint8 &low, const quint8 &high,
                                      const MyOvEnum::ScreenScaleRangeType &lowType,
                                      const MyOvEnum::ScreenScaleRangeType &middleType,
                                      const MyOvEnum::ScreenScaleRangeType &highType)
{
    m_scale.set(low, high, lowType, middleType, highType);
}

bool MyPercentInputIo::setPercentValue(quint8 value)
{
    if (m_statusReceived && value == m_percentValue)
        return false;
    m_percentValue = value;
    m_statusReceived = true;
    return true;
}

QString MyPercentInputIo::getStatusText() const
{
    return QStringLiteral("%1%").arg(m_percentValue);
}

MyCondition::ConditionResult MyPercentInputIo::isStatusMatches(MyCondition::EnumConditionAction action,
                                                               const QVariant &value)
{
    if (!MyValueCondition::isValueAction(action)) {
        qWarning() << "Action" << int(action) << "not handled for MyPercentInputIo";
        return MyCondition::CondUnknown;
    }
    return MyValueCondition::match(action, value, m_percentValue);
}

QDataStream &MyPercentInputIo::serializeParam(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
    s << qint8(m_scale.low) << qint8(m_scale.high);
    m_scale.writeTypes(s);
    return QBaseIo::serializeParam(s);
}

QDataStream &MyPercentInputIo::deSerializeParam(QDataStream &s)
{
    if (!MyIoParamStream::readVersion(s, "MyPercentInputIo", getNameAndStatus(false)))
        return s;
    for (quint8 *target : {&m_scale.low, &m_scale.high}) {
        qint8 v = 0;
        s >> v;
        if (s.status() != QDataStream::Ok)
            return s;
        *target = quint8(v);
    }
    if (!m_scale.readTypes(s))
        return s;
    return QBaseIo::deSerializeParam(s);
}

void MyPercentInputIo::resetStatus()
{
    m_statusReceived = false;
    m_percentValue = 0;
}
