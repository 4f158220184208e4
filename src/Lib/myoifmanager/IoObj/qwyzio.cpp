/*
 * Keeps a shutter output's two travel times and its last movement status. The times come from a
 * two-byte record and go back to it in 2-second units, while the stream carries them in
 * milliseconds after the base IO data. A reported status passes through resolveWyzStatus, which
 * needs the previous status to turn a stop into an end position, so reports must be fed in the
 * order they arrive.
 */
#include "IoObj/qwyzio.h"

#include <QDataStream>
#include <QDebug>

#include "ovbytes.h"

namespace {
// Version 2 adds the rise and down times to the millisecond: the record
// counts them in 2-second units up to 8:30, the dialogs edit them by the
// second up to 10:00. A version 1 stream keeps the times of the record.
constexpr qint32 kQWyzIoStreamVersion = 2;
constexpr int kTravelUnitMs = 2000;   // the master counts travel time in 2-second units

// Rounds down and caps at one byte: 0:09 gives 4 units, while 10:00 gives 300 and is stored as
// 255, which reads back as 8:30. An invalid time gives 0.
quint8 travelUnits(const QTime &time)
{
    const int units = time.isValid() ? time.msecsSinceStartOfDay() / kTravelUnitMs : 0;
    return quint8(qMin(units, int(QWyzIo::kMaxTravelUnits)));
}
} // namespace

QWyzIo::QWyzIo(QBaseModule *module, quint8 ioIndex) : QBaseIo(module, ioIndex)
{
    m_typeIo = QBaseIoDefs::TypeWyzIo;
    m_ov2Type = 2;
    m_conditionAllowed = false;
    m_memoAllowed = false;
}

QWyzIo::~QWyzIo() = default;

bool QWyzIo::ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *)
{
    const QByteArray *bytes = reinterpret_cast<const QByteArray *>(record);
    if (table != 0 || !bytes) {
        qDebug() << "Error type param QWyzIo";
        return false;
    }
    if (bytes->size() < 2)
        return false;
    m_timeDown = QTime(0, 0).addMSecs(int(OvBytes::getU8(*bytes, 0)) * kTravelUnitMs);
    m_timeUp = QTime(0, 0).addMSecs(int(OvBytes::getU8(*bytes, 1)) * kTravelUnitMs);
    return true;
}

bool QWyzIo::ov2_getParamTable(char table, qintptr record, const QTextCodec *) const
{
    QByteArray *bytes = reinterpret_cast<QByteArray *>(record);
    if (table != 0 || !bytes) {
        qDebug() << "Error type param QWyzIo";
        return false;
    }
    // The array must already hold both bytes; it is not grown here.
    if (bytes->size() < 2)
        return false;
    OvBytes::putU8(*bytes, 0, travelUnits(m_timeDown));
    OvBytes::putU8(*bytes, 1, travelUnits(m_timeUp));
    return true;
}

// A stop at an unknown place (1) counts as on, just like going up (2) and up (4), so a shutter is
// on right after resetStatus.
bool QWyzIo::isWyzStatusOn(int status)
{
    return status == 1 || status == 2 || status == 4;
}

int QWyzIo::resolveWyzStatus(int reported, int current)
{
    // "stopped" becomes the end the shutter was travelling to
    if (reported != 1)
        return reported;
    // A stop after going up (2) gives up (4), and after going down (3) gives down (5). A repeated
    // stop keeps the end already reached; with no known direction it stays 1.
    switch (current) {
    case 2: return 4;
    case 3: return 5;
    case 4:
    case 5: return current;
    default: return 1;
    }
}

bool QWyzIo::isStatusOn() const
{
    return isWyzStatusOn(m_outputStatus);
}

QString QWyzIo::getStatusText() const
{
    switch (m_outputStatus) {
    case 2: return tr("Going up");
    case 3: return tr("Going down");
    case 4: return tr("Up");
    case 5: return tr("Down");
    default: return QString();
    }
}

MyCondition::ConditionResult QWyzIo::isStatusMatches(MyCondition::EnumConditionAction, const QVariant &)
{
    return MyCondition::CondUnknown;
}

QDataStream &QWyzIo::serializeParam(QDataStream &s)
{
    s << kQWyzIoStreamVersion;
    QBaseIo::serializeParam(s);
    // An invalid time is written as -1, which the reader's range check turns away, so the reading
    // object keeps the time it had.
    const auto msecs = [](const QTime &time) { return qint32(time.isValid() ? time.msecsSinceStartOfDay() : -1); };
    return s << msecs(m_timeUp) << msecs(m_timeDown);
}

QDataStream &QWyzIo::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    if (!readStreamVersion(s, "QWyzIo", version))
        return s;
    if (version < 1 || version > kQWyzIoStreamVersion) {
        refuseStreamVersion(s, "QWyzIo", version);
        return s;
    }
    QBaseIo::deSerializeParam(s);
    // The two times exist from version 2 on; reading them from a version 1 stream would eat bytes
    // that belong to whatever follows.
    if (version < 2 || s.status() != QDataStream::Ok)
        return s;
    qint32 up = -1;
    qint32 down = -1;
    s >> up >> down;
    // a time no day holds is left as the record gave it
    const auto timeOf = [](qint32 msecs, const QTime &kept) {
        return msecs >= 0 && msecs < 24 * 3600 * 1000 ? QTime::fromMSecsSinceStartOfDay(msecs) : kept;
    };
    // Both times are read before either is stored, so a stream that ends early changes neither.
    if (s.status() == QDataStream::Ok) {
        m_timeUp = timeOf(up, m_timeUp);
        m_timeDown = timeOf(down, m_timeDown);
    }
    return s;
}

void QWyzIo::resetStatus()
{
    m_statusReceived = false;
    m_outputStatus = 1;
}

bool QWyzIo::setWyzOutputStatus(int status)
{
    const int resolved = resolveWyzStatus(status, m_outputStatus);
    // The first report after a reset counts as a change even when it is 1, because
    // m_statusReceived is still false. After a reset, reports 2, 1, 1 store 2, 4, 4, and the third
    // returns false.
    if (resolved == m_outputStatus && m_statusReceived)
        return false;
    m_outputStatus = resolved;
    m_statusReceived = true;
    return true;
}
