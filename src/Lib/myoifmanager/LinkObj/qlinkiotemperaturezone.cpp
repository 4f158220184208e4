#include "LinkObj/qlinkiotemperaturezone.h"

#include <QDebug>

#include "IoObj/qbaseio.h"
#include "LinkObj/mylinkcommands.h"
#include "LinkObj/qlinkioio.h"
#include "LinkObj/qlinkonchange.h"

namespace {
using C = QBaseLinkDefs;

const QList<QBaseLinkDefs::EnumCommand> &zoneActions()
{
    static const QList<QBaseLinkDefs::EnumCommand> list{C::CmdSetpointValue, C::CmdIncrease,      C::CmdDecrease,
                                                        C::CmdMode,          C::CmdModeIncrement, C::CmdModeDecrement,
                                                        C::CmdRegulationMode};
    return list;
}

} // namespace

QLinkIoTemperatureZone::QLinkIoTemperatureZone(MyOifManager *installation, const TLink *record, int ov2Offset,
                                               QBaseIo *input, QZoneObj *zone)
    : MyBaseLinkTemperature(installation, record, ov2Offset, input, zone), m_inputIo(input)
{
    m_valid = false;
    m_inputObjectType = QLinkOnChange::objectTypeOf(input);
    const int typeIo = input ? int(input->getTypeIo()) : 0;
    if (typeIo == QBaseIoDefs::TypeTorBasicTempoIo)
        return;
    if (typeIo == QBaseIoDefs::TypeGestureIo) {
        if (!record) {
            setGestureType(MyOvEnum::Gesture4);
            setAction(C::CmdSetpointValue);
        }
    } else if (QLinkOnChange::isOnChangeSource(typeIo)) {
        m_linkKind = LinkClassOnChange;
        if (!record) {
            m_inputEvent = EventOnChangeFirst;
            setAction(C::CmdSetpointValue);
        } else if (m_inputEvent < EventOnChangeFirst || m_inputEvent > EventOnChangeLast) {
            QLinkOnChange::reportEventMigration(installation, record, input);
            qWarning() << "unexpected type action for on-change events" << m_inputEvent;
            m_inputEvent = EventOnChangeFirst;
        }
    } else if (!record) {
        setAction(C::CmdSetpointValue);
    }
    m_actions += zoneActions();
    m_valid = true;
}

QLinkIoTemperatureZone::QLinkIoTemperatureZone(MyOifManager *installation, const TLink *record, int ov2Offset,
                                               QHorlObj *clock, QZoneObj *zone)
    : MyBaseLinkTemperature(installation, record, ov2Offset, nullptr, zone), m_inputClock(clock)
{
    startTimeInput(record, clock != nullptr, LinkObjectClock);
}

QLinkIoTemperatureZone::QLinkIoTemperatureZone(MyOifManager *installation, const TLink *record, int ov2Offset,
                                               QPeriodicObj *periodic, QZoneObj *zone)
    : MyBaseLinkTemperature(installation, record, ov2Offset, nullptr, zone), m_inputPeriodic(periodic)
{
    startTimeInput(record, periodic != nullptr, LinkObjectPeriodic);
}

void QLinkIoTemperatureZone::startTimeInput(const TLink *record, bool inputSet, int inputObjectType)
{
    m_valid = false;
    if (!inputSet || !m_zone) {
        MyLinkCommands::logMissingEnd("QLinkIoTemperatureZone");
        return;
    }
    m_inputObjectType = inputObjectType;
    if (!record)
        setAction(C::CmdSetpointValue);
    m_actions += zoneActions();
    m_valid = true;
}

QLinkIoTemperatureZone::QLinkIoTemperatureZone(const QLinkIoTemperatureZone &other, QBaseIo *input)
    : MyBaseLinkTemperature(other), m_inputIo(input ? input : other.m_inputIo)
{
}

QLinkIoTemperatureZone::QLinkIoTemperatureZone(const QLinkIoTemperatureZone &other, QHorlObj *clock)
    : MyBaseLinkTemperature(other), m_inputClock(clock ? clock : other.m_inputClock)
{
}

QLinkIoTemperatureZone::QLinkIoTemperatureZone(const QLinkIoTemperatureZone &other, QPeriodicObj *periodic)
    : MyBaseLinkTemperature(other), m_inputPeriodic(periodic ? periodic : other.m_inputPeriodic)
{
}

QLinkIoTemperatureZone::~QLinkIoTemperatureZone() = default;

QBaseLink *QLinkIoTemperatureZone::duplicateLink(QBaseIo *newInput) const
{
    if (!m_inputIo) {
        qWarning() << "Unhandled output";
        return nullptr;
    }
    return new QLinkIoTemperatureZone(*this, newInput);
}

QBaseLink *QLinkIoTemperatureZone::duplicateLink(QHorlObj *newInput) const
{
    if (!m_inputClock) {
        qWarning() << "Unhandled output";
        return nullptr;
    }
    return new QLinkIoTemperatureZone(*this, newInput);
}

QBaseLink *QLinkIoTemperatureZone::duplicateLink(QPeriodicObj *newInput) const
{
    if (!m_inputPeriodic) {
        qWarning() << "Unhandled output";
        return nullptr;
    }
    return new QLinkIoTemperatureZone(*this, newInput);
}

void QLinkIoTemperatureZone::replaceIo(QBaseIo *oldIo, QBaseIo *newIo)
{
    replaceEnd(m_inputIo, oldIo, newIo);
}

int QLinkIoTemperatureZone::ov2_getInputType() const
{
    switch (m_inputObjectType) {
    case LinkObjectIo: return OvTableIo;
    case LinkObjectClock: return OvTableClock;
    case LinkObjectVariable: return OvTableVariable;
    case LinkObjectPeriodic: return OvTablePeriodic;
    case LinkObjectVarSys: return OvTableVarSys;
    default:
        qDebug() << "unexpected type of input in on change link";
        return 255;
    }
}

QString QLinkIoTemperatureZone::getDescription(bool flag1, bool flag2) const
{
    return temperatureDescription("QLinkIoTemperatureZone", flag1, flag2);
}

void QLinkIoTemperatureZone::refreshActionList()
{
    if ((m_inputObjectType == LinkObjectIo && m_inputIo) || (m_inputObjectType == LinkObjectClock && m_inputClock) ||
        (m_inputObjectType == LinkObjectPeriodic && m_inputPeriodic))
        m_actions = zoneActions();
}

QString QLinkIoTemperatureZone::getInputLinkText() const
{
    if (ov2_getInputType() != OvTableIo)
        return QString();
    if (!m_inputIo) {
        qWarning() << "input is null";
        return QString();
    }
    switch (m_inputIo->getTypeIo()) {
    case QBaseIoDefs::TypeGestureIo:
        return tr("Gesture %1 ").arg(QLinkIoIo::getGestureName(getGestureType()));
    case QBaseIoDefs::TypeIrIo:
        return tr("Key %1 ").arg(m_key);
    default:
        return QString();
    }
}
