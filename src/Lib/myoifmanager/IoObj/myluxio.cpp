#include "IoObj/myluxio.h"

#include <QDebug>

#include "IoObj/myenvsensorvalue.h"

MyLuxIo::MyLuxIo(QBaseModule *module, quint8 index) : MyMeasuredIo(module, index, QBaseIoDefs::TypeLuxIo, "MyLuxIo") {}

MyLuxIo::~MyLuxIo() = default;

bool MyLuxIo::setLux(quint16 lux)
{
    if (m_statusReceived && lux == m_lux)
        return false;
    m_lux = lux;
    m_statusReceived = true;
    return true;
}

QString MyLuxIo::getStatusText() const
{
    if (!m_statusReceived)
        return QStringLiteral("- Lux");
    return QStringLiteral("%1 Lux").arg(m_lux);
}

MyCondition::ConditionResult MyLuxIo::isStatusMatches(MyCondition::EnumConditionAction action, const QVariant &value)
{
    if (value.userType() != QMetaType::QByteArray)
        return MyCondition::CondUnknown;
    if (!m_statusReceived) {
        qDebug() << "Lux not updated yet";
        return MyCondition::CondUnknown;
    }
    double low = 0;
    double high = 0;
    if (!MyEnvSensorValue::luxBounds(value, action, &low, &high))
        return MyCondition::CondUnknown;
    // whole lux: equal means equal
    return MyEnvSensorValue::compare(action, m_lux, low, high, 0);
}

void MyLuxIo::resetStatus()
{
    m_statusReceived = false;
    m_lux = 0;
}
