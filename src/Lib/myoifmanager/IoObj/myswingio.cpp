#include "IoObj/myswingio.h"

#include <QDebug>

namespace {
constexpr qint32 kMySwingIoStreamVersion = 1;
} // namespace

MySwingIo::MySwingIo(QBaseModule *parent, quint8 ioIndex) : QBaseIo(parent, ioIndex)
{
    m_typeIo = QBaseIoDefs::TypeSwingIo;
    m_ov2Type = 2;
    m_simulationAllowed = false;
    m_restoreAllowed = false;
    m_canFollow = false;
    m_images[0] = 107;
    m_images[1] = 106;
    m_iconOff = QStringLiteral(":/Icons/RtdDeflecteurIco");
    m_iconOn = QStringLiteral(":/Icons/RtdDeflecteurIco");
}

QString MySwingIo::getStatusText() const
{
    switch (m_position) {
    case kPositionSwing: return tr("Swing");
    //: This means that vanes of air conditioner were swinging/moving and user stopped moving and vanes now are stopped and in an undefined position.
    case kPositionFrozen: return tr("Stopped");
    //: Some air-conditioners have an automatic position that let device automatically choose position depending on heating/cooling/drying mode and/or fan speed.
    case kPositionAuto: return tr("Auto");
    //: Position of vanes is in an unknown/undefined state
    case kPositionUnknown: return tr("Unknown");
    //: %1 will be the position 1, 2, 3, .. e.g. 'Position 1'
    default: return tr("Position %1").arg(m_position);
    }
}

QString MySwingIo::getPositionText(quint8 position)
{
    switch (position) {
    case kPositionSwing:
        //: Keep it as short as possible (String can not exceed 7 characters. Sometime 8 characters are possible) !
        return tr("Swing");
    case kPositionFrozen:
        //: This means that vanes of air conditioner were swinging/moving and user stopped moving and vanes now are stopped and in an undefined position. Keep it as short as possible (String can not exceed 7 characters. Sometime 8 characters are possible) !
        return tr("Stopped");
    case kPositionAuto:
        //: Some air-conditioners have an auto position that let device automatically choose position depending on heating/cooling/drying mode and/or fan speed. Keep it as short as possible (String can not exceed 7 characters. Sometime 8 characters are possible) !
        return tr("Auto");
    case kPositionUnknown:
        //: Position of vanes is in an unknown/undefined state
        return tr("Unknown");
    default:
        //: 'Pos.' means position and %1 will be replace by the number/index/offset of the position. Keep it as short as possible (String can not exceed 7 characters. Sometime 8 characters are possible) !
        return tr("Pos. %1").arg(position);
    }
}

MyCondition::ConditionResult MySwingIo::isStatusMatches(MyCondition::EnumConditionAction, const QVariant &)
{
    return MyCondition::CondUnknown;
}

bool MySwingIo::setPosition(const quint8 &position)
{
    if (position == kPositionUnknown)
        return false;
    if (position == m_position) {
        m_statusReceived = true;
        return false;
    }
    if (position >= m_positionCount && position < kPositionAuto)
        return false;
    m_position = position;
    m_statusReceived = true;
    return true;
}

quint8 MySwingIo::firstSpecial(quint8 fallback) const
{
    if (m_autoAvailable)
        return kPositionAuto;
    if (m_swingAvailable)
        return kPositionSwing;
    if (m_frozenAvailable)
        return kPositionFrozen;
    return fallback;
}

quint8 MySwingIo::getNextPosition(bool wrap) const
{
    const quint8 p = m_position;
    const bool ordinary = m_positionCount > 0;
    switch (p) {
    case kPositionUnknown: return ordinary ? 0 : firstSpecial(kPositionUnknown);
    case kPositionAuto:
        if (m_swingAvailable)
            return kPositionSwing;
        if (m_frozenAvailable)
            return kPositionFrozen;
        return (wrap && ordinary) ? 0 : kPositionAuto;
    case kPositionSwing:
        if (m_frozenAvailable)
            return kPositionFrozen;
        if (!wrap)
            return kPositionSwing;
        if (ordinary)
            return 0;
        return m_autoAvailable ? kPositionAuto : kPositionSwing;
    case kPositionFrozen:
        if (!wrap)
            return kPositionFrozen;
        if (ordinary)
            return 0;
        if (m_autoAvailable)
            return kPositionAuto;
        return m_swingAvailable ? kPositionSwing : kPositionFrozen;
    default:
        if (p + 1 < m_positionCount)
            return p + 1;
        if (m_autoAvailable || m_swingAvailable || m_frozenAvailable)
            return firstSpecial(p);
        if (!ordinary)
            return p;
        return wrap ? 0 : p;
    }
}

quint8 MySwingIo::getPreviousPosition(bool wrap) const
{
    const quint8 p = m_position;
    const bool ordinary = m_positionCount > 0;
    const quint8 last = ordinary ? quint8(m_positionCount - 1) : 0;
    const auto fromUnknown = [&](quint8 fallback) -> quint8 {
        if (m_swingAvailable)
            return kPositionSwing;
        if (m_autoAvailable)
            return kPositionAuto;
        if (m_frozenAvailable)
            return kPositionFrozen;
        return ordinary ? last : fallback;
    };
    switch (p) {
    case kPositionUnknown: return fromUnknown(kPositionUnknown);
    case 0: return wrap ? fromUnknown(kPositionUnknown) : 0;
    case kPositionSwing:
        if (m_frozenAvailable)
            return kPositionFrozen;
        if (m_autoAvailable)
            return kPositionAuto;
        return ordinary ? last : kPositionSwing;
    case kPositionFrozen:
        if (m_swingAvailable) {
            if (m_autoAvailable)
                return kPositionAuto;
            if (ordinary)
                return last;
            return wrap ? kPositionSwing : kPositionFrozen;
        }
        if (ordinary)
            return last;
        if (!wrap)
            return kPositionFrozen;
        return m_autoAvailable ? kPositionAuto : kPositionFrozen;
    case kPositionAuto:
        if (m_swingAvailable) {
            if (ordinary)
                return last;
            return wrap ? kPositionSwing : kPositionAuto;
        }
        if (m_frozenAvailable)
            return kPositionFrozen;
        return ordinary ? last : kPositionAuto;
    default: return p - 1;
    }
}

QDataStream &MySwingIo::serializeParam(QDataStream &s)
{
    s << kMySwingIoStreamVersion << qint8(m_positionCount) << qint8(m_swingAvailable ? 1 : 0)
      << qint8(m_frozenAvailable ? 1 : 0) << qint8(m_autoAvailable ? 1 : 0);
    return QBaseIo::serializeParam(s);
}

QDataStream &MySwingIo::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    if (!readStreamVersion(s, "MySwingIo", version))
        return s;
    if (version != kMySwingIoStreamVersion) {
        refuseStreamVersion(s, "MySwingIo", version);
        return s;
    }
    qint8 count = 0, swing = 0, frozen = 0, automatic = 0;
    s >> count >> swing >> frozen >> automatic;
    if (s.status() != QDataStream::Ok) {
        qWarning().noquote() << "Unable to extract MySwingIo" << quotedName() << "parameters in version"
                             << quint32(version) << "!!";
        return s;
    }
    m_positionCount = quint8(count);
    m_swingAvailable = swing != 0;
    m_frozenAvailable = frozen != 0;
    m_autoAvailable = automatic != 0;
    return QBaseIo::deSerializeParam(s);
}

void MySwingIo::resetStatus()
{
    m_statusReceived = false;
    m_position = kPositionUnknown;
}
