#include "globalclass/mycardaccessitem.h"
#include "containers/mycontainerstream.h"

#include <QMetaEnum>

#include <algorithm>

MyCardAccessItem::MyCardAccessItem()
{
    registerMetaTypes();
}

void MyCardAccessItem::registerMetaTypes()
{
    if (QMetaType::type("MyCardAccessItem") != QMetaType::UnknownType)
        return;
    qRegisterMetaType<MyCardAccessItem>("MyCardAccessItem");
    qRegisterMetaType<MyCardAccessItem *>();
    qRegisterMetaType<const MyCardAccessItem *>();
    qRegisterMetaType<QSharedPointer<MyCardAccessItem>>();
    qRegisterMetaType<QList<MyCardAccessItem>>();
    qRegisterMetaType<QList<MyCardAccessItem *>>();
    qRegisterMetaType<QList<QSharedPointer<MyCardAccessItem>>>();
    qRegisterMetaType<QList<QPair<MyCardAccessItem, QDateTime>>>();
    MyContainerStream::registerStreamOperators<MyCardAccessItem>("MyCardAccessItem");
    MyContainerStream::registerListStreamOperators<MyCardAccessItem>("QList<MyCardAccessItem>");
}

QByteArray MyCardAccessItem::getFullUuid() const
{
    QByteArray full;
    full.reserve(m_uuid.size() + 1);
    full.append(char(quint8(m_busSource)));
    full.append(m_uuid);
    return full;
}

QString MyCardAccessItem::getMaskedUuid() const
{
    // readers report the UUID as hexadecimal text; other bytes show as hex
    const bool text = !m_uuid.isEmpty() && std::all_of(m_uuid.cbegin(), m_uuid.cend(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
    const QByteArray digits = text ? m_uuid : m_uuid.toHex();
    return QStringLiteral("****") + QString::fromLatin1(digits.right(4)).toUpper();
}

bool MyCardAccessItem::validateBusSource(quint8 value, BusSource &out)
{
    switch (value) {
    case BusWire1:
    case BusWiegand:
        out = BusSource(value);
        return true;
    default:
        qDebug() << "Bad bus source" << int(value);
        return false;
    }
}

bool MyCardAccessItem::operator==(const MyCardAccessItem &other) const
{
    return m_uuid == other.m_uuid && m_name == other.m_name && m_busSource == other.m_busSource;
}

QDataStream &operator<<(QDataStream &s, const MyCardAccessItem &card)
{
    s << qint32(1);
    s << card.m_uuid << card.m_name << qint32(card.m_busSource);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyCardAccessItem &card)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 1) {
        qDebug() << "!! version of MyCardAccessItem not handled" << version;
        // The record's fields would be read as the next record's: stop here.
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    QByteArray uuid;
    QString name;
    qint32 source = 0;
    s >> uuid >> name >> source;
    if (s.status() != QDataStream::Ok)
        return s;
    MyCardAccessItem::BusSource validated = card.m_busSource;
    MyCardAccessItem::validateBusSource(quint8(source & 0xFF), validated);
    card.m_uuid = uuid;
    card.m_name = name;
    card.m_busSource = validated;
    return s;
}

QDebug operator<<(QDebug dbg, const MyCardAccessItem &card)
{
    QDebugStateSaver saver(dbg);
    const QMetaEnum e = QMetaEnum::fromType<MyCardAccessItem::BusSource>();
    const char *source = e.valueToKey(card.getBusSource());
    dbg.nospace() << "(" << "UUID:" << card.getMaskedUuid().toLatin1().constData() << ", name:" << card.getName()
                  << " " << (source ? source : "?") << ")";
    return dbg;
}
