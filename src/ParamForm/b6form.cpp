/*
 * Hands six key rows and the QB6Module cast to BxFormBase, which loads and stores them. Of the
 * optional traits only the marking of the opened IO is on, so OK writes the keys before the
 * backlight.
 */
#include "b6form.h"
#include "ui_b6form.h"

#include "IoObj/qbaseio.h"
#include "ModuleObj/qb6module.h"

b6form::b6form(QWidget *parent, QBaseIo *io)
    : BxFormBase(parent, {"QB6Module", true, false, false, false, false}), ui(new Ui::b6form)
{
    ui->setupUi(this);
    BxFormWidgets widgets = bxCommonWidgets(ui);
    widgets.rows = {BX_KEY_ROW(ui, 1), BX_KEY_ROW(ui, 2), BX_KEY_ROW(ui, 3), BX_KEY_ROW(ui, 4), BX_KEY_ROW(ui, 5), BX_KEY_ROW(ui, 6)};
    setUp(widgets, io, io ? dynamic_cast<QB6Module *>(io->getParentModule()) : nullptr);
}

b6form::~b6form()
{
    delete ui;
}

void b6form::on_buttonBox_accepted()
{
    storeAndAccept();
}

void b6form::on_buttonBox_rejected()
{
    reject();
}

void b6form::on_comboBoxNightHandling_currentIndexChanged(int)
{
    applyNightHandling();
}
