/*
 * Runs ZevFormBase with four rows; setUp finds by name the widgets setupUi creates.
 */
#include "zev04form.h"
#include "ui_zev04form.h"

zev04form::zev04form(QWidget *parent, QBaseIo *io)
    : ZevFormBase(parent, 4, "QZev04Module"), ui(new Ui::zev04form)
{
    ui->setupUi(this);
    setUp(io);
}

zev04form::~zev04form()
{
    delete ui;
}
