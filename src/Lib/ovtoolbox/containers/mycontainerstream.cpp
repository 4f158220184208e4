#include "containers/mycontainerstream.h"

#include <QDebug>
#include <QIODevice>
#include <QSet>
#include <QVector>

#include <algorithm>
#include <limits>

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
// Nested values deeper than this are not data a module sends.
constexpr int kMaxVariantDepth = 16;
// A variant is at least its uint32 type and its null flag.
constexpr qint64 kMinVariantBytes = 5;

// Depth of the variant reads under way on each stream of this thread. The
// record readers that a variant reaches read their own variants from the same
// stream, so the depth travels with the stream and the limit holds across
// them; the entry goes when the top-level read ends.
thread_local QHash<const QDataStream *, int> t_depths;

class DepthScope {
public:
    explicit DepthScope(const QDataStream &s) : m_stream(&s) { m_depth = ++t_depths[m_stream]; }
    ~DepthScope()
    {
        auto it = t_depths.find(m_stream);
        if (it != t_depths.end() && --it.value() <= 0)
            t_depths.erase(it);
    }
    DepthScope(const DepthScope &) = delete;
    DepthScope &operator=(const DepthScope &) = delete;
    int depth() const { return m_depth; }

private:
    const QDataStream *m_stream;
    int m_depth = 0;
};

QSet<int> &recordTypes()
{
    static QSet<int> types;
    return types;
}

bool readVariantChecked(QDataStream &s, QVariant &value, const TypeFilter &accept);

bool readVariantList(QDataStream &s, QVariantList &list, const TypeFilter &accept)
{
    quint32 count = 0;
    if (!readCount(s, count, kMinVariantBytes))
        return false;
    QVariantList read;
    read.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        QVariant item;
        if (!readVariantChecked(s, item, accept))
            return false;
        read.append(item);
    }
    list = read;
    return true;
}

template <typename Map>
bool readVariantMap(QDataStream &s, Map &map, const TypeFilter &accept)
{
    quint32 count = 0;
    if (!readCount(s, count, kMinStringBytes + kMinVariantBytes))
        return false;
    std::vector<std::pair<QString, QVariant>> items;
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        QVariant item;
        s >> key;
        if (s.status() != QDataStream::Ok || !readVariantChecked(s, item, accept))
            return false;
        items.emplace_back(std::move(key), std::move(item));
    }
    // Put in by key, the last of a repeated key kept as before: a hash built
    // so holds its entries in an order that depends on them alone, not on
    // the order a writer met them in, and what is written from it again is
    // the same bytes each time.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    Map read;
    for (auto &item : items)
        read.insert(item.first, item.second);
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

bool corrupt(QDataStream &s)
{
    s.setStatus(QDataStream::ReadCorruptData);
    return false;
}

// The value after its type header, by type: containers and date-times through
// the readers of this file, other plain values and the program's records
// through their registered (bounded) readers.
bool readValue(QDataStream &s, int typeId, QVariant &value, const TypeFilter &accept)
{
    switch (typeId) {
    case QMetaType::UnknownType:
        value = QVariant();
        return true;
    case QMetaType::QVariantList: {
        QVariantList list;
        if (!readVariantList(s, list, accept))
            return false;
        value = list;
        return true;
    }
    case QMetaType::QVariantMap: {
        QVariantMap map;
        if (!readVariantMap(s, map, accept))
            return false;
        value = map;
        return true;
    }
    case QMetaType::QVariantHash: {
        QVariantHash hash;
        if (!readVariantMap(s, hash, accept))
            return false;
        value = hash;
        return true;
    }
    case QMetaType::QStringList: {
        QStringList list;
        if (!readStringList(s, list))
            return false;
        value = list;
        return true;
    }
    case QMetaType::QByteArrayList: {
        QByteArrayList list;
        if (!readByteArrayList(s, list))
            return false;
        value = QVariant::fromValue(list);
        return true;
    }
    case QMetaType::QDateTime: {
        QDateTime dateTime;
        if (!readDateTime(s, dateTime))
            return false;
        value = dateTime;
        return true;
    }
    default:
        break;
    }
    if (!isPlainValueType(typeId) && !isRecordType(typeId))
        return corrupt(s);
    QVariant read(typeId, nullptr);
    if (!QMetaType::load(s, typeId, read.data()))
        return corrupt(s);
    if (s.status() != QDataStream::Ok)
        return false;
    value = read;
    return true;
}

bool readVariantChecked(QDataStream &s, QVariant &value, const TypeFilter &accept)
{
    if (s.status() != QDataStream::Ok)
        return false;
    const DepthScope scope(s);
    if (scope.depth() > kMaxVariantDepth || OvStream::bytesLeft(s) < kMinVariantBytes)
        return corrupt(s);
    quint32 type = 0;
    qint8 isNull = 0;
    s >> type >> isNull;
    if (s.status() != QDataStream::Ok)
        return false;
    Q_UNUSED(isNull)
    QByteArray typeName;
    int typeId = int(type);
    if (type == quint32(QMetaType::User)) {
        // user types travel by name, with the name's terminating zero
        s >> typeName;
        if (s.status() != QDataStream::Ok)
            return false;
        const int zero = typeName.indexOf('\0');
        if (zero >= 0)
            typeName.truncate(zero);
        typeId = QMetaType::type(typeName.constData());
        if (typeId == QMetaType::UnknownType || typeId < QMetaType::User)
            return corrupt(s);
    } else if (type >= quint32(QMetaType::User)) {
        return corrupt(s);
    }
    if (typeId != QMetaType::UnknownType && !accept(typeId, typeName))
        return corrupt(s);
    return readValue(s, typeId, value, accept);
}
} // namespace

bool readDateTime(QDataStream &s, QDateTime &dateTime)
{
    static const qint64 firstDay = QDate(-9999, 1, 1).toJulianDay();
    static const qint64 lastDay = QDate(9999, 12, 31).toJulianDay();
    constexpr quint32 kNullTime = 0xFFFFFFFFu;
    constexpr quint32 kMsecsPerDay = 86400000u;
    constexpr qint32 kMaxOffsetSecs = 14 * 3600;

    qint64 julianDay = 0;
    quint32 msecs = 0;
    qint8 spec = 0;
    s >> julianDay >> msecs >> spec;
    if (s.status() != QDataStream::Ok)
        return false;
    // Qt writes a null date as the smallest qint64
    const bool nullDate = julianDay == std::numeric_limits<qint64>::min();
    if ((!nullDate && (julianDay < firstDay || julianDay > lastDay))
        || (msecs != kNullTime && msecs >= kMsecsPerDay))
        return corrupt(s);
    const QDate date = nullDate ? QDate() : QDate::fromJulianDay(julianDay);
    const QTime time = msecs == kNullTime ? QTime() : QTime::fromMSecsSinceStartOfDay(int(msecs));

    QDateTime read;
    switch (spec) {
    case Qt::LocalTime:
        read = QDateTime(date, time, Qt::LocalTime);
        break;
    case Qt::UTC:
        read = QDateTime(date, time, Qt::UTC);
        break;
    case Qt::OffsetFromUTC: {
        qint32 offset = 0;
        s >> offset;
        if (s.status() != QDataStream::Ok)
            return false;
        if (offset < -kMaxOffsetSecs || offset > kMaxOffsetSecs)
            return corrupt(s);
        read = QDateTime(date, time, Qt::OffsetFromUTC, offset);
        break;
    }
    case Qt::TimeZone: {
        // QTimeZone's own form: the id, or a marker and the fields of a
        // zone built by hand (of which only a known id is taken)
        QString id;
        s >> id;
        if (id == QLatin1String("OffsetFromUtc")) {
            qint32 offset = 0, country = 0;
            QString name, abbreviation, comment;
            s >> id >> offset >> name >> abbreviation >> country >> comment;
        }
        if (s.status() != QDataStream::Ok)
            return false;
        const QTimeZone zone = knownTimeZone(id.toUtf8());
        if (zone.isValid()) {
            read = QDateTime(date, time, zone);
        } else {
            qWarning() << "Unknown time zone" << id << "in a stream: date and time kept as UTC";
            read = QDateTime(date, time, Qt::UTC);
        }
        break;
    }
    default:
        return corrupt(s);
    }
    dateTime = read;
    return true;
}

namespace {

// An id shaped as the zone database names its zones ("Europe/Brussels",
// "Etc/GMT+1", "UTC+01:00"): relative path parts of plain characters, so an id
// from a file never names a file outside the zone database.
bool isWellFormedZoneId(const QByteArray &ianaId)
{
    constexpr int kMaxIdLength = 64;
    if (ianaId.isEmpty() || ianaId.size() > kMaxIdLength)
        return false;
    for (const QByteArray &part : ianaId.split('/')) {
        if (part.isEmpty() || part == "." || part == "..")
            return false;
        for (const char c : part) {
            const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
                || c == '_' || c == '-' || c == '+' || c == '.' || c == ':';
            if (!plain)
                return false;
        }
    }
    return true;
}

} // namespace

QTimeZone knownTimeZone(const QByteArray &ianaId)
{
    // Qt's list of available ids leaves out zones it computes with perfectly
    // ("Etc/UTC", "UTC"): whether Qt can build the zone is what counts.
    if (!isWellFormedZoneId(ianaId))
        return QTimeZone();
    const QTimeZone zone(ianaId);
    return zone.isValid() ? zone : QTimeZone();
}

bool isNumberType(int typeId)
{
    switch (typeId) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool isPlainValueType(int typeId)
{
    if (isNumberType(typeId))
        return true;
    switch (typeId) {
    case QMetaType::QChar:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
    case QMetaType::QUrl:
    case QMetaType::QUuid:
    case QMetaType::QVariantList:
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
    case QMetaType::QStringList:
    case QMetaType::QByteArrayList:
        return true;
    default:
        return false;
    }
}

bool isRecordType(int typeId)
{
    return recordTypes().contains(typeId);
}

bool isDefaultValueType(int typeId, const QByteArray &typeName)
{
    Q_UNUSED(typeName)
    return isPlainValueType(typeId) || isRecordType(typeId);
}

void markRecordType(int typeId)
{
    if (typeId >= QMetaType::User)
        recordTypes().insert(typeId);
}

bool readVariant(QDataStream &s, QVariant &value)
{
    return readVariant(s, value, &isDefaultValueType);
}

bool readVariant(QDataStream &s, QVariant &value, const TypeFilter &accept)
{
    QVariant read;
    if (!readVariantChecked(s, read, accept))
        return false;
    value = read;
    return true;
}

} // namespace MyContainerStream
