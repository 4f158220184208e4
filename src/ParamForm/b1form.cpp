/*
 * Hands the single key's widgets and the QB1Module cast to BxFormBase, which does the loading and
 * storing; the slots only forward to it.
 */
#include "b1form.h"
#include "ui_b1form.h"

#include "IoObj/qbaseio.h"
#include "ModuleObj/qb1module.h"

b1form::b1form(QWidget *parent, QBaseIo *io)
    : BxFormBase(parent, {"QB1Module", false, true, false, true, false}), ui(new Ui::b1form)
{
    ui->setupUi(this);
    BxFormWidgets widgets = bxCommonWidgets(ui);
    // Despite their names, comboBoxLongPush and comboBoxInverted are check boxes, as BxKeyRow
    // requires.
    widgets.rows = {BxKeyRow{ui->labelInput, ui->lineEditInput, ui->comboBoxLongPush, ui->comboBoxInverted, ui->labelOutput, ui->lineEditOutput}};
    setUp(widgets, io, io ? dynamic_cast<QB1Module *>(io->getParentModule()) : nullptr);
}

b1form::~b1form()
{
    delete ui;
}

void b1form::on_buttonBoxCOk_accepted()
{
    storeAndAccept();
}

void b1form::on_buttonBoxCOk_rejected()
{
    reject();
}

void b1form::on_comboBoxNightHandling_currentIndexChanged(int)
{
    applyNightHandling();
}
