/*
 * Keeps the movement status of one shutter output and streams the base IO data behind a version
 * number. What counts as on and how a stop is resolved come from QWyzIo's static functions, so a
 * change there alters both shutter classes.
 */
#include "IoObj/qwyzjoio.h"

#include <QDataStream>

#include "IoObj/qwyzio.h"

namespace {
constexpr qint32 kQWyzjoIoStreamVersion = 1;
} // namespace

QWyzjoIo::QWyzjoIo(QBaseModule *module, quint8 ioIndex) : QBaseIo(module, ioIndex)
{
    m_typeIo = QBaseIoDefs::TypeWyzjoIo;
    m_ov2Type = 2;
    // Unlike QWyzIo, this class leaves m_memoAllowed as the base class set it.
    m_conditionAllowed = false;
}

QWyzjoIo::~QWyzjoIo() = default;

bool QWyzjoIo::isStatusOn() const
{
    return QWyzIo::isWyzStatusOn(m_outputStatus);
}

QString QWyzjoIo::getStatusText() const
{
    switch (m_outputStatus) {
    case 2: return tr("Going up");
    case 3: return tr("Going down");
    case 4: return tr("Up");
    case 5: return tr("Down");
    default: return QString();
    }
}

MyCondition::ConditionResult QWyzjoIo::isStatusMatches(MyCondition::EnumConditionAction, const QVariant &)
{
    return MyCondition::CondUnknown;
}

QDataStream &QWyzjoIo::serializeParam(QDataStream &s)
{
    s << kQWyzjoIoStreamVersion;
    return QBaseIo::serializeParam(s);
}

QDataStream &QWyzjoIo::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    if (!readStreamVersion(s, "QWyzjoIo", version))
        return s;
    // A refused version returns before the base part is read, so the object keeps its values.
    if (version != kQWyzjoIoStreamVersion) {
        refuseStreamVersion(s, "QWyzjoIo", version);
        return s;
    }
    return QBaseIo::deSerializeParam(s);
}

void QWyzjoIo::resetStatus()
{
    m_statusReceived = false;
    m_outputStatus = 1;
}

bool QWyzjoIo::setWyzOutputStatus(int status)
{
    const int resolved = QWyzIo::resolveWyzStatus(status, m_outputStatus);
    // The resolved status is compared, not the reported one: with 5 stored, a reported 1 resolves
    // to 5 and is no change.
    if (resolved == m_outputStatus && m_statusReceived)
        return false;
    m_outputStatus = resolved;
    m_statusReceived = true;
    return true;
}
