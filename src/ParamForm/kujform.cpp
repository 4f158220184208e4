/*
 * Builds its widgets with setupUi and only then passes them to the base's setUp, since the
 * pointers do not exist before; the base does the rest.
 */
#include "kujform.h"
#include "ui_kujform.h"

kuj_form::kuj_form(QWidget *parent, QBaseIo *io, MyTreatComPc *engine)
    : RelayOutputsForm(parent, io, engine), ui(new Ui::kuj_form)
{
    ui->setupUi(this);
    setUp({"kuj_form", {ui->lineEditName, ui->labelTypeValue, ui->labelVersionValue, ui->LabelAdressValue},
           "edInput", "lbDuree", 8, true, "Unable to QBaseIo to QInputIo", false, ui->tabVoiceAssist});
}

kuj_form::~kuj_form()
{
    delete ui;
}
