#include "IoObj/myvalueinputio.h"

#include "IoObj/myenvsensorvalue.h"

MyValueInputIo::MyValueInputIo(QBaseModule *parent, quint8 ioIndex, QBaseIoDefs::TypeIo type, const QString &icon)
    : QBaseIo(parent, ioIndex)
{
    m_typeIo = type;
    m_ov2Type = 1;
    m_memoAllowed = false;
    m_simulationAllowed = false;
    m_restoreAllowed = false;
    m_sceneAllowed = false;
    m_iconOn = icon;
    m_iconOff = icon;
    setImage(163, 0);
    setImage(135, 1);
    m_conditionActions = MyEnvSensorValue::valueConditionActions(m_typeIo);
}
