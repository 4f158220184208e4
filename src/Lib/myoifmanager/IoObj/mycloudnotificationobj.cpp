#include "containers/mycontainerstream.h"
#include "IoObj/mycloudnotificationobj.h"

#include <QDebug>

#include "Tools/mystreamlist.h"

MyCloudNotificationObj::MyCloudNotificationObj()
    : m_icon(QStringLiteral(":/Icons/NotifIco"))
{
}

MyCloudNotificationObj &MyCloudNotificationObj::operator=(const MyCloudNotificationObj &other)
{
    m_message = other.m_message;
    m_title = other.m_title;
    m_name = other.m_name;
    m_pushEnabled = other.m_pushEnabled;
    m_mailEnabled = other.m_mailEnabled;
    m_smsEnabled = other.m_smsEnabled;
    m_index = other.m_index;
    return *this;
}

bool MyCloudNotificationObj::operator==(const MyCloudNotificationObj &other) const
{
    return m_name == other.m_name && m_message == other.m_message && m_title == other.m_title &&
           m_pushEnabled == other.m_pushEnabled && m_mailEnabled == other.m_mailEnabled &&
           m_smsEnabled == other.m_smsEnabled && m_index == other.m_index;
}

void MyCloudNotificationObj::registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<MyCloudNotificationObj>("MyCloudNotificationObj");
        qRegisterMetaType<MyCloudNotificationObj *>("MyCloudNotificationObj *");
        qRegisterMetaType<const MyCloudNotificationObj *>("const MyCloudNotificationObj *");
        qRegisterMetaType<QSharedPointer<MyCloudNotificationObj>>("QSharedPointer<MyCloudNotificationObj>");
        qRegisterMetaType<QList<MyCloudNotificationObj>>("QList<MyCloudNotificationObj>");
        qRegisterMetaType<QList<MyCloudNotificationObj *>>("QList<MyCloudNotificationObj *>");
        qRegisterMetaType<QList<QSharedPointer<MyCloudNotificationObj>>>(
            "QList<QSharedPointer<MyCloudNotificationObj>>");
        MyContainerStream::registerStreamOperators<MyCloudNotificationObj>("MyCloudNotificationObj");
        MyContainerStream::registerListStreamOperators<MyCloudNotificationObj>("QList<MyCloudNotificationObj>");
        return true;
    }();
    Q_UNUSED(registered)
}

QDataStream &operator<<(QDataStream &s, const MyCloudNotificationObj &v)
{
    s << MyCloudNotificationObj::kStreamVersion << v.m_name << v.m_title << v.m_message
      << qint8(v.m_pushEnabled ? 1 : 0) << qint8(v.m_mailEnabled ? 1 : 0) << qint8(v.m_smsEnabled ? 1 : 0)
      << qint32(v.m_index);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyCloudNotificationObj &v)
{
    qint32 version = 0;
    s >> version;
    if (version != MyCloudNotificationObj::kStreamVersion) {
        qDebug() << "Version of MyCloudNotificationObj not handled" << version;
        return s;
    }
    QString name;
    QString title;
    QString message;
    qint8 push = 0;
    qint8 mail = 0;
    qint8 sms = 0;
    qint32 index = 0;
    s >> name >> title >> message >> push >> mail >> sms >> index;
    v.m_name = name;
    v.m_title = title;
    v.m_message = message;
    v.m_pushEnabled = push != 0;
    v.m_mailEnabled = mail != 0;
    v.m_smsEnabled = sms != 0;
    v.m_index = index;
    return s;
}

QDataStream &operator<<(QDataStream &s, const QList<MyCloudNotificationObj> &list)
{
    return MyStreamList::write(s, list);
}

QDataStream &operator>>(QDataStream &s, QList<MyCloudNotificationObj> &list)
{
    // version, three empty texts, three flags, index
    return MyStreamList::read(s, list, 4 + 3 * 4 + 3 + 4);
}
