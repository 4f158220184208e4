#ifndef MYCLOUDNOTIFICATIONOBJ_H
#define MYCLOUDNOTIFICATIONOBJ_H

#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

// A message the installation sends through the cloud when a link fires: a
// push notification, an e-mail or a text message. An output object of the
// installation like a memo or a scene.
class MyCloudNotificationObj
{
public:
    static constexpr qint32 kStreamVersion = 1;

    MyCloudNotificationObj();
    MyCloudNotificationObj(const MyCloudNotificationObj &other) = default;
    // Copies everything but the icon.
    MyCloudNotificationObj &operator=(const MyCloudNotificationObj &other);

    const QString &getMessage() const { return m_message; }
    void setMessage(const QString &text) { m_message = text; }
    const QString &getTitle() const { return m_title; }
    void setTitle(const QString &text) { m_title = text; }
    const QString &getName() const { return m_name; }
    void setName(const QString &text) { m_name = text; }
    bool isPushEnabled() const { return m_pushEnabled; }
    void setPushEnabled(bool on) { m_pushEnabled = on; }
    bool isMailEnabled() const { return m_mailEnabled; }
    void setMailEnabled(bool on) { m_mailEnabled = on; }
    bool isSmsEnabled() const { return m_smsEnabled; }
    void setSmsEnabled(bool on) { m_smsEnabled = on; }
    QString getNodeIcon(bool = false) const { return m_icon; }
    // 1-based position in the installation's list, given when the file is
    // written; links refer to the notification by it.
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    // Compares everything but the icon.
    bool operator==(const MyCloudNotificationObj &other) const;
    bool operator!=(const MyCloudNotificationObj &other) const { return !(*this == other); }

    static void registerMetaTypes();

    friend QDataStream &operator<<(QDataStream &s, const MyCloudNotificationObj &v);
    friend QDataStream &operator>>(QDataStream &s, MyCloudNotificationObj &v);

private:
    QString m_message;
    QString m_title;
    QString m_name;
    bool m_pushEnabled = true;
    bool m_mailEnabled = false;
    bool m_smsEnabled = false;
    QString m_icon;
    int m_index = 0;
};

QDataStream &operator<<(QDataStream &s, const QList<MyCloudNotificationObj> &list);
QDataStream &operator>>(QDataStream &s, QList<MyCloudNotificationObj> &list);

Q_DECLARE_METATYPE(MyCloudNotificationObj)
Q_DECLARE_METATYPE(MyCloudNotificationObj *)
Q_DECLARE_METATYPE(const MyCloudNotificationObj *)
Q_DECLARE_METATYPE(QSharedPointer<MyCloudNotificationObj>)

#endif // MYCLOUDNOTIFICATIONOBJ_H
