#include "out10vform.h"
#include "ui_out10vform.h"

#include "IoObj/qout10vio.h"
#include "ModuleObj/qbasemodule.h"
#include "myvoiceassistantioconfigform.h"
#include "outputmoduleframe.h"

out10vform::out10vform(QWidget *parent, QBaseIo *io, MyTreatComPc *engine)
    : QDialog(parent), ui(new Ui::out10vform)
{
    ui->setupUi(this);
    m_output = dynamic_cast<QOut10VIo *>(io);
    m_module = m_output ? m_output->getParentModule() : nullptr;
    if (!m_module) {
        m_output = nullptr;
        OutputModuleFrame::rejectWithLog(this, "Unable to convert QBaseIo to QOut10VIo");
        return;
    }
    ui->checkBox10VMode->setChecked(m_output->is10VMode());
    ui->checkBoxRememberLastValue->setChecked(m_output->isRememberLastValue());
    OutputModuleFrame::fillModuleBox({ui->lEModuleName, nullptr, ui->labelVersionValue, ui->LabelAdressValue}, m_module);
    ui->lineEditInputOutput->setText(m_output->getName());
    setWindowTitle(tr("Settings of %1").arg(m_module->getReferenceName()));
    QList<MyVoiceAssistantIoConfig> voiceRows;
    OutputModuleFrame::appendVoiceRow(voiceRows, m_output);
    m_vaForm = OutputModuleFrame::embedVoiceForm(this, ui->tabVoiceAssist, engine, voiceRows);
    adjustSize();
}

out10vform::~out10vform()
{
    if (m_vaForm)
        m_vaForm->deleteLater();
    delete ui;
}

void out10vform::on_buttonBoxOkCancel_accepted()
{
    if (!m_output)
        return;
    m_module->setName(ui->lEModuleName->text());
    m_output->setName(ui->lineEditInputOutput->text());
    m_output->set10VMode(ui->checkBox10VMode->isChecked());
    m_output->setRememberLastValue(ui->checkBoxRememberLastValue->isChecked());
    if (m_vaForm)
        m_vaForm->accept();
    accept();
}

void out10vform::on_buttonBoxOkCancel_rejected()
{
    if (m_vaForm)
        m_vaForm->reject();
    reject();
}
