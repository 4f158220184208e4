#include "ParamObj/myparambasemodbusmodule.h"

#include <QDebug>
#include <algorithm>


namespace {
constexpr qint32 kMyParamBaseModbusModuleStreamVersion = 1;
} // namespace

MyParamBaseModbusModule::MyParamBaseModbusModule(const MyParamBaseModbusModule &other)
    : QBaseParam(other), m_slaveId(other.m_slaveId), m_registerValues(other.m_registerValues),
      m_comConfig(other.m_comConfig)
{
}

MyParamBaseModbusModule &MyParamBaseModbusModule::operator=(const MyParamBaseModbusModule &other)
{
    if (this != &other) {
        m_slaveId = other.m_slaveId;
        m_registerValues = other.m_registerValues;
        m_comConfig = other.m_comConfig;
    }
    return *this;
}

int MyParamBaseModbusModule::getRegisterValue(MyModbusRegItem::EnumModbusRegType type, quint16 address) const
{
    const auto it = m_registerValues.constFind(qMakePair(type, address));
    return it == m_registerValues.constEnd() ? -1 : int(it.value());
}

void MyParamBaseModbusModule::setRegisterValue(MyModbusRegItem::EnumModbusRegType type, quint16 address,
                                               quint16 value)
{
    m_registerValues.insert(qMakePair(type, address), value);
}

// Every field counts: comparing the slave ids alone would let an edited line
// or register table pass as unchanged.
bool MyParamBaseModbusModule::operator==(const MyParamBaseModbusModule &other) const
{
    return m_slaveId == other.m_slaveId && m_registerValues == other.m_registerValues
        && m_comConfig == other.m_comConfig;
}

QDataStream &operator<<(QDataStream &s, const MyParamBaseModbusModule &p)
{
    s << kMyParamBaseModbusModuleStreamVersion << qint16(p.m_slaveId) << qint32(p.m_registerValues.size());
    // ascending (type, address), so that equal records write equal bytes
    QList<MyParamBaseModbusModule::RegisterKey> keys = p.m_registerValues.keys();
    std::sort(keys.begin(), keys.end());
    for (const auto &key : qAsConst(keys))
        s << quint8(key.first) << qint16(key.second) << qint16(p.m_registerValues.value(key));
    s << p.m_comConfig;
    return s;
}

QDataStream &operator>>(QDataStream &s, MyParamBaseModbusModule &p)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "Unable to extract version of MyParamBaseModbusModule param !!";
        return s;
    }
    if (version != kMyParamBaseModbusModuleStreamVersion) {
        qDebug() << "!! version of MyParamBaseModbusModule not handled" << version;
        return s;
    }
    qint16 slaveId = 0;
    s >> slaveId;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "Unable to extract version of MyParamBaseModbusModule param idSlave!!";
        return s;
    }
    p.m_slaveId = quint16(slaveId);
    qint32 count = 0;
    s >> count;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "Unable to extract version of MyParamBaseModbusModule param registerCount!!";
        return s;
    }
    // Nothing is reserved for the count: a count beyond the stream simply ends
    // at its end, keeping the entries read before.
    for (qint32 i = 0; i < count; ++i) {
        quint8 rawType = 0;
        qint16 address = 0;
        qint16 value = 0;
        s >> rawType >> address >> value;
        if (s.status() != QDataStream::Ok) {
            qWarning() << "Unable to extract version of MyParamBaseModbusModule param register and value!!";
            return s;
        }
        bool ok = false;
        const auto type = MyModbusRegItem::validateRegisterType(rawType, &ok);
        if (!ok) {
            qWarning() << "Unable to extract version of MyParamBaseModbusModule param register and value!!";
            s.setStatus(QDataStream::ReadCorruptData);
            return s;
        }
        p.m_registerValues.insert(qMakePair(type, quint16(address)), quint16(value));
    }
    MyModbusComConfigItem config;
    s >> config;
    if (s.status() == QDataStream::Ok)
        p.m_comConfig = config;
    return s;
}
