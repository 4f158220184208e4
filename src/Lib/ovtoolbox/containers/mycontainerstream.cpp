#include "containers/mycontainerstream.h"

#include <QVector>
#include <algorithm>
#include <QIODevice>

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

namespace {
// Nested containers deeper than this are not data a module sends.
constexpr int kMaxVariantDepth = 16;
// A variant is at least its uint32 type and its null flag.
constexpr qint64 kMinVariantBytes = 5;

bool readVariantAt(QDataStream &s, QVariant &value, int depth);

bool readVariantList(QDataStream &s, QVariantList &list, int depth)
{
    quint32 count = 0;
    if (!readCount(s, count, kMinVariantBytes))
        return false;
    QVariantList read;
    read.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        QVariant item;
        if (!readVariantAt(s, item, depth + 1))
            return false;
        read.append(item);
    }
    list = read;
    return true;
}

template <typename Map>
bool readVariantMap(QDataStream &s, Map &map, int depth)
{
    quint32 count = 0;
    if (!readCount(s, count, kMinStringBytes + kMinVariantBytes))
        return false;
    Map read;
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        QVariant item;
        s >> key;
        if (s.status() != QDataStream::Ok || !readVariantAt(s, item, depth + 1))
            return false;
        read.insert(key, item);
    }
    map = read;
    return true;
}

bool readByteArrayList(QDataStream &s, QByteArrayList &list)
{
    quint32 count = 0;
    if (!readCount(s, count, kMinStringBytes))
        return false;
    QByteArrayList read;
    read.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        QByteArray bytes;
        s >> bytes;
        if (s.status() != QDataStream::Ok)
            return false;
        read.append(bytes);
    }
    list = read;
    return true;
}

// Qt's own readers reserve a container's count before reading its items, so
// containers are read here with their counts checked against the bytes left.
// Image and other GUI types are refused: their readers decode pictures from
// whatever the stream holds. Other types go to Qt's reader, whose texts and
// byte arrays grow as the bytes arrive.
bool readVariantAt(QDataStream &s, QVariant &value, int depth)
{
    if (s.status() != QDataStream::Ok)
        return false;
    if (depth > kMaxVariantDepth || OvStream::bytesLeft(s) < kMinVariantBytes) {
        s.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    QIODevice *device = s.device();
    const QByteArray head = device->peek(int(kMinVariantBytes));
    if (head.size() < kMinVariantBytes) {
        s.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    QDataStream headStream(head);
    headStream.setByteOrder(s.byteOrder());
    quint32 type = 0;
    headStream >> type;

    QVariant read;
    switch (type) {
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
    case QMetaType::QByteArrayList: {
        quint32 skipType = 0;
        qint8 isNull = 0;
        s >> skipType >> isNull;
        bool ok = false;
        if (type == QMetaType::QVariantList) {
            QVariantList list;
            ok = readVariantList(s, list, depth);
            read = list;
        } else if (type == QMetaType::QStringList) {
            QStringList list;
            ok = readStringList(s, list);
            read = list;
        } else if (type == QMetaType::QVariantMap) {
            QVariantMap map;
            ok = readVariantMap(s, map, depth);
            read = map;
        } else if (type == QMetaType::QVariantHash) {
            QVariantHash hash;
            ok = readVariantMap(s, hash, depth);
            read = hash;
        } else {
            QByteArrayList list;
            ok = readByteArrayList(s, list);
            read = QVariant::fromValue(list);
        }
        if (!ok)
            return false;
        break;
    }
    default:
        if (type >= QMetaType::FirstGuiType && type <= QMetaType::LastGuiType) {
            s.setStatus(QDataStream::ReadCorruptData);
            return false;
        }
        s >> read;
        if (s.status() != QDataStream::Ok)
            return false;
    }
    value = read;
    return true;
}
} // namespace

bool readVariant(QDataStream &s, QVariant &value)
{
    return readVariantAt(s, value, 0);
}

} // namespace MyContainerStream
