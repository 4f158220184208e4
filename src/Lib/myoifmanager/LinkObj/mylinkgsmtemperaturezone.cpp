#include "LinkObj/mylinkgsmtemperaturezone.h"

#include <QDebug>

#include "IoObj/qgsminput.h"

using C = QBaseLinkDefs;

MyLinkGsmTemperatureZone::MyLinkGsmTemperatureZone(MyOifManager *installation, const TLink *record, int ov2Offset,
                                                   QBaseIo *input, QZoneObj *zone)
    : MyBaseLinkTemperature(installation, record, ov2Offset, input, zone)
{
    m_valid = false;
    m_linkKind = LinkClassGsm;
    m_input = dynamic_cast<QGsmInput *>(input);
    if (!m_input) {
        qWarning() << "Error. Unable to convert QBaseIo to QGsmInput";
        return;
    }
    if (!m_zone) {
        qWarning() << "Error. Output is null";
        return;
    }
    m_inputObjectType = LinkObjectIo;
    m_inputEvent = EventPush;
    m_actions = zoneActions();
    if (!record)
        setAction(C::CmdSetpointValue);
    m_valid = true;
}

MyLinkGsmTemperatureZone::MyLinkGsmTemperatureZone(const MyLinkGsmTemperatureZone &other, QGsmInput *input)
    : MyBaseLinkTemperature(other), m_input(input ? input : other.m_input)
{
}

MyLinkGsmTemperatureZone::~MyLinkGsmTemperatureZone() = default;

QList<QBaseLinkDefs::EnumCommand> MyLinkGsmTemperatureZone::zoneActions()
{
    return {C::CmdSetpointValue, C::CmdIncrease, C::CmdDecrease, C::CmdMode, C::CmdModeIncrement, C::CmdModeDecrement,
            C::CmdRegulationMode};
}

QBaseLink *MyLinkGsmTemperatureZone::duplicateLink(QBaseIo *newInput) const
{
    return new MyLinkGsmTemperatureZone(*this, dynamic_cast<QGsmInput *>(newInput));
}

QBaseLink *MyLinkGsmTemperatureZone::duplicateLink(QHorlObj *) const { return nullptr; }
QBaseLink *MyLinkGsmTemperatureZone::duplicateLink(QPeriodicObj *) const { return nullptr; }

void MyLinkGsmTemperatureZone::replaceIo(QBaseIo *oldIo, QBaseIo *newIo)
{
    if (!oldIo || !newIo || !m_input) {
        qWarning() << "At least one IO is null, abort";
        return;
    }
    QGsmInput *oldInput = dynamic_cast<QGsmInput *>(oldIo);
    QGsmInput *newInput = dynamic_cast<QGsmInput *>(newIo);
    if (!oldInput || !newInput) {
        qWarning().noquote() << oldIo->getIoText(false, false, false) << "(" << oldIo->getOv2Type() << ") or"
                             << newIo->getIoText(false, false, false) << "(" << newIo->getOv2Type()
                             << ") are not both QGsmInput";
        return;
    }
    if (m_input == oldInput)
        m_input = newInput;
}

int MyLinkGsmTemperatureZone::ov2_getInputType() const
{
    if (m_inputObjectType == LinkObjectIo)
        return OvTableGsm;
    qWarning() << "unexpected type of input";
    return 255;
}

QBaseIo *MyLinkGsmTemperatureZone::getInputIo() const { return m_input; }

QString MyLinkGsmTemperatureZone::getDescription(bool flag1, bool flag2) const
{
    return temperatureDescription("MyLinkGsmTemperatureZone", flag1, flag2);
}

void MyLinkGsmTemperatureZone::refreshActionList() { m_actions = zoneActions(); }
