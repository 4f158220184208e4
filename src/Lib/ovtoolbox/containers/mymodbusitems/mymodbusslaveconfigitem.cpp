/*
 * Keeps the configuration of one slave: its address, its communication settings and a list of IO
 * configurations. In the stream the address and the list size come first, then the list, then the
 * communication settings. Reading stores these parts step by step, so a failed read can leave a
 * partly filled item.
 */
#include "containers/mymodbusitems/mymodbusslaveconfigitem.h"

#include <QDebug>


MyModbusSlaveConfigItem::MyModbusSlaveConfigItem()
{
    registerMetaTypes();
}

void MyModbusSlaveConfigItem::registerMetaTypes()
{
    static const bool done = [] {
        MyModbusMetaType::registerValueType<MyModbusSlaveConfigItem, kMinStreamBytes>("MyModbusSlaveConfigItem");
        return true;
    }();
    Q_UNUSED(done)
}

void MyModbusSlaveConfigItem::setSlaveAddr(const MyModbusSlaveAddrItem &addr)
{
    m_slaveAddr = addr;
}

void MyModbusSlaveConfigItem::setComConfig(const MyModbusComConfigItem &config)
{
    m_comConfig = config;
}

void MyModbusSlaveConfigItem::setOvConfigs(const QList<MyModbusOvConfigItem> &configs)
{
    m_ovConfigs = configs;
}

void MyModbusSlaveConfigItem::addOvConfig(const MyModbusOvConfigItem &config)
{
    m_ovConfigs.append(config);
}

void MyModbusSlaveConfigItem::addOvConfigs(const QList<MyModbusOvConfigItem> &configs)
{
    m_ovConfigs.append(configs);
}

void MyModbusSlaveConfigItem::clearOvConfigs()
{
    m_ovConfigs.clear();
}

// The lists are compared position by position, so the same configurations in another order make
// two items unequal.
bool MyModbusSlaveConfigItem::operator==(const MyModbusSlaveConfigItem &other) const
{
    return m_slaveAddr == other.m_slaveAddr && m_ovConfigs == other.m_ovConfigs
        && m_comConfig == other.m_comConfig;
}

QDataStream &operator<<(QDataStream &s, const MyModbusSlaveConfigItem &v)
{
    s << qint32(1) << v.m_slaveAddr << qint32(v.m_ovConfigs.size());
    for (const MyModbusOvConfigItem &config : v.m_ovConfigs)
        s << config;
    s << v.m_comConfig;
    return s;
}

QDataStream &operator>>(QDataStream &s, MyModbusSlaveConfigItem &v)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 1) {
        qWarning() << "!! version of MyModbusSlaveConfigItem not handled" << version;
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    MyModbusSlaveAddrItem addr;
    qint32 count = 0;
    s >> addr >> count;
    if (s.status() != QDataStream::Ok)
        return s;
    // The old list is dropped only once the address and count were read, so an earlier failure
    // leaves v unchanged. Without the clear, reading into a used item would add to its old
    // configurations.
    v.m_slaveAddr = addr;
    v.m_ovConfigs.clear();
    // What was read before a failing configuration stays, as the writer's
    // configurations are independent of one another.
    for (qint32 i = 0; i < count; ++i) {
        MyModbusOvConfigItem config;
        s >> config;
        if (s.status() != QDataStream::Ok)
            return s;
        v.m_ovConfigs.append(config);   // copy construction keeps the IO of each
    }
    // These settings come last, so a failing configuration above returns before reaching them and
    // v keeps its earlier ones, as it does when this read itself fails.
    MyModbusComConfigItem comConfig;
    s >> comConfig;
    if (s.status() == QDataStream::Ok)
        v.m_comConfig = comConfig;
    return s;
}
