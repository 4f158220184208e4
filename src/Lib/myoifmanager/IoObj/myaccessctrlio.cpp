#include "IoObj/myaccessctrlio.h"

#include "IoObj/myioparamstream.h"
#include "ovclock.h"

MyAccessCtrlIo::MyAccessCtrlIo(QBaseModule *module, quint8 index) : QBaseIo(module, index)
{
    MyCardAccessItem::registerMetaTypes();

    m_typeIo = QBaseIoDefs::TypeAccessControlIo;
    m_ov2Type = 1;
    m_displayable = false;
    m_memoAllowed = false;
    m_sceneAllowed = false;
    m_restoreAllowed = false;
    m_simulationAllowed = false;
    m_conditionAllowed = false;
    m_canFollow = false;
    m_autoFollow = false;
    m_onChangeAllowed = false;
}

MyAccessCtrlIo::~MyAccessCtrlIo() = default;

bool MyAccessCtrlIo::addAccess(const MyCardAccessItem &card)
{
    if (card.getUuid().isEmpty())
        return false;
    m_accesses.prepend(Access(card, OvClock::now()));
    while (m_accesses.size() > kMaxAccesses)
        m_accesses.removeLast();
    m_statusReceived = true;
    return true;
}

bool MyAccessCtrlIo::isNewestCurrent() const
{
    if (m_accesses.isEmpty())
        return false;
    // a newest access dated after now (clock set back) still counts as current
    const qint64 elapsed = m_accesses.first().second.secsTo(OvClock::now());
    return elapsed <= kCurrentSeconds;
}

MyCardAccessItem MyAccessCtrlIo::getLastAccess() const
{
    return isNewestCurrent() ? m_accesses.first().first : MyCardAccessItem();
}

bool MyAccessCtrlIo::isStatusOn() const
{
    return isNewestCurrent();
}

QString MyAccessCtrlIo::getStatusText() const
{
    return QString();
}

MyCondition::ConditionResult MyAccessCtrlIo::isStatusMatches(MyCondition::EnumConditionAction, const QVariant &)
{
    return MyCondition::CondUnknown;
}

QDataStream &MyAccessCtrlIo::serializeParam(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
    return QBaseIo::serializeParam(s);
}

QDataStream &MyAccessCtrlIo::deSerializeParam(QDataStream &s)
{
    if (!MyIoParamStream::readVersion(s, "MyAccessCtrlIo", getNameAndStatus(false)))
        return s;
    return QBaseIo::deSerializeParam(s);
}

void MyAccessCtrlIo::resetStatus()
{
    // the access history is kept across a reset of the live status
}
