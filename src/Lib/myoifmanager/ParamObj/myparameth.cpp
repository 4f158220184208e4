#include "ParamObj/myparameth.h"

#include <QDebug>

#include "containers/mycontainerstream.h"

namespace {

constexpr qint32 kMyParamEthStreamVersion = 1;
// version, type, protocol (32-bit each), port, then at least the address's
// protocol byte (an unset address is that byte alone): the least one stored
// entry takes
constexpr qint64 kMyParamEthMinEntryBytes = 4 + 4 + 4 + 2 + 1;

void writeEthFields(QDataStream &s, quint8 timeout, qint32 options, const QString &password,
                    const QList<MyEthServiceItem> &services)
{
    s << timeout << options << password << quint32(services.size());
    for (const MyEthServiceItem &item : services)
        s << item;
}

// Qt's list form read by hand: the count is checked against the bytes left,
// so a corrupt count reserves nothing.
bool readServices(QDataStream &s, QList<MyEthServiceItem> &services)
{
    quint32 count = 0;
    s >> count;
    if (s.status() != QDataStream::Ok)
        return false;
    const QIODevice *device = s.device();
    if (device && !device->isSequential() && qint64(count) * kMyParamEthMinEntryBytes > device->bytesAvailable()) {
        s.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    for (quint32 i = 0; i < count; ++i) {
        MyEthServiceItem item;
        s >> item;
        if (s.status() != QDataStream::Ok)
            return false;
        services.append(item);
    }
    return true;
}

} // namespace

MyParamEth::MyParamEth()
{
    setParamTypeOv2(TableParam127);
    setParamType(PcParamEthernet);
    MyEthServiceItem session;
    session.setServiceType(8);
    session.setProtocol(17);
    session.setPort(17481);
    m_services.append(session);
}

MyParamEth::MyParamEth(const MyParamEth &other)
    : QBaseParam(other)
{
    setParamTypeOv2(TableParam127);
    setParamType(PcParamEthernet);
    *this = other;
}

MyParamEth &MyParamEth::operator=(const MyParamEth &other)
{
    if (this == &other)
        return *this;
    m_sessionTimeout = other.m_sessionTimeout;
    m_sessionOptions = other.m_sessionOptions;
    m_password = other.m_password;
    m_services = other.m_services;
    return *this;
}

MyParamEth::~MyParamEth() = default;

MyEthServiceItem MyParamEth::getServiceItem(qint32 serviceType) const
{
    for (const MyEthServiceItem &item : m_services) {
        if (item.getServiceType() == serviceType)
            return item;
    }
    return MyEthServiceItem();
}

void MyParamEth::setServiceItem(const MyEthServiceItem &item)
{
    for (MyEthServiceItem &current : m_services) {
        if (current.getServiceType() == item.getServiceType()) {
            current = item;
            return;
        }
    }
    m_services.append(item);
}

void MyParamEth::removeServiceItem(qint32 serviceType)
{
    for (int i = 0; i < m_services.size(); ++i) {
        if (m_services.at(i).getServiceType() == serviceType) {
            m_services.removeAt(i);
            return;
        }
    }
}

QByteArray MyParamEth::toByteArray() const
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    writeEthFields(s, m_sessionTimeout, m_sessionOptions, m_password, m_services);
    return bytes;
}

void MyParamEth::registerMetaTypes()
{
    MyEthServiceItem::registerMetaTypes();
    if (QMetaType::type("MyParamEth") != QMetaType::UnknownType)
        return;
    qRegisterMetaType<MyParamEth>("MyParamEth");
    MyContainerStream::registerStreamOperators<MyParamEth>("MyParamEth");
}

QDataStream &operator<<(QDataStream &s, const MyParamEth &p)
{
    s << kMyParamEthStreamVersion;
    writeEthFields(s, p.m_sessionTimeout, p.m_sessionOptions, p.m_password, p.m_services);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyParamEth &p)
{
    qint32 version = 0;
    quint8 timeout = 0;
    qint32 options = 0;
    QString password;
    QList<MyEthServiceItem> services;
    // every version carries the version-1 layout, so it is always consumed
    s >> version >> timeout >> options >> password;
    if (s.status() != QDataStream::Ok || !readServices(s, services))
        return s;   // a cut stream leaves the record as it was
    if (version != kMyParamEthStreamVersion) {
        qDebug() << "!! version of MyParamEth not handled" << version;
        return s;
    }
    p.m_sessionTimeout = timeout;
    p.m_sessionOptions = options;
    p.m_password = password;
    for (const MyEthServiceItem &item : services)
        p.setServiceItem(item);
    return s;
}
