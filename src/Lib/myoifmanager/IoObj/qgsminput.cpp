/*
 * Keeps an SMS text and the IO name equal by setting both in the constructor and in setSmsText,
 * and takes no part in status conditions.
 */
#include "IoObj/qgsminput.h"

#include "IoObj/myioparamstream.h"
#include "ModuleObj/qgsmmodule.h"

QGsmInput::QGsmInput(QGsmModule *module, const QString &text)
    : QBaseIo(module, 0)
    , m_smsText(text)
{
    m_typeIo = QBaseIoDefs::TypeGsmInput;
    m_ov2Type = 3;
    m_displayable = m_memoAllowed = m_simulationAllowed = m_restoreAllowed = false;
    m_conditionAllowed = false;
    setName(text);
}

QGsmInput::~QGsmInput() = default;

void QGsmInput::setSmsText(const QString &text)
{
    m_smsText = text;
    setName(text);
}

MyCondition::ConditionResult QGsmInput::isStatusMatches(MyCondition::EnumConditionAction, const QVariant &)
{
    return MyCondition::CondUnknown;
}

QDataStream &QGsmInput::serializeParam(QDataStream &s)
{
    // The SMS text is not part of what is written here; the stream gets a version and then the
    // base class parameters.
    MyIoParamStream::writeVersion(s);
    return QBaseIo::serializeParam(s);
}

QDataStream &QGsmInput::deSerializeParam(QDataStream &s)
{
    if (!MyIoParamStream::readVersion(s, "QGsmInput", getNameAndStatus(false)))
        return s;
    return QBaseIo::deSerializeParam(s);
}

void QGsmInput::resetStatus() { m_statusReceived = false; }
