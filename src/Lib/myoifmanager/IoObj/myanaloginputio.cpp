#include "IoObj/myanaloginputio.h"

#include <QDebug>
#include <cmath>

#include "IoObj/myioparamstream.h"
#include "ovstream.h"

namespace {
constexpr float kEpsilon = 0.001f;
} // namespace

MyAnalogInputIo::MyAnalogInputIo(QBaseModule *parent, quint8 ioIndex)
    : MyValueInputIo(parent, ioIndex, QBaseIoDefs::TypeAnalogInputIo, QStringLiteral(":/Icons/InAnalogIco"))
{
}

MyAnalogInputIo::~MyAnalogInputIo() = default;

void MyAnalogInputIo::setScreenScale(const float &low, const float &high, const MyOvEnum::ScreenScaleRangeType &lowType,
                                     const MyOvEnum::ScreenScaleRangeType &middleType,
                                     const MyOvEnum::ScreenScaleRangeType &highType)
{
    m_scale.set(low, high, lowType, middleType, highType);
}

bool MyAnalogInputIo::setAnalogValue(float value)
{
    if (m_statusReceived && std::fabs(m_analogValue - value) < kEpsilon)
        return false;
    m_analogValue = value;
    m_statusReceived = true;
    return true;
}

bool MyAnalogInputIo::hasPercentScale() const
{
    return std::fabs(m_maximum - m_minimum) >= kEpsilon;
}

int MyAnalogInputIo::getPercent() const
{
    if (!hasPercentScale())
        return 0;
    return int((m_analogValue - m_minimum) * 100.0f / (m_maximum - m_minimum));
}

QString MyAnalogInputIo::getStatusText() const
{
    QString text = QString::number(double(m_analogValue), 'f', 3) + m_unit;
    if (hasPercentScale())
        text += QStringLiteral(" (%1%)").arg(getPercent());
    return text;
}

MyCondition::ConditionResult MyAnalogInputIo::isStatusMatches(MyCondition::EnumConditionAction action,
                                                              const QVariant &value)
{
    if (!MyValueCondition::isValueAction(action)) {
        qWarning() << "Action" << int(action) << "not handled for MyAnalogInputIo";
        return MyCondition::CondUnknown;
    }
    return MyValueCondition::match(action, value, m_analogValue);
}

QDataStream &MyAnalogInputIo::serializeParam(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
    s << m_minimum << m_maximum;
    OvStream::writeUtf8(s, m_unit);
    s << m_scale.low << m_scale.high;
    m_scale.writeTypes(s);
    return QBaseIo::serializeParam(s);
}

QDataStream &MyAnalogInputIo::deSerializeParam(QDataStream &s)
{
    if (!MyIoParamStream::readVersion(s, "MyAnalogInputIo", getNameAndStatus(false)))
        return s;
    float v = 0;
    for (float *target : {&m_minimum, &m_maximum}) {
        s >> v;
        if (s.status() != QDataStream::Ok)
            return s;
        *target = v;
    }
    // the unit's length comes from the file: a count of no bytes (0 or
    // negative) is no unit, a count beyond the record ends the reading
    if (!OvStream::readUtf8(s, m_unit))
        return s;
    for (float *target : {&m_scale.low, &m_scale.high}) {
        s >> v;
        if (s.status() != QDataStream::Ok)
            return s;
        *target = v;
    }
    if (!m_scale.readTypes(s))
        return s;
    return QBaseIo::deSerializeParam(s);
}

void MyAnalogInputIo::resetStatus()
{
    m_statusReceived = false;
    m_analogValue = 0.0f;
}
