#include "kew20form.h"
#include "ui_kew20form.h"
#include "Widgets/scrollingbody.h"

#include "paramformprompts.h"

kew20form::kew20form(QWidget *parent, QBaseIo *io, MyTreatComPc *com)
    : DryContactForm(parent, io, 20), ui(new Ui::kew20form)
{
    ui->setupUi(this);
    // taller than a small screen: the settings scroll above the buttons
    ScrollingBody::wrap(this, ui->buttonBox);
    if (!m_module) {
        ParamFormPrompts::current().critical(this, tr("Error with module"), tr("Please contact the support"));
        // closes as soon as the caller's exec() runs
        QMetaObject::invokeMethod(this, &QDialog::close, Qt::QueuedConnection);
        return;
    }
    fill(com, {ui->lineEditName, ui->labelVersionValue, ui->LabelAdressValue, ui->tabVoiceAssist},
         {QString(), tr("Long push selection is forced due to a link"),
          tr("Invert button status. Usefull for normally closed (NC) pushbuttons and detectors.")},
         "Unable to QBaseIo to QInputIo");
}

kew20form::~kew20form()
{
    delete ui;
}
