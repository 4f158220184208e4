/*
 * Keeps day and night button intensities and moves them between memory, the 20-byte SParamJEX
 * record and a versioned QDataStream. The record has fixed offsets, while the stream depends on
 * the order of its items, so the two layouts change independently. Modes read from either source
 * pass through one check that replaces unknown values. Derived blocks build on the record methods
 * and may use the bits of byte 12 that the night mode leaves clear.
 */
#include "ParamObj/qparambacklight.h"

#include <QDataStream>
#include <QDebug>

#include "ovbytes.h"

namespace {
constexpr int kQParamBacklightNightBegin = 4;     // hour, minute, second
constexpr int kQParamBacklightNightEnd = 8;       // hour, minute, second
constexpr int kQParamBacklightModes = 12;
constexpr int kNightOff = 13;
constexpr int kNightOn = 14;
constexpr int kDayOff = 15;
constexpr int kDayOn = 16;
// Two bits hold modes 0 to 2. The higher bits of byte 12 must stay out of the mode, because
// QParamBx keeps its sound there.
constexpr quint8 kModeMask = 0x03;

// Takes three bytes from offset. An invalid QTime reports -1 for each part, which is stored as 255
// and comes back as a null time.
void putBacklightTime(QByteArray &rec, int offset, const QTime &time)
{
    OvBytes::putU8(rec, offset, quint8(time.hour()));
    OvBytes::putU8(rec, offset + 1, quint8(time.minute()));
    OvBytes::putU8(rec, offset + 2, quint8(time.second()));
}

// An impossible time (hour 25...) gives a null time.
QTime getBacklightTime(const QByteArray &rec, int offset)
{
    return QTime(OvBytes::getU8(rec, offset), OvBytes::getU8(rec, offset + 1), OvBytes::getU8(rec, offset + 2));
}
} // namespace

QParamBacklight::QParamBacklight(QBaseModule *owner) : QBaseParam(owner)
{
    setParamType(PcParamBacklight);
    setParamTypeOv2(TableParam16);
}

QParamBacklight::QParamBacklight(const QParamBacklight &other)
    : QBaseParam(other),
      m_nightBegin(other.m_nightBegin),
      m_nightEnd(other.m_nightEnd),
      m_nightOffIntensity(other.m_nightOffIntensity),
      m_nightOnIntensity(other.m_nightOnIntensity),
      m_dayOnIntensity(other.m_dayOnIntensity),
      m_dayOffIntensity(other.m_dayOffIntensity),
      m_nightIntensityMode(other.m_nightIntensityMode)
{
    // The base copy carries over neither kind nor table, so a copied block has to set both again.
    setParamType(PcParamBacklight);
    setParamTypeOv2(TableParam16);
}

// Kind and table are not touched, as the target already has its own. A field added to the class
// must be added here, in the copy constructor and in operator==.
QParamBacklight &QParamBacklight::operator=(const QParamBacklight &other)
{
    QBaseParam::operator=(other);
    m_nightBegin = other.m_nightBegin;
    m_nightEnd = other.m_nightEnd;
    m_nightOffIntensity = other.m_nightOffIntensity;
    m_nightOnIntensity = other.m_nightOnIntensity;
    m_dayOnIntensity = other.m_dayOnIntensity;
    m_dayOffIntensity = other.m_dayOffIntensity;
    m_nightIntensityMode = other.m_nightIntensityMode;
    return *this;
}

QParamBacklight::~QParamBacklight() = default;

bool QParamBacklight::setNightIntensityModeFromRaw(quint8 raw)
{
    // Two bits can also hold 3, which no mode uses: 3 from a record becomes NoNightChange and the
    // method returns false.
    if (raw > UserNight) {
        qWarning("Unhandled value from Ov2 structure for intensityMode %d. Forced to NoNightChange.", int(raw));
        m_nightIntensityMode = NoNightChange;
        return false;
    }
    m_nightIntensityMode = NightIntensityMode(raw);
    return true;
}

QMap<QString, int> QParamBacklight::getNightIntensityModeMap()
{
    // QMap sorts by key, so entries come out in the order of the translated texts, not of the
    // enum. Two modes translated alike would collapse into one entry.
    QMap<QString, int> map;
    map.insert(tr("Disabled"), NoNightChange);
    map.insert(tr("Astronomical"), AstronomicalNight);
    map.insert(tr("User"), UserNight);
    return map;
}

quint8 QParamBacklight::modeByte() const
{
    // setNightIntensityMode checks nothing, so the mask keeps an out-of-range mode from spilling
    // into the neighbouring bits.
    return quint8(m_nightIntensityMode) & kModeMask;
}

bool QParamBacklight::fillOv2Table(SParamJEX *rec, const QTextCodec *) const
{
    if (!rec)
        return false;
    // Must come before the fields, since it zeroes the whole record. Bytes that no field uses,
    // such as 7 and 11 after the times, therefore stay 0.
    rec->startRecord(0);
    QByteArray &b = rec->bytes();
    putBacklightTime(b, kQParamBacklightNightBegin, m_nightBegin);
    putBacklightTime(b, kQParamBacklightNightEnd, m_nightEnd);
    OvBytes::putU8(b, kQParamBacklightModes, modeByte());
    OvBytes::putU8(b, kNightOff, m_nightOffIntensity);
    OvBytes::putU8(b, kNightOn, m_nightOnIntensity);
    OvBytes::putU8(b, kDayOff, m_dayOffIntensity);
    OvBytes::putU8(b, kDayOn, m_dayOnIntensity);
    return true;
}

bool QParamBacklight::fillParamFromStruct(const SParamJEX *rec, const QTextCodec *)
{
    if (!rec) {
        qDebug() << "Error param SParamJEX = NULL";
        return false;
    }
    const QByteArray &b = rec->bytes();
    m_nightOffIntensity = OvBytes::getU8(b, kNightOff);
    m_nightOnIntensity = OvBytes::getU8(b, kNightOn);
    m_dayOffIntensity = OvBytes::getU8(b, kDayOff);
    m_dayOnIntensity = OvBytes::getU8(b, kDayOn);
    m_nightEnd = getBacklightTime(b, kQParamBacklightNightEnd);
    m_nightBegin = getBacklightTime(b, kQParamBacklightNightBegin);
    // Masking comes first because byte 12 may also carry a key sound: 0x0A gives mode 2,
    // UserNight. The result is ignored, so an unknown mode does not make the whole record fail.
    setNightIntensityModeFromRaw(OvBytes::getU8(b, kQParamBacklightModes) & kModeMask);
    return true;
}

bool QParamBacklight::operator==(const QParamBacklight &other) const
{
    // Compares settings only; owner, table and offset in the file play no part.
    return m_nightBegin == other.m_nightBegin && m_nightEnd == other.m_nightEnd
        && m_nightOffIntensity == other.m_nightOffIntensity && m_nightOnIntensity == other.m_nightOnIntensity
        && m_dayOnIntensity == other.m_dayOnIntensity && m_dayOffIntensity == other.m_dayOffIntensity
        && m_nightIntensityMode == other.m_nightIntensityMode;
}

QDataStream &operator<<(QDataStream &s, const QParamBacklight &p)
{
    // The version goes first so that a reader can stop before the fields. Intensities travel as
    // signed bytes: 200 is written as -56, and the cast to quint8 on reading restores 200. Day-on
    // precedes day-off here, the reverse of the record.
    s << QParamBacklight::kStreamVersion << p.m_nightBegin << p.m_nightEnd << qint8(p.m_nightOffIntensity)
      << qint8(p.m_nightOnIntensity) << qint8(p.m_dayOnIntensity) << qint8(p.m_dayOffIntensity)
      << qint8(p.m_nightIntensityMode);
    return s;
}

QDataStream &operator>>(QDataStream &s, QParamBacklight &p)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != QParamBacklight::kStreamVersion) {
        qWarning() << "QParamBacklight class version not handled :" << version;
        // the block's bytes stay unread: what follows would be misread
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    // Everything is read into locals first, so a truncated stream leaves the block as it was.
    QTime begin;
    QTime end;
    qint8 nightOff = 0;
    qint8 nightOn = 0;
    qint8 dayOn = 0;
    qint8 dayOff = 0;
    qint8 mode = 0;
    s >> begin >> end >> nightOff >> nightOn >> dayOn >> dayOff >> mode;
    if (s.status() != QDataStream::Ok)
        return s;
    p.m_nightBegin = begin;
    p.m_nightEnd = end;
    p.m_nightOffIntensity = quint8(nightOff);
    p.m_nightOnIntensity = quint8(nightOn);
    p.m_dayOnIntensity = quint8(dayOn);
    p.m_dayOffIntensity = quint8(dayOff);
    // A negative byte turns into a large unsigned one, -1 into 255, and is then replaced by
    // NoNightChange like other unknown modes.
    p.setNightIntensityModeFromRaw(quint8(mode));
    return s;
}
