/*
 * Provides an input that serves as a trigger only, with fixed options and without the general IO
 * abilities. Conditions on it are never met, and the option setters and the link query are
 * overridden to do nothing. Saving puts its own version in front of the QInputIo record.
 */
#include "IoObj/myinputtriggerio.h"

#include <QDataStream>

namespace {
constexpr qint32 kMyInputTriggerIoStreamVersion = 1;
} // namespace

MyInputTriggerIo::MyInputTriggerIo(QBaseModule *parent, quint8 ioIndex) : QInputIo(parent, ioIndex)
{
    m_typeIo = QBaseIoDefs::TypeInputTriggerIo;
    m_memoAllowed = false;
    m_simulationAllowed = false;
    m_restoreAllowed = false;
    m_conditionAllowed = false;
    m_sceneAllowed = false;
    m_hiddenInHouseLayout = true;
    // Set after the QInputIo constructor has run, so these values replace the ones it chose.
    m_inverted = false;
    m_inputOption = 1;
    m_longPushMode = 0;
}

MyInputTriggerIo::~MyInputTriggerIo() = default;

MyCondition::ConditionResult MyInputTriggerIo::isStatusMatches(MyCondition::EnumConditionAction, const QVariant &)
{
    return MyCondition::CondNotMet;
}

QDataStream &MyInputTriggerIo::serializeParam(QDataStream &s)
{
    s << kMyInputTriggerIoStreamVersion;
    return QInputIo::serializeParam(s);
}

QDataStream &MyInputTriggerIo::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    if (!readStreamVersion(s, "MyInputTriggerIo", version))
        return s;
    // Only the version written above is accepted; otherwise the QInputIo part is left unread.
    if (version != kMyInputTriggerIoStreamVersion) {
        refuseStreamVersion(s, "MyInputTriggerIo", version);
        return s;
    }
    return QInputIo::deSerializeParam(s);
}

// The empty overrides keep callers that treat this as a plain input from changing its option, long
// push or link timing.
void MyInputTriggerIo::setInputOption(const quint8 &) {}
void MyInputTriggerIo::setLongPushSelected(bool) {}
void MyInputTriggerIo::setLinksTempoMode(bool) {}

bool MyInputTriggerIo::hasOtherLinkOfKind8(QBaseLink *) const
{
    // The answer is no for any link, without looking at it, so a null pointer does no harm here.
    return false;
}
