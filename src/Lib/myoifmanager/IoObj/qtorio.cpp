#include "IoObj/qtorio.h"

#include <QDataStream>
#include <QDebug>

namespace {
constexpr qint32 kQTorIoStreamVersion = 2;
constexpr qint32 kOldVoiceVersion = 1;
} // namespace

QTorIo::QTorIo(QBaseModule *module, quint8 ioIndex) : QBaseIo(module, ioIndex)
{
    m_typeIo = QBaseIoDefs::TypeTorIo;
    m_ov2Type = 2;
    m_canFollow = true;
    m_onChangeAllowed = true;
    m_iconOn = QStringLiteral(":/Icons/TorBipOn");
    m_iconOff = QStringLiteral(":/Icons/TorBipOff");
    addConditionActions({MyCondition::CondOn, MyCondition::CondOff}, m_typeIo);
}

QTorIo::~QTorIo() = default;

bool QTorIo::isStatusOn() const
{
    return m_onState != 0;
}

QString QTorIo::getStatusText() const
{
    return QString();
}

MyCondition::ConditionResult QTorIo::isStatusMatches(MyCondition::EnumConditionAction action, const QVariant &)
{
    switch (action) {
    case MyCondition::CondOn:
        return m_onState ? MyCondition::CondMet : MyCondition::CondNotMet;
    case MyCondition::CondOff:
        return m_onState ? MyCondition::CondNotMet : MyCondition::CondMet;
    default:
        qWarning() << "Action" << int(action) << "not handled for QTorIo";
        return MyCondition::CondUnknown;
    }
}

QDataStream &QTorIo::serializeParam(QDataStream &s)
{
    s << kQTorIoStreamVersion;
    return QBaseIo::serializeParam(s);
}

QDataStream &QTorIo::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    if (!readStreamVersion(s, "QTorIo", version))
        return s;
    if (version == kQTorIoStreamVersion)
        return QBaseIo::deSerializeParam(s);
    if (version == kOldVoiceVersion) {
        // the older form carried only the voice-assistant flag and name
        qint8 enabled = 0;
        QString name;
        s >> enabled >> name;
        if (s.status() != QDataStream::Ok) {
            qWarning() << "Unable to extract QTorIo" << getName() << "parameters in version" << quint32(version)
                       << "!!";
            return s;
        }
        m_voiceControl.setEnabled(enabled != 0);
        m_voiceControl.setName(name);
        return s;
    }
    qWarning() << "Unable to extract QTorIo" << getName() << "parameters in version" << quint32(version) << "!!";
    // the record's bytes stay unread: the next record would be misread
    s.setStatus(QDataStream::ReadCorruptData);
    return s;
}

void QTorIo::resetStatus()
{
    m_onState = 0;
    m_statusReceived = false;
}

bool QTorIo::setOnState(quint8 state)
{
    if (state == m_onState && m_statusReceived)
        return false;
    m_onState = state;
    m_statusReceived = true;
    return true;
}
