#include "ParamObj/mydyndnsitem.h"
#include "containers/mycontainerstream.h"
#include "ovstream.h"

MyDynDnsItem::MyDynDnsItem()
{
    registerMetaTypes();
}

bool MyDynDnsItem::isValid() const
{
    if (m_user.isEmpty() || m_password.isEmpty() || m_alias.isEmpty())
        return false;
    return m_service != ServiceCustom || !m_updateUrl.isEmpty();
}

MyDynDnsItem::Service MyDynDnsItem::validateService(qint32 raw)
{
    switch (raw) {
    case ServiceDynDns:
    case ServiceNoIp:
        return Service(raw);
    default:
        return ServiceCustom;
    }
}

QString MyDynDnsItem::getServiceText(qint32 service)
{
    switch (service) {
    case ServiceCustom: return QStringLiteral("Custom");
    case ServiceDynDns: return QStringLiteral("DynDNS (dyn.com)");
    case ServiceNoIp: return QStringLiteral("No-IP (noip.com)");
    default: return QStringLiteral("Unkown");
    }
}

QList<MyDynDnsItem::Service> MyDynDnsItem::getServiceList()
{
    return {ServiceNoIp, ServiceDynDns, ServiceCustom};
}

void MyDynDnsItem::registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<MyDynDnsItem>("MyDynDnsItem");
        qRegisterMetaType<MyDynDnsItem::Service>("MyDynDnsItem::Service");
        MyContainerStream::registerStreamOperators<MyDynDnsItem>("MyDynDnsItem");
        return true;
    }();
    Q_UNUSED(registered)
}

bool MyDynDnsItem::operator==(const MyDynDnsItem &other) const
{
    return m_enabled == other.m_enabled && m_service == other.m_service && m_user == other.m_user
           && m_password == other.m_password && m_alias == other.m_alias
           && m_updateUrl == other.m_updateUrl && m_module == other.m_module;
}

QDataStream &operator<<(QDataStream &s, const MyDynDnsItem &item)
{
    s << qint32(1) << item.m_enabled << qint32(item.m_service) << item.m_user << item.m_password
      << item.m_alias << item.m_updateUrl << qint32(item.m_module);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyDynDnsItem &item)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 1) {
        qDebug() << "!! version of MyDynDnsItem not handled" << version;
        // the record's length is unknown: what follows cannot be read
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    bool enabled = false;
    qint32 service = 0;
    QString user, password, alias;
    QUrl url;
    qint32 module = 0;
    s >> enabled >> service >> user >> password >> alias;
    OvStream::readUrl(s, url);
    s >> module;
    if (s.status() != QDataStream::Ok)
        return s;
    item.m_enabled = enabled;
    item.m_service = MyDynDnsItem::validateService(service);
    item.m_user = user;
    item.m_password = password;
    item.m_alias = alias;
    item.m_updateUrl = url;
    item.m_module = quint32(module);
    return s;
}

QDebug operator<<(QDebug d, const MyDynDnsItem &item)
{
    QDebugStateSaver saver(d);
    d.nospace().noquote() << "Enabled:" << (item.m_enabled ? "true" : "false")
                          << ", Service:" << int(item.m_service) << ", User:" << item.m_user
                          << ", alias:" << item.m_alias << ",Update URL:" << item.m_updateUrl.toString()
                          << ",Module:" << QStringLiteral("0x%1").arg(item.m_module, 8, 16, QLatin1Char('0'));
    return d;
}
