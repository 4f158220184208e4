#include "containers/mycontainerstream.h"

#include <QVector>
#include <algorithm>
#include <new>

#include "ovstream.h"

namespace MyContainerStream {

namespace {
// Smallest byte forms of the items: a QString is at least its uint32 length.
constexpr qint64 kMinStringBytes = 4;
constexpr qint64 kMinInt32Bytes = 4;

bool readCount(QDataStream &s, quint32 &count, qint64 minItemBytes)
{
    s >> count;
    return OvStream::checkCount(s, count, minItemBytes);
}
} // namespace

bool readStringList(QDataStream &s, QStringList &list)
{
    quint32 count = 0;
    if (!readCount(s, count, kMinStringBytes))
        return false;
    QStringList read;
    read.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        QString text;
        s >> text;
        if (s.status() != QDataStream::Ok)
            return false;
        read.append(text);
    }
    list = read;
    return true;
}

bool readStringPairList(QDataStream &s, QList<QPair<QString, QString>> &list)
{
    quint32 count = 0;
    if (!readCount(s, count, 2 * kMinStringBytes))
        return false;
    QList<QPair<QString, QString>> read;
    read.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        QPair<QString, QString> pair;
        s >> pair.first >> pair.second;
        if (s.status() != QDataStream::Ok)
            return false;
        read.append(pair);
    }
    list = read;
    return true;
}

bool readStringInt16Hash(QDataStream &s, QHash<QString, qint16> &hash)
{
    quint32 count = 0;
    if (!readCount(s, count, kMinStringBytes + 2))
        return false;
    QHash<QString, qint16> read;
    read.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        qint16 value = 0;
        s >> key >> value;
        if (s.status() != QDataStream::Ok)
            return false;
        read.insert(key, value);
    }
    hash = read;
    return true;
}

void writeStringInt16Hash(QDataStream &s, const QHash<QString, qint16> &hash)
{
    QStringList keys = hash.keys();
    std::sort(keys.begin(), keys.end());
    s << quint32(keys.size());
    for (const QString &key : qAsConst(keys))
        s << key << hash.value(key);
}

bool readVersionNumber(QDataStream &s, QVersionNumber &version)
{
    quint32 count = 0;
    if (!readCount(s, count, kMinInt32Bytes))
        return false;
    QVector<int> segments;
    segments.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        qint32 segment = 0;
        s >> segment;
        if (s.status() != QDataStream::Ok)
            return false;
        segments.append(segment);
    }
    version = QVersionNumber(segments);
    return true;
}

bool readVariant(QDataStream &s, QVariant &value)
{
    if (s.status() != QDataStream::Ok)
        return false;
    QVariant read;
    try {
        s >> read;
    } catch (const std::bad_alloc &) {
        s.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    if (s.status() != QDataStream::Ok)
        return false;
    value = read;
    return true;
}

} // namespace MyContainerStream
