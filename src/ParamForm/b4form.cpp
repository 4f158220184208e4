/*
 * Hands four key rows and the QB4Module cast to BxFormBase, which loads and stores them. Its
 * traits make OK write the backlight before the keys, and a bad input is skipped rather than
 * refused.
 */
#include "b4form.h"
#include "ui_b4form.h"

#include "IoObj/qbaseio.h"
#include "ModuleObj/qb4module.h"

b4form::b4form(QWidget *parent, QBaseIo *io)
    : BxFormBase(parent, {"QB4Module", true, false, false, false, true}), ui(new Ui::b4form)
{
    ui->setupUi(this);
    BxFormWidgets widgets = bxCommonWidgets(ui);
    widgets.rows = {BX_KEY_ROW(ui, 1), BX_KEY_ROW(ui, 2), BX_KEY_ROW(ui, 3), BX_KEY_ROW(ui, 4)};
    setUp(widgets, io, io ? dynamic_cast<QB4Module *>(io->getParentModule()) : nullptr);
}

b4form::~b4form()
{
    delete ui;
}

void b4form::on_buttonBox_accepted()
{
    storeAndAccept();
}

void b4form::on_buttonBox_rejected()
{
    reject();
}

void b4form::on_comboBoxNightHandling_currentIndexChanged(int)
{
    applyNightHandling();
}
