#ifndef MYMODBUSMETATYPE_H
#define MYMODBUSMETATYPE_H

#include <QByteArray>
#include "containers/mycontainerstream.h"
#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>

#include "ovstream.h"

// Meta-type registration shared by the Modbus value records: the value under
// its class name, its pointer, shared-pointer and list forms under the names
// Qt gives them, and stream operators for the value and its list.
namespace MyModbusMetaType {

template <typename T>
void saveList(QDataStream &s, const void *list)
{
    s << *static_cast<const QList<T> *>(list);
}

// Same form as Qt's list operator, but the count is checked against the bytes
// left before anything is allocated, and a failed read leaves the list as it
// was.
template <typename T, int MinItemBytes>
void loadList(QDataStream &s, void *list)
{
    quint32 count = 0;
    s >> count;
    if (!OvStream::checkCount(s, count, MinItemBytes))
        return;
    QList<T> items;
    for (quint32 i = 0; i < count; ++i) {
        T item;
        s >> item;
        if (s.status() != QDataStream::Ok)
            return;
        items.append(item);
    }
    *static_cast<QList<T> *>(list) = items;
}

template <typename T, int MinItemBytes>
void registerValueType(const char *name)
{
    qRegisterMetaType<T>(name);
    MyContainerStream::registerStreamOperators<T>(name);
    qRegisterMetaType<T *>();
    qRegisterMetaType<const T *>();
    qRegisterMetaType<QSharedPointer<T>>();
    qRegisterMetaType<QList<T *>>();
    qRegisterMetaType<QList<QSharedPointer<T>>>();
    const int listId = qRegisterMetaType<QList<T>>();
    QMetaType::registerStreamOperators(listId, &saveList<T>, &loadList<T, MinItemBytes>);
    MyContainerStream::markRecordType(listId);
}

} // namespace MyModbusMetaType

// Declares the value and pointer forms; the list forms follow from them.
#define MY_MODBUS_DECLARE_METATYPES(T) \
    Q_DECLARE_METATYPE(T)              \
    Q_DECLARE_METATYPE(T *)            \
    Q_DECLARE_METATYPE(const T *)      \
    Q_DECLARE_METATYPE(QSharedPointer<T>)

#endif // MYMODBUSMETATYPE_H
