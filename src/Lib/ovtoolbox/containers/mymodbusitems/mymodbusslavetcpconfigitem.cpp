#include "containers/mymodbusitems/mymodbusslavetcpconfigitem.h"

#include <QDebug>

#include "ovstream.h"

MyModbusSlaveTcpConfigItem::MyModbusSlaveTcpConfigItem()
{
    registerMetaTypes();
}

void MyModbusSlaveTcpConfigItem::registerMetaTypes()
{
    static const bool done = [] {
        MyModbusMetaType::registerValueType<MyModbusSlaveTcpConfigItem, kMinStreamBytes>(
            "MyModbusSlaveTcpConfigItem");
        return true;
    }();
    Q_UNUSED(done)
}

void MyModbusSlaveTcpConfigItem::setHostAddress(const QHostAddress &host)
{
    m_hostAddress = host;
}

void MyModbusSlaveTcpConfigItem::setPort(quint16 port)
{
    m_port = port;
}

bool MyModbusSlaveTcpConfigItem::operator==(const MyModbusSlaveTcpConfigItem &other) const
{
    return m_hostAddress == other.m_hostAddress && m_port == other.m_port;
}

QDataStream &operator<<(QDataStream &s, const MyModbusSlaveTcpConfigItem &v)
{
    s << qint32(1) << quint16(v.m_port);
    OvStream::writeUtf8(s, v.m_hostAddress.toString());
    return s;
}

QDataStream &operator>>(QDataStream &s, MyModbusSlaveTcpConfigItem &v)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 1) {
        qWarning() << "!! version of MyModbusSlaveTcpConfigItem not handled" << version;
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    quint16 port = 0;
    s >> port;
    QString host;
    if (s.status() != QDataStream::Ok || !OvStream::readUtf8(s, host))
        return s;
    // A text that is no address gives the null address.
    v.m_hostAddress = QHostAddress(host);
    v.m_port = port;
    return s;
}
