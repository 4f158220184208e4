#include "IoObj/qinputio.h"

#include <QDataStream>
#include <QDebug>

#include "LinkObj/qbaselink.h"
#include "ModuleObj/qbasemodule.h"
#include "ovbytes.h"

namespace {
constexpr qint32 kQInputIoStreamVersion = 1;
constexpr quint8 kTempoLongPushMode = 8;
constexpr int kJemvot02ModuleType = 41;
constexpr int kLongPushClass = 8;
constexpr int kEventPush = 1;
constexpr int kEventEndOfPush = 2;
constexpr int kEventLongPush = 3;
constexpr int kEventEndOfLongPush = 4;
} // namespace

QInputIo::QInputIo(QBaseModule *parent, quint8 ioIndex) : QBaseIo(parent, ioIndex)
{
    m_typeIo = QBaseIoDefs::TypeInputIo;
    m_ov2Type = 1;
    m_memoAllowed = false;
    m_simulationAllowed = false;
    m_restoreAllowed = false;
    m_sceneAllowed = false;
    m_hiddenInHouseLayout = true;
    addConditionActions({MyCondition::CondOn, MyCondition::CondOff}, m_typeIo);
}

QInputIo::~QInputIo() = default;

bool QInputIo::ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *)
{
    const QByteArray *bytes = reinterpret_cast<const QByteArray *>(record);
    if (table != 0 || !bytes || bytes->size() < 2)
        return false;
    m_inverted = OvBytes::getU8(*bytes, 0) != 0;
    m_longPushMode = OvBytes::getU8(*bytes, 1);
    return true;
}

bool QInputIo::ov2_getParamTable(char table, qintptr record, const QTextCodec *) const
{
    QByteArray *bytes = reinterpret_cast<QByteArray *>(record);
    if (table != 0 || !bytes || bytes->size() < 2)
        return false;
    OvBytes::putU8(*bytes, 0, m_inverted ? 1 : 0);
    OvBytes::putU8(*bytes, 1, m_longPushMode);
    return true;
}

bool QInputIo::isStatusOn() const
{
    return isPressedStatus(m_pushStatus);
}

QString QInputIo::getStatusText() const
{
    return QString();
}

MyCondition::ConditionResult QInputIo::isStatusMatches(MyCondition::EnumConditionAction action, const QVariant &)
{
    switch (action) {
    case MyCondition::CondOn:
        return isPressedStatus(m_pushStatus) ? MyCondition::CondMet : MyCondition::CondNotMet;
    case MyCondition::CondOff:
        return isPressedStatus(m_pushStatus) ? MyCondition::CondNotMet : MyCondition::CondMet;
    default:
        qWarning() << "Action" << int(action) << "not handled for QInputIo";
        return MyCondition::CondUnknown;
    }
}

QDataStream &QInputIo::serializeParam(QDataStream &s)
{
    s << kQInputIoStreamVersion;
    return QBaseIo::serializeParam(s);
}

QDataStream &QInputIo::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    if (!readStreamVersion(s, "QInputIo", version))
        return s;
    if (version != kQInputIoStreamVersion) {
        refuseStreamVersion(s, "QInputIo", version);
        return s;
    }
    return QBaseIo::deSerializeParam(s);
}

void QInputIo::resetStatus()
{
    m_pushStatus = 0;
    m_statusReceived = false;
}

void QInputIo::setInputOption(const quint8 &option)
{
    m_inputOption = option;
}

void QInputIo::setLongPushSelected(bool on)
{
    m_longPushMode = on ? 1 : 0;
}

void QInputIo::setLinksTempoMode(bool on)
{
    if (!on) {
        m_longPushMode = 0;
        return;
    }
    m_longPushMode = kTempoLongPushMode;
    // pushes become ends of push, so that a long push can be told apart
    for (QBaseLink *link : qAsConst(m_links)) {
        if (link && link->getInputEvent() == kEventPush)
            link->setActionWithEvent(kEventEndOfPush, link->getAction());
    }
}

void QInputIo::setInverted(bool on)
{
    m_inverted = on;
}

void QInputIo::setLongPush(int, bool)
{
}

bool QInputIo::hasOtherLinkOfKind8(QBaseLink *link) const
{
    return hasOtherLongPushLink(link, -1);
}

bool QInputIo::hasOtherLongPushLink(const QBaseLink *link, int key) const
{
    for (const QBaseLink *other : m_links) {
        if (!other || other == link || (key >= 0 && other->getTouche() != key))
            continue;
        if (QBaseLink::getCommandPushClass(other->getAction()) == kLongPushClass)
            return true;
        const int event = other->getInputEvent();
        if (event == kEventLongPush || event == kEventEndOfLongPush)
            return true;
    }
    return false;
}

bool QInputIo::getLongPushValue(QBaseLink *, quint8)
{
    return false;
}

int QInputIo::getLongPushValue(int, int)
{
    return 0;
}

quint8 QInputIo::getInputOption() const
{
    return m_inputOption;
}

bool QInputIo::setPushStatus(const MyOvEnum::InputPushStatusEvent &event)
{
    const int status = int(event.status);
    const bool report = event.flag;
    switch (status) {
    case 1:
        if (m_pushStatus == 1 && m_statusReceived)
            return false;
        m_statusReceived = true;
        m_pushStatus = 1;
        // with long pushes told apart, the push itself is reported later
        return report && m_longPushMode == 0;
    case 2:
        if (m_pushStatus == 2 && m_statusReceived && m_longPushMode == 0) {
            // the colour LCD push button reports every release
            if (!m_parentModule || int(m_parentModule->getModuleType()) != kJemvot02ModuleType)
                return false;
        }
        m_pushStatus = 2;
        m_statusReceived = true;
        return report;
    case 5:
    case 6:
        m_pushStatus = status;
        return report;
    case 0:
    case 3:
    case 4:
        if (status == m_pushStatus && m_statusReceived)
            return false;
        m_pushStatus = status;
        m_statusReceived = true;
        return report;
    default:
        qDebug() << "Error: unauthorised push type for input";
        return false;
    }
}
