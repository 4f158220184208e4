/*
 * Holds the data of a web radio and moves it to and from a QDataStream. The cover stays compressed
 * in memory and in the stream, and getImage uncompresses it on each request for the plain form.
 * The stream holds a version, the name, the first url, the compressed cover and the second url,
 * and the reader has to follow that order. The first default construction registers the metatypes
 * and stream operators.
 */
#include "globalclass/mywebradioitem.h"
#include "containers/mycontainerstream.h"
#include "ovcompress.h"
#include "ovstream.h"

#include <QDebug>

MyWebradioItem::MyWebradioItem()
{
    registerMetaTypes();
}

MyWebradioItem::MyWebradioItem(const MyWebradioItem &other)
    : QSharedData(), m_name(other.m_name), m_url(other.m_url), m_image(other.m_image),
      m_secondUrl(other.m_secondUrl)
{
}

// Only the four values are taken over; the reference count in the QSharedData base stays with this
// object.
MyWebradioItem &MyWebradioItem::operator=(const MyWebradioItem &other)
{
    m_name = other.m_name;
    m_url = other.m_url;
    m_image = other.m_image;
    m_secondUrl = other.m_secondUrl;
    return *this;
}

void MyWebradioItem::setImage(const QByteArray &image, bool alreadyCompressed)
{
    // With alreadyCompressed the bytes are stored unchecked, so the caller must pass data in
    // qCompress form.
    m_image = alreadyCompressed ? image : qCompress(image);
}

QByteArray MyWebradioItem::getImage(bool compressed) const
{
    // no cover is no compressed stream either
    if (compressed || m_image.isEmpty())
        return m_image;
    // The limit is 1 << 20, that is 1048576 bytes. The label built from the name is a temporary
    // that lives until the call has returned, so its pointer must not be kept beyond that.
    return OvCompress::uncompressBounded(m_image, kMaxCoverBytes,
                                         qPrintable(QStringLiteral("Cover of the web radio \"%1\"").arg(m_name)));
}

QString MyWebradioItem::getTypeName()
{
    // The same string as the name registered in registerMetaTypes; the two have to stay equal.
    return QStringLiteral("MyWebradioItem");
}

void MyWebradioItem::registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<MyWebradioItem>("MyWebradioItem");
        qRegisterMetaType<MyWebradioItem *>("MyWebradioItem *");
        qRegisterMetaType<const MyWebradioItem *>("const MyWebradioItem *");
        qRegisterMetaType<QSharedPointer<MyWebradioItem>>("QSharedPointer<MyWebradioItem>");
        qRegisterMetaType<QExplicitlySharedDataPointer<MyWebradioItem>>(
            "QExplicitlySharedDataPointer<MyWebradioItem>");
        qRegisterMetaType<QList<MyWebradioItem>>("QList<MyWebradioItem>");
        qRegisterMetaType<QList<MyWebradioItem *>>("QList<MyWebradioItem *>");
        qRegisterMetaType<QList<QSharedPointer<MyWebradioItem>>>("QList<QSharedPointer<MyWebradioItem>>");
        qRegisterMetaType<QList<QExplicitlySharedDataPointer<MyWebradioItem>>>(
            "QList<QExplicitlySharedDataPointer<MyWebradioItem>>");
        MyContainerStream::registerStreamOperators<MyWebradioItem>("MyWebradioItem");
        MyContainerStream::registerListStreamOperators<MyWebradioItem>("QList<MyWebradioItem>");
        return true;
    }();
    Q_UNUSED(registered)
}

QDataStream &operator<<(QDataStream &s, const MyWebradioItem &item)
{
    s << qint32(1) << item.m_name << item.m_url << item.m_image << item.m_secondUrl;
    return s;
}

QDataStream &operator>>(QDataStream &s, MyWebradioItem &item)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 1) {
        qDebug() << "!! version of MyWebradioItem not handled" << version;
        // the record's length is unknown: what follows cannot be read
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    QString name;
    QUrl url;
    QByteArray image;
    QUrl secondUrl;
    // There is no check between the reads because QDataStream keeps its first error status; the
    // single test below covers them together. The urls were written with the plain QUrl operator,
    // so readUrl has to take that format.
    s >> name;
    OvStream::readUrl(s, url);
    s >> image;
    OvStream::readUrl(s, secondUrl);
    if (s.status() != QDataStream::Ok)
        return s;
    item.m_name = name;
    item.m_url = url;
    item.m_image = image;
    item.m_secondUrl = secondUrl;
    return s;
}
