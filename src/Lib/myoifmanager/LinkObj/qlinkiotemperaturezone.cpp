#include "LinkObj/qlinkiotemperaturezone.h"

#include <QDebug>

#include "IoObj/qbaseio.h"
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

QLinkIoTemperatureZone::QLinkIoTemperatureZone(const QLinkIoTemperatureZone &other, QBaseIo *input)
    : MyBaseLinkTemperature(other), m_inputIo(input ? input : other.m_inputIo)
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

QBaseLink *QLinkIoTemperatureZone::duplicateLink(QHorlObj *) const
{
    // the clock form of the link is not built here: no link has a clock input
    qWarning() << "Unhandled output";
    return nullptr;
}

QBaseLink *QLinkIoTemperatureZone::duplicateLink(QPeriodicObj *) const
{
    qWarning() << "Unhandled output";
    return nullptr;
}

void QLinkIoTemperatureZone::replaceIo(QBaseIo *oldIo, QBaseIo *newIo)
{
    if (!canReplaceIo(oldIo, newIo))
        return;
    if (m_inputIo == oldIo)
        m_inputIo = newIo;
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
    if (m_inputObjectType == LinkObjectIo && m_inputIo)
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
