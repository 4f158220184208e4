#include "containers/myaceitem.h"
#include "containers/mycontainerstream.h"

namespace {
constexpr qint32 kAceItemStreamVersion = 2;
}

MyAceItem::MyAceItem()
{
    registerMetaTypes();
}

MyAceItem &MyAceItem::operator=(const MyAceItem &other)
{
    if (this != &other) {
        m_user = other.m_user;
        m_salt = other.m_salt;
        m_password = other.m_password;
        m_service = other.m_service;
    }
    return *this;
}

void MyAceItem::registerMetaTypes()
{
    if (QMetaType::type("MyAceItem") != QMetaType::UnknownType)
        return;
    qRegisterMetaType<MyAceItem>("MyAceItem");
    qRegisterMetaType<MyAceItem *>("MyAceItem*");
    qRegisterMetaType<const MyAceItem *>("const MyAceItem*");
    qRegisterMetaType<QSharedPointer<MyAceItem>>("QSharedPointer<MyAceItem>");
    qRegisterMetaType<QList<MyAceItem>>("QList<MyAceItem>");
    qRegisterMetaType<QList<MyAceItem *>>("QList<MyAceItem*>");
    qRegisterMetaType<QList<QSharedPointer<MyAceItem>>>("QList<QSharedPointer<MyAceItem>>");
    MyContainerStream::registerStreamOperators<MyAceItem>("MyAceItem");
    MyContainerStream::registerListStreamOperators<MyAceItem>("QList<MyAceItem>");
}

void MyAceItem::setPassword(const QByteArray &password, const QByteArray &salt)
{
    m_password = password;
    m_salt = salt;
}

bool MyAceItem::operator==(const MyAceItem &other) const
{
    return m_user == other.m_user && m_password == other.m_password && m_salt == other.m_salt
        && m_service == other.m_service;
}

QDataStream &operator<<(QDataStream &s, const MyAceItem &item)
{
    s << kAceItemStreamVersion << item.m_user << item.m_password << item.m_salt << item.m_service;
    return s;
}

QDataStream &operator>>(QDataStream &s, MyAceItem &item)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    QString user;
    QByteArray password, salt;
    qint32 service = 0;
    if (version == 1) {
        // Older accounts kept the typed password as text and had no salt.
        QString passwordText;
        s >> user >> passwordText >> service;
        password = passwordText.toLatin1();
    } else if (version == 2) {
        s >> user >> password >> salt >> service;
    } else {
        qWarning() << "!! version of MyAclItem not handled" << quint32(version);
        // The fields of an unknown version stay unread: what follows on the
        // stream cannot be read reliably.
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    if (s.status() != QDataStream::Ok)
        return s;
    item.m_user = user;
    item.m_password = password;
    item.m_salt = salt;
    item.m_service = service;
    return s;
}

QDebug operator<<(QDebug debug, const MyAceItem &item)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote();
    debug << "(User:" << item.m_user << ", service:"
          << QStringLiteral("0x%1").arg(quint32(item.m_service), 0, 16) << ")";
    return debug;
}
