#include "IoObj/qwyzio.h"

#include <QDataStream>
#include <QDebug>

#include "ovbytes.h"

namespace {
constexpr qint32 kQWyzIoStreamVersion = 1;
constexpr int kTravelUnitMs = 2000;   // the master counts travel time in 2-second units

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
    if (bytes->size() < 2)
        return false;
    OvBytes::putU8(*bytes, 0, travelUnits(m_timeDown));
    OvBytes::putU8(*bytes, 1, travelUnits(m_timeUp));
    return true;
}

bool QWyzIo::isWyzStatusOn(int status)
{
    return status == 1 || status == 2 || status == 4;
}

int QWyzIo::resolveWyzStatus(int reported, int current)
{
    // "stopped" becomes the end the shutter was travelling to
    if (reported != 1)
        return reported;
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
    return QBaseIo::serializeParam(s);
}

QDataStream &QWyzIo::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    if (!readStreamVersion(s, "QWyzIo", version))
        return s;
    if (version != kQWyzIoStreamVersion) {
        refuseStreamVersion(s, "QWyzIo", version);
        return s;
    }
    return QBaseIo::deSerializeParam(s);
}

void QWyzIo::resetStatus()
{
    m_statusReceived = false;
    m_outputStatus = 1;
}

bool QWyzIo::setWyzOutputStatus(int status)
{
    const int resolved = resolveWyzStatus(status, m_outputStatus);
    if (resolved == m_outputStatus && m_statusReceived)
        return false;
    m_outputStatus = resolved;
    m_statusReceived = true;
    return true;
}
