#ifndef MYCONTAINERSTREAM_H
#define MYCONTAINERSTREAM_H

#include <QDataStream>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVersionNumber>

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

// QVariant in Qt's form. Container counts are checked against the bytes left
// before anything is reserved, nesting is bounded, and picture types are
// refused: a damaged or hostile value marks the stream corrupt.
bool readVariant(QDataStream &s, QVariant &value);

} // namespace MyContainerStream

#endif // MYCONTAINERSTREAM_H
