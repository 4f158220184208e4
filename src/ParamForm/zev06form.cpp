/*
 * Runs ZevFormBase with six rows; setUp has to follow setupUi, which creates the widgets.
 */
#include "zev06form.h"
#include "ui_zev06form.h"

zev06form::zev06form(QWidget *parent, QBaseIo *io)
    : ZevFormBase(parent, 6, "QZev06Module"), ui(new Ui::zev06form)
{
    ui->setupUi(this);
    setUp(io);
}

zev06form::~zev06form()
{
    delete ui;
}
