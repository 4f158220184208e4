#ifndef MYDYNDNSITEM_H
#define MYDYNDNSITEM_H

#include <QDataStream>
#include <QDebug>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QUrl>

// Dynamic DNS settings of an installation: an IP module keeps a provider's
// host name pointed at the installation's public address.
class MyDynDnsItem
{
    Q_GADGET
public:
    enum Service : qint32 { ServiceCustom = 0, ServiceDynDns = 1, ServiceNoIp = 2 };
    Q_ENUM(Service)

    MyDynDnsItem();
    MyDynDnsItem(const MyDynDnsItem &other) = default;
    MyDynDnsItem &operator=(const MyDynDnsItem &other) = default;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(const bool &enabled) { m_enabled = enabled; }
    Service getService() const { return m_service; }
    void setService(const Service &service) { m_service = service; }
    QString getUser() const { return m_user; }
    void setUser(const QString &user) { m_user = user; }
    QString getPassword() const { return m_password; }
    void setPassword(const QString &password) { m_password = password; }
    QString getAlias() const { return m_alias; }
    void setAlias(const QString &alias) { m_alias = alias; }
    QUrl getUpdateUrl() const { return m_updateUrl; }
    void setUpdateUrl(const QUrl &url) { m_updateUrl = url; }
    quint32 getModule() const { return m_module; }
    void setModule(const quint32 &serial) { m_module = serial; }

    // Account and host name set, and a known provider or an update address.
    bool isValid() const;

    static Service validateService(qint32 raw);
    static QString getServiceText(qint32 service);
    // In the order the settings dialog offers them.
    static QList<Service> getServiceList();
    static void registerMetaTypes();

    bool operator==(const MyDynDnsItem &other) const;
    bool operator!=(const MyDynDnsItem &other) const { return !(*this == other); }

    friend QDataStream &operator<<(QDataStream &s, const MyDynDnsItem &item);
    friend QDataStream &operator>>(QDataStream &s, MyDynDnsItem &item);
    // Never shows the password.
    friend QDebug operator<<(QDebug d, const MyDynDnsItem &item);

private:
    bool m_enabled = false;
    Service m_service = ServiceCustom;
    QString m_user;
    QString m_password;
    QString m_alias;
    QUrl m_updateUrl;
    quint32 m_module = 0;
};

Q_DECLARE_METATYPE(MyDynDnsItem)

#endif // MYDYNDNSITEM_H
