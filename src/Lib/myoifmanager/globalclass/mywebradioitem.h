#ifndef MYWEBRADIOITEM_H
#define MYWEBRADIOITEM_H

#include <QByteArray>
#include <QDataStream>
#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSharedData>
#include <QSharedPointer>
#include <QString>
#include <QUrl>

// One internet radio offered on the touch screens. Editors change the item
// in place through an explicitly shared pointer.
class MyWebradioItem : public QSharedData
{
    Q_GADGET
public:
    MyWebradioItem();
    MyWebradioItem(const MyWebradioItem &other);
    MyWebradioItem &operator=(const MyWebradioItem &other);

    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QUrl getUrl() const { return m_url; }
    void setUrl(const QUrl &url) { m_url = url; }
    QUrl getSecondUrl() const { return m_secondUrl; }
    void setSecondUrl(const QUrl &url) { m_secondUrl = url; }

    // The largest cover uncompressed: far above the 20 kB a cover file may
    // have; a cover that announces more is not uncompressed (empty).
    static constexpr int kMaxCoverBytes = 1 << 20;

    // The cover image is always kept in qCompress form.
    void setImage(const QByteArray &image, bool alreadyCompressed);
    QByteArray getImage(bool compressed) const;

    // Name under which the file reader picks these records.
    static QString getTypeName();
    static void registerMetaTypes();

    friend QDataStream &operator<<(QDataStream &s, const MyWebradioItem &item);
    friend QDataStream &operator>>(QDataStream &s, MyWebradioItem &item);

private:
    QString m_name;
    QUrl m_url;
    QByteArray m_image;
    QUrl m_secondUrl;
};

Q_DECLARE_METATYPE(MyWebradioItem)
Q_DECLARE_METATYPE(MyWebradioItem *)
Q_DECLARE_METATYPE(const MyWebradioItem *)
Q_DECLARE_METATYPE(QSharedPointer<MyWebradioItem>)
Q_DECLARE_METATYPE(QExplicitlySharedDataPointer<MyWebradioItem>)
Q_DECLARE_METATYPE(QList<MyWebradioItem *>)
Q_DECLARE_METATYPE(QList<QSharedPointer<MyWebradioItem>>)
Q_DECLARE_METATYPE(QList<QExplicitlySharedDataPointer<MyWebradioItem>>)

#endif // MYWEBRADIOITEM_H
