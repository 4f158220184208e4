/*
 * Holds an outgoing SMS text together with a contact pointer that may be null. Both constructors
 * share init, setContactByText looks a contact up through the parent module, and getContactText
 * turns it back into a label.
 */
#include "IoObj/qgsmoutput.h"

#include "IoObj/myioparamstream.h"
#include "ModuleObj/qgsmmodule.h"

QGsmOutput::QGsmOutput(QGsmModule *module, const QString &text, sContactItem *contact)
    : QBaseIo(module, 0)
    , m_smsText(text)
    , m_contact(contact)
{
    init();
    m_ov2Type = 4;
}

QGsmOutput::QGsmOutput(QGsmModule *module, const QString &text)
    : QBaseIo(module, 0)
    , m_smsText(text)
{
    init();
}

QGsmOutput::~QGsmOutput() = default;

void QGsmOutput::init()
{
    m_typeIo = QBaseIoDefs::TypeGsmOutput;
    m_displayable = m_memoAllowed = m_simulationAllowed = m_restoreAllowed = false;
    m_conditionAllowed = false;
    setName(tr("Gsm"));
}

// A number match beats a name match: if one contact is named 55 and another has the number 55, the
// text 55 selects the second. On failure the contact set earlier stays.
bool QGsmOutput::setContactByText(const QString &text)
{
    const QGsmModule *module = dynamic_cast<const QGsmModule *>(getParentModule());
    if (!module)
        return false;
    sContactItem *found = module->getContactByNumber(text);
    // Testing found in the loop condition skips the name search after a number match and ends it
    // at the first matching name.
    for (int i = 0; !found && i < module->getContactCount(); ++i) {
        if (module->getContact(i)->name == text)
            found = module->getContact(i);
    }
    if (!found)
        return false;
    m_contact = found;
    return true;
}

QString QGsmOutput::getContactText() const
{
    if (!m_contact)
        return QString();
    return m_contact->name.isEmpty() ? m_contact->phoneNumber : m_contact->name;
}

MyCondition::ConditionResult QGsmOutput::isStatusMatches(MyCondition::EnumConditionAction, const QVariant &)
{
    return MyCondition::CondUnknown;
}

QDataStream &QGsmOutput::serializeParam(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
    return QBaseIo::serializeParam(s);
}

QDataStream &QGsmOutput::deSerializeParam(QDataStream &s)
{
    if (!MyIoParamStream::readVersion(s, "QGsmOutput", getNameAndStatus(false)))
        return s;
    return QBaseIo::deSerializeParam(s);
}

void QGsmOutput::resetStatus() { m_statusReceived = false; }
