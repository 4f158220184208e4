/*
 * Builds the eight-input dialog, titles it with the module's reference name and hands its widgets
 * and texts to the inherited fill().
 */
#include "kew08form.h"
#include "ui_kew08form.h"

#include "ModuleObj/qbasemodule.h"

Kew08_form::Kew08_form(QWidget *parent, QBaseIo *io, MyTreatComPc *com)
    : DryContactForm(parent, io, 8), ui(new Ui::Kew08_form)
{
    // Must come first: the widgets passed to fill() exist only after this call.
    ui->setupUi(this);
    // Without a module the title stays as designed, and fill() still runs.
    if (m_module)
        setWindowTitle(tr("Settings of %1").arg(m_module->getReferenceName()));
    fill(com, {ui->lineEditName, ui->labelVersionValue, ui->LabelAdressValue, ui->tabVoiceAssist},
         {tr("Enable long push"), tr("Long push selection is forced due to a link"),
          tr("Invert button status. Usefull for normally closed (NC) pushbuttons and detectors.")},
         "Unable to convert QBaseIo to QInputIo");
}

Kew08_form::~Kew08_form()
{
    delete ui;
}
