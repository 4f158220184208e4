#include "myramfatitem.h"

#include <QDebug>

#include "ovbytes.h"

void MyRamFatItem::setFactorA(int factor)
{
    m_factorA = factor;
    m_size = qint64(m_factorA) * m_factorB;
}

void MyRamFatItem::setFactorB(int factor)
{
    m_factorB = factor;
    m_size = qint64(m_factorA) * m_factorB;
}

quint32 MyRamFatItem::clampIndex(quint32 count)
{
    return count > quint32(kUnsetIndex) ? quint32(kUnsetIndex) : count;
}

bool MyRamFatItem::parseRawList(QList<MyRamFatItem> &list, const QByteArray &raw)
{
    list.clear();
    if (raw.size() % kRawEntrySize != 0)
        return false;
    list.reserve(raw.size() / kRawEntrySize);
    for (int offset = 0; offset < raw.size(); offset += kRawEntrySize) {
        MyRamFatItem item;
        item.setIndex(int(clampIndex(quint32(list.size()))));
        item.setAddress(OvBytes::getBe<qint32>(raw, offset));
        item.setFactorB(OvBytes::getBe<quint16>(raw, offset + 4));
        item.setFactorA(OvBytes::getBe<quint16>(raw, offset + 6));
        list.append(item);
    }
    return true;
}

QList<MyRamFatItem> MyRamFatItem::fromRaw(const QByteArray &raw)
{
    QList<MyRamFatItem> list;
    if (!raw.isEmpty())
        parseRawList(list, raw);
    return list;
}

MyRamFatItem MyRamFatItem::findByIndex(const QList<MyRamFatItem> &list, int index)
{
    for (const MyRamFatItem &item : list)
        if (item.m_index == index)
            return item;
    return MyRamFatItem();
}

bool MyRamFatItem::operator==(const MyRamFatItem &other) const
{
    return m_index == other.m_index && m_address == other.m_address && m_factorA == other.m_factorA
        && m_factorB == other.m_factorB && m_size == other.m_size;
}

QDataStream &operator<<(QDataStream &s, const MyRamFatItem &item)
{
    s << qint32(1) << qint32(item.m_index) << qint32(item.m_address) << qint32(item.m_factorA)
      << qint32(item.m_factorB);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyRamFatItem &item)
{
    qint32 version = 0;
    s >> version;
    if (version != 1) {
        qDebug() << "!! version of MyRamFatItem not handled" << version;
        return s;
    }
    qint32 index = 0, address = 0, factorA = 0, factorB = 0;
    s >> index >> address >> factorA >> factorB;
    if (s.status() != QDataStream::Ok)
        return s;
    item.m_index = index;
    item.m_address = address;
    item.m_factorA = factorA;
    item.setFactorB(factorB);
    return s;
}
