#ifndef MYPARAMETH_H
#define MYPARAMETH_H

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QString>

#include "ParamObj/myethserviceitem.h"
#include "ParamObj/qbaseparam.h"

// Session settings an Ethernet module applies to its clients and its list
// of network endpoints, at most one per service type.
class MyParamEth : public QBaseParam
{
public:
    enum SessionOption : qint32 { SessionsEnabled = 1, NoTimeout = 2, ExclusiveSession = 4 };

    MyParamEth();
    MyParamEth(const MyParamEth &other);
    MyParamEth &operator=(const MyParamEth &other);
    ~MyParamEth() override;

    void setSessionTimeout(const quint8 &minutes) { m_sessionTimeout = minutes; }
    const quint8 &getSessionTimeout() const { return m_sessionTimeout; }
    void setSessionOptions(const qint32 &options) { m_sessionOptions = options; }
    const qint32 &getSessionOptions() const { return m_sessionOptions; }
    // The password clients give; it is kept out of every log line.
    void setPassword(const QString &password) { m_password = password; }
    const QString &getPassword() const { return m_password; }

    const QList<MyEthServiceItem> &getServiceItems() const { return m_services; }
    // The first entry of the type, else a default entry.
    MyEthServiceItem getServiceItem(qint32 serviceType) const;
    void setServiceItem(const MyEthServiceItem &item);
    void removeServiceItem(qint32 serviceType);

    QByteArray toByteArray() const;

    static void registerMetaTypes();

    friend QDataStream &operator<<(QDataStream &s, const MyParamEth &p);
    friend QDataStream &operator>>(QDataStream &s, MyParamEth &p);

private:
    quint8 m_sessionTimeout = 10;
    qint32 m_sessionOptions = SessionsEnabled | ExclusiveSession;
    QString m_password;
    QList<MyEthServiceItem> m_services;
};

Q_DECLARE_METATYPE(MyParamEth)

#endif // MYPARAMETH_H
