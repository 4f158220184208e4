#ifndef MYACEITEM_H
#define MYACEITEM_H

#include <QByteArray>
#include <QDataStream>
#include <QDebug>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

// One user account of a network module.
class MyAceItem {
public:
    MyAceItem();
    MyAceItem(const MyAceItem &other) = default;
    MyAceItem &operator=(const MyAceItem &other);

    // Registers the value and its pointer, shared-pointer and list forms with
    // their stream operators; does nothing once the type is known.
    static void registerMetaTypes();

    QString getUser() const { return m_user; }
    void setUser(const QString &user) { m_user = user; }
    QByteArray getPassword() const { return m_password; }
    QByteArray getSalt() const { return m_salt; }
    // The salt belongs to the password: they are always set together.
    void setPassword(const QByteArray &password, const QByteArray &salt);
    // Bit mask of the services the account may use; 0 is none.
    qint32 getService() const { return m_service; }
    void setService(qint32 service) { m_service = service; }

    bool operator==(const MyAceItem &other) const;
    bool operator!=(const MyAceItem &other) const { return !(*this == other); }

    friend QDataStream &operator<<(QDataStream &s, const MyAceItem &item);
    friend QDataStream &operator>>(QDataStream &s, MyAceItem &item);
    // Shows the user and the services only, never the password or the salt.
    friend QDebug operator<<(QDebug debug, const MyAceItem &item);

private:
    QString m_user;
    QByteArray m_salt;
    QByteArray m_password;
    qint32 m_service = 0;
};

Q_DECLARE_METATYPE(MyAceItem)
Q_DECLARE_METATYPE(MyAceItem *)
Q_DECLARE_METATYPE(const MyAceItem *)
Q_DECLARE_METATYPE(QSharedPointer<MyAceItem>)
Q_DECLARE_METATYPE(QList<MyAceItem>)
Q_DECLARE_METATYPE(QList<MyAceItem *>)
Q_DECLARE_METATYPE(QList<QSharedPointer<MyAceItem>>)

#endif // MYACEITEM_H
