#include "containers/mymodbusitems/mymodbuscomconfigitem.h"

#include <QDebug>

MyModbusComConfigItem::MyModbusComConfigItem()
{
    registerMetaTypes();
}

void MyModbusComConfigItem::registerMetaTypes()
{
    static const bool done = [] {
        MyModbusMetaType::registerValueType<MyModbusComConfigItem, kMinStreamBytes>("MyModbusComConfigItem");
        return true;
    }();
    Q_UNUSED(done)
}

MyModbusComConfigItem &MyModbusComConfigItem::operator=(const MyModbusComConfigItem &other)
{
    m_type = other.m_type;
    if (m_type == ConfigSerial)
        m_serialConfig = other.m_serialConfig;
    else if (m_type == ConfigTcp)
        m_tcpConfig = other.m_tcpConfig;
    return *this;
}

void MyModbusComConfigItem::setSerialConfig(const MyModbusSlaveSerialConfigItem &config)
{
    m_type = ConfigSerial;
    m_serialConfig = config;
}

void MyModbusComConfigItem::setTcpConfig(const MyModbusSlaveTcpConfigItem &config)
{
    m_type = ConfigTcp;
    m_tcpConfig = config;
}

const MyModbusSlaveSerialConfigItem &MyModbusComConfigItem::getSerialConfig() const
{
    if (m_type != ConfigSerial) {
        static const MyModbusSlaveSerialConfigItem defaults;
        qWarning() << "MyModbusComConfigItem::getSerialConfig() on a configuration of type" << int(m_type)
                   << "- default serial settings used";
        return defaults;
    }
    return m_serialConfig;
}

const MyModbusSlaveTcpConfigItem &MyModbusComConfigItem::getTcpConfig() const
{
    if (m_type != ConfigTcp) {
        static const MyModbusSlaveTcpConfigItem defaults;
        qWarning() << "MyModbusComConfigItem::getTcpConfig() on a configuration of type" << int(m_type)
                   << "- default TCP settings used";
        return defaults;
    }
    return m_tcpConfig;
}

MyModbusComConfigItem::ConfigType MyModbusComConfigItem::validateConfigType(const quint8 &value, bool *ok)
{
    const bool valid = value <= ConfigTcp;
    if (ok)
        *ok = valid;
    return valid ? ConfigType(value) : ConfigNone;
}

bool MyModbusComConfigItem::isSameSlave(const MyModbusComConfigItem &a, quint16 slaveA,
                                        const MyModbusComConfigItem &b, quint16 slaveB)
{
    if (slaveA != slaveB)
        return false;
    const bool tcpA = a.getConfigType() == ConfigTcp;
    const bool tcpB = b.getConfigType() == ConfigTcp;
    if (!tcpA && !tcpB)
        return true;
    // unit ids are per gateway: devices at other hosts or ports never clash
    return tcpA && tcpB && a.getTcpConfig().getHostAddress() == b.getTcpConfig().getHostAddress()
           && a.getTcpConfig().getPort() == b.getTcpConfig().getPort();
}

bool MyModbusComConfigItem::operator==(const MyModbusComConfigItem &other) const
{
    if (m_type != other.m_type)
        return false;
    if (m_type == ConfigSerial)
        return m_serialConfig == other.m_serialConfig;
    if (m_type == ConfigTcp)
        return m_tcpConfig == other.m_tcpConfig;
    return true;
}

QDataStream &operator<<(QDataStream &s, const MyModbusComConfigItem &v)
{
    s << qint32(1) << quint8(v.m_type);
    if (v.m_type == MyModbusComConfigItem::ConfigSerial)
        s << v.m_serialConfig;
    else if (v.m_type == MyModbusComConfigItem::ConfigTcp)
        s << v.m_tcpConfig;
    return s;
}

QDataStream &operator>>(QDataStream &s, MyModbusComConfigItem &v)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 1) {
        qWarning() << "!! version of MyModbusComConfigItem not handled" << version;
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    quint8 rawType = 0;
    s >> rawType;
    if (s.status() != QDataStream::Ok)
        return s;
    bool ok = false;
    const MyModbusComConfigItem::ConfigType type = MyModbusComConfigItem::validateConfigType(rawType, &ok);
    if (!ok) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    if (type == MyModbusComConfigItem::ConfigSerial) {
        MyModbusSlaveSerialConfigItem serial;
        s >> serial;
        if (s.status() != QDataStream::Ok)
            return s;
        v.m_serialConfig = serial;
    } else if (type == MyModbusComConfigItem::ConfigTcp) {
        MyModbusSlaveTcpConfigItem tcp;
        s >> tcp;
        if (s.status() != QDataStream::Ok)
            return s;
        v.m_tcpConfig = tcp;
    }
    // A record without a port keeps its inactive settings.
    v.m_type = type;
    return s;
}
