#include "globalclass/myappinformation.h"

#include <QDebug>

#include <limits>

#include "containers/mycontainerstream.h"
#include "ovbytes.h"
#include "ovclock.h"

namespace {

constexpr int kMyAppInformationMarkerOffset = 0;
constexpr int kMarkerWidth = 12;
constexpr int kMyAppInformationNameOffset = 12;
constexpr int kMyAppInformationNameWidth = 32;
constexpr int kDateOffset = 44;
constexpr int kDateWidth = 12;
constexpr int kTimeOffset = 56;
constexpr int kTimeWidth = 12;
constexpr int kSizeOffset = 68;
constexpr int kMajorOffset = 74;
constexpr int kMinorOffset = 76;
constexpr int kMicroOffset = 78;
constexpr int kMd5Offset = 80;
constexpr int kMd5Width = 16;
constexpr int kFormatOffset = 126;

const char kMyAppInformationMarker[] = "APPLICATION";

QByteArray fieldText(const QByteArray &raw, int offset, int width)
{
    QByteArray field = raw.mid(offset, width);
    const int zero = field.indexOf('\0');
    if (zero >= 0)
        field.truncate(zero);
    return field;
}

void putField(QByteArray &raw, int offset, int width, const QByteArray &bytes)
{
    const QByteArray cut = bytes.left(width);
    for (int i = 0; i < width; ++i)
        OvBytes::putU8(raw, offset + i, i < cut.size() ? quint8(cut.at(i)) : 0);
}

// Date "yy/MM/dd" (or with ':'), years counted from 2000; not validated. A
// year beyond -9999..9999 counts as 0 (which no date has), so the date turns
// invalid instead of overflowing the sum or Qt's day count.
bool parseDate(const QString &text, QDate &date)
{
    QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() < 3)
        parts = text.split(QLatin1Char(':'));
    if (parts.size() < 3)
        return false;
    const qint64 year = 2000 + qint64(parts.at(0).toInt());
    const bool fits = year >= -9999 && year <= 9999;
    date.setDate(fits ? int(year) : 0, parts.at(1).toInt(), parts.at(2).toInt());
    return true;
}

bool parseTime(const QString &text, QTime &time)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() < 3)
        return false;
    time.setHMS(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(), 0);
    return true;
}

int segment(const QVersionNumber &v, int i) { return i < v.segmentCount() ? v.segmentAt(i) : 0; }

} // namespace

MyAppInformation::MyAppInformation()
{
    clear();
}

void MyAppInformation::clear()
{
    m_name = tr("Empty application");
    m_date = OvClock::now();
    m_version = QVersionNumber(0, 0, 0);
    m_modified = false;
    m_size = 0;
}

void MyAppInformation::setName(const QString &name) { m_name = name; }

void MyAppInformation::setDate(const QDateTime &date)
{
    m_date = date;
    if (m_date.isValid())
        m_date = m_date.addMSecs(-m_date.time().msec());
}

void MyAppInformation::setVersion(const QVersionNumber &version) { m_version = version; }
void MyAppInformation::setMd5(const QByteArray &md5) { m_md5 = md5; }
void MyAppInformation::setModified(const bool &modified) { m_modified = modified; }
void MyAppInformation::setSize(const int &size, bool headerIncluded) { m_size = headerIncluded ? size : size + getRawSize(); }

bool MyAppInformation::fillFromRaw(const QByteArray &raw)
{
    if (raw.size() != getRawSize()) {
        qDebug() << "Blob's size" << raw.size() << "does not match size of SVApp" << getRawSize();
        return false;
    }
    if (fieldText(raw, kMyAppInformationMarkerOffset, raw.size()) != kMyAppInformationMarker) {
        qDebug() << "Invalid application header";
        return false;
    }
    // the name is stored in Latin-1, the code the writer uses
    const QString name = QString::fromLatin1(fieldText(raw, kMyAppInformationNameOffset, kMyAppInformationNameWidth));
    const qint32 size = qint32(OvBytes::getLe32(raw, kSizeOffset));
    const QVersionNumber version(OvBytes::getLe16(raw, kMajorOffset), OvBytes::getLe16(raw, kMinorOffset),
                                 OvBytes::getLe16(raw, kMicroOffset));
    QDate date = m_date.date();
    const QString dateText = QString::fromLatin1(fieldText(raw, kDateOffset, kDateWidth));
    // the record writes an invalid date or time as an empty field, which
    // this reader refuses: such a header could not be read back
    if (!parseDate(dateText, date) || !date.isValid()) {
        qDebug() << "Invalid date format" << dateText;
        return false;
    }
    QTime time = m_date.time();
    const QString timeText = QString::fromLatin1(fieldText(raw, kTimeOffset, kTimeWidth));
    if (!parseTime(timeText, time) || !time.isValid()) {
        qDebug() << "Invalid timestamp" << timeText;
        return false;
    }
    const QByteArray md5 = OvBytes::getLe16(raw, kFormatOffset) <= 3 ? QByteArray(kMd5Width, '\0')
                                                                     : raw.mid(kMd5Offset, kMd5Width);
    m_name = name;
    m_modified = false;
    m_size = size;
    m_version = version;
    m_date = QDateTime(date, time);
    m_md5 = md5;
    return true;
}

QByteArray MyAppInformation::toRaw() const
{
    QByteArray raw(getRawSize(), '\0');
    putField(raw, kMyAppInformationMarkerOffset, kMarkerWidth, QByteArray(kMyAppInformationMarker));
    putField(raw, kMyAppInformationNameOffset, kMyAppInformationNameWidth, m_name.toLatin1());
    putField(raw, kDateOffset, kDateWidth, m_date.date().isValid() ? m_date.toString(QStringLiteral("yy/MM/dd")).toLatin1() : QByteArray());
    putField(raw, kTimeOffset, kTimeWidth, m_date.time().isValid() ? m_date.toString(QStringLiteral("hh:mm:ss")).toLatin1() : QByteArray());
    OvBytes::putLe32(raw, kSizeOffset, quint32(m_size));
    OvBytes::putLe16(raw, kMajorOffset, quint16(segment(m_version, 0)));
    OvBytes::putLe16(raw, kMinorOffset, quint16(segment(m_version, 1)));
    OvBytes::putLe16(raw, kMicroOffset, quint16(segment(m_version, 2)));
    putField(raw, kMd5Offset, kMd5Width, m_md5);
    OvBytes::putLe16(raw, kFormatOffset, quint16(getTextFormatVersion()));
    return raw;
}

bool MyAppInformation::fillFromRaw(const QList<QString> &lines)
{
    if (lines.size() < 6)
        return false;
    bool ok = false;
    const int format = lines.at(0).toInt(&ok);
    if (!ok || format <= 2)
        return false;
    if (lines.at(1) != QLatin1String(kMyAppInformationMarker)) {
        qDebug() << "List does not begin with APPLICATION :" << lines.at(1);
        return false;
    }
    const QString name = lines.at(2);
    QDate date = m_date.date();
    if (!parseDate(lines.at(3), date)) {
        qDebug() << "Invalid date format" << lines.at(3);
        return false;
    }
    QTime time = m_date.time();
    if (!parseTime(lines.at(4), time)) {
        qDebug() << "Invalid timestamp" << lines.at(4);
        return false;
    }
    const QString &numbers = lines.at(5);
    // the columns hold unsigned digits: a sign is no number (a negative
    // value would not be written back in four or eight columns), and a size
    // above the signed range counts as 0
    const auto hexAt = [&numbers](int column, int width) {
        bool ok = false;
        const uint value = numbers.mid(column, width).trimmed().toUInt(&ok, 16);
        return ok && value <= uint(std::numeric_limits<qint32>::max()) ? qint32(value) : 0;
    };
    const QVersionNumber version(hexAt(12, 4), hexAt(16, 4), hexAt(20, 4));
    const qint32 size = hexAt(4, 8);
    QByteArray md5 = m_md5;
    if (format != 3) {
        if (lines.size() < 7)
            return false;
        md5 = QByteArray::fromHex(lines.at(6).simplified().left(32).toLatin1());
    }
    m_name = name;
    m_date = QDateTime(date, time);
    m_version = version;
    m_size = size;
    m_md5 = md5;
    return true;
}

void MyAppInformation::appendTextLines(QStringList &lines) const
{
    const QDate date = m_date.date();
    const QTime time = m_date.time();
    const QLatin1Char zero('0');
    const QLatin1Char space(' ');
    lines << QStringLiteral("APPLICATION");
    lines << m_name + QStringLiteral("");
    lines << QStringLiteral("%1/%2/%3").arg(date.year() - 2000, 2, 10, zero).arg(date.month(), 2, 10, zero).arg(date.day(), 2, 10, zero);
    lines << QStringLiteral("%1:%2:%3").arg(time.hour(), 2, 10, zero).arg(time.minute(), 2, 10, zero).arg(time.second(), 2, 10, zero);
    lines << QStringLiteral("   0%1%2%3%4%5")
                 .arg(quint32(m_size), 8, 16, space)
                 .arg(segment(m_version, 0), 4, 16, space)
                 .arg(segment(m_version, 1), 4, 16, space)
                 .arg(segment(m_version, 2), 4, 16, space)
                 .arg(getTextFormatVersion(), 4, 10, space);
    lines << QStringLiteral("   %1").arg(QString::fromLatin1(m_md5.toHex()));
}

bool MyAppInformation::operator==(const MyAppInformation &other) const
{
    return m_name == other.m_name && m_size == other.m_size
        && QVersionNumber::compare(m_version, other.m_version) == 0 && m_date == other.m_date
        && m_md5 == other.m_md5 && m_modified == other.m_modified;
}

QDataStream &operator<<(QDataStream &s, const MyAppInformation &v)
{
    s << qint32(1) << v.m_name << v.m_size << v.m_version << v.m_date << v.m_md5 << qint8(v.m_modified ? 1 : 0);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyAppInformation &v)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 1) {
        qDebug() << "!! version of MyAppInformation not handled" << version;
        return s;
    }
    QString name;
    qint32 size = 0;
    QVersionNumber appVersion;
    QDateTime date;
    QByteArray md5;
    qint8 modified = 0;
    // versions and dates through the bounded readers: Qt's own reserve the
    // segment count they read and keep zones that cannot be written back
    s >> name >> size;
    if (!MyContainerStream::readVersionNumber(s, appVersion) || !MyContainerStream::readDateTime(s, date))
        return s;
    s >> md5 >> modified;
    if (s.status() != QDataStream::Ok)
        return s;
    v.m_name = name;
    v.m_size = size;
    v.m_version = appVersion;
    v.setDate(date);
    v.m_md5 = md5;
    v.m_modified = modified != 0;
    return s;
}

QDebug operator<<(QDebug d, const MyAppInformation &v)
{
    QDebugStateSaver saver(d);
    d.nospace() << "(Name:" << v.getName() << ", Size:" << v.getSize() << ", version:" << v.getVersion()
                << ", date:" << v.getDate() << ", md5:" << v.getMd5() << ", modified:"
                << (v.isModified() ? "true" : "false") << ")";
    return d;
}
