#include "ParamObj/myethserviceitem.h"

#include <QDebug>

#include "containers/mycontainerstream.h"

namespace {
constexpr qint32 kMyEthServiceItemStreamVersion = 1;
}

MyEthServiceItem &MyEthServiceItem::operator=(const MyEthServiceItem &other)
{
    if (this == &other)
        return *this;
    m_serviceType = other.m_serviceType;
    m_protocol = other.m_protocol;
    m_port = other.m_port;
    m_address = other.m_address;
    return *this;
}

bool MyEthServiceItem::validateProtocol(quint8 raw, qint32 &protocol)
{
    switch (raw) {
    case 0:
    case 1:
    case 6:
    case 17:
        protocol = raw;
        return true;
    default:
        return false;
    }
}

bool MyEthServiceItem::validateServiceType(quint8 raw, qint32 &type)
{
    if (raw > 14 && raw != 255)
        return false;
    type = raw;
    return true;
}

bool MyEthServiceItem::operator==(const MyEthServiceItem &other) const
{
    return m_serviceType == other.m_serviceType && m_address == other.m_address && m_port == other.m_port
        && m_protocol == other.m_protocol;
}

void MyEthServiceItem::registerMetaTypes()
{
    if (QMetaType::type("MyEthServiceItem") != QMetaType::UnknownType)
        return;
    qRegisterMetaType<MyEthServiceItem>("MyEthServiceItem");
    MyContainerStream::registerStreamOperators<MyEthServiceItem>("MyEthServiceItem");
}

QDataStream &operator<<(QDataStream &s, const MyEthServiceItem &item)
{
    s << kMyEthServiceItemStreamVersion << item.m_serviceType << item.m_protocol << item.m_port << item.m_address;
    return s;
}

QDataStream &operator>>(QDataStream &s, MyEthServiceItem &item)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != kMyEthServiceItemStreamVersion) {
        qDebug() << "!! version of MyEthServiceItem not handled" << version;
        return s;
    }
    qint32 type = 0, protocol = 0;
    quint16 port = 0;
    QHostAddress address;
    s >> type >> protocol >> port >> address;
    // a cut entry keeps its values rather than Qt's zeros
    if (s.status() != QDataStream::Ok)
        return s;
    item.m_serviceType = type;
    item.m_protocol = protocol;
    item.m_port = port;
    item.m_address = address;
    return s;
}
