/*
 * Copies, compares, streams and prints a record of an id, a text and a list of offsets. The
 * default constructor triggers the registration of the metatypes and stream operators, which runs
 * once per process. The two stream operators are a pair: version, id, text, offset count and then
 * the offsets, in the same order on both sides. Reading goes into locals first, so a failed read
 * leaves the target item as it was.
 */
#include "globalclass/mytextitem.h"
#include "containers/mycontainerstream.h"

#include "ovstream.h"

MyTextItem::MyTextItem()
{
    registerMetaTypes();
}

// Nothing is registered here: the first item of any chain of copies came from the default
// constructor. QSharedData() starts the new object's reference count at zero.
MyTextItem::MyTextItem(const MyTextItem &other)
    : QSharedData(), m_id(other.m_id), m_ov2Offsets(other.m_ov2Offsets), m_text(other.m_text)
{
}

MyTextItem &MyTextItem::operator=(const MyTextItem &other)
{
    // The QSharedData base is not assigned, because its count belongs to the holders of this
    // object and not to its contents.
    m_id = other.m_id;
    m_ov2Offsets = other.m_ov2Offsets;
    m_text = other.m_text;
    return *this;
}

void MyTextItem::addOv2Offset(int offset)
{
    if (!m_ov2Offsets.contains(offset))
        m_ov2Offsets.append(offset);
}

bool MyTextItem::operator==(const MyTextItem &other) const
{
    // The order of the offsets counts: 3, 9 is not equal to 9, 3.
    return m_id == other.m_id && m_ov2Offsets == other.m_ov2Offsets && m_text == other.m_text;
}

void MyTextItem::registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<MyTextItem>("MyTextItem");
        qRegisterMetaType<MyTextItem *>("MyTextItem *");
        qRegisterMetaType<QSharedPointer<MyTextItem>>("QSharedPointer<MyTextItem>");
        qRegisterMetaType<const MyTextItem *>("const MyTextItem *");
        qRegisterMetaType<QList<MyTextItem>>("QList<MyTextItem>");
        qRegisterMetaType<QList<MyTextItem *>>("QList<MyTextItem *>");
        qRegisterMetaType<QList<QSharedPointer<MyTextItem>>>("QList<QSharedPointer<MyTextItem>>");
        MyContainerStream::registerStreamOperators<MyTextItem>("MyTextItem");
        MyContainerStream::registerListStreamOperators<MyTextItem>("QList<MyTextItem>");
        return true;
    }();
    Q_UNUSED(registered)
}

QDataStream &operator<<(QDataStream &s, const MyTextItem &item)
{
    s << qint32(1) << qint32(item.m_id) << item.m_text << qint32(item.m_ov2Offsets.size());
    for (int offset : item.m_ov2Offsets)
        s << qint32(offset);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyTextItem &item)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 1) {
        qDebug() << "!! version of MyTextItem not handled" << version;
        // the record's length is unknown: what follows cannot be read
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    qint32 id = 0;
    QString text;
    qint32 count = 0;
    s >> id >> text >> count;
    // The 4 is the size in bytes of one streamed qint32 offset. The count is checked before it is
    // used to reserve memory and to run the loop.
    if (s.status() != QDataStream::Ok || !OvStream::checkCount(s, count, 4))
        return s;
    QList<int> offsets;
    offsets.reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        qint32 offset = 0;
        s >> offset;
        offsets.append(offset);
    }
    if (s.status() != QDataStream::Ok)
        return s;
    item.m_id = id;
    item.m_text = text;
    item.m_ov2Offsets = offsets;
    return s;
}

QDebug operator<<(QDebug d, const MyTextItem &item)
{
    QDebugStateSaver saver(d);
    // Example: id 7 with offsets 3 and 9 and the text Hall prints (ID:7, OV2Offset:(3, 9),
    // Text:"Hall").
    d.nospace() << "(" << "ID:" << item.m_id << ", OV2Offset:(";
    for (int i = 0; i < item.m_ov2Offsets.size(); ++i) {
        if (i > 0)
            d << ", ";
        d << item.m_ov2Offsets.at(i);
    }
    d << "), Text:" << item.m_text << ")";
    return d;
}
