#include "drycontactform.h"

#include <QLabel>
#include <QLineEdit>

#include "IoObj/qbaseio.h"
#include "ModuleObj/qbasemodule.h"
#include "dryinputrows.h"
#include "myvoiceassistantioconfigform.h"
#include "mytreatcompc.h"

DryContactForm::DryContactForm(QWidget *parent, QBaseIo *io, int rows)
    : QDialog(parent), m_io(io), m_module(io ? io->getParentModule() : nullptr),
      m_rows(new DryInputRows(this, rows, QStringLiteral("cbInvert")))
{
}

DryContactForm::~DryContactForm()
{
    if (m_voiceAssistantForm)
        m_voiceAssistantForm->deleteLater();
}

QLineEdit *DryContactForm::getInputNameEdit(int index) const
{
    return m_rows->nameEdit(index);
}

QCheckBox *DryContactForm::getLongPushCheckBox(int index) const
{
    return m_rows->longPushBox(index);
}

QCheckBox *DryContactForm::getInvertCheckBox(int index) const
{
    return m_rows->invertBox(index);
}

void DryContactForm::fill(MyTreatComPc *com, const ModuleRows &rows, const DryInputRows::Tips &tips,
                          const char *notAnInputWarning)
{
    m_nameEdit = rows.name;
    if (m_module) {
        rows.name->setText(m_module->getName());
        rows.version->setText(m_module->getVersionInString());
        rows.address->setText(m_module->getAddressInString(false));
    }
    const QList<MyVoiceAssistantIoConfig> voiceRows = m_rows->fill(m_module, m_io, tips, notAnInputWarning);
    m_voiceAssistantForm = DryInputRows::embedVoiceForm(this, rows.voiceTab, com ? com->getOif() : nullptr, voiceRows);
}

void DryContactForm::save()
{
    if (m_module) {
        m_module->setName(m_nameEdit->text());
        m_rows->write(m_module);
    }
    if (m_voiceAssistantForm)
        m_voiceAssistantForm->accept();
    accept();
}

void DryContactForm::cancel()
{
    if (m_voiceAssistantForm)
        m_voiceAssistantForm->reject();
    reject();
}
