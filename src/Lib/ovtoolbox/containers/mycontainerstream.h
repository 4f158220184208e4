#ifndef MYCONTAINERSTREAM_H
#define MYCONTAINERSTREAM_H

#include <QDataStream>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QVariant>
#include <QVersionNumber>

#include <functional>

#include "ovstream.h"

// Readers for the Qt container forms that the value records carry. Qt's own
// readers reserve room for the element count they read before reading the
// elements, so a damaged count would drive a huge allocation; these check the
// count against the bytes left first. The byte forms are Qt's, unchanged.
// Each reader leaves its target as it was when the stream is or goes bad.
namespace MyContainerStream {

// QStringList (and QList<QString>): uint32 count, then each QString.
bool readStringList(QDataStream &s, QStringList &list);

// QList<QPair<QString, QString>>: uint32 count, then each first and second.
bool readStringPairList(QDataStream &s, QList<QPair<QString, QString>> &list);

// QHash<QString, qint16>: uint32 count, then each key and value.
bool readStringInt16Hash(QDataStream &s, QHash<QString, qint16> &hash);

// Writes the hash in Qt's form with the entries ordered by key, so that equal
// hashes always give the same bytes.
void writeStringInt16Hash(QDataStream &s, const QHash<QString, qint16> &hash);

// QVersionNumber: its segments as a QVector<int> (uint32 count, int32 each).
bool readVersionNumber(QDataStream &s, QVersionNumber &version);

// QDateTime in Qt's form (Julian day, milliseconds of the day, time spec and,
// by spec, the offset or the zone). A day outside years -9999..9999, a time
// past the day, an unknown spec or an offset beyond 14 hours marks the stream
// corrupt. A zone this system does not know is logged and the date and time
// are kept as UTC: such a date-time could not be written back.
bool readDateTime(QDataStream &s, QDateTime &dateTime);

// The zone of an IANA id, or an invalid zone when the system does not list
// the id. Ids from files and peers go through here: Qt opens a file named
// after any id it is given and parses other texts as zone rules.
QTimeZone knownTimeZone(const QByteArray &ianaId);

// Decides which value types a caller takes from a stream, by type id (user
// types resolved from their registered name) and name (empty for Qt's own
// types).
using TypeFilter = std::function<bool(int typeId, const QByteArray &typeName)>;

// Numbers and booleans.
bool isNumberType(int typeId);
// Plain Qt values: numbers, characters, texts, byte arrays, dates and times,
// URLs, UUIDs, and the variant containers (lists, maps, hashes, string and
// byte-array lists), which are read here with their counts checked.
bool isPlainValueType(int typeId);
// Types whose stream reader is one of the program's own bounded readers:
// registered through registerStreamOperators or registerListStreamOperators.
bool isRecordType(int typeId);
// Plain values and the program's records: what a value "of any registered
// type" may be.
bool isDefaultValueType(int typeId, const QByteArray &typeName);

// QVariant in Qt's form. Only the types the filter accepts are read (the
// default filter above when none is given); anything else, unknown type names
// and pictures included, marks the stream corrupt before a value is built.
// Nesting is limited across the whole read: records read from inside a value
// share the depth of the variant that holds them.
bool readVariant(QDataStream &s, QVariant &value);
bool readVariant(QDataStream &s, QVariant &value, const TypeFilter &accept);

// Marks a registered type as read by the program's own bounded reader.
void markRecordType(int typeId);

// Registers the stream operators of one of the program's value records and
// marks it as a record the variant reader may build.
template <typename T>
void registerStreamOperators(const char *typeName)
{
    qRegisterMetaTypeStreamOperators<T>(typeName);
    markRecordType(QMetaType::type(typeName));
}

namespace Detail {
template <typename T>
void saveList(QDataStream &s, const void *list)
{
    s << *static_cast<const QList<T> *>(list);
}

// Qt's list reader reserves the count it reads; this one checks it against
// the bytes left and stops at the first item that does not read.
template <typename T>
void loadList(QDataStream &s, void *target)
{
    QList<T> &list = *static_cast<QList<T> *>(target);
    quint32 count = 0;
    s >> count;
    // every record of the program starts with its int32 version
    if (!OvStream::checkCount(s, count, 4))
        return;
    QList<T> read;
    read.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        T item;
        s >> item;
        if (s.status() != QDataStream::Ok)
            return;
        read.append(item);
    }
    list = read;
}
} // namespace Detail

// Reads a list of records from bytes that came from outside: its count is
// bounded by the bytes left, and the list stays as it was when it does not read.
template <typename T>
void readList(QDataStream &s, QList<T> &list)
{
    Detail::loadList<T>(s, &list);
}

// Registers the stream operators of a list of records (Qt's byte form) with
// a reader whose count is bounded by the bytes left.
template <typename T>
void registerListStreamOperators(const char *typeName)
{
    const int id = qRegisterMetaType<QList<T>>(typeName);
    QMetaType::registerStreamOperators(id, &Detail::saveList<T>, &Detail::loadList<T>);
    markRecordType(id);
}

} // namespace MyContainerStream

#endif // MYCONTAINERSTREAM_H
