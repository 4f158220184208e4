#ifndef MYSTREAMLIST_H
#define MYSTREAMLIST_H

#include <QDataStream>
#include <QList>

#include "ovstream.h"

// Lists of the model's own records on a stream: a qint32 count, then the
// elements. The count is checked against the bytes left before anything is
// allocated, which Qt's container reader does not do.
namespace MyStreamList {

template <typename T>
QDataStream &write(QDataStream &s, const QList<T> &list)
{
    s << qint32(list.size());
    for (const T &item : list)
        s << item;
    return s;
}

template <typename T>
QDataStream &read(QDataStream &s, QList<T> &list, qint64 minItemBytes)
{
    qint32 count = 0;
    s >> count;
    if (s.status() != QDataStream::Ok || !OvStream::checkCount(s, count, minItemBytes))
        return s;
    QList<T> items;
    for (qint32 i = 0; i < count; ++i) {
        T item;
        s >> item;
        if (s.status() != QDataStream::Ok)
            return s;
        items.append(item);
    }
    list = items;
    return s;
}

} // namespace MyStreamList

#endif // MYSTREAMLIST_H
