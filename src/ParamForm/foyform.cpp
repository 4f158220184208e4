/*
 * Builds the form first, because setUp hands the widgets that setupUi creates to RelayOutputsForm,
 * along with two name strings and the count 4.
 */
#include "foyform.h"
#include "ui_foyform.h"

foyform::foyform(QWidget *parent, QBaseIo *io, MyTreatComPc *engine)
    : RelayOutputsForm(parent, io, engine), ui(new Ui::foyform)
{
    ui->setupUi(this);
    // this model's dialog keeps the form's own title
    setUp({"foyform", {ui->lEModuleName, ui->lModType, ui->labelVersionValue, ui->LabelAdressValue}, "lEName",
           "lOpTime", 4, false, nullptr, true, ui->tabVoiceAssist});
}

foyform::~foyform()
{
    delete ui;
}
