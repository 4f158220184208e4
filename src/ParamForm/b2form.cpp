/*
 * Hands two key rows and the QB2Module cast to BxFormBase, which loads and stores them. Its traits
 * mark the opened IO, skip bad inputs and load the night times even for family 0.
 */
#include "b2form.h"
#include "ui_b2form.h"

#include "IoObj/qbaseio.h"
#include "ModuleObj/qb2module.h"

b2form::b2form(QWidget *parent, QBaseIo *io)
    : BxFormBase(parent, {"QB2Module", true, false, true, true, false}), ui(new Ui::b2form)
{
    ui->setupUi(this);
    BxFormWidgets widgets = bxCommonWidgets(ui);
    widgets.rows = {BX_KEY_ROW(ui, 1), BX_KEY_ROW(ui, 2)};
    setUp(widgets, io, io ? dynamic_cast<QB2Module *>(io->getParentModule()) : nullptr);
}

b2form::~b2form()
{
    delete ui;
}

void b2form::on_buttonBox_accepted()
{
    storeAndAccept();
}

void b2form::on_buttonBox_rejected()
{
    reject();
}

void b2form::on_comboBoxNightHandling_currentIndexChanged(int)
{
    applyNightHandling();
}
