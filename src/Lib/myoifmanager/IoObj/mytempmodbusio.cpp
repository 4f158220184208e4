#include "IoObj/mytempmodbusio.h"

#include <QDebug>
#include <cmath>

#include "IoObj/myioparamstream.h"
#include "ParamObj/qparamsensor.h"
#include "globalclass/mytempprofileitem.h"

namespace {
constexpr qint32 kMyTempModbusIoStreamVersion = 1;

// tenths of a degree, truncated toward zero
qint64 tenths(double value)
{
    return qint64(std::trunc(value * 10.0));
}

bool profileFits(const QHash<int, QExplicitlySharedDataPointer<MyTempProfileItem>> &list, int key, qint64 step)
{
    const auto profile = list.value(key);
    if (!profile)
        return true;
    for (const MyTempPlageItem &plage : profile->getPlages()) {
        if (tenths(plage.getTemp()) % step != 0)
            return false;
    }
    return true;
}
} // namespace

MyTempModbusIo::MyTempModbusIo(QBaseModule *parent, quint8 ioIndex) : QTempIo(parent, ioIndex), MyBaseModbusIo(parent)
{
    MyTempModbusIo::getModbusConfig();
    m_ioSubType = 2;
    if (m_paramSensor) {
        m_deviceMaxHeatSetPoint = m_paramSensor->getMaxHeatSetPoint();
        m_deviceMinHeatSetPoint = m_paramSensor->getMinHeatSetPoint();
        m_deviceMaxCoolSetPoint = m_paramSensor->getMaxCoolSetPoint();
        m_deviceMinCoolSetPoint = m_paramSensor->getMinCoolSetPoint();
        m_deviceIncrement = m_paramSensor->getSetPointIncrement();
    }
}

void MyTempModbusIo::addMissingItem(Kind kind)
{
    if (!hasRegisterType(kind))
        setLuaModbusItem(defaultItem(kind));
}

void MyTempModbusIo::getModbusConfig()
{
    // items already there (from a file or a dialog) are kept
    addMissingItem(MyOvEnumBase::RegisterTemperature);
    if (m_setPointControl) {
        addMissingItem(MyOvEnumBase::RegisterSetpoint);
        addMissingItem(MyOvEnumBase::RegisterMode);
    }
    applyDefaultLuaConstants();
}

void MyTempModbusIo::setFlag(bool on)
{
    QTempIo::setFlag(on);
    if (m_setPointControl)
        getModbusConfig();
}

QList<MyBaseModbusIo::Kind> MyTempModbusIo::getDataKinds() const
{
    return {MyOvEnumBase::RegisterTemperature, MyOvEnumBase::RegisterSetpoint, MyOvEnumBase::RegisterMode};
}

bool MyTempModbusIo::isDataReadable(const Kind &k) const
{
    return kindAnswer("MyTempModbusIo", k, k >= 1 && k <= 4, true);
}

bool MyTempModbusIo::isDataWritable(const Kind &k) const
{
    return kindAnswer("MyTempModbusIo", k, k >= 1 && k <= 4, k == 2 || k == 3);
}

double MyTempModbusIo::roundToIncrement(const double &value, const double &step)
{
    return step * std::round(value / step);   // std::round: halves away from zero
}

bool MyTempModbusIo::setDeviceIncrement(double step)
{
    if (!std::isfinite(step) || step <= 0.0) {
        qWarning() << "Device set-point step" << step << "refused: it must be above 0";
        return false;
    }
    m_deviceIncrement = step;
    if (m_paramSensor)
        m_paramSensor->setSetPointIncrement(roundToIncrement(m_paramSensor->getSetPointIncrement(), step));
    return true;
}

void MyTempModbusIo::setDeviceMinHeatSetPoint(double value)
{
    m_deviceMinHeatSetPoint = value;
    if (m_paramSensor && (!m_setPointControl || m_paramSensor->getMinHeatSetPoint() < value))
        m_paramSensor->setMinHeatSetPoint(value);
}

void MyTempModbusIo::setDeviceMaxHeatSetPoint(double value)
{
    m_deviceMaxHeatSetPoint = value;
    if (m_paramSensor && (!m_setPointControl || m_paramSensor->getMaxHeatSetPoint() > value))
        m_paramSensor->setMaxHeatSetPoint(value);
}

void MyTempModbusIo::setDeviceMinCoolSetPoint(double value)
{
    m_deviceMinCoolSetPoint = value;
    if (m_paramSensor && (!m_setPointControl || m_paramSensor->getMinCoolSetPoint() < value))
        m_paramSensor->setMinCoolSetPoint(value);
}

void MyTempModbusIo::setDeviceMaxCoolSetPoint(double value)
{
    m_deviceMaxCoolSetPoint = value;
    if (m_paramSensor && (!m_setPointControl || m_paramSensor->getMaxCoolSetPoint() > value))
        m_paramSensor->setMaxCoolSetPoint(value);
}

double MyTempModbusIo::getMinHeatSetPointLimit() const
{
    return (m_setPointControl || !m_paramSensor) ? m_deviceMinHeatSetPoint : m_paramSensor->getMinHeatSetPoint();
}

double MyTempModbusIo::getMaxHeatSetPointLimit() const
{
    return (m_setPointControl || !m_paramSensor) ? m_deviceMaxHeatSetPoint : m_paramSensor->getMaxHeatSetPoint();
}

double MyTempModbusIo::getMinCoolSetPointLimit() const
{
    return (m_setPointControl || !m_paramSensor) ? m_deviceMinCoolSetPoint : m_paramSensor->getMinCoolSetPoint();
}

double MyTempModbusIo::getMaxCoolSetPointLimit() const
{
    return (m_setPointControl || !m_paramSensor) ? m_deviceMaxCoolSetPoint : m_paramSensor->getMaxCoolSetPoint();
}

bool MyTempModbusIo::getCurrentSetPoint(double *out) const
{
    if (!out)
        return false;
    switch (m_modeRegulation) {
    case MyOvEnum::ModeHeat:
        if (!m_heatingListComplete)
            return false;
        *out = getHeatSetPoint();
        return true;
    case MyOvEnum::ModeCool:
        if (!m_coolingListComplete)
            return false;
        *out = getCoolSetPoint();
        return true;
    case MyOvEnum::ModeMix:
        if (m_heatingListComplete) {
            *out = getHeatSetPoint();
            return true;
        }
        if (m_coolingListComplete) {
            *out = getCoolSetPoint();
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool MyTempModbusIo::isDeviceLimitsValid() const
{
    if (!m_paramSensor)
        return false;
    if (m_paramSensor->getMinHeatSetPoint() < m_deviceMinHeatSetPoint
        || m_paramSensor->getMinCoolSetPoint() < m_deviceMinCoolSetPoint
        || m_paramSensor->getMaxHeatSetPoint() > m_deviceMaxHeatSetPoint
        || m_paramSensor->getMaxCoolSetPoint() > m_deviceMaxCoolSetPoint)
        return false;
    const qint64 d = tenths(m_deviceIncrement);
    const qint64 p = tenths(m_paramSensor->getSetPointIncrement());
    return d != 0 && p % d == 0;
}

bool MyTempModbusIo::isTempInProfileValid() const
{
    const qint64 d = tenths(m_deviceIncrement);
    if (d == 0) {
        qDebug() << "Increment step is at 0";
        return false;
    }
    for (int key = 0; key < 8; ++key) {
        if (!profileFits(m_heatingListProfile, key, d) || !profileFits(m_coolingListProfile, key, d))
            return false;
    }
    return true;
}

QDataStream &MyTempModbusIo::serializeParam(QDataStream &s)
{
    s << kMyTempModbusIoStreamVersion << m_deviceIncrement << m_deviceMinHeatSetPoint << m_deviceMaxHeatSetPoint
      << m_deviceMinCoolSetPoint << m_deviceMaxCoolSetPoint;
    MyBaseModbusIo::serializeParam(s);
    return QTempIo::serializeParam(s);
}

QDataStream &MyTempModbusIo::deSerializeParam(QDataStream &s)
{
    if (!MyIoParamStream::readVersion(s, "MyTempModbusIo", getNameAndStatus(false)))
        return s;
    double values[5] = {0, 0, 0, 0, 0};
    for (double &v : values)
        s >> v;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "Unable to extract MyTempModbusIo" << getNameAndStatus(false) << "parameters in version"
                   << kMyTempModbusIoStreamVersion << "!!";
        return s;
    }
    // The device values are stored as saved: going through the setters with
    // the flag still false would copy them over the sensor's narrower limits
    // on every reopen. A step the setter refuses is refused here as well.
    if (std::isfinite(values[0]) && values[0] > 0.0)
        m_deviceIncrement = values[0];
    else
        qWarning() << "Device set-point step" << values[0] << "refused: it must be above 0";
    m_deviceMinHeatSetPoint = values[1];
    m_deviceMaxHeatSetPoint = values[2];
    m_deviceMinCoolSetPoint = values[3];
    m_deviceMaxCoolSetPoint = values[4];
    MyBaseModbusIo::deSerializeParam(s);
    return QTempIo::deSerializeParam(s);
}
