/*
 * Shows a module's name, version, address and input rows, with a voice-assistant form embedded in
 * a tab. DryInputRows fills the rows and returns the voice settings that the embedded form needs,
 * so it runs first. OK writes the name and rows to the module, then accepts the embedded form;
 * Cancel rejects both forms.
 */
#include "basekew04form.h"
#include "ui_kew04form.h"

#include "dryinputrows.h"
#include "IoObj/qbaseio.h"
#include "ModuleObj/qbasemodule.h"
#include "myvoiceassistantioconfigform.h"
#include "mytreatcompc.h"

basekew04form::basekew04form(QWidget *parent, QBaseIo *io, MyTreatComPc *com)
    : QDialog(parent), ui(new Ui::kew04form), m_rows(new DryInputRows(this, 4, QStringLiteral("cbinvert")))
{
    ui->setupUi(this);
    m_module = io ? io->getParentModule() : nullptr;
    if (m_module) {
        ui->lEModuleName->setText(m_module->getName());
        ui->labelVersionValue->setText(m_module->getVersionInString());
        const QString address = m_module->getAddressInString(false);
        // An empty address leaves the label's text from the form as it is.
        if (!address.isEmpty())
            ui->LabelAdressValue->setText(address);
    }
    const QList<MyVoiceAssistantIoConfig> voiceRows =
        m_rows->fill(m_module, io, QString(), "Unable to convert QBaseIo to QInputIo");
    m_vaForm = DryInputRows::embedVoiceForm(this, ui->tabVoiceAssist, com ? com->getOif() : nullptr, voiceRows);
}

basekew04form::~basekew04form()
{
    if (m_vaForm)
        m_vaForm->deleteLater();
    delete ui;
}

void basekew04form::on_buttonBox_accepted()
{
    if (m_module) {
        m_module->setName(ui->lEModuleName->text());
        m_rows->write(m_module);
    }
    m_vaForm->accept();
    accept();
}

void basekew04form::on_buttonBox_rejected()
{
    m_vaForm->reject();
    reject();
}
