/*
 * Shows the name, version and address of the module that owns the given input, with the name of
 * its input at index 0. Both names are written back only on OK; without a module, OK merely closes
 * the dialog.
 */
#include "irform.h"
#include "ui_irform.h"

#include "IoObj/qbaseio.h"
#include "ModuleObj/qbasemodule.h"
#include "outputmoduleframe.h"

irform::irform(QWidget *parent, QBaseIo *io) : QDialog(parent), ui(new Ui::irform)
{
    ui->setupUi(this);
    // opened only for the input of an IR receiver, which always has it at index 0
    m_module = io ? io->getParentModule() : nullptr;
    if (!m_module)
        return;
    OutputModuleFrame::fillModuleBox({ui->lEModuleName, nullptr, ui->labelVersionValue, ui->LabelAdressValue}, m_module);
    setWindowTitle(tr("Settings of %1").arg(m_module->getReferenceName()));
    // A module without this input still opens; its line edit is then left alone.
    if (QBaseIo *input = m_module->getIo(0))
        ui->lineEditSensorIR->setText(input->getName());
}

irform::~irform()
{
    delete ui;
}

void irform::on_buttonBoxOkCancel_accepted()
{
    if (m_module) {
        m_module->setName(ui->lEModuleName->text());
        if (QBaseIo *input = m_module->getIo(0))
            input->setName(ui->lineEditSensorIR->text());
    }
    accept();
}
